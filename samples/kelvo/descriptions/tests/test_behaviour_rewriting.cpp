// Walking and rewriting behaviours copy-on-write: what is copied, what the rewriter is
// asked and told, behaviours that hold themselves; the selection of actions that touch
// objects, the decisions turned into Branch records, the copy of a behaviour holder, and
// the object-to-value map.

#include <algorithm>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/Object_Value_Map.h"
#include "descriptions/geometry/Connect.h"

namespace {

using namespace description_test;

// Replaces the objects it was given replacements for, and notes what it is offered and told.
class Test_Rewriter final : public Description_Rewriter {
public:
    // The first replacement listed for the object wins. Returning true tells the walk that the
    // object is dealt with and must not be entered; false lets the walk go on into what it holds.
    bool Replace(Ov_Value& value) override
    {
        Ov_Object object(value);
        // Noted before the search, so the list shows each offer in walking order, including those
        // that are answered and any repeats.
        offered.push_back(object);
        for (const auto& [original, replacement] : replacements) {
            if (original == object) {
                if (replacement.Has_Value())
                    value = replacement;
                return true;
            }
        }
        return false;
    }
    void Copied(const Ov_Object& original, const Ov_Object& copy) override { copies.emplace_back(original, copy); }
    // The result says whether the rewriter can name what it replaces. With the default of false
    // the list is not to be relied on, and the walk has to offer whatever it meets.
    bool Objects_Replaced(std::vector<Ov_Object>& objects) const override
    {
        objects = replaced;
        return naming_replaced;
    }

    // A replacement of no value: handled, left as it is.
    std::vector<std::pair<Ov_Object, Ov_Value>> replacements;
    // What Objects_Replaced gives, when naming_replaced.
    bool naming_replaced = false;
    std::vector<Ov_Object> replaced;
    std::vector<Ov_Object> offered;
    // Pairs of original and copy in the order they are reported, which the tests use to check
    // which copy was finished first.
    std::vector<std::pair<Ov_Object, Ov_Object>> copies;
};

// Sets up one small behaviour that most tests walk with the recording rewriter. The tests keep
// `behaviour` as the reference and rewrite a second value that starts out equal to it, so the two
// can be compared afterwards.
class Rewriting_Test : public Description_Test {
public:
    // A holder of the value.
    Ov_Object Holding(const Ov_Value& value, const char* name)
    {
        Ov_Object holder = Made(Holder_Command, name);
        holder.Set(Ov_VALUE, value);
        return holder;
    }

    // The behaviour: a list of an action and a decision. The action modifies the objects of
    // holder "modified"; the decision's second alternative holds "outer", which holds
    // "inner", which holds the leaf; its first alternative is a list of another action.
    Rewriting_Test()
    {
        // Built from the bottom up, since each holder is given the one below it: outer holds
        // inner, inner holds leaf, and leaf holds 7.
        leaf = Holding(7, "leaf");
        inner = Holding(Ov_Value_Of(leaf), "inner");
        outer = Holding(Ov_Value_Of(inner), "outer");
        other_action = Made(Action_Command, "other_action");
        decision = Made(Choice_Command, "decision");
        decision.Set(ALL_ACTIONS, List_Value({List_Value({Ov_Value_Of(other_action)}), Ov_Value_Of(outer)}));
        decision.Set(PREDICATES, List_Value({Ov_Value_Of(Holding(1, "predicate"))}));
        action = Made(Move_Grow_Action, "action");
        action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(Holding(0, "modified"))).Set(Ov_VALUE, 5);
        behaviour = List_Value({Ov_Value_Of(action), Ov_Value_Of(decision)});
    }

    static Ov_Value Item(const Ov_Value& list, int index) { return Ov_Value_List(list).Get_Nth(index); }

    // Repeated offers stay in the list, so a test that compares names also checks how often each
    // object was offered.
    std::vector<std::string> Names_Offered() const
    {
        std::vector<std::string> names;
        for (const Ov_Object& object : rewriter.offered)
            names.push_back(object.Get_Name());
        return names;
    }

    Ov_Object leaf, inner, outer, other_action, decision, action;
    Ov_Value behaviour;
    Test_Rewriter rewriter;
};

