// Random runs over the scene, a few thousand steps per seed: input as a new user gives it,
// objects destroyed meanwhile, and the undo history worked. Each seed runs in a child
// process, so that a fault ends only its run; a failing seed prints its steps, shortened.

#include <gtest/gtest.h>

#include "Random_Interactions.h"

namespace {

constexpr std::size_t Steps_Per_Seed = 3000;

class Random_Interactions : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Random_Interactions, RunWithoutFault)
{
    std::vector<ov_scene::Step> steps = ov_scene::Step_Generator(GetParam()).Steps(Steps_Per_Seed);
    ov_scene::Run_Outcome outcome = ov_scene::Run_In_Child(steps);
    if (!outcome.passed)
        ADD_FAILURE() << ov_scene::Failure_Report(GetParam(), steps, outcome);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random_Interactions, ::testing::Range(1u, 9u));

}  // namespace
