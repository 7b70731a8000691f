#include "descriptions/Extreme_Methods.h"

#include <cstdint>
#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Holder_Methods.h"
#include "descriptions/geometry/Location_Tests.h"
#include "descriptions/geometry/Translated_Location.h"
#include "interactors/Ov_Inter_Location.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Type_Tags.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Whether the value is a number that was given: ZERO, what a missing slot reads as, is none
// here, unlike Ov_Is_Number.
bool Is_Given_Number(const Ov_Value& value)
{
    return Ov_Is_Number(value) && value.Get_Tag() != Ov_ZERO_TAG;
}

// [SECTION] Extremes

// Whether the value beats the cached one; CACHED_VALUE then holds it, as that type.
template <typename Number>
bool Kept_If_Extreme(Ov_Object& self, Number value, Number cached, bool minimum)
{
    if (!(minimum ? value < cached : value > cached))
        return false;
    self.Set(CACHED_VALUE, Ov_Value(value));
    return true;
}

// True for a value that is a new extreme of the walk the cache was emptied for; the cache
// then holds it. Equal values are never new, so the first of equal extremes stays.
Ov_Value compute_min_max(Ov_Object& self, Evaluation_Environment& environment)
{
    note_stateful_computation();
    Ov_Value value = evaluate_description(environment, self.Get(Ov_VALUE, Ov_LENIENT_READ));
    if (!value.Has_Value())
        return false;
    // The compared quantity comes from a behaviour a document may hold: a value that is no
    // number is no extreme rather than the end of the program.
    if (!Is_Given_Number(value)) {
        std::cout << "** Error ** min max value is not a number: " << value << std::endl;
        return false;
    }
    Ov_Value cached = self.Get(CACHED_VALUE, Ov_QUIET_READ);
    if (!cached.Has_Value() || !Is_Given_Number(cached)) {
        self.Set(CACHED_VALUE, value);
        return true;
    }
    bool minimum = Ov_Int_Or_Zero(self.Get(FIND_MINIMUM, Ov_QUIET_READ)) != 0;
    if (Ov_Is_Whole_Number(value) && Ov_Is_Whole_Number(cached))
        return Kept_If_Extreme(self, long(value), long(cached), minimum);
    return Kept_If_Extreme(self, double(value), double(cached), minimum);
}

bool min_max_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Min_Max_Command))
        return false;
    if (!(self.Get(FIND_MINIMUM, Ov_LENIENT_READ) == candidate.Get(FIND_MINIMUM, Ov_LENIENT_READ)))
        return false;
    return Description_Matches(self.Get(Ov_VALUE, Ov_LENIENT_READ), candidate.Get(Ov_VALUE, Ov_LENIENT_READ), context);
}

// [SECTION] Distances

// The translated location of the object; false with a line when it is destroyed (its
// location would be empty and measure as the largest distance).
bool Located(const Ov_Value& value, Ov_Inter_Location& location)
{
    Ov_Object object(value);
    if (!object.Is_Valid()) {
        std::cout << "** Error ** distance squared of a destroyed object" << std::endl;
        return false;
    }
    location = Get_Translated_Location(object);
    return true;
}

Ov_Value compute_dist_squared(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value a = evaluate_description(environment, self.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    if (!a.Has_Value())
        return Ov_No_Value;
    if (!Ov_Object::Holds_Type(a)) {
        std::cout << "** Error ** distance squared from a value that is no object: " << a << std::endl;
        return Ov_No_Value;
    }
    Ov_Inter_Location from;
    if (!Located(a, from))
        return Ov_No_Value;
    Ov_Value b = evaluate_description(environment, self.Get(Ov_VALUE_2, Ov_LENIENT_READ));
    if (!b.Has_Value())
        return Ov_No_Value;
    Ov_Inter_Location to;
    if (Ov_Object::Holds_Type(b)) {
        if (!Located(b, to))
            return Ov_No_Value;
    } else if (Ov_Inter_Location::Holds_Type(b)) {
        to = Ov_Inter_Location(b);
    } else {
        return Ov_No_Value;
    }
    if (!from.Is_Valid() || !to.Is_Valid())
        return Ov_No_Value;
    return Ov_Value(center_distance_squared(from, to));
}

bool dist_squared_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    if (!Is_Instance_Of_Prototype(candidate, Distance_Squared_Command))
        return false;
    if (!(context.Compute(self.Get(Ov_VALUE_2, Ov_LENIENT_READ)) == context.Compute(candidate.Get(Ov_VALUE_2, Ov_LENIENT_READ))))
        return false;
    return Description_Matches(self.Get(Ov_VALUE_1, Ov_LENIENT_READ), candidate.Get(Ov_VALUE_1, Ov_LENIENT_READ), context);
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_min_max);
KELVO_DESCRIPTION_METHOD(Matching_Method, min_max_match);
KELVO_DESCRIPTION_METHOD(Compute_Method, compute_dist_squared);
KELVO_DESCRIPTION_METHOD(Matching_Method, dist_squared_match);
