#pragma once

// Internal to winapi: mouse and keyboard input, from the display (or a test) to messages.
//
// Two key states, as in Windows: the asynchronous one follows the input as it arrives
// (GetAsyncKeyState, the modifiers recorded in each event), the synchronous one follows the
// messages the thread has retrieved (GetKeyState), so a window procedure sees the keys as
// they were when its message happened. The capture, focus and active windows are kept as
// handles, so a destroyed window is simply not found.

#include "user/Message_Queue_internal.h"

#include <windows.h>

namespace user {

// [SECTION] From the display to the queues (the GUI thread)

// Records the event in the asynchronous state (pointer position, keys, buttons), stamps it
// with the modifiers held and the time (unless it has one), and queues it for the thread of
// the window that will take it.
void Inject(Input_Event event);

// [SECTION] From the queue to messages

// The message an input event becomes now: its window (the capture, the window under the
// pointer, the focus), client coordinates, double clicks. False when no window of the
// calling thread takes it.
bool Resolve_Input(const Input_Event& event, MSG& message);
// After the thread removed an input message: the synchronous key state follows it, and a
// mouse message not captured asks its window for the cursor (WM_SETCURSOR).
void Note_Input_Removed(const MSG& message, const Input_Event& event);
// An input event the thread drops: no window of it takes the event, or its window went
// before the message was retrieved. The keyboard is the system's, not a window's, so a key
// or button released still ends up up in the thread's key state; a press reaches no window
// and changes nothing.
void Note_Input_Dropped(const Input_Event& event);

// [SECTION] State

HWND Capture_Window();
HWND Focus_Window();
HWND Active_Window();
// Stores a new capture, focus or active window and returns the one before (no messages).
HWND Exchange_Capture(HWND window);
HWND Exchange_Focus(HWND window);
HWND Exchange_Active(HWND window);
// The click history forgets a window being destroyed.
void Forget_Input_Window(const HWND__& window);
POINT Cursor_Position();
// Moves the pointer without an event (the display moved it).
void Set_Cursor_Position(POINT point);
// Forgets keys, buttons, capture, focus, the active window and the click history, and
// reads the double-click time from the profile again.
void Reset_Input();

}  // namespace user
