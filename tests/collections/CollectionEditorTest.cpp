// The editing rules of a collection without any window: sort, insert,
// remove, properties, and undo and redo of each, on a plain document.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "app/FolderOptions.h"
#include "app/OptionGlobals.h"
#include "collections/CollectionEditor.h"
#include "support/TempDir.h"

namespace {

using Indexes = std::vector<int>;

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// An icon-list text as the icon browser makes it.
wxString IconList(const std::vector<std::string>& names)
{
    std::string text = std::string(kDeclaration) + "<VendrumIconList>\n";
    for (const std::string& name : names)
        text += "  <Icon><Name>" + name + "</Name><StockIconName>" + name +
                ".vxvi</StockIconName><StockIconFamily>Basic</StockIconFamily>"
                "<StockIconSet>Office</StockIconSet></Icon>\n";
    return wxString::FromUTF8(text + "</VendrumIconList>\n");
}

// Item names are a comma-separated list: "E,B,D".
std::vector<std::string> Split(const std::string& names)
{
    // For "E,B,D" the parts start at 0, 2 and 4. At the last one no comma is found, and substr
    // cuts the oversized length at the end of the string. An empty string skips the loop and gives
    // no parts; without that condition it would give one item with an empty name.
    std::vector<std::string> parts;
    size_t start = 0;
    while (!names.empty()) {
        const size_t comma = names.find(',', start);
        parts.push_back(names.substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// Pairs a plain document with an editor working on it. Tests change the document directly to set
// the scene and use the editor for the commands under test.
class CollectionEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetOptionGlobals();
        // The sets named by the texts do not exist: items keep their values.
        gsStockIconsRootPathname = wxString(dir.File("stock"));
        gsCustomIconsRootPathname = wxString(dir.File("custom"));
    }

    // Appends at the end and lets the document assign the identifiers: after a reset, A, B and C
    // hold 100, 101 and 102.
    void Add(const wxString& name, const wxString& overlay = "")
    {
        document.AddIconToCollection(name, name + ".vxvi", overlay, "Basic", "Office", false,
                                     vxIconCustomization(), -1);
    }

    // Replaces the items behind the editor's back, so records made earlier no longer fit the
    // document. Tests that loop over cases create a new editor after each reset for this reason.
    void Reset(const std::string& names)
    {
        document.items.clear();
        for (const std::string& name : Split(names))
            Add(wxString::FromUTF8(name));
    }

    std::string Names() const
    {
        std::string names;
        for (size_t i = 0; i < document.items.size(); ++i)
            names += (i ? "," : "") + std::string(document.items[i].name.utf8_str());
        return names;
    }

    TempDir dir;
    vxCollectionDocument document;
    // Has to be declared after the document it works on: members are constructed in order of
    // declaration and destroyed in reverse, so the document exists for as long as the editor does.
    vxCollectionEditor editor{document};
};

} // namespace

TEST_F(CollectionEditorTest, SortsTheSelectionIntoOneBlockAndUndoesIt)
{
    // In the fourth row Z and Y are taken from indexes 1 and 3, sorted to Y, Z and put back from
    // index 1, and b moves behind them: A,Y,Z,b,c. Icon10 comes before Icon2 because the character
    // 1 is less than 2; the digits are not read as numbers.
    const struct Case {
        const char* items;
        Indexes selection;
        bool ascending;
        const char* sorted;
        Indexes selected;
    } cases[] = {
        {"E,B,D,A,C", {}, true, "A,B,C,D,E", {0, 1, 2, 3, 4}},
        {"E,B,D,A,C", {}, false, "E,D,C,B,A", {0, 1, 2, 3, 4}},
        // Fewer than two selected: every item.
        {"E,B,D,A,C", {2}, true, "A,B,C,D,E", {0, 1, 2, 3, 4}},
        // A gapped selection gathers into one block from its first index.
        {"A,Z,b,Y,c", {1, 3}, true, "A,Y,Z,b,c", {1, 2}},
        {"A,Z,b,Y,c", {3, 1}, false, "A,Z,Y,b,c", {1, 2}},
        // Names compare character by character, without regard to case.
        {"Icon2,Icon10,b,C", {}, true, "b,C,Icon10,Icon2", {0, 1, 2, 3}},
        // Equal names keep their order.
        {"b,a,B,A", {}, true, "a,A,b,B", {0, 1, 2, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.items) + " -> " + test.sorted);
        Reset(test.items);
        vxCollectionEditor fresh(document);
        // The editor reads this list as the selection and overwrites it with the new one, so the
        // test works on a copy and leaves the table as it is.
        Indexes selection = test.selection;
        ASSERT_TRUE(fresh.Sort(test.ascending, selection));
        EXPECT_EQ(Names(), test.sorted);
        EXPECT_EQ(selection, test.selected);
        EXPECT_EQ(fresh.GetUndoRecordCount(), 1);
        EXPECT_TRUE(fresh.CanUndo());
        EXPECT_FALSE(fresh.CanRedo());

        // Undo puts every item back and selects what was sorted.
        Indexes replayed;
        ASSERT_TRUE(fresh.Undo(replayed));
        EXPECT_EQ(Names(), test.items);
        // With fewer than two items selected the sort covered the whole collection, so undo
        // selects all of it. Otherwise the old selection returns in ascending order: {3, 1} comes
        // back as {1, 3}.
        Indexes before = test.selection.size() < 2 ? test.selected : test.selection;
        std::sort(before.begin(), before.end());
        EXPECT_EQ(replayed, before);
        EXPECT_EQ(fresh.GetUndoCursor(), 0);
        EXPECT_FALSE(fresh.Undo(replayed));

        ASSERT_TRUE(fresh.Redo(replayed));
        EXPECT_EQ(Names(), test.sorted);
        EXPECT_EQ(replayed, test.selected);
        EXPECT_FALSE(fresh.Redo(replayed));
    }
}

// The selection {0} points at nothing in the empty collection and at the single item in the other.
// It comes back empty in the first case and with one index in the second, while the editor returns
// false and records nothing.
TEST_F(CollectionEditorTest, SortingFewerThanTwoItemsOnlySelectsThem)
{
    for (const char* items : {"", "Only"}) {
        SCOPED_TRACE(items);
        Reset(items);
        Indexes selection{0};
        EXPECT_FALSE(editor.Sort(true, selection));
        EXPECT_EQ(selection.size(), document.items.size());
        EXPECT_EQ(editor.GetUndoRecordCount(), 0);
    }
}

// The new selection is the first removed index, limited to the last item that is left. Removing 1
// and 3 of five gives 1; removing 2 of three leaves two items, so 2 becomes 1; removing 1 and 2 of
// three leaves index 0.
TEST_F(CollectionEditorTest, RemoveSelectsTheNextItemAndUndoRedoKeepTheSelection)
{
    const struct Case {
        const char* items;
        Indexes selection;
        const char* left;
        Indexes selected;
    } cases[] = {
        {"A,B,C,D,E", {1, 3}, "A,C,E", {1}},
        {"A,B,C,D,E", {3, 1}, "A,C,E", {1}},
        // Removing the last item selects the new last one.
        {"A,C,E", {2}, "A,C", {1}},
        {"A,B,C", {1, 2}, "A", {0}},
        // Removing every item selects nothing.
        {"A,B", {0, 1}, "", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.items) + " -> " + test.left);
        Reset(test.items);
        vxCollectionEditor fresh(document);
        Indexes selection = test.selection;
        ASSERT_TRUE(fresh.Remove(selection));
        EXPECT_EQ(Names(), test.left);
        EXPECT_EQ(selection, test.selected);

        Indexes replayed;
        ASSERT_TRUE(fresh.Undo(replayed));
        EXPECT_EQ(Names(), test.items);
        Indexes before = test.selection;
        std::sort(before.begin(), before.end());
        EXPECT_EQ(replayed, before);

        ASSERT_TRUE(fresh.Redo(replayed));
        EXPECT_EQ(Names(), test.left);
        EXPECT_EQ(replayed, test.selected);
    }