TEST_F(Rewriting_Test, ReplacingNothingChangesNothing)
{
    Ov_Value value = behaviour;
    EXPECT_FALSE(rewrite_description(value, rewriter));
    // Comparing payloads asks for the very same list, where comparing contents would also accept
    // an equal copy.
    EXPECT_EQ(value.Get_Payload(), behaviour.Get_Payload());
    EXPECT_TRUE(rewriter.copies.empty());
    // The walk goes depth first and offers a holder before what it holds. The alternatives of the
    // decision come before its predicates, and lists and plain numbers are entered or passed by
    // without being offered.
    EXPECT_EQ(Names_Offered(), (std::vector<std::string>{"action", "modified", "decision", "other_action", "outer",
                                                         "inner", "leaf", "predicate"}));
}

// While a learning step keeps what lies below its descriptions, a rewriter that names the
// plain objects it replaces has the walk pass over whatever holds none of them: the action's
// "modified" holder is not even offered, and the copies are those a whole walk makes. A change
// announced before it is made is seen by the next walk.
TEST_F(Rewriting_Test, WhileReachIsKeptTheWalkPassesOverWhatHoldsNoneOfTheObjectsReplaced)
{
    Ov_Object plain = Named("plain");
    leaf.Set(Ov_VALUE, Ov_Value_Of(plain));
    rewriter.replacements = {{plain, Ov_Value(9)}};
    rewriter.naming_replaced = true;
    rewriter.replaced = {plain};
    // What is learnt about reach is kept only while this object lives, so it must stay in scope
    // for both walks below.
    Description_Reach_Scope reach;
    Ov_Value value = behaviour;
    ASSERT_TRUE(rewrite_description(value, rewriter));
    // An object is offered before its insides are judged. The action is offered, but nothing
    // sought lies below it, so "modified" is missing; "predicate" is there because the decision
    // that holds it does reach the plain object and is entered.
    EXPECT_EQ(Names_Offered(), (std::vector<std::string>{"action", "decision", "other_action", "outer", "inner", "leaf",
                                                         "plain", "predicate"}));
    std::vector<Ov_Object> originals;
    for (const auto& [original, copy] : rewriter.copies)
        originals.push_back(original);
    EXPECT_EQ(originals, (std::vector<Ov_Object>{leaf, inner, outer, decision}));
    EXPECT_EQ(Ov_Object(Item(value, 0)), action);

    Ov_Object modified(action.Get(Ov_OBJECT_MODIFIED));
    // The announcement comes before the change. What was kept says that nothing sought lies below
    // this holder or the action above it, and that stops being true with the next statement.
    unsettle_description(modified);
    modified.Set(Ov_VALUE, Ov_Value_Of(plain));
    // The first walk left its rewritten result in the value, so the second has to start again from
    // the original behaviour.
    value = behaviour;
    ASSERT_TRUE(rewrite_description(value, rewriter));
    Ov_Object new_action(Item(value, 0));
    EXPECT_NE(new_action, action);
    // The new value is reached through a copy of the holder inside a copy of the action, both of
    // which the first walk left alone.
    EXPECT_EQ(Ov_Object(new_action.Get(Ov_OBJECT_MODIFIED)).Get(Ov_VALUE), 9);
}

