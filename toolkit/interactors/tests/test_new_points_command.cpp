// The creation command a new-points interactor registers, called as an undo history calls
// it (on the copy the history keeps): undo taking the object out of its owner and keeping
// it, redo putting it back, the destruction of an undone command taking the object with it,
// the repeats making other objects from the kept model, and the test of repeats on a new
// selection.

#include "New_Points_Test.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"

using namespace new_points_test;

namespace {

// One drag from (20, 30) to (70, 60) makes the shape, a box of (20, 30, 50, 30), and leaves its
// creation command in the history. The tests call that copy's methods straight from its slots, and
// HAS_BEEN_UNDONE tells whether the command currently owns the shape.
class New_Points_Command_Test : public New_Points_Test {
protected:
    New_Points_Command_Test()
    {
        maker = Maker_On(window);
        Drag(window, 20, 30, 70, 60);
        shape = made.at(0);
        command = Creation_Command(0);
    }

    Ov_Object maker, shape, command;
};

TEST_F(New_Points_Command_Test, UndoKeepsTheObjectOutOfItsOwnerAndRedoPutsItBack)
{
    Call(command, Ov_UNDO_METHOD);
    EXPECT_TRUE(shape.Is_Valid());
    EXPECT_FALSE(shape.Get_Owner().Is_Valid());
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OBJECT_OWNER), window);
    EXPECT_TRUE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid());
    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(shape.Get_Owner(), window);
    EXPECT_EQ(Box_Of(shape), (Box{20, 30, 50, 30}));
    EXPECT_FALSE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid());
    // Selective undo is a toggle: the first call takes the shape out, and the second, finding the
    // command undone, puts it back.
    Call(command, Ov_SELECTIVE_UNDO_METHOD);
    EXPECT_FALSE(shape.Get_Owner().Is_Valid());
    Call(command, Ov_SELECTIVE_UNDO_METHOD);
    EXPECT_EQ(shape.Get_Owner(), window);
}

TEST_F(New_Points_Command_Test, UndoPutsTheObjectBackIntoTheGroupItCameFrom)
{
    Ov_Object group = Group_In(window, "group", 150, 20, 100, 100);
    shape.Detach_From_Owner();
    group.Add_Part(shape);
    // The owner is noted at the moment of the undo, not at the creation. The shape was made in the
    // window, but redo must return it to the group it was in last.
    Call(command, Ov_UNDO_METHOD);
    EXPECT_FALSE(shape.Get_Owner().Is_Valid());
    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(shape.Get_Owner(), group);
}

TEST_F(New_Points_Command_Test, DestroyingAnUndoneCommandDestroysTheObjectItKeeps)
{
    // An undone shape has no owner that would destroy it, so the command has to, or it would be
    // left over.
    Call(command, Ov_UNDO_METHOD);
    command.Destroy();
    EXPECT_FALSE(shape.Is_Valid());
}

TEST_F(New_Points_Command_Test, DestroyingADoneCommandLeavesTheObject)
{
    // Once done, the shape belongs to its window and the command merely refers to it.
    command.Destroy();
    EXPECT_TRUE(shape.Is_Valid());
    EXPECT_EQ(shape.Get_Owner(), window);
}

TEST_F(New_Points_Command_Test, UndoneCommandLetGoOfByTheHistoryDestroysTheObject)
{
    Call(command, Ov_UNDO_METHOD);
    // Both holders must go, this handle and the history's entry. No one calls Destroy here: losing
    // the last reference is enough to run the command's destruction, and with it the shape's.
    command = Ov_Object();
    history.clear();
    EXPECT_FALSE(shape.Is_Valid());
}

TEST_F(New_Points_Command_Test, RedoIntoAGroupDestroyedSinceKeepsTheObjectForTheCommandToDestroy)
{
    Ov_Object group = Group_In(window, "group", 150, 20, 100, 100);
    shape.Detach_From_Owner();
    group.Add_Part(shape);
    Call(command, Ov_UNDO_METHOD);
    // The saved owner is now invalid, so the redo has nowhere to put the shape. It must leave
    // HAS_BEEN_UNDONE set, because clearing it would leave the shape with neither an owner nor a
    // command to destroy it.
    group.Destroy();
    Call(command, Ov_REDO_METHOD);
    EXPECT_FALSE(shape.Get_Owner().Is_Valid());
    EXPECT_TRUE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid());
    command.Destroy();
    EXPECT_FALSE(shape.Is_Valid());
}

