/*
 * Turns a mouse press, and the mouse positions that follow it, into boxes or lines in the
 * coordinates of the object's owner. Ov_Move_Grow_Initial_Location handles the press: it records
 * where the object is in OLD_VALUE and INTERIM_VALUE and, for a where-hit grab, leaves offsets or
 * an attach point on the interactor. Ov_Move_Grow_Compute_Location handles a later position: it
 * translates the point and picks one of the four calc_ functions by GROWING and AS_LINE. The line
 * computations and the where-hit cases read back what the press stored, so the press step has to
 * run first. State passes between the two steps only through the interactor's slots.
 */
#include "interactors/Ov_Move_Grow_Geometry.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Where_Attach.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Errors.h"

namespace {

bool Traced(const Ov_Object& interactor)
{
    return Ov_Inter_Trace_Object_On(interactor);
}

Ov_Move_Grow_Where_Attach Attach_Slot(const Ov_Object& interactor, Ov_Slot_Key key)
{
    return Ov_Move_Grow_Where_Attach(interactor.Get(key, Ov_QUIET_READ));
}

// An attach point the computation cannot use: the interactor is misconfigured.
[[noreturn]] void Bad_Attach(const Ov_Move_Grow_Where_Attach& attach, const char* operation,
                             const Ov_Object& interactor)
{
    std::cerr << "** Orvane_Error: " << "Bad Ov_WHERE_ATTACH " << attach << operation << interactor << std::endl;
    Ov_Object_Abort(interactor, Ov_WHERE_ATTACH);
}

// One coordinate snapped to the grid of that step through the origin. The division
// truncates toward zero, so points before the origin snap differently from those after it.
// Taken in 64 bits so that no coordinate overflows the sum.
int Snapped(int value, int step, int origin)
{
    // Adding half a step before dividing rounds to the nearest grid line. With step 10 and origin
    // 0, 14 gives 19 / 10 = 1 and so 10, and 15 gives 20; but -14 gives -9 / 10 = 0 and so 0, not
    // -10. The step must not be 0, which the caller sees to.
    std::int64_t cells = (std::int64_t(value) + step / 2 - origin) / step;
    return int(origin + step * cells);
}

void Read_Points(const Ov_Inter_Location& location, int& n1, int& n2, int& n3, int& n4)
{
    location.Get_Points(n1, n2, n3, n4);
}

// Sets the location to where the object is: its ends as a line, else its box, in the
// owner's coordinates.
void Set_From_Object(Ov_Inter_Location& location, bool as_line, const Ov_Object& owner, const Ov_Object& object)
{
    // The object's own slots are read without Ov_QUIET_READ here, unlike the slots of the
    // interactor.
    if (as_line)
        location.Set_Location(true, owner, int(object.Get(Ov_X1)), int(object.Get(Ov_Y1)), int(object.Get(Ov_X2)),
                              int(object.Get(Ov_Y2)));
    else
        location.Set_Location(false, owner, int(object.Get(Ov_LEFT)), int(object.Get(Ov_TOP)),
                              int(object.Get(Ov_WIDTH)), int(object.Get(Ov_HEIGHT)));
}

}  // namespace

// [SECTION] Gridding and slots

