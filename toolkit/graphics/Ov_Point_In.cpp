#include "graphics/Ov_Point_In.h"

#include <vector>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Laid_Out_Line_internal.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Spare_Vector.h"
#include "objects/Ov_Value_List.h"

Ov_Point_In_Method::Wrapper generic_point_in_obj_wrapper(generic_point_in_obj, "generic_point_in_obj");
const Ov_Point_In_Method generic_point_in_obj_method(&generic_point_in_obj_wrapper, generic_point_in_obj);
Ov_Point_In_Or_Self_Method::Wrapper generic_point_in_part_wrapper(generic_point_in_part, "generic_point_in_part");
const Ov_Point_In_Or_Self_Method generic_point_in_part_method(&generic_point_in_part_wrapper, generic_point_in_part);
Ov_Point_In_Or_Self_Method::Wrapper generic_point_in_leaf_wrapper(generic_point_in_leaf, "generic_point_in_leaf");
const Ov_Point_In_Or_Self_Method generic_point_in_leaf_method(&generic_point_in_leaf_wrapper, generic_point_in_leaf);
Ov_Point_In_Or_Self_Method::Wrapper ov_group_point_in_part_wrapper(ov_group_point_in_part, "ov_group_point_in_part");
const Ov_Point_In_Or_Self_Method ov_group_point_in_part_method(&ov_group_point_in_part_wrapper,
                                                               ov_group_point_in_part);
Ov_Point_In_Or_Self_Method::Wrapper ov_group_point_in_leaf_wrapper(ov_group_point_in_leaf, "ov_group_point_in_leaf");
const Ov_Point_In_Or_Self_Method ov_group_point_in_leaf_method(&ov_group_point_in_leaf_wrapper,
                                                               ov_group_point_in_leaf);
Ov_Point_In_Or_Self_Method::Wrapper screen_point_in_part_wrapper(screen_point_in_part, "screen_point_in_part");
const Ov_Point_In_Or_Self_Method screen_point_in_part_method(&screen_point_in_part_wrapper, screen_point_in_part);
Ov_Point_In_Or_Self_Method::Wrapper screen_point_in_leaf_wrapper(screen_point_in_leaf, "screen_point_in_leaf");
const Ov_Point_In_Or_Self_Method screen_point_in_leaf_method(&screen_point_in_leaf_wrapper, screen_point_in_leaf);

