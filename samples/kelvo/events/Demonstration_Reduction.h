#pragma once

// Reducing a demonstration to net effects. A demonstration mixes the actions behaviours
// performed (one may change several objects) with copies of the user's editing events, and
// holds every intermediate step. Reduced, it holds one step per object and kind of change,
// from where the object started to where it ended; changes undone again, and objects made
// and deleted again, leave nothing. Every step it makes is a new action (the demonstrated
// items themselves, which the undo history shares, are never changed) whose SOURCE_OF_COPY is
// the demonstrated item it came from. Objects created during the demonstration are given a
// CREATE_RANK, and a SOURCE_OF_COPY when they have none.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// Reduces the demonstration in place (the handle gets the reduced list) and appends, for each
// creation step that results, its ITEM_PROTOTYPE to the prototype list (duplicates kept).
void reduce_demonstration(Ov_Value_List& demonstration, Ov_Value_List& prototypes);
// Finishes a creation step against the demonstration: the slots its SLOT_FOR_VALUE fixes lose
// those a later property change or shuffle on the object sets; those steps' and the object's
// reparent's OLD_VALUE become no value; parts moved into or out of the object are added to its
// MOVED_PARTS.
void finish_creation(Ov_Object& creation, const Ov_Value_List& demonstration);
// Joins steps that do the same thing into steps on several objects (creations of one kind,
// deletions, shuffles, moves and reparents to equal values, property changes of one slot to
// equal values) and puts every creation step first, keeping the order otherwise.
void merge_similar_actions(Ov_Value_List& steps);
// Whether the creations make the same kind of object: the same prototype object, or two
// instances of one prototype with equal values in every slot of b's VALUE_SLOTS that
// neither creation's SLOT_FOR_VALUE names.
bool same_creation(const Ov_Object& p, const Ov_Value& a, const Ov_Object& s, const Ov_Value& b);
// What both creation steps' STATIONARY lists fix: each negated, the two intersected axis by
// axis, negated back (lines or rectangles as the prototype's AS_LINE says); stored in the
// first's STATIONARY.
void intersect_stationary(Ov_Object& into, const Ov_Object& other, const Ov_Value& prototype);
