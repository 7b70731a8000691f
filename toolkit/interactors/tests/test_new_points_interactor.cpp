// Creating objects by rubber band through the window system: rectangles that flip or keep
// their first corner, minimum sizes that enlarge or refuse, lines pushed out to their minimum
// length, point-sized objects following the mouse, the feedback object, the grid, the
// interactor's coordinates, and the misuse that ends the program.

#include <algorithm>

#include "New_Points_Test.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_New_Points_Geometry.h"
#include "objects/Ov_Module_Init_Entry.h"

using namespace new_points_test;

namespace {

// Sends presses, moves and releases to a window and checks what an interactor for new objects
// makes of them. The fixture puts one interactor, `maker`, on the window; a test sets its slots,
// drags, and then reads the shapes in `made`, the commands in `actions` and `history`, and the
// slots of `maker` itself. While a drag runs, a feedback object can stand in for the shape, which
// is made only when the interaction ends with success. The last test needs no window and looks at
// the order of module initialization.
class New_Points_Drag_Test : public New_Points_Test {
protected:
    New_Points_Drag_Test() { maker = Maker_On(window); }

    bool Visible(const Ov_Object& object) const { return object.Get(Ov_VISIBLE).Is_Valid(); }
    Box Interim() const { return Numbers_Of(Ov_Location_In_Slot(maker, Ov_INTERIM_VALUE)); }

    // A hidden feedback box in the window for the maker.
    Ov_Object Feedback()
    {
        // The starting box is none of those the tests expect, so a matching box later must have
        // been set by the interactor.
        Ov_Object feedback = Named_Box(window, "feedback", 0, 0, 5, 5);
        feedback.Set(Ov_VISIBLE, false);
        maker.Set(Ov_FEEDBACK_OBJECT, feedback);
        Settle();
        return feedback;
    }

    Ov_Object maker;
};

// [SECTION] Rectangles

TEST_F(New_Points_Drag_Test, DragMakesARectangleAndRegistersItsCreation)
{
    Drag(window, 20, 30, 70, 60);
    ASSERT_EQ(made.size(), 1u);
    Ov_Object shape = made[0];
    EXPECT_EQ(shape.Get_Owner(), window);
    EXPECT_EQ(Box_Of(shape), (Box{20, 30, 50, 30}));
    EXPECT_EQ(maker.Get_Object(Ov_VALUE), shape);
    EXPECT_EQ(maker.Get_Object(Ov_COMMAND).Get_Object(Ov_OBJECT_MODIFIED), shape);
    // One creation registers two commands: the internal one, read back first, and then the one
    // labelled "Create".
    ASSERT_EQ(actions.size(), 2u);
    Ov_Object command = Creation_Command(0);
    EXPECT_TRUE(command.Is_Instance_Of(Ov_New_Points_Command_Prototype));
    EXPECT_TRUE(history[1].Get(Ov_LABEL) == "Create");
    EXPECT_EQ(command.Get_Object(Ov_VALUE), shape);
    EXPECT_EQ(command.Get_Object(Ov_SAVED_OLD_OWNER), maker);
    EXPECT_EQ(Numbers_Of(Ov_Location_In_Slot(command, Ov_INTERIM_VALUE)), (Box{20, 30, 50, 30}));
    EXPECT_EQ(int(command.Get(Ov_HOW_MANY_POINTS)), 2);
    EXPECT_FALSE(command.Get(Ov_HAS_BEEN_UNDONE).Is_Valid());
    // The model is a second object with the shape's box, kept apart from the shape itself; both
    // commands refer to the same model.
    Ov_Object model = command.Get_Object(Ov_START_OBJECT);
    ASSERT_TRUE(model.Is_Valid());
    EXPECT_NE(model, shape);
    EXPECT_EQ(Box_Of(model), (Box{20, 30, 50, 30}));
    EXPECT_EQ(maker.Get_Object(Ov_COMMAND).Get_Object(Ov_START_OBJECT), model);
}

TEST_F(New_Points_Drag_Test, RectangleFlipsAroundItsFirstCornerOrKeepsIt)
{
    struct Case {
        bool flip;
        Box expected;
    };
    // Without flip the negative width is raised to the minimum, 0; such a shape of no size is
    // made only by an interactor that does not beep on aborts.
    const Case cases[] = {{true, {60, 100, 40, 30}}, {false, {100, 100, 0, 30}}};
    maker.Set(Ov_INTER_BEEP_ON_ABORT, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip ? "flip" : "no flip");
        made.clear();
        // The pointer ends 40 left of the start and 30 below it. With flip, the left edge moves to
        // 60 and the width becomes 40; without it, the left edge stays at 100 and the width of -40
        // becomes 0. The height is 30 both times.
        maker.Set(Ov_FLIP_IF_CHANGE_SIDES, c.flip);
        Drag(window, 100, 100, 60, 130);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(Box_Of(made[0]), c.expected);
    }
}

