// Property fetches, sums, holders, anticipations and prototype descriptions.

#include <string>
#include <vector>

#include "Description_Test.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Fetch_And_Sum_Methods.h"
#include "descriptions/Holder_Methods.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

using namespace description_test;

namespace {

// What the probe descriptions below were asked: the demonstrated value, and whether the
// objects of the fixture's two fetches were forbidden at the time.
struct Asked {
    // The demonstrated value passed through Ov_Int_Or_Zero, so that the tests can compare it with
    // a plain int.
    int value;
    bool first_forbidden;
    bool second_forbidden;
};
// One entry per call of the probe, in the order of the calls. The probe is a plain function with
// no fixture at hand, so what it sees has to be kept outside the test class.
std::vector<Asked> fetch_probe_asks;
// Handles the probe asks the context about. Only the test that installs the probe sets them, and
// the fixture's destructor empties them again.
Ov_Object first_objects;
Ov_Object second_objects;

// Stands in for a description's difference method. It notes the question and leaves the record
// list untouched, so a sum whose terms all end here records nothing.
void fetch_probe_difference(Ov_Value_List&, Context& context, Ov_Object&, Ov_Value& value)
{
    fetch_probe_asks.push_back({Ov_Int_Or_Zero(value), context.Is_Forbidden(first_objects),
                     context.Is_Forbidden(second_objects)});
}
// The fetches store the address of this wrapper in a slot, so it has to outlive them. At namespace
// scope it does.
Difference_Method::Wrapper fetch_probe_difference_wrapper(fetch_probe_difference, "test_probe_difference");

// Builds the small descriptions the tests need and evaluates them. The helpers nest: a sum takes
// lists of terms, a term may be a holder, and a holder may hold a fetch.
class Value_Description_Test : public Description_Test {
public:
    // Google Test constructs a new fixture for each test, so each one starts with no recorded
    // asks.
    Value_Description_Test() { fetch_probe_asks.clear(); }
    // The body of a derived destructor runs before the base destructor, so the globals have let go
    // of their objects by the time Description_Test is torn down.
    ~Value_Description_Test() override
    {
        first_objects = Ov_Object();
        second_objects = Ov_Object();
    }

    // An object whose VALUE_SLOTS list the holders, with the slots set.
    Ov_Object Object_With(const char* name, const Ov_Value& fill, const std::vector<Key_Holder>& listed)
    {
        Ov_Object object = Named(name);
        // The fill is set whether or not its holder is among those listed. That is how a test gets
        // an object that has a colour but does not offer it.
        object.Add(Ov_FILL_STYLE, fill);
        Ov_Value_List slots = Ov_Value_List::New_Empty_List();
        for (const Key_Holder& holder : listed)
            slots.Add(Ov_Value(holder.To_Wrapper()));
        object.Add(VALUE_SLOTS, Ov_Value(slots.To_Wrapper()));
        return object;
    }
    // The objects may be one object, a list, a reverse marker or even a plain value. They go into
    // the slot as given, and sorting them out is left to the fetch's evaluation.
    Ov_Object Fetch(const Ov_Value& objects, const Key_Holder& holder)
    {
        Ov_Object fetch = Made(Fetch_Command);
        fetch.Set(Ov_OBJECT_MODIFIED, objects).Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()));
        return fetch;
    }
    Ov_Object Holder(const Ov_Value& value)
    {
        Ov_Object holder = Made(Holder_Command);
        holder.Set(Ov_VALUE, value);
        return holder;
    }
    // Each alternative is itself a list of terms: Sum({List_Value({2, 3}), List_Value({4})})
    // offers 2 + 3 or 4 as two ways to reach a value.
    Ov_Object Sum(std::initializer_list<Ov_Value> alternatives)
    {
        Ov_Object sum = Made(Add_Command);
        sum.Set(ALL_ACTIONS, List_Value(alternatives));
        return sum;
    }
    // Evaluates in a new environment made from the event alone, not through the fixture's context.
    // Values recorded in the layer are therefore not seen here; a test that wants them calls
    // context.Compute instead.
    Ov_Value Computed(const Ov_Object& description)
    {
        Evaluation_Environment environment(event);
        return evaluate_description(environment, Ov_Value_Of(description));
    }

    // The tests pass these same members wherever two descriptions should name the same property.
    // For anticipations, another Key_Holder built from an equal name and key counts as a different
    // one.
    Key_Holder fill{"FILL_STYLE", Ov_FILL_STYLE};
    Key_Holder line{"LINE_STYLE", Ov_LINE_STYLE};
    // Gives the global CREATE_RANK_Holder a known holder while the fixture lives. The fetch of a
    // creation rank is asked for through that global.
    ov_test::Scoped_Value<Key_Holder> rank_guard{CREATE_RANK_Holder, Key_Holder("CREATE_RANK", CREATE_RANK)};
};

