// Redirecting, queueing, abandoning and finishing animations; several slots at once; the
// command chain that runs at the end; the animator's trace lines.

#include "Animation_Test.h"
#include "Scoped_Value.h"
#include "animation/Ov_Animator_Methods.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Animator_Control = Animation_Test;

TEST_F(Animator_Control, UninterruptibleAnimatorQueuesNewValuesAndReachesEachInTurn)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    animator.Set(Ov_INTERRUPTIBLE, false);
    Ov_Begin_Animation(animator, 0, 100);
    At(100);
    // With INTERRUPTIBLE false a new target is appended instead of replacing the running one. The
    // list keeps the start value, the first target and both redirects: four values, three
    // segments.
    Ov_Redirect_Animation(animator, 50);
    Ov_Redirect_Animation(animator, 200);
    Ov_Value_List queued(animator.Get(Ov_VALUES));
    ASSERT_EQ(queued.Length(), 4);
    EXPECT_EQ(List({0, 100, 50, 200}), animator.Get(Ov_VALUES));
    EXPECT_EQ(Int(box, Ov_LEFT), 20);  // the running segment goes on
    // 0 to 100 ends at 500 ms, 100 back to 50 takes 250 ms more, 50 to 200 750 ms more.
    At(501);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    // A segment's time counts from the tick that ended the one before, here 501 ms. At 626 ms the
    // way back has run 125 ms and covered 25 of its 50 pixels, so the slot is at 75. The segment
    // is due to end at 751 ms, and the tick comes just past that, hence 752 below.
    At(626);
    EXPECT_EQ(Int(box, Ov_LEFT), 75);
    At(752);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    EXPECT_TRUE(Running(animator));
    // 752 plus 750 ms is 1502, so the last tick needs 1503.
    At(1503);
    EXPECT_EQ(Int(box, Ov_LEFT), 200);
    EXPECT_FALSE(Running(animator));
    // The chain runs once, after the last segment, not after each one.
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
    // The queue was used up: a new run queues afresh.
    EXPECT_EQ(Int(animator, Ov_CURRENT_PHASE), 3);
}

TEST_F(Animator_Control, InterruptibleAnimatorRestartsFromWhereTheSlotIs)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    Ov_Begin_Animation(animator, 0, 100);
    At(250);
    Ov_Redirect_Animation(animator, 0);
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
    EXPECT_TRUE(Running(animator));
    // The new run starts from the slot's 50, not from the old start value. Those 50 pixels at 200
    // per second give the 250 ms below.
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 50);
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 0);
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 250u);
    At(376);  // 126 ms into the new run
    // 126 ms cover 25.2 pixels; 50 less 25.2 is 24.8, which is cut to 24.
    EXPECT_EQ(Int(box, Ov_LEFT), 24);
    At(501);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Animator_Control, InterruptibleAnimatorGivenItsCurrentValueIsAbandoned)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    Ov_Begin_Animation(animator, 0, 100);
    At(250);
    // After 250 ms the slot stands at exactly 50, so the new target leaves no way to go. The run
    // is dropped through the abort chain and no new one starts.
    Ov_Redirect_Animation(animator, 50);
    EXPECT_FALSE(Running(animator));
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
    At(1000);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    // Still 250 at 1000 ms: no tick came after the redirect.
    EXPECT_EQ(Milliseconds(animator, Ov_ELAPSED_TIME), 250u);
}

TEST_F(Animator_Control, OperationsOnAnIdleOrRunningAnimatorDoWhatTheirStateAllows)
{
    Ov_Object box = Box(7, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    // Nothing has begun yet, so redirect, cancel and finish must leave both the slot and the log
    // alone.
    Ov_Redirect_Animation(animator, 50);
    Ov_Cancel_Animation(animator);
    Ov_Finish_Animation(animator);
    EXPECT_TRUE(chain_log.empty());
    EXPECT_EQ(Int(box, Ov_LEFT), 7);
    // No start value: the slot moves on from the value the animator holds.
    animator.Set(Ov_VALUE, 10).Set(Ov_VALUE_1, 10);
    Ov_Begin_Animation(animator, Ov_No_Value, 30);
    Ov_Begin_Animation(animator, 90, 99);  // already running: ignored
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 30);
    // The 10 comes from the animator's VALUE, not from the 7 that the slot held.
    EXPECT_EQ(Int(box, Ov_LEFT), 10);
    // Finishing needs no clock step: it puts the slot at the target at once and runs the do chain,
    // not the abort chain.
    Ov_Finish_Animation(animator);
    EXPECT_EQ(Int(box, Ov_LEFT), 30);
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
}

