#include "events/Object_Locations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

#include "descriptions/Description_Prototypes.h"
#include "events/Owner_Moves.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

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
    for (const Ov_Value& item : Ov_Items_In(group.Get_Without_Error(Ov_GRAPHICAL_PARTS))) {
        Ov_Object part = Ov_Object_In(item);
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

// Mirrors the parts as the move says and puts the group at `to` (one of the move's places).
// A group already there is not written, so a move that stayed in place wakes no demons.
void Put_Group(const Ov_Object& group, const Group_Move& move, const Ov_Inter_Location& to)
{
    if (!group.Is_Valid() || !move.before.Is_Valid() || !to.Is_Valid())
        return;
    if (move.mirror_width != 0)
        Mirror_Parts(group, move.mirror_width, true);
    if (move.mirror_height != 0)
        Mirror_Parts(group, move.mirror_height, false);
    if (!(Ov_Inter_Location(group) == to))
        set_object_location(group, to);
}

// A location relative to the group, taken from where the group stood before the move to
// where it stands now (moved by the difference); any other location as it stands.
Ov_Inter_Location Reframed(const Ov_Inter_Location& location, const Ov_Object& group, const Group_Move& move)
{
    if (!location.Is_Valid() || !move.before.Is_Valid() || !(location.Get_Ref_Obj() == group) ||
        !(move.before.Get_Ref_Obj() == group.Get_Owner()))
        return location;
    Numbers then = Numbers_Of(move.before), now = Numbers_Of(Ov_Inter_Location(group));
    std::int64_t dx = then.n[0] - now.n[0], dy = then.n[1] - now.n[1];
    Numbers p = Numbers_Of(location);
    p.n[0] += dx;
    p.n[1] += dy;
    if (location.Is_As_Line()) {
        p.n[2] += dx;
        p.n[3] += dy;
    }
    Ov_Inter_Location moved = location.Copy();
    moved.Set_Points(Coordinate(p.n[0]), Coordinate(p.n[1]), Coordinate(p.n[2]), Coordinate(p.n[3]), true);
    return moved;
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
    // A text's size is that of its text in its font, which documents do not keep either: a
    // size written over it would stay when the font or the text changes.
    if (!location.Get_Growing() || target.Is_Instance_Of(Ov_Text))
        return;
    if (Ov_Quiet_Int(target, Ov_WIDTH) != n3)
        target.Set(Ov_WIDTH, n3);
    if (Ov_Quiet_Int(target, Ov_HEIGHT) != n4)
        target.Set(Ov_HEIGHT, n4);
}

Ov_Inter_Location apply_location(const Ov_Object& object, const Ov_Inter_Location& location, Group_Move* move)
{
    Group_Move given = move ? *move : Group_Move();
    if (move)
        *move = Group_Move();
    Ov_Inter_Location before(object);
    if (!location.Is_Valid())
        return before;
    Ov_Object top = moved_ancestor(object);
    if (top == object) {
        set_object_location(object, location);
        return before;
    }
    before.Translate_To(top);
    Group_Move made = given.before.Is_Valid() && given.before == Ov_Inter_Location(top)
                          ? given
                          : group_move_for_part(top, location, before);
    move_group(top, made);
    if (move)
        *move = made;
    return before;
}

void resize_group_for_part(const Ov_Object& group, const Ov_Inter_Location& new_part,
                           const Ov_Inter_Location& old_part)
{
    move_group(group, group_move_for_part(group, new_part, old_part));
}

Group_Move group_move_for_part(const Ov_Object& group, const Ov_Inter_Location& new_part,
                               const Ov_Inter_Location& old_part)
{
    Group_Move move;
    if (!group.Is_Valid() || !new_part.Is_Valid() || !old_part.Is_Valid())
        return move;
    move.before = Ov_Inter_Location(group);
    move.after = move.before.Copy();
    Ov_Object system = group.Get_Owner();
    Numbers g = Numbers_Of(move.before);
    Numbers o = Numbers_Of(In_System_Of(old_part, system));
    Numbers n = Numbers_Of(In_System_Of(new_part, system));
    if (new_part.Is_As_Line()) {
        if (o.n[0] == o.n[2] || o.n[1] == o.n[3]) {
            Trouble_Moving_Group();
            return move;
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
            move.mirror_width = Coordinate(g.n[2]);
        }
        if (g.n[3] < 0) {
            g.n[1] += g.n[3];
            g.n[3] = -g.n[3];
            move.mirror_height = Coordinate(g.n[3]);
        }
    } else {
        // A part of no size gives no ratio to scale the group by.
        if (o.n[2] == 0 || o.n[3] == 0) {
            Trouble_Moving_Group();
            return move;
        }
        g.n[0] = n.n[0] - (o.n[0] - g.n[0]) * n.n[2] / o.n[2];
        g.n[1] = n.n[1] - (o.n[1] - g.n[1]) * n.n[3] / o.n[3];
        g.n[2] = g.n[2] * n.n[2] / o.n[2];
        g.n[3] = g.n[3] * n.n[3] / o.n[3];
    }
    move.after.Set_Points(Coordinate(g.n[0]), Coordinate(g.n[1]), Coordinate(g.n[2]), Coordinate(g.n[3]), true);
    return move;
}

void move_group(const Ov_Object& group, const Group_Move& move)
{
    Put_Group(group, move, move.after);
}

void move_group_back(const Ov_Object& group, const Group_Move& move)
{
    Put_Group(group, move, move.before);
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
                            const Ov_Inter_Location& earlier, const Group_Move& move)
{
    if (!ghost.Is_Valid() || !earlier.Is_Valid())
        return;
    Ov_Object top = moved_ancestor(target);
    if (top == target)
        set_object_location(ghost, earlier);
    else
        resize_group_for_part(ghost, Reframed(earlier, top, move), Reframed(current, top, move));
}

bool location_in(const Ov_Value& value, Ov_Inter_Location& location)
{
    location = Ov_Inter_Location();
    // An empty location kept in a slot is a null wrapper (it has no data to wrap): a created
    // object's move starts from one.
    if (!value.Has_Value() || value.Get_Tag() == Ov_NULL_WRAPPER_TAG)
        return true;
    if (!Ov_Inter_Location::Holds_Type(value)) {
        std::cout << "** Error ** action value of the wrong type: " << value << std::endl;
        return false;
    }
    location = Ov_Inter_Location(value);
    return true;
}
