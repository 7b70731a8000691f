// Copy, Paste and Duplicate: the clipboard's contents before and after, independent pasted
// sets, the selection on undo, and duplicates placed 10 units from their originals on every
// repeat.

#include "Editing_Test.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/editing/Ov_Copy_Paste_Commands.h"
#include "commands/editing/Ov_Editing_Commands.h"

using namespace editing_test;

namespace {

// Gives each test a clipboard object of its own, so that no contents carry over from one test to
// another.
class Copy_Paste_Commands : public Editing_Test {
protected:
    Copy_Paste_Commands()
    {
        clipboard = ROOT.Create("test_clipboard");
        // The slot starts as an empty list, which the test of pasting from an empty clipboard
        // relies on.
        clipboard.Add(Ov_VALUE, Value_Of({}));
    }
    // Runs before the base destructors, so the clipboard goes while the history and the window
    // still exist.
    ~Copy_Paste_Commands() override { clipboard.Destroy(); }

    Ov_Object With_Clipboard(const Ov_Object& prototype)
    {
        Ov_Object command = Command_Of(prototype);
        // Set on the command instance itself, so copy and paste commands made here share the
        // fixture's clipboard.
        command.Set(Ov_CLIPBOARD, clipboard, Ov_SET_MAY_CREATE);
        return command;
    }
    static std::vector<int> Place_Of(const Ov_Object& object, std::initializer_list<Ov_Slot_Key> keys)
    {
        std::vector<int> numbers;
        for (Ov_Slot_Key key : keys)
            numbers.push_back(int(object.Get(key)));
        return numbers;
    }

    Ov_Object clipboard;
};

TEST_F(Copy_Paste_Commands, UndoOfCopyGivesTheClipboardBackItsContents)
{
    clipboard.Set(Ov_VALUE, Value_Of({p4}));
    // Selected front to back on purpose: the copies are expected at 10 and then 40, the places of
    // p1 and p2, so they follow the stacking order and not the order of selection.
    Select({p2, p1});
    Ov_Object copy = With_Clipboard(Copy_Objects_Command);
    Run(copy);
    Ov_Objects copies = Ov_Objects_In(clipboard.Get(Ov_VALUE));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(int(copies[0].Get(Ov_LEFT)), 10);
    EXPECT_EQ(int(copies[1].Get(Ov_LEFT)), 40);
    EXPECT_EQ(copy.Get(Ov_VALUE), 2);
    Undo();
    EXPECT_EQ(Names_In(clipboard.Get(Ov_VALUE)), Names{"p4"});
    EXPECT_EQ(Parts(), (Names{"p1", "p2", "p3", "p4"}));
}

TEST_F(Copy_Paste_Commands, TwoPastesGiveIndependentSetsAndUndoReselects)
{
    Select({p1});
    Run(With_Clipboard(Copy_Objects_Command));
    // Moves the selection away from the copied object. The pasted left edge of 10 is then p1's,
    // where p3 would give 70.
    Select({p3});
    Run(With_Clipboard(Paste_Objects_Command));
    Ov_Objects first = Ov_Objects_In(widget.Get(Ov_VALUE));
    Run(With_Clipboard(Paste_Objects_Command));
    Ov_Objects second = Ov_Objects_In(widget.Get(Ov_VALUE));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(first[0] == second[0]);
    EXPECT_EQ(first[0].Get_Owner(), group);
    EXPECT_EQ(second[0].Get_Owner(), group);
    EXPECT_EQ(int(second[0].Get(Ov_LEFT)), 10);
    EXPECT_EQ(Ov_Objects_In(clipboard.Get(Ov_VALUE)).size(), 1u);
    // The clipboard's own copy stays outside any group, because each paste adds a further copy and
    // leaves this one for the next.
    EXPECT_FALSE(Ov_Objects_In(clipboard.Get(Ov_VALUE))[0].Get_Owner().Is_Valid());

    Undo();
    EXPECT_FALSE(second[0].Get_Owner().Is_Valid());
    EXPECT_TRUE(first[0].Get_Owner() == group);
    EXPECT_EQ(Ov_Objects_In(widget.Get(Ov_VALUE)), first);
    Redo();
    // Redo must bring back the very objects that undo took out, not fresh copies.
    EXPECT_EQ(second[0].Get_Owner(), group);
    EXPECT_EQ(Ov_Objects_In(widget.Get(Ov_VALUE)), second);
}

TEST_F(Copy_Paste_Commands, PasteWithAnEmptyClipboardBeepsAndRecordsNothing)
{
    Run(With_Clipboard(Paste_Objects_Command));
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Parts().size(), 4u);
}

TEST_F(Copy_Paste_Commands, DuplicatesOfALineLieTenAwayOnEveryRepeat)
{
    Ov_Object line = Line("line", 10, 10, 30, 40);
    Select({line});
    Run(Command_Of(Duplicate_Objects_Command));
    Ov_Objects copies = Ov_Objects_In(widget.Get(Ov_VALUE));
    ASSERT_EQ(copies.size(), 1u);
    // Each coordinate is the original's plus 10: 10, 10, 30, 40 become 20, 20, 40, 50.
    EXPECT_EQ(Place_Of(copies[0], {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2}), (std::vector<int>{20, 20, 40, 50}));
    EXPECT_EQ(copies[0].Get_Owner(), group);

    Ov_Object entry = History()[0];
    Ov_Handler_Selective_Undo_Method repeat = history.Get(Ov_SELECTIVE_REPEAT_SAME_METHOD);
    // Two rounds show that the offset does not add up: measured from the previous duplicate, the
    // first repeat would already start at 30.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(handler_selective_repeat_same_allowed(entry));
        ASSERT_TRUE(repeat(history, entry).Is_Valid());
        Ov_Objects repeated = Ov_Objects_In(widget.Get(Ov_VALUE));
        ASSERT_EQ(repeated.size(), 1u);
        EXPECT_FALSE(repeated[0] == copies[0]);
        EXPECT_EQ(Place_Of(repeated[0], {Ov_X1, Ov_Y1, Ov_X2, Ov_Y2}), (std::vector<int>{20, 20, 40, 50}));
    }
    Undo();
    // Four rectangles, the line, one duplicate and two repeats make 8 parts; undoing the last
    // repeat leaves 7.
    EXPECT_EQ(Parts().size(), 7u);
}

TEST_F(Copy_Paste_Commands, DuplicatesOutOfASubgroupLieInTheWidgetsGroup)
{
    Ov_Object sub = Ov_Group.Create("sub");
    sub.Set(Ov_LEFT, 50).Set(Ov_TOP, 50).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    group.Add_Part(sub);
    Ov_Object inner = Rectangle_In(sub, "inner", 10, 10, 20, 20);
    Select({inner});
    Run(Command_Of(Duplicate_Objects_Command));
    Ov_Objects copies = Ov_Objects_In(widget.Get(Ov_VALUE));
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].Get_Owner(), group);
    // The inner rectangle lies at 10 within a subgroup at 50, so at 60 in G, and the offset of 10
    // gives 70.
    EXPECT_EQ(Place_Of(copies[0], {Ov_LEFT, Ov_TOP}), (std::vector<int>{70, 70}));
}

}  // namespace
