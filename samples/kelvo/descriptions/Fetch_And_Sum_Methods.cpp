/*
 * Reads properties out of objects and adds up terms, both for descriptions evaluated in a running
 * behaviour and for the learner that compares and adjusts them. Evaluation goes through
 * evaluate_description with an Evaluation_Environment, while matching, forbidding and the search
 * for differences compute the same slots through a Context. Objects pass through fix_reverse
 * before a fetch reads them or same_objects compares them. A sum that has to give a demonstrated
 * number is first cut down to the alternatives that already give it; when none does, its terms are
 * asked for other values.
 */
#include "descriptions/Fetch_And_Sum_Methods.h"

#include <cstdint>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Global_Key_Holders.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Replace.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Holder_Methods.h"
#include "descriptions/Value_Reads_internal.h"
#include "events/Event_Prototypes.h"
#include "events/Property_Words.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace description_reads;

// [SECTION] Objects behind substitutes

Ov_Object fix_reverse(const Ov_Object& object)
{
    // Tested before the ghost lookup, so the mapping below works on a live object.
    if (!object.Is_Valid()) {
        std::cout << "** Error ** destroyed object in fix_reverse" << std::endl;
        return Ov_Object();
    }
    // The ghost is looked up first because the marker test must see what is shown: an object whose
    // ghost is a Reverse_Marker leads to that marker's REVERSE_OBJECT. The object found there is
    // returned without a second mapping.
    Ov_Object shown = ghost_or_object(object);
    if (Is_Instance_Of_Prototype(shown, Reverse_Marker))
        return Ov_Object_In(shown.Get(REVERSE_OBJECT, Ov_LENIENT_READ));
    return shown;
}

Ov_Value fetch_property_value(const Ov_Object& object, const Key_Holder& holder)
{
    // A ghost shows its object as it was before the last step, which the editor keeps shown
    // after the step: the property is the object's own, which a revision's layer reads as it
    // was before the demonstration and a behaviour that runs reads as it is.
    Ov_Object read = actual_object_of(object);
    if (!read.Is_Valid())
        return Ov_No_Value;
    Ov_Value listed = read.Get_Without_Error(VALUE_SLOTS);
    // A listed holder settles the question: its slot is read and returned, and the fallbacks below
    // are not tried. An object without VALUE_SLOTS goes on to them.
    if (listed.Is_Valid() && Listed_Holder(Ov_List_In(listed), holder))
        return read.Get(holder.Get_Key());
    // Reached when VALUE_SLOTS does not list the holder. An object without a rank falls through to
    // the Ov_No_Value at the end.
    if (holder == CREATE_RANK_Holder) {
        Ov_Value rank = read.Get_Without_Error(CREATE_RANK);
        if (rank.Has_Value())
            return rank;
    }
    // Where an object lies is no listed property, but the learner tests it.
    if (Is_Place_Holder(holder)) {
        Ov_Value place = read.Get_Without_Error(holder.Get_Key());
        if (place.Has_Value())
            return place;
    }
    return Ov_No_Value;
}

bool any_object_forbidden(const Context& context, const Ov_Value& value)
{
    if (Ov_Object::Holds_Type(value))
        return context.Is_Forbidden(ghost_or_object(Ov_Object(value)));
    for (const Ov_Value& item : Ov_Items_In(value))
        if (context.Is_Forbidden(ghost_or_object(Ov_Object_In(item))))
            return true;
    return false;
}

namespace {

// An object mapped by fix_reverse; any other value as it is.
Ov_Value Unmasked(const Ov_Value& value)
{
    if (!Ov_Object::Holds_Type(value))
        return value;
    return Ov_Value_Of(fix_reverse(Ov_Object(value)));
}

// A copy of the list with each object item mapped by fix_reverse.
Ov_Value_List Unmasked_Items(const Ov_Value& list)
{
    // The mapped items go into a new list, so a comparison leaves the list it was given, which may
    // be one a slot holds, unchanged.
    Ov_Value_List copy = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(list))
        copy.Add(Unmasked(item));
    return copy;
}

bool Item_Of(const Ov_Value_List& list, const Ov_Value& value)
{
    for (const Ov_Value& item : Ov_Items_In(list))
        if (value == item)
            return true;
    return false;
}

}  // namespace

