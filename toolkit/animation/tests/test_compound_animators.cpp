// The exaggerated, visible and fly-apart animators driven through their constraints, and
// the wrap and bounce end actions.

#include <cmath>
#include <numbers>

#include "Animation_Test.h"
#include "animation/Animation_Constraint.h"
#include "animation/Ov_Animation_End_Commands.h"
#include "animation/Ov_Animator_Methods.h"
#include "animation/Ov_Exaggerated_Animator.h"
#include "animation/Ov_Fly_Apart_Animator.h"
#include "animation/Ov_Visible_Animator.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Compound_Animators = Animation_Test;

// Goes through an assignment to an empty Ov_Object, so that an item of a value list, such as
// `pieces.Get_Nth(i)`, can be asked for its owner or whether it is still valid.
Ov_Object Object_In(const Ov_Value& value)
{
    Ov_Object object;
    object = value;
    return object;
}

// Moves the clock from `from` to `to` in steps of 10 ms, a pass of the main loop each: a
// run that starts another from its last tick gets its ticks (one pass moves each timer to
// the time of the pass at most once).
void Step_Clock(std::uint32_t from, std::uint32_t to)
{
    // Both ends count from Start_Time, not from the clock's present time, and `to` gets a pass
    // when it lies a multiple of 10 after `from`: 310 to 2000 ends at 2000, but 310 to 2005 would
    // end there too.
    for (std::uint32_t t = from; t <= to; t += 10) {
        // The clock moves before the events are handled, so that the timers due at `t` are seen in
        // this pass and not in the next.
        Winapi_Use_Manual_Clock(Start_Time + t);
        Ov_Handle_Events_Once(false);
    }
}

// The values the slot turns at while the clock runs from `from` to `to` in steps of 5 ms:
// each local minimum and maximum of what it shows, and then where it ends.
std::vector<int> Turning_Points(const Ov_Object& object, Ov_Slot_Key key, std::uint32_t from, std::uint32_t to)
{
    // Repeated values are dropped as they come. The test for a turn below compares signs, and a
    // slot that rests on its way up, as in 1, 1, 2, would otherwise count as turning at the second
    // 1.
    std::vector<int> seen;
    for (std::uint32_t t = from; t <= to; t += 5) {
        Winapi_Use_Manual_Clock(Start_Time + t);
        Ov_Handle_Events_Once(false);
        const int value = int(object.Get(key));
        if (seen.empty() || seen.back() != value)
            seen.push_back(value);
    }
    // An item is a turn when the step into it and the step out of it differ in direction: of 100,
    // 102, 98, 100 the loop gives 102 and 98. The first item has no step into it and is left out;
    // writing `i + 1 < size` keeps the unsigned index right for an empty list too.
    std::vector<int> turns;
    for (std::size_t i = 1; i + 1 < seen.size(); ++i)
        if ((seen[i] - seen[i - 1] > 0) != (seen[i + 1] - seen[i] > 0))
            turns.push_back(seen[i]);
    // The resting value closes the list even where nothing turned, so a slot that stood still
    // gives one entry. `seen` is empty when `from` lies after `to`.
    if (!seen.empty())
        turns.push_back(seen.back());
    return turns;
}

// [SECTION] Exaggerated

