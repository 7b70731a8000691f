#pragma once

// Context nodes: while a difference method descends into a behaviour to compare it with a
// demonstration, it appends a node to its Context for every container it enters (the slot
// of an action or a description, an item of a list, a part of a Connect, a decision). The
// chain records the path from the behaviour's root to the compared value. Storing a new
// value into the last node puts it into a copy of that node's container and passes the
// changed container to the node before (its SINK), until the root node stores the result
// into the action; fetching runs the other way. Nodes are objects whose behaviour lies in
// their STORE_METHOD, FETCH_METHOD and TEST_METHOD, so a chain is walked by calling
// methods.
//
// Every node has SINK (the node before it; null for a chain's first node) and SOURCES (the
// nodes appended after it, in order; several where the chain branches). A store or fetch
// that reaches past the first node finds nothing there: a store answers false, a fetch
// gives the integer 0 and a test false.
//
// Node slots of every kind (on Context_Object): STORE_METHOD, FETCH_METHOD, TEST_METHOD,
// STORE_COPIED (the node works on its own copy of its container), SINK, SOURCES, BRANCH and
// NEW_BRANCH (the Context's numbers when it was appended). The kinds add OPERATES_ON (the
// container, or the value at that place), VALUE (a slot key, an item index, a Connect part,
// a source or a value, by kind) and others; their table is in Context_Nodes.cpp.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The prototype of every node, an instance of ROOT; null until Init_Context_Nodes.
extern Ov_Object Context_Object;
// Its thirteen kinds, instances of it; null until Init_Context_Nodes.
extern Ov_Object Assemble_Node;    // joins several sources; passes on once every one stored
extern Ov_Object Fork_Node;        // takes stores from its first source only
extern Ov_Object Replicate_Node;   // a decision whose alternatives are copied
extern Ov_Object Catch_Node;       // catches a value for the learner; itself the one shared node
extern Ov_Object Action_Context;   // a slot of an action: a chain's root
extern Ov_Object Branch_Context;   // a decision's predicates and examples
extern Ov_Object Select_Context;   // a selection's predicates and examples
extern Ov_Object Object_Context;   // a slot of a description object
extern Ov_Object Connect_Context;  // a part of a Connect
extern Ov_Object List_Context;     // an item of a list
extern Ov_Object Insert_Context;   // an item appended to a list at the first store
extern Ov_Object Add_Context;      // the item of a list equal to a value
extern Ov_Object Append_Context;   // a list appended to a list

// Makes the prototypes and registers the Context and record types, unless they exist. The
// object system must have been started.
void Init_Context_Nodes();
// Destroys the prototypes (and so every node) and empties their handles, so that the
// start-up may run again.
void Cleanup_Context_Nodes();

// Destroys the nodes nothing can reach any more: no Context, record or other holder outside
// the nodes refers to them, nor to a node after them. A chain holds itself: each node holds
// its sink, the sink holds it among its SOURCES, and the Context kept in a node names the
// node before; so a chain whose Contexts are all gone would stay, and with it every
// description its Contexts and nodes hold. A node reached only from the SOURCES of a node
// still in use (or from an Assemble_Node's or Fork_Node's sources that stored) is of a Context
// copy that is gone: it leaves the list a place holder of its own, so that the list keeps its
// length and its answers to the stores that count or compare sources. Nothing that some
// holder can still reach is touched, whatever holds it (a holder the walk does not know of
// keeps the node it holds). Returns how many nodes went.
int Drop_Abandoned_Nodes();

// Stores the value into the node by its STORE_METHOD: an Assemble_Store_Method with the null
// object as source, a Context_Store_Method without one. False for any other method, and for
// an invalid node.
bool Store_Into_Node(const Ov_Object& node, const Ov_Value& value, bool flag_a, bool flag_b);
// The same into the node's SINK, the node itself being the source of an
// Assemble_Store_Method. False without a sink.
bool Pass_To_Sink(const Ov_Object& node, const Ov_Value& value, bool flag_a, bool flag_b);
// What the node's SINK's FETCH_METHOD gives; the integer 0 without a sink.
Ov_Value Fetch_From_Sink(const Ov_Object& node);
