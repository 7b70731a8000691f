/*
 * Runs the behaviour dialog's buttons as do, undo and redo methods on a command, with the dialog's
 * state held on the control that Control_Of finds. A do method may change the dialog number,
 * collect the selected objects and stop part of an event's history through
 * stop_actions_on_objects. Dialog numbers, object lists, mouse state and the stopped and guessed
 * actions go into slots of the command, so a do has to run before its undo or redo. take_back_stop
 * and repeat_stop replay the two action lists in opposite directions, and Cancel applies them to
 * the earlier dialog commands of a demonstration.
 */
#include "editor/Dialog_Buttons.h"

#include <array>
#include <vector>

#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Mouse_Events.h"
#include "events/Action_Method_Types.h"
#include "events/Demonstration_History.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "events/Revision_Prototypes.h"
#include "events/Revision_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The dialog numbers the buttons show.
constexpr int idle_dialog = 0;
constexpr int demonstrating_dialog = 1;
constexpr int stopped_dialog = 2;
constexpr int forgot_to_select_dialog = 3;
// Reached when Stop finds no objects while dialog 3 is already up. One more such press shows 3
// again, because the dialog then shown is 7 and not 3.
constexpr int forgot_again_dialog = 7;

// The control's object lists that Cancel keeps and clears (DIALOG_NAME apart), each with the
// command's slot that keeps it.
struct Kept_Slot {
    Ov_Slot_Key on_control;
    Ov_Slot_Key on_command;
};
// (Made on first use: the keys are registered by other files' static initializers.)
const std::array<Kept_Slot, 8>& Cancel_Kept()
{
    // Cancel's do and undo and Clear_Dialog loop over this table, so a further list needs a new
    // pair here and a larger array size, and no change in those functions.
    static const std::array<Kept_Slot, 8> kept{{
        {DIALOG_TEXT, OLD_DIALOG_TEXT},
        {HIGHLIGHTED_OBJECTS, OLD_HIGHLIGHTED_OBJECTS},
        {NOTICED_OBJECTS, OLD_NOTICED_OBJECTS},
        {CONTEXT_OBJECTS, OLD_CONTEXT_OBJECTS},
        {PRIMARY_OBJECTS, OLD_PRIMARY_OBJECTS},
        {SECONDARY_OBJECTS, OLD_SECONDARY_OBJECTS},
        {UNRESOLVED, OLD_UNRESOLVED},
        {LEAF_EXPRESSIONS, OLD_LEAF_EXPRESSIONS},
    }};
    return kept;
}

Ov_Value Empty_List()
{
    // A new list at each call, so slots filled from here do not share one list object.
    return Ov_Value_Of(Ov_Value_List::New_Empty_List());
}

Ov_Object Control_Of(const Ov_Object& command)
{
    return command.Get_Object(Ov_OPERATES_ON);
}

void Call(Ov_Object object, Ov_Slot_Key key)
{
    // A plain read: the slot has to hold a method. The implementation chains go through
    // call_method_if_set instead, since their links may lack one.
    Ov_Object_Method method = object.Get(key);
    method(object);
}

// The methods in the slot of each object of the list, first to last or last to first.
void Call_Each(const Ov_Value& list_value, Ov_Slot_Key key, bool forwards)
{
    // The items are copied into a vector before the first call, so a method that changes the list
    // cannot disturb the walk.
    std::vector<Ov_Object> objects = list_objects(Ov_Value_List(list_value));
    if (forwards)
        for (Ov_Object& object : objects)
            Call(object, key);
    else
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            Call(*object, key);
}

// [SECTION] Starting a demonstration

// Steps shared by both start commands: the selection noticed, nothing stopped yet, and the
// latest event.
Ov_Object Start(const Ov_Object& command, Ov_Object& control, Ov_Value_List& selected)
{
    control = Control_Of(command);
    selected = collect_selected_objects(control);
    // The copy refers to the same command object, so what is set through it is what start_redo and
    // take_back_stop read later.
    Ov_Object writable = command;
    // Both action lists must exist even when nothing gets stopped, because start_undo and
    // start_redo read them with plain reads. Stop_History_Of replaces them when there is something
    // to stop.
    writable.Set(NOTICED_OBJECTS, Ov_Value_Of(selected))
        .Set(STOPPED_ACTIONS, Empty_List())
        .Set(GUESSED_ACTIONS, Empty_List());
    control.Set(NOTICED_OBJECTS, Ov_Value_Of(selected));
    return latest_event(control.Get_Object(Ov_UNDO_HANDLER));
}