TEST_F(New_Points_Command_Test, CommandWhoseObjectOrInteractorIsGoneDoesNothing)
{
    // The interactor goes first and the shape after it, so that the repeat is tried with a model
    // but no maker, and the other methods with no object. In both cases the flag and VALUE must
    // not claim a change that did not happen.
    maker.Destroy();
    Call(command, Ov_SELECTIVE_REPEAT_SAME_METHOD);  // no create method left to call
    EXPECT_EQ(command.Get_Object(Ov_VALUE), shape);
    shape.Destroy();
    for (Ov_Slot_Key key : {Ov_UNDO_METHOD, Ov_REDO_METHOD, Ov_SELECTIVE_UNDO_METHOD, Ov_SELECTIVE_REPEAT_SAME_METHOD}) {
        Call(command, key);
        EXPECT_FALSE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid()) << Ov_Get_Slot_Name(key);
    }
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(New_Points_Command_Test, ObjectPutBackByOtherMeansStaysWhereItIsAndOutlivesTheCommand)
{
    Call(command, Ov_UNDO_METHOD);
    // The copy is taken while the command is undone, so it keeps its own set flag even after the
    // redo below clears the one in the command.
    Ov_Object undone_copy = command.Copy_Without_Constraints();  // as a selective undo records it
    window.Add_Part(shape);  // as a move undone into the window puts it back
    Call(command, Ov_REDO_METHOD);
    EXPECT_EQ(shape.Get_Owner(), window);
    EXPECT_FALSE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid());
    // The set flag alone is not enough to destroy the shape: it has an owner again, and a command
    // may take along only an object that is in no owner.
    undone_copy.Destroy();
    EXPECT_TRUE(shape.Is_Valid());
}

TEST_F(New_Points_Command_Test, RepeatsMakeAnotherObjectFromTheKeptModel)
{
    // A repeat makes a new object and turns the command towards it, so a later undo would act on
    // the new one. The first shape stays in the window, no longer tied to this command.
    Call(command, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    ASSERT_EQ(made.size(), 2u);
    Ov_Object again = made[1];
    EXPECT_NE(again, shape);
    EXPECT_EQ(Box_Of(again), (Box{20, 30, 50, 30}));
    EXPECT_EQ(command.Get_Object(Ov_VALUE), again);
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), again);
    // The parent command must be kept in step, since it has a VALUE of its own.
    EXPECT_EQ(command.Get_Object(Ov_IMPLEMENTATION_PARENT).Get_Object(Ov_VALUE), again);

    Ov_Inter_Location place(false, window, 120, 90, 40, 20);
    // With no selection given the kept model is used again, and only the place comes from the
    // argument.
    Repeat_New(command, Ov_No_Value, Ov_Value(place.To_Wrapper()));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2].Get_Owner(), window);
    EXPECT_EQ(Box_Of(made[2]), (Box{120, 90, 40, 20}));
    EXPECT_EQ(command.Get_Object(Ov_VALUE), made[2]);
    EXPECT_TRUE(shape.Is_Valid());
    EXPECT_EQ(shape.Get_Owner(), window);
}

TEST_F(New_Points_Command_Test, RepeatOnANewObjectMakesItTheModel)
{
    Ov_Object other = Named_Box(window, "other", 5, 5, 7, 9);
    // With no place given, the new object takes the place of the selected one, (5, 5, 7, 9),
    // rather than that of the first creation.
    Repeat_New(command, Ov_Value(other.To_Wrapper()), Ov_No_Value);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Box_Of(made[1]), (Box{5, 5, 7, 9}));
    EXPECT_EQ(command.Get_Object(Ov_START_OBJECT), other);
}

TEST_F(New_Points_Command_Test, RepeatAtAPlaceOfNoSizeBeepsAndMakesNothing)
{
    int beeps = Beeps();
    // A height of 0 is enough to refuse the place, although the width is 40. The abort flag is how
    // the caller learns of it, and VALUE keeps the earlier object.
    Ov_Inter_Location flat(false, window, 120, 90, 40, 0);
    Repeat_New(command, Ov_No_Value, Ov_Value(flat.To_Wrapper()));
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_TRUE(command.Get(Ov_COMMAND_IS_ABORTING).Is_Valid());
    EXPECT_EQ(command.Get_Object(Ov_VALUE), shape);
}

TEST_F(New_Points_Command_Test, CommandWithoutANumberOfPointsCountsAsOnePoint)
{
    // As a text creation's command: no HOW_MANY_POINTS, so a place of no size is a point.
    Ov_Object text_like = Ov_New_Points_Command_Prototype.Create("text_like");
    text_like.Set(Ov_VALUE, shape).Set(Ov_START_OBJECT, command.Get_Object(Ov_START_OBJECT));
    // The command has not been through an interactor, so the link to the one that makes the
    // objects must be set by hand before a repeat.
    Ov_Set_Creating(text_like, Ov_SAVED_OLD_OWNER, maker);
    int beeps = Beeps();
    Ov_Inter_Location point(false, window, 120, 90, 0, 0);
    Repeat_New(text_like, Ov_No_Value, Ov_Value(point.To_Wrapper()));
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(Beeps(), beeps);
    EXPECT_FALSE(Ov_Lenient_Value(text_like, Ov_COMMAND_IS_ABORTING).Is_Valid());
    text_like.Destroy();
}

