// The text interactor driven by events through the dispatch: starting at the nearest
// boundary, typing, ending the edit by RETURN or by a press outside, the check codes, the
// feedback object, leaving and coming back, and the undo of its command.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Text_Interactor_Test.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Text_Command.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Value_List.h"

using namespace interactor_test;

namespace {

// Holds one text interactor and the internal command that records its edits. The tests send
// presses and keys to the window, then look at the interactor's state, the text and the list of
// actions, where the order in which commands are registered can be read.
class Text_Interactor_Events_Test : public Text_Interactor_Test {
protected:
    Text_Interactor_Events_Test()
    {
        edit = Editor(Ov_Text_Interactor, "edit");
        internal = edit.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    }

    // A check method that answers the code held in the test's global.
    static inline int check_code = 0;
    // Reads the code at each call, so a test can change the answer in the middle of an edit by
    // assigning check_code, without touching the slot.
    static int Check(Ov_Object, Ov_Object) { return check_code; }
    // Static because the slot receives its address, which must stay good for as long as an
    // interactor may call it.
    static inline Ov_Text_Check_Legal_Method::Wrapper check_wrapper{Check, "test_check_code"};
    void Check_With(int code)
    {
        check_code = code;
        edit.Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_Value(&check_wrapper));
    }

    // Looks the method up in the command's own slot and passes the command to it, so that whatever
    // is installed there gets tested.
    static void Call(const Ov_Object& command, Ov_Slot_Key key)
    {
        Ov_Object_Method method = command.Get(key);
        method(command);
    }

    Ov_Object edit, internal;
};

TEST_F(Text_Interactor_Events_Test, APressPutsTheCursorAtTheNearestBoundary)
{
    struct Case {
        int index, nudge, cursor;
    };
    // At 7 pixels a byte a nudge of 3 stays on its boundary and one of 4 passes the middle, so
    // index 2 with nudge 4 gives 3. Index 5 with nudge -1 is the last pixel of the text, which is
    // nearest to the end.
    for (Case c : std::vector<Case>{{2, 2, 2}, {2, 4, 3}, {0, 0, 0}, {5, -1, 5}, {0, 3, 0}}) {
        Press_At(c.index, c.nudge);
        EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), c.cursor) << c.index << " + " << c.nudge;
        EXPECT_EQ(State(edit), Ov_INTER_RUNNING_INSIDE);
        EXPECT_EQ(String_In(edit, Ov_OLD_VALUE), "hello");
        // Ends the edit, so that the next case's press starts a new one instead of reaching a
        // running one.
        Send(window, "RETURN");
    }
}

TEST_F(Text_Interactor_Events_Test, ReturnRegistersACommandHoldingTheOldAndTheNewText)
{
    Press_At(2);
    Type("XY");
    EXPECT_EQ(State_Of(text), (Text_State{"heXYllo", 4, false}));
    Send(window, "RETURN");
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(State_Of(text), (Text_State{"heXYllo", -1, false}));
    // The internal command comes first and the interactor's own command after it; the vector
    // comparison checks this order too.
    EXPECT_EQ(actions, (std::vector<std::string>{"register internal", "register cmd"}));
    EXPECT_EQ(String_In(internal, Ov_OLD_VALUE), "hello");
    EXPECT_EQ(String_In(internal, Ov_VALUE), "heXYllo");
    EXPECT_EQ(internal.Get_Object(Ov_OBJECT_MODIFIED), text);
    EXPECT_EQ(internal.Get_Object(Ov_SAVED_OLD_OWNER), edit);
    // The new text is in the interactor's own command as well as in the internal one.
    EXPECT_EQ(String_In(edit.Get_Object(Ov_COMMAND), Ov_VALUE), "heXYllo");
}

TEST_F(Text_Interactor_Events_Test, ReturnRegistersEvenWhenNothingChanged)
{
    Press_At(1);
    Send(window, "RETURN");
    // RETURN does not compare the texts: a command is registered though its old and new values are
    // both "hello". A press outside does compare them, as the next test shows.
    EXPECT_EQ(actions, (std::vector<std::string>{"register internal", "register cmd"}));
    EXPECT_EQ(String_In(internal, Ov_VALUE), "hello");
}

TEST_F(Text_Interactor_Events_Test, APressOutsideAnUnchangedTextAbortsAndRegistersNothing)
{
    Press_At(1);
    Press_Outside();
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(State_Of(text), (Text_State{"hello", -1, false}));
    EXPECT_TRUE(actions.empty());
}