void Ov_Inter_Grid_Point(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& out_x,
                         int& out_y)
{
    // A valid custom method replaces the grid entirely: GRID_X, GRID_Y and the origins are not
    // looked at after it.
    const Ov_Value& custom = interactor.Get(Ov_GRID_METHOD, Ov_QUIET_READ);
    if (custom.Is_Valid()) {
        Ov_Custom_Gridding_Method method = custom;
        if (Traced(interactor))
            std::cout << "Custom Gridding function " << method << std::endl;
        method(interactor, reference, x, y, out_x, out_y);
        if (Traced(interactor))
            std::cout << "     maps (" << x << "," << y << " to (" << out_x << "," << out_y << ")" << std::endl;
        return;
    }
    int step_x = Ov_Quiet_Int(interactor, Ov_GRID_X);
    // GRID_X alone switches gridding on: when it is 0 the point passes through even if GRID_Y
    // holds a step.
    if (step_x == 0) {
        out_x = x;
        out_y = y;
        return;
    }
    int step_y = Ov_Quiet_Int(interactor, Ov_GRID_Y);
    // Besides giving a square grid, this keeps a 0 step from reaching the division in Snapped.
    if (step_y == 0)
        step_y = step_x;
    out_x = Snapped(x, step_x, Ov_Quiet_Int(interactor, Ov_GRID_ORIGIN_X));
    out_y = Snapped(y, step_y, Ov_Quiet_Int(interactor, Ov_GRID_ORIGIN_Y));
    if (Traced(interactor))
        std::cout << "Gridding maps (" << x << "," << y << " to (" << out_x << "," << out_y << ")" << std::endl;
}

Ov_Inter_Location Ov_Location_In_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_QUIET_READ);
    // The type is tested before the conversion, so a slot holding some other kind of value gives
    // an empty location.
    if (!Ov_Inter_Location::Holds_Type(value))
        return Ov_Inter_Location();
    return Ov_Inter_Location(value);
}

void Ov_Store_Location_In_Slot(const Ov_Object& object, Ov_Slot_Key key, const Ov_Inter_Location& location)
{
    if (!Ov_Inter_Location::Holds_Type(object.Get(key, Ov_QUIET_READ))) {
        // The slot gets a copy, not the caller's data, so later in-place changes to one do not
        // show in the other. Ov_Move_Grow_Initial_Location depends on this to keep OLD_VALUE and
        // INTERIM_VALUE apart.
        Ov_Set_Creating(object, key, Ov_Value(location.Copy().To_Wrapper()));
        return;
    }
    // Another holder (a command registered earlier) may share the data: it keeps its own.
    object.Unshared_Copy(key);
    // The handle is fetched only after the data was made private; one taken earlier could still
    // refer to the shared data and change it for the other holder.
    Ov_Inter_Location held = Ov_Location_In_Slot(object, key);
    held.Copy_Values_From(location);
    // The numbers were changed behind the slot's back, with no Set, so the change has to be
    // announced by hand.
    Ov_Object(object).Note_Changed(key);
}

void Ov_Read_Location_Of_Object(const Ov_Object& object, Ov_Inter_Location& location, bool growing)
{
    // Both must agree on the line form: a box location stays a box even when the object is a line.
    bool as_line = location.Is_As_Line() && Ov_Quiet_Bool(object, Ov_AS_LINE);
    Set_From_Object(location, as_line, object.Get_Owner(Ov_QUIET_READ), object);
    location.Set_Growing(growing);
}

// [SECTION] One interaction

Ov_Inter_Location Ov_Move_Grow_Initial_Location(const Ov_Object& interactor, const Ov_Object& object, int x, int y,
                                                const Ov_Object& window)
{
    // OLD_VALUE keeps its data from one interaction to the next; a command that took it
    // along keeps the old data to itself.
    Ov_Inter_Location location;
    bool fresh = !Ov_Inter_Location::Holds_Type(interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ));
    if (fresh) {
        location = Ov_Inter_Location(false, Ov_Object(), 0, 0, 0, 0);
    } else {
        interactor.Unshared_Copy(Ov_OLD_VALUE);
        location = Ov_Location_In_Slot(interactor, Ov_OLD_VALUE);
    }

    bool growing = Ov_Quiet_Bool(interactor, Ov_GROWING);
    bool as_line = Ov_Quiet_Bool(interactor, Ov_AS_LINE);
    bool where_hit = interactor.Get(Ov_WHERE_ATTACH, Ov_QUIET_READ) == Ov_Value(Ov_ATTACH_WHERE_HIT);
    Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
    // The press arrives in window coordinates, while the location is in the owner's. Only a
    // where-hit grab uses the point, so other attach points skip the translation.
    if (where_hit)
        Ov_Translate_Coordinates(window, x, y, owner, x, y);
    Set_From_Object(location, as_line, owner, object);
    // A line carries the growing flag even when it is only moved, matching what
    // Ov_Move_Grow_Compute_Location sets for it later.
    location.Set_Growing(as_line || growing);
    // This must follow the filling of the location, since the offsets and the attach point are
    // measured against the object's place at the press.
    if (where_hit)
        Ov_Move_Grow_Choose_Attach(interactor, location, x, y, growing);

    // INTERIM_VALUE takes the numbers into data of its own. A drag can then change it at each
    // event while OLD_VALUE keeps the starting ends that calc_line_position and calc_move_line_end
    // measure from.
    Ov_Store_Location_In_Slot(interactor, Ov_INTERIM_VALUE, location);
    // A fresh location goes into the slot itself, without a copy. Otherwise the location already
    // shares the slot's data and was changed in place, so only the announcement is left to do.
    if (fresh)
        Ov_Set_Creating(interactor, Ov_OLD_VALUE, Ov_Value(location.To_Wrapper()));
    else
        Ov_Object(interactor).Note_Changed(Ov_OLD_VALUE);
    // Read back from the slot because the local location shares its data with OLD_VALUE; returning
    // that one would let the caller overwrite the start of the drag.
    return Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE);
}