// [SECTION] Fetches

TEST_F(Value_Description_Test, AFetchReadsOnlyListedPropertiesAndTheCreationRank)
{
    Ov_Object listed = Object_With("listed", 7, {fill});
    Ov_Object unlisted = Object_With("unlisted", 8, {line});
    Ov_Object bare = Named("bare");
    bare.Add(CREATE_RANK, 4);

    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(listed), fill)), 7);
    // The object does have a fill of 8, but its VALUE_SLOTS names only the line style, so the
    // fetch gives no value.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(unlisted), fill)).Get_Tag(), Ov_NO_VALUE_TAG);
    // This object has no VALUE_SLOTS at all, and still its rank is read: the rank needs no
    // listing.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(bare), CREATE_RANK_Holder)), 4);
    // The other way round: the rank may be asked of any object, but none was added to this one.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(listed), CREATE_RANK_Holder)).Get_Tag(), Ov_NO_VALUE_TAG);
    // A plain value is no object to fetch from.
    EXPECT_EQ(Computed(Fetch(Ov_Value(3), fill)).Get_Tag(), Ov_NO_VALUE_TAG);
}

TEST_F(Value_Description_Test, AFetchOfAPlaceReadsWhereTheObjectBehindAGhostLies)
{
    ov_test::Scoped_Value<Key_Holder> left_guard{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    Ov_Object ball = Object_With("ball", 1, {fill});
    // LEFT is set but not listed in VALUE_SLOTS, so a fetch by the ordinary rule would find
    // nothing.
    ball.Add(Ov_LEFT, 120);
    // Where the ball was before the last step.
    Ov_Object ghost = Object_With("ghost", 1, {fill});
    // The ghost's own place differs from the ball's, so the result shows which of the two was
    // read: 120 comes from the ball, 300 would be the ghost's.
    ghost.Add(Ov_LEFT, 300).Add(ACTUAL_OBJECT, Ov_Value_Of(ball));

    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ball), LEFT_Holder)), 120);
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ghost), LEFT_Holder)), 120);
    // Only the shared holder of the place is answered, the slots not being listed.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ball), Key_Holder("LEFT", Ov_LEFT))).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(Named("bare")), LEFT_Holder)).Get_Tag(), Ov_NO_VALUE_TAG);
}

// A ghost stays shown after its step with the object's colour before it: a behaviour run
// later must judge the object by its colour now, whatever the ghost itself lists.
TEST_F(Value_Description_Test, AFetchOfAPropertyFromAGhostReadsTheObjectBehindIt)
{
    Ov_Object ball = Object_With("ball", 1, {fill});
    Ov_Object ghost = Object_With("ghost", 2, {fill, line});
    // The ghost both has and lists a line style, while the ball lists only its fill. A fetch of
    // the line that fell back on the ghost would show up as 5.
    ghost.Add(Ov_LINE_STYLE, 5).Add(ACTUAL_OBJECT, Ov_Value_Of(ball));
    Ov_Object orphan = Object_With("orphan", 3, {fill});
    Ov_Object gone = Named("gone");
    // The link is stored while the object still exists and the object is destroyed afterwards, so
    // the slot is left naming a destroyed object rather than being empty.
    orphan.Add(ACTUAL_OBJECT, Ov_Value_Of(gone));
    gone.Destroy();

    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ghost), fill)), 1);
    // What the object does not list is not read from the ghost either.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ghost), line)).Get_Tag(), Ov_NO_VALUE_TAG);
    // A ghost whose object is gone gives nothing rather than its own old colour.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(orphan), fill)).Get_Tag(), Ov_NO_VALUE_TAG);
}

