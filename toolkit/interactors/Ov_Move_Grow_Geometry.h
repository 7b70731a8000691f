#pragma once

// The geometry of moving and growing objects with the mouse: where an object should be for
// a mouse position, as an Ov_Inter_Location in the coordinates of a reference object (the
// object's owner), honouring the interactor's grid, attach point (WHERE_ATTACH) and minimum
// sizes. The move/grow interactor computes one location per mouse event with these; the
// new-points and text-creation interactors share the gridding and the in-place store.
//
// Everything here reads the interactor's slots without raising errors (a missing slot reads
// as 0) and writes its trace lines, on the standard output, for a traced interactor. Points
// are snapped by the grid after the attach point and offsets are applied. Rectangles are
// (left, top, width, height), lines (x1, y1, x2, y2).
//
// The locations the interactor keeps in OLD_VALUE and INTERIM_VALUE are changed in place and
// announced with Note_Changed, so that a drag allocates no location data per event.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"

// [SECTION] Gridding and slots

// Snaps the point (in the reference object's coordinates) by the interactor's GRID_METHOD
// when it holds a valid method, else to the grid of GRID_X by GRID_Y (GRID_X when 0) steps
// through (GRID_ORIGIN_X, GRID_ORIGIN_Y); with GRID_X 0 the point stays as it is.
void Ov_Inter_Grid_Point(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& out_x,
                         int& out_y);

// The location the slot holds, sharing its data; empty when the slot holds no location.
Ov_Inter_Location Ov_Location_In_Slot(const Ov_Object& object, Ov_Slot_Key key);

// Puts the location into the slot: when the slot holds a location, its data is made private
// and takes the location's kind, reference and numbers in place (its flags and set modes
// stay), announced with Note_Changed; otherwise the slot gets a copy (created when missing).
void Ov_Store_Location_In_Slot(const Ov_Object& object, Ov_Slot_Key key, const Ov_Inter_Location& location);

// Puts where the object is now into the location, in place, in the form the location has:
// the object's ends when the location is a line and the object's AS_LINE holds a true
// value, else its box; in its owner's coordinates, with the growing flag given.
void Ov_Read_Location_Of_Object(const Ov_Object& object, Ov_Inter_Location& location, bool growing);

// [SECTION] One interaction

// The location of the object at the start of a drag, for a press at (x, y) in the window:
// reused in place in OLD_VALUE (or made there), copied into INTERIM_VALUE; for a where-hit
// attach point also the offsets and the attach point chosen from where the press hit. The
// result shares the data of INTERIM_VALUE.
Ov_Inter_Location Ov_Move_Grow_Initial_Location(const Ov_Object& interactor, const Ov_Object& object, int x, int y,
                                                const Ov_Object& window);

// Chooses, for a where-hit start at (x, y) in the owner's coordinates on the object at
// `location`, X_OFFSET and Y_OFFSET, and for growing the attach point in
// ~WHERE_HIT_WHERE_ATTACH~: the nearer end of a line, or the compass point of the third of a
// rectangle hit (the middle one drags the top-left corner). An east or south grab keeps the
// size until the mouse moves.
void Ov_Move_Grow_Choose_Attach(const Ov_Object& interactor, const Ov_Inter_Location& location, int x, int y,
                                bool growing);

// Recomputes `target` in place for the mouse at (x, y) in the window: the object moved or
// grown, as a rectangle or as a line, in its owner's coordinates.
void Ov_Move_Grow_Compute_Location(const Ov_Object& interactor, const Ov_Object& object, int x, int y,
                                   const Ov_Object& window, Ov_Inter_Location& target);

// [SECTION] The four computations (x, y in the reference object's coordinates)

// Moving a rectangle: its new left and top, by the attach point, gridded. An attach point
// for lines ends the program ("Bad Ov_WHERE_ATTACH ... for move on inter").
void calc_position(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& reference, int x, int y,
                   int& left, int& top);
// Moving a line: its new ends, keeping the length and direction it had at the start
// (OLD_VALUE); the point hit, end 1 or end 2 follows the mouse. Other attach points end
// the program.
void calc_line_position(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& x1, int& y1,
                        int& x2, int& y2);
// Growing a rectangle: the edge or corner of the attach point follows the mouse, the others
// stay, and the size stops at MINIMUM_WIDTH and MINIMUM_HEIGHT. END_1, END_2 and CENTER end
// the program ("Bad Ov_WHERE_ATTACH ... for grow on inter").
void calc_size(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& reference, int x, int y,
               int& left, int& top, int& width, int& height);
// Growing a line: the end of the attach point follows the mouse, at least MINIMUM_LENGTH
// from the other end (the start's ends, OLD_VALUE). Other attach points end the program.
void calc_move_line_end(const Ov_Object& interactor, const Ov_Object& reference, int x, int y, int& x1, int& y1,
                        int& x2, int& y2);