// Descriptions that hold one another in a circle reach whatever any of them holds; what
// reaches a record is found through the records above it; a change unsettles the changed
// description and what holds it, and nothing else. Without a step nothing is known.
TEST_F(Rewriting_Test, WhatLiesBelowDescriptionsIsKeptOnlyWhileAStepLivesAndUntilTheyChange)
{
    Ov_Object plain = Named("plain");
    // Given 0 for now, because the second holder must exist before the circle between the two can
    // be closed.
    Ov_Object first = Holding(0, "first");
    Ov_Object second = Holding(List_Value({Ov_Value_Of(first), Ov_Value_Of(plain)}), "second");
    first.Set(Ov_VALUE, Ov_Value_Of(second));
    Ov_Object above = Holding(Ov_Value_Of(first), "above");
    Ov_Object apart = Holding(1, "apart");
    // No step is alive here, so the answer is no even though this holder has just the number 1 in
    // it. A no means only that absence is not known, and the walk must then look for itself.
    EXPECT_FALSE(Plain_Objects_Sought({plain}).Found_Nowhere_Below(apart));
    {
        Description_Reach_Scope reach;
        Plain_Objects_Sought sought({plain});
        // The plain object is two steps further down, through first and then second.
        EXPECT_FALSE(sought.Found_Nowhere_Below(above));
        EXPECT_TRUE(sought.Found_Nowhere_Below(apart));
        // The leaf is a description and not a plain object, and its presence spoils the answer for
        // the whole set, though neither of the two lies below this holder.
        EXPECT_FALSE(Plain_Objects_Sought({plain, leaf}).Found_Nowhere_Below(apart));  // a description is sought
        // The record asked about is part of the answer, together with first, which holds it, and
        // above, which holds first.
        EXPECT_EQ(settled_records_reaching({second.Get_Data()}),
                  (std::unordered_set<const void*>{first.Get_Data(), second.Get_Data(), above.Get_Data()}));

        unsettle_description(second);
        // The change to second also takes away what was known of first and above, since their
        // reach was worked out through it. The holder that stands apart has no link to them and
        // stays settled.
        for (const auto& [record, settled] :
             std::vector<std::pair<Ov_Object, bool>>{{first, false}, {second, false}, {above, false}, {apart, true}})
            EXPECT_EQ(is_settled_description(record.Get_Data()), settled) << record.Get_Name();
        unsettle_all_descriptions();
        EXPECT_FALSE(is_settled_description(apart.Get_Data()));
    }
    // The scope has ended, so nothing counts as settled any more.
    EXPECT_FALSE(is_settled_description(apart.Get_Data()));
    // Let the circle go.
    first.Set(Ov_VALUE, 0);
}

TEST_F(Rewriting_Test, ReplacingADeepDescriptionCopiesExactlyWhatLiesOnItsPath)
{
    Ov_Object replacement = Named("replacement");
    // The leaf lies under inner, outer and the decision, so these three have to be copied and
    // nothing else.
    rewriter.replacements = {{leaf, Ov_Value_Of(replacement)}};
    Ov_Value value = behaviour;
    ASSERT_TRUE(rewrite_description(value, rewriter));

    ASSERT_EQ(rewriter.copies.size(), 3u);
    // Copies are reported innermost first: a holder needs copying only once something below it has
    // changed, which is known on the way back up.
    EXPECT_EQ(rewriter.copies[0].first, inner);
    EXPECT_EQ(rewriter.copies[1].first, outer);
    EXPECT_EQ(rewriter.copies[2].first, decision);
    Ov_Object new_decision(Item(value, 1));
    Ov_Object new_outer(Item(new_decision.Get(ALL_ACTIONS), 1));
    Ov_Object new_inner(new_outer.Get(Ov_VALUE));
    // Each new holder points to the reported copy of the next one down, so the copies form one
    // connected path and not loose duplicates.
    EXPECT_EQ(new_decision, rewriter.copies[2].second);
    EXPECT_EQ(new_outer, rewriter.copies[1].second);
    EXPECT_EQ(new_inner, rewriter.copies[0].second);
    EXPECT_EQ(new_inner.Get(Ov_VALUE), Ov_Value_Of(replacement));
    EXPECT_EQ(new_decision.Get_Prototype(), Choice_Command);

    // Whatever lies off the path is shared.
    EXPECT_EQ(Ov_Object(Item(value, 0)), action);
    // The list of alternatives had to change to hold the new outer, but its first item is still
    // the very same list as before.
    EXPECT_EQ(Item(new_decision.Get(ALL_ACTIONS), 0).Get_Payload(), Item(decision.Get(ALL_ACTIONS), 0).Get_Payload());
    EXPECT_EQ(new_decision.Get(PREDICATES).Get_Payload(), decision.Get(PREDICATES).Get_Payload());

    // The behaviour it started from is as it was.
    EXPECT_EQ(Ov_Object(Item(behaviour, 1)), decision);
    // Following the original from the decision downwards still ends at the leaf, so no slot on the
    // old path was written.
    EXPECT_EQ(Ov_Object(Item(decision.Get(ALL_ACTIONS), 1)), outer);
    EXPECT_EQ(Ov_Object(outer.Get(Ov_VALUE)), inner);
    EXPECT_EQ(Ov_Object(inner.Get(Ov_VALUE)), leaf);
}

