// The store, fetch and test methods of the context node kinds. A store puts the value into
// the node's container (a copy of it, where the container may be shared) and passes the
// container on to the sink; a fetch asks the sink for the container as it now stands and
// picks the node's part out of it; a test tells whether the description is the one at the
// node's place.
//
// The flags A and B travel unchanged from node to node; only the decision nodes read them.

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Context_Nodes.h"
#include "descriptions/Description_Reach.h"
#include "descriptions/geometry/Connect.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using node_slots::Object;
using node_slots::Is_Copied;
using node_slots::Read;
using node_slots::Sink_Test;

void Mark_Copied(Ov_Object& node)
{
    node.Set(STORE_COPIED, true);
}

// The slot key, item index or part number in the node's VALUE.
std::int32_t Number(const Ov_Object& node)
{
    return static_cast<int>(Read(node, Ov_VALUE));
}

// The list the node works on: the one its sink holds now, or, when that gives no item, the
// node's own.
Ov_Value_List Container_List(const Ov_Object& node)
{
    Ov_Value fetched = Fetch_From_Sink(node);
    Ov_Value_List list = Ov_Value_List::Holds_Type(fetched) ? Ov_Value_List(fetched) : Ov_Value_List();
    return list.Is_Valid() ? list : node_slots::List(node, Ov_OPERATES_ON);
}

// Keeps the changed list as the node's own and passes it on.
bool Keep_And_Pass(Ov_Object& node, const Ov_Value_List& list, bool flag_a, bool flag_b)
{
    Ov_Value value = Ov_Value_Of(list);
    node.Set(Ov_OPERATES_ON, value);
    return Pass_To_Sink(node, value, flag_a, flag_b);
}

// [SECTION] Every kind

bool no_store(Ov_Object&, Ov_Value&, bool, bool)
{
    return false;
}

Ov_Value no_fetch(Ov_Object&)
{
    return Ov_No_Value;
}

bool non_object_test(Ov_Object& node, Ov_Object& description)
{
    return Sink_Test(node, description);
}

// [SECTION] Assemble_Node and Fork_Node

// Waits until every source stored once (a source storing again does not count twice).
bool assemble_store(Ov_Object& node, Ov_Object& source, Ov_Value& value, bool flag_a, bool flag_b)
{
    Mark_Copied(node);
    node.Set(Ov_OPERATES_ON, value);
    Ov_Value_List stored = node_slots::List(node, Ov_VALUE);
    Ov_Value from = Ov_Value_Of(source);
    if (source.Is_Valid() && !(stored.Is_Valid() && stored.Find(from))) {
        stored.Add(from);
        node.Set(Ov_VALUE, Ov_Value_Of(stored));
    }
    if (stored.Length() == node_slots::List(node, SOURCES).Length())
        return Pass_To_Sink(node, value, flag_a, flag_b);
    return true;
}

Ov_Value assemble_fetch(Ov_Object& node)
{
    return Is_Copied(node) ? Read(node, Ov_OPERATES_ON) : Ov_Value(0);
}

// Takes stores from the source that stored first only.
bool fork_store(Ov_Object& node, Ov_Object& source, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value from = Ov_Value_Of(source);
    if (Is_Copied(node)) {
        if (Read(node, Ov_VALUE) != from)
            return false;
    } else {
        Mark_Copied(node);
        node.Set(Ov_VALUE, from);
    }
    node.Set(Ov_OPERATES_ON, value);
    return Pass_To_Sink(node, value, flag_a, flag_b);
}

Ov_Value fork_fetch(Ov_Object& node)
{
    return Fetch_From_Sink(node);
}

// [SECTION] Catch_Node

bool catch_store(Ov_Object& node, Ov_Value& value, bool, bool)
{
    Mark_Copied(node);
    node.Set(Ov_OPERATES_ON, value);
    return true;
}

Ov_Value catch_fetch(Ov_Object& node)
{
    return Is_Copied(node) ? Read(node, Ov_OPERATES_ON) : Ov_Value(0);
}

