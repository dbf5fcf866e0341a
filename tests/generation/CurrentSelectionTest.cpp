// The current selection: the lists filled from the panes' views, the count of
// composed icons and the shown index, the composed icon's file names and the
// customisation record built from the pane's options.

#include <gtest/gtest.h>

#include <wx/frame.h>

#include <utility>
#include <vector>

#include "GenerationTestLibrary.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/OptionGlobals.h"
#include "collections/IconCollectionView.h"
#include "generation/CurrentSelection.h"
#include "library/IconsetInfo.h"
#include "ui/ThumbnailCtrl.h"
#include "ui/ThumbnailEvent.h"
#include "ui/ThumbnailItem.h"

namespace {

// Builds names only and creates no file: Paths("i", 2) gives "/lib/Fam/Set/large/i0.vxvi" and the
// same with "i1". A count of 0 gives an empty list, which the cases below use for "no icons" and
// "no overlays".
std::vector<wxString> Paths(const char* prefix, int count)
{
    std::vector<wxString> paths;
    for (int i = 0; i < count; ++i)
        paths.push_back(wxString::Format("/lib/Fam/Set/large/%s%d.vxvi", prefix, i));
    return paths;
}

// The same paths as Paths(), in the array type VxFillSelectedFileList takes. Entry k ends in the
// number k, so an expected entry can be named by the index of the item clicked in the view.
wxArrayString Names(const char* prefix, int count)
{
    wxArrayString list;
    for (const wxString& path : Paths(prefix, count))
        list.Add(path);
    return list;
}

class SelectionGlobals : public ::testing::Test {
protected:
    // The selection lists are globals and outlive a test, so each test has to leave them empty. A
    // derived fixture that overrides TearDown must call this one itself.
    void TearDown() override { GenerationTestLibrary::ClearSelection(); }
};

} // namespace

// The count is icons times overlays, except that without overlays each icon counts once: 3 icons
// and 0 overlays give 3, not 0. Without icons the count is 0 however many overlays are selected.
TEST_F(SelectionGlobals, CountsEveryIconWithEveryOverlay)
{
    struct Case {
        int icons, overlays, count;
    };
    for (const Case& c : {Case{3, 0, 3}, Case{3, 2, 6}, Case{0, 2, 0}, Case{1, 1, 1}, Case{2, 3, 6}}) {
        GenerationTestLibrary::Select(Paths("i", c.icons), {}, Paths("o", c.overlays), {});
        EXPECT_EQ(gSelectedIconCount, c.icons);
        EXPECT_EQ(gSelectedOverlayCount, c.overlays);
        EXPECT_EQ(gGeneratedIconCount, c.count) << c.icons << " x " << c.overlays;
    }
}

// The overlay is the fast-moving part of the composed index: index = icon * overlays + overlay.
// With two overlays, index 3 is icon 1 and overlay 1, "b" with "y". The outputs carry file names
// without their folders.
TEST_F(SelectionGlobals, ComposedIconsStepThroughTheOverlaysOfEachIconFirst)
{
    GenerationTestLibrary::Select(
        {"/r/F/S/large/a.vxvi", "/r/F/S/large/b.vxvi", "/r/F/S/large/c.vxvi"}, {},
        {"/r/F/Overlays/large/x.vxvi", "/r/F/Overlays/large/y.vxvi"}, {});
    const std::vector<std::pair<wxString, wxString>> expected = {
        {"a.vxvi", "x.vxvi"}, {"a.vxvi", "y.vxvi"}, {"b.vxvi", "x.vxvi"},
        {"b.vxvi", "y.vxvi"}, {"c.vxvi", "x.vxvi"}, {"c.vxvi", "y.vxvi"}};
    for (int i = 0; i < gGeneratedIconCount; ++i) {
        gGenationPanelDisplayIconIndex = i;
        wxString icon, overlay, family, set;
        ASSERT_TRUE(GetCurrentComposedIcon(icon, overlay, family, set));
        EXPECT_EQ(std::make_pair(icon, overlay), expected[i]) << "index " << i;
    }
}

