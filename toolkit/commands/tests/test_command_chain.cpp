// The least of the command layer: the command and undo-handler prototypes, finding an
// interactor's undo handler, and running the implementation parents of a command.

#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "commands/Ov_Command_Execution.h"
#include "commands/Ov_Command_Prototypes.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Slot_Name_Registry.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shared by the logging methods below and outliving each test, so the fixture empties it before a
// test begins.
std::vector<std::string> events;

std::string Name(const Ov_Object& object)
{
    return object.Get_Name() ? object.Get_Name() : "?";
}

void Log_Do(Ov_Object command)
{
    events.push_back("do " + Name(command));
}
// Pairs the function with the name a trace prints for it. The method object is built from the
// wrapper's address, so the wrapper is declared first and both last for the whole run.
Ov_Object_Method::Wrapper log_do_wrapper(Log_Do, "log_do");
const Ov_Object_Method log_do(&log_do_wrapper, Log_Do);

// Sets the abort flag while running, which is when it counts: the flag is cleared just before a DO
// method is called and read just after.
void Abort_Do(Ov_Object command)
{
    events.push_back("abort " + Name(command));
    command.Set(Ov_COMMAND_IS_ABORTING, true);
}
Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "abort_do");
const Ov_Object_Method abort_do(&abort_do_wrapper, Abort_Do);

// Logs the command and the handler it was offered to, so the tests can check the order of
// registrations against that of the DO methods. The walk over the parents does not look at the
// result.
bool Log_Register(Ov_Object handler, Ov_Object command)
{
    events.push_back("register " + Name(command) + " with " + Name(handler));
    return true;
}
Ov_Register_Command_Method::Wrapper log_register_wrapper(Log_Register, "log_register");
const Ov_Register_Command_Method log_register(&log_register_wrapper, Log_Register);

bool Trace_All(const Ov_Object&)
{
    return true;
}

class Command_Test : public ::testing::Test {
protected:
    Command_Test()
    {
        // Slot names outlast a single test, so the keys are registered only when a known name is
        // not there yet.
        if (!Ov_Slot_Name_Exists("NO_SLOT"))
            Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Make_Command_Prototypes();
        Ov_Screen = ROOT.Create("Test_Screen");
        // Gives the screen a user to stamp on commands; the tests look for this 7 in USER_ID.
        Ov_Screen.Add(Ov_LAST_USER_ID, 7);
        handler = Ov_Undo_Handler.Create("handler");
        events.clear();
    }
    ~Command_Test() override
    {
        // Ov_Command goes last, after the prototypes made from it. Each global is also reset to
        // the null object, so none still names a destroyed object when the next test makes the
        // prototypes again.
        for (Ov_Object* proto : {&Ov_Screen, &Ov_Undo_Handler, &Ov_From_Other_Create_Command, &Ov_Object_Create_Command,
                                 &Ov_Create_Command, &Ov_Select_Command, &Ov_Defines_A_Collection_Command,
                                 &Ov_Command}) {
            Ov_Object doomed = *proto;
            doomed.Destroy();
            *proto = Ov_Object();
        }
        // The trace test is global too; left set, it would make later tests write trace lines.
        Ov_Command_Trace_Test = nullptr;
    }

    // A command named `name` whose DO_METHOD holds the value, below the given parent.
    Ov_Object Command(const char* name, const Ov_Value& do_method, const Ov_Object& parent = Ov_Object())
    {
        Ov_Object command = Ov_Command.Create(name);
        command.Set(Ov_DO_METHOD, do_method);
        if (parent.Is_Valid())
            command.Set(Ov_IMPLEMENTATION_PARENT, parent);
        return command;
    }

    Ov_Object handler;
};

