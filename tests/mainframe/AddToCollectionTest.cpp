// Add to Collection (every composed icon of the selection) and Add This to
// Collection (the one the generation pane shows), driven through the main
// window's command table over selections of a small library made at run time.

#include "MainFrameFixture.h"

#include <string>
#include <vector>

#include <wx/aui/auibook.h>

#include "app/FolderOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "collections/IconCollectionView.h"
#include "fixtures/LibraryFixtures.h"
#include "generation/CurrentSelection.h"
#include "generation/GenerationPanel.h"
#include "ui/OwnerDrawnButtons.h"
#include "library/IconsetInfo.h"
#include "mainframe/CommandIds.h"
#include "mainframe/PaneNames.h"

namespace {

// Three different colours for icon, overlay and background, so that a mix-up between them shows in
// the comparison.
const wxColour kRed(200, 30, 30);
const wxColour kBlue(30, 30, 200);
const wxColour kYellow(240, 220, 60);

// Every icon and overlay file holds this same drawing; the tests tell items apart by file name,
// never by picture.
std::string Drawing()
{
    return fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" "
                              "height=\"320\"><rect x=\"40\" y=\"40\" width=\"240\" "
                              "height=\"240\" fill=\"#000000\"/></svg>");
}

ArrayOfColour Colours(std::initializer_list<wxColour> colours)
{
    ArrayOfColour list;
    for (const wxColour& colour : colours)
        list.push_back(colour);
    return list;
}