void Ov_Move_Grow_Choose_Attach(const Ov_Object& interactor, const Ov_Inter_Location& location, int x, int y,
                                bool growing)
{
    // A second handle to the same interactor, through which the offsets are set.
    Ov_Object target = interactor;
    int n1, n2, n3, n4;
    Read_Points(location, n1, n2, n3, n4);
    if (location.Is_As_Line()) {
        if (!growing) {
            // For a moved line the offsets run from end 1 to the press, and calc_line_position
            // subtracts them again.
            target.Set(Ov_X_OFFSET, Ov_Clamped_Int(std::int64_t{x} - n1))
                .Set(Ov_Y_OFFSET, Ov_Clamped_Int(std::int64_t{y} - n2));
            return;
        }
        auto square = [](std::int64_t d) { return d * d; };
        // Squared distances order the two ends just as real distances would, so no square root is
        // needed.
        std::int64_t to_end_1 = square(std::int64_t(n1) - x) + square(std::int64_t(n2) - y);
        std::int64_t to_end_2 = square(std::int64_t(n3) - x) + square(std::int64_t(n4) - y);
        // A press equally far from both ends takes end 2. No offsets are stored for a grown line:
        // calc_move_line_end puts the end at the mouse point itself.
        Ov_Move_Grow_Where_Attach attach = to_end_1 < to_end_2 ? Ov_ATTACH_END_1 : Ov_ATTACH_END_2;
        if (Traced(interactor))
            std::cout << "Calculated attach point for line is endpoint " << attach << std::endl;
        Ov_Set_Creating(interactor, Ov_WHERE_HIT_WHERE_ATTACH, Ov_Value(attach));
        return;
    }
    const std::int64_t left = n1, top = n2, width = n3, height = n4;
    if (!growing) {
        // Offsets for a move are press minus corner and are subtracted later: a box at left 100
        // pressed at 130 stores 30, and a mouse at 150 then puts its left at 120. Offsets for
        // growing, below, have the opposite sign and are added.
        target.Set(Ov_X_OFFSET, Ov_Clamped_Int(x - left)).Set(Ov_Y_OFFSET, Ov_Clamped_Int(y - top));
        return;
    }

    // Which third of the box was hit, in each direction: 0 the west (north) one, 1 the
    // middle, 2 the east (south) one. An east or south grab holds the edge just past the
    // last pixel, so that the first event, before the mouse moves, keeps the size.
    std::int64_t third_x = width / 3, third_y = height / 3;
    int column, row;
    std::int64_t x_offset, y_offset;
    if (x > left + 2 * third_x) {
        column = 2;
        // With left 100 and width 90, a press on the last pixel, 189, stores 1. calc_size then
        // works with 190 and gets 190 - 100 = 90, the width unchanged.
        x_offset = left + width - x;
    } else if (x < left + third_x) {
        column = 0;
        x_offset = left - x;
    } else {
        column = 1;
        // A middle hit leaves this direction alone while the other one grows, so there is nothing
        // to correct for.
        x_offset = 0;
    }
    if (y > top + 2 * third_y) {
        row = 2;
        y_offset = top + height - y;
    } else if (y < top + third_y) {
        row = 0;
        y_offset = top - y;
    } else {
        row = 1;
        y_offset = 0;
    }
    // The first index is the column, so each line of the table lists one column of the box from
    // north to south. The centre entry is NW because a middle grab drags that corner.
    static constexpr Ov_Move_Grow_Where_Attach compass[3][3] = {
        {Ov_ATTACH_NW, Ov_ATTACH_W, Ov_ATTACH_SW},
        {Ov_ATTACH_N, Ov_ATTACH_NW, Ov_ATTACH_S},
        {Ov_ATTACH_NE, Ov_ATTACH_E, Ov_ATTACH_SE},
    };
    Ov_Move_Grow_Where_Attach attach = compass[column][row];
    // Both offsets are still 0 here; left so, the corner would jump to the mouse at the first
    // event.
    if (column == 1 && row == 1) {
        // A grab in the middle drags the top-left corner.
        x_offset = left - x;
        y_offset = top - y;
    }
    if (Traced(interactor))
        std::cout << "Calculated attach point for non-line is " << attach << std::endl;
    // The choice goes into a slot of its own and WHERE_ATTACH keeps its where-hit value, so the
    // next press chooses afresh.
    Ov_Set_Creating(interactor, Ov_WHERE_HIT_WHERE_ATTACH, Ov_Value(attach));
    target.Set(Ov_X_OFFSET, Ov_Clamped_Int(x_offset)).Set(Ov_Y_OFFSET, Ov_Clamped_Int(y_offset));
}

