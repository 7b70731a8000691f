// The single and multiple undo handlers: what they record, undo and redo, what their allowed
// formulas show, and that an entry leaving the record for good is destroyed with its chain.

#include "Command_Test.h"
#include "commands/undo/Ov_Undo_Handlers.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using namespace command_test;

// Tests take entries from the handler, not from the result of Run, because what is recorded need
// not be the command that was executed.
class Undo_Handlers : public Command_Test {
protected:
    // Executes a logging command labelled `label` (with a logging child below it) in the
    // window, and gives the command.
    Ov_Object Run(const char* label)
    {
        Ov_Object command = Logging_Command(label);
        // The child is the one executed, with the labelled command as its parent. One Run
        // therefore leaves one entry that is a chain of two, and the child's event comes before
        // the parent's.
        Ov_Execute_Command(Logging_Command("child", command), interactor);
        return command;
    }

    // The allowed slots give the entry that would be acted on, not a bool, so a test can check
    // which one it is.
    static Ov_Object Allowed(const Ov_Object& handler, Ov_Slot_Key key) { return Ov_Object(handler.Get(key)); }
};

TEST_F(Undo_Handlers, MultipleHandlerKeepsNewestFirstAndRedoesTheLastUndone)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Run("1");
    Run("2");
    Run("3");
    EXPECT_THAT(History(handler), ElementsAre("3", "2", "1"));
    Ov_Object third = Entry(handler, 0);
    EXPECT_EQ(Allowed(handler, Ov_UNDO_ALLOWED), third);
    EXPECT_FALSE(handler.Get(Ov_REDO_ALLOWED).Is_Valid());

    events.clear();
    // Undo takes the newest entry off the history and keeps it in LAST_UNDONE_COMMAND, where redo
    // finds it.
    Perform(handler, Ov_PERFORM_UNDO);
    EXPECT_THAT(events, ElementsAre("undo child", "undo 3"));
    EXPECT_THAT(History(handler), ElementsAre("2", "1"));
    EXPECT_EQ(handler.Get_Object(Ov_LAST_UNDONE_COMMAND), third);
    EXPECT_EQ(Allowed(handler, Ov_UNDO_ALLOWED), Entry(handler, 0));
    EXPECT_EQ(Allowed(handler, Ov_REDO_ALLOWED), third);

    events.clear();
    // Redo puts the very same object back at the front and sets LAST_UNDONE_COMMAND to 0, so a
    // second redo has nothing to act on.
    Perform(handler, Ov_PERFORM_REDO);
    EXPECT_THAT(events, ElementsAre("redo child", "redo 3"));
    EXPECT_THAT(History(handler), ElementsAre("3", "2", "1"));
    EXPECT_EQ(Entry(handler, 0), third);
    EXPECT_EQ(int(handler.Get(Ov_LAST_UNDONE_COMMAND)), 0);
    EXPECT_EQ(Allowed(handler, Ov_UNDO_ALLOWED), third);
    EXPECT_FALSE(handler.Get(Ov_REDO_ALLOWED).Is_Valid());
}

TEST_F(Undo_Handlers, OnlyTheLastUndoneEntryCanBeRedone)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Run("1");
    Run("2");
    Run("3");
    Ov_Object third = Entry(handler, 0);
    // Held separately, because the child can no longer be reached through its parent once that is
    // destroyed.
    Ov_Object third_child = third.Get_Object(Ov_IMPLEMENTATION_CHILD);
    Perform(handler, Ov_PERFORM_UNDO);
    // There is room for one undone entry. The first undo puts 3 there, the second replaces it with
    // 2 and destroys 3, so the redo below gives 2, 1 and not 3, 2, 1.
    Perform(handler, Ov_PERFORM_UNDO);
    EXPECT_FALSE(third.Is_Valid());
    EXPECT_FALSE(third_child.Is_Valid());
    Perform(handler, Ov_PERFORM_REDO);
    EXPECT_THAT(History(handler), ElementsAre("2", "1"));
    EXPECT_FALSE(handler.Get(Ov_REDO_ALLOWED).Is_Valid());
}

TEST_F(Undo_Handlers, NewCommandAfterAnUndoDestroysTheUndoneEntry)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Run("1");
    Ov_Object first = Entry(handler, 0);
    // The only entry moves from the history to LAST_UNDONE_COMMAND, so there is nothing to undo
    // but it still exists.
    Perform(handler, Ov_PERFORM_UNDO);
    EXPECT_THAT(History(handler), IsEmpty());
    EXPECT_FALSE(handler.Get(Ov_UNDO_ALLOWED).Is_Valid());
    // A new command ends the chance to redo, and the undone entry is then in neither place and
    // goes.
    Run("2");
    EXPECT_FALSE(first.Is_Valid());
    EXPECT_THAT(History(handler), ElementsAre("2"));
    EXPECT_FALSE(handler.Get(Ov_REDO_ALLOWED).Is_Valid());
}

TEST_F(Undo_Handlers, SameCommandRegisteredTwiceIsRecordedTwiceIndependently)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Ov_Object command = Logging_Command("C");
    Ov_Execute_Command(command, interactor);
    Ov_Execute_Command(command, interactor);
    EXPECT_THAT(History(handler), ElementsAre("C", "C"));
    // Two distinct objects are needed: if both places held one object, destroying one entry would
    // destroy the other too.
    EXPECT_NE(Entry(handler, 0), Entry(handler, 1));
}