// With lists [A, ghost of B] and [B, A], both sides become A and B and match as sets. A list
// against a single value is a looser test: [A, B] matches A and also matches B, though A and B do
// not match each other, so the relation cannot be chained.
bool same_objects(const Ov_Value& x, const Ov_Value& y)
{
    bool x_list = Ov_Value_List::Holds_Type(x);
    bool y_list = Ov_Value_List::Holds_Type(y);
    if (x_list && y_list) {
        Ov_Value_List a = Unmasked_Items(x);
        Ov_Value_List b = Unmasked_Items(y);
        return List_Same_Set(a, b);
    }
    if (x_list)
        return Item_Of(Unmasked_Items(x), Unmasked(y));
    if (y_list)
        return Item_Of(Unmasked_Items(y), Unmasked(x));
    return Unmasked(x) == Unmasked(y);
}

// [SECTION] Fetches

namespace {

// The result has the shape of what OBJECT_MODIFIED yields: one object gives its bare property
// value, a list gives a list of values. Anything else gives Ov_No_Value.
Ov_Value compute_fetch_property(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value objects = evaluate_description(environment, self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    Key_Holder holder = Holder_In(self.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ));
    if (Ov_Object::Holds_Type(objects))
        return fetch_property_value(fix_reverse(Ov_Object(objects)), holder);
    if (!Ov_Value_List::Holds_Type(objects))
        return Ov_No_Value;
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    // One value is added per object, in the objects' order, even for an object without the
    // property, so that a value's position tells which object it came from.
    for (const Ov_Value& item : Ov_Items_In(objects))
        values.Add(fetch_property_value(fix_reverse(Ov_Object_In(item)), holder));
    return Ov_Value_Of(values);
}

bool forbidden_fetch_property(Ov_Object& self, Context& context)
{
    Ov_Value objects = self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ);
    // The description is tested before its objects are computed, so a forbidden description is not
    // evaluated. An allowed one is still refused when it leads to a forbidden object.
    return context.Is_Description_Forbidden(objects) || any_object_forbidden(context, context.Compute(objects));
}

bool fetch_property_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Fetch_Command))
        return false;
    // The property is compared before the objects because it needs no computation in the Context.
    if (!(self.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ) == candidate.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)))
        return false;
    // What counts is the objects yielded, not how they are described: two different descriptions
    // match when both lead to the same objects now.
    return same_objects(context.Compute(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)),
                        context.Compute(candidate.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
}

// A list reads as "objects" even when it has a single item.
const char* Objects_Word(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? "objects" : "object";
}

// The wording ties the new value to the red marks and the old value to the blue ones, so the two
// arguments must not be swapped.
Ov_Value_List fetch_property_dialog(Context& context, Ov_Object& self, std::uint16_t, Ov_Value& old_value,
                                    Ov_Value& new_value)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    pieces.Add("I am fetching the")
        .Add(property_word(context, self))
        .Add(" from the red marked ")
        .Add(Objects_Word(new_value))
        .Add(" instead of the blue marked ")
        .Add(Objects_Word(old_value));
    return pieces;
}

}  // namespace

// [SECTION] Sums

namespace {

std::vector<Ov_Value> Alternatives_Of(const Ov_Object& self)
{
    return Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ));
}

// Evaluates the first alternative alone. With [[2, 3], [4, 2]] the result is 5, and the second
// list plays no part until add_difference chooses between them.
Ov_Value compute_add(Ov_Object& self, Evaluation_Environment& environment)
{
    std::vector<Ov_Value> alternatives = Alternatives_Of(self);
    // A sum a document or the learner left without alternatives has nothing to add.
    if (alternatives.empty()) {
        std::cout << "** Error ** add command has no terms" << std::endl;
        return Ov_No_Value;
    }
    // Adding in 64 bits keeps the running total from overflowing a 32-bit int: 2147483647 + 1 is
    // held as 2147483648 and becomes -2147483648 when wrapped at the end. An alternative with no
    // terms gives 0.
    std::int64_t sum = 0;
    for (const Ov_Value& term : Ov_Items_In(alternatives.front())) {
        Ov_Value value = evaluate_description(environment, term);
        // A single term that is no whole number ends the sum, since a partial total would mislead.
        // Ov_No_Value passes without a message, as a term may simply have nothing to give.
        if (!Ov_Is_Whole_Number(value)) {
            if (value != Ov_No_Value)
                std::cout << "** Error ** screwed up type in add command" << std::endl;
            return Ov_No_Value;
        }
        sum += value.Payload_Int();
    }
    return Ov_Value(Wrapped_Int(sum));
}

