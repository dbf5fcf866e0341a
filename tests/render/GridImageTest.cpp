/*
 * Compares each pixel of the 8-cell grid image with the line or fill colour its position calls
 * for, in both colour schemes.
 */
#include <gtest/gtest.h>

#include "PixelTestImages.h"
#include "render/GridImage.h"

using namespace pixeltest;

TEST(MakeGridImage, RulesEveryCellAndFrame)
{
    struct Case {
        bool dark;
        Rgba line, fill;
    } cases[] = {
        {false, {220, 220, 220, 255}, {252, 251, 250, 255}},
        {true, {112, 112, 112, 255}, {48, 48, 48, 255}},
    };
    for (const Case& c : cases) {
        const wxImage image = MakeGridImage(8, 10, c.dark);
        ASSERT_TRUE(image.IsOk());
        // The side is 8 x 10 + 1 = 81: each cell brings its leading line, and column and row 80
        // close the frame.
        ASSERT_EQ(image.GetWidth(), 81);
        ASSERT_EQ(image.GetHeight(), 81);
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x) {
                const bool rule = x % 10 == 0 || y % 10 == 0;
                ASSERT_EQ(At(image, x, y), rule ? c.line : c.fill) << x << "," << y << " dark " << c.dark;
            }
    }
}
