// Drop targets met while dragging the selection: highlighting, the drop with its record, a
// refused drop and a DROP_TARGET of the wrong kind.

#include <string>
#include <vector>

#include "Moving_Test.h"
#include "commands/editing/Ov_Drop_Targets.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "interactors/Ov_Interactor.h"

using namespace selection_test;

namespace {

using Names = std::vector<std::string>;

// What the recording DO_METHOD saw: the target and the selection's names, one line a drop.
std::vector<std::string>& Drops()
{
    // The list is built on first use and then lives as long as the program, shared by the tests of
    // this file. That is why the fixture empties it both before and after each test.
    static std::vector<std::string> drops;
    return drops;
}

// Builds one line from the target's name and the names in the selection, in list order: a drop of
// a and b on t_command gives "t_command: a b". A target without a name is written as "?".
void Record_Drop(Ov_Object target, Ov_Value selection)
{
    std::string line = std::string(target.Get_Name() ? target.Get_Name() : "?") + ":";
    Ov_Value_List list(selection);
    for (list.Start(); !list.Past_Last(); list.Next())
        line += " " + std::string(Ov_Object(list.Get()).Get_Name());
    Drops().push_back(line);
}

// The slot is given the address of this wrapper, so it stands at namespace scope and outlives the
// commands that point to it.
Ov_Drop_Target_Do_Method::Wrapper record_drop_wrapper(Record_Drop, "record_drop");

// Makes t a drop target by giving it a command, with a and b as the objects to drag. The
// rectangles are member initializers and so exist before the constructor body adds the command to
// t. They are made in the order t, a, b, which leaves t behind the other two.
class Drop_Targets : public Moving_Test {
protected:
    Drop_Targets()
    {
        Drops().clear();
        widget.Set(Ov_DROP_TARGET_TEST, Ov_Value(Ov_In_Target));
        target = Drop_Target_Command.Create("t_command");
        target.Set(Ov_LABEL, "Drop");
        target.Set(Ov_DO_METHOD, Ov_Value(&record_drop_wrapper));
        t.Add(Ov_DROP_TARGET, target);
        Settle();
    }
    ~Drop_Targets() override { Drops().clear(); }

    // The highlight is a state of the command in the DROP_TARGET slot, not of the rectangle t that
    // carries it.
    bool Highlighted() const { return target.Get(Ov_INTERIM_SELECTED).Is_Valid(); }
    Ov_Object Current_Target() const { return Mover().Get_Object(Ov_DROP_TARGET); }

    Ov_Object t = Rectangle("t", 100, 100, 40, 40);
    Ov_Object a = Rectangle("a", 10, 10, 20, 20);
    Ov_Object b = Rectangle("b", 50, 10, 20, 20);
    Ov_Object target;
};

TEST_F(Drop_Targets, DraggingOverATargetHighlightsItAndEmptySpaceClearsIt)
{
    EXPECT_TRUE(Mover().Get(Ov_ALL_WINDOWS).Is_Valid());
    Select({a, b});
    // The press at (20,20) lies in a, which covers 10 to 30 both ways. Of the moves that follow,
    // only (120,120) lies in t, which covers 100 to 140.
    Press(20, 20);
    Move(40, 40);
    EXPECT_FALSE(Highlighted());
    Move(120, 120);
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(Current_Target(), target);
    Move(250, 40);
    EXPECT_FALSE(Highlighted());
    EXPECT_FALSE(Current_Target().Is_Valid());
    Release(250, 40);
    EXPECT_TRUE(Drops().empty());
    // The pointer went from (20,20) to (250,40), a shift of (230,20). So a goes from (10,10) to
    // (240,30) and b from (50,10) to (280,30), an ordinary move since no target was under the
    // release.
    EXPECT_EQ(Places({a, b}), (Names{"(240,30)", "(280,30)"}));
}

TEST_F(Drop_Targets, ADropOnATargetRunsItWithTheSelectionAndRecordsIt)
{
    // The target lies below a dragged object: it is found under it.
    t.Set(Ov_LEFT, 0).Set(Ov_TOP, 0);
    Select({a, b});
    Drag(20, 20, 25, 22);
    EXPECT_EQ(Drops(), Names{"t_command: a b"});
    // The drag covered (5,2), which as a move would have left a at (15,12). A drop on a target
    // runs its command and leaves the objects where they were.
    EXPECT_EQ(Places({a, b}), (Names{"(10,10)", "(50,10)"}));
    EXPECT_FALSE(Highlighted());
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    // The history records another object than the command in the slot, so the target can be
    // dropped on again; the label shows which command it came from.
    EXPECT_NE(history[0], target);
    EXPECT_EQ(history[0].Get(Ov_LABEL), Ov_Value("Drop"));
    EXPECT_EQ(Ov_Inter_Get_State(Mover()), Ov_INTER_WAITING);
}

TEST_F(Drop_Targets, ADropOverNoOwnerOnATargetWithoutMethodBeepsAndChangesNothing)
{
    // G is the left half and the only owner; the target u lies outside it.
    group.Set(Ov_WIDTH, 150);
    // The widget lists only itself here, so no other widget's group can take the dropped object.
    widget.Set(Ov_MULTI_SELECTIONS, Value_Of({widget}));
    Ov_Object u = Rectangle_In(top, "u", 200, 100, 40, 40);
    // Unlike the fixture's target, this command is given no DO_METHOD.
    Ov_Object u_command = Drop_Target_Command.Create("u_command");
    u.Add(Ov_DROP_TARGET, u_command);
    Settle();
    Select({a});
    int beeps = Winapi_Beep_Count();
    // The release at (220,120) lies inside u, which covers 200 to 240 by 100 to 140, and to the
    // right of the group's new edge at 150.
    Drag(20, 20, 220, 120);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Place(a), "(10,10)");
    EXPECT_EQ(a.Get_Owner(), group);
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(u_command.Get(Ov_INTERIM_SELECTED).Is_Valid());
}

TEST_F(Drop_Targets, ADropTargetHoldingNoObjectEndsTheProgram)
{
    // The slot exists already from the fixture, so a plain Set replaces the command with a number.
    // The error comes only when the drag reaches t at (120,120).
    t.Set(Ov_DROP_TARGET, 5);
    Select({a});
    EXPECT_OV_FATAL(Drag(20, 20, 120, 120),
                    ov_test::Fatal_Text_After(
                        "** Orvane_Error: Discovered an object with a non-command Ov_DROP_TARGET_SLOT\n"));
}

}  // namespace
