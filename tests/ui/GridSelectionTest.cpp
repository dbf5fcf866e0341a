/*
 * Pins down the grid's click, keyboard and scrolling rules without creating a window. Clicks go
 * through a selection object that carries anchor, focus and selection order from one call to the
 * next, while key and scroll targets come from free functions that get their whole input as
 * arguments. Tables of named cases feed the parameterised tests; separate tests cover a shrunken
 * grid, inserted and deleted items, and items taller than the view.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <wx/defs.h>

#include "ui/GridSelection.h"

namespace {

// One step of a click sequence; an index of -1 stands for a click outside the items.
struct Click {
    int index;
    bool command;
    bool shift;
};

// The clicks run in order on one fresh selection, and the expectations describe the state after
// the last of them.
struct ClickCase {
    const char* name;
    bool multiple;
    std::vector<Click> clicks;
    std::vector<int> selection; // in the order selected
    int anchor;
    int focus;
    std::vector<int> lastTouched;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class GridClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(GridClicks, FollowTheClickRule)
{
    const ClickCase& c = GetParam();
    vxGridSelection selection;
    std::vector<int> touched;
    // The result is overwritten on each pass, so only the items reported by the last click are
    // compared. The final argument, 10, is the item count.
    for (const Click& click : c.clicks)
        touched = selection.Click(click.index, click.command, click.shift, c.multiple, 10);
    EXPECT_EQ(selection.Selections(), c.selection);
    EXPECT_EQ(selection.Anchor(), c.anchor);
    EXPECT_EQ(selection.Focus(), c.focus);
    EXPECT_EQ(touched, c.lastTouched);
}

// A shift run lists its items from the anchor towards the click: anchor 6 and click 3 give 6, 5,
// 4, 3. The anchor stays at 6 while the focus moves to 3, so another shift click starts from the
// same place. A command click moves both, even when it deselects.
const ClickCase clickCases[] = {
    {"PlainClickSelectsAlone", true, {{2, false, false}, {5, false, false}}, {5}, 5, 5, {2, 5}},
    {"PlainClickOnASelectedOneKeepsOnlyIt", true,
     {{1, false, false}, {3, true, false}, {1, false, false}}, {1}, 1, 1, {1, 3}},
    {"CommandClickToggles", true, {{1, false, false}, {4, true, false}, {1, true, false}}, {4}, 1, 1, {1}},
    {"CommandWinsOverShift", true, {{1, false, false}, {4, true, true}}, {1, 4}, 4, 4, {4}},
    {"ShiftRunFromTheAnchorForwards", true, {{2, false, false}, {5, false, true}}, {2, 3, 4, 5}, 2, 5,
     {2, 3, 4, 5}},
    {"ShiftRunBackwards", true, {{6, false, false}, {3, false, true}}, {6, 5, 4, 3}, 6, 3, {6, 5, 4, 3}},
    {"SecondShiftClickReplacesTheRun", true, {{2, false, false}, {6, false, true}, {4, false, true}},
     {2, 3, 4}, 2, 4, {2, 3, 4}},
    {"ShiftWithoutAnchorSelectsOnlyTheItem", true, {{4, false, true}}, {4}, 4, 4, {4}},
    {"ShiftOnTheAnchorItself", true, {{4, false, false}, {4, false, true}}, {4}, 4, 4, {4}},
    {"SingleStyleIgnoresModifiers", false, {{1, false, false}, {4, true, true}}, {4}, 4, 4, {1, 4}},
    {"ClickOutsideDeselectsAllAndKeepsTheFocus", true, {{1, false, false}, {3, true, false}, {-1, false, false}},
     {}, 3, 3, {1, 3}},
    {"SelectionKeepsClickOrder", true, {{7, false, false}, {2, true, false}, {5, true, false}}, {7, 2, 5}, 5, 5,
     {5}},
};

// The case name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Grid, GridClicks, ::testing::ValuesIn(clickCases),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return info.param.name; });

TEST(GridSelection, AnchorOutsideTheGridSelectsOnlyTheItem)
{
    vxGridSelection selection;
    // Sets the anchor to 8 in a grid of 10; the next click passes a count of 5, which leaves that
    // anchor past the end.
    selection.Click(8, false, false, true, 10);
    // Items a shift click drops are repainted but not reported, as before.
    EXPECT_EQ(selection.Click(2, false, true, true, 5), std::vector<int>{2});
    EXPECT_EQ(selection.Selections(), std::vector<int>{2});
}

TEST(GridSelection, InsertAndDeleteKeepIndexesOnTheirItems)
{
    vxGridSelection selection;
    for (int index : {1, 4, 6})
        selection.Click(index, true, false, true, 10);
    // Items at or after the insertion point move up by one: 4 becomes 5 and 6 becomes 7, while 1
    // stays.
    selection.ItemInserted(4);
    EXPECT_EQ(selection.Selections(), (std::vector<int>{1, 5, 7}));
    EXPECT_EQ(selection.Focus(), -1);

    selection.Click(5, true, false, true, 10); // deselects 5, focus on 5
    selection.Click(7, true, false, true, 10);
    // The first click on 7 deselects it and this one selects it again, leaving 1 and 7 selected
    // with the focus on 7.
    selection.Click(7, true, false, true, 10);
    // Deleting 3 moves the selected 7 down to 6, but the focus index is not shifted with it.
    selection.ItemDeleted(3);
    EXPECT_EQ(selection.Selections(), (std::vector<int>{1, 6}));
    EXPECT_EQ(selection.Focus(), 7) << "a focus on another item stays where it is";
    selection.ItemDeleted(7);
    EXPECT_EQ(selection.Focus(), -1) << "the focus item is gone";
    EXPECT_EQ(selection.SortedSelections(), (std::vector<int>{1, 6}));
}

// A target of -1 means that the key moves nowhere.
struct KeyCase {
    const char* name;
    int key;
    int current;
    int target;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class GridKeys : public ::testing::TestWithParam<KeyCase> {};

// 11 items, 4 to a row, 2 rows showing:  0 1 2 3 / 4 5 6 7 / 8 9 10
TEST_P(GridKeys, MoveWithoutWrapping)
{
    EXPECT_EQ(vxGridKeyTarget(GetParam().key, GetParam().current, 11, 4, 2), GetParam().target);
}

// Single steps that would leave the items give -1: down from 7 would be 11, past the last index
// 10. Page keys move 2 rows of 4 and clamp instead, so 5 + 8 = 13 becomes 10 and 5 - 8 becomes 0.
const KeyCase keyCases[] = {
    {"RightInTheRow", WXK_RIGHT, 5, 6},      {"RightAtTheEndOfARowGoesOn", WXK_RIGHT, 3, 4},
    {"RightAtTheLastItem", WXK_RIGHT, 10, -1}, {"LeftAtTheFirstItem", WXK_LEFT, 0, -1},
    {"DownARow", WXK_DOWN, 5, 9},            {"DownIntoNoItem", WXK_DOWN, 7, -1},
    {"UpFromTheFirstRow", WXK_UP, 2, -1},    {"UpARow", WXK_UP, 6, 2},
    {"PageDownStopsAtTheEnd", WXK_PAGEDOWN, 5, 10}, {"PageDownTwoRows", WXK_PAGEDOWN, 1, 9},
    {"PageUpStopsAtTheStart", WXK_PAGEUP, 5, 0}, {"Home", WXK_HOME, 7, 0},
    {"End", WXK_END, 1, 10},                 {"OtherKey", WXK_TAB, 1, -1},
};

INSTANTIATE_TEST_SUITE_P(Grid, GridKeys, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Tops are in pixels, but position is in scroll units, with -1 for no scrolling needed.
struct ScrollCase {
    const char* name;
    int itemTop;
    int viewTop;
    bool preferTop;
    int position;
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }

class GridScrolling : public ::testing::TestWithParam<ScrollCase> {};

// Cells 100 high with 10 between rows, 250 pixel rows showing, units of 10.
TEST_P(GridScrolling, ShowsTheItem)
{
    vxGridScrollView view;
    view.itemTop = GetParam().itemTop;
    view.itemHeight = 100;
    view.viewTop = GetParam().viewTop;
    view.clientHeight = 250;
    view.rowStep = 110;
    view.pixelsPerUnit = 10;
    EXPECT_EQ(vxGridScrollPosition(view, GetParam().preferTop), GetParam().position);
}

// An item above the view aligns its top: 10 / 10 = 1. One below aligns its bottom: 450 + 100 - 250
// = 300 pixels, or 30 units, and one more unit gives 31.
const ScrollCase scrollCases[] = {
    {"AlreadyShowing", 120, 100, false, -1},
    {"BelowBringsItsBottomIn", 450, 100, false, 31},
    {"BelowWhenMovingBackwards", 450, 100, true, 31},
    {"AboveBringsItsTopIn", 10, 100, false, 1},
    {"AboveWhenMovingBackwards", 10, 100, true, 1},
    {"PartlyBelow", 300, 100, false, 16},
};

INSTANTIATE_TEST_SUITE_P(Grid, GridScrolling, ::testing::ValuesIn(scrollCases),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST(GridScrolling, TallerThanTheViewPrefersTheEdgeTheMoveComesFrom)
{
    vxGridScrollView view;
    // The item covers 50 to 450 and the view 100 to 300, so both edges stick out and the flag
    // decides: top 50 / 10 = 5, or bottom (450 - 200) / 10 + 1 = 26.
    view.itemTop = 50;
    view.itemHeight = 400;
    view.viewTop = 100;
    view.clientHeight = 200;
    view.rowStep = 410;
    view.pixelsPerUnit = 10;
    EXPECT_EQ(vxGridScrollPosition(view, true), 5);
    EXPECT_EQ(vxGridScrollPosition(view, false), 26);
    view.pixelsPerUnit = 0;
    EXPECT_EQ(vxGridScrollPosition(view, false), -1) << "no scrolling set up";
}

} // namespace