// Family A: set S1 (colorize mode 2, icons a b c) and overlays o1 o2 o3;
// family B: set S2 (colorize mode 3, icon d). Neither family's overlays
// folder has a description, so each set keeps its own mode and dark colours.
// The set shown (gIconSetInfo) is S1 with values of its own, so that every
// value can be told by where it came from.
class AddToCollectionTest : public MainFrameFixture {
protected:
    // The globals are saved before they are pointed at the temporary library, and TearDown puts
    // them back. The library has to be complete before MakeFrame runs.
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        savedStock = gsStockIconsRootPathname;
        savedCustom = gsCustomIconsRootPathname;
        savedInfo = gIconSetInfo;
        gsStockIconsRootPathname = wxString::FromUTF8(dir.File("stock"));
        gsCustomIconsRootPathname = wxString::FromUTF8(dir.File("custom"));
        // The dark-mode list alternates source and target colours: #000000 becomes #FFFFFF and
        // #111111 becomes #EEEEEE.
        dir.Write("stock/A/S1/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>S1</Name><Family>A</Family>"
                                        "<Colorization>2</Colorization><DarkModeColorTransformation>"
                                        "#000000|#FFFFFF|#111111|#EEEEEE"
                                        "</DarkModeColorTransformation></IconSet>"));
        dir.Write("stock/B/S2/_iconset",
                  fixtures::MakeIconset("<IconSet><Name>S2</Name><Family>B</Family>"
                                        "<Colorization>3</Colorization><DarkModeColorTransformation>"
                                        "#222222|#DDDDDD</DarkModeColorTransformation></IconSet>"));
        for (const char* icon : {"a", "b", "c"})
            dir.Write(std::string("stock/A/S1/large/") + icon + ".vxvi", Drawing());
        dir.Write("stock/B/S2/large/d.vxvi", Drawing());
        // An overlay exists only as its four corner files, o1.1 to o1.4. The selection names it
        // without a corner, and so does the item made from it.
        for (const char* overlay : {"o1", "o2", "o3"})
            for (int corner = 1; corner <= 4; ++corner)
                dir.Write(std::string("stock/A/Overlays/large/") + overlay + "." +
                              std::to_string(corner) + ".vxvi",
                          Drawing());

        // The window reads the set shown and the options as it starts.
        MakeFrame();
        gIconSetInfo.Empty();
        gIconSetInfo.Family = "A";
        gIconSetInfo.Name = "S1";
        // Differs on purpose from the 2 in the set's file, as the dark colours below differ from
        // the file's, so that a test can tell which source a command used.
        gIconSetInfo.Colorization = 1;
        gIconSetInfo.OverlayOffset = 5;
        gIconSetInfo.AdjustableLineStroke = true;
        gIconSetInfo.LineStroke = 1.25;
        gIconSetInfo.HasBackgroundOption = true;
        gIconSetInfo.DarkModeColorsFrom = Colours({wxColour(0x33, 0x33, 0x33), wxColour(0x44, 0x44, 0x44)});
        gIconSetInfo.DarkModeColorsTo = Colours({wxColour(0xCC, 0xCC, 0xCC), wxColour(0xBB, 0xBB, 0xBB)});

        // Expected repeats these settings and the shown set's values as literals, so a change here
        // has to be made there too.
        gGenerationPaneOverlayPos = 3;
        gbGenerationPanelColorizeIcons = true;
        gGenerationPanelColorColorizeIcons = kRed;
        gbGenerationPanelColorizeOverlays = true;
        gGenerationPanelColorColorizeOverlays = kBlue;
        giGenerationPanelOpacityIcons = 200;
        gbIconPanelBackground = true;
        gbGenerationPanelColorizeBackground = true;
        gGenerationPanelColorColorizeBackground = kYellow;
        gbIconPanelDarkMode = false;

        view = frame->GetCurrentDocumentCollection();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // view without checking it first.
        ASSERT_NE(view, nullptr);
    }

    void TearDown() override
    {
        // The selection lists and the display index are globals that outlive the window, so they
        // are emptied before the next test can see them.
        Select({}, {});
        gGenationPanelDisplayIconIndex = 0;
        MainFrameFixture::TearDown();
        gsStockIconsRootPathname = savedStock;
        gsCustomIconsRootPathname = savedCustom;
        gIconSetInfo = savedInfo;
    }

    wxString Icon(const std::string& name) const
    {
        // Only d lies in the second family; any other name is looked up in A/S1.
        const std::string set = name == "d" ? "B/S2" : "A/S1";
        return wxString::FromUTF8(dir.File("stock/" + set + "/large/" + name + ".vxvi"));
    }

    wxString Overlay(const std::string& name) const
    {
        // No file of this name is on disk, only the corner files.
        return wxString::FromUTF8(dir.File("stock/A/Overlays/large/" + name + ".vxvi"));
    }

    // Replaces the whole selection, small files included. The order of the arguments is kept and
    // decides the order of the composed icons.
    void Select(const std::vector<std::string>& icons, const std::vector<std::string>& overlays)
    {
        gsaSelectedIconFiles.Clear();
        gsaSelectedSmallIconFiles.Clear();
        gsaSelectedOverlayFiles.Clear();
        gsaSelectedSmallOverlayFiles.Clear();
        for (const std::string& icon : icons)
            gsaSelectedIconFiles.Add(Icon(icon));
        for (const std::string& overlay : overlays)
            gsaSelectedOverlayFiles.Add(Overlay(overlay));
        // The number of composed icons is kept apart from the lists, so it has to be worked out
        // again after every change to them.
        VxCalculateGeneratedIconCount();
    }

    bool Enabled(int id)
    {
        const wxUpdateUIEvent event = UpdateUI(id);
        // The answer counts only if a handler really set the state, so a command that nobody
        // updates is reported as not enabled.
        return event.GetSetEnabled() && event.GetEnabled();
    }

    // Items named A, B ... that stand for what the document held before.
    void Fill(int count)
    {
        // Adding straight to the view leaves no undo record, which lets a test that fills first
        // still expect exactly one record after its command. Names run from A, so the count should
        // stay within the alphabet.
        for (int i = 0; i < count; ++i)
            view->AddIconToCollection(wxString(wxUniChar('A' + i)), "a.vxvi", wxString(), "A", "S1",
                                      false, vxIconCustomization(), -1);
        // Leaves no item selected, so that the insert position depends only on what the test
        // selects afterwards.
        view->ClearSelections();
    }

    std::vector<wxString> Names() const
    {
        std::vector<wxString> names;
        for (int i = 0; i < view->GetCount(); ++i)
            names.push_back(view->GetItem(i)->name);
        return names;
    }

    std::vector<int> Selection() const
    {
        std::vector<int> selection;
        // The view gives the indexes in ascending order, so they can be compared directly with
        // Range.
        for (int index : view->GetSortedSelections())
            selection.push_back(index);
        return selection;
    }

    // What the pane's settings give with the set shown, for an icon of that
    // colorize mode.
    static vxIconCustomization Expected(int mode, bool dark)
    {
        // The mode is a parameter because the two commands take it from different places. The dark
        // colour lists are not set here; callers add them when dark is true.
        return vxIconCustomization(3, true, kRed, true, kBlue, mode, 200, 5, dark ? 1 : 0, true, true,
                                   kYellow, 1.25);
    }

    static std::vector<int> Range(int first, int count)
    {
        // Range(2, 3) gives 2, 3, 4.
        std::vector<int> range;
        for (int i = 0; i < count; ++i)
            range.push_back(first + i);
        return range;
    }

    // Belongs to the window. Deleting the notebook pages makes it stale, so each test that does so
    // fetches it again.
    VxIconCollectionView* view = nullptr;
    wxString savedStock;
    wxString savedCustom;
    vxIconsetInfo savedInfo;
};

} // namespace