// After a demonstrated mouse event its arrows appear (saved in the command); otherwise no
// mouse state is kept.
void Show_Mouse_Event(Ov_Object& command, Ov_Object& control, const Ov_Object& event)
{
    if (event.Is_Valid() && Is_Instance_Of_Prototype(event, Mouse_Event)) {
        Mouse_State_Method method = event.Get(MOUSE_STATE_METHOD);
        method(event, mouse_state_holder_owner(control), command);
        control.Set(MOUSE_STATE, true);
    } else {
        // The empty list counts as nothing saved in has_saved_mouse_state, so start_redo then sets
        // the control's MOUSE_STATE to false as well.
        command.Set(MOUSE_STATE, Empty_List());
        control.Set(MOUSE_STATE, false);
    }
}

void Show(Ov_Object& command, Ov_Object& control, int dialog)
{
    control.Set(DIALOG_NAME, dialog);
    // The number is kept in the command so that a redo shows the same dialog without choosing it
    // again.
    command.Set(Ov_VALUE, dialog);
}

void Stop_History_Of(Ov_Object& command, const Ov_Object& event, const Ov_Value_List& selected)
{
    // The arrows show where the event happened; the stop puts back what it changed, the
    // application's window and with it the arrows' holder too.
    Gesture_Kept_In_Place gesture(mouse_state_holder_owner(Control_Of(command)));
    // The event must be valid, which both callers check first, as its HISTORY is read with a plain
    // read.
    Stopped_Actions result = stop_actions_on_objects(Ov_Value_List(event.Get(HISTORY)), selected);
    command.Set(GUESSED_ACTIONS, Ov_Value_Of(result.guessed)).Set(STOPPED_ACTIONS, Ov_Value_Of(result.stopped));
}

// Stops nothing whatever is selected: the action lists stay empty as Start made them, so the
// shared undo and redo have no actions to replay.
void do_something(Ov_Object command)
{
    Ov_Object control;
    Ov_Value_List selected;
    Ov_Object event = Start(command, control, selected);
    Show_Mouse_Event(command, control, event);
    Show(command, control, demonstrating_dialog);
}

void stop_that(Ov_Object command)
{
    Ov_Object control;
    Ov_Value_List selected;
    Ov_Object event = Start(command, control, selected);
    // Without a valid event the dialog is still 2, with nothing stopped and the mouse state
    // untouched. With an event, an empty selection gives 3, and a selection has its actions
    // stopped and gives 2.
    int dialog = stopped_dialog;
    if (event.Is_Valid()) {
        Show_Mouse_Event(command, control, event);
        if (selected.Length() == 0)
            dialog = forgot_to_select_dialog;
        else
            Stop_History_Of(command, event, selected);
    }
    Show(command, control, dialog);
}

void start_undo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    // Goes back to fixed values, dialog 0 and empty lists, since the start commands save no
    // earlier dialog or lists.
    control.Set(HIGHLIGHTED_OBJECTS, Empty_List()).Set(NOTICED_OBJECTS, Empty_List()).Set(DIALOG_NAME, idle_dialog);
    if (control.Get_Without_Error(MOUSE_STATE) == true) {
        Ov_Object owner = mouse_state_holder_owner(control);
        reset_mouse_state(owner);
    }
    take_back_stop(command);
}

void start_redo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    // The selection is taken from the command and not collected again, so a redo does not depend
    // on what is selected now.
    control.Set(DIALOG_NAME, command.Get(Ov_VALUE)).Set(NOTICED_OBJECTS, command.Get(NOTICED_OBJECTS));
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        restore_mouse_state(command, owner);
        control.Set(MOUSE_STATE, true);
    } else {
        control.Set(MOUSE_STATE, false);
    }
    repeat_stop(command);
}

// [SECTION] Stop

void stop_button_do(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    Ov_Value_List selected = collect_selected_objects(control);
    // With nothing selected, the objects noticed earlier are stopped. The dialog asks for a
    // selection when these are missing too.
    if (selected.Length() == 0)
        selected = Ov_Value_List(control.Get(NOTICED_OBJECTS));
    int shown = int(control.Get(DIALOG_NAME));
    // The old values must be saved before the control's NOTICED_OBJECTS and DIALOG_NAME are
    // overwritten below, as stop_button_undo has no other source for them.
    command.Set(OLD_NOTICED_OBJECTS, control.Get(NOTICED_OBJECTS))
        .Set(NOTICED_OBJECTS, Ov_Value_Of(selected))
        .Set(Ov_OLD_VALUE, shown)
        .Set(STOPPED_ACTIONS, Empty_List())
        .Set(GUESSED_ACTIONS, Empty_List());
    control.Set(NOTICED_OBJECTS, Ov_Value_Of(selected));
    int dialog = stopped_dialog;
    if (selected.Length() > 0) {
        Ov_Object event = event_before_response(control.Get_Object(Ov_UNDO_HANDLER));
        if (event.Is_Valid())
            Stop_History_Of(command, event, selected);
    } else {
        dialog = shown == forgot_to_select_dialog ? forgot_again_dialog : forgot_to_select_dialog;
        // okay_button_do goes back to this number. From dialog 1 with no objects, 3 is shown and 1
        // is kept here, so OK returns to 1.
        control.Set(PREV_DIALOG, shown);
    }
    Show(command, control, dialog);
}

