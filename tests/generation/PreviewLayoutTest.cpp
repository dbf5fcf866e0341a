// Where the generation preview draws, for client areas and set sizes.

#include <gtest/gtest.h>

#include "generation/PreviewLayout.h"

namespace {

vxPreviewLayoutInput Input(int width, int height, bool smallLists, bool hasSmall, bool grid)
{
    vxPreviewLayoutInput input;
    input.width = width;
    input.height = height;
    input.largeSize = 32;
    input.smallSize = 16;
    input.smallLists = smallLists;
    input.hasSmall = hasSmall;
    input.grid = grid;
    return input;
}

} // namespace

TEST(PreviewLayout, SizesOfTheTwoImages)
{
    struct Case {
        int width, height;
        bool grid;
        int margin, available, largeWidth, smallWidth, largeDrawing, smallDrawing;
        bool stacked;
    };
    const Case cases[] = {
        // Side by side in a small square.
        {100, 100, false, 25, 50, 33, 16, 23, 6, false},
        // A tall narrow area stacks them; the large one is held to A.
        {200, 800, false, 25, 150, 100, 50, 150, 75, true},
        // Stacked within A: the stacked widths less half the gap.
        {400, 520, false, 25, 350, 233, 116, 236, 113, true},
    };
    for (const Case& c : cases) {
        const vxPreviewLayout layout = VxComputePreviewLayout(Input(c.width, c.height, true, true, c.grid));
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_FALSE(layout.backgroundOnly);
        EXPECT_EQ(layout.margin, c.margin);
        EXPECT_EQ(layout.available, c.available);
        EXPECT_EQ(layout.largeWidth, c.largeWidth);
        EXPECT_EQ(layout.smallWidth, c.smallWidth);
        EXPECT_EQ(layout.stacked, c.stacked);
        EXPECT_EQ(layout.largeDrawing, c.largeDrawing);
        EXPECT_EQ(layout.smallDrawing, c.smallDrawing);
    }
}

TEST(PreviewLayout, OneImageOnItsGrid)
{
    const vxPreviewLayout layout = VxComputePreviewLayout(Input(400, 300, false, false, true));
    EXPECT_EQ(layout.margin, 50);
    EXPECT_EQ(layout.available, 200);
    EXPECT_EQ(layout.gridFactor, 6);
    EXPECT_EQ(layout.total, 192);
    EXPECT_FALSE(layout.twoImages);
    EXPECT_FALSE(layout.captionsOnly);
    EXPECT_EQ(layout.large.x, 104);
    EXPECT_EQ(layout.large.y, 54);
    EXPECT_EQ(layout.large.size, 192);
    EXPECT_EQ(layout.large.titleY, 14);
    EXPECT_EQ(layout.large.gridTextY, 30);
    EXPECT_EQ(layout.nameY, 251);

    // Without the grid the image takes the whole square.
    const vxPreviewLayout plain = VxComputePreviewLayout(Input(400, 300, false, false, false));
    EXPECT_EQ(plain.total, 200);
    EXPECT_EQ(plain.gridFactor, 0);
    EXPECT_EQ(plain.large.x, 100);
    EXPECT_EQ(plain.large.y, 50);
}

TEST(PreviewLayout, TwoImagesOnTheirGrids)
{
    // Side by side: q = LD / L; the small image's bottom on the large one's.
    const vxPreviewLayout side = VxComputePreviewLayout(Input(500, 400, true, true, true));
    ASSERT_FALSE(side.stacked);
    const int q = side.gridFactor;
    EXPECT_EQ(q, (350 * 32 / 48 - 10) / 32);
    EXPECT_EQ(side.largeDrawing, 32 * q);
    EXPECT_EQ(side.smallDrawing, 16 * q);
    EXPECT_EQ(side.total, 48 * q + 20);
    EXPECT_EQ(side.small.x, side.large.x + side.largeDrawing + 20);
    EXPECT_EQ(side.small.y + side.smallDrawing, side.large.y + side.largeDrawing);
    EXPECT_EQ(side.nameY, side.large.y + side.largeDrawing + 20);

    // Stacked: both centred, the small one below the large one.
    const vxPreviewLayout stacked = VxComputePreviewLayout(Input(200, 800, true, true, true));
    ASSERT_TRUE(stacked.stacked);
    EXPECT_EQ(stacked.gridFactor, 150 / 32);
    EXPECT_EQ(stacked.large.x, (200 - stacked.largeDrawing) / 2);
    EXPECT_EQ(stacked.small.x, (200 - stacked.smallDrawing) / 2);
    EXPECT_EQ(stacked.small.y, stacked.large.y + stacked.largeDrawing + 20 + 30);
    EXPECT_EQ(stacked.nameY, stacked.small.y + stacked.smallDrawing + 20);
}

TEST(PreviewLayout, AMissingSmallImageLeavesOneImageInsideTheArea)
{
    // Small lists but no small file: the single image keeps to the square
    // inside the margins, also where two images would have been stacked.
    const vxPreviewLayout layout = VxComputePreviewLayout(Input(200, 800, true, false, false));
    EXPECT_FALSE(layout.twoImages);
    EXPECT_EQ(layout.total, 150);
    EXPECT_EQ(layout.large.x, 25);
    EXPECT_EQ(layout.large.size, 150);
}

TEST(PreviewLayout, AreasTooSmall)
{
    // No room inside the margins, or a set without a large size.
    EXPECT_TRUE(VxComputePreviewLayout(Input(100, 100, false, false, false)).backgroundOnly);
    EXPECT_TRUE(VxComputePreviewLayout(Input(49, 400, true, true, true)).backgroundOnly);
    vxPreviewLayoutInput noSize = Input(400, 400, false, false, false);
    noSize.largeSize = 0;
    EXPECT_TRUE(VxComputePreviewLayout(noSize).backgroundOnly);

    // The grid with cells of no pixel: captions only.
    const vxPreviewLayout tiny = VxComputePreviewLayout(Input(100, 100, true, true, true));
    EXPECT_FALSE(tiny.backgroundOnly);
    EXPECT_EQ(tiny.gridFactor, 0);
    EXPECT_TRUE(tiny.captionsOnly);
    const vxPreviewLayout plain = VxComputePreviewLayout(Input(100, 100, true, true, false));
    EXPECT_FALSE(plain.captionsOnly);
}