TEST_F(Rewriting_Test, AnActionOnThePathIsCopiedLikeADescription)
{
    Ov_Object modified(action.Get(Ov_OBJECT_MODIFIED));
    // The action holds this object directly, so the action is the only thing to copy.
    rewriter.replacements = {{modified, Ov_Value(3)}};
    Ov_Value value = behaviour;
    ASSERT_TRUE(rewrite_description(value, rewriter));
    ASSERT_EQ(rewriter.copies.size(), 1u);
    EXPECT_EQ(rewriter.copies[0].first, action);
    Ov_Object new_action(Item(value, 0));
    EXPECT_EQ(new_action.Get(Ov_OBJECT_MODIFIED), 3);
    // A slot that the replacement does not touch is carried over to the copy.
    EXPECT_EQ(new_action.Get(Ov_VALUE), 5);
    EXPECT_EQ(action.Get(Ov_OBJECT_MODIFIED), Ov_Value_Of(modified));
}

TEST_F(Rewriting_Test, AnObjectTheRewriterHandlesIsNotEntered)
{
    rewriter.replacements = {{outer, Ov_No_Value}};
    Ov_Value value = behaviour;
    // The rewriter's yes counts as a change even though it left the value as it was, so the result
    // is true.
    EXPECT_TRUE(rewrite_description(value, rewriter));
    // Both lie below outer, which was answered for, so the walk must never have reached them.
    for (const Ov_Object& object : rewriter.offered)
        EXPECT_TRUE(object != inner && object != leaf) << Printed(object);
}

TEST_F(Rewriting_Test, AConnectsGuideIsReplacedOnACopy)
{
    Ov_Object alignment = Made(Align_Command, "alignment");
    // The points play no part here; the Connect is needed only as a holder of its guide.
    Ov_Value_List points = List_Of({});
    Connect connect(Ov_Value_Of(leaf), points, points, false);
    alignment.Set(ACTIONS, List_Value({connect.To_Value()}));
    Ov_Object replacement = Named("replacement");
    rewriter.replacements = {{leaf, Ov_Value_Of(replacement)}};
    Ov_Value value = Ov_Value_Of(alignment);
    ASSERT_TRUE(rewrite_description(value, rewriter));
    Ov_Object new_alignment(value);
    Connect new_connect(Item(new_alignment.Get(ACTIONS), 0));
    EXPECT_FALSE(new_connect == connect);
    // The Connect is no object with slots, yet it gets the same treatment: the new alignment has a
    // Connect of its own, and the old alignment keeps the old one with the leaf.
    EXPECT_EQ(new_connect.Get_Guide(), Ov_Value_Of(replacement));
    EXPECT_EQ(connect.Get_Guide(), Ov_Value_Of(leaf));
    EXPECT_EQ(Connect(Item(alignment.Get(ACTIONS), 0)), connect);
}

TEST_F(Rewriting_Test, AGuideSetWithoutCopyingIsSeenByEveryHolderOfTheConnect)
{
    Ov_Value_List points = List_Of({});
    Connect connect(Ov_Value_Of(leaf), points, points, false);
    // Copying a Connect this way shares its contents, so both names speak of one guide.
    Connect sharer = connect;
    sharer.Set_Guide(Ov_Value(4), false);
    EXPECT_EQ(connect.Get_Guide(), 4);
    EXPECT_TRUE(sharer == connect);
    // With true the sharer first gets contents of its own and then takes 5, so the other keeps the
    // 4 it was given while they were shared.
    sharer.Set_Guide(Ov_Value(5), true);
    EXPECT_EQ(connect.Get_Guide(), 4);
    EXPECT_EQ(sharer.Get_Guide(), 5);
}

TEST_F(Rewriting_Test, ADescriptionThatHoldsItselfIsWalkedOnce)
{
    Ov_Object looping = Holding(0, "looping");
    // The holder goes into its own list, so a walk that did not remember where it had been would
    // go round for ever.
    looping.Set(Ov_VALUE, List_Value({Ov_Value_Of(looping), Ov_Value_Of(leaf)}));
    Ov_Value value = Ov_Value_Of(looping);
    // That this returns at all is half the test; the other half is that meeting itself again does
    // not count as a change.
    EXPECT_FALSE(rewrite_description(value, rewriter));

    rewriter.replacements = {{leaf, Ov_Value(8)}};
    ASSERT_TRUE(rewrite_description(value, rewriter));
    Ov_Object copy(value);
    EXPECT_EQ(Printed(copy.Get(Ov_VALUE)), "LIST(2) [<looping>, 8]");
    // Let the description go: it holds itself.
    looping.Set(Ov_VALUE, 0);
}

