/*
 * Checks the global heap calls and MulDiv against fixed results. Each memory test follows one
 * block from GlobalAlloc through locking to GlobalFree, so every step relies on the lock count and
 * state left by the lines before it. The MulDiv test is a table of inputs and expected results.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

TEST(KernelMemory, MoveableBlockIsZeroedAndCountsItsLocks)
{
    HGLOBAL block = GlobalAlloc(GHND, 10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 10u);
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes[9], 0);
    // Four bytes take the terminator along, so the string can be compared whole after the block
    // has been resized.
    std::memcpy(bytes, "abc", 4);
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_TRUE(GlobalUnlock(block));   // still locked once
    EXPECT_FALSE(GlobalUnlock(block));  // now unlocked
    EXPECT_EQ(GlobalReAlloc(block, 20, GMEM_MOVEABLE), block);
    auto* moved = static_cast<char*>(GlobalLock(block));
    EXPECT_STREQ(moved, "abc");
    EXPECT_EQ(moved[19], 0);
    EXPECT_EQ(GlobalReAlloc(block, 30, GMEM_MOVEABLE), nullptr);  // locked
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(KernelMemory, FixedBlockIsItsOwnAddressAndBadHandlesFail)
{
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, 4);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalFree(block), nullptr);
    // Gone: every call fails instead of touching freed memory.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalAlloc(GHND, SIZE_T(1) << 40), nullptr);
}

TEST(KernelMemory, MulDivRoundsHalfAwayFromZeroWithA64BitProduct)
{
    // 5 * 1 / 2 is 2.5 and gives 3, while -2.5 gives -3. A zero denominator and a result too large
    // for an int both give -1. 100000 * 100000 needs more than 32 bits before the division brings
    // it down to 10000000.
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {5, 1, 2, 3},        {-5, 1, 2, -3},     {5, -1, 2, -3},   {-5, -1, 2, 3},
        {7, 1, 3, 2},        {8, 1, 3, 3},       {1, 1, 0, -1},    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, 2, 1, -1}, {INT_MIN, 1, 1, INT_MIN}, {100000, 100000, 1000, 10000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}
