#pragma once

// Matching a demonstration against the behaviour already learnt. An old action whose
// demonstrated counterpart does exactly what it would have done is identical; one whose
// counterpart differs in one slot (how many objects are made, from which prototype, on which
// objects, to which value) is similar, and its CHANGED_SLOT names that slot; an old property
// change whose value is a decision and whose objects now hold another of its values is a
// change carrying that value (CHANGED_VALUE). The marks go on the old actions:
// MATCHING_ACTION (the demonstrated step that stands for all those paired with it) and
// MATCHING_LIST (every step paired, in order). Alongside, the object map learns which
// demonstrated object stands for each object the old behaviour made.
//
// Old descriptions are computed in the history context (the state before the demonstrated
// steps) with a run environment of the triggering event. The result lists grow only.

#include "behaviour_data/Context_Slot_Access.h"
#include "events/Object_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Pairs the old actions with the demonstrated steps, creations first (by identity through
// SOURCE_OF_COPY, by kind, then a group of another kind of the right size), then the others
// (by descent from the old action, by effect, by the objects acted on), and classifies the
// paired ones as identical or similar. The demonstration keeps only the steps that found no
// partner, creations first. `prototypes` are the behaviour's creation prototypes.
void match_create_actions(const Ov_Object& event, Context_Slot_Access& history, const Ov_Value_List& prototypes,
                          const Ov_Value_List& old_actions, Ov_Value_List& demonstration, Object_Map& map,
                          Ov_Value_List& identical, Ov_Value_List& similar);
// Classifies the old moves, property changes, reparents and shuffles that found no partner:
// one that would change nothing it acts on is identical; a property change whose value is a
// decision, its objects now holding values other alternatives give, is a change.
void match_other_actions(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map,
                         const Ov_Value_List& old_actions, Ov_Value_List& identical, Ov_Value_List& changes);
// Moves the similar actions that differ only in objects the old action would not have changed
// (or not at all) to the identical list.
void check_similar_actions(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map,
                           Ov_Value_List& identical, Ov_Value_List& similar);

// Whether the old move, property change, reparent or shuffle would change some of the
// objects (one object or a list): its value for the object (computed in the history context
// with the object current) differs from the object's state now or before the demonstration;
// without a value, whether the state before and now differ. Other kinds never disagree.
bool objects_disagree_with_action(const Ov_Object& event, Context_Slot_Access& history, const Ov_Value& objects,
                                  const Ov_Object& action);
// The objects (one object or a list, a new list) seen through the map, as
// translate_through_map and translate_list_through_map see them; another value as it is.
Ov_Value translated_through_map(const Ov_Value& objects, Object_Map& map);
// Whether y is x or is reached from x through SOURCE_OF_COPY links (a loop of links ends the
// walk).
bool is_same_or_copy(const Ov_Object& x, const Ov_Object& y);
