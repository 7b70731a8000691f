#pragma once

// Ov_TW_Drawonable: the drawing surface on the Windows window manager and GDI. Each surface
// owns at most one window of the class "Ov_TW_Window" (or "Ov_TW_SBt_Window" when it saves
// the pixels under it); the root surface stands for the desktop. Every drawing operation
// takes a device context for itself and gives it back at its end: the window's own, or a
// memory context on the surface's bitmap while the surface is double-buffered (off-screen
// surfaces draw into their bitmap until they are first painted visible).
//
// What Windows reports about a window (size, move, iconify, exposure) reaches the event
// handler through the deferred operations (Ov_TW_Deferred_Operations.h), which the event
// wait runs between messages; the window procedure (Ov_TW_Window_Proc.h) calls the message
// operations below.
//
// Index:
// [SECTION] The root, classes and display
// [SECTION] Ov_TW_Drawonable: windows
// [SECTION] Ov_TW_Drawonable: drawing, measuring, clipping, clipboard, input
// [SECTION] Ov_TW_Drawonable: Windows' own operations and messages
// [SECTION] Ov_TW_Drawonable: fields

#include <windows.h>

#include <memory>
#include <vector>

#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_TW_Region.h"

// [SECTION] The root, classes and display

// The root surface (the desktop), made on first use together with the key tables and the
// two window classes. The screen name is not used.
Ov_Drawonable* Ov_Get_Root_Drawonable(const char* screen_name);

// Invalidates (with erasing) every window that has a surface.
void Ov_Invalidate_All_Windows();

// Bits per pixel times planes of the context, or of the display for null.
int Ov_Display_Depth(HDC dc);

class Ov_TW_Drawonable : public Ov_Drawonable {
public:
    // [SECTION] Ov_TW_Drawonable: windows
    Ov_Drawonable* Create(int left, int top, int width, int height, const char* title, const char* icon_title,
                          bool visible, bool iconified, const Ov_Style& background, bool save_under, int min_width,
                          int min_height, int max_width, int max_height, bool title_bar, bool query_user_for_position,
                          bool query_user_for_size, bool clip_by_children,
                          Ov_Drawonable_Event_Handler* event_handler) override;
    void Destroy() override;
    Ov_Drawonable* Create_Offscreen(int width, int height, const Ov_Style& background) override;
    void Reparent(Ov_Drawonable* new_parent) override;
    bool Inquire_Window_Borders(int& left, int& top, int& right, int& bottom, int& outer_left,
                                int& outer_top) override;
    void Raise_Window(Ov_Drawonable* other) override;
    void Lower_Window(Ov_Drawonable* other) override;
    void Set_Iconify(bool iconified) override;
    void Set_Title(const char* title) override;
    void Set_Icon_Title(const char* icon_title) override;
    void Set_Position(int left, int top) override;
    void Set_Size(int width, int height) override;
    void Set_Max_Size(int max_width, int max_height) override;
    void Set_Min_Size(int min_width, int min_height) override;
    void Set_Visible(bool visible) override;
    void Set_Title_Bar(bool title_bar) override;
    void Set_Background(const Ov_Style& background) override;
    void Beep() override;

