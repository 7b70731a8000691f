/*
 * Picks the first difference out of a nested record and fills the dialog and the command with what
 * the user has to see to answer a question about it. choose_next_dialog goes down to one record
 * and hands it to the asker for its type. Each asker calls question_subject, which walks the
 * Context's nodes along SINK to find the action and description concerned, then writes objects and
 * text through Show. An action with a dialog method words its own question; a general text exists
 * only for branches without an action. The returned number says whether there is a question to put
 * up.
 */
#include "descriptions/Question_Choice.h"

#include <initializer_list>
#include <iostream>

#include "animation/Ov_Animation_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Change.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "behaviour_data/Select.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/English_Rendering.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"

namespace {

// Starts with the full stop that ends the sentence before it: the general question is put together
// from fragments, which bring their own spaces and punctuation.
const char* const Branch_Question_End =
    ". Please highlight the reason these actions have changed and press Learn. To replace the old actions with "
    "the new ones, press Replace. Also, if the stuff you want to highlight is not available or in the wrong "
    "configuration, use Replace and Kelvo will ask about it again later.";

// Node slots are the nodes' own, never a layer's recorded values.
const Ov_Value& Node_Slot(const Ov_Object& node, Ov_Slot_Key key)
{
    return node.Get(key, Ov_GET_NO_DEPENDENCY);
}

Ov_Object Node_Object(const Ov_Object& node, Ov_Slot_Key key)
{
    // A slot that holds anything but an object gives an invalid object, which is what ends the
    // walks along SINK.
    const Ov_Value& value = Node_Slot(node, key);
    return Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
}

Ov_Slot_Key Node_Key(const Ov_Object& node)
{
    // A node without a number in Ov_VALUE gives key 0.
    return Ov_Slot_Key(static_cast<std::uint16_t>(Ov_Int_Or_Zero(Node_Slot(node, Ov_VALUE))));
}

// An Object_Context node on a description that words its own part of questions.
bool Is_Wording_Description_Node(const Ov_Object& node)
{
    return Is_Instance_Of_Prototype(node, Object_Context) &&
           Node_Object(node, Ov_OPERATES_ON).Get_Without_Error(DIALOG_METHOD).Has_Value();
}

Ov_Object Sink(const Ov_Object& node)
{
    return Node_Object(node, SINK);
}

// Writes the slot on both objects that show the question.
void Show(const Ov_Object& dialog, const Ov_Object& command, Ov_Slot_Key key, const Ov_Value& value)
{
    // Either object may be invalid and is then skipped, so callers need not check. Set goes
    // through a second handle to the same object, as the parameters are const.
    for (const Ov_Object* shown : {&dialog, &command})
        if (shown->Is_Valid())
            Ov_Object(*shown).Set(key, value, Ov_SET_MAY_CREATE);
}

// What the question shows of the action, and the action's own text when it has a dialog
// method; false when it has none.
bool Show_Action_Question(const Context& context, const Question_Subject& subject, const Ov_Object& description,
                          std::uint16_t description_slot, const Ov_Value& old_value, const Ov_Value& new_value,
                          const Ov_Object& dialog, const Ov_Object& command)
{
    if (!subject.action.Is_Valid())
        return false;
    Show(dialog, command, NOTICED_OBJECTS, context.Compute(subject.action.Get_Without_Error(Ov_OBJECT_MODIFIED)));
    Ov_Value method_value = subject.action.Get_Without_Error(DIALOG_METHOD);
    // True even without a dialog method: the return value says that there is an action, not that
    // DIALOG_TEXT was written.
    if (!method_value.Has_Value())
        return true;
    Dialog_Method method = method_value;
    if (!method.Is_Valid())
        return true;
    // The parameters are const, so the method is given locals; if it reassigns an argument, the
    // caller's values do not change.
    Context asked = context;
    Ov_Object action = subject.action;
    Ov_Object described = description;
    Ov_Value old_side = old_value;
    Ov_Value new_side = new_value;
    Ov_Value_List text = method(asked, action, subject.slot, described, description_slot, old_side, new_side);
    Show(dialog, command, DIALOG_TEXT, Ov_Value_Of(text));
    return true;
}

// The value as a list of actions: a list as it is, another value as its one item, no value
// as the empty list.
Ov_Value_List As_Action_List(const Ov_Value& value)
{
    if (Ov_Value_List::Holds_Type(value))
        return Ov_Value_List(value);
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    if (value.Has_Value())
        list.Add(value);
    return list;
}

int Ask_About_Branch(const Branch& branch, const Ov_Object& dialog, const Ov_Object& command)
{
    const Context& context = branch.Get_Context();
    Ov_Value_List new_branches = branch.Get_New_Branches();
    Ov_Value alternatives = context.Fetch_From_Current_Node().Get_Without_Error(ALL_ACTIONS);
    // This test and the range test below come before the first Show, so a record that cannot be
    // asked about leaves the dialog and the command as they were.
    if (new_branches.Length() == 0 || !Ov_Value_List::Holds_Type(alternatives))
        return No_Question_Dialog;
    Ov_Value_List all(alternatives);
    // The last of the new branches is the one asked about: with new branches 1 and 3, the question
    // compares branch 3 with the old one. Branches count from 0, so with four alternatives 3 is
    // the highest allowed.
    std::int32_t new_branch = Ov_Int_Or_Zero(new_branches.Get_Nth(new_branches.Length() - 1));
    std::int32_t old_branch = branch.Get_Old_Branch();
    auto inside = [&](std::int32_t n) { return n >= 0 && n < all.Length(); };
    if (!inside(new_branch) || !inside(old_branch))
        return No_Question_Dialog;

    Question_Subject subject = question_subject(context);
    Ov_Value new_actions = context.Compute(all.Get_Nth(new_branch));
    Ov_Value old_actions = context.Compute(all.Get_Nth(old_branch));
    Ov_Value_List new_objects = Ov_Value_List::New_Empty_List();
    Ov_Value_List old_objects = Ov_Value_List::New_Empty_List();
    // Only the highlighted objects are gathered here; new_actions and old_actions stay whole,
    // since the wording below needs the actions themselves.
    objects_of_actions(context, new_actions, new_objects);
    objects_of_actions(context, old_actions, old_objects);
    Show(dialog, command, PRIMARY_OBJECTS, Ov_Value_Of(new_objects));
    Show(dialog, command, SECONDARY_OBJECTS, Ov_Value_Of(old_objects));
    if (subject.description.Is_Valid())
        Show(dialog, command, CONTEXT_OBJECTS, subject.compared_value);
    if (Show_Action_Question(context, subject, subject.description, subject.description_slot, old_actions,
                             new_actions, dialog, command))
        return Question_Dialog;

    // Reached only when no action was found around the decision. The old actions are worded first,
    // with blue, and the new ones after them, with red.
    Ov_Value_List text;
    text.Add("The behavior has changed from");
    text.Append(describe_actions_in_english(context, As_Action_List(old_actions), " blue", true, old_objects, dialog,
                                            command));
    text.Add(" to");
    text.Append(describe_actions_in_english(context, As_Action_List(new_actions), " red", false, new_objects,
                                            Ov_Object(), Ov_Object()));
    text.Add(Branch_Question_End);
    Show(dialog, command, DIALOG_TEXT, Ov_Value_Of(text));
    return Question_Dialog;
}

int Ask_About_Change(const Change& change, const Ov_Object& dialog, const Ov_Object& command)
{
    const Context& context = change.Get_Context();
    Question_Subject subject = question_subject(context);
    Ov_Value new_value = change.Get_New_Value();
    Ov_Value old_value = context.Compute(change.Get_Old_Value());
    // Without a description the objects themselves are compared: a deleted object is only
    // still seen as its ghost.
    if (!subject.description.Is_Valid()) {
        // Must come before the Shows, because ghosts_of replaces the local values that they and
        // the action's dialog method are given. The new value changes only for a deletion, the old
        // one unless the slot is the object acted on.
        if (Is_Instance_Of_Prototype(subject.action, Delete_Object_Action))
            ghosts_of(new_value);
        if (subject.slot != Ov_OBJECT_MODIFIED)
            ghosts_of(old_value);
    }
    Show(dialog, command, PRIMARY_OBJECTS, new_value);
    Show(dialog, command, SECONDARY_OBJECTS, old_value);
    // The result is ignored: a change is asked about even when no action is found, and then
    // without new text.
    Show_Action_Question(context, subject, subject.description, subject.description_slot, old_value, new_value,
                         dialog, command);
    if (subject.description.Is_Valid())
        Show(dialog, command, CONTEXT_OBJECTS, subject.compared_value);
    return Question_Dialog;
}

int Ask_About_Select(const Select& select, const Ov_Object& dialog, const Ov_Object& command)
{
    const Context& context = select.Get_Context();
    Question_Subject subject = question_subject(context);
    Show(dialog, command, PRIMARY_OBJECTS, select.Get_New_Choice());
    Show(dialog, command, SECONDARY_OBJECTS, select.Get_Old_Choice());
    // The description comes from the record itself, with 0 for its slot; from the subject only the
    // action and its slot are used.
    Show_Action_Question(context, subject, select.Get_Description(), 0, select.Get_Old_Choice(),
                         select.Get_New_Choice(), dialog, command);
    return Question_Dialog;
}

}  // namespace

