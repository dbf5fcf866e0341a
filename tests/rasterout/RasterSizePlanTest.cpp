/*
 * Checks the two decisions made before an icon is drawn: which rows a request produces, with their
 * sizes and strip slots, and which source each size is drawn from. The plan tests choose scales
 * and sizes on the fixture's request and compare the rows with tables. The source tests call plain
 * functions with numbers on both sides of each limit, so no file is rendered.
 */
#include <gtest/gtest.h>

#include "rasterout/JobRenders.h"
#include "rasterout/RasterSizePlan.h"
#include "RasterTestSupport.h"

using RasterSizePlanTest = RasterOptionsTest;

TEST_F(RasterSizePlanTest, AllScalesAlternateLargeAndSmallPasses)
{
    ChooseAllScales();
    const std::vector<vxRasterSizeRow> rows = vxRasterSizePlan(m_request, 32, 16);
    // Pairs of large and small for each scale: at 125 percent 32 gives 40 and 16 gives 20.
    const int sizes[] = {32, 16, 40, 20, 48, 24, 64, 32, 96, 48, 128, 64, 160, 80, 320, 160};
    const int percents[] = {100, 125, 150, 200, 300, 400, 500, 1000};
    ASSERT_EQ(rows.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(rows[i].size, sizes[i]) << i;
        EXPECT_EQ(rows[i].smallPass, i % 2 == 1) << i;
        // A scale owns two neighbouring slots, the even one for the large pass and the odd one for
        // the small pass.
        EXPECT_EQ(rows[i].stripSlot, i) << i;
        EXPECT_EQ(rows[i].scalePercent, percents[i / 2]) << i;
    }
    // Without small icons only the large rows remain, with their own slots.
    const std::vector<vxRasterSizeRow> large = vxRasterSizePlan(m_request, 32, 0);
    ASSERT_EQ(large.size(), 8u);
    // The fourth scale, 2x, keeps slot 6 and its small slot 7 stays unused. Slots that closed up
    // would put an icon without a small image into another size's strip.
    EXPECT_EQ(large[3].stripSlot, 6);
}

TEST_F(RasterSizePlanTest, FractionalScalesTruncate)
{
    m_request.ChooseScale(125);
    m_request.ChooseScale(150);
    const struct {
        // The results are cut, not rounded: 18 * 1.25 = 22.5 gives 22, 7 * 1.25 = 8.75 gives 8 and
        // 7 * 1.5 = 10.5 gives 10.
        int nominal, at125, at150;
    } cases[] = {{18, 22, 27}, {7, 8, 10}, {32, 40, 48}};
    for (const auto& c : cases) {
        const std::vector<vxRasterSizeRow> rows = vxRasterSizePlan(m_request, c.nominal, 0);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].size, c.at125) << c.nominal;
        EXPECT_EQ(rows[1].size, c.at150) << c.nominal;
    }
}

TEST_F(RasterSizePlanTest, FixedAndCustomSizesHaveTheirOwnSlots)
{
    m_request.ChooseSize(16);
    m_request.ChooseSize(2048);
    m_request.customSizesOn = true;
    m_request.customSizes.push_back(100);
    // 16 is also chosen as a fixed size above. The custom entry is not merged with it: both rows
    // appear, in slots 16 and 33.
    m_request.customSizes.push_back(16);
    const std::vector<vxRasterSizeRow> rows = vxRasterSizePlan(m_request, 16, 8);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].size, 16);
    EXPECT_EQ(rows[0].stripSlot, 16);
    EXPECT_EQ(rows[1].size, 2048);
    // Slots 0 to 15 belong to the eight scales. Here 16 and 2048 take slots 16 and 31, and custom
    // sizes count up from 32 in list order.
    EXPECT_EQ(rows[1].stripSlot, 31);
    EXPECT_EQ(rows[2].size, 100);
    EXPECT_EQ(rows[2].stripSlot, 32);
    EXPECT_EQ(rows[3].size, 16);
    EXPECT_EQ(rows[3].stripSlot, 33);
    for (const vxRasterSizeRow& row : rows) {
        // A small size of 8 was passed in, yet fixed and custom sizes yield one row each; the
        // small pass belongs to scales. A percent of 0 marks a row that comes from no scale.
        EXPECT_FALSE(row.smallPass);
        EXPECT_EQ(row.scalePercent, 0);
    }
    // Turning the option off leaves the list filled, but its entries no longer produce rows.
    m_request.customSizesOn = false;
    EXPECT_EQ(vxRasterSizePlan(m_request, 16, 8).size(), 2u);
}

