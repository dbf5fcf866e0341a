// The collection view driven in-process: its editing commands, undo and redo,
// idle loading, clicks and keys, and the document file through the view.

#include "CollectionViewWindow.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "app/MainWindowHost.h"
#include "app/MessageBox.h"
#include "collections/IconCollectionView.h"
#include "support/TempDir.h"

namespace {

// Texts handed to the view must begin with exactly this declaration, as the refusals in the
// AddIcons test show.
const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// An icon-list text as the icon browser makes it.
std::string IconList(const std::vector<std::string>& names, const std::string& family = "Basic")
{
    // Every icon gets the set "Office" and a file name made from its own name. Names are inserted
    // without escaping, so callers must pass none with XML markup characters.
    std::string text = std::string(kDeclaration) + "<VendrumIconList>\n";
    for (const std::string& name : names)
        text += "  <Icon><Name>" + name + "</Name><StockIconName>" + name +
                ".vxvi</StockIconName><StockIconFamily>" + family +
                "</StockIconFamily><StockIconSet>Office</StockIconSet></Icon>\n";
    return text + "</VendrumIconList>\n";
}

// An overlay collection text as the overlay browser makes it.
std::string OverlayText(const std::string& family, const std::vector<std::pair<std::string, int>>& overlays)
{
    // All overlays of one text share a family; each pair gives a file name and a corner position.
    // AddOverlays compares that family with the family of the selected items.
    std::string text = std::string(kDeclaration) + "<VendrumOverlayCollection>\n";
    for (const auto& overlay : overlays)
        text += "  <Overlay><StockIconFamily>" + family + "</StockIconFamily><StockOverlayName>" +
                overlay.first + "</StockOverlayName><StockOverlayPos>" +
                std::to_string(overlay.second) + "</StockOverlayPos></Overlay>\n";
    return text + "</VendrumOverlayCollection>\n";
}

// Gives each test an empty view in a frame of its own. The changed hook and the message box
// responder are global, so TearDown clears both before the frame goes.
class IconCollectionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing renders here: every icon is missing, so a load marks the
        // item failed without touching a cache.
        UseEmptyLibrary(dir);
        frame = new wxFrame(nullptr, wxID_ANY, "test", wxDefaultPosition, wxSize(420, 360));
        view = NewCollectionView(frame, wxDefaultPosition, wxSize(400, 320));
        // The hook is called for any collection view, and one test creates a second view, so only
        // notices about the fixture's own view are counted.
        VxSetCollectionChangedFunction([this](VxIconCollectionView* changed) {
            if (changed == view)
                ++pageTextUpdates;
        });
    }

    void TearDown() override
    {
        // Both functions may capture the fixture or a test's locals, which are gone after the
        // test.
        VxSetCollectionChangedFunction({});
        VxSetMessageBoxResponder({});
        frame->Destroy();
        // Runs the deferred deletion that Destroy has queued, so no window is left for the next
        // test.
        wxTheApp->ProcessIdle();
    }

    // Appends one item (position -1) with default customization. This records no undo step, so the
    // undo counts in the tests cover only the commands under test.
    void Add(const wxString& name, const wxString& family = "Basic", const wxString& overlay = "")
    {
        vxIconCustomization custom;
        view->AddIconToCollection(name, name + ".vxvi", overlay, family, "Office", false, custom, -1);
    }

    void AddAll(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            Add(name);
    }

    // Joins the names with commas, so that one comparison checks order, content and count
    // together.
    std::string Names()
    {
        std::string names;
        for (int i = 0; i < view->GetCount(); ++i)
            names += (i ? "," : "") + std::string(view->GetItem(i)->name.utf8_str());
        return names;
    }

    std::vector<int> Selected()
    {
        std::vector<int> indexes;
        for (int index : view->GetSortedSelections())
            indexes.push_back(index);
        return indexes;
    }

    // Selects in the given order after clearing, so the last index listed is the one selected
    // last.
    void SelectOnly(const std::vector<int>& indexes)
    {
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    TempDir dir;
    wxFrame* frame = nullptr;
    VxIconCollectionView* view = nullptr;
    // Counts the changed notices for this view; the sort test expects at least one.
    int pageTextUpdates = 0;
};

