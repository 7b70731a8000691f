// The rewriters of behaviours: simplifying decisions and selections, substituting the
// default value (and tying alignments to it), and substituting mapped objects; each
// copy-on-write, the original parts left as they were.

#include "behaviour_data/Description_Rewriters.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/tests/Description_Test.h"

namespace {

using namespace description_test;

// Builds decisions from alternatives, predicates and observations, and runs the simplifier on
// them. The rewriters hand back new objects wherever something changed, so the tests add the
// copies they receive to made, then compare copy and original slot by slot.
class Rewriter_Test : public Description_Test {
public:
    // The first number of an observation is an index into the alternatives, and its truth values
    // follow the order of the predicates: with {10, 11, 12}, {2, {false, false}} says that 12 was
    // chosen while both predicates were false.
    Ov_Object Decision(std::initializer_list<Ov_Value> alternatives, std::initializer_list<Ov_Value> predicates,
                       const std::vector<Observation>& observations)
    {
        Ov_Object decision = Made(Choice_Command);
        decision.Set(ALL_ACTIONS, List_Value(alternatives)).Set(PREDICATES, List_Value(predicates));
        decision.Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()));
        return decision;
    }
    Ov_Object Predicate(const char* name) { return Standing_For(true, name); }
    // An action whose VALUE holds the value.
    Ov_Object Action_Of(const Ov_Value& value)
    {
        Ov_Object action = Made(Move_Grow_Action);
        action.Set(Ov_VALUE, value);
        return action;
    }
    // Prints each example as its branch followed by one digit per predicate, so branch 0 seen with
    // false, true reads (0 01).
    static std::string Examples_Text(const Ov_Object& decision)
    {
        return Printed_Examples(Examples(decision.Get(EXAMPLES)));
    }
    // The value is taken by copy because the rewriter replaces it in place; the caller's own
    // variable still names the original and can be compared with the result. Each call has a fresh
    // map, so no replacement from an earlier call is reused.
    Ov_Value Simplified(Ov_Value value, bool expect_changed = true)
    {
        Object_Value_Map map(53);
        EXPECT_EQ(Simplify_Choice_Descriptions(value, map), expect_changed);
        return value;
    }
};

// Two predicates, both tested; examples of both alternatives.
TEST_F(Rewriter_Test, ADecisionWhoseTreeTestsEveryPredicateAndEveryAlternativeIsKeptUncopied)
{
    Ov_Object p0 = Predicate("p0"), p1 = Predicate("p1");
    // Neither predicate is enough alone: p0 is false in the first and third observations, which
    // chose different alternatives, and p1 is false in the first two, which also differ. A tree
    // must test both.
    Ov_Object decision = Decision({10, 11}, {Ov_Value_Of(p0), Ov_Value_Of(p1)},
                                  {{0, {false, false}}, {1, {true, false}}, {1, {false, true}}});
    EXPECT_EQ(Slot_Text(decision, ACTIVE_PREDS), "LIST(2) [1, 1]");
    // Expects false: with both predicates tested and both branches seen there is nothing to drop,
    // and the value must go on naming the same object.
    Ov_Value simplified = Simplified(Ov_Value_Of(decision), false);
    EXPECT_EQ(simplified, Ov_Value_Of(decision));
    EXPECT_EQ(Slot_Text(decision, ALL_ACTIONS), "LIST(2) [10, 11]");
}

TEST_F(Rewriter_Test, ADecisionWithoutPredicatesIsCopied)
{
    Ov_Object decision = Decision({10, 11}, {}, {{0, {}}, {1, {}}});
    // A change is expected although both alternatives stay, since examples name branches 0 and 1.
    // Having no tested predicate is enough to get a copy.
    Ov_Object copy(Simplified(Ov_Value_Of(decision)));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, decision);
    EXPECT_EQ(copy.Get_Prototype(), Choice_Command);
    EXPECT_EQ(Slot_Text(copy, ALL_ACTIONS), "LIST(2) [10, 11]");
}

