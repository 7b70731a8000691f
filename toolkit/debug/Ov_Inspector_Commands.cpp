/*
 * The procedures behind the inspector's object, slot and view commands, plus the two dialogs that
 * ask for a name. A command arrives as a menu object; its inspector window is looked up from it,
 * and that window's slots give the shown object and the selected text, whose Ov_INSPECTING_SLOT
 * holds the slot key. After acting, commands that change what is shown refill the window. The view
 * switches keep their state in the menu label itself, and the dialogs are built once and reused
 * until they are released.
 */
#include "debug/Ov_Inspector_Commands.h"

#include <iostream>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Flash.h"
#include "debug/Ov_Inspect.h"
#include "debug/Ov_Inspector_Interactors.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Dialog_Widgets.h"
#include "widgets/Ov_Standard_Dialogs.h"
#include "widgets/Ov_Widget_Run_Methods.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

// Both are null until Ov_Make_Inspector_Name_Dialogs runs, so a command must call that before it
// uses either of them.
Ov_Object Ov_Inspect_By_Name;
Ov_Object Ov_Inter_Trace_By_Name;

// For commands that make no sense without a window: a missing one is a fatal error with the
// caller's text. Commands that can do without call window_of_menu_command and test the result
// themselves.
Ov_Object Ov_Inspector_Window_Of(Ov_Object command, const char* fatal_text)
{
    Ov_Object window = window_of_menu_command(command);
    if (!window.Is_Valid())
        Ov_Fatal_Error(fatal_text);
    return window;
}

// Fills object, text and key for a command on the selected slot. Callers must use them only when
// the result is true, because a failure can leave some of them already set. A window that shows no
// valid object fails without a message; a missing selection or key is reported on the error
// stream.
bool Ov_Selected_Slot_Request(Ov_Object command, const char* no_text_message, Ov_Object& object, Ov_Object& text,
                              Ov_Slot_Key& key)
{
    Ov_Object window = Ov_Inspector_Window_Of(command, "inspector window not valid");
    object = Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
    if (!object.Is_Valid())
        return false;
    text = Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
    if (!text.Is_Valid()) {
        std::cerr << no_text_message << std::flush;
        return false;
    }
    key = static_cast<Ov_Slot_Key>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
    if (key == 0) {
        std::cerr << "** problem with slot key.\n" << std::flush;
        return false;
    }
    return true;
}