    // Nothing selected: nothing removed, nothing recorded.
    Reset("A,B");
    Indexes none;
    EXPECT_FALSE(editor.Remove(none));
    EXPECT_EQ(editor.GetUndoRecordCount(), 0);
    EXPECT_EQ(Names(), "A,B");
}

TEST_F(CollectionEditorTest, ARemovedItemComesBackWithEveryValue)
{
    Reset("A,B");
    // This reference is good for the setup alone. Removing the item shifts or ends the elements of
    // the vector, so the test fetches a new reference after the undo.
    vxCollectionItem& item = document.items[1];
    item.overlayFile = "add.vxvi";
    item.resourceId = "ID_KEEP";
    item.resourceIdValue = 777;
    item.customization.StockOverlayPos = 3;
    item.customization.Opacity = 40;
    Indexes selection{1};
    ASSERT_TRUE(editor.Remove(selection));
    ASSERT_TRUE(editor.Undo(selection));
    ASSERT_EQ(document.items.size(), 2u);
    const vxCollectionItem& back = document.items[1];
    EXPECT_EQ(back.overlayFile, "add.vxvi");
    EXPECT_EQ(back.resourceId, "ID_KEEP");
    // The stored 777 must return although 101 would be the next free value: undo restores the item
    // itself and does not add it as a new one.
    EXPECT_EQ(back.resourceIdValue, 777);
    EXPECT_EQ(back.customization.StockOverlayPos, 3);
    EXPECT_EQ(back.customization.Opacity, 40);
}

