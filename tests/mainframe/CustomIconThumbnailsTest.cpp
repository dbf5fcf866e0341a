// Drawings of any declared size in the real main window's icon and overlay
// views, laid out on a 1366 x 768 laptop screen: every thumbnail fits its
// picture area and nothing of it is painted over the neighbouring cells and
// labels. The window is written to <build>/screenshots for a person to look at.

#include "IconLibraryFixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include <wx/filename.h>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "support/LaptopScreen.h"
#include "support/WidgetImage.h"

namespace {

// The drawings' one colour, found nowhere else in the views.
const wxColour kFill(192, 48, 32);

// A square of the fill colour covering the whole drawing.
std::string FilledSvg(const std::string& sizeAttributes, int userSide)
{
    const std::string side = std::to_string(userSide);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + sizeAttributes + "><rect width=\"" + side +
           "\" height=\"" + side + "\" fill=\"#C03020\"/></svg>";
}

std::string Declared(int side)
{
    const std::string s = std::to_string(side);
    return FilledSvg("width=\"" + s + "\" height=\"" + s + "\"", side);
}

class CustomIconThumbnailsTest : public IconLibraryFixture {
protected:
    void SetUp() override
    {
        IconLibraryFixture::SetUp();
        savedWidth = gScreenWidth;
        savedHeight = gScreenHeight;
        gScreenWidth = kVxLaptopScreenWidth;
        gScreenHeight = kVxLaptopScreenHeight;
    }

    void TearDown() override
    {
        IconLibraryFixture::TearDown();
        gScreenWidth = savedWidth;
        gScreenHeight = savedHeight;
    }

    static std::vector<wxImageThumbnailItem*> Items(wxThumbnailCtrl* view)
    {
        std::vector<wxImageThumbnailItem*> items;
        for (int i = 0; i < view->GetCount(); ++i)
            items.push_back(static_cast<wxImageThumbnailItem*>(view->GetItem(i)));
        return items;
    }

    static bool AllLoaded(wxThumbnailCtrl* view)
    {
        for (wxImageThumbnailItem* item : Items(view))
            if (!item->GetBitmap().IsOk() && !item->GetLoadFailed())
                return false;
        return true;
    }

    // Every picture no larger than the picture area, and filling at least
    // half of it.
    static void ExpectPicturesFit(wxThumbnailCtrl* view)
    {
        const wxSize area = view->GetThumbnailImageSize();
        for (wxImageThumbnailItem* item : Items(view)) {
            SCOPED_TRACE(item->GetFilename().utf8_string());
            ASSERT_TRUE(item->GetBitmap().IsOk());
            const wxSize picture = item->GetBitmap().GetSize();
            EXPECT_LE(picture.x, area.x);
            EXPECT_LE(picture.y, area.y);
            EXPECT_GT(picture.x, area.x / 2);
        }
    }

    // The pixels of the fill colour that the view paints outside its items'
    // picture areas.
    static int FillOutsidePictureAreas(wxThumbnailCtrl* view)
    {
        const wxImage painted = WidgetImage(view);
        if (!painted.IsOk())
            return -1;
        std::vector<wxRect> areas;
        for (int i = 0; i < view->GetCount(); ++i) {
            wxRect area;
            if (view->GetItemRectImage(i, area, true))
                areas.push_back(area);
        }
        int outside = 0;
        for (int y = 0; y < painted.GetHeight(); ++y)
            for (int x = 0; x < painted.GetWidth(); ++x) {
                if (wxColour(painted.GetRed(x, y), painted.GetGreen(x, y), painted.GetBlue(x, y)) != kFill)
                    continue;
                bool inside = false;
                for (const wxRect& area : areas)
                    inside = inside || area.Contains(x, y);
                if (!inside)
                    ++outside;
            }
        return outside;
    }

    int savedWidth = 0;
    int savedHeight = 0;
};

} // namespace

TEST_F(CustomIconThumbnailsTest, DrawingsOfAnyDeclaredSizeFitTheirCells)
{
    struct Drawing {
        const char* name;
        std::string svg;
    };
    const Drawing custom[] = {
        {"declared-0016", Declared(16)},
        {"declared-0032", Declared(32)},
        {"declared-0320", Declared(320)},
        {"declared-0512", Declared(512)},
        {"declared-2048", Declared(2048)},
        {"view-box-only", FilledSvg("viewBox=\"0 0 512 512\"", 512)},
        {"five-inches", FilledSvg("width=\"5in\" height=\"5in\" viewBox=\"0 0 480 480\"", 480)},
    };
    for (const Drawing& drawing : custom)
        dir.Write(std::string("custom/Alpha/Line/large/") + drawing.name + ".svg", drawing.svg);
    for (const char* stock : {"arrow", "home", "star"})
        Icon(std::string("stock/Alpha/Line/large/") + stock + ".vxvi");
    // Overlays are stock drawings, stored at ten times their pixel size.
    for (int side : {16, 32, 128, 320}) {
        char name[64];
        std::snprintf(name, sizeof name, "stock/Alpha/Overlays/large/declared-%04d.4.vxvi", side);
        dir.Write(name, fixtures::MakeVxvi(Declared(10 * side)));
    }

    gAppConfig->Write("Folders/CurrentStockIcons", Path("stock/Alpha/Line"));
    MakeFrame();
    const wxSize room = LaptopRoomForAWindow();
    frame->SetSize(0, 0, room.x, room.y);
    frame->Show();
    ASSERT_TRUE(RunTick());
    ASSERT_TRUE(RunEventsUntil([this] { return !frame->m_bFitIconPanes; }, 10000));
    vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
    vxOverlayThumbnailCtrl* overlays = gpStockOverlaysThumbnail;
    ASSERT_EQ(icons->GetCount(), 10);
    ASSERT_EQ(overlays->GetCount(), 4);
    ASSERT_TRUE(RunEventsUntil([&] { return AllLoaded(icons) && AllLoaded(overlays); }, 20000));
    // The idle loading renders again what no longer fits the areas.
    RunEventsFor(500);

    ExpectPicturesFit(icons);
    ExpectPicturesFit(overlays);
    EXPECT_EQ(FillOutsidePictureAreas(icons), 0);
    EXPECT_EQ(FillOutsidePictureAreas(overlays), 0);

    const wxImage shot = WidgetImage(frame);
    ASSERT_TRUE(shot.IsOk());
    const wxString folder = wxString(EMBLEMIST_BINARY_DIR) + "/screenshots";
    wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.SaveFile(folder + "/icon-view-custom.png", wxBITMAP_TYPE_PNG));
}