// Selections refer to earlier ones along many paths. Here 30 levels each hold the one below
// twice: 2^30 paths, 31 descriptions. Each is rewritten once, and what was shared before
// is shared in the result.
TEST_F(Rewriting_Test, ADescriptionSharedAlongManyPathsIsRewrittenOnceAndStaysShared)
{
    // Index 0 is the leaf and index n is level n, which holds level n - 1 in both places of its
    // list.
    std::vector<Ov_Object> levels{leaf};
    for (int level = 1; level <= 30; ++level) {
        Ov_Object below = levels.back();
        levels.push_back(Holding(List_Value({Ov_Value_Of(below), Ov_Value_Of(below)}), "level"));
    }
    Ov_Object replacement = Named("replacement");
    rewriter.replacements = {{leaf, Ov_Value_Of(replacement)}};
    Ov_Value value = Ov_Value_Of(levels.back());
    ASSERT_TRUE(rewrite_description(value, rewriter));

    // One copy for each level. Without a memory of finished descriptions the walk would copy once
    // for each path and would not end in useful time.
    ASSERT_EQ(rewriter.copies.size(), 30u);
    // The leaf is offered once from each of the two places that hold it.
    EXPECT_EQ(std::count(rewriter.offered.begin(), rewriter.offered.end(), leaf), 2);
    Ov_Object copy(value);
    // The deepest level is copied first, so copies[0] belongs to level 1 and copies[29] to level
    // 30, where this descent begins.
    for (int level = 30; level >= 1; --level) {
        ASSERT_EQ(copy, rewriter.copies[level - 1].second) << level;
        Ov_Value pair = copy.Get(Ov_VALUE);
        // Both places must lead to one and the same copy, or what was shared would have come
        // apart.
        EXPECT_EQ(Item(pair, 0), Item(pair, 1)) << level;
        copy = Ov_Object(Item(pair, 0));
    }
    EXPECT_EQ(copy, replacement);
    EXPECT_EQ(Ov_Object(Item(levels[1].Get(Ov_VALUE), 0)), leaf);
}

TEST_F(Rewriting_Test, ActionsTouchingObjectsAreTakenInOrderOnce)
{
    Ov_Object o1 = Named("o1"), o2 = Named("o2"), o3 = Named("o3"), o4 = Named("o4");
    Ov_Object by_description = Holding(Ov_Value_Of(o1), "by_description");
    Ov_Object a1 = Made(Action_Command, "a1"), a2 = Made(Action_Command, "a2"), a3 = Made(Action_Command, "a3"),
              a4 = Made(Action_Command, "a4");
    a1.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(o2));
    a2.Set(Ov_OBJECT_MODIFIED, List_Value({Ov_Value_Of(o3), Ov_Value_Of(o1)}));
    a3.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(by_description));
    a4.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(o4));
    // The list has an action twice and a number that is no action, to show that the repeat is
    // dropped and the number passed over.
    Ov_Value_List actions = List_Of({Ov_Value_Of(a3), Ov_Value_Of(a2), Ov_Value_Of(a4), Ov_Value_Of(a1), Ov_Value_Of(a2), 9});
    Ov_Value_List objects = List_Of({Ov_Value_Of(o1), Ov_Value_Of(o2), Ov_Value_Of(by_description)});
    // Here a2 is taken because one of its two objects, o1, is listed, and a1 because of o2. a4
    // touches only o4, which is not listed. a3 is left out although the description it modifies is
    // in the list: neither that description nor the o1 inside it counts as an object touched.
    EXPECT_EQ(Printed(actions_touching_objects(actions, objects)), "LIST(2) [<a2>, <a1>]");
}

