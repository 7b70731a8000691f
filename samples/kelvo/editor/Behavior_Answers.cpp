/*
 * Carries out the answers to the behaviour question and their undo and redo. Start snapshots the
 * control into the command and hands out working copies in an Answer. Those copies are revised,
 * ordered and stored on both objects, after which the behaviour is installed or another page is
 * shown. Undo writes the OLD_ slots back to the control and the event, and redo writes the results
 * back without resolving anything again. A slot that an answer changes on the control therefore
 * has to be kept on the command in both its forms.
 */
#include "editor/Behavior_Answers.h"

#include "behaviour_data/Context_Nodes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Difference_Ordering.h"
#include "descriptions/Difference_Resolution.h"
#include "descriptions/Leaf_Expressions.h"
#include "descriptions/Question_Choice.h"
#include "editor/Dialog_Buttons.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "events/Revision_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

constexpr int forgot_to_highlight_dialog = 8;

// The control's object lists an answer keeps for undo, with their OLD_ slots on the command.
struct Kept_List {
    Ov_Slot_Key on_control;
    Ov_Slot_Key on_command;
};

Ov_Value Empty_List()
{
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

// A value that is no list becomes an empty list, so the revising steps are handed a usable list in
// either case.
Ov_Value_List Copy_Of(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value).Copy() : Ov_Value_List::New_Empty_List();
}

// What one answer works on: copies of the control's lists, revised in place.
struct Answer {
    Ov_Object command;
    Ov_Object control;
    // Taken from the control's NEW_ACTIONS; Install puts it on the source event.
    Ov_Object holder;
    Ov_Object source;
    Ov_Value_List highlighted;
    Ov_Value_List unresolved;
    Ov_Value_List leaves;
};

// Steps shared by the three answers: the control's state kept in the command, which names
// the source event so that undo and redo take its behaviour back and put it back.
Answer Start(Ov_Object command)
{
    Answer answer;
    answer.command = command;
    answer.control = command.Get_Object(Ov_OPERATES_ON);
    Ov_Object& control = answer.control;
    answer.holder = control.Get_Object(NEW_ACTIONS);
    answer.source = control.Get_Object(SOURCE_EVENT);
    // The revising steps work on these copies. The control's own lists go into the OLD_ slots
    // below, and revising them directly would spoil the undo.
    answer.highlighted = Copy_Of(control.Get(HIGHLIGHTED_OBJECTS));
    answer.unresolved = Copy_Of(control.Get(UNRESOLVED));
    answer.leaves = Copy_Of(control.Get(LEAF_EXPRESSIONS));
    command.Set(Ov_OLD_VALUE, control.Get(DIALOG_NAME))
        .Set(OLD_DIALOG_TEXT, control.Get(DIALOG_TEXT))
        .Set(OLD_HIGHLIGHTED_OBJECTS, Ov_Value_Of(answer.highlighted.Copy()));
    // These lists are stored as they are. That holds because Clear_Question gives the control new
    // lists instead of emptying the old ones.
    for (auto [from, to] : {Kept_List{NOTICED_OBJECTS, OLD_NOTICED_OBJECTS}, Kept_List{CONTEXT_OBJECTS, OLD_CONTEXT_OBJECTS},
                            Kept_List{PRIMARY_OBJECTS, OLD_PRIMARY_OBJECTS},
                            Kept_List{SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS}})
        command.Set(to, control.Get(from));
    // Clears what an earlier run may have left for redo. CONTEXT_OBJECTS is not among the keys;
    // Answer_With empties it when asked to.
    for (Ov_Slot_Key key : {DIALOG_TEXT, NOTICED_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS})
        command.Set(key, Empty_List());
    // ACTIONS starts out equal to OLD_ACTIONS. If the answer installs nothing, undo and redo then
    // both put the same holder on the event.
    Ov_Value old_holder = answer.source.Get(ACTIONS);
    command.Set(OLD_ACTIONS, old_holder, Ov_SET_MAY_CREATE)
        .Set(ACTIONS, old_holder, Ov_SET_MAY_CREATE)
        .Set(Ov_OBJECT_MODIFIED, answer.source, Ov_SET_MAY_CREATE)
        .Set(OLD_UNRESOLVED, control.Get(UNRESOLVED))
        .Set(OLD_LEAF_EXPRESSIONS, control.Get(LEAF_EXPRESSIONS))
        .Set(UNRESOLVED, Ov_Value_Of(answer.unresolved));
    return answer;
}

