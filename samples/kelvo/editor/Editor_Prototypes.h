#pragma once

// The editor's prototypes, made once at start-up by init_editor_parts (after the toolkit's
// modules and the events' initializers, before the shell builds the main window) and
// destroyed by cleanup_editor_parts. The handles that the libraries below read
// (Drawing_Group, Ghost_Group, Delete_Marker, Arrow_Proto) are declared in
// behaviour_data/Editor_Services.h; init_editor_parts fills them with the prototypes below and
// installs the editor's procedures in the hooks those libraries call (the mouse-state
// helpers, flash_object, the card expansion of highlighted objects, the object places of
// Object_Place_Values.h, and the toolkit's test of the parts documents leave out, which
// leaves out the demonstration's ghosts and markers).
//
// The prototypes, in the order they are made:
//   Ghost_Guts ("Ghost Guts"), an Ov_Group that follows the shown object's position
//     backwards (ghost_guts_left, ghost_guts_top) and is as large as its parts;
//   Ghost_Group, an Ov_Fade_Group half faded (VALUE 50) that sits on the shown object and
//     answers like it (the ghost formulas), INDENT false, PRETEND_TO_BE_LEAF true, with its
//     own guts as part OPERATES_ON;
//   Delete_Marker, an Ov_Group 20 by 25 centred on the object it stands for
//     (set_delete_marker_position), of two brackets (a yellow one under a dark
//     stippled one) whose OPERATES_ON is the deleted object, and which no editing command
//     cuts, clears, copies, duplicates, resizes, moves, groups or reorders;
//   Drawing_Group, an Ov_Group with no slots of its own (the drawing area's prototype);
//   Background_Drop_Target, the command of the drawing area's drop target (OLD_ORDER and
//     NEW_ORDER empty lists, OLD_OWNER null, OLD_PAGE no value, DROP_TARGET_TEST
//     background_drop_test);
//   Visible_Region, the prototype of window views: an Ov_Group picked only by its border
//     (frame_point_in_obj), which is not cut, cleared, copied or duplicated, and saved with
//     the standard saving;
//   the mode pictures and the "Mouse Event Toggle" with its command (Mouse_Events.h);
//   Window_Frame, the drawn frame of the application's window: an Ov_Group (TITLE,
//     SELECTION_WIDGET, MENUBAR, ACTIVE value_is_mouse_event: active in mouse mode,
//     FILL_STYLE Ov_Motif_Blue) of the
//     frame's rectangle (drawn by window_frame_draw in the colours of the frame's
//     FILL_STYLE), "Window Title" (the frame's TITLE, centred on the 30-pixel title bar) and,
//     at the top right as part PALETTE, a group holding the toggle as its part PALETTE;
//   Arrow_Proto and the mouse-event prototypes (Mouse_Events.h).

#include "objects/Ov_Object.h"

extern Ov_Object Ghost_Guts;
extern Ov_Object Background_Drop_Target;
extern Ov_Object Visible_Region;
extern Ov_Object Window_Frame;

// Makes the prototypes above, in that order, replacing whatever their handles held, and
// installs the editor's mouse-state helpers, flash_object, the card expansions and the object
// place procedures.
void init_editor_parts();

// Destroys the prototype the handle holds (with its instances and parts) and empties the
// handle; nothing for a handle already empty or destroyed.
void destroy_editor_prototype(Ov_Object& handle);

// Destroys the prototypes that init_editor_parts made, empties their handles and puts back
// the procedures the hooks held before init_editor_parts.
void cleanup_editor_parts();