// A revision computes its descriptions through its layer, which reads a ghost as its real
// object: the ghost's link to that object must still be found, so that the fetch gives the
// value the layer recorded for the object before the demonstration.
TEST_F(Value_Description_Test, AFetchFromAGhostInARevisionReadsTheObjectAsTheLayerRecordedIt)
{
    ov_test::Scoped_Value<Key_Holder> left_guard{LEFT_Holder, Key_Holder("LEFT", Ov_LEFT)};
    Ov_Object ball = Object_With("ball", 1, {fill});
    ball.Add(Ov_LEFT, 200);
    Ov_Object ghost = Object_With("ghost", 2, {fill});
    ghost.Add(Ov_LEFT, 160).Add(ACTUAL_OBJECT, Ov_Value_Of(ball));
    // The layer now gives other values for the ball than its slots do: fill 3 against 1, left 160
    // against 200. The ghost's own fill is 2, so each source of a colour can be told from the
    // others.
    layer.Set_Slot(ball, Ov_FILL_STYLE, 3);
    layer.Set_Slot(ball, Ov_LEFT, 160);

    // The fetch goes from the ghost to the ball and then to the layer's record for the ball,
    // giving 3. Reading the ball directly would give 1, and the ghost's own slot 2.
    EXPECT_EQ(context.Compute(Ov_Value_Of(Fetch(Ov_Value_Of(ghost), fill))), 3);
    EXPECT_EQ(context.Compute(Ov_Value_Of(Fetch(Ov_Value_Of(ghost), LEFT_Holder))), 160);
    EXPECT_EQ(context.Compute(Ov_Value_Of(Fetch(Ov_Value_Of(ball), fill))), 3);
    // Outside the revision the object is read as it is.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(ghost), fill)), 1);
}

TEST_F(Value_Description_Test, AFetchOverAListGivesOneValuePerObjectAndSeesThroughReverseMarkers)
{
    Ov_Object a = Object_With("a", 1, {fill});
    // Has a fill but lists only its line style, so it leaves a gap in the result.
    Ov_Object b = Object_With("b", 2, {line});
    Ov_Object c = Object_With("c", 3, {fill});
    Ov_Object marker = Made(Reverse_Marker);
    marker.Set(REVERSE_OBJECT, c);

    // An object without an answer keeps its position as a no-value entry, so the n-th value
    // belongs to the n-th object. The marker's entry is 3, the fill of the object it stands for.
    EXPECT_EQ(Printed(Computed(Fetch(List_Value({Ov_Value_Of(a), Ov_Value_Of(b), Ov_Value_Of(marker)}), fill))),
              "LIST(3) [1, NONE (No value), 3]");
    // A single object gives the bare value, not a list of one.
    EXPECT_EQ(Computed(Fetch(Ov_Value_Of(marker), fill)), 3);
}

TEST_F(Value_Description_Test, FixReverseOfADestroyedObjectReportsItAndGivesTheNullObject)
{
    Ov_Object doomed = Named("doomed");
    doomed.Destroy();
    // The capture has to begin before the call, since the error goes to standard output; reading
    // the captured text below ends it.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(fix_reverse(doomed).Is_Valid());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** destroyed object in fix_reverse\n");
}

// The comparison works on objects and not on how they are written down: order is ignored, a
// reverse marker counts as its object, and a single object is compared with a list by membership.
TEST_F(Value_Description_Test, SameObjectsComparesSetsMembersAndSingles)
{
    Ov_Object a = Named("a");
    Ov_Object b = Named("b");
    Ov_Object marker = Made(Reverse_Marker);
    marker.Set(REVERSE_OBJECT, a);
    Ov_Value both = List_Value({Ov_Value_Of(a), Ov_Value_Of(b)});
    struct Case {
        Ov_Value x, y;
        bool same;
    };
    // The marker stands for a. Hence {a, b} equals {b, marker}, but not {a}, as two lists need the
    // same members. A single object is the same as a list that contains it, on whichever side the
    // list stands, and plain values are compared by value.
    for (const Case& check : std::vector<Case>{{both, List_Value({Ov_Value_Of(b), Ov_Value_Of(marker)}), true},
                                               {both, List_Value({Ov_Value_Of(a)}), false},
                                               {both, Ov_Value_Of(marker), true},
                                               {Ov_Value_Of(b), both, true},
                                               {Ov_Value_Of(marker), Ov_Value_Of(a), true},
                                               {Ov_Value_Of(a), Ov_Value_Of(b), false},
                                               {Ov_Value(2), Ov_Value(2), true}})
        EXPECT_EQ(same_objects(check.x, check.y), check.same) << Printed(check.x) << " " << Printed(check.y);
}

