/*
 * Routes window messages to the surface that owns the window, looked up afresh from the handle so
 * that no surface pointer outlives a message here. Creation comes first, because the surface then
 * travels in the creation parameters; painting follows, since it copes with a missing surface; the
 * remaining messages need one. Mouse and key helpers reduce their messages to a code, a state, a
 * click count, modifiers and a client position, and pass them to Input_Event. That call may
 * destroy the surface, so the helpers do not touch it afterwards.
 */
#include "platform_windows/Ov_TW_Window_Proc.h"

#include <cctype>

#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Event_Queue.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_Virtual_Key_Map.h"

namespace {

// GetKeyState sets the top bit of its 16-bit result while the key is down, which makes it
// negative. The state is that of the message being handled, not of the keyboard at this instant.
bool Key_Held(int virtual_key)
{
    return GetKeyState(virtual_key) < 0;
}

// Whether Alt was held with a key message (bit 29 of its lParam).
bool Alt_Down(LPARAM lparam)
{
    // KF_ALTDOWN is 0x2000, bit 13 of the high word, hence bit 16 + 13 = 29 of the whole.
    return (HIWORD(lparam) & KF_ALTDOWN) != 0;
}

// Windows' own processing of a key message after its input event, whose handler may have
// destroyed the surface or the window meanwhile.
LRESULT Default_After_Input(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Looked up again by handle, because a surface pointer held from before the event may dangle.
    if (Ov_TW_Drawonable* surface = Ov_Drawonable_Of_Window(window))
        return surface->Default_Window_Proc(message, wparam, lparam);
    return IsWindow(window) ? DefWindowProcA(window, message, wparam, lparam) : 0;
}

// The pointer's position at the last message, in the window's client coordinates.
POINT Message_Position(HWND window)
{
    // Key messages carry no position, so it comes from the message queue, in screen coordinates.
    // The signed macros matter on monitors left of or above the primary one, where coordinates are
    // negative.
    DWORD position = GetMessagePos();
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(window, &point);
    return point;
}

int Button_Code(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return Ov_CODE_LEFT;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return Ov_CODE_MIDDLE;
    // Stands for the three right-button messages; callers pass nothing but button messages.
    default:
        return Ov_CODE_RIGHT;
    }
}

LRESULT Button_Pressed(Ov_TW_Drawonable& surface, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Windows sends the double-click message in place of the second press, so the click counts run
    // 1 for the first press and 2 for the second.
    bool double_click = message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK || message == WM_RBUTTONDBLCLK;
    if (!double_click) {
        // Focus for the keys that follow, and capture so that the drag and the release come
        // here wherever the pointer goes.
        SetFocus(window);
        SetCapture(window);
    }
    // The wparam of a mouse message has flags for Control and Shift but none for Alt, so Alt is
    // asked for separately.
    surface.Input_Event(Button_Code(message), Ov_STATE_DOWN, double_click ? 2 : 1, (wparam & MK_CONTROL) != 0,
                        (wparam & MK_SHIFT) != 0, Key_Held(VK_MENU), GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    return 0;
}

LRESULT Moved_Or_Released(Ov_TW_Drawonable& surface, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    bool move = message == WM_MOUSEMOVE;
    Ov_TW_Drawonable* receiver = &surface;
    POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    if (surface.Is_Multi_Window() && GetCapture()) {
        // A drag that started in one multi-window surface goes on in the one under the pointer.
        POINT screen = point;
        ClientToScreen(window, &screen);
        // While the mouse is captured, messages keep coming to the capturing window, so the window
        // really under the pointer has to be searched for in screen coordinates.
        HWND under = WindowFromPoint(screen);
        Ov_TW_Drawonable* other = under != window ? Ov_Drawonable_Of_Window(under) : nullptr;
        // A release goes to the other surface even if it wants no moves. A move it does not want
        // stays with the capturing surface, in that surface's own coordinates.
        if (other && other->Is_Multi_Window() && (!move || other->Wants_Move_Events())) {
            receiver = other;
            point = screen;
            ScreenToClient(under, &point);
        }
    }
    bool control = (wparam & MK_CONTROL) != 0;
    bool shift = (wparam & MK_SHIFT) != 0;
    if (move) {
        if (receiver->Wants_Move_Events())
            receiver->Input_Event(Ov_CODE_MOUSE_MOVED, Ov_STATE_NONE, 1, control, shift, Key_Held(VK_MENU), point.x,
                                  point.y);
        return 0;
    }
    // Comes after the GetCapture test above, which would otherwise find no capture, and before the
    // event, so that a capture the handler sets is kept.
    ReleaseCapture();
    receiver->Input_Event(Button_Code(message), Ov_STATE_UP, 1, control, shift, Key_Held(VK_MENU), point.x, point.y);
    return 0;
}

LRESULT Key_Pressed(Ov_TW_Drawonable& surface, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    POINT point = Message_Position(window);
    int key = int(wparam);
    // The Control key's own press does not count as a key modified by Control.
    bool control = Key_Held(VK_CONTROL) && key != VK_CONTROL;
    bool shift = Key_Held(VK_SHIFT);
    bool meta = Alt_Down(lparam);
    // The bound comes first because isalpha and isdigit are undefined for values beyond an
    // unsigned char.
    if (control && key < 256 && (std::isalpha(key) || std::isdigit(key))) {
        bool upper = shift || (GetKeyState(VK_CAPITAL) & 1);
        // Letter keys have the codes of capitals: Ctrl+A arrives as 65 and is sent as 97, or as 65
        // with Shift or Caps Lock. Digits pass through tolower unchanged.
        surface.Input_Event(upper ? key : std::tolower(key), Ov_STATE_NONE, 0, true, shift, meta, point.x, point.y);
        // Control with a letter or digit is the program's; with Alt as well it is also the
        // system's (Alt+F4 closes, Alt with a letter opens menus).
        if (message == WM_KEYDOWN)
            return 0;
    } else if (Ov_Is_Key_Down_Key(key)) {
        // An arrow such as VK_LEFT gives 315 here. A key outside the key-down set sends nothing
        // now and waits for its character message.
        surface.Input_Event(Ov_Map_Key(key, false), Ov_STATE_NONE, 0, control, shift, meta, point.x, point.y);
    }
    return Default_After_Input(window, message, wparam, lparam);
}

LRESULT Character_Typed(Ov_TW_Drawonable& surface, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    POINT point = Message_Position(window);
    // Call Ov_Map_Key exactly once per character message: it remembers a lead byte until the next
    // call. After 0x83, for instance, the byte 0x41 passes as a trail byte. Ctrl+C arrives as 3
    // and becomes 333.
    surface.Input_Event(Ov_Map_Key(int(wparam), true), Ov_STATE_NONE, 0, Key_Held(VK_CONTROL), Key_Held(VK_SHIFT),
                        Alt_Down(lparam), point.x, point.y);
    return Default_After_Input(window, message, wparam, lparam);
}

LRESULT Painted(Ov_TW_Drawonable* surface, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    RECT update{};
    // Must precede BeginPaint, which validates the update region and would leave nothing to read.
    // With no region the rectangle is all zeros and Windows' default processing takes over.
    GetUpdateRect(window, &update, FALSE);
    if (!surface || (update.left == 0 && update.top == 0 && update.right == 0 && update.bottom == 0))
        return DefWindowProcA(window, message, wparam, lparam);
    PAINTSTRUCT paint{};
    // May send WM_ERASEBKGND back through this window procedure before it returns, so the surface
    // can be asked to erase before it paints.
    BeginPaint(window, &paint);
    surface->Paint(paint);
    EndPaint(window, &paint);
    return 0;
}

}  // namespace

