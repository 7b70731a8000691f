// The animation interactor with the ready-made animation commands: what each tick does to
// the object, the ends of the motion (stop, wrap, bounce), pausing outside the running area,
// firing once, and what the undo history records.

#include "Animation_Test.h"
#include "animation/Ov_Animation_Commands.h"
#include "animation/Ov_Animation_End_Action.h"
#include "animation/Ov_Animation_Interactor.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "platform_windows/Ov_Input_Event.h"

namespace animation_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The expected numbers rest on three things: a room 100 wide, a box 10 wide, and ticks every 100
// ms counted from the moment the interactor starts.
class Animation_Interactor : public Animation_Test {
protected:
    // A group of 100 x 200 holding a box 10 wide at that place.
    Ov_Object Box_In_Room(int left, int top = 50)
    {
        // With the box 10 wide, LEFT may go from 0 to 90 before an edge of the box passes an edge
        // of the room.
        Ov_Object room = Keep(Ov_Group.Create());
        room.Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 200);
        return Box(left, top, 10, 10, room);
    }

    // An animation interactor on the object running an instance of the command prototype.
    Ov_Object Animation_On(const Ov_Object& object, const Ov_Object& command_prototype)
    {
        Ov_Object interactor = Keep(Ov_Animation_Interactor.Create("animation"));
        // The interactor gets its own instance of the command, so the slots a test sets on it
        // leave the shared prototype unchanged.
        interactor.Set_Part(Ov_COMMAND, command_prototype.Create("step"));
        // The parameter is const, so the part is added through a copy of the handle, which refers
        // to the same object.
        Ov_Object(object).Add_Part(interactor);
        return interactor;
    }

    static Ov_Object Command_Of(const Ov_Object& interactor) { return interactor.Get_Object(Ov_COMMAND); }

    static void Start(const Ov_Object& interactor, const Ov_Object& object)
    {
        Ov_Inter_Explicit_Start(interactor, object, Ov_Inter_Default_Start_Char, Ov_Object(), 0, 0, false);
    }

    // The slot after each of `count` ticks, 100 ms apart from `from` on.
    static std::vector<int> Ticks(const Ov_Object& object, Ov_Slot_Key key, int count, std::uint32_t from = 0)
    {
        std::vector<int> shown;
        for (int tick = 1; tick <= count; ++tick) {
            // Each read comes 1 ms after a tick is due, so that tick has run and the next has not.
            // With `from` at 800 the reads are at 901, 1001 and so on; a test that continues
            // passes the time it has already used.
            At(from + 100 * tick + 1);
            shown.push_back(Int(object, key));
        }
        return shown;
    }

    static int State(const Ov_Object& interactor) { return Ov_Inter_Get_State(interactor); }
};

TEST_F(Animation_Interactor, PrototypeRunsItsCommandOnATimerOfTheObjectItStartedOver)
{
    // The delay of 100 ms is what Ticks is built on; a change of this default would shift the
    // expected values of the tests below.
    EXPECT_EQ(Milliseconds(Ov_Animation_Interactor, Ov_REPEAT_DELAY), 100u);
    EXPECT_TRUE(bool(Ov_Animation_Interactor.Get(Ov_CONTINUOUS)));
    EXPECT_EQ(Ov_Animation_Interactor.Get_Object(Ov_COMMAND), Animation_Command);
    EXPECT_STREQ(static_cast<const char*>(Ov_String(Animation_Command.Get(Ov_LABEL))), "Animation command");
    // Every instance gets its own instance of Animation_Command.
    Ov_Object interactor = Keep(Ov_Animation_Interactor.Create());
    Ov_Object command = Command_Of(interactor);
    EXPECT_NE(command, Animation_Command);
    EXPECT_TRUE(command.Is_Instance_Of(Animation_Command));

    Ov_Object box = Box_In_Room(0);
    Ov_Object stepping = Animation_On(box, Incrementer_Animation_Command);
    Start(stepping, box);
    EXPECT_EQ(State(stepping), Ov_INTER_RUNNING_INSIDE);
    // Starting over the box is what tells the command which object to change.
    EXPECT_EQ(Command_Of(stepping).Get_Object(Ov_OPERATES_ON), box);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3), ElementsAre(1, 2, 3));
    // The elapsed time is taken from the clock, which stands at 301, and isn't three times the
    // delay.
    EXPECT_EQ(Milliseconds(Command_Of(stepping), Ov_ELAPSED_TIME), 301u);
    EXPECT_EQ(Command_Of(stepping).Get_Object(Ov_SAVED_OLD_OWNER), stepping);
}

