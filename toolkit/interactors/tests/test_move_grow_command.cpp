// The command a move/grow interactor registers, called as an undo history calls it (on the
// copy the history keeps): undo and redo toggling between the two places and owners,
// selective undo after later moves, the repeats on the same or a new object, and the misuse
// that ends the program.

#include "Move_Grow_Test.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Value_List.h"

using namespace move_grow_test;

namespace {

// The tests reckon from this box, which spans (100, 50) to (130, 80) in the window. A press at
// (105, 55) grabs it 5 pixels in from its left and top edges, and a move keeps that offset.
class Move_Grow_Command_Test : public Move_Grow_Test {
protected:
    Move_Grow_Command_Test()
    {
        window = Window_At("win", 100, 100);
        box = Named_Box(window, "box", 100, 50, 30, 30);
        mover = Mover_On(window);
    }

    // The copy the history keeps of the n-th move's command (the implementation command is
    // registered first, then the interactor's own).
    Ov_Object Move_Command(std::size_t n) const { return history.at(2 * n); }

    // Reads the method from the command's slot and passes it the command itself, which is how
    // undo, redo, the selective undo and the repeat on the same object can share one helper.
    static void Call(const Ov_Object& command, Ov_Slot_Key key)
    {
        Ov_Object_Method method = command.Get(key);
        method(command);
    }
    // Either argument may be Ov_No_Value, and the command then uses the object or the place it
    // already holds.
    static void Repeat_New(const Ov_Object& command, const Ov_Value& selection, const Ov_Value& value)
    {
        Ov_Selective_Repeat_New_Method method = command.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD);
        method(command, selection, value);
    }
    static Box Slot_Numbers(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Numbers_Of(Ov_Location_In_Slot(object, key));
    }

    Ov_Object window, box, mover;
};

TEST_F(Move_Grow_Command_Test, UndoRedoUndoTogglesBetweenTheTwoPlaces)
{
    // The mouse goes 40 right and 30 down, which takes the box from (100, 50) to (140, 80).
    Drag(window, 105, 55, 145, 85);
    Ov_Object command = Move_Command(0);
    Call(command, Ov_UNDO_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    // Undo swaps the two slots: the old value is now the place the box was taken from, and the
    // value is the place it went back to. Copies are kept because the redo and undo below write
    // these slots again, and the last two checks need the numbers as they were after the first
    // undo.
    Ov_Inter_Location left = Ov_Location_In_Slot(command, Ov_OLD_VALUE).Copy();
    Ov_Inter_Location taken = Ov_Location_In_Slot(command, Ov_VALUE).Copy();
    EXPECT_EQ(Numbers_Of(left), (Box{140, 80, 30, 30}));
    EXPECT_EQ(Numbers_Of(taken), (Box{100, 50, 30, 30}));

    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{140, 80, 30, 30}));
    Call(command, Ov_UNDO_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_EQ(Ov_Location_In_Slot(command, Ov_OLD_VALUE), left);
    EXPECT_EQ(Ov_Location_In_Slot(command, Ov_VALUE), taken);
}

TEST_F(Move_Grow_Command_Test, SelectiveUndoAfterALaterMoveGoesBackToTheFirstStart)
{
    Drag(window, 105, 55, 145, 85);
    // Adds 50 and 40, so the box goes on from (140, 80) to (190, 120).
    Drag(window, 145, 85, 195, 125);
    Ov_Object first = Move_Command(0);
    EXPECT_EQ(Slot_Numbers(first, Ov_VALUE), (Box{140, 80, 30, 30}));  // the later move left it alone
    Call(first, Ov_SELECTIVE_UNDO_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    // The first selective undo stored (190, 120) as the old value, so the same call again goes
    // there and not to the first move's end at (140, 80).
    Call(first, Ov_SELECTIVE_UNDO_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{190, 120, 30, 30}));  // where the first selective undo found it
}

TEST_F(Move_Grow_Command_Test, UndoPutsTheObjectBackIntoTheOwnerItLeft)
{
    Ov_Object group = Ov_Group.Create("group");
    group.Set(Ov_LEFT, 150).Set(Ov_TOP, 20).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 100);
    Ov_Object(window).Add_Part(group);
    Ov_Value_List owners = Ov_Value_List::New_Empty_List();
    owners.Add(Ov_Value(group.To_Wrapper()));
    mover.Set(Ov_MULTI_OWNERS, owners.To_Wrapper());
    Settle();
    Drag(window, 105, 55, 205, 75);
    // An assertion that stops the test, since undo and redo of the owner mean nothing if the drop
    // did not go into the group.
    ASSERT_EQ(box.Get_Owner(), group);
    Ov_Object command = Move_Command(0);
    Call(command, Ov_UNDO_METHOD);
    EXPECT_EQ(box.Get_Owner(), window);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(box.Get_Owner(), group);
    // The drag adds 100 and 20, putting the box at (200, 70) in the window. The group starts at
    // (150, 20), so in its coordinates that is (50, 50).
    EXPECT_EQ(Box_Of(box), (Box{50, 50, 30, 30}));
}

