#pragma once

// Changing the owner of an object while it is dragged: into another window, or into one of
// a list of groups, as the interactor's MULTI_OWNERS says. MULTI_OWNERS is missing (the
// object keeps its owner), true (a bool or the integer 1: the object follows the mouse from
// window to window), or a value list of objects (the object goes into the deepest of them
// under the mouse). MULTI_FEEDBACK_OWNERS, when set, is a list parallel to MULTI_OWNERS: the
// owner a feedback object takes while the mouse is over the matching MULTI_OWNERS entry.
//
// The mouse is where the interactor's latest event was: INTERIM_X and INTERIM_Y in its
// WINDOW. Shared by the move/grow and new-points interactors and the selection handles.
// Owner changes are traced (interactor trace of slot settings) on the standard output.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"

// Makes the object a part of the location's reference object (inheriting) when that is not
// its owner already; whether it moved.
bool Ov_Move_Object_To_New_Owner(const Ov_Object& object, const Ov_Inter_Location& location);

// Moves the dragged object under the owner under the mouse: into the interactor's WINDOW
// for MULTI_OWNERS true, into the deepest MULTI_OWNERS entry hit for a list. False when a
// list has no entry under the mouse or the entry lies inside the object itself (nothing
// changes then); true otherwise, also when nothing had to move. The new owner, when it
// moved, goes to `new_owner` (else the null object). A window (owned by the screen) stays.
bool Ov_Move_Object_To_Owner_Under_Mouse(const Ov_Object& object, const Ov_Object& interactor,
                                         Ov_Object& new_owner);

// Moves a feedback object under the owner the mouse asks for: the MULTI_FEEDBACK_OWNERS
// entry matching the MULTI_OWNERS entry hit, or without MULTI_FEEDBACK_OWNERS as the dragged
// object would move. Gives the new owner, or the null object. A MULTI_FEEDBACK_OWNERS that
// is no list ends the program.
Ov_Object Ov_Move_Feedback_To_New_Owner(const Ov_Object& feedback, const Ov_Object& interactor);

// The owner the object would get under the mouse, changing nothing: its own owner unless
// MULTI_OWNERS is a list, else the MULTI_OWNERS entry hit (the null object for none, or for
// another owner inside the object).
Ov_Object Ov_Find_New_Owner_Under_Mouse(const Ov_Object& object, const Ov_Object& interactor);

// The toolkit window whose surface is under the mouse pointer, after the windows are brought
// up to date (a feedback window just hidden is then out of the way); the null object when the
// pointer is over no window of the toolkit or the window has no surface.
Ov_Object Ov_Window_Under_Mouse(const Ov_Object& window);

// Whether a drop may land where the mouse is: always without a MULTI_OWNERS list, else only
// over a window of one of its entries.
bool Ov_Mouse_Over_Multi_Owners_Windows(const Ov_Object& interactor);

// The window a drag with a feedback window ends over. When the interactor's events came to
// the feedback window itself, the window under the mouse, into which INTERIM_X, INTERIM_Y
// and WINDOW are then carried over (the null object for none); otherwise the interactor's
// WINDOW.
Ov_Object Ov_Find_Drop_Window(const Ov_Object& interactor, const Ov_Object& feedback_window);
