// Leaf expressions: which leaves a demonstration makes, the count of open leaves under each
// description, dropping the leaves nothing uses, and evaluation in passes with its stores
// into the behaviour.

#include <string>

#include "Drawn_Description_Test.h"
#include "Scoped_Value.h"
#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Object_Type_Services.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Progress_Bar_Service.h"
#include "behaviour_data/Value_Leaf.h"
#include "behaviour_data/tests/Behaviour_Test.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Leaf_Expressions.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"

namespace {

using namespace description_test;
using behaviour_test::List_Of;
using behaviour_test::Printed;

class Leaf_Test : public Drawn_Description_Test {
public:
    Ov_Value Place(int left, int top, int width, int height)
    {
        return Ov_Value(Ov_Inter_Location(false, drawing, left, top, width, height).To_Wrapper());
    }
    static Ov_Value Computed_In(const Context& context, const Ov_Value& value) { return context.Compute(value); }
    Ov_Object Named_Rectangle() { return Rectangle_In(drawing, 90, 90, 2, 2); }
    Ov_Value Leaf_For(const Ov_Object& action, const Ov_Value& value = 5)
    {
        Ov_Value_List none = Ov_Value_List::New_Empty_List();
        return Ov_Value(Value_Leaf(context, none, none, false, action, Ov_VALUE, value).To_Wrapper());
    }
    Ov_Object Action(const Ov_Object& kind, const Ov_Value& modified, const Ov_Value& value)
    {
        Ov_Object action = Made(kind);
        action.Set(Ov_OBJECT_MODIFIED, modified).Set(Ov_VALUE, value);
        return action;
    }
    // A rectangle whose label the demonstration changed from "old" to "new".
    Ov_Object Relabelled_Rectangle()
    {
        Ov_Object changed = Rectangle_In(drawing, 0, 0, 5, 5);
        changed.Set(Ov_LABEL, Ov_Value("new"), Ov_SET_MAY_CREATE);
        layer.Set_Slot(changed, Ov_LABEL, Ov_Value("old"));
        return changed;
    }
    // A fetch of the holder's slot of a new rectangle that holds the value there.
    Ov_Object Fetch_From_Rectangle(const Key_Holder& holder, const Ov_Value& value)
    {
        Ov_Object read = Rectangle_In(drawing, 50, 0, 5, 5);
        read.Set(holder.Get_Key(), value, Ov_SET_MAY_CREATE);
        read.Set(VALUE_SLOTS, List_Value({Ov_Value(holder.To_Wrapper())}), Ov_SET_MAY_CREATE);
        Ov_Object fetch = Made(Fetch_Command);
        fetch.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(read)).Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()));
        return fetch;
    }
    // Evaluates, in a behaviour of the one action, the fetch's leaf for the source's property,
    // and gives what the fetch then reads from; the fetch's own reading is put back at once,
    // so that nothing follows a loop should the fetch have come to hold itself.
    Ov_Value Fetch_Leaf_Result(const Ov_Object& action, Ov_Object fetch, const Ov_Object& source,
                               const Key_Holder& property)
    {
        Ov_Value before = fetch.Get(Ov_OBJECT_MODIFIED);
        context = Context(Ov_Object(), List_Value({Ov_Value_Of(action)}), layer);
        Ov_Value_List none = Ov_Value_List::New_Empty_List();
        Ov_Value_List new_leaves = Ov_Value_List::New_Empty_List();
        Ov_Value leaf(Fetch_Leaf(context, none, none, false, fetch, source, property).To_Wrapper());
        EXPECT_TRUE(evaluate_leaf(leaf, new_leaves));
        Ov_Value described = fetch.Get(Ov_OBJECT_MODIFIED);
        EXPECT_FALSE(value_reaches_record(described, fetch));
        fetch.Set(Ov_OBJECT_MODIFIED, before);
        return described;
    }
    // The standard output while the work runs.
    template <typename Work>
    static std::string Output_Of(Work work)
    {
        testing::internal::CaptureStdout();
        work();
        return testing::internal::GetCapturedStdout();
    }

    Ov_Value_List leaves = Ov_Value_List::New_Empty_List();
    Ov_Value_List highlighted = Ov_Value_List::New_Empty_List();
};

// [SECTION] Making leaves