TEST_F(Animation_Interactor, ObjectInOwnerBouncesOffBothEdges)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Animation_Object_In_Owner_Command);
    // Without a vertical offset only LEFT changes, so one list of numbers describes the whole
    // motion.
    Command_Of(interactor).Set(Ov_Y_OFFSET, 0);
    std::vector<int> expected;
    for (int left = 1; left <= 90; ++left)
        expected.push_back(left);
    expected.push_back(92);  // the step that finds the edge still moves outward
    // The turn takes two steps of 2, from 90 to 92 and back to 90, and then the steps are 1 again.
    // The left edge mirrors this with 0, -2, 0. In all the list holds 90 + 1 + 91 + 4 = 186 ticks,
    // enough to meet both edges.
    for (int left = 90; left >= 0; --left)
        expected.push_back(left);
    for (int left : {-2, 0, 1, 2})
        expected.push_back(left);
    Start(interactor, box);
    EXPECT_THAT(Ticks(box, Ov_LEFT, int(expected.size())), ElementsAreArray(expected));
    EXPECT_EQ(Int(box, Ov_TOP), 50);
}

TEST_F(Animation_Interactor, ObjectInOwnerWrapsAroundOrStopsAtTheEdge)
{
    Ov_Object box = Box_In_Room(95);
    Ov_Object interactor = Animation_On(box, Animation_Object_In_Owner_Command);
    Ov_Object command = Command_Of(interactor);
    command.Set(Ov_Y_OFFSET, 0).Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_WRAP));
    Start(interactor, box);
    // Wrapping waits until the box is wholly outside: at 100 its left side is on the room's right
    // edge. It then comes back at -10, with its right side on the left edge.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 8), ElementsAre(96, 97, 98, 99, 100, -10, -9, -8));

    // The interactor is still running, so the new end action takes effect without another start.
    // From 88 the box goes to 89 and then to 90, where its right side meets the edge at 100, and
    // stays there.
    command.Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_STOP));
    box.Set(Ov_LEFT, 88);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3, 800), ElementsAre(89, 90, 90));
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
}

TEST_F(Animation_Interactor, AnimatorCommandInterpolatesOverItsTimeAndStopsJustAfterIt)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Animator_Animation_Command);
    Start(interactor, box);
    std::vector<int> shown = Ticks(box, Ov_LEFT, 30);
    // The value goes from 0 to 100 in 3000 ms and is cut to an integer: 101 ms gives 3.37, shown
    // as 3, and 201 ms gives 6.7, shown as 6. Entry n of the list is the read after tick n + 1, so
    // entry 14 belongs to 1501 ms.
    EXPECT_THAT(std::vector<int>(shown.begin(), shown.begin() + 3), ElementsAre(3, 6, 10));
    EXPECT_EQ(shown[14], 50);   // 1501 ms
    EXPECT_EQ(shown[28], 96);   // 2901 ms
    EXPECT_EQ(shown[29], 100);  // 3001 ms: past the time
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
}

TEST_F(Animation_Interactor, AnimatorCommandWrapsOrBouncesInTime)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Animator_Animation_Command);
    Ov_Object command = Command_Of(interactor);
    // With 300 ms for the way, the ticks at 101 and 201 show 33 and 67, and 301 is past the time,
    // so the end, 100, is shown. Time then counts from 301: 401 shows 66 and 501 shows 33.
    command.Set(Ov_TIME_FOR_ANIMATION, Time(300)).Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_BOUNCE));
    Start(interactor, box);
    // Past the time the value is the end, the time starts again and the direction turns.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 6), ElementsAre(33, 67, 100, 66, 33, 0));
    // At 601 exactly 300 ms have gone by since the turn, which is not yet past the time. The 0 is
    // therefore an ordinary interpolated value and the direction is still backward.
    EXPECT_FALSE(bool(command.Get(Ov_ANIMATE_FORWARD)));
    command.Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_WRAP));
    // The tick at 701 is past the time, so it shows the end of the backward way, 0, and starts the
    // time again. Wrapping keeps the direction, so the next ticks come down from 100 once more:
    // 66, then 33.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3, 600), ElementsAre(0, 66, 33));
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_INSIDE);
}