TEST_F(Value_Description_Test, FetchesMatchOnTheSameHolderAndObjects)
{
    Ov_Object a = Named("a");
    Ov_Object b = Named("b");
    Ov_Object fetch = Fetch(List_Value({Ov_Value_Of(a), Ov_Value_Of(b)}), fill);
    // The same two objects in the other order, which must not matter.
    Ov_Object same = Fetch(List_Value({Ov_Value_Of(b), Ov_Value_Of(a)}), fill);
    Ov_Object other_slot = Fetch(List_Value({Ov_Value_Of(a), Ov_Value_Of(b)}), line);
    Ov_Object other_objects = Fetch(Ov_Value_Of(b), fill);
    Ov_Object sum = Sum({});
    Matching_Method matches = fetch_property_match_method;
    EXPECT_TRUE(matches(fetch, fetch, context));
    EXPECT_TRUE(matches(fetch, same, context));
    EXPECT_FALSE(matches(fetch, other_slot, context));
    // A sum is another kind of description, so a fetch does not match it.
    EXPECT_FALSE(matches(fetch, sum, context));
    // One object of the list is a member of it.
    EXPECT_TRUE(matches(fetch, other_objects, context));
}

TEST_F(Value_Description_Test, AFetchIsForbiddenWhenItsObjectsAre)
{
    Ov_Object a = Named("a");
    Ov_Object b = Named("b");
    Ov_Object fetch = Fetch(List_Value({Ov_Value_Of(a), Ov_Value_Of(b)}), fill);
    Forbidden_Test_Method forbidden = forbidden_fetch_property_method;
    EXPECT_FALSE(forbidden(fetch, context));
    // Forbidding one of the two objects is enough to forbid the whole fetch.
    context.Forbid_Object(b);
    EXPECT_TRUE(forbidden(fetch, context));
}

TEST_F(Value_Description_Test, TheFetchQuestionNamesThePropertyAndHowManyObjects)
{
    // The fetch's own objects are a plain 0: the wording about the objects comes from the two
    // values handed to the dialog method. The empty list as new value gives the plural after the
    // red mark, the single old object the singular after the blue one.
    Ov_Object fetch = Fetch(Ov_Value(0), fill);
    Ov_Value new_value = List_Value({});
    Ov_Value old_value = Ov_Value_Of(Named("old"));
    Sub_Dialog_Method dialog = fetch_property_dialog_method;
    EXPECT_EQ(Printed(dialog(context, fetch, 0, old_value, new_value)),
              "LIST(6) [I am fetching the,  color,  from the red marked , objects,  instead of the blue marked , "
              "object]");
}

// [SECTION] Sums

TEST_F(Value_Description_Test, ASumAddsTheFirstAlternativesTerms)
{
    // 2 + 3 gives 5, and the second alternative, 9, plays no part in evaluation. Terms may be
    // holders, as here, or plain numbers.
    EXPECT_EQ(Computed(Sum({List_Value({Ov_Value_Of(Holder(2)), Ov_Value_Of(Holder(3))}), List_Value({9})})), 5);
    // Wrapped to 32 bits.
    EXPECT_EQ(Computed(Sum({List_Value({2147483647, 1})})), -2147483647 - 1);
    // An int and a long of the same value add alike.
    EXPECT_EQ(Computed(Sum({List_Value({Ov_Value(2L), 3})})).Get_Tag(), Ov_INT_TAG);

    struct Case {
        Ov_Value alternatives;
        std::string printed;
    };
    // All three sums give no value, but not with the same noise: a term of the wrong type and a
    // sum without alternatives print an error, while a term that merely has no value is passed
    // over silently.
    for (const Case& check : std::vector<Case>{
             {List_Value({List_Value({2, Ov_Value_Of(Holder("three"))})}), "** Error ** screwed up type in add command\n"},
             {List_Value({List_Value({2, Ov_Value_Of(Holder(Ov_No_Value))})}), ""},
             {List_Value({}), "** Error ** add command has no terms\n"}}) {
        Ov_Object sum = Made(Add_Command);
        // The alternatives are set as a ready value because Sum takes only an initializer list.
        sum.Set(ALL_ACTIONS, check.alternatives);
        testing::internal::CaptureStdout();
        Ov_Value result = Computed(sum);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), check.printed);
        EXPECT_EQ(result.Get_Tag(), Ov_NO_VALUE_TAG);
    }
}