    // [SECTION] Ov_TW_Drawonable: drawing, measuring, clipping, clipboard, input
    void Bitblt(int x, int y, int width, int height, Ov_Drawonable* source, int source_x, int source_y,
                int draw_function) override;
    void Clear_Area(int x, int y, int width, int height) override;
    void Flush_Output() override;
    void Translate_Coordinates(int x, int y, Ov_Drawonable* other, int& out_x, int& out_y) override;
    void Get_Image_Size(const Ov_Image_Array& image, int& width, int& height) override;
    bool Image_Is_Loaded(const Ov_Image_Array& image) override;
    int Get_Char_Width(const Ov_Font& font, char character) override;
    int Get_String_Width(const Ov_Font& font, const char* text, int length) override;
    void Get_String_Extents(const Ov_Font& font, const char* text, int length, int& width, int& ascent,
                            int& descent, int& left_bearing, int& right_bearing) override;
    void Get_Font_Properties(const Ov_Font& font, int& max_width, int& min_width, int& ascent,
                             int& descent) override;
    void Get_Polygon_Bounding_Box(const Ov_Point_List& points, const Ov_Style& line_style, int& left, int& top,
                                  int& width, int& height) override;
    void Clear_Clip() override;
    void Set_Clip_Rect(int left, int top, int width, int height) override;
    void Set_Clip_Region(const Ov_Region& region) override;
    void Push_Clip_Rect(int left, int top, int width, int height) override;
    void Push_Clip_Region(const Ov_Region& region) override;
    void Pop_Clip() override;
    // The in-clip tests answer "inside, totally" while no clip is set: everything is drawn.
    bool In_Clip_Region(const Ov_Region& region, bool& totally_inside) override;
    bool In_Clip_Rect(int left, int top, int width, int height, bool& totally_inside) override;
    bool In_Clip_Point(int x, int y) override;
    bool Get_Clip_Bounds(int& left, int& top, int& width, int& height) override;
    void Draw_Arc(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width, int height,
                  int start_angle, int sweep_angle, int draw_function, int fill_kind) override;
    void Draw_Image(int x, int y, int width, int height, const Ov_Image_Array& image, int source_x, int source_y,
                    const Ov_Style& line_style, const Ov_Style& fill_style, bool draw_monochrome,
                    int draw_function) override;
    void Draw_Line(const Ov_Style& line_style, int x1, int y1, int x2, int y2, int draw_function) override;
    void Draw_Lines(const Ov_Style& line_style, const Ov_Style& fill_style, const Ov_Point_Array& points,
                    int draw_function) override;
    void Draw_Triangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2, int y2,
                       int x3, int y3, int draw_function) override;
    void Draw_Quadrilateral(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2, int y2,
                            int x3, int y3, int x4, int y4, int draw_function) override;
    void Draw_Rectangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                        int height, int draw_function) override;
    void Draw_Roundtangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                          int height, int radius_x, int radius_y, int draw_function) override;
    void Draw_Text(const Ov_Style& line_style, const char* text, int length, const Ov_Font& font, int x, int y,
                   int draw_function, const Ov_Style& fill_style, bool invert) override;
    void Put_Clipboard_Text(const char* text) override;
    std::unique_ptr<char[]> Get_Clipboard_Text() override;
    void Set_Want_Enter_Leave(bool want) override;
    void Set_Want_Move_Events(bool want) override;
    void Set_Multi_Window(bool multi_window) override;
    void Get_Input_Flags(bool& want_enter_leave, bool& want_move_events, bool& multi_window) override;
    void Discard_Pending_Events() override;
    void Set_Event_Handler(Ov_Drawonable_Event_Handler* event_handler) override;
    void Get_Event_Handler(Ov_Drawonable_Event_Handler*& event_handler) override;
    void Set_Cursor(const Ov_Cursor& cursor) override;
    Ov_Cursor Get_Cursor() override;
    Ov_Drawonable* Get_Drawonable_At_Cursor() override;
    void Print(std::ostream& stream) const override;
    // Windows gives a window its owner when it makes it: a top-level window that has one
    // already is made again. Owned windows go with their owner's window and come back with
    // it when it is made again.
    void Set_Owner(Ov_Drawonable* owner) override;

    // [SECTION] Ov_TW_Drawonable: Windows' own operations and messages

    // Fills the rectangle with the style's brush (PatBlt), only on a surface with a window
    // or a bitmap.
    virtual void Fill_Area(const Ov_Style& style, int x, int y, int width, int height);
    // The outer size of a window of that client size, with or without a title bar and a
    // resizable frame.
    virtual void Get_Outer_Size(int width, int height, bool title_bar, bool resizable, int& outer_width,
                                int& outer_height);
    // "Ov_TW_SBt_Window" for a surface that saves the pixels under it, else "Ov_TW_Window".
    virtual const char* Get_Class_Name(bool save_under);

    // What the window procedure calls for its messages (see Ov_TW_Window_Proc.h).
    virtual LRESULT Default_Window_Proc(UINT message, WPARAM wparam, LPARAM lparam);
    // Queues an exposure notice of the rectangle for the event handler.
    virtual void Queue_Exposure(const RECT& rect);
    // WM_ERASEBKGND: the class brush erases when the background is the empty style; else
    // nothing is erased here (painting fills the background).
    virtual LRESULT Erase_Background(WPARAM wparam, LPARAM lparam);
    // WM_PAINT between BeginPaint and EndPaint: fills the erased area with the background,
    // shows the bitmap of a double-buffered surface (and ends double buffering), and queues
    // the exposure.
    virtual void Paint(const PAINTSTRUCT& paint);
    // WM_SIZE: follows iconifying and restoring (window text and notice), else a new
    // client size (configure notice).
    virtual void Size_Changed(int size_type, int width, int height);
    // WM_MOVE with the client area's origin: a new position replaces any configure notice
    // still queued for this surface.
    virtual void Moved(int client_x, int client_y);
    // WM_GETMINMAXINFO: the default record with the surface's non-zero limits as tracking sizes.
    virtual void Get_Min_Max_Info(WPARAM wparam, MINMAXINFO* info);
    // WM_SHOWWINDOW.
    virtual void Show_Changed(bool shown);
    // An input message: builds the input character and hands the current input event to
    // the event handler (the stop key ends the main loop instead).
    virtual void Input_Event(int code, int button_state, int click_count, bool control, bool shift, bool meta,
                             int x, int y);
    // WM_SETCURSOR over the client area: the surface's cursor, else the class's.
    virtual void Set_Window_Cursor(WPARAM wparam, LPARAM lparam);

    // Adopts a window (the desktop for the root): forgets the old one, reads the window's
    // geometry and state, and enters it in the window map.
    void Set_Window_Handle(HWND window);
    // Takes the window being created for this surface (WM_CREATE) and enters it in the map.
    void Attach_Created_Window(HWND window);
    // Takes the window out of the window map and forgets it; returns it.
    HWND Forget_Window_Handle();
    // Sends WM_CLOSE to the window.
    void Close_Window();

    HWND Window_Handle() const { return window_handle; }
    Ov_TW_Drawonable* Parent() const { return parent; }
    const std::vector<Ov_TW_Drawonable*>& Children() const { return children; }
    Ov_Drawonable_Event_Handler* Event_Handler() const { return event_handler; }
    bool Wants_Move_Events() const { return want_move_events; }
    bool Is_Multi_Window() const { return multi_window; }
    bool Is_Double_Buffered() const { return double_buffered; }
    bool Is_Offscreen() const { return offscreen; }
    HBITMAP Offscreen_Bitmap() const { return offscreen_bitmap; }
    DWORD Window_Style() const { return window_style; }
    // The clip region; null while nothing clips.
    Ov_TW_Region* Clip_Region() const { return clip.Region(); }

