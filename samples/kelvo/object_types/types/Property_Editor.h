#pragma once

// The property editor: a small window, "Property Editor", showing one labelled text field
// for each property entry (PROPERTY_MENU) of one object of the application. OK converts
// every text back into a value and stores them all as one undoable command, recorded as a
// property change (a Change_Property_Event is its implementation parent), so that the
// change is demonstrated like any other. Cancel and closing the window change nothing.
//
// Property_Editor is the prototype of the editor windows; the shell keeps a pool of
// instances. An instance is free while its OPERATES_ON holds no object (hidden), busy while
// it holds the edited object (shown); every way of leaving it hides it and clears
// OPERATES_ON, which gives it back to the pool. Its rows follow OPERATES_ON, so a free
// editor given a new object shows that object's entries and current values.
//
// The window, laid out top to bottom, 10 pixels from each edge and apart:
//   a title row, "Properties of " and the object's registered name (name_of_object);
//   part PART, a bevelled frame around part PART, the rows: the label column (right
//     aligned, each row as high as a field) and part PART, the field column, a map of
//     Text_Input_Widget fields over the entries, each field's ITEM its entry;
//   the buttons "  OK  " (Return too) and "Cancel".
// Typing in a field is not recorded by itself; a text the entry's converter refuses is
// taken back when the edit ends.
//
// OK refuses (a beep; the window stays, nothing changes, nothing is recorded) while any
// field's text fails its converter, so that no slot is left without a value. OK on an
// editor whose object was destroyed writes "** Error ** property okay set on invalid
// object" on the standard output, records nothing and frees the editor.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The prototype; the null object until make_property_editor.
extern Ov_Object Property_Editor;

// The editor's first field (the first entry's), or the null object for an editor without
// entries.
Ov_Object first_property_field(const Ov_Object& editor);

// Formulas of the window's parts (self the part that holds the slot):
// "name_of_object", the title text's TEXT: the registered name of the window's OPERATES_ON;
// "" without an object (or a name).
extern Ov_Formula name_of_object;
// "get_object", the field column's OPERATES_ON: the window's OPERATES_ON.
extern Ov_Formula get_object;
// "get_commands", the field column's ITEMS: the PROPERTY_MENU of its OPERATES_ON; an empty
// list without an object.
extern Ov_Formula get_commands;
// "get_label_names", the label column's ITEMS: the LABELs of the window's object's
// PROPERTY_MENU, in order; an empty list without an object.
extern Ov_Formula get_label_names;
// "get_initial_value", a field's VALUE: the edited object's slot of the field's entry
// (ITEM), as the entry's VALUE_TO_TEXT_METHOD writes it, else the slot's string; "" without
// an object or for a slot that holds no string.
extern Ov_Formula get_initial_value;
// "height_of_input_field", the label column's FIXED_HEIGHT: the first field's HEIGHT; 10
// without a field.
extern Ov_Formula height_of_input_field;

// "property_filter_method", the fields' TEXT_CHECK_LEGAL_METHOD: 1 (take the edit back) when
// the field's entry has a TEXT_TO_VALUE_METHOD that gives no value for the text; else 0, and
// the text becomes the field's VALUE. An accepted edit also lends the field's interactor the
// window's accelerator interactor as RUN_ALSO until its next edit starts, so that the Return
// that ended it goes on and presses OK (Return is OK whether a field is being edited or not);
// a refused one does not, so that Return then only takes the text back and the editor stays
// open.
extern const Ov_Text_Check_Legal_Method property_filter_method;
// The OK button's command methods and the Cancel button's; see the top of this file.
extern const Ov_Object_Method property_okay_do;
extern const Ov_Object_Method property_okay_undo;
extern const Ov_Object_Method property_okay_redo;
extern const Ov_Object_Method property_cancel_do;
// "property_destroy_do", the window's ~DESTROY_WINDOW_METHOD~: hides and frees it.
extern const Ov_Object_Method property_destroy_do;

// Builds Property_Editor (not on the screen), its UNDO_HANDLER the application's undo
// handler. Needs the toolkit started with the widgets and the events' prototypes.
void make_property_editor(const Ov_Object& undo_handler);
// Destroys the prototype (and so every instance); the handle is emptied.
void cleanup_property_editor();
