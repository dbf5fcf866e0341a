// The Edit and Collection menus' commands on the collection page, driven
// through the main window's command table.

#include "MainFrameFixture.h"

#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "app/ApplicationGlobals.h"
#include "ui/EMDataObject.h"
#include "collections/IconCollectionView.h"
#include "fixtures/LibraryFixtures.h"
#include "mainframe/CommandIds.h"
#include "support/ClipboardLock.h"
#include "app/FolderOptions.h"
#include "app/GenerationPaneOptions.h"
#include "support/CollectionDocumentText.h"

namespace {

// A collection of five items A to E, the last two with an overlay.
const std::string kFiveItems =
    CollectionDocumentText("Five", CollectionItemText("A", "a.vxvi", "F", "S") + CollectionItemText("B", "b.vxvi", "F", "S") +
                                       CollectionItemText("C", "c.vxvi", "F", "S") +
                                       CollectionItemText("D", "d.vxvi", "F", "S", "add.vxvi", "4") +
                                       CollectionItemText("E", "e.vxvi", "F", "S", "add.vxvi", "4"));

// Each test starts with Five.vxicp open in the frame, its view held in `view` and the modified
// mark cleared, so IsModified() later reports only what the test's own commands did. A test picks
// items by index with SelectOnly, sends a command, then reads back names, selection, mark or
// clipboard text.
class EditCommandsTest : public MainFrameFixture {
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // The location is a global that outlives any one fixture, so it is cleared here before the
        // frame exists and again in TearDown; a value left by one test would steer the next test's
        // commands.
        gLastFocusLocation = 0;
        MakeFrame();
        ASSERT_TRUE(frame->DoFileOpen(wxString(dir.Write("Five.vxicp", kFiveItems))));
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        view->SetModified(false);
    }

    void TearDown() override
    {
        gLastFocusLocation = 0;
        MainFrameFixture::TearDown();
    }

    // A command no update handler speaks of counts as enabled.
    bool Enabled(int id)
    {
        // GetEnabled() says something only after a handler has called Enable(), which is what
        // GetSetEnabled() reports.
        const wxUpdateUIEvent event = UpdateUI(id);
        return event.GetSetEnabled() ? event.GetEnabled() : true;
    }

    // Clears first, so the selection is exactly the given indexes. Select is called in list order,
    // which lets a test pass {4, 0, 2} to show that a command goes by index and not by the order
    // of selecting.
    void SelectOnly(std::initializer_list<int> indexes)
    {
        view->ClearSelections();
        for (int index : indexes)
            view->Select(index, true);
    }

    // Item names here are one letter long, so the joined string shows content and order at once:
    // "ABACDE" means a second A sits at index 2.
    wxString Names() const
    {
        wxString names;
        for (int i = 0; i < view->GetCount(); ++i)
            names += view->GetItem(i)->name;
        return names;
    }

    // Gives an empty string when the clipboard cannot be opened, holds no Unicode text or yields
    // no data. A check that some text is absent therefore needs a check beside it that other text
    // is present. Close follows each successful Open, since an open clipboard would keep the next
    // command from using it.
    static wxString ClipboardText()
    {
        wxString text;
        if (wxTheClipboard->Open()) {
            wxEMDataObject data;
            if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data))
                text = data.GetText();
            wxTheClipboard->Close();
        }
        return text;
    }

    // Constructed with the fixture and destroyed with it, so it spans SetUp, the test body and
    // TearDown.
    ClipboardLock clipboard;
    // Borrowed from the frame in SetUp and never deleted here; use it only while the document is
    // open.
    VxIconCollectionView* view = nullptr;
};

} // namespace