using Indexes = std::vector<int>;

} // namespace

TEST_F(IconCollectionViewTest, SortUndoRedoRestoresOrderAndSelection)
{
    AddAll({"E", "B", "D", "A", "C"});
    view->SortAscending();
    EXPECT_EQ(Names(), "A,B,C,D,E");
    EXPECT_EQ(Selected(), (Indexes{0, 1, 2, 3, 4}));
    EXPECT_TRUE(view->IsModified());
    EXPECT_GT(pageTextUpdates, 0);
    // The five additions before it left no record, so the sort is the only one.
    EXPECT_EQ(view->GetUndoRecordCount(), 1);
    EXPECT_TRUE(view->CanUndo());
    EXPECT_FALSE(view->CanRedo());

    view->Undo();
    EXPECT_EQ(Names(), "E,B,D,A,C");
    EXPECT_EQ(Selected(), (Indexes{0, 1, 2, 3, 4}));
    // The cursor counts the records that are applied: 1 after the sort, 0 once it is undone, and 1
    // again after the redo. The record itself stays for the redo.
    EXPECT_EQ(view->GetUndoCursor(), 0);
    view->Undo();  // nothing left to undo
    EXPECT_EQ(Names(), "E,B,D,A,C");

    view->Redo();
    EXPECT_EQ(Names(), "A,B,C,D,E");
    EXPECT_EQ(view->GetUndoCursor(), 1);
    view->Redo();  // nothing left to redo
    EXPECT_EQ(Names(), "A,B,C,D,E");

    view->SortDescending();
    EXPECT_EQ(Names(), "E,D,C,B,A");
}

TEST_F(IconCollectionViewTest, ModifyPropertiesOnOneItemSetsEveryField)
{
    AddAll({"A", "B"});
    SelectOnly({1});
    const wxColour red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    // Starts with nothing to change; each field assigned below is one the command has to write
    // into the selected item.
    vxPropertyEdit edit;
    edit.name = "Save";
    edit.resourceId = "ID_X";
    edit.resourceIdValue = 300;
    edit.overlayPosition = 2;
    edit.colorize = edit.colorizeOverlay = vxPropertyEdit::kOn;
    edit.colour = red;
    edit.overlayColour = green;
    edit.backgroundShow = edit.backgroundColorize = vxPropertyEdit::kOn;
    edit.backgroundColour = blue;
    edit.opacity = 128;
    // Only item 1 is selected, so A at index 0 must not be touched by this.
    ASSERT_TRUE(view->ModifyProperties(edit));
    const vxIconThumbnailItem* item = view->GetItem(1);
    EXPECT_EQ(item->name, "Save");
    EXPECT_EQ(item->resourceId, "ID_X");
    EXPECT_EQ(item->resourceIdValue, 300);
    const vxIconCustomization& c = item->customization;
    EXPECT_EQ(c.StockOverlayPos, 2);
    EXPECT_TRUE(c.Colorize);
    EXPECT_EQ(c.ColorizeColor, red);
    EXPECT_TRUE(c.ColorizeOverlay);
    EXPECT_EQ(c.ColorizeOverlayColor, green);
    EXPECT_TRUE(c.BackgroundShow);
    EXPECT_TRUE(c.BackgroundColorize);
    EXPECT_EQ(c.BackgroundColor, blue);
    EXPECT_EQ(c.Opacity, 128);
    // The caller marks the document.
    EXPECT_FALSE(view->IsModified());

    view->Undo();
    EXPECT_EQ(view->GetItem(1)->name, "B");
    // 255 is the opacity of a default customization. One undo brings back the name and the
    // customization together, because the whole edit is a single record.
    EXPECT_EQ(view->GetItem(1)->customization.Opacity, 255);
    EXPECT_EQ(Selected(), (Indexes{1}));

    view->ClearSelections();
    EXPECT_FALSE(view->ModifyProperties(edit));
    // Still 1: the undone record is kept for a redo, and the refused call added none.
    EXPECT_EQ(view->GetUndoRecordCount(), 1);
}