TEST_F(Move_Grow_Command_Test, UndoOfAMovedLineWorksAsForABox)
{
    Ov_Object line = Ov_Line.Create("line");
    line.Set(Ov_X1, 20).Set(Ov_Y1, 120).Set(Ov_X2, 80).Set(Ov_Y2, 120);
    Ov_Object(window).Add_Part(line);
    Settle();
    // The press lies on the line, and the mouse goes 10 right and 20 down, so both ends shift by
    // that amount.
    Drag(window, 40, 120, 50, 140);
    Ov_Object command = Move_Command(0);
    EXPECT_FALSE(command.Get(Ov_GROWING).Is_Valid());
    Call(command, Ov_UNDO_METHOD);
    EXPECT_EQ(Ends_Of(line), (Box{20, 120, 80, 120}));
    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(Ends_Of(line), (Box{30, 140, 90, 140}));
}

TEST_F(Move_Grow_Command_Test, RepeatsMoveTheSameOrANewObjectToTheCommandsOrANewPlace)
{
    Drag(window, 105, 55, 145, 85);
    Ov_Object command = Move_Command(0);
    // Moves the box behind the command's back. The repeat must start from where the box is now and
    // record (0, 0) as the old value, not the place from before the drag.
    box.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
    Call(command, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    EXPECT_EQ(Box_Of(box), (Box{140, 80, 30, 30}));
    EXPECT_EQ(Slot_Numbers(command, Ov_OLD_VALUE), (Box{0, 0, 30, 30}));  // where it was taken from

    Ov_Object other = Named_Box(window, "other", 10, 10);
    Repeat_New(command, Ov_Value(other.To_Wrapper()), Ov_No_Value);
    EXPECT_EQ(Box_Of(other), (Box{140, 80, 20, 20}));  // a move keeps the object's size
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), other);
    Ov_Inter_Location place(false, window, 60, 70, 5, 5);
    // With no selection given, the command works on the object it holds, which the repeat before
    // changed from box to other. The new place is stored whole with its size of 5 by 5, though the
    // object keeps its own 20 by 20.
    Repeat_New(command, Ov_No_Value, Ov_Value(place.To_Wrapper()));
    EXPECT_EQ(Box_Of(other), (Box{60, 70, 20, 20}));
    EXPECT_EQ(Slot_Numbers(command, Ov_VALUE), (Box{60, 70, 5, 5}));
}

TEST_F(Move_Grow_Command_Test, RepeatOfAGrowToNoSizeBeepsAndMarksTheCommandAborting)
{
    mover.Set(Ov_GROWING, true);
    // Grabs the box near its lower right corner and pulls it 10 each way, so it grows from 30 by
    // 30 to 40 by 40. The refused repeat below must leave that size alone.
    Drag(window, 128, 78, 138, 88);
    Ov_Object command = Move_Command(0);
    int beeps = Beeps();
    // A height of 0 is what gets the repeat refused; the width of 40 would do.
    Ov_Inter_Location flat(false, window, 100, 50, 40, 0);
    Repeat_New(command, Ov_No_Value, Ov_Value(flat.To_Wrapper()));
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_TRUE(command.Get(Ov_COMMAND_IS_ABORTING).Is_Valid());
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 40, 40}));
}

TEST_F(Move_Grow_Command_Test, CommandIsRegisteredForTheInterimPlaceWithoutAnEvent)
{
    Drag(window, 105, 55, 145, 85);
    actions.clear();
    Ov_Store_Location_In_Slot(mover, Ov_INTERIM_VALUE, Ov_Inter_Location(false, window, 70, 60, 30, 30));
    // Takes the place from the interim value stored by hand. The old value is still the start of
    // the last drag, (100, 50), although the box stands at (140, 80) when this is called.
    Ov_Move_Grow_Do_And_Register(mover);
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(Slot_Numbers(Move_Command(1), Ov_VALUE), (Box{70, 60, 30, 30}));
    EXPECT_EQ(Slot_Numbers(Move_Command(1), Ov_OLD_VALUE), (Box{100, 50, 30, 30}));
}