// Zero-based index against the product of the counts: 2 x 2 leaves four composed icons, so index 4
// falls back to 3, while index 2 of 3 x 1 is still the last valid one and stays. A negative index
// becomes 0, and so does any index when there are no icons.
TEST_F(SelectionGlobals, ShownIndexIsClampedOnlyWhenItLeavesTheRange)
{
    struct Case {
        int icons, overlays, index;   // before the recount
        int expected;
    };
    const Case cases[] = {
        {2, 3, 4, 4},    // in range: kept
        {2, 2, 4, 3},    // 5th of 6 shown, an icon deselected: the last
        {3, 1, 2, 2},    // an overlay deselected, index 2 still valid
        {2, 3, 9, 5},
        {2, 0, -3, 0},
        {0, 2, 3, 0},    // nothing to show
    };
    for (const Case& c : cases) {
        GenerationTestLibrary::Select(Paths("i", c.icons), {}, Paths("o", c.overlays), {});
        // Set after Select(), which already leaves the count up to date, so that the explicit
        // recount below is the call that meets the index out of range.
        gGenationPanelDisplayIconIndex = c.index;
        VxCalculateGeneratedIconCount();
        EXPECT_EQ(gGenationPanelDisplayIconIndex, c.expected)
            << c.icons << " x " << c.overlays << " at " << c.index;
    }
}

// The inverse of the composed index: index 5 with 3 overlays is icon 5 / 3 = 1 and overlay 5 % 3 =
// 2. With 0 overlays there is nothing to divide by: the index is the icon itself and the overlay
// is -1.
TEST_F(SelectionGlobals, EntriesOfAComposedIndex)
{
    struct Case {
        int index, overlays, icon, overlay;
    };
    for (const Case& c : {Case{4, 3, 1, 1}, Case{5, 3, 1, 2}, Case{2, 1, 2, 0}, Case{2, 0, 2, -1},
                          Case{0, 2, 0, 0}}) {
        // -9 is no expected result, so an output that the call leaves unwritten fails the
        // comparison.
        int icon = -9, overlay = -9;
        VxComposedIconEntries(c.index, c.overlays, icon, overlay);
        EXPECT_EQ(icon, c.icon) << c.index << " of " << c.overlays;
        EXPECT_EQ(overlay, c.overlay) << c.index << " of " << c.overlays;
    }
}

// Overlays alone compose nothing: the call returns false, and the four strings joined as "iofs"
// show that each kept its value.
TEST_F(SelectionGlobals, ComposedIconWithoutSelectionLeavesTheOutputs)
{
    GenerationTestLibrary::Select({}, {}, Paths("o", 2), {});
    wxString icon = "i", overlay = "o", family = "f", set = "s";
    EXPECT_FALSE(GetCurrentComposedIcon(icon, overlay, family, set));
    EXPECT_EQ(icon + overlay + family + set, "iofs");

    // An icon without overlay keeps the overlay output as it was.
    GenerationTestLibrary::Select({"/r/F/S/large/a.vxvi"}, {}, {}, {});
    // True does not mean that all outputs were written. A caller that reuses its strings must
    // clear the overlay first, or the name of an earlier overlay stays in it.
    ASSERT_TRUE(GetCurrentComposedIcon(icon, overlay, family, set));
    EXPECT_EQ(icon, "a.vxvi");
    EXPECT_EQ(overlay, "o");
}

