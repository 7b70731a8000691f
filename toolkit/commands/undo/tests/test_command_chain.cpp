// Running a command and its implementation parents, offering them to the window's undo
// handler, and the chains the handler keeps: linking, copying, destroying, relabelling and
// running an undo-family method along them.

#include "Command_Test.h"
#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Undo_Handlers.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

using namespace command_test;

std::vector<std::string> registered;

// Writes to the same events list as the logging methods, so one sequence shows where a
// registration falls between DO methods. It links and copies nothing, so a test that uses it sees
// only what the walk itself does.
bool Log_Register(Ov_Object, Ov_Object command)
{
    registered.push_back(Label_Of(command));
    events.push_back("register " + Label_Of(command));
    return true;
}
Ov_Register_Command_Method::Wrapper log_register_wrapper(Log_Register, "log_register");
const Ov_Register_Command_Method log_register(&log_register_wrapper, Log_Register);

class Command_Chain : public Command_Test {
protected:
    // The list is at namespace scope and outlives the fixture made for each test, so it is emptied
    // here, after the base constructor has emptied events.
    Command_Chain() { registered.clear(); }
};

// The walk starts at the parent of the command given, which is neither run nor offered, and ends
// at the first parent that is no command.
TEST_F(Command_Chain, ParentsRunAndAreOfferedBottomUp)
{
    Ov_Object not_a_command = ROOT.Create("not_a_command");
    Ov_Object top = Logging_Command("top", not_a_command);
    Ov_Object middle = Logging_Command("middle", top);
    middle.Set(Ov_DO_METHOD, 0);  // no DO method: offered all the same
    Ov_Object low = Logging_Command("low", middle);
    Ov_Object given = Logging_Command("given", low);
    Ov_Object handler = Ov_Undo_Handler.Create();
    // The register method is an argument of its own; the slot of this plain handler holds 0.
    Ov_Process_All_Parent_Commands(given, handler, log_register);
    EXPECT_THAT(events, ElementsAre("do low", "register low", "register middle", "do top", "register top"));
    // Each command is stamped with the screen's LAST_USER_ID, even the one given, which produced
    // no event.
    for (const Ov_Object& command : {given, low, middle, top})
        EXPECT_EQ(int(command.Get(Ov_USER_ID)), 7);
    // The read asks for an error value, so the tag proves that the walk did not even create the
    // slot on the object it stopped at.
    EXPECT_EQ(not_a_command.Get(Ov_USER_ID, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_FALSE(bool(low.Get(Ov_COMMAND_IS_ABORTING)));
    // An instance of ROOT does not go with the command prototypes, and the fixture destroys only
    // its own objects, so the test must destroy this one.
    not_a_command.Destroy();
}

// The DO method runs before the command is offered. Once it sets COMMAND_IS_ABORTING, neither the
// aborting command is registered nor top reached, which leaves a single event.
TEST_F(Command_Chain, AbortingParentEndsTheWalkUnregistered)
{
    Ov_Object top = Logging_Command("top");
    Ov_Object aborting = Logging_Command("aborting", top);
    aborting.Set(Ov_DO_METHOD, Ov_Value(abort_do));
    Ov_Object given = Logging_Command("given", aborting);
    Ov_Process_All_Parent_Commands(given, Ov_Undo_Handler.Create(), log_register);
    EXPECT_THAT(events, ElementsAre("abort aborting"));
}

TEST_F(Command_Chain, TracedParentsWriteTheirExecutingLine)
{
    Ov_Object parent = Logging_Command("parent");
    Ov_Object given = Logging_Command("given", parent);
    Ov_Command_Trace_Test = Trace_All;
    testing::internal::CaptureStdout();
    // With no handler and an empty register method the parents still run. The command given writes
    // no line, since its own DO method is not called here.
    Ov_Process_All_Parent_Commands(given, Ov_Object(), Ov_Register_Command_Method());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "%%Executing Ov_DO_METHOD of <parent>=log_do\n");
}

// C, an interactor's command in effect, below its parent P, executed in a window whose
// handler keeps a history.
TEST_F(Command_Chain, ExecutedChainIsRecordedAsACopyOfItsTopOverACopyOfItsChild)
{
    // The handler goes into the window's UNDO_HANDLER, which execution reaches through the
    // interactor's WINDOW slot.
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Ov_Object parent = Logging_Command("P");
    Ov_Object child = Logging_Command("C", parent);
    Ov_Execute_Command(child, interactor);
    EXPECT_THAT(events, ElementsAre("do C", "do P"));
    // C has a parent, so Multiple_Register only links it and returns false. P has none, so its
    // whole chain is copied into the history: two commands run, one entry made.
    ASSERT_THAT(History(handler), ElementsAre("P"));
    Ov_Object entry = Entry(handler, 0);
    Ov_Object entry_child = entry.Get_Object(Ov_IMPLEMENTATION_CHILD);
    EXPECT_EQ(entry.Get_Object(SOURCE_OF_COPY), parent);
    EXPECT_EQ(entry_child.Get_Object(SOURCE_OF_COPY), child);
    // The links inside the entry join copy to copy. Were one to lead back to an original, undoing
    // or destroying the entry would reach commands the handler does not own.
    EXPECT_EQ(entry_child.Get_Object(Ov_IMPLEMENTATION_PARENT), entry);
    EXPECT_EQ(parent.Get_Object(Ov_IMPLEMENTATION_CHILD), child);  // the link written at registration

    events.clear();
    // A number other than the 7 stamped at execution, so that the stamps made by undo can be told
    // apart from it.
    Ov_Screen.Set(Ov_LAST_USER_ID, 9);
    // Undo takes the entry out of the history but keeps it as LAST_UNDONE_COMMAND, so entry and
    // entry_child can still be read afterwards.
    Perform(handler, Ov_PERFORM_UNDO);
    EXPECT_THAT(events, ElementsAre("undo C", "undo P"));
    EXPECT_EQ(int(entry_child.Get(Ov_USER_ID)), 9);
    EXPECT_EQ(int(entry.Get(Ov_USER_ID)), 9);
    EXPECT_EQ(int(child.Get(Ov_USER_ID)), 7);  // the commands executed are left alone
}

TEST_F(Command_Chain, NothingIsRecordedWhenTheChainDoesNotRun)
{
    struct Case {
        const char* what;
        Ov_Value child_do;   // C's DO_METHOD
        bool parent_aborts;  // P's DO_METHOD sets ~COMMAND_IS_ABORTING~
        std::vector<std::string> expected_events;
    };
    // In the first case C has run by the time P aborts, yet nothing is recorded, as only the top
    // of a chain makes an entry. In the other two C's DO_METHOD cannot be called, and then P does
    // not run either, though its own method is good.
    const Case cases[] = {
        {"P aborts", Ov_Value(log_do), true, {"do C", "abort P"}},
        {"C's DO_METHOD holds another type of method", Ov_Value(log_register), false, {}},
        {"C has no DO_METHOD", Ov_Value(0), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new handler for each case, so that an entry left by one case could not be mistaken for
        // the next one's.
        Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
        Ov_Object parent = Logging_Command("P");
        if (c.parent_aborts)
            parent.Set(Ov_DO_METHOD, Ov_Value(abort_do));
        Ov_Object child = Logging_Command("C", parent);
        child.Set(Ov_DO_METHOD, c.child_do);
        events.clear();
        Ov_Execute_Command(child, interactor);
        EXPECT_EQ(events, c.expected_events);
        EXPECT_THAT(History(handler), IsEmpty());
    }
}

// Three inputs are ignored without an error: an object that has a DO method but is no command, a
// command without methods, and a null object.
TEST_F(Command_Chain, ExecutingWhatIsNoCommandDoesNothing)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Ov_Object not_a_command = ROOT.Create("not_a_command");
    not_a_command.Add(Ov_DO_METHOD, Ov_Value(log_do));
    Ov_Execute_Command(not_a_command, interactor);
    Ov_Execute_Command(Ov_Command.Create(), interactor);  // every method slot 0
    Ov_Execute_Command(Ov_Object(), interactor);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(History(handler), IsEmpty());
    not_a_command.Destroy();
}

// The fixture leaves the window's UNDO_HANDLER at 0. Parents run as part of offering the chain to
// a handler, so without one P's DO method is not called.
TEST_F(Command_Chain, ExecutingWithoutAHandlerRunsTheCommandAlone)
{
    Ov_Object parent = Logging_Command("P");
    Ov_Execute_Command(Logging_Command("C", parent), interactor);
    EXPECT_THAT(events, ElementsAre("do C"));
}

// Linking leaves a -2 in the parent's IMPLEMENTATION_CHILD as it is. P still runs and is recorded,
// but its copy carries the -2 and the entry has no way down to C.
TEST_F(Command_Chain, ParentHoldingMinusTwoIsRecordedWithoutAChild)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Ov_Object parent = Logging_Command("P");
    parent.Set(Ov_IMPLEMENTATION_CHILD, -2);
    Ov_Execute_Command(Logging_Command("C", parent), interactor);
    EXPECT_THAT(events, ElementsAre("do C", "do P"));
    ASSERT_THAT(History(handler), ElementsAre("P"));
    EXPECT_EQ(int(Entry(handler, 0).Get(Ov_IMPLEMENTATION_CHILD)), -2);
    EXPECT_EQ(int(parent.Get(Ov_IMPLEMENTATION_CHILD)), -2);
}

