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

#include "PropertySheetTestLibrary.h"
#include "SheetScreenshot.h"
#include "propsheets/IconPropertySheet.h"
#include "vectorout/XamlIconText.h"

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
