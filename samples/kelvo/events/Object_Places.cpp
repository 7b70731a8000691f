/*
 * Finds the part that follows an object in its owner's list and turns such a recorded place back
 * into an object. Callers use the two functions at the end, which forward through a replaceable
 * table of function pointers.
 */
#include "events/Object_Places.h"

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace {

Ov_Value place_among_parts(const Ov_Object& owner, const Ov_Object& object)
{
    if (!owner.Is_Valid() || !object.Is_Valid())
        return Ov_Value(0);
    const Ov_Value& held = owner.Get_Without_Error(Ov_GRAPHICAL_PARTS);
    if (!Ov_Value_List::Holds_Type(held))
        return Ov_Value(0);
    Ov_Value_List parts(held);
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        if (parts.Get() == Ov_Value(object.To_Wrapper())) {
            // Stepping past the match gives the follower: among A, B, C the place of B is C.
            parts.Next();
            return parts.Past_Last() ? Ov_Value(0) : parts.Get();
        }
    }
    return Ov_Value(0);
}

Resolved_Place resolve_place_among_parts(const Ov_Value& place)
{
    if (Ov_Object::Holds_Type(place))
        return {Ov_Object(place), Ov_Object()};
    return {};
}

}  // namespace

// Read afresh on every call, so newly installed procedures take effect from the next one.
Object_Place_Procedures object_place_procedures{place_among_parts, resolve_place_among_parts};

Ov_Value place_of_deleted_object(const Ov_Object& owner, const Ov_Object& object)
{
    return object_place_procedures.place_of_deleted_object(owner, object);
}

Resolved_Place resolve_object_place(const Ov_Value& place)
{
    return object_place_procedures.resolve_object_place(place);
}
