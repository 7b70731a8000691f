// Quitting, the toggles of the menus' settings with their labels, Stop All Timers with undo
// and redo, and the choice of the selection the editing commands work on.

#include "Scoped_Value.h"
#include "Shell_Test.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Main_Loop.h"
#include "object_types/types/Timer_Prototype.h"
#include "objects/Ov_Load_Save_Context.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "shell/Shell_Commands.h"

namespace {

using namespace shell_test;

class Shell_Commands_Test : public Shell_Test {
protected:
    // Makes a toggle that works on the menubar. The slot it flips is itself stored as a value, as
    // an int, so one set of do, undo and redo methods serves every setting.
    Ov_Object Toggle_On(Ov_Slot_Key setting)
    {
        Ov_Object toggle = Command("toggle", &toggle_do, &toggle_undo, &toggle_redo);
        toggle.Add(Ov_OPERATES_ON, menubar).Set(Ov_SLOT_FOR_VALUE, int(setting), Ov_SET_MAY_CREATE);
        return toggle;
    }
};

TEST_F(Shell_Commands_Test, AToggleFlipsItsSettingAndIsOneEntryThatUndoAndRedoFlip)
{
    Ov_Object toggle = Toggle_On(SNAPPING);
    Run(toggle);
    EXPECT_EQ(menubar.Get(SNAPPING), true);
    // The command keeps the value before and after the flip, false and true here.
    EXPECT_EQ(toggle.Get(Ov_OLD_VALUE), false);
    EXPECT_EQ(toggle.Get(Ov_VALUE), true);
    EXPECT_EQ(Entries(), 1);
    Undo();
    EXPECT_EQ(menubar.Get(SNAPPING), false);
    Redo();
    EXPECT_EQ(menubar.Get(SNAPPING), true);
}

// Each label is a formula over the toggled setting: while the setting is true it offers to turn it
// off, and the reverse.
TEST_F(Shell_Commands_Test, EachLabelNamesWhatItsToggleWouldDo)
{
    const struct {
        Ov_Formula& label;
        Ov_Slot_Key setting;
        const char* when_true;
        const char* when_false;
    } cases[] = {
        {guide_hiding_label, GUIDE_OBJECT, "Hide Guide Objects", "Show Guide Objects"},
        {create_mark_hiding_label, CREATE_MARK, "Hide Create/Delete Marks", "Show Create/Delete Marks"},
        {pause_timer_label, PAUSED, "Restart Timers", "Pause All Timers"},
    };
    for (const auto& each : cases) {
        Ov_Object toggle = Toggle_On(each.setting);
        toggle.Set(Ov_LABEL, each.label, Ov_SET_MAY_CREATE);
        menubar.Set(each.setting, true);
        EXPECT_EQ(toggle.Get(Ov_LABEL), each.when_true);
        // Taken while the setting is true. Run makes it false and Undo true again, so the label
        // read at the end has been worked out anew and can be compared with this one by its
        // payload.
        const Ov_Value first = toggle.Get(Ov_LABEL);
        Run(toggle);
        EXPECT_EQ(toggle.Get(Ov_LABEL), each.when_false);
        Undo();
        // The same string each time, not a new one.
        EXPECT_EQ(toggle.Get(Ov_LABEL).Get_Payload(), first.Get_Payload()) << each.when_true;
    }
}

// The candidates are tried in the order of the list, `selection` before `second`, and one with an
// empty value is passed over.
TEST_F(Shell_Commands_Test, TheSelectionIsTheFirstThatHoldsObjectsElseTheDefault)
{
    Ov_Object second = Keep(ROOT.Create("second selection"));
    second.Add(Ov_VALUE, List({}));
    Ov_Object fallback = Keep(ROOT.Create("default selection"));
    fallback.Add(Ov_VALUE, List({}));
    menubar.Set(Ov_MULTI_SELECTIONS, Objects({selection, second})).Set(DEFAULT_SELECTION, fallback);
    menubar.Set(Ov_SELECTION_WIDGET, find_selected_widget, Ov_SET_MAY_CREATE);
    // Both listed selections are empty, so the default is given although it is empty too.
    EXPECT_EQ(menubar.Get_Object(Ov_SELECTION_WIDGET), fallback);
    Ov_Object shape = Keep(Ov_Rectangle.Create());
    second.Set(Ov_VALUE, Objects({shape}));
    EXPECT_EQ(menubar.Get_Object(Ov_SELECTION_WIDGET), second);
    selection.Set(Ov_VALUE, Objects({shape}));
    // Now both hold the shape, and the earlier one in the list wins.
    EXPECT_EQ(menubar.Get_Object(Ov_SELECTION_WIDGET), selection);
}

TEST_F(Shell_Commands_Test, QuitEndsTheMainLoopWithoutAsking)
{
    // Makes the loop count as running, so that the command has something to end, and puts the old
    // value back afterwards.
    ov_test::Scoped_Value<bool> running{Ov_Main_Loop_Running, true};
    Ov_Object quit = Command("quit", &menu_quit);
    quit.Add(MENUBAR, menubar).Set(Ov_IMPLEMENTATION_PARENT, true);
    Run(quit);
    EXPECT_FALSE(Ov_Main_Loop_Is_Running());
    EXPECT_EQ(Entries(), 0);
}

class Stop_All_Timers_Test : public Shell_Commands_Test {
protected:
    // The menubar gets its control and flash slots before the timer prototype is set up with it,
    // and the timers are made from that prototype only after this.
    Stop_All_Timers_Test()
    {
        control = Keep(ROOT.Create("timers test behaviour control"));
        control.Add(DIALOG_NAME, 0);
        menubar.Add(BEHAVIOR_CONTROL, control).Add(PAUSE_FLASH, false);
        init_timer_prototype(menubar, history);
        drawing = Keep(Ov_Group.Create("timers test drawing"));
        drawing.Add(MENUBAR, menubar);
        for (Ov_Object* timer : {&first, &second}) {
            *timer = Timer_Proto.Create();
            // The timers become parts of the drawing, which carries the menubar slot; they are
            // given none of their own here.
            drawing.Add_Part(*timer);
        }
        stop = Command("stop", &stop_timer_do, &stop_timer_undo, &stop_timer_redo);
        stop.Add(MENUBAR, menubar);
    }
    // The drawing goes with its timers first, then the eager slots are read, and only then is the
    // prototype the timers were made from cleaned up.
    ~Stop_All_Timers_Test() override
    {
        drawing.Destroy();
        Ov_Read_Eager_Slots();
        cleanup_timer_prototype();
    }

