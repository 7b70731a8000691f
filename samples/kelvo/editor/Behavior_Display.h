#pragma once

// The "Behavior Display": a window showing what was learnt for an object (an event) as a
// tree whose inner rows open and close with a small arrow. Windows are pooled for the run:
// Done or the close box hides a window and frees it for the next object, and at most one
// window shows an object.
//
// A tree item is a string (a leaf row) or a list [label, children] (an inner row). The
// rows are expand_item instances made by nested maps: expand_item ("expand_item", ITEM, as
// wide and high as its parts, SELECTED following its row's arrow) holds the row (part PART:
// the arrow, part PART, showing "play.gif" closed or "down.gif" open and only for an inner
// row; the label) and a group with the map of its children, 20 to the right, empty while
// the row is closed.

#include "events/Object_Map.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

extern Ov_Object expand_item;
extern Ov_Object Behavior_Dialog;  // the window prototype, "Behavior_Dialog"

// Makes expand_item and Behavior_Dialog (the "play.gif" and "down.gif" pictures loaded).
void make_behavior_display_prototypes();
// Destroys the pooled windows and the two prototypes, and empties the pool.
void cleanup_behavior_display();

// Shows the behaviour of the object under the title row: raises the window that shows it
// already, else reuses the first hidden window of the pool, else makes a new one, centred on
// the screen.
void show_behavior_display(const char* title, const Ov_Object& object);
// The windows of the pool, oldest first.
const Ov_Value_List& behavior_display_pool();

// Appends one tree item for the value to the output list: a list's items under "list"; an
// action or description as [LABEL, [name, then each PRINT_SLOTS slot's name and printed
// value]], printed once per memo and shared after; another object by name; connections,
// decision nodes and examples as their parts; strings as they are; a slot key holder by
// slot name; numbers, flags, locations, styles, point names, examples and number
// operations as their text; anything else "unimplemented type", or "NULL" for no value.
// Nesting deeper than 101 levels writes "** Error ** Printed object has recursive loop" to
// the standard output instead of the deeper item.
void print_behavior_value(Object_List_Map& memo, const Ov_Value& value, Ov_Value_List& output);

// The tree's formulas and the window's methods, registered under these names.
extern Ov_Formula get_item_text;        // "get_item_text"
extern Ov_Formula has_sub_items;        // "has_sub_items"
extern Ov_Formula pick_selected_arrow;  // "pick_selected_arrow"
extern Ov_Formula get_sub_items;        // "get_sub_items"
extern Ov_Formula get_behavior_items;   // "get_behavior_items"
extern const Ov_Object_Method behavior_done_do;     // "behavior_done_do"
extern const Ov_Object_Method behavior_destroy_do;  // "behavior_destroy_do"
