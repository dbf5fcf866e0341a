// The press, drag and right click that the icon browser view and the
// collection view share, driven in-process on both: every case posts the same
// mouse events to each view and expects the same selections, drags and
// right-click reports. What each view drags is tested with the view.

#include "CollectionViewWindow.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "support/TempDir.h"
#include "ui/ThumbnailItem.h"

namespace {

using Indexes = std::vector<int>;

const int kItems = 6;
// Also the index that a right click off the items reports, so the last table row can use it both
// as the place to press and as the expected report.
const int kEmpty = -1;          // empty space below the items
// Differs from kEmpty because -1 is a real report: a right click on empty space still sends an
// event.
const int kNoReport = -2;       // no right-click event sent

// What follows the press.
enum class Then {
    kRelease,                   // the button goes up where it went down
    // Both coordinates change by the threshold, which must not yet count as a drag.
    kMoveWithin,                // moved by the threshold exactly, then released
    kMoveUnheld,                // moved past the threshold without the button
    kDrag,                      // moved past the threshold: a drag starts
};

// One row of the table: the selection to start from, the press, what follows it, and what both
// views must then show. The same row runs on each view, so it may hold only behaviour they share.
struct Case {
    const char* what;
    Indexes before;             // selected in this order (the last is the anchor)
    wxEventType press;
    int item;
    int flags;
    Then then;
    // Handed back by the replaced drag function as if a real drop had ended that way. It decides
    // whether the release afterwards still narrows the selection.
    wxDragResult result;        // of the drag, when one starts
    // Read right after the press and read again inside the drag function, so where a drag starts
    // the second reading is the one compared.
    Indexes during;             // after the press, and during the drag
    Indexes after;
    int drags;
    int reported;               // the right-click event's index
};

// Builds both views side by side in one frame with six items each, so that an index means the same
// position in either. Right clicks from both go into one list, which the table test empties before
// each case.
class DraggableThumbnailCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseEmptyLibrary(dir);
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(840, 360));
        icons = new vxIconThumbnailCtrl(frame, 1000, wxPoint(0, 0), wxSize(400, 320),
                                        wxTH_MULTIPLE_SELECT | wxVSCROLL);
        icons->SetSize(wxSize(400, 320));
        for (int i = 0; i < kItems; ++i)
            files.Add(wxString::Format("/lib/Fam/Set/large/i%d.vxvi", i));
        // The view gets the address of the member array, so the array is filled first and lives
        // until the fixture itself is destroyed.
        icons->SetFileList(&files);
        for (const wxString& file : files)
            icons->Append(new wxImageThumbnailItem(file, wxString(), false, 72));
        collection = NewCollectionView(frame, wxPoint(420, 0), wxSize(400, 320));
        for (int i = 0; i < kItems; ++i) {
            const wxString name = wxString::Format("i%d", i);
            collection->AddIconToCollection(name, name + ".vxvi", "", "Fam", "Set", false,
                                            vxIconCustomization(), -1);
        }
        // wxEventTypeTag gives the plain event type number the event class that Bind needs to
        // check the handler's argument.
        for (wxThumbnailCtrl* view : Views())
            view->Bind(wxEventTypeTag<wxThumbnailEvent>(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK),
                       [this](wxThumbnailEvent& event) { reported.push_back(event.GetIndex()); });
    }

    void TearDown() override
    {
        // The drag functions set by the tests capture their locals by reference, so none may stay
        // installed once the test body has returned.
        VxSetDoDragDropFunction({});
        frame->Destroy();
        // Destroy only queues a top-level window for deletion. The idle pass deletes it here
        // instead of during a later test.
        wxTheApp->ProcessIdle();
    }

    std::vector<wxThumbnailCtrl*> Views() const { return {icons, collection}; }

    // Gives the centre of an item, or for kEmpty a fixed point 5 pixels inside the lower right
    // corner of the 400 by 320 view. The table test checks that this point hits nothing.
    static wxPoint At(wxThumbnailCtrl* view, int index)
    {
        if (index == kEmpty)
            return wxPoint(395, 315);
        wxRect rect;
        view->GetItemRect(index, rect, true);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    // Sends one event straight to the view's handlers, which run before this returns, so callers
    // can read the selection at once. The held button is passed separately because a motion event
    // says nothing about it by its type.
    static void Mouse(wxThumbnailCtrl* view, wxEventType type, const wxPoint& at, int flags,
                      bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown((flags & wxTHUMBNAIL_SHIFT_DOWN) != 0);
        event.SetControlDown((flags & wxTHUMBNAIL_CMD_DOWN) != 0);
        event.SetLeftDown(leftDown);
        event.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(event);
    }

    // Returns the indexes in ascending order whatever order they were selected in, so the expected
    // lists in the tables are written sorted.
    static Indexes Selected(const wxThumbnailCtrl* view)
    {
        Indexes indexes;
        for (int index : view->GetSortedSelections())
            indexes.push_back(index);
        return indexes;
    }

    TempDir dir;
    wxFrame* frame = nullptr;
    vxIconThumbnailCtrl* icons = nullptr;
    VxIconCollectionView* collection = nullptr;
    wxArrayString files;
    Indexes reported;
};

} // namespace

