#include "descriptions/geometry/Reverse_Markers.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "descriptions/geometry/Geometry_Saved_Forms.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Standard_Save_Object.h"

void init_connects()
{
    Add_Geometry_Savers_And_Loaders(Ov_Default_Load_Save_Context);
    if (!Reverse_Marker.Is_Valid())
        Reverse_Marker = ROOT.Create("Reverse_Marker")
                             .Add(REVERSE_OBJECT, Ov_Object())
                             .Add(SAVE_OBJECT_METHOD, Ov_Value(save_reverse_object_method));
}

void cleanup_connects()
{
    if (Reverse_Marker.Is_Valid())
        Reverse_Marker.Destroy();
    Reverse_Marker = Ov_Object();
}

namespace {

// The object's marker when it has one.
Ov_Object Existing_Marker(const Ov_Object& object)
{
    return Ov_Lenient_Object(object, REVERSE_OBJECT);
}

// A new marker of the object, not yet stored in the object.
Ov_Object New_Marker(const Ov_Object& object)
{
    Ov_Object marker = Reverse_Marker.Create();
    marker.Set(REVERSE_OBJECT, object);
    return marker;
}

// The object's marker, made and stored in the object when it has none; its ghost relation
// is left alone.
Ov_Object Marker_Found_Or_Made(const Ov_Object& object)
{
    Ov_Object marker = Existing_Marker(object);
    if (marker.Is_Valid())
        return marker;
    marker = New_Marker(object);
    Ov_Object(object).Set(REVERSE_OBJECT, marker, Ov_SET_MAY_CREATE);
    return marker;
}

}  // namespace

Ov_Object reverse_marker_of(const Ov_Object& object)
{
    // The objects themselves, not what a slot-access layer says they were: a ghost read
    // through a layer would be read as its real object.
    Ov_Context_Scope default_context(&Ov_Default_Context);
    Ov_Object existing = Existing_Marker(object);
    if (existing.Is_Valid())
        return existing;
    Ov_Object marker = New_Marker(object);
    // A ghost whose real object is gone since (or the other way round) pairs with no marker.
    if (has_actual_object(object) && Ov_Lenient_Object(object, ACTUAL_OBJECT).Is_Valid()) {
        Ov_Object actual_marker = Marker_Found_Or_Made(Ov_Lenient_Object(object, ACTUAL_OBJECT));
        marker.Set(ACTUAL_OBJECT, actual_marker, Ov_SET_MAY_CREATE);
        actual_marker.Set(GHOST_OBJECT, marker, Ov_SET_MAY_CREATE);
    } else if (has_ghost_object(object) && Ov_Lenient_Object(object, GHOST_OBJECT).Is_Valid()) {
        Ov_Object ghost_marker = Marker_Found_Or_Made(Ov_Lenient_Object(object, GHOST_OBJECT));
        marker.Set(GHOST_OBJECT, ghost_marker, Ov_SET_MAY_CREATE);
        ghost_marker.Set(ACTUAL_OBJECT, marker, Ov_SET_MAY_CREATE);
    }
    Ov_Object(object).Set(REVERSE_OBJECT, marker, Ov_SET_MAY_CREATE);
    return marker;
}