TEST_F(EditCommandsTest, CopyPutsTheSelectedItemsInIndexOrderAndChangesNothing)
{
    SelectOnly({4, 0, 2});
    Command(ID_EDIT_COPY);
    const wxString text = ClipboardText();
    ASSERT_TRUE(text.StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    const int a = text.Find("<Name>A</Name>");
    const int c = text.Find("<Name>C</Name>");
    const int e = text.Find("<Name>E</Name>");
    // Only A needs its own check. wxNOT_FOUND is -1, so a missing A would still pass `a < c`,
    // while a missing C or E fails one of the two comparisons below.
    ASSERT_NE(a, wxNOT_FOUND);
    EXPECT_LT(a, c);
    EXPECT_LT(c, e);
    EXPECT_EQ(text.Find("<Name>B</Name>"), wxNOT_FOUND);
    EXPECT_EQ(Names(), "ABCDE");
    EXPECT_FALSE(view->IsModified());
}

TEST_F(EditCommandsTest, CutRemovesTheItemsUnderOneUndoStepAndSelectsTheNextOne)
{
    SelectOnly({3, 4});
    ASSERT_TRUE(Enabled(ID_EDIT_CUT));
    Command(ID_EDIT_CUT);
    EXPECT_EQ(Names(), "ABC");
    // wxArrayInt(1, 2) is one element with the value 2, not the pair 1 and 2. With D and E gone
    // from the end, the selection falls on C, the last item left.
    EXPECT_EQ(view->GetSortedSelections(), wxArrayInt(1, 2));
    EXPECT_TRUE(view->IsModified());
    EXPECT_NE(ClipboardText().Find("<Name>D</Name>"), wxNOT_FOUND);

    ASSERT_TRUE(Enabled(ID_EDIT_UNDO));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Names(), "ABCDE");
    // A single undo brought both items back and left nothing more to undo, so cutting two items
    // took one step, not two.
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    Command(ID_EDIT_REDO);
    EXPECT_EQ(Names(), "ABC");
}

TEST_F(EditCommandsTest, PasteInsertsBeforeTheFirstSelectedItemOrAppends)
{
    SelectOnly({0});
    Command(ID_EDIT_COPY);

    SelectOnly({4, 2});
    Command(ID_EDIT_PASTE);
    // The insertion point is the lowest selected index, 2, although 4 was selected first. The copy
    // of A lands before C and becomes the only selected item.
    EXPECT_EQ(Names(), "ABACDE");
    EXPECT_EQ(view->GetSortedSelections(), wxArrayInt(1, 2));
    EXPECT_TRUE(view->IsModified());

    view->ClearSelections();
    Command(ID_EDIT_PASTE);
    // With nothing selected the copy goes to the end of the six items, at index 6.
    EXPECT_EQ(Names(), "ABACDEA");
    EXPECT_EQ(view->GetSortedSelections(), wxArrayInt(1, 6));

    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Names(), "ABCDE");

    // Text that is not collection XML is not pasted.
    if (wxTheClipboard->Open()) {
        // The clipboard takes ownership of the data object, so it must not be deleted here.
        wxTheClipboard->SetData(new wxEMDataObject("A, B"));
        wxTheClipboard->Close();
    }
    // Counted after the two undos; an equal count afterwards shows that the refused paste left no
    // empty step in the history.
    const int records = view->GetUndoRecordCount();
    Command(ID_EDIT_PASTE);
    EXPECT_EQ(Names(), "ABCDE");
    EXPECT_EQ(view->GetUndoRecordCount(), records);
}

TEST_F(EditCommandsTest, DeleteWorksOnThePaneMeantAndNeedsASelection)
{
    // The collection view's context menu was used last.
    gLastFocusLocation = 4;
    view->ClearSelections();
    const int records = view->GetUndoRecordCount();
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(Names(), "ABCDE");
    EXPECT_EQ(view->GetUndoRecordCount(), records);
    EXPECT_FALSE(view->IsModified());
    // The location is used up even when there was nothing to delete, so one context menu steers
    // one command. The keyboard cases further down rely on it being 0 again.
    EXPECT_EQ(gLastFocusLocation, 0);

    gLastFocusLocation = 4;
    SelectOnly({1});
    EXPECT_TRUE(Enabled(ID_EDIT_DELETE));
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(Names(), "ACDE");
    // B was at index 1 and the selection stays at that index, which is now C.
    EXPECT_EQ(view->GetSelection(), 1);
    EXPECT_EQ(gLastFocusLocation, 0);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Names(), "ABCDE");

    // Without a context menu the keyboard focus decides: the view deletes,
    // the icon-set tree does not.
    SelectOnly({1});
    view->SetFocus();
    EXPECT_TRUE(Enabled(ID_EDIT_DELETE));
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(Names(), "ACDE");
    Command(ID_EDIT_UNDO);

    gpIconSetsTreeCtrl->SetFocus();
    // An item is selected here so that the focus alone explains why the command is disabled.
    SelectOnly({1});
    EXPECT_FALSE(Enabled(ID_EDIT_DELETE));
    // The command is sent although it is disabled, so the names also show that running it from the
    // tree deletes nothing in the view.
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(Names(), "ABCDE");
}