void Clear_Question(Ov_Object& control)
{
    for (Ov_Slot_Key key :
         {DIALOG_TEXT, HIGHLIGHTED_OBJECTS, NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS})
        control.Set(key, Empty_List());
}

// Sorts the remaining differences and stores them twice: on the control for the next answer, and
// on the command for redo. It has to run before choose_next_dialog, which is given the ordered
// list.
void Store_Revision(Answer& answer)
{
    order_changes(answer.unresolved);
    for (Ov_Object* object : {&answer.command, &answer.control})
        object->Set(UNRESOLVED, Ov_Value_Of(answer.unresolved)).Set(LEAF_EXPRESSIONS, Ov_Value_Of(answer.leaves));
}

// The new behaviour's leaf expressions are evaluated and it goes onto the event.
void Install(Answer& answer)
{
    // The leaves are evaluated before the holder reaches the event, so the event does not receive
    // a behaviour whose leaves are still pending.
    evaluate_leaf_expressions(answer.holder, answer.leaves);
    // Consumed: the leaves, with the Contexts and descriptions they hold, are let go.
    for (Ov_Object* object : {&answer.command, &answer.control})
        object->Set(LEAF_EXPRESSIONS, Ov_Value_Of(answer.leaves));
    Ov_Value holder(answer.holder.To_Wrapper());
    answer.source.Set(ACTIONS, holder);
    answer.command.Set(ACTIONS, holder);
}

// The page goes into the command's VALUE as well, because redo reads it from there.
void Show(Answer& answer, int dialog)
{
    answer.command.Set(Ov_VALUE, dialog);
    answer.control.Set(DIALOG_NAME, dialog);
}

void Learn_From(Ov_Object command)
{
    Answer answer = Start(command);
    Ov_Object& control = answer.control;
    // Remembers the page that was showing, before Show replaces it.
    control.Set(PREV_DIALOG, control.Get(DIALOG_NAME));
    if (answer.highlighted.Length() == 0) {
        // Only the message is shown: the question stays, and a redo shows it with the
        // message again.
        for (Ov_Slot_Key key : {DIALOG_TEXT, NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS,
                                LEAF_EXPRESSIONS})
            command.Set(key, control.Get(key));
        Show(answer, forgot_to_highlight_dialog);
        return;
    }
    int result = resolve_changes_by_learning(answer.highlighted, answer.unresolved, answer.leaves);
    Store_Revision(answer);
    // There are three outcomes. With nothing left, the behaviour is installed and the result's
    // page shown; with Learnt_Dialog and differences left, the next question is chosen; with
    // another result, that page is shown and the question's lists stay on the control.
    int dialog = result;
    if (answer.unresolved.Length() == 0) {
        Clear_Question(control);
        Install(answer);
    } else if (result == Learnt_Dialog) {
        dialog = choose_next_dialog(Ov_Value_Of(answer.unresolved), control, command);
    }
    Show(answer, dialog);
}

// The node chains of the Contexts an answer made and let go, and of the questions it settled.
void learn(Ov_Object command)
{
    // Learn_From is a function of its own so that its Answer, with the copied lists, is gone
    // before the abandoned nodes are dropped.
    Learn_From(command);
    Drop_Abandoned_Nodes();
}

// Replace and Wrong: the question is put away, the differences revised by the step, and
// the behaviour installed or the next question shown.
void Answer_With(Ov_Object command, void (*revise)(const Ov_Value_List&, Ov_Value_List&, Ov_Value_List&),
                 bool empty_context)
{
    Answer answer = Start(command);
    if (empty_context)
        command.Set(CONTEXT_OBJECTS, Empty_List());
    // Clearing the control here does not lose the highlighted objects, since Start has already
    // copied them.
    Clear_Question(answer.control);
    revise(answer.highlighted, answer.unresolved, answer.leaves);
    Store_Revision(answer);
    // Page 0 stands unless differences remain and choose_next_dialog picks another page.
    int dialog = 0;
    if (answer.unresolved.Length() == 0)
        Install(answer);
    else
        dialog = choose_next_dialog(Ov_Value_Of(answer.unresolved), answer.control, command);
    // The mouse state is saved and reset when page 0 comes up and the control's MOUSE_STATE is
    // true. Otherwise the command gets an empty list, the same value Behavior_Command starts with.
    if (dialog == 0 && answer.control.Get(MOUSE_STATE) == true) {
        Ov_Object owner = mouse_state_holder_owner(answer.control);
        save_and_reset_mouse_state(command, owner);
    } else {
        command.Set(MOUSE_STATE, Empty_List());
    }
    Show(answer, dialog);
}

