#include <gtest/gtest.h>

#include "PixelTestImages.h"
#include "render/ImageCompositing.h"

using namespace pixeltest;

TEST(ApplyImageInImage, PorterDuffOverRoundedToNearest)
{
    auto blend = [](unsigned cs, unsigned cd) {
        return static_cast<unsigned char>((cs * 128 + cd * 127 + 127) / 255);
    };
    struct Case {
        Rgba image, overlay, expected;
    } cases[] = {
        {{1, 2, 3, 0}, {4, 5, 6, 0}, {255, 255, 255, 0}},         // both transparent: white
        {{1, 2, 3, 0}, {40, 50, 60, 99}, {40, 50, 60, 99}},       // empty target takes the overlay
        {{1, 2, 3, 77}, {40, 50, 60, 0}, {1, 2, 3, 77}},          // transparent overlay leaves it
        {{1, 2, 3, 200}, {40, 50, 60, 255}, {40, 50, 60, 255}},   // opaque overlay replaces
        {{255, 255, 255, 255}, {10, 100, 200, 128},
         {blend(10, 255), blend(100, 255), blend(200, 255), 255}},
        // sa 128 over da 128: t = 32640 + 127 x 128 + 127 = 49023, A = 192,
        // dw = (16256 + 127) / 255 = 64, h = 96.
        {{0, 100, 255, 128}, {255, 0, 100, 128},
         {(255 * 128 + 0 + 96) / 192, (0 + 100 * 64 + 96) / 192, (100 * 128 + 255 * 64 + 96) / 192, 192}},
    };
    for (const Case& c : cases) {
        wxImage image = Filled(2, 2, 0, 0, 0, 255);
        Set(image, 0, 0, c.image);
        wxImage overlay = Filled(1, 1, 0, 0, 0, 255);
        Set(overlay, 0, 0, c.overlay);
        ASSERT_TRUE(ApplyImageInImage(image, overlay));
        EXPECT_EQ(At(image, 0, 0), c.expected) << c.overlay << " over " << c.image;
    }
}

TEST(ApplyImageInImage, OnlyOverlayAreaChanges)
{
    wxImage image = Pattern(32, 32);
    const wxImage before = image.Copy();
    ASSERT_TRUE(ApplyImageInImage(image, Filled(16, 16, 9, 9, 9, 255)));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const Rgba expected = x < 16 && y < 16 ? Rgba{9, 9, 9, 255} : At(before, x, y);
            ASSERT_EQ(At(image, x, y), expected) << x << "," << y;
        }
}

TEST(ApplyImageInImage, LargerOverlayIsRefused)
{
    const wxImage before = Pattern(32, 32);
    for (wxSize size : {wxSize(48, 48), wxSize(33, 1), wxSize(1, 33)}) {
        wxImage image = before.Copy();
        EXPECT_FALSE(ApplyImageInImage(image, Filled(size.x, size.y, 1, 1, 1, 255)));
        EXPECT_EQ(0, memcmp(image.GetData(), before.GetData(), 32 * 32 * 3));
        EXPECT_EQ(0, memcmp(image.GetAlpha(), before.GetAlpha(), 32 * 32));
    }
}

TEST(ApplyImageInImage, ImagesWithoutAlphaCountAsOpaque)
{
    wxImage image = Filled(2, 1, 200, 200, 200, -1);
    wxImage overlay = Filled(1, 1, 0, 0, 0, 0);
    ASSERT_TRUE(ApplyImageInImage(image, overlay));
    EXPECT_EQ(At(image, 0, 0), (Rgba{200, 200, 200, 255}));

    wxImage target = Filled(2, 1, 0, 0, 0, 0);
    ASSERT_TRUE(ApplyImageInImage(target, Filled(1, 1, 5, 6, 7, -1)));
    EXPECT_EQ(At(target, 0, 0), (Rgba{5, 6, 7, 255}));
    EXPECT_EQ(At(target, 1, 0), (Rgba{0, 0, 0, 0}));
}

TEST(ConvertTo24bppImage, FlattensOntoBackground)
{
    struct Case {
        Rgba pixel;
        unsigned char r, g, b;
    } cases[] = {
        {{10, 20, 30, 0}, 255, 255, 255},
        {{10, 20, 30, 255}, 10, 20, 30},
        {{0, 100, 200, 128}, (0 * 128 + 255 * 127) / 255, (100 * 128 + 255 * 127) / 255, (200 * 128 + 255 * 127) / 255},
    };
    for (const Case& c : cases) {
        wxImage image = Filled(1, 1, 0, 0, 0, 255);
        Set(image, 0, 0, c.pixel);
        ASSERT_TRUE(ConvertTo24bppImage(image, *wxWHITE));
        EXPECT_FALSE(image.HasAlpha());
        EXPECT_EQ(At(image, 0, 0), (Rgba{c.r, c.g, c.b, 255})) << c.pixel;
    }
    wxImage plain = Filled(1, 1, 1, 2, 3, -1);
    EXPECT_TRUE(ConvertTo24bppImage(plain, *wxBLACK));
    EXPECT_EQ(At(plain, 0, 0), (Rgba{1, 2, 3, 255}));
}

TEST(ConvertTo24bppTransparentImage, ThresholdPicksKeyColourOrMatteBlend)
{
    const wxColour key(255, 0, 255), matte(225, 225, 225);
    auto blend = [](unsigned c, unsigned a, unsigned m) { return static_cast<unsigned char>((c * a + m * (255 - a)) / 255); };
    struct Case {
        unsigned char alpha;
        Rgba expected;
    } cases[] = {
        {0, {255, 0, 255, 255}},
        {64, {255, 0, 255, 255}},
        {65, {blend(10, 65, 225), blend(100, 65, 225), blend(200, 65, 225), 255}},
        {255, {10, 100, 200, 255}},
    };
    for (const Case& c : cases) {
        wxImage image = Filled(1, 1, 10, 100, 200, c.alpha);
        ASSERT_TRUE(ConvertTo24bppTransparentImage(image, key, matte, 64));
        EXPECT_FALSE(image.HasAlpha());
        EXPECT_EQ(At(image, 0, 0), c.expected) << int(c.alpha);
    }
}
