// The DO chain from a stopping interactor into its command: the DO methods of every kind,
// the commands registered with the window's undo handler in their order, the implementation
// parents, and an interactor aborted by its own DO method.

#include "Interactor_Test.h"
#include "objects/Ov_Value_List.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Where_Tests.h"

using namespace interactor_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

void Log_Do(Ov_Object object)
{
    // The DO methods here all write to the shared actions list, so one comparison checks both
    // which of them ran and in what order.
    actions.push_back("do " + Name_Of(object));
}
// The slots are given the address of this wrapper, so it has static lifetime and stays valid for
// as long as an object may hold it.
Ov_Object_Method::Wrapper log_do_wrapper(Log_Do, "test_log_do");

void Abort_Interactor(Ov_Object interactor)
{
    // The entry is logged before the abort, so it precedes anything that the abort itself might
    // log.
    actions.push_back("aborting " + Name_Of(interactor));
    Ov_Inter_Explicit_Abort(interactor, false);
}
Ov_Object_Method::Wrapper abort_interactor_wrapper(Abort_Interactor, "test_abort_interactor");

void Log_Mouse(Ov_Object object, int x, int y, Ov_Object window, Ov_Input_Char character)
{
    actions.push_back("mouse " + Name_Of(object) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                      Name_Of(window) + " " + character.As_Long_String());
}
Ov_Mouse_Event_Method::Wrapper log_mouse_wrapper(Log_Mouse, "test_log_mouse");

void Log_Location(Ov_Object object, Ov_Object modified, const Ov_Inter_Location& location)
{
    int numbers[4];
    location.Get_Points(numbers[0], numbers[1], numbers[2], numbers[3]);
    // Only the third of the four numbers is logged, which is enough to tell that the right
    // location arrived: 1, 2, 30, 40 gives 30.
    actions.push_back("location " + Name_Of(object) + " " + Name_Of(modified) + " " + std::to_string(numbers[2]));
}
Ov_Current_Location_Method::Wrapper log_location_wrapper(Log_Location, "test_log_location");

// Holds the last command made, so that a test can look at its links after the chain has finished.
// Being global it outlives the test, so the tests that use it empty it at their end.
Ov_Object made_command;
// Whether the maker below makes a command at all.
bool making = true;
Ov_Object Make_Command(const Ov_Object&, const Ov_Object&, const Ov_Inter_Location&)
{
    // With making false an empty object is returned, which the DO chain must accept as "no command
    // made".
    made_command = making ? Ov_Command.Create("made") : Ov_Object();
    return made_command;
}

// The stop method of the specific interactors, in small: the default stop, then the DO chain.
void Stop_And_Do(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    // The default stop comes first, so the DO methods run after the interactor's own stop work.
    // The event is read without a check below, so this method needs a real one.
    Ov_Inter_Stop_Method(interactor, object, window, event);
    Ov_Inter_Do_Commands(interactor, interactor.Get_Object(Ov_COMMAND), event->x, event->y, window,
                         event->input_char, object, Ov_Inter_Location(), Make_Command);
}
Ov_Inter_Internal_Method::Wrapper stop_and_do_wrapper(Stop_And_Do, "test_stop_and_do");

// A window with an undo handler that logs what it registers, a box, and an interactor on the
// box whose stop runs the DO chain; its command has an implementation parent.
class Do_Chain_Test : public Interactor_Test {
protected:
    Do_Chain_Test()
    {
        window = Realized_Window("win");
        handler = Ov_Undo_Handler.Create("handler");
        // The handler's register method is replaced by one that logs, so registrations show up in
        // the same list as the DO methods.
        handler.Set(Ov_REGISTER_COMMAND, Ov_Value(logging_register));
        window.Set(Ov_UNDO_HANDLER, handler);
        box = Box_In(window, 10, 10);
        box.Set_Name("box");
        interactor = Interactor_On(box, "inter");
        interactor.Set(Ov_INTER_STOP_METHOD, Ov_Value(&stop_and_do_wrapper));
        interactor.Set(Ov_DO_METHOD, Ov_Value(&log_do_wrapper));
        command = interactor.Get_Object(Ov_COMMAND);
        command.Set_Name("cmd");
        command.Set(Ov_DO_METHOD, Ov_Value(&log_do_wrapper));
        // The parent has a DO method of its own, so the log shows whether the chain goes on from
        // the interactor's command to the command above it.
        parent = Ov_Command.Create("parent");
        parent.Set(Ov_DO_METHOD, Ov_Value(&log_do_wrapper));
        command.Set(Ov_IMPLEMENTATION_PARENT, parent);
        Settle();
    }

