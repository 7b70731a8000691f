#pragma once

// The program's slot names that descriptions and behaviours read and write, beside those
// behaviour data names (Behaviour_Slot_Keys.h) and the toolkit's fixed keys (LABEL, VALUE,
// VALUE_1, VALUE_2, OBJECT_MODIFIED, SLOT_FOR_VALUE, AS_LINE, DIRECTIONAL, PATH_LENGTH,
// ITEM_PROTOTYPE, SLOTS_TO_SAVE, ...). Each is registered by name when the program's static
// objects are made; the key it gets holds for that run only.

#include "objects/Ov_Slot_Key.h"

// Every description.
extern const Ov_Slot_Key PRINT_SLOTS;        // keys shown after the label when printed
extern const Ov_Slot_Key DESCRIPTION_SLOTS;  // keys whose values are the description's parts
extern const Ov_Slot_Key AVAILABLE_TYPES;    // Type_Name values of what it can produce
extern const Ov_Slot_Key USES_DEFAULT;       // whether it depends on a Default_Command
extern const Ov_Slot_Key USES_SELECT;        // whether it depends on a Select_Object
extern const Ov_Slot_Key SEARCHED;           // marked by the preparation of leaf expressions
extern const Ov_Slot_Key REMAINING_LEAFS;    // leaf expressions still under it

// Decisions and selections.
extern const Ov_Slot_Key DECISION_TREE;  // the learnt tree: a Node or an alternative number
extern const Ov_Slot_Key ACTIVE_PREDS;   // one flag per predicate: whether the tree tests it
extern const Ov_Slot_Key LAST_BRANCH;    // set by the revision and the learner
extern const Ov_Slot_Key BRANCH_METRIC;  // one number per alternative; equal sizes are alike
extern const Ov_Slot_Key ALL_ACTIONS;    // a decision's alternatives; a sum's term lists
extern const Ov_Slot_Key ACTIONS;        // a behaviour; a selection's candidate generator
extern const Ov_Slot_Key PICK_ONE;       // a selection stands for one candidate, not a list

// Alignments, connections and chains.
extern const Ov_Slot_Key STATIONARY;          // names an alignment keeps in place
extern const Ov_Slot_Key GUIDE_OBJECT;        // what a connection or chain starts from
extern const Ov_Slot_Key GUIDE_POINTS;        // the guide's named points
extern const Ov_Slot_Key OBJECT_POINTS;       // the object's named points, paired with those
extern const Ov_Slot_Key NEXT_POINTS;         // a chain's points towards the next link
extern const Ov_Slot_Key IGNORE_DIRECTIONAL;  // a directional line may be matched reversed

// Tests, extremes and variables.
extern const Ov_Slot_Key PRIMARY;          // set by the learner that makes a test
extern const Ov_Slot_Key REVISABLE;        // whether the learner may revise the test
extern const Ov_Slot_Key FIND_MINIMUM;     // an extreme's direction
extern const Ov_Slot_Key CACHED_VALUE;     // the extreme found so far in a walk
extern const Ov_Slot_Key WEDGE_VALUE;      // on an extreme
extern const Ov_Slot_Key OBJECT_CREATED;   // the variable stands for a created object
extern const Ov_Slot_Key MATCHING_ACTION;  // the action a variable or action parts belong to
extern const Ov_Slot_Key VALUE_TAMER;      // a slot of the deck prototype

// Application objects, actions and events as descriptions read them.
extern const Ov_Slot_Key VALUE_SLOTS;            // an object's fetchable properties (Key_Holders)
extern const Ov_Slot_Key PRE_EVALUATION_METHOD;  // an action's Pre_Evaluation_Method
extern const Ov_Slot_Key DOWN_ARROW;             // a mouse event's arrow where the mouse went down
extern const Ov_Slot_Key LAST_ARROW;             // ... where it was last
extern const Ov_Slot_Key MOVE_ARROW;             // ... where it moved

// The behaviour dialog and its command object, while a demonstration is revised.
extern const Ov_Slot_Key HIGHLIGHTED_OBJECTS;  // the objects the user highlighted
extern const Ov_Slot_Key UNRESOLVED;           // the difference tree still to settle
extern const Ov_Slot_Key LEAF_EXPRESSIONS;     // the new behaviour's leaf expressions
extern const Ov_Slot_Key PRIMARY_OBJECTS;      // the new side of the question
extern const Ov_Slot_Key SECONDARY_OBJECTS;    // the old side of the question
extern const Ov_Slot_Key NOTICED_OBJECTS;      // what the action asked about acts on
extern const Ov_Slot_Key CONTEXT_OBJECTS;      // places the question marks in green
extern const Ov_Slot_Key DIALOG_TEXT;          // the question's text
