#pragma once

// What the behaviour control shows of a demonstration: every object the recorded actions
// touched gets a ghost (a faded copy of the object as it was before, in its old owner at its
// old stacking place), every deleted object a delete marker where it was, and every deck the
// latest step shuffled its Reshuffle control switched on.
//
// The recorded actions are the control's ACTIONS while a dialog is up (DIALOG_NAME not 0);
// at dialog 0 they are the HISTORY of the newest step of the undo history that has one, so
// the ghosts and markers of a finished step stay until the next step. While the control's
// FEEDBACK_HIDDEN is true (run mode shows the application alone) there are none, so every
// ghost and marker goes, and they come back when it is false again.
//
// Nine formulas of the behaviour control compute it, each registered under its name; most
// of them change other objects while they are evaluated. They are eager slots (nothing that
// draws reads them), read at each update in this order, each feeding the next:
//   ACTIONS          cull_actions_from_history: the demonstration so far, the event it is
//                    about first (also set in HISTORY_EVENT); it follows the undo handler's
//                    COMMAND list. Empty at dialog 0, and after a start button until a step
//                    follows it (the press of the start button itself shows nothing).
//   CREATED_OBJECT   find_created_objects: the objects the recorded creations made.
//   DELETED_OBJECT   find_deleted_objects: the objects the recorded deletions removed, each
//                    given its SAVED_OLD_OBJECT_OWNER.
//   DELETE_MARKERS   generate_delete_markers: a Delete_Marker (OPERATES_ON the object) in the
//                    old owner of each deleted object while the menu bar's CREATE_MARK is on;
//                    the object's MARKER_OBJECT names it. Markers no longer wanted are
//                    destroyed.
//   SHUFFLED_OBJECT  find_shuffled_objects: at dialog 0, the decks the latest step's
//                    shuffles shuffled; empty while a dialog is up.
//   MARKED_DECKS     mark_shuffled_decks: RESHUFFLE_ACTIVE true on each shuffled deck, false
//                    on each deck marked before and no longer shuffled.
//   GHOST_FINDER     find_ghost_objects (0): stores the touched objects in GHOST_OBJECT when
//                    they differ from those stored (other objects or another order), so
//                    that touching the same objects again keeps their ghosts: while a
//                    demonstration goes on and at the Done that ends it. Another step of the
//                    history (a behaviour run, an undo, a Cancel back to an earlier step)
//                    takes the ghosts shown down first, so that its objects get new ghosts
//                    showing them as that step found them.
//   GHOST_GENERATOR  generate_ghosts: one ghost per object of GHOST_OBJECT, restored to the
//                    state before the recorded actions when it is new (Ghost_Copies.h).
//   GHOST_GROUPS     generate_ghost_groups: each new ghost's copy shown faded in a
//                    Ghost_Group in its old owner (a card's ghost directly in the deck's flip
//                    book); groups of ghosts no longer listed are destroyed.
//
// The control must carry DIALOG_NAME, UNDO_HANDLER and MENUBAR (whose CREATE_MARK may be
// missing: no markers).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

extern Ov_Formula cull_actions_from_history;
extern Ov_Formula find_created_objects;
extern Ov_Formula find_deleted_objects;
extern Ov_Formula generate_delete_markers;
extern Ov_Formula find_shuffled_objects;
extern Ov_Formula mark_shuffled_decks;
extern Ov_Formula find_ghost_objects;
extern Ov_Formula generate_ghosts;
extern Ov_Formula generate_ghost_groups;

// Puts the nine formulas on the control (creating missing slots; GHOST_GENERATOR's old value
// starts as the empty list), adds GHOST_OBJECT (the empty list), HISTORY_EVENT (null) and
// FEEDBACK_HIDDEN (false) when they are missing, and registers the nine slots as eager slots in the order above.
void install_ghost_formulas(Ov_Object& control);

// Whether a part of the drawing is feedback of a demonstration, which documents leave out: a
// ghost group, a delete marker, an event arrow, or a ghost shown directly among parts (a
// card's ghost in its deck). init_editor_parts installs it as Ov_Part_Left_Out_Of_Documents.
bool is_demonstration_feedback(const Ov_Object& part);

// The HISTORY of the newest step of the handler's history (a Done, an event or a Reshuffle,
// from latest_event back through latest_event_before) whose HISTORY is not empty; the empty
// list when none has one.
Ov_Value_List latest_steps_with_actions(const Ov_Object& undo_handler);
