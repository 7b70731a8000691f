// The searches of a behaviour in a Context: each description computed at most once per
// search and never while its leaf expressions are pending; where values, objects and
// locations are looked for first; which actions the action searches take.

#include <map>
#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Type_Name.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/geometry/Connect.h"
#include "descriptions/geometry/Point_Name.h"
#include "descriptions/tests/Description_Test.h"
#include "events/Event_Prototypes.h"
#include "interactors/Ov_Inter_Location.h"

namespace {

using namespace description_test;

// How often each description was computed, by name.
std::map<std::string, int> computed;

// Counts the computation and gives the VALUE, itself computed.
Ov_Value counted_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    // An unnamed description is counted under "?", which also keeps a null name from reaching the
    // std::string key. Tests that compare the whole map therefore notice such a computation too.
    ++computed[description.Get_Name() ? description.Get_Name() : "?"];
    // Descriptions inside VALUE are evaluated along with it and count as well. One that is
    // evaluated as part of another and then visited on its own shows a count of 2.
    return evaluate_description(environment, description.Get(Ov_VALUE));
}
// Descriptions hold the address of this wrapper in COMPUTE_METHOD, so it lives at namespace scope
// and outlasts each fixture.
Compute_Method::Wrapper counted_compute_wrapper(counted_compute, "test counted compute");

// Counts the computation and gives the location in OLD_VALUE.
Ov_Value located_compute(Ov_Object& description, Evaluation_Environment&)
{
    ++computed[description.Get_Name() ? description.Get_Name() : "?"];
    // The slot is returned as it stands, without evaluation, so a test fixes the computed location
    // just by filling OLD_VALUE.
    return description.Get(Ov_OLD_VALUE);
}
Compute_Method::Wrapper located_compute_wrapper(located_compute, "test located compute");

// Counts the computation and gives the environment's current object.
Ov_Value current_compute(Ov_Object& description, Evaluation_Environment& environment)
{
    ++computed[description.Get_Name() ? description.Get_Name() : "?"];
    // The answer depends on who is current during the evaluation and not on the description's
    // VALUE, which lets a test see which object a search made current.
    return Ov_Value(environment.current_object.To_Wrapper());
}
Compute_Method::Wrapper current_compute_wrapper(current_compute, "test current compute");

// Fixture for one search at a time: a test builds descriptions and actions, hands them to
// Search_In as the root, runs a search on context, then checks the answer and the counts in
// computed.
class Search_Test : public Description_Test {
public:
    Search_Test()
    {
        // The counts are global and would otherwise carry over from the test that ran before.
        computed.clear();
        Arrow_Proto = ROOT.Create("Arrow_Stand_In");
    }
    ~Search_Test() override { Arrow_Proto.Destroy(); }

    // A description of that kind that gives the value and offers the types; its VALUE is
    // walked.
    Ov_Object Giving(const char* name, const Ov_Value& value, std::initializer_list<Type_Name> types,
                     const Ov_Object& kind = Description_Command)
    {
        Ov_Object description = Made(kind, name);
        Ov_Value_List offered = Ov_Value_List::New_Empty_List();
        for (Type_Name type : types)
            offered.Add(Ov_Value(type));
        // The offered types decide which searches compute the description: one offering VALUE is
        // computed when a plain value is sought, one offering OBJECT when an object is. Listing
        // Ov_VALUE in DESCRIPTION_SLOTS lets a search go on into the value in either case.
        description.Set(COMPUTE_METHOD, Ov_Value(&counted_compute_wrapper))
            .Set(AVAILABLE_TYPES, Ov_Value(offered.To_Wrapper()))
            .Set(DESCRIPTION_SLOTS, List_Value({int{Ov_VALUE}}))
            .Set(Ov_VALUE, value, Ov_SET_MAY_CREATE);
        return description;
    }
    // Tests pass 0 for whichever of the two slots plays no part in their search.
    Ov_Object Action(const Ov_Object& kind, const Ov_Value& modified, const Ov_Value& value)
    {
        Ov_Object action = Made(kind);
        action.Set(Ov_OBJECT_MODIFIED, modified).Set(Ov_VALUE, value);
        return action;
    }
    // Each observation pairs the index of the alternative taken with the predicate values seen
    // then. An alternative is live when an observation took it or when branch is its index: with
    // {{2, {}}} and branch 0, alternatives 2 and 0 are live and 1 is not.
    Ov_Object Decision(std::initializer_list<Ov_Value> alternatives, const std::vector<Observation>& observations,
                       int branch)
    {
        Ov_Object decision = Made(Choice_Command, "decision");
        decision.Set(ALL_ACTIONS, List_Value(alternatives))
            .Set(EXAMPLES, Ov_Value(Examples_Of(observations).To_Wrapper()))
            .Set(BRANCH, branch);
        return decision;
    }
    // This assigns a whole new Context, so nodes, notes, the selection and the current object have
    // to be set after the call.
    void Search_In(const Ov_Value& root) { context = Context(event, root, layer); }
    static Ov_Value Location(int left)
    {
        // Only the left edge varies, so two locations are equal exactly when their arguments are.
        // The leading false selects the left, top, width and height form.
        return Ov_Value(Ov_Inter_Location(false, Ov_Object(), left, 10, 20, 20).To_Wrapper());
    }

