// The sashes of the docks around the icon and overlay views, dragged as the
// mouse drags them: a sash pulled toward the views stops where they keep
// their least size, while the pointer moves and after the button is let go,
// and a sash pulled the other way still moves.

#include "MainFrameFixture.h"

#include <wx/aui/dockart.h>

#include <algorithm>

#include "mainframe/PaneNames.h"

namespace {

class PaneSashTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        MakeFrame();
        frame->SetSize(0, 0, 1200, 960);
        frame->Show();
        ASSERT_TRUE(RunEventsUntil([this] { return frame->IsShownOnScreen(); }));
        RunEventsFor(300);
    }

    wxAuiPaneInfo& Pane(const char* name) { return frame->m_mgr.GetPane(name); }

    // A point on the sash of the pane's dock, on the side of the views.
    wxPoint SashOf(const char* name)
    {
        const wxRect pane = Pane(name).rect;
        const int sash = frame->m_mgr.GetArtProvider()->GetMetric(wxAUI_DOCKART_SASH_SIZE);
        switch (Pane(name).dock_direction) {
        case wxAUI_DOCK_LEFT:
            return {pane.GetRight() + 1 + sash / 2, pane.y + pane.height / 2};
        case wxAUI_DOCK_RIGHT:
            return {pane.x - sash + sash / 2, pane.y + pane.height / 2};
        default: // the documents at the bottom, without caption
            return {pane.x + pane.width / 2, pane.y - sash + sash / 2};
        }
    }

    void Mouse(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }

    // How far the views are above their least width (across) or height;
    // negative when one is below it.
    int ViewsSpare(bool across)
    {
        int spare = 0;
        bool first = true;
        for (const char* name : {kVxPaneIcons, kVxPaneOverlays}) {
            const wxAuiPaneInfo& pane = Pane(name);
            const wxSize size = pane.window->GetSize();
            const int now = across ? size.x - pane.min_size.x : size.y - pane.min_size.y;
            if (first)
                spare = now;
            else
                spare = across ? std::min(spare, now) : spare + now;
            first = false;
        }
        return spare;
    }
};

} // namespace

TEST_F(PaneSashTest, ASashStopsWhereTheViewsKeepTheirLeastSize)
{
    const wxSize client = frame->GetClientSize();
    const struct {
        const char* what;
        const char* pane;
        wxPoint to; // as far as the window goes, on the views' side
        bool across;
    } cases[] = {
        {"the generation pane's sash, dragged fully left", kVxPaneGeneration, {0, -1}, true},
        {"the icon sets' sash, dragged fully right", kVxPaneIconSets, {client.x - 1, -1}, true},
        {"the documents' sash, dragged fully up", kVxPaneDocuments, {-1, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(ViewsSpare(c.across), 20) << "the views have no room to give";
        const wxPoint grip = SashOf(c.pane);
        const wxPoint to(c.to.x < 0 ? grip.x : c.to.x, c.to.y < 0 ? grip.y : c.to.y);
        Mouse(wxEVT_LEFT_DOWN, grip);
        // The panes follow the pointer while it moves.
        const int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            Mouse(wxEVT_MOTION, grip + (to - grip) * i / steps);
            EXPECT_GE(ViewsSpare(c.across), 0) << "step " << i;
        }
        // The sash went as far as the views allow, not short of it.
        EXPECT_LE(ViewsSpare(c.across), 2);
        Mouse(wxEVT_LEFT_UP, to);
        EXPECT_GE(ViewsSpare(c.across), 0) << "after the drag";
        EXPECT_LE(ViewsSpare(c.across), 2) << "after the drag";
        RunEventsFor(100);
        EXPECT_GE(ViewsSpare(c.across), 0) << "once the window is laid out";

        // Dragged back, the dock gives the views their room again.
        const wxPoint back = SashOf(c.pane);
        Mouse(wxEVT_LEFT_DOWN, back);
        Mouse(wxEVT_MOTION, back + (grip - back) / 2);
        Mouse(wxEVT_LEFT_UP, grip);
        EXPECT_GT(ViewsSpare(c.across), 20) << "after the drag back";
    }
}