TEST_F(Text_Interactor_Events_Test, APressOutsideAChangedTextStopsAndTheSamePressReachesTheInteractorBehind)
{
    Ov_Object behind = Interactor_On(window, "behind");
    // A start test of true accepts a press anywhere in the window, so this interactor would start
    // on the press outside if that press is passed on to it.
    behind.Set(Ov_START_WHERE_TEST, true).Set(Ov_PRIORITY, 0.5);
    Press_At(5, -1);
    Type("s");
    // Drops what the first press and the typing logged, so that the list below comes from the
    // press outside alone.
    actions.clear();
    Press_Outside();
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(State_Of(text), (Text_State{"hellos", -1, false}));
    // The edit is finished and both its commands are registered before the interactor behind
    // starts on the same press.
    EXPECT_EQ(actions, (std::vector<std::string>{"register internal", "register cmd", "start behind win"}));
}

// The application's RUN_ALSO, lent out to let a press outside reach the interactors behind,
// comes back as it was at the next start, whatever it held.
TEST_F(Text_Interactor_Events_Test, TheNextStartPutsBackTheRunAlsoThatAPressOutsideLentOut)
{
    Ov_Value_List allowed;
    allowed.Add(window.To_Wrapper());
    // One value of each sort the slot may hold: a boolean, an object, a list and an integer. The
    // value put back must equal the one lent, so a restore that kept only a true or false would
    // fail on the last three.
    std::vector<Ov_Value> own_values{Ov_Value(false), Ov_Value(edit.To_Wrapper()), Ov_Value(allowed.To_Wrapper()),
                                     Ov_Value(7)};
    for (const Ov_Value& own : own_values) {
        edit.Set(Ov_RUN_ALSO, own);
        Press_At(1);
        Press_Outside();
        // The lent true outlasts the edit. It is taken back at the following start and not when
        // the press outside ends the edit.
        EXPECT_EQ(Ov_Lenient_Value(edit, Ov_RUN_ALSO), Ov_Value(true)) << own;
        Press_At(1);
        EXPECT_EQ(Ov_Lenient_Value(edit, Ov_RUN_ALSO), own);
        // Ended by RETURN and not by a press outside, so no value is on loan when the next round
        // sets its own.
        Send(window, "RETURN");
    }
}