TEST_F(Compound_Animators, ExaggeratedMotionWindsUpMovesAndWigglesToRest)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT), Ov_Exaggerated_Animator);
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
    box.Set(Ov_LEFT, 100);
    // Read before the clock moves on: the box still shows the value it starts from, although 100
    // was just set.
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    // Half of the 200 ms windup, which goes 5 away from the target: -2.5, cut to -2 as an int.
    At(100);
    EXPECT_EQ(Int(box, Ov_LEFT), -2);
    At(200);
    EXPECT_EQ(Int(box, Ov_LEFT), -5);
    At(450);  // the motion takes the animator's 500 ms
    // The motion sets out from the end of the windup and not from 0: after 250 of its 500 ms it is
    // halfway from -5 to 100, at 47.5.
    EXPECT_EQ(Int(box, Ov_LEFT), 47);
    At(700);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    // Wiggles of 100 ms each around the end: 2 beyond, 1.5 short, 1 beyond, 0.5 short.
    EXPECT_THAT(Turning_Points(box, Ov_LEFT, 705, 1400), ElementsAre(102, 98, 101, 99, 100));
    EXPECT_FALSE(Running(animator));
    // The state is -2 at rest and, as the next test shows, -1 during a windup. The end of the
    // wiggles has to bring it back, and VALUE has to hold the target itself rather than the last
    // overshoot.
    EXPECT_EQ(Int(animator, Ov_EXAGGERATOR_STATE), -2);
    EXPECT_EQ(Int(animator, Ov_VALUE), 100);
    EXPECT_TRUE(chain_log.empty());  // its command chain does not run

    // The next animation starts with a windup again.
    box.Set(Ov_LEFT, 0);
    // The way now leads down from 100 to 0, so the windup goes up: 200 ms after the clock's last
    // stop at 1400 it stands at 105.
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    At(1600);
    EXPECT_EQ(Int(box, Ov_LEFT), 105);
    // The run has only finished its windup here, so it is cancelled rather than left going at the
    // end of the test.
    Ov_Cancel_Animation(animator);
}

