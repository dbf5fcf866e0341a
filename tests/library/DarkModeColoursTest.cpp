/*
 * Checks the recolouring of icons for dark mode from the bottom up: the distance between two
 * colours, the choice of the nearest pair, and the rewriting of fills and strokes in an SVG
 * document. The "from" and "to" lists are matched by index, so entry 0 of one belongs to entry 0
 * of the other. The document cases lean on the tie that the distance test establishes.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "SvgTestDocuments.h"
#include "library/DarkModeColours.h"

namespace {

// Keeps the order of the texts, which matters because the position links a "from" colour to its
// "to" colour and decides ties.
ArrayOfColour Colours(const std::vector<const char*>& texts)
{
    ArrayOfColour colours;
    for (const char* text : texts)
        colours.Add(wxColour(text));
    return colours;
}

TEST(DarkModeDistance, RedmeanInIntegers)
{
    // Green has the fixed weight 4, so a difference of 255 gives the root of 4 * 255 * 255, which
    // is 510.
    EXPECT_DOUBLE_EQ(ColourDistance(wxColour(0, 255, 0), wxColour(0, 0, 0)), 510);
    EXPECT_DOUBLE_EQ(ColourDistance(wxColour(0, 0, 0), wxColour(0, 255, 0)), 510);
    // Each channel differs by 51, squared 2601. The red mean is 25 in integers, so red gives 537 *
    // 2601 / 256 = 5456, green 10404 and blue 742 * 2601 / 256 = 7538, each cut to an integer:
    // 23398 in all.
    EXPECT_DOUBLE_EQ(ColourDistance(wxColour("#333333"), wxColour("#000000")), std::sqrt(23398.0));
    // With a red mean of 76 the parts are 5974, 10404 and 7020, again 23398. This makes #333333
    // exactly as far from black as from #666666, the tie used below.
    EXPECT_DOUBLE_EQ(ColourDistance(wxColour("#333333"), wxColour("#666666")), std::sqrt(23398.0));
    EXPECT_DOUBLE_EQ(ColourDistance(wxColour(10, 20, 30), wxColour(10, 20, 30)), 0);
}

TEST(DarkModeMapping, NearestFromColourFirstOnTies)
{
    ArrayOfColour from = Colours({"#000000", "#666666"});
    ArrayOfColour to = Colours({"#FFFFFF", "#CCCCCC"});
    EXPECT_EQ(ApplyColorTransformations(wxColour("#333333"), from, to), wxColour("#FFFFFF"));
    // Each channel is 6 away from #666666 but 96 from black, so the second pair wins.
    EXPECT_EQ(ApplyColorTransformations(wxColour("#606060"), from, to), wxColour("#CCCCCC"));
    ArrayOfColour none;
    EXPECT_EQ(ApplyColorTransformations(wxColour("#123456"), none, none), wxColour("#123456"));
    // A "from" colour without a partner takes no part.
    ArrayOfColour shortTo = Colours({"#FFFFFF"});
    // Even an exact match with #666666 loses, because index 1 has no "to" colour and black is the
    // one candidate left.
    EXPECT_EQ(ApplyColorTransformations(wxColour("#666666"), from, shortTo), wxColour("#FFFFFF"));
}

struct Case {
    const char* name;
    std::vector<const char*> from;
    std::vector<const char*> to;
    const char* body;
    const char* expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case; failures
// then show the name instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class DarkModeDocument : public ::testing::TestWithParam<Case> {};

TEST_P(DarkModeDocument, MapsFillsAndStrokes)
{
    const Case& c = GetParam();
    auto document = svgtest::Svg(c.body);
    ASSERT_TRUE(document);
    ArrayOfColour from = Colours(c.from);
    ArrayOfColour to = Colours(c.to);
    TransformSvgColors(document.get(), from, to);
    // An exact text comparison, so attribute order counts: the "single pair" case is written with
    // stroke before fill but expected as d, fill, stroke.
    EXPECT_EQ(svgtest::Body(*document), c.expected);
}

// The gradient case puts black second, so that reading the reference as black gives #222222 and
// not merely the first pair. In the short form case #333 must equal #333333 to land on #010101.
INSTANTIATE_TEST_SUITE_P(
    Table, DarkModeDocument,
    ::testing::Values(
        Case{"tie goes to the first pair", {"#000000", "#666666"}, {"#FFFFFF", "#CCCCCC"},
             "<path fill=\"#333333\"/>", "<path fill=\"#FFFFFF\"/>"},
        Case{"single pair maps everything", {"#000000"}, {"#FFFFFF"},
             "<g fill=\"#FF0000\"><path stroke=\"#00FF00\" fill=\"#0000FF\" d=\"M0 0\"/></g>",
             "<g fill=\"#FFFFFF\"><path d=\"M0 0\" fill=\"#FFFFFF\" stroke=\"#FFFFFF\"/></g>"},
        Case{"none and empty stay", {"#000000"}, {"#FFFFFF"},
             "<path fill=\"none\" stroke=\"\"/>", "<path fill=\"none\" stroke=\"\"/>"},
        Case{"short form maps like the long form", {"#333333", "#EEEEEE"}, {"#010101", "#020202"},
             "<path fill=\"#333\"/><path fill=\"#eee\"/>", "<path fill=\"#010101\"/><path fill=\"#020202\"/>"},
        Case{"gradient reference reads as black", {"#FFFFFF", "#000000"}, {"#111111", "#222222"},
             "<path fill=\"url(#g)\"/>", "<path fill=\"#222222\"/>"},
        Case{"stops and styles are not mapped", {"#000000"}, {"#FFFFFF"},
             "<linearGradient><stop stop-color=\"#000000\" style=\"fill:#000000\"/></linearGradient>",
             "<linearGradient><stop stop-color=\"#000000\" style=\"fill:#000000\"/></linearGradient>"},
        Case{"upper-case hexadecimal", {"#000000"}, {"#CCDDEE"},
             "<path fill=\"#123456\"/>", "<path fill=\"#CCDDEE\"/>"},
        Case{"no pairs, no change", {}, {},
             "<path fill=\"#123456\"/>", "<path fill=\"#123456\"/>"}));

TEST(DarkModeDocument, NodePassStartsBelowTheNode)
{
    // The root has the same fill as its child, so the root's unchanged colour shows that the pass
    // skips the node it is given.
    auto document = svgtest::Parse("<svg fill=\"#000000\"><path fill=\"#000000\"/></svg>");
    ArrayOfColour from = Colours({"#000000"});
    ArrayOfColour to = Colours({"#FFFFFF"});
    DoXmlChildrenAsTransformColors(document->GetRoot(), from, to);
    EXPECT_EQ(svgtest::Markup(document->GetRoot()), "<svg fill=\"#000000\"><path fill=\"#FFFFFF\"/></svg>");
}

} // namespace