// Of the alternatives, 2 + 3 makes 5 and 4 makes 4. With 4 demonstrated, one record is expected,
// whose new value is the list of alternatives cut down to the second.
TEST_F(Value_Description_Test, ASumDifferenceKeepsTheAlternativesThatGiveTheValue)
{
    Ov_Value first = List_Value({2, 3});
    Ov_Value second = List_Value({4});
    Ov_Object sum = Sum({first, second});
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    context.Call_Difference_Method(records, Ov_Value_Of(sum), 4);
    // Asserted rather than expected, since the lines below take record 0 and read it as a Replace.
    ASSERT_EQ(records.Length(), 1);
    ASSERT_TRUE(Replace::Holds_Type(records.Get_Nth(0)));
    Replace replace(records.Get_Nth(0));
    EXPECT_EQ(Printed(replace.Get_New_Value()), "LIST(1) [LIST(1) [4]]");
    // Equal payloads mean the kept alternative is the sum's own list and not a copy with the same
    // terms.
    EXPECT_EQ(Ov_Value_List(replace.Get_New_Value()).Get_Nth(0).Get_Payload(), second.Get_Payload());
}

// For each term, the value asked is what the sum needs from it once the others are taken off.
// Forbidding the others' objects meanwhile keeps one object from being used for two terms.
TEST_F(Value_Description_Test, ASumDifferenceAsksEachTermWithTheOtherTermsFetchedObjectsForbidden)
{
    first_objects = Object_With("first", 2, {fill});
    second_objects = Object_With("second", 3, {fill});
    Ov_Object first_fetch = Fetch(Ov_Value_Of(first_objects), fill);
    Ov_Object second_fetch = Fetch(Ov_Value_Of(second_objects), fill);
    // The method is replaced on the two fetches themselves, so the sum's and the holders' own
    // difference methods still run and only the last step is observed.
    for (Ov_Object* fetch : {&first_fetch, &second_fetch})
        fetch->Set(DIFFERENCE_METHOD, Ov_Value(&fetch_probe_difference_wrapper));
    // Each fetch sits inside a holder, so the question has to pass from the sum through the holder
    // to reach the probe.
    Ov_Object sum = Sum({List_Value({Ov_Value_Of(Holder(Ov_Value_Of(first_fetch))), Ov_Value_Of(Holder(Ov_Value_Of(second_fetch)))})});
    Ov_Value_List records = Ov_Value_List::New_Empty_List();

    context.Call_Difference_Method(records, Ov_Value_Of(sum), 7);

    ASSERT_EQ(fetch_probe_asks.size(), 2u);
    // 7 demonstrated less 3 from the second fetch leaves 4 for the first; the second is then asked
    // for 7 - 2 = 5. In each case the term being asked has its own objects free and the other's
    // forbidden.
    EXPECT_EQ(fetch_probe_asks[0].value, 4);
    EXPECT_FALSE(fetch_probe_asks[0].first_forbidden);
    EXPECT_TRUE(fetch_probe_asks[0].second_forbidden);
    EXPECT_EQ(fetch_probe_asks[1].value, 5);
    EXPECT_TRUE(fetch_probe_asks[1].first_forbidden);
    EXPECT_FALSE(fetch_probe_asks[1].second_forbidden);
    // The probe adds no record, and the sum makes none of its own when its terms offer nothing.
    EXPECT_EQ(records.Length(), 0);
}

