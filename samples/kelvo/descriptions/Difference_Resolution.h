#pragma once

// Settling the differences a revision leaves between a demonstration and the behaviour
// already learnt. A difference tree is a difference record or a list of trees: a list at
// even depth (the top list at 0) is a requirement list, settled when every item is; a list
// at odd depth is an alternatives list, settled when any one alternative is.
//
// The passes below rewrite the tree in place. A settled item is deleted from its list, or
// overwritten by a marker (Ov_No_Value in the first-group and learning passes,
// Ov_Zero_Constant in the general automatic pass), which the pruning removes. Lists are
// changed as copies of their own, so a list held elsewhere never changes behind its
// holder's back. A difference nothing settles stays in the tree, to be asked about.
//
// The highlighted list holds the objects the user highlighted in the drawing; the leaf list
// the leaf expressions of the new behaviour, to which the learner adds.

#include <cstdint>

#include "behaviour_data/Branch.h"
#include "behaviour_data/Context.h"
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
// A move whose objects changed and whose MATCHING_ACTION puts its one object where the
// action's VALUE, computed for that object, would not, gets a second list after its own:
// the records of its VALUE about that object and the demonstrated place, as for the VALUE
// slot (when there are any).
// The action's slots are given their own values back afterwards.
void change_records_for_similar(const Ov_Object& event, const Ov_Value& new_description,
                                const Context_Slot_Access& layer, const Object_Map& map, Ov_Value_List& similar);

// The dialog numbers the Learn answer gives.
inline constexpr std::int32_t Learnt_Dialog = 0;             // settled, nothing to report
inline constexpr std::int32_t Unlearnable_Dialog = 6;        // not learnt from highlighted objects
inline constexpr std::int32_t No_Usable_Objects_Dialog = 9;  // every highlighted object is forbidden
inline constexpr std::int32_t No_Predicate_Dialog = 10;      // the learner found no telling predicate

// Appends the ghost of the Context's current object (ghost_or_object) when the object is
// valid, its ghost is another object and the list does not hold that ghost yet.
void add_ghost_of_current_object(const Context& context, Ov_Value_List& list);
// The same for the object.
void add_ghost_of(const Ov_Object& object, Ov_Value_List& list);

// Tries to settle one record from what the learner knows, with the highlighted objects its
// Context does not forbid: a Branch or Select by revising its decision (a revised selection
// is stored back with its branch renumbered), a Change by describing its new value
// automatically and storing the description, a Replace by storing its new value. True when
// settled; false for anything else.
bool try_resolve_difference(Ov_Value_List highlighted, const Ov_Value& record, Ov_Value_List& leaves);

// The general automatic pass, then pruning until nothing changes. One threshold is shared
// by the whole walk: a record is tried only when its priority is at least the threshold; a
// failure raises the threshold to its priority and a success lowers it to 0, so a failed
// record holds back every lower-priority record after it until some record succeeds.
void resolve_automatic_changes(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves);

// The Learn answer: the first group settled automatically at its own priority, else learnt
// (Branch and Select records), else the general automatic pass; when nothing settled, the
// first difference is learnt from the highlighted objects and the general pass runs again.
// Pruning follows. Answers Learnt_Dialog when something settled, else what learning the
// first difference gave.
std::int32_t resolve_changes_by_learning(const Ov_Value_List& highlighted, Ov_Value_List& tree,
                                         Ov_Value_List& leaves);

// Learns one record from a private copy of the highlighted objects, less those its Context
// forbids (No_Usable_Objects_Dialog when none is left): a Branch adds an example of the
// alternative the demonstration takes, a Select examples of the objects to pick, a Change a
// description of its new value (stored, or learnt as a new alternative of the decision that
// replicates it). Unlearnable_Dialog for a Replace and anything else.
std::int32_t learn_difference(Ov_Value_List highlighted, const Ov_Value& record, Ov_Value_List& leaves);

// The Replace answer: the first difference (the first of its group's alternatives that can
// be) replaces the old behaviour there; the general automatic pass follows when objects are
// highlighted, then pruning.
void replace_first_change(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves);

// The Wrong answer: the first alternative of the first group is dropped (the whole tree
// when the first item is a single record); the tree is ordered again, the general automatic
// pass runs when objects are highlighted, then pruning.
void drop_first_alternative(const Ov_Value_List& highlighted, Ov_Value_List& tree, Ov_Value_List& leaves);

// One pruning step, looking at the first item only: a first alternatives list loses its
// settled or dead alternatives (and goes once settled; an alternatives list with none left
// unchanged empties the tree); a first Branch whose decision already takes one of its new
// branches goes; a first Replace is stored and goes (the tree is emptied when storing
// fails); a first marker goes. True when the step changed something.
bool prune_difference_tree(Ov_Value& tree);

// Whether the Branch's decision already took one of its new branches last (LAST_BRANCH);
// if so, the decision's examples are renumbered to it (Replace_Branch).
bool branch_already_taken(const Branch& branch);
