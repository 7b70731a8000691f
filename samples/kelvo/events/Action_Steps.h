#pragma once

// Walking an action's objects with the entries of other slots in step. An action acts on one
// object or on a list of them; each slot that goes with the objects then holds one value or
// a list in step. Items are taken into vectors once, so a walk never fetches a list item by
// its position.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

struct Action_Steps {
    bool list_form = false;            // OBJECT_MODIFIED holds a list
    std::vector<Ov_Object> objects;    // its objects (the null object for an item that is none)
    // Per slot asked for, in the order asked: its entries in step with the objects (the
    // value itself for one object, no value past the end of a shorter list).
    std::vector<std::vector<Ov_Value>> entries;
};

// The objects a slot names: its one object, or each item of its list (the null object for
// an item that is none).
std::vector<Ov_Object> objects_named(const Ov_Value& value);

// The action's OBJECT_MODIFIED with the entries of the slots.
Action_Steps action_steps(const Ov_Object& action, std::initializer_list<Ov_Slot_Key> keys);

// A slot's entries in step with count objects: the items of its list when the action acts on
// a list, else the value itself; no value past the end of a shorter list.
std::vector<Ov_Value> entries_in_step(const Ov_Value& value, bool list_form, std::size_t count);

// The positions of the steps whose object is valid and among the stopped objects (one
// object or a list), in order.
std::vector<std::size_t> stopped_positions(const Action_Steps& steps, const Ov_Value& stopped);

// How many of the steps' objects are valid: a stop that keeps them all takes the whole
// action back.
std::size_t valid_objects(const Action_Steps& steps);

// The position of the valid target among the steps' objects, or none (the count).
std::size_t position_of_target(const Action_Steps& steps, const Ov_Object& target);