void replace(Ov_Object command)
{
    Answer_With(command, replace_first_change, true);
    Drop_Abandoned_Nodes();
}

void wrong(Ov_Object command)
{
    Answer_With(command, drop_first_alternative, false);
    Drop_Abandoned_Nodes();
}

void undo(Ov_Object command)
{
    Ov_Object control = command.Get_Object(Ov_OPERATES_ON);
    Ov_Value_List highlighted = Ov_Value_List::New_Empty_List();
    Ov_Value_List kept(command.Get(OLD_HIGHLIGHTED_OBJECTS));
    // Objects may have been destroyed since the answer, so just the ones still valid are
    // highlighted again.
    for (kept.Start(); !kept.Past_Last(); kept.Next())
        if (Ov_Object::Holds_Type(kept.Get()) && Ov_Object(kept.Get()).Is_Valid())
            highlighted.Add(kept.Get());
    control.Set(DIALOG_NAME, command.Get(Ov_OLD_VALUE))
        .Set(DIALOG_TEXT, command.Get(OLD_DIALOG_TEXT))
        .Set(HIGHLIGHTED_OBJECTS, Ov_Value_Of(highlighted));
    // The pairs keep the field order used in Start, the control's slot first. The binding names
    // are swapped because the copy now runs the other way.
    for (auto [to, from] : {Kept_List{NOTICED_OBJECTS, OLD_NOTICED_OBJECTS}, Kept_List{CONTEXT_OBJECTS, OLD_CONTEXT_OBJECTS},
                            Kept_List{PRIMARY_OBJECTS, OLD_PRIMARY_OBJECTS},
                            Kept_List{SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS},
                            Kept_List{UNRESOLVED, OLD_UNRESOLVED}, Kept_List{LEAF_EXPRESSIONS, OLD_LEAF_EXPRESSIONS}})
        control.Set(to, command.Get(from));
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        restore_mouse_state(command, owner);
    }
    // A null or destroyed event is skipped; the control has been restored by then in any case.
    Ov_Object event = command.Get_Object(Ov_OBJECT_MODIFIED);
    if (event.Is_Valid())
        event.Set(ACTIONS, command.Get(OLD_ACTIONS));
}

void redo(Ov_Object command)
{
    Ov_Object control = command.Get_Object(Ov_OPERATES_ON);
    control.Set(DIALOG_NAME, command.Get(Ov_VALUE))
        .Set(DIALOG_TEXT, command.Get(DIALOG_TEXT))
        .Set(HIGHLIGHTED_OBJECTS, Empty_List());
    for (Ov_Slot_Key key :
         {NOTICED_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS, UNRESOLVED, LEAF_EXPRESSIONS})
        control.Set(key, command.Get(key));
    // Redo resets the mouse state without saving it again, so the state saved by the first run
    // stays in the command for the next undo.
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        reset_mouse_state(owner);
    }
    Ov_Object event = command.Get_Object(Ov_OBJECT_MODIFIED);
    if (event.Is_Valid())
        event.Set(ACTIONS, command.Get(ACTIONS));
}

// Objects at namespace scope are initialised in the order they are defined within a file, so the
// wrappers are built before the methods below that point to them.
Ov_Object_Method::Wrapper learn_wrapper(learn, "learn_do");
Ov_Object_Method::Wrapper replace_wrapper(replace, "replace_do");
Ov_Object_Method::Wrapper wrong_wrapper(wrong, "wrong_do");
Ov_Object_Method::Wrapper undo_wrapper(undo, "modify_undo");
Ov_Object_Method::Wrapper redo_wrapper(redo, "modify_redo");

}  // namespace

const Ov_Object_Method learn_do(&learn_wrapper, learn);
const Ov_Object_Method replace_do(&replace_wrapper, replace);
const Ov_Object_Method wrong_do(&wrong_wrapper, wrong);
const Ov_Object_Method modify_undo(&undo_wrapper, undo);
const Ov_Object_Method modify_redo(&redo_wrapper, redo);