void stop_button_undo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    control.Set(DIALOG_NAME, command.Get(Ov_OLD_VALUE)).Set(NOTICED_OBJECTS, command.Get(OLD_NOTICED_OBJECTS));
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        restore_mouse_state(command, owner);
    }
    take_back_stop(command);
}

void stop_button_redo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    control.Set(DIALOG_NAME, command.Get(Ov_VALUE)).Set(NOTICED_OBJECTS, command.Get(NOTICED_OBJECTS));
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        reset_mouse_state(owner);
    }
    repeat_stop(command);
}

// [SECTION] Cancel

void Clear_Dialog(Ov_Object& control)
{
    control.Set(DIALOG_NAME, idle_dialog);
    for (const Kept_Slot& slot : Cancel_Kept())
        control.Set(slot.on_control, Empty_List());
}

// Takes back each step of the demonstration, newest first: what a dialog command stopped is
// redone and what it guessed undone; an event is undone down its implementation chain (a
// demonstrated mouse event has no undo of its own: its implementation child does the work).
void Take_Back_Demonstration(const Ov_Value_List& steps)
{
    // The walk moves the list's current position, so it runs on a local variable and not on the
    // const parameter.
    Ov_Value_List walk = steps;
    for (walk.Start(); !walk.Past_Last(); walk.Next()) {
        Ov_Object step(walk.Get());
        if (Is_Instance_Of_Prototype(step, Behavior_Command))
            take_back_stop(step);
        else
            undo_implementation_chain(step);
    }
}

void cancel_button_do(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    // The dialog number and the lists have to be copied to the command before Clear_Dialog empties
    // them.
    command.Set(Ov_OLD_VALUE, control.Get(DIALOG_NAME));
    for (const Kept_Slot& slot : Cancel_Kept())
        command.Set(slot.on_command, control.Get(slot.on_control));
    Clear_Dialog(control);
    if (control.Get(MOUSE_STATE) == true) {
        Ov_Object owner = mouse_state_holder_owner(control);
        save_and_reset_mouse_state(command, owner);
    } else {
        // With no mouse state in use, the empty list makes undo and redo skip their mouse state
        // steps.
        command.Set(MOUSE_STATE, Empty_List());
    }
    Ov_Value_List history(control.Get_Object(Ov_UNDO_HANDLER).Get(Ov_COMMAND));
    // The newest command before the cancel, or the null object when the history is empty.
    command.Set(Ov_LAST_UNDONE_COMMAND, history.Length() > 0 ? history.Get_First() : Ov_Value_Of(Ov_Object()));
    Ov_Value_List undone = Ov_Value_List::New_Empty_List();
    // Collects the demonstration from the newest command back to its start command. With a history
    // of event E5, Stop S4, start command B3 and event E2, the list is (E5, S4, B3), and E2 stays
    // done. Commands that are neither behaviour commands nor events are left out, and without a
    // start command the walk covers the whole history.
    for (history.Start(); !history.Past_Last(); history.Next()) {
        Ov_Object step = Ov_Object_In(history.Get());
        if (Is_Instance_Of_Prototype(step, Behavior_Command)) {
            undone.Add(Ov_Value_Of(step));
            // Tested after the command is added, so the start command's own stop is taken back as
            // well.
            if (step.Get(IS_START_COMMAND) == true)
                break;
        } else if (Is_Instance_Of_Prototype(step, Event_Command)) {
            undone.Add(Ov_Value_Of(step));
        }
    }
    command.Set(ACTIONS, Ov_Value_Of(undone));
    // Runs after the walk is complete and ACTIONS is set, so undoing cannot affect which commands
    // are collected.
    Take_Back_Demonstration(undone);
}