TEST_F(AddToCollectionTest, EveryIconWithEveryOverlayBecomesOneSelectedBlockUndoneAsOneStep)
{
    struct Case {
        std::vector<std::string> icons;
        std::vector<std::string> overlays;
        bool dark;
        std::vector<wxString> names;
    };
    // Icons form the outer loop and overlays the inner one. The last row shows that the order of
    // selection is kept, not sorted, and that without an overlay the name is the icon's alone.
    const Case cases[] = {
        {{"a", "b", "c"}, {"o1", "o2"}, false, {"a-o1", "a-o2", "b-o1", "b-o2", "c-o1", "c-o2"}},
        {{"a", "b", "c"}, {"o1", "o2"}, true, {"a-o1", "a-o2", "b-o1", "b-o2", "c-o1", "c-o2"}},
        {{"b", "a"}, {}, false, {"b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.front() + (c.dark ? " dark" : ""));
        // A new document for each row, so that indexes and the undo count start from zero.
        frame->m_pNotebook->DeleteAllPages();
        frame->CreateNewDocumentCollection();
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        gbIconPanelDarkMode = c.dark;
        Select(c.icons, c.overlays);

        Command(ID_ADD_TO_COLLECTION);
        ASSERT_EQ(Names(), c.names);
        EXPECT_EQ(Selection(), Range(0, static_cast<int>(c.names.size())));
        EXPECT_TRUE(view->IsModified());
        for (int i = 0; i < view->GetCount(); ++i) {
            const vxIconThumbnailItem& item = *view->GetItem(i);
            SCOPED_TRACE(item.name);
            // Maps an item's index back to its parts: with two overlays, item 3 has icon 3 / 2 = 1
            // and overlay 3 % 2 = 1, which is b-o2. Without overlays 1 stands in, which also
            // avoids dividing by zero.
            const size_t perIcon = c.overlays.empty() ? 1 : c.overlays.size();
            EXPECT_EQ(item.iconFile, c.icons[i / perIcon] + ".vxvi");
            EXPECT_EQ(item.overlayFile,
                      c.overlays.empty() ? wxString() : wxString(c.overlays[i % perIcon] + ".vxvi"));
            EXPECT_EQ(item.family, "A");
            EXPECT_EQ(item.iconSet, "S1");
            EXPECT_TRUE(item.hasBackground);
            // Mode 2 comes from the file of the icon's own set, not the 1 of the set shown;
            // overlay offset and line stroke still come from the set shown.
            vxIconCustomization expected = Expected(2, c.dark);
            // In dark mode the colours of the icon's own set.
            if (c.dark)
                expected.SetDarkModeColorTransformation(
                    Colours({wxColour(0, 0, 0), wxColour(0x11, 0x11, 0x11)}),
                    Colours({wxColour(0xFF, 0xFF, 0xFF), wxColour(0xEE, 0xEE, 0xEE)}));
            EXPECT_TRUE(item.customization == expected);
        }

        // However many items the command added, one step removes them all, and Redo brings back
        // their selection as well.
        ASSERT_EQ(view->GetUndoRecordCount(), 1);
        view->Undo();
        EXPECT_EQ(view->GetCount(), 0);
        view->Redo();
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Selection(), Range(0, static_cast<int>(c.names.size())));
    }
}

TEST_F(AddToCollectionTest, IconsOfASearchTakeTheirOwnSetsModeAndDarkColoursAndTheShownSetsRest)
{
    gbIconPanelDarkMode = true;
    // Icon d is combined with an overlay of the other family, yet must keep the family, set, mode
    // and dark colours of its own folder.
    Select({"a", "d"}, {"o1"});
    Command(ID_ADD_TO_COLLECTION);
    ASSERT_EQ(Names(), (std::vector<wxString>{"a-o1", "d-o1"}));

    const vxIconThumbnailItem& a = *view->GetItem(0);
    const vxIconThumbnailItem& d = *view->GetItem(1);
    EXPECT_EQ(a.customization.ColorizeMode, 2);
    EXPECT_EQ(d.customization.ColorizeMode, 3);
    EXPECT_EQ(a.customization.DarkModeColorsFrom, Colours({wxColour(0, 0, 0), wxColour(0x11, 0x11, 0x11)}));
    EXPECT_EQ(d.customization.DarkModeColorsFrom, Colours({wxColour(0x22, 0x22, 0x22)}));
    EXPECT_EQ(d.customization.DarkModeColorsTo, Colours({wxColour(0xDD, 0xDD, 0xDD)}));
    EXPECT_EQ(d.family, "B");
    EXPECT_EQ(d.iconSet, "S2");
    // Neither set's file states these values, so both items must have them from the set shown.
    for (const vxIconThumbnailItem* item : {&a, &d}) {
        EXPECT_EQ(item->customization.OverlayOffset, 5);
        EXPECT_DOUBLE_EQ(item->customization.LineStroke, 1.25);
        EXPECT_TRUE(item->hasBackground);
    }
}

TEST_F(AddToCollectionTest, NewItemsGoInFrontOfTheSelectionUnlessItReachesTheEnd)
{
    struct Case {
        int items;
        std::vector<int> selected;
        std::vector<wxString> names;
        int first;
    };
    // The block goes in front of the first selected item: with 1 and 3 selected it starts at 1.
    // When the selection includes the last item, as 3 and 4 of five do, or when nothing is
    // selected, the block is appended at 5.
    const Case cases[] = {
        {5, {2}, {"A", "B", "a-o1", "b-o1", "C", "D", "E"}, 2},
        {5, {1, 3}, {"A", "a-o1", "b-o1", "B", "C", "D", "E"}, 1},
        {5, {3, 4}, {"A", "B", "C", "D", "E", "a-o1", "b-o1"}, 5},
        {5, {}, {"A", "B", "C", "D", "E", "a-o1", "b-o1"}, 5},
        {0, {}, {"a-o1", "b-o1"}, 0},
    };
    // Set once for all rows, because the selection is global and does not go away with the
    // document.
    Select({"a", "b"}, {"o1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, first " << c.first);
        frame->m_pNotebook->DeleteAllPages();
        frame->CreateNewDocumentCollection();
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        Fill(c.items);
        for (int index : c.selected)
            view->Select(index, true);

        Command(ID_ADD_TO_COLLECTION);
        EXPECT_EQ(Names(), c.names);
        // Only the two new items are selected afterwards; the earlier selection is dropped until
        // Undo.
        EXPECT_EQ(Selection(), Range(c.first, 2));
        // Undo puts the old selection back.
        view->Undo();
        EXPECT_EQ(Selection(), c.selected);
    }
}

TEST_F(AddToCollectionTest, AddThisTakesTheShownComposedIconWithTheShownSetsValues)
{
    Select({"a", "b"}, {"o1", "o2", "o3"});
    // Counts composed icons with overlays innermost: with three overlays, 4 / 3 = 1 is icon b and
    // 4 % 3 = 1 is overlay o2.
    gGenationPanelDisplayIconIndex = 4;
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        frame->m_pNotebook->DeleteAllPages();
        frame->CreateNewDocumentCollection();
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        Fill(2);
        gbIconPanelDarkMode = dark;

        Command(ID_ADD_THIS_TO_COLLECTION);
        ASSERT_EQ(Names(), (std::vector<wxString>{"A", "B", "b-o2"}));
        EXPECT_EQ(Selection(), Range(2, 1));
        const vxIconThumbnailItem& item = *view->GetItem(2);
        EXPECT_EQ(item.iconFile, "b.vxvi");
        EXPECT_EQ(item.overlayFile, "o2.vxvi");
        EXPECT_EQ(item.family, "A");
        EXPECT_EQ(item.iconSet, "S1");
        // Unlike Add to Collection, this command takes mode 1 and the dark colours from the set
        // shown, even though the file of S1 says 2.
        vxIconCustomization expected = Expected(1, dark);
        if (dark)
            expected.SetDarkModeColorTransformation(gIconSetInfo.DarkModeColorsFrom,
                                                    gIconSetInfo.DarkModeColorsTo);
        EXPECT_TRUE(item.customization == expected);
        // The two filler items left no record, so undoing the single one goes back to them.
        EXPECT_EQ(view->GetUndoRecordCount(), 1);
        view->Undo();
        EXPECT_EQ(view->GetCount(), 2);
    }
}