TEST_F(New_Points_Drag_Test, ShortDragIsEnlargedToTheMinimumSize)
{
    maker.Set(Ov_MINIMUM_WIDTH, 10).Set(Ov_MINIMUM_HEIGHT, 5);
    // The width of 3 is raised to 10, while the height of 20 already exceeds 5. Only the size
    // grows, so the first corner stays at 40,40.
    Drag(window, 40, 40, 43, 60);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Box_Of(made[0]), (Box{40, 40, 10, 20}));
}

TEST_F(New_Points_Drag_Test, TooSmallReleaseWithRefusalMakesAndRegistersNothing)
{
    Ov_Object feedback = Feedback();
    // Only the width gets a limit here: 0 at the press and 3 at the release are refused, 20 in
    // between is accepted.
    maker.Set(Ov_MINIMUM_WIDTH, 10).Set(Ov_ABORT_IF_TOO_SMALL, true);
    Press(window, 40, 40);
    EXPECT_TRUE(maker.Get(Ov_TOO_SMALL).Is_Valid());  // a first point is below the minimum
    EXPECT_FALSE(Visible(feedback));
    Move(window, 60, 60);
    EXPECT_FALSE(maker.Get(Ov_TOO_SMALL).Is_Valid());
    EXPECT_TRUE(Visible(feedback));
    EXPECT_EQ(Box_Of(feedback), (Box{40, 40, 20, 20}));
    // Falling below the minimum again hides the feedback but does not end the interaction; the
    // refusal comes with the release.
    Move(window, 43, 60);
    EXPECT_FALSE(Visible(feedback));
    EXPECT_EQ(Interim(), (Box{40, 40, 3, 20}));  // the numbers stay as they are
    Release(window, 43, 60);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(actions.empty());
    EXPECT_FALSE(Visible(feedback));
    EXPECT_EQ(Ov_Inter_Get_State(maker), Ov_INTER_WAITING);
}

TEST_F(New_Points_Drag_Test, ReleaseWithoutSizeBeepsAndMakesNothing)
{
    int beeps = Beeps();
    // No minimum is set, yet a box of 0 by 0 is turned down: the release ends as an abort, with
    // one beep.
    Drag(window, 40, 40, 40, 40);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(Beeps(), beeps + 1);
}

// [SECTION] Lines

TEST_F(New_Points_Drag_Test, LineShorterThanItsMinimumIsPushedOutAlongItsDirection)
{
    struct Case {
        int to_x, to_y;
        // For lines the four numbers are the two end points, x and y of each, not a corner and a
        // size.
        Box expected;
    };
    // From 50,50 to 53,54 the offset is 3,4 and the length 5; 20 / 5 = 4 stretches the offset to
    // 12,16, which ends at 62,66. A line without length has no direction, so it gets 20 to the
    // right. The third offset is -30,40, thus 50 long, and is left alone.
    const Case cases[] = {
        {50, 50, {50, 50, 70, 50}},  // released on its first point: to the right
        {53, 54, {50, 50, 62, 66}},  // 5 long: four times as far
        {20, 90, {50, 50, 20, 90}},  // long enough
    };
    maker.Set(Ov_AS_LINE, true).Set(Ov_MINIMUM_LENGTH, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to_x << "," << c.to_y);
        made.clear();
        Drag(window, 50, 50, c.to_x, c.to_y);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_TRUE(made[0].Is_Instance_Of(Ov_Line));
        EXPECT_EQ(Ends_Of(made[0]), c.expected);
    }
    EXPECT_TRUE(Creation_Command(0).Get(Ov_AS_LINE).Is_Valid());
}

