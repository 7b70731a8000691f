#pragma once

// Run mode: the application shown as its end user sees it. The main window is hidden and
// the drawing itself (not a copy) moves into a window of its own, "Window_Frame", sized,
// titled and coloured after the drawing's window view and scrolled to it; a small "Control
// Panel" offers "Re-Enable Editor", which moves the drawing back. Closing the frame window
// returns to the editor too; closing the panel only hides it.
//
// The frame window holds the viewer group (part VIEWER_OBJECT; the drawing becomes its part
// WINDOW_GROUP), "Local_Click_Run" and "Local_Drag_Run", instances of the editor's run
// interactors, so that clicks and drags run the objects' mouse events as in the editor's
// mouse mode. Both windows are made on the first entry and kept, hidden, until
// cleanup_run_mode.
//
// The commands carry MENUBAR (the main window's menu bar, whose DEFAULT_SELECTION is the
// drawing's selection widget, whose WINDOW_GROUP is the drawing window, and whose owner's
// owner is the main window); the drawing is the VIEWER_OBJECT part of the drawing window's
// WINDOW_GROUP (the drawing holder).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// The run window, an Ov_Window named "Window_Frame"; the null object before the first run.
extern Ov_Object Run_Frame_Window;
// The "Control Panel" window, named "Floating_Switches"; the null object before the first run.
extern Ov_Object Floating_Switches;

// "hide_main_window": empties the selection, hides the main window, moves the drawing into
// the frame window (made on the first run, with the panel) and shows both.
extern const Ov_Object_Method hide_main_window;
// "re_enable_editor", the panel button's: hides the panel (the command's OPERATES_ON) and the
// frame window (its WINDOW_GROUP), shows the main window and moves the drawing back.
extern const Ov_Object_Method re_enable_editor;
// "destroy_frame", the frame window's close box: hides it, shows the main window and moves
// the drawing back; the panel stays.
extern const Ov_Object_Method destroy_frame;
// "align_with_view_location" (int, always 0), the viewer group's LAYOUT: moves the group so
// that the view's top-left corner is at the window's origin.
extern Ov_Formula align_with_view_location;

// Destroys the two windows (with the interactors and arrows in them) and empties the handles.
// A drawing still in the frame window is taken out first, so it survives.
void cleanup_run_mode();
