#pragma once

// Reading and writing the value lists of Point_Name values that descriptions keep. Items
// that are not Point_Names (a damaged document may hold any value) read as no name, which
// fits no shape and meets nothing.

#include <initializer_list>
#include <utility>
#include <vector>

#include "descriptions/geometry/Point_Name.h"
#include "objects/Ov_Value_List.h"

// The names of the list, in order.
std::vector<Point_Name> Names_In(const Ov_Value_List& list);
// A new list of the names, in order.
Ov_Value_List Name_List_Of(const std::vector<Point_Name>& names);
Ov_Value_List Name_List_Of(std::initializer_list<Point_Name> names);
// Appends the name to the list.
void Add_Name(Ov_Value_List& list, Point_Name name);
// Whether the list holds the name, searched from its first item.
bool Has_Name(const Ov_Value_List& list, Point_Name name);
// The parallel lists as pairs (i-th name of the first, i-th of the second), as far as both
// have items.
std::vector<std::pair<Point_Name, Point_Name>> Name_Pairs_Of(const Ov_Value_List& first, const Ov_Value_List& second);
