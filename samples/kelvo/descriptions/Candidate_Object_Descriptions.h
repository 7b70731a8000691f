#pragma once

// How the learner refers to objects that a candidate predicate mentions, in a way that will
// also hold in later runs: as the top card of a deck, as the object connected to another,
// or by a learnt selection. Objects nothing relates to are referred to as themselves.

#include "behaviour_data/Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// For each object of the list, in order, the description through which a predicate refers
// to it: a selection or an object the Context's sources give, else what describe_object
// finds (in candidate mode, the subjects as its ghosts) for objects something relates to,
// else the object itself (a ghost's actual object). A selection with count tests found for
// one object is reused for the others it yields. The descriptions are noted in the
// Context; the leaves made on the way are appended to `leaves`. Describing an object may
// learn a selection whose predicates describe candidate objects again: within the outermost
// call each object is described once, by the first call that reaches it, and reused by the
// others; one reached again while it is being described is described by itself.
Ov_Value_List describe_candidate_objects(Context& context, const Ov_Value_List& objects, const Ov_Value_List& subjects,
                                         Ov_Value_List& leaves);

// The object through which a candidate object can be reached, among the subjects and all
// the objects: the deck it is the top card of, the object it is connected to (the end of a
// chain of lines), or the group holding it; the null object when none, or when the Context
// forbids the group.
Ov_Object find_related_object(const Context& context, const Ov_Object& object, const Ov_Object& describable,
                              const Ov_Value_List& subjects, const Ov_Value_List& all_objects);

// Notes the value in the Context of every leaf of the list.
void note_value_in_leaves(const Ov_Value_List& leaves, const Ov_Value& value);
