// The Context's node builders: each makes one node of its kind, fills the slots that say
// what the node works on, and appends it. Slots are set with plain sets before the node is
// appended.

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Examples.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The description's Examples made private to the node (its own data when the description's
// is shared); an Examples without data when the description holds none.
Examples Examples_Of(const Ov_Object& description)
{
    const Ov_Value& held = description.Get(EXAMPLES, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    Examples examples = Examples::Holds_Type(held) ? Examples(held) : Examples();
    examples.Unshared_Data();
    return examples;
}

// The description's predicates, each of which forgets its copy for another branch: that
// copy is made afresh when a branch is renumbered later.
Ov_Value_List Predicates_Of(const Ov_Object& description)
{
    const Ov_Value& held = description.Get(PREDICATES, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    Ov_Value_List predicates = Ov_Value_List::Holds_Type(held) ? Ov_Value_List(held) : Ov_Value_List();
    Ov_Value_List walker = predicates;
    for (walker.Start(); !walker.Past_Last(); walker.Next())
        if (Ov_Object::Holds_Type(walker.Get()))
            Ov_Object(walker.Get()).Set(NEW_PREDS, Ov_Object(), Ov_SET_MAY_CREATE);
    return predicates;
}

}  // namespace

void Context::Add_Assemble_Node()
{
    Add_Node(Assemble_Node.Create());
}

void Context::Add_Fork_Node()
{
    Add_Node(Fork_Node.Create());
}

void Context::Add_Replicate_Node(const Ov_Value& decision)
{
    Ov_Object node = Replicate_Node.Create();
    node.Set(CONTEXT, Ov_Value(To_Wrapper())).Set(Ov_OPERATES_ON, decision);
    Add_Node(node);
}

void Context::Add_Action_Node(const Ov_Object& action, Ov_Slot_Key key)
{
    Ov_Object node = Action_Context.Create();
    node.Set(Ov_OPERATES_ON, action).Set(Ov_VALUE, static_cast<int>(key));
    Add_Node(node);
}

void Context::Add_Object_Node(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Object node = Object_Context.Create();
    node.Set(CONTEXT, Ov_Value(To_Wrapper())).Set(Ov_OPERATES_ON, object).Set(Ov_VALUE, static_cast<int>(key));
    Add_Node(node);
}

void Context::Add_Connect_Node(const Connect& connect, std::int32_t part)
{
    Ov_Object node = Connect_Context.Create();
    node.Set(Ov_OPERATES_ON, connect.To_Value()).Set(Ov_VALUE, part);
    Add_Node(node);
}

void Context::Add_List_Node(const Ov_Value_List& list, std::int32_t index)
{
    Ov_Object node = List_Context.Create();
    node.Set(Ov_OPERATES_ON, Ov_Value_Of(list)).Set(Ov_VALUE, index);
    Add_Node(node);
}

void Context::Add_Insert_Node(const Ov_Value_List& list, std::int32_t index)
{
    Ov_Object node = Insert_Context.Create();
    node.Set(Ov_OPERATES_ON, Ov_Value_Of(list)).Set(Ov_VALUE, index);
    Add_Node(node);
}

void Context::Add_Add_Node(const Ov_Value& value, const Ov_Value_List& list)
{
    Ov_Object node = Add_Context.Create();
    node.Set(Ov_OPERATES_ON, Ov_Value_Of(list)).Set(Ov_VALUE, value);
    Add_Node(node);
}

void Context::Add_Append_Node(const Ov_Value_List& list)
{
    Ov_Object node = Append_Context.Create();
    node.Set(Ov_OPERATES_ON, Ov_Value_Of(list));
    Add_Node(node);
}

void Context::Add_Branch_Node(const Ov_Object& description)
{
    Ov_Object node = Branch_Context.Create();
    node.Set(Ov_OPERATES_ON, description).Set(NEW_PREDS, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    if (description.Is_Valid()) {
        Examples examples = Examples_Of(description);
        // A decision that never learnt takes branch 0 whatever its predicates say.
        if (!examples.Is_Valid())
            examples = Examples(0);
        Ov_Value_List predicates = Predicates_Of(description);
        node.Set(PREDICATES, Ov_Value_Of(predicates)).Set(EXAMPLES, Ov_Value(examples.To_Wrapper()));
    }
    Add_Node(node);
}

void Context::Add_Select_Node(const Ov_Object& description)
{
    Examples examples = Examples_Of(description);
    Ov_Value_List predicates = Predicates_Of(description);
    Ov_Object node = Select_Context.Create();
    node.Set(Ov_OPERATES_ON, description)
        .Set(PREDICATES, Ov_Value_Of(predicates))
        .Set(EXAMPLES, Ov_Value(examples.To_Wrapper()))
        .Set(NEW_PREDS, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    Add_Node(node);
}

void Context::Add_Catch_Node()
{
    Catch_Node.Set(SINK, Ov_Object()).Set(Ov_OPERATES_ON, Ov_Object());
    Add_Node(Catch_Node);
    Catch_Node.Set(SINK, Ov_Object());
}

Ov_Object Caught_Object()
{
    if (!Catch_Node.Is_Valid())
        return Ov_Object();
    const Ov_Value& caught = Catch_Node.Get(Ov_OPERATES_ON, Ov_GET_ERROR_VALUE | Ov_GET_ZERO | Ov_GET_NO_DEPENDENCY);
    return Ov_Object::Holds_Type(caught) ? Ov_Object(caught) : Ov_Object();
}