bool catch_test(Ov_Object& node, Ov_Object& description)
{
    return Is_Copied(node) &&
           node.Get(Ov_OPERATES_ON, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY) == Ov_Value_Of(description);
}

// [SECTION] Action_Context and Object_Context

// The chain's root: the value goes into the action's slot and no further.
bool action_context_store(Ov_Object& node, Ov_Value& value, bool, bool)
{
    Ov_Object action = Object(node, Ov_OPERATES_ON);
    if (node_slots::Would_Hold_Its_Place(action, value, "action"))
        return false;
    Mark_Copied(node);
    action.Set(Ov_Slot_Key(Number(node)), value);
    return true;
}

Ov_Value action_context_fetch(Ov_Object& node)
{
    if (!Is_Copied(node))
        return 0;
    return Object(node, Ov_OPERATES_ON).Get(Ov_Slot_Key(Number(node)), Ov_GET_NO_DEPENDENCY);
}

bool action_context_test(Ov_Object&, Ov_Object&)
{
    return false;
}

// The value goes into the slot of the description the sink holds now, or of a copy of the
// node's own description. The one the sink holds changes in place: a later store through a
// chain finds there the copy an earlier one made, which the copies above it already hold.
bool object_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Slot_Key key(Number(node));
    Ov_Value fetched = Fetch_From_Sink(node);
    Ov_Object target = Ov_Object::Holds_Type(fetched) ? Ov_Object(fetched) : Ov_Object();
    if (target.Is_Valid()) {
        if (node_slots::Would_Hold_Its_Place(target, value, "description"))
            return false;
    } else {
        Ov_Object own = Object(node, Ov_OPERATES_ON);
        // Copying no object would give the root object, whose slot must not change.
        if (!own.Is_Valid())
            return false;
        target = own.Copy();
    }
    Mark_Copied(node);
    node.Set(Ov_OPERATES_ON, target);
    target.Set(key, value);
    return Pass_To_Sink(node, Ov_Value_Of(target), flag_a, flag_b);
}

Ov_Value object_context_fetch(Ov_Object& node)
{
    if (!Is_Copied(node))
        return 0;
    return Object(node, Ov_OPERATES_ON).Get(Ov_Slot_Key(Number(node)), Ov_GET_NO_DEPENDENCY);
}

bool object_context_test(Ov_Object& node, Ov_Object& description)
{
    if (Is_Copied(node) && Object(node, Ov_OPERATES_ON) == description)
        return true;
    return Sink_Test(node, description);
}

// [SECTION] Connect_Context

// The part of the Connect the sink holds now (or of the node's own) changes on a private
// copy, which is passed on. The node never keeps the copy.
bool connect_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value fetched = Fetch_From_Sink(node);
    Connect connect = Connect::Holds_Type(fetched) ? Connect(fetched) : Connect();
    if (!connect.Is_Valid()) {
        const Ov_Value& own = Read(node, Ov_OPERATES_ON);
        connect = Connect::Holds_Type(own) ? Connect(own) : Connect();
    }
    switch (Number(node)) {
    case 0:
        connect.Set_Guide(value);
        break;
    case 1:
        connect.Set_Guide_Points(Ov_Value_List(value));
        break;
    case 2:
        connect.Set_Object_Points(Ov_Value_List(value));
        break;
    case 3:
        connect.Set_Ignore_Directional(value.Is_Valid());
        break;
    default:
        break;
    }
    return Pass_To_Sink(node, connect.To_Value(), flag_a, flag_b);
}

Ov_Value connect_context_fetch(Ov_Object& node)
{
    Ov_Value fetched = Fetch_From_Sink(node);
    if (!Connect::Holds_Type(fetched))
        return 0;
    Connect connect(fetched);
    switch (Number(node)) {
    case 0:
        return connect.Get_Guide();
    case 1:
        return Ov_Value_Of(connect.Get_Guide_Points());
    case 2:
        return Ov_Value_Of(connect.Get_Object_Points());
    case 3:
        return connect.Get_Ignore_Directional();
    default:
        return Ov_No_Value;
    }
}