TEST_F(New_Points_Command_Test, UndoneCommandRepeatedPutsItsObjectBack)
{
    Call(command, Ov_UNDO_METHOD);
    // An undone command still keeps its object, so the repeat returns that one instead of making a
    // second, and the count stays at 1.
    Call(command, Ov_SELECTIVE_REPEAT_SAME_METHOD);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(shape.Get_Owner(), window);
}

TEST_F(New_Points_Command_Test, RepeatOnANewSelectionIsAllowedForOneObjectOrAPlace)
{
    Ov_Selective_New_Allowed_Method allowed = command.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED);
    Ov_Inter_Location place(false, window, 1, 2, 3, 4);
    struct Case {
        Ov_Value selection, value;
        bool expected;
    };
    // Either a usable object or a usable place will do. Values of the wrong type, such as 5 and 7,
    // must be answered with false rather than end the program, since this question is asked before
    // any repeat.
    const Case cases[] = {
        {Ov_Value(shape.To_Wrapper()), Ov_No_Value, true},
        {Ov_No_Value, Ov_Value(place.To_Wrapper()), true},
        {Ov_No_Value, Ov_No_Value, false},
        {Ov_Value(5), Ov_Value(7), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowed(command, c.selection, c.value), c.expected) << c.selection << " " << c.value;
    Ov_Selective_Allowed_Method same_allowed = command.Get(Ov_SELECTIVE_REPEAT_SAME_ALLOWED);
    EXPECT_TRUE(same_allowed(command));
}

TEST_F(New_Points_Command_Test, TracedUndoAndRedoSayWhatTheyDo)
{
    Ov_Add_Inter_Trace_Object(maker);
    testing::internal::CaptureStdout();
    Call(command, Ov_UNDO_METHOD);
    Call(command, Ov_REDO_METHOD);
    // The command must be undone when it is let go, or the destruction of the shape would not be
    // traced. The capture therefore goes on until after the history is cleared.
    Call(command, Ov_UNDO_METHOD);
    command = Ov_Object();
    history.clear();
    std::string traced = testing::internal::GetCapturedStdout();
    Ov_Stop_Inter_Trace();
    for (const char* line : {"Undo command <New_Points_Internal_Command", "++Removing <Black_Box",
                             "++Adding <Black_Box", "++Destroying Command <New_Points_Internal_Command"})
        EXPECT_THAT(traced, testing::HasSubstr(line));
}

TEST_F(New_Points_Command_Test, RepeatAtANewPlaceWithSeveralObjectsSelectedCopiesTheCommandsOwnModel)
{
    Ov_Object first = Named_Box(window, "first", 5, 5, 7, 9);
    Ov_Object second = Named_Box(window, "second", 30, 5, 7, 9);
    Ov_Value_List selection;
    // Two objects cannot both be the model. As a place is given too, the selection is passed over
    // and START_OBJECT stays as it was, unlike the repeat on one object above.
    selection.Add(first.To_Wrapper()).Add(second.To_Wrapper());
    Ov_Value selected(selection.To_Wrapper());
    Ov_Value new_place(Ov_Inter_Location(false, window, 120, 90, 40, 20).To_Wrapper());
    Ov_Object model = command.Get_Object(Ov_START_OBJECT);
    Ov_Selective_New_Allowed_Method allowed = command.Get(Ov_SELECTIVE_REPEAT_NEW_ALLOWED);
    ASSERT_TRUE(allowed(command, selected, new_place));
    Repeat_New(command, selected, new_place);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(Box_Of(made[1]), (Box{120, 90, 40, 20}));
    EXPECT_EQ(command.Get_Object(Ov_START_OBJECT), model);
}

TEST_F(New_Points_Command_Test, RepeatAtWhatIsNoLocationEndsTheProgram)
{
    // Repeat_New goes past the allowed test, which would have turned this value down, so the bad
    // value reaches the conversion to a location and that is fatal.
    EXPECT_OV_FATAL_THAT(Repeat_New(command, Ov_No_Value, Ov_Value(5)),
                         testing::HasSubstr("** Tried to set a Ov_Inter_Location with a non Ov_Inter_Location"));
}

}  // namespace
