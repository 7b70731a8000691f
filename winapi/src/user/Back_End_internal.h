#pragma once

// Internal to winapi: what shows the windows. The headless back end keeps everything in
// memory (tests inject input); the SDL back end gives each visible top-level window a
// native window, turns the display's events into input and shows the windows' pixels.
// The back end is chosen once, by the first call that needs it.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

struct HWND__;

namespace user {

class Thread_Queue;

using Steady_Clock = std::chrono::steady_clock;

class Back_End {
public:
    virtual ~Back_End() = default;

    virtual const char* Name() const = 0;
    virtual bool Is_Display() const = 0;
    // The screen in pixels.
    virtual SIZE Screen_Size() const = 0;

    // [SECTION] Waiting (the GUI thread, but Wake from any thread)
    // Turns the display's pending events into input and shows what was drawn. No waiting.
    virtual void Pump() {}
    // Sleeps until the queue may have something, the display has an event, or the deadline
    // passes; may return early (callers check again). Uses no processor time meanwhile.
    virtual void Wait(Thread_Queue& queue, std::optional<Steady_Clock::time_point> deadline) = 0;
    // Called after something was added to `queue`, from any thread: ends its Wait.
    virtual void Wake(Thread_Queue&) {}

    // [SECTION] Native windows (the GUI thread)
    // Makes the top-level window's native window follow its state: shown or hidden,
    // minimized, position, size and title.
    virtual void Sync_Window(HWND__&) {}
    virtual void Raise_Window(HWND__&) {}
    // An owned window put back above its owner after the owner was raised: raised without
    // becoming active, so the owner keeps the keyboard.
    virtual void Raise_Owned_Window(HWND__& owned) { Raise_Window(owned); }
    // The window became the active one: raised, and given the display's keyboard, which a
    // display without a window manager never gives by itself.
    virtual void Activate_Window(HWND__& top) { Raise_Window(top); }
    virtual void Forget_Window(HWND__&) {}
    virtual void Capture_Changed(bool) {}
    virtual void Show_Cursor(HCURSOR) {}
    // The double-click time changed (a display that counts clicks itself counts with it).
    virtual void Double_Click_Time_Changed(UINT) {}
    // A cursor is destroyed: let go of what was made to show it.
    virtual void Forget_Cursor(HICON__&) {}

    // [SECTION] What the user sees and hears
    virtual void Beep() {}
    // The clipboard's text for other programs (CP932 bytes in, converted at the edge).
    virtual void Export_Clipboard_Text(const std::string&) {}
    // Text another program put on the clipboard, as CP932; nothing for the in-process text.
    virtual std::optional<std::string> Import_Clipboard_Text() { return std::nullopt; }
    // Shows a message box and returns the button pressed; nothing without a display.
    virtual std::optional<int> Show_Message_Box(const std::string&, const std::string&, UINT) { return std::nullopt; }
    // The colour the display shows at a client point of a top-level window.
    virtual std::optional<COLORREF> Displayed_Pixel(HWND__& top, int x, int y) = 0;
    virtual DWORD Native_Window_Id(HWND__&) { return 0; }
};

// The back end, chosen by the first call: SDL when a display is named (DISPLAY or
// WAYLAND_DISPLAY) and its video starts, else headless.
Back_End& Current_Back_End();
// The back end once chosen, else null (for other threads, which must not choose).
Back_End* Chosen_Back_End();
// Chooses the headless back end; false when another was chosen already.
bool Choose_Headless();

}  // namespace user
