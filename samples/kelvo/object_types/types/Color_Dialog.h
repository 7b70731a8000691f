#pragma once

// The colour dialog, "Color Editor": a non-modal window in which the user chooses a fill
// colour with a pattern and a line colour with a line style, sees them on a sample, and
// applies them to the objects selected in the drawing area (Apply_Dialog_Methods.h). Built
// once at start-up by init_dialogs (Dialogs.h); closing it only hides it.
//
// The window (registered "Color_Dialog"): FILL_SLOT and LINE_SLOT, the styles combined from
// the choices (at first the palette's white and black), GUIDE_OBJECT false, and parts:
//   PALETTE            a row of the fill section, the line section and the right column
//     FILL_SRC         fill section: a border, then PALETTE, a column of a title row
//     LINE_SRC         ("Fill Style" or "Line Style" with the chosen colour's name), the
//                      colour box COLOR_SRC and the style box STYLE_SRC
//     (unnamed)        right column: the sample, then the Apply and Close buttons
// A box holds its map under the box's key, and the map its chooser under the key again:
//   window PALETTE FILL_SRC PALETTE COLOR_SRC COLOR_SRC COLOR_SRC is the fill colour's
//   chooser, whose VALUE is the chosen square.
// The colour boxes hold the 64-square palette (8 to a row; first choice white for fill,
// black for line), the fill style box the patterns [none, diamond, checkered, circled,
// solid] (first choice solid), the line style box [none, 1, 2, 4 and 8 pixels, dotted,
// dashed] (first choice the one-pixel line). The null style is the choice of no fill or no
// line.

#include "objects/Ov_Object.h"

// The window; the null object until made.
extern Ov_Object Color_Dialog;

// Builds the window (invisible, on no screen) for the menu bar (the object holding the
// program's state, whose SELECTION_WIDGET Apply reads) and the application's undo handler,
// entering the palette, pattern and document names in the style tables on the way
// (enter_color_dialog_styles). Needs the toolkit started with the widgets, and the events'
// and editor's prototypes.
Ov_Object make_color_dialog(const Ov_Object& menubar, const Ov_Object& undo_handler);
// Destroys the window and the item prototypes it was made of; empties Color_Dialog.
void cleanup_color_dialog();
