// Style sheets and style attributes folded into attributes: presentation
// attribute < sheet rule < style attribute, type selectors by element kind.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// The body may hold several siblings and style elements in any order, since the element is looked
// up by its id. Because of that, each expected text includes the id as well.
struct StyleCase
{
    const char* name;
    const char* body;     // inside <svg>; the element under test has id "t"
    const char* expected; // its attributes afterwards
};

// An id rule wins over a later type rule, and at equal weight the order in the sheet decides, not
// the order in the class attribute: b comes last in the sheet, so blue wins. Importance reverses
// the usual winner unless both sides have it. Circles count as ellipses, so a circle after an
// ellipse is not the first of its type. 2n+1 matches positions 1 and 3. Matching is finished
// before values are folded in, so a fill set by a rule does not trigger [fill=red]. One unreadable
// selector costs just its own rule.
const StyleCase kCases[] = {
    {"PresentationAttributeAlone", "<rect id='t' fill='blue'/>", "id=\"t\" fill=\"blue\""},
    {"SheetBeatsPresentationAttribute", "<style>rect{fill:red}</style><rect id='t' fill='blue'/>",
     "id=\"t\" fill=\"red\""},
    {"StyleAttributeBeatsSheet", "<style>#t{fill:red}</style><rect id='t' style='fill:green'/>",
     "id=\"t\" fill=\"green\""},
    {"MoreSpecificRuleWins", "<style>#t{fill:red} rect{fill:blue}</style><rect id='t'/>", "id=\"t\" fill=\"red\""},
    {"LaterRuleWinsAtEqualSpecificity", "<style>.a{fill:red} .b{fill:blue}</style><rect id='t' class='b a'/>",
     "id=\"t\" class=\"b a\" fill=\"blue\""},
    {"ImportantSheetRuleBeatsStyleAttribute",
     "<style>rect{fill:red !important}</style><rect id='t' style='fill:green'/>", "id=\"t\" fill=\"red\""},
    {"ImportantStyleAttributeBeatsImportantRule",
     "<style>rect{fill:red!important}</style><rect id='t' style='fill:green ! important'/>",
     "id=\"t\" fill=\"green\""},
    {"CircleSelectorMatchesNoElement", "<style>circle{fill:red}</style><circle id='t' fill='blue'/>",
     "id=\"t\" fill=\"blue\""},
    {"EllipseSelectorMatchesCircles", "<style>ellipse{fill:red}</style><circle id='t'/>", "id=\"t\" fill=\"red\""},
    {"ASelectorMatchesGroups", "<style>a{fill:red}</style><g id='t'/>", "id=\"t\" fill=\"red\""},
    {"FirstOfTypeCountsCirclesWithEllipses",
     "<style>ellipse:first-of-type{fill:red}</style><ellipse/><circle id='t'/>", "id=\"t\""},
    {"LastOfTypeCountsCirclesWithEllipses",
     "<style>circle:last-of-type, ellipse:last-of-type{fill:red}</style><ellipse/><rect/><circle id='t'/>",
     "id=\"t\" fill=\"red\""},
    {"OnlyOfTypeCountsCirclesWithEllipses",
     "<style>ellipse:only-of-type{fill:red}</style><g><circle id='t'/><ellipse/></g>", "id=\"t\""},
    {"NthChild", "<style>rect:nth-child(2n+1){fill:red}</style><g><rect/><rect/><rect id='t'/></g>",
     "id=\"t\" fill=\"red\""},
    {"DescendantCombinator", "<style>g rect{fill:red}</style><g><g><rect id='t'/></g></g>", "id=\"t\" fill=\"red\""},
    {"ChildCombinator", "<style>svg > rect{fill:red}</style><g><rect id='t'/></g>", "id=\"t\""},
    {"AdjacentCombinator", "<style>line + rect{fill:red}</style><line/><rect id='t'/>", "id=\"t\" fill=\"red\""},
    {"SiblingCombinator", "<style>line ~ rect{fill:red}</style><line/><path/><rect id='t'/>",
     "id=\"t\" fill=\"red\""},
    {"NotPseudoClass", "<style>rect:not(.x){fill:red}</style><rect id='t' class='x'/>", "id=\"t\" class=\"x\""},
    {"AttributeSelector", "<style>[fill=blue]{stroke:red}</style><rect id='t' fill='blue'/>",
     "id=\"t\" fill=\"blue\" stroke=\"red\""},
    {"SelectorsSeeAttributesAsWritten", "<style>rect{fill:red} [fill=red]{stroke:blue}</style><rect id='t'/>",
     "id=\"t\" fill=\"red\""},
    {"SheetAfterTheElementApplies", "<rect id='t'/><style>rect{fill:red}</style>", "id=\"t\" fill=\"red\""},
    {"SheetsAreGathered", "<style>rect{fill:red}</style><rect id='t'/><style>#t{stroke:blue}</style>",
     "id=\"t\" fill=\"red\" stroke=\"blue\""},
    {"UnreadableSelectorDropsItsRule", "<style>rect::before{fill:red} rect{stroke:blue}</style><rect id='t'/>",
     "id=\"t\" stroke=\"blue\""},
    {"AtRulesAreSkipped",
     "<style>@import url(x.css); @media print{rect{fill:red}} rect{stroke:blue}</style><rect id='t'/>",
     "id=\"t\" stroke=\"blue\""},
    {"CommentsAndCdata", "<style><![CDATA[/* rect{fill:blue} */ rect{fill:red}]]></style><rect id='t'/>",
     "id=\"t\" fill=\"red\""},
    {"NamesStyleMayNotSetAreDropped", "<style>rect{x1:5; id:q; points:1 2; filter:none}</style><rect id='t'/>",
     "id=\"t\""},
    {"GeometryProperties", "<circle id='t' style='cx:5;r:2'/>", "id=\"t\" cx=\"5\" r=\"2\""},
    {"QuotedSemicolonStaysInTheValue", "<text id='t' style=\"font-family:'a;b'; FILL : red\"/>",
     "id=\"t\" font-family=\"'a;b'\" fill=\"red\""},
};

// The case as the test listing names it.
void PrintTo(const StyleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Carries one row per test, so each cascade rule passes or fails under its own name.
class StyleFolding : public ::testing::TestWithParam<StyleCase> {};

TEST_P(StyleFolding, FoldsIntoAttributes)
{
    // Folding is done by the time the load returns, after the whole document is read; a sheet
    // placed behind the element therefore still applies.
    const auto doc = Load(std::string("<svg>") + GetParam().body + "</svg>");
    ASSERT_TRUE(doc);
    const SVGElement* t = ById(*doc, "t");
    // Stops the test here when the id is not found, because the next line dereferences the
    // pointer.
    ASSERT_NE(t, nullptr);
    // The full attribute list is compared, not just the property in question. This also catches
    // names that style may not set, such as x1 or points, and shows that the style attribute is
    // gone once its declarations have become attributes.
    EXPECT_EQ(Attributes(*t), GetParam().expected);
}

// The row names become test names, so two rows with the same name would clash when the suite is
// registered.
INSTANTIATE_TEST_SUITE_P(Rules, StyleFolding, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
