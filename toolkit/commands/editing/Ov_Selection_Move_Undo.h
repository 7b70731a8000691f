#pragma once

// Undo, redo, selective undo and the repeats of a move of the selection
// (Ov_Selection_Moving.h). A move leaves in the move command ("move_command_in_sel_widget")
// OBJECT_MODIFIED (the object or the list of objects), OLD_VALUE and VALUE (their locations
// before and after, one Ov_Inter_Location or a list in the same order, each in the
// coordinates of the owner the object had then), LEFT and TOP (where their common top-left
// corner ended), SELECTION_WIDGET (the widget that held them afterwards) and
// SAVED_OLD_OBJECT_OWNER (the owner they were moved into).
//
// Undo installs OLD_VALUE and exchanges it with VALUE, so redo is the same; an object whose
// location names another owner goes back into it and leaves SELECTION_WIDGET's selection.
// A selective undo first takes the objects' present places as the new VALUE; a selective
// repeat moves the objects to VALUE again, recording where they were. A repeat on new
// objects moves them so that their common top-left corner lands at LEFT, TOP, or at the
// corner of a new value (a location or a list of them); "calculated min <x>,<y>" is written
// to the standard output for a new value. A resize is repeated on one object at a time.
//
// With interactor tracing on for the command's SAVED_OLD_OWNER (its interactor), each
// writes "[Selective ]Undo|repeat command <command> on <objects>".

#include "commands/undo/Ov_Command_Method_Types.h"
#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The move command's methods: "sel_move_undo" (UNDO_METHOD and REDO_METHOD),
// "sel_move_selective_undo", "sel_move_selective_repeat" and "sel_move_selective_repeat_new".
extern const Ov_Object_Method sel_move_undo;
extern const Ov_Object_Method sel_move_selective_undo;
extern const Ov_Object_Method sel_move_selective_repeat;
extern const Ov_Selective_Repeat_New_Method sel_move_selective_repeat_new;

// What the four share, by their flags (see above).
void Ov_Sel_Move_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool on_new,
                             const Ov_Value& new_objects, const Ov_Value& new_value);

// The grow command's internal command: "sel_grow_repeat_new" repeats a resize on the new
// object (a one-item list counts as its item) as move/grow interactors do, then copies
// OBJECT_MODIFIED, VALUE and OLD_VALUE up the command's two parents; "just_one_object"
// allows it for no value, an object or a one-item list only.
extern const Ov_Selective_Repeat_New_Method sel_grow_repeat_new;
extern const Ov_Selective_New_Allowed_Method just_one_object;

// [SECTION] Helpers

// The present location of the object, or a list of those of the list's objects (each in its
// owner's coordinates). Anything else ends the program with "objs not a list or object".
Ov_Value Ov_Current_Locations(const Ov_Value& objects);

// Puts each object at its location (an object and a location, or two lists of the same
// length), moving it first into the location's reference object when that is another owner
// (it then leaves the selection of the command's SELECTION_WIDGET); sets the command's LEFT
// and TOP to the least LEFT and TOP of the objects. Mismatched values end the program.
void Ov_Install_Locations(const Ov_Value& objects, const Ov_Value& locations, bool growing,
                          const Ov_Object& command);

// Takes the object out of the selection of the command's SELECTION_WIDGET.
void Ov_Remove_From_Selection_Widget(const Ov_Object& object, const Ov_Object& command);

// Moves the objects so that their common top-left corner is at (x, y); the locations they
// get (a list for a list) go to `locations`.
void Ov_Place_Objects_At(const Ov_Value& objects, int x, int y, Ov_Value& locations, const Ov_Object& command);

// Moves each object of the list by (dx, dy) through its LEFT and TOP; `locations` becomes the
// list of their new places. With slot-setting tracing: "++Setting <object> left <l> top <t>".
void Ov_Offset_Objects(const Ov_Value_List& objects, int dx, int dy, Ov_Value_List& locations);

// The top-left corner of a location or a list of locations, in the reference object's
// coordinates; writes "calculated min <x>,<y>". Any other value ends the program.
void Ov_Locations_Min_Point(const Ov_Value& value, const Ov_Object& reference, int& x, int& y);
// Lowers x and y to the location's points, translated into the reference object.
void Ov_Location_Min_Point(const Ov_Object& reference, const Ov_Inter_Location& location, int& x, int& y);
