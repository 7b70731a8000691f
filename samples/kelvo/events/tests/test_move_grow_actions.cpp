// Moving objects by behaviour: locations written, a group moved and scaled for its part
// (lines mirrored when turned over), undo, redo and stop in step, ghosts, histories and the
// questions.

#include <string>
#include <vector>

#include "Event_Test.h"
#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Object_Type_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/tests/Drawn_Description_Test.h"
#include "events/Action_Kind_Methods.h"
#include "events/Object_Locations.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Resize_Parts_Group.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object_Hooks.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using namespace event_test;

using Box = std::vector<int>;

// The sets of WIDTH and HEIGHT the slot hook sees.
inline int size_sets = 0;
// Only sets made with Ov_REASON_SET are counted. One count stands for one slot written, so a move
// that changes both sizes would count two.
void Count_Size_Sets(Ov_Slot slot, int reason)
{
    if (reason == Ov_REASON_SET && (slot.Get_Key() == Ov_WIDTH || slot.Get_Key() == Ov_HEIGHT))
        ++size_sets;
}

class Move_Grow_Test : public Drawn_Description_Test {
public:
    Move_Grow_Test() { drawing.Set(WINDOW_GROUP, drawing, Ov_SET_MAY_CREATE); }

    // Packs a place into a value, the form in which an action's Ov_VALUE and Ov_OLD_VALUE hold it.
    // With line true the four numbers are the two end points x1, y1, x2, y2; otherwise they are
    // left, top, width and height. The numbers count from the reference object's own corner.
    static Ov_Value At(const Ov_Object& reference, int n1, int n2, int n3, int n4, bool line = false)
    {
        return Ov_Value(Ov_Inter_Location(line, reference, n1, n2, n3, n4).To_Wrapper());
    }
    // The numbers come out in the location's own system and say nothing of which object that is.
    // Two places in different systems can therefore compare equal, so tests that care translate
    // the location to the drawing first or check its reference object.
    static Box Numbers(const Ov_Inter_Location& location)
    {
        int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
        location.Get_Points(n1, n2, n3, n4);
        return {n1, n2, n3, n4};
    }
    // The place is relative to the object's owner. A part keeps the same numbers here when its
    // group alone is shifted.
    static Box Box_Of(const Ov_Object& object) { return Numbers(Ov_Inter_Location(object)); }
    static Box Numbers(const Ov_Value& value) { return Numbers(Ov_Inter_Location(value)); }
    Ov_Object Group_At(const Ov_Object& prototype, int left, int top, int width, int height)
    {
        Ov_Object group = prototype.Create();
        group.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        drawing.Add_Part(group);
        return group;
    }
    // Only builds the action; nothing moves until a do method is called on it. Both arguments may
    // be one value or a list, and in lists the object and the location at the same index belong
    // together.
    Ov_Object Move(const Ov_Value& objects, const Ov_Value& locations)
    {
        Ov_Object action = Made(Move_Grow_Action, "move");
        action.Set(Ov_OBJECT_MODIFIED, objects).Set(Ov_VALUE, locations);
        return action;
    }
    // The action is passed by value because the step needs an object it may change. The copied
    // handle still names the same action, so the caller sees the slots the step wrote.
    std::string Printed_By(const Ov_Object_Method& step, Ov_Object action)
    {
        testing::internal::CaptureStdout();
        step(action);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(Move_Grow_Test, APlainMoveWritesOnlyThePlaceAndAResizeTheSize)
{
    Ov_Object box = Rectangle_In(drawing, 1, 2, 10, 20);
    // The hook goes in after the rectangle is made, so the sets that build it are not counted.
    // Both guards put the earlier hook and count back when the test ends.
    ov_test::Scoped_Value<Ov_Slot_Hook_Procedure*> hook(Ov_Slot_Hook, Count_Size_Sets);
    ov_test::Scoped_Value<int> count(size_sets, 0);
    Ov_Object action = Move(Ov_Value_Of(box), At(drawing, 50, 60, 10, 20));
    move_grow_do_method(action);
    EXPECT_EQ(Box_Of(box), (Box{50, 60, 10, 20}));
    // The new place has the same width and height, 10 by 20, as the old one, so neither size slot
    // may be written, not even with its present value.
    EXPECT_EQ(size_sets, 0);
    EXPECT_EQ(Numbers(action.Get(Ov_OLD_VALUE)), (Box{1, 2, 10, 20}));
    Ov_Object grow = Move(Ov_Value_Of(box), At(drawing, 50, 60, 30, 20));
    move_grow_do_method(grow);
    EXPECT_EQ(size_sets, 1) << "only the width changed";
    // The later action is undone first: its undo gives back 10 by 20 at (50, 60), and only then
    // does the first undo lead from there to (1, 2).
    move_grow_undo_method(grow);
    move_grow_undo_method(action);
    EXPECT_EQ(Box_Of(box), (Box{1, 2, 10, 20}));

    // An action without a location leaves no old value behind, and its undo must accept that and
    // leave the box where it is.
    Ov_Object nothing = Move(Ov_Value_Of(box), Ov_No_Value);
    move_grow_do_method(nothing);
    move_grow_undo_method(nothing);
    EXPECT_FALSE(nothing.Get(Ov_OLD_VALUE).Has_Value());
    EXPECT_EQ(Box_Of(box), (Box{1, 2, 10, 20}));
}

TEST_F(Move_Grow_Test, AGroupIsMovedAndScaledSoThatItsPartLandsWhereItShould)
{
    Ov_Object group = Group_At(Ov_Group, 0, 0, 100, 50);
    // The group is worked out from the two places of the part alone; it has no parts here. The
    // width ratio is 40 / 20 = 2 and the height ratio 20 / 20 = 1, so the width goes from 100 to
    // 200 and the left edge to 30 - 10 * 2 = 10, while top and height stay.
    resize_group_for_part(group, Ov_Inter_Location(At(group, 30, 10, 40, 20)),
                          Ov_Inter_Location(At(group, 10, 10, 20, 20)));
    EXPECT_EQ(Box_Of(group), (Box{10, 0, 200, 50}));

    // Away from its owner's origin, the part's places are taken in the owner's system.
    testing::internal::CaptureStdout();
    Ov_Object scaler = Group_At(Ov_Resize_Parts_Group, 100, 0, 100, 50);
    Ov_Object part = Rectangle_In(scaler, 10, 10, 20, 20);
    graphics_test::Update();  // the first resize only records the size
    // The target (30, 10) in the group is (130, 10) in the drawing, as the group stands at 100.
    // With the ratio 2 the group's left becomes 130 - 10 * 2 = 110. Taking 30 as it stands would
    // have put the group at 10.
    Ov_Object action = Move(Ov_Value_Of(part), At(scaler, 30, 10, 40, 20));
    move_grow_do_method(action);
    graphics_test::Update();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(Box_Of(scaler), (Box{110, 0, 200, 50}));
    // The update has scaled the part inside the group from left 10, width 20 to left 20, width 40.
    // Seen from the drawing that is 110 + 20 = 130, the place the action asked for.
    Ov_Inter_Location shown(part);
    shown.Translate_To(drawing);
    EXPECT_EQ(Numbers(shown), (Box{130, 10, 40, 20}));
    EXPECT_EQ(Numbers(action.Get(Ov_OLD_VALUE)), (Box{10, 10, 20, 20}));
    EXPECT_TRUE(Ov_Inter_Location(action.Get(Ov_OLD_VALUE)).Get_Ref_Obj() == scaler) << "relative to the group";
}

// A damaged game that no longer holds the drawing an action's object lay in is read with the
// object as the action's own part, in the slot that names it. The action has no place to
// move: the move changes the object alone, and its undo puts it back.
TEST_F(Move_Grow_Test, AnObjectHeldByTheActionItselfMovesAlone)
{
    Ov_Object action = Made(Move_Grow_Action, "move");
    Ov_Object held = Ov_Line.Create();
    held.Set(Ov_X1, 1).Set(Ov_Y1, 2).Set(Ov_X2, 11).Set(Ov_Y2, 22).Set(Ov_VISIBLE, false);
    action.Set_Part(Ov_OBJECT_MODIFIED, held, Ov_SET_MAY_CREATE);
    // The location is relative to the action, since the action is the line's owner here. The four
    // numbers are end points because the held object is a line.
    action.Set(Ov_VALUE, At(action, 50, 60, 70, 80, true), Ov_SET_MAY_CREATE);
    move_grow_do_method(action);
    EXPECT_EQ(Box_Of(held), (Box{50, 60, 70, 80}));
    EXPECT_EQ(held.Get_Owner(), action);
    move_grow_undo_method(action);
    EXPECT_EQ(Box_Of(held), (Box{1, 2, 11, 22}));
}

TEST_F(Move_Grow_Test, ALineTurnedOverMirrorsTheGroupsParts)
{
    Ov_Object group = Group_At(Ov_Group, 0, 0, 100, 50);
    Ov_Object line = Line_In(group, 10, 10, 30, 20);
    Ov_Object box = Rectangle_In(group, 5, 0, 10, 10);
    Ov_Object inner = Ov_Group.Create();
    inner.Set(Ov_LEFT, 50).Set(Ov_TOP, 0).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 10);
    group.Add_Part(inner);
    Ov_Object inner_box = Rectangle_In(inner, 2, 0, 4, 4);
    // The ends go from (10, 10), (30, 20) to (30, 10), (10, 20), so the signed width turns from 20
    // to -20 and the ratio is -1. That gives the group the left edge 30 - 10 * -1 = 40 and the
    // width -100. The height ratio stays 1.
    Ov_Object action = Move(Ov_Value_Of(line), At(group, 30, 10, 10, 20, true));
    move_grow_do_method(action);
    // A width of -100 from 40 covers the same span as a width of 100 from 40 - 100 = -60.
    EXPECT_EQ(Box_Of(group), (Box{-60, 0, 100, 50})) << "shifted by the width, made positive";
    EXPECT_EQ(Box_Of(line), (Box{90, 10, 70, 20}));
    // A box is mirrored by its far edge: 100 - 5 - 10 = 85. The line has no width to take off, so
    // each end is simply 100 - x, giving 90 and 70.
    EXPECT_EQ(Box_Of(box), (Box{85, 0, 10, 10}));
    EXPECT_EQ(Box_Of(inner), (Box{30, 0, 20, 10}));
    // The nested group goes to 100 - 50 - 20 = 30 in the outer group, and its box to 20 - 2 - 4 =
    // 14 within it. Mirroring the box by the outer width of 100 would throw it out of its own
    // group.
    EXPECT_EQ(Box_Of(inner_box), (Box{14, 0, 4, 4})) << "a nested group by its own width";
    Ov_Inter_Location shown(line);
    shown.Translate_To(drawing);
    EXPECT_EQ(Numbers(shown), (Box{30, 10, 10, 20})) << "the line's ends where they were dragged";

    // An old part that spans nothing gives no ratio: nothing moves.
    struct Case {
        // The new place comes first and the old one second, the order in which
        // resize_group_for_part takes them. The cases are a line with no width, a line with no
        // height, a box of width 0 and a box of height 0.
        Ov_Value new_part, old_part;
    } cases[] = {
        {At(group, 0, 0, 10, 10, true), At(group, 5, 0, 5, 10, true)},
        {At(group, 0, 0, 10, 10, true), At(group, 0, 5, 10, 5, true)},
        {At(group, 0, 0, 10, 10), At(group, 0, 0, 0, 10)},
        {At(group, 0, 0, 10, 10), At(group, 0, 0, 10, 0)},
    };
    // Each ratio would divide by zero. The group must print its line and keep the place the
    // mirroring above gave it, so every case starts from the same state.
    for (const Case& one : cases) {
        testing::internal::CaptureStdout();
        resize_group_for_part(group, Ov_Inter_Location(one.new_part), Ov_Inter_Location(one.old_part));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "trouble moving group\n");
        EXPECT_EQ(Box_Of(group), (Box{-60, 0, 100, 50}));
    }
}

