// The icon and overlay browser views driven in-process: presses, drags past
// the threshold, right clicks, double clicks into the current collection,
// thumbnail sizes, idle loading and the empty-search notice.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "app/MessageBox.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/OptionGlobals.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/CurrentCollection.h"
#include "collections/IconCollectionView.h"
#include "collections/IconThumbnailCtrl.h"
#include "collections/OverlayThumbnailCtrl.h"
#include "fixtures/LibraryFixtures.h"
#include "ui/ScreenScale.h"
#include "ui/ThumbnailItem.h"
#include "support/TempDir.h"

namespace {

using Indexes = std::vector<int>;

// What one call of the replaced drag function received. The tests inspect these records instead of
// running a real drag, which would wait for the mouse.
struct Drag {
    wxWindow* source;
    wxString text;
    bool allowMove;
};

// Gives each test a fresh frame with an icon view of twelve items, whose drags end in a recording
// function. The paths of these items are made up; tests that need pictures write their own files
// and make their own view.
class BrowserViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the cache is switched off and before the view is made. Tests
        // change globals such as gIconDisplaySize and gbIconPanelDarkMode, and views take their
        // thumbnail size from them when they are created.
        ResetOptionGlobals();
        gbUseImageCache = false;
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(420, 360));
        icons = new vxIconThumbnailCtrl(frame, 1000, wxDefaultPosition, wxSize(400, 320),
                                        wxTH_MULTIPLE_SELECT | wxVSCROLL);
        icons->SetSize(wxSize(400, 320));
        for (int i = 0; i < 12; ++i)
            iconFiles.Add(wxString::Format("/lib/Fam/Set/large/i%d.vxvi", i));
        icons->SetFileList(&iconFiles);
        Fill(icons, iconFiles, false);
        // Selections and drags go into the same log, so a test can check which of them came first.
        icons->Bind(wxEventTypeTag<wxThumbnailEvent>(wxEVT_COMMAND_THUMBNAIL_ITEM_SELECTED),
                    [this](wxThumbnailEvent& event) {
            log.push_back("select " + std::to_string(event.GetIndex()));
        });
        // The function returns whatever dragResult holds at the time of the call, so a test can
        // choose the outcome of a drag just before it moves the mouse.
        VxSetDoDragDropFunction([this](wxWindow* source, const wxString& text, bool move) {
            log.push_back("drag");
            drags.push_back({source, text, move});
            return dragResult;
        });
    }

    void TearDown() override
    {
        // These three functions are global and may hold references to the fixture or to a test's
        // local variables, so they are emptied before the next test can call them.
        VxSetDoDragDropFunction({});
        VxSetCurrentCollectionFunction({});
        VxSetMessageBoxResponder({});
        frame->Destroy();
        // Destroying a frame only marks it for deletion, which happens in idle processing. Running
        // that here deletes the frame and its child views before the next test begins.
        wxTheApp->ProcessIdle();
    }

    // Makes one item per file in the order of the array. Callers pass the array they gave to
    // SetFileList, so that item i and file i belong together.
    static void Fill(vxBrowserThumbnailCtrl* view, const wxArrayString& files, bool overlay)
    {
        for (const wxString& file : files)
            view->Append(new wxImageThumbnailItem(file, wxString(), overlay, overlay ? 32 : 72));
    }

    // The rectangle comes from the view's own layout, so the tests do not depend on margins or on
    // the number of columns.
    static wxPoint Centre(wxThumbnailCtrl* view, int index)
    {
        wxRect rect;
        view->GetItemRect(index, rect, true);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    }

    // A mouse event on the view; flags as the thumbnail events carry them.
    static void Mouse(wxWindow* view, wxEventType type, const wxPoint& at, int flags = 0,
                      bool leftDown = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown((flags & wxTHUMBNAIL_SHIFT_DOWN) != 0);
        event.SetControlDown((flags & wxTHUMBNAIL_CMD_DOWN) != 0);
        event.SetAltDown((flags & wxTHUMBNAIL_ALT_DOWN) != 0);
        // A motion event must say that the button is held to count as a drag; without it the view
        // takes the event as a mere move.
        event.SetLeftDown(leftDown);
        event.SetEventObject(view);
        // The event is handled before this call returns, so selections, log entries and drags can
        // be checked on the next line.
        view->GetEventHandler()->ProcessEvent(event);
    }

    // Press on an item, then move the held button by (dx, dy).
    void PressAndMove(wxThumbnailCtrl* view, int index, int dx, int flags = 0)
    {
        // The point is taken once, before the press, so that the move is exactly dx. A drag starts
        // only if dx exceeds the drag threshold; the callers pass 40. No release follows.
        const wxPoint at = Centre(view, index);
        Mouse(view, wxEVT_LEFT_DOWN, at, flags);
        Mouse(view, wxEVT_MOTION, at + wxPoint(dx, 0), flags, true);
    }

    // The indexes are in ascending order whatever the order of the clicks, so expected lists are
    // written sorted.
    static Indexes Selected(const wxThumbnailCtrl* view)
    {
        Indexes indexes;
        for (int index : view->GetSortedSelections())
            indexes.push_back(index);
        return indexes;
    }

    // Sets up a selection without mouse events, so that the press under test is the first one the
    // view sees for it.
    static void SelectOnly(wxThumbnailCtrl* view, const Indexes& indexes)
    {
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    wxFrame* frame = nullptr;
    vxIconThumbnailCtrl* icons = nullptr;
    wxArrayString iconFiles;
    std::vector<std::string> log;
    std::vector<Drag> drags;
    // The default stands for a drag that was dropped nowhere. After such a drag the view still
    // applies the click.
    wxDragResult dragResult = wxDragNone;
};

} // namespace