void Ov_Move_Grow_Compute_Location(const Ov_Object& interactor, const Ov_Object& object, int x, int y,
                                   const Ov_Object& window, Ov_Inter_Location& target)
{
    bool growing = Ov_Quiet_Bool(interactor, Ov_GROWING);
    bool as_line = Ov_Quiet_Bool(interactor, Ov_AS_LINE);
    Ov_Object reference = object.Get_Owner(Ov_QUIET_READ);
    // The calc_ functions and the grid expect the point in the owner's coordinates; when the owner
    // is the window itself, it already is.
    if (reference != window) {
        if (Traced(interactor))
            std::cout << "Translating coordinates from " << window << " to " << reference << std::endl;
        Ov_Translate_Coordinates(window, x, y, reference, x, y);
    }
    int n1, n2, n3, n4;
    if (growing && as_line) {
        calc_move_line_end(interactor, reference, x, y, n1, n2, n3, n4);
        target.Set_Location(as_line, reference, n1, n2, n3, n4);
        target.Set_Growing(true);
    } else if (growing) {
        calc_size(interactor, object, reference, x, y, n1, n2, n3, n4);
        target.Set_Location(as_line, reference, n1, n2, n3, n4);
        target.Set_Growing(true);
    } else if (as_line) {
        calc_line_position(interactor, reference, x, y, n1, n2, n3, n4);
        target.Set_Location(true, reference, n1, n2, n3, n4);
        // Set although GROWING is false: a line is flagged this way from the press on.
        target.Set_Growing(true);
    } else {
        // A moved rectangle keeps its size: only left and top belong to the location.
        calc_position(interactor, object, reference, x, y, n1, n2);
        target.Set_Location(false, reference, n1, n2);
    }
}

// [SECTION] The four computations
//
// The object may lie, and the mouse be taken, anywhere in the int range: each computation
// works in 64 bits and keeps the coordinates it gives in the range.

