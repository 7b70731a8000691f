// Undo and Redo through the window's history, and To Top and To Bottom with their undo.

#include "Editing_Test.h"
#include "Winapi_Test_State.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "commands/editing/Ov_Undo_Restack_Commands.h"

using namespace editing_test;

namespace {

using Undo_Restack_Commands = Editing_Test;

// The selection is given as p4, p2, against the stacking order, yet p2 must stay before p4. From
// p1 p2 p3 p4, moving to the top leaves p1 p3 and appends p2 p4; moving to the bottom puts p2 p4
// ahead of p1 p3.
TEST_F(Undo_Restack_Commands, ToTopAndToBottomKeepTheObjectsOrderAndUndoRestoresIt)
{
    struct Case {
        const Ov_Object* prototype;
        Names after;
    };
    const Case cases[] = {
        {&To_Top_Objects_Command, {"p1", "p3", "p2", "p4"}},
        {&To_Bottom_Objects_Command, {"p2", "p4", "p1", "p3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prototype->Get_Name());
        Select({p4, p2});
        Ov_Object command = Command_Of(*c.prototype);
        Run(command);
        EXPECT_EQ(Parts(), c.after);
        EXPECT_EQ(command.Get(Ov_VALUE), 2);
        Undo();
        EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
        Redo();
        EXPECT_EQ(Parts(), c.after);
        // Puts the original order back, since the next case starts from the same four parts.
        Undo();
    }
}

// Moving all the parts changes no order. The second command then moves p2, p3 and p4 below p1,
// again in stacking order though p3 was selected last, and one Undo takes back that move alone.
TEST_F(Undo_Restack_Commands, ToTopOfAllButTheBackmostAndUndo)
{
    Select({p1, p2, p3, p4});
    Run(Command_Of(To_Top_Objects_Command));
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    Select({p2, p4, p3});
    Run(Command_Of(To_Bottom_Objects_Command));
    EXPECT_EQ(Parts(), (Names{"p2", "p3", "p4", "p1"}));
    Undo();
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
}

TEST_F(Undo_Restack_Commands, TheUndoCommandUndoesTheHeadEntryAndIsNeverRecorded)
{
    Select({p2});
    Run(Command_Of(Delete_Objects_Command));
    ASSERT_EQ(History().size(), 1u);
    // Both commands are made once and kept, so the later reads of ACTIVE show that it follows the
    // history as entries are undone and redone.
    Ov_Object undo = Command_Of(Undo_Command);
    Ov_Object redo = Command_Of(Redo_Command);
    EXPECT_EQ(undo.Get(Ov_ACTIVE), true);
    EXPECT_EQ(redo.Get(Ov_ACTIVE), false);
    Run(undo);
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    // An empty history shows both that the delete entry has left it and that running the Undo
    // command added none.
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(redo.Get(Ov_ACTIVE), true);
    Run(redo);
    EXPECT_EQ(Parts(), (Names{"p1", "p3", "p4"}));
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(Undo_Restack_Commands, AnUndoItemMadeBeforeItsWindowBecomesActiveOnceItFindsTheHandler)
{
    // As a menu bar built before it is put in its window: nothing leads to a handler yet.
    Ov_Object menu = ROOT.Create("menu");
    Ov_Object undo = Undo_Command.Create();
    undo.Set(Ov_SAVED_OLD_OWNER, menu, Ov_SET_MAY_CREATE);
    EXPECT_EQ(undo.Get(Ov_ACTIVE), false);
    Select({p2});
    Run(Command_Of(Delete_Objects_Command));
    // The history now has an entry, but the menu still names no window, so the item cannot reach
    // it and stays inactive.
    EXPECT_EQ(undo.Get(Ov_ACTIVE), false);
    menu.Set(Ov_WINDOW, window, Ov_SET_MAY_CREATE);
    EXPECT_EQ(undo.Get(Ov_ACTIVE), true);
    undo.Destroy();
    menu.Destroy();
}

// The refusal shows in three places: one more beep, the command's abort flag set, and a history
// still empty.
TEST_F(Undo_Restack_Commands, UndoWithNothingToUndoBeepsAndAborts)
{
    int beeps = Winapi_Beep_Count();
    Ov_Object undo = Command_Of(Undo_Command);
    EXPECT_EQ(undo.Get(Ov_ACTIVE), false);
    Run(undo);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(undo.Get(Ov_COMMAND_IS_ABORTING), true);
    EXPECT_TRUE(History().empty());
}

}  // namespace