TEST_F(Animator_Control, ListOfSlotsTakesOneItemEach)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, List({int(Ov_LEFT), int(Ov_TOP)}));
    // Items pair with slots by position, and the third item, 99, has no slot. It must not count in
    // the path either: 30 and 40 give a length of 50 and so 250 ms, whereas adding 99 would give
    // about 111 and 555 ms.
    Ov_Begin_Animation(animator, List({0, 0}), List({30, 40, 99}));
    EXPECT_EQ(Milliseconds(animator, Ov_CURRENT_DURATION), 250u);  // a path of 50
    At(125);
    EXPECT_EQ(Int(box, Ov_LEFT), 15);
    EXPECT_EQ(Int(box, Ov_TOP), 20);
    At(251);
    EXPECT_EQ(Int(box, Ov_LEFT), 30);
    EXPECT_EQ(Int(box, Ov_TOP), 40);
    EXPECT_EQ(Int(box, Ov_WIDTH), 10);
}

TEST_F(Animator_Control, ChainRunsUpTheImplementationParentsUntilOneAborts)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT));
    Ov_Object parent = Keep(Ov_Command.Create("parent"));
    parent.Set(Ov_DO_METHOD, Ov_Value(&logging_do_wrapper));
    Ov_Object top = Keep(Ov_Command.Create("top"));
    top.Set(Ov_DO_METHOD, Ov_Value(&logging_do_wrapper));
    animator.Get_Object(Ov_COMMAND).Set(Ov_IMPLEMENTATION_PARENT, parent);
    parent.Set(Ov_IMPLEMENTATION_PARENT, top);
    Ov_Begin_Animation(animator, 0, 10);
    At(100);
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim", "do parent by anim", "do top by anim"));

    // A command that says it aborts ends the walk; skipping the first starts above it.
    chain_log.clear();
    // Static, because the command holds a method value made from this wrapper's address and may
    // outlive the test body. It logs before it raises the flag, so the aborting command itself
    // still shows in the log.
    static Ov_Object_Method::Wrapper aborting_wrapper(
        [](Ov_Object command) {
            logging_do(command);
            command.Set(Ov_COMMAND_IS_ABORTING, true);
        },
        "test_aborting_do");
    parent.Set(Ov_DO_METHOD, Ov_Value(&aborting_wrapper));
    // With true as the last argument the walk starts at the parent, with false, as below, at the
    // command itself. Both walks end at the parent, so top stays out of the log.
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND), Ov_DO_METHOD, animator, true);
    EXPECT_THAT(chain_log, ElementsAre("do parent by anim"));
    chain_log.clear();
    Ov_Run_Animator_Command_Chain(animator.Get(Ov_COMMAND), Ov_DO_METHOD, animator, false);
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim", "do parent by anim"));
    // Anything but a command ends the walk.
    chain_log.clear();
    Ov_Run_Animator_Command_Chain(Ov_Value(box.To_Wrapper()), Ov_DO_METHOD, animator, false);
    Ov_Run_Animator_Command_Chain(7, Ov_DO_METHOD, animator, false);
    EXPECT_TRUE(chain_log.empty());
}

TEST_F(Animator_Control, TracedAnimatorWritesWhatItDoes)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT), Ov_Animator, "traced");
    ::testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(animator);
    Ov_Begin_Animation(animator, 0, 10);
    // Ten pixels take 50 ms, so a single step to 60 overshoots the end. The trace reports the real
    // 60 ms, while the value stops at 10 instead of running on to 12.
    At(60);
    // Tracing is switched off before the captured text is read, so that nothing more is written to
    // standard output once the capture has ended.
    Ov_Stop_Inter_Trace();
    const std::string trace = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(trace, HasSubstr("Animator Start of <traced> delay = 25 milliseconds\n"));
    EXPECT_THAT(trace, HasSubstr("Animator Animation of <traced>, time=0 milliseconds, duration=50 milliseconds, val=0\n"));
    EXPECT_THAT(trace, HasSubstr("Animator Animation of <traced>, time=60 milliseconds, duration=50 milliseconds, val=10\n"));
    EXPECT_THAT(trace, HasSubstr("Animator Interim Do of <traced>\n"));
    EXPECT_THAT(trace, HasSubstr("Animator Do of <traced> setting value to 10\n"));
    EXPECT_THAT(trace, HasSubstr("%%Animator <traced> executing 203 of <chain>=test_logging_do\n"));
}

}  // namespace
}  // namespace animation_test
