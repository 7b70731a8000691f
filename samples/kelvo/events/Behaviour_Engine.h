#pragma once

// Running learnt behaviours. An event's ACTIONS holds a behaviour holder (or the null
// object) whose own ACTIONS holds the behaviour: an action, a decision (a Choice_Command,
// whose computation yields the alternative that applies) or a list of them, performed in
// list order; anything else is ignored. Running it copies the chosen actions, computes
// each copy's objects and values from its descriptions, performs the copies and keeps
// them in the event's HISTORY, so the event can be undone and redone and the revision can
// see what the behaviour did. The behaviour's own actions are never performed.
//
// A behaviour whose lists or decisions hold themselves (a document's back references can
// make one) is walked once: a list or decision met again on its own walk is skipped with
// the line "** Error ** behaviour refers to itself: " and its name on the standard output.
//
// The copies' objects and values are computed while the drawing stands still (after the
// creations, before the copies are performed): a selection they share is computed once in a
// run, with the branches its decisions took set again wherever it is used.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Context_Slot_Access;

// Runs the behaviour in the holder's ACTIONS for the event (the null holder runs nothing):
// clears the behaviour's run marks (creation variables empty, shuffles' pre-drawn orders
// empty), selects and copies its actions (a creation performed at once, so later
// descriptions of the run find its objects), computes the copies' objects and values,
// makes them the event's HISTORY and performs them in order.
void run_event_behavior(Ov_Object& event, const Ov_Object& holder);
// The same, the performed actions added at the end of the event's HISTORY (while a drag
// goes on); the earlier ones are not copied again.
void append_event_behavior(Ov_Object& event, const Ov_Object& holder);
// As run_event_behavior, with the card orders of shuffles given in advance (every
// shuffle's PRE_EVALED_OBJECTS := decks, PRE_EVALED_VALUES := orders), the descriptions
// computed for the environment event and the actions kept in the history event's HISTORY.
void run_event_behavior_preevaluated(Ov_Object& history_event, const Ov_Object& environment_event,
                                     const Ov_Object& holder, const Ov_Value_List& decks,
                                     const Ov_Value_List& orders);

// The UNDO_METHOD of each action of the event's HISTORY, last to first; the REDO_METHOD of
// each, first to last.
void undo_event_history(Ov_Object& event);
void redo_event_history(Ov_Object& event);

// Event_Command's DO, UNDO and REDO methods, registered as "event_do", "event_undo",
// "event_redo". event_do runs the event's behaviour; then, unless the event is an
// Input_Event, it saves and resets the mouse state when the behaviour control's
// DIALOG_NAME is 0 (the holder found through the control's MENUBAR's OPERATES_ON), and
// else sets MOUSE_STATE to the empty list. A control, menu bar or holder that is no valid
// object (before the program has set them) saves nothing: MOUSE_STATE := empty list.
// event_undo undoes the history and restores the mouse state; event_redo redoes it and
// resets the mouse state; both only when MOUSE_STATE is a non-empty list.
extern const Ov_Object_Method event_do_method;
extern const Ov_Object_Method event_undo_method;
extern const Ov_Object_Method event_redo_method;

// The objects the steps (recorded events and performed actions) touch, each once, in the
// order met: the decks a Move_Grow_Event's card left or entered (the owners of its
// flip-book OLD_OWNER and NEW_OWNER), the decks among a Reparent_Action's VALUE and
// OLD_VALUE, and the OBJECT_MODIFIED of deletions, moves, property changes, shuffles and
// reparents. Creations and z-order steps touch nothing.
Ov_Value_List objects_touched_by(const Ov_Value_List& steps);
// Gives the ghost the target's state from before the first action: each action's
// ACTION_RESTORE_METHOD (action, target, ghost), last to first. A ghost that is no valid
// object writes "Restore Original State sent a destroyed ghost." and restores nothing.
void restore_ghost_through_actions(Ov_Object& target, const Ov_Value_List& actions, Ov_Object& ghost);
// The owner's part order from before the steps, from the first step that knows it: a
// z-order step on the owner (its OLD_VALUE), a Move_Grow_Event from or to the owner (its
// OLD_ORDER, else NEW_ORDER), a Reparent_Action from or to it (OLD_ORDER or NEW_ORDER, the
// i-th item when the owner is the i-th of a list; for a deck's flip book, the deck it
// names). No such step: the empty list.
Ov_Value_List find_original_part_order(const Ov_Object& owner, const Ov_Value_List& steps);
// Records in the history each deck whose cards the steps moved (a card taken out or put in)
// as it was before them: its flip book's FLIP_BOOK_PARTS the pages find_original_part_order
// gives, its ACTIVE whether those hold a page other than the book's empty sign, and its
// VALUE the page the first step that moved one of its cards kept (OLD_PAGE of a reparent out
// of it, or of a Move_Grow_Event whose card left its flip book) when the deck shows another
// now; left as it is when that step kept none or the deck shows that page. A deck no step
// gives an order for is left as it is.
void record_deck_pages_before(Context_Slot_Access& history, const Ov_Value_List& steps);
// Each action's ACTION_HISTORY_METHOD (action, history), first to last; then the history
// notes each deck's flip-book parts.
void record_actions_history(Context_Slot_Access& history, const Ov_Value_List& actions,
                            const Ov_Value_List& decks);
