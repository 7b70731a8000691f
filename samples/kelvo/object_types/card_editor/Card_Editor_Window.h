#pragma once

// The card editor's window: a prototype window made once at start-up, of which every open
// card or deck editor is an instance. Its menu bar, tool panel and palette are the editor's
// own; the card view being edited sits in its drawing holder.

#include "objects/Ov_Object.h"

// The prototype of every card and deck editor window, or null before the start-up.
extern Ov_Object Card_Editor_Window;

// Builds Card_Editor_Window with the program's undo handler, main menu bar object, behaviour
// control, colour and guide dialogs, all made before. The shell's init_card_editor reaches it.
void init_card_editor_window(const Ov_Object& undo_handler, const Ov_Object& menubar,
                             const Ov_Object& behavior_control, const Ov_Object& color_dialog,
                             const Ov_Object& guide_dialog);
// Takes down every editor window and the prototype, so that the editor can start again in
// the same process. The shell's cleanup_card_editor reaches it.
void cleanup_card_editor_window();
