// Drawings as the open icon sets write them, rendered through the program's
// icon loading: paint inherited from groups and the root, "currentColor",
// every colour syntax, percentage opacities, gradients in box units and by
// reference, dots, path data corner cases, content that is never drawn where
// it stands, style sheets and view boxes that are not square.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "fixtures/StrokeIconSet.h"
#include "library/IconImageLoading.h"

namespace {

// A point of the canvas, as a fraction of its side, and what it must show.
struct Probe {
    double x, y; // in drawing units of a 24 unit grid
    // Each channel runs from 0 to 255. The colour is the plain one, not multiplied by alpha: half
    // transparent red is 255, 0, 0 with alpha 128.
    int red, green, blue, alpha;
};

constexpr int kTransparent = -1; // as alpha: at most 8, colour not looked at
// Applied to each channel by itself, so 128 passes for 104 to 152. That keeps a quarter opacity
// (64) apart from a half (128), but not two values as near as 128 and 136.
constexpr int kTolerance = 24;

// One drawing with the points to look at. The first text goes into the trace of a failing check,
// and the svg is a whole document, root element included.
struct DrawingCase {
    const char* fault;
    std::string svg;
    std::vector<Probe> probes;
};

// Builds a drawing whose unit is 1/24 of the canvas, so probes can use the numbers of the drawing
// itself. The xlink namespace is declared because one case refers to a gradient through
// xlink:href, and an undeclared prefix would make the XML ill-formed. The attributes land inside
// the svg tag, the content between the tags.
std::string Grid24(const std::string& rootAttributes, const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"24\" "
           "height=\"24\" viewBox=\"0 0 24 24\" " +
           rootAttributes + ">" + content + "</svg>";
}

// No colour is set here, so currentColor falls back to black unless a group gives one; that is why
// many probes below expect 0, 0, 0.
const std::string kStrokeRoot =
    "fill=\"none\" stroke=\"currentColor\" stroke-width=\"2\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
// At the fraction t of the way, red is 255 * (1 - t) and blue is 255 * t; the gradient probes
// below are worked out from this.
const std::string kRedToBlue = "<stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" stop-color=\"#0000FF\"/>";

// The zeros only fill the colour fields; ExpectProbe returns before it compares them.
const Probe Clear(double x, double y)
{
    return {x, y, 0, 0, 0, kTransparent};
}

// Probes sit where a wrong reading would show another result. For a box from 4 to 20, the point
// 4.5 lies 0.5 / 16 = 0.031 along the gradient, so red is 247 and blue 8. In the smooth curve case
// S follows Q, so its first control point is the current point 12,20 and the middle of the curve
// is x = (12 + 36 + 51 + 22) / 8 = 15.125, y = 14. Reflecting the control point of Q would put
// that middle at 17,20, which must stay empty.
std::vector<DrawingCase> Cases()
{
    // More worked numbers: the view box of 576 by 512 fills the width, so its height becomes 24 *
    // 512 / 576 = 21.33 and 1.33 units stay empty above and below; hence 0.5 is clear and 2 is
    // painted. The dash pattern "0 4" with round caps gives dots of radius 1 at 4, 8, 12, 16 and
    // 20, with gaps at 6 and 18. The second stop offset .2 is raised to the .8 before it, so red
    // changes to blue abruptly at x = 16.8.
    return {
        {"paint inherited from a group",
         Grid24("", "<g fill=\"#FF0000\"><rect x=\"4\" y=\"4\" width=\"16\" height=\"16\"/></g>"),
         {{12, 12, 255, 0, 0, 255}}},
        {"outline paint on the root leaves interiors empty",
         Grid24("fill=\"none\" stroke=\"#0000FF\" stroke-width=\"2\"",
                "<rect x=\"4\" y=\"4\" width=\"16\" height=\"16\"/><circle cx=\"12\" cy=\"12\" r=\"3\"/>"),
         {Clear(8, 8), Clear(12, 12), {4, 12, 0, 0, 255, 255}, {15, 12, 0, 0, 255, 255}}},
        {"currentColor with and without a colour in force",
         Grid24("", "<g color=\"#00FF00\" fill=\"currentColor\"><rect width=\"12\" height=\"24\"/></g>"
                    "<rect x=\"12\" width=\"12\" height=\"24\" fill=\"currentColor\"/>"),
         {{6, 12, 0, 255, 0, 255}, {18, 12, 0, 0, 0, 255}}},
        {"currentColor stroke from the root with the colour on a group",
         Grid24(kStrokeRoot, "<g color=\"rgb(255, 0, 0)\"><path d=\"M4 12h16\"/></g>"), {{12, 12, 255, 0, 0, 255}, Clear(12, 8)}},
        {"colour syntaxes",
         Grid24("", "<rect width=\"6\" height=\"12\" fill=\"LIME\"/>"
                    "<rect x=\"6\" width=\"6\" height=\"12\" fill=\"rgb(0, 127.6, 255)\"/>"
                    "<rect x=\"12\" width=\"6\" height=\"12\" fill=\"rgba(255,0,0,0.5)\"/>"
                    "<rect x=\"18\" width=\"6\" height=\"12\" fill=\"#0F08\"/>"
                    "<rect y=\"12\" width=\"6\" height=\"12\" fill=\"#0000FF80\"/>"
                    "<rect x=\"6\" y=\"12\" width=\"6\" height=\"12\" fill=\"hsl(240, 100%, 50%)\"/>"
                    "<rect x=\"12\" y=\"12\" width=\"6\" height=\"12\" fill=\"hsla(0, 100%, 50%, 0.25)\"/>"
                    "<rect x=\"18\" y=\"12\" width=\"6\" height=\"12\" fill=\"transparent\"/>"),
         {{3, 6, 0, 255, 0, 255},
          {9, 6, 0, 128, 255, 255},
          {15, 6, 255, 0, 0, 128},
          {21, 6, 0, 255, 0, 136},
          {3, 18, 0, 0, 255, 128},
          {9, 18, 0, 0, 255, 255},
          {15, 18, 255, 0, 0, 64},
          Clear(21, 18)}},
        {"percentage opacities",
         Grid24("", "<defs><linearGradient id=\"half\"><stop stop-color=\"#000000\" stop-opacity=\"50%\"/>"
                    "</linearGradient></defs>"
                    "<rect width=\"12\" height=\"12\" opacity=\"50%\"/>"
                    "<rect x=\"12\" width=\"12\" height=\"12\" fill-opacity=\"25%\"/>"
                    "<rect y=\"12\" width=\"12\" height=\"12\" fill=\"url(#half)\"/>"
                    "<path d=\"M12 18h12\" stroke=\"#000000\" stroke-width=\"8\" stroke-opacity=\"50%\"/>"),
         {{6, 6, 0, 0, 0, 128}, {18, 6, 0, 0, 0, 64}, {6, 18, 0, 0, 0, 128}, {18, 18, 0, 0, 0, 128}}},
        {"gradient coordinates in box units",
         Grid24("", "<linearGradient id=\"g\" x2=\"1\">" + kRedToBlue +
                        "</linearGradient><rect x=\"4\" y=\"4\" width=\"16\" height=\"16\" fill=\"url(#g)\"/>"),
         {{4.5, 12, 247, 0, 8, 255}, {19.5, 12, 8, 0, 247, 255}}},
        {"radial gradient in box units",
         Grid24("", "<radialGradient id=\"g\" cx=\".5\" cy=\".5\" r=\".5\">" + kRedToBlue +
                        "</radialGradient><rect x=\"4\" y=\"4\" width=\"16\" height=\"16\" fill=\"url(#g)\"/>"),
         {{12, 12, 255, 0, 0, 255}, {4.5, 4.5, 0, 0, 255, 255}}},
        {"gradient taking its attributes by reference",
         Grid24("", "<defs><linearGradient id=\"base\" x1=\"0\" x2=\"0\" y2=\"1\">" + kRedToBlue +
                        "</linearGradient><linearGradient id=\"top\" href=\"#base\"/>"
                        "<linearGradient id=\"left\" xlink:href=\"#base\" x2=\"1\" y2=\"0\"/></defs>"
                        "<rect x=\"4\" y=\"4\" width=\"8\" height=\"16\" fill=\"url(#top)\"/>"
                        "<rect x=\"12\" y=\"4\" width=\"8\" height=\"16\" fill=\"url(#left)\"/>"),
         {{8, 4.5, 247, 0, 8, 255}, {8, 19.5, 8, 0, 247, 255}, {12.3, 12, 247, 0, 8, 255}, {19.7, 12, 8, 0, 247, 255}}},
        {"stop offsets keep their order",
         Grid24("", "<linearGradient id=\"g\"><stop offset=\".8\" stop-color=\"#FF0000\"/>"
                    "<stop offset=\".2\" stop-color=\"#0000FF\"/></linearGradient>"
                    "<rect x=\"4\" y=\"4\" width=\"16\" height=\"16\" fill=\"url(#g)\"/>"),
         {{5, 12, 255, 0, 0, 255}, {19.8, 12, 0, 0, 255, 255}}},
        {"dots of (almost) no length",
         Grid24(kStrokeRoot, "<g stroke-width=\"4\"><path d=\"M6 6h.01\"/><path d=\"M12 6h0\"/><path d=\"M18 6z\"/></g>"),
         {{6, 6, 0, 0, 0, 255}, {7.4, 6, 0, 0, 0, 255}, {12, 6, 0, 0, 0, 255}, {18, 7.4, 0, 0, 0, 255},
          Clear(9, 6), Clear(6, 9)}},
        {"dots of a dash pattern",
         Grid24(kStrokeRoot, "<path d=\"M4 12h16\" stroke-dasharray=\"0 4\"/>"),
         {{4, 12, 0, 0, 0, 255}, {8, 12, 0, 0, 0, 255}, {20, 12, 0, 0, 0, 255}, Clear(6, 12), Clear(18, 12)}},
        {"smooth curves reflect only their own kind",
         Grid24(kStrokeRoot, "<path d=\"M2 20 Q7 4 12 20 S17 4 22 20\"/><path d=\"M2 6 C2 0 12 0 12 6 T22 6\"/>"),
         {{15.125, 14, 0, 0, 0, 255}, Clear(17, 20), {17, 6, 0, 0, 0, 255}, Clear(17, 9)}},
        {"an arc flag other than 0 or 1 ends the path",
         Grid24(kStrokeRoot, "<path d=\"M4 4H12A4 4 0 2 0 20 4L20 20\"/>"), {{8, 4, 0, 0, 0, 255}, Clear(20, 12)}},
        {"negative sizes disable the element, negative radii count as not given",
         Grid24("", "<circle cx=\"12\" cy=\"12\" r=\"-5\"/><rect x=\"2\" y=\"2\" width=\"-4\" height=\"4\"/>"
                    "<ellipse cx=\"6\" cy=\"18\" rx=\"4\" ry=\"-2\"/><rect x=\"14\" y=\"14\" width=\"6\" height=\"6\" "
                    "rx=\"-1\"/>"),
         {Clear(12, 12), Clear(1, 4), {6, 18, 0, 0, 0, 255}, {7.5, 16.5, 0, 0, 0, 255}, {14.5, 14.5, 0, 0, 0, 255}}},
        {"content never drawn where it stands",
         Grid24("", "<clipPath id=\"c\"><rect width=\"24\" height=\"24\"/></clipPath>"
                    "<mask id=\"m\"><rect width=\"24\" height=\"24\" fill=\"#FFFFFF\"/></mask>"
                    "<symbol id=\"s\"><rect width=\"24\" height=\"24\"/></symbol>"
                    "<pattern id=\"p\" width=\"4\" height=\"4\"><rect width=\"2\" height=\"2\"/></pattern>"
                    "<marker id=\"k\"><circle r=\"20\"/></marker>"
                    "<rect x=\"16\" y=\"16\" width=\"8\" height=\"8\" fill=\"#FF0000\"><rect width=\"24\" "
                    "height=\"24\"/></rect>"),
         {Clear(4, 4), Clear(12, 12), {20, 20, 255, 0, 0, 255}}},
        {"class rules written with blanks",
         Grid24("", "<style>.fil { fill: #00FF00 } .str { stroke: #0000FF; stroke-width: 4 }</style>"
                    "<rect class=\"fil\" width=\"12\" height=\"24\"/>"
                    "<path class=\"str\" fill=\"none\" d=\"M18 4v16\"/>"),
         {{6, 12, 0, 255, 0, 255}, {19.4, 12, 0, 0, 255, 255}}},
        {"a view box wider than high is fitted and centred",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 576 512\">"
         "<rect width=\"576\" height=\"512\" fill=\"#FF0000\"/></svg>",
         {Clear(12, 0.5), {12, 2, 255, 0, 0, 255}, {12, 22, 255, 0, 0, 255}, Clear(12, 23.5), {0.5, 12, 255, 0, 0, 255}}},
    };
}

// The pixel under a point of the 24 unit grid.
wxPoint PixelOf(double x, double y, int size)
{
    // Multiplying before cutting off the fraction finds the pixel that holds the point: 4.5 is
    // pixel 9 at size 48 and pixel 48 at size 256. The minimum keeps a point on the far edge, 24,
    // on the last pixel instead of one past it.
    const int px = std::min(size - 1, int(x * size / 24));
    const int py = std::min(size - 1, int(y * size / 24));
    return wxPoint(px, py);
}

// Uses only EXPECT checks, so one wrong point does not hide the results of the others.
void ExpectProbe(const wxImage& image, const Probe& probe, int size)
{
    const wxPoint p = PixelOf(probe.x, probe.y, size);
    // An image without an alpha channel counts as opaque, since GetAlpha may only be asked when
    // there is one.
    const int alpha = image.HasAlpha() ? image.GetAlpha(p.x, p.y) : 255;
    SCOPED_TRACE("at " + std::to_string(probe.x) + "," + std::to_string(probe.y));
    // The marker -1 must not reach the comparison below, where the tolerance would let an alpha of
    // up to 23 pass. A clear pixel also has no colour worth comparing.
    if (probe.alpha == kTransparent) {
        EXPECT_LE(alpha, 8);
        return;
    }
    EXPECT_NEAR(alpha, probe.alpha, kTolerance);
    EXPECT_NEAR(image.GetRed(p.x, p.y), probe.red, kTolerance);
    EXPECT_NEAR(image.GetGreen(p.x, p.y), probe.green, kTolerance);
    EXPECT_NEAR(image.GetBlue(p.x, p.y), probe.blue, kTolerance);
}

TEST(IconSetDrawings, RenderAsTheirSvgTextSays)
{
    LibraryFolder lib;
    int index = 0;
    // The vector is returned by value and lives until the loop ends, so the reference stays valid
    // in the body.
    for (const DrawingCase& c : Cases()) {
        // The counter gives each drawing a file of its own, d0.svg, d1.svg and so on, so no two
        // drawings share a path.
        const wxString path = wxString::FromUTF8(lib.Write("d" + std::to_string(index++) + ".svg", c.svg));
        // A unit is exactly 2 pixels at 48 but 10.67 pixels at 256, so both whole and broken
        // scales are tried.
        for (int size : {48, 256}) {
            SCOPED_TRACE(std::string(c.fault) + " at " + std::to_string(size) + " px");
            // No customization and no repainting are asked for, so the pixels must show the
            // colours of the drawing itself.
            const wxImage image = VxLoadImage(path, size, 1.0, false, *wxBLACK, nullptr);
            // An image that did not load has no pixels to read, so this check ends the whole test,
            // later drawings included.
            ASSERT_TRUE(image.IsOk());
            // PixelOf works from the size asked for, so the probes only hit their points if the
            // image really has that size.
            ASSERT_EQ(image.GetSize(), wxSize(size, size));
            for (const Probe& probe : c.probes)
                ExpectProbe(image, probe, size);
        }
    }
}

// The repainting passes find a colour on every stroke of an icon whose paint
// comes from its root.
TEST(IconSetDrawings, RepaintingPassesReachStrokesGivenOnTheRoot)
{
    LibraryFolder lib;
    const wxString path = wxString::FromUTF8(
        lib.Write("ring.svg", Grid24(kStrokeRoot, "<circle cx=\"12\" cy=\"12\" r=\"8\"/><path d=\"M12 12h.01\"/>")));
    const int size = 48;
    const wxPoint ring = PixelOf(20, 12, size);
    const wxPoint inside = PixelOf(12, 7, size);
    const wxPoint beside = PixelOf(21.3, 12, size); // 1.3 units out: only a wider stroke reaches it

    vxIconCustomization red;
    red.Colorize = true;
    red.ColorizeColor = wxColour(255, 0, 0);
    red.ColorizeMode = 0;
    // The stroke is black to begin with, so red at 255 shows that the repainting reached it. The
    // values are compared exactly because the pixel lies wholly within the line.
    wxImage image = VxLoadImage(path, size, 1.0, true, red.ColorizeColor, &red);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetAlpha(ring.x, ring.y), 255);
    EXPECT_EQ(image.GetRed(ring.x, ring.y), 255);
    EXPECT_EQ(image.GetGreen(ring.x, ring.y), 0);
    EXPECT_EQ(image.GetAlpha(inside.x, inside.y), 0);
    EXPECT_EQ(image.GetAlpha(beside.x, beside.y), 0);