TEST_F(Move_Grow_Test, UndoRedoAndStopKeepTheListsInStep)
{
    Ov_Object p = Rectangle_In(drawing, 0, 0, 5, 5), q = Rectangle_In(drawing, 10, 0, 5, 5),
              r = Rectangle_In(drawing, 20, 0, 5, 5);
    // The null object at index 1 has a location of its own, which must be skipped together with
    // it. If only the object were skipped, q would take 200 and r 110, and the sum of the lefts
    // would be 410 instead of 330.
    Ov_Object action = Move(List_Value({Ov_Value_Of(p), Ov_Value_Of(Ov_Object()), Ov_Value_Of(q), Ov_Value_Of(r)}),
                            List_Value({At(drawing, 100, 0, 5, 5), At(drawing, 200, 0, 5, 5),
                                        At(drawing, 110, 0, 5, 5), At(drawing, 120, 0, 5, 5)}));
    move_grow_do_method(action);
    EXPECT_EQ(Box_Of(p)[0] + Box_Of(q)[0] + Box_Of(r)[0], 330);
    Ov_Value_List olds(action.Get(Ov_OLD_VALUE));
    ASSERT_EQ(olds.Length(), 4);
    // The null object keeps an empty entry in the old values, so the index of q and r is the same
    // in the objects, the locations and the old places that undo reads.
    EXPECT_FALSE(olds.Get_Nth(1).Has_Value());
    move_grow_undo_method(action);
    EXPECT_EQ((Box{Box_Of(p)[0], Box_Of(q)[0], Box_Of(r)[0]}), (Box{0, 10, 20}));
    move_grow_redo_method(action);
    EXPECT_EQ((Box{Box_Of(p)[0], Box_Of(q)[0], Box_Of(r)[0]}), (Box{100, 110, 120}));

    Ov_Value stopped = List_Value({Ov_Value_Of(q)});
    // Stopping part of an action gives a new action that takes back just the stopped objects; p
    // and r keep the places the first action gave them.
    Ov_Object back = move_grow_stop_method(action, stopped);
    ASSERT_TRUE(back.Is_Valid());
    made.Add(Ov_Value_Of(back));
    move_grow_do_method(back);
    EXPECT_EQ((Box{Box_Of(p)[0], Box_Of(q)[0], Box_Of(r)[0]}), (Box{100, 10, 120})) << "only q goes back";
    Ov_Value all = List_Value({Ov_Value_Of(p), Ov_Value_Of(q), Ov_Value_Of(r)});
    // With all its objects stopped there is nothing of the action left to keep, and no action is
    // returned. The null entry in its list does not count as an object that stays. An action on a
    // single object, below, gives the same answer.
    EXPECT_FALSE(move_grow_stop_method(action, all).Is_Valid());
    Ov_Value one = Ov_Value_Of(p);
    Ov_Object single = Move(Ov_Value_Of(p), At(drawing, 1, 1, 5, 5));
    EXPECT_FALSE(move_grow_stop_method(single, one).Is_Valid());

    // A value that is not a location costs only its own object the move: p stays at 100, where the
    // redo left it, and q still goes to 3.
    Ov_Object wrong = Move(List_Value({Ov_Value_Of(p), Ov_Value_Of(q)}), List_Value({7, At(drawing, 3, 3, 5, 5)}));
    EXPECT_EQ(Printed_By(move_grow_do_method, wrong), "** Error ** action value of the wrong type: 7\n");
    EXPECT_EQ(Box_Of(p)[0], 100);
    EXPECT_EQ(Box_Of(q)[0], 3);
    // A null object on its own is passed over without an error line, and no old place is recorded
    // for it.
    Ov_Object none = Move(Ov_Value_Of(Ov_Object()), At(drawing, 3, 3, 5, 5));
    EXPECT_EQ(Printed_By(move_grow_do_method, none), "");
    EXPECT_FALSE(none.Get(Ov_OLD_VALUE).Has_Value());
}

