#pragma once

// Internal to behaviour data: the 31 methods of the context node kinds, each a static
// method object registered under its name, and the node slot reads they share.

#include <cstdint>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Every kind.
extern const Context_Store_Method no_store_method;
extern const Context_Fetch_Method no_fetch_method;
extern const Context_Test_Method non_object_test_method;
// Assemble_Node and Fork_Node.
extern const Assemble_Store_Method assemble_store_method;
extern const Context_Fetch_Method assemble_fetch_method;
extern const Assemble_Store_Method fork_store_method;
extern const Context_Fetch_Method fork_fetch_method;
// Replicate_Node, Branch_Context and Select_Context (Decision_Node_Methods.cpp).
extern const Assemble_Store_Method replicate_store_method;
extern const Context_Fetch_Method replicate_fetch_method;
extern const Context_Test_Method replicate_test_method;
extern const Context_Fetch_Method branch_context_fetch_method;
extern const Context_Store_Method select_context_store_method;
extern const Context_Fetch_Method select_context_fetch_method;
// Catch_Node.
extern const Context_Store_Method catch_store_method;
extern const Context_Fetch_Method catch_fetch_method;
extern const Context_Test_Method catch_test_method;
// Action_Context and Object_Context.
extern const Context_Store_Method action_context_store_method;
extern const Context_Fetch_Method action_context_fetch_method;
extern const Context_Test_Method action_context_test_method;
extern const Context_Store_Method object_context_store_method;
extern const Context_Fetch_Method object_context_fetch_method;
extern const Context_Test_Method object_context_test_method;
// Connect_Context and the list kinds.
extern const Context_Store_Method connect_context_store_method;
extern const Context_Fetch_Method connect_context_fetch_method;
extern const Context_Store_Method list_context_store_method;
extern const Context_Fetch_Method list_context_fetch_method;
extern const Context_Store_Method insert_context_store_method;
extern const Context_Fetch_Method insert_context_fetch_method;
extern const Context_Store_Method add_context_store_method;
extern const Context_Fetch_Method add_context_fetch_method;
extern const Context_Store_Method append_context_store_method;

// Makes the procedure a static method object registered under its own name.
#define KELVO_NODE_METHOD(Type, name)                    \
    namespace {                                          \
    Type::Wrapper name##_wrapper(name, #name);           \
    }                                                    \
    const Type name##_method(&name##_wrapper, name)

namespace node_slots {

// Node slots are read from the nodes themselves, never from a layer's recorded values.
inline const Ov_Value& Read(const Ov_Object& node, Ov_Slot_Key key)
{
    return node.Get(key, Ov_GET_NO_DEPENDENCY);
}

// The object a slot holds; the null object for anything else.
inline Ov_Object Object(const Ov_Object& node, Ov_Slot_Key key)
{
    const Ov_Value& value = Read(node, key);
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

// The list a slot holds; the list without data for anything else.
inline Ov_Value_List List(const Ov_Object& node, Ov_Slot_Key key)
{
    const Ov_Value& value = Read(node, key);
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

// Whether the node works on its own copy of its container.
inline bool Is_Copied(const Ov_Object& node)
{
    return Read(node, STORE_COPIED).Is_Valid();
}

// Whether storing the value into the record (a description or action the chain writes into
// in place, which the behaviour being built may already hold) would make the record hold
// itself: a description among its own parts computes, and is searched for differences and
// forbidden objects, without end. Says so in a line naming `what` as the record, as the
// other refusals of a store do.
bool Would_Hold_Its_Place(const Ov_Object& record, const Ov_Value& value, const char* what);

// The sink's test of the description; false without a sink.
inline bool Sink_Test(const Ov_Object& node, Ov_Object& description)
{
    Ov_Object sink = Object(node, SINK);
    if (!sink.Is_Valid())
        return false;
    Context_Test_Method test = Read(sink, TEST_METHOD);
    return test(sink, description);
}

}  // namespace node_slots

// The first Replicate_Node from the node along SINK; the null object when there is none.
Ov_Object Nearest_Replicate_Node(Ov_Object node);
