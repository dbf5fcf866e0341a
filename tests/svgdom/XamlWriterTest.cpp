// The XAML Canvas writer: the worked rows, its two helpers, selection by
// ordinals and the numbers that end a call.
#include "SvgDomTestSupport.h"
#include "library/CommaLocale.h"
#include "svgdom/XamlWriter.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// One row of the writer's table: the body goes inside a bare svg element, the settings go to
// toXAML, and the result is compared as one whole string. Attribute order, spacing and line breaks
// therefore all count, and a change to any of them in the writer shows up here.
struct XamlCase
{
    const char* name;
    const char* body;
    // When set, the rows expect shorter text: #FF0000 becomes #f00, an opacity of 0.50 becomes .5,
    // a zero radius goes, and a path loses its x:Name.
    bool minify;
    int precision;
    // Has to end with a line break, because the test puts the closing Canvas tag straight after
    // it.
    const char* expected; // inside the root's Canvas
};

// Three rows worth tracing. Fill opacity .5 becomes the alpha byte 80 in #801A73E8. Dashes count
// in stroke thicknesses, so "2 1" under a stroke of 2 is written "1 .5". StrokedCircleGrows has
// radius 2 and stroke 1, so the box is 4 + 1 = 5 wide and starts at 5 - 2 - 0.5 = 2.5;
// RenderTransform works from the element's own corner, so scaling by 2 about the canvas origin
// needs the extra offset 2 x 2.5 - 2.5 = 2.5.
const XamlCase kRows[] = {
    {"CircleWithoutFill", "<circle cx='10' cy='20' r='5' fill='none'/>", false, 3,
     "<Ellipse Width=\"10\" Height=\"10\" Canvas.Left=\"5\" Canvas.Top=\"15\"/>\n"},
    {"PathMinified",
     "<path id='p1' d='M 0,0 L 10,10' fill='#FF0000' stroke='none' stroke-width='2.50' stroke-linecap='round'/>",
     true, 2,
     "<Path Data=\"F1 M0 0 L10 10\" Fill=\"#f00\"/>\n"},
    {"PathAsWritten",
     "<path id='p1' d='M 0,0 L 10,10' fill='#FF0000' stroke='none' stroke-width='2.50' stroke-linecap='round'/>",
     false, 2,
     "<Path Data=\"F1 M 0,0 L 10,10\" x:Name=\"p1\" Fill=\"#FF0000\"/>\n"},
    {"RectRadiusAsWritten", "<rect x='1' y='2' width='3' height='4' rx='0.0'/>", false, 3,
     "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"3\" Height=\"4\" RadiusX=\"0.0\" RadiusY=\"0.0\" "
     "Fill=\"#000000\"/>\n"},
    {"RectRadiusMinifiedAway", "<rect x='1' y='2' width='3' height='4' rx='0.0'/>", true, 3,
     "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"3\" Height=\"4\" Fill=\"#000\"/>\n"},
    {"LinearGradientBrush", "<linearGradient id='g'><stop offset='50%' stop-color='#00FF00'/></linearGradient>", true,
     3,
     "<LinearGradientBrush x:Key=\"g\" StartPoint=\"0,0\" EndPoint=\"1,0\" x:Name=\"g\">\n"
     "<GradientStop Offset=\"0.5\" Color=\"#0f0\" />\n</LinearGradientBrush>\n"},
    {"RadialGradientBrush", "<radialGradient id='r' r='40%'/>", false, 3,
     "<RadialGradientBrush x:Key=\"r\" Center=\"0.5,0.5\" RadiusX=\"0.4\" RadiusY=\"0.4\" x:Name=\"r\"/>\n"},
    {"EllipseWithGradientFill", "<linearGradient id='g'/><ellipse cx='5' cy='5' rx='2' fill='url(#g)'/>", false, 3,
     "<LinearGradientBrush x:Key=\"g\" StartPoint=\"0,0\" EndPoint=\"1,0\" x:Name=\"g\"/>\n"
     "<Ellipse Width=\"4\" Height=\"4\" Canvas.Left=\"3\" Canvas.Top=\"3\" Fill=\"{StaticResource g}\"/>\n"},
    {"MissingGradientPaintsNothing", "<ellipse rx='2' fill='url(#nowhere)'/>", false, 3,
     "<Ellipse Width=\"4\" Height=\"4\" Canvas.Left=\"-2\" Canvas.Top=\"-2\"/>\n"},
    // Further rules.
    {"StopOutsideAGradient", "<stop/>", false, 3, "<!-- Unhandled element id 18 -->\n"},
    {"TspanTextsJoined", "<text>x<tspan>a<!---->b</tspan>y</text>", false, 3,
     "<TextBlock>x<Run Text=\"ab\"/>y</TextBlock>\n"},
    {"DisplayNoneCollapses", "<g display='NONE'/><g display='none' visibility='visible'/>", false, 3,
     "<Canvas Visibility=\"Collapsed\"/>\n<Canvas Visibility=\"Collapsed\"/>\n"},
    {"CurrentColorIsTheColourInForce", "<g color='#1a73e8' fill='currentColor'><path d='M0 0h1' fill-opacity='.5'/></g>",
     false, 3, "<Canvas>\n<Path Data=\"F1 M0 0h1\" Fill=\"#801A73E8\"/>\n</Canvas>\n"},
    {"StrokeInheritedDefaultThicknessDropped",
     "<g stroke='#00f' stroke-width='1px' stroke-dasharray='2 1'><line x2='1'/><line x2='1' stroke-width='2'/></g>",
     false, 3,
     "<Canvas>\n<Line X1=\"0\" Y1=\"0\" X2=\"1\" Y2=\"0\" Stroke=\"#0000FF\" StrokeDashArray=\"2 1\" "
     "StrokeMiterLimit=\"4\"/>\n"
     "<Line X1=\"0\" Y1=\"0\" X2=\"1\" Y2=\"0\" Stroke=\"#0000FF\" StrokeThickness=\"2\" StrokeDashArray=\"1 .5\" "
     "StrokeMiterLimit=\"4\"/>\n</Canvas>\n"},
    {"ValuesEscaped", "<g id='a&quot;&amp;b'><text>1&lt;2&amp;3</text></g>", false, 3,
     "<Canvas x:Name=\"a__b\">\n<TextBlock>1&lt;2&amp;3</TextBlock>\n</Canvas>\n"},
    {"FillRuleJoinAndCap",
     "<polygon points='0 0\n 1 1' fill-rule='evenodd' stroke='#000' stroke-linejoin='bevel' stroke-linecap='square' "
     "opacity='0.50'/>",
     true, 3,
     "<Polygon Points=\"0 0 1 1\" Fill=\"#000\" FillRule=\"EvenOdd\" Stroke=\"#000\" StrokeStartLineCap=\"Square\" "
     "StrokeEndLineCap=\"Square\" StrokeLineJoin=\"Bevel\" Opacity=\".5\"/>\n"},
    // WPF draws a Rectangle's or Ellipse's stroke inside its box; the box
    // grows by half the stroke on each side, and a transform turns about
    // the canvas origin.
    {"StrokedRectGrows", "<rect x='2' y='2' width='4' height='4' rx='1' stroke='#000' stroke-width='2' "
                         "transform='translate(1 0)'/>",
     false, 3,
     "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"1\" Width=\"6\" Height=\"6\" RadiusX=\"1\" RadiusY=\"1\" "
     "Fill=\"#000000\" Stroke=\"#000000\" StrokeThickness=\"2\" StrokeMiterLimit=\"4\" "
     "RenderTransform=\"1,0,0,1,1,0\"/>\n"},
    {"StrokedCircleGrows", "<circle cx='5' cy='5' r='2' fill='none' stroke='#000' transform='scale(2)'/>", false, 3,
     "<Ellipse Width=\"5\" Height=\"5\" Canvas.Left=\"2.5\" Canvas.Top=\"2.5\" Stroke=\"#000000\" "
     "StrokeMiterLimit=\"4\" RenderTransform=\"2,0,0,2,2.5,2.5\"/>\n"},
    {"ClipPathAsGeometry", "<clipPath><path d='M0 0h1'/><rect/><path d='M2 2'/></clipPath>", false, 3,
     "<PathGeometry x:Key=\"ClipPath\" Figures=\"M0 0h1 M2 2 \"/>\n"},
    {"MaskAsVisualBrush", "<mask id='m'><rect width='1'/></mask>", false, 3,
     "<VisualBrush x:Key=\"m\" x:Name=\"m\">\n  <VisualBrush.Visual>\n"
     "<Rectangle Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"1\" Height=\"0\" Fill=\"#000000\"/>\n"
     "  </VisualBrush.Visual>\n</VisualBrush>\n"},
    {"ImageSource", "<image href='a.png' width='2'/><style>rect{}</style>", false, 3,
     "<Image Source=\"a.png\" Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"2\" Height=\"0\"/>\n"},
    {"DefsAsResources", "<defs id='d'><symbol><line/></symbol></defs>", true, 3,
     "<Canvas.Resources>\n<Canvas>\n<Line X1=\"0\" Y1=\"0\" X2=\"0\" Y2=\"0\"/>\n</Canvas>\n"
     "</Canvas.Resources>\n"},
};

