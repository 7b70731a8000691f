#pragma once

// The one window procedure of the surfaces' windows. It finds the window's surface in the
// window map and turns messages into the surface's message operations: painting, size and
// position changes (which become deferred notices for the event handler), size limits,
// cursors and closing; and mouse and key messages into input characters that fill the
// current input event and go to the surface's event handler. It also delivers the events
// other threads queued (Ov_Event_Queue.h). Messages of windows without a surface get
// Windows' default processing.

#include <windows.h>

class Ov_TW_Drawonable;

// The window procedure of the classes "Ov_TW_Window" and "Ov_TW_SBt_Window".
LRESULT CALLBACK Ov_TW_Window_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The surface that owns the window; null for a window no surface owns.
Ov_TW_Drawonable* Ov_Drawonable_Of_Window(HWND window);
// Enters the window's surface in the map.
void Ov_Enter_Window(HWND window, Ov_TW_Drawonable* surface);
// Takes the window out of the map while it is still the surface's.
void Ov_Remove_Window(HWND window, Ov_TW_Drawonable* surface);
// The number of windows in the map.
int Ov_Mapped_Window_Count();
// Calls `visit` with every window in the map.
void Ov_For_Each_Mapped_Window(void (*visit)(HWND window));
