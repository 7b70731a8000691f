#pragma once

// Set_Property_Command ("Change Property"): gives every selected object the value a widget
// shows (the fill style picked in a palette, say), with undo, redo, selective undo and
// repeat. Three method slots read and write the values; their defaults copy the slot whose
// key SLOT_FOR_VALUE holds (an integer, FILL_STYLE at first). A selected group marked
// ~CREATED_GROUP~ (made only to hold a selection) stands for its parts.
//
// After a run: OBJECT_MODIFIED the objects changed; VALUE the value given; OLD_VALUE a list
// of each object's former value, in order. Undo swaps the two, so that the same method
// redoes: a list value gives each object its own item.

#include "commands/editing/Ov_Editing_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "commands/undo/Ov_Command_Method_Types.h"

// Each item of the list whose ~CREATED_GROUP~ tests true leaves it and its parts join at the
// tail (so a created group inside one is expanded in turn).
void Ov_Expand_Created_Groups(Ov_Value_List& list);
// Each object's present value, through the command's GET_OBJECT_VALUE_METHOD, in order.
void Ov_Fetch_Property_Values(const Ov_Object& command, const Ov_Value_List& objects, Ov_Value_List& values);
// Gives the objects the value through SET_OBJECT_VALUE_METHOD: each its own item when the
// value is a list, else all the same value.
void Ov_Apply_Property_Values(const Ov_Object& command, const Ov_Value_List& objects, const Ov_Value& value);
// What the undo and selective methods share (see the table in the source).
void Ov_Property_Undo_Core(const Ov_Object& command, bool undo, bool fetch, bool use_new, const Ov_Value& new_selection,
                           const Ov_Value& new_value);

// The DO_METHOD: the widget's value to every selected object; with nothing selected nothing
// changes and IMPLEMENTATION_PARENT -1 keeps the run out of the history.
extern const Ov_Object_Method set_property;
// UNDO_METHOD and REDO_METHOD: swaps VALUE and OLD_VALUE into the objects.
extern const Ov_Object_Method property_undo;
// Selective undo: the objects get OLD_VALUE, their present values become OLD_VALUE.
extern const Ov_Object_Method property_sel_undo;
// Selective repeat: the objects get VALUE again.
extern const Ov_Object_Method property_sel_repeat;
// Repeat on new: the new selection (when it tests true) gets the new value (when it tests
// true, else VALUE).
extern const Ov_Selective_Repeat_New_Method property_sel_repeat_new;

// The defaults. The widget's value: the SLOT_FOR_VALUE slot of the object that the VALUE of
// the command's SAVED_OLD_OWNER holds; a widget showing no object beeps and aborts the
// command, which then changes and records nothing.
extern const Ov_Get_Widget_Property_Value_Method default_widget_value_method;
// The object's SLOT_FOR_VALUE slot, read without error.
extern const Ov_Get_Object_Property_Value_Method default_get_object_value_method;
// Sets the object's SLOT_FOR_VALUE slot (traced with the slot settings).
extern const Ov_Set_Object_Property_Value_Method default_set_object_value_method;