// The case as the test listing names it.
void PrintTo(const XamlCase& c, std::ostream* os)
{
    *os << c.name;
}

// Holds no state: each row is a test of its own, so one wrong row fails alone and under its own
// name.
class XamlRows : public ::testing::TestWithParam<XamlCase> {};

TEST_P(XamlRows, Writes)
{
    // The svg element has no width or height, which is why the root is expected as a plain Canvas
    // without a size.
    const auto doc = Load(std::string("<svg>") + GetParam().body + "</svg>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toXAML(nullptr, GetParam().minify, GetParam().precision),
              std::string("<Canvas>\n") + GetParam().expected + "</Canvas>\n");
}

// The row's name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Elements, XamlRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The root's size is copied as text even when minifying: the unit stays, an empty height is still
// written, and the viewBox leaves no trace. Without children the Canvas closes itself.
TEST(XamlWriter, RootSizeAsWritten)
{
    const auto doc = Load("<svg width='24px' height='' viewBox='0 0 2 2'/>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->toXAML(nullptr, true, 3), "<Canvas Width=\"24px\" Height=\"\"/>\n");
}

TEST(XamlWriter, OrdinalListMustHoldTheRoot)
{
    // Has to come before Load, which hands out the ordinals: the root then gets 1 and the group 2,
    // and the lists below rely on those numbers.
    setLunaSvgGlobalOrdinal(1);
    const auto doc = Load("<svg><g><rect/></g></svg>");
    ASSERT_TRUE(doc);
    const std::vector<uint32_t> empty, other{2}, root{1};
    // An empty list is not the same as no list: nullptr selects everything, an empty list selects
    // nothing.
    EXPECT_EQ(doc->toXAML(&empty, false, 3), "");
    EXPECT_EQ(doc->toXAML(&other, false, 3), "");
    // Listing the root alone is enough for the whole drawing; its children need no entry of their
    // own.
    EXPECT_EQ(doc->toXAML(&root, false, 3), doc->toXAML(nullptr, false, 3));
    // Below a group only listed children are written.
    const std::vector<uint32_t> group{2};
    // No element here has the id "x", so this passes on the result of a failed lookup and expects
    // empty text for it.
    EXPECT_EQ(doc->serializeElementXaml(doc->getElementById("x"), &group, false, 3), "");
    // The group's own ordinal is listed but the rect's is not, so the group is written as an empty
    // Canvas.
    EXPECT_EQ(doc->serializeElementXaml(Element(First(*doc, ElementID::G)), &group, false, 3), "<Canvas/>\n");
}

