/*
 * Drives a thumbnail grid inside a real frame and checks its layout, hit testing, selection,
 * keyboard movement and scrolling. Input is made up as wx events and handed straight to the grid's
 * event handler, so its effects are in place when the helper returns. The fixture logs each
 * notification as a short string, and tests compare that log with the selection, focus item and
 * anchor, which are separate pieces of state. Selecting through the API adds nothing to the log,
 * whereas clicks and keys do, which is why setup steps can use Select freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>

#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailItem.h"

namespace {

// A grid of 3 columns (cells 72 wide plus 3 of spacing in a 250 wide client)
// holding seven plain items, with every notification written down.
class ThumbnailGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(400, 600));
        m_grid = new wxThumbnailCtrl(m_frame, 1002, wxPoint(0, 0), wxSize(250, 500),
                                     wxTH_MULTIPLE_SELECT | wxNO_BORDER, wxSize(40, 40));
        m_frame->Show();
        wxYield();
        // A frame stretches its only child over its client area once shown, so the size is set
        // again here; the three columns depend on a width of 250.
        m_grid->SetSize(0, 0, 250, 500);
        for (int i = 0; i < 7; ++i)
            m_grid->Append(new wxThumbnailItem(wxString::Format("/icons/item%d.svg", i)));
        const std::pair<wxEventType, const char*> kinds[] = {
            {wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED, "S"}, {wxEVT_COMMAND_THUMBNAIL_ITEM_DESELECTED, "D"},
            {wxEVT_COMMAND_THUMBNAIL_LEFT_CLICK, "L"},    {wxEVT_COMMAND_THUMBNAIL_MIDDLE_CLICK, "M"},
            {wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK, "R"},   {wxEVT_COMMAND_THUMBNAIL_LEFT_DCLICK, "C"},
            {wxEVT_COMMAND_THUMBNAIL_RETURN, "E"},
        };
        // Bound after the items are added, so the log covers only what happens from here on.
        for (const auto& kind : kinds) {
            // The tag is copied into the handler because the loop variable is gone by the time an
            // event arrives.
            const std::string tag = kind.second;
            m_grid->Bind(wxEventTypeTag<wxThumbnailEvent>(kind.first), [this, tag](wxThumbnailEvent& event) {
                EXPECT_EQ(event.GetEventObject(), m_grid);
                EXPECT_EQ(event.GetId(), 1002);
                // An entry is the kind, the index and, if not zero, the flags: "L4/1" is a left
                // click on item 4 with Shift. Shift counts 1 and Control 2, so both together give
                // 3.
                m_events.push_back(tag + std::to_string(event.GetIndex())
                                   + (event.GetFlags() ? "/" + std::to_string(event.GetFlags()) : ""));
            });
        }
    }

    // Destroying the frame takes the grid with it, so the grid is not deleted separately.
    void TearDown() override { m_frame->Destroy(); }

    wxPoint CentreOf(int index)
    {
        wxRect rect;
        EXPECT_TRUE(m_grid->GetItemRect(index, rect, true));
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    void Mouse(wxEventType type, const wxPoint& at, bool shift = false, bool control = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown(shift);
        event.SetControlDown(control);
        event.SetEventObject(m_grid);
        m_grid->GetEventHandler()->ProcessEvent(event);
    }

    // Only the button press is sent, with no release, so the grid has to act on the press.
    void Click(int index, bool shift = false, bool control = false)
    {
        Mouse(wxEVT_LEFT_DOWN, CentreOf(index), shift, control);
    }

    void Key(int keyCode, bool shift = false)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = keyCode;
        event.SetShiftDown(shift);
        event.SetEventObject(m_grid);
        m_grid->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<int> Selection() { return m_grid->GetSelections(); }

    // Swapping empties the log, so each call returns just the events since the previous one.
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

    wxFrame* m_frame = nullptr;
    wxThumbnailCtrl* m_grid = nullptr;
    std::vector<std::string> m_events;
};

using Events = std::vector<std::string>;
using Indexes = std::vector<int>;

} // namespace

TEST_F(ThumbnailGrid, LaysOutThreeColumnsOfEqualCells)
{
    ASSERT_EQ(m_grid->GetColumnCount(), 3);
    EXPECT_EQ(m_grid->GetThumbnailImageSize(), wxSize(40, 40));
    EXPECT_EQ(m_grid->GetThumbnailOverallSize().x, 72);
    wxRect cell, image;
    ASSERT_TRUE(m_grid->GetItemRect(4, cell, false));
    const int stepY = m_grid->GetThumbnailOverallSize().y + 3;
    // Item 4 sits in row 1, column 1. A step is the cell plus 3 of spacing, 75 across, after a
    // margin of 3, so x is 78.
    EXPECT_EQ(cell, wxRect(3 + 75, 3 + stepY, 72, m_grid->GetThumbnailOverallSize().y));
    ASSERT_TRUE(m_grid->GetItemRectImage(4, image, false));
    // The image is centred across the cell, (72 - 40) / 2 = 16, and starts 8 below its top.
    EXPECT_EQ(image, wxRect(cell.x + 16, cell.y + 8, 40, 40));
    EXPECT_FALSE(m_grid->GetItemRect(7, cell, false));
    EXPECT_EQ(m_grid->GetItem(7), nullptr);
}

TEST_F(ThumbnailGrid, HitTestMissesTheSpacing)
{
    int index = -1;
    EXPECT_TRUE(m_grid->HitTest(CentreOf(5), index));
    EXPECT_EQ(index, 5);
    wxRect cell;
    m_grid->GetItemRect(0, cell, true);
    index = -1;
    // GetRight is the last column inside the cell, so adding 2 lands within the 3-pixel gap.
    EXPECT_FALSE(m_grid->HitTest(wxPoint(cell.GetRight() + 2, cell.y + 5), index));
    EXPECT_FALSE(m_grid->HitTest(wxPoint(240, cell.y + 5), index)); // right of the last column
    EXPECT_FALSE(m_grid->HitTest(wxPoint(cell.x + 5, 480), index)); // below the last row
    // A miss leaves the caller's index untouched.
    EXPECT_EQ(index, -1);
}

TEST_F(ThumbnailGrid, KeysMoveTheFocusWithoutWrapping)
{
    ASSERT_EQ(m_grid->GetColumnCount(), 3);
    struct Case {
        int from, key, selected;
    } cases[] = {
        {5, WXK_DOWN, 5}, {2, WXK_RIGHT, 3}, {3, WXK_LEFT, 2},  {1, WXK_PAGEDOWN, 6}, {6, WXK_PAGEDOWN, 6},
        {6, WXK_DOWN, 6}, {4, WXK_UP, 1},    {1, WXK_UP, 1},    {0, WXK_LEFT, 0},     {6, WXK_RIGHT, 6},
        {4, WXK_HOME, 0}, {1, WXK_END, 6},   {5, WXK_PAGEUP, 0}, {3, WXK_DOWN, 6},
    };
    // The rows are 0-2, 3-5 and 6 alone. Down from 5 would need item 8, so the focus stays, while
    // Down from 3 reaches 6. Left and Right do cross row ends: Right from 2 gives 3.
    for (const Case& c : cases) {
        m_grid->ClearSelections();
        // Select also moves the focus item, which is where the key then starts from.
        m_grid->Select(c.from);
        TakeEvents();
        Key(c.key);
        EXPECT_EQ(m_grid->GetFocusItem(), c.selected) << c.from << " key " << c.key;
        EXPECT_EQ(Selection(), Indexes{c.selected}) << c.from << " key " << c.key;
    }
}

TEST_F(ThumbnailGrid, FirstKeyWithoutFocusSelectsTheFirstItem)
{
    // With no focus item there is nothing to move from, so even End picks item 0 instead of item
    // 6.
    Key(WXK_END);
    EXPECT_EQ(Selection(), Indexes{0});
    EXPECT_EQ(TakeEvents(), Events{"S0"});

    wxThumbnailCtrl empty(m_frame, wxID_ANY);
    EXPECT_FALSE(empty.Navigate(WXK_DOWN, 0));
    EXPECT_EQ(empty.GetSelection(), -1);
}

TEST_F(ThumbnailGrid, ShiftWithAKeyExtendsFromTheAnchor)
{
    Click(1);
    TakeEvents();
    Key(WXK_RIGHT, true);
    Key(WXK_DOWN, true); // from the focus item 2 to 5
    // The range runs in index order from anchor 1 to the new focus 5, not over a rectangle of
    // cells. Only the focus moves; the anchor stays.
    EXPECT_EQ(Selection(), (Indexes{1, 2, 3, 4, 5}));
    EXPECT_EQ(m_grid->GetAnchor(), 1);
}

TEST_F(ThumbnailGrid, PlainClickOnOneOfSeveralSelected)
{
    m_grid->Select(1);
    m_grid->Select(3);
    m_grid->Select(5);
    Click(3);
    // The other items are deselected and item 3 is reported as selected again, although it already
    // was. The click event comes last.
    EXPECT_EQ(TakeEvents(), (Events{"D1", "S3", "D5", "L3"}));
    EXPECT_EQ(Selection(), Indexes{3});
    EXPECT_EQ(m_grid->GetFocusItem(), 3);
}

TEST_F(ThumbnailGrid, ClickInTheSpacingDeselectsAllWithoutAClickEvent)
{
    m_grid->Select(4);
    m_grid->Select(0);
    wxRect cell;
    m_grid->GetItemRect(0, cell, true);
    Mouse(wxEVT_LEFT_DOWN, wxPoint(cell.GetRight() + 2, cell.y + 10));
    // Deselection follows the order in which the items were selected, 4 before 0, not index order.
    EXPECT_EQ(TakeEvents(), (Events{"D4", "D0"}));
    EXPECT_TRUE(Selection().empty());
}

TEST_F(ThumbnailGrid, ShiftClicksExtendFromTheSameAnchor)
{
    Click(1);
    EXPECT_EQ(TakeEvents(), (Events{"S1", "L1"}));
    Click(4, true);
    // The whole range is reported from the anchor towards the clicked item, including item 1,
    // which was already selected.
    EXPECT_EQ(TakeEvents(), (Events{"S1", "S2", "S3", "S4", "L4/1"}));
    EXPECT_EQ(Selection(), (Indexes{1, 2, 3, 4}));
    EXPECT_EQ(m_grid->GetAnchor(), 1);
    // Items the second range drops lose the selection without an event.
    Click(2, true);
    EXPECT_EQ(TakeEvents(), (Events{"S1", "S2", "L2/1"}));
    EXPECT_EQ(Selection(), (Indexes{1, 2}));
    // Backwards from the same anchor.
    Click(0, true);
    EXPECT_EQ(TakeEvents(), (Events{"S1", "S0", "L0/1"}));
}

TEST_F(ThumbnailGrid, ShiftClickWithoutAnchorSelectsOnlyTheItem)
{
    m_grid->Select(0);
    m_grid->Append(new wxThumbnailItem("/icons/extra.svg")); // resets the anchor
    // With the anchor gone there is no range to extend, so the clicked item becomes both the
    // selection and the new anchor. Item 0 drops out without an event.
    Click(3, true);
    EXPECT_EQ(TakeEvents(), (Events{"S3", "L3/1"}));
    EXPECT_EQ(Selection(), Indexes{3});
    EXPECT_EQ(m_grid->GetAnchor(), 3);
}

TEST_F(ThumbnailGrid, CommandClickTogglesAndWinsOverShift)
{
    Click(2);
    Click(5, false, true);
    // With both modifiers held the click toggles item 2 off and does not select the range from 5
    // to 2. Focus and anchor still move to item 2, although it is no longer selected.
    Click(2, true, true);
    EXPECT_EQ(TakeEvents(), (Events{"S2", "L2", "S5", "L5/2", "D2", "L2/3"}));
    EXPECT_EQ(Selection(), Indexes{5});
    EXPECT_EQ(m_grid->GetFocusItem(), 2);
    EXPECT_EQ(m_grid->GetAnchor(), 2);
}

TEST_F(ThumbnailGrid, SingleSelectionStyleIgnoresModifiers)
{
    // The style is removed from the live control, so it has to be consulted at each click and not
    // just at creation.
    m_grid->SetWindowStyle(m_grid->GetWindowStyle() & ~wxTH_MULTIPLE_SELECT);
    Click(1);
    Click(3, true);
    Click(4, false, true);
    EXPECT_EQ(Selection(), Indexes{4});
}

TEST_F(ThumbnailGrid, OtherButtonsAndReturnOnlyReport)
{
    m_grid->Select(0);
    TakeEvents();
    Mouse(wxEVT_RIGHT_DOWN, CentreOf(4));
    // A right click moves the focus item but leaves the selection alone.
    EXPECT_EQ(m_grid->GetFocusItem(), 4);
    EXPECT_EQ(Selection(), Indexes{0});
    Mouse(wxEVT_MIDDLE_DOWN, CentreOf(2), true);
    Mouse(wxEVT_LEFT_DCLICK, CentreOf(6));
    Mouse(wxEVT_RIGHT_DOWN, wxPoint(240, 5)); // a miss does nothing
    Key(WXK_RETURN, true);
    // Return belongs to no particular item, so it reports index -1, still with the Shift flag.
    EXPECT_EQ(TakeEvents(), (Events{"R4", "M2/1", "C6", "E-1/1"}));
    EXPECT_EQ(Selection(), Indexes{0});
}

TEST_F(ThumbnailGrid, SelectionKeepsClickOrder)
{
    m_grid->Select(4);
    m_grid->Select(1);
    m_grid->Select(4);
    EXPECT_EQ(m_grid->GetSelection(), 4);
    const wxArrayInt sorted = m_grid->GetSortedSelections();
    // Selecting 4 twice keeps a single entry for it.
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0], 1);
    m_grid->SelectNone();
    EXPECT_TRUE(Selection().empty());
    // SelectNone empties the selection but leaves the focus on the last item, 6, and SelectAll
    // keeps it there.
    EXPECT_EQ(m_grid->GetFocusItem(), 6);
    m_grid->SelectAll();
    EXPECT_EQ(Selection().size(), 7u);
    EXPECT_EQ(m_grid->GetFocusItem(), 6);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ThumbnailGrid, SelectAllCommandIsEnabledOnlyWithItems)
{
    wxUpdateUIEvent update(wxID_SELECTALL);
    m_grid->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(update.GetEnabled());
    wxCommandEvent command(wxEVT_MENU, wxID_SELECTALL);
    m_grid->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(Selection().size(), 7u);
    // With the items gone, the same update event must now disable the command.
    m_grid->Clear();
    wxUpdateUIEvent again(wxID_SELECTALL);
    m_grid->GetEventHandler()->ProcessEvent(again);
    EXPECT_FALSE(again.GetEnabled());
}

TEST_F(ThumbnailGrid, InsertAndDeleteShiftSelectedIndexes)
{
    m_grid->Select(1);
    m_grid->Select(4);
    EXPECT_EQ(m_grid->Insert(new wxThumbnailItem("/icons/new.svg"), 2), 2);
    // Inserting at 2 pushes the selected 4 to 5 and leaves 1 alone, since it lies before the
    // insertion point. The anchor is reset.
    EXPECT_EQ(Selection(), (Indexes{1, 5}));
    EXPECT_EQ(m_grid->GetAnchor(), -1);
    // Positions outside the range are clamped: -5 becomes 0, and 100 becomes the end, which is
    // index 9 with nine items present.
    EXPECT_EQ(m_grid->Insert(new wxThumbnailItem("/icons/first.svg"), -5), 0);
    EXPECT_EQ(m_grid->Insert(new wxThumbnailItem("/icons/last.svg"), 100), 9);
    EXPECT_EQ(m_grid->GetItem(9)->GetFilename(), "/icons/last.svg");
    EXPECT_EQ(Selection(), (Indexes{2, 6}));

    m_grid->Select(8); // focus 8
    m_grid->Delete(2);
    // The deleted index 2 leaves the selection, and the ones above it move down by one: 6 to 5 and
    // 8 to 7.
    EXPECT_EQ(Selection(), (Indexes{5, 7}));
    EXPECT_EQ(m_grid->GetFocusItem(), 8); // only an equal index is reset
    EXPECT_EQ(m_grid->GetCount(), 9);
    m_grid->Delete(50); // out of range: nothing but the bookkeeping
    EXPECT_EQ(m_grid->GetCount(), 9);
}

TEST_F(ThumbnailGrid, ScrollRangeFollowsTheRowsAndFreezeHoldsIt)
{
    const int stepY = m_grid->GetThumbnailOverallSize().y + 3;
    // While frozen, the added items do not change the scroll range; Thaw brings it up to date.
    m_grid->Freeze();
    for (int i = 0; i < 23; ++i)
        m_grid->Append(new wxThumbnailItem(wxString::Format("/icons/more%d.svg", i)));
    int ppuX = -1, ppuY = -1;
    m_grid->GetScrollPixelsPerUnit(&ppuX, &ppuY);
    EXPECT_EQ(ppuY, 10); // from the seven items before the freeze
    const int unitsBefore = m_grid->GetVirtualSize().y / 10;
    m_grid->Thaw();
    // Rounds up to whole rows: 7 + 23 = 30 items in 3 columns take 10 rows.
    const int rows = (30 - 1) / 3 + 1;
    const int height = rows * stepY + 3;
    // Compared in scroll units of 10 pixels, because the range is kept in whole units and the
    // remainder would differ.
    EXPECT_EQ(m_grid->GetVirtualSize().y / 10, height / 10);
    EXPECT_LT(unitsBefore, height / 10);

    EXPECT_FALSE(m_grid->IsVisible(29));
    m_grid->EnsureVisible(29);
    EXPECT_TRUE(m_grid->IsVisible(29));
    EXPECT_FALSE(m_grid->IsVisible(0));
    m_grid->ScrollIntoView(0, WXK_HOME);
    EXPECT_TRUE(m_grid->IsVisible(0));

    m_grid->Clear();
    m_grid->GetScrollPixelsPerUnit(&ppuX, &ppuY);
    // With no items left there is nothing to scroll, and the scroll unit drops to 0.
    EXPECT_EQ(ppuY, 0);
}

TEST_F(ThumbnailGrid, NarrowClientStillShowsOneColumn)
{
    // A client 40 wide cannot hold even one cell of 72, yet the column count must not fall to 0.
    // Item 2 then starts at the left margin like the others.
    m_grid->SetSize(0, 0, 40, 500);
    EXPECT_EQ(m_grid->GetColumnCount(), 1);
    wxRect cell;
    m_grid->GetItemRect(2, cell, false);
    EXPECT_EQ(cell.x, 3);
}

TEST_F(ThumbnailGrid, PaintsThroughTheBufferWhenShown)
{
    // A selected item and the focus are set up first so that the paint includes both states.
    m_grid->Select(2);
    m_grid->SetFocus();
    m_grid->Refresh();
    // Update paints at once instead of waiting for the event loop, so each state is drawn before
    // the next change: normal, frozen and empty. The test mainly requires that these paints
    // complete.
    m_grid->Update();
    wxYield();
    m_grid->Freeze();
    m_grid->Refresh();
    m_grid->Update();
    m_grid->Thaw();
    m_grid->Clear();
    m_grid->Refresh();
    m_grid->Update();
    wxYield();
    EXPECT_EQ(m_grid->GetCount(), 0);
}
