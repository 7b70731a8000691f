/*
 * Evaluates two-sided predicates, for equality and for numeric order, and answers the learner's
 * other questions about them. Evaluation computes the descriptions in VALUE_1 and VALUE_2 in the
 * given environment and gives a bool. The matchers work in a Context instead: second sides are
 * compared by what they compute to, first sides mostly as descriptions. For a demonstrated
 * equality, each side is asked for its differences against what the other computes to, and all the
 * records gather in the one list the caller passes.
 */
#include "descriptions/Test_Methods.h"

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/List_Set_Operations.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Fetch_And_Sum_Methods.h"
#include "descriptions/Holder_Methods.h"
#include "descriptions/Number_Op.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] Equality tests

bool Occurs_In(const Ov_Value& value, const std::vector<Ov_Value>& items)
{
    // Items are compared whole with ==, so a list lying inside the list is not searched in its
    // turn.
    for (const Ov_Value& item : items)
        if (value == item)
            return true;
    return false;
}

Ov_Value compute_equal_test(Ov_Object& self, Evaluation_Environment& environment)
{
    // Both sides are computed before their kinds are looked at, since a list on either side turns
    // equality into sharing an item.
    Ov_Value a = evaluate_description(environment, self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value b = evaluate_description(environment, self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    bool a_list = Ov_Value_List::Holds_Type(a);
    bool b_list = Ov_Value_List::Holds_Type(b);
    // [A, B] and [B, C] give true at B. Two empty lists give false, because there is no item to
    // share.
    if (a_list && b_list) {
        std::vector<Ov_Value> in_b = Ov_Items_In(b);
        for (const Ov_Value& item : Ov_Items_In(a))
            if (Occurs_In(item, in_b))
                return Ov_Value(true);
        return Ov_Value(false);
    }
    if (a_list)
        return Ov_Value(Occurs_In(b, Ov_Items_In(a)));
    if (b_list)
        return Ov_Value(Occurs_In(a, Ov_Items_In(b)));
    return Ov_Value(a == b);
}

bool forbidden_equal_test(Ov_Object& self, Context& context)
{
    // One forbidden side is enough, as the test needs both; the second is asked about only when
    // the first is not forbidden.
    return context.Is_Description_Forbidden(self.Get(Ov_VALUE_1, Ov_LENIENT_READ)) ||
           context.Is_Description_Forbidden(self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
}

// The side's place in the behaviour: the side of self, replicated.
Context Side_Context(const Context& context, Ov_Object& self, Ov_Slot_Key side)
{
    Context placed = context;
    // The nodes go from the outside inwards: first self with the slot of the side, then the
    // description that slot holds. They are added to a copy, so the other side can be placed from
    // the same start.
    placed.Add_Assemble_Node();
    placed.Add_Object_Node(self, side);
    placed.Add_Replicate_Node(self.Get(side, Ov_LENIENT_READ));
    return placed;
}

void equal_test_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    if (!value.Is_Valid())
        return;
    Ov_Value first = self.Get(Ov_VALUE_1, Ov_LENIENT_READ);
    Ov_Value second = self.Get(Ov_VALUE_2, Ov_LENIENT_READ);
    // Only a fetch names the objects it reads from. The prototype test must come first, because
    // the side may be a plain value that cannot be taken as an object.
    Ov_Value source = Holds_Instance_Of(first, Fetch_Command)
                          ? Ov_Object(first).Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)
                          : Ov_No_Value;
    // Both values come from the caller's Context, before anything is forbidden for the question
    // put to one side.
    Ov_Value a = context.Compute(first);
    Ov_Value b = context.Compute(second);
    if (a.Has_Value()) {
        Context asking = Side_Context(context, self, Ov_VALUE_2);
        // The second side may not simply fetch from the objects the first side reads.
        Ov_Value sources = context.Compute(source);
        if (Ov_Value_List::Holds_Type(sources))
            asking.Forbid_Objects(Ov_Value_List(sources));
        else if (Ov_Object::Holds_Type(sources))
            asking.Forbid_Object(Ov_Object(sources));
        // One shared item already makes the test hold, so for [A, B] the second side is asked for
        // A and then for B, each adding its own records.
        if (Ov_Value_List::Holds_Type(a))
            for (const Ov_Value& item : Ov_Items_In(a))
                asking.Call_Difference_Method(records, second, item);
        else
            asking.Call_Difference_Method(records, second, a);
    }
    if (b.Has_Value()) {
        // Built anew from the caller's Context, so the objects forbidden for the second side are
        // not forbidden for the first.
        Context asking = Side_Context(context, self, Ov_VALUE_1);
        asking.Call_Difference_Method(records, first, b);
    }
}

bool match_equal_test(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Equal_Command))
        return false;
    // Only the presence of PRIMARY counts, not its value, and a missing BRANCH agrees with branch
    // 0. These slot reads come before the sides are computed.
    if (self.Get(PRIMARY, Ov_LENIENT_READ).Is_Valid() != candidate.Get(PRIMARY, Ov_LENIENT_READ).Is_Valid() ||
        Ov_Int_Or_Zero(self.Get(BRANCH, Ov_LENIENT_READ)) != Ov_Int_Or_Zero(candidate.Get(BRANCH, Ov_LENIENT_READ)))
        return false;
    // The second sides may be worded differently as long as they yield the same objects here; the
    // first sides must match as descriptions.
    if (!same_objects(context.Compute(self.Get(Ov_VALUE_2, Ov_LENIENT_READ)),
                      context.Compute(candidate.Get(Ov_VALUE_2, Ov_LENIENT_READ))))
        return false;
    return Description_Matches(self.Get(Ov_VALUE_1, Ov_LENIENT_READ), candidate.Get(Ov_VALUE_1, Ov_LENIENT_READ), context);
}