TEST_F(Text_Interactor_Events_Test, CheckCodeTwoKeepsTheEditGoingAndOneRestoresTheOldText)
{
    // Code 2 refuses to stop. Neither RETURN nor a press outside ends the edit, and the typed text
    // stays in place for further editing.
    Check_With(2);
    Press_At(0);
    Type("a");
    Send(window, "RETURN");
    Press_Outside();
    EXPECT_EQ(State(edit), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(Text_Of(text), "ahello");
    EXPECT_TRUE(actions.empty());

    // The edit refused above is still running, so this RETURN asks again and now gets 1: the edit
    // ends, "ahello" goes back to "hello" and no command is registered. The press outside further
    // down must do the same.
    check_code = 1;
    Send(window, "RETURN");
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(State_Of(text), (Text_State{"hello", -1, false}));
    Press_At(0);
    Type("b");
    Press_Outside();
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(Text_Of(text), "hello");
    EXPECT_TRUE(actions.empty());

    // Code 3 lets the new text stand and registers the commands, as an edit without a check method
    // does.
    check_code = 3;
    Press_At(0);
    Type("c");
    Send(window, "RETURN");
    EXPECT_EQ(Text_Of(text), "chello");
    EXPECT_EQ(actions, (std::vector<std::string>{"register internal", "register cmd"}));
}

TEST_F(Text_Interactor_Events_Test, ACheckAfterAPressOutsideIsAskedOnceAndPutBack)
{
    Check_With(0);
    Press_At(0);
    Type("a");
    Press_Outside();
    EXPECT_EQ(actions, (std::vector<std::string>{"register internal", "register cmd"}));
    // Whatever the stop does with the slot on its way, the same wrapper has to be there
    // afterwards, or the next edit would go unchecked.
    EXPECT_EQ(Ov_Lenient_Value(edit, Ov_TEXT_CHECK_LEGAL_METHOD), Ov_Value(&check_wrapper));
}

TEST_F(Text_Interactor_Events_Test, ACheckCodeOutsideZeroToThreeEndsTheProgram)
{
    Check_With(5);
    Press_At(0);
    // RETURN and a press outside report the bad code in different words: only the first names the
    // slot and the interactor. The edit is still running after each fatal check, so the next event
    // meets the method again.
    EXPECT_OV_FATAL_THAT(Send(window, "RETURN"),
                         testing::StartsWith("** Orvane_Error: Illegal code=5 returned by method in "
                                             "Ov_TEXT_CHECK_LEGAL_METHOD of <edit>\n"));
    EXPECT_OV_FATAL(Press_Outside(), ov_test::Fatal_Text_After("** Orvane_Error: Illegal code=5\n"));
    check_code = -1;
    EXPECT_OV_FATAL(Press_Outside(), ov_test::Fatal_Text_After("** Orvane_Error: Illegal code=-1\n"));
}

TEST_F(Text_Interactor_Events_Test, ATextHoldingNoStringIsEditedAsTheEmptyText)
{
    text.Set(Ov_TEXT, Ov_No_String);
    Press_At(0);
    EXPECT_EQ(State(edit), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(String_In(edit, Ov_OLD_VALUE), "");
    // The old value was saved as "", and a text that still holds no string must count as unchanged
    // against it. Otherwise this press would stop the edit and register a command.
    Press_Outside();
    EXPECT_TRUE(actions.empty());
    Press_At(0);
    Type("ok");
    Send(window, "RETURN");
    EXPECT_EQ(Text_Of(text), "ok");
    EXPECT_EQ(String_In(internal, Ov_OLD_VALUE), "");
}

// A text object's own formulas stop on such a TEXT first; any other object started on stops here.
TEST_F(Text_Interactor_Events_Test, StartingOnAnObjectWhoseTextIsNoStringEndsTheProgram)
{
    Ov_Object box = Box_In(window, 100, 100);
    box.Set_Name("box");
    box.Add(Ov_TEXT, 12);
    // The explicit start is handed the box directly, so the interactor is given an object that is
    // not a text. The string check has to catch the 12 before the edit begins.
    EXPECT_OV_FATAL_THAT(Ov_Inter_Explicit_Start(edit, box, Ov_Inter_Default_Start_Char, window, 105, 105, false),
                         testing::StartsWith("** Orvane_Error: For text interactor <edit> the Ov_TEXT slot of its "
                                             "object <box> must contain a value of type string, but it contains "
                                             "12\n"));
}

TEST_F(Text_Interactor_Events_Test, ATextWhoseEditingIsInactiveIsNotStarted)
{
    Ov_Object inactive = ROOT.Create("inactive");
    inactive.Add(Ov_TEXT_EDIT_INACTIVE, true);
    // The text names a separate object, and the flag is read from there. The press is answered
    // with one beep, and since no edit runs, the "x" typed next goes nowhere.
    text.Add(Ov_INACTIVE_COMMANDS, inactive);
    Press_At(1);
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_EQ(Beeps(), 1);
    Type("x");
    EXPECT_EQ(Text_Of(text), "hello");
}

TEST_F(Text_Interactor_Events_Test, ADoublePressSelectsTheWholeTextOnlyWhenPendingDeleteIsWanted)
{
    // Without the wish for pending delete, a double press during the edit only places the cursor,
    // here at 3 again.
    Press_At(3);
    Press_At(3, 0, "DOUBLE_LEFT_DOWN");
    EXPECT_EQ(State_Of(text), (Text_State{"hello", 3, false}));
    Send(window, "RETURN");

    edit.Set(Ov_WANT_PENDING_DELETE, true);
    Press_At(3);
    Press_At(3, 0, "DOUBLE_LEFT_DOWN");
    // Selecting moves the cursor from 3 to 0 and inverts the text. The next key replaces all five
    // bytes, leaving "Z" with the cursor at 1.
    EXPECT_EQ(State_Of(text), (Text_State{"hello", 0, true}));
    EXPECT_TRUE(bool(text.Get(Ov_INVERT)));
    Type("Z");
    EXPECT_EQ(State_Of(text), (Text_State{"Z", 1, false}));
}

TEST_F(Text_Interactor_Events_Test, UndoShowsTheOldTextAndRedoTheNew)
{
    Press_At(5, -1);
    Type("X");
    Send(window, "RETURN");
    Call(internal, Ov_UNDO_METHOD);
    EXPECT_EQ(Text_Of(text), "hello");
    // Undo sets the interactor's VALUE back along with the text, so whatever reads the interactor
    // sees the text that is shown.
    EXPECT_EQ(String_In(edit, Ov_VALUE), "hello");
    Call(internal, Ov_REDO_METHOD);
    EXPECT_EQ(Text_Of(text), "helloX");
    // After undo and redo OLD_VALUE is "hello" once more, so the command still knows the text it
    // came from.
    EXPECT_EQ(String_In(internal, Ov_OLD_VALUE), "hello");
}

TEST_F(Text_Interactor_Events_Test, SelectiveUndoAndRepeatsWorkOnWhatTheTextHoldsNow)
{
    Press_At(5, -1);
    Type("X");
    Send(window, "RETURN");
    // Changes the text without the command knowing, so that the old value recorded next can only
    // come from reading the text itself.
    text.Set(Ov_TEXT, Ov_String("later"));
    Call(internal, Ov_SELECTIVE_UNDO_METHOD);
    EXPECT_EQ(Text_Of(text), "hello");
    EXPECT_EQ(String_In(internal, Ov_OLD_VALUE), "later");

    text.Set(Ov_TEXT, Ov_String("again"));
    // Gives "hello" and not "helloX", because the selective undo made "hello" the command's VALUE
    // and the repeat applies that. The replaced "again" becomes the old value.
    Call(internal, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    EXPECT_EQ(Text_Of(text), "hello");
    EXPECT_EQ(String_In(internal, Ov_OLD_VALUE), "again");

    Ov_Object other = Text_In(window, "other", 10, 60);
    // Applies a given string to another text and makes that text the command's object.
    Ov_Text_Command_Repeat_New(internal, Ov_Value(other.To_Wrapper()), Ov_Value(Ov_String("new")));
    EXPECT_EQ(Text_Of(other), "new");
    EXPECT_EQ(internal.Get_Object(Ov_OBJECT_MODIFIED), other);
    // With no new value the command's current VALUE is used, which is "new" from the call before.
    Ov_Text_Command_Repeat_New(internal, Ov_Value(text.To_Wrapper()), Ov_No_Value);
    EXPECT_EQ(Text_Of(text), "new");
}

TEST_F(Text_Interactor_Events_Test, RepeatOnANewSelectionThatIsNoTextChangesNothing)
{
    Press_At(5, -1);
    Type("X");
    Send(window, "RETURN");
    Ov_Object box = Box_In(window, 100, 100);
    // An object that is no text and a missing selection are both passed over quietly, leaving the
    // command's object and the text as they were. A selection that is no object at all, or a new
    // value that is no string, ends the program instead.
    Ov_Text_Command_Repeat_New(internal, Ov_Value(box.To_Wrapper()), Ov_Value(Ov_String("new")));
    Ov_Text_Command_Repeat_New(internal, Ov_No_Value, Ov_Value(Ov_String("new")));
    EXPECT_EQ(internal.Get_Object(Ov_OBJECT_MODIFIED), text);
    EXPECT_EQ(Text_Of(text), "helloX");
    EXPECT_OV_FATAL(Ov_Text_Command_Repeat_New(internal, Ov_Value(4), Ov_No_Value),
                    ov_test::Fatal_Text("Ov_Text_Command_Repeat_New called with non-object"));
    EXPECT_OV_FATAL_THAT(Ov_Text_Command_Repeat_New(internal, Ov_Value(text.To_Wrapper()), Ov_Value(4)),
                         testing::StartsWith("** Orvane_Error: Selective repeat on <internal> but new value not "
                                             "string 4\n"));
}

TEST_F(Text_Interactor_Events_Test, UndoOfAnEditWhoseTextIsGoneDoesNothing)
{
    Press_At(5, -1);
    Type("X");
    Send(window, "RETURN");
    text.Destroy();
    Call(internal, Ov_UNDO_METHOD);
    // A full undo would have made "hello" the VALUE. Still finding "helloX" shows that the command
    // stopped before changing its own slots.
    EXPECT_EQ(String_In(internal, Ov_VALUE), "helloX");
}

TEST_F(Text_Interactor_Events_Test, ATextDestroyedDuringTheEditAbortsItAtTheNextEvent)
{
    Press_At(2);
    // The interactor does not notice at this moment. The next key finds the text gone, and the
    // edit is aborted without registering a command.
    text.Destroy();
    Type("x");
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    EXPECT_TRUE(actions.empty());
}

TEST_F(Text_Interactor_Events_Test, WithAFeedbackObjectTheCursorIsTheInteractorsAndTheTextShowsNone)
{
    Ov_Object feedback = Box_In(window, 0, 0, 2, 14);
    feedback.Set(Ov_VISIBLE, false);
    edit.Set(Ov_FEEDBACK_OBJECT, feedback);
    Press_At(2);
    EXPECT_TRUE(bool(feedback.Get(Ov_VISIBLE)));
    // With a feedback object the position is kept in the interactor's CURSOR_INDEX, and the text's
    // own stays at -1, so two cursors are never shown at once.
    EXPECT_EQ(int(edit.Get(Ov_CURSOR_INDEX)), 2);
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), -1);
    Type("ab");
    Send(window, "CONTROL_b");
    EXPECT_EQ(Text_Of(text), "heabllo");
    // Typing two bytes at 2 gives 4 and C-b steps back to 3. Keys therefore move the interactor's
    // cursor while the text's bytes are edited.
    EXPECT_EQ(int(edit.Get(Ov_CURSOR_INDEX)), 3);
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), -1);
    Send(window, "RETURN");
    EXPECT_FALSE(bool(feedback.Get(Ov_VISIBLE)));
    EXPECT_EQ(int(edit.Get(Ov_CURSOR_INDEX)), -1);
}

