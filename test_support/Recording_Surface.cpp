/*
 * Stands in for a window in tests: drawing paints nothing and instead adds an entry to a list of
 * calls, in the order made. Record builds each entry, and the free functions near the top build
 * the entries a test expects, to be compared with == and printed when they differ. Changes of the
 * clip are recorded and also carried out on a clip object, so later clip queries answer from real
 * state. Text is measured with the screen's device context, so widths depend on the fonts of the
 * machine. Surfaces link only upward to their parents, and the coordinate translation walks those
 * links.
 */
#include "Recording_Surface.h"

#include <windows.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <utility>

#include "objects/Ov_Point_Array.h"
#include "platform_windows/Ov_Font_Metrics.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_TW_Region.h"

namespace ov_test {

namespace {

// The screen's context, for measuring text: the stand-in's fonts measure there as on any
// window.
class Screen_Context {
public:
    // A null window asks Windows for the context of the whole screen. It has to go back through
    // ReleaseDC with the same null window, which the destructor does; copying is deleted because
    // two copies would release one context twice.
    Screen_Context() : dc(GetDC(nullptr)) {}
    ~Screen_Context() { ReleaseDC(nullptr, dc); }
    Screen_Context(const Screen_Context&) = delete;
    Screen_Context& operator=(const Screen_Context&) = delete;
    HDC Get() const { return dc; }

private:
    HDC dc;
};

void Print_Style(std::ostream& stream, const Ov_Style& style)
{
    // A style that isn't valid has no colours to ask for, so it prints as a dash and the rest of
    // the entry still lines up.
    if (!style.Is_Valid()) {
        stream << '-';
        return;
    }
    float red = 0, green = 0, blue = 0;
    style.Get_Color_Values(red, green, blue);
    stream << '(' << red << ',' << green << ',' << blue << ')';
}

// Reduces a region to the four numbers a record can hold. Two regions of different shape that
// report the same rectangle therefore leave equal records.
std::vector<int> Rectangle_Of(const Ov_Region& region)
{
    int left = 0, top = 0, width = 0, height = 0;
    region.Get_Rect(left, top, width, height);
    return {left, top, width, height};
}

}  // namespace

// The font is left out of the comparison, so a text entry matches whatever font it was drawn with.
// A test that cares about the font has to look at the entry's font itself.
bool operator==(const Drawing_Call& a, const Drawing_Call& b)
{
    return a.operation == b.operation && a.numbers == b.numbers && a.line_style == b.line_style &&
           a.fill_style == b.fill_style && a.text == b.text;
}

// A line from 0,0 to 10,0 in pure red with no valid fill prints as Draw_Line(line (1,0,0), fill -,
// 0, 0, 10, 0, 0). Text appears only when there is some, and the font is not printed.
std::ostream& operator<<(std::ostream& stream, const Drawing_Call& call)
{
    stream << call.operation << "(line ";
    Print_Style(stream, call.line_style);
    stream << ", fill ";
    Print_Style(stream, call.fill_style);
    if (!call.text.empty())
        stream << ", \"" << call.text << '"';
    for (int number : call.numbers)
        stream << ", " << number;
    return stream << ')';
}

// The numbers must keep the order in which Draw_Rectangle records them, or nothing compares equal.
// The last one is the draw function, so this entry matches only rectangles drawn with function 0.
Drawing_Call Rectangle_Call(const Ov_Style& line, const Ov_Style& fill, int left, int top, int width, int height)
{
    return {"Draw_Rectangle", {left, top, width, height, 0}, line, fill, {}, {}};
}

Drawing_Call Line_Call(const Ov_Style& line, int x1, int y1, int x2, int y2)
{
    return {"Draw_Line", {x1, y1, x2, y2, 0}, line, {}, {}, {}};
}

Drawing_Call Triangle_Call(const Ov_Style& line, const Ov_Style& fill, int x1, int y1, int x2, int y2, int x3, int y3)
{
    return {"Draw_Triangle", {x1, y1, x2, y2, x3, y3, 0}, line, fill, {}, {}};
}

Drawing_Call Quadrilateral_Call(const Ov_Style& line, const Ov_Style& fill, int x1, int y1, int x2, int y2, int x3,
                                int y3, int x4, int y4)
{
    return {"Draw_Quadrilateral", {x1, y1, x2, y2, x3, y3, x4, y4, 0}, line, fill, {}, {}};
}

// Text "abc" at 5,7 gives the numbers 5, 7, 3, 0, 0. The fill is left at its default, so a text
// drawn with a different fill does not match.
Drawing_Call Text_Call(const Ov_Style& line, const std::string& text, int x, int y)
{
    // The length of the text, the draw function and the invert flag follow the point.
    return {"Draw_Text", {x, y, int(text.size()), 0, 0}, line, {}, text, {}};
}

// Lets a smart pointer end a surface through Destroy rather than by a plain delete; null is passed
// over.
void Surface_Destroyer::operator()(Ov_Drawonable* surface) const
{
    if (surface)
        surface->Destroy();
}

// [SECTION] Making and unmaking

Recording_Surface::Recording_Surface(std::string surface_name, int new_width, int new_height, int new_depth)
    : name(std::move(surface_name))
{
    width = new_width;
    height = new_height;
    depth = new_depth;
    // A surface starts visible; Create and Create_Offscreen set their own value after
    // construction.
    visible = true;
}

Recording_Surface::~Recording_Surface() = default;

Owned_Recording_Surface Recording_Surface::Make(int width, int height, int depth, const std::string& name)
{
    return Owned_Recording_Surface(New(width, height, depth, name));
}

// Hands out a bare pointer that the caller must end with Destroy. Make wraps the same pointer in
// an owner that does so by itself.
Recording_Surface* Recording_Surface::New(int width, int height, int depth, const std::string& name)
{
    return new Recording_Surface(name, width, height, depth);
}

// The child points to its parent, but the parent keeps no list of children, so the caller has to
// destroy the result. The parent must still exist whenever coordinates are translated through the
// child. The two unnamed flags are ignored.
Ov_Drawonable* Recording_Surface::Create(int new_left, int new_top, int new_width, int new_height,
                                         const char* new_title, const char* new_icon_title, bool new_visible,
                                         bool new_iconified, const Ov_Style& background, bool new_save_under,
                                         int new_min_width, int new_min_height, int new_max_width,
                                         int new_max_height, bool new_title_bar, bool, bool,
                                         bool new_clip_by_children, Ov_Drawonable_Event_Handler* handler)
{
    // Without a title the child is named after its parent, so a child of "main" becomes "main
    // child". The depth also comes from the parent.
    auto* child = new Recording_Surface(new_title ? new_title : name + " child", new_width, new_height, depth);
    child->parent = this;
    child->left = new_left;
    child->top = new_top;
    child->title = new_title;
    child->icon_title = new_icon_title;
    child->visible = new_visible;
    child->iconified = new_iconified;
    child->background_style = background;
    child->save_under = new_save_under;
    child->min_width = new_min_width;
    child->min_height = new_min_height;
    child->max_width = new_max_width;
    child->max_height = new_max_height;
    child->title_bar = new_title_bar;
    child->clip_by_children = new_clip_by_children;
    child->event_handler = handler;
    return child;
}

// The object deletes itself, so it must have been made with new and must not be touched after this
// call. A surface on the stack or inside another object would break here.
void Recording_Surface::Destroy()
{
    delete this;
}

Ov_Drawonable* Recording_Surface::Create_Offscreen(int new_width, int new_height, const Ov_Style& background)
{
    auto* buffer = new Recording_Surface(name + " offscreen", new_width, new_height, depth);
    buffer->parent = this;
    buffer->visible = false;
    buffer->background_style = background;
    return buffer;
}

void Recording_Surface::Reparent(Ov_Drawonable* new_parent)
{
    // The cast is not checked at run time: the new parent must be a Recording_Surface or null.
    // Null makes this surface a root, where the walk in Translate_Coordinates stops.
    parent = static_cast<Recording_Surface*>(new_parent);
}

bool Recording_Surface::Inquire_Window_Borders(int& border_left, int& border_top, int& border_right,
                                               int& border_bottom, int& outer_left, int& outer_top)
{
    // There is no frame around the surface, so the outer corner is simply its own position.
    border_left = border_top = border_right = border_bottom = 0;
    outer_left = left;
    outer_top = top;
    return true;
}

void Recording_Surface::Set_Position(int new_left, int new_top)
{
    left = new_left;
    top = new_top;
}

void Recording_Surface::Set_Size(int new_width, int new_height)
{
    width = new_width;
    height = new_height;
}

void Recording_Surface::Set_Max_Size(int new_max_width, int new_max_height)
{
    max_width = new_max_width;
    max_height = new_max_height;
}

void Recording_Surface::Set_Min_Size(int new_min_width, int new_min_height)
{
    min_width = new_min_width;
    min_height = new_min_height;
}

void Recording_Surface::Print(std::ostream& stream) const
{
    stream << "<recording surface " << name << '>';
}

// [SECTION] Records

void Recording_Surface::Record(std::string operation, std::vector<int> numbers, const Ov_Style& line,
                               const Ov_Style& fill)
{
    // Text and font start out empty; Draw_Text fills them in on the entry just added.
    calls.push_back({std::move(operation), std::move(numbers), line, fill, {}, {}});
}

// Returns copies in the order recorded, matched by the exact operation name; an unknown name gives
// an empty list.
std::vector<Drawing_Call> Recording_Surface::Calls_Of(const std::string& operation) const
{
    std::vector<Drawing_Call> matching;
    for (const Drawing_Call& call : calls)
        if (call.operation == operation)
            matching.push_back(call);
    return matching;
}

// [SECTION] Pixels and coordinates

void Recording_Surface::Bitblt(int x, int y, int copy_width, int copy_height, Ov_Drawonable*, int source_x,
                               int source_y, int draw_function)
{
    // The source surface is not part of the record, so a test sees where pixels were copied from
    // but not which surface they came from.
    Record("Bitblt", {x, y, copy_width, copy_height, source_x, source_y, draw_function});
}

void Recording_Surface::Clear_Area(int x, int y, int area_width, int area_height)
{
    Record("Clear_Area", {x, y, area_width, area_height});
}

void Recording_Surface::Translate_Coordinates(int x, int y, Ov_Drawonable* other, int& out_x, int& out_y)
{
    // Surfaces hang at their positions in their parents; a point moves up to the common
    // root and down again.
    auto offset_to_root = [](const Ov_Drawonable* surface, int& dx, int& dy) {
        // The loop ends at the surface without a parent, so a root's own position is never added.
        // A null surface adds nothing, which treats the point as already in root coordinates.
        for (auto* at = static_cast<const Recording_Surface*>(surface); at && at->parent; at = at->parent) {
            dx += at->left;
            dy += at->top;
        }
    };
    int other_x = 0, other_y = 0, own_x = 0, own_y = 0;
    offset_to_root(other, other_x, other_y);
    offset_to_root(this, own_x, own_y);
    // With the other surface at 10,20 and this one at 3,4 in the same root, point 5,5 becomes
    // 5+10-3 = 12 and 5+20-4 = 21.
    out_x = x + other_x - own_x;
    out_y = y + other_y - own_y;
}

// [SECTION] Measuring

void Recording_Surface::Get_Image_Size(const Ov_Image_Array& image, int& image_width, int& image_height)
{
    image.Get_Size(image_width, image_height);
}

bool Recording_Surface::Image_Is_Loaded(const Ov_Image_Array& image)
{
    return image.Is_Valid();
}

int Recording_Surface::Get_Char_Width(const Ov_Font& font, char character)
{
    Screen_Context dc;
    return Ov_Font_Char_Width(dc.Get(), font, character);
}

int Recording_Surface::Get_String_Width(const Ov_Font& font, const char* text, int length)
{
    Screen_Context dc;
    return Ov_Font_String_Width(dc.Get(), font, text, length);
}

void Recording_Surface::Get_String_Extents(const Ov_Font& font, const char* text, int length, int& text_width,
                                           int& ascent, int& descent, int& left_bearing, int& right_bearing)
{
    Screen_Context dc;
    Ov_Font_String_Extents(dc.Get(), font, text, length).Give(text_width, ascent, descent, left_bearing, right_bearing);
}

void Recording_Surface::Get_Font_Properties(const Ov_Font& font, int& max_char_width, int& min_char_width,
                                            int& ascent, int& descent)
{
    Screen_Context dc;
    Ov_Font_Get_Properties(dc.Get(), font).Give(max_char_width, min_char_width, ascent, descent);
}

void Recording_Surface::Get_Polygon_Bounding_Box(const Ov_Point_List&, const Ov_Style&, int& box_left, int& box_top,
                                                 int& box_width, int& box_height)
{
    // The points are not examined: the box is reported as empty at the origin whatever is passed.
    box_left = box_top = box_width = box_height = 0;
}

// [SECTION] Clipping

bool Recording_Surface::Has_Clip() const
{
    return clip.Region() != nullptr;
}

void Recording_Surface::Get_Clip(int& clip_left, int& clip_top, int& clip_width, int& clip_height) const
{
    // Zeros are set first, so the caller has defined values even if the clip has no bounds to
    // give; the result of Get_Bounds is not passed on here.
    clip_left = clip_top = clip_width = clip_height = 0;
    clip.Get_Bounds(clip_left, clip_top, clip_width, clip_height);
}

void Recording_Surface::Clear_Clip()
{
    // The call is noted before the clip changes, and both steps are needed: the record for the
    // test, the change for the queries below. The other clip setters work the same way.
    Record("Clear_Clip", {});
    clip.Clear();
}

void Recording_Surface::Set_Clip_Rect(int clip_left, int clip_top, int clip_width, int clip_height)
{
    Record("Set_Clip_Rect", {clip_left, clip_top, clip_width, clip_height});
    clip.Set(clip_left, clip_top, clip_width, clip_height);
}

void Recording_Surface::Set_Clip_Region(const Ov_Region& region)
{
    Record("Set_Clip_Region", Rectangle_Of(region));
    clip.Set(region);
}

void Recording_Surface::Push_Clip_Rect(int clip_left, int clip_top, int clip_width, int clip_height)
{
    Record("Push_Clip_Rect", {clip_left, clip_top, clip_width, clip_height});
    clip.Push(clip_left, clip_top, clip_width, clip_height);
}

void Recording_Surface::Push_Clip_Region(const Ov_Region& region)
{
    Record("Push_Clip_Region", Rectangle_Of(region));
    clip.Push(region);
}

void Recording_Surface::Pop_Clip()
{
    Record("Pop_Clip", {});
    clip.Pop();
}

// Clip queries leave no record, so asking does not disturb the list a test compares.
bool Recording_Surface::In_Clip_Region(const Ov_Region& region, bool& totally_inside)
{
    return clip.In(region, totally_inside);
}

bool Recording_Surface::In_Clip_Rect(int rect_left, int rect_top, int rect_width, int rect_height,
                                     bool& totally_inside)
{
    return clip.In(rect_left, rect_top, rect_width, rect_height, totally_inside);
}

bool Recording_Surface::In_Clip_Point(int x, int y)
{
    return clip.In(x, y);
}

bool Recording_Surface::Get_Clip_Bounds(int& clip_left, int& clip_top, int& clip_width, int& clip_height)
{
    // With tell_clip_bounds off the clip is not even asked: the answer is false and the four
    // outputs keep what the caller had in them.
    return tell_clip_bounds && clip.Get_Bounds(clip_left, clip_top, clip_width, clip_height);
}

// [SECTION] Drawing

void Recording_Surface::Draw_Arc(const Ov_Style& line_style, const Ov_Style& fill_style, int arc_left, int arc_top,
                                 int arc_width, int arc_height, int start_angle, int sweep_angle, int draw_function,
                                 int fill_kind)
{
    Record("Draw_Arc", {arc_left, arc_top, arc_width, arc_height, start_angle, sweep_angle, draw_function, fill_kind},
           line_style, fill_style);
}

void Recording_Surface::Draw_Image(int x, int y, int image_width, int image_height, const Ov_Image_Array&,
                                   int source_x, int source_y, const Ov_Style& line_style, const Ov_Style& fill_style,
                                   bool draw_monochrome, int draw_function)
{
    // The image itself is not recorded, only its placement. The monochrome flag is stored as 0 or
    // 1, just before the draw function.
    Record("Draw_Image", {x, y, image_width, image_height, source_x, source_y, draw_monochrome, draw_function},
           line_style, fill_style);
}

void Recording_Surface::Draw_Line(const Ov_Style& line_style, int x1, int y1, int x2, int y2, int draw_function)
{
    Record("Draw_Line", {x1, y1, x2, y2, draw_function}, line_style);
}

void Recording_Surface::Draw_Lines(const Ov_Style& line_style, const Ov_Style& fill_style,
                                   const Ov_Point_Array& points, int draw_function)
{
    // Points are flattened in pairs with the draw function last: 1,2 and 3,4 with function 0 give
    // 1, 2, 3, 4, 0. An empty array leaves just the draw function.
    std::vector<int> numbers;
    for (std::int32_t i = 0; i < points.Length(); ++i) {
        int x = 0, y = 0;
        points.Get(i, x, y);
        numbers.push_back(x);
        numbers.push_back(y);
    }
    numbers.push_back(draw_function);
    Record("Draw_Lines", std::move(numbers), line_style, fill_style);
}

void Recording_Surface::Draw_Triangle(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1, int x2,
                                      int y2, int x3, int y3, int draw_function)
{
    Record("Draw_Triangle", {x1, y1, x2, y2, x3, y3, draw_function}, line_style, fill_style);
}

void Recording_Surface::Draw_Quadrilateral(const Ov_Style& line_style, const Ov_Style& fill_style, int x1, int y1,
                                           int x2, int y2, int x3, int y3, int x4, int y4, int draw_function)
{
    Record("Draw_Quadrilateral", {x1, y1, x2, y2, x3, y3, x4, y4, draw_function}, line_style, fill_style);
}

void Recording_Surface::Draw_Rectangle(const Ov_Style& line_style, const Ov_Style& fill_style, int rect_left,
                                       int rect_top, int rect_width, int rect_height, int draw_function)
{
    Record("Draw_Rectangle", {rect_left, rect_top, rect_width, rect_height, draw_function}, line_style, fill_style);
}

void Recording_Surface::Draw_Roundtangle(const Ov_Style& line_style, const Ov_Style& fill_style, int rect_left,
                                         int rect_top, int rect_width, int rect_height, int radius_x, int radius_y,
                                         int draw_function)
{
    Record("Draw_Roundtangle", {rect_left, rect_top, rect_width, rect_height, radius_x, radius_y, draw_function},
           line_style, fill_style);
}

void Recording_Surface::Draw_Text(const Ov_Style& line_style, const char* text, int length, const Ov_Font& font,
                                  int x, int y, int draw_function, const Ov_Style& fill_style, bool invert)
{
    // The length is noted as passed, even if it is zero or negative or the text is null.
    Record("Draw_Text", {x, y, length, draw_function, invert}, line_style, fill_style);
    // Only the given length is copied, so the text needs no terminator: "hello" with length 3 is
    // kept as "hel". These two lines must directly follow Record, since they write to the newest
    // entry.
    calls.back().text = text && length > 0 ? std::string(text, std::size_t(length)) : std::string();
    calls.back().font = font;
}

// [SECTION] Clipboard and input

void Recording_Surface::Put_Clipboard_Text(const char* text)
{
    // Null leaves the earlier clipboard text in place, while an empty string replaces it and still
    // counts as text.
    if (!text)
        return;
    clipboard = text;
    has_clipboard_text = true;
}

std::unique_ptr<char[]> Recording_Surface::Get_Clipboard_Text()
{
    if (!has_clipboard_text)
        return nullptr;
    // The extra byte holds the terminating zero, which the copy below includes. The caller owns
    // the buffer, and later changes to the clipboard don't affect it.
    auto copy = std::make_unique<char[]>(clipboard.size() + 1);
    std::memcpy(copy.get(), clipboard.c_str(), clipboard.size() + 1);
    return copy;
}

void Recording_Surface::Get_Input_Flags(bool& enter_leave, bool& move_events, bool& multi)
{
    enter_leave = want_enter_leave;
    move_events = want_move_events;
    multi = multi_window;
}

}  // namespace ov_test