// The parts are found by their place counted from the end of the path, with the size folder being
// optional. Dots in folder names split nothing, and the icon keeps its extension.
TEST(LibraryIconPath, NamesTheIconItsSetAndFamily)
{
    struct Case {
        const char* path;
        const char* icon;
        const char* set;
        const char* family;
    };
    // In the last row only the "large" directly above the file is the size folder; the one above
    // that is the name of the set.
    const Case cases[] = {
        {"/root/Family/Set/large/a.svg", "a.svg", "Set", "Family"},
        {"/root/Family/Set/a.svg", "a.svg", "Set", "Family"},
        {"/root/Family/Set.2/large/a.b.vxvi", "a.b.vxvi", "Set.2", "Family"},
        {"/root/Fam.ily/Set/large/a.vxvi", "a.vxvi", "Set", "Fam.ily"},
        {"/root/Family/large/large/a.vxvi", "a.vxvi", "large", "Family"},
    };
    for (const Case& c : cases) {
        wxString icon, set, family;
        VxSplitLibraryIconPath(c.path, icon, set, family);
        EXPECT_EQ(icon, c.icon) << c.path;
        EXPECT_EQ(set, c.set) << c.path;
        EXPECT_EQ(family, c.family) << c.path;
    }
}

// The lists filled from a real grid, as the panes' selections give them.
class SelectedFromView : public SelectionGlobals {
protected:
    // Forty items, as many as the lists from Names("l", 40) hold, so item k of the view stands for
    // entry k of the list.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "selection");
        view = new wxThumbnailCtrl(frame, wxID_ANY);
        for (int i = 0; i < 40; ++i)
            view->Append(new wxThumbnailItem(wxString::Format("item%d", i)));
    }
    void TearDown() override
    {
        // The grid is a child window of the frame and goes with it, so it is not deleted
        // separately.
        frame->Destroy();
        SelectionGlobals::TearDown();
    }
    // With wxTHUMBNAIL_CMD_DOWN the item joins those already selected; the tests use it for their
    // second click.
    void Click(int index, int flags) { view->DoSelection(index, flags); }

    wxFrame* frame = nullptr;
    wxThumbnailCtrl* view = nullptr;
};

// Large and small drawings are paired by index alone, which means something only while both lists
// have the same length. With 39 small names for 40 large ones the small result stays empty, rather
// than pairing an icon with the drawing of a neighbour.
TEST_F(SelectedFromView, SmallTwinsOnlyWhenTheListsAreEquallyLong)
{
    const wxArrayString large = Names("l", 40);
    for (int smallCount : {40, 39, 0}) {
        // One view serves all three rounds, so the selection of the round before has to go first.
        view->ClearSelections();
        Click(3, 0);
        Click(10, wxTHUMBNAIL_CMD_DOWN);
        wxArrayString selected, selectedSmall;
        VxFillSelectedFileList(view, large, Names("s", smallCount), selected, selectedSmall);
        ASSERT_EQ(selected.GetCount(), 2u);
        EXPECT_EQ(selected[1], large[10]);
        if (smallCount == 40) {
            ASSERT_EQ(selectedSmall.GetCount(), 2u);
            EXPECT_EQ(selectedSmall[1], Names("s", 40)[10]);
        } else {
            EXPECT_TRUE(selectedSmall.empty()) << smallCount << " small icons";
        }
    }
}

// Item 6 is clicked before item 1, yet entry 1 comes first in the result: the lists follow the
// order of the view, and the small list follows the same order as the large one.
TEST_F(SelectedFromView, ViewOrderNotClickOrder)
{
    Click(6, 0);
    Click(1, wxTHUMBNAIL_CMD_DOWN);
    wxArrayString selected, selectedSmall;
    VxFillSelectedFileList(view, Names("l", 40), Names("s", 40), selected, selectedSmall);
    ASSERT_EQ(selected.GetCount(), 2u);
    EXPECT_EQ(selected[0], Names("l", 40)[1]);
    EXPECT_EQ(selected[1], Names("l", 40)[6]);
    EXPECT_EQ(selectedSmall[0], Names("s", 40)[1]);
}