    ov_test::Scoped_Manual_Clock clock{100000};
    // Given no new value: it keeps the current context and puts it back after the test.
    ov_test::Scoped_Value<Ov_Load_Save_Context> saved_context{Ov_Default_Load_Save_Context};
    Ov_Object control, drawing, first, second, stop;
};

TEST_F(Stop_All_Timers_Test, StoppingTwoRunningTimersIsOneEntryWhoseUndoGivesThemBackPaused)
{
    for (Ov_Object timer : {first, second})
        timer.Set(Ov_ACTIVE, true);
    // The menubar's list of timers is looked at only after the eager slots have been read, here
    // and after each later step.
    Ov_Read_Eager_Slots();
    const std::vector<Ov_Object> running = Objects_Of(menubar.Get(TIMER_LIST));
    ASSERT_EQ(running.size(), 2u);
    // This toggle is never run; it is there to show that its label follows the paused state.
    Ov_Object pause = Toggle_On(PAUSED);
    pause.Set(Ov_LABEL, pause_timer_label, Ov_SET_MAY_CREATE);

    Run(stop);
    Ov_Read_Eager_Slots();
    // Two timers are stopped, but one undo must bring both back.
    EXPECT_EQ(Entries(), 1);
    EXPECT_FALSE(bool(first.Get(Ov_ACTIVE)) || bool(second.Get(Ov_ACTIVE)));
    EXPECT_TRUE(Objects_Of(menubar.Get(TIMER_LIST)).empty());

    Undo();
    Ov_Read_Eager_Slots();
    EXPECT_TRUE(bool(first.Get(Ov_ACTIVE)) && bool(second.Get(Ov_ACTIVE)));
    // The same timers in the same order, not just the same number.
    EXPECT_EQ(Objects_Of(menubar.Get(TIMER_LIST)), running);
    // Undo makes the timers active again but also sets the paused state, so the label now offers
    // to restart them.
    EXPECT_EQ(menubar.Get(PAUSED), true);
    EXPECT_EQ(pause.Get(Ov_LABEL), "Restart Timers");

    Redo();
    Ov_Read_Eager_Slots();
    EXPECT_FALSE(bool(first.Get(Ov_ACTIVE)) || bool(second.Get(Ov_ACTIVE)));
    EXPECT_TRUE(Objects_Of(menubar.Get(TIMER_LIST)).empty());
}

// With no timer active the command is still recorded, with an empty list. Its undo has nothing to
// give back, yet it sets the paused state as it does with timers.
TEST_F(Stop_All_Timers_Test, StoppingNoTimersRecordsAnEmptyListAndItsUndoStillPauses)
{
    Run(stop);
    EXPECT_EQ(Entries(), 1);
    EXPECT_TRUE(Objects_Of(stop.Get(Ov_OBJECT_MODIFIED)).empty());
    Undo();
    EXPECT_EQ(menubar.Get(PAUSED), true);
    EXPECT_TRUE(Objects_Of(menubar.Get(TIMER_LIST)).empty());
}

}  // namespace