void calc_position(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& reference, int x, int y,
                   int& left, int& top)
{
    Ov_Move_Grow_Where_Attach attach = Attach_Slot(interactor, Ov_WHERE_ATTACH);
    const std::int64_t width = int(object.Get(Ov_WIDTH)), height = int(object.Get(Ov_HEIGHT));
    std::int64_t new_left = 0, new_top = 0;
    // The first switch settles the left edge and the second the top. Where-hit settles both here,
    // and the line ends stop the program here, so the second switch's default is reached by
    // where-hit alone.
    switch (attach.Index()) {
    case Ov_ATTACH_WHERE_HIT.Index():
        new_left = std::int64_t{x} - Ov_Quiet_Int(interactor, Ov_X_OFFSET);
        new_top = std::int64_t{y} - Ov_Quiet_Int(interactor, Ov_Y_OFFSET);
        break;
    case Ov_ATTACH_NW.Index():
    case Ov_ATTACH_SW.Index():
    case Ov_ATTACH_W.Index():
        new_left = x;
        break;
    case Ov_ATTACH_N.Index():
    case Ov_ATTACH_S.Index():
    case Ov_ATTACH_CENTER.Index():
        // Centred on the mouse: x 200 and width 50 give left 175.
        new_left = x - width / 2;
        break;
    case Ov_ATTACH_NE.Index():
    case Ov_ATTACH_E.Index():
    case Ov_ATTACH_SE.Index():
        // The mouse sits on the last pixel inside the box: x 200 and width 50 give left 151, so
        // the box covers 151 to 200.
        new_left = x - width + 1;
        break;
    default:
        Bad_Attach(attach, " for move on inter ", interactor);
    }
    switch (attach.Index()) {
    case Ov_ATTACH_NW.Index():
    case Ov_ATTACH_N.Index():
    case Ov_ATTACH_NE.Index():
        new_top = y;
        break;
    case Ov_ATTACH_E.Index():
    case Ov_ATTACH_W.Index():
    case Ov_ATTACH_CENTER.Index():
        new_top = y - height / 2;
        break;
    case Ov_ATTACH_SE.Index():
    case Ov_ATTACH_S.Index():
    case Ov_ATTACH_SW.Index():
        new_top = y - height + 1;
        break;
    default:  // where hit: set above
        break;
    }
    // Clamping comes first because the grid takes ints. It is the top-left corner that lands on
    // the grid, whichever point the mouse holds.
    Ov_Inter_Grid_Point(interactor, reference, Ov_Clamped_Int(new_left), Ov_Clamped_Int(new_top), left, top);
    if (Traced(interactor))
        std::cout << "    calc_position attach=" << attach << " x,y=(" << x << "," << y << ") out_x,out_y=(" << left
                  << "," << top << ")" << std::endl;
}

void calc_line_position(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& x1, int& y1,
                        int& x2, int& y2)
{
    Ov_Move_Grow_Where_Attach attach = Attach_Slot(interactor, Ov_WHERE_ATTACH);
    int o1, o2, o3, o4;
    Read_Points(Ov_Location_In_Slot(interactor, Ov_OLD_VALUE), o1, o2, o3, o4);
    // The line's extent comes from the start of the drag and not from the previous event, so
    // rounding or clamping at one event does not change its length at the next.
    const std::int64_t dx = std::int64_t{o3} - o1, dy = std::int64_t{o4} - o2;
    switch (attach.Index()) {
    case Ov_ATTACH_WHERE_HIT.Index():
        // Only end 1 is gridded, and end 2 follows by the extent. A line from (10,10) to (40,20)
        // pressed at (15,13) has offsets 5 and 3; a mouse at (65,33) with no grid gives (60,30) to
        // (90,40).
        Ov_Inter_Grid_Point(interactor, reference,
                            Ov_Clamped_Int(std::int64_t{x} - Ov_Quiet_Int(interactor, Ov_X_OFFSET)),
                            Ov_Clamped_Int(std::int64_t{y} - Ov_Quiet_Int(interactor, Ov_Y_OFFSET)), x1, y1);
        x2 = Ov_Clamped_Int(x1 + dx);
        y2 = Ov_Clamped_Int(y1 + dy);
        break;
    case Ov_ATTACH_END_1.Index():
        Ov_Inter_Grid_Point(interactor, reference, x, y, x1, y1);
        x2 = Ov_Clamped_Int(x1 + dx);
        y2 = Ov_Clamped_Int(y1 + dy);
        break;
    case Ov_ATTACH_END_2.Index():
        // Here end 2 is the gridded one and end 1 is worked out backwards from it, so end 1 may
        // lie off the grid.
        Ov_Inter_Grid_Point(interactor, reference, x, y, x2, y2);
        x1 = Ov_Clamped_Int(x2 - dx);
        y1 = Ov_Clamped_Int(y2 - dy);
        break;
    default:
        std::cerr << "** Orvane Error: Bad Ov_WHERE_ATTACH " << attach << " for move on inter " << interactor
                  << std::endl;
        Ov_Fatal_Error();
    }
    if (Traced(interactor))
        std::cout << "    calc_line_position attach=" << attach << " x,y=(" << x << "," << y
                  << ") out_x,out_y,out_x2,out_y2=(" << x1 << "," << y1 << "," << x2 << "," << y2 << ")"
                  << std::endl;
}