TEST_F(CollectionEditorTest, InsertPlacesTheItemsAndUndoRestoresTheSelection)
{
    const struct Case {
        Indexes selection;
        bool paste;      // the paste rule, else the add-icons rule
        const char* names;
        Indexes selected;
    } cases[] = {
        // Paste: in front of the first selected item, else at the end.
        {{1, 2}, true, "A,N,M,B,C", {1, 2}},
        {{2}, true, "A,B,N,M,C", {2, 3}},
        {{}, true, "A,B,C,N,M", {3, 4}},
        // Added icons: in front of the first selected item, unless the
        // selection reaches the last item or is empty.
        {{0, 1}, false, "N,M,A,B,C", {0, 1}},
        {{1}, false, "A,N,M,B,C", {1, 2}},
        {{0, 2}, false, "A,B,C,N,M", {3, 4}},
        {{1, 2}, false, "A,B,C,N,M", {3, 4}},
        {{}, false, "A,B,C,N,M", {3, 4}},
    };
    // Item values, as Add to Collection hands them over, carry identifiers
    // that the collection replaces.
    vxCollectionItem n;
    n.name = "N";
    n.iconFile = "N.vxvi";
    n.family = "Basic";
    n.iconSet = "Office";
    n.resourceId = "ID_STALE";
    n.resourceIdValue = 100;
    n.customization.Opacity = 90;
    // M is a copy of N and so carries the same identifier and value as N. The 100 is also A's
    // value, so every one of these would clash if the editor took them over.
    vxCollectionItem m = n;
    m.name = "M";
    m.overlayFile = "add.vxvi";
    for (const Case& test : cases) {
        // An icon-list text takes either rule; item values go where added icons go.
        for (const bool values : {false, true}) {
            if (values && test.paste)
                continue;
            SCOPED_TRACE(std::string(test.names) + (values ? " from values" : " from a text"));
            Reset("A,B,C");
            vxCollectionEditor fresh(document);
            Indexes selection = test.selection;
            // Both rules work from the selection and the number of items, here 3. For the
            // selection {0, 2} the paste rule would give 0, but the add rule sees the last item
            // selected and puts the icons at the end.
            const int index = test.paste ? vxCollectionEditor::PasteIndex(selection, 3)
                                         : vxCollectionEditor::AddIndex(selection, 3);
            // Insert takes either ready item values or an XML text and returns the number of items
            // added. In both forms the selection goes in as it was before the command, to be kept
            // for undo, and comes back as the inserted items.
            ASSERT_EQ(values ? fresh.Insert({n, m}, index, selection)
                             : fresh.Insert(IconList({"N", "M"}), index, selection),
                      2);
            EXPECT_EQ(Names(), test.names);
            EXPECT_EQ(selection, test.selected);
            if (values) {
                const vxCollectionItem& added = document.items[static_cast<size_t>(test.selected[1])];
                EXPECT_EQ(added.overlayFile, "add.vxvi");
                EXPECT_EQ(added.customization.Opacity, 90);
                EXPECT_EQ(added.resourceId, "ID_M");
                // A, B and C hold 100 to 102 and N takes 103, which leaves 104 for M.
                EXPECT_EQ(added.resourceIdValue, 104);
            }

            // Undo selects the selection as it was, its last index first.
            Indexes replayed;
            ASSERT_TRUE(fresh.Undo(replayed));
            EXPECT_EQ(Names(), "A,B,C");
            EXPECT_EQ(replayed, Indexes(test.selection.rbegin(), test.selection.rend()));
            ASSERT_TRUE(fresh.Redo(replayed));
            EXPECT_EQ(Names(), test.names);
            EXPECT_EQ(replayed, test.selected);
        }
    }
}