TEST_F(BrowserViewTest, PressSelectsAtOnceAndDragsOnlyPastTheThreshold)
{
    int refreshes = 0;
    icons->SetPressFunction([&refreshes] { ++refreshes; });
    // The horizontal limit is used for vertical moves as well, so the test relies on both limits
    // being equal.
    const int threshold = VxDragThreshold().x;
    const wxPoint at = Centre(icons, 3);
    Mouse(icons, wxEVT_LEFT_DOWN, at);
    EXPECT_EQ(Selected(icons), (Indexes{3}));
    EXPECT_EQ(refreshes, 1);
    // Within the threshold, or without the button held, nothing starts.
    Mouse(icons, wxEVT_MOTION, at + wxPoint(threshold, threshold), 0, true);
    // Far enough for a drag, so the button that is not held is all that prevents one.
    Mouse(icons, wxEVT_MOTION, at + wxPoint(threshold + 5, 0), 0, false);
    EXPECT_TRUE(drags.empty());
    // One pixel past the limit, and straight down: one axis is enough. The diagonal move by
    // exactly the threshold started nothing, although its distance is longer, because the axes are
    // compared separately.
    Mouse(icons, wxEVT_MOTION, at + wxPoint(0, threshold + 1), 0, true);
    ASSERT_EQ(drags.size(), 1u);
    // The selection is reported on the press, before the drag begins.
    EXPECT_EQ(log, (std::vector<std::string>{"select 3", "drag"}));
    EXPECT_EQ(drags[0].source, icons);
    EXPECT_FALSE(drags[0].allowMove);
    // The view adds "@@" after the XML; the text from VxIconListXmlString itself ends with the
    // closing tag and a line break.
    EXPECT_TRUE(drags[0].text.EndsWith("</VendrumIconList>\n@@")) << drags[0].text;
    // One drag per press.
    Mouse(icons, wxEVT_MOTION, at + wxPoint(0, threshold + 9), 0, true);
    Mouse(icons, wxEVT_LEFT_UP, at + wxPoint(0, threshold + 9));
    EXPECT_EQ(drags.size(), 1u);
    EXPECT_EQ(Selected(icons), (Indexes{3}));
}

