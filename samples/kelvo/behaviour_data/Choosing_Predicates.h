#pragma once

// Choosing new predicates: the pieces the learner uses to invent tests that tell a new
// observation from the recorded ones, and to keep candidate tests an existing predicate
// already covers out of a decision.

#include "behaviour_data/Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Object_Value_Map;

// The predicates that can tell the observation of the branch apart, invented from the
// objects (the step's exclusion list names the objects a selection step is about; empty
// for a branch step): tests of the exclusion objects' own prototypes and properties, of the
// other objects' properties reached through their descriptions, counts of selections, and
// connections between the objects; for a branch step also of the objects' ghosts (the
// secondary stage). Candidates an existing predicate matches are dropped, and candidates
// about the selected objects are made about the object under test. Appends the new ones
// to `predicates` and their leaves to `leaves`; true when any was added. Writes the
// "num preds" and "num leafs" lines of each stage.
//
// Given `places`, a branch step also makes tests of where each object lies, for a lone
// object that the tests above cannot tell apart, and appends them there (the caller takes
// them only when it needs them), uncounted in the trace lines.
bool Choose_Predicates(const Context& context, Ov_Value_List& predicates, std::int32_t branch,
                       const Ov_Value_List& objects, Ov_Value_List& leaves, const Ov_Value_List& exclusions,
                       Ov_Value_List* places = nullptr);

// The same for a selector that is to pick the subjects among more objects: tests of the
// subjects' own prototypes and properties and, when there were any, counts of the other
// objects' selections. True when a prototype or property test was added.
bool Choose_Selector_Predicates(const Context& context, Ov_Value_List& predicates, const Ov_Value_List& subjects,
                                Ov_Value_List& leaves, const Ov_Value_List& more_objects);

// The object a predicate about the object reads: a ghost's ACTUAL_OBJECT, and then a
// reverse marker's REVERSE_OBJECT.
Ov_Object Describable_Object(const Ov_Object& object);

// Rewrites the candidates so that each object among the Context's selected objects
// becomes Select_Object (the object under test), objects the map knows become its value,
// and every description copy made is noted in the map. Gives the last selected object
// replaced, or the null object.
Ov_Object Generalize_Selected_Objects(const Context& context, Object_Value_Map& map, Ov_Value_List& candidates);

// Gives each value, object and fetch leaf whose action object the map maps to an object
// that object as its action (the leaf copied first), in its place in the list.
void Rebind_Leaves(Ov_Value_List& leaves, Object_Value_Map& map);

// Deletes from the list every object the Context forbids (other items stay).
void Drop_Forbidden_Objects(const Context& context, Ov_Value_List& objects);

// For each existing predicate in order, deletes the first candidate its MATCHING_METHOD
// accepts in the Context: each predicate drops at most one candidate. Items that are no
// descriptions are passed over on both sides.
void Drop_Matched_Candidates(Context& context, Ov_Value_List& candidates, const Ov_Value_List& predicates);

// A selection description kept from testing the very slot a candidate fetches from the
// object it stands for: its predicates that the Context forbids, and its equality tests of
// that slot (or, for the PROTOTYPE key, of the prototype) of the object under test, are
// left out of a copy, whose examples lose the same positions. The description itself when
// nothing is left out, or when it is no selection.
Ov_Object Prune_Selection_Description(const Context& context, const Ov_Object& description, Ov_Slot_Key key);

// An object pruned for the Context's explained slot; any other value unchanged.
Ov_Value Describe_Object_Value(const Context& context, const Ov_Value& value);

// For each selection among the descriptions, a test that at least as many objects as it
// yields now are there: a Number_Test_Comand of the selection (a copy picking all when it
// picks one), the count and NUM_GREATER_OR_EQUAL, with BRANCH and PRIMARY; appended to
// `added`.
void Add_Count_Tests(const Context& context, const Ov_Value_List& descriptions, std::int32_t branch, bool primary,
                     Ov_Value_List& added);