protected:
    ~Ov_TW_Drawonable() override;

private:
    friend Ov_Drawonable* Ov_Get_Root_Drawonable(const char*);
    friend class Ov_TW_Device_Context;

    Ov_TW_Drawonable(Ov_TW_Drawonable* parent, int left, int top, int width, int height, const char* title,
                     const char* icon_title, bool visible, bool iconified, const Ov_Style& background,
                     bool save_under, int min_width, int min_height, int max_width, int max_height,
                     bool title_bar, bool clip_by_children, Ov_Drawonable_Event_Handler* event_handler);

    void Compute_Window_Style();
    void Create_Window();
    void Destroy_Window();
    void Forget_Windows_Of_Children();
    void Set_Parent(Ov_TW_Drawonable* new_parent);
    void Set_Double_Buffering(bool on);
    // A bitmap of the new size in place of the old one, with the old drawing copied in; false
    // (the old bitmap kept) when none can be made.
    bool Replace_Bitmap(int new_width, int new_height);
    void Copy_Window_To_Bitmap();
    HBRUSH Background_Brush(HDC dc);
    bool Has_Drawing_Target() const { return window_handle || double_buffered; }

    // [SECTION] Ov_TW_Drawonable: fields
    HWND window_handle = nullptr;
    HWND parent_window_handle = nullptr;  // null for top-level windows
    DWORD window_style = 0;
    DWORD extended_window_style = 0;
    bool offscreen = false;
    bool double_buffered = false;
    HBITMAP offscreen_bitmap = nullptr;  // made on first use while double-buffered
    Ov_TW_Drawonable* parent = nullptr;
    std::vector<Ov_TW_Drawonable*> children;  // borrowed; each removes itself when destroyed
    Ov_TW_Drawonable* owner = nullptr;        // top-level windows: the window kept under this one
    std::vector<Ov_TW_Drawonable*> owned;     // borrowed; each removes itself when destroyed
    Ov_Drawonable_Event_Handler* event_handler = nullptr;
    Ov_TW_Clip clip;
    bool want_enter_leave = false;
    bool want_move_events = false;
    bool multi_window = false;
};