TEST_F(IconCollectionViewTest, AddIconsInsertsAtTheSelectionOrAppends)
{
    AddAll({"A", "B", "C"});
    // Item 2 is the last one, so here the new icons end up behind it, while a selection on item 0
    // further down puts them in front.
    SelectOnly({2});
    ASSERT_TRUE(view->AddIcons(wxString::FromUTF8(IconList({"Home", "Home"}))));
    EXPECT_EQ(Names(), "A,B,C,Home,Home");
    EXPECT_EQ(Selected(), (Indexes{3, 4}));
    EXPECT_EQ(view->GetItem(3)->resourceId, "ID_HOME");
    // Resource ids have to be unique within the collection, so the second Home gets the suffix _2.
    // Its numeric value is 104 as the fifth item.
    EXPECT_EQ(view->GetItem(4)->resourceId, "ID_HOME_2");
    EXPECT_EQ(view->GetItem(4)->resourceIdValue, 104);
    EXPECT_TRUE(view->IsModified());

    view->Undo();
    EXPECT_EQ(Names(), "A,B,C");
    // Undo restores the selection from before the command and redo the one from after it, not just
    // the items.
    EXPECT_EQ(Selected(), (Indexes{2}));
    view->Redo();
    EXPECT_EQ(Names(), "A,B,C,Home,Home");
    EXPECT_EQ(Selected(), (Indexes{3, 4}));

    // The first of five selected: in front of it.
    SelectOnly({0});
    // The icon is inserted at index 0, which moves the other five up by one, and the new item
    // alone is selected.
    ASSERT_TRUE(view->AddIcons(wxString::FromUTF8(IconList({"New"}))));
    EXPECT_EQ(Names(), "New,A,B,C,Home,Home");
    EXPECT_EQ(Selected(), (Indexes{0}));

    // Without the declaration nothing happens and nothing is recorded.
    const int records = view->GetUndoRecordCount();
    EXPECT_FALSE(view->AddIcons(""));
    // A single space before the declaration is enough for a refusal: the text has to start with
    // it.
    EXPECT_FALSE(view->AddIcons(" " + wxString::FromUTF8(IconList({"X"}))));
    EXPECT_FALSE(view->AddIcons("<VendrumIconList/>"));
    EXPECT_EQ(view->GetUndoRecordCount(), records);
    EXPECT_EQ(view->GetCount(), 6);

    // A text of another root adds nothing but still counts as a command.
    view->SetModified(false);
    // The declaration is accepted and the root is only looked at later, so the call returns true,
    // marks the view as modified and adds a record although the count stays 6.
    EXPECT_TRUE(view->AddIcons(wxString(kDeclaration) + "<Other/>"));
    EXPECT_EQ(view->GetCount(), 6);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->GetUndoRecordCount(), records + 1);
}

TEST_F(IconCollectionViewTest, AddOverlaysAppliesInTurnOrChangesNothing)
{
    Add("A");
    Add("B");
    Add("C");
    Add("D", "Other");
    SelectOnly({0, 1, 2});
    // Two overlays for three selected items: they are dealt out in turn and start over, so items
    // 0, 1 and 2 get add, del and add, each with the position of its overlay.
    const wxString overlays = wxString::FromUTF8(OverlayText("Basic", {{"add.vxvi", 4}, {"del.vxvi", 1}}));
    ASSERT_TRUE(view->AddOverlays(overlays));
    EXPECT_EQ(view->GetItem(0)->overlayFile, "add.vxvi");
    EXPECT_EQ(view->GetItem(1)->overlayFile, "del.vxvi");
    EXPECT_EQ(view->GetItem(1)->customization.StockOverlayPos, 1);
    EXPECT_EQ(view->GetItem(2)->overlayFile, "add.vxvi");
    EXPECT_TRUE(view->IsModified());
    view->Undo();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(view->GetItem(i)->overlayFile.empty());
    EXPECT_EQ(Selected(), (Indexes{0, 1, 2}));

    // The last selected item is of another family: nothing changes, nothing
    // is recorded and the message is shown.
    std::vector<vxMessageBoxRequest> shown;
    // Answers in place of a real dialog, which would block the test, and keeps the request for the
    // checks below.
    VxSetMessageBoxResponder([&shown](const vxMessageBoxRequest& request, bool&) {
        shown.push_back(request);
        return wxOK;
    });
    view->SetModified(false);
    const int records = view->GetUndoRecordCount();
    // Items 0 and 1 would match and only the third selected one does not, so this shows that
    // nothing is applied before all families have been compared.
    SelectOnly({0, 1, 3});
    EXPECT_FALSE(view->AddOverlays(overlays));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(view->GetItem(i)->overlayFile.empty());
    EXPECT_EQ(view->GetUndoRecordCount(), records);
    EXPECT_FALSE(view->IsModified());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Can't apply overlays from another icon family.");
    EXPECT_EQ(shown[0].style, wxOK | wxICON_ERROR);

    // No selection or no declaration: false without a message.
    view->ClearSelections();
    EXPECT_FALSE(view->AddOverlays(overlays));
    SelectOnly({0});
    EXPECT_FALSE(view->AddOverlays("<VendrumOverlayCollection/>"));
    // Still the one message from the family mismatch; the two refusals above were silent.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(view->GetUndoRecordCount(), records);
}

