#pragma once

// Internal to descriptions: the passes over a whole difference tree that the answers share
// with the automatic resolution (Difference_Passes.cpp).

#include <cstdint>

#include "behaviour_data/Change.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

namespace difference_passes {

// What describing a Change's new value found.
struct Described_Change {
    Ov_Value description;  // the description, or the value itself when none was found
    bool found = false;    // whether a description was accepted
    Ov_Value_List ghosts;  // the ghost of the Context's current object, unless forbidden
};
// The Change's new value described (describe_value, in the mode) from the highlighted
// objects and the ghost of its Context's current object, the objects the Context forbids
// first taken out of both; the highlighted list is left without them.
Described_Change Describe_Change(const Change& change, Ov_Value_List& highlighted, Ov_Value_List& leaves,
                                 std::int32_t mode);

// The general automatic pass with threshold 0 over the tree; true when its first item (or
// the tree itself, when it is a record) was settled.
bool Resolve_Generally(const Ov_Value_List& highlighted, Ov_Value& tree, Ov_Value_List& leaves);

// Pruning until a step changes nothing.
void Prune_Fully(Ov_Value& tree);

// The list as a tree value that the pass holds alone (the caller's handle let go), so that
// the top list changes in place unless someone else holds it too.
Ov_Value Tree_Value(Ov_Value_List& tree);

// The tree as a list: what a pass left of a list, or the empty list for a settled tree.
Ov_Value_List Tree_List(const Ov_Value& tree);

}  // namespace difference_passes
