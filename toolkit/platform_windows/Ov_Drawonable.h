#pragma once

// Ov_Drawonable: the abstract drawing surface that graphical objects draw into and that
// window objects own: a top-level or child window, the root surface that stands for the
// whole screen, or an off-screen bitmap. It makes and manages windows, draws shapes, text
// and images with a line style, a fill style and a draw function, keeps a stack of clip
// regions, measures text, exchanges text with the clipboard and reports what happens to
// its window to one event handler. Ov_TW_Drawonable implements it on Windows.
//
// Conventions of every operation:
// - Coordinates are pixels relative to the surface's own client area. The position of a
//   window is that of its outer frame relative to its parent (the screen for top-level
//   windows); width and height are the client area's.
// - The empty style (a handle without data) means no outline as line style and no fill as
//   fill style. Shapes draw the fill first and the outline over it; with both styles empty
//   they draw nothing. Outlined rectangles cover exactly width by height pixels.
// - The draw function 0..7 selects the raster operation: 0 and 7 copy, 1 and 3 or, 2 and 4
//   exclusive or, 5 and, 6 and-not. Function 7 draws a mask: outlines, fills and text in
//   the colour of Ov_On_Bits, text backgrounds in that of Ov_Off_Bits, images monochrome,
//   so that whatever a shape covers is set in the mask.
// - Surfaces are made by Create, Create_Offscreen or as the root, and freed by Destroy;
//   the pointers they hand out stay theirs.
//
// The virtual operations are declared in the order of the platform interface, so that
// every platform class fills the same slots.

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "objects/Ov_String.h"
#include "platform_windows/Ov_Cursor.h"
#include "platform_windows/Ov_Style.h"

class Ov_Drawonable_Event_Handler;
class Ov_Font;
class Ov_Image_Array;
class Ov_Object_Data;
class Ov_Point_Array;
class Ov_Point_List;
class Ov_Region;

class Ov_Drawonable {
public:
    Ov_Drawonable(const Ov_Drawonable&) = delete;
    Ov_Drawonable& operator=(const Ov_Drawonable&) = delete;

    // [SECTION] Windows
    // A new child surface with its window made at once (a top-level window when this is
    // the root). The query flags may let the user place or size the window on platforms
    // that can; Windows ignores them.
    virtual Ov_Drawonable* Create(int left, int top, int width, int height, const char* title,
                                  const char* icon_title, bool visible, bool iconified, const Ov_Style& background,
                                  bool save_under, int min_width, int min_height, int max_width, int max_height,
                                  bool title_bar, bool query_user_for_position, bool query_user_for_size,
                                  bool clip_by_children, Ov_Drawonable_Event_Handler* event_handler) = 0;
    // Destroys the window and its children's windows, then frees the surface.
    virtual void Destroy() = 0;
    // A new hidden child surface whose drawing goes to a bitmap.
    virtual Ov_Drawonable* Create_Offscreen(int width, int height, const Ov_Style& background) = 0;
    // Moves the window under another parent (null: the root).
    virtual void Reparent(Ov_Drawonable* new_parent) = 0;
    // The frame widths on each side (top includes the title bar) and the outer left and
    // top; true.
    virtual bool Inquire_Window_Borders(int& left, int& top, int& right, int& bottom, int& outer_left,
                                        int& outer_top) = 0;
    // Puts the window just above the other surface's, or on top of its siblings for null.
    virtual void Raise_Window(Ov_Drawonable* other) = 0;
    // Puts the window just below the other surface's, or under its siblings for null.
    virtual void Lower_Window(Ov_Drawonable* other) = 0;
    virtual void Set_Iconify(bool iconified) = 0;
    virtual void Set_Title(const char* title) = 0;            // copies the text
    virtual void Set_Icon_Title(const char* icon_title) = 0;  // copies; shown while iconified
    virtual void Set_Position(int left, int top) = 0;
    virtual void Set_Size(int width, int height) = 0;              // of the client area
    virtual void Set_Max_Size(int max_width, int max_height) = 0;  // 0: no limit
    virtual void Set_Min_Size(int min_width, int min_height) = 0;  // 0: no limit
    virtual void Set_Visible(bool visible) = 0;
    virtual void Set_Title_Bar(bool title_bar) = 0;  // title bar and frame, or neither
    // Repaints the window with the new background.
    virtual void Set_Background(const Ov_Style& background) = 0;
    virtual void Beep() = 0;  // the system beep

