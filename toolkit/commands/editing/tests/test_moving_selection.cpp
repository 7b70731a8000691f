// Moving and growing the selection by dragging, between groups too, and the undo, redo,
// selective undo and repeats of the moves.

#include <climits>
#include <string>
#include <vector>

#include "Moving_Test.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/editing/Ov_Selection_Move_Undo.h"
#include "commands/editing/Ov_Selection_Moving.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Method.h"

using namespace selection_test;

namespace {

using Names = std::vector<std::string>;

// Drags rectangles and lines with the pointer, then checks their places, the widget's move command
// and the undo history against each other. Three squares of 20 lie in one group here; a second
// fixture further down puts two groups side by side, so that a drag can also change an object's
// owner. Later tests call the undo and repeat procedures directly on the command, which shows what
// they do to its values apart from the handler. Expected places come from the drag's delta, the
// end point less the start point.
class Moving_Selection : public Moving_Test {
protected:
    Ov_Object a = Rectangle("a", 10, 10, 20, 20);
    Ov_Object b = Rectangle("b", 50, 10, 20, 20);
    Ov_Object c = Rectangle("c", 10, 50, 20, 20);
};

TEST_F(Moving_Selection, DraggingOneOfSeveralMovesThemAllThroughTheFakeGroup)
{
    Select({a, b, c});
    // The press falls in b and the delta is (30, 20), which is added to all three: b goes from
    // (50,10) to (80,30).
    Drag(60, 20, 90, 40);
    EXPECT_EQ(Places({a, b, c}), (Names{"(40,30)", "(80,30)", "(40,70)"}));
    EXPECT_EQ(Selected(), (Names{"a", "b", "c"}));

    // The group that carries the objects during a drag is back in the widget and hidden
    // afterwards, with a, b and c no longer in it.
    Ov_Object fake = widget.Get_Object(Ov_FAKE_GROUP);
    EXPECT_EQ(fake.Get_Owner(), widget);
    EXPECT_FALSE(fake.Get(Ov_VISIBLE).Is_Valid());

    Ov_Object command = Move_Command();
    // Each location is printed with the name of the group it is relative to, so a change of owner
    // would show here as well as a change of place.
    EXPECT_EQ(Locations_In(command.Get(Ov_OLD_VALUE)), (Names{"G(10,10)", "G(50,10)", "G(10,50)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_VALUE)), (Names{"G(40,30)", "G(80,30)", "G(40,70)"}));
    EXPECT_EQ(Names_In(command.Get(Ov_OBJECT_MODIFIED)), (Names{"a", "b", "c"}));
    // The top left corner of all the moved objects together: the least left of 40, 80, 40 and the
    // least top of 30, 30, 70.
    EXPECT_EQ(int(command.Get(Ov_LEFT)), 40);
    EXPECT_EQ(int(command.Get(Ov_TOP)), 30);

    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Get(Ov_LABEL), Ov_Value("Move"));
    EXPECT_FALSE(history[0].Get(Ov_GROWING).Is_Valid());
    EXPECT_EQ(Locations_In(history[0].Get(Ov_VALUE)), Locations_In(command.Get(Ov_VALUE)));
    // The recorded entry is a different object from the widget's move command, though it holds the
    // same values.
    EXPECT_NE(history[0], Part(Ov_MOVE_GROW_COMMAND));
}

TEST_F(Moving_Selection, DraggingAnUnselectedObjectSelectsAndMovesItAlone)
{
    Select({b});
    // The press is on a while b is selected, so the selection changes before the move and b stays
    // where it was.
    Drag(20, 20, 50, 40);
    EXPECT_EQ(Selected(), Names{"a"});
    EXPECT_EQ(Places({a, b}), (Names{"(40,30)", "(50,10)"}));
    // One moved object is held as the object itself, where the drag of several held a list.
    EXPECT_EQ(Move_Command().Get_Object(Ov_OBJECT_MODIFIED), a);
    EXPECT_EQ(Locations_In(Move_Command().Get(Ov_VALUE)), Names{"G(40,30)"});
    EXPECT_EQ(Locations_In(Move_Command().Get(Ov_OLD_VALUE)), Names{"G(10,10)"});
    ASSERT_EQ(History().size(), 1u);
}

TEST_F(Moving_Selection, ALineAndARectangleMoveByTheSameDelta)
{
    Ov_Object line = Line("line", 100, 100, 140, 120);
    Select({a, line});
    // The delta is (10, 5). A line has no corner and size to set, so both of its ends must shift
    // by it.
    Drag(20, 20, 30, 25);
    EXPECT_EQ(Places({a, line}), (Names{"(20,15)", "(110,105)-(150,125)"}));
}

// Objects may lie at either end of the 32-bit range (a document gives them so); a selection
// holding them is dragged as any other, and a place moved past the range's end stays at it.
TEST_F(Moving_Selection, ASelectionReachingTheEndsOfTheRangeMovesByTheDelta)
{
    // Adding the left of wide to its width already passes INT_MAX, as does adding the delta to the
    // left or top of edge. Only places shift: wide goes from 50 to 80 and far from INT_MIN to
    // INT_MIN + 30. The line's first end moves in full to (130,120) while its second stops at
    // INT_MAX, so a line at the limit changes its shape.
    Ov_Object wide = Rectangle("wide", 50, 10, INT_MAX, INT_MAX - 1);
    Ov_Object far = Rectangle("far", INT_MIN, INT_MIN, 20, 20);
    Ov_Object edge = Rectangle("edge", INT_MAX - 10, INT_MAX - 1, 20, 20);
    Ov_Object line = Line("line", 100, 100, INT_MAX - 10, INT_MAX);
    Select({a, wide, far, edge, line});
    Drag(20, 20, 50, 40);
    const std::string highest = std::to_string(INT_MAX);
    const std::string far_place = "(" + std::to_string(INT_MIN + 30) + "," + std::to_string(INT_MIN + 20) + ")";
    EXPECT_EQ(Places({a, wide, far, edge, line}),
              (Names{"(40,30)", "(80,30)", far_place, "(" + highest + "," + highest + ")",
                     "(130,120)-(" + highest + "," + highest + ")"}));
}

TEST_F(Moving_Selection, RefusedDragsBeepAndChangeNothing)
{
    // A selected object that may not move.
    Ov_Object inactive = ROOT.Create("inactive");
    // The mark is on b but the press is on a: one object that may not move refuses the drag for
    // the whole selection.
    inactive.Add(Ov_MOVE_INACTIVE, true);
    b.Add(Ov_INACTIVE_COMMANDS, inactive);
    Select({a, b});
    int beeps = Winapi_Beep_Count();
    Drag(20, 20, 50, 40);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Places({a, b}), (Names{"(10,10)", "(50,10)"}));
    EXPECT_TRUE(History().empty());
    // The interactor has gone back to waiting, so the refusal does not leave it in the middle of a
    // drag.
    EXPECT_EQ(Ov_Inter_Get_State(Mover()), Ov_INTER_WAITING);
    // It was added to no group, so the test destroys it itself.
    inactive.Destroy();
}

TEST_F(Moving_Selection, DroppingObjectsIntoOneOfThemselvesBeepsAndMovesNothing)
{
    // The sub-group s is a part of G, and the widget w2 over it shares the selection.
    Ov_Object s = Ov_Group.Create("s");
    s.Set(Ov_LEFT, 150).Set(Ov_TOP, 100).Set(Ov_WIDTH, 100).Set(Ov_HEIGHT, 80);
    group.Add_Part(s);
    Ov_Object w2 = Ov_Selection_Widget.Create("W2");
    w2.Set(Ov_OPERATES_ON, s);
    s.Add_Part(w2);
    // Both widgets must hold the list of both for them to share a selection.
    Ov_Value shared = Value_Of({widget, w2});
    widget.Set(Ov_MULTI_SELECTIONS, shared);
    w2.Set(Ov_MULTI_SELECTIONS, shared);
    Select({a, s});
    int beeps = Winapi_Beep_Count();
    // The end point (180, 130) lies inside s, which covers (150, 100) to (250, 180) and is itself
    // being dragged, so a drop there would make s a part of itself.
    Drag(20, 20, 180, 130);
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_EQ(Places({a, s}), (Names{"(10,10)", "(150,100)"}));
    EXPECT_EQ(a.Get_Owner(), group);
    // The carrying group is returned to the widget on a refused drop too, and a is a part of G
    // again.
    EXPECT_EQ(widget.Get_Object(Ov_FAKE_GROUP).Get_Owner(), widget);
    EXPECT_TRUE(History().empty());
}

TEST_F(Moving_Selection, HandleDragsResizeOneObjectAndRecordAGrow)
{
    Select({a});
    // The delta (20, 10) goes to the size and not to the place: 20 + 20 = 40 wide, 20 + 10 = 30
    // high.
    Drag(29, 29, 49, 39);  // the SE handle
    EXPECT_EQ(int(a.Get(Ov_WIDTH)), 40);
    EXPECT_EQ(int(a.Get(Ov_HEIGHT)), 30);
    EXPECT_EQ(Place(a), "(10,10)");
    std::vector<Ov_Object> history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Get(Ov_LABEL), Ov_Value("Grow"));
    // This slot tells a grow from a move; the entry of a move leaves it without a value.
    EXPECT_TRUE(history[0].Get(Ov_GROWING).Is_Valid());
    EXPECT_EQ(history[0].Get_Object(Ov_OBJECT_MODIFIED), a);
    EXPECT_EQ(Locations_In(history[0].Get(Ov_OLD_VALUE)), Names{"G(10,10)"});
    // The value converts straight to a location, so a grow records a single location and not a
    // list of one.
    Ov_Inter_Location grown(history[0].Get(Ov_VALUE));
    int left, top, width, height;
    grown.Get_Points(left, top, width, height);
    EXPECT_EQ((std::vector<int>{left, top, width, height}), (std::vector<int>{10, 10, 40, 30}));

    Call(Ov_PERFORM_UNDO);
    EXPECT_EQ(int(a.Get(Ov_WIDTH)), 20);
}

TEST_F(Moving_Selection, AResizeIsRepeatedOnOneObjectAtATime)
{
    struct Case {
        const char* what;
        Ov_Value new_objects;
        bool allowed;
    };
    const Case cases[] = {
        {"no value", Ov_No_Value, true},
        {"an object", Ov_Value(a.To_Wrapper()), true},
        {"a one-item list", Value_Of({a}), true},
        {"a two-item list", Value_Of({a, b}), false},
    };
    // Called directly with a null command, so the answer here turns on the new objects alone: a
    // list is judged by its length, and no value at all is allowed.
    for (const Case& check : cases)
        EXPECT_EQ(just_one_object(Ov_Object(), check.new_objects, Ov_No_Value), check.allowed) << check.what;
}

// [SECTION] Between groups

class Moving_Between_Groups : public Moving_Test {
protected:
    // Both groups lie at the left of their own owners, so a point in G2 is the window's point less
    // 150 across. The two widgets share the selection, which lets an object pass from one to the
    // other.
    Moving_Between_Groups()
    {
        // G is the left half (G1), a second group G2 the right half, each under a widget.
        group.Set(Ov_WIDTH, 150);
        widget.Set_Name("W1");
        group.Set_Name("G1");
        g2 = Ov_Group.Create("G2");
        g2.Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, Window_Height);
        w2 = Ov_Selection_Widget.Create("W2");
        w2.Set(Ov_OPERATES_ON, g2);
        Ov_Object holder = Ov_Group.Create("right");
        holder.Set(Ov_LEFT, 150).Set(Ov_WIDTH, 150).Set(Ov_HEIGHT, Window_Height);
        holder.Add_Part(g2).Add_Part(w2);
        top.Add_Part(holder);
        Ov_Value shared = Value_Of({widget, w2});
        widget.Set(Ov_MULTI_SELECTIONS, shared);
        w2.Set(Ov_MULTI_SELECTIONS, shared);
        Settle();
    }
    // These start as null objects and are filled in by the constructor's body.
    Ov_Object g2, w2;
    // o and p are made before the constructor's body runs, so they are already parts of the group
    // when it is narrowed to 150 and renamed G1.
    Ov_Object o = Rectangle("o", 10, 10, 20, 20);
    Ov_Object p = Rectangle("p", 50, 10, 20, 20);
};