TEST_F(Leaf_Test, CreationsMakeNoLeafAMoveOneAndANewCopyTwo)
{
    Ov_Object created = Rectangle_In(drawing, 0, 0, 5, 5);
    Ov_Object creation = Action(Create_Object_Action, Ov_Value_Of(created), Ov_No_Value);
    make_leaf_expressions(Ov_Object(), Ov_No_Value, layer, highlighted, List_Of({Ov_Value_Of(creation)}), leaves);
    EXPECT_FALSE(leaves.Is_Valid());
    Ov_Object variable(creation.Get(Ov_OBJECT_MODIFIED));
    ASSERT_TRUE(Is_Instance_Of_Prototype(variable, Create_Variable));
    EXPECT_EQ(variable.Get(Ov_VALUE), Ov_Value_Of(created));
    EXPECT_EQ(variable.Get(OBJECT_CREATED), Ov_Value(true));
    EXPECT_EQ(variable.Get(MATCHING_ACTION), Ov_Value_Of(creation));
    variable.Destroy();

    Ov_Object moved = Rectangle_In(drawing, 10, 10, 5, 5);
    Ov_Value new_place = Place(10, 10, 5, 5);
    Ov_Object move = Action(Move_Grow_Action, Ov_Value_Of(moved), new_place);
    move.Set(Ov_OLD_VALUE, Place(10, 40, 5, 5));
    make_leaf_expressions(Ov_Object(), Ov_No_Value, layer, highlighted, List_Of({Ov_Value_Of(move)}), leaves);
    ASSERT_EQ(leaves.Length(), 1);
    Value_Leaf moved_to(leaves.Get_First());
    EXPECT_EQ(moved_to.Get_Key(), Ov_VALUE);
    EXPECT_EQ(moved_to.Get_Context().Current_Object(), moved);
    EXPECT_TRUE(moved_to.Get_Context().Is_Forbidden(moved));
    // The left and the size stayed: the leaf knows which names the move kept.
    EXPECT_TRUE(moved_to.Get_Context().Location_Points().Is_Valid());

    leaves = Ov_Value_List::New_Empty_List();
    Ov_Object original = Rectangle_In(drawing, 10, 10, 5, 5);
    Ov_Object copy = original.Copy();
    drawing.Add_Part(copy);
    Ov_Object copying = Action(Move_Grow_Action, Ov_Value_Of(copy), Place(30, 10, 5, 5));
    copying.Set(Ov_OLD_VALUE, Ov_No_Value);
    make_leaf_expressions(Ov_Object(), Ov_No_Value, layer, highlighted, List_Of({Ov_Value_Of(copying)}), leaves);
    ASSERT_EQ(leaves.Length(), 2);
    EXPECT_EQ(Value_Leaf(leaves.Get_First()).Get_Key(), Ov_OBJECT_MODIFIED);
    Value_Leaf placed(leaves.Get_Nth(1));
    EXPECT_EQ(placed.Get_Key(), Ov_VALUE);
    EXPECT_EQ(placed.Get_Context().Current_Object(), original);
}

// [SECTION] Counting and evaluating

TEST_F(Leaf_Test, DescriptionsCountTheLeavesBelowThemUntilTheyAreEvaluated)
{
    Ov_Object inner = Standing_For(1);
    Ov_Object outer = Standing_For(Ov_Value_Of(inner));
    outer.Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    Ov_Object action = Action(Change_Property_Action, Ov_Value_Of(Named_Rectangle()), Ov_Value_Of(outer));
    action.Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    Ov_Object elsewhere = Made(Description_Command);
    leaves = List_Of({Leaf_For(inner), Leaf_For(elsewhere), Leaf_For(outer), Leaf_For(inner, 9)});

    mark_leaf_uses(List_Value({Ov_Value_Of(action)}), leaves);
    EXPECT_EQ(outer.Get(REMAINING_LEAFS), Ov_Value(3));
    EXPECT_EQ(outer.Get(SEARCHED), Ov_Value(true));
    drop_leaves_without_users(leaves);
    ASSERT_EQ(leaves.Length(), 3);
    EXPECT_EQ(Printed(Value_Leaf(leaves.Get_First()).Get_Used()), Printed(List_Of({Ov_Value_Of(outer)})));

    evaluate_leaf_passes(leaves);
    EXPECT_EQ(outer.Get(REMAINING_LEAFS), Ov_Value(0));
    EXPECT_EQ(outer.Get(SEARCHED), Ov_Value(false));
    // Each leaf's description is stored with a plain Set: the last one for inner wins.
    EXPECT_TRUE(Is_Instance_Of_Prototype(Ov_Object(inner.Get(Ov_VALUE)), Add_Command));
}

