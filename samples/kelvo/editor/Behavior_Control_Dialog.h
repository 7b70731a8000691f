#pragma once

// The behaviour control: the object that holds the behaviour dialog's state (the dialog
// number DIALOG_NAME, the question, the highlighted and noticed objects, what the
// demonstration did) and is also the panel that shows the dialog: a scrolling text area on
// the left and a column of buttons on the right, both chosen by the current dialog record.
//
// The control is an Ov_Group named "Behavior Control" with, in this order: DIALOG_NAME 0,
// ACTIONS, HISTORY_EVENT null, MENUBAR null, DIALOG_TEXT, HIGHLIGHTED_OBJECTS,
// NOTICED_OBJECTS, MARKED_CARD_OBJECTS, CONTEXT_OBJECTS, PRIMARY_OBJECTS, SECONDARY_OBJECTS
// (empty lists), MOUSE_STATE false, CREATED_OBJECT, UNDO_HANDLER, SOURCE_EVENT null,
// NEW_ACTIONS null, UNRESOLVED, LEAF_EXPRESSIONS (empty lists), PREV_DIALOG 0,
// GHOST_FINDER, GHOST_OBJECT (empty list), GHOST_GENERATOR, GHOST_GROUPS, SHUFFLED_OBJECT,
// MARKED_DECKS, DELETED_OBJECT, DELETE_MARKERS, DIALOG_LIST (the dialog records). The slots
// that keep ghosts and markers in step with the demonstration (ACTIONS, CREATED_OBJECT,
// GHOST_FINDER, GHOST_GENERATOR, GHOST_GROUPS, SHUFFLED_OBJECT, MARKED_DECKS,
// DELETED_OBJECT, DELETE_MARKERS) are added as plain values, then given their formulas
// (install_ghost_formulas, Demonstration_Ghosts.h).
//
// Its parts, laid out in a row (margins 5, gap 10), as large as its owner:
//   "Behavior Dialog", a Scrolling_Group without a horizontal bar filling the rest of the
//     width and the height, its inner area coloured by choose_dialog_color; under the part
//     key DIALOG it holds "text", an Ov_Map of one Ov_Text per line (TEXT choose_dialog_text,
//     ITEMS break_text_into_segments, MAX_WIDTH its own WIDTH less 10);
//   a column 150 wide holding the label "Behavior Control" and a Button_Panel (at most two
//     buttons a column) whose ITEMS are choose_dialog_buttons.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// Makes the control for the application's undo handler, with its records (make_dialog_records).
// The behaviour command prototypes must exist (init_behavior_commands).
Ov_Object make_behavior_control_dialog(const Ov_Object& undo_handler);

// Makes the Cancel_Command and Done_Command prototypes (when they are missing), the seven
// button commands and a "Do Something!" and a "Stop That!" start command, all operating on
// the control, and gives the 40 items of the ten dialog records: number, kind, text (no
// value for the question, whose text is the control's DIALOG_TEXT) and the list of button
// commands, for the dialogs 0 to 4 and 6 to 10.
Ov_Value_List make_dialog_records(const Ov_Object& control);

// Destroys the controls and the objects made for them that are still there, and empties the
// Cancel_Command and Done_Command handles when they were made here.
void cleanup_behavior_control_dialog();