TEST_F(IconCollectionViewTest, OverlayPositionAndRemovalAreUndoable)
{
    Add("A", "Basic", "add.vxvi");
    Add("B");
    // With nothing selected both commands return false and leave no record.
    EXPECT_FALSE(view->SetOverlayPos(2));
    EXPECT_FALSE(view->RemoveOverlays());
    EXPECT_EQ(view->GetUndoRecordCount(), 0);

    SelectOnly({0, 1});
    ASSERT_TRUE(view->SetOverlayPos(2));
    // Also on the item without overlay.
    EXPECT_EQ(view->GetItem(1)->customization.StockOverlayPos, 2);
    ASSERT_TRUE(view->RemoveOverlays());
    EXPECT_TRUE(view->GetItem(0)->overlayFile.empty());
    // Removing an overlay clears only its file name; the position set before stays with the item.
    EXPECT_EQ(view->GetItem(0)->customization.StockOverlayPos, 2);

    // Undo goes back newest first: this one returns the overlay file, the next one the positions
    // of both items.
    view->Undo();
    EXPECT_EQ(view->GetItem(0)->overlayFile, "add.vxvi");
    view->Undo();
    // Read from a fresh customization instead of a written number, so the test holds if the
    // default position changes.
    const int before = vxIconCustomization().StockOverlayPos;
    EXPECT_EQ(view->GetItem(0)->customization.StockOverlayPos, before);
    EXPECT_EQ(view->GetItem(1)->customization.StockOverlayPos, before);
}

