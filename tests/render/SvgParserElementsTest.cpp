// The SVG parser's top: element dispatch, the "svg" element and its view box,
// gradients with stops and references, and the entry points.
#include "SvgParseTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace svgtest;

namespace {

// A plain pair used both for points of the image and for results in gradient space, so the meaning
// of x and y depends on where the value came from. The tables fill it by position, so x has to
// stay first.
struct Pt
{
    float x, y;
};

// Runs one point through a six-float transform with the parser's own helper. The gradient tests
// pass a gradient's xform, which leads from image points to gradient space: for a linear gradient
// the position along it comes out in y, for a radial one x and y are the distance from the centre
// in radii.
Pt Map(const float* xform, float x, float y)
{
    Pt r;
    vxsvg__xformPoint(&r.x, &r.y, x, y, xform);
    return r;
}

// Reads the first point of the shape's first path in the list. The shape must have a path with at
// least one point, so callers assert that a shape exists before they come here.
Pt Start(const VXSVGshape* shape)
{
    return {shape->paths->pts[0], shape->paths->pts[1]};
}

// npts counts points while pts holds two floats for each of them, so the last point starts at
// float (npts - 1) * 2. A single line has 4 points, and its end is pts[6] and pts[7].
Pt End(const VXSVGshape* shape)
{
    const VXSVGpath* p = shape->paths;
    return {p->pts[(p->npts - 1) * 2], p->pts[(p->npts - 1) * 2 + 1]};
}

// One stop at each end of the gradient, so position 0 is red and 1 is blue. Tests that expect
// paint need stops from somewhere, because a gradient that finds none gives no paint at all.
const char* kTwoStops = "<stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/>";

// --- Entry points -------------------------------------------------------------------------

TEST(SvgParse, TextsWithoutShapesGiveAnEmptyImage)
{
    // Text without usable markup is not an error: the parser returns an image whose shape list is
    // null. A null image is kept for files that cannot be read, as the next test shows, so callers
    // can tell the two results apart.
    for (const char* text : {"", "<svg width='10' height='20'></svg>", "no markup at all", "<svg><text>Hi</text>",
                             "<svg><defs><path d='M0 0 L10 10'/></defs></svg>", "<<<>>>"}) {
        auto image = Parse(text);
        ASSERT_TRUE(image) << text;
        EXPECT_EQ(image->shapes, nullptr) << text;
    }
    // The size comes from the attributes and does not need a shape to be set.
    auto image = Parse("<svg width='10' height='20'></svg>");
    EXPECT_FLOAT_EQ(image->width, 10.0f);
    EXPECT_FLOAT_EQ(image->height, 20.0f);
}

// Three results are told apart here: a file with a drawing, an empty file, which gives an image
// without shapes, and a path that cannot be read as a file, which gives null. The raw pointers go
// straight into an ImagePtr, which then owns the image.
TEST(SvgParse, FromFileReadsTheBytesAsTheyAre)
{
    TempDir dir;
    const std::string path = dir.Write("icon.svg", "<svg width='24' height='24' viewBox='0 0 240 240'>"
                                                   "<path d='M0 0 L240 240'/></svg>");
    svgtest::ImagePtr image(vxsvgParseFromFile(path.c_str(), "px", 96.0f));
    ASSERT_TRUE(image);
    ASSERT_NE(image->shapes, nullptr);
    // The view box of 240 is mapped to a width of 24, a scale of 0.1, so the end point at 240
    // lands on 24.
    EXPECT_FLOAT_EQ(End(image->shapes).x, 24.0f);

    const std::string empty = dir.Write("empty.svg", "");
    svgtest::ImagePtr none(vxsvgParseFromFile(empty.c_str(), "px", 96.0f));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->shapes, nullptr);

    EXPECT_EQ(vxsvgParseFromFile(dir.File("missing.svg").c_str(), "px", 96.0f), nullptr);
    // The path of the directory itself. It exists but is no file to read, and it must end in null
    // just like a missing one.
    EXPECT_EQ(vxsvgParseFromFile(dir.Path().c_str(), "px", 96.0f), nullptr);
}

// --- Element dispatch --------------------------------------------------------------------------

struct DispatchCase
{
    // Markup that ParseBody places inside a document of its own.
    const char* body;
    // Number of shapes in the finished image, counted over the whole list.
    int shapes;
};

