/*
 * Builds the prototype objects that context nodes are made from, and carries stores and fetches
 * from a node to its sink. The start-up gives a common prototype refusing defaults, then derives
 * the kinds from it, each replacing only the methods it needs. A store picks its call by the type
 * held in the target's STORE_METHOD; that method may pass its changed container on, so stores
 * recurse along SINK until a node keeps the value or refuses it. The prototype handles are globals
 * shared with the rest of the program, so the start-up must come before any node is made.
 */
#include "behaviour_data/Context_Nodes.h"

#include <initializer_list>

#include "behaviour_data/Align_Leaf.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Fetch_Leaf.h"
#include "behaviour_data/Object_Leaf.h"
#include "behaviour_data/Replace.h"
#include "behaviour_data/Select.h"
#include "behaviour_data/Value_Leaf.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Context_Object;
Ov_Object Assemble_Node;
Ov_Object Fork_Node;
Ov_Object Replicate_Node;
Ov_Object Catch_Node;
Ov_Object Action_Context;
Ov_Object Branch_Context;
Ov_Object Select_Context;
Ov_Object Object_Context;
Ov_Object Connect_Context;
Ov_Object List_Context;
Ov_Object Insert_Context;
Ov_Object Add_Context;
Ov_Object Append_Context;

namespace {

// Called anew for each slot that starts with a list, so that no two slots are given the result of
// one call.
Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// An instance of Context_Object named after its kind, with its own store, fetch and test
// methods (an empty method value keeps the inherited one).
Ov_Object Node_Kind(const char* name, const Ov_Value& store, const Ov_Value& fetch, const Ov_Value& test)
{
    Ov_Object kind = Context_Object.Create(name);
    if (store.Get_Payload())
        kind.Set(STORE_METHOD, store);
    if (fetch.Get_Payload())
        kind.Set(FETCH_METHOD, fetch);
    if (test.Get_Payload())
        kind.Set(TEST_METHOD, test);
    return kind;
}

// As a SINK this ends a chain: node_slots::Object gives an invalid object for it.
const Ov_Object no_object;
const Ov_Value inherited;

// The record types are registered here, in this order, so that their tags do not depend on
// which is used first.
void Register_Record_Types()
{
    Context::Type_Tag();
    Replace::Type_Tag();
    Change::Type_Tag();
    Branch::Type_Tag();
    Select::Type_Tag();
    Value_Leaf::Type_Tag();
    Object_Leaf::Type_Tag();
    Align_Leaf::Type_Tag();
    Fetch_Leaf::Type_Tag();
}

}  // namespace

// Must run after static initialisation: the method objects used here are defined in other source
// files, and C++ leaves the order between those open.
void Init_Context_Nodes()
{
    // Context_Object alone stands for the whole set, so it must be the first handle made and be
    // emptied on cleanup.
    if (Context_Object.Is_Valid())
        return;
    Register_Record_Types();
    Context_Object = ROOT.Create("Context_Object");
    // STORE_COPIED starts as false because Is_Copied tests the value with Is_Valid, not for its
    // presence.
    Context_Object.Add(STORE_METHOD, Ov_Value(no_store_method))
        .Add(FETCH_METHOD, Ov_Value(no_fetch_method))
        .Add(TEST_METHOD, Ov_Value(non_object_test_method))
        .Add(STORE_COPIED, false)
        .Add(SINK, no_object)
        .Add(SOURCES, Empty_List())
        .Add(BRANCH, -1)
        .Add(NEW_BRANCH, -1);

    // VALUE collects the sources that have stored. With two SOURCES, the first store makes its
    // length 1 and is only kept; the second makes it 2, and the value is passed on.
    Assemble_Node = Node_Kind("Assemble_Node", assemble_store_method, assemble_fetch_method, inherited);
    Assemble_Node.Add(Ov_OPERATES_ON, no_object).Add(Ov_VALUE, Empty_List()).Add(CHECK_MATCH, true);

    // fork_store reads VALUE only once STORE_COPIED is set, so the initial Ov_No_Value is never
    // compared with a source.
    Fork_Node = Node_Kind("Fork_Node", fork_store_method, fork_fetch_method, inherited);
    Fork_Node.Add(Ov_OPERATES_ON, no_object).Add(Ov_VALUE, Ov_No_Value);

    Replicate_Node =
        Node_Kind("Replicate_Node", replicate_store_method, replicate_fetch_method, replicate_test_method);
    Replicate_Node.Add(CONTEXT, Ov_No_Value)
        .Add(Ov_OPERATES_ON, no_object)
        .Add(PREDICATES, Empty_List())
        .Add(EXAMPLES, Ov_No_Value)
        .Add(NUM_BRANCHES, 0);

    Catch_Node = Node_Kind("Catch_Node", catch_store_method, catch_fetch_method, catch_test_method);
    Catch_Node.Add(Ov_OPERATES_ON, no_object);

    // Has its own test, false for any description, which ends the walk Sink_Test makes along the
    // chain.
    Action_Context = Node_Kind("Action_Context", action_context_store_method, action_context_fetch_method,
                               action_context_test_method);
    Action_Context.Add(Ov_OPERATES_ON, no_object).Add(Ov_VALUE, 0);

    // Inherits no_store, so a store into such a node answers false and goes no further.
    Branch_Context = Node_Kind("Branch_Context", inherited, branch_context_fetch_method, inherited);
    Branch_Context.Add(Ov_OPERATES_ON, no_object)
        .Add(PREDICATES, Empty_List())
        .Add(EXAMPLES, Empty_List())
        .Add(NEW_PREDS, Empty_List());

    Select_Context = Node_Kind("Select_Context", select_context_store_method, select_context_fetch_method, inherited);
    Select_Context.Add(Ov_OPERATES_ON, no_object)
        .Add(PREDICATES, Empty_List())
        .Add(EXAMPLES, Empty_List())
        .Add(NEW_PREDS, Empty_List());

    Object_Context = Node_Kind("Object_Context", object_context_store_method, object_context_fetch_method,
                               object_context_test_method);
    Object_Context.Add(CONTEXT, Ov_No_Value).Add(Ov_OPERATES_ON, no_object).Add(Ov_VALUE, 0);

    Connect_Context = Node_Kind("Connect_Context", connect_context_store_method, connect_context_fetch_method,
                                inherited);
    // A Connect without data, as the empty list is a list without items.
    Connect_Context.Add(Ov_OPERATES_ON, Ov_Value(0, Connect::Type_Tag()))
        .Add(Ov_VALUE, 0)
        .Add(Ov_OLD_VALUE, no_object);

    List_Context = Node_Kind("List_Context", list_context_store_method, list_context_fetch_method, inherited);
    List_Context.Add(Ov_OPERATES_ON, Empty_List()).Add(Ov_VALUE, 0).Add(Ov_OLD_VALUE, no_object);

    // The first store overwrites VALUE with the list's length: with three items it becomes 3, the
    // new item's index, and later stores replace item 3.
    Insert_Context = Node_Kind("Insert_Context", insert_context_store_method, insert_context_fetch_method, inherited);
    Insert_Context.Add(Ov_OPERATES_ON, Empty_List()).Add(Ov_VALUE, 0).Add(Ov_OLD_VALUE, no_object);

    // VALUE is an item's value here, not an index. With the list 4, 7 and VALUE 7, storing 9 gives
    // 4, 9 and leaves VALUE at 9 for the next store to find.
    Add_Context = Node_Kind("Add_Context", add_context_store_method, add_context_fetch_method, inherited);
    Add_Context.Add(Ov_OPERATES_ON, Empty_List()).Add(Ov_VALUE, Ov_No_Value);

    Append_Context = Node_Kind("Append_Context", append_context_store_method, inherited, inherited);
    Append_Context.Add(Ov_OPERATES_ON, Empty_List()).Add(Ov_OLD_VALUE, no_object);
}

