#pragma once

// The tool panel: the row of icon buttons across the top of the main window, and in a shorter
// form of the card and deck editor. Most buttons are new instances of the commands the menus
// run, so they do exactly what the menu entries do; a button whose command can be unavailable
// shows its grey face meanwhile. "tool panel" is a horizontal group (6 apart, at (7, 4)) of:
//
//   "Load/Save"     (full form only) New, Open, Save (grey while there is nothing to save)
//   "Cut/Paste"     Cut, Duplicate, Copy, Paste, each grey while unavailable
//   "Edit Other"    Properties, Font, grey while unavailable
//   "Color Select"  (part PALETTE) the two drawing colours, the normal and the guide colour:
//                   each item a swatch showing its dialog's styles and a ".." button that
//                   opens (or raises) the dialog; choosing an item colours the selection as
//                   one undoable, demonstrable change of LINE_STYLE and FILL_STYLE
//   "Other"         (full form only) "Frame Window", which runs the application in its own
//                   window
//   a group of "Time Control" (Reverse, Stop All Timers, Forward) and the pause button, in
//                   a purple frame while the menu bar's PAUSE_FLASH is true
//
// Last comes "faces", an invisible group holding the faces of the commands shown grey while
// unavailable (the buttons show copies of them), so that they go with the panel.
//
// The panel's FILL_SLOT, LINE_SLOT and GUIDE_OBJECT are the chosen colour item's, for the
// creation of new objects. The caller sets its SELECTION_WIDGET; the groups and the
// clipboard and edit buttons read it through their owners.

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

extern const Ov_Slot_Key NORMAL_IMAGE;  // on a panel command: the face shown while it is active
extern const Ov_Slot_Key GRAYED_IMAGE;  // ... and while it is not
extern const Ov_Slot_Key PAUSE;         // the pause group's part: the pause button

// "choose_image" (object), the LABEL of a command with two faces: its NORMAL_IMAGE while its
// ACTIVE is true, else its GRAYED_IMAGE.
extern Ov_Formula choose_image;
// "viewer_line_style", "viewer_fill_style" (style): the LINE_SLOT, FILL_SLOT of the object's
// OPERATES_ON (a colour dialog); no style without one.
extern Ov_Formula viewer_line_style;
extern Ov_Formula viewer_fill_style;

// "show_dialog": makes the dialog window in the command's OPERATES_ON visible and raises it.
extern const Ov_Object_Method show_dialog;
// "apply_color_do": the colour selector's command (its owner is the selector) records the
// chosen item's line and fill style and guide flag and puts them on the selected objects
// (object_types/types/Style_Application.h: a single widget, string or number box is left alone;
// among several, only the widgets). "apply_color_undo" and "apply_color_redo" take the
// objects back and forth.
extern const Ov_Object_Method apply_color_do;
extern const Ov_Object_Method apply_color_undo;
extern const Ov_Object_Method apply_color_redo;
// "pause_do": the PAUSED of the command's MENUBAR becomes whether the command's VALUE is a
// valid value (not empty, zero, false or an error).
extern const Ov_Object_Method pause_do;

// Builds the tool panel; `full` false leaves out "Load/Save" and "Other". The menu bar, the
// behaviour control and the undo handler go to the commands that read them; the two dialogs
// are the colour dialog and the guide (highlight) dialog. The command prototypes, the
// editor's history-stepping commands and the card prototypes (the pause frame's purple
// line) must have been made.
Ov_Object make_tool_panel(bool full, const Ov_Object& menubar, const Ov_Object& behavior_control,
                          const Ov_Object& undo_handler, const Ov_Object& color_dialog,
                          const Ov_Object& guide_dialog);