TEST_F(Compound_Animators, NewValueDuringTheWindupStartsANewWindupFromTheValueReached)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT), Ov_Exaggerated_Animator);
    // The sub-animator carries out the single phases. Its VALUE_1 and VALUE_2 are the ends of the
    // phase under way, while those of the animator are the ends of the whole animation.
    Ov_Object sub = animator.Get_Object(Ov_SUB_ANIMATOR);
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator));
    box.Set(Ov_LEFT, 100);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    At(100);
    // Halfway through the first windup the box stands at -2. The new windup goes 5 away from 50,
    // counted from there, and so ends at -7 and not at -5; it takes its full 200 ms again, from
    // 100 to 300.
    box.Set(Ov_LEFT, 50);
    EXPECT_EQ(Int(box, Ov_LEFT), -2);
    EXPECT_EQ(Int(animator, Ov_VALUE_1), -2);
    EXPECT_EQ(Int(animator, Ov_VALUE_2), 50);
    EXPECT_EQ(Int(sub, Ov_VALUE_1), -2);
    EXPECT_EQ(Int(sub, Ov_VALUE_2), -7);
    EXPECT_EQ(Int(animator, Ov_EXAGGERATOR_STATE), -1);
    At(300);
    EXPECT_EQ(Int(box, Ov_LEFT), -7);
    Step_Clock(310, 2000);
    EXPECT_EQ(Int(box, Ov_LEFT), 50);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Compound_Animators, ExaggeratedListOfSlotsWindsUpAndWigglesEachWithTheDefaultAmounts)
{
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object animator = Animator_On(box, int(Ov_LEFT), Ov_Exaggerated_Animator);
    Ov_Object sub = animator.Get_Object(Ov_SUB_ANIMATOR);
    // The animator was made for LEFT, but its constraint goes on two slots, and from then on it
    // works with lists of two values, as the sub-animator's VALUE_2 shows below.
    box.Set(Ov_LEFT, Ov_Get_Animator_Constraint(animator)).Set(Ov_TOP, Ov_Get_Animator_Constraint(animator));
    box.Set(Ov_LEFT, 100).Set(Ov_TOP, 50);
    EXPECT_EQ(Int(box, Ov_LEFT), 0);
    // Each item winds up by the same 5 pixels, though LEFT has twice as far to go as TOP: the
    // amount is not scaled to the distance.
    At(200);
    EXPECT_EQ(Int(box, Ov_LEFT), -5);
    EXPECT_EQ(Int(box, Ov_TOP), -5);
    At(800);  // the motion of 112 pixels ends at 775 ms
    // The first wiggle is under way and aims 2 beyond each target: 100 + 2 and 50 + 2.
    EXPECT_EQ(sub.Get(Ov_VALUE_2), List({102, 52}));
    Step_Clock(810, 2000);
    EXPECT_EQ(Int(box, Ov_LEFT), 100);
    EXPECT_EQ(Int(box, Ov_TOP), 50);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Compound_Animators, ExaggeratingValues)
{
    Ov_Object animator = Keep(Ov_Exaggerated_Animator.Create("exaggerator"));
    // In the cases below the expected value is `x` moved by `amount` times `m`, toward `r` or away
    // from it. An example: 10 moved toward 0 by 3 times 0.5 is 8.5, which an int holds as 8.
    struct Case {
        Ov_Value x, amount;
        bool toward;
        Ov_Value r;
        float m;
        Ov_Value expected;
    };
    const Case cases[] = {
        {10, 5, false, 20, 1.0f, 5},               // away from a reference above
        {10, 5, false, 10, 1.0f, 15},              // at the reference: away means up
        {10, 3, true, 0, 0.5f, 8},                 // toward: 8.5 truncated
        {-10, 3, true, 0, 0.5f, -8},               // truncated toward zero
        {2.5f, 1, false, 0.0f, 0.5f, 3.0f},        // a float stays a float
        {List({0, 100}), 5, false, List({100, 0}), 1.0f, List({-5, 105})},  // a number for each item
        {List({0, 100}), List({1, 2}), true, 50, 1.0f, List({1, 98})},
    };
    for (const Case& c : cases) {
        const Ov_Value result = Ov_Exaggerate_Value(animator, c.x, c.amount, c.toward, c.r, c.m);
        // The type is checked apart from the value, so that a float 8.0 in place of the int 8
        // fails whatever == makes of mixed numbers.
        EXPECT_EQ(result.Get_Tag(), c.expected.Get_Tag()) << c.x;
        EXPECT_TRUE(result == c.expected) << c.x << " gave " << result;
    }
    EXPECT_OV_FATAL(Ov_Exaggerate_Value(animator, "text", 5, false, 0, 1.0f),
                    ov_test::Fatal_Text_After("** Orvane_Error: Exaggerated_Animator can't handle type of text\n"));
    // A single number serves each item of a list, as in the cases above, but a list of amounts
    // must have as many items as the value: 3 against 2 is fatal.
    EXPECT_OV_FATAL(Ov_Exaggerate_Value(animator, List({1, 2, 3}), List({1, 2}), false, 0, 1.0f),
                    ov_test::Fatal_Text_After("** Orvane_Error: Exaggerated_Animator <exaggerator> can't exaggerate "
                                              "LIST(3) [1, 2, 3] with the amounts LIST(2) [1, 2]\n"));
    // A list of one target is not spread over the items as a plain number would be, so its length
    // has to match as well.
    EXPECT_OV_FATAL(Ov_Exaggerate_Value(animator, List({1, 2}), 1, false, List({0}), 1.0f),
                    ov_test::Fatal_Text_After("** Orvane_Error: Exaggerated_Animator <exaggerator> can't exaggerate "
                                              "LIST(2) [1, 2] with the targets LIST(1) [0]\n"));
}

// [SECTION] Visible

class Visible_Animator : public Animation_Test {
protected:
    // The expected positions depend on the screen's size, since an object goes no farther than
    // just off the screen. The fixed size is held in a member, so it lasts for the whole test and
    // not just for the constructor.
    Visible_Animator() : screen(640, 480) {}

    // A box at (10, 20), 50 x 30, whose VISIBLE a visible animator drives.
    Ov_Object Box_With_Visible_Animator(Ov_Object& animator)
    {
        Ov_Object box = Box(10, 20, 50, 30);
        // The animator is handed back through the parameter because the tests still have to set on
        // it which slots change and to what value, before they change VISIBLE.
        animator = Animator_On(box, int(Ov_VISIBLE), Ov_Visible_Animator);
        box.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(animator));
        return box;
    }

    ov_test::Scoped_Screen_Size screen;
};

