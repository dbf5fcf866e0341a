/*
 * Runs SVG recolouring passes over small document bodies and compares the resulting markup as
 * text. Each table row pairs an input body with a Pass, a callable built by one of the factories
 * Colorize, RemoveWhite, Background or Stroke, which bind the settings so that one test body can
 * drive different library functions. The pass edits the parsed document in place and the body is
 * then written out again, so attribute order counts as well as values. The tests at the end call
 * the colour functions directly and repeat the stroke pass under a locale with a decimal comma.
 */
#include <functional>

#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "SvgTestDocuments.h"
#include "library/SvgRecolouring.h"

namespace {

// A pass over the document, with the transparent-areas preference.
using Pass = std::function<void(wxXmlDocument*, bool)>;

// The text members point at string literals, so rows can be copied freely without owning anything.
struct Case {
    const char* name;
    // Handed to each pass, but of the factories below only Colorize forwards it; for the others
    // either value gives the same result.
    bool transparentAreas;
    Pass pass;
    const char* body;
    // Compared character for character, so attributes must stand in the order they are written
    // out: one that a pass rewrites comes after those it left alone.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class SvgRecolourPass : public ::testing::TestWithParam<Case> {};

// One body serves the suites below; what differs between them is the callable stored in the row.
TEST_P(SvgRecolourPass, RewritesPaint)
{
    const Case& c = GetParam();
    auto document = svgtest::Svg(c.body);
    // Ends the test if the body did not parse, since the following lines dereference the pointer.
    ASSERT_TRUE(document);
    c.pass(document.get(), c.transparentAreas);
    EXPECT_EQ(svgtest::Body(*document), c.expected);
}

// 60 is 0x3C, so paint replaced by this colour reads #3C3C3C in the expected texts.
const wxColour kGrey(60, 60, 60);

// Mode and colour are captured by value because the lambda runs after this call has returned, when
// the parameters no longer exist. The library function takes the colour before the mode, the
// reverse of the order here.
Pass Colorize(int mode, wxColour colour = kGrey)
{
    return [mode, colour](wxXmlDocument* d, bool transparent) {
        TransformSvgColorize(d, colour, mode, transparent);
    };
}

// The flag is accepted and ignored, only to fit the signature of Pass.
Pass RemoveWhite()
{
    return [](wxXmlDocument* d, bool) { TransformSvgRemoveWhiteFill(d); };
}

// The three channels differ on purpose: a mixed-up channel order would no longer give #010203.
Pass Background(bool show, bool colorize)
{
    return [show, colorize](wxXmlDocument* d, bool) { TransformSvgBackground(d, show, colorize, wxColour(1, 2, 3)); };
}

Pass Stroke(double width)
{
    return [width](wxXmlDocument* d, bool) { TransformSvgStroke(d, width); };
}

// Modes 0 and 3 paint with the target colour; -1 and 4 leave the document alone. With transparent
// areas on, mode 0 turns near-white into a hole: #F0F0F0 counts as white, #EFEFEF does not. A
// white shape with no other paint is deleted, while one with a black stroke gets fill none and
// keeps a recoloured outline. A group with a white fill is deleted whole, so the red path inside
// it goes too. Mode 3 keeps white and passes over ids beginning with b, including what such a
// group holds.
INSTANTIATE_TEST_SUITE_P(
    Monochrome, SvgRecolourPass,
    ::testing::Values(
        Case{"colour replaces paint, white goes", true, Colorize(0),
             "<rect fill=\"#FF0000\"/><rect fill=\"#FFFFFF\"/>", "<rect fill=\"#3C3C3C\"/>"},
        Case{"gradient reference is painted", true, Colorize(0),
             "<path fill=\"url(#g)\"/>", "<path fill=\"#3C3C3C\"/>"},
        Case{"white kept without transparent areas", false, Colorize(0),
             "<rect fill=\"#FF0000\"/><rect fill=\"#FFFFFF\"/>", "<rect fill=\"#3C3C3C\"/><rect fill=\"#FFFFFF\"/>"},
        Case{"white kept in background mode", true, Colorize(3),
             "<rect fill=\"#FFFFFF\"/>", "<rect fill=\"#FFFFFF\"/>"},
        Case{"stroke none stays", true, Colorize(0),
             "<path fill=\"#333333\" stroke=\"none\"/>", "<path stroke=\"none\" fill=\"#3C3C3C\"/>"},
        Case{"white fill with stroke becomes an outline", true, Colorize(0),
             "<path fill=\"#F0F0F0\" stroke=\"#000000\"/>", "<path fill=\"none\" stroke=\"#3C3C3C\"/>"},
        Case{"white fill with stroke kept without transparent areas", false, Colorize(0),
             "<path fill=\"#F0F0F0\" stroke=\"#000000\"/>", "<path fill=\"#F0F0F0\" stroke=\"#3C3C3C\"/>"},
        Case{"white stroke dropped", true, Colorize(0),
             "<path fill=\"#FF0000\" stroke=\"#FFFFFF\"/>", "<path fill=\"#3C3C3C\" stroke=\"none\"/>"},
        Case{"white stroke kept in background mode", true, Colorize(3),
             "<path fill=\"#FF0000\" stroke=\"#FFFFFF\"/>", "<path stroke=\"#FFFFFF\" fill=\"#3C3C3C\"/>"},
        Case{"both paints", true, Colorize(0),
             "<path stroke=\"#00FF00\" fill=\"#FF0000\" d=\"M0 0\"/>",
             "<path d=\"M0 0\" fill=\"#3C3C3C\" stroke=\"#3C3C3C\"/>"},
        Case{"only white paints go", true, Colorize(0),
             "<path fill=\"#FFFFFF\" stroke=\"#FFFFFF\"/><path stroke=\"#F5F5F5\"/><path fill=\"#EFEFEF\"/>",
             "<path fill=\"#3C3C3C\"/>"},
        Case{"nomono deleted with transparent areas", true, Colorize(0),
             "<path id=\"nomono1\" fill=\"#FF0000\"/><path fill=\"#FF0000\"/>", "<path fill=\"#3C3C3C\"/>"},
        Case{"nomono kept without transparent areas", false, Colorize(3),
             "<path id=\"nomono\" fill=\"#FF0000\"/>", "<path id=\"nomono\" fill=\"#FF0000\"/>"},
        Case{"background mode skips every id beginning with b", true, Colorize(3),
             "<g id=\"bg\"><path fill=\"#FF0000\"/></g><path id=\"b\" fill=\"#00FF00\"/><path id=\"x\" fill=\"#00FF00\"/>",
             "<g id=\"bg\"><path fill=\"#FF0000\"/></g><path id=\"b\" fill=\"#00FF00\"/><path id=\"x\" fill=\"#3C3C3C\"/>"},
        Case{"ids beginning with b are painted in mode 0", true, Colorize(0),
             "<path id=\"bg\" fill=\"#00FF00\"/>", "<path id=\"bg\" fill=\"#3C3C3C\"/>"},
        Case{"unpainted group is entered", true, Colorize(0),
             "<g><path fill=\"#00FF00\"/><path fill=\"#FFFFFF\"/></g>", "<g><path fill=\"#3C3C3C\"/></g>"},
        Case{"white group goes with its content", true, Colorize(0),
             "<g fill=\"#FFFFFF\"><path fill=\"#FF0000\"/></g><path fill=\"#FF0000\"/>", "<path fill=\"#3C3C3C\"/>"},
        Case{"other modes change nothing", true, Colorize(-1),
             "<path fill=\"#FF0000\"/>", "<path fill=\"#FF0000\"/>"},
        Case{"mode 4 changes nothing", true, Colorize(4),
             "<path fill=\"#FFFFFF\"/>", "<path fill=\"#FFFFFF\"/>"}));

// The white limit is again between #EFEFEF and #F0F0F0 and holds per channel: rgb(255, 255, 200)
// stays because its blue is too low, and an alpha of 0.5 does not save rgba(250, 250, 250, 0.5).
// The two paints are not treated alike. A white fill beside a stroke attribute, even stroke none,
// becomes fill none and the shape remains; a white stroke beside fill none, or beside a white
// fill, removes the shape.
INSTANTIATE_TEST_SUITE_P(
    WhiteRemoval, SvgRecolourPass,
    ::testing::Values(
        Case{"white fill goes", true, RemoveWhite(),
             "<path fill=\"#FFFFFF\"/><path fill=\"#F0F0F0\"/><path fill=\"#EFEFEF\"/>",
             "<path fill=\"#EFEFEF\"/>"},
        Case{"white fill with stroke becomes none", false, RemoveWhite(),
             "<path fill=\"#FFFFFF\" stroke=\"#000000\"/>", "<path stroke=\"#000000\" fill=\"none\"/>"},
        Case{"a stroke of none keeps the shape", false, RemoveWhite(),
             "<path fill=\"#FFFFFF\" stroke=\"none\"/>", "<path stroke=\"none\" fill=\"none\"/>"},
        Case{"white stroke becomes none", false, RemoveWhite(),
             "<path fill=\"#FF0000\" stroke=\"#FFFFFF\"/>", "<path fill=\"#FF0000\" stroke=\"none\"/>"},
        Case{"white stroke without fill goes", false, RemoveWhite(),
             "<path fill=\"none\" stroke=\"#FFFFFF\"/><path stroke=\"#FFFFFF\" fill=\"#FFFFFF\"/>", ""},
        Case{"nomono always goes", false, RemoveWhite(),
             "<path id=\"nomono_2\" fill=\"#000000\"/><g><path fill=\"#FFFFFF\"/><path fill=\"#000000\"/></g>",
             "<g><path fill=\"#000000\"/></g>"},
        Case{"white in every colour syntax goes", false, RemoveWhite(),
             "<path fill=\"WHITE\"/><path fill=\"rgb(100%, 100%, 100%)\"/><path fill=\"hsl(0, 0%, 100%)\"/>"
             "<path fill=\"#FFFF\"/><path fill=\"rgba(250, 250, 250, 0.5)\"/><path fill=\"rgb(255, 255, 200)\"/>",
             "<path fill=\"rgb(255, 255, 200)\"/>"},
        Case{"other paints stay", false, RemoveWhite(),
             "<path fill=\"url(#g)\" stroke=\"#000000\"/>", "<path fill=\"url(#g)\" stroke=\"#000000\"/>"}));

// Mode 1 takes the hue from the target and the lightness from the source. Pure red has lightness
// 50%, as has the target (0, 128, 255), so it becomes #0080FF, while black and white stay as they
// are. With a grey target there is no saturation and red turns into #7F7F7F. A gradient reference
// is kept and its stops are shaded instead; a stop coloured by its style gets an added stop-color
// attribute, and the style text stays. The id nocolorize has no effect in this mode.
INSTANTIATE_TEST_SUITE_P(
    Shade, SvgRecolourPass,
    ::testing::Values(
        Case{"lightness kept with target hue", true, Colorize(1, wxColour(0, 128, 255)),
             "<path fill=\"#000000\" stroke=\"#FFFFFF\"/><path fill=\"#FF0000\"/><path fill=\"#F00\"/>",
             "<path fill=\"#000000\" stroke=\"#FFFFFF\"/><path fill=\"#0080FF\"/><path fill=\"#0080FF\"/>"},
        Case{"colours in every syntax keep their lightness", true, Colorize(1, wxColour(0, 128, 255)),
             "<path fill=\"Red\"/><path fill=\"rgb(255, 0, 0)\"/><path fill=\"hsl(120, 100%, 50%)\"/>",
             "<path fill=\"#0080FF\"/><path fill=\"#0080FF\"/><path fill=\"#0080FF\"/>"},
        Case{"grey target gives greys", true, Colorize(1, wxColour(128, 128, 128)),
             "<path fill=\"#FF0000\"/>", "<path fill=\"#7F7F7F\"/>"},
        Case{"gradient reference kept, stops shaded", true, Colorize(1, wxColour(0, 128, 255)),
             "<linearGradient id=\"g\" fill=\"#FF0000\"><stop stop-color=\"#FF0000\"/>"
             "<stop style=\"stop-color:#000000;stop-opacity:1\"/></linearGradient>"
             "<path fill=\"url(#g)\" stroke=\"none\"/>",
             "<linearGradient id=\"g\" fill=\"#FF0000\"><stop stop-color=\"#0080FF\"/>"
             "<stop style=\"stop-color:#000000;stop-opacity:1\" stop-color=\"#000000\"/></linearGradient>"
             "<path fill=\"url(#g)\" stroke=\"none\"/>"},
        Case{"descendants are shaded", true, Colorize(1, wxColour(0, 128, 255)),
             "<g stroke=\"#FF0000\"><path id=\"nocolorize\" fill=\"#FF0000\"/></g>",
             "<g stroke=\"#0080FF\"><path id=\"nocolorize\" fill=\"#0080FF\"/></g>"}));

// Mode 2 leaves white, black, grey and gradient references alone and repaints the rest, fill and
// stroke separately. Here an id beginning with nocolorize does protect an element and its
// descendants, while the same orange path in the neighbouring group is changed.
INSTANTIATE_TEST_SUITE_P(
    ColouredParts, SvgRecolourPass,
    ::testing::Values(
        Case{"only coloured paint changes", true, Colorize(2, wxColour(0, 128, 255)),
             "<path fill=\"#FFFFFF\"/><path fill=\"#000000\"/><path fill=\"#808080\"/><path fill=\"url(#g)\"/>"
             "<path fill=\"#FF8000\" stroke=\"#F80\"/>",
             "<path fill=\"#FFFFFF\"/><path fill=\"#000000\"/><path fill=\"#808080\"/><path fill=\"url(#g)\"/>"
             "<path fill=\"#0080FF\" stroke=\"#0080FF\"/>"},
        Case{"nocolorize kept with its content", true, Colorize(2, wxColour(0, 128, 255)),
             "<g id=\"nocolorize_1\" fill=\"#FF8000\"><path fill=\"#FF8000\"/></g><g><path fill=\"#FF8000\"/></g>",
             "<g id=\"nocolorize_1\" fill=\"#FF8000\"><path fill=\"#FF8000\"/></g><g><path fill=\"#0080FF\"/></g>"}));

// An element counts as background if its id is b, or b followed by an underscore as in b_1_; bx is
// an ordinary id. Hiding reaches into groups and can leave an empty one behind. Colouring stops at
// the first match on the way down: b_2 gets the fill, but the b nested in it keeps #FF0000.
INSTANTIATE_TEST_SUITE_P(
    BackgroundElements, SvgRecolourPass,
    ::testing::Values(
        Case{"hidden", true, Background(false, true),
             "<rect id=\"b\" fill=\"#FFFFFF\"/><rect id=\"b_1_\"/><rect id=\"bx\"/><g><rect id=\"b\"/></g>",
             "<rect id=\"bx\"/><g/>"},
        Case{"coloured", true, Background(true, true),
             "<rect fill=\"#FFFFFF\" id=\"b\"/><g id=\"b_2\"><rect id=\"b\" fill=\"#FF0000\"/></g><rect id=\"bx\" fill=\"#FF0000\"/>",
             "<rect id=\"b\" fill=\"#010203\"/><g id=\"b_2\" fill=\"#010203\"><rect id=\"b\" fill=\"#FF0000\"/></g>"
             "<rect id=\"bx\" fill=\"#FF0000\"/>"},
        Case{"shown unchanged", true, Background(true, false),
             "<rect id=\"b\" fill=\"#FFFFFF\"/>", "<rect id=\"b\" fill=\"#FFFFFF\"/>"}));

// A width is replaced by the given value, not multiplied, and only where a stroke-width attribute
// exists; one given in a style is left alone. Nested elements are reached as well, and the number
// is printed with six decimals, so 1.5 reads 1.500000. A width of 0 means no change.
INSTANTIATE_TEST_SUITE_P(
    StrokeWidth, SvgRecolourPass,
    ::testing::Values(
        Case{"zero changes nothing", true, Stroke(0),
             "<path stroke-width=\"2\"/>", "<path stroke-width=\"2\"/>"},
        Case{"existing widths only", true, Stroke(1.5),
             "<path stroke-width=\"2\" stroke=\"#000000\"/><path stroke=\"#000000\" style=\"stroke-width:3\"/>"
             "<g stroke-width=\"4\"><path stroke-width=\"5\"/></g>",
             "<path stroke=\"#000000\" stroke-width=\"1.500000\"/><path stroke=\"#000000\" style=\"stroke-width:3\"/>"
             "<g stroke-width=\"1.500000\"><path stroke-width=\"1.500000\"/></g>"},
        Case{"tenfold", true, Stroke(15), "<path stroke-width=\"2\"/>", "<path stroke-width=\"15.000000\"/>"}));

// A paint counts as coloured when its channels lie far enough apart. The limit falls between a
// spread of 50 and one of 52: #320000 has red 50 and gives false, #340000 has red 52 and gives
// true. Text that gives no fixed colour, such as url(#g), none or currentColor, is not coloured.
TEST(SvgColourFunctions, ColouredTest)
{
    struct Case {
        const char* paint;
        bool coloured;
    };
    const Case cases[] = {
        {"#FF8000", true}, {"#F80", true},     {"#FFFFFF", false}, {"#000000", false},
        {"#808080", false}, {"url(#g)", false}, {"none", false},   {"#340000", true},
        {"#320000", false}, {"red", true},
        // Colours as style sheets write them.
        {"RED", true}, {"hsl(30, 100%, 50%)", true}, {"rgba(255, 128, 0, 0.5)", true},
        {"Gray", false}, {"rgb(100%, 100%, 100%)", false}, {"currentColor", false},
    };
    // A mismatch does not end the loop, so the streamed paint is needed to tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(IsHtmlColorColoured(c.paint), c.coloured) << c.paint;
}

// Unreadable paint yields black instead of an error. The target's own lightness matters too: white
// shaded towards black gives #7F7F7F, whereas towards (0, 128, 255) it stays white in the Shade
// rows above.
TEST(SvgColourFunctions, ShadeOfUnreadablePaintIsShadeOfBlack)
{
    EXPECT_EQ(ColorizeShadeHtmlColor("url(#g)", wxColour(0, 128, 255)), "#000000");
    EXPECT_EQ(ColorizeShadeHtmlColor("#FFFFFF", wxColour(0, 0, 0)), "#7F7F7F");
}

TEST(SvgStrokeWidthLocale, WidthKeepsThePoint)
{
    // Set up before the pass runs, because number formatting that follows the locale would write
    // 1,500000, which SVG does not read as one number.
    CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    auto document = svgtest::Svg("<path stroke-width=\"2\"/>");
    TransformSvgStroke(document.get(), 1.5);
    EXPECT_EQ(svgtest::Body(*document), "<path stroke-width=\"1.500000\"/>");
}

} // namespace