// Walks from the current node along SINK. Object_Context nodes whose description has no dialog
// method are passed over until a wording description or an action turns up. If neither does, the
// subject is returned empty, so callers must check its parts with Is_Valid.
Question_Subject question_subject(const Context& context)
{
    Question_Subject subject;
    Ov_Object node = context.Current_Node();
    while (node.Is_Valid() && !Is_Instance_Of_Prototype(node, Action_Context) && !Is_Wording_Description_Node(node))
        node = Sink(node);

    Ov_Object description_node;
    Ov_Object action_node;
    bool direct = false;
    if (Is_Instance_Of_Prototype(node, Object_Context)) {
        description_node = node;
        node = Sink(node);
        // Goes only as far as the next action or object node, to learn whether another description
        // lies between this one and the action. With wording description, description, action,
        // direct is false; with wording description, action, it is true.
        while (node.Is_Valid() && !Is_Instance_Of_Prototype(node, Action_Context) &&
               !Is_Instance_Of_Prototype(node, Object_Context))
            node = Sink(node);
        direct = Is_Instance_Of_Prototype(node, Action_Context);
        while (node.Is_Valid() && !Is_Instance_Of_Prototype(node, Action_Context))
            node = Sink(node);
        action_node = node;
    } else if (Is_Instance_Of_Prototype(node, Action_Context)) {
        action_node = node;
    }

    if (action_node.Is_Valid()) {
        subject.action = Node_Object(action_node, Ov_OPERATES_ON);
        subject.slot = Node_Key(action_node);
        // A description that sits directly under a move or grow action is dropped, so the subject
        // is the action and slot alone. Ask_About_Change then treats it as a comparison without a
        // description.
        if (direct && Is_Instance_Of_Prototype(subject.action, Move_Grow_Action))
            description_node = Ov_Object();
    }
    if (description_node.Is_Valid()) {
        subject.description = Node_Object(description_node, Ov_OPERATES_ON);
        subject.description_slot = Node_Key(description_node);
        const Ov_Value& kept = Node_Slot(description_node, CONTEXT);
        if (Context::Holds_Type(kept))
            subject.compared_value = Context(kept).Compared_Value();
    }
    return subject;
}

