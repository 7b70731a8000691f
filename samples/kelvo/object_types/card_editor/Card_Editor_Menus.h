#pragma once

// The card editor's three menus, "Card", "Edit" and "Arrange", for its menu bar. Each menu
// is a command kept out of the history whose ITEMS are its entries. The entries are shared by
// every editor window, so an entry that works on objects takes the selection of the menu bar
// it was chosen in (its SAVED_OLD_OWNER's SELECTION_WIDGET), and Close hides that menu bar's
// window.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

struct Card_Editor_Menu_Parts {
    Ov_Object menubar;  // the main menu bar object: Gridding's OPERATES_ON
    Ov_Object behavior_control;
    Ov_Object undo_handler;
};

// The list of the three menus, in the menu bar's order. The shell's command prototypes must
// have been made.
Ov_Value make_card_editor_menus(const Card_Editor_Menu_Parts& parts);
// Destroys the menus and entries made so far.
void cleanup_card_editor_menus();
