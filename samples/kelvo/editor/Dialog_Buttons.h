#pragma once

// The behaviour dialog's buttons other than Done and the answers: "Do Something!" and "Stop
// That!" start a demonstration after an event, Stop undoes what the event did to the
// selected objects, Cancel abandons the demonstration, OK leaves a message. Each method takes
// the command in the undo history; its OPERATES_ON is the behaviour control (the dialog's
// state: DIALOG_NAME, the object lists, MOUSE_STATE, UNDO_HANDLER, MENUBAR). Slots are read
// with plain reads, so a missing one ends the program, except the saved MOUSE_STATE of a
// command and the methods the implementation chains call.

#include <vector>

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"

// The objects of every selection widget of the control's MENUBAR's MULTI_SELECTIONS, in
// order, with each Delete_Marker replaced by the object it stands for.
Ov_Value_List collect_selected_objects(const Ov_Object& control);

// What stopping an event's actions on objects gives: the actions undone (in the order they
// were performed) and the replacements run instead (newest first).
struct Stopped_Actions {
    Ov_Value_List stopped = Ov_Value_List::New_Empty_List();
    Ov_Value_List guessed = Ov_Value_List::New_Empty_List();
};
// Walks the actions of the history that touch the objects from the last to the first: an
// action whose stop method gives a replacement has the replacement done, else it is undone.
// Entries that are not actions (the events a demonstration holds) are passed over.
Stopped_Actions stop_actions_on_objects(const Ov_Value_List& history, const Ov_Value_List& objects);
// The stopped actions redone (first to last) and the guessed ones undone (last to first) of
// a command; and the reverse.
void take_back_stop(const Ov_Object& command);
void repeat_stop(const Ov_Object& command);

// The items of the list as objects (the null object for an item that is none), in order,
// for walks from the last item.
std::vector<Ov_Object> list_objects(const Ov_Value_List& list);

// The object whose MOUSE_STATE names the mouse-state holder: the control's MENUBAR's
// OPERATES_ON.
Ov_Object mouse_state_holder_owner(const Ov_Object& control);
// Whether the command saved a mouse state: its MOUSE_STATE, read without error, is a list
// with items (the empty list saves nothing).
bool has_saved_mouse_state(const Ov_Object& command);

// Calls the object's method in the slot when it holds one; a missing slot or an empty method
// is passed over.
void call_method_if_set(Ov_Object object, Ov_Slot_Key key);

// The UNDO_METHOD of the event and of each ~IMPLEMENTATION_CHILD~ below it, top down; the
// REDO_METHOD of the innermost child and of each IMPLEMENTATION_PARENT up to the event. A
// missing or empty method is passed over.
void undo_implementation_chain(Ov_Object event);
void redo_implementation_chain(Ov_Object event);

// The buttons' methods, registered under these names.
extern const Ov_Object_Method Do_Something_Do;  // "Do_Something_Do"
extern const Ov_Object_Method Stop_That_Do;     // "Stop_That_Do"
extern const Ov_Object_Method DS_ST_Undo;       // "DS_ST_Undo": both start commands' undo
extern const Ov_Object_Method ds_st_redo;       // "ds_st_redo"
extern const Ov_Object_Method stop_do;          // "stop_do": the Stop button
extern const Ov_Object_Method dialog_undo;      // "dialog_undo"
extern const Ov_Object_Method dialog_redo;      // "dialog_redo"
extern const Ov_Object_Method cancel_do;        // "cancel_do"
extern const Ov_Object_Method cancel_undo;      // "cancel_undo"
extern const Ov_Object_Method cancel_redo;      // "cancel_redo"
extern const Ov_Object_Method okay_do;          // "okay_do": back to PREV_DIALOG, not recorded
