#pragma once

// The interactor lists of windows. Every window keeps the interactors of its objects in a
// priority list in its ~INTER_LIST~ (made by the first interactor added), ordered by the
// interactor's PRIORITY, its owner's ~OWNER_DEPTH~ (deeper first) and its owner's ~RANK~
// (later parts first); interactors that must see the events of every window sit on the one
// global list. Three formulas that every interactor inherits keep the lists up to date as
// interactors come and go, change priority, move between windows and change MULTI_OWNERS or
// ALL_WINDOWS. The operations here write their trace lines of the priorities kind.
//
// A window also counts the running interactors that need mouse-move events
// (~WINDOW_WANT_MOVE_CNT~), so that its surface reports moves only while one does.

#include <cstdint>

#include "interactors/Ov_Priority_List.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value_List.h"

// [SECTION] The lists

// The global list of interactors that see every window's events; null until the interactor
// module makes it (Ov_Make_Inter_Global_List) and after it is released.
Ov_Priority_List* Ov_Inter_Global_List();
// Makes the global list (empty) / empties and releases it.
void Ov_Make_Inter_Global_List();
void Ov_Release_Inter_Global_List();

// The window's interactor list (~INTER_LIST~, read without dependency); null when it has none.
Ov_Priority_List* Ov_Window_Inter_List(const Ov_Object& window);
// Empties and releases the window's list and sets ~INTER_LIST~ to 0: what a window's
// destruction does with it. Nothing for a window without one.
void Ov_Release_Window_Inter_List(const Ov_Object& window);

// [SECTION] Adding and removing

// Puts the interactor into the window's list (made when missing) with the priorities; with
// remove_first it first takes out an item of it already there; with multi the window's
// surface reports the events of every window (or will, once it has a surface).
void Ov_Inter_Add_To_Window(const Ov_Object& interactor, const Ov_Object& window, float main, std::int32_t second,
                            std::int32_t third, bool remove_first, bool multi);
// Takes the interactor out of the window's list, when the window has one.
void Ov_Inter_Remove_From_Window(const Ov_Object& interactor, const Ov_Object& window);
// The same for the global list.
void Ov_Inter_Add_To_Global_List(const Ov_Object& interactor, float main, std::int32_t second, std::int32_t third);
void Ov_Inter_Remove_From_Global_List(const Ov_Object& interactor);
// Puts the interactor into (takes it out of) the list of the WINDOW of each object of the
// list that lies in another window than its own; adding stops at the first member that is
// not a valid object, removing passes over such members.
void Ov_Inter_Add_To_Other_Windows(const Ov_Object& interactor, const Ov_Value_List& objects,
                                   const Ov_Object& own_window, float main, std::int32_t second, std::int32_t third);
void Ov_Inter_Remove_From_Other_Windows(const Ov_Object& interactor, const Ov_Value_List& objects,
                                        const Ov_Object& own_window);
// Makes a window (a feedback window) deliver its events to the interactor, at the
// interactor's priorities, or stops it (add false); then counts the window's want of mouse
// moves up or down by want_moves. Nothing but the count for an interactor without owner.
void Ov_Inter_Attach_To_Window(const Ov_Object& interactor, const Ov_Object& window, bool add, bool want_moves);

// [SECTION] The formulas every interactor inherits
// "maintain_inter_to_window_list_priority": follows PRIORITY (and MULTI_OWNERS) in the list
// of the owner's window; its value is PRIORITY.
extern Ov_Formula maintain_inter_to_window_list_priority_formula;
// "maintain_inter_to_window_list_rank": follows the owner, its window, depth and rank; its
// value is depth + rank (0 without owner or window).
extern Ov_Formula maintain_inter_to_window_list_rank_formula;
// "maintain_inter_for_multi_owners": follows ALL_WINDOWS, MULTI_OWNERS and the owner onto the
// global list or the other windows' lists; its value is 1.
extern Ov_Formula maintain_inter_for_multi_owners_formula;

// [SECTION] Mouse moves

// Counts the window's running interactors that need mouse moves up (add) or down (not
// below 0); the window's surface is told to report moves when counting up, and to stop when
// the count was 1 or less.
void Ov_Window_Count_Want_Moves(const Ov_Object& window, bool add);
// Counts the interactor in or out of the window of its owner and, by ALL_WINDOWS or else
// MULTI_OWNERS, of every window on the screen or of the windows of the objects it lists.
void Ov_Inter_Note_Want_Moves(const Ov_Object& interactor, bool add);
