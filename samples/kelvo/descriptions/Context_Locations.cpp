/*
 * Finds where objects were at the time of a Context's event by sending slot reads through the
 * Context's layer. The guide and shown locations build on the first function, and the grouping and
 * ordering calls hand the layer on.
 */
#include "descriptions/Context_Locations.h"

#include "behaviour_data/Editor_Services.h"
#include "descriptions/geometry/Candidate_Searches.h"
#include "descriptions/geometry/Translated_Location.h"

void Get_Translated_Location_In_Context(Ov_Inter_Location& result, const Context& context, const Ov_Object& object)
{
    Context_Install_Scope installed(context);
    // Slot_Access() selects the overload that takes a layer; passing the Context itself would call
    // this function again.
    Get_Translated_Location_In_Context(result, context.Slot_Access(), object);
}

Ov_Inter_Location shown_location(const Context& context, const Ov_Object& object)
{
    Ov_Inter_Location location;
    if (!object.Is_Valid())
        return location;
    if (has_actual_object(object))
        Get_Translated_Location_In_Context(location, context, object);
    else
        location = Get_Translated_Location(object);
    return location;
}

void guide_location(Ov_Inter_Location& result, const Ov_Value& guide, const Context& context)
{
    Ov_Value value = context.Compute(guide);
    if (Ov_Object::Holds_Type(value)) {
        Get_Translated_Location_In_Context(result, context, Ov_Object(value));
        return;
    }
    if (Ov_Inter_Location::Holds_Type(value)) {
        result = Ov_Inter_Location(value);
        return;
    }
    // Assigned here as well, since the caller's result may already hold a location from earlier
    // use.
    result = Ov_Inter_Location();
}

Ov_Object drawing_group_of(const Context& context, const Ov_Object& object)
{
    return drawing_group_of(context.Slot_Access(), object);
}

void order_candidates_by_overlap(const Context& context, Ov_Value_List& objects)
{
    order_candidates_by_overlap(context.Slot_Access(), objects);
}
