/*
 * Tests a pool that hands out elements of one size from blocks that double in size as more are
 * needed, judging it by its own counters and by the addresses it returns. The tests cover block
 * growth, reuse of freed elements, pointer alignment and placement within 64-byte lines.
 */
#include <cstdint>
#include <set>
#include <vector>

#include "Ov_Test_Support.h"
#include "objects/Ov_Fixed_Size_Pool.h"

namespace {

TEST(FixedSizePool, FirstBlockHoldsOneElementAndEachLaterBlockDoubles)
{
    Ov_Fixed_Size_Pool pool(40);
    // The first block: the smallest power of two for one element and the chain pointer.
    EXPECT_EQ(pool.Current_Block_Size(), 64u);
    EXPECT_EQ(pool.Elements_Per_Block(), 1u);
    pool.Allocate();
    EXPECT_EQ(pool.Blocks(), 1u);
    pool.Allocate();
    EXPECT_EQ(pool.Blocks(), 2u);
    EXPECT_EQ(pool.Current_Block_Size(), 128u);
    // With 8-byte pointers this is (128 - 8) / 40 = 3 elements.
    EXPECT_EQ(pool.Elements_Per_Block(), (128u - sizeof(void*)) / 40);
}

TEST(FixedSizePool, FreedElementsAreHandedOutAgainFirst)
{
    Ov_Fixed_Size_Pool pool(24);
    std::set<void*> handed;
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    handed = {a, b, c};
    EXPECT_EQ(handed.size(), 3u);
    // The element freed last comes back first: b then a go in, so a then b come out.
    pool.Free(b);
    pool.Free(a);
    EXPECT_EQ(pool.Allocate(), a);
    EXPECT_EQ(pool.Allocate(), b);
    std::size_t blocks = pool.Blocks();
    pool.Allocate();
    EXPECT_GE(pool.Blocks(), blocks);
}

TEST(FixedSizePool, ElementsAreAlignedForPointers)
{
    Ov_Fixed_Size_Pool pool(13);
    // 13 bytes are rounded up to a multiple of the pointer size.
    EXPECT_EQ(pool.Element_Size(), 16u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pool.Allocate()) % alignof(void*), 0u);
}

TEST(FixedSizePool, ElementsOfALineOrAPowerOfTwoBelowItNeverStraddleTwoLines)
{
    for (std::size_t size : {16u, 32u, 64u}) {
        Ov_Fixed_Size_Pool pool(size);
        std::vector<void*> elements;
        for (int i = 0; i < 300; ++i)
            elements.push_back(pool.Allocate());
        for (void* element : elements)
            EXPECT_LE(reinterpret_cast<std::uintptr_t>(element) % 64 + size, 64u) << size << "-byte element";
        // Each block yields one element less than it has room for (its chain word), and
        // they chain back to the first.
        std::size_t room = 0;
        // A 64-byte element and the chain word do not fit in 64 bytes together, so that size
        // starts with a block of 128.
        for (std::size_t block = 64 * (size == 64 ? 2 : 1), n = 0; n < pool.Blocks(); ++n, block *= 2)
            room += (block - sizeof(void*)) / size;
        EXPECT_GE(room, elements.size());
        // Without the newest block the room must fall short of 300, so no block was opened too
        // early. For size 16 with 8-byte pointers, six blocks hold 3 + 7 + 15 + 31 + 63 + 127 =
        // 246.
        EXPECT_LT(room - (pool.Current_Block_Size() - sizeof(void*)) / size, elements.size());
        for (void* element : elements)
            pool.Free(element);
    }
}

}  // namespace