TEST_F(DraggableThumbnailCtrlTest, BothViewsSelectDragAndReportAlike)
{
    const int cmd = wxTHUMBNAIL_CMD_DOWN;
    const int shift = wxTHUMBNAIL_SHIFT_DOWN;
    const wxEventType left = wxEVT_LEFT_DOWN;
    const wxEventType right = wxEVT_RIGHT_DOWN;
    const wxDragResult none = wxDragNone;
    // clang-format off
    const Case cases[] = {
        {"press on an unselected item", {0, 2}, left, 3, 0, Then::kRelease, none, {3}, {3}, 0, kNoReport},
        {"press on a selected item of a group, released", {0, 1, 2}, left, 1, 0, Then::kRelease, none, {0, 1, 2}, {1}, 0, kNoReport},
        {"Ctrl press on a selected item, released", {0, 1, 2}, left, 1, cmd, Then::kRelease, none, {0, 1, 2}, {0, 2}, 0, kNoReport},
        {"Ctrl press on an unselected item", {0, 2}, left, 4, cmd, Then::kRelease, none, {0, 2, 4}, {0, 2, 4}, 0, kNoReport},
        {"Shift press extends from the anchor", {1}, left, 4, shift, Then::kRelease, none, {1, 2, 3, 4}, {1, 2, 3, 4}, 0, kNoReport},
        {"press on empty space", {0, 2}, left, kEmpty, 0, Then::kDrag, none, {}, {}, 0, kNoReport},
        {"moved by the threshold only", {0, 1, 2}, left, 1, 0, Then::kMoveWithin, none, {0, 1, 2}, {1}, 0, kNoReport},
        {"moved without the button held", {0, 1, 2}, left, 1, 0, Then::kMoveUnheld, none, {0, 1, 2}, {1}, 0, kNoReport},
        {"drag of an unselected item", {0}, left, 3, 0, Then::kDrag, none, {3}, {3}, 1, kNoReport},
        {"drag of a group dropped nowhere", {0, 1, 2}, left, 1, 0, Then::kDrag, none, {0, 1, 2}, {1}, 1, kNoReport},
        {"drag of a group given up", {0, 1, 2}, left, 1, 0, Then::kDrag, wxDragCancel, {0, 1, 2}, {1}, 1, kNoReport},
        {"drag of a group copied", {0, 1, 2}, left, 1, 0, Then::kDrag, wxDragCopy, {0, 1, 2}, {0, 1, 2}, 1, kNoReport},
        {"drag of a group moved", {0, 1, 2}, left, 1, 0, Then::kDrag, wxDragMove, {0, 1, 2}, {0, 1, 2}, 1, kNoReport},
        {"drag that failed", {0, 1, 2}, left, 1, 0, Then::kDrag, wxDragError, {0, 1, 2}, {0, 1, 2}, 1, kNoReport},
        {"Ctrl drag of a group dropped nowhere", {0, 1, 2}, left, 2, cmd, Then::kDrag, none, {0, 1, 2}, {0, 1}, 1, kNoReport},
        {"right click on an unselected item", {0, 2}, right, 5, 0, Then::kDrag, none, {5}, {5}, 0, 5},
        {"right click on a selected item", {0, 2}, right, 2, 0, Then::kDrag, none, {0, 2}, {0, 2}, 0, 2},
        {"Ctrl right click on an unselected item", {0, 2}, right, 4, cmd, Then::kRelease, none, {4}, {4}, 0, 4},
        {"right click on empty space", {0, 2}, right, kEmpty, 0, Then::kRelease, none, {}, {}, 0, kEmpty},
    };
    // clang-format on
    const int threshold = VxDragThreshold().x;
    for (wxThumbnailCtrl* view : Views()) {
        SCOPED_TRACE(view == icons ? "icon browser view" : "collection view");
        int hit = -1;
        // If an item lay under that point, the empty space cases would press the item and test
        // something else.
        ASSERT_FALSE(view->HitTest(At(view, kEmpty), hit));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Each case starts from its own selection. Selecting in the listed order leaves the
            // last one as the anchor: with {1} before, a Shift press on 4 gives 1 to 4.
            view->ClearSelections();
            for (int index : c.before)
                view->Select(index, true);
            reported.clear();
            int drags = 0;
            Indexes during;
            // Stands in for the system's drag loop, which would wait for a real mouse. It is
            // installed anew for every case because it captures that case's counter, list and
            // result by reference.
            VxSetDoDragDropFunction([&](wxWindow* source, const wxString& text, bool) {
                EXPECT_EQ(source, view);
                EXPECT_TRUE(text.EndsWith("@@"));
                ++drags;
                // Taken while the drag runs: a Ctrl drag from item 2 of {0, 1, 2} still carries
                // all three here, and item 2 drops out only afterwards.
                during = Selected(view);
                return c.result;
            });

            const wxPoint at = At(view, c.item);
            Mouse(view, c.press, at, c.flags, false);
            during = Selected(view);
            switch (c.then) {
            case Then::kRelease:
                break;
            case Then::kMoveWithin:
                Mouse(view, wxEVT_MOTION, at + wxPoint(threshold, threshold), c.flags, true);
                break;
            case Then::kMoveUnheld:
                // Far enough for a drag, so only the missing button can be what prevents it.
                Mouse(view, wxEVT_MOTION, at + wxPoint(threshold + 5, 0), c.flags, false);
                break;
            case Then::kDrag:
                // One pixel past the threshold, the shortest move along one axis that has to start
                // a drag.
                Mouse(view, wxEVT_MOTION, at + wxPoint(0, threshold + 1), c.flags, true);
                // One drag per press.
                Mouse(view, wxEVT_MOTION, at + wxPoint(0, threshold + 9), c.flags, true);
                break;
            }
            // Sent after a drag too. With the group {0, 1, 2} pressed on 1, a result of none or
            // cancel leaves {1}, while copy, move and error keep the group.
            Mouse(view, wxEVT_LEFT_UP, at, c.flags, false);

            EXPECT_EQ(drags, c.drags);
            EXPECT_EQ(during, c.during);
            EXPECT_EQ(Selected(view), c.after);
            // No report means an empty list, while a click on empty space means a list holding -1.
            // Comparing whole lists also catches an event sent twice.
            EXPECT_EQ(reported, c.reported == kNoReport ? Indexes{} : Indexes{c.reported});
        }
    }
}