TEST(SvgElements, DispatchByExactName)
{
    // The nesting cases tell a flag from a depth. After an inner "defs" end tag the path is drawn,
    // so that state does not count levels. With two nested "mask" elements the rect after the
    // inner end tag stays undrawn and only the last path counts: the result would be 2 if the
    // inner end tag had ended the outer mask. An empty "clipPath" tag must open and close its
    // state at once, or the path after it would be lost.
    const DispatchCase cases[] = {
        {"<path d='M0 0 L1 1'/>", 1},
        {"<defs><path d='M0 0 L1 1'/><rect width='1' height='1'/></defs>", 0},
        {"<defs></defs><path d='M0 0 L1 1'/>", 1},
        // A nested "defs" end tag ends the defs state too.
        {"<defs><defs></defs><path d='M0 0 L1 1'/></defs>", 1},
        // Content drawn only where something refers to it is not drawn
        // where it stands, and neither are the children of shapes.
        {"<symbol><path d='M0 0 L1 1'/></symbol>", 0},
        {"<clipPath><rect width='1' height='1'/></clipPath><mask><circle r='1'/></mask>", 0},
        {"<pattern><g><rect width='1' height='1'/></g></pattern><marker><path d='M0 0 L1 1'/></marker>", 0},
        {"<clipPath/><path d='M0 0 L1 1'/>", 1},
        {"<mask><mask></mask><rect width='1' height='1'/></mask><path d='M0 0 L1 1'/>", 1},
        {"<path d='M0 0 L1 1'><path d='M0 0 L2 2'/></path>", 1},
        {"<rect width='1' height='1'><title>t</title><circle r='1'/></rect><path d='M0 0 L1 1'/>", 2},
        {"<a href='x'><line x2='1'/></a>", 1},
        {"<use href='#x'/><image width='5' height='5'/><text>hi</text><style>path{}</style>", 0},
        // Names are read without their namespace prefix, and with their case.
        {"<svg:path d='M0 0 L1 1'/><PATH d='M0 0 L1 1'/>", 1},
    };
    for (const DispatchCase& c : cases) {
        auto image = ParseBody(c.body);
        ASSERT_TRUE(image) << c.body;
        // The message carries the body, because the count alone would not tell which row of the
        // table failed.
        EXPECT_EQ(static_cast<int>(Shapes(image.get()).size()), c.shapes) << c.body;
    }
}

// A "g" inside "defs" neither saves the attributes nor applies its own, and its end tag must then
// restore nothing. If the end tag did restore, the outer group's red would be gone before the
// first path; if the start tag applied its fill, that path would be blue.
TEST(SvgElements, GroupsInsideDefsHaveNoEntry)
{
    auto image = ParseBody("<g fill='red'><defs><g fill='blue'></g></defs><path d='M0 0 L1 1'/></g>"
                           "<path d='M0 0 L1 1'/>");
    ASSERT_TRUE(image);
    const auto shapes = Shapes(image.get());
    ASSERT_EQ(shapes.size(), 2u);
    // Colours hold alpha in the highest byte, then blue, green and red in the lowest. Opaque red
    // is therefore 0xFF0000FF and opaque blue 0xFFFF0000. The second shape stands after the
    // group's end tag and is back at the default black.
    EXPECT_EQ(shapes[0]->fill.color, 0xFF0000FFu);
    EXPECT_EQ(shapes[1]->fill.color, 0xFF000000u);
}

// These elements save no attributes on entry, so what they set goes on for the elements after
// them. The gradient's blue stroke reaches the path that follows it, and the stop's stroke width
// reaches just the second path, since the first one was already made with the default width of 1.
TEST(SvgElements, AttributesWithoutEntryStayInForce)
{
    // The "svg" element, gradients and stops change the entry in force.
    auto image = Parse("<svg width='10' height='10' fill='red'>"
                       "<linearGradient id='g' style='stroke:blue'/><path d='M0 0 L1 1'/>"
                       "<stop stroke-width='3'/><path d='M0 0 L1 1'/></svg>");
    ASSERT_TRUE(image);
    const auto shapes = Shapes(image.get());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->fill.color, 0xFF0000FFu);
    EXPECT_EQ(shapes[0]->stroke.type, VXSVG_PAINT_COLOR);
    EXPECT_EQ(shapes[0]->stroke.color, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(shapes[0]->strokeWidth, 1.0f);
    EXPECT_FLOAT_EQ(shapes[1]->strokeWidth, 3.0f);
}

// --- The "svg" element and the view-box mapping ---------------------------------------------------

struct ViewCase
{
    // An empty string stands for a document that has no "svg" element at all.
    const char* svg; // the "svg" start tag
    const char* body;
    // Expected image size, whether it was given, taken from the view box or measured from the
    // drawing.
    float width, height;
    // Where the first and last point of the first shape lie in the image, after the mapping.
    Pt start, end;
};

