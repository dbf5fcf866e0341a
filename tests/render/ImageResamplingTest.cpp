#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>
#include <vector>

#include "render/ImageResampling.h"
#include "render/SvgRasterizer.h"
#include "support/TestRandom.h"

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

std::ostream& operator<<(std::ostream& os, const Rgba& p)
{
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

wxImage MakeImage(int w, int h, const std::function<Rgba(int, int)>& pixel)
{
    wxImage image(w, h, false);
    image.SetAlpha();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba p = pixel(x, y);
            image.SetRGB(x, y, p.r, p.g, p.b);
            image.SetAlpha(x, y, p.a);
        }
    }
    return image;
}

Rgba At(const wxImage& image, int x, int y)
{
    return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y), image.GetAlpha(x, y)};
}

wxImage Uniform(int w, int h, Rgba p)
{
    return MakeImage(w, h, [p](int, int) { return p; });
}

} // namespace

TEST(ImageResampling, TrivialCasesReturnTheSource)
{
    const wxImage source = Uniform(8, 6, {10, 20, 30, 40});
    for (const auto& size : {std::pair<int, int>{8, 6}, {0, 5}, {5, 0}, {0, 0}}) {
        const wxImage result = ResampleRgbaImage(source, size.first, size.second);
        EXPECT_EQ(result.GetData(), source.GetData()) << size.first << "x" << size.second;
        EXPECT_EQ(result.GetWidth(), 8);
    }
}

TEST(ImageResampling, ImageWithoutAlphaIsScaledByTheToolkit)
{
    wxImage source(10, 10, false);
    source.SetRGB(wxRect(0, 0, 10, 10), 200, 100, 50);
    const wxImage result = ResampleRgbaImage(source, 5, 4);
    ASSERT_TRUE(result.IsOk());
    EXPECT_EQ(result.GetWidth(), 5);
    EXPECT_EQ(result.GetHeight(), 4);
    EXPECT_FALSE(result.HasAlpha());
}

TEST(ImageResampling, ShrinkByTwoAveragesBlocks)
{
    // Every 2 x 2 block holds values whose mean is not a whole number.
    const wxImage source = MakeImage(4, 4, [](int x, int y) {
        const int v = 10 * x + 3 * y;
        return Rgba{v, v + 1, 255 - v, 200 + x + y};
    });
    const wxImage result = ResampleRgbaImage(source, 2, 2);
    ASSERT_EQ(result.GetWidth(), 2);
    ASSERT_TRUE(result.HasAlpha());
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            int sum[4] = {0, 0, 0, 0};
            for (int y = 2 * j; y < 2 * j + 2; ++y)
                for (int x = 2 * i; x < 2 * i + 2; ++x) {
                    const Rgba p = At(source, x, y);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            EXPECT_EQ(At(result, i, j), (Rgba{sum[0] / 4, sum[1] / 4, sum[2] / 4, sum[3] / 4}))
                << i << "," << j;
        }
    }
}

TEST(ImageResampling, ThreeToTwoSplitsTheMiddleRowAndColumn)
{
    const wxImage uniform = ResampleRgbaImage(Uniform(3, 3, {90, 150, 210, 255}), 2, 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(At(uniform, i, j), (Rgba{90, 150, 210, 255}));

    // Only the centre pixel carries blue: each output pixel gets a quarter of
    // its weight (250 of 2250 thousandths).
    const wxImage centre = ResampleRgbaImage(
        MakeImage(3, 3, [](int x, int y) { return Rgba{0, 0, x == 1 && y == 1 ? 225 : 0, 255}; }), 2, 2);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(At(centre, i, j), (Rgba{0, 0, 225 * 250 / 2250, 255}));
}

TEST(ImageResampling, OpaqueWhiteStaysWhiteAtWholeRatios)
{
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{320, 32}, Case{320, 16}, Case{64, 32}, Case{2048, 16}}) {
        const wxImage result = ResampleRgbaImage(Uniform(c.from, c.from, {255, 255, 255, 255}), c.to, c.to);
        int off = 0;
        for (int y = 0; y < c.to; ++y)
            for (int x = 0; x < c.to; ++x)
                off += !(At(result, x, y) == Rgba{255, 255, 255, 255});
        EXPECT_EQ(off, 0) << c.from << " to " << c.to;
    }

    // A fractional ratio truncates some weights; values may dip to 254, never below.
    const wxImage fractional = ResampleRgbaImage(Uniform(320, 320, {255, 255, 255, 255}), 48, 48);
    int low = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const Rgba p = At(fractional, x, y);
            EXPECT_GE(std::min({p.r, p.g, p.b, p.a}), 254);
            low += p.r == 254;
        }
    EXPECT_GT(low, 0);
}