// A DO method of the command that destroys what is dropped, as a behaviour run by the drop may.
Ov_Object doomed_at_drop;
// Ignores the command it is given. A plain function has no fixture to look at, so the object to
// destroy reaches it through doomed_at_drop.
void Destroy_Doomed_Command(Ov_Object)
{
    doomed_at_drop.Destroy();
}
// Lives at namespace scope because the slot is given its address, which has to stay good for as
// long as the command may call it.
Ov_Object_Method::Wrapper destroy_doomed_command_wrapper(Destroy_Doomed_Command, "test_move_grow_destroy_doomed");

TEST_F(Move_Grow_Command_Test, ObjectDestroyedBeforeItsCommandIsMadeAbortsAndRegistersNothing)
{
    ov_test::Scoped_Value<Ov_Object> doomed(doomed_at_drop);
    doomed_at_drop = box;
    // Goes on the interactor's own command, whose DO method runs during the release. The box is
    // gone before anything is registered, and the interactor must still get back to waiting.
    Ov_Object(mover.Get_Object(Ov_COMMAND)).Set(Ov_DO_METHOD, Ov_Value(&destroy_doomed_command_wrapper));
    Drag(window, 105, 55, 145, 85);
    EXPECT_FALSE(box.Is_Valid());
    EXPECT_THAT(actions, ::testing::IsEmpty());
    EXPECT_EQ(Ov_Inter_Get_State(mover), Ov_INTER_WAITING);

    // Registered without an event, for a drag whose object is gone.
    box = Named_Box(window, "box2", 100, 50, 30, 30);
    // Takes the DO method out again, so this drag ends normally and box2 is destroyed only
    // afterwards, with the interactor's slots still filled from the drag.
    mover.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, 0);
    Drag(window, 105, 55, 145, 85);
    actions.clear();
    box.Destroy();
    Ov_Move_Grow_Do_And_Register(mover);
    EXPECT_THAT(actions, ::testing::IsEmpty());
}

TEST_F(Move_Grow_Command_Test, UndoIntoAnOwnerDestroyedSinceLeavesTheObjectWhereItIs)
{
    Ov_Object from = Group_In(window, "from", 50, 20, 100, 100);
    Ov_Object to = Group_In(window, "to", 160, 20, 100, 100);
    box.Detach_From_Owner();
    from.Add_Part(box);
    // Places the box at (60, 30) in window coordinates, so the press at (65, 35) hits it. The leaf
    // test set below makes that press pick the box and not the group around it.
    box.Set(Ov_LEFT, 10).Set(Ov_TOP, 10);
    Ov_Value_List owners = Ov_Value_List::New_Empty_List();
    owners.Add(Ov_Value(from.To_Wrapper())).Add(Ov_Value(to.To_Wrapper()));
    mover.Set(Ov_MULTI_OWNERS, owners.To_Wrapper()).Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Leaf));
    Settle();
    Drag(window, 65, 35, 195, 75);
    ASSERT_EQ(box.Get_Owner(), to);
    // The drag adds 130 and 40, so the box lands at (190, 70) in the window, which is (30, 50) in
    // the new group.
    Box dropped = Box_Of(box);
    from.Destroy();
    // Both kinds of undo need the old owner, which no longer exists. Neither may move the box
    // halfway, by changing its place but not its owner.
    for (Ov_Slot_Key key : {Ov_UNDO_METHOD, Ov_SELECTIVE_UNDO_METHOD}) {
        Call(Move_Command(0), key);
        EXPECT_EQ(box.Get_Owner(), to);
        EXPECT_EQ(Box_Of(box), dropped);
    }
}

TEST_F(Move_Grow_Command_Test, RepeatOnWhatIsNoObjectOrNoLocationEndsTheProgram)
{
    Drag(window, 105, 55, 145, 85);
    Ov_Object command = mover.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    std::string name = "<" + Name_Of(command) + ">";
    // The value is checked even though no selection is given. Ov_No_Value would pass as "keep what
    // the command has", so a number is used to be present and yet of the wrong type.
    EXPECT_OV_FATAL(Repeat_New(command, Ov_No_Value, Ov_Value(5)),
                    ov_test::Fatal_Text_After("** Orvane_Error: New value for selective repeat of " + name +
                                              " is not Ov_Inter_Location: 5\n"));
    EXPECT_OV_FATAL(Repeat_New(command, Ov_Value(5), Ov_No_Value),
                    ov_test::Fatal_Text_After(
                        "** Orvane_Error: Ov_Move_Grow_Command_Repeat_New called with non-object 5\n"));
}

}  // namespace
