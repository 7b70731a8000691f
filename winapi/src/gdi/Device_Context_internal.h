#pragma once

// Internal to winapi: the device context. A context draws into a target pixel buffer:
// a memory context into the bitmap selected into it, a display context into the screen,
// a window context into its top-level window's framebuffer. Its coordinates are the
// target's shifted by `origin` (a child window's client area inside its top-level
// window), and it may draw only inside its drawable area: the target's bounds, within the
// base clip (a window's visible region) and within the clip region selected by the program.

#include "gdi/Gdi_Object_internal.h"

#include <optional>

struct HDC__ final : gdi::Gdi_Object {
    enum class Kind {
        Memory,       // CreateCompatibleDC: draws into its selected bitmap
        Surface,      // GetDC, CreateDCA, window contexts: draws into a borrowed buffer
        Information,  // CreateICA: answers queries, draws nothing
    };

    static bool Accepts(DWORD type) { return type == OBJ_DC || type == OBJ_MEMDC; }
    explicit HDC__(Kind kind);
    // Lets go of every object it has selected.
    ~HDC__() override;
    // Contexts are made and deleted around every drawing operation of the toolkit's
    // surfaces: their memory is kept for the next one rather than given back each time.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    const Kind kind;
    bool from_get_dc = false;  // released by ReleaseDC rather than deleted by DeleteDC

    // [SECTION] Target
    HBITMAP__* bitmap = nullptr;          // memory contexts: the selected bitmap
    gdi::Pixel_Buffer* target = nullptr;  // borrowed; null for information contexts
    POINT origin{};                       // where this context's (0, 0) lies on the target
    std::optional<gdi::Region> base_clip; // target coordinates; none: the whole target
    std::optional<gdi::Region> clip;      // selected clip, context coordinates; none: no clip

    // [SECTION] Selected objects (never null once the context is made, except the font
    // until the text engine provides stock fonts)
    HPEN__* pen = nullptr;
    HBRUSH__* brush = nullptr;
    gdi::Gdi_Object* font = nullptr;
    HPALETTE__* palette = nullptr;

    // [SECTION] Drawing state, with a fresh context's values
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int poly_fill_mode = ALTERNATE;
    int stretch_mode = BLACKONWHITE;
    POINT brush_origin{};      // device coordinates of the context
    POINT current_position{};  // MoveToEx / LineTo

    // Replaces the selected pen, brush, font or palette and returns the previous one's
    // handle (which no longer finds an object when it was deleted while selected); null
    // for an object of another kind. The table's selection counts follow.
    HGDIOBJ Select(gdi::Gdi_Object* object);
    // Memory contexts: draws into `bitmap` from now on.
    void Select_Bitmap(HBITMAP__* new_bitmap);
    // Points the context at another target (window contexts after a resize, for example).
    void Set_Target(gdi::Pixel_Buffer* new_target, POINT new_origin,
                    std::optional<gdi::Region> new_base_clip);
    // Where the context may draw, in target coordinates; empty without a target.
    const gdi::Region& Drawable_Area();
    // Call after changing `clip`, `base_clip`, `origin` or the target by hand.
    void Forget_Drawable_Area() { drawable_area_.reset(); }

private:
    std::optional<gdi::Region> drawable_area_;
};

namespace gdi {

// The headless screen: 1280 x 1024 colour pixels, made on first use.
Pixel_Buffer& Screen();
// Replaces the screen by a black one of that size (tests); contexts made before keep the old.
void Set_Screen_Size(int width, int height);

}  // namespace gdi
