// How long an animator takes and how often it ticks: the defaults, a fixed duration, a
// segment of no length, the timing functions, and speeds and durations that would divide by
// zero or overflow a time.

#include "Animation_Test.h"
#include "animation/Ov_Timing_Functions.h"
#include "animation/Ov_Timing_Web.h"

namespace animation_test {
namespace {

using Animator_Timing = Animation_Test;

constexpr std::uint32_t Longest_Time = 0x7fffffffu;

TEST_F(Animator_Timing, DefaultsMoveTwoHundredPixelsPerSecondAndEndExactlyOnTheFirstTickAtTheEnd)
{
    Ov_Object box = Box(30, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    Ov_Begin_Animation(animator, 0, 100);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    EXPECT_TRUE(Running(animator));
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 500u);
    EXPECT_EQ(Milliseconds(animator, Ov_REPEAT_DELAY), 25u);
    At(250);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    At(499);
    EXPECT_EQ(Int(box, Ov_LEFT), 99);
    EXPECT_TRUE(Running(animator));
    // The timer fires just past each due time: nothing is due at 500 ms.
    At(500);
    EXPECT_TRUE(Running(animator));
    At(501);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    EXPECT_FALSE(Running(animator));
    EXPECT_THAT(chain_log, ::testing::ElementsAre("do chain by anim"));
    // No timer is left: nothing ticks any more.
    At(2000);
    EXPECT_EQ(Milliseconds(animator, Ov_ELAPSED_TIME), 501u);
    EXPECT_EQ(chain_log.size(), 1u);
}

TEST_F(Animator_Timing, FixedDurationSetsTheVelocityFromThePath)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    animator.Set(Ov_DURATION, Time(1000));
    EXPECT_EQ(Float(animator, Ov_VELOCITY), 0.0f);
    Ov_Begin_Animation(animator, 0, 100);
    EXPECT_EQ(Float(animator, Ov_CURRENT_VELOCITY), 100.0f);
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 1000u);
    EXPECT_EQ(Milliseconds(animator, Ov_REPEAT_DELAY), 25u);  // 10 ms is below the minimum
    At(500);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    At(999);
    EXPECT_EQ(Int(box, Ov_LEFT), 99);
    EXPECT_TRUE(Running(animator));
    At(1001);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    EXPECT_FALSE(Running(animator));
    // Setting the speed again goes back to velocity mode.
    animator.Set(Ov_VELOCITY, 50);
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 2000u);
    EXPECT_EQ(Milliseconds(animator, Ov_DURATION), 0u);
}

// Each case: what is set before a run from 0 to 100; the current duration and timer interval
// it gives, and the elapsed time of the tick that ends the run.
struct Degenerate_Case {
    const char* what;
    void (*set_up)(Ov_Object& animator);
    std::uint32_t duration;
    std::uint32_t delay;
};

const Degenerate_Case degenerate_cases[] = {
    // A run of no length ends at the first tick, never on the start's own frame.
    {"no length", [](Ov_Object&) {}, 0, 25},
    // Velocity mode at speed 0: no division; the duration stays DURATION (0).
    {"velocity 0", [](Ov_Object& a) { a.Set(Ov_VELOCITY, 0); }, 0, 25},
    {"negative velocity", [](Ov_Object& a) { a.Set(Ov_VELOCITY, -5.0f); }, 0, 25},
    // Duration mode with a duration of 0: no division; the velocity stays VELOCITY (0).
    {"duration 0", [](Ov_Object& a) { a.Set(Ov_DURATION, Time(800)).Set(Ov_DURATION, Time(0)); },
     0, 25},
};

TEST_F(Animator_Timing, NoLengthNoSpeedAndNoDurationEndAtTheFirstTick)
{
    for (const Degenerate_Case& c : degenerate_cases) {
        SCOPED_TRACE(c.what);
        Winapi_Use_Manual_Clock(Start_Time);
        Ov_Object box = Box(0, 0, 10, 10);
        Ov_Object animator = Animator_On(box, int(Ov_LEFT));
        c.set_up(animator);
        Ov_Begin_Animation(animator, 0, std::string(c.what) == "no length" ? 0 : 100);
        EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), c.duration);
        EXPECT_EQ(Milliseconds(animator, Ov_REPEAT_DELAY), c.delay);
        EXPECT_TRUE(Running(animator));
        At(26);
        EXPECT_FALSE(Running(animator));
        EXPECT_EQ(Milliseconds(animator, Ov_ELAPSED_TIME), 26u);
    }
}

TEST_F(Animator_Timing, TinyVelocityGivesTheLongestTimeWithoutOverflow)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    animator.Set(Ov_VELOCITY, 1e-7f);
    Ov_Begin_Animation(animator, 0, 100);
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), Longest_Time);
    EXPECT_EQ(Milliseconds(animator, Ov_REPEAT_DELAY), Longest_Time);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
}

TEST_F(Animator_Timing, TimingFunctionsShapeTheFraction)
{
    Ov_Object animator = Keep(Ov_Animator.Create("timed"));
    animator.Set(Ov_CURRENT_DURATION, Time(1000));
    animator.Add(Ov_INITIAL_DELAY, Time(200));
    animator.Add(Ov_SHARPNESS_1, 2.0f).Add(Ov_SHARPNESS_2, 2.0f);
    struct Case {
        const Ov_Timing_Function* function;
        std::uint32_t elapsed;
        float fraction;
    };
    const Case cases[] = {
        {&Ov_Linear_Timing, 0, 0.0f},      {&Ov_Linear_Timing, 250, 0.25f},   {&Ov_Linear_Timing, 1000, 1.0f},
        {&Ov_Linear_Timing, 5000, 1.0f},   {&Ov_Delayed_Timing, 150, 0.0f},   {&Ov_Delayed_Timing, 700, 0.5f},
        {&Ov_Delayed_Timing, 1200, 1.0f},  {&Ov_Slow_In_Slow_Out, 0, 0.0f},   {&Ov_Slow_In_Slow_Out, 500, 0.5f},
        {&Ov_Slow_In_Slow_Out, 1000, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR((*c.function)(animator, Ov_Time(c.elapsed)), c.fraction, 1e-6)
            << *c.function << " at " << c.elapsed;
    // Slow at the ends: a tenth of the time covers less than a tenth of the way.
    EXPECT_LT(Ov_Slow_In_Slow_Out(animator, Ov_Time(100u)), 0.1f);
    // Sharpness values whose arctangents cancel give the linear fraction instead of NaN.
    for (float sharpness : {0.0f, 3.0f}) {
        animator.Set(Ov_SHARPNESS_1, sharpness).Set(Ov_SHARPNESS_2, -sharpness);
        EXPECT_EQ(Ov_Slow_In_Slow_Out(animator, Ov_Time(250u)), 0.25f);
        EXPECT_EQ(Ov_Slow_In_Slow_Out(animator, Ov_Time(1000u)), 1.0f);
    }
}

TEST_F(Animator_Timing, SlowInSlowOutWithoutSharpnessEndsLikeLinearTiming)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    animator.Set(Ov_TIMING_FUNCTION, Ov_Value(Ov_Slow_In_Slow_Out));
    animator.Add(Ov_SHARPNESS_1, 0).Add(Ov_SHARPNESS_2, 0);
    Ov_Begin_Animation(animator, 0, 100);
    At(250);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    At(501);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    EXPECT_FALSE(Running(animator));
}

}  // namespace
}  // namespace animation_test
