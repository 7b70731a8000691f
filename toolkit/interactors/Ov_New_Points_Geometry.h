#pragma once

// The shape a new-points interactor rubber-bands, computed for each mouse position: a
// rectangle from the first corner (FIRST_X, FIRST_Y) to the mouse, or a line from the first
// end to the mouse, with the interactor's minimum sizes. A rectangle dragged up or left of
// its first corner flips there with FLIP_IF_CHANGE_SIDES, and otherwise keeps its corner and
// gets a width or height that is raised to the minimum. With ABORT_IF_TOO_SMALL a shape
// below the minimums is reported too small and keeps its numbers; without it rectangles are
// enlarged to the minimums. A line shorter than MINIMUM_LENGTH always gets its end pushed out
// to that length along its direction (to the right when the mouse is on the first end).
//
// The first point of an interaction places the shape at the mouse at its minimum size. The
// slots are read without raising errors (a missing one reads as 0); "-- rectangle too small"
// and "-- line too small" are traced for a traced interactor.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"

// The rectangle for the mouse at (x, y): a first point is stored as FIRST_X, FIRST_Y and
// gives the minimum size there. Gives whether it is too small.
bool Ov_New_Points_Rectangle_Points(const Ov_Object& interactor, bool first, int x, int y, int& left, int& top,
                                    int& width, int& height);

// The line for the mouse at (x, y): from the first point of INTERIM_VALUE to the mouse, or
// for a first point from (x, y) to MINIMUM_LENGTH right of it. Gives whether it is too small.
bool Ov_New_Points_Line_Points(const Ov_Object& interactor, bool first, int x, int y, int& x1, int& y1, int& x2,
                               int& y2);

// Puts the shape for the mouse at (x, y), in the reference object's coordinates, into the
// target in place, as a line when AS_LINE holds a true value. A first point remembers the
// reference in ~INITIAL_REF_OBJECT~ and gives a location that is not growing (a point, whose
// size is the object's own); later points are translated into that first reference.
// Gives whether the shape is too small.
bool Ov_New_Points_Compute_Location(const Ov_Object& interactor, const Ov_Object& reference, bool first, int x,
                                    int y, Ov_Inter_Location& target);
