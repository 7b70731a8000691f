#include "graphics/Ov_Coordinates.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"

Ov_Translate_Coordinates_Method::Wrapper generic_translate_coordinates_wrapper(generic_translate_coordinates,
                                                                                "generic_translate_coordinates");
const Ov_Translate_Coordinates_Method generic_translate_coordinates_method(&generic_translate_coordinates_wrapper,
                                                                           generic_translate_coordinates);
Ov_Translate_Coordinates_Method::Wrapper window_translate_coordinates_wrapper(window_translate_coordinates,
                                                                               "window_translate_coordinates");
const Ov_Translate_Coordinates_Method window_translate_coordinates_method(&window_translate_coordinates_wrapper,
                                                                          window_translate_coordinates);

namespace {

// Owners read through a layer that keeps some of them as they were before a regrouping and
// others as they are now can name each other: such a chain runs in a loop and has no common
// owner with anything.
constexpr int Looping = -1;

// How many objects the owner chain holds, the object included, or Looping (owners read
// without dependency: the walks below read them again with one). The loop is found by
// moving a mark to the walk's head at each power of two steps, so that a chain of any depth
// is measured and a loop costs a few times its own length.
int Chain_Length(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return 0;
    Ov_Object mark = object;
    int length = 1;
    int since_mark = 0, next_jump = 1;
    for (Ov_Object link = Ov_Quiet_Owner(object); link.Is_Valid(); link = Ov_Quiet_Owner(link)) {
        if (link == mark)
            return Looping;
        if (++since_mark == next_jump) {
            mark = link;
            next_jump *= 2;
            since_mark = 0;
        }
        ++length;
    }
    return length;
}

Ov_Object Owner_Of(const Ov_Object& object)
{
    return object.Get_Owner(Ov_LENIENT_READ);
}

// Reads the owners from the object up, as a walk up the chain would, at most `longest` of
// them (the quiet reads that measured the chain may see another one than these).
void Read_Rest_Of_Chain(const Ov_Object& object, int longest)
{
    int steps = 0;
    for (Ov_Object link = object; link.Is_Valid() && steps < longest; link = Owner_Of(link))
        ++steps;
}

// Only graphical objects and windows know how to take a point into their owner's system.
bool Can_Translate(const Ov_Object& object)
{
    return object.Is_Valid() && (object.Is_Instance_Of(Ov_Graphical_Object) || object.Is_Instance_Of(Ov_Window));
}

// The object's point (x, y) in its owner's system; `came_from` is the part of the object
// the walk came up from (null at the start).
void Into_Owner(const Ov_Object& object, const Ov_Object& came_from, int& x, int& y)
{
    Ov_Translate_Coordinates_Method translate = object.Get(Ov_TRANSLATE_COORDINATES_METHOD);
    translate(object, came_from, x, y, x, y);
}

// One step up one side of the walk: the point goes into the owner's system (from side) or
// the object's origin in its owner is taken off it (to side).
struct Walk {
    Ov_Object current;
    Ov_Object came_from;

    void Carry_Up(int& x, int& y)
    {
        Into_Owner(current, came_from, x, y);
        Step();
    }
    void Take_Origin_Off(int& x, int& y)
    {
        int origin_x = 0, origin_y = 0;
        Into_Owner(current, came_from, origin_x, origin_y);
        x = Ov_Clamped_Int(std::int64_t{x} - origin_x);
        y = Ov_Clamped_Int(std::int64_t{y} - origin_y);
        Step();
    }
    void Step()
    {
        came_from = current;
        current = Owner_Of(current);
    }
};

}  // namespace

bool Ov_Translate_Coordinates(const Ov_Object& from, int x, int y, const Ov_Object& to, int& out_x, int& out_y)
{
    const int from_chain = Chain_Length(from);
    const int to_chain = Chain_Length(to);
    if (from_chain == Looping || to_chain == Looping) {
        if (from != to)
            return false;
        out_x = x;
        out_y = y;
        return true;
    }
    int from_length = from_chain, to_length = to_chain;
    Walk up_from{from, Ov_Object()};
    Walk up_to{to, Ov_Object()};
    for (; from_length > to_length; --from_length) {
        if (!Can_Translate(up_from.current))
            return false;
        up_from.Carry_Up(x, y);
    }
    for (; to_length > from_length; --to_length) {
        if (!Can_Translate(up_to.current))
            return false;
        up_to.Take_Origin_Off(x, y);
    }
    // The walks read owners with dependency, which may see another chain than the quiet reads
    // that measured it: each goes no further than the chain measured.
    for (int steps = 0; steps < from_length && up_from.current.Is_Valid() && up_to.current.Is_Valid() &&
                        up_from.current != up_to.current;
         ++steps) {
        if (!Can_Translate(up_from.current) || !Can_Translate(up_to.current))
            break;
        up_from.Carry_Up(x, y);
        up_to.Take_Origin_Off(x, y);
    }
    if (up_from.current.Is_Valid() && up_from.current == up_to.current) {
        out_x = x;
        out_y = y;
        return true;
    }
    // The rest of both chains is read all the same: a formula that asked must be recomputed
    // when the objects are put under a common owner.
    Read_Rest_Of_Chain(up_from.current, from_chain);
    Read_Rest_Of_Chain(up_to.current, to_chain);
    return false;
}

void Ov_Translate_Into_Object(const Ov_Object& object, const Ov_Object& reference, int& x, int& y)
{
    if (object == reference)
        return;
    if (reference.Is_Valid() && Owner_Of(object) == reference) {
        x = Ov_Clamped_Int(std::int64_t{x} - Ov_Lenient_Int(object, Ov_LEFT));
        y = Ov_Clamped_Int(std::int64_t{y} - Ov_Lenient_Int(object, Ov_TOP));
        return;
    }
    Ov_Translate_Coordinates(reference, x, y, object, x, y);
}

void generic_translate_coordinates(Ov_Object object, Ov_Object, int x, int y, int& out_x, int& out_y)
{
    out_x = Ov_Clamped_Int(std::int64_t{x} + Ov_Lenient_Int(object, Ov_LEFT));
    out_y = Ov_Clamped_Int(std::int64_t{y} + Ov_Lenient_Int(object, Ov_TOP));
}

void window_translate_coordinates(Ov_Object window, Ov_Object, int x, int y, int& out_x, int& out_y)
{
    std::int64_t left = Ov_Lenient_Int(window, Ov_LEFT);
    std::int64_t top = Ov_Lenient_Int(window, Ov_TOP);
    if (!Ov_Quiet_Owner(window).Is_Instance_Of(Ov_Window)) {
        left += Ov_Lenient_Int(window, Ov_LEFT_BORDER_WIDTH);
        top += Ov_Lenient_Int(window, Ov_TOP_BORDER_WIDTH);
    }
    out_x = Ov_Clamped_Int(x + left);
    out_y = Ov_Clamped_Int(y + top);
}