TEST_F(CollectionEditorTest, InsertedItemsGetFreshIdentifiersThatRedoKeeps)
{
    Reset("A,B,C");
    Indexes selection;
    // Both icons are called Home, so they also clash with each other: the second one must take the
    // first one into account to arrive at the suffix 2.
    ASSERT_EQ(editor.Insert(IconList({"Home", "Home"}), -1, selection), 2);
    EXPECT_EQ(document.items[3].resourceId, "ID_HOME");
    EXPECT_EQ(document.items[4].resourceId, "ID_HOME_2");
    EXPECT_EQ(document.items[4].resourceIdValue, 104);
    ASSERT_TRUE(editor.Undo(selection));
    ASSERT_TRUE(editor.Redo(selection));
    EXPECT_EQ(document.items[4].resourceId, "ID_HOME_2");
    EXPECT_EQ(document.items[4].resourceIdValue, 104);

    // A text that brings no items still counts as a command.
    EXPECT_EQ(editor.Insert(wxString(kDeclaration) + "<Other/>", 0, selection), 0);
    EXPECT_TRUE(selection.empty());
    // The insertion of the two Homes and this empty one make two records. The redo above has moved
    // the cursor back behind the first record, so no tail was dropped.
    EXPECT_EQ(editor.GetUndoRecordCount(), 2);
    EXPECT_EQ(document.items.size(), 5u);
}

// Undone records stay until the next command: after three undos the count is still 3 with the
// cursor at 0. The sort then drops those three and adds its own, leaving 1.
TEST_F(CollectionEditorTest, ANewCommandDropsTheRedoTail)
{
    Reset("C,B,A");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(editor.SetOverlayPos(i + 1, {0}));
    Indexes selection;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(editor.Undo(selection));
    EXPECT_EQ(editor.GetUndoRecordCount(), 3);
    EXPECT_TRUE(editor.CanRedo());
    EXPECT_EQ(document.items[0].customization.StockOverlayPos,
              vxIconCustomization().StockOverlayPos);
    // An empty selection makes the sort cover all three items. The list still holds what the last
    // undo selected.
    selection.clear();
    ASSERT_TRUE(editor.Sort(true, selection));
    EXPECT_EQ(editor.GetUndoRecordCount(), 1);
    EXPECT_FALSE(editor.CanRedo());
}