// The update cycle, without the lines a resize-parts group writes when it resizes.
void Update_Quietly()
{
    // Google Test allows one capture of the standard output at a time, so this must not be called
    // while a test is capturing. The captured text has to be fetched even though it is dropped, as
    // that ends the capture.
    testing::internal::CaptureStdout();
    graphics_test::Update();
    testing::internal::GetCapturedStdout();
}

// The places of a group and of its parts, in order.
std::vector<Box> Places_In(const Ov_Object& group)
{
    // The group's own place comes first, relative to its owner, then each part's place relative to
    // the group. Comparing two such lists shows both a group that has shifted and a part that has
    // moved within it.
    std::vector<Box> places{Move_Grow_Test::Box_Of(group)};
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        places.push_back(Move_Grow_Test::Box_Of(Ov_Object(parts.Get())));
    return places;
}

TEST_F(Move_Grow_Test, UndoAndStopPutAGroupMovedForItsPartBackExactlyAndRedoMovesItAgain)
{
    // Each group stands away from the drawing's origin, so that where the group stood when
    // the places were recorded matters once it has moved.
    enum Shape { box_in_plain, box_in_plain_drawing_value, box_in_scaler, line_swapped, line_swapped_and_doubled };
    struct Case {
        const char* name;
        Shape shape;
        // The place after the move, from a group of 100 by 50 at (100, 0). For the last case the
        // ends go from 10, 30 to 50, 10, a ratio of -40 / 20 = -2: the left edge is 150 - 10 * -2
        // = 170 and the width -200, which turned positive is 200 from -30.
        Box group_moved;
    } cases[] = {
        {"plain group, place relative to it", box_in_plain, {110, 0, 200, 50}},
        {"plain group, place relative to the drawing", box_in_plain_drawing_value, {110, 0, 200, 50}},
        {"resize-parts group", box_in_scaler, {110, 0, 200, 50}},
        {"line whose ends swap", line_swapped, {40, 0, 100, 50}},
        {"line whose ends swap, twice as wide", line_swapped_and_doubled, {-30, 0, 200, 50}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Ov_Object group = Group_At(one.shape == box_in_scaler ? Ov_Resize_Parts_Group : Ov_Group, 100, 0, 100, 50);
        // This update lets a resize-parts group record its size before the move. Without it the
        // update after the move would be the first one, and would only record the size instead of
        // scaling the parts.
        Update_Quietly();
        bool line = one.shape == line_swapped || one.shape == line_swapped_and_doubled;
        Ov_Object part = line ? Line_In(group, 10, 10, 30, 20) : Rectangle_In(group, 10, 10, 20, 20);
        // This part is not named by the action. It is there so that the place lists also show
        // whether undo and redo treat the rest of the group correctly.
        Rectangle_In(group, 5, 0, 10, 10);
        // The second object of the action lies outside the group. It gives the partial stop below
        // something to leave alone, as it must still stand at 300 then.
        Ov_Object other = Rectangle_In(drawing, 0, 0, 5, 5);
        Ov_Value value = one.shape == box_in_plain_drawing_value ? At(drawing, 130, 10, 40, 20)
                         : one.shape == line_swapped             ? At(group, 30, 10, 10, 20, true)
                         : one.shape == line_swapped_and_doubled ? At(group, 50, 10, 10, 20, true)
                                                                 : At(group, 30, 10, 40, 20);
        Ov_Object action =
            Move(List_Value({Ov_Value_Of(part), Ov_Value_Of(other)}), List_Value({value, At(drawing, 300, 0, 5, 5)}));
        std::vector<Box> before = Places_In(group);

        move_grow_do_method(action);
        Update_Quietly();
        EXPECT_EQ(Box_Of(group), one.group_moved);
        std::vector<Box> moved = Places_In(group);
        move_grow_undo_method(action);
        Update_Quietly();
        EXPECT_EQ(Places_In(group), before) << "undo";
        EXPECT_EQ(Box_Of(other)[0], 0);
        move_grow_redo_method(action);
        Update_Quietly();
        EXPECT_EQ(Places_In(group), moved) << "redo";

        Ov_Value stopped = Ov_Value_Of(part);
        Ov_Object back = move_grow_stop_method(action, stopped);
        ASSERT_TRUE(back.Is_Valid());
        made.Add(Ov_Value_Of(back));
        // The stop's action starts from the group as moved, not as it stood at first, and must
        // still bring the group and all its parts back to the recorded places. It is an ordinary
        // action too, so it can be undone below.
        move_grow_do_method(back);
        Update_Quietly();
        EXPECT_EQ(Places_In(group), before) << "Stop That!";
        EXPECT_EQ(Box_Of(other)[0], 300);
        move_grow_undo_method(back);
        Update_Quietly();
        EXPECT_EQ(Places_In(group), moved) << "the stop undone";
    }

    // Two parts of one group move it one after the other (the second, asked to stay, keeps
    // it where the first put it); undo takes them back from the last.
    Ov_Object group = Group_At(Ov_Group, 100, 0, 100, 50);
    Ov_Object first = Rectangle_In(group, 10, 10, 20, 20), second = Rectangle_In(group, 5, 0, 10, 10);
    // The first part goes 20 to the right with its size unchanged, which takes the group from 100
    // to 120. The second part's old place was recorded after that, so undo has to deal with it
    // before it puts the group back to 100.
    Ov_Object both = Move(List_Value({Ov_Value_Of(first), Ov_Value_Of(second)}),
                          List_Value({At(group, 30, 10, 20, 20), At(group, 5, 0, 10, 10)}));
    move_grow_do_method(both);
    EXPECT_EQ(Box_Of(group), (Box{120, 0, 100, 50}));
    move_grow_undo_method(both);
    EXPECT_EQ(Box_Of(group), (Box{100, 0, 100, 50}));
}

TEST_F(Move_Grow_Test, AGhostInACopyOfAMovedGroupGoesWhereThePartWas)
{
    Ov_Object scaler = Group_At(Ov_Resize_Parts_Group, 100, 0, 100, 50);
    Ov_Object part = Rectangle_In(scaler, 10, 10, 20, 20);
    Update_Quietly();
    Ov_Object action = Move(Ov_Value_Of(part), At(scaler, 30, 10, 40, 20));
    move_grow_do_method(action);
    Update_Quietly();
    // The ghost lies in a copy of the group as it stands now, at (110, 0): the part stood at
    // 110 in the drawing before the move.
    Ov_Object copy = scaler.Copy("scaler ghost");
    made.Add(Ov_Value_Of(copy));
    Ov_Object ghost(Ov_Value_List(copy.Get(Ov_GRAPHICAL_PARTS)).Get_First());
    ASSERT_EQ(Box_Of(ghost), (Box{20, 10, 40, 20}));
    // The part stood at 100 + 10 = 110 in the drawing, and the copy stands at 110, so the ghost's
    // left is 110 - 110 = 0. Writing the recorded 10 as it stands would show the ghost at 120.
    move_grow_restore_method(action, part, ghost);
    EXPECT_EQ(Box_Of(ghost), (Box{0, 10, 20, 20}));
}

TEST_F(Move_Grow_Test, GhostsAndHistoriesGetTheEarlierLocation)
{
    Ov_Object box = Rectangle_In(drawing, 1, 2, 10, 20);
    Ov_Object action = Move(Ov_Value_Of(box), At(drawing, 50, 60, 10, 20));
    move_grow_do_method(action);
    Ov_Object ghost = Rectangle_In(drawing, 50, 60, 10, 20);
    move_grow_restore_method(action, box, ghost);
    EXPECT_EQ(Box_Of(ghost), (Box{1, 2, 10, 20}));
    Context_Slot_Access history;
    move_grow_history_method(action, history);
    // The history holds the place from before the move, keyed by object and slot. The height is
    // recorded although this move did not change it.
    EXPECT_TRUE(history.Table().Get({box, Ov_LEFT}) == 1 && history.Table().Get({box, Ov_HEIGHT}) == 20);

    // A card moved from deck X to deck Y: the ghost of Y gets Y's order from before the card
    // came, each real card replaced by the ghost's copy of it.
    Ov_Object x = Made(Deck_Proto, "X"), y = Made(Deck_Proto, "Y");
    Ov_Object x_book = x.Get_Object(FLIP_BOOK), y_book = y.Get_Object(FLIP_BOOK);
    Ov_Object card = Rectangle_In(x_book, 0, 0, 5, 5);
    Rectangle_In(y_book, 0, 0, 5, 5);
    Rectangle_In(y_book, 0, 0, 5, 5);
    // The order has to be read before the card is added to the book below, since it stands for Y
    // with its two own cards.
    Ov_Value y_order = y_book.Get(Ov_FLIP_BOOK_PARTS);
    Ov_Object event = Made(Move_Grow_Event, "event");
    event.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(card))
        .Set(Ov_OLD_VALUE, At(x_book, 0, 0, 5, 5))
        .Set(Ov_VALUE, At(y_book, 0, 0, 5, 5))
        .Set(OLD_ORDER, x_book.Get(Ov_FLIP_BOOK_PARTS), Ov_SET_MAY_CREATE)
        .Set(NEW_ORDER, y_order, Ov_SET_MAY_CREATE);
    // The event only records the move, so the test carries it out by hand before copying. The copy
    // of Y therefore has three cards, and the restore must bring it down to two.
    card.Detach_From_Owner();
    y_book.Add_Part(card);
    Ov_Object y_ghost = y.Copy("Y ghost");
    made.Add(Ov_Value_Of(y_ghost));
    move_grow_event_restore_method(event, y, y_ghost);
    Ov_Value_List ghost_cards(y_ghost.Get_Object(FLIP_BOOK).Get(Ov_FLIP_BOOK_PARTS));
    ASSERT_EQ(ghost_cards.Length(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Ov_Object(ghost_cards.Get_Nth(i)).Get(SOURCE_OF_COPY) == Ov_Value_List(y_order).Get_Nth(i));
    EXPECT_TRUE(Ov_Object(ghost_cards.Get_Nth(0)).Get_Owner() == y_ghost.Get_Object(FLIP_BOOK));
}

// A created object's move starts from the empty location, which a slot keeps as a null
// wrapper: the history takes the place of the object's source instead, undo and the ghost have
// no earlier place to go to, and redo puts the object where the move says, all without an
// error line.
TEST_F(Move_Grow_Test, ACreatedObjectsMoveStartsFromTheEmptyLocation)
{
    Ov_Object box = Rectangle_In(drawing, 5, 5, 10, 20);
    Ov_Object source = Rectangle_In(drawing, 1, 2, 10, 20);
    box.Set(SOURCE_OF_COPY, Ov_Value_Of(source), Ov_SET_MAY_CREATE);
    Ov_Object ghost = Rectangle_In(drawing, 7, 7, 10, 20);
    Ov_Object action = Move(Ov_Value_Of(box), At(drawing, 50, 60, 10, 20));
    // The old value is set by hand and the action is not done first, since doing it would record
    // the box's place at (5, 5) as the old one.
    action.Set(Ov_OLD_VALUE, Ov_Value(Ov_Inter_Location().To_Wrapper()), Ov_SET_MAY_CREATE);

    testing::internal::CaptureStdout();
    Context_Slot_Access history;
    move_grow_history_method(action, history);
    // With no earlier place, undo leaves the box at (5, 5). The place is kept in after_undo
    // because the redo that follows moves the box.
    move_grow_undo_method(action);
    const Box after_undo = Box_Of(box);
    move_grow_redo_method(action);
    move_grow_restore_method(action, box, ghost);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The numbers 1 and 2 are the source's place; the box's own place would have given 5 and 5.
    EXPECT_TRUE(history.Table().Get({box, Ov_LEFT}) == 1 && history.Table().Get({box, Ov_TOP}) == 2);
    EXPECT_EQ(after_undo, (Box{5, 5, 10, 20}));
    EXPECT_EQ(Box_Of(box), (Box{50, 60, 10, 20}));
    EXPECT_EQ(Box_Of(ghost), (Box{7, 7, 10, 20}));

    // A wrapper of another type is still the wrong type: an object where a place should be.
    Ov_Inter_Location read;
    testing::internal::CaptureStdout();
    // A null wrapper passes silently above, while a wrapper that holds something other than a
    // location prints its error, returns false and leaves the result not valid.
    EXPECT_FALSE(location_in(Ov_Value_Of(source), read));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("** Error ** action value of the wrong type: <"));
    EXPECT_FALSE(read.Is_Valid());
}

