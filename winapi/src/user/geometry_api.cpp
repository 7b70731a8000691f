// System metrics and window geometry.

#include "user/Back_End_internal.h"
#include "user/Window_internal.h"

// Answers questions about sizes and positions from the back end's screen size, a set of fixed
// metrics and the rectangles stored in the windows. GetSystemMetrics gives 0 for an index it does
// not know. Conversions between windows go through the screen: each takes a window's client origin
// there and shifts points by it. Rectangles exclude their right and bottom edges.
int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return user::Current_Back_End().Screen_Size().cx;
    case SM_CYSCREEN:
        return user::Current_Back_End().Screen_Size().cy;
    case SM_CYFULLSCREEN:
        // On a screen 600 high this is 600 - 19 = 581, the height left under a caption.
        return user::Current_Back_End().Screen_Size().cy - GetSystemMetrics(SM_CYCAPTION);
    case SM_CXMAXTRACK:
        // The screen plus a frame on both sides and 4 more: a width of 800 gives 800 + 8 + 4 =
        // 812.
        return user::Current_Back_End().Screen_Size().cx + 2 * GetSystemMetrics(SM_CXFRAME) + 4;
    case SM_CYMAXTRACK:
        return user::Current_Back_End().Screen_Size().cy + 2 * GetSystemMetrics(SM_CYFRAME) + 4;
    // A captioned, resizable window has borders of 4 on the left, right and bottom, and
    // 4 + 19 = 23 on top.
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return 19;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 16;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 18;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_MOUSEPRESENT:
    case SM_DBCSENABLED:
    case SM_CMONITORS:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_SWAPBUTTON:
    default:
        return 0;
    }
}

BOOL GetWindowRect(HWND window, LPRECT rect)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !rect)
        return FALSE;
    // The desktop is answered from the back end's screen size, not from a stored rectangle.
    if (found->Is_Desktop()) {
        const SIZE screen = user::Current_Back_End().Screen_Size();
        *rect = RECT{0, 0, screen.cx, screen.cy};
        return TRUE;
    }
    // The position comes from this origin; window_rect supplies only the width and height.
    const POINT origin = user::Frame_Origin_On_Screen(*found);
    *rect = RECT{origin.x, origin.y, origin.x + found->window_rect.right - found->window_rect.left,
                 origin.y + found->window_rect.bottom - found->window_rect.top};
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !rect)
        return FALSE;
    // Client coordinates start at the window's own client corner, so left and top are 0 in each
    // case. A minimized window gives an empty rectangle.
    if (found->Is_Desktop()) {
        const SIZE screen = user::Current_Back_End().Screen_Size();
        *rect = RECT{0, 0, screen.cx, screen.cy};
    } else if (found->Is_Minimized()) {
        *rect = RECT{};
    } else {
        *rect = RECT{0, 0, found->Client_Width(), found->Client_Height()};
    }
    return TRUE;
}

namespace {

// Moves a point by the window's client origin on the screen, forwards (+1) or back (-1).
BOOL Shift_By_Client_Origin(HWND window, LPPOINT point, int direction)
{
    HWND__* found = user::Find_Window(window);
    if (!found || !point)
        return FALSE;
    // With an origin of (104, 123), the client point (10, 10) becomes (114, 133) going forwards,
    // and direction -1 undoes it.
    const POINT origin = user::Client_Origin_On_Screen(*found);
    point->x += direction * origin.x;
    point->y += direction * origin.y;
    return TRUE;
}

}  // namespace

BOOL ClientToScreen(HWND window, LPPOINT point)
{
    return Shift_By_Client_Origin(window, point, 1);
}

BOOL ScreenToClient(HWND window, LPPOINT point)
{
    return Shift_By_Client_Origin(window, point, -1);
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    // A null handle stands for the desktop, which makes the call a conversion from or to screen
    // coordinates.
    HWND__* source = from ? user::Find_Window(from) : &user::Desktop();
    HWND__* target = to ? user::Find_Window(to) : &user::Desktop();
    if (!source || !target) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const POINT a = user::Client_Origin_On_Screen(*source);
    const POINT b = user::Client_Origin_On_Screen(*target);
    // Adding the source origin and taking away the target's does both conversions in one step:
    // origins at x 100 and 30 move a point by 70.
    const LONG dx = a.x - b.x;
    const LONG dy = a.y - b.y;
    // Null points skip the loop, and the call still returns the offset.
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // An offset of zero returns 0, just like a failure. Clearing the last error lets the caller
    // tell them apart.
    SetLastError(NO_ERROR);
    // The low word holds dx and the high word dy, each cut to 16 bits; the caller must read them
    // as signed.
    return MAKELONG(dx, dy);
}

HWND WindowFromPoint(POINT point)
{
    if (HWND__* window = user::Window_Under(point))
        return window;
    const SIZE screen = user::Current_Back_End().Screen_Size();
    // The far edges are outside: on a screen 800 wide, x 799 gives the desktop and 800 gives null.
    if (point.x < 0 || point.y < 0 || point.x >= screen.cx || point.y >= screen.cy)
        return nullptr;
    return &user::Desktop();
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD ex_style)
{
    if (!rect)
        return FALSE;
    const RECT borders = user::Frame_Borders(style, ex_style);
    // Grows a client rectangle to its window. With borders of 4, 23, 4 and 4 and a menu, {0, 0,
    // 640, 480} becomes {-4, -42, 644, 484}, the top being 23 + 19. The result may start at
    // negative coordinates, as only the size and offsets matter.
    rect->left -= borders.left;
    rect->top -= borders.top + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
    rect->right += borders.right;
    rect->bottom += borders.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
    return AdjustWindowRectEx(rect, style, menu, 0);
}
