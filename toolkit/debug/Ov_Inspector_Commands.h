#pragma once

// The commands of the inspector's Objects and View menus. Each is called with its menu
// command and acts on the inspector window the command's menu belongs to
// (window_of_menu_command); complaints beep and go to the error stream.

#include <string>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// [SECTION] Objects

// Shows the selected object in the same window / in a new window beside it.
extern const Ov_Object_Method inspect_obj_this_win;
extern const Ov_Object_Method inspect_obj_new_win;
// Asks for an object's name in the dialog Ov_Inspect_By_Name and shows that object.
extern const Ov_Object_Method inspect_obj_named;
// Shows the object shown before the current one.
extern const Ov_Object_Method inspect_previous;
// Flashes the selected object, with explanations on the standard output.
extern const Ov_Object_Method flash_object;
// Removes the selected slot from the shown object and refills the window.
extern const Ov_Object_Method remove_slot;
// Destroys this inspector window / every one.
extern const Ov_Object_Method done_this;
extern const Ov_Object_Method done_all;
// Stops the main loop.
extern const Ov_Object_Method quit_all;
// Registered commands in no menu, not built: each complains.
extern const Ov_Object_Method find_slot;
extern const Ov_Object_Method add_new_slot;
extern const Ov_Object_Method sort_by_recently_set;

// [SECTION] View

// Each switches a display flag of the window and the command's label, then refills.
extern const Ov_Object_Method hide_inherited_slots;
extern const Ov_Object_Method hide_internal_slots;
extern const Ov_Object_Method show_parts;
extern const Ov_Object_Method show_instances;
extern const Ov_Object_Method sort_by_name;
// Switches Automatic_Refresh and the command's label.
extern const Ov_Object_Method update_when_values_change;
// Starts or stops keeping the selected slot's old values, showing or clearing them.
extern const Ov_Object_Method show_old_slot_values;

// [SECTION] The name dialogs

// "Ov_Inspect_By_Name" and "Ov_Inter_Trace_By_Name": text-input dialogs made together on
// first use and kept for the run (null objects until then).
extern Ov_Object Ov_Inspect_By_Name;
extern Ov_Object Ov_Inter_Trace_By_Name;
// Makes both dialogs unless they exist.
void Ov_Make_Inspector_Name_Dialogs();
// Destroys both dialogs (the module's cleanup).
void Ov_Release_Inspector_Name_Dialogs();
// Pops the dialog up for the window (which may be the null object) and waits; the typed
// name in `name` and true; false when the dialog gave no string (it was cancelled).
bool Ov_Ask_Name_In_Dialog(Ov_Object dialog, Ov_Object window, std::string& name);

// The shown object, the selected text and its slot in the menu command's window (the
// fatal error "inspector window not valid" without a window); false when there is no
// shown object, or after writing `no_text_message` (no selected text) or "** problem with
// slot key.\n" (a text of no slot) to the error stream.
bool Ov_Selected_Slot_Request(Ov_Object command, const char* no_text_message, Ov_Object& object, Ov_Object& text,
                              Ov_Slot_Key& key);

// The window the menu command acts on; the fatal error with the text when there is none.
Ov_Object Ov_Inspector_Window_Of(Ov_Object command, const char* fatal_text);
