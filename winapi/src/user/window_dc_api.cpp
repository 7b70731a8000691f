// Contexts on windows and on the screen, and the system colours.

#include "gdi/gdi_internal.h"
#include "user/Window_Surface_internal.h"
#include "user/Window_internal.h"

#include <array>

namespace {

HDC Screen_Context()
{
    HDC dc = gdi::Create_Surface_Dc(&gdi::Screen(), POINT{0, 0}, std::nullopt);
    gdi::Find<HDC__>(dc)->from_get_dc = true;
    return dc;
}

HDC Window_Context(HWND window, user::Context_Area area)
{
    if (!window)
        return Screen_Context();
    HWND__* found = user::Find_Own_Window(window);
    if (!found)
        return nullptr;
    return found->Is_Desktop() ? Screen_Context() : user::Open_Context(*found, area);
}

// The classic colours of a Windows display.
constexpr std::array<COLORREF, COLOR_BTNHIGHLIGHT + 1> system_colors = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

}  // namespace

HDC GetDC(HWND window)
{
    return Window_Context(window, user::Context_Area::Client);
}

HDC GetWindowDC(HWND window)
{
    return Window_Context(window, user::Context_Area::Frame);
}

int ReleaseDC(HWND, HDC dc_handle)
{
    if (user::Close_Context(dc_handle))
        return 1;
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !dc->from_get_dc)
        return 0;
    gdi::Delete_Object(dc);
    return 1;
}

DWORD GetSysColor(int index)
{
    return index >= 0 && index < int(system_colors.size()) ? system_colors[std::size_t(index)] : 0;
}

HBRUSH GetSysColorBrush(int index)
{
    if (index < 0 || index >= int(system_colors.size()))
        return nullptr;
    // Made on first use, stock so that DeleteObject leaves them.
    static std::array<HBRUSH, system_colors.size()> brushes{};
    HBRUSH& brush = brushes[std::size_t(index)];
    if (!brush) {
        brush = CreateSolidBrush(system_colors[std::size_t(index)]);
        gdi::Find<HBRUSH__>(brush)->Mark_Stock();
    }
    return brush;
}
