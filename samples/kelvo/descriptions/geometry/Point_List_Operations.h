#pragma once

// Operations on lists of point names that say what is fixed about an object's place. On one
// axis no name means nothing is known to be fixed, one name that one measure is fixed, and
// two names (canonically a pair of negated names: NOT_LEFT, NOT_WIDTH or NOT_TOP,
// NOT_HEIGHT for rectangles, NOT_X1, NOT_X2 or NOT_Y1, NOT_Y2 for lines) that the axis is
// fully fixed. Lists are value lists of Point_Name values, walked from the first item; the
// names kept keep their order. A list said to be replaced may be the same list as an input.

#include "objects/Ov_Value_List.h"

// Appends each name to the axis list it belongs to: a compound name its x part to the x
// list and its y part to the y list, an x name to the x list, every other name (y names,
// the regions, numbers without a name) to the y list.
void split_by_axis(const Ov_Value_List& names, Ov_Value_List& x_names, Ov_Value_List& y_names);

// What both descriptions of what is fixed allow, axis by axis (x names first); A is replaced.
void intersect_point_names(Ov_Value_List& a, const Ov_Value_List& b);

// Per axis: nothing known becomes fully fixed, one name its opposite (line or rectangle form
// as asked), two or more nothing. The result is replaced by these, x first.
void negate_point_names(Ov_Value_List& result, bool as_line, const Ov_Value_List& names);

// The names with the parts of every compound name before it, normalised; the empty list
// when any name is INSIDE or OVERLAPS. The result is replaced.
void expand_point_names(Ov_Value_List& result, const Ov_Value_List& names);

// Reduces each axis to one name, or to the axis's canonical pair when two names fix it;
// x names first.
void normalize_point_names(Ov_Value_List& names);

// Keeps the pairs of the parallel (guide, object) lists that agree with the fixed names: a
// pair whose guide name a fixed name equals or is implied by, once per such fixed name; a
// negated guide name gives, per fixed name, each of its alternatives that fixed name equals
// or implies, paired with itself. The two lists are replaced.
void restrict_point_pairs(const Ov_Value_List& fixed, Ov_Value_List& guide_points, Ov_Value_List& object_points);

// Drops the pairs whose guide name (for a compound name, its x part or its y part) a fixed
// name equals or implies. The two lists are replaced.
void filter_free_point_pairs(const Ov_Value_List& fixed, Ov_Value_List& guide_points, Ov_Value_List& object_points);

// Follows a change of the object's points (old_points[i] became new_points[i]) through a
// list of Connect values: of each Connect only the pairs whose object point is among the old
// points remain, with that point's new name; a Connect without a remaining pair is removed,
// and any other is replaced by a new Connect (ignoring direction no longer). When the guide
// points that remain fix fewer names than the target lists, the list becomes empty. Items
// that are not Connects are removed.
void restrict_connects(Ov_Value_List& connects, const Ov_Value_List& new_points, const Ov_Value_List& old_points,
                       const Ov_Value_List& target_points);

// START_LINE, END_LINE or LINE_CENTER when the names are exactly that point's two parts
// (one per axis); else the empty list. The result is replaced.
void line_point_from_parts(Ov_Value_List& result, const Ov_Value_List& names);

// Keeps only the compound names (points and size points).
void compound_names_only(Ov_Value_List& names);

// The number of strong points (weight 2) among the names.
int count_strong_points(const Ov_Value_List& names);