TEST_F(Text_Interactor_Events_Test, LeavingHidesACursorPastTheStartAndComingBackShowsItAgain)
{
    // Makes the edit go outside when the pointer leaves the text, which the moves to (150, 120)
    // rely on.
    edit.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(Ov_Inter_In_Text_Object_Or_Part));
    Press_At(3);
    Send(window, "MOUSE_MOVED", 150, 120);
    EXPECT_EQ(State(edit), Ov_INTER_RUNNING_OUTSIDE);
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), -1);
    // Comes back over index 1, yet the cursor returns at 3: the saved position is shown again, not
    // the one under the pointer.
    Press_At(1, 0, "MOUSE_MOVED");
    EXPECT_EQ(State(edit), Ov_INTER_RUNNING_INSIDE);
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), 3);

    // At the start the cursor stays shown, and coming back does not bring back the old one.
    Send(window, "CONTROL_a", Text_Left, Text_Top);
    Send(window, "MOUSE_MOVED", 150, 120);
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), 0);
    Press_At(1, 0, "MOUSE_MOVED");
    // A position of 3 here would mean that the one saved on the first leaving had been used again.
    EXPECT_EQ(int(text.Get(Ov_CURSOR_INDEX)), 0);
}

TEST_F(Text_Interactor_Events_Test, TheAbortKeyPutsTheOldTextBack)
{
    Press_At(0);
    Type("abc");
    Send(window, "CONTROL_g");
    EXPECT_EQ(State(edit), Ov_INTER_WAITING);
    // All three typed bytes go, not just the last, because the text is set back to the value saved
    // at the start.
    EXPECT_EQ(State_Of(text), (Text_State{"hello", -1, false}));
    EXPECT_TRUE(actions.empty());
}