TEST_F(New_Points_Drag_Test, ShortLineWithRefusalMakesNothing)
{
    maker.Set(Ov_AS_LINE, true).Set(Ov_MINIMUM_LENGTH, 20).Set(Ov_ABORT_IF_TOO_SMALL, true);
    Drag(window, 50, 50, 53, 54);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(actions.empty());
    Drag(window, 50, 50, 80, 50);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Ends_Of(made[0]), (Box{50, 50, 80, 50}));
}

// [SECTION] One point

TEST_F(New_Points_Drag_Test, PointFollowsTheMouseAtItsMinimumSizeAndTheObjectKeepsItsOwn)
{
    Ov_Object feedback = Feedback();
    maker.Set(Ov_HOW_MANY_POINTS, 1).Set(Ov_MINIMUM_WIDTH, 8).Set(Ov_MINIMUM_HEIGHT, 6);
    Press(window, 40, 40);
    // With one point there is no first corner to keep: the press already shows the feedback at its
    // full minimum size, and a move shifts it instead of resizing it.
    EXPECT_EQ(Box_Of(feedback), (Box{40, 40, 8, 6}));
    Move(window, 90, 70);
    EXPECT_EQ(Box_Of(feedback), (Box{90, 70, 8, 6}));
    // The release is away from the last move, which shows that the object's place comes from the
    // release itself.
    Release(window, 95, 75);
    ASSERT_EQ(made.size(), 1u);
    // A point places the object; its size is the prototype's.
    EXPECT_EQ(Box_Of(made[0]), (Box{95, 75, Box_Of(box).width, Box_Of(box).height}));
    EXPECT_FALSE(Ov_Location_In_Slot(Creation_Command(0), Ov_INTERIM_VALUE).Get_Growing());
    EXPECT_FALSE(Visible(feedback));
}

// [SECTION] Feedback, grid and coordinates

TEST_F(New_Points_Drag_Test, FeedbackIsShownOnTopFollowsAndIsHiddenAtTheStop)
{
    Ov_Object other = Named_Box(window, "other", 0, 0);
    Ov_Object feedback = Feedback();
    // The other box is put above the feedback, so a higher rank after the press shows that the
    // interactor raised the feedback.
    Ov_To_Top(other);
    Press(window, 20, 30);
    EXPECT_TRUE(Visible(feedback));
    EXPECT_GT(int(feedback.Get(Ov_RANK)), int(other.Get(Ov_RANK)));
    Move(window, 70, 60);
    EXPECT_EQ(Box_Of(feedback), (Box{20, 30, 50, 30}));
    EXPECT_TRUE(made.empty());
    // The release lies 10 further each way than the last move: the final box of 60 by 40 follows
    // it, not the feedback's last 50 by 30.
    Release(window, 80, 70);
    EXPECT_FALSE(Visible(feedback));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Box_Of(made[0]), (Box{20, 30, 60, 40}));
}

TEST_F(New_Points_Drag_Test, FeedbackGoesAwayOutsideAndComesBackInside)
{
    Ov_Object feedback = Feedback();
    maker.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(&left_part_wrapper));
    Press(window, 20, 30);
    Move(window, 250, 60);
    EXPECT_FALSE(Visible(feedback));
    // Leaving the accepted part neither ends the drag nor forgets the first corner, so on return
    // the box is measured from 20,30 again.
    Move(window, 70, 60);
    EXPECT_TRUE(Visible(feedback));
    EXPECT_EQ(Box_Of(feedback), (Box{20, 30, 50, 30}));
    Release(window, 70, 60);
    ASSERT_EQ(made.size(), 1u);
}

