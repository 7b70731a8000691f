// The program's one pseudo-random generator and the guard that gives its state back.

#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Program_Random.h"
#include "object_types/base/Program_Random.h"

using ::testing::ElementsAre;

namespace {

// Advances the program's shared generator by count steps, so the result depends on the state the
// caller has set up.
std::vector<std::int32_t> Draws(int count)
{
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(program_random());
    return draws;
}

TEST(Program_Random, AFreshStateGivesTheKnownSequence)
{
    ov_test::Scoped_Program_Random fresh;
    // A state of 1 yields 1 x 214013 + 2531011 = 2745024, whose upper half, 2745024 / 65536, is
    // 41, the first number expected.
    EXPECT_THAT(Draws(10), ElementsAre(41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464));
}

TEST(Program_Random, DrawsStayWithinFifteenBitsAcrossTheStatesWrap)
{
    ov_test::Scoped_Program_Random near_the_top(0xFFFFFFFFu);
    std::vector<std::int32_t> draws = Draws(1000);
    for (std::int32_t draw : draws) {
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, 32767);
    }
    // 0xFFFFFFFF x 214013 + 2531011 wraps to 2316998 = 0x235AC6: the draw is 0x23.
    EXPECT_EQ(draws[0], 0x23);
}

TEST(Program_Random, TheGuardGivesBackTheStateItFound)
{
    ov_test::Scoped_Program_Random outer(12345u);
    // One draw moves the state away from 12345, so the inner guard has to restore the state it
    // found and not the outer guard's seed.
    program_random();
    std::uint32_t found = program_random_state();
    {
        ov_test::Scoped_Program_Random inner;
        // The inner guard starts its own sequence, whose first draw is 41 as in the fresh state
        // above.
        EXPECT_EQ(program_random(), 41);
    }
    // The inner guard ended with the block, so its destructor has already run here.
    EXPECT_EQ(program_random_state(), found);
}

}  // namespace
