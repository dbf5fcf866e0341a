// The main window's first layout on a 1366 x 768 laptop screen, measured
// from the window's own panes (support/LaptopScreen.h says how a window is
// taken to fit): two whole rows of icons at the default thumbnail size, an
// overlay pane no taller than its overlays need, one whole row of collection
// items, and the same split after Restore Default Windows Positions.

#include "MainFrameFixture.h"

#include <algorithm>
#include <string>

#include <wx/aui/auibook.h>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "support/LaptopScreen.h"

namespace {

std::string Drawing()
{
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                              "height=\"320\"><rect x=\"40\" y=\"40\" width=\"240\" "
                              "height=\"240\"/></svg>");
}

// The height that shows `rows` whole rows of a view's items.
int RowsHeight(const wxThumbnailCtrl& view, int rows)
{
    return view.GetSpacing() + rows * (view.GetThumbnailOverallSize().y + view.GetSpacing());
}

class LaptopLayoutTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        VxResetBrowserGlobals();
        savedWidth = gScreenWidth;
        savedHeight = gScreenHeight;
        gScreenWidth = kVxLaptopScreenWidth;
        gScreenHeight = kVxLaptopScreenHeight;
        // A family of four overlays and a set of fourteen icons, as the
        // sample library has.
        dir.Write("stock/Essentials/Overlays/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>Overlays</Name><Family>Essentials</Family>"
                                        "<Size>32</Size><SizeSmall>16</SizeSmall></IconSet>"));
        for (const char* overlay : {"add", "check", "remove", "warning"})
            for (int corner = 1; corner <= 4; ++corner)
                dir.Write(std::string("stock/Essentials/Overlays/large/") + overlay + "." +
                              std::to_string(corner) + ".vxvi",
                          Drawing());
        dir.Write("stock/Essentials/Line/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>Line</Name><Family>Essentials</Family>"
                                        "<Size>32</Size><SizeSmall>16</SizeSmall></IconSet>"));
        for (int i = 0; i < 14; ++i) {
            const std::string name = "icon" + std::to_string(10 + i) + ".vxvi";
            dir.Write("stock/Essentials/Line/large/" + name, Drawing());
            dir.Write("stock/Essentials/Line/small/" + name, Drawing());
        }
        gAppConfig->Write("Folders/StockIconsRootPathname", wxString::FromUTF8(dir.File("stock")));
        gAppConfig->Write("Folders/CurrentStockIcons",
                          wxString::FromUTF8(dir.File("stock/Essentials/Line")));
    }

    void TearDown() override
    {
        MainFrameFixture::TearDown();
        gScreenWidth = savedWidth;
        gScreenHeight = savedHeight;
        VxResetBrowserGlobals();
    }

    // Lets the toolkit lay the window out for a while.
    static void Settle() { RunEventsUntil([] { return false; }, 300); }

    void ExpectContentSizedSplit()
    {
        vxIconThumbnailCtrl* icons = gpStockIconsThumbnail;
        vxOverlayThumbnailCtrl* overlays = gpStockOverlaysThumbnail;
        ASSERT_NE(icons, nullptr);
        ASSERT_NE(overlays, nullptr);
        EXPECT_GE(icons->GetClientSize().y, RowsHeight(*icons, 2))
            << "the icon view shows fewer than two whole rows";
        // Four overlays take one row; the pane holds that row and not much
        // more (nor less than the least height the pane is given).
        const int least = frame->m_mgr.GetPane("thumbnails_overlays").min_size.y;
        EXPECT_GE(overlays->GetClientSize().y, RowsHeight(*overlays, 1));
        EXPECT_LE(overlays->GetClientSize().y, std::max(least, RowsHeight(*overlays, 1)) + 4)
            << "the overlay pane is taller than its overlays need";
        VxIconCollectionView* collection = frame->GetCurrentDocumentCollection();
        ASSERT_NE(collection, nullptr);
        EXPECT_GE(collection->GetClientSize().y, RowsHeight(*collection, 1))
            << "the documents pane lost its row of items";
    }

    int savedWidth = 0;
    int savedHeight = 0;
};

} // namespace

TEST_F(LaptopLayoutTest, TheFirstLayoutSizesTheIconAndOverlayPanesFromTheirContent)
{
    MakeFrame();
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([this] { return !frame->m_bFitIconPanes; }, 10000));
    Settle();
    EXPECT_TRUE(FitsLaptopScreen(frame->GetSize())) << SizeText(frame->GetSize());
    EXPECT_EQ(gpStockIconsThumbnail->GetCount(), 14);
    EXPECT_EQ(gpStockOverlaysThumbnail->GetCount(), 4);
    ExpectContentSizedSplit();

    // After the panes were moved about, the default layout brings the same
    // split back.
    wxAuiPaneInfo& overlayPane = frame->m_mgr.GetPane("thumbnails_overlays");
    overlayPane.dock_proportion = 10 * frame->m_mgr.GetPane("thumbnails_icons").dock_proportion;
    frame->m_mgr.Update();
    Settle();
    EXPECT_LT(gpStockIconsThumbnail->GetClientSize().y, RowsHeight(*gpStockIconsThumbnail, 2));
    Command(ID_RESTORE_DEFAULT_POSITIONS);
    Settle();
    ExpectContentSizedSplit();
}

TEST_F(LaptopLayoutTest, ASavedLayoutIsKeptAsTheUserLeftIt)
{
    MakeFrame();
    frame->Show();
    ASSERT_TRUE(RunEventsUntil([this] { return !frame->m_bFitIconPanes; }, 10000));
    wxAuiPaneInfo& overlayPane = frame->m_mgr.GetPane("thumbnails_overlays");
    overlayPane.dock_proportion = 3 * frame->m_mgr.GetPane("thumbnails_icons").dock_proportion;
    frame->m_mgr.Update();
    const wxString left = frame->m_mgr.SavePerspective();
    frame->Destroy();
    wxTheApp->ProcessIdle();

    // The next start (same display) loads the layout saved at exit and
    // leaves it alone.
    gScreenPPIChanged = false;
    MakeFrame();
    EXPECT_FALSE(frame->m_bFitIconPanes);
    EXPECT_EQ(gAppConfig->Read("UI/perspective4", wxString()), left);
}