TEST_F(Visible_Animator, HidingSlidesTheObjectOffTheScreenAndPutsItBackInvisible)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Visible_Animator(animator);
    animator.Set(Ov_LEFT, -1000).Set(Ov_TOP, 5000);
    box.Set(Ov_VISIBLE, false);
    // The box must stay visible while it slides out, or the motion could not be seen. VISIBLE
    // turns false at the end of the run.
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    EXPECT_EQ(animator.Get(Ov_VISIBLE_LOCATION), List({10, 20}));
    // At most just off the screen: one width to the left, the screen's height below.
    EXPECT_EQ(animator.Get(Ov_INVISIBLE_LOCATION), List({-50, 480}));
    // Halfway between the two places: (10 - 50) / 2 = -20 and (20 + 480) / 2 = 250.
    At(250);
    EXPECT_EQ(Int(box, Ov_LEFT), -20);
    EXPECT_EQ(Int(box, Ov_TOP), 250);
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    // Once the box is invisible it goes back to (10, 20), so that its own place is not lost and a
    // later showing can start from it.
    At(500);
    EXPECT_FALSE(bool(box.Get(Ov_VISIBLE)));
    EXPECT_EQ(Int(box, Ov_LEFT), 10);
    EXPECT_EQ(Int(box, Ov_TOP), 20);
    EXPECT_FALSE(Running(animator));
}

TEST_F(Visible_Animator, ShowingGrowsAndFadesTheObjectIn)
{
    Ov_Object animator;
    Ov_Object box = Box_With_Visible_Animator(animator);
    // The fade is written to the box's VALUE, a slot that has to be created here before the
    // animator can drive it.
    box.Set(Ov_VALUE, 0, Ov_SET_MAY_CREATE);
    // Hides the box without a run, so that the run checked below is the one that shows it.
    box.Set(Ov_VISIBLE, false, Ov_SET_NO_ANIMATION);
    // WIDTH is the one place slot set on the animator, so the box grows sideways from 0 to its own
    // 50 and keeps its other coordinates.
    animator.Set(Ov_WIDTH, 0).Set(Ov_FADE_WITH_VALUE, true);
    box.Set(Ov_VISIBLE, true);
    EXPECT_EQ(Int(box, Ov_WIDTH), 0);
    // The fade runs against the width: 100 while the box has no width, 50 halfway and 0 when it is
    // fully shown.
    EXPECT_EQ(Int(box, Ov_VALUE), 100);
    // Showing sets VISIBLE at the start of the run, where hiding clears it at the end; in both
    // directions the box is visible while it changes.
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    At(250);
    EXPECT_EQ(Int(box, Ov_WIDTH), 25);
    EXPECT_EQ(Int(box, Ov_VALUE), 50);
    At(500);
    EXPECT_EQ(Int(box, Ov_WIDTH), 50);
    EXPECT_EQ(Int(box, Ov_VALUE), 0);
    EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
    EXPECT_FALSE(Running(animator));
}

TEST_F(Visible_Animator, NewValueEndsTheAnimationOrTurnsItAround)
{
    struct Case {
        bool set_to;
        std::uint32_t ends_at;
        int left_at_500;  // LEFT at 500 ms
        bool visible_at_end;
    };
    // Set at 250 ms, halfway out: false again ends it at once; true turns it back from
    // -20 to 10 in a new run of 500 ms.
    const Case cases[] = {{false, 250, 10, false}, {true, 751, -5, true}};
    std::uint32_t base = 0;  // each case on a later stretch of the clock
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set_to);
        base += 1000;
        At(base);
        Ov_Object animator;
        Ov_Object box = Box_With_Visible_Animator(animator);
        // Limited to one width off the screen, -50, so that halfway out the box is at (10 - 50) /
        // 2 = -20.
        animator.Set(Ov_LEFT, -1000);
        box.Set(Ov_VISIBLE, false);
        EXPECT_TRUE(bool(box.Get(Ov_VISIBLE)));
        At(base + 250);
        box.Set(Ov_VISIBLE, c.set_to);
        // The slot gives the new value at once in both cases: the ended run has already hidden the
        // box, and the one turned around goes on showing it.
        EXPECT_EQ(bool(box.Get(Ov_VISIBLE)), c.set_to);
        At(base + 500);
        // Ended, the box is back at 10. Turned around at 250 ms, it has done half of the way from
        // -20 to 10 and stands at -5.
        EXPECT_EQ(Int(box, Ov_LEFT), c.left_at_500);
        // A run that ends after 500 ms must still be going here. The one turned around is due at
        // 250 + 500 = 750 and is looked at one millisecond later.
        EXPECT_EQ(Running(animator), c.ends_at > 500);
        At(base + c.ends_at);
        EXPECT_FALSE(Running(animator));
        EXPECT_EQ(Int(box, Ov_LEFT), 10);
        EXPECT_EQ(bool(box.Get(Ov_VISIBLE)), c.visible_at_end);
    }
}