TEST_F(Moving_Between_Groups, ADragIntoTheOtherGroupPassesTheObjectAndItsSelection)
{
    // The delta is (180, 30), which takes o to (190, 40) in the window and so to (40, 40) in G2.
    Drag(20, 20, 200, 50);
    EXPECT_EQ(o.Get_Owner(), g2);
    EXPECT_EQ(Place(o), "(40,40)");  // where it was dropped on the screen, in G2
    EXPECT_EQ(Selected(), Names{});
    EXPECT_EQ(Names_In(w2.Get(Ov_VALUE)), Names{"o"});
    EXPECT_EQ(Move_Command().Get_Object(Ov_SELECTION_WIDGET), w2);
    // After the drag this slot names the group the object is in now, not the one it came from.
    EXPECT_EQ(Move_Command().Get_Object(Ov_SAVED_OLD_OBJECT_OWNER), g2);
    EXPECT_EQ(Locations_In(Move_Command().Get(Ov_VALUE)), Names{"G2(40,40)"});

    Call(Ov_PERFORM_UNDO);
    EXPECT_EQ(o.Get_Owner(), group);
    EXPECT_EQ(Place(o), "(10,10)");
    // The undo also takes o out of W2's selection, since it is no longer a part of G2.
    EXPECT_EQ(Names_In(w2.Get(Ov_VALUE)), Names{});

    // The redo puts o back into G2 while W1 holds it with p: a drag of p is refused.
    Select({o, p});
    Call(Ov_PERFORM_REDO);
    EXPECT_EQ(o.Get_Owner(), g2);
    // The redo moves o but leaves W1's selection alone, which gives the mixed state needed next:
    // two selected objects with different owners.
    EXPECT_EQ(Selected(), (Names{"o", "p"}));
    int beeps = Winapi_Beep_Count();
    ::testing::internal::CaptureStdout();
    // The press is on p, which could move by itself; it is o in the same selection that makes the
    // drag refused.
    Drag(60, 20, 80, 40);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Winapi_Beep_Count(), beeps + 1);
    EXPECT_THAT(out, ::testing::HasSubstr("** ORVANE WARNING: Moving objects from different groups.\n"));
    EXPECT_EQ(Places({o, p}), (Names{"(40,40)", "(50,10)"}));
}