TEST_F(Move_Grow_Test, QuestionsWordTheMoveByItsValues)
{
    Ov_Object box = Rectangle_In(drawing, 0, 0, 5, 5);
    Ov_Object action = Move(Ov_Value_Of(box), List_Value({At(drawing, 1, 1, 5, 5)}));
    Ov_Object no_description;
    Ov_Value old_value = 4;
    // Two new locations make the wording plural: "positions are", "depend" and "the new
    // positions". The action's object is a single one, so "object" stays singular in the same
    // question.
    Ov_Value new_value = List_Value({At(drawing, 1, 1, 5, 5), At(drawing, 2, 2, 5, 5)});
    EXPECT_EQ(Texts(move_grow_dialog_method(context, action, Ov_VALUE, no_description, 0, old_value, new_value)),
              (std::vector<std::string>{
                  "The red marked", " position", "s are", " being used to determine the location of the purple marked",
                  " object.", " Please highlight everything that the red marked", " position", "s depend",
                  " on and press Learn (highlight the connecting", " objects or paths",
                  " if applicable). To replace the original location with the new", " positions,", " press Replace."}));
    Ov_Value old_object = Ov_Value_Of(box);
    Ov_Value new_object = Ov_Value_Of(box);
    // Asked about the slot that names the object, the question speaks of which object was moved
    // and not of where it went. One old and one new object keep it singular.
    EXPECT_EQ(Texts(move_grow_dialog_method(context, action, Ov_OBJECT_MODIFIED, no_description, 0, old_object,
                                            new_object)),
              (std::vector<std::string>{"The red marked", " object has", " been moved instead of the blue marked",
                                        " object.",
                                        " Please highlight everything that determines when to move the red marked",
                                        " object", " and press Learn. To replace the original", " object",
                                        " with the new", " one,", " press Replace."}));
    // The slot asked about is the location, but the values are objects, and the question then
    // opens with the blue mark instead of the red one.
    EXPECT_EQ(Texts(move_grow_dialog_method(context, action, Ov_VALUE, no_description, 0, old_object, new_object))[0],
              "The blue marked");
}

}  // namespace