// [SECTION] Fly apart

class Fly_Apart : public Animation_Test {
protected:
    // A window of 200 x 100 on the screen.
    Ov_Object Stage()
    {
        Ov_Object window = Keep(Ov_Window.Create("fly stage"));
        // The numbers of the flight test rest on this place and size: the centre is (100, 50) and
        // the longer side 200.
        window.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 100);
        Ov_Screen.Add_Part(window);
        return window;
    }

    // A group at (30, 20) of `count` rectangles of 10 x 10 at (10 i, 0), in the owner.
    Ov_Object Group_Of(int count, const Ov_Object& owner)
    {
        // The group's own size stays 40 x 10 whatever the count is; with a count of 0 it has a
        // place but nothing to draw.
        Ov_Object group = Ov_Group.Create();
        group.Set(Ov_LEFT, 30).Set(Ov_TOP, 20).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 10);
        for (int i = 0; i < count; ++i)
            Box(10 * i, 0, 10, 10, group);
        // The copy of the const handle stands for the same object, so the group becomes a part of
        // the owner the caller passed in.
        Ov_Object(owner).Add_Part(group);
        return group;
    }

    // The animator of the piece, kept so that its timer goes with the test.
    Ov_Object Flyer_Of(const Ov_Object& piece) { return Keep(Ov_Get_Animator_Of_Slot(piece, Ov_LEFT)); }
};