TEST_F(Value_Description_Test, ASumDifferenceOfANonNumberRecordsNothing)
{
    Ov_Object sum = Sum({List_Value({2, 3})});
    Ov_Value_List records = Ov_Value_List::New_Empty_List();
    testing::internal::CaptureStdout();
    // A string cannot be split among terms, so the method reports it and leaves the list as it
    // was.
    context.Call_Difference_Method(records, Ov_Value_Of(sum), "five");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "** Error ** add difference passed a non numerical value\n");
    EXPECT_EQ(records.Length(), 0);
    // A term that gives no whole number gives its alternative up.
    Ov_Object odd = Sum({List_Value({2.5, 3})});
    // The terms are 2.5 and 3. Since 2.5 is not a whole number, the only alternative is dropped
    // and no record is left.
    context.Call_Difference_Method(records, Ov_Value_Of(odd), 5);
    EXPECT_EQ(records.Length(), 0);
}

TEST_F(Value_Description_Test, SumsMatchWhenSomeAlternativesHaveTheSameTerms)
{
    Ov_Value two = Ov_Value_Of(Holder(2));
    Ov_Value three = Ov_Value_Of(Holder(3));
    Ov_Object sum = Sum({List_Value({two, three})});
    // The matching alternative comes second, lists its terms in the other order and is built from
    // new holders, so neither position nor identity can be what makes it match.
    Ov_Object reordered = Sum({List_Value({9}), List_Value({Ov_Value_Of(Holder(3)), Ov_Value_Of(Holder(2))})});
    Ov_Object other = Sum({List_Value({Ov_Value_Of(Holder(2)), Ov_Value_Of(Holder(4))})});
    Matching_Method matches = add_match_method;
    EXPECT_TRUE(matches(sum, reordered, context));
    // One differing term, 4 against 3, is enough to spoil the only alternative.
    EXPECT_FALSE(matches(sum, other, context));
    // Fewer alternatives than self's never match.
    EXPECT_FALSE(matches(reordered, sum, context));
}

// [SECTION] Holders and anticipations

TEST_F(Value_Description_Test, HoldersMatchOnEqualValuesOrWhatTheHeldDescriptionMatches)
{
    Ov_Object three = Holder(3);
    Ov_Object a = Named("a");
    Ov_Object fetch = Fetch(Ov_Value_Of(a), fill);
    Ov_Object same_fetch = Fetch(Ov_Value_Of(a), fill);
    Ov_Object other_three = Holder(3);
    Ov_Object four = Holder(4);
    Ov_Object holding_fetch = Holder(Ov_Value_Of(fetch));
    Ov_Object holding_same = Holder(Ov_Value_Of(same_fetch));
    Ov_Object holding_other = Holder(Ov_Value_Of(Fetch(Ov_Value_Of(a), line)));
    EXPECT_TRUE(holder_match(three, other_three, context));
    EXPECT_FALSE(holder_match(three, four, context));
    EXPECT_TRUE(holder_match(holding_fetch, holding_same, context));
    // Both fetches read the same object, but by different holders, so the holders around them
    // differ too.
    EXPECT_FALSE(holder_match(holding_fetch, holding_other, context));
    // Evaluating a holder evaluates the description it holds. The fetched object lists no
    // properties, so the result is no value and not the fetch itself.
    EXPECT_EQ(Computed(holding_fetch).Get_Tag(), Ov_NO_VALUE_TAG);
    EXPECT_EQ(Computed(three), 3);
}

class Anticipation_Test : public Value_Description_Test {
public:
    // The value is always wrapped in a holder here; a test that wants something else in the slot
    // sets Ov_VALUE afterwards.
    Ov_Object Anticipation(const Ov_Value& objects, const Key_Holder& holder, const Ov_Value& value)
    {
        Ov_Object anticipation = Made(Anticipate_Command);
        anticipation.Set(Ov_OBJECT_MODIFIED, objects)
            .Set(Ov_SLOT_FOR_VALUE, Ov_Value(holder.To_Wrapper()))
            .Set(Ov_VALUE, Ov_Value_Of(Holder(value)));
        return anticipation;
    }
};

