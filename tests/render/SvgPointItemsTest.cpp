/*
 * Checks the scanner that splits coordinate text into pairs of numbers kept as text. Each call
 * fills two buffers owned by the caller and returns the place where the next call goes on, so the
 * tests chain calls through that pointer.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "render/SvgPointItems.h"

namespace {

TEST(SvgPointItems, ReadsItemsInTurn)
{
    char text[] = " 10,20 30,-4.5\t\n+6,.7";
    char first[kVxPointItemBufferSize];
    char second[kVxPointItemBufferSize];
    char* p = vxsvg__getNextPointItem(text, first, second);
    EXPECT_STREQ(first, "10");
    EXPECT_STREQ(second, "20");
    EXPECT_EQ(*p, '3');
    p = vxsvg__getNextPointItem(p, first, second);
    EXPECT_STREQ(first, "30");
    EXPECT_STREQ(second, "-4.5");
    p = vxsvg__getNextPointItem(p, first, second);
    EXPECT_STREQ(first, "+6");
    EXPECT_STREQ(second, ".7");
    EXPECT_EQ(*p, '\0');
    p = vxsvg__getNextPointItem(p, first, second);
    EXPECT_STREQ(first, "");
    EXPECT_EQ(*p, '\0');
}

TEST(SvgPointItems, StopsAtOtherCharacters)
{
    char text[] = "  L10,20";
    char first[kVxPointItemBufferSize] = "old";
    char second[kVxPointItemBufferSize] = "old";
    char* p = vxsvg__getNextPointItem(text, first, second);
    // The two blanks are skipped and the pointer rests on the L at index 2; "old" must be gone
    // from both buffers.
    EXPECT_EQ(p, text + 2);
    EXPECT_STREQ(first, "");
    EXPECT_STREQ(second, "");
}

TEST(SvgPointItems, LongPartsAreCutToTheBuffer)
{
    std::string text = std::string(100, '1') + "," + std::string(80, '2') + " 3,4";
    char first[kVxPointItemBufferSize];
    char second[kVxPointItemBufferSize];
    char* p = vxsvg__getNextPointItem(&text[0], first, second);
    // Digits beyond the buffer are dropped but still consumed, so the scan reaches the 3 of the
    // next pair.
    EXPECT_EQ(std::strlen(first), size_t(kVxPointItemBufferSize - 1));
    EXPECT_EQ(std::strlen(second), size_t(kVxPointItemBufferSize - 1));
    EXPECT_EQ(*p, '3');
}

} // namespace
