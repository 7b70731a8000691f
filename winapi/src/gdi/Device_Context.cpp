/*
 * Keeps a device context in step with what it borrows: the objects selected into it, the bitmap's
 * pointer back to it, and the buffer it draws on. Select and Select_Bitmap report each gained and
 * lost object to the object table, and the destructor reports the losses that remain. Changing the
 * target drops the cached drawable area, which Drawable_Area rebuilds on the next request. Context
 * memory circulates through a free list, and the shared screen buffer is made on demand and stays
 * allocated even after it is replaced.
 */
#include "gdi/Device_Context_internal.h"

#include <winapi_testing.h>

#include <algorithm>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define WINAPI_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WINAPI_POISONING 1
#endif
#endif
#if defined(WINAPI_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace gdi {

namespace {

std::unique_ptr<Pixel_Buffer>& Screen_Buffer()
{
    // Kept for the whole run; made on first use.
    static auto* screen = new std::unique_ptr<Pixel_Buffer>(Pixel_Buffer::Create(1280, 1024, 32));
    return *screen;
}

}  // namespace

Pixel_Buffer& Screen()
{
    return *Screen_Buffer();
}

void Set_Screen_Size(int width, int height)
{
    // If the new buffer cannot be created, the current screen stays in place unchanged.
    auto replacement = Pixel_Buffer::Create(width, height, 32);
    if (replacement) {
        // The old screen stays alive: contexts made on it may still draw there.
        static std::vector<std::unique_ptr<Pixel_Buffer>>* retired =
            new std::vector<std::unique_ptr<Pixel_Buffer>>;
        retired->push_back(std::move(Screen_Buffer()));
        Screen_Buffer() = std::move(replacement);
    }
}

namespace {

// The memory of deleted contexts, each block's first word linking the next. Under
// AddressSanitizer a kept block is poisoned, so a context used after DeleteDC is reported.
struct Kept_Block {
    Kept_Block* next;
};
Kept_Block* kept_contexts = nullptr;

}  // namespace

}  // namespace gdi

void* HDC__::operator new(std::size_t size)
{
    // The first word of a kept block is overwritten by the new context, so the list head moves on
    // before the block is handed out.
    if (gdi::Kept_Block* block = gdi::kept_contexts; block && size == sizeof(HDC__)) {
#if defined(WINAPI_POISONING)
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(HDC__));
#endif
        gdi::kept_contexts = block->next;
        return block;
    }
    // Operator delete is not told a block's size and keeps whatever it gets, so every block must
    // be big enough to serve as an HDC__ later.
    return ::operator new(size < sizeof(HDC__) ? sizeof(HDC__) : size);
}

void HDC__::operator delete(void* memory)
{
    if (!memory)
        return;
    auto* block = static_cast<gdi::Kept_Block*>(memory);
    // The most recently deleted block is reused first. Nothing returns to the heap, so the blocks
    // held amount to the largest number of contexts alive at once.
    block->next = gdi::kept_contexts;
    gdi::kept_contexts = block;
#if defined(WINAPI_POISONING)
    ASAN_POISON_MEMORY_REGION(block, sizeof(HDC__));
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(gdi::Kept_Block));
#endif
}

// Going through Select, rather than setting the fields, counts the stock objects as selected,
// which balances the destructor's Note_Deselected calls. No bitmap is selected here, so a memory
// context has no target until Select_Bitmap runs.
HDC__::HDC__(Kind context_kind)
    : Gdi_Object(context_kind == Kind::Memory ? OBJ_MEMDC : OBJ_DC), kind(context_kind)
{
    Select(gdi::Stock_Object(BLACK_PEN));
    Select(gdi::Stock_Object(WHITE_BRUSH));
    Select(gdi::Stock_Object(DEFAULT_PALETTE));
    Select(gdi::Stock_Font(SYSTEM_FONT));
}

HDC__::~HDC__()
{
    if (bitmap) {
        // Cleared first, because Note_Deselected may free a bitmap that was deleted while
        // selected.
        bitmap->selected_into = nullptr;
        gdi::Note_Deselected(bitmap);
    }
    gdi::Note_Deselected(pen);
    gdi::Note_Deselected(brush);
    gdi::Note_Deselected(font);
    gdi::Note_Deselected(palette);
}

