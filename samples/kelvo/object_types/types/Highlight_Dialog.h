#pragma once

// The highlight dialog, "Guide Color Editor": the twin of the colour dialog (Color_Dialog.h)
// for guide objects. The user chooses one of six bright colours and one of six line styles;
// Apply gives the selected objects the combined line, no fill, and makes them guide objects
// (Apply_Dialog_Methods.h, with this window as PALETTE and item 1 of the colour selector).
// Built once at start-up by init_dialogs (Dialogs.h); closing it only hides it.
//
// The window (registered "Highlight_Dialog"): LINE_SLOT, the combined line (at first the
// yellow two-pixel line), FILL_SLOT the null style, GUIDE_OBJECT true, and parts:
//   PALETTE              a row of the choice column and the right column
//     PALETTE            the choice column: the colour section COLOR_SRC ("Line Color" with
//                        the colour's name) over the style section STYLE_SRC ("Line Style")
//     (unnamed)          right column: the sample, then the Apply and Close buttons
// A section holds a border and its column under its key, the column its box, the box its
// map, the map its chooser, all under the same key: window PALETTE PALETTE and then
// COLOR_SRC five times is the colour chooser. The colours are [yellow, cyan, purple, green,
// red, blue] (first choice yellow), the line styles [1, 2, 4 and 8 pixels, dotted, dashed]
// (first choice 2 pixels); there is no choice of no line, so a guide always has an outline.

#include "objects/Ov_Object.h"

// The window; the null object until made.
extern Ov_Object Highlight_Dialog;

// Builds the window (invisible, on no screen) for the menu bar and the application's undo
// handler, entering the guide colours and line-style words in the style tables on the way
// (enter_highlight_dialog_styles). Needs what make_color_dialog needs.
Ov_Object make_highlight_dialog(const Ov_Object& menubar, const Ov_Object& undo_handler);
// Destroys the window and the item prototypes it was made of; empties Highlight_Dialog.
void cleanup_highlight_dialog();