TEST_F(Fly_Apart, PiecesFlyOutClockwiseFromStraightUpAndGoWhenAllArrived)
{
    Ov_Object window = Stage();
    Ov_Object group = Group_Of(3, window);
    Ov_Object animator = Animator_On(group, int(Ov_VISIBLE), Ov_Fly_Apart_Animator);
    group.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(animator));
    group.Set(Ov_VISIBLE, false);
    // Unlike a visible animator, this one hides the object at the start: from here on the pieces
    // are seen in its place.
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    ASSERT_TRUE(Running(animator));
    // Held through the whole run, because the animator's own list is empty at the end and the test
    // still has to ask whether the pieces are gone.
    Ov_Value_List pieces(animator.Get(Ov_GRAPHICAL_PARTS));
    ASSERT_EQ(pieces.Length(), 3);
    EXPECT_EQ(Int(animator, Ov_WIGGLES), 3);
    // Around the window's centre (100, 50) on a circle of radius (200 + 10) / 2 + 1.
    const double radius = 106;
    // Three pieces share the full circle, 360 / 3 = 120 degrees apart.
    const double clockwise_from_up[] = {0, 120, 240};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Ov_Object piece = Object_In(pieces.Get_Nth(i));
        // What flies is a copy placed in the window, outside the group; the source of the copy
        // stays in the group.
        EXPECT_EQ(piece.Get_Owner(), window);
        EXPECT_EQ(piece.Get_Object(SOURCE_OF_COPY).Get_Owner(), group);
        Ov_Object flyer = Flyer_Of(piece);
        ASSERT_TRUE(Running(flyer));
        // The start is in the window's coordinates, the group's place plus the rectangle's own:
        // the second piece sets out from (30 + 10, 20).
        EXPECT_EQ(flyer.Get(Ov_VALUE_1), List({30 + 10 * i, 20}));
        Ov_Value_List end(flyer.Get(Ov_VALUE_2));
        const double dx = int(end.Get_Nth(0)) - 100;
        const double dy = int(end.Get_Nth(1)) - 50;
        // The ends are whole pixels. Cutting both coordinates can move a point by up to the square
        // root of 2, about 1.41, which the tolerance of 1.5 covers.
        EXPECT_NEAR(std::hypot(dx, dy), radius, 1.5);
        // With x first and y negated, atan2 gives 0 for straight up and grows clockwise, since y
        // grows downward on the screen: dx = 106, dy = 0 gives 90 degrees.
        double degrees = std::atan2(dx, -dy) * 180 / std::numbers::pi;
        // atan2 goes from -180 to 180, so the third piece comes out near -120 and is brought to
        // 240. The limit is -1 and not 0, so that a first piece a hair left of straight up stays
        // near 0 instead of jumping to 360.
        if (degrees < -1)
            degrees += 360;
        EXPECT_NEAR(degrees, clockwise_from_up[i], 1);
    }
    At(2000);
    EXPECT_FALSE(Running(animator));
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    EXPECT_EQ(Ov_Value_List(animator.Get(Ov_GRAPHICAL_PARTS)).Length(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Object_In(pieces.Get_Nth(i)).Is_Valid());
    // The copies have left the window, and the group is its one remaining part.
    EXPECT_EQ(Ov_Value_List(window.Get(Ov_GRAPHICAL_PARTS)).Length(), 1);
    // The command chain runs once for the whole animation, not once for each piece that arrives.
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
}

TEST_F(Fly_Apart, PiecesFlyInToTheObjectsPlaceAndTheObjectShows)
{
    Ov_Object window = Stage();
    Ov_Object group = Group_Of(2, window);
    Ov_Object animator = Animator_On(group, int(Ov_VISIBLE), Ov_Fly_Apart_Animator);
    // Hidden before the constraint is set, so that this change starts no flight and the one below
    // flies in.
    group.Set(Ov_VISIBLE, false);
    group.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(animator));
    group.Set(Ov_VISIBLE, true);
    // The group stays hidden until the pieces have arrived; otherwise it would show beside its own
    // copies.
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    Ov_Value_List pieces(animator.Get(Ov_GRAPHICAL_PARTS));
    ASSERT_EQ(pieces.Length(), 2);
    Ov_Object second = Object_In(pieces.Get_Nth(1));
    // Flying in, the piece's own place is the end of its way: 30 + 10 and 20.
    EXPECT_EQ(Flyer_Of(second).Get(Ov_VALUE_2), List({40, 20}));
    At(2000);
    EXPECT_TRUE(bool(group.Get(Ov_VISIBLE)));
    EXPECT_FALSE(second.Is_Valid());
    EXPECT_FALSE(Running(animator));
}

TEST_F(Fly_Apart, ObjectWithNothingDrawnStaysRunningUntilAbandoned)
{
    Ov_Object window = Stage();
    Ov_Object group = Group_Of(0, window);
    Ov_Object animator = Animator_On(group, int(Ov_VISIBLE), Ov_Fly_Apart_Animator);
    group.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(animator));
    group.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    // The arrival of the pieces ends a run, and here there are none, so the animator is still
    // running long after the 2000 ms that suffice for the other flights.
    At(5000);
    EXPECT_TRUE(Running(animator));
    // Cancelling is what ends this run. The group keeps its final state, and the abort chain runs
    // in place of the usual one.
    Ov_Cancel_Animation(animator);
    EXPECT_FALSE(Running(animator));
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    EXPECT_THAT(chain_log, ElementsAre("abort chain by anim"));
}

