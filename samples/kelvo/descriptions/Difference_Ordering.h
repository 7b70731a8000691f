#pragma once

// The order in which the differences left by a revision are settled or asked about. A
// difference tree is a difference record (Change, Select, Branch, Replace) or a list of
// difference trees; a record whose Context lies deeper inside nested descriptions is worth
// settling first, because settling it may settle the shallower ones.

#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The priority of a tree: for a Branch, Change or Replace the size of its Context
// (Context::Context_Size), for a Select that plus 5, so that a selection outranks the other
// kinds at equal depth; for a list the highest priority of its items (0 when empty); 0 for
// anything else, the markers of settled items among them.
int difference_priority(const Ov_Value& tree);

// Orders the tree so that the deepest differences come first: every list, at every depth,
// sorted stably by descending priority (lists of equal priority keep their order). A list
// whose order and items do not change is left as it is; one that changes is replaced by a
// new list, so that a list held elsewhere never changes behind its holder's back.
void order_changes(Ov_Value_List& tree);
// The same for any tree value; answers its priority.
int order_difference_tree(Ov_Value& tree);
