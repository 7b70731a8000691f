#pragma once

// Waiting for pop-up windows. Program code pops a window (a dialog) up and waits in a
// nested event loop until an interactor or widget inside it finishes the wait with a
// completion value, which becomes the caller's result. A modal pop-up also blocks the input
// of every window that is not inside it: the modal windows form one list, newest first, and
// only the front one (with the windows inside it) receives input. Waits nest: a dialog
// opened from a dialog's interactor runs its own loop inside the first, and finishing it
// uncovers the one before.
//
// A window's ~WAITING_FOR_COMPLETION~ is 0 when it is not waited for, 1 while it is waited
// for modally and 2 while it is waited for without blocking other windows; its
// ~COMPLETION_VALUE~ holds the value that ends the wait.

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Ov_Input_Event;

// Shows the window (under the screen when it has no owner, else raised to the top of its
// owner) and runs passes of the event loop until its wait is finished, the window is
// destroyed, or the main loop is told to stop; then gives the window's ~COMPLETION_VALUE~
// (its 0 when the loop stopped first, an empty value when the window was destroyed). Popping
// up a window that is already waited for ends the program.
void Ov_Pop_Up_Window_And_Wait(const Ov_Object& window, Ov_Value& completion_value, bool modal);

// Finishes the wait of the window with the value, and hides the window. A window that was
// never popped up gets a warning on the error stream, and is hidden and given the value all
// the same.
void Ov_Finish_Pop_Up_Waiting(const Ov_Object& window, const Ov_Value& completion_value);

// Puts the window in front of the list of modal windows.
void Ov_Add_Modal_Window(const Ov_Object& window);
// Takes the first occurrence of the window out of the list of modal windows.
void Ov_Remove_Modal_Window(const Ov_Object& window);
// The front modal window; the null object when no window is modal. Destroyed windows at the
// front leave the list on the way.
Ov_Object Ov_Front_Modal_Window();

// Whether a modal window blocks the event of the window: the list is not empty and the
// window is neither the front modal window nor inside it. A blocked button-down or key
// beeps; moves and releases are dropped silently.
bool Ov_Modal_Blocks_Window(const Ov_Object& window, const Ov_Input_Event& event);

// Empties the list of modal windows (the interactor module's cleanup).
void Ov_Clear_Modal_Windows();
