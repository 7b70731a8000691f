// Stock objects, selection, deletion and descriptions of GDI objects; pens and brushes.

#include "gdi/gdi_internal.h"

#include <array>
#include <cstring>

namespace {

// Makes pens, brushes and the stock objects, and selects, describes and deletes GDI objects. An
// object is built in a unique_ptr and passed to gdi::Adopt, and later calls find it again from its
// handle and branch on its type. Stock objects are marked before they are adopted. A bitmap's
// selected_into field ties selection to deletion: while it is set, the bitmap can neither enter
// another context nor be deleted. GetObjectA relies on each type's Describe, and those shown here
// share the size rules of Describe_As.
template <class T>
T* Stock(std::unique_ptr<T> object)
{
    object->Mark_Stock();
    return gdi::Adopt(std::move(object));
}

HBRUSH__* Make_Solid_Brush(COLORREF color)
{
    auto brush = std::make_unique<HBRUSH__>();
    brush->style = BS_SOLID;
    // The top byte of a COLORREF holds flags, not colour, so it is dropped.
    brush->color = color & 0x00FFFFFF;
    return gdi::Adopt(std::move(brush));
}

// Returned without being adopted, because Stock has to mark the object first.
std::unique_ptr<HBRUSH__> Stock_Brush(UINT style, COLORREF color)
{
    auto brush = std::make_unique<HBRUSH__>();
    brush->style = style;
    brush->color = color;
    return brush;
}

std::unique_ptr<HPEN__> Stock_Pen(UINT style, COLORREF color)
{
    auto pen = std::make_unique<HPEN__>();
    pen->style = style;
    pen->color = color;
    return pen;
}

// The 20 colours Windows reserves in its default palette.
std::unique_ptr<HPALETTE__> Default_Palette()
{
    static constexpr std::array<COLORREF, 20> colors = {
        RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
        RGB(192, 220, 192), RGB(166, 202, 240), RGB(255, 251, 240), RGB(160, 160, 164),
        RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
    auto palette = std::make_unique<HPALETTE__>();
    for (COLORREF c : colors)
        palette->entries.push_back(PALETTEENTRY{GetRValue(c), GetGValue(c), GetBValue(c), 0});
    return palette;
}

std::unique_ptr<gdi::Pixel_Buffer> Copy_Of(const gdi::Pixel_Buffer& source)
{
    auto copy = gdi::Pixel_Buffer::Create(source.Width(), source.Height(), source.Bits_Per_Pixel());
    // The copy has the same size and depth as the source, so one block starting at row 0 covers
    // all rows.
    if (copy)
        std::memcpy(copy->Row(0), source.Row(0), source.Byte_Size());
    return copy;
}

template <class T>
int Describe_As(const T& description, int size, void* buffer)
{
    // A null buffer asks for the size needed. Otherwise the description is written whole or not at
    // all: a 16-byte LOGPEN gives 0 for a size of 10, and 16 for a size of 64, with the rest of
    // the buffer untouched.
    if (!buffer)
        return int(sizeof(T));
    if (size < int(sizeof(T)))
        return 0;
    std::memcpy(buffer, &description, sizeof(T));
    return int(sizeof(T));
}

}  // namespace

namespace gdi {

Gdi_Object* Stock_Object(int index)
{
    // Made on first use, in index order, and kept for the whole run.
    static std::array<Gdi_Object*, DEFAULT_GUI_FONT + 1> stock = [] {
        std::array<Gdi_Object*, DEFAULT_GUI_FONT + 1> made{};
        made[WHITE_BRUSH] = Stock(Stock_Brush(BS_SOLID, RGB(255, 255, 255)));
        made[LTGRAY_BRUSH] = Stock(Stock_Brush(BS_SOLID, RGB(192, 192, 192)));
        made[GRAY_BRUSH] = Stock(Stock_Brush(BS_SOLID, RGB(128, 128, 128)));
        made[DKGRAY_BRUSH] = Stock(Stock_Brush(BS_SOLID, RGB(64, 64, 64)));
        made[BLACK_BRUSH] = Stock(Stock_Brush(BS_SOLID, RGB(0, 0, 0)));
        made[NULL_BRUSH] = Stock(Stock_Brush(BS_NULL, 0));
        made[WHITE_PEN] = Stock(Stock_Pen(PS_SOLID, RGB(255, 255, 255)));
        made[BLACK_PEN] = Stock(Stock_Pen(PS_SOLID, RGB(0, 0, 0)));
        made[NULL_PEN] = Stock(Stock_Pen(PS_NULL, 0));
        made[DEFAULT_PALETTE] = Stock(Default_Palette());
        return made;
    }();
    if (index < 0 || index > DEFAULT_GUI_FONT)
        return nullptr;
    // Fonts fill the indices from 10 to 17 except 15, the palette, and come from Stock_Font rather
    // than the array. Index 9 names no object, so its array slot stays null and the lookup fails.
    if (index >= OEM_FIXED_FONT && index != DEFAULT_PALETTE)
        return Stock_Font(index);
    return stock[std::size_t(index)];
}

HBITMAP__* Default_Bitmap()
{
    // One shared bitmap serves all new memory contexts, which is why it is marked as stock.
    static HBITMAP__* bitmap =
        Stock(std::make_unique<HBITMAP__>(Pixel_Buffer::Create(1, 1, 1)));
    return bitmap;
}

}  // namespace gdi

int HPEN__::Describe(int size, void* buffer) const
{
    // LOGPEN holds the width as a POINT of which only x counts; CreatePenIndirect reads it back
    // the same way.
    return Describe_As(LOGPEN{style, POINT{width, 0}, color}, size, buffer);
}

int HBRUSH__::Describe(int size, void* buffer) const
{
    return Describe_As(LOGBRUSH{style, color, 0}, size, buffer);
}

int HBITMAP__::Describe(int size, void* buffer) const
{
    // The bits pointer is null, so callers learn the layout but get no direct access to the
    // pixels.
    BITMAP description{0, pixels->Width(), pixels->Height(), LONG(pixels->Stride()), 1,
                       WORD(pixels->Bits_Per_Pixel()), nullptr};
    return Describe_As(description, size, buffer);
}

int HPALETTE__::Describe(int size, void* buffer) const
{
    // A palette is described by its number of entries alone, as one WORD: 20 for the default
    // palette.
    return Describe_As(WORD(entries.size()), size, buffer);
}

HGDIOBJ GetStockObject(int index)
{
    gdi::Gdi_Object* object = gdi::Stock_Object(index);
    return object ? const_cast<void*>(object->Handle()) : nullptr;
}

HGDIOBJ SelectObject(HDC dc_handle, HGDIOBJ object_handle)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    gdi::Gdi_Object* object = gdi::Find_Object(object_handle);
    if (!dc || !object)
        return nullptr;
    switch (object->Type()) {
    case OBJ_REGION:
        // A region is not kept as a selected object. The result is the integer code of
        // SelectClipRgn dressed as a handle, so callers must not select it back or delete it.
        return reinterpret_cast<HGDIOBJ>(
            LONG_PTR(SelectClipRgn(dc_handle, static_cast<HRGN>(object_handle))));
    case OBJ_BITMAP: {
        auto* bitmap = static_cast<HBITMAP__*>(object);
        // Only a memory context takes a bitmap as its drawing target.
        if (dc->kind != HDC__::Kind::Memory)
            return nullptr;
        // A bitmap belongs to at most one context at a time; selecting it again into the one that
        // already holds it is allowed.
        if (bitmap->selected_into && bitmap->selected_into != dc)
            return nullptr;
        // Read before Select_Bitmap replaces the field, since callers need the old bitmap to
        // restore it later.
        HBITMAP previous = dc->bitmap;
        dc->Select_Bitmap(bitmap);
        return previous;
    }
    default:
        return dc->Select(object);
    }
}