namespace {

// The graphical parts of a window or group, a handle of its own on the list: a point-in
// method that restacks or removes parts while the list is walked changes a copy of it (the
// owner's list is made private before any change), so the walk goes on over the parts as
// they stood.
Ov_Value_List Graphical_Parts_Of(const Ov_Object& group)
{
    const Ov_Value& value = group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

// The parts of the screen, the most recently added first, taken before any of them is
// asked: a point-in method that adds or removes windows does not disturb the walk.
std::vector<Ov_Object> Parts_Of(const Ov_Object& screen)
{
    std::vector<Ov_Object> parts;
    Ov_Part_Iterator iterator(screen);
    for (iterator.Start(); !iterator.Past_Last(); iterator.Next())
        parts.push_back(iterator.Get());
    return parts;
}

bool Pretends_To_Be_Leaf(const Ov_Object& object)
{
    return object.Get(Ov_PRETEND_TO_BE_LEAF, Ov_LENIENT_READ).Is_Valid();
}

// What a window or group that no part of answers: itself when wanted.
Ov_Object Self_Unless_Unwanted(const Ov_Object& group, bool want_self, bool want_groups)
{
    if (!want_self || (!want_groups && Ov_Is_Group_With_Parts(group)))
        return Ov_Object();
    return group;
}

// The method an object keeps in the slot; an empty method when it keeps none (a miss).
template <typename Method>
Method Method_In(const Ov_Object& object, Ov_Slot_Key key)
{
    return Method(object.Get(key, Ov_LENIENT_READ));
}

// [SECTION] Items laid out in one line
//
// Along the line of a map laid out in one line, the visible items' spans follow each other
// without overlapping, so only the item whose span holds the point can be hit: it is found
// by halving the list instead of by asking every item. The items are the map's item
// prototype's instances, hit inside their box (generic_point_in_obj); a map whose items may
// be hit otherwise is searched from the top down as any group is.

bool Hit_In_Its_Box(const Ov_Object& object)
{
    Ov_Point_In_Method point_in = Method_In<Ov_Point_In_Method>(object, Ov_POINT_IN_OBJ_METHOD);
    return point_in.Get_Wrapper() == generic_point_in_obj_method.Get_Wrapper();
}

const Ov_Line_Axis* Line_Of_Items_Hit_In_Their_Box(const Ov_Object& group)
{
    const Ov_Line_Axis* axis = Ov_Laid_Out_Line(group);
    if (!axis)
        return nullptr;
    Ov_Object prototype = Ov_Quiet_Object(group, Ov_ITEM_PROTOTYPE);
    return prototype.Is_Valid() && Hit_In_Its_Box(prototype) ? axis : nullptr;
}

enum class Line_Search { Found, Missed, Cannot_Tell };

// The item whose span along the axis holds `along` (in the map's system): the last one
// that starts at or before it. Cannot tell when an item probed is not a visible object
// hit in its box (an invisible item keeps whatever place it had).
Line_Search Find_In_Line(const Ov_Value_List& parts, const Ov_Line_Axis& axis, int along, Ov_Object& found)
{
    Ov_Spare_Vector<const Ov_Value*> items;
    Ov_Value_List walk = parts;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        items->push_back(&walk.Get());
    int low = 0, high = int(items->size());  // the answer lies in [low - 1, high)
    while (low < high) {
        int middle = low + (high - low) / 2;
        Ov_Object item = Ov_Object_In(*(*items)[std::size_t(middle)]);
        if (!item.Is_Valid() || !Ov_Lenient_Bool(item, Ov_VISIBLE) || !Hit_In_Its_Box(item))
            return Line_Search::Cannot_Tell;
        if (Ov_Lenient_Int(item, axis.position) <= along)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0)
        return Line_Search::Missed;
    found = Ov_Object_In(*(*items)[std::size_t(low - 1)]);
    if (!Ov_Lenient_Bool(found, Ov_VISIBLE) || !Hit_In_Its_Box(found))
        return Line_Search::Cannot_Tell;
    return Line_Search::Found;
}

}  // namespace

Ov_Object Ov_Point_In_Obj(const Ov_Object& object, int x, int y, const Ov_Object& reference)
{
    Ov_Point_In_Method point_in = Method_In<Ov_Point_In_Method>(object, Ov_POINT_IN_OBJ_METHOD);
    return point_in.Is_Valid() ? point_in(object, x, y, reference) : Ov_Object();
}

bool Ov_Point_Misses_Box(const Ov_Object& object, int x, int y, const Ov_Object& reference)
{
    return Hit_In_Its_Box(object) && !generic_point_in_obj(object, x, y, reference).Is_Valid();
}

Ov_Object Ov_Point_In_Part(const Ov_Object& object, int x, int y, const Ov_Object& reference, bool want_self,
                           bool want_groups)
{
    Ov_Point_In_Or_Self_Method point_in = Method_In<Ov_Point_In_Or_Self_Method>(object, Ov_POINT_IN_PART_METHOD);
    return point_in.Is_Valid() ? point_in(object, x, y, reference, want_self, want_groups) : Ov_Object();
}

Ov_Object Ov_Point_In_Leaf(const Ov_Object& object, int x, int y, const Ov_Object& reference, bool want_self,
                           bool want_groups)
{
    Ov_Point_In_Or_Self_Method point_in = Method_In<Ov_Point_In_Or_Self_Method>(object, Ov_POINT_IN_LEAF_METHOD);
    return point_in.Is_Valid() ? point_in(object, x, y, reference, want_self, want_groups) : Ov_Object();
}

bool Ov_Point_In_All_Owners(const Ov_Object& object, int x, int y, const Ov_Object& reference)
{
    if (object.Is_Instance_Of(Ov_Screen))
        return true;
    if (!reference.Is_Valid() || !object.Is_Part_Of(reference))
        return false;
    // The owners between the object and the reference, the reference itself left out.
    if (object == reference)
        return true;
    for (Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ); owner.Is_Valid();
         owner = owner.Get_Owner(Ov_LENIENT_READ)) {
        if (owner == reference)
            return true;
        if (!Ov_Point_In_Obj(owner, x, y, reference).Is_Valid())
            return false;
    }
    return false;
}

bool Ov_Is_Group_With_Parts(const Ov_Object& object)
{
    if (!object.Is_Valid() || !(object.Is_Instance_Of(Ov_Group) || object.Is_Instance_Of(Ov_Map)))
        return false;
    return !Pretends_To_Be_Leaf(object);
}