TEST_F(EditCommandsTest, SelectAllAndNoneAndSortWorkOnTheSelectedPage)
{
    gLastFocusLocation = 4;
    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(view->GetSortedSelections().size(), 5u);
    EXPECT_EQ(gLastFocusLocation, 0);
    // Has to be set again, because Select All has just put it back to 0.
    gLastFocusLocation = 4;
    Command(ID_EDIT_SELECT_NONE);
    EXPECT_EQ(view->GetSelection(), -1);

    // Nothing is selected at this point, yet both sorts reorder all five items: sorting takes in
    // the whole collection, not the selection.
    ASSERT_TRUE(Enabled(ID_EDIT_SORT_DESCENDING));
    Command(ID_EDIT_SORT_DESCENDING);
    EXPECT_EQ(Names(), "EDCBA");
    Command(ID_EDIT_SORT_ASCENDING);
    EXPECT_EQ(Names(), "ABCDE");
}

TEST_F(EditCommandsTest, OverlayCommandsSetTheCornerOfTheSelectedItems)
{
    struct Case {
        int id;
        int position;
    };
    // The handler numbers follow the buttons: 6045 is bottom-right (4),
    // 6046 bottom-left (3).
    const Case cases[] = {{ID_COLLECTION_OVERLAY_POS1, 1},
                          {ID_COLLECTION_OVERLAY_POS2, 2},
                          {ID_COLLECTION_OVERLAY_POS3, 4},
                          {ID_COLLECTION_OVERLAY_POS4, 3}};
    // The positions run 1, 2, 4, 3, so each pass asks for a value different from the one before
    // and a command that did nothing would be noticed.
    for (const Case& c : cases) {
        SelectOnly({3, 4});
        ASSERT_TRUE(Enabled(c.id));
        Command(c.id);
        EXPECT_EQ(view->GetItem(3)->customization.StockOverlayPos, c.position) << c.id;
        EXPECT_EQ(view->GetItem(4)->customization.StockOverlayPos, c.position) << c.id;
        EXPECT_TRUE(view->IsModified());
    }

    // Without a selection nothing changes and the mark stays as it was.
    view->SetModified(false);
    view->ClearSelections();
    EXPECT_FALSE(Enabled(ID_REMOVE_OVERLAY));
    Command(ID_REMOVE_OVERLAY);
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetItem(3)->overlayFile, "add.vxvi");

    // Only D is selected, so E must keep its overlay file.
    SelectOnly({3});
    Command(ID_REMOVE_OVERLAY);
    EXPECT_TRUE(view->GetItem(3)->overlayFile.empty());
    EXPECT_EQ(view->GetItem(4)->overlayFile, "add.vxvi");
    EXPECT_TRUE(view->IsModified());
}

TEST_F(EditCommandsTest, ContextMenuOffersImagesOnlyForOneSelectedItem)
{
    SelectOnly({1, 2});
    // A popup menu belongs to no menu bar, so the caller has to free it.
    std::unique_ptr<wxMenu> menu(frame->CreateCollectionContextMenu());
    EXPECT_EQ(menu->FindItem(ID_COPY_COLLECTION_LARGE_SVG), nullptr);
    const size_t count = menu->GetMenuItemCount();
    // Positions are counted back from the end, which keeps these checks valid when entries are
    // added higher up.
    EXPECT_EQ(menu->FindItemByPosition(count - 1)->GetId(), ID_EDIT_PROPERTIES);
    EXPECT_TRUE(menu->FindItemByPosition(count - 2)->IsSeparator());
    EXPECT_EQ(menu->FindItemByPosition(count - 3)->GetId(), ID_REMOVE_OVERLAY);
}

