#pragma once

// Walking and rewriting behaviours. A behaviour is a tree of values: lists of actions and
// decisions, actions whose slots hold descriptions, descriptions whose slots hold further
// descriptions, lists of them and Connect values. Behaviours are shared between events,
// copies and saved files, so they are never changed in place: a replacement inside one is
// made copy-on-write, copying exactly the lists, Connects, descriptions and actions on the
// way from the top to the change. Unchanged parts stay shared.

#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/Description_Rewriter.h"
#include "descriptions/Object_Value_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Rewrites the value with the rewriter; true when something in it changed, and then the
// value holds the new top (a new list, Connect, description or action). The walk:
//   - a list: every item is rewritten; when any changed, the value is a new list of the
//     items, the changed ones replaced;
//   - a Connect: its guide is rewritten; when it changed, the value is a Connect of its own
//     with the new guide;
//   - an object: offered to the rewriter's Replace first; when handled, true and it is not
//     entered. A description or an action (Action_Command) is entered: the slots its
//     DESCRIPTION_SLOTS lists are rewritten in order, and when any changed, the value is a
//     copy of the object (Ov_Object::Copy) given every listed slot's new value, and the
//     rewriter is told of the copy;
//   - anything else is left as it is (false).
// An object or list met again inside itself (a damaged document may make one) counts as
// unchanged there. Slots are read from the objects themselves, whatever slot-access
// context is current.
bool rewrite_description(Ov_Value& value, Description_Rewriter& rewriter);

// The actions, in their order and each once, whose OBJECT_MODIFIED touches the objects: an
// object among them, or a list holding one. An action whose OBJECT_MODIFIED is a
// description (computed, not given) is never taken.
Ov_Value_List actions_touching_objects(const Ov_Value_List& actions, const Ov_Value_List& objects);

// Turns the decisions whose branch the revision changed into Branch records: for each
// decision, in a Context of the event and root value over the layer, with a replicate and a
// branch node for it, a Branch from its BRANCH to the one-item list of its NEW_BRANCH; the
// decision's NEW_BRANCH becomes -1 and its BRANCH the former NEW_BRANCH. The list then holds
// the records (items that are no objects are passed over).
void branch_records_for_decisions(Ov_Value_List& decisions, const Context_Slot_Access& layer,
                                  const Ov_Object& event, const Ov_Value& root_value);

// A copy of the behaviour holder whose ACTIONS are its own, simplified
// (Simplify_Choice_Descriptions); the holder is left as it was.
Ov_Object copy_behavior_holder(const Ov_Object& holder);

// Rewrites the behaviour of each event of the list with the objects of the map replaced by
// their images (Substitute_Mapped_Objects): an event whose behaviour changed gets a copy of
// its behaviour holder holding the rewritten behaviour; the others are left as they are.
void substitute_in_behaviors(const Ov_Value_List& events, Object_Value_Map& map);
