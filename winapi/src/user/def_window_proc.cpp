// What Windows does with the messages a window procedure leaves to it.

#include "user/Back_End_internal.h"
#include "user/Window_Class_internal.h"
#include "user/Window_Placement_internal.h"
#include "user/Window_internal.h"

#include <algorithm>
#include <cstring>

namespace {

// The class brush: a brush handle, or a system colour given as COLOR_... + 1.
HBRUSH Class_Brush(const HWND__& window)
{
    // A window without a class has no brush, and Erase_Background then answers 0.
    if (!window.window_class)
        return nullptr;
    const HBRUSH brush = window.window_class->record.hbrBackground;
    const auto value = ULONG_PTR(brush);
    // Small values are colours, not handles: COLOR_WINDOW is 5, is stored as 6 and becomes 5 again
    // here. Zero falls through and stays a null brush.
    if (value > 0 && value <= COLOR_BTNHIGHLIGHT + 1)
        return GetSysColorBrush(int(value - 1));
    return brush;
}

LRESULT Erase_Background(HWND__& window, HDC dc)
{
    HBRUSH brush = Class_Brush(window);
    RECT area{};
    // Answering 0 tells the sender that the background was not erased.
    if (!brush || !dc || GetClipBox(dc, &area) == ERROR)
        return 0;
    // Only the clip box is filled. The old brush is selected back afterwards, so the caller's DC
    // does not keep the class brush.
    HGDIOBJ old = SelectObject(dc, brush);
    PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
    SelectObject(dc, old);
    return 1;
}

LRESULT System_Command(HWND__& window, WPARAM command)
{
    // The system uses the low four bits of the command itself, so they are masked off: 0xF063 is
    // still SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        // Sent instead of destroying the window here, so its procedure can refuse to close.
        user::Send(window, WM_CLOSE);
        return 0;
    case SC_MINIMIZE:
        ShowWindow(&window, SW_MINIMIZE);
        return 0;
    case SC_RESTORE:
        ShowWindow(&window, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

LRESULT Set_Cursor(HWND__& window, WPARAM wparam, LPARAM lparam)
{
    // A parent may choose the cursor for its children.
    if (window.style & WS_CHILD) {
        // The parent is asked before anything is set, and a nonzero answer ends the matter. A
        // parent that passes the message on to DefWindowProcA asks its own parent in turn.
        if (user::Send(*window.parent, WM_SETCURSOR, wparam, lparam))
            return TRUE;
    }
    if (LOWORD(lparam) == HTCLIENT) {
        if (window.window_class && window.window_class->record.hCursor) {
            SetCursor(window.window_class->record.hCursor);
            return TRUE;
        }
        return FALSE;
    }
    // Outside the client area the arrow is shown, and FALSE lets a child that asked go on to its
    // own choice.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return FALSE;
}

LRESULT Copy_Text(const HWND__& window, WPARAM size, LPARAM buffer)
{
    auto* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0)
        return 0;
    // The size includes the NUL: "Hello" with a size of 4 copies "Hel" and returns 3. A size of 0
    // was turned away above, since size - 1 would wrap round.
    const std::size_t length = std::min<std::size_t>(window.text.size(), size - 1);
    std::memcpy(out, window.text.data(), length);
    out[length] = '\0';
    return LRESULT(length);
}

}  // namespace

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND__* window = user::Find_Own_Window(handle);
    if (!window || window->Is_Desktop())
        return 0;
    switch (message) {
    case WM_NCCREATE:
        // A zero answer here would cancel the creation of the window.
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_ERASEBKGND:
        return Erase_Background(*window, reinterpret_cast<HDC>(wparam));
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Beginning and ending a paint validates the window even though nothing is drawn.
        // Otherwise PeekMessageA would keep making up WM_PAINT for it.
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    case WM_SYSCOMMAND:
        return System_Command(*window, wparam);
    case WM_SYSKEYDOWN:
        // Alt+F4 in a child closes its top-level window. The command is sent, so that window's
        // procedure sees it first.
        if (wparam == VK_F4 && (HIWORD(lparam) & KF_ALTDOWN)) {
            HWND__& top = user::Top_Level_Of(*window);
            user::Send(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    case WM_SETCURSOR:
        return Set_Cursor(*window, wparam, lparam);
    case WM_ACTIVATE:
        // A minimized window is activated without getting the focus.
        if (LOWORD(wparam) != WA_INACTIVE && !window->Is_Minimized())
            SetFocus(handle);
        return 0;
    case WM_MOUSEACTIVATE:
        // The parent's nonzero answer wins; a child whose parent answers 0 is activated like other
        // windows.
        if ((window->style & WS_CHILD) && window->parent && !window->parent->Is_Desktop()) {
            if (LRESULT answer = user::Send(*window->parent, WM_MOUSEACTIVATE, wparam, lparam))
                return answer;
        }
        return MA_ACTIVATE;
    case WM_GETMINMAXINFO:
        return 0;  // the record arrives filled with the defaults
    case WM_NCHITTEST: {
        // The macros keep the sign of each coordinate, so points left of or above the screen's
        // origin stay negative.
        return user::Hit_Test(*window, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    }
    case WM_GETTEXT:
        return Copy_Text(*window, wparam, lparam);
    case WM_GETTEXTLENGTH:
        return LRESULT(window->text.size());
    case WM_SETTEXT:
        // Null text empties the title. The string is copied, so the sender keeps its buffer.
        window->text = lparam ? reinterpret_cast<const char*>(lparam) : "";
        if (window->Is_Top_Level())
            user::Current_Back_End().Sync_Window(*window);
        return TRUE;
    case WM_CANCELMODE:
        // Another window's capture is left alone.
        if (GetCapture() == handle)
            ReleaseCapture();
        return 0;
    default:
        return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC procedure, HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return procedure ? procedure(window, message, wparam, lparam) : 0;
}
