// Device contexts and their drawing state.

#include "gdi/gdi_internal.h"

#include <cstring>
#include <utility>

namespace {

// Creates, deletes and queries device contexts, and reads or changes the drawing state kept in
// HDC__ fields. A context handle is resolved with gdi::Find first, and a failed lookup becomes the
// function's own failure value: 0, FALSE, a null handle or CLR_INVALID. The integer modes share
// Exchange_Mode and Read_Mode, which are told the field by member pointer; colours and the brush
// origin are handled directly. Setters only store state and paint nothing.
HDC Handle(HDC__* dc)
{
    return dc;
}

// The unique_ptr gives up ownership to gdi::Adopt, so the raw pointer returned here must not be
// deleted by callers; DeleteDC ends a context through gdi::Delete_Object.
HDC__* New_Dc(HDC__::Kind kind)
{
    return gdi::Adopt(std::make_unique<HDC__>(kind));
}

// Only the all-capital and all-small spellings match; "Display" or a null driver makes both
// CreateDCA and CreateICA fail.
bool Is_Display(LPCSTR driver)
{
    return driver && (std::strcmp(driver, "DISPLAY") == 0 || std::strcmp(driver, "display") == 0);
}

// Sets one integer field when the value is among `valid`, returning the old value or 0.
template <class Valid>
int Exchange_Mode(HDC dc_handle, int HDC__::*field, int value, Valid valid)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    // The handle and the value are checked before the write, so a rejected value leaves the field
    // as it was.
    if (!dc || !valid(value))
        return 0;
    return std::exchange(dc->*field, value);
}

int Read_Mode(HDC dc_handle, int HDC__::*field)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    return dc ? dc->*field : 0;
}

}  // namespace

namespace gdi {

HDC Create_Surface_Dc(Pixel_Buffer* target, POINT origin, std::optional<Region> base_clip)
{
    HDC__* dc = New_Dc(HDC__::Kind::Surface);
    dc->Set_Target(target, origin, std::move(base_clip));
    return Handle(dc);
}

}  // namespace gdi

// GetDC and ReleaseDC belong to the window system (src/user/window_dc_api.cpp).

HDC CreateCompatibleDC(HDC dc_handle)
{
    // Null is a valid argument here; only a non-null handle that cannot be found fails. The new
    // context takes no state from the given one.
    if (dc_handle && !gdi::Find<HDC__>(dc_handle))
        return nullptr;
    HDC__* dc = New_Dc(HDC__::Kind::Memory);
    // The shared 1 x 1 monochrome bitmap gives the context a target from the start; callers select
    // a bitmap of their own to get a larger one.
    dc->Select_Bitmap(gdi::Default_Bitmap());
    return Handle(dc);
}

HDC CreateDCA(LPCSTR driver, LPCSTR, LPCSTR, const void*)
{
    if (!Is_Display(driver))
        return nullptr;
    return gdi::Create_Surface_Dc(&gdi::Screen(), POINT{0, 0}, std::nullopt);
}

HDC CreateICA(LPCSTR driver, LPCSTR, LPCSTR, const void*)
{
    if (!Is_Display(driver))
        return nullptr;
    // Unlike CreateDCA, no target is set for this kind of context.
    return Handle(New_Dc(HDC__::Kind::Information));
}

BOOL DeleteDC(HDC dc_handle)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    // Contexts are freed here because DeleteObject turns their types away.
    if (!dc)
        return FALSE;
    gdi::Delete_Object(dc);
    return TRUE;
}

int GetDeviceCaps(HDC dc_handle, int index)
{
    if (!gdi::Find<HDC__>(dc_handle))
        return 0;
    // Every context is on the one display, whatever bitmap a memory context holds.
    const gdi::Pixel_Buffer& screen = gdi::Screen();
    switch (index) {
    case DRIVERVERSION:
        return 0x0400;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZSIZE:
        // Millimetres at 96 pixels per inch: 25.4 / 96 is written as 254 / 960 to stay in
        // integers. A width of 640 gives 162560 / 960 = 169. Multiplying first matters, as 640 /
        // 960 would already be 0.
        return screen.Width() * 254 / 960;
    case VERTSIZE:
        return screen.Height() * 254 / 960;
    case HORZRES:
        return screen.Width();
    case VERTRES:
        return screen.Height();
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case COLORRES:
        return 24;
    default:
        return 0;
    }
}

int SetROP2(HDC dc, int rop2)
{
    // The operations are numbered 1 to 16 without gaps, so a range test is enough, and a returned
    // 0 cannot be mistaken for an earlier mode.
    return Exchange_Mode(dc, &HDC__::rop2, rop2,
                         [](int v) { return v >= R2_BLACK && v <= R2_WHITE; });
}

int GetROP2(HDC dc)
{
    return Read_Mode(dc, &HDC__::rop2);
}

int SetBkMode(HDC dc, int mode)
{
    return Exchange_Mode(dc, &HDC__::bk_mode, mode,
                         [](int v) { return v == TRANSPARENT || v == OPAQUE; });
}

int GetBkMode(HDC dc)
{
    return Read_Mode(dc, &HDC__::bk_mode);
}

int SetPolyFillMode(HDC dc, int mode)
{
    return Exchange_Mode(dc, &HDC__::poly_fill_mode, mode,
                         [](int v) { return v == ALTERNATE || v == WINDING; });
}

int GetPolyFillMode(HDC dc)
{
    return Read_Mode(dc, &HDC__::poly_fill_mode);
}

int SetStretchBltMode(HDC dc, int mode)
{
    return Exchange_Mode(dc, &HDC__::stretch_mode, mode,
                         [](int v) { return v >= BLACKONWHITE && v <= HALFTONE; });
}

int GetStretchBltMode(HDC dc)
{
    return Read_Mode(dc, &HDC__::stretch_mode);
}

COLORREF SetTextColor(HDC dc_handle, COLORREF color)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    // Failure cannot be 0 here, because 0 is black and a valid previous colour.
    return dc ? std::exchange(dc->text_color, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC dc_handle)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    return dc ? dc->text_color : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc_handle, COLORREF color)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    return dc ? std::exchange(dc->bk_color, color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC dc_handle)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    return dc ? dc->bk_color : CLR_INVALID;
}

BOOL SetBrushOrgEx(HDC dc_handle, int x, int y, LPPOINT previous)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc)
        return FALSE;
    // The old origin must be copied out before the next statement overwrites it; a null pointer
    // means the caller does not want it.
    if (previous)
        *previous = dc->brush_origin;
    dc->brush_origin = POINT{x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC dc_handle, LPPOINT origin)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc || !origin)
        return FALSE;
    *origin = dc->brush_origin;
    return TRUE;
}

COLORREF GetNearestColor(HDC dc_handle, COLORREF color)
{
    if (!gdi::Find<HDC__>(dc_handle))
        return CLR_INVALID;
    // With 24 bits of colour each RGB value is its own nearest match, so only the flag byte goes:
    // 0x02123456 becomes 0x00123456.
    return color & 0x00FFFFFF;
}