// Two points of the path are enough to pin down scale and offset on both axes. For a 10 x 10 view
// box in 100 x 50, "meet" takes the smaller scale, 5: the drawing is 50 wide, and the spare 50 is
// split into 25 on each side. "slice" takes the larger scale, 10: the drawing is 100 high and
// starts at -25. With xMax the whole spare width lies on the left, so x starts at 50.
TEST(SvgViewBox, MapsTheViewBoxToTheImageSize)
{
    // Fallbacks to trace by hand: without size and view box the path from (10, 20) to (30, 50)
    // gives an image of 20 x 30 and is moved to the origin. The view box with three numbers counts
    // as missing too, so the size is again that of the bounds, 24 x 8. In the last row x1 is 50%
    // of 20, which is 10, and the scale of 0.5 puts it at 5.
    const ViewCase cases[] = {
        {"<svg width='24' height='24' viewBox='0 0 240 240'>", "<path d='M0 0 L240 120'/>", 24, 24, {0, 0}, {24, 12}},
        {"<svg width='2in' height='1in'>", "<path d='M0 0 L10 10'/>", 192, 96, {0, 0}, {10, 10}},
        // No size and no view box: the drawing's bounds.
        {"<svg>", "<path d='M10 20 L30 50'/>", 20, 30, {0, 0}, {20, 30}},
        {"", "<path d='M10 20 L30 50'/>", 20, 30, {0, 0}, {20, 30}},
        // Meet and centred by default; stretch ("none"), meet and slice.
        {"<svg width='100' height='50' viewBox='0 0 10 10'>", "<path d='M0 0 L10 10'/>", 100, 50, {25, 0}, {75, 50}},
        {"<svg width='100' height='50' viewBox='0 0 10 10' preserveAspectRatio='none'>", "<path d='M0 0 L10 10'/>",
         100, 50, {0, 0}, {100, 50}},
        {"<svg width='100' height='50' viewBox='0 0 10 10' preserveAspectRatio='xMidYMid meet'>",
         "<path d='M0 0 L10 10'/>", 100, 50, {25, 0}, {75, 50}},
        {"<svg width='100' height='50' viewBox='0 0 10 10' preserveAspectRatio='xMidYMid slice'>",
         "<path d='M0 0 L10 10'/>", 100, 50, {0, -25}, {100, 75}},
        {"<svg width='100' height='50' viewBox='0 0 10 10' preserveAspectRatio='xMaxYMin'>",
         "<path d='M0 0 L10 10'/>", 100, 50, {50, 0}, {100, 50}},
        {"<svg width='50' height='100' viewBox='0 0 10 10' preserveAspectRatio='xMinYMax meet'>",
         "<path d='M0 0 L10 10'/>", 50, 100, {0, 50}, {50, 100}},
        // View box origin.
        {"<svg width='10' height='10' viewBox='5 5 10 10'>", "<path d='M5 5 L15 15'/>", 10, 10, {0, 0}, {10, 10}},
        // Separators: blanks, commas and "%".
        {"<svg width='48' height='48' viewBox=' 0,0 24 24'>", "<path d='M0 0 L24 24'/>", 48, 48, {0, 0}, {48, 48}},
        {"<svg width='48' height='48' viewBox='%0%0%24,,24'>", "<path d='M0 0 L24 24'/>", 48, 48, {0, 0}, {48, 48}},
        // A short view box stops the element: the width after it is not read.
        {"<svg viewBox='0 0 24' width='48'>", "<path d='M0 2 L24 10'/>", 24, 8, {0, 0}, {24, 8}},
        // A percentage size counts as not given.
        {"<svg width='50%' height='10' viewBox='0 0 10 10'>", "<path d='M0 0 L10 10'/>", 10, 10, {0, 0}, {10, 10}},
        // An inner "svg" replaces what the outer one set.
        {"<svg width='10' height='10' viewBox='0 0 100 100'><svg viewBox='0 0 20 20'>", "<path d='M0 0 L20 20'/>",
         10, 10, {0, 0}, {10, 10}},
        // Percentages of shapes follow the view box known when they are read.
        {"<svg width='10' height='10' viewBox='0 0 20 20'>", "<line x1='50%' y1='0' x2='100%' y2='50%'/>", 10, 10,
         {5, 0}, {10, 5}},
    };
    for (const ViewCase& c : cases) {
        // The text ends without any end tag. The mapping has to be done when the input is over,
        // not when the "svg" element is closed.
        auto image = Parse(std::string(c.svg) + c.body);
        // Start and End follow the shape pointer without a check, so the loop must not go on
        // without a shape.
        ASSERT_TRUE(image && image->shapes) << c.svg;
        EXPECT_NEAR(image->width, c.width, 1e-4f) << c.svg;
        EXPECT_NEAR(image->height, c.height, 1e-4f) << c.svg;
        const Pt s = Start(image->shapes);
        const Pt e = End(image->shapes);
        EXPECT_NEAR(s.x, c.start.x, 1e-4f) << c.svg;
        EXPECT_NEAR(s.y, c.start.y, 1e-4f) << c.svg;
        EXPECT_NEAR(e.x, c.end.x, 1e-4f) << c.svg;
        EXPECT_NEAR(e.y, c.end.y, 1e-4f) << c.svg;
    }
}