// A number that can't be read ends the whole call with an empty string, not with a drawing that
// lacks one element.
TEST(XamlWriter, UnreadableNumbersGiveNoText)
{
    // Covers empty text, text without digits, an empty stop offset and a number too large for a
    // double (1e999).
    const char* bodies[] = {
        "<ellipse cx=''/>", "<circle r='x'/>", "<linearGradient x1='left'/>",
        "<linearGradient><stop offset=''/></linearGradient>", "<radialGradient r='1e999'/>",
    };
    for (const char* body : bodies) {
        const auto doc = Load(std::string("<svg>") + body + "</svg>");
        ASSERT_TRUE(doc) << body;
        EXPECT_EQ(doc->toXAML(nullptr, false, 3), "") << body;
    }
    // For a line the same bad coordinate stops the writer only when minifying; without it the call
    // still gives text.
    const auto minified = Load("<svg><line x1='a'/></svg>");
    ASSERT_TRUE(minified);
    EXPECT_EQ(minified->toXAML(nullptr, true, 3), "");
    EXPECT_NE(minified->toXAML(nullptr, false, 3), "");
}

// The numbers must not follow the C locale. In Center="0.125,0.5" the comma separates two values,
// so a decimal comma would turn it into four.
TEST(XamlWriter, SameTextUnderADecimalComma)
{
    const auto doc = Load("<svg><radialGradient cx='12.5%' r='0.5'><stop offset='0.25'/></radialGradient>"
                          "<circle cx='1.5' r='0.25'/></svg>");
    ASSERT_TRUE(doc);
    // Taken before the comma locale is set up, as the text to compare with; the order of these two
    // lines is what makes the test mean anything.
    const std::string c = doc->toXAML(nullptr, true, 3);
    CommaLocale comma;
    EXPECT_EQ(doc->toXAML(nullptr, true, 3), c);
    // A plain number is the fraction itself, a percentage a hundredth.
    EXPECT_NE(c.find("Center=\"0.125,0.5\" RadiusX=\"0.5\""), std::string::npos) << c;
    // The box starts at 1.5 - 0.25 = 1.25 and is 2 x 0.25 = .5 wide. Minified shape numbers lose
    // their leading zero, while the brush numbers above keep theirs.
    EXPECT_NE(c.find("Width=\".5\" Height=\".5\" Canvas.Left=\"1.25\""), std::string::npos) << c;
}

