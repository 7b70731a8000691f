// Starting, stopping and aborting widgets from program code, and aborting what produced a
// command.

#include <string>
#include <vector>

#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "widgets/Ov_Widget_Run_Methods.h"

using namespace widget_test;

namespace {

// What the test run method was called with: the widget's name and the value as text.
std::vector<std::string> run_calls;

// Each call is kept as one line, the widget's name and the value's text: a value of 5 on "widget"
// becomes "widget 5", and a call without a value becomes "widget none".
void Recording_Run(Ov_Object widget, Ov_Value value)
{
    run_calls.push_back(std::string(widget.Get_Name()) + " " + (value.Has_Value() ? value.As_Text() : "none"));
}
// The wrapper comes first because the method object below takes its address, and objects in one
// source file are set up in the order they are defined.
Ov_Explicit_Widget_Run_Method::Wrapper recording_run_wrapper(Recording_Run, "test_recording_run");
const Ov_Explicit_Widget_Run_Method recording_run(&recording_run_wrapper, Recording_Run);

// Each test gets a fresh widget holding "old", with the three standard methods in its slots and an
// interactor as its part. Tests then replace or clear single slots to see what the run functions
// do with them.
class Widget_Run_Methods : public Widget_Test {
protected:
    Widget_Run_Methods()
    {
        // The list is global and outlives each test's object, so calls left from an earlier test
        // would otherwise show up in this one.
        run_calls.clear();
        window = Shown_Window("run");
        widget = Widget_Aggregate.Create("widget");
        widget.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, 40).Set(Ov_HEIGHT, 20);
        widget.Add(Ov_VALUE, "old");
        widget.Add(Ov_WIDGET_START_METHOD, Ov_Value(Ov_Standard_Widget_Start_Method));
        widget.Add(Ov_WIDGET_STOP_METHOD, Ov_Value(Ov_Standard_Widget_Stop_Method));
        widget.Add(Ov_WIDGET_ABORT_METHOD, Ov_Value(Ov_Standard_Widget_Abort_Method));
        interactor = Ov_Interactor.Create("widget_inter");
        widget.Add_Part(Ov_INTERACTOR, interactor);
        window.Add_Part(widget);
        Settle();
    }

    Ov_Object window;
    Ov_Object widget;
    Ov_Object interactor;
};

TEST_F(Widget_Run_Methods, StandardStartSetsAValidValueAndStartsTheInteractor)
{
    // Starting without a value must leave "old" alone; the start with "y" further down shows that
    // a valid value is stored.
    Ov_Widget_Run_Start_Method(widget, Ov_No_Value);
    EXPECT_TRUE(widget.Get(Ov_VALUE) == "old");
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(interactor.Get_Object(Ov_START_OBJECT), widget);

    Ov_Widget_Run_Stop_Method(widget, Ov_Value("x"));
    EXPECT_TRUE(widget.Get(Ov_VALUE) == "x");
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);

    Ov_Widget_Run_Start_Method(widget, Ov_Value("y"));
    EXPECT_TRUE(widget.Get(Ov_VALUE) == "y");
    Ov_Abort_Widget_Or_Interactor(widget);
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);
}

TEST_F(Widget_Run_Methods, StartingAWidgetWithoutAStartMethodEndsTheProgram)
{
    widget.Set(Ov_WIDGET_START_METHOD, 0);
    EXPECT_OV_FATAL(Ov_Widget_Run_Start_Method(widget, Ov_No_Value),
                    ov_test::Fatal_Text_After("** Orvane_Error: Widget <widget> has no start method\n"));
}

TEST_F(Widget_Run_Methods, StoppingOrAbortingWithoutAMethodDoesNothing)
{
    // The start comes before the slots are cleared, so there is a running interactor that the stop
    // and the abort could have changed.
    Ov_Widget_Run_Start_Method(widget, Ov_No_Value);
    widget.Set(Ov_WIDGET_STOP_METHOD, 0).Set(Ov_WIDGET_ABORT_METHOD, 0);
    Ov_Widget_Run_Stop_Method(widget, Ov_Value("x"));
    Ov_Abort_Widget_Or_Interactor(widget);
    EXPECT_TRUE(widget.Get(Ov_VALUE) == "old");
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_RUNNING_INSIDE);
    // The interactor is still running because the widget's abort did nothing, so it is aborted
    // directly before the test ends.
    Ov_Inter_Explicit_Abort(interactor, true);
}

TEST_F(Widget_Run_Methods, AbortingACommandAbortsWhatRanItAndMarksIt)
{
    Ov_Object command = Kept(Ov_Command.Create("cmd"));
    // The interactor must be running before the command is aborted, or finding it waiting
    // afterwards would prove nothing.
    Ov_Widget_Run_Start_Method(widget, Ov_No_Value);
    command.Set(Ov_SAVED_OLD_OWNER, interactor, Ov_SET_MAY_CREATE);
    Ov_Abort_Widget_Or_Interactor(command);
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);
    EXPECT_TRUE(bool(command.Get(Ov_COMMAND_IS_ABORTING)));

    // This command has no saved owner, so there is nothing to abort in turn, yet it must still be
    // marked.
    Ov_Object orphan = Kept(Ov_Command.Create("orphan"));
    Ov_Abort_Widget_Or_Interactor(orphan);
    EXPECT_TRUE(bool(orphan.Get(Ov_COMMAND_IS_ABORTING)));
}

TEST_F(Widget_Run_Methods, AWidgetsAbortSlotIsCalledByItsKind)
{
    Ov_Object command = Kept(Ov_Command.Create("cmd"));
    // The saved owner is the widget here, not its interactor, so aborting the command goes through
    // the widget's abort slot.
    command.Set(Ov_SAVED_OLD_OWNER, widget, Ov_SET_MAY_CREATE);
    // A run method kept there (dialogs keep their finishing method) is called without a value.
    widget.Set(Ov_WIDGET_ABORT_METHOD, Ov_Value(recording_run));
    Ov_Abort_Widget_Or_Interactor(command);
    EXPECT_EQ(run_calls, std::vector<std::string>{"widget none"});
    EXPECT_TRUE(bool(command.Get(Ov_COMMAND_IS_ABORTING)));
    // Anything else is passed over.
    widget.Set(Ov_WIDGET_ABORT_METHOD, "not a method");
    // The count stays at 1, the call made through the command above, so the text in the slot was
    // neither run nor treated as an error.
    Ov_Abort_Widget_Or_Interactor(widget);
    EXPECT_EQ(run_calls.size(), 1u);
}

TEST_F(Widget_Run_Methods, OtherStartAndStopMethodsGetTheValue)
{
    // One method serves both slots, so only the order and the values of the recorded lines tell
    // the start from the stop.
    widget.Set(Ov_WIDGET_START_METHOD, Ov_Value(recording_run));
    widget.Set(Ov_WIDGET_STOP_METHOD, Ov_Value(recording_run));
    Ov_Widget_Run_Start_Method(widget, Ov_Value(5));
    Ov_Widget_Run_Stop_Method(widget, Ov_Value("done"));
    EXPECT_EQ(run_calls, (std::vector<std::string>{"widget 5", "widget done"}));
}

}  // namespace
