// Flattening, stroking and dashing of the scanline rasterizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "RasterTestImages.h"
#include "render/SvgRasterizerInternal.h"

using namespace rastertest;

namespace {

struct RasterizerDeleter {
    void operator()(VXSVGrasterizer* r) const { vxsvgDeleteRasterizer(r); }
};
using RasterizerPtr = std::unique_ptr<VXSVGrasterizer, RasterizerDeleter>;

RasterizerPtr NewRasterizer()
{
    return RasterizerPtr(vxsvgCreateRasterizer());
}

// Covered area of one stroked shape on a canvas large enough to hold it.
double StrokeArea(const Points& points, bool closed, float width, char join, char cap, float miterLimit = 4)
{
    TestImage image(200, 200);
    image.AddStroked(points, closed, Rgba(0, 0, 0), width, join, cap)->miterLimit = miterLimit;
    Canvas canvas(200, 200);
    canvas.Draw(image);
    return canvas.CoveredArea();
}

// Alpha of each column along a horizontal dashed line at y = 5.5, one
// character per column: '#' covered, '.' empty, '?' partly.
std::string DashPattern(std::vector<float> dashes, float offset, float scale = 1)
{
    TestImage image(40, 10);
    VXSVGshape* shape = image.AddStroked({{0, 5.5f}, {40, 5.5f}}, false, Rgba(0, 0, 0), 2);
    shape->strokeDashCount = char(dashes.size());
    for (std::size_t i = 0; i < dashes.size(); ++i)
        shape->strokeDashArray[i] = dashes[i];
    shape->strokeDashOffset = offset;
    Canvas canvas(int(40 * scale), int(10 * scale));
    canvas.Draw(image, scale);
    std::string pattern;
    for (int x = 0; x < int(20 * scale); ++x) {
        const int a = canvas.Alpha(x, int(5.5f * scale));
        pattern += a == 255 ? '#' : a == 0 ? '.' : '?';
    }
    return pattern;
}

} // namespace

TEST(RasterizerStroke, RoundDivisionsByLineWidth)
{
    struct Case {
        float width;
        int divisions;
    };
    for (const Case c : {Case{1, 2}, Case{2, 3}, Case{4, 4}, Case{8, 5}, Case{10, 6}, Case{20, 8}, Case{40, 10}})
        EXPECT_EQ(vxsvg__curveDivs(c.width / 2, VXSVG_PI, 0.25f), c.divisions) << c.width;
    // Widths without bound stay bounded.
    EXPECT_LE(vxsvg__curveDivs(1e30f, VXSVG_PI, 0.25f), 1024);
    EXPECT_LE(vxsvg__curveDivs(std::nanf(""), VXSVG_PI, 0.25f), 1024);
}

TEST(RasterizerStroke, CubicFlattening)
{
    RasterizerPtr r = NewRasterizer();
    // Control points on the chord: only the end point is added.
    vxsvg__flattenCubicBez(r.get(), 0, 0, 10, 0, 20, 0, 30, 0, 0, VXSVG_PT_CORNER);
    ASSERT_EQ(r->npoints, 1);
    EXPECT_EQ(r->points[0].x, 30);
    EXPECT_EQ(r->points[0].flags, VXSVG_PT_CORNER);

    // Four equal points never pass the test and add nothing.
    r->npoints = 0;
    vxsvg__flattenCubicBez(r.get(), 5, 5, 5, 5, 5, 5, 5, 5, 0, 0);
    EXPECT_EQ(r->npoints, 0);

    // A curve is split; only its end point carries the flags.
    r->npoints = 0;
    vxsvg__flattenCubicBez(r.get(), 0, 0, 0, 50, 50, 50, 50, 0, 0, VXSVG_PT_CORNER);
    ASSERT_GT(r->npoints, 4);
    for (int i = 0; i + 1 < r->npoints; ++i)
        EXPECT_EQ(r->points[i].flags, 0);
    EXPECT_EQ(r->points[r->npoints - 1].flags, VXSVG_PT_CORNER);
}

