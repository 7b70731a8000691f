// The move/grow interactor driven by the mouse through the window system: moving and
// growing boxes and lines, handles grabbed without moving, going outside and back, the
// abort, the inactive test, a press of an interactor that is not continuous, and a long drag
// that reuses its location data.

#include "Move_Grow_Test.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"

using namespace move_grow_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Here the mouse drives everything, and the results are read from the object, from the slots of
// the mover and its internal command, and from the list of registered actions. The internal
// command is looked up once, since the tests read its slots after each drag.
class Move_Grow_Drag_Test : public Move_Grow_Test {
protected:
    Move_Grow_Drag_Test()
    {
        window = Window_At("win", 100, 100);
        box = Named_Box(window, "box", 100, 50, 30, 30);
        mover = Mover_On(window);
        command = mover.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    }

    // The order matters in the comparisons: the internal command, which holds the change, is
    // registered before the one in COMMAND.
    std::vector<std::string> Both_Registered() const
    {
        return {"register " + Name_Of(command), "register " + Name_Of(mover.Get_Object(Ov_COMMAND))};
    }
    Box Slot_Numbers(const Ov_Object& object, Ov_Slot_Key key) const
    {
        return Numbers_Of(Ov_Location_In_Slot(object, key));
    }

    Ov_Object window, box, mover, command;
};

TEST_F(Move_Grow_Drag_Test, DragMovesTheObjectWithTheMouseAndRegistersItsCommand)
{
    // The press is (5, 5) inside the box, and that distance is kept all through the drag: the
    // mouse at (125, 60) puts the corner at (120, 55).
    Press(window, 105, 55);
    Move(window, 125, 60);
    EXPECT_EQ(Box_Of(box), (Box{120, 55, 30, 30}));  // the object itself follows
    Move(window, 145, 85);
    Release(window, 145, 85);
    EXPECT_EQ(Box_Of(box), (Box{140, 80, 30, 30}));
    EXPECT_EQ(actions, Both_Registered());
    EXPECT_EQ(command.Get_Object(Ov_OBJECT_MODIFIED), box);
    EXPECT_EQ(Slot_Numbers(command, Ov_VALUE), (Box{140, 80, 30, 30}));
    // The old place is the one at the press, not the one before the last mouse event, so a single
    // undo takes back the whole drag.
    EXPECT_EQ(Slot_Numbers(command, Ov_OLD_VALUE), (Box{100, 50, 30, 30}));
    EXPECT_FALSE(command.Get(Ov_GROWING).Is_Valid());
    EXPECT_EQ(Slot_Numbers(mover, Ov_VALUE), (Box{140, 80, 30, 30}));
    EXPECT_EQ(Ov_Inter_Get_State(mover), Ov_INTER_WAITING);
}

TEST_F(Move_Grow_Drag_Test, GrowDragsTheEdgeOrCornerOfTheThirdPressed)
{
    mover.Set(Ov_GROWING, true);
    struct Case {
        int from_x, from_y, to_x, to_y;
        Box box;
    };
    // The offset from the press is added to each mouse position. For the corner it is (2, 2), so
    // 138 + 2 - 100 gives a width of 40. In the second case the y of the mouse is ignored. In the
    // third the offset is (-15, -15), the corner goes to (90, 40), and the edges at 130 and 80
    // stay, which makes the size 40 by 40.
    const Case cases[] = {
        {128, 78, 138, 88, {100, 50, 40, 40}},  // the bottom-right corner
        {128, 65, 118, 90, {100, 50, 20, 30}},  // the right edge only: the right third of the middle row
        {115, 65, 105, 55, {90, 40, 40, 40}},   // the middle cell drags the top-left corner
    };
    for (const Case& c : cases) {
        Drag(window, c.from_x, c.from_y, c.to_x, c.to_y);
        EXPECT_EQ(Box_Of(box), c.box) << c.from_x << "," << c.from_y;
        // Every expected box is worked out from the original one, so the growth of one case must
        // not reach the next.
        box.Set(Ov_LEFT, 100).Set(Ov_TOP, 50).Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 30);
    }
    EXPECT_TRUE(command.Get(Ov_GROWING).Is_Valid());
}

TEST_F(Move_Grow_Drag_Test, HandleGrabbedWithoutMovingKeepsTheSize)
{
    mover.Set(Ov_GROWING, true);
    // This is what the offsets are for: a press at 129 is one short of the edge at 130, and
    // without the offset of 1 the width would drop to 29 with no motion at all.
    for (auto [x, y] : {std::pair{128, 78}, {129, 65}, {115, 79}}) {
        Press(window, x, y);
        Release(window, x, y);
        EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30})) << x << "," << y;
        EXPECT_EQ(Slot_Numbers(command, Ov_VALUE), (Box{100, 50, 30, 30}));
    }
}

