// Timers: switching on and off with undo, ticking at the interval with the flash, the
// behaviour and one history entry per tick, the pause, the behaviour dialog and ghosts
// holding them, the Step button, the shortest pace and late passes that drop missed ticks.

#include <gtest/gtest.h>

#include "Scoped_Value.h"
#include "Object_Count.h"
#include "Winapi_Test_State.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Flash_Object.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Location.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Timer_Methods.h"
#include "object_types/types/Timer_Prototype.h"
#include "object_types/types/Timer_Slot_Keys.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using ov_test::Count_Below;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// Each test works on one timer in a drawing whose MENUBAR slot leads to a plain object holding the
// slots a timer reads: PAUSED, TIMER_LIST, GUIDE_OBJECT and the behaviour control. Tests switch
// the timer through its own command, move a manual clock, then read the outcome from the length of
// the history (ticks) and of TIMER_LIST (timers now running).
class Timer_Test : public ::testing::Test {
protected:
    Timer_Test()
    {
        control = ROOT.Create("timer test behaviour control");
        control.Add(DIALOG_NAME, 0);
        menubar = ROOT.Create("timer test menu bar");
        menubar.Add(PAUSED, false)
            .Add(TIMER_LIST, Empty_List())
            .Add(PAUSE_FLASH, false)
            .Add(GUIDE_OBJECT, true)
            .Add(BEHAVIOR_CONTROL, control)
            .Add(Ov_ANIMATION_METHOD, Ov_Value(menubar_blink_method));
        // The menu bar and the history have to exist before init_timer_prototype receives them,
        // and the prototype has to be set up before the timer is made from it below.
        history = Ov_Multiple_Undo_Object.Create("timer test history");
        init_timer_prototype(menubar, history);
        drawing = Ov_Group.Create("timer test drawing");
        drawing.Add(MENUBAR, menubar);
        timer = Timer_Proto.Create("timer");
        drawing.Add_Part(timer);
        Settle();
    }
    ~Timer_Test() override
    {
        // Teardown runs against the order of setup: the drawing goes first and takes its timer
        // with it, then the prototype's setup is undone, and after that the history and menu bar
        // it was given are destroyed.
        drawing.Destroy();
        cleanup_timer_prototype();
        history.Destroy();
        menubar.Destroy();
        control.Destroy();
        Settle();
    }

    // What the update does first: the timers' interactors follow their ACTIVE.
    static void Settle() { Ov_Read_Eager_Slots(); }
    // Lets the clock run on; the timers due strictly before now fire, in one pass of the
    // main loop.
    static void Wait(unsigned milliseconds)
    {
        // Moving the clock fires nothing by itself; the single call after it is the one pass. A
        // long wait is therefore one late pass, not many punctual ones, and a test that wants
        // several ticks has to wait several times.
        Winapi_Advance_Clock(milliseconds);
        Ov_Fire_Timers();
        Settle();
    }

