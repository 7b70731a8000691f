// Keyboard accelerators: the list and interactor each window gets, keys that run their
// commands through the undo handler, conflicts, inactive and destroyed commands, lists
// shared between windows, and the trace lines.

#include <string>
#include <vector>

#include "Widget_Test.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Accelerators.h"

using namespace widget_test;

namespace {

// What the commands of these tests did: "ran <command>".
std::vector<std::string> ran;

// Serves as the DO method of the test commands. The log keeps the order of runs, so comparing the
// whole vector also shows that nothing else ran.
void Logging_Do(Ov_Object command)
{
    ran.push_back(std::string("ran ") + command.Get_Name());
}
// The wrapper stands before the method because the method is built with its address, and objects
// of one source file are initialised in the order they are written. Both are static and so outlive
// the commands that refer to them.
Ov_Object_Method::Wrapper logging_do_wrapper(Logging_Do, "test_accelerator_do");
const Ov_Object_Method logging_do(&logging_do_wrapper, Logging_Do);

// How often the formula reading a window's accelerator list ran.
int list_reads = 0;

// The value read is thrown away: reading the list inside the formula is what ties the formula to
// it. The count returned differs at each run, so a rerun shows both in the result and in
// list_reads.
int Count_List_Reads(Ov_Object& window)
{
    window.Get(Ov_ACCELERATOR_LIST, Ov_GET_ERROR_VALUE);
    return ++list_reads;
}
Ov_Formula count_list_reads(Count_List_Reads, "test_count_accelerator_list_reads");

// Fixture with one shown window and its own undo handler. Commands added with
// Ov_Add_Accelerator_Command are run by typed keys; what ran is read from the log, and what was
// recorded from the handler's history.
class Accelerators : public Widget_Test {
protected:
    Accelerators()
    {
        // The log is a global that outlives each fixture, so it is emptied before every test. The
        // list_reads counter is not reset here; the test using it does that itself.
        ran.clear();
        window = Shown_Window("keys");
        handler = Kept(Ov_Multiple_Undo_Object.Create("keys_history"));
        window.Set(Ov_UNDO_HANDLER, handler);
    }

    // A command that logs its runs, with the accelerator named and a widget showing it.
    Ov_Object Command(const char* name, const char* accelerator, const Ov_Object& widget = Ov_Object())
    {
        Ov_Object command = Kept(Ov_Command.Create(name));
        command.Set(Ov_DO_METHOD, Ov_Value(logging_do));
        command.Set(Ov_ACCELERATOR, Ov_Value(Ov_Input_Char(accelerator, true)));
        // The conflict message takes the widget it names from this slot. Without a widget the slot
        // is left unset and the message leaves the "in widget" part out.
        if (widget.Is_Valid())
            command.Set(Ov_SAVED_OLD_OWNER, widget, Ov_SET_MAY_CREATE);
        return command;
    }

    // The names of the window's listed commands, first to last.
    static std::vector<std::string> Listed(const Ov_Object& window)
    {
        // The placeholder command is listed too, so a window with no accelerators left gives
        // {"dummy"} and not an empty vector.
        std::vector<std::string> names;
        Ov_Value_List list(window.Get(Ov_ACCELERATOR_LIST));
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Object(list.Get()).Get_Name());
        return names;
    }

    std::vector<Ov_Object> History() const
    {
        // The handler keeps its history as a list of commands in its own COMMAND slot.
        std::vector<Ov_Object> entries;
        Ov_Value_List list(handler.Get(Ov_COMMAND));
        for (list.Start(); !list.Past_Last(); list.Next())
            entries.push_back(Ov_Object(list.Get()));
        return entries;
    }

    Ov_Object window;
    Ov_Object handler;
};

TEST_F(Accelerators, AKeyRunsItsCommandThroughTheUndoHandler)
{
    Ov_Object quit = Command("quit", "CONTROL_q");
    Ov_Add_Accelerator_Command(quit, window);
    // The window's interactor exists from the first added command on, and is a part of that
    // window.
    Ov_Object interactor = window.Get_Object(Ov_ACCELERATOR_INTER);
    ASSERT_TRUE(interactor.Is_Instance_Of(Accelerator));
    EXPECT_EQ(interactor.Get_Owner(), window);

    Type('Q', {VK_CONTROL});
    EXPECT_EQ(ran, std::vector<std::string>{"ran quit"});
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    // The history holds a copy of the command, so the entry is matched through the original it was
    // copied from and not compared with quit directly.
    EXPECT_EQ(history[0].Get_Object(SOURCE_OF_COPY), quit);

    // Another key runs nothing and leaves the interactor waiting.
    Type('W', {VK_CONTROL});
    EXPECT_EQ(ran.size(), 1u);
    // A key that matches no command must not leave the interactor running, or it would not be
    // ready for the next key.
    EXPECT_EQ(Ov_Inter_Get_State(interactor), Ov_INTER_WAITING);
}

