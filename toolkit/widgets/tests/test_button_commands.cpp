// Button-like widgets and their commands: a press sets the values of the widget, its
// interactor's command and its own command; undo, redo and the selective operations through
// the window's undo history put them back; the abort method, the destroy demon and the
// formulas that take activity, default and check mark from the command.

#include <string>
#include <vector>

#include "Widget_Test.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Run_Methods.h"

using namespace widget_test;

namespace {

// Fixture with one button labelled OK in a window that has an undo history. A press leaves its
// value in three places, the button, its interactor's command and its own command, and the tests
// follow how these agree through presses, undo, redo and aborts.
class Button_Commands : public Widget_Test {
protected:
    Button_Commands()
    {
        window = Shown_Window("buttons");
        handler = Kept_Undo_Handler(window, "buttons_history");
        button = Button.Create("ok_button");
        button.Set(Ov_LEFT, 20).Set(Ov_TOP, 30);
        // The button comes with a command of its own; giving that command a label keeps the link
        // between the two, which replacing it with a string would not.
        button.Get_Object(Ov_COMMAND).Set(Ov_LABEL, "OK");
        window.Add_Part(button);
        Settle();
    }

    // A press and release in the middle of the widget, a second after the last.
    void Press(const Ov_Object& widget)
    {
        // The position is in the window's own coordinates, so the widget must be placed directly
        // in the fixture's window.
        int x = int(widget.Get(Ov_LEFT)) + int(widget.Get(Ov_WIDTH)) / 2;
        int y = int(widget.Get(Ov_TOP)) + int(widget.Get(Ov_HEIGHT)) / 2;
        // A full second is longer than the usual Windows double-click time of 500 ms, which keeps
        // two presses in a row apart.
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, x, y);
        // The press is handled before the release is injected, so the interactor is running when
        // the release arrives.
        Settle();
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, x, y);
        Settle();
    }

    std::vector<Ov_Object> History() const { return History_Of(handler); }

    // The copy of the interactor's command below the entry's top.
    static Ov_Object Recorded_Inter_Command(const Ov_Object& entry)
    {
        return entry.Get_Object(Ov_IMPLEMENTATION_CHILD);
    }

    void Undo() { Perform(handler, Ov_PERFORM_UNDO); }
    void Redo() { Perform(handler, Ov_PERFORM_REDO); }

    // These three read the slots anew at each call, because some tests replace the button's
    // command and a stored object would then be out of date.
    Ov_Object Interactor() const { return button.Get_Object(Ov_INTERACTOR); }
    Ov_Object Inter_Command() const { return Interactor().Get_Object(Ov_COMMAND); }
    Ov_Object Command() const { return button.Get_Object(Ov_COMMAND); }

    // Declared first, so the manual clock is in place before the constructor body builds the
    // window, and is given up only after the objects below it.
    ov_test::Scoped_Manual_Clock clock{200000};
    Ov_Object window;
    Ov_Object handler;
    Ov_Object button;
};