TEST_F(Move_Grow_Drag_Test, LineMovesAndGrowsByItsEnds)
{
    Ov_Object line = Ov_Line.Create("line");
    line.Set(Ov_X1, 20).Set(Ov_Y1, 120).Set(Ov_X2, 80).Set(Ov_Y2, 120);
    Ov_Object(window).Add_Part(line);
    Settle();
    // Both ends move by the mouse's (10, 20), so the line keeps its slope and length.
    Drag(window, 40, 120, 50, 140);
    EXPECT_EQ(Ends_Of(line), (Box{30, 140, 90, 140}));
    EXPECT_TRUE(Ov_Location_In_Slot(command, Ov_VALUE).Is_As_Line());

    mover.Set(Ov_GROWING, true).Set(Ov_MINIMUM_LENGTH, 20);
    // The grown end jumps to the mouse itself. The 5 pixels between the press at 85 and the end at
    // 90 are not kept, or the end would be at 65.
    Drag(window, 85, 140, 60, 100);  // the nearer end follows
    EXPECT_EQ(Ends_Of(line), (Box{30, 140, 60, 100}));
    // With no direction left between the ends, the end goes off diagonally by 14 in x and y, to
    // (44, 154).
    Drag(window, 60, 100, 30, 140);  // onto the fixed end: kept 20 away
    EXPECT_EQ(Ends_Of(line), (Box{30, 140, 44, 154}));
}

TEST_F(Move_Grow_Drag_Test, OutsideTheObjectGoesBackAndBackInsideItFollowsAgain)
{
    mover.Set(Ov_RUNNING_WHERE_TEST, Ov_Value(&left_part_wrapper));
    Press(window, 105, 55);
    Move(window, 155, 55);
    EXPECT_EQ(Box_Of(box), (Box{150, 50, 30, 30}));
    // The where test fails here while the button is still down. The object returns to its place at
    // the press, but the interactor keeps running, so the next motion inside picks it up again.
    Move(window, 250, 55);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    Move(window, 165, 75);
    EXPECT_EQ(Box_Of(box), (Box{160, 70, 30, 30}));
    Release(window, 165, 75);
    EXPECT_EQ(actions, Both_Registered());

    // This drag starts from (160, 70), so that is where the abort must put the box, not at its
    // first place. The two actions counted at the end are those of the first drag.
    Press(window, 165, 75);  // released outside: an abort
    Move(window, 250, 55);
    Release(window, 250, 55);
    EXPECT_EQ(Box_Of(box), (Box{160, 70, 30, 30}));
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(Move_Grow_Drag_Test, AbortPutsTheObjectBackAndRegistersNothing)
{
    Press(window, 105, 55);
    Move(window, 155, 95);
    Ov_Inter_Explicit_Abort(mover, true);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    // The abort has already ended the operation, so the release that still comes must neither move
    // the box nor register a command.
    Release(window, 155, 95);
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_EQ(Ov_Inter_Get_State(mover), Ov_INTER_WAITING);
}

TEST_F(Move_Grow_Drag_Test, ObjectThatMayNotMoveOrGrowIsNotStartedOn)
{
    Ov_Object inactive = ROOT.Create("inactive");
    // The object carries only MOVE_INACTIVE, so a move is refused with one beep while the grow
    // below, of the very same box, goes through: 148 + 2 - 100 = 50.
    inactive.Add(Ov_MOVE_INACTIVE, true);
    box.Add(Ov_INACTIVE_COMMANDS, inactive);
    int beeps = Beeps();
    Drag(window, 105, 55, 155, 95);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_THAT(actions, IsEmpty());

    mover.Set(Ov_GROWING, true);  // growing asks GROW_INACTIVE
    Drag(window, 128, 78, 148, 98);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 50, 50}));
    inactive.Destroy();
}

