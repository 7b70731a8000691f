// Mapping a value between two ranges, clipped, in either direction.

#include <climits>

#include "Ov_Test_Support.h"
#include "interactors/Ov_Map_Int_Range.h"

namespace {

struct Mapping {
    int v, a1, a2, b1, b2, expected;
};

TEST(Map_Int_Range, MapsLinearlyAndClipsAtBothEndsInEitherDirection)
{
    const Mapping cases[] = {
        {5, 0, 10, 100, 200, 150},    // rising range, inside
        {15, 0, 10, 100, 200, 200},   // past a2
        {-1, 0, 10, 100, 200, 100},   // before a1
        {5, 10, 0, 100, 200, 150},    // falling range, inside
        {20, 10, 0, 100, 200, 100},   // beyond a1 of a falling range
        {-3, 10, 0, 100, 200, 200},   // beyond a2 of a falling range
        {3, 4, 4, 1, 2, 1},           // one-point range, below it
        {4, 4, 4, 1, 2, 2},           // one-point range, on it
        {1, 0, 3, 0, 10, 3},          // 10/3 truncated
        {1, 0, 3, 0, -10, -3},        // -10/3 truncated toward zero, not -4
        {1, 0, 3, 10, 0, 7},          // 10 - 10/3
    };
    for (const Mapping& m : cases)
        EXPECT_EQ(Ov_Map_Int_Range(m.v, m.a1, m.a2, m.b1, m.b2), m.expected)
            << m.v << " in " << m.a1 << ".." << m.a2 << " onto " << m.b1 << ".." << m.b2;
}

TEST(Map_Int_Range, WideRangesDoNotOverflow)
{
    // 999,999 x 1,000,000 is far beyond 32 bits.
    EXPECT_EQ(Ov_Map_Int_Range(999'999, 0, 1'000'000, 0, 1'000'000), 999'999);
    EXPECT_EQ(Ov_Map_Int_Range(500'000, 0, 1'000'000, -1'000'000, 1'000'000), 0);
    // Differences of 33 bits whose product passes even a signed 64-bit number.
    EXPECT_EQ(Ov_Map_Int_Range(INT_MAX - 1, INT_MIN, INT_MAX, INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Ov_Map_Int_Range(0, INT_MIN, INT_MAX, INT_MAX, INT_MIN), -1);
    EXPECT_EQ(Ov_Map_Int_Range(INT_MIN, INT_MAX, INT_MIN, INT_MIN, INT_MAX), INT_MAX);
}

TEST(Map_Float_Range, DividesExactlyAndClipsLikeTheIntegerForm)
{
    EXPECT_FLOAT_EQ(Ov_Map_Float_Range(1, 0, 3, 0, 10), 10.0f / 3);
    EXPECT_FLOAT_EQ(Ov_Map_Float_Range(5, 10, 0, 100, 200), 150);
    EXPECT_FLOAT_EQ(Ov_Map_Float_Range(11, 0, 10, 100, 200), 200);
    EXPECT_FLOAT_EQ(Ov_Map_Float_Range(2, 2, 2, 1, 5), 5);
}

}  // namespace