void cancel_button_undo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    control.Set(DIALOG_NAME, command.Get(Ov_OLD_VALUE));
    for (const Kept_Slot& slot : Cancel_Kept())
        control.Set(slot.on_control, command.Get(slot.on_command));
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        restore_mouse_state(command, owner);
    }
    // ACTIONS is newest first, so the reverse walk repeats the steps in the order they happened:
    // (E5, S4, B3) is redone as B3, S4, E5.
    std::vector<Ov_Object> steps = list_objects(Ov_Value_List(command.Get(ACTIONS)));
    for (auto walk = steps.rbegin(); walk != steps.rend(); ++walk) {
        Ov_Object& step = *walk;
        if (Is_Instance_Of_Prototype(step, Behavior_Command))
            repeat_stop(step);
        else
            redo_implementation_chain(step);
    }
}

void cancel_button_redo(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    Clear_Dialog(control);
    if (has_saved_mouse_state(command)) {
        Ov_Object owner = mouse_state_holder_owner(control);
        reset_mouse_state(owner);
    }
    // Uses the list saved by cancel_button_do and does not search the history again, so the same
    // steps are taken back.
    Take_Back_Demonstration(Ov_Value_List(command.Get(ACTIONS)));
}

void okay_button_do(Ov_Object command)
{
    Ov_Object control = Control_Of(command);
    // Writes nothing to the command, so there is nothing here for an undo to read.
    control.Set(DIALOG_NAME, control.Get(PREV_DIALOG));
}

Ov_Object_Method::Wrapper do_something_wrapper(do_something, "Do_Something_Do");
Ov_Object_Method::Wrapper stop_that_wrapper(stop_that, "Stop_That_Do");
// One undo and one redo serve both start commands, because Start, Show_Mouse_Event and Show fill
// the same slots for either.
Ov_Object_Method::Wrapper start_undo_wrapper(start_undo, "DS_ST_Undo");
Ov_Object_Method::Wrapper start_redo_wrapper(start_redo, "ds_st_redo");
Ov_Object_Method::Wrapper stop_do_wrapper(stop_button_do, "stop_do");
Ov_Object_Method::Wrapper stop_undo_wrapper(stop_button_undo, "dialog_undo");
Ov_Object_Method::Wrapper stop_redo_wrapper(stop_button_redo, "dialog_redo");
Ov_Object_Method::Wrapper cancel_do_wrapper(cancel_button_do, "cancel_do");
Ov_Object_Method::Wrapper cancel_undo_wrapper(cancel_button_undo, "cancel_undo");
Ov_Object_Method::Wrapper cancel_redo_wrapper(cancel_button_redo, "cancel_redo");
Ov_Object_Method::Wrapper okay_do_wrapper(okay_button_do, "okay_do");

}  // namespace

Ov_Value_List collect_selected_objects(const Ov_Object& control)
{
    Ov_Value_List selected = Ov_Value_List::New_Empty_List();
    Ov_Value_List widgets(control.Get_Object(MENUBAR).Get(Ov_MULTI_SELECTIONS));
    // Each widget's list is copied first, so replacing markers below does not write into a
    // widget's own value.
    for (widgets.Start(); !widgets.Past_Last(); widgets.Next())
        selected.Append(Ov_Value_List(Ov_Object(widgets.Get()).Get(Ov_VALUE)).Copy());
    for (selected.Start(); !selected.Past_Last(); selected.Next()) {
        Ov_Object object = Ov_Object_In(selected.Get());
        // Invalid items are tested first and stay in the list as they are.
        if (object.Is_Valid() && Is_Instance_Of_Prototype(object, Delete_Marker))
            selected.Set(object.Get(Ov_OPERATES_ON));
    }
    return selected;
}

Stopped_Actions stop_actions_on_objects(const Ov_Value_List& history, const Ov_Value_List& objects)
{
    Stopped_Actions result;
    Ov_Value_List touching = actions_touching_objects(history, objects);
    Ov_Value stopped_objects = Ov_Value_Of(objects);
    std::vector<Ov_Object> actions = list_objects(touching);
    // Later actions are undone before the earlier ones they may build on. For A1, A2, A3 where
    // only A2 has a replacement R2, A3 is undone, R2 done and A1 undone, which gives stopped (A1,
    // A3) and guessed (R2).
    for (auto walk = actions.rbegin(); walk != actions.rend(); ++walk) {
        Ov_Object& action = *walk;
        // The latest "event" may be a Done, whose history is the demonstration: the user's own
        // events stand in it beside the actions. An event is nothing a behaviour did, so there
        // is nothing in it to stop.
        if (!Is_Instance_Of_Prototype(action, Action_Command))
            continue;
        Stop_Action_Method stop = action.Get(ACTION_STOP_METHOD);
        Ov_Object replacement = stop(action, stopped_objects);
        if (replacement.Is_Valid()) {
            Call(replacement, Ov_DO_METHOD);
            result.guessed.Add(Ov_Value_Of(replacement));
        } else {
            Call(action, Ov_UNDO_METHOD);
            // Added at the front, which turns the backward walk into the order in which the
            // actions were performed.
            result.stopped.Add(Ov_Value_Of(action), false);
        }
    }
    return result;
}

