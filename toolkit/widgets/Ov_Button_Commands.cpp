/*
 * Links a button-like widget with its commands: formulas derive the widget's state from its
 * command, methods write its value and take it back, and a destroy demon unties what the widget
 * was linked to. An interactor's command reaches the widget in two steps of ownership, command to
 * interactor to widget. The DO method stores the old and the new value in the command, and the
 * undo family works from those two slots, so it needs a DO to have run. After that, the interactor
 * is found through SAVED_OLD_OWNER.
 */
#include "widgets/Ov_Button_Commands.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Slot_Data.h"
#include "widgets/Ov_Accelerators.h"
#include "widgets/Ov_Button_Labels.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The command object the widget's COMMAND holds; the null object for anything else.
Ov_Object Command_Object_Of(const Ov_Object& widget, int flags = Ov_GET_ERROR_VALUE)
{
    Ov_Object command = Ov_Object_In(widget.Get(Ov_COMMAND, flags));
    // COMMAND may hold something other than a command object, such as a plain label; the instance
    // test turns that into the null object, so callers need only one check.
    return command.Is_Valid() && command.Is_Instance_Of(Ov_Command) ? command : Ov_Object();
}

bool Holds_True(const Ov_Object& object, Ov_Slot_Key key, int flags = Ov_GET_ERROR_VALUE)
{
    return object.Get(key, flags).Is_Valid();
}

bool Tracing_Slot_Settings()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

// [SECTION] Formulas

bool Active_From_Command(Ov_Object& widget)
{
    Ov_Object command = Command_Object_Of(widget);
    // A widget without a command object counts as active, so a button with a plain label can still
    // be used.
    return !command.Is_Valid() || Holds_True(command, Ov_ACTIVE);
}

bool Default_From_Command(Ov_Object& widget)
{
    Ov_Object command = Command_Object_Of(widget);
    // The opposite choice to the active formula: without a command object the widget is not the
    // default.
    return command.Is_Valid() && Holds_True(command, Ov_DEFAULT);
}

Ov_Value Checked_From_Command(Ov_Object& widget)
{
    Ov_Object command = Command_Object_Of(widget);
    return command.Is_Valid() ? command.Get(Ov_CHECKED_ITEM, Ov_GET_ERROR_VALUE) : Ov_No_Value;
}

bool Active_And_Active_2(Ov_Object& interactor)
{
    // Read quietly, as an interactor may have no owner yet; it then counts as active, and the
    // widget's two slots decide once it is added.
    Ov_Object widget = interactor.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    return !widget.Is_Valid() || (Holds_True(widget, Ov_ACTIVE) && Holds_True(widget, Ov_ACTIVE_2));
}

Ov_Wrapper* Get_Owners_Command(Ov_Object& command)
{
    // Climbs from the interactor's command to the interactor and on to the widget; a missing owner
    // at either step gives the null pointer.
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object();
    return widget.Is_Valid() ? Command_Object_Of(widget).To_Wrapper() : nullptr;
}

bool Button_Sel_From_Value(Ov_Object& widget)
{
    return Holds_True(widget, Ov_VALUE);
}

Ov_Wrapper* Get_Button_Widget_Value(Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    // The result is the widget itself, not its value: the interactor gets the button as its object
    // while VALUE is set, and null otherwise.
    return widget.Is_Valid() && Holds_True(widget, Ov_VALUE) ? widget.To_Wrapper() : nullptr;
}

// [SECTION] Methods

void Button_Inter_Command_Do(Ov_Object command)
{
    Ov_Object parent = Ov_Object_In(command.Get(Ov_IMPLEMENTATION_PARENT, Ov_GET_ERROR_VALUE));
    // The command has to belong to an interactor that is part of a widget; neither owner is
    // checked before use.
    Ov_Object interactor = command.Get_Owner(Ov_GET_ERROR_VALUE);
    Ov_Object widget = interactor.Get_Owner(Ov_GET_ERROR_VALUE);
    // Has to be read before the widget is set below, or the command would record the new value as
    // the old one.
    Ov_Value old_value = widget.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    // The interactor's VALUE only says on or off. On gives the widget its label or ID, off gives
    // 0: a button labelled Bold goes from 0 to Bold and back.
    Ov_Value new_value = Holds_True(interactor, Ov_VALUE) ? widget.Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE) : Ov_Value(0);
    if (Tracing_Slot_Settings()) {
        std::cout << "++ DO method setting the Ov_VALUE of " << widget << " to " << new_value << std::endl;
        std::cout << "++ DO method setting the Ov_VALUE of " << command << " to " << new_value << std::endl;
    }
    widget.Set(Ov_VALUE, new_value);
    command.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    command.Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    // The implementation parent gets the same pair, so a command that runs or is recorded after
    // this one sees both values too.
    if (parent.Is_Valid()) {
        parent.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
        parent.Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    }
}