    Ov_Object Controls_Command() const
    {
        return timer.Get_Object(BUTTONS).Get_Object(PART).Get_Object(Ov_COMMAND);
    }
    Ov_Object Item(int index) const
    {
        return Ov_Object(Ov_Value_List(timer.Get_Object(BUTTONS).Get_Object(PART).Get(Ov_ITEMS)).Get_Nth(index));
    }
    // The user picks "play" (or "stop") on the timer's controls.
    void Switch(bool on)
    {
        // The command's value is first the chosen item, as the controls would leave it, and the do
        // method then turns it into a boolean (the undo test reads true there after a switch on).
        // So the item has to be set anew before each run.
        Ov_Object command = Controls_Command();
        command.Set(Ov_VALUE, Item(on ? 1 : 0));
        Ov_Object_Method(command.Get(Ov_DO_METHOD))(command);
        Settle();
    }
    // One tick makes one history entry, so the length of the list is the number of ticks. Before
    // the first entry the slot may hold no list at all, which counts as 0.
    int Ticks() const
    {
        const Ov_Value& entries = history.Get(Ov_COMMAND);
        return Ov_Value_List::Holds_Type(entries) ? Ov_Value_List(entries).Length() : 0;
    }
    // A timer can be switched on and still be absent from this list, as when the menu bar is
    // paused; Ov_ACTIVE tells the switch, this list tells what really runs.
    int Running() const { return Ov_Value_List(menubar.Get(TIMER_LIST)).Length(); }
    bool Showing_Tick() const { return bool(timer.Get(FLASH)); }
    bool Frame_Shown() const
    {
        const Ov_Object frame(Ov_Value_List(timer.Get_Object(Ov_LABEL).Get(Ov_GRAPHICAL_PARTS)).Get_First());
        return bool(frame.Get(Ov_VISIBLE));
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so the
    // manual clock and the flash procedure are in place while the timer is set up and while it is
    // torn down.
    ov_test::Scoped_Manual_Clock clock{100000};
    ov_test::Scoped_Value<Ov_Load_Save_Context> saved_context{Ov_Default_Load_Save_Context};
    ov_test::Scoped_Value<Flash_Object_Procedure*> flash{flash_object_procedure, editor_flash_object};
    Ov_Object control, menubar, history, drawing, timer;
};

TEST_F(Timer_Test, PlayRunsTheTimerWhichTicksEachIntervalWithAFlashAndOneHistoryEntry)
{
    EXPECT_FALSE(bool(timer.Get(Ov_ACTIVE)));
    Switch(true);
    EXPECT_TRUE(bool(timer.Get(Ov_ACTIVE)));
    EXPECT_TRUE(Frame_Shown());
    ASSERT_EQ(Running(), 1);
    EXPECT_EQ(Ov_Object(Ov_Value_List(menubar.Get(TIMER_LIST)).Get_First()), timer);
    // A timer fires when its due time lies strictly before now: at 1000 ms the first tick is just
    // due and does not fire, at 1001 it does.
    Wait(1000);
    EXPECT_EQ(Ticks(), 0);
    Wait(1);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_TRUE(Showing_Tick());
    // The flash follows the same strict rule: begun at 1001 with a length of 300 ms, it still
    // shows at 1301 and is gone at 1302.
    Wait(300);
    EXPECT_TRUE(Showing_Tick());
    Wait(1);
    EXPECT_FALSE(Showing_Tick());
    // Now 2001 ms after the switch. The second tick comes because its due time is 2000, counted
    // from the first due time; counted from the pass at 1001 it would be 2001 and not fire yet.
    Wait(699);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(Ov_Object(Ov_Value_List(history.Get(Ov_COMMAND)).Get_First()).Get(Ov_LABEL), "Tick");

    // 250 ms: four ticks in a second.
    Switch(false);
    EXPECT_EQ(Running(), 0);
    EXPECT_FALSE(Frame_Shown());
    timer.Set(Ov_DURATION, Ov_Value(Ov_Time(250u).To_Wrapper()));
    Switch(true);
    // The extra millisecond puts the passes at 251, 501, 751 and 1001, each just past a due time,
    // so each gives one tick: 2 from before and 4 more make 6.
    Wait(1);
    for (int quarter = 0; quarter < 4; ++quarter)
        Wait(250);
    EXPECT_EQ(Ticks(), 6);
}

// The behaviour taught for the Tick event runs at every tick, as it does for Step, and each
// history entry keeps what its tick did.
TEST_F(Timer_Test, EveryTickRunsTheBehaviourTaughtForTheTickEvent)
{
    // The drawing shows the application, so its parts move by themselves.
    drawing.Add(WINDOW_GROUP, true);
    Ov_Object moved = Ov_Rectangle.Create("timer test moved");
    drawing.Add_Part(moved);
    Ov_Object move = Move_Grow_Action.Create();
    move.Set(Ov_OBJECT_MODIFIED, moved)
        .Set(Ov_VALUE, Ov_Value(Ov_Inter_Location(false, drawing, 200, 60, 40, 30).To_Wrapper()));
    Ov_Object behaviour = Behavior_Holder.Create();
    behaviour.Set(ACTIONS, Ov_Value(Ov_Value_List::New_Empty_List().Add(Ov_Value(move.To_Wrapper())).To_Wrapper()),
                  Ov_SET_MAY_CREATE);
    timer_tick_event(timer).Set(ACTIONS, behaviour);
    Switch(true);
    for (int tick = 1; tick <= 3; ++tick) {
        // Put back before each wait, so that a tick that did not move the rectangle would be seen;
        // otherwise the position left by the tick before would pass the checks.
        moved.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
        Wait(1001);
        ASSERT_EQ(Ticks(), tick);
        EXPECT_EQ(int(moved.Get(Ov_LEFT)), 200) << "tick " << tick;
        EXPECT_EQ(int(moved.Get(Ov_TOP)), 60) << "tick " << tick;
        const Ov_Object entry(Ov_Value_List(history.Get(Ov_COMMAND)).Get_First());
        EXPECT_EQ(Ov_Value_List(entry.Get(HISTORY)).Length(), 1) << "tick " << tick;
    }
    Switch(false);
    // The holder and its action were given to no owner, so destroying the drawing would not reach
    // them; the rectangle is a part and goes with it.
    behaviour.Destroy();
    move.Destroy();
}

TEST_F(Timer_Test, PauseDialogAndGhostsHoldTheTicks)
{
    Switch(true);
    menubar.Set(PAUSED, true);
    Settle();
    EXPECT_EQ(Running(), 0);
    Wait(5000);
    EXPECT_EQ(Ticks(), 0);
    Wait(500);
    menubar.Set(PAUSED, false);
    Settle();
    EXPECT_EQ(Running(), 1);
    // The 5500 ms spent paused count for nothing: the interval starts at the resume, so the tick
    // comes at 1001 ms after it and no missed ticks are made up.
    Wait(1000);
    EXPECT_EQ(Ticks(), 0) << "a fresh interval after resuming";
    Wait(1);
    EXPECT_EQ(Ticks(), 1);

    control.Set(DIALOG_NAME, 4);
    Settle();
    Wait(3000);
    EXPECT_EQ(Ticks(), 1);
    control.Set(DIALOG_NAME, 0);
    Settle();
    // Again exactly one tick, although three intervals went by while DIALOG_NAME was 4.
    Wait(1001);
    EXPECT_EQ(Ticks(), 2);

    // Switching on while paused: no tick, and the pause flag flashes for 300 ms.
    Switch(false);
    menubar.Set(PAUSED, true);
    Switch(true);
    // The flag is raised by the switch itself, before any clock time passes. The timer stays
    // switched on but out of TIMER_LIST, so the 2000 ms below add no tick.
    EXPECT_TRUE(bool(menubar.Get(PAUSE_FLASH)));
    Wait(301);
    EXPECT_FALSE(bool(menubar.Get(PAUSE_FLASH)));
    Wait(2000);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(Running(), 0);
}

TEST_F(Timer_Test, ATimerInAGhostOrWithoutItsMenuBarsSlotsNeverTicks)
{
    Ov_Object ghost = Ghost_Group.Create("timer test ghost");
    // The ghost gets the complete menu bar, so that being in a ghost is what keeps its timer
    // still, not a missing slot.
    ghost.Add(MENUBAR, menubar);
    Ov_Object copy = Timer_Proto.Create();
    ghost.Add_Part(copy);
    copy.Set(Ov_ACTIVE, true);
    // A menu bar without PAUSED and a control without DIALOG_NAME: not running, no abort.
    Ov_Object bare_menubar = ROOT.Create("timer test bare menu bar");
    Ov_Object bare = Ov_Group.Create("timer test bare drawing");
    bare.Add(MENUBAR, bare_menubar);
    Ov_Object lone = Timer_Proto.Create();
    bare.Add_Part(lone);
    lone.Set(Ov_ACTIVE, true);
    Settle();
    Wait(3000);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(Running(), 0);
    bare.Destroy();
    bare_menubar.Destroy();
    ghost.Destroy();
}

TEST_F(Timer_Test, UndoOfTheSwitchTurnsItOffAndRedoOnAndStepRunsOnce)
{
    Switch(true);
    Ov_Object command = Controls_Command();
    // After the do method the command holds what undo and redo need: the timer, the old value
    // false and the new value true in place of the picked item.
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), timer);
    EXPECT_EQ(command.Get(Ov_OLD_VALUE), false);
    EXPECT_EQ(command.Get(Ov_VALUE), true);
    Ov_Object_Method(command.Get(Ov_UNDO_METHOD))(command);
    Settle();
    EXPECT_FALSE(bool(timer.Get(Ov_ACTIVE)));
    EXPECT_FALSE(Frame_Shown());
    EXPECT_EQ(Running(), 0);
    Ov_Object_Method(command.Get(Ov_REDO_METHOD))(command);
    Settle();
    EXPECT_TRUE(bool(timer.Get(Ov_ACTIVE)));
    EXPECT_EQ(Running(), 1);
    Switch(false);

    // Step while off: the Step command flashes the timer; its implementation parent is the
    // Tick event, which runs the behaviour.
    Ov_Object step = timer.Get_Object(BUTTONS).Get_Object(BUTTONS).Get_Object(Ov_COMMAND);
    EXPECT_EQ(step.Get_Object(Ov_IMPLEMENTATION_PARENT), timer_tick_event(timer));
    EXPECT_EQ(timer_tick_event(timer).Get_Object(Ov_OBJECT_MODIFIED), timer);
    Ov_Object_Method(step.Get(Ov_DO_METHOD))(step);
    EXPECT_TRUE(Showing_Tick());
    Wait(301);
    EXPECT_FALSE(Showing_Tick());
}

