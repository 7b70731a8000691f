/*
 * Answers whether objects an interaction depends on were destroyed or have left their window. The
 * slot test reads a value quietly and passes it to the value test, which checks one object or
 * walks a list; the interactor test combines these with the stricter check on the start object.
 */
#include "interactors/Ov_Inter_Lost_Objects.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace {

bool Is_Destroyed_Object(const Ov_Value& value)
{
    return Ov_Inter_Is_Destroyed(Ov_Object_In(value));
}

}  // namespace

bool Ov_Inter_Holds_Destroyed_Object(const Ov_Value& value)
{
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return Is_Destroyed_Object(value);
    // The list's own members, not its current item: a handle of its own walks it.
    Ov_Value_List members(value);
    for (members.Start(); !members.Past_Last(); members.Next())
        if (Is_Destroyed_Object(members.Get()))
            return true;
    return false;
}

bool Ov_Inter_Slot_Holds_Destroyed_Object(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Inter_Holds_Destroyed_Object(object.Get(key, Ov_QUIET_READ));
}

bool Ov_Inter_Is_Gone(const Ov_Object& object)
{
    if (Ov_Inter_Is_Destroyed(object))
        return true;
    // Null gives false here, and an object that is not graphical counts as gone only once
    // destroyed. A live graphical object is gone as soon as its WINDOW slot yields no valid
    // object.
    return object.Is_Valid() && Ov_Graphical_Object.Is_Valid() && object.Is_Instance_Of(Ov_Graphical_Object) &&
           !Ov_Quiet_Object(object, Ov_WINDOW).Is_Valid();
}

bool Ov_Inter_Lost_Its_Objects(const Ov_Object& interactor)
{
    return Ov_Inter_Is_Gone(Ov_Quiet_Object(interactor, Ov_START_OBJECT)) ||
           Ov_Inter_Slot_Holds_Destroyed_Object(interactor, Ov_FEEDBACK_OBJECT) ||
           Ov_Inter_Slot_Holds_Destroyed_Object(interactor, Ov_WINDOW);
}
