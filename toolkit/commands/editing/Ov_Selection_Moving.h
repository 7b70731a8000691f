#pragma once

// Moving and growing the selection of a selection-handles widget (Ov_Selection_Widgets.h).
// The dragging itself is the move/grow interactor's; the widget adds what to drag and what
// the drop does:
//   - A drag on a selected object drags it when it is the only one selected; with several
//     selected it drags the widget's fake group (~FAKE_GROUP~, an invisible rectangle of its
//     own fitted to the selection's box), so that the time per mouse move does not depend on
//     the selection. Only the widget's dashed feedback follows the pointer.
//   - The drop moves the objects by the fake group's move, or the one object to its place,
//     possibly into another owner among the move interactor's MULTI_OWNERS (the groups of
//     the widgets of MULTI_SELECTIONS); the selection then passes to the widget operating on
//     that owner (the holder). A drop on a drop target runs the target instead
//     (Ov_Drop_Targets.h).
//   - The values go into the move command ("move_command_in_sel_widget") and the widget's
//     Move_Grow_Command, which the window's undo handler records (Ov_Selection_Move_Undo.h).
//   - A handle drag resizes one object with the move/grow interactor's own methods; its
//     values go into Move_Grow_Command with GROWING true.
// A drag is refused with a beep when a selected object switches moving off (MOVE_INACTIVE
// of its INACTIVE_COMMANDS), when the drop lands over no owner and no target, and when
// objects would be dropped into one of themselves. A selection whose objects no longer share
// one owner (a redo can leave one so) is not dragged: a warning line and a beep.

#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// "owner_start_where_or_fake" (interactor, widget, window, x, y), START_WHERE_TEST of the
// move interactor: the selected object under the pointer when it is the only one selected,
// else the widget's fake group fitted to the selection; the null object over an unselected
// object or none, and for a selection of objects of several owners ("** ORVANE WARNING:
// Moving objects from different groups." on the standard output, and a beep).
extern const Ov_Where_Method owner_start_where_or_fake;

// "sel_move_start_do" (command, object, location), START_DO_METHOD of the move command:
// beeps and aborts the drag when Ov_Move_Allowed refuses.
extern const Ov_Current_Location_Method sel_move_start_do;
// "sel_move_inter_interim_do" (interactor, dragged, location), the move interactor's
// INTERIM_DO_METHOD: the feedback follows the pointer, into the owner under it, and the drop
// target under it is highlighted while the widget's DROP_TARGET_TEST holds a value.
extern const Ov_Current_Location_Method sel_move_inter_interim_do;
// "sel_move_do" (interactor, dragged, location), the move interactor's DO_METHOD: the drop.
extern const Ov_Current_Location_Method sel_move_do;
// "grow_start_do" (interactor, object, location), the grow interactor's START_DO_METHOD:
// puts the feedback into the widget, then starts as move/grow interactors do.
extern const Ov_Current_Location_Method grow_start_do;
// "copy_values_for_grow" (command), DO_METHOD of the grow command: copies its OLD_VALUE,
// VALUE and OBJECT_MODIFIED into the widget's Move_Grow_Command, whose GROWING becomes true.
extern const Ov_Object_Method copy_values_for_grow;

// The box of the objects, in their common owner's coordinates: LEFT, TOP, LEFT + WIDTH and
// TOP + HEIGHT of each, or the ends of a line (an instance of Ov_Line), each kept in the
// coordinate range; starting from 29999 for the minima and -29999 for the maxima. The owner is the null object when none has
// one. Objects of different owners end the program with "Moving objects from different
// groups.".
void Ov_Objects_Bounding_Box(const Ov_Value_List& objects, int& min_x, int& min_y, int& max_x, int& max_y,
                             Ov_Object& owner);
// Whether the objects of the list (those with an owner) all have the same owner.
bool Ov_Objects_Share_Owner(const Ov_Value_List& objects);
// Places and sizes the object over the objects' box, translated into its own owner.
void Ov_Fit_To_Objects(const Ov_Object& object, const Ov_Value_List& objects);

// Whether the selection of the interactor's widget may be moved: no selected object's
// INACTIVE_COMMANDS holds MOVE_INACTIVE true.
bool Ov_Move_Allowed(const Ov_Object& interactor);

// Moves each selected object by (dx, dy), into the new owner when it has another one (its
// numbers are not translated then), and writes the command values: lists of old and new
// locations in selection order, `left`, `top`, the holder and the new owner. A new owner
// that is one of the objects or lies inside one beeps and aborts the interactor instead.
// Traced: "Selection handle widget <widget> moving  <object> to <left>,<top>" (a line's
// four ends).
void Ov_Move_Selected_Objects(const Ov_Object& widget, const Ov_Object& interactor, const Ov_Value_List& selection,
                              int dx, int dy, int left, int top, const Ov_Object& new_owner, const Ov_Object& holder);

// Writes a move into the interactor's COMMAND (OLD_VALUE, VALUE, OBJECT_MODIFIED, LEFT, TOP,
// SELECTION_WIDGET the holder, SAVED_OLD_OBJECT_OWNER the new owner) and into the widget's
// Move_Grow_Command (OLD_VALUE, VALUE, OBJECT_MODIFIED, GROWING false), each when present.
void Ov_Set_Move_Command_Values(const Ov_Object& widget, const Ov_Object& interactor, const Ov_Value& modified,
                                const Ov_Value& old_value, const Ov_Value& new_value, int left, int top,
                                const Ov_Object& holder, const Ov_Object& new_owner);
