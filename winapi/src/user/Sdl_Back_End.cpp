// The SDL back end: starting, native windows, showing pixels and waiting.

#include "user/Sdl_Back_End_internal.h"

#include "gdi/gdi_internal.h"
#include "user/Cp932_internal.h"
#include "user/Message_Queue_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <SDL.h>
#ifdef WINAPI_HAVE_X11
#include <SDL_syswm.h>
#endif

#include <algorithm>
#include <climits>
#include <string>

namespace user {

Back_End* Make_Sdl_Back_End()
{
    auto* back_end = new Sdl_Back_End;
    if (back_end->Start())
        return back_end;
    delete back_end;
    return nullptr;
}

bool Sdl_Back_End::Start()
{
    // The program handles its own signals, and its windows close through WM_CLOSE.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A window's pixels go to the display through its own image calls. An accelerated
    // framebuffer would make a renderer for the first window shown, which on X makes that
    // window again with a GL visual (unmapped, destroyed and created anew after a probe
    // window of its own): the main window flickered at start, and a client searching the
    // display could meet it going away.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The display counts double clicks with the program's own double-click time and area.
    Double_Click_Time_Changed(GetDoubleClickTime());
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(GetSystemMetrics(SM_CXDOUBLECLK) / 2).c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    wake_event_ = SDL_RegisterEvents(1);
    SDL_DisplayMode mode{};
    if (wake_event_ == std::uint32_t(-1) || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    screen_ = SIZE{mode.w, mode.h};
    gdi::Set_Screen_Size(mode.w, mode.h);
    gui_thread_ = GetCurrentThreadId();
    return true;
}

void Sdl_Back_End::Double_Click_Time_Changed(UINT milliseconds)
{
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(milliseconds).c_str());
}

bool Sdl_Back_End::On_Gui_Thread() const
{
    return GetCurrentThreadId() == gui_thread_;
}

// [SECTION] Waiting

void Sdl_Back_End::Pump()
{
    if (!On_Gui_Thread())
        return;
    Present_Drawn();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
    Present_Drawn();
}

void Sdl_Back_End::Wait(Thread_Queue& queue, std::optional<Steady_Clock::time_point> deadline)
{
    // Without a native window SDL could only poll, so the queue's own wait serves.
    if (queue.Thread() != gui_thread_ || windows_.empty()) {
        queue.Wait_Until(deadline);
        return;
    }
    Present_Drawn();
    int timeout = -1;
    if (deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Steady_Clock::now()).count();
        timeout = int(std::clamp<long long>(left, 0, INT_MAX));
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout))
        Handle(event);
}

void Sdl_Back_End::Wake(Thread_Queue& queue)
{
    if (queue.Thread() != gui_thread_ || On_Gui_Thread() || wake_pending_.exchange(true))
        return;
    SDL_Event wake{};
    wake.type = wake_event_;
    if (SDL_PushEvent(&wake) != 1)
        wake_pending_ = false;
}

// [SECTION] Native windows

Sdl_Back_End::Native_Window* Sdl_Back_End::Native_Of(HWND__& top)
{
    return top.surface ? static_cast<Native_Window*>(top.surface->native) : nullptr;
}

HWND__* Sdl_Back_End::Window_Of(std::uint32_t id)
{
    auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second;
}

void Sdl_Back_End::Sync_Window(HWND__& top)
{
    if (!On_Gui_Thread() || !top.surface || !top.Is_Top_Level())
        return;
    Native_Window* native = Native_Of(top);
    const bool shown = (top.style & WS_VISIBLE) && !top.destroyed;
    const POINT position = Client_Origin_On_Screen(top);
    const SIZE size{std::max(top.Client_Width(), 1), std::max(top.Client_Height(), 1)};
    const std::string title = Utf8_From_Cp932(top.text);
    const bool resizable = (top.style & WS_THICKFRAME) != 0;
    const bool bordered = (top.style & WS_CAPTION) == WS_CAPTION;
    if (!native) {
        if (!shown)
            return;
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (resizable)
            flags |= SDL_WINDOW_RESIZABLE;
        if (!bordered)
            flags |= SDL_WINDOW_BORDERLESS;
        SDL_Window* window = SDL_CreateWindow(title.c_str(), position.x, position.y, size.cx, size.cy, flags);
        if (!window)
            return;
        native = new Native_Window{window, SDL_GetWindowID(window), false, false, position, size, title, resizable, bordered};
        top.surface->native = native;
        windows_[native->id] = &top;
        // A window manager keeps an owned window above its owner when told whose it is.
        if (Native_Window* owner = top.owner ? Native_Of(*top.owner) : nullptr)
            SDL_SetWindowModalFor(window, owner->window);
    }
    if (position.x != native->position.x || position.y != native->position.y) {
        SDL_SetWindowPosition(native->window, position.x, position.y);
        native->position = position;
    }
    if (size.cx != native->size.cx || size.cy != native->size.cy) {
        SDL_SetWindowSize(native->window, size.cx, size.cy);
        native->size = size;
    }
    if (title != native->title) {
        SDL_SetWindowTitle(native->window, title.c_str());
        native->title = title;
    }
    if (resizable != native->resizable) {
        SDL_SetWindowResizable(native->window, resizable ? SDL_TRUE : SDL_FALSE);
        native->resizable = resizable;
    }
    if (bordered != native->bordered) {
        SDL_SetWindowBordered(native->window, bordered ? SDL_TRUE : SDL_FALSE);
        native->bordered = bordered;
    }
    if (shown != native->shown) {
        if (shown)
            SDL_ShowWindow(native->window);
        else
            SDL_HideWindow(native->window);
        native->shown = shown;
    }
    if (top.Is_Minimized() != native->minimized) {
        if (top.Is_Minimized())
            SDL_MinimizeWindow(native->window);
        else
            SDL_RestoreWindow(native->window);
        native->minimized = top.Is_Minimized();
    }
    top.surface->drawn = true;
}