TEST_F(Fly_Apart, ObjectInNoWindowTakesItsFinalStateAtOnce)
{
    Ov_Object group = Keep(Ov_Group.Create());
    // The group does have something to draw; what it lacks is a window for the pieces to fly in.
    Box(0, 0, 10, 10, group);
    Ov_Object animator = Animator_On(group, int(Ov_VISIBLE), Ov_Fly_Apart_Animator);
    group.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(animator));
    group.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(bool(group.Get(Ov_VISIBLE)));
    EXPECT_FALSE(Running(animator));
    EXPECT_EQ(Ov_Value_List(animator.Get(Ov_GRAPHICAL_PARTS)).Length(), 0);
    // Though no run took place, the command chain still runs, as it does after a flight.
    EXPECT_THAT(chain_log, ElementsAre("do chain by anim"));
}

TEST_F(Fly_Apart, TracedCompoundAnimatorsWriteWhatTheyDo)
{
    ov_test::Scoped_Screen_Size screen(640, 480);
    Ov_Object window = Stage();
    Ov_Object group = Group_Of(1, window);
    Ov_Object flying = Animator_On(group, int(Ov_VISIBLE), Ov_Fly_Apart_Animator, "flying");
    group.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(flying));
    Ov_Object box = Box(0, 0, 10, 10);
    Ov_Object visible = Animator_On(box, int(Ov_VISIBLE), Ov_Visible_Animator, "showing");
    // Limited to one width off the screen, so the trace shows -10 and not -20, in a list of one
    // item because LEFT alone is set.
    visible.Set(Ov_LEFT, -20);
    box.Set(Ov_VISIBLE, Ov_Get_Animator_Constraint(visible));
    Ov_Object other = Box(0, 0, 10, 10);
    Ov_Object exaggerated = Animator_On(other, int(Ov_LEFT), Ov_Exaggerated_Animator, "cartoon");
    other.Set(Ov_LEFT, Ov_Get_Animator_Constraint(exaggerated));
    ::testing::internal::CaptureStdout();
    for (const Ov_Object& traced : {flying, visible, exaggerated})
        Ov_Add_Inter_Trace_Object(traced);
    group.Set(Ov_VISIBLE, false);
    box.Set(Ov_VISIBLE, false);
    other.Set(Ov_LEFT, 10);
    // The result is not used: the read has the slot evaluated at this time of the clock, before it
    // moves on.
    Int(other, Ov_LEFT);
    At(100);
    // Sent back while the hiding is still under way, which gives the two interrupt lines of the
    // trace.
    box.Set(Ov_VISIBLE, true);
    Int(box, Ov_LEFT);
    // Small steps take the exaggerated animator through its windup, motion and wiggles, each of
    // which starts from the end of the one before.
    Step_Clock(110, 2500);
    Ov_Stop_Inter_Trace();
    const std::string trace = ::testing::internal::GetCapturedStdout();
    // Each text has to occur somewhere in the trace; their order is not checked.
    for (const char* line : {
             "Animator Start of <flying>\n", "  New parts = LIST(1) [", "Fly Apart Stop of <flying>\n",
             "Visible Start of <showing>\n", "  Animating invisible from LIST(1) [0] to LIST(1) [-10]\n",
             "Visible Interrupt of <showing>\n", "Visible Interrupt changing direction, now animating to 1\n",
             "Visible Stop of <showing>\n", "Exaggerated Start of <cartoon>\n", "Exaggerated Interim Do of <cartoon>\n",
             "Exaggerated Do of <cartoon>\n"})
        EXPECT_THAT(trace, ::testing::HasSubstr(line));
}

// [SECTION] End actions

// The runs an animator starts, as "from>to" (the queue's segments included).
std::vector<std::string> runs;

// Stands in for the animator's start method. It notes the two ends of the run and then calls the
// usual method, without which the run would not start.
void logging_start_do(Ov_Object animator)
{
    runs.push_back(std::to_string(int(animator.Get(Ov_VALUE_1))) + ">" + std::to_string(int(animator.Get(Ov_VALUE_2))));
    Ov_Animator_Start_Do(animator);
}
// The animators are given the address of this wrapper, so it stands at namespace scope and
// outlives them.
Ov_Object_Method::Wrapper logging_start_do_wrapper(logging_start_do, "test_logging_start_do");

