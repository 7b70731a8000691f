#include "events/Object_Locations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reads_internal.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Reads_internal.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

using namespace description_reads;

namespace {

// The group arithmetic is done in 64 bits; the results are clamped into a coordinate.
std::int32_t Coordinate(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Truncation toward zero of a scaled offset, clamped before it is made an integer.
std::int64_t Truncated(double value)
{
    constexpr double limit = 4.0e18;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

struct Numbers {
    std::int64_t n[4];
};

Numbers Numbers_Of(const Ov_Inter_Location& location)
{
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    location.Get_Points(n1, n2, n3, n4);
    return {{n1, n2, n3, n4}};
}

// A copy of the location in the coordinates of the reference object (left as it stands
// when there is no reference, or the translation finds no common owner).
Ov_Inter_Location In_System_Of(const Ov_Inter_Location& location, const Ov_Object& reference)
{
    Ov_Inter_Location copy = location.Copy();
    if (reference.Is_Valid() && copy.Get_Ref_Obj().Is_Valid())
        copy.Translate_To(reference);
    return copy;
}

void Mirror_Parts(const Ov_Object& group, std::int64_t size, bool horizontally)
{
    for (const Ov_Value& item : Items_In(group.Get_Without_Error(Ov_GRAPHICAL_PARTS))) {
        Ov_Object part = Object_In(item);
        if (!part.Is_Valid())
            continue;
        Ov_Inter_Location location(part);
        Numbers p = Numbers_Of(location);
        int first = horizontally ? 0 : 1;
        if (location.Is_As_Line()) {
            p.n[first] = size - p.n[first];
            p.n[first + 2] = size - p.n[first + 2];
        } else {
            p.n[first] = size - p.n[first] - p.n[first + 2];
            if (Is_Instance_Of_Prototype(part, Ov_Group))
                Mirror_Parts(part, p.n[first + 2], horizontally);
        }
        location.Set_Points(Coordinate(p.n[0]), Coordinate(p.n[1]), Coordinate(p.n[2]), Coordinate(p.n[3]), true);
        set_object_location(part, location);
    }
}

void Trouble_Moving_Group()
{
    std::cout << "trouble moving group" << std::endl;
}

}  // namespace

void set_object_location(const Ov_Object& object, const Ov_Inter_Location& location)
{
    if (!object.Is_Valid() || !location.Is_Valid())
        return;
    Ov_Object target = object;
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    location.Get_Points(n1, n2, n3, n4);
    if (location.Is_As_Line()) {
        target.Set(Ov_X1, n1).Set(Ov_Y1, n2).Set(Ov_X2, n3).Set(Ov_Y2, n4);
        return;
    }
    target.Set(Ov_LEFT, n1).Set(Ov_TOP, n2);
    if (!location.Get_Growing())
        return;
    if (Ov_Quiet_Int(target, Ov_WIDTH) != n3)
        target.Set(Ov_WIDTH, n3);
    if (Ov_Quiet_Int(target, Ov_HEIGHT) != n4)
        target.Set(Ov_HEIGHT, n4);
}

Ov_Inter_Location apply_location(const Ov_Object& object, const Ov_Inter_Location& location)
{
    Ov_Inter_Location before(object);
    if (!location.Is_Valid())
        return before;
    Ov_Object top = moved_ancestor(object);
    if (top == object) {
        set_object_location(object, location);
        return before;
    }
    before.Translate_To(top);
    resize_group_for_part(top, location, before);
    return before;
}

void resize_group_for_part(const Ov_Object& group, const Ov_Inter_Location& new_part,
                           const Ov_Inter_Location& old_part)
{
    if (!group.Is_Valid() || !new_part.Is_Valid() || !old_part.Is_Valid())
        return;
    Ov_Inter_Location location(group);
    Ov_Object system = group.Get_Owner();
    Numbers g = Numbers_Of(location);
    Numbers o = Numbers_Of(In_System_Of(old_part, system));
    Numbers n = Numbers_Of(In_System_Of(new_part, system));
    bool mirror_x = false, mirror_y = false;
    if (new_part.Is_As_Line()) {
        if (o.n[0] == o.n[2] || o.n[1] == o.n[3]) {
            Trouble_Moving_Group();
            return;
        }
        double sx = double(n.n[2] - n.n[0]) / double(o.n[2] - o.n[0]);
        double sy = double(n.n[3] - n.n[1]) / double(o.n[3] - o.n[1]);
        g.n[0] = n.n[0] - Truncated(double(o.n[0] - g.n[0]) * sx);
        g.n[1] = n.n[1] - Truncated(double(o.n[1] - g.n[1]) * sy);
        g.n[2] = Truncated(sx * double(g.n[2]));
        g.n[3] = Truncated(sy * double(g.n[3]));
        if (g.n[2] < 0) {
            g.n[0] += g.n[2];
            g.n[2] = -g.n[2];
            mirror_x = true;
        }
        if (g.n[3] < 0) {
            g.n[1] += g.n[3];
            g.n[3] = -g.n[3];
            mirror_y = true;
        }
    } else {
        // A part of no size gives no ratio to scale the group by.
        if (o.n[2] == 0 || o.n[3] == 0) {
            Trouble_Moving_Group();
            return;
        }
        g.n[0] = n.n[0] - (o.n[0] - g.n[0]) * n.n[2] / o.n[2];
        g.n[1] = n.n[1] - (o.n[1] - g.n[1]) * n.n[3] / o.n[3];
        g.n[2] = g.n[2] * n.n[2] / o.n[2];
        g.n[3] = g.n[3] * n.n[3] / o.n[3];
    }
    if (mirror_x)
        Mirror_Parts(group, g.n[2], true);
    if (mirror_y)
        Mirror_Parts(group, g.n[3], false);
    location.Set_Points(Coordinate(g.n[0]), Coordinate(g.n[1]), Coordinate(g.n[2]), Coordinate(g.n[3]), true);
    set_object_location(group, location);
}

void restore_location(const Ov_Object& object, const Ov_Inter_Location& current, const Ov_Inter_Location& target)
{
    if (!object.Is_Valid() || !target.Is_Valid())
        return;
    Ov_Object top = moved_ancestor(object);
    if (top == object)
        set_object_location(object, target);
    else
        resize_group_for_part(top, target, current);
}

void restore_ghost_location(const Ov_Object& ghost, const Ov_Object& target, const Ov_Inter_Location& current,
                            const Ov_Inter_Location& earlier)
{
    if (!ghost.Is_Valid() || !earlier.Is_Valid())
        return;
    if (moved_ancestor(target) == target)
        set_object_location(ghost, earlier);
    else
        resize_group_for_part(ghost, earlier, current);
}

bool location_in(const Ov_Value& value, Ov_Inter_Location& location)
{
    location = Ov_Inter_Location();
    if (!value.Has_Value())
        return true;
    if (!Ov_Inter_Location::Holds_Type(value)) {
        std::cout << "** Error ** action value of the wrong type: " << value << std::endl;
        return false;
    }
    location = Ov_Inter_Location(value);
    return true;
}
