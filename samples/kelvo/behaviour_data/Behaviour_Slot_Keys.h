#pragma once

// The program's own slot keys that behaviour data reads and writes. Program slot names have
// no fixed numbers: each is registered by name when the program's static objects are made,
// and the key it gets holds for that run only (documents name slots, never numbers). The
// shell's registry of the program's names asks for the same names and so gets the same keys.
//
// The variables are filled during static initialization: code that runs before main from
// another file must register the name itself rather than read the variable.

#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key ACTUAL_OBJECT;   // on a ghost: the real object it stands for
extern const Ov_Slot_Key GHOST_OBJECT;    // on a real object: its ghost during a demonstration
extern const Ov_Slot_Key GHOST_OWNER;     // on a ghost: the owner its real object had before
extern const Ov_Slot_Key REVERSE_OBJECT;  // on a reverse marker: the object it marks
extern const Ov_Slot_Key WINDOW_GROUP;    // set on the groups that show the application
extern const Ov_Slot_Key FLIP_BOOK;       // on a deck: its flip book of cards
extern const Ov_Slot_Key FLASH_ACTIVE;    // on a deck: whether it flashes when shuffled
extern const Ov_Slot_Key EMPTY_PART;      // on a deck's flip book: its empty sign
extern const Ov_Slot_Key VIEWER;          // on a card view: the object that shows it
extern const Ov_Slot_Key FILENAME;        // on a picture: the file its image came from
extern const Ov_Slot_Key CREATE_RANK;     // on an object made by a demonstration: its rank
extern const Ov_Slot_Key TOP_CARD;        // on a deck: its top card

// Description slots (the description frame defines them; they are named here first).
extern const Ov_Slot_Key COMPUTE_METHOD;     // a description's Compute_Method
extern const Ov_Slot_Key DIFFERENCE_METHOD;  // a description's Difference_Method
extern const Ov_Slot_Key FORBID_METHOD;      // a description's Forbid_Method
extern const Ov_Slot_Key PREDICATES;         // a decision's predicate descriptions
extern const Ov_Slot_Key NEW_PREDS;          // on a predicate: its copy for another branch
extern const Ov_Slot_Key EXAMPLES;           // a decision's Examples
extern const Ov_Slot_Key BRANCH;             // a decision's branch; a node's branch number
extern const Ov_Slot_Key NEW_BRANCH;         // the same for the branch being made

// Context nodes and the Context type, registered in this order.
extern const Ov_Slot_Key STORE_COPIED;     // the node works on its own copy of its container
extern const Ov_Slot_Key SINK;             // the node before, towards the chain's root
extern const Ov_Slot_Key SOURCES;          // the nodes after, in order of appending
extern const Ov_Slot_Key STORE_METHOD;     // Context_Store_Method or Assemble_Store_Method
extern const Ov_Slot_Key FETCH_METHOD;     // Context_Fetch_Method
extern const Ov_Slot_Key TEST_METHOD;      // a node's Context_Test_Method, a description's Forbidden_Test_Method
extern const Ov_Slot_Key MATCHING_METHOD;  // a description's Matching_Method
extern const Ov_Slot_Key CONTEXT;          // the Context a node was made in
extern const Ov_Slot_Key CHECK_MATCH;      // on an assemble node
extern const Ov_Slot_Key NUM_BRANCHES;     // on a replicate node: alternatives when it copied its decision
extern const Ov_Slot_Key DIALOG_METHOD;    // a description's Sub_Dialog_Method
// On a behaviour holder made by a first demonstration, and on a decision made from such a
// plain behaviour: a Context holding the objects' values as they were when that behaviour
// was demonstrated (kept in memory only, never saved).
extern const Ov_Slot_Key START_SITUATION;