// The view box scales by 0.1, and every length stored with the shape has to follow: width 10
// becomes 1, dashes 20 and 40 become 2 and 4, and the dash offset 5 becomes 0.5. Without that,
// strokes would be ten times too heavy for their outline.
TEST(SvgViewBox, ScalesBoundsStrokesAndAnchors)
{
    auto image = Parse("<svg width='24' height='24' viewBox='0 0 240 240'>"
                       "<path stroke='red' stroke-width='10' stroke-dasharray='20 40' stroke-dashoffset='5'"
                       " d='M20 20 L220 20 C220 120 120 220 20 220'/></svg>");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGshape* s = image->shapes;
    EXPECT_NEAR(s->strokeWidth, 1.0f, 1e-6f);
    EXPECT_NEAR(s->strokeDashArray[0], 2.0f, 1e-6f);
    EXPECT_NEAR(s->strokeDashArray[1], 4.0f, 1e-6f);
    EXPECT_NEAR(s->strokeDashOffset, 0.5f, 1e-6f);
    // Bounds are stored as least x, least y, greatest x, greatest y. The shape and its path hold
    // bounds of their own, and both must be scaled.
    EXPECT_NEAR(s->bounds[0], 2.0f, 1e-5f);
    EXPECT_NEAR(s->bounds[2], 22.0f, 1e-5f);
    EXPECT_NEAR(s->paths->bounds[3], 22.0f, 1e-5f);
    // The shape's transform is kept as it was in user space.
    EXPECT_FLOAT_EQ(s->xform[0], 1.0f);

    const VXSVGpath* path = s->paths;
    const auto anchors = Anchors(path);
    // One anchor for the start and one for the end of each of the two segments.
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_NEAR(anchors[0]->x, 2.0f, 1e-5f);
    // The constant marks a control point that does not exist. It is compared exactly, because a
    // marker that had been scaled or moved along with the real points would no longer be
    // recognised.
    EXPECT_EQ(anchors[0]->inX, VXSVG_NO_CONTROL);
    EXPECT_EQ(anchors[0]->inY, VXSVG_NO_CONTROL);
    // The second anchor leaves with the curve's first control point, (220, 120), scaled by 0.1.
    EXPECT_NEAR(anchors[1]->outY, 12.0f, 1e-5f);
    EXPECT_EQ(anchors[2]->outX, VXSVG_NO_CONTROL);
    EXPECT_EQ(anchors[2]->outY, VXSVG_NO_CONTROL);
    // A segment adds three points, which are six floats, so anchor k sits at float 6k. The
    // comparison is exact because anchors and points are two records of the same position and must
    // not drift apart through different rounding.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(anchors[static_cast<size_t>(k)]->x, path->pts[k * 6]);
        EXPECT_EQ(anchors[static_cast<size_t>(k)]->y, path->pts[k * 6 + 1]);
    }
}

TEST(SvgViewBox, OutputUnits)
{
    // One millimetre is 96 / 25.4 user units; the image size stays as given.
    auto image = Parse("<svg width='96' height='96'><path d='M0 0 L96 48'/></svg>", "mm", 96.0f);
    ASSERT_TRUE(image && image->shapes);
    EXPECT_FLOAT_EQ(image->width, 96.0f);
    // 96 user units are one inch, or 25.4 mm, and 48 are half of that. The points are converted
    // although the width above still reads 96, so the two are not in the same unit here.
    EXPECT_NEAR(End(image->shapes).x, 25.4f, 1e-4f);
    EXPECT_NEAR(End(image->shapes).y, 12.7f, 1e-4f);

    image = Parse("<svg width='96' height='96'><path d='M0 0 L96 48'/></svg>", "in", 96.0f);
    EXPECT_NEAR(End(image->shapes).x, 1.0f, 1e-5f);
    // An unknown unit name falls back to user units, and the points keep their numbers.
    image = Parse("<svg width='96' height='96'><path d='M0 0 L96 48'/></svg>", "whatever", 96.0f);
    EXPECT_NEAR(End(image->shapes).x, 96.0f, 1e-5f);
}

// --- Gradients ------------------------------------------------------------------------------------

const VXSVGgradient* FillGradient(const VXSVGimage* image, int shapeIndex = 0)
{
    // The returned gradient belongs to the shape, and through it to the image. It can be used as
    // long as the image lives, so a test that assigns a new image must fetch the gradient again.
    const auto shapes = Shapes(image);
    if (static_cast<int>(shapes.size()) <= shapeIndex)
        return nullptr;
    const VXSVGshape* s = shapes[static_cast<size_t>(shapeIndex)];
    // The type has to be looked at first, since the gradient pointer has a meaning just for the
    // two gradient types. Null therefore stands for a plain colour, for no paint and for an index
    // past the last shape; tests that need to tell these apart check the type themselves.
    if (s->fill.type != VXSVG_PAINT_LINEAR_GRADIENT && s->fill.type != VXSVG_PAINT_RADIAL_GRADIENT)
        return nullptr;
    return s->fill.gradient;
}

struct LinearCase
{
    const char* gradient; // attributes of the linearGradient element
    // The tag is left open, because the test appends the fill and the closing "/>". One row starts
    // with a group around the shape, which is not closed either.
    const char* shape;
    float x;              // image point (x, 5) ...
    float position;       // ... lies at this gradient position
};

