// Slots animated through their animator's constraint: sets that start, redirect, jump or
// abandon animations, the set flags, several slots of one object, instances and copies of
// the animated object, and the constraint's lifetime.

#include "Animation_Test.h"
#include "animation/Animation_Constraint.h"
#include "graphics/Ov_Formula_Makers.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Slot_Name_Registry.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class Animation_Constraints : public Animation_Test {
protected:
    // A box at (left, 0) whose LEFT the animator moves through its constraint.
    Ov_Object Box_With_Animated_Left(Ov_Object& animator, int left = 0)
    {
        Ov_Object box = Box(left, 0, 10, 10);
        animator = Animator_On(box, int(Ov_LEFT));
        box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
        return box;
    }

    // The same with LEFT and then TOP sharing the constraint.
    Ov_Object Box_With_Animated_Place(Ov_Object& animator, int left, int top)
    {
        Ov_Object box = Box(left, top, 10, 10);
        animator = Animator_On(box, int(Ov_LEFT));
        box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
        box.Set(Ov_TOP, Ov_Get_Animator_Constraint(animator));
        return box;
    }

    static Ov_Value Animator_Pointer(const Ov_Object& animator) { return animator.Get(Ov_ANIM_CONSTRAINT); }
};

TEST_F(Animation_Constraints, SetsBeforeTheDemonsRunMakeOneAnimationFromTheFirstOldToTheLastNewValue)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(box, Ov_LEFT), animator);
    EXPECT_FALSE(Ov_Get_Animator_Of_Slot(box, Ov_TOP).Is_Valid());
    EXPECT_EQ(Int(animator, Ov_SLOT_TO_ANIMATE), int(Ov_LEFT));
    EXPECT_EQ(animator.Get_Object(Ov_OPERATES_ON), box);
    box.Set(Ov_LEFT, 10).Set(Ov_LEFT, 50).Set(Ov_LEFT, 100);
    // The read runs the demon: the animation starts from the value before the first set.
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    EXPECT_TRUE(Running(animator));
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 0);
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 100);
    At(250);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    At(500);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    EXPECT_FALSE(Running(animator));
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
}

TEST_F(Animation_Constraints, ActiveAndTheSetFlagsDecideWhetherASetAnimates)
{
    struct Case {
        const char* what;
        bool active;
        int flags;
        int seen;          // LEFT right after the set of 100
        int next_start;    // where a following animated set of 30 starts (-1: none follows)
    };
    const Case cases[] = {
        {"plain set", true, 0, 0, -1},
        {"inactive", false, 0, 100, 100},
        {"animate always", false, Ov_SET_ANIMATE_ALWAYS, 0, -1},
        {"never animate", true, Ov_SET_NO_ANIMATION, 100, 100},
        {"animator's write", true, Ov_SET_ANIMATOR_WRITE | Ov_SET_KEEP_CONSTRAINTS, 100, 0},
        // The flags are tested in that order: the first that is there decides.
        {"always before never", true, Ov_SET_ANIMATE_ALWAYS | Ov_SET_NO_ANIMATION, 0, -1},
        {"never before write", true, Ov_SET_NO_ANIMATION | Ov_SET_ANIMATOR_WRITE, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ov_Object animator;
        Ov_Object box = Box_With_Animated_Left(animator);
        animator.Set(Ov_ACTIVE, c.active);
        box.Set(Ov_LEFT, 100, c.flags);
        EXPECT_EQ(Int(box, Ov_LEFT), c.seen);
        EXPECT_EQ(Running(animator), c.seen == 0);
        if (c.next_start < 0) {
            Ov_Cancel_Animation(animator);
            continue;
        }
        animator.Set(Ov_ACTIVE, true);
        box.Set(Ov_LEFT, 30);
        EXPECT_EQ(Int(box, Ov_LEFT), c.next_start);
        EXPECT_TRUE(Running(animator));
        EXPECT_EQ(Int(animator, Ov_VALUE_1), c.next_start);
        Ov_Cancel_Animation(animator);
    }
}

TEST_F(Animation_Constraints, ASecondAnimationConstraintOnTheSlotReplacesTheFirst)
{
    Ov_Object first;
    Ov_Object box = Box_With_Animated_Left(first);
    Ov_Object second = Animator_On(box, int(Ov_LEFT), Ov_Animator, "second");
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(second));
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(box, Ov_LEFT), second);
    // The first constraint is gone, and its animator knows it.
    EXPECT_TRUE(Animator_Pointer(first) == 0);
    box.Set(Ov_LEFT, 40);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    EXPECT_TRUE(Running(second));
    EXPECT_FALSE(Running(first));
    At(200);
    EXPECT_EQ(Int(box, Ov_LEFT), 40);
    // Installing the constraint a second time on the same slot changes nothing.
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(second));
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(box, Ov_LEFT), second);
    EXPECT_EQ(Int(second, Ov_SLOT_TO_ANIMATE), int(Ov_LEFT));
}

