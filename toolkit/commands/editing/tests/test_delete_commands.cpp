// Clear, Clear All and Cut: the objects leave the group and come back exactly where they
// were on undo, the selection and the clipboard follow, and a command with nothing to work
// on beeps and records nothing.

#include "Editing_Test.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/editing/Ov_Delete_Commands.h"
#include "commands/editing/Ov_Editing_Commands.h"

using namespace editing_test;

namespace {

using Delete_Commands = Editing_Test;

TEST_F(Delete_Commands, UndoPutsDeletedPartsBackInTheirPlacesAndSelectsThem)
{
    // One row is one selection with the parts left after the delete and the names selected after
    // the undo. The pointers name the fixture's four parts, so a row can list them in an order of
    // its own.
    struct Case {
        std::vector<Ov_Object*> selected;
        Names after_delete;
        Names selected_after_undo;
    };
    // The first row selects p3 before p2 yet expects "p2", "p3" after the undo, so the restored
    // selection follows the stacking order and not the order of selecting. It also removes two
    // neighbours, so p2 cannot be placed against p3 until p3 is back. The last row takes both ends
    // of the order at once.
    const Case cases[] = {
        {{&p3, &p2}, {"p1", "p4"}, {"p2", "p3"}},
        {{&p4}, {"p1", "p2", "p3"}, {"p4"}},
        {{&p1, &p4}, {"p2", "p3"}, {"p1", "p4"}},
    };
    // The rows share one group and one history, so each has to hand the group on with all four
    // parts in place.
    for (const Case& c : cases) {
        std::vector<Ov_Object> chosen;
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (Ov_Object* object : c.selected)
            list.Add(Ov_Value(object->To_Wrapper()));
        widget.Set(Ov_VALUE, Ov_Value(list.To_Wrapper()));
        Ov_Object clear = Command_Of(Delete_Objects_Command);
        Run(clear);
        EXPECT_EQ(Parts(), c.after_delete);
        EXPECT_EQ(Selected(), Names{});
        // After the run the command's VALUE holds the number of objects deleted, for example 2 for
        // the first row.
        EXPECT_EQ(clear.Get(Ov_VALUE), int(c.selected.size()));
        Undo();
        EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
        EXPECT_EQ(Selected(), c.selected_after_undo);
        Redo();
        EXPECT_EQ(Parts(), c.after_delete);
        // Takes back the redo so that the next row starts from p1 to p4 again.
        Undo();
    }
}

TEST_F(Delete_Commands, UndoOfClearAllRestoresTheSelectionBeforeOrSelectsAll)
{
    Select({p1});
    Run(Command_Of(Delete_All_Objects_Command));
    EXPECT_EQ(Parts(), Names{});
    Undo();
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    EXPECT_EQ(Selected(), Names{"p1"});

    // The undo above left p1 selected. Without this line the second half would again have a
    // selection to restore, and the case that falls back to selecting all four parts would not be
    // reached.
    Select({});
    Run(Command_Of(Delete_All_Objects_Command));
    Undo();
    EXPECT_EQ(Selected(), (Names{"p1", "p2", "p3", "p4"}));
}

TEST_F(Delete_Commands, CutUndoRestoresTheClipboardAndRedoFillsItAfresh)
{
    // The command gets a clipboard of its own in place of the global one. It starts out holding
    // p4, so the undo has an earlier content to bring back.
    Ov_Object clipboard = ROOT.Create();
    clipboard.Add(Ov_VALUE, Value_Of({p4}));
    Select({p2});
    Ov_Object cut = Command_Of(Cut_Objects_Command);
    cut.Set(Ov_CLIPBOARD, clipboard);
    Run(cut);
    Ov_Objects first = Ov_Objects_In(clipboard.Get(Ov_VALUE));
    ASSERT_EQ(first.size(), 1u);
    // The clipboard holds a copy, not p2 itself: a different object that keeps p2's left edge of
    // 40 without an offset and belongs to no group.
    EXPECT_FALSE(first[0] == p2);
    EXPECT_EQ(int(first[0].Get(Ov_LEFT)), 40);
    EXPECT_FALSE(first[0].Get_Owner().Is_Valid());

    Undo();
    EXPECT_EQ(Names_In(clipboard.Get(Ov_VALUE)), Names{"p4"});
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
    Redo();
    Ov_Objects again = Ov_Objects_In(clipboard.Get(Ov_VALUE));
    ASSERT_EQ(again.size(), 1u);
    // Redo copies p2 anew instead of putting the first copy back, so the two handles must differ.
    EXPECT_FALSE(again[0] == first[0]);
    EXPECT_EQ(Parts(), (Names{"p1", "p3", "p4"}));
    clipboard.Destroy();
}

TEST_F(Delete_Commands, WithNothingSelectedClearBeepsOnceAndRecordsNothing)
{
    // Only the difference counts, since the counter may already stand above zero when the test
    // starts.
    int beeps = Winapi_Beep_Count();
    Run(Command_Of(Delete_Objects_Command));
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
}

TEST_F(Delete_Commands, SelectiveUndoAddsThePartsOnTopAndIsNotOfferedTwice)
{
    Select({p1, p2});
    Run(Command_Of(Delete_Objects_Command));
    ASSERT_EQ(History().size(), 1u);
    Ov_Object entry = History()[0];
    ASSERT_TRUE(handler_selective_undo_allowed(entry));
    // The method is read from the history's slot and called directly. It returns the new entry
    // that stands for the selective undo, which the checks below need.
    Ov_Handler_Selective_Undo_Method selective_undo = history.Get(Ov_SELECTIVE_UNDO_METHOD);
    Ov_Object undone = selective_undo(history, entry);
    Settle();
    ASSERT_TRUE(undone.Is_Valid());
    // An ordinary undo would give p1, p2, p3, p4. The selective one adds the parts at the end,
    // which is the front of the stacking order.
    EXPECT_EQ(Parts(), (Names{"p3", "p4", "p1", "p2"}));
    EXPECT_EQ(Selected(), (Names{"p1", "p2"}));

    // The objects are shown again: neither entry may undo them selectively now. Delete them
    // once more and the entry that was itself a selective undo still refuses.
    Select({p1, p2});
    Run(Command_Of(Delete_Objects_Command));
    EXPECT_FALSE(Ov_Delete_Selective_Undo_Allowed(undone));
    EXPECT_FALSE(handler_selective_undo_allowed(undone));
    // The first entry is allowed again because its objects p1 and p2 have just been deleted once
    // more, so there is something to bring back.
    EXPECT_TRUE(handler_selective_undo_allowed(entry));
}

TEST_F(Delete_Commands, ClearAllGreysWhenAPartIsGivenOrSetsTheFlag)
{
    // The command a menu holds keeps its ACTIVE formula cached between the reads.
    Ov_Object clear_all = Command_Of(Delete_All_Objects_Command);
    EXPECT_TRUE(clear_all.Get(Ov_ACTIVE).Is_Valid());
    Ov_Object flags = ROOT.Create();
    flags.Add(Ov_CLEAR_INACTIVE, true);
    // The slot is created on p3 here, and nothing is selected: Clear All looks at the parts of the
    // group, so a flag on one of them is enough.
    p3.Set(Ov_INACTIVE_COMMANDS, flags, Ov_SET_MAY_CREATE);
    EXPECT_FALSE(clear_all.Get(Ov_ACTIVE).Is_Valid());
    // Only the flags object changes now, not p3. The cached formula must therefore depend on the
    // flag inside that object as well as on p3's slot.
    flags.Set(Ov_CLEAR_INACTIVE, false);
    EXPECT_TRUE(clear_all.Get(Ov_ACTIVE).Is_Valid());
    flags.Set(Ov_CLEAR_INACTIVE, true);
    EXPECT_FALSE(clear_all.Get(Ov_ACTIVE).Is_Valid());
    // The flag is still true at this point, so it is the removal of the flags object from p3 alone
    // that makes the command active again.
    p3.Set(Ov_INACTIVE_COMMANDS, Ov_Object());
    EXPECT_TRUE(clear_all.Get(Ov_ACTIVE).Is_Valid());
    clear_all.Destroy();
    flags.Destroy();
}

}  // namespace