// The sum of the terms computed in the Context; false when a term gives no whole number (a
// term without value, or a value the running behaviour met that is no int or long).
bool Sum_In_Context(const Context& context, const std::vector<Ov_Value>& terms, std::int32_t& sum)
{
    std::int64_t total = 0;
    for (const Ov_Value& term : terms) {
        Ov_Value value = context.Compute(term);
        if (!Ov_Is_Whole_Number(value))
            return false;
        total += value.Payload_Int();
    }
    // Written on success alone, so a caller must test the result before using `sum`.
    sum = Wrapped_Int(total);
    return true;
}

// Each term of each alternative asked for the number that would make its alternative's sum
// the target, with the objects the other terms fetch forbidden.
void Ask_Terms(Ov_Value_List& records, Context& context, Ov_Object& self, const std::vector<Ov_Value>& alternatives,
               std::int32_t target)
{
    // The nodes spell out where a term lies, from the outside in: the ALL_ACTIONS slot of this
    // sum, position 0 of a one-item list, then position j of the alternative. They go into copies,
    // while the sums are computed in the caller's Context.
    Context base = context;
    base.Add_Assemble_Node();
    base.Add_Object_Node(self, ALL_ACTIONS);
    Ov_Value_List zero = Ov_Value_List::New_Empty_List();
    zero.Add(0);
    base.Add_List_Node(zero, 0);
    base.Add_Fork_Node();
    for (const Ov_Value& alternative : alternatives) {
        std::vector<Ov_Value> terms = Ov_Items_In(alternative);
        // Copied afresh for each alternative, so the objects one alternative fetches do not stay
        // forbidden while the next is asked.
        Context forbidding = base;
        std::int32_t sum = 0;
        // An alternative that cannot be summed gives no number to correct and is passed over; the
        // others are still asked.
        if (!Sum_In_Context(context, terms, sum))
            continue;
        // All terms' objects are forbidden once here, and the loop below lifts the ban for the
        // term being asked.
        for (const Ov_Value& term : terms)
            forbid_fetched_objects(forbidding, term);
        for (std::size_t j = 0; j < terms.size(); ++j) {
            std::int32_t own = Ov_Int_Or_Zero(context.Compute(terms[j]));
            // With terms 3, 4 and 5 the sum is 12; for a target of 15 the term 4 is asked for 15 +
            // 4 - 12 = 7, and 3 + 7 + 5 gives 15. Each term is asked as if it alone changed, so
            // the records are rival corrections, not steps to apply together.
            Ov_Value wanted(Wrapped_Int(std::int64_t{target} + own - sum));
            Context asking = forbidding;
            unforbid_fetched_objects(asking, terms[j]);
            asking.Add_List_Node(Ov_List_In(alternative), static_cast<std::int32_t>(j));
            asking.Call_Difference_Method(records, terms[j], wanted);
        }
    }
}

// Works in two stages. Alternatives that already give the target are kept by one replacement of
// ALL_ACTIONS; with [[2, 3], [4, 2]] and target 6, [[4, 2]] remains. Terms are asked for new
// values when no alternative fits.
void add_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    if (!Ov_Is_Whole_Number(value)) {
        std::cout << "** Error ** add difference passed a non numerical value" << std::endl;
        return;
    }
    std::int32_t target = value.Payload_Int();
    std::vector<Ov_Value> alternatives = Alternatives_Of(self);
    Ov_Value_List matching = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& alternative : alternatives) {
        std::int32_t sum = 0;
        if (Sum_In_Context(context, Ov_Items_In(alternative), sum) && sum == target)
            matching.Add(alternative);
    }
    // Stands for "some alternative matched": an empty list is not valid, and control then goes on
    // to Ask_Terms.
    if (matching.Is_Valid()) {
        Context replacing = context;
        replacing.Add_Assemble_Node();
        replacing.Add_Object_Node(self, ALL_ACTIONS);
        records.Add(Ov_Value(Replace(replacing, self.Get(ALL_ACTIONS, Ov_LENIENT_READ), Ov_Value_Of(matching)).To_Wrapper()));
        return;
    }
    Ask_Terms(records, context, self, alternatives, target);
}

