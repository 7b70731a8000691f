#pragma once

// Morphing one point list (a polygon's corners) into another. Before a morph the two lists
// are matched to the same number of points, so that every point has a partner to travel to:
// a list that gains one point starts from the old one with an edge split where the point
// appears, one that loses a point ends on the new one with the edge split where it
// disappears, an empty list grows from or shrinks to the centre of the other's box, and
// lists of other lengths are padded with copies of their first point.

#include "animation/Ov_Animation_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Point_List.h"

// How the new list differs from the old.
enum Ov_Point_Change : int {
    Ov_POINTS_EQUAL = 0,     // the same list
    Ov_POINTS_FROM_NONE = 1,  // the old list has no points
    Ov_POINTS_TO_NONE = 2,    // the new list has no points
    Ov_POINT_INSERTED = 3,   // the new list has one point more, at the index
    Ov_POINT_DELETED = 4,    // the old list has one point more, at the index
    Ov_POINTS_OTHER = 5,     // anything else
};

// The class of change from the old list to the new, and for one inserted or deleted point
// its index (else -1). A difference of one point found in more than one place is OTHER.
Ov_Point_Change Ov_Classify_Point_Change(const Ov_Point_List& old_list, const Ov_Point_List& new_list, int& index);

// The index at which the long list holds one point that the short one lacks, the short
// list's length when the extra point is the last, or -1 when the lists differ otherwise.
int Ov_Find_Inserted_Point(const Ov_Point_List& short_list, const Ov_Point_List& long_list);

// The start and end of the morph from the old list to the new for the class of change.
void Ov_Match_Point_Lists(const Ov_Point_List& old_list, const Ov_Point_List& new_list, Ov_Point_Change change,
                          int index, Ov_Point_List& start, Ov_Point_List& end);

// As many points as the list has, all at the centre of its (integer) bounding box.
Ov_Point_List Ov_Collapse_Point_List(const Ov_Point_List& list);
// A copy with one more point at the index: a copy of the first point in front of it for 0, a
// copy of the last point behind it for the length, else the midpoint of its neighbours.
Ov_Point_List Ov_Insert_Split_Point(const Ov_Point_List& list, int index);
// A copy with `count` copies of its first point added in front.
Ov_Point_List Ov_Pad_Point_List(const Ov_Point_List& list, int count);

// ~POINT_VALUE_1~ of a point-list animator: matches VALUE_1 (old) and VALUE_2 (new), sets
// ~POINT_VALUE_2~ to the end of the morph and gives its start. A value that is not valid
// counts as a list without points; a valid value that is no point list ends the program
// with "** Orvane_Error: Old value not a list, = " (or "New value ...") and the value.
extern Ov_Formula compute_point_lists;

// The points between ~POINT_VALUE_1~ and ~POINT_VALUE_2~ at the fraction (the values passed
// in are not used); the length is the longest way any point travels, a float.
extern const Ov_Path_Function Ov_Point_List_Path;