TEST_F(Leaf_Test, TheLearnersMarkingEvaluatesOnceAndKeepsWhatDoesNotEvaluate)
{
    Ov_Object described = Standing_For(1);
    Ov_Object unused = Standing_For(2);
    Ov_Object changed = Rectangle_In(drawing, 0, 0, 5, 5);
    layer.Set_Slot(changed, Ov_LEFT, 40);
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Value waiting(Object_Leaf(context, none, none, false, described, Ov_VALUE, changed, Key_Holder()).To_Wrapper());
    leaves = List_Of({Leaf_For(described), Leaf_For(unused), waiting});
    std::int32_t nesting = progress_bar_nesting();

    mark_remaining_leaves(List_Of({Ov_Value_Of(described)}), leaves);
    // The place of the changed object is known to have changed, and nothing computes it yet.
    EXPECT_EQ(Printed(leaves), Printed(List_Of({waiting})));
    EXPECT_EQ(described.Get(REMAINING_LEAFS), Ov_Value(1));
    EXPECT_EQ(described.Get(SEARCHED), Ov_Value(true));
    EXPECT_EQ(progress_bar_nesting(), nesting);
}

TEST_F(Leaf_Test, ALeafWaitingForAnotherSucceedsInTheNextPassAndOneWaitingForNothingIsGivenUp)
{
    // The behaviour changes the label of `placeholder`; the first leaf says it is `changed`,
    // whose label changed in the demonstration; the second describes that new label.
    Ov_Object changed = Rectangle_In(drawing, 0, 0, 5, 5);
    changed.Set(Ov_LABEL, Ov_Value("new"), Ov_SET_MAY_CREATE);
    layer.Set_Slot(changed, Ov_LABEL, Ov_Value("old"));
    Ov_Object placeholder = Rectangle_In(drawing, 50, 0, 5, 5);
    Key_Holder label("LABEL", Ov_LABEL);
    Ov_Object new_label = Standing_For(Ov_Value("new"));
    Ov_Object change = Action(Change_Property_Action, Ov_Value_Of(placeholder), Ov_Value_Of(new_label));
    change.Set(Ov_SLOT_FOR_VALUE, Ov_Value(label.To_Wrapper()));
    Ov_Object user = Action(Change_Property_Action, Ov_Value_Of(placeholder), Ov_Value_Of(changed));
    context = Context(Ov_Object(), List_Value({Ov_Value_Of(change)}), layer);
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    Ov_Value dependent(Object_Leaf(context, none, none, false, user, Ov_VALUE, changed, label).To_Wrapper());
    Ov_Value first(Value_Leaf(context, none, none, false, change, Ov_OBJECT_MODIFIED, Ov_Value_Of(changed)).To_Wrapper());

    Ov_Value_List alone = List_Of({dependent});
    std::string output = Output_Of([&] { evaluate_leaf_passes(alone); });
    EXPECT_EQ(output, "*** ERROR *** Leaf expressions would not evaluate\n" + Printed(dependent) + "\n");
    EXPECT_EQ(user.Get(Ov_VALUE), Ov_Value_Of(changed));

    leaves = List_Of({dependent, first});
    output = Output_Of([&] { evaluate_leaf_passes(leaves); });
    EXPECT_EQ(output, "");
    EXPECT_EQ(change.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(changed));
    Ov_Object anticipated(user.Get(Ov_VALUE));
    ASSERT_TRUE(Is_Instance_Of_Prototype(anticipated, Anticipate_Command)) << Printed(user.Get(Ov_VALUE));
    EXPECT_EQ(anticipated.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(changed));
    // What the behaviour computes for the label, its default the changed object.
    EXPECT_TRUE(Holds_Instance_Of(anticipated.Get(Ov_VALUE), Description_Command));
    EXPECT_EQ(Printed(Computed_In(context, anticipated.Get(Ov_VALUE))), Printed(Ov_Value("new")));
    anticipated.Destroy();
}

// A fetch whose source's label changed, where the behaviour computes that label by the very
// fetch: anticipating the label would write into the fetch a description that holds the fetch,
// which the forbidden tests would follow for ever; the fetch takes the label's value instead.
TEST_F(Leaf_Test, AFetchThatComputesItsOwnSourcesPropertyTakesThePlainValue)
{
    Ov_Object changed = Relabelled_Rectangle();
    Key_Holder label("LABEL", Ov_LABEL);
    Ov_Object fetch = Fetch_From_Rectangle(label, Ov_Value("new"));
    Ov_Object change = Action(Change_Property_Action, Ov_Value_Of(changed), Ov_Value_Of(fetch));
    change.Set(Ov_SLOT_FOR_VALUE, Ov_Value(label.To_Wrapper()));

    EXPECT_EQ(Fetch_Leaf_Result(change, fetch, changed, label), Ov_Value("new"));
}