void Cleanup_Context_Nodes()
{
    Ov_Object doomed = Context_Object;
    if (doomed.Is_Valid())
        doomed.Destroy();
    // A new kind must be listed here too, or its handle would outlast the destroyed prototype.
    for (Ov_Object* prototype :
         {&Context_Object, &Assemble_Node, &Fork_Node, &Replicate_Node, &Catch_Node, &Action_Context, &Branch_Context,
          &Select_Context, &Object_Context, &Connect_Context, &List_Context, &Insert_Context, &Add_Context,
          &Append_Context})
        *prototype = Ov_Object();
}

// [SECTION] Passing values along the chain

namespace {

// The answer of the target's method is returned as it is, so a refusal further along the chain
// comes back through the nodes that return what Pass_To_Sink gives.
bool Store_From(const Ov_Object& target, const Ov_Object& source, const Ov_Value& value, bool flag_a, bool flag_b)
{
    if (!target.Is_Valid())
        return false;
    const Ov_Value& method = node_slots::Read(target, STORE_METHOD);
    // The methods take non-const references, so they work on local copies of the handle and the
    // value.
    Ov_Object node = target;
    Ov_Value stored = value;
    if (Assemble_Store_Method::Holds_Type(method)) {
        Assemble_Store_Method store = method;
        Ov_Object from = source;
        return store(node, from, stored, flag_a, flag_b);
    }
    if (Context_Store_Method::Holds_Type(method)) {
        Context_Store_Method store = method;
        return store(node, stored, flag_a, flag_b);
    }
    return false;
}

}  // namespace

// With the null source, assemble_store keeps the value but counts no source as having stored.
bool Store_Into_Node(const Ov_Object& node, const Ov_Value& value, bool flag_a, bool flag_b)
{
    return Store_From(node, Ov_Object(), value, flag_a, flag_b);
}

bool Pass_To_Sink(const Ov_Object& node, const Ov_Value& value, bool flag_a, bool flag_b)
{
    return Store_From(node_slots::Object(node, SINK), node, value, flag_a, flag_b);
}

// The integer 0 is neither a list, an object nor a Connect, so the stores that ask here first fall
// back on the node's own OPERATES_ON.
Ov_Value Fetch_From_Sink(const Ov_Object& node)
{
    Ov_Object sink = node_slots::Object(node, SINK);
    if (!sink.Is_Valid())
        return 0;
    // The type is not tested as in Store_From: a sink must hold a Context_Fetch_Method, which
    // instances of Context_Object have from the start.
    Context_Fetch_Method fetch = node_slots::Read(sink, FETCH_METHOD);
    return fetch(sink);
}