    ov_test::Scoped_Value<Ov_Object> arrow_guard{Arrow_Proto};
    Ov_Object object = Named("object");
    // Find_Object_Sources appends to sources and values in step, entry i of one belonging to entry
    // i of the other. It also reads what they already hold, so a test that searches several times
    // starts each round with new lists.
    Ov_Value_List sources = Ov_Value_List::New_Empty_List();
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
};

// [SECTION] A plain value

TEST_F(Search_Test, EachDescriptionIsComputedOnceAPendingOneNeverAndOneOfferingNoValueIsOnlyWalked)
{
    Ov_Object twice = Giving("twice", 5, {VALUE});
    Ov_Object pending = Giving("pending", 6, {VALUE});
    // One leaf is outstanding. This description would give 6 and stands before the one holding
    // inner, so computing it would change the answer as well as the counts.
    pending.Set(REMAINING_LEAFS, 1);
    Ov_Object inner = Giving("inner", 6, {VALUE});
    // It offers no VALUE, so a search for a plain value passes over its own result but still finds
    // inner below it.
    Ov_Object walked = Giving("walked", Ov_Value_Of(inner), {OBJECT});
    Ov_Object action = Action(Action_Command, 0, Ov_Value_Of(twice));
    // The first description is reachable twice, directly and as the action's value; its count of 1
    // shows that the second visit stops at the mark.
    Search_In(List_Value({Ov_Value_Of(twice), Ov_Value_Of(action), Ov_Value_Of(pending), Ov_Value_Of(walked)}));

    EXPECT_EQ(context.Find_Source_Object(6), Ov_Value_Of(inner));
    EXPECT_EQ(computed, (std::map<std::string, int>{{"twice", 1}, {"inner", 1}}));
    // The mark records a visit, not a computation: the pending description has it although it is
    // missing from computed.
    EXPECT_TRUE(pending.Get(SEARCHED).Is_Valid());

    // The next search clears the marks first.
    computed.clear();
    // Nothing gives 7, so the search runs through the whole root. Had the marks of the first
    // search stayed, both counts would be missing.
    EXPECT_FALSE(context.Find_Source_Object(7).Has_Value());
    EXPECT_EQ(computed, (std::map<std::string, int>{{"twice", 1}, {"inner", 1}}));
}

TEST_F(Search_Test, TheReplicatedDecisionsAlternativesAreSearchedBeforeTheRoot)
{
    Ov_Object in_root = Giving("in root", 6, {VALUE});
    Ov_Object alternative = Giving("alternative", 6, {VALUE});
    Search_In(List_Value({Ov_Value_Of(in_root)}));
    context.Add_Action_Node(Named("action"), Ov_VALUE);
    // Both descriptions give 6, so the answer tells which place was tried first, and the absence
    // of "in root" from the counts shows that the search ended there.
    context.Add_Replicate_Node(Ov_Value_Of(Decision({5, Ov_Value_Of(alternative)}, {}, 0)));
    EXPECT_EQ(context.Find_Source_Object(6), Ov_Value_Of(alternative));
    EXPECT_EQ(computed, (std::map<std::string, int>{{"alternative", 1}}));
}

// [SECTION] An object