TEST_F(Timer_Test, IntervalZeroTicksEveryTenMillisecondsAndALatePassTicksOnce)
{
    timer.Set(Ov_DURATION, Ov_Value(Ov_Time(0u).To_Wrapper()));
    Switch(true);
    // An interval of 0 is run as 10 ms: due at 10, it fires at 11, and the next, due at 20, fires
    // at 21. The slot itself keeps the 0.
    Wait(10);
    EXPECT_EQ(Ticks(), 0);
    Wait(1);
    EXPECT_EQ(Ticks(), 1);
    Wait(10);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(Ov_Time(timer.Get(Ov_DURATION)).Get_Milliseconds(), 0u) << "kept as given";

    Switch(false);
    timer.Set(Ov_DURATION, Ov_Value(Ov_Time(100u).To_Wrapper()));
    Switch(true);
    Wait(500);
    EXPECT_EQ(Ticks(), 3) << "five intervals missed, one tick";
    // At 600 ms there is one more tick, so the next due time was not set a whole interval after
    // the late pass: that would be 600, which is not yet strictly past.
    Wait(100);
    EXPECT_EQ(Ticks(), 4);
}

TEST_F(Timer_Test, ADestroyedTimerLeavesNoObjectBehind)
{
    // Counted with the fixture's own timer already there, so the difference is what the second
    // timer brings along, its parts and helper objects included.
    const int before = Count_Below(ROOT);
    Ov_Object other = Timer_Proto.Create("other timer");
    drawing.Add_Part(other);
    ASSERT_GT(Count_Below(ROOT), before);
    other.Destroy();
    EXPECT_EQ(Count_Below(ROOT), before);
}