// The undo family's one procedure: undo puts back OLD_VALUE, a repeat VALUE again; a
// selective one takes what the widget shows now as the value being left.
void Widget_Command_Value_Exchange(Ov_Object command, bool undo, bool selective)
{
    // The command's own owner is not used here; the interactor it worked for is the one saved in
    // this slot.
    Ov_Object interactor = Ov_Object_In(command.Get(Ov_SAVED_OLD_OWNER, Ov_GET_ERROR_VALUE));
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_GET_ERROR_VALUE) : Ov_Object();
    Ov_Value new_old_value;
    // Take a command with OLD_VALUE 0 and VALUE Bold. A plain undo swaps them, so the same method
    // run again brings Bold back. If the widget shows Italic by now, a selective undo stores
    // Italic as OLD_VALUE and 0 as VALUE, and a selective repeat stores Italic and Bold.
    if (!selective)
        new_old_value = command.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    else if (widget.Is_Valid())
        new_old_value = widget.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    // Both new values are read before either slot is written; writing OLD_VALUE first would lose
    // the value an undo puts back.
    Ov_Value new_value = command.Get(undo ? Ov_OLD_VALUE : Ov_VALUE, Ov_GET_ERROR_VALUE);
    // An error value (a slot never set) is stored as no value.
    if (!new_old_value.Has_Value())
        new_old_value = Ov_No_Value;
    if (!new_value.Has_Value())
        new_value = Ov_No_Value;
    command.Set(Ov_OLD_VALUE, new_old_value, Ov_SET_MAY_CREATE);
    command.Set(Ov_VALUE, new_value, Ov_SET_MAY_CREATE);
    // With the widget gone the command's slots have still been exchanged; only the display is left
    // out.
    if (!widget.Is_Valid())
        return;
    if (Tracing_Slot_Settings())
        std::cout << "++ " << (selective ? "selective " : "") << (undo ? "undo " : "repeat ")
                  << "setting the Ov_VALUE of " << widget << " to " << new_value << std::endl;
    widget.Set(Ov_OLD_VALUE, new_old_value, Ov_SET_MAY_CREATE);
    widget.Set(Ov_VALUE, new_value);
}

// Serves as redo as well, since each run swaps the two values.
void Widget_Inter_Command_Undo(Ov_Object command)
{
    Widget_Command_Value_Exchange(command, true, false);
}

void Widget_Inter_Command_Selective_Undo(Ov_Object command)
{
    Widget_Command_Value_Exchange(command, true, true);
}

void Widget_Inter_Command_Selective_Repeat(Ov_Object command)
{
    Widget_Command_Value_Exchange(command, false, true);
}

// Flips the button after stopping its interactor: a set button is cleared, a clear one gets its
// label or ID. SELECTED is set along with VALUE so that the look agrees with the value.
void Button_Abort_Method(Ov_Object widget)
{
    Ov_Inter_Explicit_Abort(widget.Get_Object(Ov_INTERACTOR, Ov_GET_ERROR_VALUE), true);
    if (Holds_True(widget, Ov_VALUE)) {
        widget.Set(Ov_VALUE, 0);
        widget.Set(Ov_SELECTED, false);
    } else {
        widget.Set(Ov_VALUE, widget.Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE));
        widget.Set(Ov_SELECTED, true);
    }
}

Ov_Object_Method::Wrapper button_inter_command_do_wrapper(Button_Inter_Command_Do, "button_inter_command_do");
Ov_Object_Method::Wrapper undo_wrapper(Widget_Inter_Command_Undo, "Ov_Widget_Inter_Command_Undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Widget_Inter_Command_Selective_Undo,
                                                 "Ov_Widget_Inter_Command_Selective_Undo");
Ov_Object_Method::Wrapper selective_repeat_wrapper(Widget_Inter_Command_Selective_Repeat,
                                                   "Ov_Widget_Inter_Command_Selective_Repeat");
Ov_Object_Method::Wrapper button_abort_method_wrapper(Button_Abort_Method, "button_abort_method");

}  // namespace