// What differs is kept: the browser offers copies only, the collection lets
// its items move; the browser's press runs its press function.
TEST_F(DraggableThumbnailCtrlTest, EachViewOffersItsOwnDrag)
{
    int presses = 0;
    // Set on the browser view alone, so the count of 1 at the end stands for its single press.
    icons->SetPressFunction([&presses] { ++presses; });
    for (wxThumbnailCtrl* view : Views()) {
        SCOPED_TRACE(view == icons ? "icon browser view" : "collection view");
        // A list instead of a flag, so that the comparison also proves exactly one drag per view:
        // {false} for the browser and {true} for the collection.
        std::vector<bool> allowMove;
        wxString dragged;
        VxSetDoDragDropFunction([&](wxWindow*, const wxString& text, bool move) {
            allowMove.push_back(move);
            dragged = text;
            return wxDragNone;
        });
        const wxPoint at = At(view, 2);
        Mouse(view, wxEVT_LEFT_DOWN, at, 0, false);
        // The 40 pixels have to exceed the drag threshold, or no drag starts and both expectations
        // below fail.
        Mouse(view, wxEVT_MOTION, at + wxPoint(40, 0), 0, true);
        EXPECT_EQ(allowMove, std::vector<bool>{view == collection});
        EXPECT_TRUE(dragged.EndsWith(view == icons ? "</VendrumIconList>\n@@"
                                                   : "</VendrumIconCollection>\n@@"))
            << dragged;
    }
    EXPECT_EQ(presses, 1);
}
