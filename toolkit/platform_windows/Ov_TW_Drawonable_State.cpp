// What a surface answers and keeps besides its window and its drawing: coordinates,
// measurements of images and text, the clip, the clipboard and the input settings.

#include "platform_windows/Ov_TW_Drawonable.h"

#include <cstring>

#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Font_Metrics.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_TW_Device_Context_internal.h"
#include "platform_windows/Ov_TW_Region.h"
#include "platform_windows/Ov_TW_Window_Proc.h"

namespace {

// A context to measure text on: the surface's, or the screen's when the surface has no
// window or bitmap to draw on (text measures the same on both).
class Measuring_Context {
public:
    // The screen's context is taken only when the surface's own tests false, so screen stays null
    // otherwise and tells the destructor whether there is anything to release.
    explicit Measuring_Context(Ov_TW_Drawonable& surface) : surface_context(surface)
    {
        if (!surface_context)
            screen = GetDC(nullptr);
    }
    // The screen context must go back through ReleaseDC. The surface's context is a member and is
    // ended by its own destructor after this body.
    ~Measuring_Context()
    {
        if (screen)
            ReleaseDC(nullptr, screen);
    }
    HDC Get() const { return screen ? screen : surface_context.Get(); }

private:
    Ov_TW_Device_Context surface_context;
    HDC screen = nullptr;
};

}  // namespace

// [SECTION] Coordinates and images

void Ov_TW_Drawonable::Translate_Coordinates(int x, int y, Ov_Drawonable* other_surface, int& out_x, int& out_y)
{
    // The cast is unchecked, so other_surface must be null or an Ov_TW_Drawonable.
    auto* other = static_cast<Ov_TW_Drawonable*>(other_surface);
    POINT point{x, y};
    HWND desktop = GetDesktopWindow();
    // A null surface, one without a window and the desktop all count as screen coordinates, so
    // their step is skipped. With the other client area at 100, 50 and this one at 30, 20, the
    // point 5, 5 becomes 105, 55 and then 75, 35.
    if (other && other->window_handle && other->window_handle != desktop)
        ClientToScreen(other->window_handle, &point);
    if (window_handle && window_handle != desktop)
        ScreenToClient(window_handle, &point);
    out_x = point.x;
    out_y = point.y;
}

void Ov_TW_Drawonable::Get_Image_Size(const Ov_Image_Array& image, int& image_width, int& image_height)
{
    image.Get_Size(image_width, image_height);
}

bool Ov_TW_Drawonable::Image_Is_Loaded(const Ov_Image_Array& image)
{
    Ov_Image_Array_Data* data = image.Get_Data();
    // The order matters: a null data pointer ends the test before it is used, and the bitmap is
    // asked for only when there is an image file.
    return data && data->Get_Image_File() && data->Get_Bitmap(nullptr) != nullptr;
}

// [SECTION] Text

int Ov_TW_Drawonable::Get_Char_Width(const Ov_Font& font, char character)
{
    // The measuring context lives until the end of the method, so it still holds while the font is
    // measured. The other text methods work the same way.
    Measuring_Context dc(*this);
    return Ov_Font_Char_Width(dc.Get(), font, character);
}

int Ov_TW_Drawonable::Get_String_Width(const Ov_Font& font, const char* text, int length)
{
    Measuring_Context dc(*this);
    return Ov_Font_String_Width(dc.Get(), font, text, length);
}

void Ov_TW_Drawonable::Get_String_Extents(const Ov_Font& font, const char* text, int length, int& text_width,
                                          int& ascent, int& descent, int& left_bearing, int& right_bearing)
{
    Measuring_Context dc(*this);
    Ov_Font_String_Extents(dc.Get(), font, text, length).Give(text_width, ascent, descent, left_bearing, right_bearing);
}

void Ov_TW_Drawonable::Get_Font_Properties(const Ov_Font& font, int& max_char_width, int& min_char_width,
                                           int& ascent, int& descent)
{
    Measuring_Context dc(*this);
    Ov_Font_Get_Properties(dc.Get(), font).Give(max_char_width, min_char_width, ascent, descent);
}

void Ov_TW_Drawonable::Get_Polygon_Bounding_Box(const Ov_Point_List& points, const Ov_Style& line_style,
                                                int& box_left, int& box_top, int& box_width, int& box_height)
{
    // The results are set first, so that an empty list gives a box of zeros.
    box_left = box_top = box_width = box_height = 0;
    if (points.Empty())
        return;
    // The call fills in all the line and fill values, but only the thickness and the join style
    // are used below.
    std::int16_t thickness = 0;
    int cap_style, join_style, line_kind, dash_length, fill_style, fill_rule;
    const unsigned char* dash_list;
    Ov_Image_Array stipple;
    line_style.Get_Line_And_Fill_Values(thickness, cap_style, join_style, line_kind, dash_list, dash_length,
                                        fill_style, fill_rule, stipple);
    // Mitred corners (join 0) reach further out than the pen's half width.
    int t = join_style == 0 ? thickness * 2 : thickness / 2;
    int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    points.Bounding_Box(min_x, min_y, max_x, max_y);
    // Points may lie anywhere in the 32-bit range: the box is computed in 64 bits and kept
    // in that range.
    box_left = Ov_Clamped_Int(std::int64_t{min_x} - t);
    box_top = Ov_Clamped_Int(std::int64_t{min_y} - t);
    box_width = Ov_Clamped_Int(std::int64_t{max_x} + 2 * t - min_x + 1);
    box_height = Ov_Clamped_Int(std::int64_t{max_y} + 2 * t - min_y + 1);
}

// [SECTION] Clipping

void Ov_TW_Drawonable::Clear_Clip()
{
    clip.Clear();
}