// Likewise when the fetch is what stands for the object whose label the behaviour changes:
// the anticipation would name the fetch as the object it reads, so it names the object.
TEST_F(Leaf_Test, AFetchThatStandsForItsOwnSourceIsAnticipatedOnTheObject)
{
    Ov_Object changed = Relabelled_Rectangle();
    Ov_Object fetch = Fetch_From_Rectangle(Key_Holder("VALUE", Ov_VALUE), Ov_Value_Of(changed));
    Key_Holder label("LABEL", Ov_LABEL);
    Ov_Object change = Action(Change_Property_Action, Ov_Value_Of(fetch), Ov_Value_Of(Standing_For(Ov_Value("new"))));
    change.Set(Ov_SLOT_FOR_VALUE, Ov_Value(label.To_Wrapper()));

    Ov_Value described = Fetch_Leaf_Result(change, fetch, changed, label);
    ASSERT_TRUE(Holds_Instance_Of(described, Anticipate_Command));
    Ov_Object anticipated(described);
    EXPECT_EQ(anticipated.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(changed));
    EXPECT_EQ(anticipated.Get(Ov_VALUE), change.Get(Ov_VALUE));
    anticipated.Destroy();
}

// A deck whose cards changed in the demonstration by a card dealt out of it (the layer knows
// its parts, as a reparent records them): no shuffle of the behaviour will ever explain
// them, so the group leaf and the top card's describe the deck as itself instead of
// waiting until they are given up. While a shuffle whose deck is still to be described may
// explain them, they wait as before.
TEST_F(Leaf_Test, ADeckWhoseCardsWereDealtIsDescribedWithoutWaiting)
{
    ov_test::Scoped_Value<Key_Holder> parts_holder{GRAPHICAL_PARTS_Holder,
                                                   Key_Holder("GRAPHICAL_PARTS", Ov_GRAPHICAL_PARTS)};
    ov_test::Scoped_Value<Key_Holder> top_holder{TOP_CARD_Holder, Key_Holder("TOP_CARD", TOP_CARD)};
    ov_test::Scoped_Value<Key_Holder> value_holder{VALUE_Holder, Key_Holder("VALUE", Ov_VALUE)};
    Ov_Object deck = Made(Deck_Proto);
    drawing.Add_Part(deck);
    layer.Set_Slot(deck, Ov_GRAPHICAL_PARTS, List_Value({}));
    Ov_Object in_group = Made(In_Group_Command), top_card = Made(Top_Card_Command);
    // The shuffled deck's description waits for a leaf of its own and names no deck yet.
    Ov_Object waiting_deck = Standing_For(Ov_No_Value);
    waiting_deck.Set(REMAINING_LEAFS, 1, Ov_SET_MAY_CREATE);
    Ov_Object shuffle = Action(Shuffle_Action, Ov_Value_Of(waiting_deck), Ov_No_Value);

    for (bool shuffle_waits : {false, true}) {
        Ov_Object deal = Action(Reparent_Action, Ov_Value_Of(in_group), Ov_Value_Of(drawing));
        Ov_Object place = Action(Move_Grow_Action, Ov_Value_Of(top_card), Place(0, 0, 5, 5));
        Ov_Value_List behaviour = List_Of({Ov_Value_Of(deal), Ov_Value_Of(place)});
        if (shuffle_waits)
            behaviour.Add(Ov_Value_Of(shuffle));
        Context there(event, Ov_Value_Of(behaviour), layer);
        there.Forbid_Object(deck);
        Ov_Value_List none = Ov_Value_List::New_Empty_List();
        in_group.Set(Ov_OBJECT_MODIFIED, Ov_No_Value);
        top_card.Set(Ov_OBJECT_MODIFIED, Ov_No_Value);
        leaves = List_Of(
            {Ov_Value(Object_Leaf(there, none, none, false, in_group, Ov_OBJECT_MODIFIED, deck, GRAPHICAL_PARTS_Holder)
                          .To_Wrapper()),
             Ov_Value(Object_Leaf(there, none, none, false, top_card, Ov_OBJECT_MODIFIED, deck, TOP_CARD_Holder)
                          .To_Wrapper())});
        const std::string output = Output_Of([&] { evaluate_leaf_passes(leaves); });
        EXPECT_EQ(output.find("Leaf expressions would not evaluate") != std::string::npos, shuffle_waits) << output;
        if (shuffle_waits)
            continue;
        EXPECT_EQ(in_group.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(deck));
        Ov_Object shown(top_card.Get(Ov_OBJECT_MODIFIED));
        ASSERT_TRUE(Is_Instance_Of_Prototype(shown, Virtual_Deck)) << Printed(top_card.Get(Ov_OBJECT_MODIFIED));
        Ov_Object parts(shown.Get(Ov_GRAPHICAL_PARTS));
        ASSERT_TRUE(Is_Instance_Of_Prototype(parts, In_Group_Command)) << Printed(shown.Get(Ov_GRAPHICAL_PARTS));
        EXPECT_EQ(parts.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(deck));
        made.Add(Ov_Value_Of(shown));
        made.Add(Ov_Value_Of(parts));
        made.Add(shown.Get(Ov_VALUE));
    }
}

