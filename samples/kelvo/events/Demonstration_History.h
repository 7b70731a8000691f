#pragma once

// Reading a demonstration back from the undo history. While the user teaches, the history
// (an undo handler's COMMAND list, newest command first) records the events that ran (each
// with the actions its behaviour performed in HISTORY), the editing steps (recorded as their
// events) and the behaviour dialog's buttons. These scans find the event a demonstration is
// about and gather the demonstration itself: a list, oldest first, of action objects and
// copies of events, each copy just before the actions its event ran.
//
// Commands are recognised by prototype (an instance or the prototype itself). Membership is
// object identity throughout.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Walks the history from its current item towards older commands and gives the first
// event-like command: an event, a Done or a Reshuffle; the event an Advance advanced to; the
// null object at a "New"/"Open..." command or at the end. Each Back Up hides the next older
// event or Advance; a Cancel, and a Done while something is hidden, hide their whole
// demonstration back to its response command. The list is left where the scan stopped.
Ov_Object scan_history_for_event(Ov_Value_List& history);
// The scan from the newest command of the handler's COMMAND list.
Ov_Object latest_event(const Ov_Object& undo_handler);
// The scan from the command just older than `command` (found by identity); from the newest
// command when `command` is no valid object or is not in the history.
Ov_Object latest_event_before(const Ov_Object& undo_handler, const Ov_Object& command);
// The scan from the command just older than the newest response command ("Do Something!",
// "Stop That!"); from the newest command when there is none.
Ov_Object event_before_response(const Ov_Object& undo_handler);

// Fills the demonstration (empty on entry) from the newest command back to the command that
// started it, and sets `event` to the event it is about (a Reshuffle resolved to the event it
// re-ran, a Done to its SOURCE_EVENT), or the null object. What the dialog's commands stopped
// is left out and what they guessed is put in; a Done after the start keeps only what came
// before it. The history is left just older than the start command.
void collect_demonstration(Ov_Value_List& history, Ov_Object& event, Ov_Value_List& demonstration);
// Puts the event's HISTORY actions that are not in `stopped` at the head of the
// demonstration, in their order.
void add_history_actions(const Ov_Object& event, Ov_Value_List& stopped, Ov_Value_List& demonstration);

// The events of the current demonstration that carry a behaviour (a valid object in
// ACTIONS), newest first: the walk from the newest command ends at a start command, and a
// Done empties what was found so far.
Ov_Value_List events_with_behaviors(const Ov_Value_List& history);
// The objects the demonstration's shuffles (actions and events) shuffled, each once, in the
// order met.
Ov_Value_List shuffled_objects(const Ov_Value_List& demonstration);
// Replaces each object of the list by the object in its SOURCE_OF_COPY (the list's data is
// copied first when shared); with `mark`, each source's MATCHING_ACTION becomes the copy it
// replaced. Items that hold no object, or whose SOURCE_OF_COPY holds none, stay.
void replace_copies_by_sources(Ov_Value_List& actions, bool mark);
// Appends every action of the description at the tail of `actions`: a list item by item, a
// decision every alternative of its ALL_ACTIONS in turn, at every depth; an action standing
// in two places is appended twice. A list item that is no object writes "** Problem: found
// list in actions" and is walked all the same. A top-level action is appended.
void flatten_all_actions(const Ov_Value& description, Ov_Value_List& actions);