// The gradients here run along x, so the fixed y of 5 has no influence on the result. For a rect
// from x 10 to 30, the point x = 20 is (20 - 10) / 20 = 0.5 of the way.
TEST(SvgGradients, LinearPositions)
{
    // More rows worked out: x1 .25 and x2 .75 of that box are 15 and 25, with 20 in the middle.
    // Scaled by 2, the box covers 20 to 60, with 40 in the middle. The gradient transform
    // translate(0.5,0) moves by half a box, so on a width of 10 the gradient runs from 5 to 15 and
    // reaches 0.5 at x = 10.
    const LinearCase cases[] = {
        // Object bounding box, default from 0% to 100% of the width.
        {"", "<rect x='10' width='20' height='10'", 10, 0},
        {"", "<rect x='10' width='20' height='10'", 20, 0.5f},
        {"", "<rect x='10' width='20' height='10'", 30, 1},
        // Numbers without units are fractions of the box in object bounding box mode.
        {"x1='0' x2='1'", "<rect width='10' height='10'", 10, 1},
        {"x1='0' x2='1'", "<rect width='10' height='10'", 5, 0.5f},
        {"x1='.25' x2='.75'", "<rect x='10' width='20' height='10'", 20, 0.5f},
        {"x1='0' x2='1'", "<rect x='10' width='20' height='10' transform='scale(2)'", 40, 0.5f},
        // User space: percentages of the view box.
        {"gradientUnits='userSpaceOnUse' x1='0' x2='100'", "<rect x='10' width='20' height='10'", 50, 0.5f},
        {"gradientUnits='userSpaceOnUse' x2='50%'", "<rect x='10' width='20' height='10'", 25, 0.5f},
        // The gradient's own transform, in the units of the gradient.
        {"gradientTransform='translate(0.5,0)'", "<rect width='10' height='10'", 10, 0.5f},
        {"gradientTransform='scale(0.5,1)'", "<rect x='10' width='20' height='10'", 15, 0.5f},
        {"gradientUnits='userSpaceOnUse' x2='10' gradientTransform='translate(5,0)'", "<rect width='10' height='10'",
         10, 0.5f},
        // The shape's transform, on the element or on its group, carries the gradient.
        {"", "<rect width='10' height='10' transform='translate(20,0)'", 25, 0.5f},
        {"", "<g transform='translate(20,0)'><rect width='10' height='10'", 25, 0.5f},
    };
    for (const LinearCase& c : cases) {
        std::string body = std::string("<defs><linearGradient id='g' ") + c.gradient + ">" + kTwoStops +
                           "</linearGradient></defs>" + c.shape + " fill='url(#g)'/>";
        auto image = ParseBody(body);
        ASSERT_TRUE(image) << body;
        const VXSVGgradient* g = FillGradient(image.get());
        ASSERT_NE(g, nullptr) << body;
        EXPECT_EQ(image->shapes->fill.type, VXSVG_PAINT_LINEAR_GRADIENT);
        // The position is read from y, not x, although the gradient runs along x in the image: the
        // parser's transform turns the gradient's direction into the y axis.
        EXPECT_NEAR(Map(g->xform, c.x, 5).y, c.position, 1e-4f) << body;
        EXPECT_EQ(g->nstops, 2);
    }
}

// Covers the defaults first and then explicit values. Without attributes the centre is the middle
// of the box and the radius half its size: for the 10 x 10 rect that is (5, 5) and 5, which puts
// the edge point (10, 5) at distance 1.
TEST(SvgGradients, RadialCentreRadiusAndFocus)
{
    auto image = ParseBody(std::string("<radialGradient id='r'>") + kTwoStops +
                           "</radialGradient><rect width='10' height='10' fill='url(#r)'/>");
    ASSERT_TRUE(image);
    const VXSVGgradient* g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(image->shapes->fill.type, VXSVG_PAINT_RADIAL_GRADIENT);
    const Pt centre = Map(g->xform, 5, 5);
    const Pt edge = Map(g->xform, 10, 5);
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-5f);
    EXPECT_NEAR(edge.x, 1.0f, 1e-5f);
    // Without fx and fy the focus falls on the centre, which is 0 in this relative form.
    EXPECT_FLOAT_EQ(g->fx, 0.0f);
    EXPECT_FLOAT_EQ(g->fy, 0.0f);

    image = ParseBody(std::string("<radialGradient id='r' cx='20' cy='20' r='4' fx='22' fy='19' "
                                  "gradientUnits='userSpaceOnUse' spreadMethod='reflect'>") +
                      kTwoStops + "</radialGradient><rect width='10' height='10' stroke='url(#r)'/>");
    ASSERT_TRUE(image && image->shapes);
    EXPECT_EQ(image->shapes->stroke.type, VXSVG_PAINT_RADIAL_GRADIENT);
    // The assignment above released the first image and the gradient that g pointed to, so g is
    // set anew before it is used. This time the gradient sits on the stroke, which FillGradient
    // does not look at.
    g = image->shapes->stroke.gradient;
    EXPECT_NEAR(Map(g->xform, 24, 20).x, 1.0f, 1e-5f);
    // The focus relative to the centre, in radii.
    EXPECT_FLOAT_EQ(g->fx, 0.5f);
    // The focus (22, 19) is 2 to the right of the centre (20, 20) and 1 above it. Divided by the
    // radius of 4 this gives 0.5 and -0.25.
    EXPECT_FLOAT_EQ(g->fy, -0.25f);
    EXPECT_FLOAT_EQ(g->fr, 0.0f);
    EXPECT_EQ(g->spread, VXSVG_SPREAD_REFLECT);
}

// The gradient's transform has to take in the view-box scale as well, because it is asked with
// image points. The rect is 240 wide in user space and 24 in the image, so x = 24 is the end and x
// = 12 the middle.
TEST(SvgGradients, FollowTheViewBoxMapping)
{
    auto image = Parse(std::string("<svg width='24' height='24' viewBox='0 0 240 240'><linearGradient id='g'>") +
                       kTwoStops + "</linearGradient><rect width='240' height='240' fill='url(#g)'/></svg>");
    ASSERT_TRUE(image);
    const VXSVGgradient* g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(Map(g->xform, 24, 3).y, 1.0f, 1e-5f);
    EXPECT_NEAR(Map(g->xform, 12, 3).y, 0.5f, 1e-5f);
}

