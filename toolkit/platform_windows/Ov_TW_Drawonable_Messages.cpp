// What a surface does with the messages of its window (the window procedure calls these):
// painting, size and position changes, size limits, showing, cursors and input events.
// Changes of the window are passed to the event handler as deferred notices, at the next
// quiet moment of the event loop.

#include "platform_windows/Ov_TW_Drawonable.h"

#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Input_Event.h"
#include "platform_windows/Ov_TW_Deferred_Operations.h"
#include "platform_windows/Ov_TW_Window_Proc.h"
#include "platform_windows/Ov_Win_Main.h"

namespace {

// Runs from the deferred queue. The handler is fetched here rather than when the notice is queued,
// so one that was replaced or cleared in between is respected. The unnamed parameters are there
// because the three notices share one signature of a surface and four ints.
void Iconify_Notice(Ov_TW_Drawonable* surface, int iconified, int, int, int)
{
    if (Ov_Drawonable_Event_Handler* handler = surface->Event_Handler())
        handler->Iconify_Notify(surface, iconified != 0);
}

void Configure_Notice(Ov_TW_Drawonable* surface, int left, int top, int width, int height)
{
    if (Ov_Drawonable_Event_Handler* handler = surface->Event_Handler())
        handler->Configure_Notify(surface, left, top, width, height);
}

// Takes edges, as Queue_Exposure passes them, and gives the handler a size: left 10 and right 50
// become a width of 40.
void Exposure_Notice(Ov_TW_Drawonable* surface, int left, int top, int right, int bottom)
{
    if (Ov_Drawonable_Event_Handler* handler = surface->Event_Handler())
        handler->Exposure_Notify(surface, left, top, right - left, bottom - top);
}

}  // namespace

void Ov_Invalidate_All_Windows()
{
    // This only marks the windows as needing paint, background included; the drawing follows when
    // their paint messages are handled.
    Ov_For_Each_Mapped_Window([](HWND window) {
        if (window != GetDesktopWindow())
            InvalidateRect(window, nullptr, TRUE);
    });
}

LRESULT Ov_TW_Drawonable::Default_Window_Proc(UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcA(window_handle, message, wparam, lparam);
}

void Ov_TW_Drawonable::Queue_Exposure(const RECT& rect)
{
    if (event_handler)
        Ov_Defer_Operation(Exposure_Notice, this, rect.left, rect.top, rect.right, rect.bottom);
}

// With a valid background style nothing is erased here. The 0 tells Windows that the background is
// still to be done, which leaves fErase set for Paint to fill the area with the surface's own
// brush.
LRESULT Ov_TW_Drawonable::Erase_Background(WPARAM wparam, LPARAM lparam)
{
    if (!background_style.Is_Valid())
        return Default_Window_Proc(WM_ERASEBKGND, wparam, lparam);
    return 0;
}