TEST_F(Accelerators, EachWindowListsACommandOnceBesideItsPlaceholder)
{
    Ov_Object quit = Command("quit", "CONTROL_q");
    Ov_Add_Accelerator_Command(quit, window);
    // Adding the same command again is neither a conflict with itself nor a second entry.
    Ov_Add_Accelerator_Command(quit, window);
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"dummy", "quit"}));
    EXPECT_EQ(window.Get_Inherit_Rule(Ov_ACCELERATOR_LIST), 0);
    EXPECT_EQ(window.Get_Inherit_Rule(Ov_ACCELERATOR_INTER), 0);
    // The character is built anew for the lookup, so commands are found by equal characters and
    // not by identity.
    EXPECT_EQ(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)), quit);

    Ov_Remove_Accelerator_Command(quit, window);
    // Removing a command that is no longer listed is allowed and changes nothing.
    Ov_Remove_Accelerator_Command(quit, window);
    EXPECT_EQ(Listed(window), std::vector<std::string>{"dummy"});
    EXPECT_FALSE(Ov_Find_Accelerator_Command(window, Ov_Input_Char("CONTROL_q", true)).Is_Valid());
    // A window that is not there takes nothing.
    Ov_Add_Accelerator_Command(quit, Ov_Object());
}

TEST_F(Accelerators, TwoCommandsOfOneKeyInOneWindowEndTheProgram)
{
    Ov_Object first_button = Kept(Widget_Aggregate.Create("first_button"));
    Ov_Object second_button = Kept(Widget_Aggregate.Create("second_button"));
    Ov_Add_Accelerator_Command(Command("quit", "CONTROL_q", first_button), window);
    // Two commands may carry the same key; the clash is detected only when the second is added to
    // a window that already lists the first.
    Ov_Object again = Command("again", "CONTROL_q", second_button);
    EXPECT_OV_FATAL(Ov_Add_Accelerator_Command(again, window),
                    ov_test::Fatal_Text_After("** Orvane Error, In window <keys> accelerator character CONTROL_q for "
                                              "new command <again> in widget <second_button> conflicts with "
                                              "accelerator on existing command <quit> in widget <first_button>\n"));
    // Commands shown by no widget are named alone.
    Ov_Object leave = Command("leave", "CONTROL_q");
    EXPECT_OV_FATAL(Ov_Add_Accelerator_Command(leave, window),
                    ov_test::Fatal_Text_After("** Orvane Error, In window <keys> accelerator character CONTROL_q for "
                                              "new command <leave> conflicts with accelerator on existing command "
                                              "<quit> in widget <first_button>\n"));
}

TEST_F(Accelerators, AnInactiveCommandLetsItsKeyGoOn)
{
    Ov_Object quit = Command("quit", "CONTROL_q");
    // An inactive command stays in the list, but its key must be passed on instead of being
    // swallowed there.
    quit.Set(Ov_ACTIVE, false);
    Ov_Add_Accelerator_Command(quit, window);
    Ov_Object other = Ov_One_Shot_Interactor.Create("other_keys");
    other.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("CONTROL_q", true)));
    other.Set(Ov_START_WHERE_TEST, true);
    // The interactor's own command gets the logging method and a name, so the log tells which of
    // the two takers of CONTROL_q ran.
    other.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(logging_do)).Set_Name("other_command");
    window.Add_Part(other);
    Settle();
    Type('Q', {VK_CONTROL});
    EXPECT_EQ(ran, std::vector<std::string>{"ran other_command"});
}

