#pragma once

// Controls of the Windows stand-in that tests use. Not part of the Windows API: code of the
// toolkit and the program never includes this header.

#include <windows.h>

// [SECTION] Clock
// Makes timeGetTime a manual clock that reads `now` until advanced (to test timing and
// wrapping at 2^32 without waiting). Multimedia timers follow it: they fire when an advance
// brings them due. Message times are read from it.
void Winapi_Use_Manual_Clock(DWORD now);
// Moves the manual clock forward by `milliseconds` (wrapping as the real count does).
void Winapi_Advance_Clock(DWORD milliseconds);
// Returns timeGetTime to the real clock.
void Winapi_Use_Real_Clock();

// [SECTION] Screen
// Replaces the headless screen (1280 x 1024 at the start) by a black one of that size; what
// GetDC(NULL) and GetDeviceCaps answer from then on. Contexts made before keep drawing on
// the old screen.
void Winapi_Set_Screen_Size(int width, int height);

// [SECTION] Window system
// Which back end shows the windows, and a fresh start for each test.

// Chooses the headless back end (a fixed 1280 x 1024 screen, input injected by the calls
// below) whatever the environment holds. FALSE when a display back end was chosen already.
BOOL Winapi_Use_Headless_Back_End();
// "headless" or "sdl", choosing the back end when none is chosen yet.
const char* Winapi_Back_End_Name();
// Forgets every window (without messages), class, queued message, capture, focus, key
// state, double-click history, timer, clipboard content, beep, message box answer and
// cursor, and reads the profile again; the back end stays.
void Winapi_Reset_Window_System();
// Reads the profile from `path` instead of the user's win.ini (NULL: the user's again).
void Winapi_Set_Profile_File(const char* path);

// [SECTION] Injected input
// Input as a user would give it on the headless back end. It arrives through the message
// queue, stamped with timeGetTime, exactly as a display's input does.

// Moves the mouse pointer to a screen point.
void Winapi_Inject_Mouse_Move(int screen_x, int screen_y);
// Presses or releases VK_LBUTTON, VK_RBUTTON or VK_MBUTTON at a screen point.
void Winapi_Inject_Mouse_Button(int button, BOOL down, int screen_x, int screen_y);
// The same at a point in `window`'s client coordinates.
void Winapi_Inject_Mouse_Move_In(HWND window, int x, int y);
void Winapi_Inject_Mouse_Button_In(HWND window, int button, BOOL down, int x, int y);
// Presses or releases a key by its virtual key (VK_SHIFT etc. for the modifiers); a key
// pressed again while down repeats.
void Winapi_Inject_Key(BYTE virtual_key, BOOL down);
// Types UTF-8 text as a display's text input (an input method) gives it: each character
// becomes WM_CHAR messages of its CP932 bytes, lead byte first; characters CP932 cannot
// hold are dropped.
void Winapi_Inject_Text(const char* utf8);
// The user drags the frame of a top-level window to a client size; the window's
// WM_GETMINMAXINFO limits hold.
void Winapi_User_Resize(HWND window, int client_width, int client_height);
// The user drags a top-level window so that its frame's top left is at a screen point.
void Winapi_User_Move(HWND window, int x, int y);
// The user clicks the window's close box (WM_SYSCOMMAND, SC_CLOSE).
void Winapi_User_Close(HWND window);

// [SECTION] What the user sees and hears

// The number of beeps since the start or the last reset.
int Winapi_Beep_Count();
// The colour the display shows at a client point of a visible top-level window (headless:
// its pixel buffer); FALSE outside the client area or without a picture.
BOOL Winapi_Display_Pixel(HWND window, int x, int y, COLORREF* color);
// The display's id of the window's native window (an SDL window id); 0 when it has none.
DWORD Winapi_Display_Window_Id(HWND window);
// The button the next message boxes answer with on the headless back end (0: each box's
// default button).
void Winapi_Set_Message_Box_Answer(int answer);
