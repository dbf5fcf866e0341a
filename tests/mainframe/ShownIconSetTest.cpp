// The description of the icon set the icon pane shows (gIconSetInfo) in the
// real main window, as everything that reads it sees it after the tree
// moved to another family and back, and the overlay pane beside a set that
// has no icons.

#include "MainFrameFixture.h"
#include "IconSetNodes.h"

#include <string>
#include <vector>

#include <wx/eventfilter.h>

#include "app/ApplicationGlobals.h"
#include "app/ConfigStore.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconSetTree.h"
#include "browser/TreeDirData.h"
#include "dialogs/IconsetInfoPropertySheet.h"
#include "dialogs/IconsetInfoRows.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationPanel.h"
#include "library/IconCustomization.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "ui/ContextMenuPopup.h"
#include "ui/VxSpinCtrlDouble.h"

namespace {

std::string Drawing()
{
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                              "height=\"320\"><rect x=\"40\" y=\"40\" width=\"240\" "
                              "height=\"240\"/></svg>");
}

// Answers every icon set sheet with OK as it opens, keeping the rows it showed.
class SheetAnswerer : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_INIT_DIALOG)
            if (auto* sheet = wxDynamicCast(event.GetEventObject(), IconsetInfoPropertySheet)) {
                rows.clear();
                for (const vxIconsetInfoRow& row : VxIconsetInfoRows(sheet->GetIconsetInfo(), false))
                    if (row.kind == vxIconsetInfoRow::kText)
                        rows.push_back((row.label + row.value).ToStdString(wxConvUTF8));
                sheet->CallAfter([sheet] {
                    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                    sheet->GetEventHandler()->ProcessEvent(ok);
                });
            }
        return Event_Skip;
    }
    std::vector<std::string> rows;
};

class ShownIconSetTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        VxResetBrowserGlobals();
        gLastFocusLocation = 0;
        wxEvtHandler::AddFilter(&answerer);
        // Fam: its overlays description holds the values shared by all its
        // sets (stroke, offset, colorize mode, dark-mode pairs); its set "Set"
        // describes itself. Other: a second family with the set "Two".
        Write("stock/Fam/Overlays/_iconset",
              "<IconSet><Name>Overlays</Name><Family>Fam</Family><Version>9</Version>"
              "<AdjustableLineStroke>1</AdjustableLineStroke>"
              "<DefaultLineStroke>1.5</DefaultLineStroke><OverlayOffset>3</OverlayOffset>"
              "<Colorization>2</Colorization>"
              "<DarkModeColorTransformation>#000000|#FFFFFF</DarkModeColorTransformation>"
              "</IconSet>");
        Write("stock/Fam/Set/_iconset",
              "<IconSet><Name>Set</Name><Family>Fam</Family><Version>3</Version>"
              "<Subversion>1</Subversion><Copyright>Maker</Copyright><Author>Ada</Author>"
              "<Size>32</Size><SizeSmall>16</SizeSmall>"
              "<HasBackgroundOption>1</HasBackgroundOption></IconSet>");
        for (const char* icon : {"a", "b", "c"}) {
            dir.Write(std::string("stock/Fam/Set/large/") + icon + ".vxvi", Drawing());
            dir.Write(std::string("stock/Fam/Set/small/") + icon + ".vxvi", Drawing());
        }
        for (int corner = 1; corner <= 4; ++corner)
            dir.Write("stock/Fam/Overlays/large/star." + std::to_string(corner) + ".vxvi",
                      Drawing());
        Write("stock/Other/Overlays/_iconset",
              "<IconSet><Name>Overlays</Name><Family>Other</Family></IconSet>");
        Write("stock/Other/Two/_iconset",
              "<IconSet><Name>Two</Name><Family>Other</Family><Size>32</Size></IconSet>");
        dir.Write("stock/Other/Two/a.vxvi", Drawing());
        gAppConfig->Write("Folders/StockIconsRootPathname", Path("stock"));
        gAppConfig->Write("Folders/CustomIconsRootPathname", Path("custom"));
    }

    void TearDown() override
    {
        wxEvtHandler::RemoveFilter(&answerer);
        VxSetContextMenuResponder({});
        MainFrameFixture::TearDown();
        VxResetBrowserGlobals();
        gLastFocusLocation = 0;
    }

    void Write(const std::string& relative, const std::string& xml)
    {
        dir.Write(relative, fixtures::MakeIconset(xml));
    }

    wxString Path(const std::string& relative) const { return wxString::FromUTF8(dir.File(relative)); }

    static wxTreeItemId Node(const wxString& folder) { return IconSetNode(folder); }

    void Select(const std::string& folder)
    {
        const wxTreeItemId node = Node(Path(folder));
        ASSERT_TRUE(node.IsOk()) << folder;
        gpIconSetsTreeCtrl->SelectItem(node);
        ASSERT_TRUE(RunTick());
    }

    // Alt+Return on the tree, as after its context menu.
    std::vector<std::string> PropertiesRows()
    {
        answerer.rows.clear();
        gLastFocusLocation = 5;
        Command(ID_EDIT_PROPERTIES);
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
        return answerer.rows;
    }

    bool OverlayPaneShown() { return frame->m_mgr.GetPane("thumbnails_overlays").IsShown(); }

    SheetAnswerer answerer;
};

} // namespace