TEST(ImageResampling, TransparentPixelsTakeNeighbourColourBeforeShrinking)
{
    // Left half opaque red, right half transparent black: the output pixel that
    // straddles the border is red at half alpha, not dark red.
    const wxImage source = MakeImage(4, 2, [](int x, int) {
        return x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
    });
    const wxImage result = ResampleRgbaImage(source, 1, 1);
    EXPECT_EQ(At(result, 0, 0), (Rgba{255, 0, 0, 127}));

    // Beyond eight pixels the colour does not reach.
    const wxImage far = ResampleRgbaImage(MakeImage(20, 2, [](int x, int) {
        return x == 0 ? Rgba{0, 200, 0, 255} : Rgba{100, 100, 100, 0};
    }), 2, 1);
    EXPECT_EQ(At(far, 0, 0).g, (200 * 9 + 0) / 10);
    EXPECT_EQ(At(far, 1, 0), (Rgba{0, 0, 0, 0}));
}

TEST(ImageResampling, FullyTransparentSourceShrinksToTransparentBlack)
{
    const wxImage result = ResampleRgbaImage(Uniform(40, 40, {200, 50, 90, 7}), 10, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(At(result, x, y), (Rgba{0, 0, 0, 7}));
}

TEST(ImageResampling, DoublingSamplesTheExtendedGridAndKeepsItsLowerRows)
{
    // Rows of distinct colours: with the extended grid (65 rows, step 32 / 65)
    // output row r samples source row position (r + 1) * 32 / 65.
    const wxImage source = MakeImage(32, 32, [](int, int y) { return Rgba{0, 0, 8 * y, 255}; });
    const wxImage result = ResampleRgbaImage(source, 64, 64);
    ASSERT_EQ(result.GetWidth(), 64);
    ASSERT_EQ(result.GetHeight(), 64);
    for (int r = 0; r < 64; ++r) {
        const double Y = (r + 1) * (32.0 / 65.0);
        const int expected = std::min(int(8 * Y), 248); // the last row has no lower neighbour
        EXPECT_NEAR(At(result, 10, r).b, expected, 1) << r;
    }
    EXPECT_EQ(At(result, 0, 63).b, 248); // the last row reaches the last source row

    // Below a factor of two no row is cut: the first output row is source row 0.
    const wxImage small = ResampleRgbaImage(source, 48, 48);
    EXPECT_EQ(At(small, 5, 0).b, 0);
    EXPECT_EQ(At(small, 5, 3).b, 16); // 3 * 32 / 48 = 2
}

TEST(ImageResampling, BilinearCornerLendsColourFromAlphaNine)
{
    struct Case {
        int neighbourAlpha;
        int expectedRed;
    };
    // A faint green pixel beside a transparent red one, sampled between them
    // (extended width 5, so output column 1 samples X = 0.4): from alpha 9 the
    // green lends its colour to the transparent corner, at 8 it does not.
    for (const Case c : {Case{8, int(255 * 0.4)}, Case{9, 0}}) {
        const wxImage source = MakeImage(2, 1, [&](int x, int) {
            return x == 0 ? Rgba{0, 255, 0, c.neighbourAlpha} : Rgba{255, 0, 0, 0};
        });
        const wxImage result = ResampleRgbaImage(source, 4, 1);
        EXPECT_EQ(At(result, 1, 0).r, c.expectedRed) << c.neighbourAlpha;
    }
}

TEST(ImageResampling, EnlargingKeepsEdgesWithoutDarkFringes)
{
    const wxImage source = MakeImage(8, 8, [](int x, int y) {
        return x >= 2 && x < 6 && y >= 2 && y < 6 ? Rgba{255, 128, 0, 255} : Rgba{0, 0, 0, 0};
    });
    for (int size : {12, 16, 40, 64}) {
        const wxImage result = ResampleRgbaImage(source, size, size);
        ASSERT_EQ(result.GetWidth(), size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Rgba p = At(result, x, y);
                if (p.a > 0) {
                    ASSERT_EQ(p, (Rgba{255, 128, 0, p.a})) << size << ": " << x << "," << y;
                }
            }
        }
    }
}