    // [SECTION] Pixels and coordinates
    // Copies width x height pixels from (source_x, source_y) of the source to (x, y).
    virtual void Bitblt(int x, int y, int width, int height, Ov_Drawonable* source, int source_x, int source_y,
                        int draw_function) = 0;
    // Fills the rectangle with the background.
    virtual void Clear_Area(int x, int y, int width, int height) = 0;
    // Makes pending output visible.
    virtual void Flush_Output() = 0;
    // The point (x, y) of the other surface in this surface's coordinates.
    virtual void Translate_Coordinates(int x, int y, Ov_Drawonable* other, int& out_x, int& out_y) = 0;

    // [SECTION] Measuring
    // The image's own width and height.
    virtual void Get_Image_Size(const Ov_Image_Array& image, int& width, int& height) = 0;
    // Whether the image holds a loaded bitmap.
    virtual bool Image_Is_Loaded(const Ov_Image_Array& image) = 0;
    // The advance width of the character.
    virtual int Get_Char_Width(const Ov_Font& font, char character) = 0;
    // The width of the first `length` bytes of the text: the sum of its characters' widths.
    virtual int Get_String_Width(const Ov_Font& font, const char* text, int length) = 0;
    // Width (bearings included), ascent, descent and bearings of the first `length` bytes.
    virtual void Get_String_Extents(const Ov_Font& font, const char* text, int length, int& width, int& ascent,
                                    int& descent, int& left_bearing, int& right_bearing) = 0;
    // The font's widest and average character widths, ascent and descent.
    virtual void Get_Font_Properties(const Ov_Font& font, int& max_width, int& min_width, int& ascent,
                                     int& descent) = 0;
    // The box the points cover when drawn with the line style, the line's thickness included.
    virtual void Get_Polygon_Bounding_Box(const Ov_Point_List& points, const Ov_Style& line_style, int& left,
                                          int& top, int& width, int& height) = 0;

    // [SECTION] Clipping
    virtual void Clear_Clip() = 0;  // no clip
    // The clip becomes the rectangle; saved clips are dropped.
    virtual void Set_Clip_Rect(int left, int top, int width, int height) = 0;
    // The clip becomes a copy of the region's rectangle; saved clips are dropped.
    virtual void Set_Clip_Region(const Ov_Region& region) = 0;
    // Saves the clip and clips it further by the rectangle (the rectangle itself when
    // there was no clip).
    virtual void Push_Clip_Rect(int left, int top, int width, int height) = 0;
    // As Push_Clip_Rect with the region's rectangle.
    virtual void Push_Clip_Region(const Ov_Region& region) = 0;
    // Restores the clip saved by the last push; with nothing saved, removes the clip.
    virtual void Pop_Clip() = 0;
    // Whether the region overlaps the clip, and whether it lies totally inside. Asked only
    // while a clip is set.
    virtual bool In_Clip_Region(const Ov_Region& region, bool& totally_inside) = 0;
    // As In_Clip_Region for a rectangle.
    virtual bool In_Clip_Rect(int left, int top, int width, int height, bool& totally_inside) = 0;
    // Whether the point lies in the clip.
    virtual bool In_Clip_Point(int x, int y) = 0;
    // The rectangle outside which In_Clip_Rect answers false, when the surface can tell and
    // a clip is set; false otherwise (no area is then ruled out before asking).
    virtual bool Get_Clip_Bounds(int& /*left*/, int& /*top*/, int& /*width*/, int& /*height*/) { return false; }

