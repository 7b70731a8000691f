#pragma once

// Settling the differences a revision leaves between a demonstration and the behaviour
// already learnt. A difference tree is a difference record or a list of trees: a list at
// even depth (the top list at 0) is a requirement list, settled when every item is; a list
// at odd depth is an alternatives list, settled when any one alternative is.

#include "behaviour_data/Context_Slot_Access.h"
#include "events/Object_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Replaces the list of similar demonstrated actions (each paired with an action of the old
// behaviour) by one alternatives list per action: the ways the value the action's
// CHANGED_SLOT holds could become the demonstrated one (the MATCHING_ACTION's value of that
// slot, else CHANGED_VALUE). Each list is made in a Context of the event and the new
// behaviour over the layer, at the action's slot:
//   - ITEMS, ITEM_PROTOTYPE, OBJECT_MODIFIED: the records of the slot's description, then a
//     Change of it, with the demonstrated object's owner as the place searched ("** window
//     set to NULL" when it has none) and, for a move, property change or reparenting, what
//     the action's VALUE names forbidden;
//   - VALUE: the same about the first object the action modifies (its image in the map when
//     it has one), which is forbidden meanwhile; no Change for a location, which the
//     alignments explain; an action that modifies no object gets an empty list;
//   - any other slot: an empty list.
// The action's slot is given its own value back afterwards.
void change_records_for_similar(const Ov_Object& event, const Ov_Value& new_description,
                                const Context_Slot_Access& layer, const Object_Map& map, Ov_Value_List& similar);