HGDIOBJ HDC__::Select(gdi::Gdi_Object* object)
{
    if (!object)
        return nullptr;
    gdi::Gdi_Object* previous = nullptr;
    switch (object->Type()) {
    case OBJ_PEN:
        previous = std::exchange(pen, static_cast<HPEN__*>(object));
        break;
    case OBJ_BRUSH:
        previous = std::exchange(brush, static_cast<HBRUSH__*>(object));
        break;
    case OBJ_FONT:
        previous = std::exchange(font, object);
        break;
    case OBJ_PAL:
        previous = std::exchange(palette, static_cast<HPALETTE__*>(object));
        break;
    // Bitmaps end up here too, before any count has changed; they are selected through
    // Select_Bitmap.
    default:
        return nullptr;
    }
    // The new object is counted before the old one is let go, so reselecting the current object
    // cannot drop its count to zero in between.
    gdi::Note_Selected(object);
    // The previous object may be freed here when it was deleted while selected; the caller
    // gets its handle back, which then no longer finds an object.
    HGDIOBJ handle = previous ? const_cast<void*>(previous->Handle()) : nullptr;
    gdi::Note_Deselected(previous);
    return handle;
}

void HDC__::Select_Bitmap(HBITMAP__* new_bitmap)
{
    if (bitmap) {
        bitmap->selected_into = nullptr;
        gdi::Note_Deselected(bitmap);
    }
    // The new bitmap must not be null, as it is dereferenced at once.
    bitmap = new_bitmap;
    // Several contexts can hold the same stock bitmap at once, so it gets no pointer back to a
    // single one.
    if (!bitmap->Is_Stock())
        bitmap->selected_into = this;
    gdi::Note_Selected(bitmap);
    target = bitmap->pixels.get();
    drawable_area_.reset();
}

// The selected clip survives the change: it is in context coordinates, so it moves along with the
// new origin when the area is next built.
void HDC__::Set_Target(gdi::Pixel_Buffer* new_target, POINT new_origin,
                       std::optional<gdi::Region> new_base_clip)
{
    target = new_target;
    origin = new_origin;
    base_clip = std::move(new_base_clip);
    drawable_area_.reset();
}

// The result refers to the cache, so it is good only until the area is next forgotten.
const gdi::Region& HDC__::Drawable_Area()
{
    if (drawable_area_)
        return *drawable_area_;
    gdi::Region area;
    if (target && (!base_clip || base_clip->Rects().size() <= 1) && (!clip || clip->Rects().size() <= 1)) {
        // Rectangles only, the common case (a context is remade for each drawing operation
        // of a surface): the overlap the general steps below would give, computed directly.
        RECT box{0, 0, target->Width(), target->Height()};
        auto cut = [&box](const RECT& by) {
            box = RECT{std::max(box.left, by.left), std::max(box.top, by.top), std::min(box.right, by.right),
                       std::min(box.bottom, by.bottom)};
        };
        // A region without rectangles allows nothing, unlike an absent region, which allows
        // everything. It must be caught before Rects()[0] is read.
        bool empty = (base_clip && base_clip->Is_Empty()) || (clip && clip->Is_Empty());
        if (!empty && base_clip)
            cut(base_clip->Rects()[0]);
        if (!empty && clip) {
            // With a 100 x 80 target, origin (10, 20) and a clip of (0, 0, 50, 100), the moved
            // clip is (10, 20, 60, 120) and the box becomes (10, 20, 60, 80).
            RECT moved = gdi::Region::Moved(clip->Rects()[0], origin.x, origin.y);
            empty = moved.left >= moved.right || moved.top >= moved.bottom;
            cut(moved);
        }
        if (!empty && box.left < box.right && box.top < box.bottom)
            area = gdi::Region(box);
    } else if (target) {
        area = gdi::Region(RECT{0, 0, target->Width(), target->Height()});
        if (base_clip)
            area = gdi::Region::Combined(area, *base_clip, RGN_AND);
        if (clip) {
            gdi::Region moved = *clip;
            moved.Offset(origin.x, origin.y);
            area = gdi::Region::Combined(area, moved, RGN_AND);
        }
    }
    drawable_area_ = std::move(area);
    return *drawable_area_;
}

void Winapi_Set_Screen_Size(int width, int height)
{
    gdi::Set_Screen_Size(width, height);
}