TEST_F(Button_Commands, PressTurnsTheButtonOnAndOffThroughItsCommands)
{
    ASSERT_EQ(button.Get(Ov_LABEL_OR_ID), Ov_Value("OK"));
    // A marker to show that a press leaves the widget's own OLD_VALUE alone; only the two commands
    // record the value from before.
    button.Set(Ov_OLD_VALUE, "untouched");
    Press(button);
    for (const Ov_Object& object : {button, Inter_Command(), Command()}) {
        SCOPED_TRACE(object.Get_Name());
        EXPECT_EQ(object.Get(Ov_VALUE), Ov_Value("OK"));
    }
    // The button was off before the press, which is stored as 0.
    EXPECT_EQ(Inter_Command().Get(Ov_OLD_VALUE), Ov_Value(0));
    EXPECT_EQ(Command().Get(Ov_OLD_VALUE), Ov_Value(0));
    EXPECT_EQ(button.Get(Ov_OLD_VALUE), Ov_Value("untouched"));
    EXPECT_TRUE(button.Get(Ov_SELECTED).Is_Valid());
    // The interactor's VALUE is the selected widget, not the label; once the button is off it
    // holds no object.
    EXPECT_EQ(Interactor().Get_Object(Ov_VALUE), button);
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    // The button's own command is the top of the history entry, and the copy of the interactor's
    // command hangs below it.
    EXPECT_EQ(history[0].Get_Object(SOURCE_OF_COPY), Command());

    Press(button);
    for (const Ov_Object& object : {button, Inter_Command(), Command()}) {
        SCOPED_TRACE(object.Get_Name());
        EXPECT_EQ(object.Get(Ov_VALUE), Ov_Value(0));
    }
    // The second press turns the values round: VALUE goes from "OK" to 0 and OLD_VALUE from 0 to
    // "OK".
    EXPECT_EQ(Command().Get(Ov_OLD_VALUE), Ov_Value("OK"));
    EXPECT_FALSE(button.Get(Ov_SELECTED).Is_Valid());
    EXPECT_FALSE(Interactor().Get_Object(Ov_VALUE).Is_Valid());
    EXPECT_EQ(History().size(), 2u);
}

TEST_F(Button_Commands, UndoAndRedoSwapTheValuesOfCommandAndButton)
{
    Press(button);
    Ov_Object entry = History().at(0);
    // Undo exchanges VALUE and OLD_VALUE. The press made them "OK" and 0 in the recorded command,
    // so afterwards they are 0 and "OK". The button takes the same pair, and unlike a press this
    // writes its OLD_VALUE too.
    Undo();
    Ov_Object recorded = Recorded_Inter_Command(entry);
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_EQ(button.Get(Ov_OLD_VALUE), Ov_Value("OK"));
    EXPECT_EQ(recorded.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_EQ(recorded.Get(Ov_OLD_VALUE), Ov_Value("OK"));
    EXPECT_FALSE(button.Get(Ov_SELECTED).Is_Valid());

    // Redo is the same exchange again, which brings back the values from after the press.
    Redo();
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("OK"));
    EXPECT_EQ(button.Get(Ov_OLD_VALUE), Ov_Value(0));
    EXPECT_EQ(recorded.Get(Ov_VALUE), Ov_Value("OK"));
    EXPECT_TRUE(button.Get(Ov_SELECTED).Is_Valid());
    // The button answers the next press from its value again: off.
    Press(button);
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value(0));
}

TEST_F(Button_Commands, SelectiveOperationsStartFromWhatTheButtonShowsNow)
{
    Press(button);
    Ov_Object first = History().at(0);
    // The first entry turned the button on and the second off, so the entry used below no longer
    // matches what the button shows.
    Press(button);
    ASSERT_EQ(button.Get(Ov_VALUE), Ov_Value(0));

    // The handler holds its selective operations as methods in slots; they are called with the
    // handler and the entry to act on.
    Ov_Handler_Selective_Undo_Method repeat = handler.Get(Ov_SELECTIVE_REPEAT_SAME_METHOD);
    ASSERT_TRUE(repeat(handler, first).Is_Valid());
    Settle();
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("OK"));
    EXPECT_EQ(button.Get(Ov_OLD_VALUE), Ov_Value(0));
    EXPECT_TRUE(button.Get(Ov_SELECTED).Is_Valid());
    // Repeating adds an entry of its own to the two presses instead of changing the first one.
    EXPECT_EQ(History().size(), 3u);

    Ov_Handler_Selective_Undo_Method undo = handler.Get(Ov_SELECTIVE_UNDO_METHOD);
    // The repeat left the button at "OK", so undoing the first press moves that into OLD_VALUE and
    // sets VALUE to 0.
    ASSERT_TRUE(undo(handler, first).Is_Valid());
    Settle();
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_EQ(button.Get(Ov_OLD_VALUE), Ov_Value("OK"));
    EXPECT_FALSE(button.Get(Ov_SELECTED).Is_Valid());
}