TEST_F(CollectionEditorTest, OverlayPositionAndRemovalAreUndoable)
{
    Reset("A,B");
    document.items[0].overlayFile = "add.vxvi";
    EXPECT_FALSE(editor.SetOverlayPos(2, {}));
    EXPECT_FALSE(editor.RemoveOverlays({}));
    EXPECT_EQ(editor.GetUndoRecordCount(), 0);

    // The position is a property of the item, not of the overlay. It can be set where no overlay
    // exists and survives when the overlay is removed.
    ASSERT_TRUE(editor.SetOverlayPos(2, {0, 1}));
    // Also on the item without overlay.
    EXPECT_EQ(document.items[1].customization.StockOverlayPos, 2);
    ASSERT_TRUE(editor.RemoveOverlays({0, 1}));
    EXPECT_TRUE(document.items[0].overlayFile.empty());
    EXPECT_EQ(document.items[0].customization.StockOverlayPos, 2);

    Indexes selection;
    ASSERT_TRUE(editor.Undo(selection));
    EXPECT_EQ(document.items[0].overlayFile, "add.vxvi");
    EXPECT_EQ(selection, (Indexes{0, 1}));
    ASSERT_TRUE(editor.Undo(selection));
    const int before = vxIconCustomization().StockOverlayPos;
    EXPECT_EQ(document.items[0].customization.StockOverlayPos, before);
    EXPECT_EQ(document.items[1].customization.StockOverlayPos, before);
    // Redo replays in the original order: the first call sets the position again, the second
    // removes the overlay. Both effects are checked afterwards.
    ASSERT_TRUE(editor.Redo(selection));
    ASSERT_TRUE(editor.Redo(selection));
    EXPECT_TRUE(document.items[0].overlayFile.empty());
    EXPECT_EQ(document.items[1].customization.StockOverlayPos, 2);
}

TEST_F(CollectionEditorTest, PropertiesOfOneItemSetEveryField)
{
    Reset("A,B");
    const wxColour red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    vxPropertyEdit edit;
    edit.name = "Save";
    edit.resourceId = "ID_X";
    edit.resourceIdValue = 300;
    // Positions, flags and colours are set to values that differ from the item's own, so that a
    // field the editor forgets to carry over shows up below.
    edit.overlayPosition = 2;
    edit.colorize = vxPropertyEdit::kOn;
    edit.colour = red;
    edit.colorizeOverlay = vxPropertyEdit::kOn;
    edit.overlayColour = green;
    edit.backgroundShow = vxPropertyEdit::kOn;
    edit.backgroundColorize = vxPropertyEdit::kOn;
    edit.backgroundColour = blue;
    edit.opacity = 128;
    ASSERT_TRUE(editor.ModifyProperties(edit, {1}));
    const vxCollectionItem& item = document.items[1];
    EXPECT_EQ(item.name, "Save");
    EXPECT_EQ(item.resourceId, "ID_X");
    EXPECT_EQ(item.resourceIdValue, 300);
    const vxIconCustomization& c = item.customization;
    EXPECT_EQ(c.StockOverlayPos, 2);
    EXPECT_TRUE(c.Colorize);
    EXPECT_EQ(c.ColorizeColor, red);
    EXPECT_TRUE(c.ColorizeOverlay);
    EXPECT_EQ(c.ColorizeOverlayColor, green);
    EXPECT_TRUE(c.BackgroundShow);
    EXPECT_TRUE(c.BackgroundColorize);
    EXPECT_EQ(c.BackgroundColor, blue);
    EXPECT_EQ(c.Opacity, 128);

    Indexes selection;
    ASSERT_TRUE(editor.Undo(selection));
    EXPECT_EQ(document.items[1].name, "B");
    EXPECT_EQ(document.items[1].customization.Opacity, 255);
    EXPECT_EQ(selection, (Indexes{1}));
    ASSERT_TRUE(editor.Redo(selection));
    EXPECT_EQ(document.items[1].name, "Save");
    EXPECT_EQ(document.items[1].customization.Opacity, 128);

    // One item takes the unchanged overlay position as "keep", the rest as
    // they stand: the flags off, an empty name.
    vxPropertyEdit blank;
    blank.opacity = 0;
    ASSERT_TRUE(editor.ModifyProperties(blank, {1}));
    EXPECT_EQ(document.items[1].name, "");
    // For a single item the unchanged marker is not treated as "keep" but stored like any other
    // number. A caller editing one item must fill in the real value first.
    EXPECT_EQ(document.items[1].resourceIdValue, vxPropertyEdit::kUnchangedResourceValue);
    EXPECT_EQ(document.items[1].customization.StockOverlayPos, 2);
    EXPECT_FALSE(document.items[1].customization.Colorize);

    // No selection: false, nothing recorded.
    const int records = editor.GetUndoRecordCount();
    EXPECT_FALSE(editor.ModifyProperties(edit, {}));
    EXPECT_EQ(editor.GetUndoRecordCount(), records);
}