TEST_F(BrowserViewTest, APressThatDropsNothingAppliesItsClickLast)
{
    // A press on a selected item must leave the group alone, or it could never be dragged. Its
    // click is therefore put off until the release, or until a drag ends without a drop. The field
    // during holds the selection seen in between, and after the final one.
    struct Case {
        const char* what;
        Indexes before;
        int item;
        int flags;
        bool drag;                  // moved past the threshold (else released)
        wxDragResult result;
        Indexes during;
        Indexes after;
    };
    const int cmd = wxTHUMBNAIL_CMD_DOWN;
    // Take {0, 1, 2} and item 1: a plain click leaves {1}, a Command click takes 1 out and leaves
    // {0, 2}, and a copied group stays whole. Item 4 in the third case was not selected, so the
    // press adds it at once and the release must not toggle it back.
    const Case cases[] = {
        {"plain press on a selected item, released", {0, 1, 2}, 1, 0, false, wxDragNone, {0, 1, 2}, {1}},
        {"Command press on a selected item, released", {0, 1, 2}, 1, cmd, false, wxDragNone, {0, 1, 2}, {0, 2}},
        {"Command press on an unselected item", {0, 2}, 4, cmd, false, wxDragNone, {0, 2, 4}, {0, 2, 4}},
        {"drag of a group dropped nowhere", {0, 1, 2}, 1, 0, true, wxDragNone, {0, 1, 2}, {1}},
        {"drag of a group given up", {0, 1, 2}, 1, 0, true, wxDragCancel, {0, 1, 2}, {1}},
        {"drag of a group dropped", {0, 1, 2}, 1, 0, true, wxDragCopy, {0, 1, 2}, {0, 1, 2}},
        {"Command drag of a group dropped nowhere", {0, 1, 2}, 2, cmd, true, wxDragNone, {0, 1, 2}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectOnly(icons, c.before);
        dragResult = c.result;
        Indexes during;
        // Takes the place of the fixture's function so that the selection can be read while the
        // drag is running. It is filled only if a drag starts, so a drag case without one compares
        // an empty list and fails.
        VxSetDoDragDropFunction([&](wxWindow*, const wxString&, bool) {
            during = Selected(icons);
            return dragResult;
        });
        const wxPoint at = Centre(icons, c.item);
        Mouse(icons, wxEVT_LEFT_DOWN, at, c.flags);
        if (!c.drag)
            during = Selected(icons);
        if (c.drag)
            Mouse(icons, wxEVT_MOTION, at + wxPoint(40, 0), c.flags, true);
        else
            Mouse(icons, wxEVT_LEFT_UP, at, c.flags);
        EXPECT_EQ(during, c.during);
        EXPECT_EQ(Selected(icons), c.after);
    }
}

TEST_F(BrowserViewTest, ShiftPressSelectsTheRangeFromTheAnchor)
{
    Mouse(icons, wxEVT_LEFT_DOWN, Centre(icons, 1));
    Mouse(icons, wxEVT_LEFT_UP, Centre(icons, 1));
    // The plain click on 1 has set the anchor. The range includes both ends and is selected on the
    // press, without waiting for the release.
    Mouse(icons, wxEVT_LEFT_DOWN, Centre(icons, 4), wxTHUMBNAIL_SHIFT_DOWN);
    EXPECT_EQ(Selected(icons), (Indexes{1, 2, 3, 4}));
}

TEST_F(BrowserViewTest, RightClickSelectsOrClearsAndAlwaysReports)
{
    Indexes reported;
    icons->Bind(wxEventTypeTag<wxThumbnailEvent>(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK),
                [&reported](wxThumbnailEvent& event) { reported.push_back(event.GetIndex()); });
    SelectOnly(icons, {0, 2});
    // A right click inside the selection keeps it whole, so that a command can apply to the group;
    // one on an unselected item, as on 5 below, replaces it.
    Mouse(icons, wxEVT_RIGHT_DOWN, Centre(icons, 2));
    EXPECT_EQ(Selected(icons), (Indexes{0, 2}));
    Mouse(icons, wxEVT_RIGHT_DOWN, Centre(icons, 5));
    EXPECT_EQ(Selected(icons), (Indexes{5}));
    const wxPoint empty(395, 315);
    int hit = -1;
    // Makes sure that the chosen point near the lower right corner really lies on no item.
    // Otherwise the check of the cleared selection would test something else.
    ASSERT_FALSE(icons->HitTest(empty, hit));
    Mouse(icons, wxEVT_RIGHT_DOWN, empty);
    EXPECT_TRUE(Selected(icons).empty());
    // The click beside the items is reported too, with index -1.
    EXPECT_EQ(reported, (Indexes{2, 5, -1}));
    EXPECT_TRUE(drags.empty());
}

TEST_F(BrowserViewTest, DragTextListsTheSelectionInIndexOrder)
{
    // Selected in the order 5, 2: the text still starts with index 2.
    icons->Select(5, true);
    icons->Select(2, true);
    // Item 5 is already selected, so the press keeps both items and the drag carries the pair.
    PressAndMove(icons, 5, 40);
    ASSERT_EQ(drags.size(), 1u);
    const wxString& text = drags[0].text;
    const size_t i2 = text.find("<Name>i2</Name>");
    const size_t i5 = text.find("<Name>i5</Name>");
    // Both searches must succeed before the positions are compared: npos is the largest size_t, so
    // a missing i5 would pass the comparison.
    ASSERT_NE(i2, wxString::npos);
    ASSERT_NE(i5, wxString::npos);
    EXPECT_LT(i2, i5);

    // The customisation comes from the window layer.
    drags.clear();
    icons->SetCustomizationFunction([](vxIconCustomization& custom) { custom.Opacity = 77; });
    // The function is asked for this drag, although it was set after the view was made. The first
    // drag was dropped nowhere and so left just item 5 selected, which is enough here.
    PressAndMove(icons, 5, 40);
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_NE(drags[0].text.find("<Opacity>77</Opacity>"), wxString::npos);
}

TEST_F(BrowserViewTest, OverlayDragCarriesThePanesCorner)
{
    auto* overlays = new vxOverlayThumbnailCtrl(frame, 1001, wxDefaultPosition, wxSize(400, 100));
    wxArrayString overlayFiles;
    overlayFiles.Add("/lib/Fam/Overlays/large/arrow.vxvi");
    overlayFiles.Add("/lib/Fam/Overlays/large/star.vxvi");
    overlays->SetFileList(&overlayFiles);
    Fill(overlays, overlayFiles, true);
    for (int corner : {1, 3}) {
        drags.clear();
        // The same view serves both corners, so the value has to be read anew for each drag and
        // not kept from the view's creation.
        gGenerationPaneOverlayPos = corner;
        PressAndMove(overlays, 1, 40);
        ASSERT_EQ(drags.size(), 1u);
        EXPECT_NE(drags[0].text.find("<StockOverlayName>star.vxvi</StockOverlayName>"), wxString::npos);
        EXPECT_NE(drags[0].text.find(wxString::Format("<StockOverlayPos>%d</StockOverlayPos>", corner)),
                  wxString::npos);
        EXPECT_TRUE(drags[0].text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<VendrumOverlayCollection>"));
        EXPECT_TRUE(drags[0].text.EndsWith("</VendrumOverlayCollection>\n@@"));
    }
}

TEST_F(BrowserViewTest, ThumbnailSizesFollowTheDisplaySize)
{
    // Overlays are shown at half the icon size, but not below 40: 72 would give 36 and becomes 40,
    // 80 gives exactly 40, 120 gives 60 and 256 gives 128.
    struct Case {
        int displaySize;
        int overlaySize;
    };
    // The grid's own minimum is 40.
    for (const Case& c : {Case{72, 40}, Case{120, 60}, Case{80, 40}, Case{256, 128}}) {
        SCOPED_TRACE(c.displaySize);
        // Set before the views are made, because their size is checked straight after
        // construction.
        gIconDisplaySize = c.displaySize;
        auto* iconView = new vxIconThumbnailCtrl(frame, wxID_ANY);
        auto* overlayView = new vxOverlayThumbnailCtrl(frame, wxID_ANY);
        EXPECT_EQ(iconView->GetThumbnailImageSize(), wxSize(ScreenScale(c.displaySize), ScreenScale(c.displaySize)));
        EXPECT_EQ(overlayView->GetThumbnailImageSize(),
                  wxSize(ScreenScale(c.overlaySize), ScreenScale(c.overlaySize)));
        EXPECT_FALSE(iconView->m_bIsSearchResults);
        iconView->Destroy();
        overlayView->Destroy();
    }
}

TEST_F(BrowserViewTest, DoubleClickAddsTheSelectedIconsAsOneStep)
{
    auto* collection = new VxIconCollectionView(frame, 1002, wxDefaultPosition, wxSize(400, 100));
    vxIconCustomization custom;
    // One item is already there, so the added icons must follow it at positions 1 and 2. Adding it
    // this way leaves no undo record, as the count of 1 further down shows.
    collection->AddIconToCollection("x", "x.vxvi", "", "Fam", "Set", false, custom, -1);
    const wxPoint at = Centre(icons, 3);

    // Without a current collection nothing happens.
    SelectOnly(icons, {1, 3});
    Mouse(icons, wxEVT_LEFT_DCLICK, at);
    EXPECT_EQ(collection->GetCount(), 1);

    VxSetCurrentCollectionFunction([collection] { return collection; });
    // The double click is on icon 3, but both selected icons are added, in index order.
    Mouse(icons, wxEVT_LEFT_DCLICK, at);
    ASSERT_EQ(collection->GetCount(), 3);
    EXPECT_EQ(collection->GetItem(1)->name, "i1");
    EXPECT_EQ(collection->GetItem(2)->name, "i3");
    // The new items become the collection's selection in place of any earlier one.
    EXPECT_EQ(Selected(collection), (Indexes{1, 2}));
    // Two icons make one record, so the single Undo below takes both away and leaves x.
    EXPECT_EQ(collection->GetUndoRecordCount(), 1);
    EXPECT_TRUE(collection->IsModified());
    collection->Undo();
    EXPECT_EQ(collection->GetCount(), 1);
    EXPECT_TRUE(drags.empty());
}

TEST_F(BrowserViewTest, DoubleClickAppliesOverlaysOfTheSameFamilyOnly)
{
    auto* overlays = new vxOverlayThumbnailCtrl(frame, 1001, wxDefaultPosition, wxSize(400, 100));
    wxArrayString overlayFiles;
    overlayFiles.Add("/lib/Fam/Overlays/large/star.vxvi");
    overlays->SetFileList(&overlayFiles);
    Fill(overlays, overlayFiles, true);
    overlays->Select(0, true);
    gGenerationPaneOverlayPos = 2;

    auto* collection = new VxIconCollectionView(frame, 1002, wxDefaultPosition, wxSize(400, 100));
    VxSetCurrentCollectionFunction([collection] { return collection; });
    std::vector<wxString> messages;
    // Answers in place of a message box, which would otherwise wait for a user, and keeps the text
    // for the checks.
    VxSetMessageBoxResponder([&messages](const vxMessageBoxRequest& request, bool&) {
        messages.push_back(request.message);
        return wxOK;
    });
    const wxPoint at = Centre(overlays, 0);
    // An empty collection, or one without a selection, is left alone.
    Mouse(overlays, wxEVT_LEFT_DCLICK, at);
    vxIconCustomization custom;
    collection->AddIconToCollection("mine", "a.vxvi", "", "Fam", "Set", false, custom, -1);
    collection->AddIconToCollection("theirs", "b.vxvi", "", "Other", "Set", false, custom, -1);
    // The collection now has two items but no selection. Neither this double click nor the one on
    // the empty collection may show a message.
    Mouse(overlays, wxEVT_LEFT_DCLICK, at);
    EXPECT_TRUE(messages.empty());

    collection->Select(1, true);
    // The selected item is of the family Other and the overlay of Fam, so the overlay is refused
    // with one message, and neither an undo record nor the modified mark may appear.
    Mouse(overlays, wxEVT_LEFT_DCLICK, at);
    EXPECT_EQ(messages, std::vector<wxString>{"Can't apply overlays from another icon family."});
    EXPECT_EQ(collection->GetItem(1)->overlayFile, "");
    EXPECT_EQ(collection->GetUndoRecordCount(), 0);
    EXPECT_FALSE(collection->IsModified());

    SelectOnly(collection, {0});
    Mouse(overlays, wxEVT_LEFT_DCLICK, at);
    EXPECT_EQ(collection->GetItem(0)->overlayFile, "star.vxvi");
    // The corner is the pane's value set above, taken over together with the overlay's file.
    EXPECT_EQ(collection->GetItem(0)->customization.StockOverlayPos, 2);
    EXPECT_EQ(collection->GetUndoRecordCount(), 1);
    // Still the one message from the refused attempt.
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(BrowserViewTest, IdleLoadsTwoThumbnailsVisibleOnesFirst)
{
    TempDir dir;
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='320'>"
                            "<rect x='40' y='40' width='240' height='240' fill='#3050A0'/></svg>";
    wxArrayString files;
    // Real files are needed, because idle loading renders them. Forty are more than the view can
    // show at once, so there is something to scroll.
    for (int i = 0; i < 40; ++i)
        files.Add(wxString::FromUTF8(dir.Write("Fam/Set/large/i" + std::to_string(i) + ".vxvi",
                                               fixtures::MakeVxvi(svg))));
    auto* view = new vxIconThumbnailCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 320),
                                         wxTH_MULTIPLE_SELECT | wxVSCROLL);
    view->SetSize(wxSize(400, 320));
    view->SetFileList(&files);
    Fill(view, files, false);
    // Lists the items that have a picture. It runs upwards through the view, so the result is
    // sorted and does not tell which of two was loaded first.
    auto loaded = [view] {
        Indexes indexes;
        for (int i = 0; i < view->GetCount(); ++i)
            if (static_cast<wxImageThumbnailItem*>(view->GetItem(i))->GetBitmap().IsOk())
                indexes.push_back(i);
        return indexes;
    };
    // One call sends exactly one idle event, so the tests can count what a single event loads.
    auto idle = [view] {
        wxIdleEvent event;
        view->GetEventHandler()->ProcessEvent(event);
    };
    // Scrolled down, so that the first visible item is not the first item.
    view->Scroll(0, view->GetThumbnailOverallSize().y * 4 / 10);
    int first = -1;
    for (int i = 0; i < view->GetCount() && first == -1; ++i)
        if (view->IsVisible(i))
            first = i;
    // With the first visible item at 0 the expected lists would name the same item twice, and
    // nothing would tell visible items from the rest.
    ASSERT_GT(first, 0);
    idle();
    // One event loads two pictures: the next visible item and the next item from the start of the
    // list. The second event goes on with first + 1 and 1.
    EXPECT_EQ(loaded(), (Indexes{0, first}));
    idle();
    EXPECT_EQ(loaded(), (Indexes{0, 1, first, first + 1}));
    const wxBitmap& picture = static_cast<wxImageThumbnailItem*>(view->GetItem(0))->GetBitmap();
    EXPECT_EQ(picture.GetWidth(), ScreenScale(64));   // the largest multiple of 32 within 72

    view->ResetCachedBitmaps();
    // The reset drops all four pictures, and loading then begins again with the same two items.
    EXPECT_TRUE(loaded().empty());
    idle();
    EXPECT_EQ(loaded(), (Indexes{0, first}));
}

TEST_F(BrowserViewTest, AFileThatRendersNothingDoesNotHoldUpTheOthers)
{
    TempDir dir;
    wxArrayString files;
    files.Add(wxString::FromUTF8(dir.Write("Fam/Set/large/broken.vxvi", "VXVI broken")));
    files.Add(wxString::FromUTF8(dir.Write(
        "Fam/Set/large/good.vxvi",
        fixtures::MakeVxvi("<svg xmlns='http://www.w3.org/2000/svg' width='320' height='320'>"
                           "<rect width='320' height='320'/></svg>"))));
    auto* view = new vxIconThumbnailCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 320));
    view->SetSize(wxSize(400, 320));
    view->SetFileList(&files);
    Fill(view, files, false);
    wxIdleEvent event;
    view->GetEventHandler()->ProcessEvent(event);
    // Two events give both files a turn, in whatever order they are tried.
    view->GetEventHandler()->ProcessEvent(event);
    auto* broken = static_cast<wxImageThumbnailItem*>(view->GetItem(0));
    // The failure is noted on the item itself, and the good file behind it still gets its picture.
    EXPECT_TRUE(broken->GetLoadFailed());
    EXPECT_TRUE(static_cast<wxImageThumbnailItem*>(view->GetItem(1))->GetBitmap().IsOk());
    // A reset tries it again.
    view->ResetCachedBitmaps();
    EXPECT_FALSE(broken->GetLoadFailed());
}