void calc_size(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& reference, int x, int y,
               int& left, int& top, int& width, int& height)
{
    Ov_Move_Grow_Where_Attach attach = Attach_Slot(interactor, Ov_WHERE_ATTACH);
    if (attach == Ov_ATTACH_WHERE_HIT) {
        // The compass point and offsets chosen at the press take over. The offsets turn the mouse
        // position into the position of the edge held; a fixed attach point uses none.
        attach = Attach_Slot(interactor, Ov_WHERE_HIT_WHERE_ATTACH);
        x = Ov_Clamped_Int(std::int64_t{x} + Ov_Quiet_Int(interactor, Ov_X_OFFSET));
        y = Ov_Clamped_Int(std::int64_t{y} + Ov_Quiet_Int(interactor, Ov_Y_OFFSET));
    }
    // Gridding after the offsets snaps the edge and not the mouse. Passing x and y as both input
    // and output works because the inputs are taken by value.
    Ov_Inter_Grid_Point(interactor, reference, x, y, x, y);
    const std::int64_t old_left = int(object.Get(Ov_LEFT)), old_top = int(object.Get(Ov_TOP));
    const std::int64_t old_width = int(object.Get(Ov_WIDTH)), old_height = int(object.Get(Ov_HEIGHT));
    // One past the last pixel on each axis: these are the edges that stay put when the west or
    // north side is dragged.
    const std::int64_t right = old_left + old_width, bottom = old_top + old_height;
    const std::int64_t min_width = Ov_Quiet_Int(interactor, Ov_MINIMUM_WIDTH);
    const std::int64_t min_height = Ov_Quiet_Int(interactor, Ov_MINIMUM_HEIGHT);

    std::int64_t new_left = 0, new_top = 0, new_width = 0, new_height = 0;
    switch (attach.Index()) {
    case Ov_ATTACH_NW.Index():
    case Ov_ATTACH_SW.Index():
    case Ov_ATTACH_W.Index():
        // The right edge stays, so hitting the minimum stops the left edge. With right 190 and
        // minimum 20, x 150 gives left 150 and width 40, while x 180 gives left 170 and width 20.
        new_left = right - x > min_width ? x : right - min_width;
        new_width = right - new_left;
        break;
    case Ov_ATTACH_N.Index():
    case Ov_ATTACH_S.Index():
        new_left = old_left;
        new_width = old_width;
        break;
    case Ov_ATTACH_NE.Index():
    case Ov_ATTACH_E.Index():
    case Ov_ATTACH_SE.Index():
        new_left = old_left;
        // The left edge stays and only the width is limited: with left 100 and minimum 20, x 190
        // gives 90 and x 105 gives 20.
        new_width = x - old_left < min_width ? min_width : x - old_left;
        break;
    default:
        // CENTER and the line ends stop the program here, which is why the second switch can take
        // its default as the south edge.
        Bad_Attach(attach, " for grow on inter ", interactor);
    }
    switch (attach.Index()) {
    case Ov_ATTACH_NW.Index():
    case Ov_ATTACH_N.Index():
    case Ov_ATTACH_NE.Index():
        // The same rule as for the west edge: the bottom stays and the top stops at the minimum
        // height.
        new_top = bottom - y > min_height ? y : bottom - min_height;
        new_height = bottom - new_top;
        break;
    case Ov_ATTACH_E.Index():
    case Ov_ATTACH_W.Index():
        new_top = old_top;
        new_height = old_height;
        break;
    default:  // the south edge; no other point gets here
        new_top = old_top;
        new_height = y - old_top < min_height ? min_height : y - old_top;
        break;
    }
    left = Ov_Clamped_Int(new_left);
    top = Ov_Clamped_Int(new_top);
    width = Ov_Clamped_Int(new_width);
    height = Ov_Clamped_Int(new_height);
    if (Traced(interactor))
        std::cout << "    calc_size attach=" << attach << " x,y=(" << x << "," << y << ") out x,y,width,height=("
                  << left << "," << top << "," << width << "," << height << ")" << std::endl;
}

