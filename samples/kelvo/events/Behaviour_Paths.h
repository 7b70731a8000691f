#pragma once

// Paths through a behaviour and the new description. A description is a tree: lists of
// actions in which a decision picks one of its alternatives by its branch; one run follows
// one path. After the matching, these work out which path of the old description the
// demonstration followed, which decisions must switch branch, which old actions it no longer
// does, and rewrite the description: unmatched old actions and the new steps become the two
// branches of a new decision, new steps are added to the path the decisions select, and
// actions repeated from a branch not taken move out of it.
//
// The old description is never changed where it is shared: every decision and list changed
// is a new one (a copy), and the lists' data are copied before they change. A decision's
// selected alternative is ALL_ACTIONS[NEW_BRANCH] while it is among the decisions being
// changed, else ALL_ACTIONS[BRANCH]. Membership in the lists passed is object identity. A
// description holding itself is walked once (see Behaviour_Engine.h).

#include "behaviour_data/Context_Slot_Access.h"
#include "events/Object_Map.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Removes from `changes` the changed actions that lie on paths the demonstration left: in a
// list holding an unmatched action (or walked with a demonstration left over), and below the
// top in a list with no matched action.
void drop_changes_on_unmatched_paths(const Ov_Value& description, Ov_Value_List& identical, Ov_Value_List& similar,
                                     const Ov_Value_List& demonstration, Ov_Value_List& changes);
// Turns the description value into the remaining path (the best scoring alternative of each
// decision, an identical action scoring 3 and a similar one 2, matched actions left out)
// and gives the decisions whose best alternative is not their BRANCH (NEW_BRANCH set to it).
// The matched actions on the path and on the alternatives left go to the two lists.
Ov_Value_List remaining_paths(Ov_Value& description, Ov_Value_List& on_path, Ov_Value_List& elsewhere,
                              Ov_Value_List& identical, Ov_Value_List& similar);
// Tidies a path: decisions spliced in, empty lists dropped, a decision whose current
// alternative cleans to nothing made an empty list.
void clean_paths(Ov_Value& path);
// Empties the parts of the path that would change nothing now (computed in the history
// context, objects seen through the map), and switches a decision to the first alternative
// that would do nothing when its current one would do something.
void collect_path_changes(const Ov_Object& event, Context_Slot_Access& history, Object_Map& map, Ov_Value& path,
                          Ov_Value_List& switches);
// Puts the steps of actions matched elsewhere back into the demonstration, replaces the steps
// that the behaviour of an event in the demonstration produced by that behaviour (into
// `remaining`), and cuts the matched-elsewhere actions to the steps still demonstrated.
void assign_matching_lists(const Ov_Value_List& events, Ov_Value_List& elsewhere, Ov_Value_List& demonstration,
                           Ov_Value_List& similar, Ov_Value_List& remaining);
// Builds the new description from the remaining path and the remaining steps; gives the new
// or extended decisions.
Ov_Value_List merge_into_description(Ov_Value& description, const Ov_Value& path, Ov_Value_List& switches,
                                     const Ov_Value_List& remaining);
// Moves the actions matched elsewhere out of the alternatives not taken (and out of the taken
// ones, after the decision).
void update_decision_branches(Ov_Value& description, Ov_Value_List& elsewhere, const Ov_Value_List& new_decisions);
// Replaces each similar action in the description (and in `similar`) by a copy, copying the
// decisions on the way; true when anything was copied.
bool copy_decisions_with_similar(Ov_Value& description, Ov_Value_List& similar, const Ov_Value_List& new_decisions);
// Copies the switched decisions and the decisions on the way to them (the switch list then
// names the copies); true when anything was copied.
bool copy_decisions_with_changes(Ov_Value& description, Ov_Value_List& switches);

// A copy of the decision with the actions as a new last alternative, its BRANCH_METRIC
// extended by the number of alternatives it had plus one, and NEW_BRANCH the new one.
Ov_Object add_branch(const Ov_Object& decision, const Ov_Value_List& actions);
// How many demonstrated steps the performed action stands for: its objects (VALUE for a
// creation), less those a move, property change, shuffle or reparent left as they were.
int count_effects(const Ov_Object& action);