TEST_F(Rewriting_Test, DecisionsBecomeBranchRecordsOfTheirNewBranches)
{
    Ov_Object second = Made(Choice_Command, "second");
    // Each decision has a current branch and a new one: the first goes from 0 to 2, the second
    // from 1 to 0.
    decision.Set(BRANCH, 0).Set(NEW_BRANCH, 2);
    second.Set(BRANCH, 1).Set(NEW_BRANCH, 0);
    Ov_Value_List decisions = List_Of({Ov_Value_Of(decision), Ov_Value_Of(second)});
    // The list is changed in place: each decision in it gives way to the record made for it, in
    // the same order.
    branch_records_for_decisions(decisions, layer, event, behaviour);

    ASSERT_EQ(decisions.Length(), 2);
    const std::vector<std::pair<Ov_Object, std::string>> expected = {{decision, "{ branch 0 to LIST(1) [2] }"},
                                                                     {second, "{ branch 1 to LIST(1) [0] }"}};
    for (int i = 0; i < 2; ++i) {
        const auto& [made_for, text] = expected[static_cast<std::size_t>(i)];
        Branch record(decisions.Get_Nth(i));
        EXPECT_EQ(Printed(record), text);
        const Context& in = record.Get_Context();
        EXPECT_EQ(in.Event(), event);
        EXPECT_EQ(in.Root_Value().Get_Payload(), behaviour.Get_Payload());
        // The context leads from the inside out: the current node is a Branch_Context for the
        // decision, and its SINK is a Replicate_Node for that same decision.
        Ov_Object branch_node = in.Current_Node();
        EXPECT_TRUE(branch_node.Is_Instance_Of(Branch_Context));
        EXPECT_EQ(branch_node.Get_Object(Ov_OPERATES_ON), made_for);
        Ov_Object replicate_node = branch_node.Get_Object(SINK);
        EXPECT_TRUE(replicate_node.Is_Instance_Of(Replicate_Node));
        EXPECT_EQ(replicate_node.Get_Object(Ov_OPERATES_ON), made_for);
    }
    // Making the record also carries out the change: the new branch becomes the current one and
    // the request is reset to -1. Zero could not serve for that, since it is a real branch, as the
    // second decision shows. The record must take the old number before this happens.
    EXPECT_EQ(decision.Get(NEW_BRANCH), -1);
    EXPECT_EQ(decision.Get(BRANCH), 2);
    EXPECT_EQ(second.Get(NEW_BRANCH), -1);
    EXPECT_EQ(second.Get(BRANCH), 0);
}

TEST_F(Rewriting_Test, ACopiedBehaviourHolderHasTheSameActionsAndLeavesTheOriginal)
{
    Ov_Object holder = Made(Behavior_Holder);
    holder.Set(ACTIONS, behaviour);
    Ov_Object copy = copy_behavior_holder(holder);
    // The copy was not created through Made, so it is added to the fixture's list by hand.
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, holder);
    EXPECT_EQ(copy.Get_Prototype(), Behavior_Holder);
    // Both holders have the very same actions; only the holder is new.
    EXPECT_EQ(copy.Get(ACTIONS).Get_Payload(), behaviour.Get_Payload());
    EXPECT_EQ(holder.Get(ACTIONS).Get_Payload(), behaviour.Get_Payload());
}

TEST_F(Rewriting_Test, EventsWhoseBehaviourHoldsAMappedObjectGetACopyOfTheirHolder)
{
    Ov_Object holder = Made(Behavior_Holder);
    holder.Set(ACTIONS, behaviour);
    Ov_Object untouched = Made(Behavior_Holder);
    Ov_Value other_behaviour = List_Value({Ov_Value_Of(other_action)});
    untouched.Set(ACTIONS, other_behaviour);
    Ov_Object changed_event = Made(Event_Command);
    changed_event.Set(ACTIONS, Ov_Value_Of(holder), Ov_SET_MAY_CREATE);
    Ov_Object same_event = Made(Event_Command);
    same_event.Set(ACTIONS, Ov_Value_Of(untouched), Ov_SET_MAY_CREATE);
    Object_Value_Map map(53);
    Ov_Object replacement = Holding(8, "replacement");
    // The leaf lies deep inside the first behaviour and nowhere in the other one, so only the
    // first event is affected.
    map[leaf] = Ov_Value_Of(replacement);

    // The number 3 is no event and must be passed over.
    substitute_in_behaviors(List_Of({Ov_Value_Of(changed_event), Ov_Value_Of(same_event), 3}), map);
    Ov_Value copy_value = changed_event.Get(ACTIONS);
    made.Add(copy_value);
    Ov_Object copy(copy_value);
    EXPECT_NE(copy, holder);
    EXPECT_EQ(copy.Get_Prototype(), Behavior_Holder);
    // The copy's actions are a new value, because the mapped object lies below them, while the
    // original holder still has the old ones.
    EXPECT_NE(copy.Get(ACTIONS).Get_Payload(), behaviour.Get_Payload());
    EXPECT_EQ(holder.Get(ACTIONS).Get_Payload(), behaviour.Get_Payload());
    // The second event keeps its own holder, not an equal copy.
    EXPECT_EQ(same_event.Get(ACTIONS), Ov_Value_Of(untouched));
    EXPECT_EQ(untouched.Get(ACTIONS).Get_Payload(), other_behaviour.Get_Payload());
}

