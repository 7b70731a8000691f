// The Context's operations on the decision at its nearest replicate node.

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Decision_Branches.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The decision at the nearest replicate node; the null object for anything else.
Ov_Object Replicated_Choice(const Ov_Object& current_node)
{
    // Only the closest replicate node counts: if its operand is no Choice_Command, the walk does
    // not go on to an outer replicate node.
    Ov_Object node = Nearest_Replicate_Node(current_node);
    Ov_Object choice = node.Is_Valid() ? node_slots::Object(node, Ov_OPERATES_ON) : Ov_Object();
    return Is_Instance_Of_Prototype(choice, Choice_Command) ? choice : Ov_Object();
}

// Reads a slot leniently: one that holds something other than a list gives a default-made list, so
// callers need no type check of their own.
Ov_Value_List List_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_QUIET_READ);
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

}  // namespace

// The walk stops after as many steps as a document may nest, should sinks form a cycle.
Ov_Object Nearest_Replicate_Node(Ov_Object node)
{
    // Starts with the given node itself, so a replicate node passed in is its own answer. Running
    // out of sinks and hitting the step limit both end in the null object.
    for (int steps = 0; node.Is_Valid() && steps <= Ov_MAX_DOCUMENT_NESTING; ++steps) {
        if (node.Is_Instance_Of(Replicate_Node))
            return node;
        node = node_slots::Object(node, SINK);
    }
    return Ov_Object();
}

// Tells whether the object fits the description under the nearest replicate node. Without such a
// node or description nothing matches.
bool Context::Replicate_Matches(const Ov_Object& object) const
{
    Ov_Object node = Nearest_Replicate_Node(Data().current_node);
    Ov_Object description = Description_In(node.Is_Valid() ? node_slots::Read(node, Ov_OPERATES_ON) : Ov_Value());
    if (!description.Is_Valid())
        return false;
    // Identity settles it before the matching method is looked up, so a description without one
    // still matches itself.
    if (description == object)
        return true;
    const Ov_Value& method = description.Get(MATCHING_METHOD, Ov_QUIET_READ);
    if (!Matching_Method::Holds_Type(method))
        return false;
    Matching_Method matching = method;
    Ov_Object candidate = object;
    // The method is given local copies, since both the object and this Context are const here.
    Context self = *this;
    return matching(description, candidate, self);
}

// Stores the value, then on request gives the decision's branch in question its own number in
// BRANCH_METRIC. Numbers there are one-based, and their sign is kept.
bool Context::Store_And_Renumber(const Ov_Value& value, bool renumber)
{
    bool stored = Store_Into_Node(Data().current_node, value, true, false);
    // A refused store leaves the decision as it was, numbering included.
    if (!stored || !renumber)
        return stored;
    Ov_Object choice = Replicated_Choice(Data().current_node);
    std::int32_t branch = Ov_Int_Or_Zero(choice.Get(BRANCH, Ov_QUIET_READ));
    // A decision without a branch in question has nothing to renumber.
    if (!choice.Is_Valid() || branch < 0)
        return stored;
    Ov_Value_List metric = List_Slot(choice, BRANCH_METRIC);
    std::int32_t size = metric.Length();
    for (metric.Start(); !metric.Past_Last(); metric.Next()) {
        std::int32_t entry = Ov_Int_Or_Zero(metric.Get());
        // Entries already using the number move to the list's length. With branch 1 and four
        // entries, 2 becomes 4 and -2 becomes -4, which frees 2 for branch 1 below.
        if (entry == branch + 1 || entry == -(branch + 1))
            metric.Set(entry < 0 ? -size : size);
    }
    Set_Metric_Entry(metric, branch, branch + 1);
    choice.Set(BRANCH_METRIC, Ov_Value(metric.To_Wrapper()));
    return stored;
}

Context::Added_Branch Context::Add_Branch_To_Replicate(const Ov_Value& value)
{
    // A refused store added no alternative: the last one is an old one, whose examples stay.
    if (!Store_Into_Node(Data().current_node, value, true, false))
        return {};
    Ov_Object node = Nearest_Replicate_Node(Data().current_node);
    Ov_Object choice = Replicated_Choice(Data().current_node);
    if (!choice.Is_Valid())
        return {};
    // The last alternative is taken as the one just stored: three actions give 2, an empty list
    // gives -1.
    std::int32_t new_branch = List_Slot(choice, ALL_ACTIONS).Length() - 1;
    std::int32_t branch = Ov_Int_Or_Zero(choice.Get(BRANCH, Ov_QUIET_READ));
    const Ov_Value& kept = node.Get(EXAMPLES, Ov_QUIET_READ);
    Examples examples = Examples::Holds_Type(kept) ? Examples(kept) : Examples();
    // The node's Examples may be shared, so they get their own data before the move changes them.
    examples.Unshared_Data();
    Ov_Value_List predicates = List_Slot(node, PREDICATES);
    Move_Branch_Examples(examples, predicates, new_branch, branch);
    // Both results go to the decision, although they were read from the replicate node.
    choice.Set(PREDICATES, Ov_Value(predicates.To_Wrapper())).Set(EXAMPLES, Ov_Value(examples.To_Wrapper()));
    // With no alternatives new_branch is -1, which is no index into the metric.
    if (new_branch >= 0) {
        Ov_Value_List metric = List_Slot(choice, BRANCH_METRIC);
        Set_Metric_Entry(metric, new_branch, new_branch + 1);
        choice.Set(BRANCH_METRIC, Ov_Value(metric.To_Wrapper()));
    }
    return {choice, new_branch};
}