TEST(RasterizerStroke, FillFlatteningEdges)
{
    RasterizerPtr r = NewRasterizer();
    TestImage image(10, 10);
    // Closed rectangle: its last point is its start, so the closing point
    // merges into it and only the two vertical sides become edges.
    VXSVGshape* rect = image.AddFilled({{1, 1}, {9, 1}, {9, 5}, {1, 5}}, 0);
    vxsvg__flattenShape(r.get(), rect, 1.0f);
    EXPECT_EQ(r->npoints, 5);
    ASSERT_EQ(r->nedges, 2);
    int dirs = 0;
    for (int i = 0; i < r->nedges; ++i) {
        EXPECT_EQ(r->edges[i].y0, 1);
        EXPECT_EQ(r->edges[i].y1, 5);
        dirs += r->edges[i].dir;
    }
    EXPECT_EQ(dirs, 0);

    // An open triangle is closed by the fill.
    r->nedges = 0;
    VXSVGshape* open = image.AddShape();
    TestImage::AddLines(open, {{0, 0}, {8, 4}, {0, 8}}, false);
    vxsvg__flattenShape(r.get(), open, 2.0f);
    EXPECT_EQ(r->nedges, 3);
}

TEST(RasterizerStroke, PoolPagesAreReused)
{
    RasterizerPtr r = NewRasterizer();
    EXPECT_EQ(vxsvg__alloc(r.get(), 1025), nullptr);
    EXPECT_EQ(r->pages, nullptr);

    void* a = vxsvg__alloc(r.get(), 1000);
    void* b = vxsvg__alloc(r.get(), 24);
    void* c = vxsvg__alloc(r.get(), 24); // no room left: a second page
    ASSERT_NE(r->pages, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(b), static_cast<unsigned char*>(a) + 1000);
    ASSERT_NE(r->pages->next, nullptr);
    EXPECT_EQ(c, r->pages->next->mem);

    vxsvg__resetPool(r.get());
    EXPECT_EQ(vxsvg__alloc(r.get(), 1024), a);
    EXPECT_EQ(vxsvg__alloc(r.get(), 8), c);
    EXPECT_EQ(r->pages->next->next, nullptr);
}

TEST(RasterizerStroke, CapsCoverTheirArea)
{
    // A horizontal line of length 60 from (70, 100): butt adds nothing,
    // square adds w / 2 at each end, round adds a circle of diameter w.
    struct Case {
        char cap;
        float width;
    };
    for (const Case c : {Case{VXSVG_CAP_BUTT, 4}, Case{VXSVG_CAP_SQUARE, 4}, Case{VXSVG_CAP_ROUND, 4},
                         Case{VXSVG_CAP_BUTT, 10}, Case{VXSVG_CAP_SQUARE, 10}, Case{VXSVG_CAP_ROUND, 10},
                         Case{VXSVG_CAP_ROUND, 16}, Case{VXSVG_CAP_ROUND, 40}}) {
        const float w = c.width;
        double expected = 60 * w;
        if (c.cap == VXSVG_CAP_SQUARE)
            expected += w * w;
        if (c.cap == VXSVG_CAP_ROUND) {
            // Each cap is a half polygon of ncap points inscribed in the circle.
            const int n = vxsvg__curveDivs(w / 2, VXSVG_PI, 0.25f);
            expected += 2 * (n - 1) * 0.5 * (w / 2) * (w / 2) * std::sin(M_PI / (n - 1));
        }
        const double area = StrokeArea({{70, 100}, {130, 100}}, false, w, VXSVG_JOIN_MITER, c.cap);
        // Coverage is quantised per sample row: allow a little per unit of outline.
        const double outline = 2 * 60 + (c.cap == VXSVG_CAP_BUTT ? 2 * w : M_PI * w + 2 * w);
        EXPECT_NEAR(area, expected, 0.5 + 0.005 * outline) << "cap " << int(c.cap) << " width " << w;
    }
}

