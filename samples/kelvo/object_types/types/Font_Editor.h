#pragma once

// The font editor: a modal dialog, "Change Font", in which the user picks a family, any of
// the flags "Italic", "Bold" and "Underline" and a size, and sees "AaBbCc" in the resulting
// font. The caller puts the list of objects whose font is to change into OPERATES_ON (the
// choices start from the first one's FONT), pops the window up and waits for it
// (Ov_Pop_Up_Window_And_Wait): OK (or Return) ends the wait with the chosen Ov_Font, Cancel
// and the window frame with no value. The editor changes no object.
//
// Every font comes from the program's font table (Font_Table.h), so one choice always gives
// one font object, the one a document naming the same attributes reads back.
//
// Font_Editor, an Ov_Window laid out top to bottom:
//   part PART, the choices, a row of three framed panels, each in its bevelled frame 10
//     pixels from each edge: FAMILY_PART (radio buttons "Fixed", "Serif", "Sans Serif"),
//     BOOL_PART (check boxes "Italic", "Bold", "Underline") and SIZE_PART (radio buttons
//     "Small", "Medium", "Large", "Very Large"), all three as high as the sizes; the
//     panels are the frames' parts PART. The row's FONT is the chosen font (combine_font);
//   the sample, as wide as the window, "AaBbCc" centred in that font;
//   the buttons "  OK  " and "Cancel".

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// The part keys of the three choice frames.
extern const Ov_Slot_Key FAMILY_PART;
extern const Ov_Slot_Key BOOL_PART;
extern const Ov_Slot_Key SIZE_PART;

// The dialog; the null object until make_font_editor.
extern Ov_Object Font_Editor;

// The panels' VALUEs (self the panel; the window is its owner's owner's owner), from the
// FONT of the first object in the window's OPERATES_ON:
// "find_font_family": its family's label ("Fixed" 0, "Serif" 1, "Sans Serif" for any other);
// "Fixed" for an empty list or an object without a font.
extern Ov_Formula find_font_family;
// "find_font_bool": the list of its flags' labels, in the order "Italic", "Bold",
// "Underline"; an empty list without a font.
extern Ov_Formula find_font_bool;
// "find_font_size": its size's label ("Small" 0, "Medium" 1, "Large" 2, "Very Large" for any
// other); "Medium" without a font.
extern Ov_Formula find_font_size;
// "combine_font", the choices row's FONT: the font table's font for the three panels'
// choices, made and entered when the table has none.
extern Ov_Formula combine_font;

// "font_okay_do": ends the wait of the command's window with the chosen font.
extern const Ov_Object_Method font_okay_do;
// "font_cancel_do": ends the wait of Font_Editor with no value; also the window's
// ~DESTROY_WINDOW_METHOD~.
extern const Ov_Object_Method font_cancel_do;

// Builds Font_Editor, invisible (neither placed nor put on the screen: its maker does that).
// Needs the toolkit started with the widgets.
void make_font_editor();
// Destroys Font_Editor; the handle is emptied.
void cleanup_font_editor();
