#include <gtest/gtest.h>

#include <cstdint>

#include "clipping/ShapeBlocks.h"

using shapeblocks::HugeBlockBytes;

// Large blocks are whole huge pages from their first byte (a block that
// started mid-page would take its first and last pages in small pages, one
// fault each); small ones come from the heap. Every byte asked for is
// writable and a block goes back the way it came.
TEST(ShapeBlocks, LargeBlocksStartOnHugePageBoundaries)
{
    const size_t sizes[] = {1, 4096, HugeBlockBytes - 1, HugeBlockBytes, HugeBlockBytes + 1,
                            5 * HugeBlockBytes / 2 + 3};
    for (size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        char* block = static_cast<char*>(shapeblocks::allocate(bytes));
        ASSERT_NE(block, nullptr);
        block[0] = 1;
        block[bytes - 1] = 2;
        const size_t held = shapeblocks::heldBytes(bytes);
        EXPECT_GE(held, bytes);
#ifdef __linux__
        if (bytes >= HugeBlockBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HugeBlockBytes, 0u);
            EXPECT_EQ(held % HugeBlockBytes, 0u);
            EXPECT_LT(held - bytes, HugeBlockBytes);
        } else {
            EXPECT_EQ(held, bytes);
        }
#endif
        EXPECT_EQ(block[bytes - 1], 2);
        shapeblocks::deallocate(block, bytes);
    }
}

// A block growing by single elements passes from heap memory to huge pages
// and back when shrunk: each move frees the old memory the way it was taken,
// and the elements come along.
TEST(ShapeBlocks, GrowingBlocksKeepTheirElementsAcrossTheThreshold)
{
    shapeblocks::Block<int> block;
    const int count = static_cast<int>(3 * HugeBlockBytes / sizeof(int));
    for (int i = 0; i < count; i++)
        block.push_back(i);
    EXPECT_EQ(block.front(), 0);
    EXPECT_EQ(block.back(), count - 1);
    block.resize(1000);
    block.shrink_to_fit();
    shapeblocks::Block<int> copy = block;
    for (int i = 0; i < 1000; i++)
        ASSERT_EQ(copy[i], i);
}