    // [SECTION] Drawing
    // An elliptic arc of the box from the start angle over the sweep (degrees,
    // counter-clockwise from three o'clock), filled as a chord (fill kind 0) or a pie (1).
    virtual void Draw_Arc(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                          int height, int start_angle, int sweep_angle, int draw_function, int fill_kind) = 0;
    // The image's pixels from (source_x, source_y) at (x, y); width and height -1 take the
    // image's own. A monochrome image shows its set pixels in the line style's colour and
    // its clear ones in the fill style's.
    virtual void Draw_Image(int x, int y, int width, int height, const Ov_Image_Array& image, int source_x,
                            int source_y, const Ov_Style& line_style, const Ov_Style& fill_style,
                            bool draw_monochrome, int draw_function) = 0;
    virtual void Draw_Line(const Ov_Style& line_style, int x1, int y1, int x2, int y2, int draw_function) = 0;
    // An open polyline through the points, filled as a polygon when the fill style is set.
    virtual void Draw_Lines(const Ov_Style& line_style, const Ov_Style& fill_style, const Ov_Point_Array& points,
                            int draw_function) = 0;
    // The lines from the first point to the second and on to the third, the triangle filled
    // when the fill style is set.
    virtual void Draw_Triangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2,
                               int y2, int x3, int y3, int draw_function) = 0;
    // As Draw_Triangle through four points.
    virtual void Draw_Quadrilateral(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2,
                                    int y2, int x3, int y3, int x4, int y4, int draw_function) = 0;
    virtual void Draw_Rectangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                                int height, int draw_function) = 0;
    // A rectangle with elliptic corners of the two radii.
    virtual void Draw_Roundtangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top,
                                  int width, int height, int radius_x, int radius_y, int draw_function) = 0;
    // The first `length` bytes of the text with the top left of its cell at (x, y), in the
    // line style's colour (black without one) on the fill style's (transparent without
    // one); invert swaps the two colours and makes the background opaque.
    virtual void Draw_Text(const Ov_Style& line_style, const char* text, int length, const Ov_Font& font, int x,
                           int y, int draw_function, const Ov_Style& fill_style, bool invert) = 0;

    // [SECTION] Clipboard
    // Puts the text on the clipboard (nothing for null).
    virtual void Put_Clipboard_Text(const char* text) = 0;
    // A new copy of the clipboard's text; null when there is none.
    virtual std::unique_ptr<char[]> Get_Clipboard_Text() = 0;

    // [SECTION] Input
    // Kept and reported by Get_Input_Flags.
    virtual void Set_Want_Enter_Leave(bool want) = 0;
    // Mouse moves become input events only while set.
    virtual void Set_Want_Move_Events(bool want) = 0;
    // While the mouse is captured, moves and releases go to the multi-window surface
    // under the pointer.
    virtual void Set_Multi_Window(bool multi_window) = 0;
    virtual void Get_Input_Flags(bool& want_enter_leave, bool& want_move_events, bool& multi_window) = 0;
    // Drops the window's queued messages and its area waiting to be painted.
    virtual void Discard_Pending_Events() = 0;
    // The handler that hears of this window's events (null: none); the surface borrows it.
    virtual void Set_Event_Handler(Ov_Drawonable_Event_Handler* event_handler) = 0;
    virtual void Get_Event_Handler(Ov_Drawonable_Event_Handler*& event_handler) = 0;
    // The cursor shown over the window.
    virtual void Set_Cursor(const Ov_Cursor& cursor) = 0;
    virtual Ov_Cursor Get_Cursor() = 0;
    // The surface whose window lies under the mouse pointer, or null.
    virtual Ov_Drawonable* Get_Drawonable_At_Cursor() = 0;
    // Writes the surface's title and its address.
    virtual void Print(std::ostream& stream) const = 0;
    // Keeps this top-level window above the owner surface's window (null: no owner), and
    // activating the owner does not put it under. Platforms without owned windows ignore it.
    virtual void Set_Owner(Ov_Drawonable* /*owner*/) {}

protected:
    // The state every platform keeps, read by the accessors below.
    Ov_Drawonable() = default;
    // Frees the titles and releases the background style and the cursor. Surfaces are
    // freed by Destroy, which knows what the platform must undo first.
    virtual ~Ov_Drawonable();

public:
    // [SECTION] State
    // The graphical objects compare a window object's slots with these.
    void Get_Position(int& out_left, int& out_top) const
    {
        out_left = left;
        out_top = top;
    }
    void Get_Size(int& out_width, int& out_height) const
    {
        out_width = width;
        out_height = height;
    }
    const char* Get_Title() const { return title; }            // null when none
    const char* Get_Icon_Title() const { return icon_title; }  // null when none
    bool Get_Visible() const { return visible; }
    bool Get_Iconified() const { return iconified; }
    bool Get_Title_Bar() const { return title_bar; }
    const Ov_Style& Get_Background() const { return background_style; }
    void Get_Min_Size(int& out_width, int& out_height) const
    {
        out_width = min_width;
        out_height = min_height;
    }
    void Get_Max_Size(int& out_width, int& out_height) const
    {
        out_width = max_width;
        out_height = max_height;
    }
    int Get_Depth() const { return depth; }  // bits per pixel; 1 is monochrome
    // The data of the window object that owns the surface (null: none); borrowed.
    Ov_Object_Data* Get_Owner_Window_Data() const { return owner_window_data; }
    void Set_Owner_Window_Data(Ov_Object_Data* window_data) { owner_window_data = window_data; }

protected:
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Ov_String title;       // empty handle: no title
    Ov_String icon_title;  // empty handle: no icon title
    bool visible = false;
    bool iconified = false;
    Ov_Style background_style;
    std::int32_t border_width = 0;
    bool save_under = false;
    std::int32_t min_width = 0;  // 0: no limit
    std::int32_t min_height = 0;
    std::int32_t max_width = 0;
    std::int32_t max_height = 0;
    bool title_bar = false;
    bool clip_by_children = false;
    std::int32_t depth = 0;
    Ov_Object_Data* owner_window_data = nullptr;
    Ov_Cursor cursor;
};