TEST_F(Compound_Animators, EndActionsStartTheAnimationAgainUntilItIsAbandoned)
{
    struct Case {
        const char* what;
        const Ov_Object* end_command;
        bool queue;  // 5 queued behind the run from 0 to 10
        // The runs go on until the animator is cancelled, so just the first few are compared.
        std::vector<std::string> first_runs;
    };
    // Bouncing a queue turns the whole list of values around and not the last segment alone: 0,
    // 10, 5 is followed by 5, 10, 0, and then by 0, 10, 5 again. Wrapping starts the same list
    // over.
    const Case cases[] = {
        {"bounce", &Ov_Animation_Bounce_Command, false, {"0>10", "10>0", "0>10", "10>0"}},
        {"wrap", &Ov_Animation_Wrap_Command, false, {"0>10", "0>10", "0>10", "0>10"}},
        {"wrap a queue", &Ov_Animation_Wrap_Command, true, {"0>10", "10>5", "0>10", "10>5"}},
        {"bounce a queue", &Ov_Animation_Bounce_Command, true, {"0>10", "10>5", "5>10", "10>0", "0>10", "10>5"}},
    };
    std::uint32_t base = 0;  // each case on a later stretch of the clock
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base += 1000;
        At(base);
        // The list is shared by the cases, so each one has to start with it empty.
        runs.clear();
        Ov_Object box = Box(0, 0, 10, 10);
        Ov_Object animator = Keep(Ov_Animator.Create("ended"));
        animator.Set(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT)).Set(Ov_OPERATES_ON, box);
        animator.Set(Ov_START_DO_METHOD, Ov_Value(&logging_start_do_wrapper));
        animator.Set_Part(Ov_COMMAND, c.end_command->Create());
        // An animator that can't be interrupted puts a new value behind the present run instead of
        // turning to it at once, which is how the 5 gets into the queue.
        animator.Set(Ov_INTERRUPTIBLE, !c.queue);
        Ov_Begin_Animation(animator, 0, 10);
        if (c.queue)
            Ov_Redirect_Animation(animator, 5);
        Step_Clock(base + 10, base + 400);
        EXPECT_TRUE(Running(animator));
        // Must stop the test on failure, since the range below would reach past the end of a
        // shorter list.
        ASSERT_GE(runs.size(), c.first_runs.size());
        EXPECT_THAT(std::vector<std::string>(runs.begin(), runs.begin() + c.first_runs.size()),
                    ElementsAreArray(c.first_runs));
        Ov_Cancel_Animation(animator);
        EXPECT_FALSE(Running(animator));
        // Cancelling drops the queued values too, so nothing is left to start from.
        EXPECT_EQ(Ov_Value_List(animator.Get(Ov_VALUES)).Length(), 0);
        // Counted after the cancel: another 100 ms of the clock must add no run.
        const std::size_t ran = runs.size();
        At(base + 500);
        EXPECT_EQ(runs.size(), ran);
    }
}

TEST(Animation_End_Commands, ReversedListIsANewListInTheOtherOrder)
{
    Ov_Value_List list(List({1, 2, 3}));
    Ov_Value_List reversed = Ov_Reverse_Value_List(list);
    EXPECT_EQ(Ov_Value(reversed.To_Wrapper()), List({3, 2, 1}));
    // The list passed in keeps its order. Below, an empty list gives an empty one and the null
    // list gives one without data, so the two stay distinct.
    EXPECT_EQ(Ov_Value(list.To_Wrapper()), List({1, 2, 3}));
    EXPECT_EQ(Ov_Reverse_Value_List(Ov_Value_List::New_Empty_List()).Length(), 0);
    EXPECT_FALSE(Ov_Reverse_Value_List(Ov_Null_Value_List).Has_Data());
}

}  // namespace
}  // namespace animation_test