TEST(RasterizerStroke, JoinsCoverTheirArea)
{
    // Two legs of 50 meeting at a right angle at (100, 50). Without a join the
    // two bands overlap in a (w / 2)^2 square; the join adds its own piece on
    // the outer side: miter a square, bevel a triangle, round a quarter disk.
    const Points legs{{50, 50}, {100, 50}, {100, 100}};
    struct Case {
        char join;
        float width;
        float miterLimit;
        double outerPiece; // in units of (w / 2)^2
    };
    const Case cases[] = {
        {VXSVG_JOIN_MITER, 8, 4, 1.0},
        {VXSVG_JOIN_MITER, 20, 4, 1.0},
        {VXSVG_JOIN_MITER, 8, 1.4f, 0.5},  // sqrt 2 is the limit of a right angle
        {VXSVG_JOIN_MITER, 8, 1.5f, 1.0},
        {VXSVG_JOIN_MITER, 8, 0, 0.5},     // limit 0 bevels every corner
        {VXSVG_JOIN_BEVEL, 8, 4, 0.5},
        {VXSVG_JOIN_ROUND, 8, 4, -1},
        {VXSVG_JOIN_ROUND, 20, 4, -1},
        {VXSVG_JOIN_ROUND, 40, 4, -1},
    };
    for (const Case& c : cases) {
        const double h2 = (c.width / 2) * (c.width / 2);
        double outer = c.outerPiece;
        if (outer < 0) {
            // A fan of k points over the quarter turn, inscribed in the quarter disk.
            const int n = vxsvg__curveDivs(c.width / 2, VXSVG_PI, 0.25f);
            const int k = std::max(2, std::min(n, int(std::ceil(0.5 * n))));
            outer = (k - 1) * 0.5 * std::sin(M_PI / 2 / (k - 1));
        }
        const double expected = 2 * 50 * c.width - h2 + outer * h2;
        const double area = StrokeArea(legs, false, c.width, c.join, VXSVG_CAP_BUTT, c.miterLimit);
        // Float rounding of the turn may add one division to a round join.
        EXPECT_NEAR(area, expected, c.join == VXSVG_JOIN_ROUND ? 0.5 + 0.02 * h2 : 0.5)
            << "join " << int(c.join) << " width " << c.width << " limit " << c.miterLimit;
    }
}

TEST(RasterizerStroke, MiterLimitTurnsSpikesIntoBevels)
{
    RasterizerPtr r = NewRasterizer();
    struct Case {
        float turnDegrees; // angle between the two legs
        float miterLimit;
        bool bevel;
    };
    const Case cases[] = {{90, 4, false}, {10, 4, true}, {90, 0, true}, {30, 4, false}, {28, 4, true}};
    for (const Case& c : cases) {
        const float a = c.turnDegrees * VXSVG_PI / 180;
        r->npoints = 0;
        vxsvg__addPathPoint(r.get(), 40 * std::cos(a), 40 * std::sin(a), VXSVG_PT_CORNER);
        vxsvg__addPathPoint(r.get(), 0, 0, VXSVG_PT_CORNER);
        vxsvg__addPathPoint(r.get(), 40, 0, VXSVG_PT_CORNER);
        vxsvg__prepareStroke(r.get(), c.miterLimit, VXSVG_JOIN_MITER);
        EXPECT_EQ((r->points[1].flags & VXSVG_PT_BEVEL) != 0, c.bevel)
            << c.turnDegrees << " degrees, limit " << c.miterLimit;
    }
}

TEST(RasterizerStroke, PathEndingOnItsStartIsStrokedClosed)
{
    // The end lies 0.005 below the start: stroked as closed, the top-left
    // corner gets its miter; an end 0.5 away leaves two butt ends there.
    struct Case {
        float gap;
        int cornerAlpha;
    };
    for (const Case c : {Case{0.005f, 255}, Case{0.5f, 0}}) {
        TestImage image(40, 40);
        image.AddStroked({{10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10 + c.gap}}, false, Rgba(0, 0, 0), 4);
        Canvas canvas(40, 40);
        canvas.Draw(image);
        EXPECT_EQ(canvas.Alpha(8, 8), c.cornerAlpha) << c.gap;
        EXPECT_EQ(canvas.Alpha(31, 31), 255); // the far corner is mitered either way
    }
}