TEST_F(ShownIconSetTest, TheShownSetKeepsItsDescriptionWhicheverWayItsFamilyWasReached)
{
    const std::vector<std::string> setRows = {
        "Family:Fam",    "Icon Set:Set",          "Size:32x32 (large) - 16x16 (small)",
        "Icons in Set:3 icons", "Copyright:\xC2\xA9 Maker", "Author:Ada",
        "Version:3.1",   "Release Date:"};
    // Started on the set (its family the first one read), then back on it
    // after a set of another family.
    const char* const routes[][2] = {
        {"first start", nullptr}, {"back from another family", "stock/Other/Two"}};
    OpenOnIconSet("stock/Fam/Set");
    for (const auto& route : routes) {
        SCOPED_TRACE(route[0]);
        if (route[1]) {
            Select(route[1]);
            EXPECT_EQ(gIconSetInfo.Name, "Two");
            Select("stock/Fam/Set");
        }
        // The set's own fields, with the values its family holds for all its sets.
        EXPECT_EQ(gIconSetInfo.Name, "Set");
        EXPECT_EQ(gIconSetInfo.Version, 3);
        EXPECT_TRUE(gIconSetInfo.HasBackgroundOption);
        EXPECT_EQ(gIconSetInfo.IconCount, 3);
        EXPECT_TRUE(gIconSetInfo.AdjustableLineStroke);
        EXPECT_DOUBLE_EQ(gIconSetInfo.LineStroke, 1.5);
        EXPECT_EQ(gIconSetInfo.OverlayOffset, 3);
        EXPECT_EQ(gIconSetInfo.Colorization, 2);
        EXPECT_EQ(gIconSetInfo.DarkModeColorsFrom.size(), 1u);

        EXPECT_EQ(PropertiesRows(), setRows);
        ASSERT_NE(gpGenerationPanelLineStrokeCtl, nullptr);
        EXPECT_DOUBLE_EQ(gpGenerationPanelLineStrokeCtl->GetValue(), 1.5);
        vxIconCustomization customization;
        GetCurrentIconCustomization(customization);
        EXPECT_DOUBLE_EQ(customization.LineStroke, 1.5);
        EXPECT_EQ(customization.OverlayOffset, 3);
        EXPECT_EQ(customization.ColorizeMode, 2);
    }

    // The tree's context menu reads the clicked set the same way.
    VxSetContextMenuResponder([](wxWindow*, wxMenu&) {});
    wxTreeEvent click(wxEVT_TREE_ITEM_RIGHT_CLICK, gpIconSetsTreeCtrl, Node(Path("stock/Fam/Set")));
    gpIconSetsTreeCtrl->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(gIconSetInfo.Name, "Set");
    EXPECT_EQ(gIconSetInfo.OverlayOffset, 3);
    EXPECT_EQ(gIconSetInfo.DarkModeColorsFrom.size(), 1u);
}

TEST_F(ShownIconSetTest, ASetWithoutIconsKeepsTheOverlayPaneHidden)
{
    dir.Write("stock/Fam/Overlays/intro/main.html", "<html><body>Fam</body></html>");
    Write("stock/Fam/Empty/_iconset",
          "<IconSet><Name>Empty</Name><Family>Fam</Family></IconSet>");
    OpenOnIconSet("stock/Fam");
    EXPECT_FALSE(OverlayPaneShown());

    Select("stock/Fam/Empty");
    EXPECT_TRUE(gsaIconFiles.empty());
    EXPECT_FALSE(OverlayPaneShown());
    // Let a few more ticks pass: nothing brings it back.
    RunEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(OverlayPaneShown());

    // A set with icons shows it again.
    Select("stock/Fam/Set");
    EXPECT_TRUE(OverlayPaneShown());
    Select("stock/Fam/Empty");
    EXPECT_FALSE(OverlayPaneShown());
}