namespace {

Ov_Object Selected_Text(Ov_Object window)
{
    return Ov_Object_In(window.Get_Without_Error(Ov_SELECTED_ANY));
}

Ov_Object Shown_Object(Ov_Object window)
{
    return Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
}

// [SECTION] Objects

// The selected object of the command's window, or null after the complaint.
Ov_Object Selected_Object_Or_Complain(Ov_Object command, Ov_Object& window)
{
    window = Ov_Inspector_Window_Of(command, "window not valid");
    Ov_Object object = selected_object(window);
    if (!object.Is_Valid())
        inspector_complaint(window, "** No object selected");
    return object;
}

void Inspect_Obj_This_Win(Ov_Object command)
{
    Ov_Object window;
    Ov_Object object = Selected_Object_Or_Complain(command, window);
    if (object.Is_Valid())
        inspect_in_window(window, object, 0);
}

void Inspect_Obj_New_Win(Ov_Object command)
{
    Ov_Object window;
    Ov_Object object = Selected_Object_Or_Complain(command, window);
    if (!object.Is_Valid())
        return;
    // Offset by 50 both ways so the new window does not hide the old one: from a window at 300, 45
    // it opens at 350, 95.
    make_inspector_window(object, Ov_Int_Or_Zero(window.Get(Ov_LEFT)) + 50, Ov_Int_Or_Zero(window.Get(Ov_TOP)) + 50, 0);
}

void Inspect_Obj_Named(Ov_Object command)
{
    Ov_Make_Inspector_Name_Dialogs();
    Ov_Object window = window_of_menu_command(command);
    std::string name;
    if (!Ov_Ask_Name_In_Dialog(Ov_Inspect_By_Name, window, name))
        return;
    // The lookup is checked again here because the dialog's test accepts any registered name,
    // including one that belongs to something other than an object.
    Ov_Object object = Ov_Object_In(Ov_Value_From_Debug_Name(name.c_str()));
    if (!object.Is_Valid()) {
        std::cerr << "** That's not a valid object name.\n" << std::flush;
        return;
    }
    // Tested after the dialog has closed. A window that still has an owner is reused; with no
    // window, or one that hangs from nothing, the object gets a new window.
    if (window.Is_Valid() && window.Get_Owner(Ov_GET_ERROR_VALUE).Is_Valid())
        inspect_in_window(window, object, 0);
    else
        Ov_Inspect(object, 0);
}

void Inspect_Previous(Ov_Object command)
{
    Ov_Inspect_Previous(Ov_Inspector_Window_Of(command, "window not valid"));
}

void Flash_Object(Ov_Object command)
{
    Ov_Object window;
    Ov_Object object = Selected_Object_Or_Complain(command, window);
    if (object.Is_Valid())
        Ov_Flash(object, std::cout, true);
}

void Remove_Slot(Ov_Object command)
{
    Ov_Object window = window_of_menu_command(command);
    if (!window.Is_Valid())
        return;
    Ov_Object object = Shown_Object(window);
    Ov_Object text = Selected_Text(window);
    if (!object.Is_Valid() || !text.Is_Valid())
        return;
    // A selected text without a slot key reads as 0 and there is nothing to remove.
    Ov_Slot_Key key = static_cast<Ov_Slot_Key>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
    if (key == 0)
        return;
    // Only a slot the object holds itself can go; an inherited one stays with its owner.
    if (!object.Is_Slot_Inherited(key))
        object.Remove_Slot(key);
    refill_inspector_window(window, object, 0);
}

void Done_This(Ov_Object command)
{
    Ov_Kill_Inspector_Window(Ov_Inspector_Window_Of(command, "window not valid"));
}

void Done_All(Ov_Object)
{
    // Each kill takes its window off the list: the walk goes over a copy.
    Ov_Value_List windows;
    windows.Append(Inspector_Window_List);
    for (windows.Start(); !windows.Past_Last(); windows.Next()) {
        Ov_Object window = Ov_Object_In(windows.Get());
        // A window in the copy may have become invalid by the time the walk reaches it, so each is
        // tested before it is killed.
        if (window.Is_Valid())
            Ov_Kill_Inspector_Window(window);
    }
    // Drops entries the walk passed over, such as windows that were not valid, so the list is
    // empty before the trace hooks are updated.
    while (Inspector_Window_List.Is_Valid())
        Inspector_Window_List.Pop();
    Ov_Update_Trace_Hooks();
}

void Quit_All(Ov_Object)
{
    Ov_Stop_Main_Loop();
}

void Not_Implemented(Ov_Object command)
{
    inspector_complaint(Ov_Inspector_Window_Of(command, "window not valid"), "** Sorry, not implemented yet");
}

// [SECTION] View

// The menu command every inspector window's menu shows: a bar after the first holds an
// instance of it, which inherits its label.
Ov_Object Shared_Command(Ov_Object command)
{
    // Climbs while the prototype is itself a command but not Ov_Command, the root they all come
    // from. For an instance in a bar, made from the menu's command, which was made from
    // Ov_Command, it moves up once and stops at the menu's command.
    while (command.Is_Valid() && command.Get_Prototype().Is_Valid() && command.Get_Prototype() != Ov_Command &&
           command.Get_Prototype().Is_Instance_Of(Ov_Command))
        command = command.Get_Prototype();
    return command;
}

// Switches the label between the two; answers whether the setting is on now.
bool Switch_Label(Ov_Object command, const char* off_label, const char* on_label)
{
    Ov_Object shared = Shared_Command(command);
    const Ov_Value& label = shared.Get_Without_Error(Ov_LABEL);
    // The label names what the next choice will do, so finding the off label means the setting is
    // off. With "Hide Inherited Slots" showing, the answer is true and the label becomes "Show
    // Inherited Slots". Any label other than the off one counts as on, so the off text must match
    // the menu's first label exactly or the first choice switches the wrong way.
    bool was_off = label.Get_Tag() == Ov_STRING_TAG && label == Ov_Value(off_label);
    shared.Set(Ov_LABEL, was_off ? on_label : off_label);
    // A label set on the instance itself would mask the shared one; removing it lets the instance
    // inherit the new text.
    if (command != shared && command.Get_Slot_Locale(Ov_LABEL) == command)
        command.Remove_Slot(Ov_LABEL);
    return was_off;
}

void Switch_Window_Flag(Ov_Object command, Ov_Slot_Key flag, const char* off_label, const char* on_label)
{
    Ov_Object window = window_of_menu_command(command);
    bool on = Switch_Label(command, off_label, on_label);
    if (!window.Is_Valid())
        return;
    // The flag is set before the refill, which builds the display anew with it.
    window.Set(flag, on, Ov_SET_MAY_CREATE);
    refill_inspector_window(window, Shown_Object(window), 0);
}

void Hide_Inherited_Slots(Ov_Object command)
{
    Switch_Window_Flag(command, Ov_HIDE_INHERITED, "Hide Inherited Slots", "Show Inherited Slots");
}

void Hide_Internal_Slots(Ov_Object command)
{
    Switch_Window_Flag(command, Ov_HIDE_INTERNAL, "Hide Internal Slots", "Show Internal Slots");
}

void Show_Parts(Ov_Object command)
{
    Switch_Window_Flag(command, Ov_SHOW_PARTS, "Show Parts", "Hide Parts");
}

void Show_Instances(Ov_Object command)
{
    Switch_Window_Flag(command, Ov_SHOW_INSTANCES, "Show Instances", "Hide Instances");
}

void Sort_By_Name(Ov_Object command)
{
    Switch_Window_Flag(command, Ov_SORT_BY_NAME, "Sort by Name", "Stop sorting by Name");
}

void Update_When_Values_Change(Ov_Object command)
{
    // Here the off label is "Automatic Refresh": choosing it turns refreshing on and leaves
    // "Manual Refresh" as the way back.
    Automatic_Refresh = Switch_Label(command, "Automatic Refresh", "Manual Refresh");
}

void Show_Old_Slot_Values(Ov_Object command)
{
    Ov_Object object, text;
    Ov_Slot_Key key = 0;
    if (!Ov_Selected_Slot_Request(command, "** You must first select a slot to trace.\n", object, text, key))
        return;
    Ov_Object value_text = Ov_Object_In(text.Get_Without_Error(Ov_VALUE_STRING_OBJECT));
    // Old values are shown beside a single value's text, so a text without a nonzero
    // Ov_INSPECTING_VALUE is turned down.
    if (!value_text.Is_Valid() || !Ov_Int_Or_Zero(value_text.Get_Without_Error(Ov_INSPECTING_VALUE))) {
        std::cerr << "** You can't show old values of a list.\n" << std::flush;
        return;
    }
    // Old values are switched off only when exactly these two flags are set; any other combination
    // starts the tracing and shows what has been recorded.
    if (Ov_Slot_Value_Tracing_State(object, key) == (Ov_TRACER_ACTIVE | Ov_TRACER_OLD_VALUES)) {
        Ov_Stop_Slot_Value_Tracing(object, key);
        display_old_values(value_text, Ov_Value_List::New_Empty_List());
    } else {
        Ov_Start_Slot_Value_Tracing(object, key);
        display_old_values(value_text, Ov_Slot_Old_Values(object, key, value_text));
    }
    // Read back after either branch, so that the text's mark follows the tracing state the slot
    // has now.
    text.Set(Ov_TRACING_SLOT, int(Ov_Slot_Value_Tracing_State(object, key)));
}

// [SECTION] The name dialogs

bool Dialog_Entry_Is_Valid(Ov_Object& dialog)
{
    const Ov_Value& value = dialog.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    return value.Get_Tag() == Ov_STRING_TAG && Ov_Item_With_Debug_Name(value.As_Text()) != nullptr;
}

bool Dialog_Entry_Is_Valid_Inter(Ov_Object& dialog)
{
    const Ov_Value& value = dialog.Get(Ov_VALUE, Ov_GET_ERROR_VALUE);
    if (value.Get_Tag() != Ov_STRING_TAG)
        return false;
    // Stricter than the other test: the name must belong to a valid object that is also an
    // interactor.
    Ov_Object object = Ov_Object_In(Ov_Value_From_Debug_Name(value.As_Text()));
    return object.Is_Valid() && object.Is_Instance_Of(Ov_Interactor);
}

Ov_Formula dialog_entry_is_valid(Dialog_Entry_Is_Valid, "dialog_entry_is_valid");
Ov_Formula dialog_entry_is_valid_inter(Dialog_Entry_Is_Valid_Inter, "dialog_entry_is_valid_inter");

Ov_Object Name_Dialog(const char* name, const char* prompt, Ov_Formula& valid)
{
    Ov_Object dialog = Ov_New_Dialog(text_input_dialog);
    dialog.Set_Name(name);
    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    items.Add(Ov_Value(prompt));
    dialog.Set(Ov_ITEMS, Ov_Value(items.To_Wrapper()));
    // Stores the formula as a constraint, so the slot's value is computed from the dialog's entry
    // instead of being fixed here.
    dialog.Set(Ov_VALID_INPUT, static_cast<Ov_Constraint*>(valid), Ov_SET_MAY_CREATE);
    dialog.Set(Ov_LEFT, 100).Set(Ov_TOP, 100);
    // Only a placeholder: Ov_Ask_Name_In_Dialog puts the asking window here before each run.
    dialog.Set(Ov_MAIN_INSPECTOR_WINDOW, 0, Ov_SET_MAY_CREATE);
    dialog.Set(Ov_WINDOW_OF_DEBUGGER, true, Ov_SET_MAY_CREATE);
    return dialog;
}

}  // namespace