TEST(RasterizerStroke, DashPatternsAndOffsets)
{
    struct Case {
        std::vector<float> dashes;
        float offset;
        const char* pattern; // columns 0..19
    };
    const Case cases[] = {
        {{4}, 0, "####....####....####"},          // odd arrays repeat twice: 4 on, 4 off
        {{3, 2}, 0, "###..###..###..###.."},
        {{3, 2}, 4, ".###..###..###..###."},       // starts 1 unit into the gap
        {{3, 2}, 3, "..###..###..###..###"},       // a first dash of length 0
        {{3, 2}, -1, ".###..###..###..###."},      // negative offsets wrap
        {{3, 2}, 9, ".###..###..###..###."},       // offsets beyond the period wrap
        {{1, 1, 2}, 0, "#.##.#..#.##.#..#.##"},
        {{2, 0}, 0, "####################"},       // zero gaps join the dashes
    };
    for (const Case& c : cases)
        EXPECT_EQ(DashPattern(c.dashes, c.offset), c.pattern) << "offset " << c.offset;

    // Pattern values are drawing units, scaled with the drawing.
    EXPECT_EQ(DashPattern({3, 2}, 0, 2), "######....######....######....######....");
}

TEST(RasterizerStroke, DashedClosedPathWalksTheWholeOutline)
{
    // A 20 x 20 square outline dashed 10 on 10 off: every other half side.
    TestImage image(40, 40);
    VXSVGshape* shape = image.AddStroked({{10, 10}, {30, 10}, {30, 30}, {10, 30}}, true, Rgba(0, 0, 0), 2);
    shape->strokeDashCount = 2;
    shape->strokeDashArray[0] = 10;
    shape->strokeDashArray[1] = 10;
    Canvas canvas(40, 40);
    canvas.Draw(image);
    EXPECT_EQ(canvas.Alpha(15, 10), 255); // top, first half: on
    EXPECT_EQ(canvas.Alpha(25, 10), 0);   // top, second half: off
    EXPECT_EQ(canvas.Alpha(30, 15), 255); // right, first half: on
    EXPECT_EQ(canvas.Alpha(15, 30), 0);   // bottom, second half (walking left): off
    EXPECT_EQ(canvas.Alpha(10, 25), 255); // left, first half: on
}

TEST(RasterizerStroke, DegenerateDashesStrokeSolid)
{
    const Points square{{10, 10}, {30, 10}, {30, 30}, {10, 30}};
    TestImage solid(40, 40);
    solid.AddStroked(square, true, Rgba(0, 0, 0), 3);
    Canvas reference(40, 40);
    reference.Draw(solid);

    struct Case {
        std::vector<float> dashes;
        float scale;
    };
    const Case cases[] = {
        {{0, 0}, 1},                 // total 0
        {{0.001f, 0.004f}, 1},       // total 0.005 pixels
        {{0.004f, 0.004f}, 1},       // total 0.008 pixels
        {{0.5f, 0.4f}, 0.01f},       // 0.9 units scaled to 0.009 pixels
    };
    for (const Case& c : cases) {
        TestImage image(40 / c.scale, 40 / c.scale);
        Points scaled;
        for (auto p : square)
            scaled.push_back({p.first / c.scale, p.second / c.scale});
        VXSVGshape* shape = image.AddStroked(scaled, true, Rgba(0, 0, 0), 3 / c.scale);
        shape->strokeDashCount = char(c.dashes.size());
        for (std::size_t i = 0; i < c.dashes.size(); ++i)
            shape->strokeDashArray[i] = c.dashes[i];
        Canvas canvas(40, 40);
        canvas.Draw(image, c.scale);
        EXPECT_NEAR(canvas.CoveredArea(), reference.CoveredArea(), 1.0) << c.dashes[0] << " at " << c.scale;
    }
}