TEST_F(IconCollectionViewTest, RefusesMalformedAndForeignDocumentsWithoutLoss)
{
    AddAll({"Kept"});
    view->SetCollectionName("Mine");
    // Three ways to be unreadable: XML that breaks off in the middle, a well-formed document with
    // another root, and a file of no bytes.
    const struct {
        const char* file;
        const char* bytes;
    } cases[] = {
        {"broken.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection><Icon>"},
        {"foreign.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconList><Icon><Name>X</Name></Icon></VendrumIconList>\n"},
        {"empty.vxicp", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        const std::string path = dir.Write(test.file, test.bytes);
        EXPECT_FALSE(view->LoadFromFile(wxString(path)));
        EXPECT_EQ(Names(), "Kept");
        EXPECT_EQ(view->GetCollectionName(), "Mine");
        // A refused load must also leave the file on disk byte for byte as it was.
        EXPECT_EQ(TempDir::Read(path), test.bytes);
    }
    // A file that does not exist is refused in the same way, with the items kept.
    EXPECT_FALSE(view->LoadFromFile(wxString(dir.File("missing.vxicp"))));
    EXPECT_EQ(Names(), "Kept");
}

TEST_F(IconCollectionViewTest, SavesAndReadsBackThroughTheView)
{
    AddAll({"Save", "Save", "Open"});
    // Changed by hand so that the values read back cannot come from the defaults given on adding.
    view->GetItem(2)->resourceIdValue = 500;
    view->GetItem(2)->overlayFile = "add.vxvi";
    const wxString path = wxString(dir.File("Toolbar.vxicp"));
    ASSERT_TRUE(view->SaveToFile(path));
    const std::string bytes = TempDir::Read(std::string(path.utf8_str()));
    // No collection name was set in this test; the saved one comes from the file name without its
    // extension.
    EXPECT_NE(bytes.find("<Name>Toolbar</Name>"), std::string::npos);
    EXPECT_EQ(bytes.back(), '\n');

    // Created as a child of the frame, which deletes it in TearDown, so the test does not.
    VxIconCollectionView* other = new VxIconCollectionView(frame, wxID_ANY);
    ASSERT_TRUE(other->LoadFromFile(path));
    EXPECT_EQ(other->GetCollectionName(), "Toolbar");
    ASSERT_EQ(other->GetCount(), 3);
    EXPECT_EQ(other->GetItem(1)->resourceId, "ID_SAVE_2");
    EXPECT_EQ(other->GetItem(2)->resourceIdValue, 500);
    EXPECT_EQ(other->GetItem(2)->overlayFile, "add.vxvi");
    // Appended without thumbnails; idle loading makes them.
    EXPECT_FALSE(other->GetItem(0)->GetThumbnail().IsOk());
    EXPECT_FALSE(other->GetItem(0)->GetLoadFailed());

    // The clipboard text of items 2 and 0, in that order, pasted at 1.
    wxArrayInt indexes;
    indexes.Add(2);
    indexes.Add(0);
    const wxString text = view->SaveItemsToXmlString(indexes);
    EXPECT_TRUE(text.StartsWith(kVxXmlDeclaration));
    // The clipboard text leaves out the collection's name, so pasting cannot carry it into another
    // collection.
    EXPECT_EQ(text.Find("<Name>Toolbar</Name>"), wxNOT_FOUND);
    // Returns the number of items added. Open and Save go in at index 1 between the first Save and
    // the second, so Save,Save,Open becomes Save,Open,Save,Save,Open.
    EXPECT_EQ(view->LoadItemsFromXmlString(text, 1), 2);
    EXPECT_EQ(Names(), "Save,Open,Save,Save,Open");
    // The original Open already holds ID_OPEN, so the pasted one is given a new id.
    EXPECT_EQ(view->GetItem(1)->resourceId, "ID_OPEN_2");
    EXPECT_EQ(view->LoadItemsFromXmlString("not xml", -1), 0);

    // The export pipeline reads the items through the view.
    vxJobItem job;
    // Index 1 is the pasted Open, so this also shows that its overlay came through the clipboard
    // text.
    view->GetJobItem(1, job);
    EXPECT_EQ(view->GetJobItemCount(), 5u);
    EXPECT_EQ(job.name, "Open");
    EXPECT_EQ(job.overlayFile, "add.vxvi");
    EXPECT_EQ(job.family, "Basic");
}

TEST_F(IconCollectionViewTest, IdleLoadsOneVisibleItemThenOneInListOrder)
{
    // Keeps the view from updating for each of the hundred additions.
    view->Freeze();
    for (int i = 0; i < 100; ++i)
        Add(wxString::Format("I%02d", i));
    view->Thaw();
    // Lists the items that loading has dealt with, whether it gave a picture or failed. With the
    // empty library it is the failed flag that shows it.
    auto processed = [this]() {
        std::vector<int> done;
        for (int i = 0; i < view->GetCount(); ++i)
            if (view->GetItem(i)->GetLoadFailed() || view->GetItem(i)->GetThumbnail().IsOk())
                done.push_back(i);
        return done;
    };
    // Delivers one idle event by hand, so the test decides how many loading steps take place.
    auto idle = [this]() {
        wxIdleEvent event;
        view->GetEventHandler()->ProcessEvent(event);
    };
    ASSERT_TRUE(processed().empty());

    // Scroll so that the first visible item is not item 0.
    int firstVisible = -1;
    // Scrolls on in small steps until item 0 has left the view and another item is the first
    // visible one. Without that the visible item and the next in list order would be the same, and
    // one idle event could not show both.
    for (int step = 1; step < 100 && firstVisible <= 0; ++step) {
        view->Scroll(0, step * 10);
        firstVisible = -1;
        for (int i = 0; i < view->GetCount() && firstVisible < 0; ++i)
            if (view->IsVisible(i))
                firstVisible = i;
    }
    ASSERT_GT(firstVisible, 0);

    idle();
    // One event loads two items: the first unprocessed visible one and the first unprocessed one
    // of the whole list.
    EXPECT_EQ(processed(), (Indexes{0, firstVisible}));
    idle();
    // Both searches move on by one: item 1 in list order, and the neighbour of the first visible
    // item.
    EXPECT_EQ(processed(), (Indexes{0, 1, firstVisible, firstVisible + 1}));

    // Failed items are not tried again; a fully processed view stays as it is.
    for (int i = 0; i < 200; ++i)
        idle();
    // Each event handles at least one item while some are left, so 200 events are more than enough
    // for 100 items.
    EXPECT_EQ(processed().size(), 100u);
    idle();
    EXPECT_EQ(processed().size(), 100u);
}

namespace {

// A stand-in main window that records the commands posted to it.
class RecordingHost : public vxMainWindowHost {
public:
    RecordingHost()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        // The view posts its commands to this frame, and only the command ids are kept.
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { ids.push_back(event.GetId()); });
    }
    // The deletion is deferred, so the frame can outlive the host whose pointer its handler holds.
    // Unset the main window before the host goes out of scope.
    ~RecordingHost() override { frame->Destroy(); }
    wxFrame* GetFrame() override { return frame; }
    wxWindow* GetParentWindow() override { return frame; }
    void BringToFront() override { frame->Raise(); }
    bool DoFileOpen(const wxString&) override { return false; }
    bool ActivateDocument(const wxString&) override { return false; }

    wxFrame* frame;
    std::vector<int> ids;
};

