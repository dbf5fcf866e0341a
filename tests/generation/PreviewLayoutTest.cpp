// Where the generation preview draws, for client areas and set sizes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "generation/PreviewLayout.h"
#include "generation/PreviewLayoutChecks.h"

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

// Caption widths as the interface's 14-pixel fonts draw them, and as a
// longer translation might.
vxPreviewCaptionWidths Captions(int titles, int gridTexts)
{
    vxPreviewCaptionWidths captions;
    captions.iconTitle = titles - 5;
    captions.largeTitle = titles;
    captions.smallTitle = titles + 3;
    captions.largeGridText = gridTexts;
    captions.smallGridText = gridTexts - 2;
    return captions;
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
    EXPECT_EQ(layout.large.title.y, 14);
    EXPECT_EQ(layout.large.gridText.y, 30);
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

TEST(PreviewLayout, OneImageIsLaidOutAsInASetWithoutSmallIcons)
{
    // Small lists without a small image for the shown icon (its file missing,
    // or its overlay without a small drawing): the single image keeps the
    // wider margin, so that its captions stay inside the area, also where two
    // images would have been stacked.
    struct Case {
        int width, height;
        bool grid;
    };
    const Case cases[] = {{200, 800, false}, {400, 300, true}, {520, 420, false}, {800, 400, true}, {340, 150, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", grid " << c.grid);
        vxPreviewLayoutInput input = Input(c.width, c.height, true, false, c.grid);
        input.captions = Captions(85, 150);
        const vxPreviewLayout single = VxComputePreviewLayout(input);
        input.smallLists = false;
        const vxPreviewLayout plain = VxComputePreviewLayout(input);
        ASSERT_FALSE(single.backgroundOnly);
        EXPECT_FALSE(single.twoImages);
        EXPECT_EQ(single.margin, plain.margin);
        EXPECT_EQ(single.total, plain.total);
        EXPECT_EQ(single.large.x, plain.large.x);
        EXPECT_EQ(single.large.y, plain.large.y);
        EXPECT_EQ(single.large.size, plain.large.size);
        EXPECT_EQ(single.large.title.y, plain.large.title.y);
        EXPECT_EQ(single.nameY, plain.nameY);
        EXPECT_GE(single.large.title.y, 0);
        EXPECT_LE(single.nameY + 30, c.height);
        EXPECT_EQ(preview_checks::PreviewLayoutFault(single, c.width, c.grid), "");
    }
    // The tall area: A = 200 - 2 x 50.
    const vxPreviewLayout tall = VxComputePreviewLayout(Input(200, 800, true, false, false));
    EXPECT_EQ(tall.total, 100);
    EXPECT_EQ(tall.large.x, 50);
    EXPECT_EQ(tall.large.size, 100);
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

TEST(PreviewLayout, CaptionsAndImagesKeepApartAtEveryPaneWidth)
{
    // From the pane's least width to a 4K screen less the panes beside the
    // generation pane; heights from a short window to a tall screen.
    const int narrowest = 340, widest = 3300;
    const int heights[] = {150, 250, 350, 500, 800, 1400};
    const int sizes[][2] = {{32, 16}, {48, 32}, {24, 16}, {16, 16}};
    const vxPreviewCaptionWidths captionSets[] = {Captions(85, 150), Captions(180, 250)};
    for (const vxPreviewCaptionWidths& captions : captionSets)
        for (const auto& size : sizes)
            for (int height : heights)
                for (int images = 1; images <= 2; ++images)
                    for (bool grid : {false, true})
                        for (int width = narrowest; width <= widest; ++width) {
                            vxPreviewLayoutInput input = Input(width, height, true, images == 2, grid);
                            input.largeSize = size[0];
                            input.smallSize = size[1];
                            input.captions = captions;
                            const std::string fault = preview_checks::PreviewLayoutFault(
                                VxComputePreviewLayout(input), width, grid);
                            if (!fault.empty()) {
                                ADD_FAILURE() << width << " x " << height << ", sizes " << size[0]
                                              << "/" << size[1] << ", " << images
                                              << " image(s), grid " << grid << ", captions "
                                              << captions.largeGridText << ": " << fault;
                                return;
                            }
                        }
}

TEST(PreviewLayout, CaptionsNarrowerThanTheirImagesLeaveThePlacesAsTheyWere)
{
    struct Case {
        int width, height;
        bool smallLists, hasSmall, grid;
    };
    const Case cases[] = {
        {800, 800, true, true, true}, // side by side, cells of 15 pixels
        {900, 800, true, true, false},
        {400, 1200, true, true, true},  // stacked
        {400, 300, false, false, true}, // one image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        vxPreviewLayoutInput input = Input(c.width, c.height, c.smallLists, c.hasSmall, c.grid);
        const vxPreviewLayout bare = VxComputePreviewLayout(input);
        input.captions = Captions(85, 150);
        const vxPreviewLayout captioned = VxComputePreviewLayout(input);
        EXPECT_EQ(captioned.stacked, bare.stacked);
        EXPECT_EQ(captioned.total, bare.total);
        for (const auto& places : {std::make_pair(captioned.large, bare.large),
                                   std::make_pair(captioned.small, bare.small)}) {
            EXPECT_EQ(places.first.x, places.second.x);
            EXPECT_EQ(places.first.y, places.second.y);
            EXPECT_EQ(places.first.size, places.second.size);
        }
        // Each caption centred over its image.
        EXPECT_EQ(captioned.large.gridText.x, captioned.large.x + (captioned.large.size - 150) / 2);
        EXPECT_EQ(captioned.large.gridText.width, 150);
        EXPECT_EQ(captioned.large.title.y, captioned.large.y - 40);
        EXPECT_EQ(captioned.large.gridText.y, captioned.large.y - 24);
        EXPECT_EQ(captioned.large.gridText.height, 16);
    }
}

TEST(PreviewLayout, CaptionsWiderThanTheSmallImageTakeAColumnBesideTheLargeOne)
{
    // The generation pane on a 1366 x 768 laptop screen: the small image's
    // grid text is wider than the image, and the images keep their size.
    vxPreviewLayoutInput input = Input(396, 350, true, true, true);
    const vxPreviewLayout bare = VxComputePreviewLayout(input);
    input.captions = Captions(85, 150);
    const vxPreviewLayout layout = VxComputePreviewLayout(input);
    ASSERT_FALSE(layout.stacked);
    EXPECT_EQ(layout.gridFactor, 5);
    EXPECT_EQ(layout.gridFactor, bare.gridFactor);
    EXPECT_EQ(layout.total, bare.total);
    EXPECT_EQ(layout.small.y, layout.large.y + layout.largeDrawing - layout.smallDrawing);
    // The small captions begin a gap beyond the large image's grid, centred
    // over the small image; the whole is centred in the area.
    const int columnsLeft = layout.large.x;
    const int columnsRight = layout.small.gridText.x + layout.small.gridText.width;
    EXPECT_EQ(layout.small.gridText.x, layout.large.x + layout.largeDrawing + 20);
    EXPECT_EQ(layout.small.gridText.x + 148 / 2, layout.small.x + layout.smallDrawing / 2);
    EXPECT_LE(std::abs(columnsLeft - (396 - columnsRight)), 1);
}

TEST(PreviewLayout, CaptionsWithoutRoomBesideMakeTheImagesSmallerOrStacked)
{
    struct Case {
        int width, height, gridTexts;
        bool stacked;
    };
    const Case cases[] = {
        // Cells of 6 pixels would leave the small captions no room: 5 do.
        {360, 440, 150, false},
        // Not even the smallest images leave both grid texts room beside
        // each other: large above small.
        {340, 360, 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        vxPreviewLayoutInput input = Input(c.width, c.height, true, true, true);
        const vxPreviewLayout bare = VxComputePreviewLayout(input);
        input.captions = Captions(85, c.gridTexts);
        const vxPreviewLayout layout = VxComputePreviewLayout(input);
        ASSERT_FALSE(bare.stacked);
        EXPECT_EQ(layout.stacked, c.stacked);
        if (!c.stacked) {
            EXPECT_LT(layout.gridFactor, bare.gridFactor);
            EXPECT_GT(layout.gridFactor, 0);
            EXPECT_EQ(layout.total, layout.gridFactor * 48 + 20);
        }
        EXPECT_EQ(preview_checks::PreviewLayoutFault(layout, c.width, true), "");
    }
}
