// The Properties command (6018) in the real main window: which pane it goes
// to, the icon set sheet it opens, and when it forgets the pane of the last
// context menu.

#include "MainFrameFixture.h"

#include <wx/eventfilter.h>

#include "app/ApplicationGlobals.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconCollectionView.h"
#include "dialogs/IconsetInfoPropertySheet.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "support/CollectionDocumentText.h"

namespace {

// One collection item.
const std::string kOneItem = CollectionDocumentText("One", CollectionItemText("A", "a.vxvi", "F", "S"));

class PropertiesCommandTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        gLastFocusLocation = 0;
        gsCurrentStockIconsIsSearch = false;
        gIconSetInfo.Empty();
        // No composed icon unless a case asks for one: an earlier test's
        // selection would open the composed icon's sheet.
        gsaSelectedIconFiles.Clear();
        gsaSelectedOverlayFiles.Clear();
        wxEvtHandler::AddFilter(&answerer);
        // The collection's item has no icon file: its sheet is refused with a message.
        VxSetMessageBoxResponder([](const vxMessageBoxRequest&, bool&) { return wxOK; });
        MakeFrame();
        ASSERT_TRUE(frame->DoFileOpen(wxString(dir.Write("One.vxicp", kOneItem))));
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
    }

    void TearDown() override
    {
        gLastFocusLocation = 0;
        gIconSetInfo.Empty();
        MainFrameFixture::TearDown();
        wxEvtHandler::RemoveFilter(&answerer);
    }

    // Answers every dialog as it opens with OK, so that none is left
    // waiting; counts them and notes the set an icon set sheet showed.
    class SheetAnswerer : public wxEventFilter {
    public:
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() != wxEVT_INIT_DIALOG)
                return Event_Skip;
            auto* dialog = wxDynamicCast(event.GetEventObject(), wxDialog);
            if (!dialog)
                return Event_Skip;
            ++dialogs;
            if (auto* sheet = wxDynamicCast(dialog, IconsetInfoPropertySheet)) {
                shownSet = sheet->GetIconsetInfo().Name;
                ++sheets;
            }
            dialog->CallAfter([dialog] {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                dialog->GetEventHandler()->ProcessEvent(ok);
            });
            return Event_Skip;
        }
        int dialogs = 0;
        int sheets = 0;
        wxString shownSet;
    };

    // Sends Properties and lets every queued event run.
    void Properties()
    {
        wxCommandEvent event(wxEVT_MENU, ID_EDIT_PROPERTIES);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }

    SheetAnswerer answerer;
    VxIconCollectionView* view = nullptr;
};

TEST_F(PropertiesCommandTest, TheTreeShowsTheIconSetSheetOfANamedSetAndForgetsThePane)
{
    gIconSetInfo.Name = "Line";
    gIconSetInfo.Family = "Essentials";
    gpIconSetsTreeCtrl->SetFocus();
    Properties();
    EXPECT_EQ(answerer.sheets, 1);
    EXPECT_EQ(answerer.shownSet, "Line");
    EXPECT_EQ(gLastFocusLocation, 0);
    EXPECT_EQ(gIconSetInfo.Name, "Line");
}

TEST_F(PropertiesCommandTest, ExitsLeaveThePaneOfTheLastContextMenu)
{
    struct Case {
        const char* name;
        int location;        // gLastFocusLocation before the command
        const char* set;     // gIconSetInfo.Name
        int sheets;
        int locationAfter;
    };
    const Case cases[] = {
        {"icon pane, named set", 1, "Line", 1, 0},
        {"tree, named set", 5, "Line", 1, 0},
        {"icon pane, no set", 1, "", 0, 1},
        {"tree, no set", 5, "", 0, 5},
        // Nothing selected for the generation pane: no composed icon.
        {"preview without a composed icon", 3, "Line", 0, 3},
        {"overlay pane without a composed icon", 2, "Line", 0, 2},
        {"collection view", 4, "Line", 0, 0},
        {"an unknown pane", 9, "Line", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerer.sheets = 0;
        answerer.dialogs = 0;
        gIconSetInfo.Name = c.set;
        gLastFocusLocation = c.location;
        Properties();
        EXPECT_EQ(answerer.sheets, c.sheets);
        EXPECT_EQ(answerer.dialogs, c.sheets);
        EXPECT_EQ(gLastFocusLocation, c.locationAfter);
    }
}

TEST_F(PropertiesCommandTest, WithNoPaneFocusedTheSelectedPageTakesTheFocus)
{
    gIconSetInfo.Name = "Line";
    frame->SetFocus();
    ASSERT_EQ(frame->GetFocusLocation(nullptr), 0);
    Properties();
    EXPECT_EQ(answerer.sheets, 0);
    EXPECT_EQ(wxWindow::FindFocus(), view);
}

TEST_F(PropertiesCommandTest, ADoubleClickOnACollectionItemGoesToTheCollection)
{
    // The icon pane's context menu was dismissed earlier.
    gLastFocusLocation = 1;
    gIconSetInfo.Name = "Line";
    frame->Show();
    view->SetSize(400, 300);
    wxRect rect;
    ASSERT_TRUE(view->GetItemRect(0, rect));
    wxMouseEvent click(wxEVT_LEFT_DCLICK);
    click.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    click.SetEventObject(view);
    view->GetEventHandler()->ProcessEvent(click);
    Settle();
    EXPECT_EQ(answerer.sheets, 0);
    EXPECT_EQ(gLastFocusLocation, 0);
}

TEST_F(PropertiesCommandTest, PropertiesIsAlwaysEnabled)
{
    for (int location : {0, 1, 2, 3, 4, 5}) {
        gLastFocusLocation = location;
        wxUpdateUIEvent event(ID_EDIT_PROPERTIES);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        EXPECT_TRUE(event.GetSetEnabled() && event.GetEnabled()) << location;
    }
}

} // namespace
