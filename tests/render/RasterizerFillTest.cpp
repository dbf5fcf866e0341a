// Edge filling, coverage and paint of the scanline rasterizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "RasterTestImages.h"
#include "render/SvgRasterizerInternal.h"

using namespace rastertest;

// A pixel gathers coverage from five sample rows that add at most 51 each, so a full pixel reaches
// 5 x 51 = 255. The column cut at x = 10.5 gets 51 x 0.5 = 25.5 per row, truncated to 25, which
// makes its alpha 125 and not 127.
TEST(RasterizerFill, PartialColumnCoverageAndColourBleed)
{
    // A red rectangle from x = 10.5 to the right border of a 20 x 2 canvas.
    TestImage image(20, 2);
    image.AddFilled({{10.5f, 0}, {20, 0}, {20, 2}, {10.5f, 2}}, Rgba(255, 0, 0));
    Canvas canvas(20, 2);
    canvas.Draw(image);

    struct Case {
        int x;
        Pixel expected;
    };
    const Case cases[] = {
        {8, {0, 0, 0, 0}},       // too far for the bleed
        {9, {255, 0, 0, 0}},     // transparent, coloured by its right neighbour
        {10, {255, 0, 0, 125}},  // half covered: 5 sample rows x 25
        {15, {255, 0, 0, 255}},
        {19, {255, 0, 0, 255}},
    };
    // The rectangle spans the full height, so both rows must give the same result; a difference
    // would point to the vertical sampling and not to the column arithmetic.
    for (int y = 0; y < 2; ++y)
        for (const Case& c : cases)
            EXPECT_EQ(canvas.At(c.x, y), c.expected) << "x=" << c.x << " y=" << y;
}

TEST(RasterizerFill, NothingToDrawGivesTransparentBlack)
{
    TestImage empty(8, 8);
    TestImage hidden(8, 8);
    // The triangle has a fill, so clearing its flags is the one thing that keeps it off the
    // canvas.
    hidden.AddFilled({{0, 0}, {8, 0}, {8, 8}}, Rgba(0, 255, 0))->flags = 0;
    TestImage unpainted(8, 8);
    // This shape gets a closed outline but no fill or stroke, so geometry alone must leave neither
    // coverage nor colour behind.
    unpainted.AddShape();
    TestImage::AddLines(unpainted.get()->shapes, {{0, 0}, {8, 0}, {8, 8}}, true);

    for (const TestImage* image : {&empty, &hidden, &unpainted}) {
        Canvas canvas(8, 8);
        canvas.Draw(*image);
        // Colour bytes count as well as alpha, because a transparent pixel can still carry colour
        // from a neighbour. The ASSERT stops at the first nonzero byte instead of reporting up to
        // 256 of them.
        for (std::uint8_t byte : canvas.Bytes())
            ASSERT_EQ(byte, 0);
    }
}

TEST(RasterizerFill, FillRulesOnSelfCrossingStar)
{
    // A five-pointed star as one self-crossing path around the centre (50, 50).
    Points star;
    // Each step turns by 4/5 of pi, or 144 degrees, so the path joins every second point and goes
    // round the centre twice. With a winding number of 2 the centre is filled by the nonzero rule
    // and left open by the even-odd rule.
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 4 * M_PI / 5;
        star.push_back({float(50 + 45 * std::cos(a)), float(50 + 45 * std::sin(a))});
    }
    struct Case {
        char rule;
        int centreAlpha;
    };
    for (const Case c : {Case{VXSVG_FILLRULE_NONZERO, 255}, Case{VXSVG_FILLRULE_EVENODD, 0}}) {
        TestImage image(100, 100);
        image.AddFilled(star, Rgba(0, 0, 255), c.rule);
        Canvas canvas(100, 100);
        canvas.Draw(image);
        EXPECT_EQ(canvas.Alpha(50, 50), c.centreAlpha) << int(c.rule);
        // The first point of the star lies at (50, 5), and pixel (50, 10) is inside its tip, where
        // the path winds once. Both rules must fill it, which shows that the hole at the centre
        // comes from the rule and not from a failed fill.
        EXPECT_EQ(canvas.Alpha(50, 10), 255) << "a point of the star";
    }
}