TEST_F(Button_Commands, TracedPressesSayWhatTheyDo)
{
    ::testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_SLOTS);
    Press(button);
    Press(button);
    Undo();
    Ov_Stop_Inter_Trace();
    std::string out = ::testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    // Splits the output at line ends and keeps only the lines that begin with "++ "; text after
    // the last line end is dropped.
    for (std::size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        if (out.compare(start, 3, "++ ") == 0)
            lines.push_back(out.substr(start, end - start));
    std::string command = "<" + std::string(Inter_Command().Get_Name()) + ">";
    // A superset is enough, because tracing slots may print other "++ " lines. The last line
    // expected comes from the undo, which takes back the second press and so sets "OK" and not 0.
    EXPECT_THAT(lines, ::testing::IsSupersetOf(std::vector<std::string>{
                           "++ DO method setting the Ov_VALUE of <ok_button> to OK",
                           "++ DO method setting the Ov_VALUE of " + command + " to OK",
                           "++ DO method setting the Ov_VALUE of <ok_button> to 0",
                           "++ undo setting the Ov_VALUE of <ok_button> to OK",
                       }));
    // Two presses each set the button and the interactor's command, which makes 4. Setting the
    // button's own command prints no such line, and the undo line begins differently. The search
    // from position 0 matches only at the start of a line.
    int do_lines = 0;
    for (const std::string& line : lines)
        do_lines += line.rfind("++ DO method setting the Ov_VALUE of ", 0) == 0;
    EXPECT_EQ(do_lines, 4);
}

TEST_F(Button_Commands, AbortingTheCommandTurnsTheButtonOver)
{
    Ov_Object command = Command();
    // The command knows its widget through this slot, which leads from the command to the button
    // that is to be turned over.
    ASSERT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), button);
    // With no press under way, aborting changes the button's value as a press would, but nothing
    // goes into the history.
    Ov_Abort_Widget_Or_Interactor(command);
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("OK"));
    EXPECT_TRUE(button.Get(Ov_SELECTED).Is_Valid());
    Ov_Abort_Widget_Or_Interactor(command);
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value(0));
    EXPECT_FALSE(button.Get(Ov_SELECTED).Is_Valid());

    // A press under way ends without running the command.
    int x = int(button.Get(Ov_LEFT)) + 5, y = int(button.Get(Ov_TOP)) + 5;
    Winapi_Advance_Clock(1000);
    Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, x, y);
    Settle();
    // The press must really be in progress here, otherwise the next abort would repeat the idle
    // case above.
    ASSERT_EQ(Ov_Inter_Get_State(Interactor()), Ov_INTER_RUNNING_INSIDE);
    ASSERT_TRUE(button.Get(Ov_INTERIM_SELECTED).Is_Valid());
    Ov_Abort_Widget_Or_Interactor(command);
    EXPECT_NE(Ov_Inter_Get_State(Interactor()), Ov_INTER_RUNNING_INSIDE);
    EXPECT_FALSE(button.Get(Ov_INTERIM_SELECTED).Is_Valid());
    // The interactor has stopped, so the late release must not turn the button a second time. The
    // value stays at the "OK" set by the abort, and no entry is recorded.
    Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, x, y);
    Settle();
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value("OK"));
    EXPECT_TRUE(History().empty());
}