TEST_F(Command_Test, PrototypesHaveTheirDefaults)
{
    Ov_Object command = Ov_Object_Create_Command.Create();
    EXPECT_TRUE(command.Is_Instance_Of(Ov_Command));
    EXPECT_TRUE(Ov_Select_Command.Is_Instance_Of(Ov_Defines_A_Collection_Command));
    EXPECT_EQ(Ov_String(command.Get(Ov_LABEL)), "A command");
    EXPECT_TRUE(bool(command.Get(Ov_ACTIVE)));
    EXPECT_TRUE(bool(command.Get(Ov_CHECK_INACTIVE_COMMANDS)));
    EXPECT_EQ(int(command.Get(Ov_DO_METHOD)), 0);
    // A value set on the prototype must not show through in its instance: SAVED_OLD_OWNER reads as
    // a missing slot there, unlike the label and flags above, which the command gets without
    // setting them.
    Ov_Command.Set(Ov_SAVED_OLD_OWNER, 5);
    EXPECT_EQ(command.Get(Ov_SAVED_OLD_OWNER, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_EQ(int(handler.Get(Ov_REGISTER_COMMAND)), 0);
    EXPECT_EQ(Ov_Selective_Allowed_Return_True(command), true);
    command.Destroy();
}

// Takes the lookup through each way it can fail: an interactor with no window, a window with no
// handler slot, and a slot holding 0. Each gives the null object, and only a real handler in the
// window is returned.
TEST_F(Command_Test, UndoHandlerIsTheOneOfTheInteractorsWindow)
{
    Ov_Object window = ROOT.Create("window");
    Ov_Object interactor = ROOT.Create("interactor");
    EXPECT_FALSE(Ov_Inter_Find_Undo_Handler(interactor).Is_Valid());
    interactor.Add(Ov_WINDOW, window);
    EXPECT_FALSE(Ov_Inter_Find_Undo_Handler(interactor).Is_Valid());
    window.Add(Ov_UNDO_HANDLER, 0);
    EXPECT_FALSE(Ov_Inter_Find_Undo_Handler(interactor).Is_Valid());
    window.Set(Ov_UNDO_HANDLER, handler);
    EXPECT_EQ(Ov_Inter_Find_Undo_Handler(interactor), handler);
    interactor.Destroy();
    window.Destroy();
}

// The walk starts above the given command, so "given" is neither run nor registered here. Each
// parent runs and is offered before the next one up is reached, and the walk stops at the first
// parent that is no command.
TEST_F(Command_Test, ParentsRunAndAreOfferedBottomUp)
{
    Ov_Object not_a_command = ROOT.Create("not_a_command");
    Ov_Object top = Command("top", log_do, not_a_command);
    Ov_Object middle = Command("middle", 0, top);  // no DO method: offered all the same
    Ov_Object low = Command("low", log_do, middle);
    Ov_Object given = Command("given", log_do, low);
    Ov_Process_All_Parent_Commands(given, handler, log_register);
    EXPECT_THAT(events, ElementsAre("do low", "register low with handler", "register middle with handler",
                                    "do top", "register top with handler"));
    // The user is stamped on the given command as well as its parents, and on "middle" although it
    // has no method to run.
    for (const Ov_Object& command : {given, low, middle, top})
        EXPECT_EQ(int(command.Get(Ov_USER_ID)), 7);
    EXPECT_EQ(not_a_command.Get(Ov_USER_ID, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_FALSE(bool(low.Get(Ov_COMMAND_IS_ABORTING)));
    for (Ov_Object command : {given, low, middle, top, not_a_command})
        command.Destroy();
}

// The abort returns before the registration step, so the aborting parent is not offered, and "top"
// above it neither runs nor is offered.
TEST_F(Command_Test, AbortingParentEndsTheWalkUnregistered)
{
    Ov_Object top = Command("top", log_do);
    Ov_Object aborting = Command("aborting", abort_do, top);
    Ov_Object given = Command("given", 0, aborting);
    Ov_Process_All_Parent_Commands(given, handler, log_register);
    EXPECT_THAT(events, ElementsAre("abort aborting"));
    for (Ov_Object command : {given, aborting, top})
        command.Destroy();
}

// The parent's DO_METHOD first holds a register method, which counts as no DO method, so the
// parent is offered without running. With a real DO method but no handler and an empty register
// method, it runs and nothing is offered.
TEST_F(Command_Test, DoMethodOfAnotherTypeCountsAsNoneAndRegisteringIsOptional)
{
    Ov_Object parent = Command("parent", log_register);
    Ov_Object given = Command("given", 0, parent);
    Ov_Process_All_Parent_Commands(given, handler, log_register);
    EXPECT_THAT(events, ElementsAre("register parent with handler"));
    events.clear();
    parent.Set(Ov_DO_METHOD, log_do);
    Ov_Process_All_Parent_Commands(given, Ov_Object(), Ov_Register_Command_Method());
    EXPECT_THAT(events, ElementsAre("do parent"));
    given.Destroy();
    parent.Destroy();
}

// Only the parent's line appears, because the walk does not run the given command. The line ends
// in the name held by the method's wrapper.
TEST_F(Command_Test, TracedParentsWriteTheirExecutingLine)
{
    Ov_Object parent = Command("parent", log_do);
    Ov_Object given = Command("given", 0, parent);
    Ov_Command_Trace_Test = Trace_All;
    testing::internal::CaptureStdout();
    Ov_Process_All_Parent_Commands(given, handler, Ov_Register_Command_Method());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "%%Executing Ov_DO_METHOD of <parent>=log_do\n");
    given.Destroy();
    parent.Destroy();
}

// Four cases in turn: no INACTIVE_COMMANDS object, one without the flag, one with the flag true,
// and the flag still true but CHECK_INACTIVE_COMMANDS off in the interactor. Only the third
// refuses.
TEST_F(Command_Test, InactiveCommandsRefuseWithBeepAndTrace)
{
    Ov_Slot_Key cut_inactive = 353;
    Ov_Object interactor = ROOT.Create("inter");
    interactor.Add(Ov_CHECK_INACTIVE_COMMANDS, true).Add(Ov_INTER_BEEP_ON_ABORT, true);
    Ov_Object object = ROOT.Create("object");
    EXPECT_TRUE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
    Ov_Object inactive = ROOT.Create("inactive");
    object.Add(Ov_INACTIVE_COMMANDS, inactive);
    EXPECT_TRUE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));  // a missing flag counts false
    inactive.Add(cut_inactive, true);
    Ov_Command_Trace_Test = Trace_All;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Inter <inter> aborting because Ov_SLOT_FOR_THIS_COMMAND_INACTIVE of object <object>\n");
    interactor.Set(Ov_CHECK_INACTIVE_COMMANDS, false);
    EXPECT_TRUE(Ov_Command_Allowed_On_Object(object, cut_inactive, interactor));
    for (Ov_Object o : {interactor, object, inactive})
        o.Destroy();
}

}  // namespace