// The helper divides by 100 whether or not a percent sign follows, so "0.5" gives 0.005. The
// gradient radius 0.5 in the test above stays 0.5, so the writer treats plain numbers differently
// there.
TEST(PercentToRatio, Table)
{
    // Results are rounded to three decimals: 12.3456% is 0.123456 and becomes 0.123, and -0.04% is
    // -0.0004 and becomes "-0", keeping its sign. Spaces around the value and a tail such as px
    // are ignored, and exponents are read.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"50%", "0.5"},      {"100%", "1"},     {"0%", "0"},        {"12.3456%", "0.123"}, {"0.5", "0.005"},
        {"25", "0.25"},      {"-0.04%", "-0"},  {" 75% \n", "0.75"}, {"150px", "1.5"},     {"1e2%", "1"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> r = percent_to_ratio(c.in);
        ASSERT_TRUE(r) << c.in;
        EXPECT_EQ(*r, c.out) << c.in;
    }
    // Without a leading number, or with one out of range, there is no result at all, so callers
    // have to check before they use it.
    for (const char* bad : {"", "%", "abc", " %", "1e999%"})
        EXPECT_FALSE(percent_to_ratio(bad)) << bad;
}

// Only text that is a single url reference from end to end is turned into a resource name.
// Everything else comes back unchanged, so a plain colour can go through the same call.
TEST(SvgUrlToXamlStaticResource, Table)
{
    // The lower rows come close without matching: quotes that differ, text after the bracket, an
    // empty id, and a space after the # or inside the id.
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"url(#grad1)", "{StaticResource grad1}"},
        {"URL( '#a' )", "{StaticResource a}"},
        {" url(\"#Ab-1\") ", "{StaticResource Ab-1}"},
        {"url(\"#a')", "url(\"#a')"},
        {"url(#a) red", "url(#a) red"},
        {"#ff0000", "#ff0000"},
        {"url(#)", "url(#)"},
        {"url(# a)", "url(# a)"},
        {"url(#a b)", "url(#a b)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(svgUrlToXamlStaticResource(c.in), c.out) << c.in;
}

// Compares the helper with a regular expression that states the same rule, over random strings the
// table would not think of.
TEST(SvgUrlToXamlStaticResource, SameAsTheRegularExpression)
{
    // The back reference \1 demands that the closing quote equals the opening one, or that both
    // are absent. Group 2 is the id, which may hold no quote, closing bracket or space.
    static const std::regex pattern("^\\s*url\\(\\s*(['\"]?)\\s*#([^'\")\\s]+)\\s*\\1\\s*\\)\\s*$",
                                    std::regex::ECMAScript | std::regex::icase);
    // Fragments of a valid reference, so that random joins often come close to one and sometimes
    // hit it; random characters would hardly ever match.
    const std::string pieces[] = {"url(", "URL(", "uRl(", "#", "a", "Z9", " ", "\t", "'", "\"", ")", "(", "x", "#b"};
    // A fixed seed, so that a failing string turns up again on the next run.
    std::mt19937 rng(5);
    // The distribution includes its upper bound, hence the - 1.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(1, 9);
    for (int i = 0; i < 5000; ++i) {
        std::string s;
        for (int k = count(rng); k > 0; --k)
            s += pieces[pick(rng)];
        std::smatch m;
        const std::string expected =
            std::regex_match(s, m, pattern) ? "{StaticResource " + m[2].str() + "}" : s;
        // Stops at the first mismatch; the brackets make leading and trailing spaces visible in
        // the message.
        ASSERT_EQ(svgUrlToXamlStaticResource(s), expected) << "[" << s << "]";
    }
}

} // namespace