// With several items, an empty text, the unchanged marker and the kUnchanged flag all mean that
// each item keeps its own value. Indexing adds _1, _2 to the texts and counts the value up: 100
// becomes 100 and 101. Without indexing both items get the same identifiers, so this command can
// create duplicates.
TEST_F(CollectionEditorTest, PropertiesOfSeveralItemsFollowTheUnchangedStates)
{
    const wxColour red(255, 0, 0), green(0, 255, 0);
    const struct Case {
        bool indexed;
        const char* name;
        const char* id;
        int value;
        const char* names;
        const char* ids;
        int firstValue, secondValue;
    } cases[] = {
        {true, "Icon", "ID_ICON", 100, "Icon_1,Icon_2", "ID_ICON_1,ID_ICON_2", 100, 101},
        {false, "Icon", "ID_ICON", 100, "Icon,Icon", "ID_ICON,ID_ICON", 100, 100},
        {true, "", "", vxPropertyEdit::kUnchangedResourceValue, "A,B", "ID_A,ID_B", 100, 101},
        // Counting up from the largest value stays there instead of wrapping.
        {true, "", "", INT_MAX, "A,B", "ID_A,ID_B", INT_MAX, INT_MAX},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.names);
        document.items.clear();
        Add("A");
        Add("B", "add.vxvi");
        document.items[0].customization.ColorizeColor = green;
        // Created after the items are set up, so its history starts empty and the single undo
        // below belongs to the edit.
        vxCollectionEditor fresh(document);
        // Overlay corner 1 only where an overlay is; colorize off keeps the
        // colour; an unchanged overlay colorize and background leave them;
        // opacity never changes.
        vxPropertyEdit edit;
        edit.indexProperties = test.indexed;
        edit.name = test.name;
        edit.resourceId = test.id;
        edit.resourceIdValue = test.value;
        edit.overlayPosition = 1;
        edit.colorize = vxPropertyEdit::kOff;
        edit.colour = red;
        edit.colorizeOverlay = vxPropertyEdit::kUnchanged;
        edit.overlayColour = red;
        edit.backgroundShow = vxPropertyEdit::kUnchanged;
        edit.backgroundColorize = vxPropertyEdit::kOn;
        edit.backgroundColour = red;
        edit.opacity = 10;
        ASSERT_TRUE(fresh.ModifyProperties(edit, {0, 1}));
        EXPECT_EQ(Names(), test.names);
        EXPECT_EQ(document.items[0].resourceId + "," + document.items[1].resourceId, test.ids);
        EXPECT_EQ(document.items[0].resourceIdValue, test.firstValue);
        EXPECT_EQ(document.items[1].resourceIdValue, test.secondValue);
        for (int i = 0; i < 2; ++i) {
            const vxIconCustomization& c = document.items[i].customization;
            // Item 0 has no overlay and keeps the default position; item 1 has one and moves to 1.
            // This differs from SetOverlayPos, which also sets items without an overlay.
            EXPECT_EQ(c.StockOverlayPos, i == 1 ? 1 : vxIconCustomization().StockOverlayPos);
            EXPECT_FALSE(c.Colorize);
            EXPECT_FALSE(c.ColorizeOverlay);
            EXPECT_EQ(c.BackgroundShow, vxIconCustomization().BackgroundShow);
            EXPECT_TRUE(c.BackgroundColorize);
            EXPECT_EQ(c.BackgroundColor, red);
            EXPECT_EQ(c.Opacity, 255);
        }
        // The edit carries red, but switching colorize off ignores the colour that comes with it,
        // so the old green is there when colorize is turned on again.
        EXPECT_EQ(document.items[0].customization.ColorizeColor, green);

        // One record for every item: undo gives both back.
        Indexes selection;
        ASSERT_TRUE(fresh.Undo(selection));
        EXPECT_EQ(Names(), "A,B");
        EXPECT_EQ(selection, (Indexes{0, 1}));
        EXPECT_FALSE(document.items[0].customization.BackgroundColorize);
    }
}

