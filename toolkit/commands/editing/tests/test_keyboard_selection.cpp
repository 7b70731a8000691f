// Stepping the selection with the keys, with and without extending, its edges, the commands'
// labels and directions, names given as keys, and a selection that is not of the group.

#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "Selection_Test.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/editing/Ov_Keyboard_Selection.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Parts_To_Save.h"
#include "platform_windows/Ov_Input_Event.h"

using namespace selection_test;

namespace {

using Names = std::vector<std::string>;

// Sends key events to a selection widget over four rectangles and checks the selection, the beep
// count and what the commands hold afterwards. The rectangles join the group in the order P1 to
// P4, and forward and backward steps follow that order. The pointer rests at (250, 150), clear of
// all four. Some tests build their event from a character name through Type, others pass a Windows
// key code to Key.
class Keyboard_Selection : public Selection_Test {
protected:
    Keyboard_Selection()
    {
        Move(250, 150);  // the keys work while the pointer is over the widget
    }
    // The interactor for these keys has a command of its own, reached through
    // Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR); the table test expects both to hold the same values
    // after an accepted key.
    Ov_Object Widget_Command() const { return Part(Ov_COMMAND); }
    // The key as the window system of a platform would give it, over the widget (End arrives
    // here from the keyboard as DO, not END, so the table names the characters it means).
    void Type(const char* name)
    {
        Ov_Input_Event event;
        event.input_char = Ov_Input_Char(name, true);
        // The same point as the constructor's Move, so the event agrees with where the pointer
        // already is.
        event.x = 250;
        event.y = 150;
        event.user_id = 0;
        Ov_Dispatch_Window_Event(window, event);
        Settle();
    }