TEST(ImageResampling, MixedDirectionsUseBilinear)
{
    const wxImage source = MakeImage(20, 20, [](int x, int) { return Rgba{x * 10, 0, 0, x < 10 ? 0 : 255}; });
    const wxImage result = ResampleRgbaImage(source, 30, 10);
    ASSERT_EQ(result.GetWidth(), 30);
    ASSERT_EQ(result.GetHeight(), 10);
    // No area bleed: a transparent pixel far from the opaque half keeps its own colour.
    EXPECT_EQ(At(result, 0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(At(result, 3, 0).r, int(10 * (3 * 20.0 / 30)));
}

TEST(ImageResampling, OversizedRequestGivesEmptyImage)
{
    const wxImage source = Uniform(4, 4, {1, 2, 3, 255});
    EXPECT_FALSE(ResampleRgbaImage(source, 100000, 4).IsOk());
    EXPECT_FALSE(ResampleRgbaImage(source, 16000, 16000).IsOk());
}

namespace {

// The shrink by whole factors as the resampler documents it, computed
// naively: every pixel with alpha <= 7 takes the truncated mean colour of the
// pixels with alpha >= 8 in the 17 x 17 window around it (black without
// one), then each block's channels are averaged and truncated.
wxImage ReferenceWholeShrink(const wxImage& source, int width, int height)
{
    const int sw = source.GetWidth();
    const int sh = source.GetHeight();
    std::vector<Rgba> bled(std::size_t(sw) * sh);
    for (int y = 0; y < sh; ++y) {
        for (int x = 0; x < sw; ++x) {
            Rgba p = At(source, x, y);
            if (p.a <= 7) {
                int r = 0, g = 0, b = 0, n = 0;
                for (int v = std::max(0, y - 8); v <= std::min(sh - 1, y + 8); ++v) {
                    for (int u = std::max(0, x - 8); u <= std::min(sw - 1, x + 8); ++u) {
                        const Rgba q = At(source, u, v);
                        if (q.a >= 8) {
                            r += q.r;
                            g += q.g;
                            b += q.b;
                            ++n;
                        }
                    }
                }
                p = n ? Rgba{r / n, g / n, b / n, p.a} : Rgba{0, 0, 0, p.a};
            }
            bled[std::size_t(y) * sw + x] = p;
        }
    }
    const int kx = sw / width;
    const int ky = sh / height;
    return MakeImage(width, height, [&](int i, int j) {
        Rgba sum{0, 0, 0, 0};
        for (int y = j * ky; y < (j + 1) * ky; ++y) {
            for (int x = i * kx; x < (i + 1) * kx; ++x) {
                const Rgba& p = bled[std::size_t(y) * sw + x];
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b, sum.a + p.a};
            }
        }
        const int n = kx * ky;
        return Rgba{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
    });
}

} // namespace

TEST(ImageResampling, WholeFactorShrinkMatchesBleedThenBlockMean)
{
    // Sources with opaque shapes, soft edges of alpha 0 .. 12 around them,
    // transparent pixels of stray colours, lenders on the border and
    // scattered lenders (short and long runs between them).
    enum Pattern { Disc, DiscAtCorner, Scattered, Stripes };
    struct Case {
        Pattern pattern;
        int sw, sh, width, height;
    };
    const Case cases[] = {
        {Disc, 64, 64, 16, 16},      {Disc, 60, 45, 12, 9},    {DiscAtCorner, 30, 40, 10, 5},
        {Scattered, 72, 24, 24, 8},  {Scattered, 90, 30, 9, 3}, {Stripes, 80, 34, 20, 17},
        {DiscAtCorner, 17, 17, 1, 1}, {Stripes, 82, 60, 41, 20},
    };
    for (const Case& c : cases) {
        Lcg random{std::uint32_t(c.sw * 131 + c.sh)};
        const auto soft = [&](int alpha) {
            return Rgba{random.Next(256), random.Next(256), random.Next(256), alpha};
        };
        const wxImage source = MakeImage(c.sw, c.sh, [&](int x, int y) {
            switch (c.pattern) {
            case Disc:
            case DiscAtCorner: {
                const int cx = c.pattern == Disc ? c.sw / 2 : 0;
                const int cy = c.pattern == Disc ? c.sh / 2 : c.sh;
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                const int r = std::min(c.sw, c.sh) / 3;
                if (d2 < r * r)
                    return soft(8 + random.Next(248));
                if (d2 < (r + 3) * (r + 3))
                    return soft(random.Next(13));
                return soft(random.Next(8));
            }
            case Scattered: return soft(random.Next(20) == 0 ? 8 + random.Next(248) : random.Next(8));
            case Stripes: return soft((x / 5 + y / 7) % 4 == 0 ? 255 : (x + y) % 3 == 0 ? 7 : 0);
            }
            return Rgba{0, 0, 0, 0};
        });
        const wxImage expected = ReferenceWholeShrink(source, c.width, c.height);
        const wxImage result = ResampleRgbaImage(source, c.width, c.height);
        ASSERT_EQ(result.GetWidth(), c.width);
        ASSERT_EQ(result.GetHeight(), c.height);
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (!(At(result, x, y) == At(expected, x, y)) && differing++ < 3)
                    ADD_FAILURE() << c.sw << "x" << c.sh << " -> " << c.width << "x" << c.height
                                  << " at " << x << "," << y << ": " << At(result, x, y)
                                  << " expected " << At(expected, x, y);
    }
}

TEST(ImageResampling, RowShrinkGivesTheResampledImageFromRowsAsTheyCome)
{
    // Whole factors stream; other ratios, enlarging and equal sizes are left
    // to the caller. Rows come in batches of uneven sizes, fewer than the
    // bleed's window and more.
    struct Case {
        int sw, sh, width, height;
        bool streams;
    };
    const Case cases[] = {
        {64, 64, 16, 16, true}, {60, 45, 12, 9, true}, {90, 30, 9, 3, true},  {17, 17, 1, 1, true},
        {64, 64, 24, 24, false}, {64, 64, 64, 64, false}, {32, 32, 64, 64, false}, {64, 32, 16, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.width << "x" << c.height);
        Lcg random{std::uint32_t(c.sw * 7 + c.sh)};
        const wxImage source = MakeImage(c.sw, c.sh, [&](int x, int y) {
            const int d2 = (x - c.sw / 2) * (x - c.sw / 2) + (y - c.sh / 3) * (y - c.sh / 3);
            const int r = std::min(c.sw, c.sh) / 3;
            const int alpha = d2 < r * r ? 8 + random.Next(248) : (x + y) % 5 == 0 ? 255 : random.Next(8);
            return Rgba{random.Next(256), random.Next(256), random.Next(256), alpha};
        });
        vxRowShrink shrink(c.sw, c.sh, c.width, c.height);
        ASSERT_EQ(shrink.Streams(), c.streams);
        if (!c.streams) {
            EXPECT_FALSE(shrink.Finish().IsOk());
            continue;
        }
        int ready = 0;
        for (int batch = 1; ready < c.sh; batch = batch * 3 % 23 + 1) {
            ready = std::min(c.sh, ready + batch);
            shrink.RowsReady(source.GetData(), source.GetAlpha(), ready);
        }
        const wxImage streamed = shrink.Finish();
        const wxImage expected = ResampleRgbaImage(source, c.width, c.height);
        ASSERT_TRUE(streamed.IsOk());
        ASSERT_EQ(streamed.GetSize(), expected.GetSize());
        const size_t pixels = size_t(c.width) * c.height;
        EXPECT_EQ(0, memcmp(streamed.GetData(), expected.GetData(), pixels * 3));
        EXPECT_EQ(0, memcmp(streamed.GetAlpha(), expected.GetAlpha(), pixels));
    }

    // Rows that never all came give no image.
    const wxImage source = MakeImage(32, 32, [](int x, int) { return Rgba{x, 0, 0, 255}; });
    vxRowShrink partial(32, 32, 8, 8);
    partial.RowsReady(source.GetData(), source.GetAlpha(), 31);
    EXPECT_FALSE(partial.Finish().IsOk());
}

TEST(ImageResampling, PremultipliedRowsSplitForTheShrinkAsTheRasterizerFinishesThem)
{
    // Every premultiplied colour value of every alpha, after runs of four
    // opaque pixels and of four pixels that lend nothing (of stray colours),
    // with a tail shorter than four: alpha as it is, the rasterizer's
    // straight colour where alpha is above 7, black elsewhere.
    std::vector<std::uint8_t> rgba;
    const auto add = [&](int r, int g, int b, int a) { rgba.insert(rgba.end(), {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)}); };
    for (int k = 0; k < 8; ++k)
        add(10 * k, 255 - k, 3 * k, 255);
    for (int k = 0; k < 8; ++k)
        add(200 + k, 7 * k, 90, k);
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c <= a; ++c)
            add(c, (c * 7) % (a + 1), a - c, a);
    add(1, 2, 3, 255);
    add(4, 5, 6, 3);
    const int count = int(rgba.size() / 4);
    ASSERT_NE(count % 4, 0);

    std::vector<std::uint8_t> finished = rgba;
    vxsvgUnpremultiplyRows(finished.data(), count, 1, count * 4, 0, 1);
    std::vector<std::uint8_t> rgb(std::size_t(count) * 3, 0xAA);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(count), 0xAA);
    VxSplitPremultipliedForShrink(rgba.data(), std::size_t(count), rgb.data(), alpha.data());
    int differing = 0;
    for (int i = 0; i < count; ++i) {
        const int a = rgba[4 * i + 3];
        const Rgba expected = a > 7 ? Rgba{finished[4 * i], finished[4 * i + 1], finished[4 * i + 2], a} : Rgba{0, 0, 0, a};
        const Rgba split{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], alpha[i]};
        if (!(split == expected) && differing++ < 3)
            ADD_FAILURE() << "pixel " << i << ": " << split << " expected " << expected;
    }
}