TEST_F(SelectedFromView, NoViewOrAShortListGivesWhatExists)
{
    wxArrayString selected, selectedSmall;
    // The outputs start with an entry in them to show that the call empties them even when there
    // is no view to read from.
    selected.Add("stale");
    selectedSmall.Add("stale");
    VxFillSelectedFileList(nullptr, Names("l", 40), Names("s", 40), selected, selectedSmall);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(selectedSmall.empty());

    // A view ahead of its list (refilled while the list shrank) skips the
    // entries that are gone.
    Click(2, 0);
    // Item 30 exists among the view's 40 items but not in a list of 10 names, so it is skipped and
    // only item 2 is returned.
    Click(30, wxTHUMBNAIL_CMD_DOWN);
    VxFillSelectedFileList(view, Names("l", 10), Names("s", 10), selected, selectedSmall);
    ASSERT_EQ(selected.GetCount(), 1u);
    EXPECT_EQ(selected[0], Names("l", 10)[2]);
    EXPECT_EQ(selectedSmall.GetCount(), 1u);
}

// The customisation record from the pane's options and the shown set.
class PaneCustomization : public SelectionGlobals {
protected:
    void SetUp() override
    {
        // Saved before anything is changed, since TearDown puts this copy back. The values set
        // below differ from field to field where their types allow it, so that a record field
        // filled from the wrong option is noticed.
        savedInfo = gIconSetInfo;
        ResetOptionGlobals();
        gIconSetInfo.Empty();
        gIconSetInfo.Colorization = 2;
        gIconSetInfo.OverlayOffset = 3;
        gIconSetInfo.LineStroke = 1.5;
        gIconSetInfo.DarkModeColorsFrom.Add(wxColour(0, 0, 0));
        gIconSetInfo.DarkModeColorsTo.Add(wxColour(255, 255, 255));
        gGenerationPaneOverlayPos = 2;
        gbGenerationPanelColorizeIcons = true;
        gGenerationPanelColorColorizeIcons = wxColour(10, 20, 30);
        gbGenerationPanelColorizeOverlays = true;
        gGenerationPanelColorColorizeOverlays = wxColour(40, 50, 60);
        giGenerationPanelOpacityIcons = 128;
        gbIconPanelBackground = true;
        gbGenerationPanelColorizeBackground = true;
        gGenerationPanelColorColorizeBackground = wxColour(70, 80, 90);
    }
    void TearDown() override
    {
        // Both sources of the record are global: the shown set's info is restored from the copy,
        // the pane's options by the reset.
        gIconSetInfo = savedInfo;
        ResetOptionGlobals();
        SelectionGlobals::TearDown();
    }
    vxIconsetInfo savedInfo;
};

TEST_F(PaneCustomization, EveryFieldFromItsOption)
{
    vxIconCustomization record;
    // Set beforehand to show that the call writes this field too, turning it off, instead of
    // keeping what the caller had.
    record.FlattenToPaths = true;
    GetCurrentIconCustomization(record);
    EXPECT_EQ(record.StockOverlayPos, 2);
    EXPECT_TRUE(record.Colorize);
    EXPECT_EQ(record.ColorizeColor, wxColour(10, 20, 30));
    EXPECT_TRUE(record.ColorizeOverlay);
    EXPECT_EQ(record.ColorizeOverlayColor, wxColour(40, 50, 60));
    // Mode, overlay offset and line stroke come from the shown set's info, not from the pane's
    // options.
    EXPECT_EQ(record.ColorizeMode, 2);
    EXPECT_EQ(record.Opacity, 128);
    EXPECT_EQ(record.OverlayOffset, 3);
    EXPECT_EQ(record.DarkMode, 0);
    EXPECT_DOUBLE_EQ(record.LineStroke, 1.5);
    EXPECT_FALSE(record.FlattenToPaths);
    EXPECT_TRUE(record.BackgroundShow);
    EXPECT_TRUE(record.BackgroundColorize);
    EXPECT_EQ(record.BackgroundColor, wxColour(70, 80, 90));
}