TEST_F(New_Points_Drag_Test, FeedbackWindowFollowsOnTheScreenAndLetsGoOfTheInteractorAtTheStop)
{
    Ov_Object feedback = Ov_Window.Create("feedback");
    feedback.Set(Ov_LEFT, 0).Set(Ov_TOP, 0).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 30).Set(Ov_VISIBLE, false);
    feedback.Set(Ov_OMIT_TITLE_BAR, true);
    Ov_Screen.Add_Part(feedback);
    windows.push_back(feedback);
    maker.Set(Ov_FEEDBACK_OBJECT, feedback);
    Settle();
    // Looks for the maker on the feedback window's own priority list. A window without a list
    // counts as not attached.
    auto attached = [&] {
        Ov_Priority_List* list = Ov_Window_Inter_List(feedback);
        for (Ov_Priority_List::Item* item = list ? list->First() : nullptr; item; item = item->next)
            if (item->object == maker)
                return true;
        return false;
    };
    Press(window, 20, 30);
    EXPECT_TRUE(Visible(feedback));
    EXPECT_TRUE(attached());
    Move(window, 70, 60);
    int left, top;
    // The feedback window is placed in screen coordinates, so the first corner is translated; the
    // shift leaves the size at 50 by 30.
    ASSERT_TRUE(Ov_Translate_Coordinates(window, 20, 30, Ov_Screen, left, top));
    EXPECT_EQ(Box_Of(feedback), (Box{left, top, 50, 30}));
    Release(window, 70, 60);
    EXPECT_FALSE(Visible(feedback));
    EXPECT_FALSE(attached());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].Get_Owner(), window);
    EXPECT_EQ(Box_Of(made[0]), (Box{20, 30, 50, 30}));
}

TEST_F(New_Points_Drag_Test, AbortHidesTheFeedbackAndMakesNothing)
{
    Ov_Object feedback = Feedback();
    Press(window, 20, 30);
    Move(window, 70, 60);
    Ov_Inter_Explicit_Abort(maker, true);
    EXPECT_FALSE(Visible(feedback));
    Release(window, 70, 60);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(actions.empty());
}

TEST_F(New_Points_Drag_Test, PointsAreGridded)
{
    // Setting GRID_X alone grids both directions here: 14 and 26 go to 10 and 30, 57 and 61 both
    // go to 60, so the size is 60 - 10 by 60 - 30.
    maker.Set(Ov_GRID_X, 10);
    Drag(window, 14, 26, 57, 61);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(Box_Of(made[0]), (Box{10, 30, 50, 30}));
}

TEST_F(New_Points_Drag_Test, PointsAreTakenInTheCoordinatesOfTheInteractorsOwner)
{
    // The group's origin is at 50,40: the press at 70,60 becomes 20,20 and the release at 100,90
    // becomes 50,50, which leaves 30 by 30.
    Ov_Object group = Group_In(window, "group", 50, 40, 200, 150);
    Ov_Object inner = Maker_On(group, "inner");
    // Left active, the maker on the window could answer the same drag and make a second object.
    maker.Set(Ov_ACTIVE, false);
    Settle();
    Drag(window, 70, 60, 100, 90);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(inner.Get_Object(Ov_SAVED_OLD_OWNER), group);
    EXPECT_EQ(made[0].Get_Owner(), group);
    EXPECT_EQ(Box_Of(made[0]), (Box{20, 20, 30, 30}));
}

