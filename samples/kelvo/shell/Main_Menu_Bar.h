#pragma once

// The main window's menu bar and the shell's state it carries. "menu bar", an instance of
// Menu_Bar, offers File, Edit, Arrange, Behavior, View and Help, and holds in its slots what
// most shell commands reach through their MENUBAR (first values as built):
//
//   FILENAME          the empty string handle (no document name yet)
//   GRIDDING          true          SNAPPING        false
//   PAUSED            false         GUIDE_OBJECT    true        CREATE_MARK   true
//   UNDO_HANDLER      the undo handler
//   OPERATES_ON, TOOLBAR, COLOR_DIALOG, GUIDE_DIALOG, VIEWER_OBJECT
//                     the null object, for the start-up to fill (the drawing area, the tool
//                     panel, the two colour dialogs, the frame round the application)
//   SELECTION_WIDGET  find_selected_widget, over MULTI_SELECTIONS (the selection widget
//                     alone) and DEFAULT_SELECTION (the selection widget)
//   BEHAVIOR_CONTROL  the behaviour control
//   TIMER_LIST        the empty list    PAUSE_FLASH  false
//   ANIMATION_METHOD  menubar_blink_method
//   ITEMS             the six menus     FILL_STYLE   Ov_Motif_Gray
// The start-up adds WINDOW_GROUP (the drawing window) itself.
//
// Each menu is an Ov_Command ("File Menu" ... "Help Menu") labelled with its name, kept out
// of the history (IMPLEMENTATION_PARENT true), whose ITEMS are its entries; separators are
// Menu_Line_Command instances. The entries are instances of the shell's command prototypes
// (Command_Prototypes.h, Edit_Menu_Prototypes.h), of the toolkit's editing commands and of
// the behaviour commands, or plain commands running one method; the three Help entries
// "Contents...", "About Kelvo..." and "About Orvane..." are plain strings, which run the
// Help menu itself and so do nothing. Entries that change the drawing, the behaviours or a
// setting are recorded; Save, Save As..., Load Image, Compile, Move Smoothly, Print Behavior,
// Hide Windows, Inspect Selected, Count Objects, Smash History, Edit Properties... and
// Change Font... (unless a font was chosen) are not.
//
// The settings toggles of the Behavior and View menus, instances of Toggle over the menu
// bar: "Pause_Timers" (PAUSED), "Guide_Hiding" (GUIDE_OBJECT), "Create_Mark_Hiding"
// (CREATE_MARK); the Arrange menu's Gridding flips GRIDDING.

#include "objects/Ov_Object.h"

// Makes the menu bar with its menus, entries and toggles, and gives it back. The command
// prototypes must have been made; the behaviour control's MENUBAR is left to the caller.
Ov_Object make_main_menu_bar(const Ov_Object& selection_widget, const Ov_Object& behavior_control,
                             const Ov_Object& undo_handler);

// Destroys every menu bar made so far, with its menus, entries and toggles (those already
// destroyed, with the window holding the bar or with their prototypes, are passed over).
void cleanup_main_menu_bars();
