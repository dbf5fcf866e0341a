#include <gtest/gtest.h>

#include <climits>

#include "PixelTestImages.h"
#include "render/ImageMasks.h"

using namespace pixeltest;

TEST(ApplyImageMask, CutsAlphaByMaskAlpha)
{
    struct Case {
        unsigned char imageAlpha, maskAlpha;
        Rgba expected;
    } cases[] = {
        {255, 255, {10, 20, 30, 255}},
        {200, 255, {10, 20, 30, 200}},
        {255, 128, {10, 20, 30, 128}},
        {200, 128, {10, 20, 30, 100}}, // 200 x 128 / 255 = 100.39
        {77, 1, {10, 20, 30, 0}},
        {255, 0, {255, 255, 255, 0}},
        {0, 0, {255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        wxImage image = Filled(2, 1, 10, 20, 30, c.imageAlpha);
        // The mask's colours must not count.
        wxImage mask = Filled(2, 1, 1, 2, 3, c.maskAlpha);
        ASSERT_TRUE(ApplyImageMask(image, mask));
        EXPECT_EQ(At(image, 1, 0), c.expected) << int(c.imageAlpha) << " masked by " << int(c.maskAlpha);
    }
}

TEST(ApplyImageMask, WrongSizeLeavesImageUntouched)
{
    const wxImage original = Pattern(4, 4);
    for (wxSize size : {wxSize(4, 5), wxSize(5, 4), wxSize(2, 2)}) {
        wxImage image = original.Copy();
        EXPECT_FALSE(ApplyImageMask(image, Filled(size.x, size.y, 0, 0, 0, 0)));
        EXPECT_EQ(0, memcmp(image.GetAlpha(), original.GetAlpha(), 16));
        EXPECT_EQ(0, memcmp(image.GetData(), original.GetData(), 48));
    }
}

TEST(ApplyImageMask, DoesNotChangeSharedCopies)
{
    wxImage image = Filled(1, 1, 10, 20, 30, 255);
    const wxImage shared = image; // same data, by reference count
    ASSERT_TRUE(ApplyImageMask(image, Filled(1, 1, 0, 0, 0, 0)));
    EXPECT_EQ(At(shared, 0, 0), (Rgba{10, 20, 30, 255}));
}

TEST(ApplyImageMask, ImageWithoutAlphaGetsOneWhereCut)
{
    wxImage image = Filled(2, 1, 10, 20, 30, -1);
    wxImage mask = Filled(2, 1, 0, 0, 0, 255);
    mask.SetAlpha(0, 0, 64);
    ASSERT_TRUE(ApplyImageMask(image, mask));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(At(image, 0, 0), (Rgba{10, 20, 30, 64}));
    EXPECT_EQ(At(image, 1, 0), (Rgba{10, 20, 30, 255}));
}

TEST(OffsetImage, MovesContentInsideFrame)
{
    const wxImage original = Pattern(32, 32);
    struct Case {
        int dx, dy;
    } cases[] = {{0, 5}, {3, 0}, {-2, -7}, {31, 31}, {-31, 4}};
    for (const Case& c : cases) {
        wxImage image = original.Copy();
        OffsetImage(image, c.dx, c.dy);
        ASSERT_EQ(image.GetWidth(), 32);
        ASSERT_TRUE(image.HasAlpha());
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const int sx = x - c.dx, sy = y - c.dy;
                const Rgba expected = sx >= 0 && sx < 32 && sy >= 0 && sy < 32 ? At(original, sx, sy) : Rgba{0, 0, 0, 0};
                ASSERT_EQ(At(image, x, y), expected) << "offset " << c.dx << "," << c.dy << " at " << x << "," << y;
            }
    }
}

TEST(OffsetImage, ZeroOrOutsideFrame)
{
    const wxImage original = Pattern(32, 8);
    wxImage same = original.Copy();
    OffsetImage(same, 0, 0);
    EXPECT_EQ(0, memcmp(same.GetData(), original.GetData(), 32 * 8 * 3));
    EXPECT_EQ(0, memcmp(same.GetAlpha(), original.GetAlpha(), 32 * 8));

    for (wxPoint d : {wxPoint(-40, 0), wxPoint(32, 0), wxPoint(0, 8), wxPoint(0, -100), wxPoint(INT_MIN, INT_MAX)}) {
        wxImage gone = original.Copy();
        OffsetImage(gone, d.x, d.y);
        for (int i = 0; i < 32 * 8; ++i)
            ASSERT_EQ(gone.GetAlpha()[i], 0) << d.x << "," << d.y;
    }

    wxImage invalid;
    OffsetImage(invalid, 1, 1);
    EXPECT_FALSE(invalid.IsOk());
}

TEST(OffsetImage, ImageWithoutAlphaKeepsMovedPixelsOpaque)
{
    wxImage image = Filled(4, 4, 9, 8, 7, -1);
    OffsetImage(image, 1, 0);
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(At(image, 0, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(At(image, 1, 0), (Rgba{9, 8, 7, 255}));
}

TEST(DibExtractFromFilmstrip32, CutsFramesRowByRow)
{
    const wxImage strip = Pattern(30, 20); // 3 columns x 2 rows of 10 x 10
    for (int index = 0; index < 6; ++index) {
        const wxImage frame = DibExtractFromFilmstrip32(strip, 3, 2, index);
        ASSERT_EQ(frame.GetWidth(), 10);
        ASSERT_EQ(frame.GetHeight(), 10);
        const int ox = 10 * (index % 3), oy = 10 * (index / 3);
        EXPECT_EQ(At(frame, 0, 0), At(strip, ox, oy)) << index;
        EXPECT_EQ(At(frame, 9, 9), At(strip, ox + 9, oy + 9)) << index;
    }
    EXPECT_EQ(DibExtractFromFilmstrip32(strip, 0, 2, 1).GetWidth(), 30);
    EXPECT_EQ(DibExtractFromFilmstrip32(strip, 3, 0, 1).GetHeight(), 20);
    EXPECT_FALSE(DibExtractFromFilmstrip32(strip, 3, 2, 6).IsOk());
    EXPECT_FALSE(DibExtractFromFilmstrip32(strip, 3, 2, -1).IsOk());
    EXPECT_FALSE(DibExtractFromFilmstrip32(strip, -1, 2, INT_MIN).IsOk());
    EXPECT_FALSE(DibExtractFromFilmstrip32(strip, 40, 1, 0).IsOk()); // frames narrower than a pixel
}
