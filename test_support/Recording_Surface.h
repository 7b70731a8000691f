#pragma once

// A drawing surface for tests that draws nothing and records, in order, every drawing and
// clip call made on it with its arguments, so that a test can compare what a draw method
// asked for with what it should have asked for. It keeps the state the calls give it (size,
// titles, clip, event handler, cursor) as a platform surface does, measures text with the
// Windows stand-in's fonts (as the real surfaces measure it), and reports the depth it was
// made with: 1 makes a monochrome surface. Windows made on it (Create, Create_Offscreen) are
// recording surfaces of the same depth with their own records, so a screen made on one runs
// a whole toolkit that draws into records.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Region.h"

namespace ov_test {

// One recorded call: the operation's name as declared on Ov_Drawonable ("Draw_Rectangle",
// "Push_Clip_Rect"), its integer arguments in their order (coordinates, then the draw
// function and any flags), and the styles, text and font it was given (empty where it takes
// none). A region is recorded by its rectangle.
struct Drawing_Call {
    std::string operation;
    std::vector<int> numbers;
    Ov_Style line_style;
    Ov_Style fill_style;
    std::string text;
    Ov_Font font;
};

// Equal operations, numbers and text, and the same style data (two styles made alike are
// different styles); fonts are not compared.
bool operator==(const Drawing_Call& a, const Drawing_Call& b);
// "Draw_Rectangle(line -, fill (1,0.8,1), 10, 20, 30, 40, 0)": styles by colour, "-" for
// the null style; the text quoted where there is one.
std::ostream& operator<<(std::ostream& stream, const Drawing_Call& call);

// The expected calls of the commonest drawing operations, with the draw function 0.
Drawing_Call Rectangle_Call(const Ov_Style& line, const Ov_Style& fill, int left, int top, int width, int height);
Drawing_Call Line_Call(const Ov_Style& line, int x1, int y1, int x2, int y2);
Drawing_Call Triangle_Call(const Ov_Style& line, const Ov_Style& fill, int x1, int y1, int x2, int y2, int x3,
                           int y3);
Drawing_Call Quadrilateral_Call(const Ov_Style& line, const Ov_Style& fill, int x1, int y1, int x2, int y2, int x3,
                                int y3, int x4, int y4);
Drawing_Call Text_Call(const Ov_Style& line, const std::string& text, int x, int y);

class Recording_Surface;

// Destroys a surface that a test owns, as the platform frees surfaces (Destroy).
struct Surface_Destroyer {
    void operator()(Ov_Drawonable* surface) const;
};
using Owned_Recording_Surface = std::unique_ptr<Recording_Surface, Surface_Destroyer>;

class Recording_Surface final : public Ov_Drawonable {
public:
    // A visible surface of that size at (0, 0), of that many bits per pixel, named for
    // Print and for its children's names.
    static Owned_Recording_Surface Make(int width, int height, int depth = 24, const std::string& name = "recording");
    // The same as a plain pointer, for code that takes the surface over and frees it with
    // Destroy (a screen made on it, a window's ~DRAWONABLE~).
    static Recording_Surface* New(int width, int height, int depth = 24, const std::string& name = "recording");

    // [SECTION] What was recorded
    const std::vector<Drawing_Call>& Calls() const { return calls; }
    // The recorded calls of that operation, in order.
    std::vector<Drawing_Call> Calls_Of(const std::string& operation) const;
    void Forget_Calls() { calls.clear(); }
    const std::string& Name() const { return name; }
    // The surface this one was made on by Create or Create_Offscreen; null for one made by Make.
    Recording_Surface* Parent() const { return parent; }
    // Whether a clip is in force, and its rectangle.
    bool Has_Clip() const;
    void Get_Clip(int& left, int& top, int& width, int& height) const;

    // [SECTION] Windows
    Ov_Drawonable* Create(int left, int top, int width, int height, const char* title, const char* icon_title,
                          bool visible, bool iconified, const Ov_Style& background, bool save_under, int min_width,
                          int min_height, int max_width, int max_height, bool title_bar, bool query_position,
                          bool query_size, bool clip_by_children,
                          Ov_Drawonable_Event_Handler* event_handler) override;
    void Destroy() override;
    Ov_Drawonable* Create_Offscreen(int width, int height, const Ov_Style& background) override;
    void Reparent(Ov_Drawonable* new_parent) override;
    bool Inquire_Window_Borders(int& left, int& top, int& right, int& bottom, int& outer_left,
                                int& outer_top) override;
    void Raise_Window(Ov_Drawonable*) override {}
    void Lower_Window(Ov_Drawonable*) override {}
    void Set_Iconify(bool new_iconified) override { iconified = new_iconified; }
    void Set_Title(const char* new_title) override { title = new_title; }
    void Set_Icon_Title(const char* new_icon_title) override { icon_title = new_icon_title; }
    void Set_Position(int new_left, int new_top) override;
    void Set_Size(int new_width, int new_height) override;
    void Set_Max_Size(int new_max_width, int new_max_height) override;
    void Set_Min_Size(int new_min_width, int new_min_height) override;
    void Set_Visible(bool new_visible) override { visible = new_visible; }
    void Set_Title_Bar(bool new_title_bar) override { title_bar = new_title_bar; }
    void Set_Background(const Ov_Style& background) override { background_style = background; }
    void Beep() override { ++beeps; }
    int Beeps() const { return beeps; }