TEST_F(Button_Commands, ActivityDefaultAndCheckMarkComeFromACommandOnly)
{
    Ov_Object item = Kept(Menu_Item.Create());
    Ov_Object command = Kept(Ov_Command.Create("save"));
    // The command is inactive but default and checked, each the reverse of what a widget shows
    // without a command, so a value that does not come from the command is noticed.
    command.Set(Ov_LABEL, "Save").Set(Ov_ACTIVE, false).Set(Ov_DEFAULT, true, Ov_SET_MAY_CREATE);
    command.Set(Ov_CHECKED_ITEM, true, Ov_SET_MAY_CREATE);
    for (const Ov_Object& widget : {button, item}) {
        // The loop variable is const, so the slot is set through a copy of the handle, which
        // refers to the same widget.
        Ov_Object(widget).Set(Ov_COMMAND, command);
        EXPECT_FALSE(widget.Get(Ov_ACTIVE).Is_Valid());
        EXPECT_TRUE(widget.Get(Ov_DEFAULT).Is_Valid());
        // The interactor goes with the widget.
        EXPECT_FALSE(widget.Get_Object(Ov_INTERACTOR).Get(Ov_ACTIVE).Is_Valid());
    }
    EXPECT_EQ(item.Get(Ov_CHECKED_ITEM), Ov_Value(true));
    // Anything but a command leaves the widget active, not default, with no check mark.
    for (const Ov_Value& other : {Ov_Value("Save"), Ov_Value(Ov_Rectangle.To_Wrapper()), Ov_Value(0)}) {
        SCOPED_TRACE(other);
        item.Set(Ov_COMMAND, other);
        EXPECT_TRUE(item.Get(Ov_ACTIVE).Is_Valid());
        EXPECT_FALSE(item.Get(Ov_DEFAULT).Is_Valid());
        // The check mark has no value at all here, which is more than being false.
        EXPECT_FALSE(item.Get(Ov_CHECKED_ITEM).Has_Value());
    }
    // The second flag switches the interactor off on its own.
    button.Set(Ov_COMMAND, "plain").Set(Ov_ACTIVE_2, false);
    EXPECT_FALSE(Interactor().Get(Ov_ACTIVE).Is_Valid());
    Press(button);
    EXPECT_EQ(button.Get(Ov_VALUE), Ov_Value(0));
}

TEST_F(Button_Commands, DestroyedButtonLetsGoOfItsLabelAndAccelerator)
{
    Ov_Object label = Kept(Ov_Rectangle.Create("label_box"));
    label.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 12);
    Ov_Object command = Command();
    command.Set(Ov_LABEL, label);
    command.Set(Ov_ACCELERATOR, "CONTROL_q");
    Settle();
    ASSERT_TRUE(Ov_Object(button.Get(Ov_REAL_STRING_OR_OBJ)).Is_Part_Of(button));
    ASSERT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)), command);
    // Fetched while the button still exists, since its slots are of no use after it is destroyed.
    Ov_Object shown = button.Get_Object(Ov_ATTACHED_OBJECT);

    button.Destroy();
    Settle();
    EXPECT_TRUE(shown.Is_Valid());
    // The label must outlive the button and have no owner left, so that it could be used in
    // another widget.
    EXPECT_FALSE(shown.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid());
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)).Is_Valid());
    // No owner will destroy the label any more, so it is handed over for clean-up only now; until
    // here it was a part of the button.
    Kept(shown);
}

TEST_F(Button_Commands, ValueOfTheLabelOrIdAndObjectsReadWithoutError)
{
    Ov_Object target = Kept(Ov_Command.Create());
    // Starting from 5 makes both results visible, the label "OK" and the 0 stored when there is no
    // object to take a label from.
    target.Set(Ov_VALUE, 5, Ov_SET_MAY_CREATE);
    set_value_to_label_or_id(target, button);
    EXPECT_EQ(target.Get(Ov_VALUE), Ov_Value("OK"));
    set_value_to_label_or_id(target, Ov_Object());
    EXPECT_EQ(target.Get(Ov_VALUE), Ov_Value(0));

    EXPECT_EQ(Ov_Get_Object_Or_Error(button, Ov_COMMAND), Command());
    // The button has no slot with this key, and the result is an object that is not valid instead
    // of an error.
    EXPECT_FALSE(Ov_Get_Object_Or_Error(button, Ov_Slot_Key{30999}).Is_Valid());
    Ov_Object inter_command = Inter_Command();
    // The formula is evaluated directly for the interactor's command, from which it has to find
    // its way up to the button's own command.
    EXPECT_EQ(Ov_Object(Ov_Get_Owners_Command.Evaluate(inter_command)), Command());
    // A command the widget holds as COMMAND is the implementation parent; anything else none.
    button.Set(Ov_COMMAND, "plain");
    EXPECT_FALSE(Ov_Object(Ov_Get_Owners_Command.Evaluate(inter_command)).Is_Valid());
}

}  // namespace