    vxIconCustomization dark;
    dark.DarkMode = 1;
    // The pair starts from black because that is what currentColor gives without a colour in
    // force; only a stroke with that resolved colour can turn white.
    dark.AddDarkModeColorTransformation(wxColour(0, 0, 0), wxColour(255, 255, 255));
    image = VxLoadImage(path, size, 1.0, false, *wxBLACK, &dark);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetAlpha(ring.x, ring.y), 255);
    EXPECT_EQ(image.GetRed(ring.x, ring.y), 255);
    EXPECT_EQ(image.GetAlpha(inside.x, inside.y), 0);

    vxIconCustomization wide;
    // A line of 4 covers the radii 6 to 10, that is x = 18 to 22. The point at 21.3, empty in the
    // first image, is now covered, while the interior point at radius 5 stays empty.
    wide.LineStroke = 4;
    image = VxLoadImage(path, size, 1.0, false, *wxBLACK, &wide);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetAlpha(beside.x, beside.y), 255);
    EXPECT_EQ(image.GetAlpha(inside.x, inside.y), 0);
    // The dot is a line of length .01 with round caps, so its radius is half the line width. A
    // point 1.2 units from its centre is outside at width 2 and inside at width 4.
    const wxPoint dot = PixelOf(13.2, 12, size); // the dot grows with the line
    EXPECT_EQ(image.GetAlpha(dot.x, dot.y), 255);
}

} // namespace