TEST(RasterizerFill, BleedReachesOnlyDirectNeighbours)
{
    struct Case {
        Points square;
        std::vector<std::pair<int, int>> coloured; // transparent pixels that take the colour
        std::vector<std::pair<int, int>> black;    // transparent pixels that stay black
    };
    // The first square covers pixels 4 to 7 each way: (3, 5) shares an edge with it, (3, 3)
    // touches only its corner and (2, 5) is two pixels off. The other shapes lie along the left
    // and the top border, where a covered pixel has no neighbour on one side.
    const Case cases[] = {
        {{{4, 4}, {8, 4}, {8, 8}, {4, 8}}, {{3, 5}, {8, 5}, {5, 3}, {5, 8}}, {{2, 5}, {9, 5}, {3, 3}, {8, 8}}},
        {{{0, 0}, {1, 0}, {1, 12}, {0, 12}}, {{1, 0}, {1, 11}}, {{2, 5}}},
        {{{0, 0}, {12, 0}, {12, 1}, {0, 1}}, {{0, 1}, {11, 1}}, {{5, 2}}},
    };
    for (const Case& c : cases) {
        TestImage image(12, 12);
        image.AddFilled(c.square, Rgba(255, 0, 0));
        Canvas canvas(12, 12);
        canvas.Draw(image);
        // Whole pixels are compared, so a bleed that also raised the alpha above 0 would fail
        // here.
        for (auto [x, y] : c.coloured)
            EXPECT_EQ(canvas.At(x, y), (Pixel{255, 0, 0, 0})) << x << "," << y;
        for (auto [x, y] : c.black)
            EXPECT_EQ(canvas.At(x, y), (Pixel{0, 0, 0, 0})) << x << "," << y;
    }
}

