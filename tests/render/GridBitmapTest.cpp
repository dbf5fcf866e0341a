/*
 * Draws an 8-cell grid of 10-pixel cells in light and dark colours and compares each pixel of the
 * bitmap, read back as an image.
 */
#include <gtest/gtest.h>

#include "PixelTestImages.h"
#include "render/GridBitmap.h"

using namespace pixeltest;

TEST(MakeGridBitmap, RulesEveryCellAndFrame)
{
    struct Case {
        bool dark;
        Rgba line, fill;
    } cases[] = {
        {false, {220, 220, 220, 255}, {252, 251, 250, 255}},
        {true, {112, 112, 112, 255}, {48, 48, 48, 255}},
    };
    for (const Case& c : cases) {
        const wxBitmap bitmap = MakeGridBitmap(8, 10, c.dark);
        ASSERT_TRUE(bitmap.IsOk());
        // 8 x 10 pixels plus one more for the closing line, so lines fall on 0, 10 and so on up to
        // 80.
        ASSERT_EQ(bitmap.GetWidth(), 81);
        ASSERT_EQ(bitmap.GetHeight(), 81);
        const wxImage image = bitmap.ConvertToImage();
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x) {
                const bool rule = x % 10 == 0 || y % 10 == 0;
                ASSERT_EQ(At(image, x, y), rule ? c.line : c.fill) << x << "," << y << " dark " << c.dark;
            }
    }
}