    // Member initialisers run in declaration order, so reordering these four would change the
    // order of the parts and with it the selections the tests expect.
    Ov_Object p1 = Rectangle("P1", 10, 10, 20, 20);
    Ov_Object p2 = Rectangle("P2", 40, 10, 20, 20);
    Ov_Object p3 = Rectangle("P3", 70, 10, 20, 20);
    Ov_Object p4 = Rectangle("P4", 100, 10, 20, 20);
};

TEST_F(Keyboard_Selection, KeysStepAndExtendTheSelection)
{
    struct Case {
        Names before;
        const char* key;
        Names after;
        const char* label;  // null: refused with a beep
        int direction;
    };
    // With P2 and P4 selected, a step forward starts from P4, finds nothing after it and is
    // refused, while a step backward starts from P2 and gives P1. Extending appends, so P2
    // extended backward is P2, P1 and not the order of the parts. SHIFT_END at P4 is accepted with
    // the selection unchanged, whereas LEFT_ARROW at P1 is refused.
    const Case cases[] = {
        {{}, "RIGHT_ARROW", {"P1"}, "Selection Forward", 1},
        {{}, "LEFT_ARROW", {"P4"}, "Selection Backward", 2},
        {{}, "HOME", {"P1"}, "Select Beginning", 3},
        {{}, "END", {"P4"}, "Select End", 4},
        {{"P2"}, "RIGHT_ARROW", {"P3"}, "Selection Forward", 1},
        {{"P2"}, "SHIFT_RIGHT_ARROW", {"P2", "P3"}, "Extend Selection Forward", 1},
        {{"P2"}, "CONTROL_RIGHT_ARROW", {"P2", "P3"}, "Extend Selection Forward", 1},
        {{"P2"}, "SHIFT_END", {"P2", "P3", "P4"}, "Extend Selection To End", 4},
        {{"P2"}, "LEFT_ARROW", {"P1"}, "Selection Backward", 2},
        {{"P2"}, "SHIFT_LEFT_ARROW", {"P2", "P1"}, "Extend Selection Backward", 2},
        {{"P2"}, "SHIFT_HOME", {"P2", "P1"}, "Extend Selection To Beginning", 3},
        {{"P4"}, "SHIFT_END", {"P4"}, "Extend Selection To End", 4},
        {{"P2", "P4"}, "RIGHT_ARROW", {"P2", "P4"}, nullptr, 0},
        {{"P2", "P4"}, "LEFT_ARROW", {"P1"}, "Selection Backward", 2},
        {{"P1"}, "LEFT_ARROW", {"P1"}, nullptr, 0},
    };
    // An unknown name gives a null object, so the rows may use only P1 to P4.
    auto object_named = [&](const std::string& name) {
        for (const Ov_Object& part : {p1, p2, p3, p4})
            if (name == part.Get_Name())
                return part;
        return Ov_Object();
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(std::string(check.key) + " from " + std::to_string(check.before.size()) + " selected");
        Ov_Value_List before = List_Of({});
        for (const std::string& name : check.before)
            before.Add(Ov_Value(object_named(name).To_Wrapper()));
        // Each row writes its own starting selection, so it does not depend on where the row
        // before ended.
        widget.Set(Ov_VALUE, Ov_Value(before.To_Wrapper()));
        // A marker: if it is still there after the key, the refused step wrote nothing into the
        // command.
        Widget_Command().Set(Ov_LABEL, "untouched");
        int beeps = Winapi_Beep_Count();
        Type(check.key);
        EXPECT_EQ(Selected(), check.after);
        if (!check.label) {
            EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
            EXPECT_EQ(Widget_Command().Get(Ov_LABEL), Ov_Value("untouched"));
            continue;
        }
        EXPECT_EQ(Winapi_Beep_Count(), beeps);
        for (const Ov_Object& command : {Widget_Command(), Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR).Get_Object(Ov_COMMAND)}) {
            EXPECT_EQ(command.Get(Ov_LABEL), Ov_Value(check.label));
            EXPECT_EQ(command.Get(Ov_CURRENT_DIRECTION), Ov_Value(check.direction));
            // Worked out from the key itself, so the rows need no column for it; control extends
            // just as shift does.
            bool extended = Ov_Input_Char(check.key, true).Shift() || Ov_Input_Char(check.key, true).Control();
            EXPECT_EQ(command.Get(Ov_MULTI_SELECTIONS), Ov_Value(extended));
            EXPECT_EQ(Names_In(command.Get(Ov_VALUE)), check.after);
            EXPECT_EQ(Names_In(command.Get(Ov_OLD_VALUE)), check.before);
        }
    }
}

TEST_F(Keyboard_Selection, ASelectionOutsideTheGroupBeepsAndStays)
{
    // Its owner is top and not the group, so the widget has no place among its parts to step from.
    Ov_Object outside = Rectangle_In(top, "outside", 200, 150, 10, 10);
    Select({outside});
    int beeps = Winapi_Beep_Count();
    ::testing::internal::CaptureStdout();
    Key(VK_RIGHT);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Selected(), Names{"outside"});
    // The warning lists both the lost selection and the four parts searched, in their order.
    EXPECT_THAT(out, ::testing::HasSubstr("** ORVANE WARNING: Lost old value LIST(1) [<outside>] from parts list "
                                          "for selection widget LIST(4) [<P1>, <P2>, <P3>, <P4>]\n"));
    // The program goes on: the next step from a part works.
    Select({p1});
    Key(VK_RIGHT);
    EXPECT_EQ(Selected(), Names{"P2"});
}

// The keys pass over what the program leaves out of documents, as Select All does.
TEST_F(Keyboard_Selection, KeysStepOverWhatDocumentsLeaveOut)
{
    // Static because the lambda below must convert to a plain function pointer and so can capture
    // nothing. The value is assigned in a separate statement because a static initialiser would
    // run only once, while p2 is a new object for each fixture.
    static Ov_Object feedback;
    feedback = p2;
    ov_test::Scoped_Value<Ov_Part_Left_Out_Procedure*> left_out{
        Ov_Part_Left_Out_Of_Documents, [](const Ov_Object& part) { return part == feedback; }};
    Select({p1});
    Key(VK_RIGHT);
    EXPECT_EQ(Selected(), Names{"P3"});
    Key(VK_LEFT);
    EXPECT_EQ(Selected(), Names{"P1"});
}