TEST_F(Animation_Constraints, ASlotThatNeverHeldAValueStartsNoAnimation)
{
    const Ov_Slot_Key fresh = Ov_Register_Slot_Name("test_never_set_slot");
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(fresh));
    box.Add(fresh, Ov_Get_Animator_Constraint(animator));
    box.Set(fresh, 5);
    EXPECT_EQ(Int(box, fresh), 5);
    EXPECT_FALSE(Running(animator));
    box.Set(fresh, 25);
    EXPECT_EQ(Int(box, fresh), 5);  // from the value set before
    EXPECT_TRUE(Running(animator));
    Ov_Cancel_Animation(animator);
}

TEST_F(Animation_Constraints, InterruptibleAnimatorSetWhileMovingRestartsFromWhereTheSlotIs)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    box.Set(Ov_LEFT, 100);
    ASSERT_EQ(Int(box, Ov_LEFT), 0);
    At(250);
    box.Set(Ov_LEFT, 200);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
    EXPECT_TRUE(Running(animator));
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 50);
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 200);
    At(1001);  // 150 pixels at 200 a second
    EXPECT_EQ(Int(box, Ov_LEFT), 200);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Animation_Constraints, SetOfAnInactiveRunningAnimatorAbandonsItAtTheValueSet)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    box.Set(Ov_LEFT, 100);
    ASSERT_EQ(Int(box, Ov_LEFT), 0);
    At(250);
    animator.Set(Ov_ACTIVE, false);
    box.Set(Ov_LEFT, 30);
    EXPECT_EQ(Int(box, Ov_LEFT), 30);
    EXPECT_FALSE(Running(animator));
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
    At(600);
    EXPECT_EQ(Int(box, Ov_LEFT), 30);  // no timer left
    animator.Set(Ov_ACTIVE, true);
    box.Set(Ov_LEFT, 80);
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 30);
    EXPECT_EQ(Int(box, Ov_LEFT), 30);
    Ov_Cancel_Animation(animator);
}

TEST_F(Animation_Constraints, OneConstraintOnTwoSlotsAnimatesThemTogether)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Place(animator, 20, 0);
    EXPECT_EQ(animator.Get(Ov_SLOT_TO_ANIMATE), List({int(Ov_LEFT), int(Ov_TOP)}));
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(box, Ov_TOP), animator);
    box.Set(Ov_TOP, 100);
    EXPECT_EQ(Int(box, Ov_TOP), 0);
    EXPECT_EQ(animator.Get(Ov_VALUE_1), List({20, 0}));
    EXPECT_EQ(animator.Get(Ov_VALUE_2), List({20, 100}));
    At(250);
    EXPECT_EQ(Int(box, Ov_LEFT), 20);
    EXPECT_EQ(Int(box, Ov_TOP), 50);
    At(500);
    EXPECT_EQ(Int(box, Ov_TOP), 100);
    // A set of each before the demons run: one animation with both ends.
    box.Set(Ov_LEFT, 60).Set(Ov_TOP, 0);
    EXPECT_EQ(animator.Get(Ov_VALUE_1), List({20, 100}));
    EXPECT_EQ(animator.Get(Ov_VALUE_2), List({60, 0}));
    Ov_Cancel_Animation(animator);
}