TEST_F(Search_Test, ASelectedObjectIsItsOwnSourceAndTheTargetOfEveryContextSharingTheData)
{
    Ov_Object giving = Giving("giving", Ov_Value_Of(object), {OBJECT});
    Search_In(List_Value({Ov_Value_Of(giving)}));
    context.Set_Selected_Objects(List_Of({Ov_Value_Of(object)}));
    // The copy is made before the search and is not searched itself, so the target it reports can
    // only come from data it shares with context.
    Context sharing = context;
    context.Find_Object_Sources(object, sources, values);
    EXPECT_EQ(sources, List_Of({Ov_Value_Of(object)}));
    EXPECT_EQ(values, List_Of({Ov_Value_Of(object)}));
    EXPECT_EQ(sharing.Target_Object(), object);
    // The description in the root gives the object too; its missing count shows that the root was
    // not consulted for a selected object.
    EXPECT_TRUE(computed.empty());
}

TEST_F(Search_Test, TheCurrentObjectAndEventArrowsAreNamedByVariables)
{
    // The third arrow is not entered in the event, so it matches neither DOWN_ARROW nor LAST_ARROW
    // and is expected under Mouse_Move_Event.
    Ov_Object down = Made(Arrow_Proto, "down"), last = Made(Arrow_Proto, "last"), moved = Made(Arrow_Proto, "moved");
    event.Add(DOWN_ARROW, Ov_Value_Of(down)).Add(LAST_ARROW, Ov_Value_Of(last));
    Search_In(List_Value({}));
    context.Set_Current_Object(object);
    for (auto [found, variable] : {std::pair{object, Default_Command}, {down, Mouse_Down_Event},
                                   {last, Mouse_Last_Event}, {moved, Mouse_Move_Event}}) {
        sources = Ov_Value_List::New_Empty_List();
        values = Ov_Value_List::New_Empty_List();
        context.Find_Object_Sources(found, sources, values);
        EXPECT_EQ(sources, List_Of({Ov_Value_Of(variable)}));
        EXPECT_EQ(values, List_Of({Ov_Value_Of(found)}));
    }
}

TEST_F(Search_Test, ANotedValueGivingTheObjectIsTakenBeforeTheRoot)
{
    Ov_Object in_root = Giving("in root", Ov_Value_Of(object), {OBJECT});
    // The object stands second in the list, so a match has to look through all of a given list and
    // not just at its head.
    Ov_Object noted = Giving("noted", List_Value({Ov_Value_Of(Named("other")), Ov_Value_Of(object)}), {OBJECT});
    Search_In(List_Value({Ov_Value_Of(in_root)}));
    // This note offers OBJECT but gives 3, so it must be passed over for the other note.
    context.Note_Value(Ov_Value_Of(Giving("noted elsewhere", 3, {OBJECT})));
    context.Note_Value(Ov_Value_Of(noted));
    context.Find_Object_Sources(object, sources, values);
    EXPECT_EQ(sources, List_Of({Ov_Value_Of(noted)}));
    // The value kept beside a source is all that the source gives, here the list of two, and not
    // just the object sought.
    EXPECT_EQ(Printed(values.Get_First()), Printed(noted.Get(Ov_VALUE)));
    EXPECT_EQ(computed.count("in root"), 0u);
}

TEST_F(Search_Test, InTheRootLiveAlternativesAreSearchedLastFirstAndCreationVariablesFound)
{
    Ov_Object a0 = Giving("a0", Ov_Value_Of(object), {OBJECT});
    Ov_Object a1 = Giving("a1", Ov_Value_Of(object), {OBJECT});
    Ov_Object a2 = Giving("a2", List_Value({Ov_Value_Of(object)}), {OBJECT});
    // The example makes a2 live and BRANCH makes a0 live, while a1 is neither. Going from last to
    // first yields a2, then a0.
    Ov_Object decision = Decision({Ov_Value_Of(a0), Ov_Value_Of(a1), Ov_Value_Of(a2)}, {{2, {}}}, 0);
    // Not computed itself, so that its branch stays 0.
    decision.Set(AVAILABLE_TYPES, List_Value({}));
    Ov_Object variable = Made(Create_Variable, "variable");
    variable.Set(Ov_VALUE, Ov_Value_Of(object));
    // The variable is reached through the creation's OBJECT_MODIFIED and matches by the object in
    // its VALUE.
    Ov_Object creation = Action(Create_Object_Action, Ov_Value_Of(variable), 0);
    Search_In(List_Value({Ov_Value_Of(decision), Ov_Value_Of(creation)}));

    context.Find_Object_Sources(object, sources, values);
    EXPECT_EQ(sources, List_Of({Ov_Value_Of(a2), Ov_Value_Of(a0), Ov_Value_Of(variable)}));
    EXPECT_EQ(values.Length(), 3);
    EXPECT_EQ(computed.count("a1"), 0u);
}