// [SECTION] List_Context, Insert_Context, Add_Context and Append_Context

bool list_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value_List list = Container_List(node);
    list.Move_Nth(Number(node));
    list.Set(value);
    return Keep_And_Pass(node, list, flag_a, flag_b);
}

// The item of the list the sink holds now; 0 while the sink holds no item.
Ov_Value list_context_fetch(Ov_Object& node)
{
    Ov_Value fetched = Fetch_From_Sink(node);
    if (!Ov_Value_List::Holds_Type(fetched))
        return 0;
    Ov_Value_List list(fetched);
    return list.Is_Valid() ? list.Get_Nth(Number(node)) : Ov_Value(0);
}

// The first store appends the value and remembers where; later ones replace that item.
bool insert_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value_List list = Container_List(node);
    if (Is_Copied(node)) {
        list.Move_Nth(Number(node));
        list.Set(value);
    } else {
        Mark_Copied(node);
        node.Set(Ov_VALUE, static_cast<int>(list.Length()));
        list.Add(value);
    }
    return Keep_And_Pass(node, list, flag_a, flag_b);
}

Ov_Value insert_context_fetch(Ov_Object& node)
{
    return list_context_fetch(node);
}

// Replaces the first item equal to the value stored last (at first the node's VALUE), or
// appends the value when there is none.
bool add_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value_List list = Container_List(node);
    Ov_Value replaced = Read(node, Ov_VALUE);
    if (list.Is_Valid() && list.Find(replaced))
        list.Set(value);
    else
        list.Add(value);
    node.Set(Ov_VALUE, value);
    return Keep_And_Pass(node, list, flag_a, flag_b);
}

Ov_Value add_context_fetch(Ov_Object& node)
{
    return Read(node, Ov_VALUE);
}

bool append_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value_List list = Container_List(node);
    list.Append(Ov_Value_List(value));
    return Keep_And_Pass(node, list, flag_a, flag_b);
}

}  // namespace

bool node_slots::Would_Hold_Its_Place(const Ov_Object& record, const Ov_Value& value, const char* what)
{
    if (!value_reaches_record(value, record))
        return false;
    std::cout << "** Error ** " << what << " store refused: the value holds the " << what << std::endl;
    return true;
}

KELVO_NODE_METHOD(Context_Store_Method, no_store);
KELVO_NODE_METHOD(Context_Fetch_Method, no_fetch);
KELVO_NODE_METHOD(Context_Test_Method, non_object_test);
KELVO_NODE_METHOD(Assemble_Store_Method, assemble_store);
KELVO_NODE_METHOD(Context_Fetch_Method, assemble_fetch);
KELVO_NODE_METHOD(Assemble_Store_Method, fork_store);
KELVO_NODE_METHOD(Context_Fetch_Method, fork_fetch);
KELVO_NODE_METHOD(Context_Store_Method, catch_store);
KELVO_NODE_METHOD(Context_Fetch_Method, catch_fetch);
KELVO_NODE_METHOD(Context_Test_Method, catch_test);
KELVO_NODE_METHOD(Context_Store_Method, action_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, action_context_fetch);
KELVO_NODE_METHOD(Context_Test_Method, action_context_test);
KELVO_NODE_METHOD(Context_Store_Method, object_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, object_context_fetch);
KELVO_NODE_METHOD(Context_Test_Method, object_context_test);
KELVO_NODE_METHOD(Context_Store_Method, connect_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, connect_context_fetch);
KELVO_NODE_METHOD(Context_Store_Method, list_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, list_context_fetch);
KELVO_NODE_METHOD(Context_Store_Method, insert_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, insert_context_fetch);
KELVO_NODE_METHOD(Context_Store_Method, add_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, add_context_fetch);
KELVO_NODE_METHOD(Context_Store_Method, append_context_store);