TEST_F(Animation_Constraints, InstanceGetsItsOwnAnimatorAndOneConstraintOnBothSlots)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Place(animator, 20, 0);
    Ov_Object instance = box.Create("instance");
    // The read runs the demon that puts the instance's constraint on its other slot.
    ASSERT_EQ(Int(instance, Ov_LEFT), 20);
    Ov_Object own = Keep(Ov_Get_Animator_Of_Slot(instance, Ov_LEFT));
    ASSERT_TRUE(own.Is_Valid());
    EXPECT_NE(own, animator);
    EXPECT_EQ(own.Get_Prototype(), animator);
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(instance, Ov_TOP), own);
    EXPECT_EQ(own.Get_Object(Ov_OPERATES_ON), instance);
    EXPECT_EQ(own.Get(Ov_SLOT_TO_ANIMATE), List({int(Ov_LEFT), int(Ov_TOP)}));
    instance.Set(Ov_TOP, 40);
    EXPECT_EQ(Int(instance, Ov_TOP), 0);
    EXPECT_TRUE(Running(own));
    EXPECT_FALSE(Running(animator));
    At(100);
    EXPECT_EQ(Int(instance, Ov_TOP), 20);
    EXPECT_EQ(Int(box, Ov_TOP), 0);
    At(200);
    EXPECT_EQ(Int(instance, Ov_TOP), 40);
    EXPECT_EQ(Int(box, Ov_TOP), 0);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Animation_Constraints, CopyGetsACopyOfTheAnimator)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Place(animator, 20, 0);
    Ov_Object copy = Keep(box.Copy("copy"));
    ASSERT_EQ(Int(copy, Ov_LEFT), 20);
    Ov_Object copied = Keep(Ov_Get_Animator_Of_Slot(copy, Ov_LEFT));
    ASSERT_TRUE(copied.Is_Valid());
    EXPECT_NE(copied, animator);
    EXPECT_EQ(copied.Get_Object(SOURCE_OF_COPY), animator);
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(copy, Ov_TOP), copied);
    EXPECT_EQ(copied.Get_Object(Ov_OPERATES_ON), copy);
    copy.Set(Ov_LEFT, 60);
    EXPECT_EQ(Int(copy, Ov_LEFT), 20);
    EXPECT_TRUE(Running(copied));
    EXPECT_FALSE(Running(animator));
    Ov_Cancel_Animation(copied);
}

TEST_F(Animation_Constraints, AnimatorWritesOnItsConstraintsBehalfWithoutAnimatingItself)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    Ov_Object follower = Keep(Ov_Rectangle.Create());
    follower.Set(Ov_LEFT, Ov_From_Object(box, Ov_LEFT));
    animator.Set(Ov_VALUE, 42);
    Ov_Apply_Animator_Value(animator);
    EXPECT_EQ(Int(box, Ov_LEFT), 42);
    EXPECT_EQ(Int(follower, Ov_LEFT), 42);
    EXPECT_FALSE(Running(animator));
    // The constraint did not take the write for a set: the next set starts where it knew.
    box.Set(Ov_LEFT, 60);
    EXPECT_EQ(Int(animator, Ov_VALUE_1), 0);
    EXPECT_EQ(Int(follower, Ov_LEFT), 0);
    Ov_Cancel_Animation(animator);
}