TEST_F(Keyboard_Selection, KeysGivenByNameAreConvertedOnTheFirstPress)
{
    Ov_Value_List names = List_Of({});
    // The first item steps forward and the second backward, so from an empty selection Down gives
    // P1 and Up gives P4.
    names.Add(Ov_Value("ANY_DOWN_ARROW")).Add(Ov_Value("ANY_UP_ARROW"));
    widget.Set(Ov_SELECTION_MOVE_CHARS, Ov_Value(names.To_Wrapper()));
    Settle();
    Key(VK_DOWN);
    EXPECT_EQ(Selected(), Names{"P1"});
    // Read from the interactor, although the names were set on the widget: after one press both
    // items are still there, and the first is now a character and no longer a string.
    Ov_Value_List keys(Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR).Get(Ov_SELECTION_MOVE_CHARS));
    ASSERT_EQ(keys.Length(), 2);
    EXPECT_TRUE(Ov_Input_Char::Holds_Type(keys.Get_Nth(0)));
    Select({});
    Key(VK_UP);
    EXPECT_EQ(Selected(), Names{"P4"});
}

TEST_F(Keyboard_Selection, ARecordedStepIsRepeatedFromThePresentSelection)
{
    Ov_Object handler = Ov_Multiple_Undo_Object.Create("history");
    window.Set(Ov_UNDO_HANDLER, handler);
    // Without a parent the widget's command is recorded in the window's undo handler; the history
    // below depends on this.
    Widget_Command().Set(Ov_IMPLEMENTATION_PARENT, 0);
    Select({p1});
    Type("SHIFT_RIGHT_ARROW");
    EXPECT_EQ(Selected(), (Names{"P1", "P2"}));
    std::vector<Ov_Object> history = History_Of(handler);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Get(Ov_LABEL), Ov_Value("Extend Selection Forward"));
    // Called with no new selection, the repeat takes the recorded direction and extension and
    // applies them to what is selected now: P1, P2 grows by P3 instead of being set to P1, P2
    // again.
    Ov_Handler_Selective_Repeat_New_Method repeat_on_new = handler.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD);
    EXPECT_TRUE(repeat_on_new(handler, history[0], Ov_No_Value, Ov_No_Value).Is_Valid());
    Settle();
    EXPECT_EQ(Selected(), (Names{"P1", "P2", "P3"}));
}

TEST_F(Keyboard_Selection, WrongDirectionsAndKeysEndTheProgram)
{
    // The directions in use are 1 to 4, as in the table above.
    EXPECT_OV_FATAL(Ov_Select_Forward_Backward(Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR), widget, 5, false, Ov_Object()),
                    ov_test::Fatal_Text_After("** Orvane_Error: Bad direction 5\n"));
    // The interactor's name is matched only by its beginning, since more characters may stand
    // before the closing bracket.
    EXPECT_OV_FATAL_THAT(
        {
            Ov_Value_List keys = List_Of({});
            keys.Add(Ov_Value(7));
            Ov_Object inter = Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR);
            inter.Set(Ov_SELECTION_MOVE_CHARS, Ov_Value(keys.To_Wrapper()));
            Ov_Selection_Move_Direction(inter, Ov_Input_Char("RIGHT_ARROW", true));
        },
        ::testing::AllOf(::testing::StartsWith("** Orvane_Error: item in Ov_SELECTION_MOVE_CHARS of <sel_forward_backwards"),
                         ::testing::HasSubstr("> is not a string or Ov_Input_Char, is : 7\n")));
}

}  // namespace
