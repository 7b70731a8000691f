#pragma once

// Internal to winapi: what the GDI handles point to. Every pen, brush, bitmap, region,
// palette, font and context is a Gdi_Object owned by one table of live objects; a handle
// is the object's own address (HPEN is HPEN__*, and HPEN__ is defined here), and every
// call looks a handle up in the table first, so a stale or foreign handle fails the way
// Windows fails (NULL, FALSE, 0) instead of touching freed memory. GDI objects belong to
// the GUI thread.

#include "gdi/Pixel_Buffer_internal.h"
#include "gdi/Region_internal.h"

#include <memory>
#include <vector>

namespace gdi {

class Gdi_Object {
public:
    explicit Gdi_Object(DWORD type) : type_(type) {}
    virtual ~Gdi_Object() = default;
    Gdi_Object(const Gdi_Object&) = delete;
    Gdi_Object& operator=(const Gdi_Object&) = delete;

    // OBJ_PEN, OBJ_BRUSH, OBJ_DC, OBJ_MEMDC, OBJ_PAL, OBJ_FONT, OBJ_BITMAP or OBJ_REGION.
    DWORD Type() const { return type_; }
    // The handle value this object is known by (its most-derived address).
    const void* Handle() const { return handle_; }
    // Stock objects are never deleted.
    bool Is_Stock() const { return stock_; }
    void Mark_Stock() { stock_ = true; }
    // How many contexts have it selected.
    int Selections() const { return selections_; }
    // Deleted while selected: gone for every lookup, freed when the last context lets go.
    bool Is_Delete_Pending() const { return delete_pending_; }
    // GetObjectA: writes the object's description (BITMAP, LOGPEN, ...) into `buffer` when
    // it holds `size` bytes, and returns the bytes written; with a null buffer returns the
    // size needed; 0 when the object has no description or the buffer is too small.
    virtual int Describe(int size, void* buffer) const;

private:
    friend void Adopt_Object(const void*, std::unique_ptr<Gdi_Object>);
    friend void Note_Selected(Gdi_Object*);
    friend void Note_Deselected(Gdi_Object*);
    friend bool Delete_Object(Gdi_Object*);

    DWORD type_;
    const void* handle_ = nullptr;
    bool stock_ = false;
    int selections_ = 0;
    bool delete_pending_ = false;
};

// Hands a new object to the table of live objects under `handle`.
void Adopt_Object(const void* handle, std::unique_ptr<Gdi_Object> object);
// The live object a handle stands for, or null.
Gdi_Object* Find_Object(const void* handle);
// Counts a context selecting the object, and one letting it go; an object deleted while
// selected is freed when the last context lets it go.
void Note_Selected(Gdi_Object* object);
void Note_Deselected(Gdi_Object* object);
// DeleteObject's rule for every kind but contexts: stock objects stay (TRUE), a selected
// object is freed later (TRUE), others now. Returns FALSE only for a null object.
bool Delete_Object(Gdi_Object* object);

// Registers a new object and returns it as its own handle type.
template <class T>
T* Adopt(std::unique_ptr<T> object)
{
    T* typed = object.get();
    Adopt_Object(static_cast<const void*>(typed), std::move(object));
    return typed;
}

// The live object of that handle type, or null for anything else.
template <class T>
T* Find(const void* handle)
{
    Gdi_Object* object = Find_Object(handle);
    return object && T::Accepts(object->Type()) ? static_cast<T*>(object) : nullptr;
}

// The stock object of a GetStockObject index, made on first use; null for an unknown index.
Gdi_Object* Stock_Object(int index);
// The stock font of a font index (OEM_FIXED_FONT .. DEFAULT_GUI_FONT), made by the text
// engine on first use; null until the text engine provides fonts.
Gdi_Object* Stock_Font(int index);

}  // namespace gdi

struct HPEN__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_PEN; }
    HPEN__() : Gdi_Object(OBJ_PEN) {}

    int Describe(int size, void* buffer) const override;

    UINT style = PS_SOLID;  // PS_SOLID .. PS_INSIDEFRAME
    int width = 0;          // 0 and 1 are one pixel
    COLORREF color = 0;
};

struct HBRUSH__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_BRUSH; }
    HBRUSH__() : Gdi_Object(OBJ_BRUSH) {}

    int Describe(int size, void* buffer) const override;

    UINT style = BS_SOLID;                       // BS_SOLID, BS_NULL or BS_PATTERN
    COLORREF color = 0;                          // BS_SOLID
    std::unique_ptr<gdi::Pixel_Buffer> pattern;  // BS_PATTERN: a copy of the bitmap
};

struct HBITMAP__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_BITMAP; }
    explicit HBITMAP__(std::unique_ptr<gdi::Pixel_Buffer> buffer)
        : Gdi_Object(OBJ_BITMAP), pixels(std::move(buffer))
    {
    }

    int Describe(int size, void* buffer) const override;

    std::unique_ptr<gdi::Pixel_Buffer> pixels;  // never null
    HDC__* selected_into = nullptr;             // a bitmap lives in one memory context at most
};

struct HRGN__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_REGION; }
    HRGN__() : Gdi_Object(OBJ_REGION) {}

    gdi::Region region;
};

struct HPALETTE__ final : gdi::Gdi_Object {
    static bool Accepts(DWORD type) { return type == OBJ_PAL; }
    HPALETTE__() : Gdi_Object(OBJ_PAL) {}

    int Describe(int size, void* buffer) const override;

    std::vector<PALETTEENTRY> entries;
};

namespace gdi {

// The stock 1 x 1 monochrome bitmap: what a new memory context holds, and what a bitmap of
// no area is.
HBITMAP__* Default_Bitmap();

}  // namespace gdi
