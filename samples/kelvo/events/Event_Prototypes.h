#pragma once

// The prototypes of recorded events and of behaviour actions.
//
// Every demonstrable editor command has an event as its IMPLEMENTATION_PARENT, so the
// event's DO method runs after the command and the undo history records the event. An
// event carries the behaviour learnt for it (ACTIONS: a behaviour holder, or the null
// object) and, after it ran, the actions that behaviour performed (HISTORY).
//
// A behaviour's leaves are actions. Running an event copies the chosen actions, computes
// their objects and values and performs the copies. Each action kind carries its methods
// in slots (DO, UNDO, REDO, ACTION_STOP_METHOD, ACTION_RESTORE_METHOD,
// ACTION_HISTORY_METHOD, DIALOG_METHOD); a kind that sets none inherits Action_Command's
// defaults. Documents store actions under their save names, as the prototype's name
// followed by the values of its SLOTS_TO_SAVE.

#include "objects/Ov_Object.h"

// Events: instances of Ov_Command. Null until init_actions; emptied by cleanup_actions.
extern Ov_Object Event_Command;          // "Event_Command"
extern Ov_Object Trigger_Event;          // "Trigger": timer ticks and other triggers
extern Ov_Object Input_Event;            // "Input Event": demonstrated mouse events
extern Ov_Object Create_Object_Event;    // "Create": creation, paste, duplicate, group
extern Ov_Object Delete_Object_Event;    // "Delete": cut, clear, ungroup
extern Ov_Object Move_Grow_Event;        // "Move/Grow": moves and resizes
extern Ov_Object Change_Property_Event;  // "Change Property": property, font, colour
extern Ov_Object Shuffle_Event;          // "Shuffle": deck shuffles
extern Ov_Object Move_Z_Order_Event;     // "Move Z Order": raise, lower, to top, to bottom

// Actions: instances of Ov_Command. Null until init_actions; emptied by cleanup_actions.
extern Ov_Object Action_Command;           // "unlabelled action": the defaults of every kind
extern Ov_Object Create_Object_Action;     // "CREATE_OBJECT"; OBJECT_MODIFIED a Create_Variable
extern Ov_Object Delete_Object_Action;     // "DELETE_OBJECT"
extern Ov_Object Move_Grow_Action;         // "MOVE_GROW"; VALUE a location
extern Ov_Object Change_Property_Action;   // "CHANGE_PROPERTY1"; SLOT_FOR_VALUE a Key_Holder
extern Ov_Object Reparent_Action;          // "REPARENT"; VALUE the new owner
extern Ov_Object Shuffle_Action;           // "SHUFFLE"; VALUE a card order
extern Ov_Object Move_Z_Order_Action;      // "MOVE_Z_ORDER"; does nothing when run

// Makes the eighteen objects in this order: Event_Command, its eight kinds, Action_Command,
// the creation, deletion, move/grow and property-change actions, the "change prop swap"
// that reads the older "CHANGE_PROPERTY" form as a Change_Property_Action (its plain slot
// key made a Key_Holder), and the reparent, shuffle and z-order actions; registers each
// action's save name with the default load/save context right after making it. The
// command prototypes, the descriptions and the context nodes must have been made. Does
// nothing when the prototypes exist.
void init_actions();

// Forgets the save names, destroys every object above and empties the handles.
void cleanup_actions();