TEST_F(PaneCustomization, DarkModePairsOnlyInDarkMode)
{
    for (bool dark : {false, true}) {
        gbIconPanelDarkMode = dark;
        vxIconCustomization record;
        // A pair left over from earlier use of the record. It must be gone in both modes: without
        // dark mode the lists end up empty, and in dark mode they hold the set's one pair, not
        // two.
        record.AddDarkModeColorTransformation(wxColour(1, 2, 3), wxColour(4, 5, 6));
        GetCurrentIconCustomization(record);
        EXPECT_EQ(record.DarkMode, dark ? 1 : 0);
        ASSERT_EQ(record.DarkModeColorsFrom.GetCount(), dark ? 1u : 0u);
        ASSERT_EQ(record.DarkModeColorsTo.GetCount(), dark ? 1u : 0u);
        if (dark) {
            EXPECT_EQ(record.DarkModeColorsFrom[0], wxColour(0, 0, 0));
            EXPECT_EQ(record.DarkModeColorsTo[0], wxColour(255, 255, 255));
        }
    }
}

// The corner is copied without a range check, so code that reads StockOverlayPos has to cope with
// values such as 7, 0 and -1.
TEST_F(PaneCustomization, CornerOutsideOneToFourPassesUnchanged)
{
    for (int corner : {7, 0, -1}) {
        gGenerationPaneOverlayPos = corner;
        vxIconCustomization record;
        GetCurrentIconCustomization(record);
        EXPECT_EQ(record.StockOverlayPos, corner);
    }
}

// The single selected item of the current collection.
class CollectionIcon : public SelectionGlobals {
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "collection");
        view = new VxIconCollectionView(frame, wxID_ANY);
        vxIconCustomization top;
        top.StockOverlayPos = 1;
        view->AddIconToCollection("First", "home.vxvi", "add.vxvi", "Fam", "Set", false, top, -1);
        view->AddIconToCollection("Second", "star.vxvi", "", "Fam", "Set", false,
                                  vxIconCustomization(), -1);
        // Returns the member at the time of each call. It starts as null, which stands for no open
        // document, and a test turns the collection on by assigning current.
        VxSetCurrentCollectionFunction([this] { return current; });
    }
    void TearDown() override
    {
        // The function holds this fixture's address, so it is taken out before the fixture goes
        // away.
        VxSetCurrentCollectionFunction({});
        frame->Destroy();
        SelectionGlobals::TearDown();
    }

    wxFrame* frame = nullptr;
    VxIconCollectionView* view = nullptr;
    VxIconCollectionView* current = nullptr;
};

TEST_F(CollectionIcon, OnlyExactlyOneSelectedItemCounts)
{
    wxString name = "n", icon = "i", overlay = "o", family = "f", set = "s";
    vxIconCustomization record;
    // Differs from the 255 expected after a successful call, so the check can tell a record left
    // alone from one that was overwritten.
    record.Opacity = 7;
    const auto untouched = [&] {
        return name + icon + overlay + family + set == "niofs" && record.Opacity == 7;
    };

    EXPECT_FALSE(GetCurrentCollectionIcon(name, icon, overlay, family, set, record));   // no document
    EXPECT_TRUE(untouched());
    current = view;
    view->ClearSelections();
    EXPECT_FALSE(GetCurrentCollectionIcon(name, icon, overlay, family, set, record));
    // Two selected items are refused just as none are; the call does not fall back to the first of
    // them.
    view->Select(0, true);
    view->Select(1, true);
    EXPECT_FALSE(GetCurrentCollectionIcon(name, icon, overlay, family, set, record));
    EXPECT_TRUE(untouched());

    view->Select(1, false);
    ASSERT_TRUE(GetCurrentCollectionIcon(name, icon, overlay, family, set, record));
    EXPECT_EQ(name, "First");
    EXPECT_EQ(icon, "home.vxvi");
    EXPECT_EQ(overlay, "add.vxvi");
    EXPECT_EQ(family, "Fam");
    EXPECT_EQ(set, "Set");
    EXPECT_EQ(record.StockOverlayPos, 1);
    // The item was added with only its overlay position set, so 255 replaces the caller's 7: the
    // whole record comes from the item.
    EXPECT_EQ(record.Opacity, 255);
}
