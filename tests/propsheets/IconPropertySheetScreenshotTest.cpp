// Shows the generated icon property sheet and saves a picture of each page
// as it draws itself under <build>/screenshots, for a person to look at; each
// picture must show the page's grid preview where the page has it.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/statbmp.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdint>
#include <functional>

#include <gtk/gtk.h>

#include "PropertySheetTestLibrary.h"
#include "propsheets/IconPropertySheet.h"
#include "vectorout/XamlIconText.h"

namespace {

// What the window draws, taken from its widget tree itself rather than from
// the display, so no other window and no unfinished repaint can show through.
wxImage Screenshot(wxWindow* window)
{
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0)
        return wxImage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    cairo_surface_destroy(surface);
    return image;
}

bool RunEventsUntil(const std::function<bool()>& done, int milliseconds = 5000)
{
    wxStopWatch watch;
    while (watch.Time() < milliseconds) {
        wxYield();
        wxTheApp->ProcessIdle();
        if (done())
            return true;
        wxMilliSleep(10);
    }
    return done();
}

int GridPixels(const wxImage& shot, const wxRect& area)
{
    int count = 0;
    const wxRect inside = area.Intersect(wxRect(shot.GetSize()));
    for (int y = inside.y; y < inside.GetBottom(); ++y)
        for (int x = inside.x; x < inside.GetRight(); ++x)
            if (shot.GetRed(x, y) == 220 && shot.GetGreen(x, y) == 220 && shot.GetBlue(x, y) == 220)
                ++count;
    return count;
}

wxStaticBitmap* FirstPreview(wxWindow* page)
{
    for (wxWindow* child : page->GetChildren())
        if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
            return bitmap;
    return nullptr;
}

} // namespace

TEST(IconPropertySheetScreenshot, EveryPageAsItDrawsItself)
{
    PropertySheetTestLibrary library;
    VxRegisterXamlIconComposer();
    vxIconCustomization customization;
    customization.StockOverlayPos = 4;
    const wxString folder = wxString::FromUTF8(EMBLEMIST_BINARY_DIR "/screenshots");
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    const char* names[] = {"general", "large-image", "small-image"};
    auto* sheet = new IconPropertySheet(nullptr, "arrow.vxvi", "plus.vxvi", "Fam", "Fam", "Set",
                                        customization);
    auto* book = dynamic_cast<wxAuiNotebook*>(sheet->GetBookCtrl());
    ASSERT_NE(book, nullptr);
    for (size_t page = 0; page < 3; ++page) {
        book->SetSelection(page);
        sheet->Show();
        ASSERT_TRUE(RunEventsUntil([&] { return book->GetPage(page)->IsShownOnScreen(); }))
            << names[page];
        wxStaticBitmap* preview = FirstPreview(book->GetPage(page));
        ASSERT_NE(preview, nullptr) << page;
        // The preview shows the grid's lines once the page is laid out.
        const wxRect area(preview->GetScreenPosition() - sheet->GetScreenPosition(),
                          preview->GetSize());
        wxImage shot;
        const bool seen = RunEventsUntil([&] {
            shot = Screenshot(sheet);
            return GridPixels(shot, area) > 100;
        });
        shot.SaveFile(folder + "/property-sheet-" + names[page] + ".png", wxBITMAP_TYPE_PNG);
        EXPECT_TRUE(seen) << names[page];
    }
    sheet->Destroy();
    wxTheApp->ProcessIdle();
}