    // [SECTION] Pixels and coordinates (recorded but the last two)
    void Bitblt(int x, int y, int width, int height, Ov_Drawonable* source, int source_x, int source_y,
                int draw_function) override;
    void Clear_Area(int x, int y, int width, int height) override;
    void Flush_Output() override {}
    void Translate_Coordinates(int x, int y, Ov_Drawonable* other, int& out_x, int& out_y) override;

    // [SECTION] Measuring, with the stand-in's fonts on the screen's context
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

    // [SECTION] Clipping (the changes recorded), as a platform surface clips
    void Clear_Clip() override;
    void Set_Clip_Rect(int left, int top, int width, int height) override;
    void Set_Clip_Region(const Ov_Region& region) override;
    void Push_Clip_Rect(int left, int top, int width, int height) override;
    void Push_Clip_Region(const Ov_Region& region) override;
    void Pop_Clip() override;
    bool In_Clip_Region(const Ov_Region& region, bool& totally_inside) override;
    bool In_Clip_Rect(int left, int top, int width, int height, bool& totally_inside) override;
    bool In_Clip_Point(int x, int y) override;
    // The clip's bounds only once the test asked for them (Tell_Clip_Bounds), so that what
    // draws on other tests' surfaces asks the clip about each part, as it did before.
    bool Get_Clip_Bounds(int& left, int& top, int& width, int& height) override;
    void Tell_Clip_Bounds() { tell_clip_bounds = true; }

    // [SECTION] Drawing (recorded)
    void Draw_Arc(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width, int height,
                  int start_angle, int sweep_angle, int draw_function, int fill_kind) override;
    void Draw_Image(int x, int y, int width, int height, const Ov_Image_Array& image, int source_x, int source_y,
                    const Ov_Style& line_style, const Ov_Style& fill_style, bool draw_monochrome,
                    int draw_function) override;
    void Draw_Line(const Ov_Style& line_style, int x1, int y1, int x2, int y2, int draw_function) override;
    void Draw_Lines(const Ov_Style& line_style, const Ov_Style& fill_style, const Ov_Point_Array& points,
                    int draw_function) override;
    void Draw_Triangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2, int y2, int x3,
                       int y3, int draw_function) override;
    void Draw_Quadrilateral(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2, int y2,
                            int x3, int y3, int x4, int y4, int draw_function) override;
    void Draw_Rectangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                        int height, int draw_function) override;
    void Draw_Roundtangle(const Ov_Style& line_style, const Ov_Style& fill_style, int left, int top, int width,
                          int height, int radius_x, int radius_y, int draw_function) override;
    void Draw_Text(const Ov_Style& line_style, const char* text, int length, const Ov_Font& font, int x, int y,
                   int draw_function, const Ov_Style& fill_style, bool invert) override;

    // [SECTION] Clipboard, kept on the surface
    void Put_Clipboard_Text(const char* text) override;
    std::unique_ptr<char[]> Get_Clipboard_Text() override;

    // [SECTION] Input: the settings are kept, no events come
    void Set_Want_Enter_Leave(bool want) override { want_enter_leave = want; }
    void Set_Want_Move_Events(bool want) override { want_move_events = want; }
    void Set_Multi_Window(bool multi) override { multi_window = multi; }
    void Get_Input_Flags(bool& enter_leave, bool& move_events, bool& multi) override;
    void Discard_Pending_Events() override {}
    void Set_Event_Handler(Ov_Drawonable_Event_Handler* handler) override { event_handler = handler; }
    void Get_Event_Handler(Ov_Drawonable_Event_Handler*& handler) override { handler = event_handler; }
    Ov_Drawonable_Event_Handler* Event_Handler() const { return event_handler; }
    void Set_Cursor(const Ov_Cursor& new_cursor) override { cursor = new_cursor; }
    Ov_Cursor Get_Cursor() override { return cursor; }
    Ov_Drawonable* Get_Drawonable_At_Cursor() override { return nullptr; }
    // "<recording surface NAME>".
    void Print(std::ostream& stream) const override;

private:
    Recording_Surface(std::string name, int width, int height, int depth);
    ~Recording_Surface() override;

    void Record(std::string operation, std::vector<int> numbers, const Ov_Style& line = Ov_Style(),
                const Ov_Style& fill = Ov_Style());

    std::string name;
    Recording_Surface* parent = nullptr;
    std::vector<Drawing_Call> calls;
    Ov_TW_Clip clip;
    std::string clipboard;
    bool has_clipboard_text = false;
    bool tell_clip_bounds = false;
    Ov_Drawonable_Event_Handler* event_handler = nullptr;
    bool want_enter_leave = false;
    bool want_move_events = false;
    bool multi_window = false;
    int beeps = 0;
};

}  // namespace ov_test