TEST(RasterScaleText, NamesEveryScale)
{
    // Trailing zeros are dropped: 150 gives "1.5x" and 200 gives "2x". These texts end up in
    // folder and file names.
    const struct {
        int percent;
        const char* text;
    } cases[] = {{100, "1x"},  {125, "1.25x"}, {150, "1.5x"}, {200, "2x"},
                 {300, "3x"},  {400, "4x"},    {500, "5x"},   {1000, "10x"}};
    for (const auto& c : cases)
        EXPECT_EQ(vxScaleText(c.percent), c.text);
}

TEST(RasterRenderSource, FileSizesChooseTheirSource)
{
    using S = vxRenderSource;
    const struct {
        // With a small icon, a fixed size (percent 0) of 31 uses the small source and 32 the large
        // one. Without one, the large source serves sizes up to large10, then Render1024 up to
        // 1024, then Direct. A large10 of 2560 still covers 2048, so it is tested before those
        // limits.
        bool hasSmall, smallPass;
        int percent, size, large10;
        S expected;
    } cases[] = {
        {true, true, 200, 32, 320, S::SmallSource},  {true, false, 1000, 2560, 2560, S::LargeSource},
        {true, false, 0, 31, 320, S::SmallSource},   {true, false, 0, 32, 320, S::LargeSource},
        {false, false, 0, 16, 160, S::LargeSource},  {false, false, 0, 160, 160, S::LargeSource},
        {false, false, 0, 161, 160, S::Render1024},  {false, false, 0, 1024, 160, S::Render1024},
        {false, false, 0, 1025, 160, S::Direct},     {false, false, 0, 2048, 2560, S::LargeSource},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vxRasterIconSource(c.hasSmall, c.smallPass, c.percent, c.size, c.large10),
                  c.expected)
            << c.size;
}

TEST(RasterRenderSource, ContainerImagesChooseTheirSource)
{
    using S = vxRenderSource;
    EXPECT_EQ(vxRasterImageSource(false, true, 32), S::LargeSource);
    EXPECT_EQ(vxRasterImageSource(true, true, 64), S::SmallSource);
    EXPECT_EQ(vxRasterImageSource(true, false, 24), S::SmallSource);
    // No nominal size is passed here, so the limit is a fixed one: 80 still takes the large source
    // and 81 goes to Render1024.
    EXPECT_EQ(vxRasterImageSource(true, false, 80), S::LargeSource);
    EXPECT_EQ(vxRasterImageSource(false, false, 81), S::Render1024);
    EXPECT_EQ(vxRasterImageSource(false, false, 1024), S::Render1024);
    EXPECT_EQ(vxRasterImageSource(false, false, 1025), S::Direct);
}

TEST(RasterRenderSource, KeptSourcesAreCappedByThePlan)
{
    // source10, largest size of the plan, kept size: library icons keep ten
    // times their size; large view boxes stop at 1024 or four times the
    // largest size asked for, whichever is larger, and never pass the largest
    // square canvas (8192), so a drawing's own size (its 1x scale) of 5000 is
    // drawn from a source a canvas holds.
    const int cases[][3] = {
        {320, 48, 320},    {1024, 16, 1024},  {5120, 48, 1024},  {5120, 512, 2048},
        {5120, 2048, 5120}, {204800, 16, 1024}, {0, 48, 0},
        {50000, 5000, 8192}, {90000, 8192, 8192},
    };
    // For {5120, 2048}, four times 2048 is 8192, more than the source, which therefore stays at
    // 5120: the limit never enlarges. For {50000, 5000} the limit of 20000 is itself cut to 8192.
    // A source of 0 stays 0.
    for (const auto& c : cases)
        EXPECT_EQ(vxKeptSourceSize(c[0], c[1]), c[2]) << c[0] << " for " << c[1];
}