TEST_F(EditCommandsTest, ContextMenuImageSizesFollowTheItemsIconFile)
{
    // Item A's compressed icon is drawn 320 units wide, ten times its pixel
    // size; its set has a small variant.
    gsStockIconsRootPathname = wxString::FromUTF8(dir.File("lib"));
    const std::string icon = fixtures::MakeVxvi(
        "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='320'>"
        "<rect width='320' height='320'/></svg>");
    dir.Write("lib/F/S/large/a.vxvi", icon);
    dir.Write("lib/F/S/small/a.vxvi", icon);

    SelectOnly({0});
    std::unique_ptr<wxMenu> menu(frame->CreateCollectionContextMenu());
    struct Case {
        int id;
        const char* label;
    };
    // Each label is the 1:1 size times the scale. For the large icon, 320 / 10 gives 32, then 2 x
    // 32 = 64 and 10 x 32 = 320. The small labels start from 16 and reach 160, although the same
    // drawing lies in both folders.
    const Case cases[] = {
        {ID_COPY_COLLECTION_LARGE1X, "Bitmap at Scale 1:1 (32x32)"},
        {ID_COPY_COLLECTION_LARGE2X, "Bitmap at Scale 2:1 (64x64)"},
        {ID_SAVE_COLLECTION_LARGE10X, "Bitmap at Scale 10:1 (320x320)"},
        {ID_COPY_COLLECTION_SMALL1X, "Bitmap at Scale 1:1 (16x16)"},
        {ID_SAVE_COLLECTION_SMALL10X, "Bitmap at Scale 10:1 (160x160)"},
        {ID_COPY_COLLECTION_SMALL_SVG, "Vector SVG Code"},
        {ID_SAVE_COLLECTION_SMALL_XAML, "Vector XAML"},
    };
    for (const Case& c : cases) {
        wxMenuItem* item = menu->FindItem(c.id);
        ASSERT_NE(item, nullptr) << c.id;
        EXPECT_EQ(item->GetItemLabelText(), c.label);
    }
    // Without a small variant the two submenus have the short titles.
    ASSERT_TRUE(wxFileName::Rmdir(wxString::FromUTF8(dir.File("lib/F/S/small")), wxPATH_RMDIR_RECURSIVE));
    // A new menu is needed because the first was built while the small file still existed; reset
    // also frees that first menu.
    menu.reset(frame->CreateCollectionContextMenu());
    EXPECT_EQ(menu->FindItem(ID_COPY_COLLECTION_SMALL_SVG), nullptr);
    EXPECT_NE(menu->FindItem(ID_SAVE_COLLECTION_LARGE_SVG), nullptr);
    // The inner FindItem turns a label into an id, or wxNOT_FOUND; the outer one turns the id into
    // the item.
    EXPECT_NE(menu->FindItem(menu->FindItem("Copy Image as")), nullptr);
}

TEST_F(EditCommandsTest, OverlayKeysGoToTheFocusedViewElseToThePane)
{
    // F8 is the bottom-right corner, 4.
    gGenerationPaneOverlayPos = 2;
    SelectOnly({0, 1});
    view->SetFocus();
    // The focus may sit in a child window of the view, so the parents are walked up until the view
    // or the top is reached.
    const auto focusInView = [&] {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            if (w == view)
                return true;
        return false;
    };
    // Focus arrives through events and may never come on some displays. Without it the key would
    // go to the pane, so the test is skipped instead of failing.
    if (!RunEventsUntil(focusInView, 2000))
        GTEST_SKIP() << "the display gives no keyboard focus";
    Command(ID_OVERLAY_POS3);
    EXPECT_EQ(view->GetItem(0)->customization.StockOverlayPos, 4);
    EXPECT_EQ(view->GetItem(1)->customization.StockOverlayPos, 4);
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(gGenerationPaneOverlayPos, 2);

    // Elsewhere the keys set the pane's corner and leave the items alone.
    gpIconSetsTreeCtrl->SetFocus();
    // Lets the focus leave the view before the next key, which would otherwise change the items.
    RunEventsUntil([&] { return !focusInView(); }, 2000);
    Command(ID_OVERLAY_POS4);
    EXPECT_EQ(gGenerationPaneOverlayPos, 3);
    EXPECT_EQ(view->GetItem(0)->customization.StockOverlayPos, 4);
}