TEST_F(BrowserViewTest, AnEmptySearchShowsTheNoticeOnlyForSearches)
{
    auto* view = new vxIconThumbnailCtrl(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 320));
    view->SetSize(wxSize(400, 320));
    const wxSize client = view->GetClientSize();
    // The picture's middle lies on the magnifier's ring, left of centre.
    auto paint = [&] {
        wxBitmap bitmap(client.x, client.y, 24);
        {
            // The inner block ends the device context before the conversion, since a bitmap should
            // not be read while it is still selected into one.
            wxMemoryDC dc(bitmap);
            view->PaintBackground(dc);
        }
        return bitmap.ConvertToImage();
    };
    // Counts the pixels that are not exactly the background colour, so 0 means that nothing was
    // drawn on it.
    auto differs = [](const wxImage& image, const wxColour& background) {
        int count = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != background)
                    ++count;
        return count;
    };
    const wxColour light(252, 252, 252);
    EXPECT_EQ(differs(paint(), light), 0);
    view->m_bIsSearchResults = true;
    // The limit is loose because the exact number of pixels depends on the font and the size of
    // the view. It need only show that a real notice was drawn.
    EXPECT_GT(differs(paint(), light), 100);
    gbIconPanelDarkMode = true;
    const wxImage dark = paint();
    // A pixel in the corner is clear of the notice and shows the plain dark background.
    EXPECT_EQ(wxColour(dark.GetRed(2, 2), dark.GetGreen(2, 2), dark.GetBlue(2, 2)), wxColour(45, 45, 45));
    // With items the notice goes.
    gbIconPanelDarkMode = false;
    // The search flag is still set, so it is the item that removes the notice. Its file need not
    // exist, because only the background is painted.
    view->Append(new wxImageThumbnailItem("/none/a.vxvi"));
    EXPECT_EQ(differs(paint(), light), 0);
}