LRESULT CALLBACK Ov_TW_Window_Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_CREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTA*>(lparam);
        // The void pointer must have been given to window creation as an Ov_TW_Drawonable*, since
        // the cast back adjusts nothing. It is null for a window created without a surface.
        if (auto* created = static_cast<Ov_TW_Drawonable*>(creation->lpCreateParams))
            created->Attach_Created_Window(window);
        return DefWindowProcA(window, message, wparam, lparam);
    }
    Ov_TW_Drawonable* surface = Ov_Drawonable_Of_Window(window);
    if (message == WM_PAINT)
        return Painted(surface, window, message, wparam, lparam);
    if (!surface)
        return DefWindowProcA(window, message, wparam, lparam);
    switch (message) {
    case WM_ERASEBKGND:
        return surface->Erase_Background(wparam, lparam);
    case WM_SIZE:
        surface->Size_Changed(int(wparam), LOWORD(lparam), HIWORD(lparam));
        return 0;
    case WM_MOVE:
        // Positions are signed, unlike the sizes above: a low word of 0xFFF6 means x = -10, where
        // LOWORD would give 65526.
        surface->Moved(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
    case WM_GETMINMAXINFO:
        surface->Get_Min_Max_Info(wparam, reinterpret_cast<MINMAXINFO*>(lparam));
        return 0;
    case WM_SHOWWINDOW:
        surface->Show_Changed(wparam != 0);
        return 0;
    case WM_SETCURSOR:
        // The low word is the hit-test result. Outside the client area the default processing
        // shows the sizing arrows of the borders.
        if (LOWORD(lparam) != HTCLIENT)
            return surface->Default_Window_Proc(message, wparam, lparam);
        surface->Set_Window_Cursor(wparam, lparam);
        // A nonzero result tells Windows that the cursor is set, which stops further processing.
        return 1;
    case WM_CLOSE:
        if (Ov_Drawonable_Event_Handler* handler = surface->Event_Handler()) {
            // The window stays until the toolkit destroys it.
            handler->Destroy_Notify(surface);
            return 0;
        }
        return surface->Default_Window_Proc(message, wparam, lparam);
    case WM_NCDESTROY:
        // Destroyed behind the surface's back (closed without a handler): the surface lets go.
        surface->Forget_Window_Handle();
        // This is the last message a window gets. It goes straight to DefWindowProcA because the
        // surface has just given up its handle.
        return DefWindowProcA(window, message, wparam, lparam);
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
        return Button_Pressed(*surface, window, message, wparam, lparam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        return Moved_Or_Released(*surface, window, message, wparam, lparam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return Key_Pressed(*surface, window, message, wparam, lparam);
    case WM_CHAR:
    case WM_SYSCHAR:
        return Character_Typed(*surface, window, message, wparam, lparam);
    case Ov_EVENT_QUEUE_MESSAGE:
        Ov_Deliver_Queued_Input_Events();
        return 0;
    default:
        return surface->Default_Window_Proc(message, wparam, lparam);
    }
}