    // The point 15,15 lies inside the box placed at 10,10, so the press starts the interactor and
    // the release stops it there.
    void Click()
    {
        Send(window, "LEFT_DOWN", 15, 15);
        Send(window, "LEFT_UP", 15, 15);
    }

    Ov_Object window, handler, box, interactor, command, parent;
};

TEST_F(Do_Chain_Test, StopRunsTheDoMethodsAndRegistersTheMadeCommandTheOwnAndItsParents)
{
    // A user id other than the local one is planted first. Had the chain used this stale 4, the
    // parent's user id below would not be 0.
    Ov_Screen.Set(Ov_LAST_USER_ID, 4);
    Click();
    // Both DO methods, the interactor's and its command's, run before anything is registered. Then
    // the made command is registered ahead of the command it belongs to, and the parent follows
    // with its own DO method and registration. The made command has no logging DO method, so only
    // its registration appears.
    EXPECT_THAT(actions, ElementsAre("start inter box", "do inter", "do cmd", "register made", "register cmd",
                                     "do parent", "register parent"));
    // The made command is linked below the interactor's command, which gives the chain made, cmd,
    // parent.
    EXPECT_EQ(made_command.Get_Object(Ov_IMPLEMENTATION_PARENT), command);
    EXPECT_EQ(made_command.Get_Object(Ov_SAVED_OLD_OWNER), interactor);
    EXPECT_EQ(int(parent.Get(Ov_USER_ID)), 0);  // the user of the last event: the local one
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), interactor);
    made_command = Ov_Object();
}