// Builds the character event directly, because sending real key strokes would depend on which
// window has the focus.
wxKeyEvent CharEvent(int code, bool control)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.SetControlDown(control);
    return event;
}

} // namespace

TEST_F(IconCollectionViewTest, EditKeysPostTheMainWindowCommands)
{
    RecordingHost host;
    VxSetMainWindow(&host);
    // With Ctrl held a character event may carry either the letter or its control character, where
    // C is 3, V is 22 and X is 24, so both forms are listed. A posted value of 0 means that
    // nothing may be sent, as for a plain c or for Ctrl+A.
    const struct {
        int code;
        bool control;
        int posted;
    } cases[] = {
        {'C', true, 6015}, {3, true, 6015},  {'c', true, 6015}, {'X', true, 6014},
        {24, true, 6014},  {'V', true, 6016}, {22, true, 6016}, {WXK_DELETE, false, 6017},
        {WXK_DELETE, true, 6017}, {'c', false, 0}, {'A', true, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.code);
        host.ids.clear();
        wxKeyEvent event = CharEvent(test.code, test.control);
        view->GetEventHandler()->ProcessEvent(event);
        // The commands are posted, not run at once, so the queue has to be processed before the
        // ids are read.
        wxTheApp->ProcessPendingEvents();
        if (test.posted)
            EXPECT_EQ(host.ids, (Indexes{test.posted}));
        else
            EXPECT_TRUE(host.ids.empty());
    }
    // The host is a local of this test, so the global pointer must be cleared before it is
    // destroyed.
    VxSetMainWindow(nullptr);
    // Without a main window a key posts nothing and does no harm.
    wxKeyEvent event = CharEvent('C', true);
    view->GetEventHandler()->ProcessEvent(event);
}