TEST_F(Animation_Constraints, ConstraintLeavingItsLastSlotIsDestroyedAndItsAnimatorWritesPlainly)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    ASSERT_EQ(Animator_Pointer(animator).Get_Tag(), Ov_VOID_POINTER_TAG);
    box.Remove_Constraint(Ov_LEFT);
    EXPECT_TRUE(Animator_Pointer(animator) == 0);
    EXPECT_FALSE(Ov_Get_Animator_Of_Slot(box, Ov_LEFT).Is_Valid());

    // Another animator's constraint now on the slot ignores the first one's plain writes,
    // which carry the animator's write flag.
    Ov_Object other = Animator_On(box, int(Ov_LEFT), Ov_Animator, "other");
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(other));
    animator.Set(Ov_VALUE, 70);
    Ov_Apply_Animator_Value(animator);
    EXPECT_EQ(Int(box, Ov_LEFT), 70);
    EXPECT_FALSE(Running(other));

    // A new constraint is made on request.
    Animation_Constraint* renewed = Ov_Get_Animator_Constraint(animator);
    EXPECT_EQ(Animator_Pointer(animator), Ov_Value(static_cast<void*>(static_cast<Ov_Constraint*>(renewed))));
    EXPECT_EQ(Ov_Get_Animator_Constraint(animator), renewed);
    EXPECT_EQ(Ov_Animator_Of_Constraint(renewed), animator);
    box.Set(Ov_TOP, renewed);  // replaces nothing on TOP; the box now has both
    EXPECT_EQ(Ov_Get_Animator_Of_Slot(box, Ov_TOP), animator);
}

TEST_F(Animation_Constraints, DestroyingTheObjectOrASlotTakesTheConstraintsAndTheirDemonsAlong)
{
    // The animated object goes while its animation runs and a change waits for its demon.
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Place(animator, 0, 0);
    box.Set(Ov_LEFT, 100);
    At(100);
    box.Set(Ov_TOP, 50);
    box.Destroy();
    EXPECT_TRUE(Animator_Pointer(animator) == 0);
    At(700);
    EXPECT_FALSE(Running(animator));

    // An instance whose constraint still waits to go onto its other slot.
    Ov_Object second;
    Ov_Object model = Box_With_Animated_Place(second, 0, 0);
    Ov_Object instance = model.Create();
    instance.Destroy();
    EXPECT_EQ(Int(model, Ov_LEFT), 0);  // runs the demons

    // One slot of two goes while a change of it waits.
    model.Set(Ov_TOP, 30);
    model.Remove_Slot(Ov_TOP);
    EXPECT_EQ(Int(model, Ov_LEFT), 0);
    EXPECT_EQ(second.Get(Ov_SLOT_TO_ANIMATE), List({int(Ov_LEFT)}));
    model.Set(Ov_LEFT, 40);
    EXPECT_TRUE(Running(second));
    Ov_Cancel_Animation(second);
}

// The demon of a change waits in the queue recorded in the slot's queued bits, like every
// other entry: a long queue counts a destroyed slot's entries from those bits instead of
// finding them, so the box takes that demon along and none runs on its freed slot.
TEST_F(Animation_Constraints, ABoxDestroyedWhileItsChangeWaitsInALongQueueLeavesNoDemonBehind)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Left(animator);
    std::vector<Ov_Object> others;
    for (int i = 0; i < 40; ++i)
        others.push_back(Box(i, 0, 5, 5));
    Ov_Demon_Queue queue = box.Get_Queue();
    queue.Invoke();
    {
        Ov_Prevent_Invoke_Guard hold(queue);
        for (Ov_Object& other : others)
            other.Set(Ov_LEFT, 100);
        box.Set(Ov_LEFT, 50);
        EXPECT_NE(box.Get_Slot(Ov_LEFT).Get_Data()->queued_demon_bits, 0);
        box.Destroy();
    }
    queue.Invoke();
    EXPECT_TRUE(queue.Empty());
    EXPECT_FALSE(Running(animator));
}

TEST_F(Animation_Constraints, ChangeOfASlotMissingFromTheListEndsTheProgram)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Animated_Place(animator, 0, 0);
    animator.Set(Ov_SLOT_TO_ANIMATE, List({int(Ov_LEFT)}));
    EXPECT_OV_FATAL_THAT(box.Set(Ov_TOP, 5),
                         MatchesRegex("\\*\\* Animator <anim> \\([0-9a-f]+\\) received change notification for "
                                      "unknown slot <TOP\\[[0-9]+\\]>\\.\n\\*\\*  Program aborted\\.\n"
                                      "\\(press return to exit\\)\n"));
}

}  // namespace
}  // namespace animation_test
