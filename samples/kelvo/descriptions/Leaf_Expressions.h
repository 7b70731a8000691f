#pragma once

// Leaf expressions: the plain values a new behaviour holds that still need describing.
//
// Least form until the leaf expressions land: the counts of open leaves are kept and the
// leaves nothing uses are dropped, but no leaf is evaluated.

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The number of leaves whose action object (or, for an alignment leaf, whose connection)
// lies below the value; the leaves found note `user` among their users. A list sums its
// items; a description sums its DESCRIPTION_SLOTS' values and its own leaves.
std::int32_t count_leaves_below(const Ov_Value& value, const Ov_Value_List& leaves, const Ov_Object& user);

// Deletes the leaves no description uses.
void drop_leaves_without_users(Ov_Value_List& leaves);

// For each description of the list: REMAINING_LEAFS becomes the number of leaves below it
// and SEARCHED whether there are any; then the leaves nothing uses are dropped.
void mark_remaining_leaves(const Ov_Value_List& descriptions, Ov_Value_List& leaves);
