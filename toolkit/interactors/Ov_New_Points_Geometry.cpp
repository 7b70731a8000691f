/*
 * Turns a mouse position into the numbers of a rectangle or a line and writes them into a
 * location. Ov_New_Points_Compute_Location first brings the point into the coordinates of the
 * first point, then lets one of the two shape functions do the arithmetic. The fixed end is
 * remembered differently: a rectangle keeps it in FIRST_X and FIRST_Y, a line rereads it from
 * INTERIM_VALUE. A first-point call must therefore come before later ones.
 */
#include "interactors/Ov_New_Points_Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "graphics/Ov_Coordinates.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Geometry.h"

namespace {

void Trace_Too_Small(const Ov_Object& interactor, const char* line)
{
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << line << std::endl;
}

}  // namespace

bool Ov_New_Points_Rectangle_Points(const Ov_Object& interactor, bool first, int x, int y, int& left, int& top,
                                    int& width, int& height)
{
    int min_width = Ov_Quiet_Int(interactor, Ov_MINIMUM_WIDTH);
    int min_height = Ov_Quiet_Int(interactor, Ov_MINIMUM_HEIGHT);
    bool refuse = Ov_Quiet_Bool(interactor, Ov_ABORT_IF_TOO_SMALL);
    bool too_small = false;
    if (first) {
        left = x;
        top = y;
        Ov_Set_Creating(interactor, Ov_FIRST_X, x);
        Ov_Set_Creating(interactor, Ov_FIRST_Y, y);
        width = min_width;
        height = min_height;
        too_small = refuse && (min_width != 0 || min_height != 0);
    } else {
        int first_x = Ov_Quiet_Int(interactor, Ov_FIRST_X);
        int first_y = Ov_Quiet_Int(interactor, Ov_FIRST_Y);
        bool flip = Ov_Quiet_Bool(interactor, Ov_FLIP_IF_CHANGE_SIDES);
        // Without flipping, a drag to the left gives a negative width: from 100 to 60 it is -40,
        // which is below even a minimum of 0.
        width = flip ? std::abs(x - first_x) : x - first_x;
        height = flip ? std::abs(y - first_y) : y - first_y;
        if (refuse) {
            too_small = width < min_width || height < min_height;
        } else {
            width = std::max(width, min_width);
            height = std::max(height, min_height);
        }
        // A flipped shape is measured back from the first corner, so enlarging never moves that
        // corner. From x 100 to 60 the width is 40 and left is 60; with a minimum of 50 the width
        // is 50 and left is 50.
        left = flip && x < first_x ? first_x - width : first_x;
        top = flip && y < first_y ? first_y - height : first_y;
    }
    if (too_small)
        Trace_Too_Small(interactor, "-- rectangle too small");
    return too_small;
}

bool Ov_New_Points_Line_Points(const Ov_Object& interactor, bool first, int x, int y, int& x1, int& y1, int& x2,
                               int& y2)
{
    int min_length = Ov_Quiet_Int(interactor, Ov_MINIMUM_LENGTH);
    bool refuse = Ov_Quiet_Bool(interactor, Ov_ABORT_IF_TOO_SMALL);
    bool too_small = false;
    if (first) {
        x1 = x;
        y1 = y;
        x2 = x + min_length;
        y2 = y;
        too_small = refuse && min_length != 0;
    } else {
        // The mouse stands in for the first end when INTERIM_VALUE holds no location, which gives
        // a distance of 0 below.
        x1 = x;
        y1 = y;
        Ov_Inter_Location interim = Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE);
        if (interim.Is_Valid()) {
            int unused_x, unused_y;
            interim.Get_Points(x1, y1, unused_x, unused_y);
        }
        x2 = x;
        y2 = y;
        double distance = std::hypot(double(x) - x1, double(y) - y1);
        if (min_length != 0 && distance < min_length) {
            too_small = refuse;
            // Too short either way: the end goes out to the minimum along the line.
            if (distance == 0) {
                // With no direction to follow, the line goes right; this branch also keeps the
                // division below from dividing by 0.
                x2 = x1 + min_length;
                y2 = y1;
            } else {
                // The mouse offset is scaled by minimum over distance. From (0, 0) to (3, 4) the
                // distance is 5, so a minimum of 10 puts the end at (6, 8).
                x2 = int(std::trunc(x1 + min_length * (double(x) - x1) / distance));
                y2 = int(std::trunc(y1 + min_length * (double(y) - y1) / distance));
            }
        }
    }
    if (too_small)
        Trace_Too_Small(interactor, "-- line too small");
    return too_small;
}

bool Ov_New_Points_Compute_Location(const Ov_Object& interactor, const Ov_Object& reference, bool first, int x,
                                    int y, Ov_Inter_Location& target)
{
    Ov_Object in = reference;
    if (first) {
        Ov_Set_Creating(interactor, Ov_INITIAL_REF_OBJECT, reference);
    } else {
        // The shape stays in the coordinates its first point was taken in.
        Ov_Object initial = Ov_Quiet_Object(interactor, Ov_INITIAL_REF_OBJECT);
        if (initial.Is_Valid() && initial != reference) {
            Ov_Translate_Coordinates(reference, x, y, initial, x, y);
            in = initial;
        }
    }
    bool as_line = Ov_Quiet_Bool(interactor, Ov_AS_LINE);
    int n1, n2, n3, n4;
    bool too_small = as_line ? Ov_New_Points_Line_Points(interactor, first, x, y, n1, n2, n3, n4)
                             : Ov_New_Points_Rectangle_Points(interactor, first, x, y, n1, n2, n3, n4);
    // The four numbers are left, top, width and height for a rectangle, but both ends for a line.
    // They are complete before the target is written, because the target may share its data with
    // the INTERIM_VALUE that the line was read from.
    target.Set_Location(as_line, in, n1, n2, n3, n4);
    // A first point places the object; its size stays the object's own.
    if (first)
        target.Set_Growing(false);
    return too_small;
}