// Each name is registered with its procedure. Three of them share Not_Implemented, so choosing
// them only brings up the complaint in the window.
OV_DEBUG_OBJECT_METHOD(inspect_obj_this_win, Inspect_Obj_This_Win)
OV_DEBUG_OBJECT_METHOD(inspect_obj_new_win, Inspect_Obj_New_Win)
OV_DEBUG_OBJECT_METHOD(inspect_obj_named, Inspect_Obj_Named)
OV_DEBUG_OBJECT_METHOD(inspect_previous, Inspect_Previous)
OV_DEBUG_OBJECT_METHOD(flash_object, Flash_Object)
OV_DEBUG_OBJECT_METHOD(remove_slot, Remove_Slot)
OV_DEBUG_OBJECT_METHOD(done_this, Done_This)
OV_DEBUG_OBJECT_METHOD(done_all, Done_All)
OV_DEBUG_OBJECT_METHOD(quit_all, Quit_All)
OV_DEBUG_OBJECT_METHOD(find_slot, Not_Implemented)
OV_DEBUG_OBJECT_METHOD(add_new_slot, Not_Implemented)
OV_DEBUG_OBJECT_METHOD(sort_by_recently_set, Not_Implemented)
OV_DEBUG_OBJECT_METHOD(hide_inherited_slots, Hide_Inherited_Slots)
OV_DEBUG_OBJECT_METHOD(hide_internal_slots, Hide_Internal_Slots)
OV_DEBUG_OBJECT_METHOD(show_parts, Show_Parts)
OV_DEBUG_OBJECT_METHOD(show_instances, Show_Instances)
OV_DEBUG_OBJECT_METHOD(sort_by_name, Sort_By_Name)
OV_DEBUG_OBJECT_METHOD(update_when_values_change, Update_When_Values_Change)
OV_DEBUG_OBJECT_METHOD(show_old_slot_values, Show_Old_Slot_Values)