TEST_F(Animation_Interactor, ConstantVelocityStopsWithoutWritingPastTheEnd)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Constant_Velocity_Command);
    // This command goes by its velocity, so it has no time slot at all, not even an inherited one.
    EXPECT_FALSE(Constant_Velocity_Command.Get_Without_Error(Ov_TIME_FOR_ANIMATION).Has_Value());
    Start(interactor, box);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 2), ElementsAre(100, 100));
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    // Bouncing: the exact position accumulates in the command.
    Ov_Object bouncing = Animation_On(box, Constant_Velocity_Command);
    Ov_Object command = Command_Of(bouncing);
    // A velocity of 450 a second makes 45 for each tick of 100 ms. After 45 and 90 the next step
    // would reach 135, so the end, 100, is shown and the direction turns: 55, then 10.
    command.Set(Ov_VELOCITY, 450).Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_BOUNCE));
    // The first interactor is waiting and no longer writes LEFT, so both can stay on the same box.
    box.Set(Ov_LEFT, 0);
    Start(bouncing, box);
    // The clock already stands at 201 when this interactor starts, so its ticks are counted from
    // there.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 5, 201), ElementsAre(45, 90, 100, 55, 10));
    EXPECT_FLOAT_EQ(Float(command, Ov_VALUE), 10.0f);
}

TEST_F(Animation_Interactor, ListSetterBouncesThroughItsValues)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Animation_Through_List_Command);
    Ov_Object command = Command_Of(interactor);
    command.Set(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT)).Set(Ov_VALUES_FOR_SLOT_TO_ANIMATE, List({10, 20, 30}));
    Start(interactor, box);
    // The command moves on before it writes, so the first tick shows the second value, 20. At each
    // end it turns without showing the end value twice.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 6), ElementsAre(20, 30, 20, 10, 20, 30));
    // Through indices, wrapping around.
    command.Set(Ov_INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, List({2, 0}))
        .Set(Ov_ANIMATE_END_ACTION, Ov_Value(Ov_ANIMATION_WRAP))
        .Set(Ov_CURRENT_STATE, 0)
        .Set(Ov_CURRENT_DIRECTION, 1);
    // The state is a position in the indices. From 0 it moves to position 1, which holds index 0
    // and so the value 10; then it wraps to position 0, which holds index 2 and so the value 30.
    // The state had to be reset because the run before left it at 2, past the end of these two
    // indices.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3, 600), ElementsAre(10, 30, 10));
}

TEST_F(Animation_Interactor, ListSetterWithOneOrNoValueOrAnIndexPastThemWritesNothingWrong)
{
    // The box starts at 3, so an expected 3 means that the command wrote nothing.
    struct Case {
        const char* what;
        Ov_Value values, indices;
        int shown;
        int state;
    };
    // A plain 0 for the indices means that the values are used in their own order, whereas an
    // empty list of indices leaves nothing to show. In the last case the first tick moves to
    // position 1, whose index 5 is past the two values, and the interactor stops instead of
    // writing.
    const Case cases[] = {
        {"one value under bounce", List({7}), 0, 7, Ov_INTER_RUNNING_INSIDE},
        {"no values", List({}), 0, 3, Ov_INTER_RUNNING_INSIDE},
        {"no indices", List({7}), List({}), 3, Ov_INTER_RUNNING_INSIDE},
        {"an index past the values", List({7, 8}), List({0, 5}), 3, Ov_INTER_WAITING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ticks counts from 0 in every case, so the clock has to start again with each one.
        Winapi_Use_Manual_Clock(Start_Time);
        Ov_Object box = Box_In_Room(3);
        Ov_Object interactor = Animation_On(box, Animation_Through_List_Command);
        Command_Of(interactor)
            .Set(Ov_SLOT_TO_ANIMATE, int(Ov_LEFT))
            .Set(Ov_VALUES_FOR_SLOT_TO_ANIMATE, c.values)
            .Set(Ov_INDICES_FOR_VALUES_FOR_SLOT_TO_ANIMATE, c.indices);
        Start(interactor, box);
        EXPECT_THAT(Ticks(box, Ov_LEFT, 3), ElementsAre(c.shown, c.shown, c.shown));
        EXPECT_EQ(State(interactor), c.state);
        // Three of the cases leave the interactor running, and its ticks would go on into the next
        // case.
        Ov_Inter_Explicit_Abort(interactor, false);
    }
}

TEST_F(Animation_Interactor, BlinkCommandSwitchesTheSlot)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Animation_Blink_Command);
    Start(interactor, box);
    std::vector<bool> shown;
    // Ticks collects integers, so its timing is repeated here for a slot that is true or false.
    for (int tick = 1; tick <= 3; ++tick)
        At(100 * tick + 1), shown.push_back(bool(box.Get(Ov_VISIBLE)));
    EXPECT_THAT(shown, ElementsAre(false, true, false));
}

