/*
 * Checks the head of one packed block: two little-endian 32-bit numbers ahead of the zlib stream.
 */
#include <gtest/gtest.h>

#include "fixtures/LibraryFixtures.h"

// The fixture writer's block layout: block length, raw length, zlib stream.
TEST(FixtureWriter, BlockHeaderCountsRawLengthAndStream)
{
    const std::string block = fixtures::PackBlock("abc");
    ASSERT_GE(block.size(), 8u);
    const auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(static_cast<unsigned char>(block[at])) |
               static_cast<uint32_t>(static_cast<unsigned char>(block[at + 1])) << 8 |
               static_cast<uint32_t>(static_cast<unsigned char>(block[at + 2])) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(block[at + 3])) << 24;
    };
    // The block length leaves out its own four bytes, so it covers the raw length field and the
    // stream.
    EXPECT_EQ(u32(0), block.size() - 4);
    EXPECT_EQ(u32(4), 3u);
}