Ov_Object generic_point_in_obj(Ov_Object object, int x, int y, Ov_Object reference)
{
    if (!object.Get(Ov_VISIBLE, Ov_LENIENT_READ).Is_Valid())
        return Ov_Object();
    Ov_Translate_Into_Object(object, reference, x, y);
    if (x >= 0 && x < Ov_Lenient_Int(object, Ov_WIDTH) && y >= 0 && y < Ov_Lenient_Int(object, Ov_HEIGHT))
        return object;
    return Ov_Object();
}

Ov_Object generic_point_in_part(Ov_Object object, int x, int y, Ov_Object reference, bool want_self,
                                bool want_groups)
{
    if (want_self && (want_groups || !Ov_Is_Group_With_Parts(object)))
        return Ov_Point_In_Obj(object, x, y, reference);
    return Ov_Object();
}

Ov_Object generic_point_in_leaf(Ov_Object object, int x, int y, Ov_Object reference, bool, bool want_groups)
{
    if (!want_groups && Ov_Is_Group_With_Parts(object))
        return Ov_Object();
    return Ov_Point_In_Obj(object, x, y, reference);
}

Ov_Object ov_group_point_in_part(Ov_Object group, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups)
{
    Ov_Translate_Into_Object(group, reference, x, y);
    if (!Ov_Point_In_Obj(group, x, y, group).Is_Valid())
        return Ov_Object();
    Ov_Value_List parts = Graphical_Parts_Of(group);
    if (const Ov_Line_Axis* axis = Line_Of_Items_Hit_In_Their_Box(group)) {
        Ov_Object item;
        switch (Find_In_Line(parts, *axis, axis->position == Ov_TOP ? y : x, item)) {
        case Line_Search::Found:
            if ((want_groups || !Ov_Is_Group_With_Parts(item)) && Ov_Point_In_Obj(item, x, y, group).Is_Valid())
                return item;
            return Self_Unless_Unwanted(group, want_self, want_groups);
        case Line_Search::Missed:
            return Self_Unless_Unwanted(group, want_self, want_groups);
        case Line_Search::Cannot_Tell:
            break;
        }
    }
    for (parts.End(); !parts.Past_First(); parts.Prev()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if ((want_groups || !Ov_Is_Group_With_Parts(part)) && Ov_Point_In_Obj(part, x, y, group).Is_Valid())
            return part;
    }
    return Self_Unless_Unwanted(group, want_self, want_groups);
}

Ov_Object ov_group_point_in_leaf(Ov_Object group, int x, int y, Ov_Object reference, bool want_self,
                                 bool want_groups)
{
    Ov_Translate_Into_Object(group, reference, x, y);
    if (!Ov_Point_In_Obj(group, x, y, group).Is_Valid())
        return Ov_Object();
    if (Pretends_To_Be_Leaf(group))
        return group;
    Ov_Value_List parts = Graphical_Parts_Of(group);
    for (parts.End(); !parts.Past_First(); parts.Prev()) {
        Ov_Object hit = Ov_Point_In_Leaf(Ov_Object_In(parts.Get()), x, y, group, want_self, want_groups);
        if (hit.Is_Valid())
            return hit;
    }
    return Self_Unless_Unwanted(group, want_self, want_groups);
}

Ov_Object screen_point_in_part(Ov_Object screen, int x, int y, Ov_Object reference, bool want_self,
                               bool want_groups)
{
    if (!want_groups)
        return Ov_Object();
    Ov_Translate_Into_Object(screen, reference, x, y);
    if (!Ov_Point_In_Obj(screen, x, y, screen).Is_Valid())
        return Ov_Object();
    for (const Ov_Object& part : Parts_Of(screen))
        if (Ov_Point_In_Obj(part, x, y, screen).Is_Valid())
            return part;
    return want_self ? screen : Ov_Object();
}

Ov_Object screen_point_in_leaf(Ov_Object screen, int x, int y, Ov_Object reference, bool want_self,
                               bool want_groups)
{
    Ov_Translate_Into_Object(screen, reference, x, y);
    if (!Ov_Point_In_Obj(screen, x, y, screen).Is_Valid())
        return Ov_Object();
    for (const Ov_Object& part : Parts_Of(screen)) {
        Ov_Object hit = Ov_Point_In_Leaf(part, x, y, screen, want_self, want_groups);
        if (hit.Is_Valid())
            return hit;
    }
    return want_self && want_groups ? screen : Ov_Object();
}