TEST(SvgGradients, StopsKeepDocumentOrderAndOffsetsNeverGoBack)
{
    // The offsets as written are 0.5, 0, 50%, 1.5 and -1. Limited to 0..1 and never below the one
    // before, they become 0.5, 0.5, 0.5, 1 and 1. Sorting by the written offset would instead put
    // green before red.
    auto image = ParseBody("<linearGradient id='g'><stop offset='0.5' stop-color='red'/>"
                           "<stop offset='0' stop-color='#00ff00' stop-opacity='0.5'/>"
                           "<stop style='stop-color:blue' offset='50%'/><stop offset='1.5'/>"
                           "<stop offset='-1' stop-color='rgba(0,0,255,0.5)' stop-opacity='50%'/></linearGradient>"
                           "<rect width='1' height='1' fill='url(#g)'/>");
    ASSERT_TRUE(image);
    const VXSVGgradient* g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->nstops, 5);
    // An offset below the one before is raised to it; colours keep their order.
    EXPECT_EQ(g->stops[0].color, 0xFF0000FFu);
    EXPECT_FLOAT_EQ(g->stops[0].offset, 0.5f);
    // An opacity of 0.5 is 127.5 of 255 and is cut down to 127, or 0x7F.
    EXPECT_EQ(g->stops[1].color, 0x7F00FF00u);
    EXPECT_FLOAT_EQ(g->stops[1].offset, 0.5f);
    EXPECT_EQ(g->stops[2].color, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(g->stops[2].offset, 0.5f);
    // Offsets are limited to 0..1; a stop without colour is black.
    EXPECT_FLOAT_EQ(g->stops[3].offset, 1.0f);
    EXPECT_EQ(g->stops[3].color, 0xFF000000u);
    // The colour's own alpha and a percentage opacity multiply.
    EXPECT_FLOAT_EQ(g->stops[4].offset, 1.0f);
    // Half of the colour's half alpha is a quarter, 63.75 of 255, cut down to 63, or 0x3F.
    EXPECT_EQ(g->stops[4].color, 0x3FFF0000u);
}

TEST(SvgGradients, ManyStopsStaySorted)
{
    std::string body = "<linearGradient id='g'>";
    // The offsets jump back and forth: 0, 0.37, 0.74, 0.10 and so on, covering the hundredths from
    // 0 to 1. Each drop has to be raised to the greatest offset so far. Stop 30 is written as 1,
    // since 30 * 37 leaves 100 when divided by 101, and from there on the offsets stay at 1.
    for (int i = 0; i < 300; ++i)
        body += "<stop offset='" + std::to_string((i * 37) % 101 / 100.0) + "'/>";
    body += "</linearGradient><rect width='1' height='1' fill='url(#g)'/>";
    auto image = ParseBody(body);
    const VXSVGgradient* g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    // A large number of stops must arrive complete; the order alone would also hold for a list
    // that was cut short.
    ASSERT_EQ(g->nstops, 300);
    for (int i = 1; i < g->nstops; ++i)
        EXPECT_LE(g->stops[i - 1].offset, g->stops[i].offset);
}

struct ReferenceCase
{
    // Content of the "defs" element, in document order, which matters for repeated ids and for
    // stops outside a gradient.
    const char* defs;
    // The value of the rect's fill attribute, written as it stands.
    const char* fill;
    int nstops;    // 0: no paint
    // Colour of the first stop. It tells whose stops were taken when both gradients have some, and
    // is not read when nstops is 0.
    uint32_t firstStop;
};

TEST(SvgGradients, ReferencesAndLookups)
{
    const ReferenceCase cases[] = {
        // Stops come from the referenced element.
        {"<linearGradient id='base'><stop stop-color='red'/></linearGradient>"
         "<linearGradient id='derived' xlink:href='#base' x1='0' x2='1'/>",
         "url(#derived)", 1, 0xFF0000FFu},
        // The element's own stops win over the referenced ones.
        {"<linearGradient id='base'><stop stop-color='red'/></linearGradient>"
         "<linearGradient id='own' xlink:href='#base'><stop stop-color='blue'/></linearGradient>",
         "url(#own)", 1, 0xFFFF0000u},
        // A plain "href" refers as well.
        {"<linearGradient id='base'><stop /></linearGradient><linearGradient id='d' href='#base'/>", "url(#d)", 1,
         0xFF000000u},
        // Cycles and self references end the chain.
        {"<linearGradient id='a' xlink:href='#b'/><linearGradient id='b' xlink:href='#a'/>", "url(#a)", 0, 0},
        {"<linearGradient id='a' xlink:href='#a'/>", "url(#a)", 0, 0},
        {"<linearGradient id='a' xlink:href='#nowhere'/>", "url(#a)", 0, 0},
        {"<linearGradient id='a' xlink:href=''/>", "url(#a)", 0, 0},
        // Missing and empty references give no paint, not a fallback.
        {"", "url(#missing)", 0, 0},
        {"<linearGradient><stop /></linearGradient>", "url()", 0, 0},
        // The newest element with an id is found first.
        {"<linearGradient id='g'><stop stop-color='red'/></linearGradient>"
         "<linearGradient id='g'><stop stop-color='blue'/></linearGradient>",
         "url(#g)", 1, 0xFFFF0000u},
        // A stop before any gradient is dropped; a stop after a gradient's
        // end tag still goes to it.
        {"<stop stop-color='red'/><linearGradient id='g'/>", "url(#g)", 0, 0},
        {"<linearGradient id='g'></linearGradient><stop stop-color='red'/>", "url(#g)", 1, 0xFF0000FFu},
        // A gradient of the other type may supply the stops.
        {"<radialGradient id='r'><stop stop-color='red'/></radialGradient>"
         "<linearGradient id='l' xlink:href='#r'/>",
         "url(#l)", 1, 0xFF0000FFu},
    };
    for (const ReferenceCase& c : cases) {
        const std::string body = std::string("<defs>") + c.defs + "</defs><rect width='10' height='10' fill='" +
                                 c.fill + "'/>";
        auto image = ParseBody(body);
        ASSERT_TRUE(image && image->shapes) << body;
        const VXSVGgradient* g = FillGradient(image.get());
        if (c.nstops == 0) {
            EXPECT_EQ(g, nullptr) << body;
            // A null gradient alone would also fit a plain colour, such as the default black fill.
            // The type shows that the failed reference really leaves the shape unpainted.
            EXPECT_EQ(image->shapes->fill.type, VXSVG_PAINT_NONE) << body;
            continue;
        }
        ASSERT_NE(g, nullptr) << body;
        EXPECT_EQ(g->nstops, c.nstops) << body;
        EXPECT_EQ(g->stops[0].color, c.firstStop) << body;
    }
}

