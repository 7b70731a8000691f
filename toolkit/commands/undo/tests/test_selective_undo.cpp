// Selective undo, repeat and repeat on new of any entry of a multiple handler's history, and
// the handler-level tests that decide whether they are offered.

#include "Command_Test.h"
#include "commands/undo/Ov_Command_Chain.h"
#include "commands/undo/Ov_Selective_Undo.h"

using ::testing::ElementsAre;

namespace {

using namespace command_test;

class Selective_Undo : public Command_Test {
protected:
    Selective_Undo() { handler = Handler_Of_Kind(Ov_Multiple_Undo_Object); }

    // Executes a command labelled `label` over a child; both log every selective operation.
    Ov_Object Run(const char* label)
    {
        Ov_Object command = Selective_Command(label);
        Ov_Execute_Command(Selective_Command("child", command), interactor);
        return command;
    }

    static Ov_Object Selective_Command(const char* label, const Ov_Object& parent = Ov_Object())
    {
        Ov_Object command = Logging_Command(label, parent);
        command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(log_selective_undo));
        command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(log_repeat));
        command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(log_repeat_new));
        return command;
    }

    Ov_Object Call(Ov_Slot_Key key, const Ov_Object& entry)
    {
        Ov_Handler_Selective_Undo_Method method = handler.Get(key);
        return method(handler, entry);
    }

    bool Allowed(Ov_Slot_Key key, const Ov_Object& entry)
    {
        Ov_Selective_Allowed_Method method = handler.Get(key);
        return method(entry);
    }

    bool New_Allowed(const Ov_Object& entry)
    {
        Ov_Selective_New_Allowed_Method method = handler.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED);
        return method(entry, Ov_No_Value, Ov_No_Value);
    }

    Ov_Object handler;
};

TEST_F(Selective_Undo, SelectiveUndoPushesARelabelledCopyAndKeepsTheEntry)
{
    Run("1");
    Run("2");
    Run("3");
    Perform(handler, Ov_PERFORM_UNDO);  // something to redo, which the selective undo ends
    Ov_Object undone = handler.Get_Object(Ov_LAST_UNDONE_COMMAND);
    Ov_Object first = Entry(handler, 1);
    events.clear();
    testing::internal::CaptureStderr();
    Ov_Object copy = Call(Ov_SELECTIVE_UNDO_METHOD, first);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(events, ElementsAre("selective-undo child", "selective-undo Undo 1"));
    EXPECT_THAT(History(handler), ElementsAre("Undo 1", "2", "1"));
    EXPECT_EQ(Entry(handler, 0), copy);
    EXPECT_EQ(Entry(handler, 2), first);
    EXPECT_EQ(Label_Of(first), "1");
    EXPECT_NE(copy.Get_Object(Ov_IMPLEMENTATION_CHILD), first.Get_Object(Ov_IMPLEMENTATION_CHILD));
    EXPECT_EQ(int(handler.Get(Ov_LAST_UNDONE_COMMAND)), 0);
    EXPECT_FALSE(undone.Is_Valid());

    // A copy of a copy is a copy like any other: the copy just made can be repeated.
    testing::internal::CaptureStderr();
    Call(Ov_SELECTIVE_REPEAT_SAME_METHOD, copy);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(History(handler), ElementsAre("Repeat Undo 1", "Undo 1", "2", "1"));
}

TEST_F(Selective_Undo, ShortLabelIsTheOneRelabelled)
{
    Ov_Object command = Run("1");
    Ov_Object entry = Entry(handler, 0);
    entry.Set(Ov_SHORT_LABEL, "S");
    Ov_Object copy = Call(Ov_SELECTIVE_REPEAT_SAME_METHOD, entry);
    EXPECT_EQ(Ov_String(copy.Get(Ov_SHORT_LABEL)), "Repeat S");
    EXPECT_EQ(Label_Of(copy), "1");
    EXPECT_EQ(Label_Of(command), "1");
}

TEST_F(Selective_Undo, RepeatOnNewHandsTheSelectionAndValueToTheWholeChain)
{
    Run("1");
    Ov_Handler_Selective_Repeat_New_Method repeat = handler.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD);
    events.clear();
    Ov_Object copy = repeat(handler, Entry(handler, 0), Ov_Value(4), Ov_Value("v"));
    EXPECT_THAT(events, ElementsAre("repeat-new child 4 v", "repeat-new Repeat 1 4 v"));
    EXPECT_THAT(History(handler), ElementsAre("Repeat 1", "1"));
}