TEST_F(Timer_Test, ADestroyedTimerLeavesTheListOfRunningTimers)
{
    Switch(true);
    ASSERT_EQ(Running(), 1);
    timer.Destroy();
    // Read without a Settle in between: the timer leaves the list as part of being destroyed, not
    // at the next pass over the eager slots.
    EXPECT_EQ(Running(), 0);
    Wait(3000);
    EXPECT_EQ(Ticks(), 0);
}

TEST_F(Timer_Test, ATimerShowsOnlyWhileTheMenuBarShowsGuidesAndItsOwnerShowsIt)
{
    Ov_Object window = Ov_Window.Create("timer test window");
    window.Set(MENUBAR, menubar, Ov_SET_MAY_CREATE);
    Ov_Object shown = Timer_Proto.Create();
    window.Add_Part(shown);
    EXPECT_TRUE(bool(shown.Get(Ov_VISIBLE)));
    menubar.Set(GUIDE_OBJECT, false);
    EXPECT_FALSE(bool(shown.Get(Ov_VISIBLE)));
    menubar.Set(GUIDE_OBJECT, true);
    EXPECT_TRUE(bool(shown.Get(Ov_VISIBLE)));
    // Without an owner there is nothing to show it, so it turns invisible although the menu bar
    // still shows guides. It must then be destroyed by itself, as the window no longer takes it
    // along.
    window.Remove_Part(shown);
    EXPECT_FALSE(bool(shown.Get(Ov_VISIBLE)));
    shown.Destroy();
    window.Destroy();
}

}  // namespace
