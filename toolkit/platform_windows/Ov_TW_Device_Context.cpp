/*
 * Wraps one GDI context for the length of one drawing operation. The constructor picks the bitmap
 * or the window as target, making the bitmap on first need, and then sets the clip; a failed step
 * leaves the object empty, so callers test it before drawing. The two Use functions turn styles
 * into a raster operation, pen, brush and text colours, and what they select goes through Select,
 * which records the object it replaced. The destructor undoes that record backwards and then frees
 * the context in the way that fits how it was obtained.
 */
#include "platform_windows/Ov_TW_Device_Context_internal.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform_windows/Ov_Draw_Function.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "platform_windows/Ov_TW_Region.h"

namespace {

constexpr int Mask_Draw_Function = 7;

}  // namespace

const Ov_Style& Ov_Mask_Line_Style(const Ov_Style& line_style)
{
    static std::array<Ov_Style, 21>* cache = new std::array<Ov_Style, 21>;
    std::int16_t thickness = 0;
    int cap_style = 0;
    line_style.Get_Line_Thickness_Values(thickness, cap_style);
    // Thicknesses outside the table are pulled to its ends: 35 uses entry 20, -1 uses entry 0.
    Ov_Style& style = (*cache)[std::size_t(std::clamp<int>(thickness, 0, 20))];
    if (!style.Is_Valid())
        style = line_style.Copy_With_Color_Of(Ov_On_Bits);
    return style;
}

Ov_TW_Device_Context::Ov_TW_Device_Context(Ov_TW_Drawonable& surface)
{
    if (surface.double_buffered) {
        if (!Make_Bitmap_Context(surface))
            return;
    } else if (surface.window_handle) {
        window = surface.window_handle;
        dc = GetDC(window);
        if (!dc)
            return;
    } else {
        return;
    }
    if (Ov_TW_Region* clip = surface.clip.Region())
        SelectClipRgn(dc, clip->Get_GDI_Region());
}

bool Ov_TW_Device_Context::Make_Bitmap_Context(Ov_TW_Drawonable& surface)
{
    bool made = false;
    if (!surface.offscreen_bitmap) {
        HDC display = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
        surface.offscreen_bitmap = CreateCompatibleBitmap(display, surface.width, surface.height);
        DeleteDC(display);
        if (!surface.offscreen_bitmap)
            return false;
        made = true;
    }
    dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return false;
    memory = true;
    Select(surface.offscreen_bitmap);
    if (made) {
        // A new bitmap starts as the cleared window would look.
        HGDIOBJ old_brush = SelectObject(dc, surface.Background_Brush(dc));
        PatBlt(dc, 0, 0, surface.width, surface.height, PATCOPY);
        SelectObject(dc, old_brush);
    }
    return true;
}

Ov_TW_Device_Context::~Ov_TW_Device_Context()
{
    if (!dc)
        return;
    // Newest first: when pens A and B were selected in turn over the default pen, the record holds
    // the default and A, and undoing it puts back A, then the default. The vector holds the latest
    // entries, so it goes before the array. In a memory context the last step lets go of the
    // surface's bitmap, which GDI allows in only one context at a time.
    for (auto object = more_replaced.rbegin(); object != more_replaced.rend(); ++object)
        SelectObject(dc, *object);
    while (replaced_count > 0)
        SelectObject(dc, replaced[--replaced_count]);
    if (memory)
        DeleteDC(dc);
    else
        ReleaseDC(window, dc);
}

void Ov_TW_Device_Context::Select(HGDIOBJ object)
{
    if (!dc || !object)
        return;
    HGDIOBJ old = SelectObject(dc, object);
    // A null result means that nothing was replaced, so there is nothing to put back later.
    if (!old)
        return;
    if (replaced_count < replaced.size())
        replaced[replaced_count++] = old;
    else
        more_replaced.push_back(old);
}

void Ov_TW_Device_Context::Use_Line_And_Fill(const Ov_Style& line_style, const Ov_Style& fill_style,
                                             int draw_function)
{
    SetROP2(dc, Ov_Draw_Function_To_ROP2(draw_function));
    // The null pen stays when the style is invalid or yields no pen; without it the context's
    // default black pen would draw an outline nobody asked for.
    HPEN pen = Ov_Stock_Null_Pen();
    if (line_style.Is_Valid()) {
        const Ov_Style& drawn = draw_function == Mask_Draw_Function ? Ov_Mask_Line_Style(line_style) : line_style;
        if (HPEN made = drawn.Get_Data()->Get_Pen())
            pen = made;
    }
    Select(pen);
    HBRUSH brush = Ov_Stock_Null_Brush();
    if (fill_style.Is_Valid()) {
        const Ov_Style& drawn = draw_function == Mask_Draw_Function ? Ov_On_Bits : fill_style;
        if (HBRUSH made = drawn.Get_Data()->Get_Brush(dc))
            brush = made;
    }
    Select(brush);
}

void Ov_TW_Device_Context::Use_Text_Colors(const Ov_Style& line_style, const Ov_Style& fill_style,
                                           int draw_function, bool invert)
{
    SetROP2(dc, Ov_Draw_Function_To_ROP2(draw_function));
    COLORREF text = line_style.Is_Valid() ? line_style.Get_Data()->Color() : RGB(0, 0, 0);
    COLORREF background = fill_style.Is_Valid() ? fill_style.Get_Data()->Color() : RGB(255, 255, 255);
    if (draw_function == Mask_Draw_Function) {
        text = Ov_On_Bits.Get_Data()->Color();
        background = Ov_Off_Bits.Get_Data()->Color();
    }
    if (invert)
        std::swap(text, background);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
    SetBkMode(dc, invert || fill_style.Is_Valid() ? OPAQUE : TRANSPARENT);
}