BOOL DeleteObject(HGDIOBJ object_handle)
{
    gdi::Gdi_Object* object = gdi::Find_Object(object_handle);
    if (!object || HDC__::Accepts(object->Type()))
        return FALSE;
    // A selected bitmap is still some context's target, so the caller must select another one
    // there before deleting it.
    if (auto* bitmap = gdi::Find<HBITMAP__>(object_handle); bitmap && bitmap->selected_into)
        return FALSE;
    return gdi::Delete_Object(object) ? TRUE : FALSE;
}

int GetObjectA(HANDLE object_handle, int size, LPVOID buffer)
{
    gdi::Gdi_Object* object = gdi::Find_Object(object_handle);
    // The size matters only when there is a buffer; with a null one the call is a question about
    // the size, and any value will do.
    if (!object || (buffer && size <= 0))
        return 0;
    return object->Describe(size, buffer);
}

DWORD GetObjectType(HGDIOBJ object_handle)
{
    gdi::Gdi_Object* object = gdi::Find_Object(object_handle);
    return object ? object->Type() : 0;
}

HGDIOBJ GetCurrentObject(HDC dc_handle, UINT type)
{
    HDC__* dc = gdi::Find<HDC__>(dc_handle);
    if (!dc)
        return nullptr;
    gdi::Gdi_Object* object = nullptr;
    switch (type) {
    case OBJ_PEN:
        object = dc->pen;
        break;
    case OBJ_BRUSH:
        object = dc->brush;
        break;
    case OBJ_FONT:
        object = dc->font;
        break;
    case OBJ_PAL:
        object = dc->palette;
        break;
    case OBJ_BITMAP:
        object = dc->bitmap;
        break;
    default:
        break;
    }
    return object ? const_cast<void*>(object->Handle()) : nullptr;
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    // Pen styles run from 0 to 6 without gaps, so two comparisons cover them.
    if (style < PS_SOLID || style > PS_INSIDEFRAME)
        return nullptr;
    auto pen = std::make_unique<HPEN__>();
    pen->style = UINT(style);
    // Only the magnitude counts: a width of -3 makes a pen 3 wide, and 0 is kept.
    pen->width = width < 0 ? -width : width;
    pen->color = color & 0x00FFFFFF;
    return gdi::Adopt(std::move(pen));
}

HPEN CreatePenIndirect(const LOGPEN* pen)
{
    return pen ? CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color)
{
    return Make_Solid_Brush(color);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap_handle)
{
    HBITMAP__* bitmap = gdi::Find<HBITMAP__>(bitmap_handle);
    if (!bitmap)
        return nullptr;
    // The brush gets its own copy of the pixels, so the caller may redraw or delete the bitmap
    // afterwards without changing the brush.
    auto pattern = Copy_Of(*bitmap->pixels);
    if (!pattern)
        return nullptr;
    auto brush = std::make_unique<HBRUSH__>();
    brush->style = BS_PATTERN;
    brush->pattern = std::move(pattern);
    return gdi::Adopt(std::move(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return nullptr;
    switch (brush->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(brush->lbColor);
    case BS_NULL:
        // This hands out the shared stock brush instead of making a new one.
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_PATTERN:
        // For a pattern brush the lbHatch field carries the bitmap's handle instead of a hatch
        // style.
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(brush->lbHatch));
    default:
        return nullptr;
    }
}