// An attribute is looked up on the gradient itself first and then along its references, one
// attribute at a time. In the second row x2 = 1 is its own and y2 = 1 is inherited, so the
// gradient runs along the diagonal and ends at (10, 10).
TEST(SvgGradients, ReferencedAttributesAreInherited)
{
    struct InheritCase
    {
        // Holds "%s" once, at the place where the two stops go, either on "d" or on the gradient
        // it refers to.
        const char* defs; // "d" is the gradient the rectangle (10 x 10 at 0, 0) uses
        float x, y;       // this image point ...
        float position;   // ... lies at this gradient position
    };
    // Points are chosen so that a wrong source shows. In the chain the nearer x2 of 0.25 ends at x
    // = 2.5, position 1; the farther 0.5 would give 0.5 there. In the last row the inherited
    // user-space units make x2 = 100 mean 100 units, so x = 50 is halfway; as a fraction of the
    // box it would be 0.05.
    const InheritCase cases[] = {
        // Coordinates the element does not set come from the referenced one.
        {"<linearGradient id='b' x2='0' y2='1'/><linearGradient id='d' xlink:href='#b'>%s</linearGradient>", 5, 10,
         1},
        {"<linearGradient id='b' x2='0' y2='1'/><linearGradient id='d' href='#b' x2='1'>%s</linearGradient>", 10, 10,
         1},
        // Along a chain, the nearest gradient that sets an attribute wins.
        {"<linearGradient id='a' x2='0.5'/><linearGradient id='b' xlink:href='#a' x2='0.25'/>"
         "<linearGradient id='d' xlink:href='#b'>%s</linearGradient>",
         2.5f, 5, 1},
        // Units, transform and stops travel as well.
        {"<linearGradient id='b' gradientUnits='userSpaceOnUse' x2='100'>%s</linearGradient>"
         "<linearGradient id='d' xlink:href='#b'/>",
         50, 5, 0.5f},
        {"<linearGradient id='b' gradientTransform='translate(0.5,0)'/>"
         "<linearGradient id='d' xlink:href='#b'>%s</linearGradient>",
         10, 5, 0.5f},
        // A radial gradient lends no coordinates to a linear one, but its units.
        {"<radialGradient id='b' cx='0' cy='0' r='100' gradientUnits='userSpaceOnUse'>%s</radialGradient>"
         "<linearGradient id='d' xlink:href='#b' x2='100'/>",
         50, 5, 0.5f},
    };
    for (const InheritCase& c : cases) {
        std::string defs = c.defs;
        // Every row needs the marker: without it find returns npos, and replace throws instead of
        // failing an expectation.
        defs.replace(defs.find("%s"), 2, kTwoStops);
        auto image = ParseBody("<defs>" + defs + "</defs><rect width='10' height='10' fill='url(#d)'/>");
        ASSERT_TRUE(image && image->shapes) << defs;
        const VXSVGgradient* g = FillGradient(image.get());
        ASSERT_NE(g, nullptr) << defs;
        EXPECT_NEAR(Map(g->xform, c.x, c.y).y, c.position, 1e-4f) << defs;
    }

    // Radial coordinates inherited from a radial gradient: centre (0, 0), radius 5.
    auto image = ParseBody(std::string("<defs><radialGradient id='b' cx='0' cy='0' r='.5'/><radialGradient id='d' "
                                       "xlink:href='#b'>") +
                           kTwoStops + "</radialGradient></defs><rect width='10' height='10' fill='url(#d)'/>");
    const VXSVGgradient* g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    // The inherited radius .5 of a box of 10 is 5, so (5, 0) lies one radius from the inherited
    // centre.
    EXPECT_NEAR(Map(g->xform, 0, 0).x, 0.0f, 1e-5f);
    EXPECT_NEAR(Map(g->xform, 5, 0).x, 1.0f, 1e-5f);
    // Spread is inherited too.
    image = ParseBody("<defs><linearGradient id='b' spreadMethod='reflect'/><linearGradient id='d' "
                      "xlink:href='#b'><stop /></linearGradient></defs><rect width='10' height='10' fill='url(#d)'/>");
    g = FillGradient(image.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->spread, VXSVG_SPREAD_REFLECT);
}

