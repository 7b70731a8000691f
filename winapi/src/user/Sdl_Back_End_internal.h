#pragma once

// Internal to winapi: the back end on a display, through SDL2. Each visible top-level
// window has a native window showing its client area (the display draws the frame); the
// window's pixels are shown after painting and whenever the display asks (expose). The
// display's events become input for the queues; its clipboard holds UTF-8.
//
// SDL is used from the GUI thread only (the thread that chose the back end); other threads
// only wake it, by pushing an event SDL_WaitEventTimeout returns for.

#include "user/Back_End_internal.h"

#include <atomic>
#include <cstdint>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace user {

// The SDL back end when SDL's video starts; null when it does not.
Back_End* Make_Sdl_Back_End();

class Sdl_Back_End final : public Back_End {
public:
    // Starts SDL's video; false when it cannot.
    bool Start();

    const char* Name() const override { return "sdl"; }
    bool Is_Display() const override { return true; }
    SIZE Screen_Size() const override { return screen_; }

    void Pump() override;
    void Wait(Thread_Queue& queue, std::optional<Steady_Clock::time_point> deadline) override;
    void Wake(Thread_Queue& queue) override;

    void Sync_Window(HWND__& top) override;
    void Raise_Window(HWND__& top) override;
    void Raise_Owned_Window(HWND__& owned) override;
    void Activate_Window(HWND__& top) override;
    void Forget_Window(HWND__& top) override;
    void Capture_Changed(bool captured) override;
    void Show_Cursor(HCURSOR cursor) override;
    void Forget_Cursor(HICON__& cursor) override;
    void Double_Click_Time_Changed(UINT milliseconds) override;

    void Beep() override;
    void Export_Clipboard_Text(const std::string& cp932) override;
    std::optional<std::string> Import_Clipboard_Text() override;
    std::optional<int> Show_Message_Box(const std::string& text, const std::string& caption, UINT type) override;
    std::optional<COLORREF> Displayed_Pixel(HWND__& top, int x, int y) override;
    DWORD Native_Window_Id(HWND__& top) override;

private:
    // What the native window of a top-level window shows now.
    struct Native_Window {
        SDL_Window* window = nullptr;
        std::uint32_t id = 0;
        bool shown = false;
        bool minimized = false;
        POINT position{};  // of the client area on the screen
        SIZE size{};
        std::string title;  // UTF-8
        bool resizable = false;
        bool bordered = true;
    };

    bool On_Gui_Thread() const;
    Native_Window* Native_Of(HWND__& top);
    HWND__* Window_Of(std::uint32_t id);
    void Present(HWND__& top);
    void Present_Drawn();
    // sdl_events.cpp
    void Handle(const SDL_Event& event);
    void Handle_Window_Event(const SDL_Event& event);

    DWORD gui_thread_ = 0;
    SIZE screen_{};
    std::uint32_t wake_event_ = 0;
    // A wake event is in SDL's queue: more posts need no second one, since the GUI thread
    // looks at its queue after taking it.
    std::atomic<bool> wake_pending_{false};
    std::unordered_map<std::uint32_t, HWND__*> windows_;  // native window id -> top-level window
    // The native window last given the keyboard, until the display says it has it: a focus
    // event of another window that arrives meanwhile is older than the activation, and is
    // not taken as the user's choice.
    std::uint32_t keyboard_asked_for_ = 0;
};

}  // namespace user
