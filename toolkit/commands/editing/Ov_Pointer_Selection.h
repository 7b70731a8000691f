#pragma once

// Selecting with the pointer in a selection-handles widget (Ov_Selection_Widgets.h). Which
// of the widget's interactors takes a press:
//   - on a handle of a selected object: the grow interactor (priority 40), which resizes;
//   - on an object of the widget's OPERATES_ON: inter_in_sel_widget (3), at once, which
//     selects it (shift toggles it) and lets the move interactor see the same press;
//   - on empty space, when the press turns into a click: sel_widget_background, which
//     empties the selection (a shift-click changes nothing);
//   - on empty space, when it turns into a drag: drag_in_background, a rubber band that
//     selects the objects lying wholly inside it (with shift, toggles each of them).
// Each change empties the other widgets of MULTI_SELECTIONS first, and goes into the
// interactor's command and the widget's COMMAND (Ov_Set_Selection_Command_Values), so that
// the window's undo handler can record, undo and repeat it once an application gives the
// widget's COMMAND an implementation parent that records.
//
// While the widget's SELECT_CLOSEST_POINT_STYLE holds a value, a press on an object also
// records the handle nearest to it (SELECT_CLOSEST_POINT_METHOD), and a press on a selected
// object that chooses another handle counts as a new selection with the same list.
//
// Trace lines go to the standard output while interactor tracing is on for the widget.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object_Method.h"

// "sel_object" (interactor, x, y, window, character), the DO_METHOD of inter_in_sel_widget
// and sel_widget_background: the press on the interactor's START_OBJECT, or on empty space
// when that is the widget itself. A plain press on an unselected object selects it alone
// ("Selection handle setting <widget> to contain only <object>"); shift toggles it; a
// plain press on a selected object aborts the interactor and changes nothing, unless it
// chose another closest handle; a click on empty space empties the selection ("Selection
// handle setting empty for <widget>"), a shift-click there aborts. The values go to the
// commands with LABEL "Select", CURRENT_DIRECTION 0 and MULTI_SELECTIONS false.
extern const Ov_Mouse_Event_Method sel_object;

// "Ov_Default_Closest_Select_Point" (widget, object, window, x, y), the default
// SELECT_CLOSEST_POINT_METHOD: records in the widget's SELECT_CLOSEST_POINT_OBJ and
// SELECT_CLOSEST_POINT_WHERE the object and its handle nearest to the point: for a line
// (AS_LINE true) the nearer end (END_2 when both are as near); for anything else by thirds
// of its box, the centre giving NW. Gives the object when that changed what was recorded,
// else the null object.
extern const Ov_Where_Method Ov_Default_Closest_Select_Point;

// "new_points_start_do" (interactor), the rubber band's START_DO_METHOD: puts the band's
// feedback into the widget, then starts it as new-points interactors do.
extern const Ov_Object_Method new_points_start_do;

// "background_sel_do" (interactor, object, region), the rubber band's DO_METHOD: hides the
// band, selects what the widget's REGION_WHERE_TEST finds in OPERATES_ON inside the region
// (toggling each one into the selection when the band started with shift), and writes the
// values into the commands (the list also as OBJECT_MODIFIED, nothing else).
extern const Ov_Current_Location_Method background_sel_do;

// "Ov_Group_Parts_Inside" (widget, group, region), the default REGION_WHERE_TEST: the parts
// of the group, in their stacking order, whose boxes lie wholly inside the region.
extern const Ov_In_Region_Method Ov_Group_Parts_Inside;

// "selection_handles_repeat_new" (command, new selection, new value), the
// SELECTIVE_REPEAT_ON_NEW_METHOD of the selection commands: selects the new selection (an
// object, or a list of them) in the widget, or without one the command's own VALUE again,
// and writes the values into the commands ("Selection handle <widget> selective repeat; new
// value = <value>" or "...; using old value = <value>"). A new selection of any other kind
// ends the program with "New value for selection_handles_repeat_new not list <value>". The
// command of a keyboard step (a CURRENT_DIRECTION other than 0) repeats the step from the
// present selection instead (Ov_Keyboard_Selection.h), extending as the step did.
extern const Ov_Selective_Repeat_New_Method selection_handles_repeat_new;