TEST_F(IconCollectionViewTest, ClicksSelectAndRightClickReports)
{
    AddAll({"A", "B", "C"});
    std::vector<int> rightClicks;
    view->Bind(wxEventTypeTag<wxThumbnailEvent>(wxEVT_COMMAND_THUMBNAIL_RIGHT_CLICK),
               [&rightClicks](wxThumbnailEvent& event) { rightClicks.push_back(event.GetIndex()); });
    auto centre = [this](int index) {
        wxRect rect;
        view->GetItemRect(index, rect, true);
        return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2);
    };
    auto press = [this](wxEventType type, const wxPoint& at, bool control) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetControlDown(control);
        view->GetEventHandler()->ProcessEvent(event);
    };
    const wxPoint empty(395, 315);
    int hit = -1;
    // Makes sure that the point misses the three items before it is used as empty space.
    ASSERT_FALSE(view->HitTest(empty, hit));

    // A press on one of several selected items that is released without a
    // drag selects only that item; with Ctrl it leaves the others.
    SelectOnly({0, 1, 2});
    press(wxEVT_LEFT_DOWN, centre(1), false);
    // The press alone keeps the group, since a drag of all three could still follow. Only the
    // release narrows it.
    EXPECT_EQ(Selected(), (Indexes{0, 1, 2}));
    press(wxEVT_LEFT_UP, centre(1), false);
    EXPECT_EQ(Selected(), (Indexes{1}));
    SelectOnly({0, 1, 2});
    press(wxEVT_LEFT_DOWN, centre(1), true);
    press(wxEVT_LEFT_UP, centre(1), true);
    // The Ctrl release takes the pressed item out of the selection and keeps the other two.
    EXPECT_EQ(Selected(), (Indexes{0, 2}));
    press(wxEVT_LEFT_DOWN, empty, false);
    EXPECT_TRUE(Selected().empty());

    // Right click: an unselected item becomes the selection, a selected one
    // keeps it, empty space clears it; the event is sent every time.
    press(wxEVT_RIGHT_DOWN, centre(2), false);
    EXPECT_EQ(Selected(), (Indexes{2}));
    SelectOnly({0, 2});
    press(wxEVT_RIGHT_DOWN, centre(0), false);
    EXPECT_EQ(Selected(), (Indexes{0, 2}));
    press(wxEVT_RIGHT_DOWN, empty, false);
    EXPECT_TRUE(Selected().empty());
    // One event per right press, in order: item 2, item 0, and -1 for empty space.
    EXPECT_EQ(rightClicks, (Indexes{2, 0, -1}));
}

TEST_F(IconCollectionViewTest, EachCellTakesTheBackgroundOfItsOwnDarkMode)
{
    Add("Light");
    Add("Dark");
    // Only this item is set to dark; item 0 keeps its default mode.
    view->GetItem(1)->customization.DarkMode = 1;
    // The grid's own dark flag must not decide it.
    view->SetDarkView(true);

    // A pixel of the cell frame, away from the label and the picture.
    auto cellPixel = [this](int index) {
        wxRect cell, image;
        view->GetItemRect(index, cell, false);
        view->GetItemRectImage(index, image, false);
        // Item rectangles are in view coordinates, so the bitmap reaches from the origin to the
        // cell's last pixel, which is what the 1 is added for.
        wxBitmap bitmap(cell.GetRight() + 1, cell.GetBottom() + 1);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        EXPECT_TRUE(view->DrawItemBackground(index, dc, cell, image, 0));
        // The bitmap has to be released from the device context before its pixels are read.
        dc.SelectObject(wxNullBitmap);
        const wxImage pixels = bitmap.ConvertToImage();
        const wxPoint at(cell.x + cell.width / 2, cell.y + 8);
        return wxColour(pixels.GetRed(at.x, at.y), pixels.GetGreen(at.x, at.y), pixels.GetBlue(at.x, at.y));
    };
    const wxColour light = cellPixel(0), dark = cellPixel(1);
    EXPECT_NE(light, dark);
    // Compares the sums of the three channels, so the test does not depend on the exact background
    // colours.
    EXPECT_LT(dark.Red() + dark.Green() + dark.Blue(), light.Red() + light.Green() + light.Blue());

    wxMemoryDC dc;
    // Index 5 is past the two items, so the call has to return false; the device context has no
    // bitmap and nothing needs to be drawn.
    EXPECT_FALSE(view->DrawItemBackground(5, dc, wxRect(), wxRect(), 0));
}