TEST_F(Anticipation_Test, AnticipationsMatchOnTheSameHolderObjectsAndValue)
{
    Ov_Value a = Ov_Value_Of(Named("a"));
    Ov_Object anticipation = Anticipation(a, fill, 5);
    Ov_Object same = Anticipation(a, fill, 5);
    // Same name and same key, but a separate Key_Holder: the match goes by which holder it is, not
    // by its contents.
    Ov_Object other_holder = Anticipation(a, Key_Holder("FILL_STYLE", Ov_FILL_STYLE), 5);
    Ov_Object other_value = Anticipation(a, fill, 6);
    Ov_Object other_objects = Anticipation(Ov_Value_Of(Named("b")), fill, 5);
    Matching_Method matches = anticipate_match_method;
    EXPECT_TRUE(matches(anticipation, same, context));
    EXPECT_FALSE(matches(anticipation, other_holder, context));
    EXPECT_FALSE(matches(anticipation, other_value, context));
    EXPECT_FALSE(matches(anticipation, other_objects, context));
    // An anticipation evaluates to the value it holds, without looking at the object, which has no
    // fill at all.
    EXPECT_EQ(Computed(anticipation), 5);
}

TEST_F(Anticipation_Test, AnAnticipationOffersTheTypesOfWhatItHoldsAndNoneForAPlainValue)
{
    Ov_Object anticipation = Anticipation(Ov_Value_Of(Named("a")), fill, 5);
    EXPECT_EQ(Printed(anticipation.Get(AVAILABLE_TYPES)), "LIST(0) []");
    // A bare number in the slot must give the same empty list as a holder around one. The list
    // follows whatever Ov_VALUE holds at the moment, so the same anticipation is asked three
    // times.
    anticipation.Set(Ov_VALUE, 7);
    EXPECT_EQ(Printed(anticipation.Get(AVAILABLE_TYPES)), "LIST(0) []");
    anticipation.Set(Ov_VALUE, Ov_Value_Of(Fetch(Ov_Value_Of(Named("b")), fill)));
    EXPECT_EQ(Printed(anticipation.Get(AVAILABLE_TYPES)), "LIST(1) [VALUE]");
}

TEST_F(Anticipation_Test, AnAnticipationIsForbiddenForTheSlotItExplainsAndForForbiddenObjects)
{
    Ov_Object a = Named("a");
    Ov_Object anticipation = Anticipation(Ov_Value_Of(a), fill, 5);
    Forbidden_Test_Method forbidden = forbidden_anticipate_method;
    EXPECT_FALSE(forbidden(anticipation, context));
    // Each reason is set up on its own copy of the context, so that either one is shown to forbid
    // the anticipation by itself.
    Context explaining = context;
    explaining.Set_Explained_Slot(Ov_FILL_STYLE);
    EXPECT_TRUE(forbidden(anticipation, explaining));
    Context forbidding = context;
    forbidding.Forbid_Object(a);
    EXPECT_TRUE(forbidden(anticipation, forbidding));
}

// [SECTION] Prototypes

TEST_F(Value_Description_Test, APrototypeDescriptionGivesThePrototypesOfTheObjectsBehindMarkers)
{
    Ov_Object kind = Named("kind");
    std::vector<Ov_Value> instances;
    // Three instances of one kind: the list result repeats the prototype for each object instead
    // of merging equal ones.
    for (int i = 0; i < 3; ++i)
        instances.push_back(Ov_Value_Of(Made(kind)));
    Ov_Object prototype = Made(Prototype_Command);
    prototype.Set(Ov_OBJECT_MODIFIED, List_Value({instances[0], instances[1], instances[2]}));
    EXPECT_EQ(Printed(Computed(prototype)), "LIST(3) [<kind>, <kind>, <kind>]");

    Ov_Object marker = Made(Reverse_Marker);
    marker.Set(REVERSE_OBJECT, instances[0]);
    prototype.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(marker));
    // With a single object the result is the bare prototype, and it is that of the object behind
    // the marker, not Reverse_Marker.
    EXPECT_EQ(Computed(prototype), Ov_Value_Of(kind));

    Ov_Object same = Made(Prototype_Command);
    same.Set(Ov_OBJECT_MODIFIED, instances[0]);
    Matching_Method matches = prototype_match_method;
    // One description names the marker and the other the instance itself, yet they match.
    EXPECT_TRUE(matches(prototype, same, context));
}

}  // namespace