TEST_F(Accelerators, ADestroyedCommandLeavesTheListAtTheNextKey)
{
    Ov_Object gone = Command("gone", "CONTROL_g");
    Ov_Object quit = Command("quit", "CONTROL_q");
    Ov_Add_Accelerator_Command(gone, window);
    Ov_Add_Accelerator_Command(quit, window);
    // The window's TEXT slot is borrowed to hold the counting formula; it has no part in the
    // accelerators.
    window.Set(Ov_TEXT, count_list_reads, Ov_SET_MAY_CREATE);
    list_reads = 0;
    // The first read runs the formula, making the count 1 and tying the formula to the list before
    // the list changes.
    window.Get(Ov_TEXT);
    gone.Destroy();
    // Destroying a command does not touch the list at once: the placeholder, the destroyed command
    // and quit are still there.
    EXPECT_EQ(Listed(window).size(), 3u);
    // The key belongs to quit, not to the destroyed command, so the clean-up happens while the
    // list is searched for any key and must not keep the live command from running.
    Type('Q', {VK_CONTROL});
    EXPECT_EQ(ran, std::vector<std::string>{"ran quit"});
    EXPECT_EQ(Listed(window), (std::vector<std::string>{"dummy", "quit"}));
    // The change was announced: what reads the list reads it again.
    window.Get(Ov_TEXT);
    // One run before the key and one after it. If the entry were removed without announcing the
    // change, the formula would keep its old value and the count would stay 1.
    EXPECT_EQ(list_reads, 2);
}

TEST_F(Accelerators, ASharedListServesBothWindows)
{
    Ov_Object other = Shown_Window("other_keys_window");
    Ov_Object quit = Command("quit", "CONTROL_q");
    Ov_Add_Accelerator_Command(quit, window);
    Ov_Share_Accelerators(window, other);
    Ov_Object later = Command("later", "CONTROL_l");
    // Added to the first window only, after the sharing. Finding it through the other window shows
    // that both use one list and not a copy made when they were joined.
    Ov_Add_Accelerator_Command(later, window);
    EXPECT_EQ(Ov_Find_Accelerator_Command(other, Ov_Input_Char("CONTROL_l", true)), later);
    // Only the list is shared; each window keeps its own interactor to receive its keys.
    EXPECT_NE(other.Get_Object(Ov_ACCELERATOR_INTER), window.Get_Object(Ov_ACCELERATOR_INTER));
    // Typed keys go to the window with the focus, so the focus decides which interactor is tried.
    SetFocus(Handle_Of(other));
    Type('L', {VK_CONTROL});
    EXPECT_EQ(ran, std::vector<std::string>{"ran later"});
}

TEST_F(Accelerators, TracedAcceleratorsSayWhatTheyDo)
{
    Ov_Object quit = Command("quit", "CONTROL_q");
    ::testing::internal::CaptureStdout();
    // Tracing starts once output is captured and the command exists, but before the first
    // accelerator is added, so the line about creating the interactor is included.
    Ov_Add_Inter_Trace_Kind(Ov_INTER_TRACE_EVERYTHING);
    Ov_Add_Accelerator_Command(quit, window);
    Ov_Object other = Shown_Window("traced_other");
    Ov_Share_Accelerators(window, other);
    // Showing the second window may have moved the focus, and the expected lines name <keys> as
    // the window tested.
    SetFocus(Handle_Of(window));
    Type('Q', {VK_CONTROL});
    Ov_Remove_Accelerator_Command(quit, window);
    // Tracing stops before the capture ends, so later work prints no trace lines into the test
    // output.
    Ov_Stop_Inter_Trace();
    std::string out = ::testing::internal::GetCapturedStdout();
    Ov_Object interactor = other.Get_Object(Ov_ACCELERATOR_INTER);
    // Each line is searched for on its own because tracing everything prints much more between
    // them. The interactor's name is not fixed by the test, so it is read from the second window.
    for (std::string line : {std::string("Creating accel inter for <keys>\n"),
                             std::string("Adding <quit> to accel list for <keys>\n"),
                             "Sharing accel inter <" + std::string(interactor.Get_Name()) + "> with <traced_other>\n",
                             std::string("Found accelerator <quit>\n"),
                             std::string("Executing accelerator for <quit>\n"),
                             std::string("Removing <quit> from accel list of <keys>\n")})
        EXPECT_THAT(out, ::testing::HasSubstr(line));
    EXPECT_THAT(out, ::testing::ContainsRegex("testing CONTROL_q as accelerator for <keys>\n"));
    EXPECT_EQ(ran, std::vector<std::string>{"ran quit"});
}

}  // namespace