// [SECTION] Numeric tests

bool Not_A_Number()
{
    std::cout << "** Error ** number test of a value that is not a number" << std::endl;
    return false;
}

bool Compared(Number_Op op, double x, double y)
{
    // The comparison is exact, with no tolerance: 0.1 + 0.2 is not NUM_EQUAL to 0.3 in doubles. An
    // operator outside these six is a fatal error, not a false test.
    switch (op.Index()) {
    case NUM_EQUAL.Index():
        return x == y;
    case NUM_LESSER.Index():
        return x < y;
    case NUM_GREATER.Index():
        return x > y;
    case NUM_LESSER_OR_EQUAL.Index():
        return x <= y;
    case NUM_GREATER_OR_EQUAL.Index():
        return x >= y;
    case NUM_NOT_EQUAL.Index():
        return x != y;
    default:
        Ov_Fatal_Error("Bad Switch Statement");
    }
}

Ov_Value compute_number_test(Ov_Object& self, Evaluation_Environment& environment)
{
    // A list counts as its length and a first side without a valid value as 0. With three items,
    // NUM_GREATER and a second side of 2, the test is 3 > 2 and holds.
    Ov_Value a = evaluate_description(environment, self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    double x = 0;
    if (Ov_Value_List::Holds_Type(a))
        x = Ov_Value_List(a).Length();
    else if (a.Is_Valid()) {
        if (!Ov_Is_Number(a))
            return Ov_Value(Not_A_Number());
        x = double(a);
    }
    // The second side gets neither allowance: a list or a missing value here is reported and makes
    // the test false.
    Ov_Value b = evaluate_description(environment, self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    if (!Ov_Is_Number(b))
        return Ov_Value(Not_A_Number());
    Number_Op op(self.Get(Ov_VALUE, Ov_QUIET_READ));
    return Ov_Value(Compared(op, x, double(b)));
}

bool compute_number_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Number_Test_Comand))
        return false;
    if (!(self.Get(Ov_VALUE, Ov_LENIENT_READ) == candidate.Get(Ov_VALUE, Ov_LENIENT_READ)) ||
        !(context.Compute(self.Get(Ov_VALUE_2, Ov_LENIENT_READ)) == context.Compute(candidate.Get(Ov_VALUE_2, Ov_LENIENT_READ))))
        return false;
    // When the candidate's first side yields a list, the objects decide and not the wording: two
    // different descriptions of the same set match. Other values fall through to the comparison of
    // descriptions.
    Ov_Value theirs = context.Compute(candidate.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    if (Ov_Value_List::Holds_Type(theirs)) {
        Ov_Value mine = context.Compute(self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
        if (!Ov_Value_List::Holds_Type(mine))
            return false;
        Ov_Value_List a(mine);
        Ov_Value_List b(theirs);
        return List_Same_Set(a, b);
    }
    // A first side that is no description (a document can hold one) matches nothing.
    return Description_Matches(self.Get(Ov_VALUE_1, Ov_LENIENT_READ), candidate.Get(Ov_VALUE_1, Ov_LENIENT_READ), context);
}

}  // namespace

// The header declares each of these under the function's name with _method added, so a function
// and its declaration there have to be renamed together.
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_equal_test);
KELVO_DESCRIPTION_METHOD(Difference_Method, equal_test_difference);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_equal_test);
KELVO_DESCRIPTION_METHOD(Matching_Method, match_equal_test);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_number_test);
KELVO_DESCRIPTION_METHOD(Matching_Method, compute_number_match);
