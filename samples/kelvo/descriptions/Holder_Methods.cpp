/*
 * Evaluates, compares and forbids descriptions that wrap something else: a held value, an
 * anticipated property, a temporary object or the prototypes of objects. Most of the work is
 * handed on to what the VALUE or OBJECT_MODIFIED slot holds. Matching can recurse: holder_match
 * asks the held description's own MATCHING_METHOD, and for a sum that method compares terms
 * through holder_match again. Prototype descriptions share the object mapping, comparison and
 * forbidden test of property fetches.
 */
#include "descriptions/Holder_Methods.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Fetch_And_Sum_Methods.h"
#include "descriptions/Value_Reads_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace description_reads;

bool Description_Matches(const Ov_Value& description, const Ov_Value& candidate, Context& context)
{
    Ov_Object self = Description_In(description);
    if (!self.Is_Valid() || !Ov_Object::Holds_Type(candidate))
        return false;
    Ov_Object other(candidate);
    // The matcher is read from the description itself, so each kind of description brings its own
    // rule. One without a matcher matches nothing.
    Matching_Method matches = self.Get(MATCHING_METHOD, Ov_LENIENT_READ);
    return matches.Is_Valid() && matches(self, other, context);
}

bool holder_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    Ov_Value mine = self.Get(Ov_VALUE, Ov_LENIENT_READ);
    Ov_Value theirs = candidate.Get(Ov_VALUE, Ov_LENIENT_READ);
    // The held description decides when both sides hold objects; in the remaining cases the values
    // must be equal, so 5 matches 5 and a description never matches a number. Only self's side is
    // asked, so swapping the arguments may ask a different matcher.
    if (Ov_Object::Holds_Type(mine) && Ov_Object::Holds_Type(theirs) && Description_In(mine).Is_Valid())
        return Description_Matches(mine, theirs, context);
    return mine == theirs;
}

namespace {

// [SECTION] Holders and anticipations

Ov_Value compute_holder(Ov_Object& self, Evaluation_Environment& environment)
{
    return evaluate_description(environment, self.Get(Ov_VALUE, Ov_LENIENT_READ));
}

// Adds this holder's VALUE slot to the path before passing the wanted value on, so that what the
// held description records is placed inside this holder. The nodes go into a copy of the caller's
// Context.
void holder_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Context held = context;
    held.Add_Assemble_Node();
    held.Add_Object_Node(self, Ov_VALUE);
    held.Call_Difference_Method(records, self.Get(Ov_VALUE, Ov_LENIENT_READ), value);
}

bool forbidden_holder(Ov_Object& self, Context& context)
{
    return context.Is_Description_Forbidden(self.Get(Ov_VALUE, Ov_LENIENT_READ));
}

// Whether the object, or some item of the list, is forbidden as it is (no ghost mapping).
bool Any_Forbidden_As_Is(const Context& context, const Ov_Value& value)
{
    // Differs from any_object_forbidden, which looks up the shown ghost first.
    if (Ov_Object::Holds_Type(value))
        return context.Is_Forbidden(Ov_Object(value));
    for (const Ov_Value& item : Ov_Items_In(value))
        if (Ov_Object::Holds_Type(item) && context.Is_Forbidden(Ov_Object(item)))
            return true;
    return false;
}

bool forbidden_anticipate(Ov_Object& self, Context& context)
{
    // A Context set up to explain this very slot cannot be explained by anticipating it.
    if (context.Explained_Slot_Is(Holder_In(self.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)).Get_Key()))
        return true;
    // Both slot tests come before the objects are computed, so an anticipation already ruled out
    // costs no evaluation.
    if (context.Is_Description_Forbidden(self.Get(Ov_VALUE, Ov_LENIENT_READ)))
        return true;
    return Any_Forbidden_As_Is(context, context.Compute(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
}

bool anticipate_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Anticipate_Command))
        return false;
    if (!(Holder_In(candidate.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ)) == Holder_In(self.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ))))
        return false;
    // Plain value comparison, not same_objects: substitutes are not mapped to their objects here.
    if (context.Compute(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)) !=
        context.Compute(candidate.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)))
        return false;
    // The computed values are compared, so two different descriptions that both give 5 match.
    return context.Compute(self.Get(Ov_VALUE, Ov_LENIENT_READ)) == context.Compute(candidate.Get(Ov_VALUE, Ov_LENIENT_READ));
}

// The types the held description can produce; none for a plain value (an anticipation of
// a constant) or a description without the list.
Ov_Value anticipate_gather_types(Ov_Object& self)
{
    Ov_Object held = Description_In(self.Get(Ov_VALUE, Ov_LENIENT_READ));
    if (!held.Is_Valid())
        return Ov_Value_Of(Ov_Value_List::New_Empty_List());
    // A missing list, or a value of another type, becomes an empty list, so the formula gives a
    // list in each case.
    const Ov_Value& types = held.Get(AVAILABLE_TYPES, Ov_LENIENT_READ);
    return Ov_Value_List::Holds_Type(types) ? types : Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// [SECTION] Temporary objects and prototypes

bool forbidden_object_temp(Ov_Object& self, Context& context)
{
    // The slot is read directly, without computing it in the Context, because it holds the object
    // itself.
    return context.Is_Forbidden(Ov_Object_In(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
}

Ov_Value Prototype_Of(const Ov_Value& object)
{
    // Mapped first, since a ghost or a marker would otherwise give its own prototype. A null
    // object gives the null object.
    Ov_Object shown = fix_reverse(Ov_Object_In(object));
    return Ov_Value_Of(shown.Is_Valid() ? shown.Get_Prototype() : Ov_Object());
}

Ov_Value compute_prototype(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value objects = evaluate_description(environment, self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ));
    if (Ov_Object::Holds_Type(objects))
        return Prototype_Of(objects);
    if (!Ov_Value_List::Holds_Type(objects))
        return Ov_No_Value;
    Ov_Value_List prototypes = Ov_Value_List::New_Empty_List();
    // One entry per object, in order and with repeats: two objects made from the same prototype
    // add it twice.
    for (const Ov_Value& item : Ov_Items_In(objects))
        prototypes.Add(Prototype_Of(item));
    return Ov_Value_Of(prototypes);
}

// A prototype description is forbidden exactly as a fetch from the same objects is.
bool forbidden_prototype(Ov_Object& self, Context& context)
{
    // This works for an object that is no fetch because the borrowed test reads nothing but
    // OBJECT_MODIFIED.
    return forbidden_fetch_property_method(self, context);
}

bool prototype_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    // The described objects are compared, not their prototypes: descriptions of two different
    // objects do not match merely because both have the same prototype.
    return Is_Instance_Of_Prototype(candidate, Prototype_Command) &&
           same_objects(context.Compute(self.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)),
                        context.Compute(candidate.Get(Ov_OBJECT_MODIFIED, Ov_LENIENT_READ)));
}

}  // namespace

const Ov_Formula anticipate_gather_types_formula(anticipate_gather_types, "anticipate_gather_types");

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_holder);
KELVO_DESCRIPTION_METHOD(Difference_Method, holder_difference);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_holder);
KELVO_DESCRIPTION_METHOD(Matching_Method, holder_match);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_anticipate);
KELVO_DESCRIPTION_METHOD(Matching_Method, anticipate_match);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_object_temp);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_prototype);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_prototype);
KELVO_DESCRIPTION_METHOD(Matching_Method, prototype_match);