// Flattens a value into the objects it concerns, appending to result in order and keeping
// duplicates. A list holding a deletion of A, an object B and a list with C gives the ghost for A,
// then B, then C.
void objects_of_actions(const Context& context, const Ov_Value& value, Ov_Value_List& result)
{
    if (Ov_Value_List::Holds_Type(value)) {
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            objects_of_actions(context, list.Get(), result);
        return;
    }
    if (Ov_Inter_Location::Holds_Type(value)) {
        result.Add(value);
        return;
    }
    if (!Ov_Object::Holds_Type(value))
        return;
    Ov_Object object(value);
    if (Is_Instance_Of_Prototype(object, Action_Command)) {
        // Gathered in a list of its own, so that for a deletion ghosts_of touches just this
        // action's objects and not those already in result.
        Ov_Value_List acted_on = Ov_Value_List::New_Empty_List();
        objects_of_actions(context, context.Compute(object.Get_Without_Error(Ov_OBJECT_MODIFIED)), acted_on);
        Ov_Value collected = Ov_Value_Of(acted_on);
        if (Is_Instance_Of_Prototype(object, Delete_Object_Action))
            ghosts_of(collected);
        result.Append(Ov_Value_List(collected));
    } else if (!Is_Instance_Of_Prototype(object, Description_Command)) {
        // Any other object stands for itself. Descriptions are left out, as are values that are
        // neither lists, locations nor objects.
        result.Add(value);
    }
}

void ghosts_of(Ov_Value& value)
{
    if (Ov_Object::Holds_Type(value)) {
        value = Ov_Value(ghost_or_object(Ov_Object(value)).To_Wrapper());
        return;
    }
    if (!Ov_Value_List::Holds_Type(value))
        return;
    Ov_Value_List list(value);
    // Builds a new list instead of changing the old one, which other holders may share. Only the
    // top level is handled: an item that is itself a list goes over unchanged.
    Ov_Value_List ghosts = Ov_Value_List::New_Empty_List();
    for (list.Start(); !list.Past_Last(); list.Next())
        ghosts.Add(Ov_Object::Holds_Type(list.Get()) ? Ov_Value(ghost_or_object(Ov_Object(list.Get())).To_Wrapper())
                                                      : list.Get());
    value = Ov_Value_Of(ghosts);
}

int choose_next_dialog(const Ov_Value& tree, const Ov_Object& dialog, const Ov_Object& command)
{
    Ov_Value record = tree;
    // Follows the first item at each level: from a list whose first item is a list of X and Y, X
    // is chosen. An empty first item ends the search, even if later items hold records.
    while (Ov_Value_List::Holds_Type(record)) {
        Ov_Value_List list(record);
        // An empty list on the way names no difference to ask about.
        if (list.Length() == 0)
            return No_Question_Dialog;
        record = list.Get_First();
    }
    // Printed before the type is tested, so a record that none of the askers takes also shows on
    // the standard output.
    std::cout << "Dialog Chosen" << std::endl;
    record.Print(std::cout);
    std::cout << std::endl;

    if (Branch::Holds_Type(record))
        return Ask_About_Branch(Branch(record), dialog, command);
    if (Change::Holds_Type(record))
        return Ask_About_Change(Change(record), dialog, command);
    if (Select::Holds_Type(record))
        return Ask_About_Select(Select(record), dialog, command);
    return No_Question_Dialog;
}
