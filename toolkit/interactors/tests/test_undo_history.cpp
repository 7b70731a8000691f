// The interactors' commands in a real undo history: a window whose handler is a multiple undo
// handler records each finished interaction once, as the interactor's command over the one
// its interaction made, and undoes, redoes, selectively undoes and repeats it.

#include "Choice_Test.h"
#include "New_Points_Test.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "interactors/Ov_Move_Grow_Interactor.h"

using ::testing::ElementsAre;
using move_grow_test::Box;
using move_grow_test::Box_Of;

namespace {

// The labels of the history, newest first.
std::vector<std::string> Labels_Of(const Ov_Object& handler)
{
    std::vector<std::string> labels;
    Ov_Value_List list(handler.Get(Ov_COMMAND));
    for (list.Start(); !list.Past_Last(); list.Next())
        labels.push_back(static_cast<const char*>(Ov_String(Ov_Object(list.Get()).Get(Ov_LABEL))));
    return labels;
}

Ov_Object Entry(const Ov_Object& handler, int n)
{
    return Ov_Object(Ov_Value_List(handler.Get(Ov_COMMAND)).Get_Nth(n));
}

void Perform(const Ov_Object& handler, Ov_Slot_Key key)
{
    Ov_Object_Method(handler.Get(key))(handler);
}

// A new multiple handler, made the window's.
Ov_Object History_Of(const Ov_Object& window)
{
    Ov_Object handler = Ov_Multiple_Undo_Object.Create("history");
    Ov_Object(window).Set(Ov_UNDO_HANDLER, handler);
    return handler;
}

class Dragging_History : public new_points_test::New_Points_Test {
protected:
    Ov_Object history_handler = History_Of(window);
};

TEST_F(Dragging_History, MoveIsRecordedOnceAndUndoneRedoneAndSelectivelyUndone)
{
    Ov_Object box = Named_Box(window, "box", 100, 50, 30, 30);
    Ov_Object mover = Mover_On(window);
    Drag(window, 105, 55, 145, 85);
    ASSERT_THAT(Labels_Of(history_handler), ElementsAre("Move_Grow"));
    Ov_Object first = Entry(history_handler, 0);
    EXPECT_EQ(first.Get_Object(SOURCE_OF_COPY), mover.Get_Object(Ov_COMMAND));
    EXPECT_EQ(first.Get_Object(Ov_IMPLEMENTATION_CHILD).Get_Object(SOURCE_OF_COPY),
              mover.Get_Object(Ov_IMPLEMENTATION_COMMAND));

    Perform(history_handler, Ov_PERFORM_UNDO);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    Perform(history_handler, Ov_PERFORM_REDO);
    EXPECT_EQ(Box_Of(box), (Box{140, 80, 30, 30}));

    Drag(window, 145, 85, 195, 125);
    ASSERT_THAT(Labels_Of(history_handler), ElementsAre("Move_Grow", "Move_Grow"));
    EXPECT_EQ(Entry(history_handler, 1), first);
    EXPECT_TRUE(handler_selective_undo_allowed(first));
    testing::internal::CaptureStderr();
    handler_perform_selective_undo(history_handler, first);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_THAT(Labels_Of(history_handler), ElementsAre("Undo Move_Grow", "Move_Grow", "Move_Grow"));

    // The selective undo is an entry like any other: plain undo takes it back.
    Perform(history_handler, Ov_PERFORM_UNDO);
    EXPECT_EQ(Box_Of(box), (Box{190, 120, 30, 30}));
    // A box taken off the screen is no longer offered.
    box.Set(Ov_VISIBLE, false);
    EXPECT_FALSE(handler_selective_undo_allowed(first));
}

TEST_F(Dragging_History, UndoneCreationDiscardedByTheNextCommandTakesItsObjectWithIt)
{
    Maker_On(window);
    Drag(window, 20, 30, 70, 60);
    ASSERT_THAT(Labels_Of(history_handler), ElementsAre("Create"));
    Ov_Object shape = new_points_test::made.at(0);
    Perform(history_handler, Ov_PERFORM_UNDO);
    EXPECT_TRUE(shape.Is_Valid());
    EXPECT_FALSE(shape.Get_Owner().Is_Valid());
    Drag(window, 120, 30, 170, 60);
    EXPECT_FALSE(shape.Is_Valid());
    EXPECT_THAT(Labels_Of(history_handler), ElementsAre("Create"));
}

// A repeat that refuses to make a shape at a place of no size is not recorded: undoing it
// would take away the shape the entry made.
TEST_F(Dragging_History, RepeatRefusedAtAPlaceOfNoSizeIsNotRecorded)
{
    Maker_On(window);
    Drag(window, 20, 30, 70, 60);
    Ov_Object shape = new_points_test::made.at(0);
    Ov_Inter_Location flat(false, window, 120, 90, 40, 0);
    EXPECT_FALSE(handler_perform_selective_repeat_on_new(history_handler, Entry(history_handler, 0), Ov_No_Value,
                                                         Ov_Value(flat.To_Wrapper()))
                     .Is_Valid());
    EXPECT_THAT(Labels_Of(history_handler), ElementsAre("Create"));
    EXPECT_EQ(new_points_test::made.size(), 1u);
    EXPECT_EQ(shape.Get_Owner(), window);
}

class Choice_History : public interactor_test::Choice_Test {
protected:
    Ov_Object history_handler = History_Of(window);
};

TEST_F(Choice_History, UndoneChoiceRestoresTheEarlierChoiceAndItsMarks)
{
    Click(a);
    Click(b);
    ASSERT_THAT(Labels_Of(history_handler), ElementsAre("Choice", "Choice"));
    Perform(history_handler, Ov_PERFORM_UNDO);
    EXPECT_EQ(Choice(), "a");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("a"));
    Perform(history_handler, Ov_PERFORM_REDO);
    EXPECT_EQ(Choice(), "b");
    EXPECT_THAT(Selected_Boxes(), ElementsAre("b"));
}

}  // namespace