TEST_F(Animation_Interactor, NotContinuousFiresOncePerStart)
{
    Ov_Object box = Box_In_Room(0);
    Ov_Object interactor = Animation_On(box, Incrementer_Animation_Command);
    interactor.Set(Ov_CONTINUOUS, false);
    Start(interactor, box);
    // The interactor is waiting again as soon as the start returns, before the clock has moved.
    // The three reads that follow show its single step and no more.
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3), ElementsAre(1, 1, 1));
    Start(interactor, box);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 2, 301), ElementsAre(2, 2));
}

// The event is a mouse move with no modifiers. The places used below are in the window's
// coordinates, like those of the box.
Ov_Input_Event Move_To(int x, int y)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 1);
    event.x = x;
    event.y = y;
    return event;
}

TEST_F(Animation_Interactor, LeavingTheRunningAreaPausesTheTicksAndComingBackResumesThem)
{
    Ov_Object window = Keep(Ov_Window.Create("stage"));
    window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 150);
    Ov_Screen.Add_Part(window);
    Ov_Object box = Box(10, 10, 30, 30, window);
    Ov_Object interactor = Animation_On(box, Incrementer_Animation_Command);
    // The running area becomes the box itself, so the pointer's place decides whether the ticks go
    // on.
    interactor.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(Ov_Inter_In));
    Ov_Handle_Events_Once(false);
    Start(interactor, box);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 2), ElementsAre(11, 12));
    // The box now covers 12 to 42 across and 10 to 40 down, so (150, 100) is outside it and (20,
    // 20), used later, is inside.
    Ov_Input_Event outside = Move_To(150, 100);
    Ov_Dispatch_Window_Event(window, outside);
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_OUTSIDE);
    // The interactor is still running, only outside, and the three ticks that would have come due
    // by 501 leave LEFT at 12.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 3, 200), ElementsAre(12, 12, 12));
    Ov_Input_Event inside = Move_To(20, 20);
    Ov_Dispatch_Window_Event(window, inside);
    EXPECT_EQ(State(interactor), Ov_INTER_RUNNING_INSIDE);
    // A fresh timer from the return on.
    EXPECT_THAT(Ticks(box, Ov_LEFT, 2, 501), ElementsAre(13, 14));
    Ov_Inter_Explicit_Abort(interactor, false);
    EXPECT_THAT(Ticks(box, Ov_LEFT, 2, 701), ElementsAre(14, 14));
}

TEST_F(Animation_Interactor, EachStopRecordsOneAnimationCommandAndTicksRecordNothing)
{
    Ov_Object window = Keep(Ov_Window.Create("recorded"));
    window.Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 150);
    Ov_Screen.Add_Part(window);
    Ov_Object handler = Keep(Ov_Multiple_Undo_Object.Create("history"));
    // The handler is set on the window, and the box's interactor records there because the box is
    // in that window.
    window.Set(Ov_UNDO_HANDLER, handler);
    Ov_Object box = Box(0, 0, 10, 10, window);
    Ov_Object interactor = Animation_On(box, Animator_Animation_Command);
    Command_Of(interactor).Set(Ov_TIME_FOR_ANIMATION, Time(250));
    // The labels are read from the handler anew at each call, so the same lambda shows the history
    // before, between and after the stops.
    auto history = [&] {
        std::vector<std::string> labels;
        Ov_Value_List entries(handler.Get(Ov_COMMAND));
        for (entries.Start(); !entries.Past_Last(); entries.Next())
            labels.push_back(static_cast<const char*>(Ov_String(Ov_Object(entries.Get()).Get(Ov_LABEL))));
        return labels;
    };
    Start(interactor, box);
    At(101);
    At(201);
    // Both ticks lie within the 250 ms and have changed the box, yet the history is still empty.
    EXPECT_THAT(history(), ElementsAre());
    At(301);  // past the time: the command stops the interactor
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);
    EXPECT_THAT(history(), ElementsAre("Animation command"));
    Start(interactor, box);
    At(401);
    // Only 100 of the 250 ms have gone by since the second start, so this stop comes from outside
    // and not from the command. It adds an entry just as the command's own stop did.
    Ov_Inter_Explicit_Stop(interactor, Ov_Object(), Ov_Inter_Default_Stop_Char, Ov_Object(), 0, 0, false);
    EXPECT_THAT(history(), ElementsAre("Animation command", "Animation command"));
    // Nothing of an animation step can be undone selectively or repeated.
    Ov_Object entry = Ov_Value_List(handler.Get(Ov_COMMAND)).Get_First();
    // The entry itself carries the method that answers whether it may be undone selectively, so
    // the test asks it the way a caller would.
    Ov_Selective_Allowed_Method allowed = entry.Get(Ov_SELECTIVE_UNDO_ALLOWED);
    EXPECT_FALSE(allowed(entry));
}

}  // namespace
}  // namespace animation_test