TEST_F(Leaf_Test, AnAlignmentLeafsResultReachesTheBehavioursConnect)
{
    Ov_Object guide = Rectangle_In(drawing, 0, 0, 5, 5);
    Connect in_behaviour(Ov_Inter_Location(false, drawing, 0, 0, 5, 5), geometry_test::Names({Point_Name::LEFT}),
                         geometry_test::Names({Point_Name::LEFT}), false);
    Ov_Object alignment = Made(Align_Command);
    alignment.Set(ACTIONS, List_Value({in_behaviour.To_Value()}));
    Ov_Object holder = Made(ROOT);
    holder.Add(ACTIONS, Ov_Value_Of(Action(Move_Grow_Action, Ov_Value_Of(Named_Rectangle()), Ov_Value_Of(alignment))));
    Ov_Object(holder.Get(ACTIONS)).Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    leaves = List_Of({Ov_Value(Align_Leaf(context, none, none, false, in_behaviour, guide).To_Wrapper())});

    evaluate_leaf_expressions(holder, leaves);
    EXPECT_FALSE(leaves.Is_Valid());
    EXPECT_EQ(Connect(Ov_Value_List(alignment.Get(ACTIONS)).Get_First()).Get_Guide(), Ov_Value_Of(guide));
    EXPECT_EQ(alignment.Get(REMAINING_LEAFS), Ov_Value(0));
}

// A connection learnt about a guide keeps the learner's stand-in for it until the guide's
// leaf describes the guide. When that leaf is given up, the stand-in (which has no saved
// form) must not stay in the behaviour: the guide itself takes its place, in a connection
// inside a choice's alternative as well.
TEST_F(Leaf_Test, AStandInLeftByALeafGivenUpGivesWayToItsGuide)
{
    // The leaf waits for a description of a label that no behaviour gives: it is given up.
    Ov_Object changed = Rectangle_In(drawing, 0, 0, 5, 5);
    changed.Set(Ov_LABEL, Ov_Value("new"), Ov_SET_MAY_CREATE);
    layer.Set_Slot(changed, Ov_LABEL, Ov_Value("old"));
    Ov_Object guide = Named_Rectangle();
    std::vector<Ov_Object> connections;
    for (int i = 0; i < 2; ++i) {
        Ov_Object stand_in = Made(Object_Temp);
        stand_in.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(guide)).Set(Ov_VALUE, Place(90, 90, 2, 2));
        connections.push_back(Made(Connect_Command));
        connections.back().Set(GUIDE_OBJECT, Ov_Value_Of(stand_in));
    }
    Ov_Object choice = Made(Choice_Command);
    choice.Set(ALL_ACTIONS, List_Value({List_Value({Ov_Value_Of(connections[1])})}));
    Ov_Object holder = Made(ROOT);
    holder.Add(ACTIONS, List_Value({Ov_Value_Of(Action(Change_Property_Action, Ov_Value_Of(connections[0]), 5)),
                                    Ov_Value_Of(choice)}));
    Ov_Value_List none = Ov_Value_List::New_Empty_List();
    leaves = List_Of({Ov_Value(Object_Leaf(context, none, none, false, connections[0], GUIDE_OBJECT, changed,
                                           Key_Holder("LABEL", Ov_LABEL))
                                   .To_Wrapper())});

    const std::string output = Output_Of([&] { evaluate_leaf_expressions(holder, leaves); });
    EXPECT_NE(output.find("would not evaluate"), std::string::npos) << output;
    for (const Ov_Object& connection : connections)
        EXPECT_EQ(connection.Get(GUIDE_OBJECT), Ov_Value_Of(guide));
}

}  // namespace

namespace {

TEST_F(Leaf_Test, ADescriptionHoldingItselfIsCountedOnce)
{
    Ov_Object looping = Standing_For(1);
    looping.Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    looping.Set(Ov_VALUE, List_Value({Ov_Value_Of(looping), Ov_Value_Of(looping)}));
    leaves = List_Of({Leaf_For(looping)});
    EXPECT_EQ(count_leaves_below(Ov_Value_Of(looping), leaves, looping), 1);
    looping.Set(Ov_VALUE, 1);
}

}  // namespace