void Ov_Make_Inspector_Name_Dialogs()
{
    // One test serves for both dialogs, since they are made together and released together.
    if (Ov_Inspect_By_Name.Is_Valid())
        return;
    Ov_Inspect_By_Name = Name_Dialog("Ov_Inspect_By_Name", "Name of object to inspect:", dialog_entry_is_valid);
    Ov_Inter_Trace_By_Name =
        Name_Dialog("Ov_Inter_Trace_By_Name", "Name of interactor to trace:", dialog_entry_is_valid_inter);
}

void Ov_Release_Inspector_Name_Dialogs()
{
    // The loop goes over addresses so that the two globals themselves are passed on; a list of
    // objects would hold copies.
    for (Ov_Object* dialog : {&Ov_Inspect_By_Name, &Ov_Inter_Trace_By_Name})
        Ov_Forget_And_Destroy(*dialog);
}

// Returns only once the dialog has been answered. The window may be null, as Inspect_Obj_Named
// passes it unchecked. On false the name is left as it was.
bool Ov_Ask_Name_In_Dialog(Ov_Object dialog, Ov_Object window, std::string& name)
{
    dialog.Set(Ov_MAIN_INSPECTOR_WINDOW, window, Ov_SET_MAY_CREATE);
    Ov_Object field = dialog.Get_Object(Ov_DIALOG_GROUP).Get_Object(Ov_TEXT_WIDGET);
    Ov_Widget_Run_Start_Method(field, Ov_No_Value);
    Ov_Value answer = Ov_Run_Dialog_Window(dialog, true);
    // An answer that is not a string, or is a string without a payload, means no name was given.
    if (answer.Get_Tag() != Ov_STRING_TAG || !answer.Get_Payload())
        return false;
    // The text is copied into the caller's string, so it outlives the local answer.
    name = answer.As_Text();
    return true;
}
