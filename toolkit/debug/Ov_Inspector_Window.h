#pragma once

// The inspector window: one object shown at a time as a column of text lines the user can
// click (its name, prototype and owner, its slots with their constraints and values, its
// parts and instances), in a scrolling group under a menu bar. Display texts are reused
// from one layout to the next; a traced slot's value text follows its changes, and windows
// showing an object follow its slot changes while automatic refresh is on.

#include <iosfwd>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Style.h"

// [SECTION] Global state

// The prototype of every inspector window ("Inspector Window"), made by the module.
extern Ov_Object Inspector_Window;
// The prototype of the windows' menu bars ("Inspector_Menu_Bar").
extern Ov_Object Inspector_Menu_Bar;
// The open inspector windows.
extern Ov_Value_List Inspector_Window_List;
// Whether windows follow the slot changes of the objects they show (initially true).
extern bool Automatic_Refresh;
// The windows' background and the group's inner fill: a solid light grey.
extern Ov_Style Inspector_Light_Gray;

// Makes the light grey style, the fonts, Inspector_Window and Inspector_Menu_Bar.
void Ov_Make_Inspector_Prototypes();
// Destroys every inspector window and the prototypes; empties the list and the globals.
void Ov_Release_Inspector_Prototypes();

// [SECTION] Windows

// Creates, fills and shows a new inspector window on the object at (x, y), the slot of the
// key selected (0: none); gives the window.
Ov_Object make_inspector_window(Ov_Object object, int x, int y, Ov_Slot_Key key);
// Shows another object in the window, keeping it in the window's history.
void inspect_in_window(Ov_Object window, Ov_Object object, Ov_Slot_Key key);
// Lays the object out again in the window, the text of the slot of the key selected, and
// scrolls back to the top left.
void refill_inspector_window(Ov_Object window, Ov_Object object, Ov_Slot_Key key);
// Selects the display text (the null object: none), putting its text on the clipboard
// unless it shows a secret.
void select_display_text(Ov_Object window, Ov_Object text);
// Refills the auxiliary windows of the window that are shown, after a selection
// (Ov_Aux_Windows.cpp).
void update_aux_windows(Ov_Object window, Ov_Object text);
// The object of the selected text when there is one, else the object shown; the null
// object for an invalid window.
Ov_Object selected_object(Ov_Object window);
// The inspector window whose menu holds the command; the null object when a link is broken.
Ov_Object window_of_menu_command(Ov_Object command);
// Beeps on the window and writes the message and a line end to the error stream.
void inspector_complaint(Ov_Object window, const char* message);
// Destroys the window with its auxiliary windows and takes it off the window list.
void Ov_Kill_Inspector_Window(Ov_Object window);
// Destroys every open inspector window with its auxiliary windows.
void Ov_Kill_Inspector_Windows();
extern const Ov_Object_Method kill_window;
// The menu command's window laid out again, no slot selected.
extern const Ov_Object_Method refresh_display;

// [SECTION] Following changes

// Called after every slot event: windows showing the slot's object show its new value.
void inspector_slot_changed(Ov_Slot slot, int reason);
// Shows a traced slot's old values, newest first, in orange to the right of its value
// text, up to the display's inner width ("..." stands for the rest).
void display_old_values(Ov_Object value_text, const Ov_Value_List& old_values);
