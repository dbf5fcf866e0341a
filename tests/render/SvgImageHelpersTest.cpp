/*
 * Checks the helpers that edit a parsed SVG image in place, copy it, turn it into a wireframe or
 * draw it into a wxImage. The tests parse a short SVG text, pass the resulting tree to one helper
 * and then read the linked shapes, paths and anchors directly. A smart pointer owns each parsed or
 * duplicated tree, while the raw pointers taken from it are borrowed and end with it. The last
 * test also builds a path by hand on a stack buffer to check the small path-building functions
 * without a parser.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RasterTestImages.h"
#include "render/SvgImageHelpers.h"
#include "render/SvgParser.h"

using namespace rastertest;

namespace {

struct ImageDeleter {
    void operator()(VXSVGimage* image) const { vxsvgDelete(image); }
};
using ImagePtr = std::unique_ptr<VXSVGimage, ImageDeleter>;

// The parser works on a private, zero-terminated copy of the text, so the caller's string stays
// untouched. That buffer dies on return, so the image must not point into it.
ImagePtr Parse(const std::string& svg)
{
    std::vector<char> text(svg.begin(), svg.end());
    text.push_back('\0');
    return ImagePtr(vxsvgParse(text.data(), "px", 96));
}

int CountShapes(const VXSVGimage* image)
{
    int n = 0;
    for (const VXSVGshape* s = image->shapes; s; s = s->next)
        ++n;
    return n;
}

// One straight segment, held as a cubic with its control points at the thirds: (0,0), (10,0),
// (20,0), (30,0). The offset, wireframe and handle point tests take their expected numbers from
// these four points, so changing the line changes them all.
const char* kLine = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
    <path d="M0 0 L30 0" stroke="#000000" stroke-width="2"/></svg>)svg";

} // namespace

TEST(SvgImageHelpers, ScalingMultipliesEverythingButMissingControlPoints)
{
    ImagePtr image = Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320">
        <path d="M10 20 L110 20 L110 220" fill="none" stroke="#000000" stroke-width="30"
              stroke-dasharray="40 0 20" stroke-dashoffset="10"/></svg>)svg");
    ASSERT_TRUE(image && image->shapes);
    // 320 to 32 gives a factor of 0.1 on both axes, so the width of 30 becomes 3 and the dashes 40
    // 0 20 become 4 0 2.
    ASSERT_TRUE(ScaleNanoSVGImage(image.get(), 32, 32));
    EXPECT_FLOAT_EQ(image->width, 32);
    const VXSVGshape* shape = image->shapes;
    EXPECT_FLOAT_EQ(shape->strokeWidth, 3);
    EXPECT_FLOAT_EQ(shape->strokeDashOffset, 1);
    EXPECT_FLOAT_EQ(shape->strokeDashArray[0], 4);
    EXPECT_FLOAT_EQ(shape->strokeDashArray[1], 0);
    EXPECT_FLOAT_EQ(shape->strokeDashArray[2], 2);
    EXPECT_FLOAT_EQ(shape->strokeDashArray[3], 0);
    // Bounds follow the path and leave out the stroke: x starts at 10 and y ends at 220, giving 1
    // and 22.
    EXPECT_FLOAT_EQ(shape->bounds[0], 1);
    EXPECT_FLOAT_EQ(shape->bounds[3], 22);
    const VXSVGpath* path = shape->paths;
    EXPECT_FLOAT_EQ(path->pts[0], 1);
    EXPECT_FLOAT_EQ(path->pts[1], 2);
    ASSERT_NE(path->anchors, nullptr);
    EXPECT_FLOAT_EQ(path->anchors->x, 1);
    // The first anchor of an open path has no incoming control point. The marker for that must
    // come through unscaled, hence the exact comparison.
    EXPECT_EQ(path->anchors->inX, VXSVG_NO_CONTROL);
    EXPECT_EQ(path->anchors->inY, VXSVG_NO_CONTROL);
    // The outgoing control point lies a third of the way along the 100-unit first leg, at 43.33
    // before scaling.
    EXPECT_FLOAT_EQ(path->anchors->outX, (10 + 100 / 3.0f) / 10);

    // Unequal factors scale strokes by their mean.
    ImagePtr small = Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
        <rect width="4" height="4" stroke="#000000" stroke-width="2"/></svg>)svg");
    // The factors are 2 across and 1 down, mean 1.5, so the stroke of 2 becomes 3.
    ASSERT_TRUE(ScaleNanoSVGImage(small.get(), 64, 32));
    EXPECT_FLOAT_EQ(small->shapes->strokeWidth, 3);

    // A width of 0 leaves no factor to divide out, so the call must report failure.
    VXSVGimage empty{0, 10, nullptr};
    EXPECT_FALSE(ScaleNanoSVGImage(&empty, 5, 5));
    EXPECT_FALSE(ScaleNanoSVGImage(nullptr, 5, 5));
}

TEST(SvgImageHelpers, GradientTransformScalesEntryByEntry)
{
    float xform[6] = {1, 2, 3, 4, 5, 6};
    // Even entries take the x factor and odd entries the y factor, translation included: 5 * 10 =
    // 50 and 6 * 100 = 600.
    ScaleGradientTransform(xform, 10, 100);
    const float expected[6] = {10, 200, 30, 400, 50, 600};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(xform[i], expected[i]) << i;
}

TEST(SvgImageHelpers, OffsetMovesPointsAnchorsAndBounds)
{
    ImagePtr image = Parse(kLine);
    ASSERT_TRUE(OffsetNanoSVGImage(image.get(), 5, -2));
    EXPECT_FLOAT_EQ(image->width, 48);
    const VXSVGpath* path = image->shapes->paths;
    // Entries 6 and 7 are the fourth point, the line's end: (30, 0) moves to (35, -2).
    EXPECT_FLOAT_EQ(path->pts[6], 35);
    EXPECT_FLOAT_EQ(path->pts[7], -2);
    EXPECT_FLOAT_EQ(path->bounds[2], 35);
    EXPECT_FLOAT_EQ(image->shapes->bounds[1], -2);
    const VXSVGanchor* last = path->anchors->next;
    EXPECT_FLOAT_EQ(last->inX, 25);
    // The end of an open path has no outgoing control point, and the marker must not be shifted by
    // the offset.
    EXPECT_EQ(last->outX, VXSVG_NO_CONTROL);
    EXPECT_FALSE(OffsetNanoSVGImage(nullptr, 1, 1));
}

TEST(SvgImageHelpers, DuplicateIsDeepAndIndependent)
{
    ImagePtr image = Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <defs><linearGradient id="g"><stop offset="0" stop-color="#FF0000"/>
        <stop offset="1" stop-color="#0000FF"/></linearGradient></defs>
        <path d="M1 1 L10 1 L10 10 Z M12 12 L18 18" fill="url(#g)" stroke="#00FF00"/></svg>)svg");
    ASSERT_TRUE(image && image->shapes);
    // Both images are deleted separately at the end of the test, so a gradient, point array or
    // anchor shared between them would be released twice.
    ImagePtr copy(duplicateNanoSVGImage(image.get()));
    ASSERT_TRUE(copy);
    const VXSVGshape* a = image->shapes;
    const VXSVGshape* b = copy->shapes;
    ASSERT_EQ(b->fill.type, VXSVG_PAINT_LINEAR_GRADIENT);
    EXPECT_NE(b->fill.gradient, a->fill.gradient);
    EXPECT_EQ(b->fill.gradient->nstops, 2);
    EXPECT_EQ(b->fill.gradient->stops[1].color, a->fill.gradient->stops[1].color);
    EXPECT_EQ(b->stroke.color, a->stroke.color);
    EXPECT_EQ(b->next, nullptr);

    int paths = 0;
    // Both path lists are walked in step. The check on q comes before its first use, so a copy
    // with too few paths ends the test instead of dereferencing null.
    for (const VXSVGpath *p = a->paths, *q = b->paths; p; p = p->next, q = q->next, ++paths) {
        ASSERT_NE(q, nullptr);
        EXPECT_NE(q->pts, p->pts);
        EXPECT_EQ(std::vector<float>(q->pts, q->pts + 2 * q->npts), std::vector<float>(p->pts, p->pts + 2 * p->npts));
        ASSERT_NE(q->anchors, nullptr);
        EXPECT_NE(q->anchors, p->anchors);
        EXPECT_EQ(q->anchors->prev, nullptr);
        // The back link has to lead to the copied anchor; a link carried over from the source
        // would point into the other image.
        EXPECT_EQ(q->anchors->next->prev, q->anchors);
    }
    EXPECT_EQ(paths, 2);

    ScaleNanoSVGImage(copy.get(), 40, 40);
    EXPECT_FLOAT_EQ(image->shapes->paths->pts[0], a->paths->pts[0]);
    EXPECT_FLOAT_EQ(image->width, 20);
}

TEST(SvgImageHelpers, WireframeMarksAnchorsAndControlPoints)
{
    ImagePtr image = Parse(kLine);
    ConvertToWireframe(image.get(), wxColour(255, 0, 255), true, true, true);
    // The drawing itself plus a square, a circle and a handle line for each of the two anchors: 1
    // + 2 * 3 = 7.
    ASSERT_EQ(CountShapes(image.get()), 7);
    const uint32_t magenta = Rgba(255, 0, 255);

    // Newest first: the end anchor's line and circle (its incoming control
    // point at 20, 0) and square, then the start anchor's.
    const VXSVGshape* s = image->shapes;
    struct Expected {
        bool stroke;
        float bounds[4];
    };
    // Squares reach 3.5 and circles 2.5 from their centre. The box of a handle line extends 1
    // beyond its ends, so 20 to 30 gives 19 to 31.
    const Expected expected[] = {
        {true, {19, -1, 31, 1}},         // handle line 30,0 -> 20,0
        {false, {17.5f, -2.5f, 22.5f, 2.5f}},
        {false, {26.5f, -3.5f, 33.5f, 3.5f}},
        {true, {-1, -1, 11, 1}},         // handle line 0,0 -> 10,0
        {false, {7.5f, -2.5f, 12.5f, 2.5f}},
        {false, {-3.5f, -3.5f, 3.5f, 3.5f}},
    };
    for (const Expected& e : expected) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->flags, VXSVG_FLAGS_VISIBLE);
        EXPECT_EQ(s->opacity, 1);
        if (e.stroke) {
            EXPECT_EQ(s->fill.type, VXSVG_PAINT_NONE);
            EXPECT_EQ(s->stroke.color, magenta);
            EXPECT_EQ(s->strokeWidth, 1);
            EXPECT_EQ(s->paths->npts, 4);
            EXPECT_EQ(s->paths->closed, 0);
        } else {
            EXPECT_EQ(s->stroke.type, VXSVG_PAINT_NONE);
            EXPECT_EQ(s->fill.color, magenta);
            // A path of n cubic segments has 3n + 1 points: 10 for three segments, 13 for four,
            // and 4 for the single segment of a handle line.
            EXPECT_TRUE(s->paths->npts == 10 || s->paths->npts == 13);
            EXPECT_EQ(s->paths->closed, 1);
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(s->bounds[i], e.bounds[i]);
        EXPECT_EQ(s->paths->anchors, nullptr);
        s = s->next;
    }
    // The drawing itself: a 1.5-wide outline without fill.
    EXPECT_EQ(s->fill.type, VXSVG_PAINT_NONE);
    // After six markers s has reached the seventh and last shape, because the markers were put in
    // front of it.
    EXPECT_EQ(s->stroke.type, VXSVG_PAINT_COLOR);
    EXPECT_EQ(s->stroke.color, magenta);
    EXPECT_FLOAT_EQ(s->strokeWidth, 1.5f);

    // Control points need anchors; without outline the drawing has no paint.
    ImagePtr none = Parse(kLine);
    ConvertToWireframe(none.get(), wxColour(0, 0, 0), false, false, true);
    EXPECT_EQ(CountShapes(none.get()), 1);
    EXPECT_EQ(none->shapes->stroke.type, VXSVG_PAINT_NONE);

    ImagePtr squares = Parse(kLine);
    ConvertToWireframe(squares.get(), wxColour(0, 0, 0), true, true, false);
    // The drawing and two anchor squares, with no circles or handle lines.
    EXPECT_EQ(CountShapes(squares.get()), 3);
}

TEST(SvgImageHelpers, WireframeReleasesGradients)
{
    // Run under the sanitizer this shows no leak.
    ImagePtr image = Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
        <defs><radialGradient id="g"><stop offset="0" stop-color="#FF0000"/></radialGradient></defs>
        <rect width="10" height="10" fill="url(#g)" stroke="url(#g)"/></svg>)svg");
    ConvertToWireframe(image.get(), wxColour(1, 2, 3), true, false, false);
    EXPECT_EQ(image->shapes->fill.type, VXSVG_PAINT_NONE);
    EXPECT_EQ(image->shapes->stroke.color, Rgba(1, 2, 3));
}

TEST(SvgImageHelpers, RenderingSizes)
{
    ImagePtr image = Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">
        <rect x="0" y="24" width="48" height="24" fill="#0000FF"/>
        <rect x="0" y="0" width="24" height="24" fill="#FF0000"/></svg>)svg");
    // Zero for both sizes asks for the image's own size, 48 x 48.
    const wxImage native = renderNanoSVGAsImage(image.get(), 0, 0);
    ASSERT_TRUE(native.IsOk());
    EXPECT_EQ(native.GetWidth(), 48);
    EXPECT_EQ(native.GetHeight(), 48);
    ASSERT_TRUE(native.HasAlpha());
    EXPECT_EQ(native.GetRed(5, 5), 255);
    EXPECT_EQ(native.GetAlpha(5, 5), 255);
    // The top right quarter is covered by neither rectangle and stays transparent.
    EXPECT_EQ(native.GetAlpha(40, 5), 0);
    EXPECT_EQ(native.GetBlue(40, 40), 255);

    // Width 96 draws at scale 2; a height of 48 keeps the top half only.
    const wxImage top = renderNanoSVGAsImage(image.get(), 96, 48);
    ASSERT_EQ(top.GetWidth(), 96);
    ASSERT_EQ(top.GetHeight(), 48);
    // At scale 2 the red square fills columns and rows 0 to 47, so (47, 47) is its last pixel and
    // column 48 is already empty. The blue half would start at row 48, just below the cut.
    EXPECT_EQ(top.GetRed(47, 47), 255);
    EXPECT_EQ(top.GetAlpha(48, 47), 0);

    EXPECT_FALSE(renderNanoSVGAsImage(nullptr, 10, 10).IsOk());
    EXPECT_FALSE(renderNanoSVGAsImage(image.get(), 100000, 10).IsOk());
    EXPECT_FALSE(renderNanoSVGAsImage(image.get(), -5, 10).IsOk());
}

TEST(SvgImageHelpers, SmallConversions)
{
    // Red comes from the highest of the three bytes and blue from the lowest.
    EXPECT_EQ(RGBtoVXSVGColor(0x123456), Rgba(0x12, 0x34, 0x56));

    ImagePtr image = Parse(kLine);
    const std::vector<float> points = ExtractHandlePointsFromImage(image.get());
    EXPECT_EQ(points, (std::vector<float>{0, 0, 10, 0, 20, 0, 30, 0}));
    EXPECT_TRUE(ExtractHandlePointsFromImage(nullptr).empty());

    // Room for ten points; the calls below use seven, which is 14 floats.
    float storage[20] = {};
    VXSVGpath path{};
    path.pts = storage;
    vxsvg__lineTo_Path(&path, 5, 5); // nothing on an empty path
    EXPECT_EQ(path.npts, 0);
    vxsvg__moveTo_Path(&path, 1, 1);
    vxsvg__moveTo_Path(&path, 3, 0); // replaces the start
    // The line from (3, 0) to (9, 0) is stored as a cubic with control points at x 5 and 7. It
    // adds three points to the start, and the curve after it three more, making 7.
    vxsvg__lineTo_Path(&path, 9, 0);
    vxsvg__cubicBezTo_Path(&path, 9, 1, 8, 2, 7, 3);
    EXPECT_EQ(path.npts, 7);
    EXPECT_EQ(std::vector<float>(storage, storage + 14),
              (std::vector<float>{3, 0, 5, 0, 7, 0, 9, 0, 9, 1, 8, 2, 7, 3}));
    vxsvg__resetPath_Path(&path);
    EXPECT_EQ(path.npts, 0);
}
