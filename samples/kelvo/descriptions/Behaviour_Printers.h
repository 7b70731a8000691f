#pragma once

// The traces the revision of a demonstration writes: behaviours, action lists and the
// difference tree, printed to a stream (the tree to the standard output) while the
// behaviour dialog works.

#include <iosfwd>

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The action's name, its LABEL, its OBJECT_MODIFIED and its VALUE, separated by blanks, and
// an end of line.
void print_action(std::ostream& stream, const Ov_Object& action);
// Each action of the list (an item that is no object prints as no object), one a line.
void print_action_list(std::ostream& stream, const Ov_Value_List& actions);

// A list as " [ ", its items and " ] "; a decision by print_choice; any other object by its
// name and a blank; anything that is no object as "NULL".
void print_description(std::ostream& stream, const Ov_Value& value);
// Each item of the list by print_description, one a line.
void print_description_list(std::ostream& stream, const Ov_Value_List& list);
// "CHOICE ", the decision's name, " { ", each alternative of its ALL_ACTIONS as a list, " } ".
void print_choice(std::ostream& stream, const Ov_Object& decision);

// "[", " " and the priority of each record of the tree, depth first, then " ]" and an end
// of line, to the standard output.
void print_change_tree(const Ov_Value& tree);
// The tree's shape with priorities, to the standard output: a list as "(" its priority,
// its items and " )", a record as " " and its priority, a settled item as " -"; an end of
// line after the whole.
void print_change_priorities(const Ov_Value& tree);