// The lines of a traced edit that its own methods and its command write.
TEST_F(Text_Interactor_Events_Test, ATracedEditSaysWhatItDoes)
{
    testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(edit);
    Press_At(1);
    Type("a");
    Send(window, "RETURN");
    Call(internal, Ov_UNDO_METHOD);
    Ov_Stop_Inter_Trace();
    // A global flag, cleared so that later tests do not trace their input events. The trace is
    // ended before the captured output is fetched.
    Ov_Trace_Input_Events = false;
    std::istringstream output(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    // The trace holds other lines among these, so only lines that begin with "Text " or "Undo "
    // are kept; rfind with position 0 matches at the start of the line alone.
    for (std::string line; std::getline(output, line);)
        if (line.rfind("Text ", 0) == 0 || line.rfind("Undo ", 0) == 0)
            lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"Text starting over <txt>", "Text running", "Text stopping <txt>",
                                               "Undo command <internal> on obj <txt>"}));
}

TEST(Inter_Text_Module, RunsAfterTheOtherInteractorModules)
{
    std::vector<std::string> names;
    // Walks the linked list of modules from its head and copies the names, so that places in the
    // order can be compared.
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next())
        names.push_back(entry->Name());
    auto move_grow = std::find(names.begin(), names.end(), "Inter_Move_Grow");
    auto text = std::find(names.begin(), names.end(), "Inter_Text");
    ASSERT_NE(text, names.end());
    // Compares positions in the vector. If Inter_Move_Grow were absent, its iterator would be the
    // end, which is not before text, so this check would fail as well and needs no ASSERT of its
    // own.
    EXPECT_LT(move_grow, text);
    EXPECT_FLOAT_EQ(Inter_Text_Module->Priority(), 3.4f);
}

}  // namespace