// A horizontal line has a box of height 0, so fractions of the box have no size to refer to and
// the stroke gets no paint. User-space units do not need the box, and the second line is painted.
// Its gradient stands after the line, which shows that references are resolved later than the
// shape is read.
TEST(SvgGradients, ObjectBoundingBoxWithoutAreaGivesNoPaint)
{
    auto image = ParseBody(std::string("<linearGradient id='g'>") + kTwoStops +
                           "</linearGradient><line x2='10' stroke='url(#g)'/>"
                           "<line x2='10' stroke='url(#u)'/><linearGradient id='u' gradientUnits='userSpaceOnUse'>" +
                           kTwoStops + "</linearGradient>");
    ASSERT_TRUE(image);
    const auto shapes = Shapes(image.get());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->stroke.type, VXSVG_PAINT_NONE);
    EXPECT_EQ(shapes[1]->stroke.type, VXSVG_PAINT_LINEAR_GRADIENT);
}

TEST(SvgGradients, ReferenceChainsEndAfter33Elements)
{
    // g0 -> g1 -> ... -> gN, with stops only on gN.
    auto chain = [](int last) {
        std::string defs;
        for (int i = 0; i < last; ++i)
            defs += "<linearGradient id='g" + std::to_string(i) + "' xlink:href='#g" + std::to_string(i + 1) + "'/>";
        // Stops exist on the last element alone, so paint appears exactly when the walk along the
        // references gets that far.
        defs += "<linearGradient id='g" + std::to_string(last) + "'><stop /></linearGradient>";
        return ParseBody("<defs>" + defs + "</defs><rect width='1' height='1' fill='url(#g0)'/>");
    };
    auto reached = chain(32); // the element and 32 references
    ASSERT_TRUE(reached);
    EXPECT_NE(FillGradient(reached.get()), nullptr);
    // g0 to g33 are 34 elements, one more than the walk visits, so the stops are not found.
    auto tooLong = chain(33);
    ASSERT_TRUE(tooLong && tooLong->shapes);
    EXPECT_EQ(tooLong->shapes->fill.type, VXSVG_PAINT_NONE);
}

TEST(SvgGradients, SpreadAndUnitsKeywords)
{
    struct SpreadCase
    {
        const char* attrs;
        char spread;
    };
    // In the last row the unknown word leaves the value set before it in place, rather than going
    // back to the default.
    const SpreadCase cases[] = {
        {"spreadMethod='pad'", VXSVG_SPREAD_PAD},
        {"spreadMethod='reflect'", VXSVG_SPREAD_REFLECT},
        {"spreadMethod='repeat'", VXSVG_SPREAD_REPEAT},
        {"spreadMethod='repeat' spreadMethod='bogus'", VXSVG_SPREAD_REPEAT},
    };
    for (const SpreadCase& c : cases) {
        auto image = ParseBody(std::string("<linearGradient id='g' ") + c.attrs + "><stop /></linearGradient>"
                                                                                  "<rect width='1' height='1' fill='url(#g)'/>");
        const VXSVGgradient* g = FillGradient(image.get());
        ASSERT_NE(g, nullptr) << c.attrs;
        EXPECT_EQ(g->spread, c.spread) << c.attrs;
    }
}

TEST(SvgGradients, DeleteFreesEveryGradientOnce)
{
    // Checked by the sanitizer build: fill and stroke each own a gradient,
    // several shapes share one gradient element.
    auto image = ParseBody(std::string("<linearGradient id='g'>") + kTwoStops + "</linearGradient>" +
                           "<rect width='1' height='1' fill='url(#g)' stroke='url(#g)'/>"
                           "<circle r='3' fill='url(#g)' stroke='red'/><path d='M0 0 L1 1' stroke='url(#g)'/>");
    ASSERT_TRUE(image);
    const auto shapes = Shapes(image.get());
    ASSERT_EQ(shapes.size(), 3u);
    // Three paints refer to the same element, yet the pointers differ: every use gets a gradient
    // of its own. That is what lets each paint be freed with its shape; a shared pointer would be
    // freed twice.
    EXPECT_NE(shapes[0]->fill.gradient, shapes[0]->stroke.gradient);
    EXPECT_NE(shapes[0]->fill.gradient, shapes[1]->fill.gradient);
    EXPECT_EQ(shapes[2]->stroke.type, VXSVG_PAINT_LINEAR_GRADIENT);
    // release() takes the image out of the ImagePtr, which would otherwise delete it a second time
    // at the end of the test. The pointers in the shapes list are dead after this line.
    vxsvgDelete(image.release());
    vxsvgDelete(nullptr);
}

} // namespace