// Both register procedures return false as soon as linking reports a parent, before they touch
// COMMAND. The parent need not be a command, nor even an object: -1 counts as well.
TEST_F(Command_Chain, CommandWithAnyTrueParentIsOnlyLinkedNeverRecorded)
{
    for (const Ov_Object& kind : {Ov_Multiple_Undo_Object, Ov_Single_Undo_Object}) {
        Ov_Object handler = kind.Create();
        Ov_Register_Command_Method register_command = handler.Get(Ov_REGISTER_COMMAND);
        Ov_Object command = Logging_Command("C");
        command.Set(Ov_IMPLEMENTATION_PARENT, -1);
        EXPECT_FALSE(register_command(handler, command));
        Ov_Object not_a_command = ROOT.Create("not_a_command");
        command.Set(Ov_IMPLEMENTATION_PARENT, not_a_command);
        EXPECT_FALSE(register_command(handler, command));
        // Linking does not add a child slot to a parent that is no command.
        EXPECT_EQ(not_a_command.Get(Ov_IMPLEMENTATION_CHILD, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
        EXPECT_FALSE(handler.Get(Ov_COMMAND).Is_Valid());
        not_a_command.Destroy();
    }
}

// A command that once served as a parent and then runs on its own is recorded alone, not
// with the child it had then.
TEST_F(Command_Chain, ParentRunLaterOnItsOwnIsRecordedWithoutItsOldChild)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Ov_Object parent = Logging_Command("P");
    Ov_Execute_Command(Logging_Command("C", parent), interactor);
    Ov_Execute_Command(parent, interactor);
    ASSERT_THAT(History(handler), ElementsAre("P", "P"));
    // Entry 0 is the second run. The first run left P linked to C, so a stale link would show up
    // here as a child; entry 1, a separate copy, keeps the child it was recorded with.
    EXPECT_FALSE(Entry(handler, 0).Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    EXPECT_TRUE(Entry(handler, 1).Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    events.clear();
    Perform(handler, Ov_PERFORM_UNDO);
    // With C still attached this would read "undo C", "undo P", undoing C a second time for one
    // execution.
    EXPECT_THAT(events, ElementsAre("undo P"));
}

TEST_F(Command_Chain, ChainCopyIsRelinkedAndStampedAndDestroyedWhole)
{
    Ov_Object top = Logging_Command("top");
    Ov_Object middle = Logging_Command("middle", top);
    Ov_Object low = Logging_Command("low", middle);
    // Logging_Command writes only the link up to the parent. Copying goes down from the top
    // through IMPLEMENTATION_CHILD, so without these two calls top would be copied alone.
    Ov_Link_To_Implementation_Parent(low);
    Ov_Link_To_Implementation_Parent(middle);
    Ov_Object top_copy = Ov_Copy_Command_Chain(top);
    Ov_Object middle_copy = top_copy.Get_Object(Ov_IMPLEMENTATION_CHILD);
    Ov_Object low_copy = middle_copy.Get_Object(Ov_IMPLEMENTATION_CHILD);
    EXPECT_EQ(Label_Of(low_copy), "low");
    EXPECT_FALSE(low_copy.Get(Ov_IMPLEMENTATION_CHILD).Is_Valid());
    EXPECT_EQ(low_copy.Get_Object(Ov_IMPLEMENTATION_PARENT), middle_copy);
    EXPECT_EQ(middle_copy.Get_Object(Ov_IMPLEMENTATION_PARENT), top_copy);
    // The originals were never executed, so the 7 can only come from the copying.
    for (const Ov_Object& copy : {top_copy, middle_copy, low_copy})
        EXPECT_EQ(int(copy.Get(Ov_USER_ID)), 7);
    EXPECT_EQ(top.Get_Object(Ov_IMPLEMENTATION_CHILD), middle);  // the originals keep their links
    EXPECT_EQ(low.Get_Object(Ov_IMPLEMENTATION_PARENT), middle);

    // Given the top, destruction goes down the whole chain. The handles to the lower copies turn
    // invalid too, while the originals live on.
    Ov_Destroy_Command_Chain(top_copy);
    EXPECT_FALSE(top_copy.Is_Valid() || middle_copy.Is_Valid() || low_copy.Is_Valid());
    EXPECT_TRUE(top.Is_Valid() && middle.Is_Valid() && low.Is_Valid());
}

// The prefix goes to SHORT_LABEL when that is set, and LABEL is then left alone: "S" with "Move"
// gives "Undo S" and "Move". With a short label of 0 the prefix goes to LABEL.
TEST_F(Command_Chain, RelabellingPrefixesTheLabelShownInMenus)
{
    struct Case {
        Ov_Slot_Key key;
        Ov_Value short_label;
        Ov_Value label;
        const char* expected_short_label;  // null: stays as it was
        const char* expected_label;
    };
    const Case cases[] = {
        {Ov_SELECTIVE_UNDO_METHOD, Ov_Value(0), Ov_Value("Move"), nullptr, "Undo Move"},
        {Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(0), Ov_Value("Move"), nullptr, "Repeat Move"},
        {Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(0), Ov_Value("Move"), nullptr, "Repeat Move"},
        {Ov_SELECTIVE_UNDO_METHOD, Ov_Value("S"), Ov_Value("Move"), "Undo S", "Move"},
        {Ov_SELECTIVE_UNDO_METHOD, Ov_Value(0), Ov_Value(12), nullptr, nullptr},  // no text: left alone
    };
    for (const Case& c : cases) {
        Ov_Object command = Ov_Command.Create();
        command.Set(Ov_SHORT_LABEL, c.short_label).Set(Ov_LABEL, c.label);
        modify_label_name(command, c.key);
        if (c.expected_short_label)
            EXPECT_EQ(Ov_String(command.Get(Ov_SHORT_LABEL)), c.expected_short_label);
        else
            EXPECT_EQ(command.Get(Ov_SHORT_LABEL), c.short_label);
        if (c.expected_label)
            EXPECT_EQ(Ov_String(command.Get(Ov_LABEL)), c.expected_label);
        else
            EXPECT_EQ(command.Get(Ov_LABEL), c.label);
    }
    // A key outside the selective undo and repeat methods has no prefix, and is a fatal error
    // rather than a label left unchanged.
    EXPECT_OV_FATAL(modify_label_name(Ov_Command.Create(), Ov_UNDO_METHOD),
                    ov_test::Fatal_Text("Bad slot in modify_label_name"));
}

TEST_F(Command_Chain, ChainMethodOfACopyRunsBottomUpWithItsTraceLines)
{
    Ov_Object top = Logging_Command("top");
    top.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(log_selective_undo));
    Ov_Object low = Logging_Command("low", top);  // no selective undo method
    // The call is given the top and must find low below it, which needs the child link.
    Ov_Link_To_Implementation_Parent(low);
    Ov_Command_Trace_Test = Trace_All;
    testing::internal::CaptureStdout();
    Ov_Object copy = Ov_Call_Chain_Method(top, Ov_SELECTIVE_UNDO_METHOD, true, Ov_No_Value, Ov_No_Value, true);
    std::string trace = testing::internal::GetCapturedStdout();
    // low has no such method, so it is passed over without ending the run. The logged label
    // already has its prefix, so relabelling comes before the method is called.
    EXPECT_THAT(events, ElementsAre("selective-undo Undo top"));
    EXPECT_NE(copy, top);
    EXPECT_EQ(Label_Of(copy), "Undo top");
    EXPECT_EQ(Label_Of(top), "top");
    // Copying goes from the top down and execution from the bottom up, so top comes first in one
    // pair of lines and last in the other. Copies get generated names, hence the patterns.
    EXPECT_THAT(trace, MatchesRegex("  Copying command obj <top> to <(Ov_Command_[0-9]+)>\n"
                                    "  Copying command obj <low> to <(Ov_Command_[0-9]+)>\n"
                                    "%%Executing Ov_SELECTIVE_UNDO_METHOD of <Ov_Command_[0-9]+> but no method\n"
                                    "%%Executing Ov_SELECTIVE_UNDO_METHOD of <Ov_Command_[0-9]+>=log_selective_undo\n"));

    // Repeat on new hands the new selection and value to every command of the chain.
    Ov_Command_Trace_Test = nullptr;
    low.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(log_repeat_new));
    top.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(log_repeat_new));
    events.clear();
    // With both flags false the originals themselves run, and their labels stay without a prefix.
    Ov_Call_Chain_Method(top, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, false, Ov_Value(3), Ov_Value("v"), false);
    EXPECT_THAT(events, ElementsAre("repeat-new low 3 v", "repeat-new top 3 v"));
}

// A method of the wrong type is fatal here, whereas a DO_METHOD of the wrong type merely keeps the
// command from being executed.
TEST_F(Command_Chain, ChainMethodOfAnotherTypeEndsTheProgram)
{
    Ov_Object command = Logging_Command("C");
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(log_do));
    EXPECT_OV_FATAL(Ov_Call_Chain_Method(command, Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, false, Ov_No_Value,
                                         Ov_No_Value, false),
                    ov_test::Fatal_Text_After("** Tried to assign a Ov_Selective_Repeat_New_Method method with a non "
                                              "Ov_Selective_Repeat_New_Method wrapper: log_do\n"));
}

}  // namespace