TEST_F(Move_Grow_Drag_Test, InteractorThatIsNotContinuousDoesItAllOnThePress)
{
    mover.Set(Ov_CONTINUOUS, false);
    Press(window, 105, 55);
    EXPECT_EQ(actions, Both_Registered());
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_EQ(Ov_Inter_Get_State(mover), Ov_INTER_WAITING);
    // The press has finished the whole operation, so the rest of the drag finds a waiting
    // interactor and changes nothing.
    Move(window, 155, 95);
    Release(window, 155, 95);
    EXPECT_EQ(Box_Of(box), (Box{100, 50, 30, 30}));
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(Move_Grow_Drag_Test, LongDragReusesTheLocationDataOfItsSlots)
{
    Press(window, 105, 55);
    // Only the address is kept. The location returned is gone at the end of the statement, so the
    // slot stays the only holder and can be rewritten in place.
    const Ov_Inter_Location_Data* interim = Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE).Get_Data();
    const Ov_Inter_Location_Data* start = Ov_Location_In_Slot(mover, Ov_OLD_VALUE).Get_Data();
    for (int step = 0; step < 1000; ++step)
        Move(window, 105 + step % 50, 55 + step % 30);
    EXPECT_EQ(Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE).Get_Data(), interim);
    EXPECT_EQ(Ov_Location_In_Slot(mover, Ov_OLD_VALUE).Get_Data(), start);
    // Releasing at the point of the press brings the box back to (100, 50), so that the second
    // press hits it again.
    Release(window, 105, 55);

    Press(window, 105, 55);  // the next drag reuses them too
    EXPECT_EQ(Ov_Location_In_Slot(mover, Ov_INTERIM_VALUE).Get_Data(), interim);
    Release(window, 105, 55);
}

TEST_F(Move_Grow_Drag_Test, AsLineFollowsTheObjectStartedOn)
{
    EXPECT_FALSE(mover.Get(Ov_AS_LINE).Is_Valid());
    Ov_Object line = Ov_Line.Create("line");
    mover.Set(Ov_START_OBJECT, line);
    EXPECT_TRUE(mover.Get(Ov_AS_LINE).Is_Valid());
    mover.Set(Ov_START_OBJECT, box);
    EXPECT_FALSE(mover.Get(Ov_AS_LINE).Is_Valid());
    box.Set(Ov_AS_LINE, 3);  // read without a dependency: the formula follows START_OBJECT only
    EXPECT_FALSE(mover.Get(Ov_AS_LINE).Is_Valid());
    // Setting the same object again might count as no change, so the slot goes through 0 first.
    // The formula then runs anew and reads the 3 that it had not noticed before.
    mover.Set(Ov_START_OBJECT, 0);
    mover.Set(Ov_START_OBJECT, box);
    EXPECT_TRUE(mover.Get(Ov_AS_LINE).Is_Valid());
    line.Destroy();
}

TEST_F(Move_Grow_Drag_Test, PrototypeHasItsDefaultsAndNamedCommands)
{
    EXPECT_STREQ(Ov_Move_Grow_Interactor.Get_Name(), "Ov_Move_Grow_Interactor");
    EXPECT_TRUE(Ov_Move_Grow_Interactor.Is_Instance_Of(Ov_Interactor));
    EXPECT_EQ(Ov_Move_Grow_Where_Attach(Ov_Move_Grow_Interactor.Get(Ov_WHERE_ATTACH)), Ov_ATTACH_WHERE_HIT);
    Ov_Object own_command = Ov_Move_Grow_Interactor.Get_Object(Ov_COMMAND);
    EXPECT_STREQ(own_command.Get_Name(), "Ov_Command_in_Move_Grow");
    EXPECT_TRUE(own_command.Get(Ov_LABEL) == "Move_Grow");
    Ov_Object internal = Ov_Move_Grow_Interactor.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    EXPECT_STREQ(internal.Get_Name(), "Move_Grow_Internal_Command");
    EXPECT_STREQ(Ov_Move_Grow_Command_Prototype.Get_Name(), "Ov_Move_Grow_Interal_Command");
    EXPECT_TRUE(internal.Is_Instance_Of(Ov_Move_Grow_Command_Prototype));
    EXPECT_TRUE(Ov_Move_Grow_Command_Prototype.Is_Instance_Of(Ov_Command));
    // One method serves both directions, so a change made to it for undo changes redo as well.
    EXPECT_TRUE(command.Get(Ov_REDO_METHOD) == command.Get(Ov_UNDO_METHOD));
}

TEST_F(Move_Grow_Drag_Test, TracedDragSaysWhatItComputes)
{
    // The grid makes the gridding line appear in the trace, yet moves nothing: 145 - 5 = 140 and
    // 85 - 5 = 80 are on it already.
    mover.Set(Ov_GRID_X, 10);
    Ov_Add_Inter_Trace_Object(mover);
    testing::internal::CaptureStdout();
    Drag(window, 105, 55, 145, 85);
    std::string traced = testing::internal::GetCapturedStdout();
    Ov_Stop_Inter_Trace();
    for (const char* line : {"Move_Grow starting over <box>\n", "Move_Grow running over <box>\n",
                             "Gridding maps (140,80 to (140,80)\n",
                             "    calc_position attach=Ov_ATTACH_WHERE_HIT x,y=(145,85) out_x,out_y=(140,80)\n",
                             "Move_Grow stopping over <box>\n"})
        EXPECT_THAT(traced, testing::HasSubstr(line));
}

}  // namespace
