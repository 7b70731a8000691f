#pragma once

// The path functions of animators: the value at a fraction of the way from a start to an
// end value, or, asked with the fraction -1 (Ov_PATH_LENGTH_FRACTION), the length of the
// way. A number computed from two values is an int (truncated toward zero) when both are
// int or long, and a float otherwise. The point-list path is in Ov_Point_List_Morph.h.

#include "animation/Ov_Animation_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Value_List.h"

// Numbers, and lists of numbers item by item: a + (b - a) x fraction; the length is |a - b|
// for numbers and the Euclidean distance (a double) for lists.
extern const Ov_Path_Function Ov_Linear_Path;
// The start value below the fraction 1.0, the end value from it; the length is int 1 when
// the values differ (strictly) and int 0 when they are the same.
extern const Ov_Path_Function Ov_Step_Path;
// Between two styles: the colour moves in red-green-blue (RGB_COLOR true) or the shorter
// way around the hue circle, the line thickness linearly; the end style gives every other
// attribute. The length (a double) is 100 x the distance in colour and thickness, hues in
// degrees.
extern const Ov_Path_Function Ov_Style_Path;
// Through the items of the animator's ~CURRENT_PATH~: item trunc(n x fraction + 0.5), at most
// the last; the end value when the path is empty; the length is the number of items n.
extern const Ov_Path_Function Ov_Through_List_Path;

// The number a + (b - a) x fraction, or |a - b| for the fraction -1 (a float).
Ov_Value Ov_Interpolate_Number(const Ov_Value& a, const Ov_Value& b, float fraction);
// The list of the interpolated items of a and b taken side by side until either ends, or for
// the fraction -1 the square root of the sum of their squared lengths (a double).
Ov_Value Ov_Interpolate_List(const Ov_Value& a, const Ov_Value& b, float fraction);

// The position (from 0) of the first item equal to the value by value equality (the item's
// kind decides, as Ov_Value::operator== does); -1 when no item is.
int Ov_List_Index_Of(const Ov_Value_List& list, const Ov_Value& value);

// ~CURRENT_PATH~ of a through-list animator (a value list): the items of LIST_OF_VALUES from
// VALUE_1 to VALUE_2 inclusive, backwards when VALUE_1 comes later. A VALUE_1 not in the list
// starts at the first item, a VALUE_2 not in it runs to the last; both slots are set to the
// items they stand for. Empty for an empty list.
extern Ov_Formula compute_list_path;
// PATH_LENGTH of a through-list animator (an int): the number of items of ~CURRENT_PATH~.
extern Ov_Formula compute_list_path_length;