TEST_F(CollectionEditorTest, MovedItemsLandBehindOrInFrontOfTheTargetAndUndoPutsThemBack)
{
    // The target index is used unchanged after the dragged items have been taken out, and that
    // gives both directions. Moving B from 1 to 3 leaves A,C,D,E, where index 3 is behind D.
    // Moving D from 3 to 1 leaves A,B,C,E, where index 1 is in front of B. For {1, 3} onto 4 three
    // items remain, so the index is past the end and the block is appended.
    const struct Case {
        Indexes dragged;
        int target;   // the item dropped on, before the dragged ones leave
        const char* moved;
        Indexes selected;
    } cases[] = {
        // Toward the end: behind the target; toward the start: in front.
        {{1}, 3, "A,C,D,B,E", {3}},
        {{3}, 1, "A,D,B,C,E", {1}},
        // Index 4 is past the end once A has left: appended.
        {{0}, 4, "B,C,D,E,A", {4}},
        {{1, 3}, 4, "A,C,E,B,D", {3, 4}},
        // No item under the pointer: appended.
        {{1}, -1, "A,C,D,E,B", {4}},
        // A gapped selection lands as one block in index order.
        {{4, 0}, 2, "B,C,A,E,D", {2, 3}},
        {{3, 1}, 0, "B,D,A,C,E", {0, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("onto ") + std::to_string(test.target) + " -> " + test.moved);
        Reset("A,B,C,D,E");
        vxCollectionEditor fresh(document);
        Indexes selection = test.dragged;
        ASSERT_TRUE(fresh.Move(test.target, selection));
        EXPECT_EQ(Names(), test.moved);
        EXPECT_EQ(selection, test.selected);
        EXPECT_EQ(fresh.GetUndoRecordCount(), 1);

        Indexes replayed;
        ASSERT_TRUE(fresh.Undo(replayed));
        EXPECT_EQ(Names(), "A,B,C,D,E");
        Indexes before = test.dragged;
        std::sort(before.begin(), before.end());
        EXPECT_EQ(replayed, before);
        ASSERT_TRUE(fresh.Redo(replayed));
        EXPECT_EQ(Names(), test.moved);
        EXPECT_EQ(replayed, test.selected);
    }
}

TEST_F(CollectionEditorTest, AMoveOntoTheDraggedItemsOrWithoutThemIsRefused)
{
    // A target inside the dragged block has no place left once the block is taken out, so the move
    // is refused as a whole.
    const struct Case {
        Indexes dragged;
        int target;
    } cases[] = {
        {{1, 2}, 2},
        {{1, 2}, 1},
        {{}, 3},
        // Indexes outside the document drag nothing.
        {{7}, 1},
    };
    // One reset and one editor serve all the rows, because a refused move changes neither the
    // items nor the history.
    Reset("A,B,C,D,E");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.target);
        Indexes selection = test.dragged;
        EXPECT_FALSE(editor.Move(test.target, selection));
        EXPECT_EQ(Names(), "A,B,C,D,E");
        EXPECT_EQ(editor.GetUndoRecordCount(), 0);
    }
}

TEST_F(CollectionEditorTest, AMovedItemKeepsItsValuesAndUndoGivesBackItsIdentifiers)
{
    Reset("A,B,C");
    vxCollectionItem& item = document.items[0];
    item.overlayFile = "add.vxvi";
    item.resourceId = "ID_KEEP";
    item.resourceIdValue = 777;
    item.customization.StockOverlayPos = 3;
    item.customization.Opacity = 40;
    Indexes selection{0};
    ASSERT_TRUE(editor.Move(2, selection));
    ASSERT_EQ(Names(), "B,C,A");
    // Fetched anew, as the move rebuilt the list and the item now sits at the end. The earlier
    // reference must not be used after the move.
    const vxCollectionItem& moved = document.items[2];
    EXPECT_EQ(moved.overlayFile, "add.vxvi");
    EXPECT_EQ(moved.customization.StockOverlayPos, 3);
    EXPECT_EQ(moved.customization.Opacity, 40);
    // Read back like any dropped item: identifiers assigned anew, unique.
    EXPECT_EQ(moved.resourceId, "ID_A");
    EXPECT_NE(moved.resourceIdValue, document.items[0].resourceIdValue);
    EXPECT_NE(moved.resourceIdValue, document.items[1].resourceIdValue);

    ASSERT_TRUE(editor.Undo(selection));
    EXPECT_EQ(Names(), "A,B,C");
    // Undo brings back the identifiers the item had before the move, not the ones that the move
    // assigned.
    EXPECT_EQ(document.items[0].resourceId, "ID_KEEP");
    EXPECT_EQ(document.items[0].resourceIdValue, 777);
}