void calc_move_line_end(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& x1, int& y1,
                        int& x2, int& y2)
{
    Ov_Move_Grow_Where_Attach attach = Attach_Slot(interactor, Ov_WHERE_ATTACH);
    if (attach == Ov_ATTACH_WHERE_HIT)
        attach = Attach_Slot(interactor, Ov_WHERE_HIT_WHERE_ATTACH);
    // The dragged end is snapped here, before the minimum length is applied, so an end pushed out
    // by that minimum may lie off the grid.
    Ov_Inter_Grid_Point(interactor, reference, x, y, x, y);
    if (attach != Ov_ATTACH_END_1 && attach != Ov_ATTACH_END_2)
        Bad_Attach(attach, " for move line end on inter ", interactor);
    bool first = attach == Ov_ATTACH_END_1;
    int o1, o2, o3, o4;
    Read_Points(Ov_Location_In_Slot(interactor, Ov_OLD_VALUE), o1, o2, o3, o4);
    // The end not held comes from OLD_VALUE, so it stays where it was at the press throughout the
    // drag.
    int fixed_x = first ? o3 : o1, fixed_y = first ? o4 : o2;
    int moving_x = x, moving_y = y;
    int min_length = Ov_Quiet_Int(interactor, Ov_MINIMUM_LENGTH);
    // A minimum length of 0, which a missing slot also reads as, leaves the end at the gridded
    // mouse point.
    if (min_length > 0) {
        std::int64_t dx = std::int64_t(x) - fixed_x, dy = std::int64_t(y) - fixed_y;
        // The squares are taken in double because differences between far int coordinates can be
        // too large to square in 64 bits.
        double distance = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
        if (distance == 0) {
            // No direction to keep: the end goes off diagonally.
            moving_x = Ov_Clamped_Int(x + min_length / std::numbers::sqrt2);
            moving_y = Ov_Clamped_Int(y + min_length / std::numbers::sqrt2);
        } else if (distance < min_length) {
            // Below the minimum length each part is shorter than it, so the quotients fit.
            moving_x = Ov_Clamped_Int(fixed_x + std::int64_t(double(dx * min_length) / distance));
            moving_y = Ov_Clamped_Int(fixed_y + std::int64_t(double(dy * min_length) / distance));
        }
    }
    // The ends go back in their own order, so that end 1 remains end 1 whichever one was dragged.
    if (first) {
        x1 = moving_x, y1 = moving_y, x2 = fixed_x, y2 = fixed_y;
    } else {
        x1 = fixed_x, y1 = fixed_y, x2 = moving_x, y2 = moving_y;
    }
    if (Traced(interactor))
        std::cout << "    calc_move_line_end attach=" << attach << " x,y=(" << x << "," << y
                  << ") out x1,y1,x2,y2=(" << x1 << "," << y1 << "," << x2 << "," << y2 << ")" << std::endl;
}