TEST_F(New_Points_Drag_Test, InteractorThatIsNotContinuousMakesItsObjectOnThePress)
{
    maker.Set(Ov_CONTINUOUS, false).Set(Ov_HOW_MANY_POINTS, 1);
    Press(window, 40, 50);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(Ov_Inter_Get_State(maker), Ov_INTER_WAITING);
    // The interaction was over with the press, so this release must not make a second object.
    Release(window, 40, 50);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(New_Points_Drag_Test, WithoutACreateMethodTheValueIsTheNullObjectAndTheModelToo)
{
    // The drag itself still succeeds: both commands are registered, only with no object in them.
    maker.Set(Ov_CREATE_NEW_OBJECT_METHOD, 0);
    Drag(window, 20, 30, 70, 60);
    EXPECT_FALSE(maker.Get_Object(Ov_VALUE).Is_Valid());
    ASSERT_EQ(actions.size(), 2u);
    // Not a copy of the null object, which would be ROOT.
    EXPECT_FALSE(Creation_Command(0).Get_Object(Ov_START_OBJECT).Is_Valid());
    EXPECT_FALSE(maker.Get_Object(Ov_COMMAND).Get_Object(Ov_START_OBJECT).Is_Valid());
}

// [SECTION] Traces and misuse

TEST_F(New_Points_Drag_Test, TracedDragSaysWhatItDoes)
{
    // The press is 0 wide, under the minimum of 10, which brings out the "too small" line; the
    // release is wide enough for a normal stop.
    maker.Set(Ov_MINIMUM_WIDTH, 10).Set(Ov_ABORT_IF_TOO_SMALL, true);
    Ov_Add_Inter_Trace_Object(maker);
    testing::internal::CaptureStdout();
    Drag(window, 20, 30, 70, 60);
    std::string traced = testing::internal::GetCapturedStdout();
    Ov_Stop_Inter_Trace();
    // Each line is searched for by itself, so the order of the lines is not checked. The last one
    // appears because no feedback object was set.
    for (const char* line : {"New_Points starting over <win>\n", "-- rectangle too small\n",
                             "New_Points running over <win>\n", "New_Points stopping over <win>\n",
                             "Translating coordinates from <win> to <win>\n",
                             "++Create object inter <maker> running, but no feedback object to set\n"})
        EXPECT_THAT(traced, testing::HasSubstr(line));
}

TEST_F(New_Points_Drag_Test, NumberOfPointsOtherThanOneOrTwoEndsTheProgram)
{
    // The slot accepts the number; the fatal error is expected from the press that starts the
    // interactor.
    maker.Set(Ov_HOW_MANY_POINTS, 3);
    EXPECT_OV_FATAL(Press(window, 20, 30),
                    ov_test::Fatal_Text_After("** Orvane Error: Number of points for <maker> is 3 but only 1 or 2 "
                                              "are implemented\n"));
}

TEST_F(New_Points_Drag_Test, PrototypeHasItsDefaultsAndNamedCommands)
{
    EXPECT_STREQ(Ov_New_Points_Interactor.Get_Name(), "Ov_New_Points_Interactor");
    EXPECT_TRUE(Ov_New_Points_Interactor.Is_Instance_Of(Ov_Interactor));
    EXPECT_EQ(int(Ov_New_Points_Interactor.Get(Ov_HOW_MANY_POINTS)), 2);
    EXPECT_TRUE(Ov_New_Points_Interactor.Get(Ov_FLIP_IF_CHANGE_SIDES).Is_Valid());
    EXPECT_FALSE(Ov_New_Points_Interactor.Get(Ov_ABORT_IF_TOO_SMALL).Is_Valid());
    Ov_Object own = Ov_New_Points_Interactor.Get_Object(Ov_COMMAND);
    EXPECT_STREQ(own.Get_Name(), "Ov_Command_in_New_Points");
    EXPECT_TRUE(own.Is_Instance_Of(Ov_Object_Create_Command));
    EXPECT_TRUE(own.Get(Ov_LABEL) == "Create");
    Ov_Object internal = Ov_New_Points_Interactor.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    EXPECT_STREQ(internal.Get_Name(), "New_Points_Internal_Command");
    EXPECT_STREQ(Ov_New_Points_Command_Prototype.Get_Name(), "Ov_New_Points_Internal_Command");
    EXPECT_TRUE(internal.Is_Instance_Of(Ov_New_Points_Command_Prototype));
    EXPECT_TRUE(Ov_New_Points_Command_Prototype.Is_Instance_Of(Ov_Object_Create_Command));
    // The same method undoes and redoes, so it has to find the direction from the command's state.
    EXPECT_TRUE(internal.Get(Ov_REDO_METHOD) == internal.Get(Ov_UNDO_METHOD));
}

TEST(Inter_New_Points_Module, RunsRightAfterTheInteractorBaseAtItsPriority)
{
    std::vector<std::string> names;
    for (Ov_Module_Init_Entry* entry = Ov_Module_Inits.Head(); entry; entry = entry->Next())
        names.push_back(entry->Name());
    auto basics = std::find(names.begin(), names.end(), "Inter_Basics");
    auto new_points = std::find(names.begin(), names.end(), "Inter_New_Points");
    ASSERT_NE(new_points, names.end());
    // The two must be direct neighbours: a module that came between them would fail this, even
    // with the order kept.
    EXPECT_EQ(basics + 1, new_points);
    EXPECT_FLOAT_EQ(Inter_New_Points_Module->Priority(), 3.3f);
}

}  // namespace