// [SECTION] Undo and repeat

TEST_F(Moving_Selection, UndoRedoAndSelectiveUndoPutTheObjectsBack)
{
    Select({a, b, c});
    Drag(60, 20, 90, 40);
    Ov_Object entry = History().at(0);
    Ov_Object move = Move_Command();
    Call(Ov_PERFORM_UNDO);
    EXPECT_EQ(Places({a, b, c}), (Names{"(10,10)", "(50,10)", "(10,50)"}));
    Call(Ov_PERFORM_REDO);
    EXPECT_EQ(Places({a, b, c}), (Names{"(40,30)", "(80,30)", "(40,70)"}));
    // The redo brings back the same entry instead of recording a new one.
    ASSERT_EQ(History().at(0), entry);

    // A further move, then the selective undo of the first one.
    Drag(60 + 30, 20 + 20, 100, 50);
    EXPECT_EQ(Places({a, b, c}), (Names{"(50,40)", "(90,40)", "(50,80)"}));
    Ov_Handler_Selective_Undo_Method selective_undo = handler.Get(Ov_SELECTIVE_UNDO_METHOD);
    // The newest entry is at 0, so the first move is now at 1.
    Ov_Object undone = selective_undo(handler, History().at(1));
    Settle();
    ASSERT_TRUE(undone.Is_Valid());
    // The selective undo restores the places recorded before the first move. It does not subtract
    // that move's delta, which would leave a at (20,20).
    EXPECT_EQ(Places({a, b, c}), (Names{"(10,10)", "(50,10)", "(10,50)"}));
    // The undo is itself recorded as the newest entry, so it can be undone in turn.
    EXPECT_EQ(History().at(0), undone);
    EXPECT_EQ(undone.Get(Ov_LABEL), Ov_Value("Undo Move"));
}