// Looks at every alternative, including those compute_add does not evaluate, because
// add_difference may later keep any of them.
bool forbidden_add(Ov_Object& self, Context& context)
{
    for (const Ov_Value& alternative : Alternatives_Of(self))
        for (const Ov_Value& term : Ov_Items_In(alternative))
            if (context.Is_Description_Forbidden(term))
                return true;
    return false;
}

// One pair of alternatives with the same terms is enough for a match; the rest may differ.
bool add_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Add_Command))
        return false;
    std::vector<Ov_Value> mine = Alternatives_Of(self);
    std::vector<Ov_Value> theirs = Alternatives_Of(candidate);
    // The candidate may offer more alternatives than this sum but not fewer: with two here and one
    // there, the answer is false before any terms are compared.
    if (theirs.size() < mine.size())
        return false;
    for (const Ov_Value& their : theirs)
        for (const Ov_Value& my : mine)
            if (same_terms(context, Ov_List_In(my), Ov_List_In(their)))
                return true;
    return false;
}

// The fetch a term (a holder) holds, else the null object.
Ov_Object Fetch_Held_By(const Ov_Value& term)
{
    Ov_Object holder = Ov_Object_In(term);
    if (!holder.Is_Valid())
        return Ov_Object();
    Ov_Value held = holder.Get(Ov_VALUE, Ov_LENIENT_READ);
    return Holds_Instance_Of(held, Fetch_Command) ? Ov_Object(held) : Ov_Object();
}

// holder_match of two terms; a term that is no object matches nothing.
bool Terms_Match(const Ov_Value& mine, const Ov_Value& theirs, Context& context)
{
    Ov_Object self = Ov_Object_In(mine);
    Ov_Object candidate = Ov_Object_In(theirs);
    return self.Is_Valid() && candidate.Is_Valid() && holder_match(self, candidate, context);
}

}  // namespace

namespace {

// Forbids (or unforbids) the objects the fetch a term holds reads.
void Set_Fetched_Objects_Forbidden(Context& context, const Ov_Value& term, bool forbidden)
{
    // A term holding a plain number or another kind of description has no fetch, and the Context
    // stays as it was.
    Ov_Object fetch = Fetch_Held_By(term);
    if (!fetch.Is_Valid())
        return;
    Ov_Value objects = context.Compute(fetch.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    if (Ov_Value_List::Holds_Type(objects)) {
        Ov_Value_List list(objects);
        forbidden ? context.Forbid_Objects(list) : context.Unforbid_Objects(list);
    } else if (Ov_Object::Holds_Type(objects)) {
        Ov_Object object(objects);
        forbidden ? context.Forbid_Object(object) : context.Unforbid_Object(object);
    }
}

}  // namespace

void forbid_fetched_objects(Context& context, const Ov_Value& term)
{
    Set_Fetched_Objects_Forbidden(context, term, true);
}

void unforbid_fetched_objects(Context& context, const Ov_Value& term)
{
    Set_Fetched_Objects_Forbidden(context, term, false);
}

// The order of the terms does not matter, but the order of the arguments does, because one term of
// y may serve several of x. With x holding 2 and 2 and y holding 2 and 5 the answer is true;
// swapped, the 5 finds no partner. Two empty lists match.
bool same_terms(Context& context, const Ov_Value_List& x, const Ov_Value_List& y)
{
    std::vector<Ov_Value> mine = Ov_Items_In(x);
    std::vector<Ov_Value> theirs = Ov_Items_In(y);
    if (mine.size() != theirs.size())
        return false;
    for (const Ov_Value& my : mine) {
        bool found = false;
        for (const Ov_Value& their : theirs)
            if (Terms_Match(my, their, context)) {
                found = true;
                break;
            }
        if (!found)
            return false;
    }
    return true;
}

// Most functions named here sit in an unnamed namespace, so other files reach them through the
// method objects the header declares, named after the function with _method added.
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_fetch_property);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_fetch_property);
KELVO_DESCRIPTION_METHOD(Matching_Method, fetch_property_match);
KELVO_DESCRIPTION_METHOD(Sub_Dialog_Method, fetch_property_dialog);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_add);
KELVO_DESCRIPTION_METHOD(Difference_Method, add_difference);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_add);
KELVO_DESCRIPTION_METHOD(Matching_Method, add_match);
