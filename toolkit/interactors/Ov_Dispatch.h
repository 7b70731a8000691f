#pragma once

// The dispatch of input events to interactors. Every input event of a window ends here:
// the window's event handler calls Ov_Dispatch_Window_Event with the window object and the
// event. The dispatch records the event's user, drops input that a modal window blocks
// (Ov_Modal_Wait.h), settles click and drag starts that an earlier button-down left open,
// skips a window whose event processing was cut short, and offers the event to the window's
// interactors merged with the global list of multi-window interactors, in priority order,
// running each one's state machine. Once an interactor has taken the event, the walk ends at
// the first interactor of lower main priority; before that, only interactors that RUN_ALSO
// allows still see it.
//
// A window's ~OBJECT_IN_PROGRESS~ is 2 while its interactors handle one event and back to 0
// afterwards; a window found with it still 2 was left in the middle of an event and is
// skipped from then on, with a message on the error stream. (During a wait for a pop-up
// window started by one of the window's interactors, the window's events are skipped that
// way until the wait ends.)

#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Input_Event;

// Dispatches one input event of the window (installed as the graphics layer's input dispatch).
void Ov_Dispatch_Window_Event(const Ov_Object& window, Ov_Input_Event& event);

// Whether the interactor accepts an event of the event's user: by its USER_ID, -1 any user,
// -2 one user at a time (the user that started it, held in ~INTERNAL_USER_ID, or any when
// it is not running), or that user only.
bool Ov_Inter_User_ID_Matches(const Ov_Object& interactor, const Ov_Input_Event& event);

// [SECTION] Deferred click and drag starts
// An interactor whose START_WHEN is a click or drag pattern, pressed on an object its start
// where-test finds, is put on the deferred list instead of starting. A later event decides:
// a down or a key drops every pending start; a move of 3 pixels or more (or an event in
// another window) starts a drag and drops a click; a release in place starts a click and
// drops a drag; a smaller move leaves them pending. A start uses the character and position
// of the button-down, and the deciding event goes no further.

// Puts a pending start of the interactor in front of the deferred list, and counts the window
// as wanting mouse moves until it is decided.
void Ov_Deferred_Add(const Ov_Object& interactor, const Ov_Input_Event& event, const Ov_Object& window,
                     const Ov_Object& object_hit, const Ov_Input_Char& pattern);
// Decides the pending starts by the event; true when any was started or dropped.
bool Ov_Check_Deferred_Starts(const Ov_Input_Event& event, const Ov_Object& window);
// The number of pending starts.
int Ov_Deferred_Start_Count();
// Drops every pending start without starting any (the interactor module's cleanup).
void Ov_Clear_Deferred_Starts();
