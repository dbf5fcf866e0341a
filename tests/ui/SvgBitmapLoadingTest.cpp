#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "support/TempDir.h"
#include "ui/SvgBitmapLoading.h"

namespace {

// A 40 x 20 drawing, red on the left half and transparent on the right.
const char* const kHalfRedSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                                "<rect width='20' height='20' fill='#FF0000'/></svg>";

} // namespace

TEST(SvgBitmapLoading, DrawsAtNativeSizeOrResampledToBothDimensions)
{
    TempDir dir;
    const std::string path = dir.Write("half.svg", kHalfRedSvg);
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {0, 0, 40, 20},  // native size
        {10, 5, 10, 5},  // resampled
        {80, 40, 80, 40},
        {16, 0, 40, 20}, // only one dimension given: native size
        {0, 16, 40, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        std::unique_ptr<wxBitmap> bitmap(LoadSvgAsBitmap(path, c.width, c.height));
        ASSERT_TRUE(bitmap && bitmap->IsOk());
        EXPECT_EQ(bitmap->GetWidth(), c.expectedWidth);
        EXPECT_EQ(bitmap->GetHeight(), c.expectedHeight);
        // The drawing itself, not an empty canvas: red opaque on the left,
        // transparent on the right.
        const wxImage image = bitmap->ConvertToImage();
        ASSERT_TRUE(image.HasAlpha());
        const int y = c.expectedHeight / 2;
        EXPECT_EQ(image.GetRed(1, y), 255);
        EXPECT_EQ(image.GetAlpha(1, y), 255);
        EXPECT_EQ(image.GetAlpha(c.expectedWidth - 2, y), 0);
    }

    EXPECT_EQ(LoadSvgAsBitmap(dir.File("missing.svg"), 0, 0), nullptr);
    EXPECT_EQ(LoadSvgAsBitmap(dir.Write("plain.svg", "not a drawing"), 16, 16), nullptr);
}