// The interactor's command was linked above the command made at the first stop; the
// second stop makes none, and its entry must not take the first one's made command along.
TEST_F(Do_Chain_Test, CommandOfferedWithoutAMadeCommandNamesNoOldChild)
{
    // Puts the old value back when the test ends, also when the ASSERT below leaves it early;
    // otherwise later tests would get no made command.
    ov_test::Scoped_Value<bool> restore_making{making};
    // An undo object that keeps its entries takes the place of the logging handler, since the test
    // has to look at what was stored for each click.
    Ov_Object history = Ov_Multiple_Undo_Object.Create("history");
    window.Set(Ov_UNDO_HANDLER, history);
    Click();
    EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_CHILD), made_command);
    making = false;
    Click();
    // The link left by the first click must be cleared when no command is made, or the second
    // entry would point to the first click's command.
    EXPECT_FALSE(command.Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    Ov_Value_List entries(history.Get(Ov_COMMAND));
    ASSERT_EQ(entries.Length(), 2);
    // The newest entry is at index 0, so the second click is read first. Each entry holds its
    // command as its implementation child, and the made command, if there is one, is one level
    // further down.
    Ov_Object newest_command = Ov_Object(entries.Get_Nth(0)).Get_Object(Ov_IMPLEMENTATION_CHILD);
    Ov_Object oldest_command = Ov_Object(entries.Get_Nth(1)).Get_Object(Ov_IMPLEMENTATION_CHILD);
    EXPECT_FALSE(newest_command.Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    // The first entry still has its made command although the link on the interactor's command is
    // gone, so the history does not simply refer to that live command.
    EXPECT_TRUE(oldest_command.Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    made_command = Ov_Object();
}

TEST_F(Do_Chain_Test, DoMethodThatAbortsTheInteractorStopsTheChainAndRegistersNothing)
{
    interactor.Set(Ov_DO_METHOD, Ov_Value(&abort_interactor_wrapper));
    Click();
    // Neither "do cmd" nor any registration follows, so the chain looks at the state again after
    // the interactor's own method has returned.
    EXPECT_THAT(actions, ElementsAre("start inter box", "aborting inter"));
    EXPECT_EQ(State(interactor), Ov_INTER_WAITING);  // the abort reads as waiting again
}

TEST_F(Do_Chain_Test, WindowWithoutAnUndoHandlerStillRunsTheChain)
{
    window.Set(Ov_UNDO_HANDLER, 0);
    Click();
    // The order is that of the full chain with the registrations left out; a missing handler does
    // not cut it short.
    EXPECT_THAT(actions, ElementsAre("start inter box", "do inter", "do cmd", "do parent"));
}

TEST_F(Do_Chain_Test, AbortDoMethodOfTheCommandRunsEvenForAnAbortedInteractor)
{
    interactor.Set(Ov_ABORT_DO_METHOD, Ov_Value(&abort_interactor_wrapper));
    command.Set(Ov_ABORT_DO_METHOD, Ov_Value(&log_do_wrapper));
    // The call is made directly, without a click. The result is false because the interactor's
    // method aborted it, yet the command's method still runs. For the DO method the same abort
    // ends the chain.
    EXPECT_FALSE(Ov_Call_Inter_And_Command_Method(interactor, command, Ov_ABORT_DO_METHOD, 0, 0, window,
                                                  Ov_Input_Char(), box, Ov_Inter_Location()));
    EXPECT_THAT(actions, ElementsAre("aborting inter", "do cmd"));
}

TEST_F(Do_Chain_Test, DoMethodsOfEveryKindGetWhatTheyAskFor)
{
    // The interactor and its command get methods of different types in the same slot, so one call
    // shows that the arguments are chosen by the type of each method and not by the slot.
    interactor.Set(Ov_INTERIM_DO_METHOD, Ov_Value(&log_mouse_wrapper));
    command.Set(Ov_INTERIM_DO_METHOD, Ov_Value(&log_location_wrapper));
    Ov_Inter_Location location(false, window, 1, 2, 30, 40, true, true);
    EXPECT_TRUE(Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, 5, 6, window,
                                                 Ov_Input_Char("LEFT_DOWN", true), box, location));
    EXPECT_THAT(actions, ElementsAre("mouse inter 5,6 win LEFT_DOWN", "location cmd box 30"));
    // A method that asks for a location cannot be called with an empty one, so this ends in a
    // fatal error that names the object and the slot.
    EXPECT_OV_FATAL(Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, 5, 6, window,
                                                     Ov_Input_Char(), box, Ov_Inter_Location()),
                    ov_test::Fatal_Text_After("** Method of type Current_Location_Method but no data points  Object = "
                                              "<cmd>, Slot = <INTERIM_DO_METHOD[201]>.\n"));
    // Ov_Inter_In is a method too, but of none of the three accepted types, so it must be refused
    // by its type and not called.
    command.Set(Ov_INTERIM_DO_METHOD, Ov_Value(Ov_Inter_In));
    EXPECT_OV_FATAL(Ov_Call_Inter_And_Command_Method(interactor, command, Ov_INTERIM_DO_METHOD, 5, 6, window,
                                                     Ov_Input_Char(), box, location),
                    ov_test::Fatal_Text_After(
                        "** Wrong type method: can only accept methods of types Ov_Object_Method, Ov_Mouse_Event_Method, "
                        "or Ov_Current_Location_Method.  Object = <cmd>, Slot = <INTERIM_DO_METHOD[201]>.\n"));
}

TEST_F(Do_Chain_Test, ValuesOfTheInteractorGoToItsCommand)
{
    interactor.Set(Ov_VALUE, 42).Set(Ov_OBJECT_MODIFIED, box);
    Ov_Copy_Values_To_Command(interactor);
    EXPECT_EQ(int(command.Get(Ov_VALUE)), 42);
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), box);
    // The interactor has no old value, so the command must end up without one instead of with a
    // zero or some default.
    EXPECT_EQ(command.Get(Ov_OLD_VALUE).Get_Tag(), Ov_NO_VALUE_TAG);  // the interactor keeps none of its own
}

}  // namespace