TEST_F(Search_Test, WhatTheSourcesHoldFromAnEarlierObjectIsNeitherComputedNorAddedAgain)
{
    Ov_Object held = Giving("held", Ov_Value_Of(object), {OBJECT});
    Ov_Object fresh = Giving("fresh", Ov_Value_Of(object), {OBJECT});
    Ov_Object variable = Made(Create_Variable, "variable");
    variable.Set(Ov_VALUE, Ov_Value_Of(object));
    Ov_Object creation = Action(Create_Object_Action, Ov_Value_Of(variable), 0);
    Search_In(List_Value({Ov_Value_Of(held), Ov_Value_Of(creation), Ov_Value_Of(fresh)}));
    // Both lists are filled together to keep their entries paired. The two sources stand for finds
    // of an earlier object, and the root offers them again along with one new description.
    sources.Add(Ov_Value_Of(variable)).Add(Ov_Value_Of(held));
    values.Add(Ov_Value_Of(object)).Add(Ov_Value_Of(object));

    context.Find_Object_Sources(object, sources, values);
    EXPECT_EQ(sources, List_Of({Ov_Value_Of(variable), Ov_Value_Of(held), Ov_Value_Of(fresh)}));
    EXPECT_EQ(values.Length(), 3);
    EXPECT_EQ(computed, (std::map<std::string, int>{{"fresh", 1}}));
}

TEST_F(Search_Test, WhereNothingElseGivesTheObjectAMovesValueIsSearchedForTheObjectItMoves)
{
    Ov_Object moved = Named("moved");
    Ov_Object fetch = Giving("fetch", Ov_Value_Of(Made(Default_Command)), {OBJECT});
    // Replacing the counted computation makes the description give whatever object is current. It
    // can yield the moved object only while the search has made that object current for this move.
    fetch.Set(COMPUTE_METHOD, Ov_Value(&current_compute_wrapper));
    Ov_Object move = Action(Move_Grow_Action, Ov_Value_Of(moved), Ov_Value_Of(fetch));
    Search_In(List_Value({Ov_Value_Of(move)}));

    context.Find_Object_Sources(moved, sources, values);
    ASSERT_EQ(sources.Length(), 1);
    Ov_Object rewritten(sources.Get_First());
    // The search created this description, so unlike those from Made it has to be entered in made
    // here.
    made.Add(Ov_Value_Of(rewritten));
    EXPECT_NE(rewritten, fetch);
    // The rewritten description names the moved object outright where the original held
    // Default_Command, whose meaning depends on the current object.
    EXPECT_EQ(rewritten.Get(Ov_VALUE), Ov_Value_Of(moved));
    EXPECT_EQ(values, List_Of({Ov_Value_Of(moved)}));
}

// Marks left before a search (by a copy of a searched part, or a search of another root)
// are cleared only where the reset reaches them: through marked objects.
TEST_F(Search_Test, AMarkLeftBeforeTheSearchHoldsUnlessTheResetReachesItThroughMarkedObjects)
{
    Ov_Object shared = Giving("shared", Ov_Value_Of(object), {OBJECT});
    Ov_Object kept = Giving("kept", Ov_Value_Of(object), {OBJECT});
    // The reset stops at this action because it has no mark, so it does not reach kept from here.
    // It clears shared by way of the marked action instead; the search then enters both actions,
    // computes shared and skips kept.
    Ov_Object unmarked = Action(Move_Grow_Action, 0, List_Value({Ov_Value_Of(shared), Ov_Value_Of(kept)}));
    Ov_Object marked = Action(Move_Grow_Action, 0, Ov_Value_Of(shared));
    for (Ov_Object mark : {shared, kept, marked})
        mark.Set(SEARCHED, true);
    Search_In(List_Value({Ov_Value_Of(unmarked), Ov_Value_Of(marked)}));

    context.Find_Object_Sources(object, sources, values);
    EXPECT_EQ(sources, List_Of({Ov_Value_Of(shared)}));
    EXPECT_EQ(computed, (std::map<std::string, int>{{"shared", 1}}));
    for (const Ov_Object& mark : {shared, kept, marked, unmarked})
        EXPECT_EQ(mark.Get(SEARCHED), Ov_Value(true)) << mark.Get_Name();
}

