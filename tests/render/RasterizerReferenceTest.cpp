// Small drawings of what the renderer reads, each drawn by the parser and the
// rasterizer and compared with librsvg's drawing of the same text: shape
// radii, gradient spread and focus, paint opacity, group layers, paint
// fallbacks, invalid values, visibility, specks of stroke and a prefixed root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/image.h>

#include "support/OwnRasterizer.h"
#include "support/ReferenceRendering.h"
#include "support/TempDir.h"

namespace {

// Equal to the width and height in Document, so with the default view box one user unit is one
// pixel.
constexpr int kSize = 100;

// An aggregate whose last two members have defaults, so that a table row can stop after the body.
// It holds bare pointers: texts built at run time must live as long as the rows that refer to
// them.
struct Drawing {
    const char* name;
    const char* body; // inside a 100 x 100 root
    const char* root = "svg";
    const char* viewBox = "0 0 100 100";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Drawing.
// Without it a failing case would be shown as raw bytes and not by its name.
void PrintTo(const Drawing& d, std::ostream* os)
{
    *os << d.name;
}

// Wraps the body in a root element and binds the SVG namespace to whatever prefix the root has.
// For "svg:svg" the prefix is "svg:" and the declaration becomes xmlns:svg; a plain "svg" gets the
// default xmlns. The elements in the body must carry the same prefix themselves.
std::string Document(const Drawing& d)
{
    const std::string root = d.root;
    const std::string prefix = root == "svg" ? "" : root.substr(0, root.find(':') + 1);
    const std::string xmlns = prefix.empty() ? "xmlns" : "xmlns:" + prefix.substr(0, prefix.size() - 1);
    return "<" + root + " " + xmlns + "=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100\" height=\"100\" viewBox=\"" + d.viewBox + "\">" +
           d.body + "</" + root + ">";
}

class RendererAgainstLibrsvg : public ::testing::TestWithParam<Drawing> {};

TEST_P(RendererAgainstLibrsvg, DrawsAsLibrsvgDoes)
{
    // The skip leaves the test at once, so on a machine without the tool these cases say nothing
    // about the renderer.
    if (!reference::LibrsvgAvailable())
        GTEST_SKIP() << "rsvg-convert is not installed";
    const std::string text = Document(GetParam());
    TempDir scratch;
    // Both renderers get the same string and size, so a difference can come only from the drawing
    // itself.
    const wxImage theirs = reference::DrawWithLibrsvg(text, kSize, scratch);
    ASSERT_TRUE(theirs.IsOk());
    const wxImage ours = reference::ToImage(reference::DrawWithOwnRasterizer(text, kSize));
    // Both images have to be valid before the comparison, which would otherwise run on missing
    // pixels.
    ASSERT_TRUE(ours.IsOk());
    // What a reader sees: at most 0.5% of the pixels differ visibly on white.
    EXPECT_LE(reference::DifferingShareOnWhite(ours, theirs), 0.005);
}

// A constant pointer to a literal, set before any code runs, so Gradient can use it while the
// strings below are still being initialised.
const char* const kRedToBlue = "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>";

// Builds a gradient with the fixed id g and a rectangle over the whole canvas that uses it. The
// attributes go in as they are, so the caller supplies the quotes, and gradient fractions refer to
// a box of 100 x 100.
std::string Gradient(const std::string& element, const std::string& attributes)
{
    return "<defs><" + element + " id=\"g\" " + attributes + ">" + kRedToBlue + "</" + element +
           "></defs><rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>";
}

// The gradient runs only from x = 40 to 60 and is mirrored beyond that: red at 40, blue at 60, red
// again at 80 and blue at 100.
const std::string kReflect = Gradient("linearGradient", "x1=\"0.4\" x2=\"0.6\" spreadMethod=\"reflect\"");
// The radius is 15 pixels, so the colours jump from blue back to red at 15, 30, 45 and 60 pixels
// from the centre.
const std::string kRepeat = Gradient("radialGradient", "r=\"0.15\" spreadMethod=\"repeat\"");
// The focus is (30, 20), one coordinate given as a fraction and one as a percentage. It lies about
// 36 pixels from the centre and so inside the default radius of 50.
const std::string kFocusFractions = Gradient("radialGradient", "fx=\"0.3\" fy=\"20%\"");
const std::string kFocusUser =
    Gradient("radialGradient", "gradientUnits=\"userSpaceOnUse\" cx=\"50\" cy=\"50\" r=\"40\" fx=\"30\" fy=\"60\"");
// The first stop lies on a circle of radius 10 around the focus (40, 50), so the disc inside it is
// plain red.
const std::string kFocalRadius = Gradient("radialGradient", "r=\"0.4\" fx=\"0.4\" fr=\"0.1\"");
const std::string kFocusReflected = Gradient("radialGradient", "r=\"0.25\" fx=\"0.4\" spreadMethod=\"reflect\"");

// The rows refer to the strings above through c_str(), so those must stay defined earlier in this
// file and must not change. In the row with equal offsets, the stop at 0.3 follows one at 0.5 and
// is raised to 0.5: the colour jumps at x = 50 from yellow to black, the last stop given there,
// and then runs to white. The view box of 200 x 100 is scaled by 0.5 and fills rows 25 to 74 of
// the canvas.
const Drawing kDrawings[] = {
    {"negative corner radius counts as not given",
     "<rect x=\"10\" y=\"10\" width=\"80\" height=\"60\" rx=\"-5\" fill=\"#008000\"/>"},
    {"negative radius takes the other one",
     "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" rx=\"25\" ry=\"-1\" fill=\"#008000\"/>"},
    {"ellipse with only ry is a circle", "<ellipse cx=\"50\" cy=\"50\" ry=\"30\" fill=\"#008000\"/>"},
    {"linear gradient reflected", kReflect.c_str()},
    {"radial gradient repeated", kRepeat.c_str()},
    {"focus as fractions and percentages", kFocusFractions.c_str()},
    {"focus in user units", kFocusUser.c_str()},
    {"focal radius", kFocalRadius.c_str()},
    {"focus with a reflected spread", kFocusReflected.c_str()},
    {"focus and radius through a reference chain",
     "<defs><radialGradient id=\"a\" fx=\"0.2\" fy=\"0.7\">"
     "<stop offset=\"0\" stop-color=\"#FFFF00\"/><stop offset=\"1\" stop-color=\"#008000\"/></radialGradient>"
     "<radialGradient id=\"b\" xlink:href=\"#a\" r=\"0.4\"/><radialGradient id=\"c\" xlink:href=\"#b\" cx=\"0.4\"/>"
     "</defs><rect width=\"100\" height=\"100\" fill=\"url(#c)\"/>"},
    {"href wins over xlink:href",
     "<defs><linearGradient id=\"red\"><stop stop-color=\"#FF0000\"/></linearGradient>"
     "<linearGradient id=\"green\"><stop stop-color=\"#008000\"/></linearGradient>"
     "<linearGradient id=\"g\" href=\"#green\" xlink:href=\"#red\"/><linearGradient id=\"h\" xlink:href=\"#red\" "
     "href=\"#green\"/></defs><rect width=\"100\" height=\"50\" fill=\"url(#g)\"/>"
     "<rect y=\"50\" width=\"100\" height=\"50\" fill=\"url(#h)\"/>"},
    {"equal stop offsets make a sharp edge in document order",
     "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
     "<stop offset=\"0.5\" stop-color=\"#FFFF00\"/><stop offset=\"0.5\" stop-color=\"#00FF00\"/>"
     "<stop offset=\"0.5\" stop-color=\"#0000FF\"/><stop offset=\"0.3\" stop-color=\"#000000\"/>"
     "<stop offset=\"1\" stop-color=\"#FFFFFF\"/></linearGradient></defs>"
     "<rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>"},
    {"stop colour inherited from the gradient",
     "<defs><linearGradient id=\"g\" stop-color=\"#008000\"><stop offset=\"0\" stop-color=\"inherit\"/>"
     "<stop offset=\"1\" style=\"stop-color:inherit\" stop-opacity=\"0.5\"/></linearGradient></defs>"
     "<rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>"},
    {"fill and stroke opacity on gradients",
     "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
     "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient></defs>"
     "<rect x=\"10\" y=\"10\" width=\"80\" height=\"80\" fill=\"url(#g)\" fill-opacity=\"0.4\" stroke=\"url(#g)\" "
     "stroke-width=\"10\" stroke-opacity=\"0.6\"/>"},
    {"group opacity is one layer",
     "<g opacity=\"0.5\"><circle cx=\"35\" cy=\"40\" r=\"25\" fill=\"#FF0000\"/>"
     "<circle cx=\"65\" cy=\"40\" r=\"25\" fill=\"#00FF00\"/><circle cx=\"50\" cy=\"65\" r=\"25\" fill=\"#0000FF\"/>"
     "</g>"},
    {"nested group layers and a shape's own opacity",
     "<g opacity=\"0.8\"><rect width=\"60\" height=\"60\" fill=\"#000080\"/><g opacity=\"0.5\">"
     "<rect x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"#FF0000\"/>"
     "<rect x=\"40\" y=\"40\" width=\"60\" height=\"60\" fill=\"#FFFF00\" opacity=\"0.5\"/></g></g>"
     "<rect x=\"5\" y=\"70\" width=\"30\" height=\"25\" fill=\"#00FF00\" stroke=\"#000000\" stroke-width=\"8\" "
     "opacity=\"0.5\"/>"},
    {"missing gradient falls back to the colour after it",
     "<rect width=\"50\" height=\"50\" fill=\"url(#missing) #008000\"/>"
     "<g color=\"#0000FF\"><rect x=\"50\" width=\"50\" height=\"50\" fill=\"url(#missing) currentColor\"/></g>"
     "<rect y=\"50\" width=\"50\" height=\"50\" fill=\"url(#missing) none\" stroke=\"url(#gone) #800080\" "
     "stroke-width=\"6\"/><rect x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"url(#missing)\"/>"},
    {"invalid paints and colours are ignored",
     "<g fill=\"#008000\" stroke=\"#0000FF\" stroke-width=\"4\">"
     "<rect x=\"5\" y=\"5\" width=\"40\" height=\"40\" fill=\"#qqq\"/>"
     "<rect x=\"55\" y=\"5\" width=\"40\" height=\"40\" fill=\"bogus\" stroke=\"icc-color(x, 0.1, 0.2)\"/>"
     "<rect x=\"5\" y=\"55\" width=\"40\" height=\"40\" fill=\"#CD853F icc-color(acmecmyk, 0.1, 0.5, 0.8, 0)\"/>"
     "<rect x=\"55\" y=\"55\" width=\"40\" height=\"40\" color=\"nonsense\" fill=\"currentColor\"/></g>"},
    {"space-separated rgb()",
     "<rect width=\"50\" height=\"100\" fill=\"rgb(0 128 0)\"/>"
     "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"rgb(100% 50% 0% / 0.5)\"/>"},
    {"a negative dash length strokes solid",
     "<path d=\"M10 30H90M10 70H90\" stroke=\"#000000\" stroke-width=\"8\" stroke-dasharray=\"10 -5 10\"/>"},
    {"hidden visibility hides that element only",
     "<g visibility=\"hidden\"><rect width=\"50\" height=\"50\" fill=\"#FF0000\"/>"
     "<rect x=\"50\" width=\"50\" height=\"50\" fill=\"#008000\" visibility=\"visible\"/></g>"
     "<rect y=\"50\" width=\"50\" height=\"50\" fill=\"#FF0000\" visibility=\"hidden\"/>"
     "<rect x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"#0000FF\"/>"},
    {"specks of closed stroke with round joins are dots",
     "<g transform=\"scale(2)\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
     "stroke-linejoin=\"round\"><path d=\""
     "M5 -2m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM17 -2m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M29 -2m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM41 -2m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M11 4m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM23 4m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M35 4m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM47 4m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M5 10m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM17 10m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M29 10m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM41 10m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M11 16m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM23 16m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "M35 16m-1.683 6.443-.005.005-.006-.005.006-.005.005.005ZM47 16m-1.683 6.443-.005.005-.006-.005.006-.005.005.005Z"
     "\"/><path d=\""
     "M9.255 4.5v.008h-.008V4.5h.008ZM21.255 4.5v.008h-.008V4.5h.008ZM33.255 4.5v.008h-.008V4.5h.008Z"
     "M45.255 4.5v.008h-.008V4.5h.008ZM3.255 10.5v.008h-.008V10.5h.008ZM15.255 10.5v.008h-.008V10.5h.008Z"
     "M27.255 10.5v.008h-.008V10.5h.008ZM39.255 10.5v.008h-.008V10.5h.008ZM9.255 16.5v.008h-.008V16.5h.008Z"
     "M21.255 16.5v.008h-.008V16.5h.008ZM33.255 16.5v.008h-.008V16.5h.008ZM45.255 16.5v.008h-.008V16.5h.008Z"
     "M3.255 22.5v.008h-.008V22.5h.008ZM15.255 22.5v.008h-.008V22.5h.008ZM27.255 22.5v.008h-.008V22.5h.008Z"
     "M39.255 22.5v.008h-.008V22.5h.008Z"
     "\"/></g>"},
    {"a view box of another shape is fitted and centred by default",
     "<rect width=\"200\" height=\"100\" fill=\"#008000\"/><circle cx=\"100\" cy=\"50\" r=\"40\" fill=\"#0000FF\"/>",
     "svg", "0 0 200 100"},
    {"root with a namespace prefix", "<svg:rect x=\"20\" y=\"20\" width=\"60\" height=\"60\" fill=\"#008000\"/>",
     "svg:svg"},
};

// The cases are numbered by their place in the table, so a row inserted in the middle changes the
// test names of all the rows after it.
INSTANTIATE_TEST_SUITE_P(Table, RendererAgainstLibrsvg, ::testing::ValuesIn(kDrawings));

// A focus outside the circle is moved just inside it, on the line from the
// centre: the gradient then covers the whole shape, starting at the focus.
TEST(RadialGradientFocus, OutsideTheCircleMovesInside)
{
    // The circle reaches from x = 20 to 80, while the focus is given at x = 95. The case name is
    // empty because Document doesn't use it. The expected values are worked out by hand, so this
    // test runs without librsvg.
    const std::string text = Document(
        {"", "<defs><radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.3\" fx=\"0.95\" fy=\"0.5\">"
             "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>"
             "</radialGradient></defs><rect width=\"100\" height=\"100\" fill=\"url(#g)\"/>"});
    const wxImage image = reference::ToImage(reference::DrawWithOwnRasterizer(text, kSize));
    ASSERT_TRUE(image.IsOk());
    // The step of 9 runs from 0 to 99 and so includes the borders and corners. With a focus left
    // outside the circle, part of the plane would have no gradient position and could stay
    // unpainted; full alpha at these 144 points speaks against that.
    for (int y = 0; y < kSize; y += 9)
        for (int x = 0; x < kSize; x += 9)
            ASSERT_EQ(image.GetAlpha(x, y), 255) << x << "," << y;
    // At the focus (79.97, 50): the first stop.
    EXPECT_GT(image.GetRed(79, 50), 200);
    // Red and blue are both checked, because a strong red alone would also fit a mixed or a white
    // pixel.
    EXPECT_LT(image.GetBlue(79, 50), 60);
    // On the far side of the circle and outside it: the last stop.
    EXPECT_GT(image.GetBlue(20, 50), 230);
    // This pixel lies beyond the focus on its near side, where the circle ends only 0.03 pixels
    // away, so the last stop is reached almost at once.
    EXPECT_GT(image.GetBlue(95, 50), 230);
    EXPECT_GT(image.GetBlue(50, 5), 230);
    // Half way from the focus to the far side.
    EXPECT_NEAR(image.GetRed(50, 50), 128, 20);
}

} // namespace