// A list shared with another holder, as a menu of the history would, is copied before it
// changes, and the holder keeps what it had.
TEST_F(Undo_Handlers, HistorySharedElsewhereIsCopiedBeforeItChanges)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Run("1");
    // This second holder of the handler's list makes a change in place visible: its length would
    // become 2 after the next command.
    Ov_Value_List shown(handler.Get(Ov_COMMAND));
    Run("2");
    EXPECT_EQ(shown.Length(), 1);
    EXPECT_THAT(History(handler), ElementsAre("2", "1"));
    Perform(handler, Ov_PERFORM_UNDO);
    EXPECT_THAT(History(handler), ElementsAre("1"));
}

TEST_F(Undo_Handlers, SingleHandlerUndoesAndRedoesItsOneEntryUntilTheNext)
{
    Ov_Object handler = Handler_Of_Kind(Ov_Single_Undo_Object);
    // The single handler has no such slot. Its one entry stays in Ov_COMMAND whether it was last
    // undone or redone.
    EXPECT_EQ(handler.Get(Ov_LAST_UNDONE_COMMAND, Ov_GET_ERROR_VALUE).Get_Tag(), Ov_MISSING_SLOT_ERROR_TAG);
    EXPECT_FALSE(handler.Get(Ov_UNDO_ALLOWED).Is_Valid());
    Run("1");
    Ov_Object first = handler.Get_Object(Ov_COMMAND);
    EXPECT_EQ(Label_Of(first), "1");
    EXPECT_EQ(Allowed(handler, Ov_UNDO_ALLOWED), first);
    // Undo and redo are both offered at once, as the handler shows the same entry for either.
    EXPECT_EQ(Allowed(handler, Ov_REDO_ALLOWED), first);
    events.clear();
    Perform(handler, Ov_PERFORM_UNDO);
    Perform(handler, Ov_PERFORM_REDO);
    EXPECT_THAT(events, ElementsAre("undo child", "undo 1", "redo child", "redo 1"));
    EXPECT_EQ(handler.Get_Object(Ov_COMMAND), first);

    Ov_Object first_child = first.Get_Object(Ov_IMPLEMENTATION_CHILD);
    // The next command replaces the entry, and the replaced one is destroyed together with its
    // child.
    Run("2");
    EXPECT_FALSE(first.Is_Valid());
    EXPECT_FALSE(first_child.Is_Valid());
    EXPECT_EQ(Label_Of(Allowed(handler, Ov_UNDO_ALLOWED)), "2");
}

TEST_F(Undo_Handlers, DestroyedHandlerTakesItsEntriesWithIt)
{
    for (const Ov_Object* kind : {&Ov_Multiple_Undo_Object, &Ov_Single_Undo_Object}) {
        Ov_Object handler = Handler_Of_Kind(*kind);
        Run("1");
        Run("2");
        // This is entry 2, the newest, for both kinds of handler.
        Ov_Object kept = Ov_Object(handler.Get(Ov_UNDO_ALLOWED));
        Ov_Object kept_child = kept.Get_Object(Ov_IMPLEMENTATION_CHILD);
        Ov_Object undone;
        if (*kind == Ov_Multiple_Undo_Object) {
            // Moves 2 to LAST_UNDONE_COMMAND and leaves 1 in the history, so that destroying the
            // handler is checked for both places. The child kept above belongs to 2. For the
            // single handler, undone stays an empty handle.
            Perform(handler, Ov_PERFORM_UNDO);
            undone = kept;
            kept = Ov_Object(handler.Get(Ov_UNDO_ALLOWED));
        }
        handler.Destroy();
        EXPECT_FALSE(kept.Is_Valid());
        EXPECT_FALSE(kept_child.Is_Valid());
        EXPECT_FALSE(undone.Is_Valid());
    }
}

TEST_F(Undo_Handlers, UndoOrRedoWithNothingToActOnEndsTheProgram)
{
    // One handler kind, the operation asked of it and the fatal message expected.
    struct Case {
        const Ov_Object* kind;
        Ov_Slot_Key perform;
        const char* message;
    };
    const Case cases[] = {
        {&Ov_Single_Undo_Object, Ov_PERFORM_UNDO, "No last command to undo for Single Undo Handler"},
        {&Ov_Single_Undo_Object, Ov_PERFORM_REDO, "No last command to Redo for Single Redo Handler"},
        {&Ov_Multiple_Undo_Object, Ov_PERFORM_UNDO, "Command list is empty for Multiple Undo Handler"},
        {&Ov_Multiple_Undo_Object, Ov_PERFORM_REDO, "No last command to Redo for Multiple Redo Handler"},
    };
    for (const Case& c : cases) {
        // A new handler without any command run, so it has neither an entry nor an undone one.
        Ov_Object handler = c.kind->Create();
        EXPECT_OV_FATAL(Perform(handler, c.perform), ov_test::Fatal_Text(c.message));
    }
    // An undo that emptied the history leaves nothing more to undo.
    Ov_Object handler = Handler_Of_Kind(Ov_Multiple_Undo_Object);
    Run("1");
    Perform(handler, Ov_PERFORM_UNDO);
    // Entry 1 now waits in LAST_UNDONE_COMMAND, which undo does not look at: only the history
    // counts.
    EXPECT_OV_FATAL(Perform(handler, Ov_PERFORM_UNDO),
                    ov_test::Fatal_Text("Command list is empty for Multiple Undo Handler"));
}

}  // namespace