void Sdl_Back_End::Raise_Window(HWND__& top)
{
    Native_Window* native = Native_Of(top);
    if (On_Gui_Thread() && native && native->shown)
        SDL_RaiseWindow(native->window);
}

void Sdl_Back_End::Raise_Owned_Window(HWND__& owned)
{
    Native_Window* native = Native_Of(owned);
    if (!On_Gui_Thread() || !native || !native->shown)
        return;
#ifdef WINAPI_HAVE_X11
    // SDL's raise also asks a window manager to activate the window, which would take the
    // keyboard from the owner just activated: on X the window is only restacked.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(native->window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XRaiseWindow(info.info.x11.display, info.info.x11.window);
        XFlush(info.info.x11.display);
        return;
    }
#endif
    SDL_RaiseWindow(native->window);
}

void Sdl_Back_End::Activate_Window(HWND__& top)
{
    Native_Window* native = Native_Of(top);
    if (!On_Gui_Thread() || !native || !native->shown)
        return;
    SDL_RaiseWindow(native->window);
    // A window that has the keyboard already gets no focus event to wait for.
    if (SDL_GetKeyboardFocus() == native->window)
        keyboard_asked_for_ = 0;
    else if (SDL_SetWindowInputFocus(native->window) == 0)
        keyboard_asked_for_ = native->id;
}

void Sdl_Back_End::Forget_Window(HWND__& top)
{
    Native_Window* native = Native_Of(top);
    if (!On_Gui_Thread() || !native)
        return;
    windows_.erase(native->id);
    SDL_DestroyWindow(native->window);
    delete native;
    top.surface->native = nullptr;
}

void Sdl_Back_End::Capture_Changed(bool captured)
{
    if (On_Gui_Thread())
        SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

// [SECTION] Showing pixels

void Sdl_Back_End::Present(HWND__& top)
{
    Native_Window* native = Native_Of(top);
    gdi::Pixel_Buffer* pixels = top.surface->Pixels();
    if (!native || !native->shown || !pixels)
        return;
    SDL_Surface* shown = SDL_GetWindowSurface(native->window);
    if (!shown)
        return;
    const int width = std::min(shown->w, pixels->Width());
    const int height = std::min(shown->h, pixels->Height());
    if (SDL_MUSTLOCK(shown))
        SDL_LockSurface(shown);
    // Pixels are 0x00RRGGBB, SDL's RGB888.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, pixels->Color_Row(0), int(pixels->Stride()),
                      shown->format->format, shown->pixels, shown->pitch);
    if (SDL_MUSTLOCK(shown))
        SDL_UnlockSurface(shown);
    SDL_UpdateWindowSurface(native->window);
}

void Sdl_Back_End::Present_Drawn()
{
    for (const auto& [id, top] : windows_) {
        if (top->surface && top->surface->drawn) {
            top->surface->drawn = false;
            Present(*top);
        }
    }
}

std::optional<COLORREF> Sdl_Back_End::Displayed_Pixel(HWND__& top, int x, int y)
{
    Native_Window* native = Native_Of(top);
    if (!On_Gui_Thread() || !native)
        return std::nullopt;
    SDL_Surface* shown = SDL_GetWindowSurface(native->window);
    if (!shown || x < 0 || y < 0 || x >= shown->w || y >= shown->h || shown->format->BytesPerPixel != 4)
        return std::nullopt;
    if (SDL_MUSTLOCK(shown))
        SDL_LockSurface(shown);
    const auto* row = static_cast<const std::uint8_t*>(shown->pixels) + std::ptrdiff_t(y) * shown->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    if (SDL_MUSTLOCK(shown))
        SDL_UnlockSurface(shown);
    Uint8 red, green, blue;
    SDL_GetRGB(pixel, shown->format, &red, &green, &blue);
    return RGB(red, green, blue);
}

DWORD Sdl_Back_End::Native_Window_Id(HWND__& top)
{
    Native_Window* native = Native_Of(top);
    return native ? native->id : 0;
}

}  // namespace user
