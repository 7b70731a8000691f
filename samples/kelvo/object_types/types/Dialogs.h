#pragma once

// The dialogs the program builds once at start-up and keeps for the whole run.

#include "objects/Ov_Object.h"

// Builds the dialogs for the menu bar (the object holding the program's state) and the
// application's undo handler, after the object prototypes exist and before the tool panel:
//   1. the colour dialog (Color_Dialog.h), centred on Ov_Screen, into `color_dialog`;
//   2. the highlight dialog (Highlight_Dialog.h), centred likewise, into `highlight_dialog`;
//   3. both added to Ov_Screen as parts, colour dialog first, both invisible;
//   4. the COLOR record's reader and the style saver registered with the default context
//      (add_color_records, Value_Records.h);
//   5. the property editor's prototype (Property_Editor.h, off the screen), the font editor
//      (Font_Editor.h) and the progress window (Progress_Bar.h), each centred and added to
//      Ov_Screen invisible (the progress-bar operations show the window from then on), and
//      the event selection window (Event_Select.h, off the screen until it is waited for).
// Centring: (screen size - window size) / 2 on each axis, fractions dropped, never below 0.
void init_dialogs(const Ov_Object& menubar, const Ov_Object& undo_handler, Ov_Object& color_dialog,
                  Ov_Object& highlight_dialog);
// Destroys what init_dialogs made, last made first.
void cleanup_dialogs();