Ov_Formula Ov_Active_From_Command(Active_From_Command, "Ov_Active_From_Command");
Ov_Formula Ov_Default_From_Command(Default_From_Command, "Ov_Default_From_Command");
Ov_Formula ov_checked_from_command(Checked_From_Command, "ov_checked_from_command");
Ov_Formula Ov_Active_And_Active2(Active_And_Active_2, "Ov_Active_And_Active2");
Ov_Formula Ov_Get_Owners_Command(Get_Owners_Command, "Ov_Get_Owners_Command");
Ov_Formula button_sel_from_value(Button_Sel_From_Value, "button_sel_from_value");
Ov_Formula get_button_widget_value(Get_Button_Widget_Value, "get_button_widget_value");

const Ov_Object_Method button_inter_command_do(&button_inter_command_do_wrapper, Button_Inter_Command_Do);
const Ov_Object_Method Ov_Widget_Inter_Command_Undo(&undo_wrapper, Widget_Inter_Command_Undo);
const Ov_Object_Method Ov_Widget_Inter_Command_Selective_Undo(&selective_undo_wrapper,
                                                              Widget_Inter_Command_Selective_Undo);
const Ov_Object_Method Ov_Widget_Inter_Command_Selective_Repeat(&selective_repeat_wrapper,
                                                                Widget_Inter_Command_Selective_Repeat);
const Ov_Object_Method button_abort_method(&button_abort_method_wrapper, Button_Abort_Method);

// Detaching comes first, because the aggregate's demon destroys whatever is still a part of the
// widget. The sub-menu is destroyed here by name, before that demon runs. The accelerator is
// unregistered last, from what the widget remembers in its own slots.
void button_destroy_demon(const Ov_Object& widget)
{
    Ov_Object attached = Ov_Object_In(widget.Get(Ov_ATTACHED_OBJECT, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    // A label given to the widget survives it; a copy the widget made of a label that
    // belongs elsewhere stays a part and is destroyed with it.
    if (attached.Is_Valid() && !label_object_is_copy(widget, attached))
        attached.Detach_From_Owner();
    const Ov_Value& attached_command = widget.Get(Ov_ATTACHED_COMMAND, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (attached_command.Has_Value()) {
        // The command is let go only if COMMAND still holds the very object that was attached; one
        // put there since is left alone.
        Ov_Object command = Ov_Object_In(widget.Get(Ov_COMMAND, Ov_WIDGET_QUIET_KEEPING_ERRORS));
        if (command.Is_Valid() && command == Ov_Object_In(attached_command))
            command.Detach_From_Owner();
    }
    Ov_Object sub_menu = Ov_Object_In(widget.Get(Ov_SUB_MENU, Ov_WIDGET_QUIET_KEEPING_ERRORS));
    if (sub_menu.Is_Valid())
        sub_menu.Destroy();
    // While the toolkit shuts down the aggregate's handle is empty already; its destroy demon
    // is the graphical objects' own.
    Ov_Object_Demon aggregate_destroy = Ov_Aggregate.Is_Valid()
                                            ? Ov_Aggregate.Get_Demons().Get_Object_Demon(Ov_DESTROY_DEMON)
                                            : Ov_Graphic_Destroy_Demon;
    if (aggregate_destroy)
        aggregate_destroy(widget);
    // On a widget these slots hold the registered command and its window, not a list and an
    // interactor as on a window. Without this removal the window's list would go on offering the
    // command to key presses.
    const Ov_Value& accelerator_command = widget.Get(Ov_ACCELERATOR_LIST, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    const Ov_Value& accelerator_window = widget.Get(Ov_ACCELERATOR_INTER, Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (accelerator_command.Is_Valid() && accelerator_window.Is_Valid())
        Ov_Remove_Accelerator_Command(Ov_Object_In(accelerator_command),
                                      Ov_Object_In(accelerator_window));
}

void set_value_to_label_or_id(const Ov_Object& target, const Ov_Object& item)
{
    // The 0 stands when there is no item, so the target's VALUE is cleared rather than left at its
    // previous label.
    Ov_Value value(0);
    if (item.Is_Valid())
        value = item.Get(Ov_LABEL_OR_ID, Ov_GET_ERROR_VALUE);
    Ov_Object(target).Set(Ov_VALUE, value);
}

Ov_Object Ov_Get_Object_Or_Error(const Ov_Object& object, Ov_Slot_Key key, int flags)
{
    // The caller's flags are kept and the error flag is added to them, so a failed read comes back
    // as a result the caller can test.
    return object.Get_Object(key, flags | Ov_GET_ERROR_VALUE);
}