TEST_F(Rewriter_Test, UntestedPredicatesAndUnusedAlternativesAreDroppedOnACopy)
{
    Ov_Object p0 = Predicate("p0"), p1 = Predicate("p1");
    // p0 is false in both observations and cannot separate them, while p1 is true for branch 0 and
    // false for branch 2. No observation names branch 1, so 11 is unused.
    Ov_Object decision = Decision({10, 11, 12}, {Ov_Value_Of(p0), Ov_Value_Of(p1)},
                                  {{0, {false, true}}, {2, {false, false}}});
    EXPECT_EQ(Slot_Text(decision, ACTIVE_PREDS), "LIST(2) [0, 1]");
    Ov_Object copy(Simplified(Ov_Value_Of(decision)));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, decision);
    EXPECT_EQ(Slot_Text(copy, ALL_ACTIONS), "LIST(2) [10, 12]");
    EXPECT_EQ(Ov_Value_List(copy.Get(PREDICATES)), List_Of({Ov_Value_Of(p1)}));
    // Both kinds of dropping show here. (0 01) loses the digit of p0 and becomes (0 1); (2 00)
    // becomes (1 0), its branch renumbered because 12 moved from index 2 to index 1 when 11 went.
    EXPECT_EQ(Examples_Text(copy), "(0 1)(1 0)");
    // The original keeps its own slots.
    EXPECT_EQ(Slot_Text(decision, ALL_ACTIONS), "LIST(3) [10, 11, 12]");
    EXPECT_EQ(Ov_Value_List(decision.Get(PREDICATES)).Length(), 2);
    // The examples need checking too: dropping values and renumbering branches for the copy must
    // not reach the data the original still holds.
    EXPECT_EQ(Examples_Text(decision), "(0 01)(2 00)");
}

TEST_F(Rewriter_Test, ADecisionLeftWithOneAlternativeIsReplacedByItSimplifiedInTurn)
{
    // Only branch 1 is seen in either decision. The outer one therefore comes down to the inner
    // one, and that in turn to 21, so the result is a plain number and no decision at all.
    Ov_Object inner = Decision({20, 21}, {}, {{1, {}}});
    Ov_Object outer = Decision({10, Ov_Value_Of(inner)}, {}, {{1, {}}});
    EXPECT_EQ(Simplified(Ov_Value_Of(outer)), 21);
    // The outer decision still lists the inner decision itself, not the 21 it was reduced to.
    EXPECT_EQ(Slot_Text(outer, ALL_ACTIONS), "LIST(2) [10, " + Printed(Ov_Value_Of(inner)) + "]");
}

TEST_F(Rewriter_Test, ADecisionWhoseExamplesNameNoAlternativeKeepsThemAll)
{
    // With no examples every alternative would count as unused, and dropping them all would leave
    // nothing to choose from, so none is dropped.
    Ov_Object decision = Decision({10, 11}, {}, {});
    Ov_Object copy(Simplified(Ov_Value_Of(decision)));  // copied: no predicate is tested
    made.Add(Ov_Value_Of(copy));
    EXPECT_EQ(Slot_Text(copy, ALL_ACTIONS), "LIST(2) [10, 11]");
}

TEST_F(Rewriter_Test, APartMetTwiceIsReplacedTheSameWayBothTimes)
{
    Ov_Object variable = Made(Variable_Command);
    // The decision in the action comes down to 11, which forces a copy of the action. The variable
    // holds nothing to simplify and must come back as the same object.
    Ov_Object action = Action_Of(Ov_Value_Of(Decision({10, 11}, {}, {{1, {}}})));
    Ov_Value_List simplified(Simplified(List_Value({Ov_Value_Of(variable), Ov_Value_Of(action), Ov_Value_Of(variable),
                                                    Ov_Value_Of(action)})));
    ASSERT_EQ(simplified.Length(), 4);
    EXPECT_EQ(simplified.Get_Nth(0), Ov_Value_Of(variable));
    EXPECT_EQ(simplified.Get_Nth(2), Ov_Value_Of(variable));
    Ov_Object copy(simplified.Get_Nth(1));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, action);
    // Two places that shared one action must share one copy afterwards; a second copy would split
    // one object into two.
    EXPECT_EQ(simplified.Get_Nth(3), Ov_Value_Of(copy));
    EXPECT_EQ(copy.Get(Ov_VALUE), 11);
}

