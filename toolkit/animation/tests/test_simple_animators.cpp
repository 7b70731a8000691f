// The stepping and blink animators: what each tick shows and when a run completes.

#include "Animation_Test.h"
#include "animation/Ov_Simple_Animators.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Simple_Animators = Animation_Test;

TEST_F(Simple_Animators, StepperStepsTowardItsTargetAndCompletesOnTheTickAfterLandingOnIt)
{
    struct Case {
        int target;
        std::vector<int> shown;
        std::size_t completing_tick;  // index in `shown` of the tick that completes the run
    };
    // The step is 5. On the way to 12 the third step would pass the target; it is cut to 12 and
    // completes the run in the same tick. 10 is hit exactly by the second step, which doesn't
    // complete the run; the third tick does. Down to -8 the second step is cut, and the tick after
    // it changes nothing.
    for (const Case& c : {Case{12, {5, 10, 12}, 2}, Case{10, {5, 10, 10}, 2}, Case{-8, {-5, -8, -8}, 1}}) {
        SCOPED_TRACE(c.target);
        // Each case starts from the same time, since the ticks below are counted from Start_Time.
        Winapi_Use_Manual_Clock(Start_Time);
        chain_log.clear();
        Ov_Object box = Box(0, 0, 10, 10);
        Ov_Object stepper = Animator_On(box, int(Ov_LEFT), Ov_Stepping_Animator);
        Ov_Begin_Animation(stepper, 0, c.target);
        EXPECT_EQ(Int(box, Ov_LEFT), 0);
        std::vector<int> shown;
        // 99 stands for not completed yet; it lies beyond the ticks of each case, so the first
        // tick that finds the stepper stopped is the one noted.
        std::size_t completed_at = 99;
        for (std::uint32_t tick = 1; tick <= c.shown.size(); ++tick) {
            At(26 * tick);
            shown.push_back(Int(box, Ov_LEFT));
            if (!Running(stepper) && completed_at == 99)
                completed_at = tick - 1;
        }
        EXPECT_THAT(shown, ElementsAreArray(c.shown));
        EXPECT_EQ(completed_at, c.completing_tick);
        EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
    }
}

TEST_F(Simple_Animators, StepperWithoutTargetRunsUntilStoppedAndStepsListsItemByItem)
{
    // A plain object: a graphical one keeps its coordinates whole.
    Ov_Object box = Keep(ROOT.Create("point"));
    // A plain object has no such slots, so they are added before the animator drives them.
    box.Add(Ov_LEFT, 0).Add(Ov_TOP, 0);
    Ov_Object stepper = Animator_On(box, List({int(Ov_LEFT), int(Ov_TOP)}), Ov_Stepping_Animator);
    stepper.Set(Ov_SMALL_INCREMENT, List({2, 1.5f}));
    // Without a target there is nothing to land on, so the run goes on until it is cancelled.
    Ov_Begin_Animation(stepper, List({0, 0.0f}), Ov_No_Value);
    At(26);
    At(52);
    EXPECT_EQ(Int(box, Ov_LEFT), 4);
    EXPECT_EQ(Float(box, Ov_TOP), 3.0f);
    At(2600);
    EXPECT_TRUE(Running(stepper));
    Ov_Cancel_Animation(stepper);
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
    // With a target list each item stops at its own target.
    stepper.Set(Ov_SMALL_INCREMENT, List({5, 5}));
    Ov_Begin_Animation(stepper, List({0, 0}), List({5, 12}));
    At(2626);
    At(2652);
    // LEFT reached 5 on the first tick and waits there, while TOP has 2 more to go. The run ends
    // when both have arrived, with the last step of TOP cut from 15 to 12.
    EXPECT_EQ(Int(box, Ov_LEFT), 5);
    EXPECT_EQ(Int(box, Ov_TOP), 10);
    EXPECT_TRUE(Running(stepper));
    At(2678);
    EXPECT_EQ(Int(box, Ov_TOP), 12);
    EXPECT_FALSE(Running(stepper));
}

TEST_F(Simple_Animators, BlinkShowsTheEndValueAtOnceAndTogglesEveryDuration)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object blink = Animator_On(box, int(Ov_VISIBLE), Ov_Blink_Animator);
    EXPECT_EQ(Float(blink, Ov_VELOCITY), 0.0f);
    Ov_Begin_Animation(blink, false, true);
    // The first blink does not wait for a tick: the end value shows as soon as the run begins.
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    // VELOCITY is 0 by default, yet the run uses 2, which fits the delay of 1000 / 2 = 500 ms.
    EXPECT_EQ(Float(blink, Ov_CURRENT_VELOCITY), 2.0f);
    EXPECT_EQ(Milliseconds(blink, Ov_REPEAT_DELAY), 500u);
    std::vector<bool> shown;
    // Looks just before and just after a toggle is due, so that one a few milliseconds early or
    // late would show.
    for (std::uint32_t at : {499u, 501u, 999u, 1001u, 1501u, 5000u})
        At(at), shown.push_back(bool(box.Get(Ov_VISIBLE)));
    EXPECT_THAT(shown, ElementsAre(true, false, false, true, false, false));
    // Blinking has no end of its own; after 5000 ms the animator is still running.
    EXPECT_TRUE(Running(blink));
}

}  // namespace
}  // namespace animation_test