// Replaces the whole clip, pushed ones included; Push_Clip_Rect is the one that narrows the clip
// and can be undone by Pop_Clip.
void Ov_TW_Drawonable::Set_Clip_Rect(int clip_left, int clip_top, int clip_width, int clip_height)
{
    clip.Set(clip_left, clip_top, clip_width, clip_height);
}

void Ov_TW_Drawonable::Set_Clip_Region(const Ov_Region& region)
{
    clip.Set(region);
}

void Ov_TW_Drawonable::Push_Clip_Rect(int clip_left, int clip_top, int clip_width, int clip_height)
{
    clip.Push(clip_left, clip_top, clip_width, clip_height);
}

void Ov_TW_Drawonable::Push_Clip_Region(const Ov_Region& region)
{
    clip.Push(region);
}

void Ov_TW_Drawonable::Pop_Clip()
{
    clip.Pop();
}

// Without a clip the answer is true and totally_inside is true as well.
bool Ov_TW_Drawonable::In_Clip_Region(const Ov_Region& region, bool& totally_inside)
{
    return clip.In(region, totally_inside);
}

bool Ov_TW_Drawonable::In_Clip_Rect(int rect_left, int rect_top, int rect_width, int rect_height,
                                    bool& totally_inside)
{
    return clip.In(rect_left, rect_top, rect_width, rect_height, totally_inside);
}

bool Ov_TW_Drawonable::In_Clip_Point(int x, int y)
{
    return clip.In(x, y);
}

// The parameters hide the surface's own left, top, width and height, so the clip's bounds go to
// the caller and the surface's position and size stay as they are.
bool Ov_TW_Drawonable::Get_Clip_Bounds(int& left, int& top, int& width, int& height)
{
    return clip.Get_Bounds(left, top, width, height);
}

// [SECTION] Clipboard

void Ov_TW_Drawonable::Put_Clipboard_Text(const char* text)
{
    // A null text leaves the clipboard as it was, while an empty one replaces its content with an
    // empty string.
    if (!text)
        return;
    std::size_t size = std::strlen(text) + 1;
    // The clipboard requires a moveable block. It is filled before the clipboard is opened, so a
    // failed allocation costs the user nothing of the old content.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block)
        return;
    std::memcpy(GlobalLock(block), text, size);
    GlobalUnlock(block);
    if (!OpenClipboard(window_handle)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    // On success the system owns the block and it must not be freed here; after a failure it is
    // still ours to free.
    if (!SetClipboardData(CF_TEXT, block))
        GlobalFree(block);
    CloseClipboard();
}

// Gives the caller its own terminated copy, or null when the clipboard can't be opened or holds no
// text that can be locked.
std::unique_ptr<char[]> Ov_TW_Drawonable::Get_Clipboard_Text()
{
    if (!OpenClipboard(window_handle))
        return nullptr;
    std::unique_ptr<char[]> copy;
    // The block belongs to the clipboard: it is locked and unlocked but not freed, and must be
    // read before CloseClipboard.
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        if (const auto* text = static_cast<const char*>(GlobalLock(block))) {
            // Text from elsewhere need not end within its block.
            std::size_t size = GlobalSize(block);
            // The search for the end stops at the block's size. A block of 16 bytes holding "abc"
            // and a terminator gives length 3 and a copy of 4 bytes.
            std::size_t length = strnlen(text, size);
            copy.reset(new char[length + 1]);
            std::memcpy(copy.get(), text, length);
            copy[length] = '\0';
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return copy;
}

// [SECTION] Input

void Ov_TW_Drawonable::Set_Want_Enter_Leave(bool want)
{
    want_enter_leave = want;
}

void Ov_TW_Drawonable::Set_Want_Move_Events(bool want)
{
    want_move_events = want;
}

void Ov_TW_Drawonable::Set_Multi_Window(bool is_multi_window)
{
    multi_window = is_multi_window;
}

void Ov_TW_Drawonable::Get_Input_Flags(bool& wants_enter_leave, bool& wants_move_events, bool& is_multi_window)
{
    wants_enter_leave = want_enter_leave;
    wants_move_events = want_move_events;
    is_multi_window = multi_window;
}

void Ov_TW_Drawonable::Discard_Pending_Events()
{
    if (!window_handle)
        return;
    // This must come before the loop: PeekMessage does not remove a paint message while the window
    // still has an area to update, so the loop would keep finding it.
    ValidateRect(window_handle, nullptr);
    MSG message;
    // The messages are taken off the queue and dropped without being dispatched. The two zeros
    // mean no filter on the kind of message.
    while (PeekMessageA(&message, window_handle, 0, 0, PM_REMOVE | PM_NOYIELD)) {
    }
}

// Only the pointer is kept, and null is allowed. Notices already queued go to the new handler,
// since they look it up when they run.
void Ov_TW_Drawonable::Set_Event_Handler(Ov_Drawonable_Event_Handler* new_event_handler)
{
    event_handler = new_event_handler;
}

void Ov_TW_Drawonable::Get_Event_Handler(Ov_Drawonable_Event_Handler*& current_event_handler)
{
    current_event_handler = event_handler;
}

void Ov_TW_Drawonable::Set_Cursor(const Ov_Cursor& new_cursor)
{
    cursor = new_cursor;
}

Ov_Cursor Ov_TW_Drawonable::Get_Cursor()
{
    return cursor;
}

Ov_Drawonable* Ov_TW_Drawonable::Get_Drawonable_At_Cursor()
{
    // The result is null when the pointer's position can't be read, when no window lies there, or
    // when that window is not in the window map.
    POINT pointer{};
    if (!GetCursorPos(&pointer))
        return nullptr;
    return Ov_Drawonable_Of_Window(WindowFromPoint(pointer));
}