TEST_F(Moving_Selection, UndoExchangesTheValuesOfTheMoveCommand)
{
    Select({a, b, c});
    Drag(60, 20, 90, 40);
    Ov_Object command = Move_Command();
    // The undo swaps VALUE and OLD_VALUE as it puts the objects back, which is why a second call
    // on the same command acts as the redo.
    sel_move_undo(command);
    EXPECT_EQ(Places({a, b, c}), (Names{"(10,10)", "(50,10)", "(10,50)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_VALUE)), (Names{"G(10,10)", "G(50,10)", "G(10,50)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_OLD_VALUE)), (Names{"G(40,30)", "G(80,30)", "G(40,70)"}));
    sel_move_undo(command);
    EXPECT_EQ(Places({a, b, c}), (Names{"(40,30)", "(80,30)", "(40,70)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_VALUE)), (Names{"G(40,30)", "G(80,30)", "G(40,70)"}));

    // Moved on since, a selective undo puts them where they were before the move and
    // records their present places as OLD_VALUE.
    for (Ov_Object object : {a, b, c})
        object.Set(Ov_LEFT, int(object.Get(Ov_LEFT)) + 10).Set(Ov_TOP, int(object.Get(Ov_TOP)) + 10);
    // By now a is at (50,40). VALUE already holds (40,30), so a plain swap would lose the later
    // shift; the present places are read from the objects instead.
    sel_move_selective_undo(command);
    EXPECT_EQ(Places({a, b, c}), (Names{"(10,10)", "(50,10)", "(10,50)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_OLD_VALUE)), (Names{"G(50,40)", "G(90,40)", "G(50,80)"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_VALUE)), (Names{"G(10,10)", "G(50,10)", "G(10,50)"}));
}

TEST_F(Moving_Selection, RepeatOnNewObjectsPutsTheirCornerAtTheMovesCornerOrTheNewValues)
{
    Select({a, b, c});
    Drag(60, 20, 90, 40);
    Ov_Object d = Rectangle("d", 200, 150, 10, 10);
    Ov_Object e = Rectangle("e", 220, 140, 10, 10);
    Ov_Object command = Move_Command();
    // The corner of d and e together is (200, 140) and the command's is (40, 30), so both shift by
    // (-160, -110): d goes to (40,40) and e to (60,30). Their places relative to each other are
    // kept.
    sel_move_selective_repeat_new(command, Value_Of({d, e}), Ov_No_Value);
    EXPECT_EQ(Places({d, e}), (Names{"(40,40)", "(60,30)"}));
    EXPECT_EQ(Names_In(command.Get(Ov_OBJECT_MODIFIED)), (Names{"d", "e"}));
    EXPECT_EQ(Locations_In(command.Get(Ov_VALUE)), (Names{"G(40,40)", "G(60,30)"}));

    ::testing::internal::CaptureStdout();
    // A location given as the new value replaces the command's corner. From the corner (40, 30) to
    // (200, 10) the shift is (160, -20), and the command's LEFT and TOP take the new corner.
    sel_move_selective_repeat_new(command, Value_Of({d, e}),
                                  Ov_Value(Ov_Inter_Location(false, group, 200, 10, 5, 5).To_Wrapper()));
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Places({d, e}), (Names{"(200,20)", "(220,10)"}));
    EXPECT_EQ(out, "calculated min 200,10\n");
    EXPECT_EQ(int(command.Get(Ov_LEFT)), 200);
    EXPECT_EQ(int(command.Get(Ov_TOP)), 10);
}

TEST_F(Moving_Selection, TracedMovesSayWhatTheyDo)
{
    Select({a, b});
    ::testing::internal::CaptureStdout();
    Ov_Add_Inter_Trace_Object(widget);
    // The widget and the mover are traced separately, each by its own call.
    Ov_Add_Inter_Trace_Object(Mover());
    Drag(20, 20, 30, 25);
    sel_move_undo(Move_Command());
    // Stopped before the output is read, so that tracing does not go on into later tests.
    Ov_Stop_Inter_Trace();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, ::testing::HasSubstr("Selection handle widget <W> moving  <a> to 20,15\n"
                                          "Selection handle widget <W> moving  <b> to 60,15\n"));
    // The command's name is read at run time instead of being written out, so the test does not
    // depend on how it was named.
    EXPECT_THAT(out, ::testing::HasSubstr("Undo command <" + std::string(Move_Command().Get_Name()) +
                                          "> on LIST(2) [<a>, <b>]\n"));
}

TEST_F(Moving_Selection, MismatchedValuesEndTheProgram)
{
    struct Case {
        const char* what;
        Ov_Value objects, locations;
        std::string text;
    };
    // A valid location, so that in the first two rows it is only the pairing with the objects that
    // is wrong.
    Ov_Value location(Ov_Inter_Location(false, group, 1, 2, 3, 4).To_Wrapper());
    // Objects and locations must agree in kind and in number: a list of one object still needs a
    // list of locations, and two objects against an empty list are refused.
    const Case cases[] = {
        {"objects not a list or object", Ov_Value(5), location, ov_test::Fatal_Text("objs not a list or object")},
        {"a list and one location", Value_Of({a}), location, "** Orvane_Error: list of objs "},
        {"lists of two lengths", Value_Of({a, b}), Value_Of({}), "** Orvane_Error: Lists have different lengths: "},
    };
    for (const Case& check : cases)
        EXPECT_OV_FATAL_THAT(Ov_Install_Locations(check.objects, check.locations, false, Move_Command()),
                             ::testing::StartsWith(check.text))
            << check.what;
    int x, y;
    // The list holds a rectangle where a location is needed. The program ends inside the call, so
    // x and y are never read.
    EXPECT_OV_FATAL(Ov_Locations_Min_Point(Value_Of({a}), group, x, y),
        ov_test::Fatal_Text_After(
            "** Orvane_Error: New value for selective redo is a list containing an non-Ov_Inter_Location: "
            "LIST(1) [<a>]\n"));
}

}  // namespace