// The reset enters what the search passes over: below a pending description, and the
// predicates of a decision's tree. The marks it clears there stay cleared.
TEST_F(Search_Test, MarksBelowAPendingDescriptionAndInADecisionsPredicatesAreClearedThoughNotSearched)
{
    Ov_Object below_pending = Giving("below pending", Ov_Value_Of(object), {OBJECT});
    Ov_Object pending = Giving("pending", Ov_Value_Of(below_pending), {OBJECT});
    // With a leaf outstanding, the search stops at this description, while the reset goes on to
    // the one below it.
    pending.Set(REMAINING_LEAFS, 1);
    Ov_Object over_pending = Action(Move_Grow_Action, 0, Ov_Value_Of(pending));
    Ov_Object predicate = Giving("predicate", Ov_Value_Of(object), {OBJECT});
    Ov_Object decision = Decision({1, 2}, {{0, {false}}, {1, {true}}}, 0);
    decision.Set(AVAILABLE_TYPES, List_Value({})).Set(PREDICATES, List_Value({Ov_Value_Of(predicate)}));
    // The value read is discarded: the read is there to have the tree built. The two examples
    // differ only in the predicate, false for alternative 0 and true for 1, so the tree has to use
    // it.
    decision.Get(DECISION_TREE);
    // Without an active predicate the expectation on its mark below would prove nothing, hence an
    // assertion that ends the test.
    ASSERT_EQ(Printed(decision.Get(ACTIVE_PREDS)), Printed(List_Value({true})));
    for (Ov_Object mark : {below_pending, pending, over_pending, predicate, decision})
        mark.Set(SEARCHED, true);
    Search_In(List_Value({Ov_Value_Of(over_pending), Ov_Value_Of(decision)}));

    context.Find_Object_Sources(object, sources, values);
    EXPECT_FALSE(sources.Is_Valid());
    EXPECT_TRUE(computed.empty());
    // Objects the search reaches are marked anew even when it computes nothing there, so pending
    // reads true again, while what lies below it and the predicate stay cleared.
    for (auto [mark, searched] :
         {std::pair{below_pending, false}, {pending, true}, {over_pending, true}, {predicate, false}, {decision, true}})
        EXPECT_EQ(mark.Get(SEARCHED), Ov_Value(searched)) << mark.Get_Name();
}

