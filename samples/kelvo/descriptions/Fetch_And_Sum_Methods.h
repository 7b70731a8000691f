#pragma once

// Property fetches (Fetch_Command) and sums (Add_Command).
//
// A fetch stands for one property (SLOT_FOR_VALUE, a Key_Holder) of the objects that
// OBJECT_MODIFIED yields; a sum (ALL_ACTIONS: alternatives, each a list of terms) for the
// integer sum of its first alternative's terms. Sums are 32-bit: the terms are added in 64 bits
// and the total wrapped, as the numbers of the program's documents are.
//
// Both see through the editor's substitutes: a ghost or a reverse marker is mapped to the
// object it shows (fix_reverse) before a property is read or two objects are compared.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Key_Holder.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Context;

// The object a substitute stands for: the ghost shown for the object, or a reverse marker's
// REVERSE_OBJECT. A null or destroyed object writes "** Error ** destroyed object in
// fix_reverse" as a line on the standard output and gives the null object.
Ov_Object fix_reverse(const Ov_Object& object);

// The property the holder names, when the object's VALUE_SLOTS list that holder (the slot
// read normally: a missing one is the toolkit's slot error); else its CREATE_RANK for the
// shared CREATE_RANK holder, or its place slot for a shared place holder (LEFT, TOP, X1,
// Y1; of a ghost's real object), when it has one; else no value.
Ov_Value fetch_property_value(const Ov_Object& object, const Key_Holder& holder);

// Whether the object, or some item of the list, is forbidden in the Context once mapped to the
// ghost shown for it; false for other values.
bool any_object_forbidden(const Context& context, const Ov_Value& value);

// Whether the two values name the same objects, substitutes mapped: two lists as sets, a list
// and a single value by membership, two single values by equality.
bool same_objects(const Ov_Value& x, const Ov_Value& y);

// When the term (a holder) holds a fetch, the objects that fetch reads, computed in the
// Context, are forbidden there (unforbidden); nothing otherwise.
void forbid_fetched_objects(Context& context, const Ov_Value& term);
void unforbid_fetched_objects(Context& context, const Ov_Value& term);

// Whether the two term lists are equally long and every term of x matches some term of y
// (holder_match).
bool same_terms(Context& context, const Ov_Value_List& x, const Ov_Value_List& y);

// The property of the objects OBJECT_MODIFIED yields.
extern const Compute_Method compute_fetch_property_method;
// Whether the fetched objects are forbidden.
extern const Forbidden_Test_Method forbidden_fetch_property_method;
// A fetch of the same property of the same objects.
extern const Matching_Method fetch_property_match_method;
// The question about the fetched objects.
extern const Sub_Dialog_Method fetch_property_dialog_method;
// The sum of the first alternative's terms; no value without alternatives.
extern const Compute_Method compute_add_method;
// The alternatives, or the terms, that give the demonstrated number.
extern const Difference_Method add_difference_method;
// Whether a term is forbidden.
extern const Forbidden_Test_Method forbidden_add_method;
// A sum with the same terms.
extern const Matching_Method add_match_method;