TEST_F(AddToCollectionTest, WithoutADocumentOneIsMadeAndWithoutAnIconNothingIsAdded)
{
    for (const int id : {ID_ADD_TO_COLLECTION, ID_ADD_THIS_TO_COLLECTION}) {
        SCOPED_TRACE(id);
        frame->m_pNotebook->DeleteAllPages();
        // Makes sure the document found after the command was created by it.
        ASSERT_EQ(frame->GetCurrentDocumentCollection(), nullptr);
        Select({"c"}, {});
        Command(id);
        view = frame->GetCurrentDocumentCollection();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Names(), std::vector<wxString>{"c"});

        // An overlay without an icon composes nothing. The command is sent even though it is
        // disabled, to show that its handler adds neither an item nor an undo record.
        Select({}, {"o1"});
        EXPECT_FALSE(Enabled(id));
        Command(id);
        EXPECT_EQ(Names(), std::vector<wxString>{"c"});
        EXPECT_EQ(view->GetUndoRecordCount(), 1);
        Select({"a"}, {});
        EXPECT_TRUE(Enabled(id));
    }
}

TEST_F(AddToCollectionTest, AHiddenDocumentsPaneIsShownAgainByAQueuedCommand)
{
    int posted = 0;
    // Counts the command and then skips it, so that the window's own handler still runs and shows
    // the pane.
    frame->Bind(
        wxEVT_MENU,
        [&](wxCommandEvent& event) {
            ++posted;
            event.Skip();
        },
        ID_VIEW_ICON_COLLECTIONS_WINDOW);
    Select({"a"}, {"o1"});
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        posted = 0;
        frame->m_mgr.GetPane(kVxPaneDocuments).Show(!hidden);
        // Show only sets the pane's flag; Update applies it to the layout.
        frame->m_mgr.Update();
        // Both passes add to the same document, so the count is compared with the one just before.
        const int before = view->GetCount();
        Command(ID_ADD_TO_COLLECTION);
        EXPECT_EQ(view->GetCount(), before + 1);
        // Queued, not run inside the command.
        EXPECT_EQ(posted, 0);
        // The first limit is generous, since the wait ends as soon as the event arrives. When the
        // pane is already shown no event should come, so the short limit is spent in full to make
        // sure of that.
        RunEventsUntil([&] { return posted > 0; }, hidden ? 5000 : 300);
        EXPECT_EQ(posted, hidden ? 1 : 0);
        // The view command's own handler ran on it: the pane shows again.
        EXPECT_TRUE(frame->m_mgr.GetPane(kVxPaneDocuments).IsShown());
    }
}

TEST_F(AddToCollectionTest, TheGenerationPanesAddButtonAddsEveryComposedIcon)
{
    Select({"a", "b"}, {"o1"});
    // Brings the pane in line with the new selection before its button is used.
    frame->RefreshGenerationWnd();
    ASSERT_NE(gpGenerationPanelAddToCollectionBtn, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, gpGenerationPanelAddToCollectionBtn->GetId());
    click.SetEventObject(gpGenerationPanelAddToCollectionBtn);
    // Sends the click straight to the button's handlers, with no need for mouse input or focus.
    gpGenerationPanelAddToCollectionBtn->GetEventHandler()->ProcessEvent(click);
    // Waits for the result because the items may be added only when later events are handled, not
    // within the click itself.
    ASSERT_TRUE(RunEventsUntil([&] { return view->GetCount() == 2; }));
    EXPECT_EQ(Names(), (std::vector<wxString>{"a-o1", "b-o1"}));
}