// Computing a decision during the search sets its BRANCH from its tree. The marks are
// cleared first, over the alternatives live under the BRANCH held before the search: here
// the one in question (a1, marked by an earlier search and taken by no example), which then
// stays cleared although computing the decision takes it out of the live alternatives. The
// decision is in the root, or inside an enclosing decision whose computation computes it;
// a newly learnt action reaching a1 finds it unmarked and searches it.
TEST_F(Search_Test, MarksAreClearedUnderTheBranchADecisionHeldBeforeTheSearchComputedIt)
{
    struct Case {
        const char* name;
        bool enclosed;
        bool learnt_action;
        std::vector<const char*> sources;
        std::map<std::string, int> computed;
    };
    // The count of 2 for a0 comes from one evaluation as part of the decision and one when the
    // search visits it as a live alternative. Where an action also leads to a1, that description
    // is computed once, on its own.
    const std::vector<Case> cases = {
        {"in the root", false, false, {"decision", "a0"}, {{"a0", 2}}},
        {"in the root, a1 reached by an action", false, true, {"decision", "a0", "a1"}, {{"a0", 2}, {"a1", 1}}},
        {"inside a decision, a1 reached by an action", true, true, {"outer", "a0", "a1"}, {{"a0", 2}, {"a1", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is built once for all the cases, so the counts and both lists are renewed by
        // hand for each.
        computed.clear();
        sources = Ov_Value_List::New_Empty_List();
        values = Ov_Value_List::New_Empty_List();
        std::map<std::string, Ov_Object> named;
        named["a0"] = Giving("a0", Ov_Value_Of(object), {OBJECT});
        named["a1"] = Giving("a1", Ov_Value_Of(object), {OBJECT});
        // BRANCH starts at 1 while the single example takes 0, so both alternatives are live at
        // first. Computing the decision moves BRANCH to 0 and leaves only a0 live.
        Ov_Object decision = Decision({Ov_Value_Of(named["a0"]), Ov_Value_Of(named["a1"])}, {{0, {}}}, 1);
        Ov_Object top = decision;
        if (c.enclosed) {
            // Offering no types, the inner decision is not computed for itself; its BRANCH changes
            // only because computing the outer one evaluates it.
            decision.Set(AVAILABLE_TYPES, List_Value({}));
            top = Decision({Ov_Value_Of(decision)}, {{0, {}}}, 0);
            named["outer"] = top;
        } else {
            named["decision"] = decision;
        }
        top.Set(AVAILABLE_TYPES, List_Value({Ov_Value(OBJECT)}));
        for (Ov_Object mark : {top, decision, named["a1"]})
            mark.Set(SEARCHED, true);
        Ov_Value_List root = List_Of({Ov_Value_Of(top)});
        // The action is unmarked, so the reset cannot pass through it to a1; that mark can only be
        // cleared by way of the decision. Standing last in the root, the action is reached after
        // the decision has been computed.
        if (c.learnt_action)
            root.Add(Ov_Value_Of(Action(Move_Grow_Action, 0, Ov_Value_Of(named["a1"]))));
        Search_In(Ov_Value(root.To_Wrapper()));

        context.Find_Object_Sources(object, sources, values);
        Ov_Value_List expected = Ov_Value_List::New_Empty_List();
        for (const char* name : c.sources)
            expected.Add(Ov_Value_Of(named[name]));
        EXPECT_EQ(sources, expected);
        EXPECT_EQ(computed, c.computed);
        // This confirms that the decision really was computed in each case, for it started with
        // BRANCH at 1.
        EXPECT_EQ(decision.Get(BRANCH), Ov_Value(0));
        // Cleared and not reached again, or cleared and then searched.
        EXPECT_EQ(named["a1"].Get(SEARCHED, Ov_QUIET_READ).Is_Valid(), c.learnt_action);
    }
}

// [SECTION] Locations and actions

TEST_F(Search_Test, LocationSourcesStopOnceFourPointsAreExplained)
{
    Ov_Object guide = Named("guide");
    std::vector<Ov_Object> alignments;
    for (const char* name : {"first", "second"}) {
        Ov_Object align = Made(Align_Command, name);
        // Both alignments give the very location sought, so either could explain it. Only stopping
        // early keeps the second out of the counts.
        align.Set(COMPUTE_METHOD, Ov_Value(&located_compute_wrapper))
            .Add(Ov_OLD_VALUE, Location(5))
            .Set(ACTIONS, List_Value({Connect(guide, List_Of({}), List_Of({}), false).To_Value()}));
        alignments.push_back(align);
    }
    Search_In(List_Value({Ov_Value_Of(alignments[0]), Ov_Value_Of(alignments[1])}));
    Ov_Value_List points = Ov_Value_List::New_Empty_List();
    context.Find_Location_Sources(Location(5), sources, points);
    EXPECT_GE(points.Length(), 4);
    EXPECT_EQ(computed, (std::map<std::string, int>{{"first", 1}}));
    ASSERT_EQ(sources.Length(), 1);
    // The source found is a connection whose guide is the alignment description itself, not the
    // guide the alignment was made with.
    EXPECT_EQ(Connect(sources.Get_First()).Get_Guide(), Ov_Value_Of(alignments[0]));
}

TEST_F(Search_Test, TheActionSettingThePropertyAnswersItsObjectsPrototypeAndItsValue)
{
    Key_Holder fill("FILL_STYLE", Ov_FILL_STYLE);
    Ov_Object prototype = Named("prototype");
    Ov_Object maker = Action(Create_Object_Action, 0, 0);
    maker.Set(Ov_ITEM_PROTOTYPE, prototype);
    Ov_Object variable = Made(Create_Variable, "variable");
    variable.Set(Ov_VALUE, Ov_Value_Of(object)).Set(MATCHING_ACTION, maker);
    variable.Set(COMPUTE_METHOD, Ov_Value(&counted_compute_wrapper));
    Ov_Object colour = Giving("colour", 5, {VALUE});
    // This action and the next each miss on one point: this one has no slot set, the next sets the
    // right slot but to 4 and not 5. Both precede the matching action and must be passed over.
    Ov_Object other_slot = Action(Change_Property_Action, Ov_Value_Of(object), Ov_Value_Of(colour));
    Ov_Object other_value = Action(Change_Property_Action, Ov_Value_Of(object), 4);
    Ov_Object setting = Action(Change_Property_Action, Ov_Value_Of(variable), Ov_Value_Of(colour));
    other_value.Set(Ov_SLOT_FOR_VALUE, Ov_Value(fill.To_Wrapper()));
    setting.Set(Ov_SLOT_FOR_VALUE, Ov_Value(fill.To_Wrapper()));
    Search_In(List_Value({Ov_Value_Of(other_slot), Ov_Value_Of(other_value), Ov_Value_Of(setting)}));

    Context::Description_Use use = context.Find_Description_Uses(object, fill, 5);
    // The answer names no particular object: it goes from the variable by MATCHING_ACTION to the
    // creating action and takes that action's Ov_ITEM_PROTOTYPE.
    EXPECT_EQ(use.modified, Ov_Value_Of(prototype));
    EXPECT_EQ(use.value, Ov_Value_Of(colour));
    EXPECT_FALSE(context.Find_Description_Uses(object, fill, 6).modified.Has_Value());
}

TEST_F(Search_Test, OnlyAShuffleAnswersAPropertyUse)
{
    Ov_Object reparent = Action(Reparent_Action, Ov_Value_Of(object), 0);
    Ov_Object restack = Action(Move_Z_Order_Action, List_Value({Ov_Value_Of(object)}), 0);
    Ov_Object shuffle = Action(Shuffle_Action, List_Value({Ov_Value_Of(object)}), 0);
    Ov_Object found;
    Search_In(List_Value({Ov_Value_Of(reparent), Ov_Value_Of(restack)}));
    EXPECT_FALSE(context.Find_Property_Uses(object, found));
    // The two actions that do not answer stay in front, so the search has to go past them to reach
    // the shuffle.
    Search_In(List_Value({Ov_Value_Of(reparent), Ov_Value_Of(restack), Ov_Value_Of(shuffle)}));
    EXPECT_TRUE(context.Find_Property_Uses(object, found));
    EXPECT_EQ(found, shuffle);
}

TEST_F(Search_Test, AMatchingDescriptionMustGiveAListHoldingTheObject)
{
    Ov_Object itself = Giving("itself", Ov_Value_Of(object), {OBJECT});
    Ov_Object listing = Giving("listing", List_Value({Ov_Value_Of(object)}), {OBJECT});
    // The candidates are passed in directly, so no root is needed. The first gives the bare object
    // and is refused, although Find_Object_Sources would accept such a description.
    EXPECT_EQ(context.First_Matching_Description(object, List_Of({Ov_Value_Of(itself), Ov_Value_Of(listing)})),
              Ov_Value_Of(listing));
    EXPECT_FALSE(context.First_Matching_Description(object, List_Of({Ov_Value_Of(itself)})).Has_Value());
}

TEST_F(Search_Test, AnAlternativeMatchesWhenItPlacesAtTheLocationThroughTheSameConnections)
{
    Ov_Value top_left = List_Value({Point_Name_Value(Point_Name::TOP_LEFT)});
    Ov_Value bottom_right = List_Value({Point_Name_Value(Point_Name::BOTTOM_RIGHT)});
    Ov_Object guide = Named("guide");
    Ov_Object align = Made(Align_Command, "align");
    align.Set(COMPUTE_METHOD, Ov_Value(&located_compute_wrapper))
        .Add(Ov_OLD_VALUE, Location(5))
        .Set(ACTIONS, List_Value({Connect(guide, Ov_Value_List(top_left), Ov_Value_List(top_left), false).To_Value()}));
    context.Add_Action_Node(Named("action"), Ov_VALUE);
    context.Add_Replicate_Node(Ov_Value_Of(Decision({Location(0), Ov_Value_Of(align)}, {}, 0)));
    // The shown connection uses a different guide from the alternative's, so a match has to rest
    // on the connected points and the location, not on the guide.
    Ov_Object shown_guide = Named("shown guide");
    struct Row {
        Ov_Value location;
        Ov_Value points;
        bool matches;
    };
    // The second row has the right place but the wrong points, the third the right points but left
    // 6 where the alternative gives 5. Each condition is thus shown to be needed by itself.
    for (const Row& row : {Row{Location(5), top_left, true}, Row{Location(5), bottom_right, false},
                           Row{Location(6), top_left, false}}) {
        Ov_Value_List shown =
            List_Of({Connect(shown_guide, Ov_Value_List(row.points), Ov_Value_List(row.points), false).To_Value()});
        EXPECT_EQ(context.Action_Matches_Replicate(row.location, shown, Ov_Value_List(top_left)), row.matches);
    }
}

}  // namespace