TEST(RasterizerStroke, HostileDashesFinishQuickly)
{
    const auto start = std::chrono::steady_clock::now();
    struct Case {
        Points line;
        float dash;
    };
    const Case cases[] = {
        {{{0, 5}, {1e9f, 5}}, 1},            // a billion periods: stroked solid
        {{{1e8f, 5}, {1e8f + 200, 5}}, 0.5f}, // splits that round back onto the current point
        {{{0, 5}, {16384, 5}}, 0.02f},       // many but finite dashes, all drawn
    };
    for (const Case& c : cases) {
        TestImage image(64, 16);
        VXSVGshape* shape = image.AddStroked(c.line, false, Rgba(0, 0, 0), 2);
        shape->strokeDashCount = 1;
        shape->strokeDashArray[0] = c.dash;
        Canvas canvas(64, 16);
        canvas.Draw(image);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

namespace {

// Points along the cubic P0..P3, dense enough that the polyline through them
// stays well within a tenth of a pixel of the curve.
Points CubicSamples(const float (&c)[8], int count = 4000)
{
    Points samples;
    for (int i = 0; i <= count; ++i) {
        const double t = double(i) / count, u = 1 - t;
        const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        samples.push_back({float(b0 * c[0] + b1 * c[2] + b2 * c[4] + b3 * c[6]),
                           float(b0 * c[1] + b1 * c[3] + b2 * c[5] + b3 * c[7])});
    }
    return samples;
}

double DistanceToPolyline(double x, double y, const Points& line)
{
    double best = 1e30;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double ax = line[i - 1].first, ay = line[i - 1].second;
        const double dx = line[i].first - ax, dy = line[i].second - ay;
        const double len2 = dx * dx + dy * dy;
        double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
        t = std::max(0.0, std::min(1.0, t));
        best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return best;
}

} // namespace

TEST(RasterizerStroke, TightCurveTurnsStayInsideTheStroke)
{
    // One cubic segment each: its flattening turns sharply at the tip, where
    // only the points between line pieces lie, never a corner of the path.
    // Whatever the line join, no pixel may be painted farther from the curve
    // than half the line width plus one pixel of anti-aliasing.
    struct Case {
        float cubic[8];
        float width;
        char join;
        float scale;
    };
    const Case cases[] = {
        {{10, 50, 10, 0, 12, 0, 12, 50}, 8, VXSVG_JOIN_MITER, 1},
        {{10, 50, 10, 0, 12, 0, 12, 50}, 8, VXSVG_JOIN_BEVEL, 1},
        {{10, 50, 10, 0, 12, 0, 12, 50}, 8, VXSVG_JOIN_ROUND, 1},
        {{10, 50, 10, 0, 12, 0, 12, 50}, 3, VXSVG_JOIN_MITER, 2},
        {{10, 50, 10, 0, 12, 0, 12, 50}, 20, VXSVG_JOIN_MITER, 1},
        {{10, 40, 60, 10, -10, 10, 40, 40}, 8, VXSVG_JOIN_MITER, 1}, // a loop
        {{10, 10, 60, 30, 60, 30, 10, 50}, 6, VXSVG_JOIN_MITER, 1},  // a cusp-like hairpin
    };
    for (const Case& c : cases) {
        const Points curve = CubicSamples(c.cubic);
        TestImage image(100, 100);
        VXSVGshape* shape = image.AddShape();
        shape->stroke.type = VXSVG_PAINT_COLOR;
        shape->stroke.color = Rgba(0, 0, 0);
        shape->strokeWidth = c.width;
        shape->strokeLineJoin = c.join;
        shape->strokeLineCap = VXSVG_CAP_BUTT;
        TestImage::AddPath(shape, std::vector<float>(std::begin(c.cubic), std::end(c.cubic)), false);
        // Drawn 20 pixels in from the corner so that every spike would land on the canvas.
        const float offset = 20;
        Canvas canvas(int(100 * c.scale + 2 * offset), int(100 * c.scale + 2 * offset));
        canvas.Draw(image, c.scale, offset, offset);

        const double reach = c.width * c.scale / 2 + 1;
        double farthest = 0;
        int farX = -1, farY = -1;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                if (canvas.Alpha(x, y) == 0)
                    continue;
                const double d = DistanceToPolyline((x + 0.5 - offset) / c.scale, (y + 0.5 - offset) / c.scale, curve)
                                 * c.scale;
                if (d > farthest) {
                    farthest = d;
                    farX = x;
                    farY = y;
                }
            }
        }
        EXPECT_LE(farthest, reach) << "join " << int(c.join) << " width " << c.width << " scale " << c.scale
                                   << ": pixel (" << farX << ", " << farY << ")";

        // The stroke itself is drawn: its middle along the curve is covered.
        const auto& mid = curve[curve.size() / 4];
        EXPECT_EQ(canvas.Alpha(int(mid.first * c.scale + offset), int(mid.second * c.scale + offset)), 255)
            << "join " << int(c.join) << " width " << c.width;
    }
}