// A command run below a parent, not from the history, is run on a copy that is not recorded.
TEST_F(Selective_Undo, CommandWithAParentIsRunButNotRecorded)
{
    Ov_Object parent = Selective_Command("P");
    Ov_Object child = Selective_Command("C", parent);
    Ov_Object copy = Call(Ov_SELECTIVE_UNDO_METHOD, child);
    EXPECT_THAT(events, ElementsAre("selective-undo C", "selective-undo P"));
    EXPECT_EQ(Label_Of(copy), "C");
    EXPECT_FALSE(handler.Get(Ov_COMMAND).Is_Valid());
    copy.Destroy();
}

TEST_F(Selective_Undo, AbortedRepeatRunsNothingAboveAndRecordsNothing)
{
    Run("1");
    Ov_Object entry = Entry(handler, 0);
    Ov_Object child = entry.Get_Object(Ov_IMPLEMENTATION_CHILD);
    child.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(abort_do));
    child.Set(Ov_COMMAND_IS_ABORTING, true, Ov_SET_MAY_CREATE);  // left from before: the copy starts afresh
    entry.Set(Ov_SHORT_LABEL, "1");
    events.clear();
    EXPECT_FALSE(Call(Ov_SELECTIVE_REPEAT_SAME_METHOD, entry).Is_Valid());
    EXPECT_THAT(events, ElementsAre("abort child"));
    EXPECT_THAT(History(handler), ElementsAre("1"));
    // Repeating the same entry without the abort is recorded as usual.
    child.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(log_repeat));
    events.clear();
    EXPECT_TRUE(Call(Ov_SELECTIVE_REPEAT_SAME_METHOD, entry).Is_Valid());
    EXPECT_THAT(events, ElementsAre("repeat child", "repeat 1"));
    EXPECT_THAT(History(handler), ElementsAre("1", "1"));
}

TEST_F(Selective_Undo, HighestCommandWithTheMethodDecidesAndAnyAboveMayVeto)
{
    Ov_Object top = Logging_Command("top");
    Ov_Object low = Selective_Command("low", top);
    Ov_Link_To_Implementation_Parent(low);
    // The top has no method: the low command decides (its standard test: nothing modified).
    EXPECT_TRUE(Allowed(Ov_SELECTIVE_UNDO_ALLOWED, top));
    EXPECT_TRUE(Allowed(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, top));
    EXPECT_TRUE(New_Allowed(top));
    // The top vetoes.
    top.Set(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_False));
    top.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Selective_New_Allowed_Return_False));
    EXPECT_FALSE(Allowed(Ov_SELECTIVE_UNDO_ALLOWED, top));
    EXPECT_FALSE(New_Allowed(top));
    // A top with the method decides without looking below, where everything refuses.
    top.Set(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_True));
    top.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(log_selective_undo));
    low.Set(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_False));
    EXPECT_TRUE(Allowed(Ov_SELECTIVE_UNDO_ALLOWED, top));
    // A chain without the method refuses, and so does no entry at all.
    low.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, 0);
    EXPECT_FALSE(Allowed(Ov_SELECTIVE_REPEAT_SAME_ALLOWED, top));
    EXPECT_FALSE(Allowed(Ov_SELECTIVE_UNDO_ALLOWED, Ov_Object()));
    Ov_Object destroyed = Logging_Command("destroyed");
    destroyed.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(log_selective_undo));
    Ov_Object kept = destroyed;
    destroyed.Destroy();
    EXPECT_FALSE(Allowed(Ov_SELECTIVE_UNDO_ALLOWED, kept));
}

TEST_F(Selective_Undo, AllowedTestOfAnotherTypeEndsTheProgram)
{
    Ov_Object command = Selective_Command("C");
    command.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Selective_Allowed_Return_True));
    EXPECT_OV_FATAL(New_Allowed(command),
                    ov_test::Fatal_Text_After("** Tried to assign a Ov_Selective_New_Allowed_Method method with a non "
                                              "Ov_Selective_New_Allowed_Method wrapper: "
                                              "Ov_Selective_Allowed_Return_True\n"));
}

}  // namespace