// [SECTION] The object-to-value map

// Counts the entries it lets go of.
class Counting_Map final : public Object_Value_Map {
public:
    // The counter belongs to the caller and must outlive the map, because the destructor still
    // writes to it.
    explicit Counting_Map(int& released) : Object_Value_Map(53), released(released) {}
    // The entries have to be removed here. Once this destructor has finished, the object is only a
    // base map, and a virtual call from the base destructor would reach the base's Release and
    // count nothing.
    ~Counting_Map() override { Remove_All(); }

protected:
    void Release(Ov_Object& key, Ov_Value& value) override
    {
        ++released;
        // The base still does the real letting go; leaving this out would upset the reference
        // counts tested below.
        Object_Value_Map::Release(key, value);
    }

private:
    int& released;
};

using Map_Test = Description_Test;

TEST_F(Map_Test, ALookUpLeavesAnEntryAndAWriteReplacesItsValue)
{
    Object_Value_Map map(53);
    Ov_Object key = Named("key");
    // Merely reading an unknown key puts in an entry with no value, which is why the count is then
    // 1.
    EXPECT_EQ(map[key].Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(map.Count(), 1);
    map[key] = 4;
    map[key] = 5;
    EXPECT_EQ(map.Count(), 1);
    EXPECT_EQ(map[key], 5);
    // The bucket is the address of the key's data modulo the 53 buckets the map was made with, so
    // it can differ from run to run.
    EXPECT_EQ(map.Bucket_Of(key),
              static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(key.Get_Data()) % 53u));
}

TEST_F(Map_Test, TwoKeysOfOneBucketAreFoundLastPutInFirst)
{
    Object_Value_Map map(53);
    Ov_Object first = Named("first");
    Ov_Object second;
    // A test cannot choose addresses, so it makes objects until one falls into the same bucket as
    // the first. The limit keeps the search from running on, and the check after it stops the test
    // if none was found.
    for (int i = 0; i < 2000 && !second.Is_Valid(); ++i) {
        Ov_Object candidate = Named("candidate");
        if (map.Bucket_Of(candidate) == map.Bucket_Of(first))
            second = candidate;
    }
    ASSERT_TRUE(second.Is_Valid());
    map[first] = 1;
    map[second] = 2;
    // New entries go to the front of the bucket's chain, so the second key comes first and its
    // `next` is the first key.
    const Object_Value_Map_Entry* head = map.First_In_Bucket(map.Bucket_Of(first));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->key, second);
    ASSERT_NE(head->next, nullptr);
    EXPECT_EQ(head->next->key, first);
    // Both look-ups go through the same chain, so this shows that keys are compared and that the
    // head is not simply taken.
    EXPECT_EQ(map[first], 1);
    EXPECT_EQ(map[second], 2);
    EXPECT_EQ(map.Count(), 2);
}

TEST_F(Map_Test, DestroyingTheMapReleasesEachKeyAndValueOnce)
{
    Ov_Object keys[3] = {Named("k0"), Named("k1"), Named("k2")};
    Ov_Value_List value = List_Of({1});
    // Taken before the map exists, these counts are the ones to which everything must return.
    std::int32_t key_references = keys[0].Get_Data()->Reference_Count();
    std::int32_t value_references = value.Get_Data()->Reference_Count();
    int released = 0;
    {
        Counting_Map map(released);
        for (Ov_Object& key : keys)
            map[key] = Ov_Value(value.To_Wrapper());
        // Looking up a key that is already there adds no entry, so the map still holds it once, as
        // the next check confirms.
        map[keys[0]];
        EXPECT_EQ(keys[0].Get_Data()->Reference_Count(), key_references + 1);
        // Three entries share one list, and each holds a reference of its own.
        EXPECT_EQ(value.Get_Data()->Reference_Count(), value_references + 3);
    }
    // The map went with the inner block, while the counter lives outside it and can still be read:
    // one release for each of the three entries.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(keys[0].Get_Data()->Reference_Count(), key_references);
    EXPECT_EQ(value.Get_Data()->Reference_Count(), value_references);
}

}  // namespace