TEST(RasterizerFill, OpacityAndStrokeThreshold)
{
    TestImage half(4, 4);
    // Red shows the rounding: 10 x 127 / 255 = 4.98 is stored as 4, and 4 x 255 / 127 = 8.03 comes
    // back as 8. Green and blue lose two in the same way, from 20 to 18 and from 30 to 28.
    half.AddFilled({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, Rgba(10, 20, 30))->opacity = 0.5f;
    Canvas canvas(4, 4);
    canvas.Draw(half);
    // Alpha 255 x 128 / 256; the colour goes through premultiplied bytes and back.
    EXPECT_EQ(canvas.At(1, 1), (Pixel{8, 18, 28, 127}));

    // Strokes of width 0.01 pixels are skipped, 0.011 is drawn (on a line
    // that crosses the sample row at y = 5.1).
    for (const float width : {0.01f, 0.011f}) {
        TestImage image(10, 10);
        // At width 0.011 the stroke spans only y = 5.0945 to 5.1055. Placed between two sample
        // rows it would cover nothing and look just like a skipped stroke.
        image.AddStroked({{0, 5.1f}, {10, 5.1f}}, false, Rgba(0, 0, 0), width);
        Canvas lines(10, 10);
        lines.Draw(image);
        // The limit itself belongs to the skipped side: for 0.01 both comparisons must be false.
        EXPECT_EQ(lines.CoveredArea() > 0, width > 0.01f) << width;
    }
}

TEST(RasterizerFill, RedrawingGivesTheSameBytes)
{
    TestImage image(16, 16);
    // The paint is partly transparent (alpha 180), so blending the second drawing over the first
    // would raise the alpha. Equal bytes therefore mean that the second Draw replaces the first
    // result.
    image.AddFilled({{1.3f, 2.7f}, {14.2f, 4.1f}, {7.7f, 15.5f}}, Rgba(40, 200, 90, 180));
    Canvas canvas(16, 16);
    canvas.Draw(image);
    // The copy is taken before the second Draw, so that the comparison is with the earlier bytes.
    const std::vector<std::uint8_t> first = canvas.Bytes();
    canvas.Draw(image);
    EXPECT_EQ(canvas.Bytes(), first);
}

TEST(RasterizerFill, ScaleAndTranslation)
{
    TestImage image(10, 10);
    image.AddFilled({{1, 1}, {3, 1}, {3, 3}, {1, 3}}, Rgba(0, 0, 0));
    Canvas canvas(20, 20);
    // Points are scaled first and moved afterwards: the left edge is 1 x 2 + 5 = 7 and the right
    // one 3 x 2 + 5 = 11. Moving first would put the left edge at (1 + 5) x 2 = 12.
    canvas.Draw(image, 2.0f, 5.0f, 1.0f); // covers x 7..11, y 3..7
    EXPECT_EQ(canvas.Alpha(7, 3), 255);
    EXPECT_EQ(canvas.Alpha(10, 6), 255);
    // The right and lower ends are exclusive: column 11 and row 7 stay empty, which leaves 4 x 4
    // full pixels and an area of exactly 16.
    EXPECT_EQ(canvas.Alpha(11, 6), 0);
    EXPECT_EQ(canvas.Alpha(6, 3), 0);
    EXPECT_EQ(canvas.Alpha(8, 7), 0);
    EXPECT_DOUBLE_EQ(canvas.CoveredArea(), 16.0);
}

TEST(RasterizerFill, SpanCoverageInFixedPoint)
{
    struct Case {
        float x0, x1; // span ends in pixels
        std::vector<int> coverage; // of pixels 0..5
        int xmin, xmax;
    };
    // A pixel's share is 51 times the covered width, rounded down: 1.5 to 3.25 gives 25.5 as 25,
    // then 51, then 12.75 as 12. Spans that reach over either end write only to pixels 0 to 5.
    const Case cases[] = {
        {1.25f, 1.75f, {0, 25, 0, 0, 0, 0}, 1, 1},
        {1.5f, 3.25f, {0, 25, 51, 12, 0, 0}, 1, 3},
        {-3.0f, 2.0f, {51, 51, 0, 0, 0, 0}, -3, 2},
        {4.5f, 9.0f, {0, 0, 0, 0, 25, 51}, 4, 9},
        {-2.0f, 8.0f, {51, 51, 51, 51, 51, 51}, -2, 8},
        {7.0f, 8.0f, {0, 0, 0, 0, 0, 0}, 7, 8},
    };
    for (const Case& c : cases) {
        unsigned char line[6] = {};
        // The limits start crossed over, so that the first span sets both of them.
        int xmin = 100, xmax = -100;
        // Positions are in 1/1024 pixel, and the quarter pixels of the table convert exactly, for
        // instance 1.25 to 1280.
        vxsvg__fillScanline(line, 6, int(c.x0 * 1024), int(c.x1 * 1024), 51, &xmin, &xmax);
        EXPECT_EQ(std::vector<int>(line, line + 6), c.coverage) << c.x0 << ".." << c.x1;
        // The limits are not clipped to the line: the span from -3 to 2 reports -3 and 2, although
        // pixel 2 gets no coverage. Code that uses them as indices has to clamp them first.
        EXPECT_EQ(xmin, c.xmin);
        EXPECT_EQ(xmax, c.xmax);
    }
}

TEST(RasterizerFill, GradientTables)
{
    const uint32_t red = Rgba(255, 0, 0), green = Rgba(0, 255, 0), blue = Rgba(0, 0, 255),
                   white = Rgba(255, 255, 255);
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    VXSVGcachedPaint cache;
    VXSVGpaint paint{};

    {
        // Without stops the whole table must be zero, that is transparent black.
        TestImage::SetGradient(&paint, VXSVG_PAINT_LINEAR_GRADIENT, identity, {});
        vxsvg__initPaint(&cache, &paint, 1.0f);
        for (uint32_t c : cache.colors)
            ASSERT_EQ(c, 0u);
        // The same paint serves all four blocks, so each gradient is freed before SetGradient puts
        // the next one in its place.
        std::free(paint.gradient);
    }
    {
        // A single stop fills the whole table whatever its offset. The opacity of 0.5 is already
        // worked into the entries, as alpha 255 x 128 / 256 = 127.
        TestImage::SetGradient(&paint, VXSVG_PAINT_LINEAR_GRADIENT, identity, {{green, 0.4f}});
        vxsvg__initPaint(&cache, &paint, 0.5f);
        for (uint32_t c : cache.colors)
            ASSERT_EQ(c, Rgba(0, 255, 0, 127));
        std::free(paint.gradient);
    }
    {
        // Stops at 0.2 and 0.8: first colour up to index 50, last from 204 on.
        TestImage::SetGradient(&paint, VXSVG_PAINT_LINEAR_GRADIENT, identity, {{red, 0.2f}, {blue, 0.8f}});
        // The offsets become the indices 0.2 x 255 = 51 and 0.8 x 255 = 204, so the ramp has 153
        // entries and each step adds 1/153. Its last entry, 203, stops one step short of blue.
        vxsvg__initPaint(&cache, &paint, 1.0f);
        EXPECT_EQ(cache.colors[0], red);
        EXPECT_EQ(cache.colors[50], red);
        EXPECT_EQ(cache.colors[51], red); // first entry of the ramp, u = 0
        EXPECT_EQ(cache.colors[52], vxsvg__lerpRGBA(red, blue, 1.0f / 153));
        EXPECT_EQ(cache.colors[203], vxsvg__lerpRGBA(red, blue, 152.0f / 153));
        EXPECT_EQ(cache.colors[204], blue);
        EXPECT_EQ(cache.colors[255], blue);
        std::free(paint.gradient);
    }
    {
        // Offsets that go back: the later pair overwrites the earlier one.
        TestImage::SetGradient(&paint, VXSVG_PAINT_LINEAR_GRADIENT, identity,
                               {{red, 0.0f}, {green, 0.6f}, {blue, 0.3f}, {white, 1.0f}});
        // The offsets map to 0, 153, 76 and 255. Red to green first fills 0 to 152, then blue to
        // white starts again at 76 with 179 steps, so entry 75 still belongs to the first ramp and
        // entry 200 is 200 - 76 = 124 steps into the last one.
        vxsvg__initPaint(&cache, &paint, 1.0f);
        EXPECT_EQ(cache.colors[0], red);
        EXPECT_EQ(cache.colors[75], vxsvg__lerpRGBA(red, green, 75.0f / 153));
        EXPECT_EQ(cache.colors[76], blue);
        EXPECT_EQ(cache.colors[200], vxsvg__lerpRGBA(blue, white, 124.0f / 179));
        EXPECT_EQ(cache.colors[255], white);
        std::free(paint.gradient);
    }
}

TEST(RasterizerFill, LinearAndRadialGradientsFollowTheirTransform)
{
    const uint32_t black = Rgba(0, 0, 0), white = Rgba(255, 255, 255);
    {
        // Position = x / 100 along the gradient, read at the pixels' centres.
        TestImage image(100, 4);
        VXSVGshape* shape = image.AddFilled({{0, 0}, {100, 0}, {100, 4}, {0, 4}}, 0);
        // A linear gradient takes its position from the transformed y, so the factor for x stands
        // in the second place and not in the first.
        const float xform[6] = {0, 0.01f, 0, 0, 0, 0};
        TestImage::SetGradient(&shape->fill, VXSVG_PAINT_LINEAR_GRADIENT, xform, {{black, 0}, {white, 1}});
        Canvas canvas(100, 4);
        canvas.Draw(image);
        VXSVGcachedPaint cache;
        vxsvg__initPaint(&cache, &shape->fill, 1);
        for (int x : {0, 10, 50, 99}) {
            // For x = 50 the position is 50.5 x 0.01 x 255 = 128.8, which selects entry 128.
            // Reading at the pixel's left edge would give 127.
            const int index = int(vxsvg__clampf((x + 0.5f) * 0.01f * 255, 0, 255));
            EXPECT_EQ(canvas.At(x, 2).r, int(cache.colors[index] & 0xff)) << x;
            EXPECT_EQ(canvas.Alpha(x, 2), 255);
        }
    }
    {
        // Distance from (50, 50) divided by 50, read at the pixels' centres.
        TestImage image(100, 100);
        VXSVGshape* shape = image.AddFilled({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0);
        const float xform[6] = {0.02f, 0, 0, 0.02f, -1, -1};
        TestImage::SetGradient(&shape->fill, VXSVG_PAINT_RADIAL_GRADIENT, xform, {{white, 0}, {black, 1}});
        Canvas canvas(100, 100);
        canvas.Draw(image);
        EXPECT_NEAR(canvas.At(50, 50).r, 255, 4);
        EXPECT_NEAR(canvas.At(49, 49).r, 255, 4);
        EXPECT_NEAR(canvas.At(0, 50).r, 0, 4);
        // The corner lies about 1.4 radii from the centre, beyond the last stop, and must take the
        // last colour without wrapping round.
        EXPECT_EQ(canvas.At(99, 99).r, 0);
        const int mid = canvas.At(75, 50).r;
        EXPECT_NEAR(mid, 127, 2);
    }
}

TEST(RasterizerFill, GradientPositionThatIsNotANumberTakesFirstEntry)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (signed char type : {VXSVG_PAINT_LINEAR_GRADIENT, VXSVG_PAINT_RADIAL_GRADIENT}) {
        TestImage image(4, 4);
        VXSVGshape* shape = image.AddFilled({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 0);
        // With this transform every position is NaN. Converting NaN to an integer is undefined in
        // C++, so the position must be brought into range before it becomes a table index.
        const float xform[6] = {nan, nan, nan, nan, nan, nan};
        TestImage::SetGradient(&shape->fill, type, xform, {{Rgba(0, 128, 0), 0}, {Rgba(0, 0, 255), 1}});
        Canvas canvas(4, 4);
        canvas.Draw(image);
        EXPECT_EQ(canvas.At(2, 2), (Pixel{0, 128, 0, 255})) << int(type);
    }
}

TEST(RasterizerFill, HugeCoordinatesKeepTheirWinding)
{
    struct Case {
        const char* name;
        Points polygon;
        int coveredColumns; // columns 0 .. n - 1 fully covered in every row
    };
    // These edges lie far outside what a 32-bit fixed-point position can hold, yet an edge left of
    // the canvas still decides whether the pixels to its right are inside. In the last case even
    // the square of a coordinate, 1e72, overflows a float.
    const Case cases[] = {
        {"far left", {{-1e12f, 0}, {5, 0}, {5, 4}, {-1e12f, 4}}, 5},
        {"far right and tall", {{0, -1e15f}, {1e20f, -1e15f}, {1e20f, 1e15f}, {0, 1e15f}}, 10},
        {"squares beyond float", {{-1e36f, -1e36f}, {3, -1e36f}, {3, 1e36f}, {-1e36f, 1e36f}}, 3},
    };
    for (const Case& c : cases) {
        TestImage image(10, 4);
        image.AddFilled(c.polygon, Rgba(0, 0, 0));
        Canvas canvas(10, 4);
        canvas.Draw(image);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(canvas.Alpha(x, y), x < c.coveredColumns ? 255 : 0) << c.name << " " << x << "," << y;
    }
}

TEST(RasterizerFill, HostileNumbersDrawWithoutFault)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    TestImage image(32, 32);
    image.AddFilled({{nan, 0}, {10, nan}, {20, 20}}, Rgba(1, 2, 3));
    image.AddFilled({{inf, 0}, {-inf, 10}, {5, inf}}, Rgba(1, 2, 3));
    image.AddFilled({{0, 0}, {1e30f, 1e-30f}, {-1e30f, 31}}, Rgba(1, 2, 3));
    VXSVGshape* wild = image.AddShape();
    wild->fill.type = VXSVG_PAINT_COLOR;
    wild->fill.color = Rgba(9, 9, 9);
    // The path is a start point and two cubic segments. Differences such as 3e38 - (-3e38)
    // overflow to infinity although both ends are finite.
    TestImage::AddPath(wild, {0, 0, 1e25f, -1e25f, -1e25f, 1e25f, 16, 16, 3e38f, 3e38f, -3e38f, 0, 0, 0}, true);
    image.AddStroked({{nan, 1}, {5, 5}, {9, inf}}, false, Rgba(5, 5, 5), 3, VXSVG_JOIN_ROUND, VXSVG_CAP_ROUND);
    image.AddStroked({{0, 0}, {1e30f, 5}, {0, 10}}, true, Rgba(5, 5, 5), 1e20f, VXSVG_JOIN_ROUND);
    image.AddStroked({{0, 0}, {30, 30}}, false, Rgba(5, 5, 5), inf, VXSVG_JOIN_MITER, VXSVG_CAP_SQUARE);
    image.AddShape()->opacity = nan;

    // Each scale gets a new canvas. The second drawing keeps scale 1, so that the huge translation
    // is tried on its own.
    for (const float scale : {1.0f, nan, inf, 0.0f, -1.0f, 1e-30f, 1e30f}) {
        Canvas canvas(32, 32);
        canvas.Draw(image, scale);
        Canvas shifted(32, 32);
        shifted.Draw(image, 1, 1e30f, -1e30f);
    }
    SUCCEED();
}

TEST(RasterizerFill, RowsFinishedBandByBandMatchTheWholeCanvas)
{
    // Soft edges, transparent pixels that take their neighbours' colour, a
    // shape on the lower border and one on the left; the drawn box starts
    // below the top.
    TestImage image(40, 30);
    image.AddFilled({{5.3f, 4.6f}, {30.2f, 8.1f}, {18.7f, 25.4f}}, Rgba(200, 40, 90, 180));
    image.AddFilled({{0, 20.5f}, {12.5f, 20.5f}, {12.5f, 30}, {0, 30}}, Rgba(20, 220, 90));
    Canvas whole(40, 30);
    whole.Draw(image);

    for (int band : {1, 2, 5, 16, 30}) {
        SCOPED_TRACE(band);
        // The bytes must be zero beforehand, since this entry point expects a clear canvas.
        std::vector<std::uint8_t> bytes(40 * 30 * 4, 0);
        VXSVGrasterizer* r = vxsvgCreateRasterizer();
        int box[4];
        vxsvgRasterizeOnClearCanvas(r, image.get(), 0, 0, 1, bytes.data(), 40, 30, 160, box);
        vxsvgDeleteRasterizer(r);
        // The box is inclusive and one pixel wider than the drawing, clamped to the canvas, to
        // leave room for the neighbours that take colour: the triangle begins in row 4 and ends in
        // column 30, so the box begins at 3 and ends at 31.
        ASSERT_EQ((std::vector<int>{box[0], box[1], box[2], box[3]}), (std::vector<int>{0, 3, 31, 29}));
        const int w = box[2] - box[0] + 1;
        const int h = box[3] - box[1] + 1;
        // Each call gets the full height of the box together with its own range of rows, whose end
        // is exclusive. The bands run from top to bottom, and a band's edge rows need colours from
        // the band next to them.
        for (int from = 0; from < h; from += band)
            vxsvgUnpremultiplyRows(&bytes[(std::size_t(box[1]) * 40 + box[0]) * 4], w, h, 160, from,
                                   std::min(h, from + band));
        EXPECT_EQ(bytes, whole.Bytes());
    }

    // Nothing drawn: an empty box and the canvas left clear.
    TestImage empty(8, 8);
    std::vector<std::uint8_t> bytes(8 * 8 * 4, 0);
    VXSVGrasterizer* r = vxsvgCreateRasterizer();
    int box[4];
    vxsvgRasterizeOnClearCanvas(r, empty.get(), 0, 0, 1, bytes.data(), 8, 8, 32, box);
    vxsvgDeleteRasterizer(r);
    // An empty box has its left limit beyond its right one, so callers must test for this before
    // computing a width.
    EXPECT_GT(box[0], box[2]);
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(8 * 8 * 4, 0));
}