TEST_F(Rewriter_Test, ASelectionKeepsTheTestedPredicateAndProjectedExamplesOnACopy)
{
    Ov_Object p0 = Predicate("p0"), p1 = Predicate("p1");
    Ov_Object select = Made(Select_Command);
    // p0 is true in both examples, so only p1 tells branch 0 from branch 1. The decision in
    // ACTIONS has a single example, of branch 0, and comes down to 30, which shows that the
    // selection's parts are simplified as well.
    select.Set(PREDICATES, List_Value({Ov_Value_Of(p0), Ov_Value_Of(p1)}))
        .Set(EXAMPLES, Ov_Value(Examples_Of({{0, {true, false}}, {1, {true, true}}}).To_Wrapper()))
        .Set(ACTIONS, Ov_Value_Of(Decision({30, 31}, {}, {{0, {}}})));
    Ov_Object copy(Simplified(Ov_Value_Of(select)));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, select);
    EXPECT_EQ(Ov_Value_List(copy.Get(PREDICATES)), List_Of({Ov_Value_Of(p1)}));
    // Only the digit of p0 is taken out: (0 10) becomes (0 0) and (1 11) becomes (1 1). The branch
    // numbers of a selection stay as they are.
    EXPECT_EQ(Examples_Text(copy), "(0 0)(1 1)");
    EXPECT_EQ(copy.Get(ACTIONS), 30);
    EXPECT_EQ(Examples_Text(select), "(0 10)(1 11)");
}

TEST_F(Rewriter_Test, ACopiedBehaviourHolderIsSimplifiedAndTheOriginalKept)
{
    Ov_Object decision = Decision({10, 11}, {}, {{0, {}}});
    Ov_Object holder = Made(Behavior_Holder);
    Ov_Value behaviour = List_Value({Ov_Value_Of(Action_Of(Ov_Value_Of(decision)))});
    holder.Set(ACTIONS, behaviour);
    // No simplifier is called here: copying the holder simplifies the behaviour on the way.
    Ov_Object copy = copy_behavior_holder(holder);
    made.Add(Ov_Value_Of(copy));
    Ov_Object copied_action(Ov_Value_List(copy.Get(ACTIONS)).Get_First());
    made.Add(Ov_Value_Of(copied_action));
    EXPECT_EQ(copied_action.Get(Ov_VALUE), 10);
    EXPECT_EQ(holder.Get(ACTIONS), behaviour);
    // Looks one level deeper than the list: the action in the original behaviour must still hold
    // the decision, not the 10 it was reduced to in the copy.
    EXPECT_EQ(Ov_Object(Ov_Value_List(behaviour).Get_First()).Get(Ov_VALUE), Ov_Value_Of(decision));
}

// [SECTION] Substituting the default value

TEST_F(Rewriter_Test, AnAlignmentKeepingPointsInPlaceIsTiedToTheSubstitute)
{
    Ov_Object substitute = Named("substitute");
    Ov_Object guide = Named("guide");
    Connect old_connect(guide, List_Of({Point_Name_Value(Point_Name::TOP_LEFT)}),
                        List_Of({Point_Name_Value(Point_Name::TOP_LEFT)}), true);
    Ov_Object align = Made(Align_Command);
    Ov_Value stationary = List_Value({Point_Name_Value(Point_Name::TOP_LEFT)});
    // The alignment holds no default command anywhere; its stationary points alone give the
    // substitution something to do.
    align.Set(ACTIONS, List_Value({old_connect.To_Value()})).Set(STATIONARY, stationary);

    Ov_Value value = Ov_Value_Of(align);
    EXPECT_TRUE(Substitute_Default_Value(value, Ov_Value_Of(substitute)));
    Ov_Object copy(value);
    made.Add(value);
    ASSERT_NE(copy, align);
    Ov_Value_List connects(copy.Get(ACTIONS));
    // The tie is put in front of the connection that was there, which follows it unchanged, so one
    // connection becomes two.
    ASSERT_EQ(connects.Length(), 2);
    Connect tie(connects.Get_Nth(0));
    EXPECT_EQ(tie.Get_Guide(), Ov_Value_Of(substitute));
    // The same points serve on both sides, so here the top left of the aligned object is tied to
    // the top left of the substitute.
    EXPECT_EQ(tie.Get_Guide_Points(), Ov_Value_List(stationary));
    EXPECT_EQ(tie.Get_Object_Points(), Ov_Value_List(stationary));
    EXPECT_FALSE(tie.Get_Ignore_Directional());
    EXPECT_EQ(connects.Get_Nth(1), old_connect.To_Value());
    // The tie has taken over the stationary points. Left in the copy, they would give a second
    // substitution something to tie again.
    EXPECT_TRUE(Ov_Value_List(copy.Get(STATIONARY)).Empty());
    // The original alignment is as it was.
    EXPECT_EQ(align.Get(STATIONARY), stationary);
    EXPECT_EQ(Ov_Value_List(align.Get(ACTIONS)).Length(), 1);
}