void Ov_TW_Drawonable::Paint(const PAINTSTRUCT& paint)
{
    const RECT& area = paint.rcPaint;
    if (paint.fErase) {
        // The previous brush is selected back afterwards, so that the context does not keep the
        // background brush selected.
        HGDIOBJ old_brush = SelectObject(paint.hdc, Background_Brush(paint.hdc));
        PatBlt(paint.hdc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
        SelectObject(paint.hdc, old_brush);
    }
    // The copy comes after the background fill, which would otherwise cover it. Buffering is then
    // switched off even if there was no bitmap to copy.
    if (double_buffered && visible) {
        if (offscreen_bitmap) {
            HDC source = CreateCompatibleDC(nullptr);
            HGDIOBJ old_bitmap = SelectObject(source, offscreen_bitmap);
            // The whole bitmap: the paint context clips it to what needs painting.
            BitBlt(paint.hdc, 0, 0, width, height, source, 0, 0, SRCCOPY);
            SelectObject(source, old_bitmap);
            DeleteDC(source);
        }
        Set_Double_Buffering(false);
    }
    Queue_Exposure(area);
}

// Sorts a size message into three cases: becoming iconified, coming back from it, or a plain
// resize. The sizes in the message are ignored; the client rectangle is asked for instead.
void Ov_TW_Drawonable::Size_Changed(int size_type, int, int)
{
    // The old state must be read before the next line overwrites it, or a restore could not be
    // told from a resize.
    bool was_iconified = iconified;
    iconified = size_type == SIZE_MINIMIZED;
    if (iconified) {
        if (icon_title)
            SetWindowTextA(window_handle, icon_title);
        if (event_handler)
            Ov_Defer_Operation(Iconify_Notice, this, 1);
        return;
    }
    if (was_iconified) {
        // Restoring gives the window its size back; only the iconify state is news.
        const char* text = title;
        SetWindowTextA(window_handle, text ? text : "");
        if (event_handler)
            Ov_Defer_Operation(Iconify_Notice, this, 0);
        return;
    }
    RECT client{};
    GetClientRect(window_handle, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height. An
    // unchanged size queues no notice.
    if (client.right == width && client.bottom == height)
        return;
    width = client.right;
    height = client.bottom;
    if (event_handler)
        Ov_Defer_Operation(Configure_Notice, this, left, top, width, height);
}

void Ov_TW_Drawonable::Moved(int client_x, int client_y)
{
    // The message gives the client area's corner, while left and top hold the outer one. With
    // borders of 8 and 31, a client corner at 108, 131 gives 100, 100.
    int border_left, border_top, border_right, border_bottom, outer_left, outer_top;
    Inquire_Window_Borders(border_left, border_top, border_right, border_bottom, outer_left, outer_top);
    int new_left = client_x - border_left;
    int new_top = client_y - border_top;
    if (new_left == left && new_top == top)
        return;
    left = new_left;
    top = new_top;
    // Only the newest position is worth telling.
    Ov_Remove_Deferred_Operations(this, Configure_Notice);
    // The removal above also drops notices queued by Size_Changed. Nothing is lost, as this one
    // carries the current width and height too.
    if (event_handler)
        Ov_Defer_Operation(Configure_Notice, this, left, top, width, height);
}

void Ov_TW_Drawonable::Get_Min_Max_Info(WPARAM wparam, MINMAXINFO* info)
{
    // The default procedure goes first, so that the surface's own limits overwrite its values. A
    // limit of 0 leaves the default in place.
    Default_Window_Proc(WM_GETMINMAXINFO, wparam, reinterpret_cast<LPARAM>(info));
    int border_left, border_top, border_right, border_bottom, outer_left, outer_top;
    Inquire_Window_Borders(border_left, border_top, border_right, border_bottom, outer_left, outer_top);
    // Limits are kept for the client area but Windows wants the whole window: a min_width of 200
    // with side borders of 8 gives 216.
    if (min_width)
        info->ptMinTrackSize.x = min_width + border_left + border_right;
    if (min_height)
        info->ptMinTrackSize.y = min_height + border_top + border_bottom;
    if (max_width)
        info->ptMaxTrackSize.x = max_width + border_left + border_right;
    if (max_height)
        info->ptMaxTrackSize.y = max_height + border_top + border_bottom;
}

void Ov_TW_Drawonable::Show_Changed(bool shown)
{
    visible = shown;
}

void Ov_TW_Drawonable::Input_Event(int code, int button_state, int click_count, bool control, bool shift,
                                   bool meta, int x, int y)
{
    // Without a handler, or with bit 0x8000 set in the code, the event is dropped before the
    // current event is touched.
    if (!event_handler || (code & 0x8000))
        return;
    Ov_Input_Char character(code, shift, control, meta, button_state, click_count);
    Ov_Input_Event& event = Ov_Current_Input_Event();
    event.input_char = character;
    // A stop event ends the main loop and does not reach the handler; only the character of the
    // current event has been replaced by then.
    if (character.Is_Stop_Event()) {
        Ov_Main_Loop_Running = false;
        return;
    }
    event.Set(character, x, y, GetMessageTime(), this, Ov_Value(0));
    event_handler->Input_Notify(this, event);
}

void Ov_TW_Drawonable::Set_Window_Cursor(WPARAM wparam, LPARAM lparam)
{
    // An invalid cursor, or one that yields no Windows handle, falls through to the default
    // procedure.
    if (cursor.Is_Valid()) {
        if (HCURSOR shown = cursor.Get_Windows_Cursor(Ov_Instance_Handle)) {
            SetCursor(shown);
            return;
        }
    }
    Default_Window_Proc(WM_SETCURSOR, wparam, lparam);
}
