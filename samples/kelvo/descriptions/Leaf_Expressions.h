#pragma once

// Leaf expressions: the plain values a new behaviour holds (which object was moved, to
// which place, which value a property got) that still have to be replaced by descriptions
// computing them from other objects. They are made when a demonstration is done, kept
// while the user answers questions (the learner adds more), and evaluated when every
// difference is settled: each leaf's value is described (describe_value) and the
// description written into the action's slot, or into the guide of the alignment's
// Connect. A leaf whose object itself changed during the demonstration is expanded into a
// description of that object's new property. Every description keeps how many leaves
// below it are still open (REMAINING_LEAFS, and SEARCHED while there are any), so that
// the searches of the behaviour leave it alone meanwhile.

#include <cstdint>

#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "behaviour_data/Key_Holder.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Appends the leaves of the demonstrated actions: the new place of a move (seen from the
// place the object kept, or, for a new copy, from its source), the objects and values of
// property changes and reparentings, the objects of deletions. A creation makes no leaf:
// its OBJECT_MODIFIED becomes a Create_Variable of the created object.
void make_leaf_expressions(const Ov_Object& event, const Ov_Value& description, const Context_Slot_Access& layer,
                           const Ov_Value_List& highlighted, const Ov_Value_List& actions, Ov_Value_List& leaves);

// Evaluates the leaves the holder's ACTIONS use, in passes, with the progress bar
// suspended: a leaf that cannot be described yet is deferred to the next pass. A pass
// without any success writes "*** ERROR *** Leaf expressions would not evaluate" and the
// leaves given up, whose actions keep their plain values. The list ends empty. Then the
// learner's stand-in for a guide object (an Object_Temp, never saved), left where its leaf
// was given up or dropped, gives way to the object it stands for, as a leaf that found no
// description would have put it.
void evaluate_leaf_expressions(const Ov_Object& holder, Ov_Value_List& leaves);

// For each description of the list: REMAINING_LEAFS becomes the number of leaves below it
// and SEARCHED whether there are any; then the leaves nothing uses are dropped and the
// others evaluated once (the progress bar shown meanwhile); those that do not evaluate stay
// in the list.
void mark_remaining_leaves(const Ov_Value_List& descriptions, Ov_Value_List& leaves);

// Marks the users of the leaves below the value (actions, the descriptions in their slots,
// the live alternatives and predicates of decisions) and their counts of open leaves.
void mark_leaf_uses(const Ov_Value& value, const Ov_Value_List& leaves);

// The number of leaves whose action object (or, for an alignment leaf, whose connection)
// lies below the value; the leaves found note `user` among their users. A list sums its
// items; a description sums its DESCRIPTION_SLOTS' values and its own leaves.
std::int32_t count_leaves_below(const Ov_Value& value, const Ov_Value_List& leaves, const Ov_Object& user);

// Deletes the leaves no description uses.
void drop_leaves_without_users(Ov_Value_List& leaves);

// Evaluates every leaf once: new leaves are evaluated before the rest, and the leaves that
// fail become the list.
void evaluate_leaves_once(Ov_Value_List& leaves);

// Evaluates the leaves in passes until none is left or a pass makes no progress.
void evaluate_leaf_passes(Ov_Value_List& leaves);

// Describes one leaf and stores the description where the leaf says; the new leaves the
// description needs are appended to `new_leaves`. False when the leaf must wait: its
// object's property changed and nothing describes it yet, or it is no leaf.
bool evaluate_leaf(const Ov_Value& leaf, Ov_Value_List& new_leaves);

// What expanding a leaf's object gives: a description of the object's changed property,
// or none; ready tells whether the property changed in the demonstration at all (a group's
// parts only count while a shuffle of the behaviour may still explain them).
struct Leaf_Expansion {
    Ov_Value result;
    bool ready = false;
};

// Expands an object whose property (the holder's; the place for the empty holder; a deck's
// shown card for TOP_CARD) changed during the demonstration into what the behaviour
// computes for it; the leaves that description needs are made in the Context with the
// object forbidden and appended to `new_leaves`. Nothing for a ghost. `written_into` is the
// description or action the result will be stored in (null when none), which no
// anticipation made here holds: the object stands in for a description that holds it, and
// the property's value for a computation that holds it.
Leaf_Expansion expand_object_leaf(const Context& context, const Ov_Object& object, const Key_Holder& holder,
                                  Ov_Value_List& new_leaves, const Ov_Value_List& highlighted,
                                  const Ov_Value_List& candidates, bool several_allowed,
                                  const Ov_Object& written_into);