TEST_F(Rewriter_Test, AnAlignmentWithNothingToSubstituteIsNotCopied)
{
    Ov_Object align = Made(Align_Command);
    // The guide is an ordinary object and no stationary points are set, so the 5 offered as a
    // substitute below has nowhere to go.
    Ov_Value connects = List_Value({Connect(Named("guide"), List_Of({}), List_Of({}), false).To_Value()});
    align.Set(ACTIONS, connects);
    Ov_Value value = Ov_Value_Of(align);
    EXPECT_FALSE(Substitute_Default_Value(value, 5));
    EXPECT_EQ(value, Ov_Value_Of(align));
    EXPECT_EQ(align.Get(ACTIONS), connects);
}

TEST_F(Rewriter_Test, ADefaultInAnActionsValueIsReplacedInACopyOfTheAction)
{
    Ov_Object fetch = Standing_For(Ov_Value_Of(Made(Default_Command)), "fetch");
    // Lists the key of the slot in which fetch holds the default command, as a plain number.
    fetch.Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}));
    // The default lies two levels down, in fetch inside the action. Replacing it means copying
    // fetch, and the new fetch in turn means copying the action that holds it.
    Ov_Object action = Action_Of(Ov_Value_Of(fetch));
    Ov_Object substitute = Named("substitute");
    Ov_Value value = Ov_Value_Of(action);
    EXPECT_TRUE(Substitute_Default_Value(value, Ov_Value_Of(substitute)));
    Ov_Object copy(value);
    made.Add(value);
    ASSERT_NE(copy, action);
    Ov_Object copied_fetch(copy.Get(Ov_VALUE));
    made.Add(Ov_Value_Of(copied_fetch));
    EXPECT_NE(copied_fetch, fetch);
    EXPECT_EQ(copied_fetch.Get(Ov_VALUE), Ov_Value_Of(substitute));
    EXPECT_EQ(action.Get(Ov_VALUE), Ov_Value_Of(fetch));
    // The original chain must still end in the default command, so that it can be substituted
    // again with another value.
    EXPECT_TRUE(Is_Instance_Of_Prototype(Ov_Object(fetch.Get(Ov_VALUE)), Default_Command));
}

// [SECTION] Substituting mapped objects

TEST_F(Rewriter_Test, MappedObjectsAreReplacedByTheirImagesInCopies)
{
    Ov_Object original = Named("original"), image = Named("image"), other = Named("other");
    Ov_Object action = Action_Of(List_Value({Ov_Value_Of(original), Ov_Value_Of(other)}));
    Ov_Value behaviour = List_Value({Ov_Value_Of(action), Ov_Value_Of(action)});

    Object_Value_Map images(53);
    images[original] = Ov_Value_Of(image);
    // A behaviour that mentions only the unmapped object: the map is not empty, yet nothing here
    // matches it.
    Ov_Value unchanged = List_Value({Ov_Value_Of(Action_Of(Ov_Value_Of(other)))});
    Ov_Value kept = unchanged;
    EXPECT_FALSE(Substitute_Mapped_Objects(unchanged, images));
    // The payloads are compared, not the values, so that a new list with equal contents would not
    // pass for the old one.
    EXPECT_EQ(unchanged.Get_Payload(), kept.Get_Payload());

    Ov_Value value = behaviour;
    EXPECT_TRUE(Substitute_Mapped_Objects(value, images));
    Ov_Value_List copies(value);
    Ov_Object copy(copies.Get_Nth(0));
    made.Add(Ov_Value_Of(copy));
    EXPECT_NE(copy, action);
    EXPECT_EQ(copies.Get_Nth(1), Ov_Value_Of(copy));  // the same copy both times
    // The image takes the position of the original in the list, and the object without an image
    // stays beside it as it was.
    EXPECT_EQ(Slot_Text(copy, Ov_VALUE), "LIST(2) [" + Printed(Ov_Value_Of(image)) + ", " + Printed(Ov_Value_Of(other)) + "]");
    EXPECT_EQ(Ov_Value_List(action.Get(Ov_VALUE)).Get_First(), Ov_Value_Of(original));
}

}  // namespace