void take_back_stop(const Ov_Object& command)
{
    // The stopped list is oldest first, so a forward walk redoes it in the original order. The
    // guessed list is in the order it was run, so it is undone from the back.
    Call_Each(command.Get(STOPPED_ACTIONS), Ov_REDO_METHOD, true);
    Call_Each(command.Get(GUESSED_ACTIONS), Ov_UNDO_METHOD, false);
}

void repeat_stop(const Ov_Object& command)
{
    // The same order as the first stop within each list: newest action undone first, then
    // replacements redone as they were run.
    Call_Each(command.Get(STOPPED_ACTIONS), Ov_UNDO_METHOD, false);
    Call_Each(command.Get(GUESSED_ACTIONS), Ov_REDO_METHOD, true);
}

std::vector<Ov_Object> list_objects(const Ov_Value_List& list)
{
    return Ov_Objects_In(list);
}

Ov_Object mouse_state_holder_owner(const Ov_Object& control)
{
    return control.Get_Object(MENUBAR).Get_Object(Ov_OPERATES_ON);
}

bool has_saved_mouse_state(const Ov_Object& command)
{
    // The key holds a boolean on the control but a list on a command, so the type is tested before
    // the value is used as a list.
    const Ov_Value& saved = command.Get_Without_Error(MOUSE_STATE);
    return Ov_Value_List::Holds_Type(saved) && Ov_Value_List(saved).Length() > 0;
}

void call_method_if_set(Ov_Object object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get_Without_Error(key);
    if (!value.Is_Valid())
        return;
    Ov_Object_Method method(value);
    if (method.Is_Valid())
        method(object);
}

void undo_implementation_chain(Ov_Object event)
{
    // The child is read after the step's undo has run, so an undo method must leave
    // Ov_IMPLEMENTATION_CHILD in place.
    for (Ov_Object step = event; step.Is_Valid(); step = Ov_Object_In(step.Get_Without_Error(Ov_IMPLEMENTATION_CHILD)))
        call_method_if_set(step, Ov_UNDO_METHOD);
}

void redo_implementation_chain(Ov_Object event)
{
    if (!event.Is_Valid())
        return;
    // Without a child the event itself is the innermost step and is redone once. For an event with
    // child A and grandchild B, the redo order is B, A, event.
    Ov_Object innermost = event;
    for (Ov_Object child = Ov_Object_In(event.Get_Without_Error(Ov_IMPLEMENTATION_CHILD)); child.Is_Valid();
         child = Ov_Object_In(child.Get_Without_Error(Ov_IMPLEMENTATION_CHILD)))
        innermost = child;
    for (Ov_Object step = innermost; step.Is_Valid(); step = Ov_Object_In(step.Get_Without_Error(Ov_IMPLEMENTATION_PARENT))) {
        call_method_if_set(step, Ov_REDO_METHOD);
        // The event may have an implementation parent of its own, which must not be redone with
        // it.
        if (step == event)
            break;
    }
}

// The wrappers are defined above these constants, as static objects in one source file are
// initialized in order of definition.
const Ov_Object_Method Do_Something_Do(&do_something_wrapper, do_something);
const Ov_Object_Method Stop_That_Do(&stop_that_wrapper, stop_that);
const Ov_Object_Method DS_ST_Undo(&start_undo_wrapper, start_undo);
const Ov_Object_Method ds_st_redo(&start_redo_wrapper, start_redo);
const Ov_Object_Method stop_do(&stop_do_wrapper, stop_button_do);
const Ov_Object_Method dialog_undo(&stop_undo_wrapper, stop_button_undo);
const Ov_Object_Method dialog_redo(&stop_redo_wrapper, stop_button_redo);
const Ov_Object_Method cancel_do(&cancel_do_wrapper, cancel_button_do);
const Ov_Object_Method cancel_undo(&cancel_undo_wrapper, cancel_button_undo);
const Ov_Object_Method cancel_redo(&cancel_redo_wrapper, cancel_button_redo);
const Ov_Object_Method okay_do(&okay_do_wrapper, okay_button_do);