TEST_F(CollectionEditorTest, OverlaysGoToEverySelectedItemInTurnOrToNone)
{
    // Builds an overlay text of one family in which every overlay asks for position 2. With no
    // names it gives a well-formed collection without overlays, which the "no overlays" row needs.
    const auto overlays = [](const char* family, const std::vector<std::string>& names) {
        std::string text = std::string(kDeclaration) + "<VendrumOverlayCollection>\n";
        for (const std::string& name : names)
            text += std::string("<Overlay><StockIconFamily>") + family +
                    "</StockIconFamily><StockOverlayName>" + name +
                    "</StockOverlayName><StockOverlayPos>2</StockOverlayPos></Overlay>\n";
        return wxString::FromUTF8(text + "</VendrumOverlayCollection>\n");
    };
    const struct Case {
        const char* what;
        Indexes selection;
        wxString text;
        const char* overlaid;   // the items' overlay files, "-" for none
    } cases[] = {
        {"i mod n", {0, 1, 3}, overlays("Basic", {"star.vxvi", "ring.vxvi"}),
         "star.vxvi,ring.vxvi,-,star.vxvi"},
        {"one item", {1}, overlays("Basic", {"star.vxvi"}), "-,star.vxvi,-,-"},
        {"another family", {0, 1}, overlays("Other", {"star.vxvi"}), "-,-,-,-"},
        // C belongs to another family: B, which would match, is left too.
        {"one item of another family", {1, 2}, overlays("Basic", {"star.vxvi"}), "-,-,-,-"},
        {"no overlays", {0}, overlays("Basic", {}), "-,-,-,-"},
        {"nothing selected", {}, overlays("Basic", {"star.vxvi"}), "-,-,-,-"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Reset("A,B,C,D");
        vxCollectionEditor fresh(document);
        // A redo tail that a refusal must keep.
        ASSERT_TRUE(fresh.SetOverlayPos(1, {2}));
        Indexes none;
        ASSERT_TRUE(fresh.Undo(none));
        // Reset gives all four items the family Basic, so C is changed afterwards. The first row
        // leaves C unselected and is therefore not affected by it.
        document.items[2].family = "Other";

        const int changed = fresh.ApplyOverlays(test.text, test.selection);
        std::string overlaid;
        for (size_t i = 0; i < document.items.size(); ++i) {
            const wxString& file = document.items[i].overlayFile;
            overlaid += (i ? "," : "") + (file.empty() ? std::string("-") : file.ToStdString());
        }
        EXPECT_EQ(overlaid, test.overlaid);
        // Zero means refused: the one old record must still be there and ready for redo. The
        // checks after this block apply to rows in which overlays were set.
        if (changed == 0) {
            EXPECT_TRUE(fresh.CanRedo());
            EXPECT_EQ(fresh.GetUndoRecordCount(), 1);
            continue;
        }
        // The result counts changed items, not overlays: in the first row three items share two
        // overlays and the result is 3.
        EXPECT_EQ(changed, static_cast<int>(test.selection.size()));
        EXPECT_EQ(document.items[static_cast<size_t>(test.selection[0])].customization.StockOverlayPos,
                  2);
        EXPECT_FALSE(fresh.CanRedo());
        Indexes selection;
        ASSERT_TRUE(fresh.Undo(selection));
        EXPECT_EQ(selection, test.selection);
        for (const vxCollectionItem& item : document.items)
            EXPECT_TRUE(item.overlayFile.empty());
    }
}
