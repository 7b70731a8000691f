#include "editor/Object_Place_Values.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Place_Marker.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

bool Is_Delete_Marker(const Ov_Object& object)
{
    return Delete_Marker.Is_Valid() && object.Is_Valid() && object.Is_Instance_Of(Delete_Marker);
}

bool Is_Stand_In(const Ov_Object& object)
{
    return object.Is_Valid() && (has_actual_object(object) || Is_Delete_Marker(object));
}

// [marker, the real object the stand-in names, second].
Ov_Value Place_Of_Stand_In(const Ov_Object& stand_in, const Ov_Object& second)
{
    bool ghost = has_actual_object(stand_in);
    Ov_Slot_Key names = ghost ? ACTUAL_OBJECT : Ov_OPERATES_ON;
    Ov_Value_List place = Ov_List_Of({Ov_Value(ghost ? GHOST_PLACE : DELETE_PLACE),
                                   Ov_Value_Of(Ov_Object_In(stand_in.Get_Without_Error(names))), Ov_Value_Of(second)});
    return Ov_Value_Of(place);
}

// The first Ghost_Group among the owners of the ghost, or the null object.
Ov_Object Ghost_Group_Holding(const Ov_Object& ghost)
{
    if (!ghost.Is_Valid() || !Ghost_Group.Is_Valid())
        return Ov_Object();
    // The search begins at the ghost's owner and goes outward, so the nearest group wins and the
    // ghost itself is not considered.
    for (Ov_Object owner = ghost.Get_Owner(Ov_GET_ERROR_VALUE); owner.Is_Valid();
         owner = owner.Get_Owner(Ov_GET_ERROR_VALUE))
        if (owner.Is_Instance_Of(Ghost_Group))
            return owner;
    return Ov_Object();
}

}  // namespace

Ov_Value editor_place_of_deleted_object(const Ov_Object& owner, const Ov_Object& object)
{
    if (!owner.Is_Valid() || !object.Is_Valid())
        return Ov_Zero_Constant;
    std::vector<Ov_Value> parts = Ov_Items_In(owner.Get_Without_Error(Ov_GRAPHICAL_PARTS));
    std::size_t at = 0;
    while (at < parts.size() && !(Ov_Object_In(parts[at]) == object))
        ++at;
    // One test covers two cases: an object not found leaves the index at the size, and the last
    // part has nothing above it. The object must therefore still be among the parts when this is
    // called.
    if (at + 1 >= parts.size())
        return Ov_Zero_Constant;
    Ov_Object next = Ov_Object_In(parts[at + 1]);
    if (!Is_Stand_In(next))
        return parts[at + 1];
    // With parts A, ghost of B, marker of C, D, the place of A is [GHOST_PLACE, B, D]: the marker
    // is skipped because it too may be replaced before the place is used.
    Ov_Object after;
    for (std::size_t above = at + 2; above < parts.size() && !after.Is_Valid(); ++above)
        if (!Is_Stand_In(Ov_Object_In(parts[above])))
            after = Ov_Object_In(parts[above]);
    return Place_Of_Stand_In(next, after);
}

Resolved_Place editor_resolve_object_place(const Ov_Value& place)
{
    if (Ov_Object::Holds_Type(place)) {
        Ov_Object object(place);
        return {object.Is_Valid() ? object : Ov_Object(), Ov_Object()};
    }
    if (!Ov_Value_List::Holds_Type(place))
        return {};
    Ov_Value_List items(place);
    if (items.Length() < 2 || !Place_Marker::Holds_Type(items.Get_Nth(0)))
        return {};
    Ov_Object object = Ov_Object_In(items.Get_Nth(1));
    Ov_Object second = items.Length() > 2 ? Ov_Object_In(items.Get_Nth(2)) : Ov_Object();
    // An object that is no longer valid is replaced by the null object, so callers get either a
    // valid object or null.
    if (!second.Is_Valid())
        second = Ov_Object();
    if (!object.Is_Valid())
        return {Ov_Object(), second};
    Place_Marker marker = items.Get_Nth(0);
    Ov_Object stand_in;
    if (marker == GHOST_PLACE)
        stand_in = Ghost_Group_Holding(Ov_Object_In(object.Get_Without_Error(GHOST_OBJECT)));
    else if (marker == DELETE_PLACE)
        stand_in = Ov_Object_In(object.Get_Without_Error(MARKER_OBJECT));
    else
        return {Ov_Object(), second};
    return {stand_in.Is_Valid() ? stand_in : object, second};
}

void store_object_places(Ov_Value_List& list)
{
    Ov_Value_List stored = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Ov_Items_In(list)) {
        Ov_Object object = Ov_Object_In(item);
        // The second object is left null because resolve_object_places uses only the first result.
        stored.Add(Is_Stand_In(object) ? Place_Of_Stand_In(object, Ov_Object()) : item);
    }
    list = stored;
}

void resolve_object_places(Ov_Value_List& list)
{
    Ov_Value_List resolved = Ov_Value_List::New_Empty_List();
    // Each item yields exactly one result, null for an object that is gone, so the length and
    // positions of the list are kept.
    for (const Ov_Value& item : Ov_Items_In(list))
        resolved.Add(Ov_Value_Of(editor_resolve_object_place(item).next));
    list = resolved;
}

const Object_Place_Procedures editor_object_place_procedures{editor_place_of_deleted_object,
                                                             editor_resolve_object_place};
