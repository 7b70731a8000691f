/*
 * Lets window and drawing code be tested by the text of the surface calls it makes. Graphics_Test
 * puts a Fake_Surface under the screen prototype, and the surfaces made from it through Create and
 * Create_Offscreen are recorders as well, all writing to the one surface_log. A test changes
 * slots, calls Update and compares the log, whole or through Lines_Starting. The log is shared by
 * the whole process, so the fixture empties it at the end of its set-up, and Realized_Window
 * empties it again once its window has a surface.
 */
#pragma once

// What the graphics tests share: a drawing surface that records what is asked of it, the
// three root prototypes made on a recording root, a test shape that fills its box with its
// FILL_STYLE, and the update step (demons, invalidations, then every changed window).

#include <windows.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Window.h"
#include "graphics/Ov_Window_Change.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Point_Array.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Event_Handler.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Style.h"

namespace graphics_test {

// Every surface of a test writes one line per operation here: its name, the operation and
// its arguments ("win Clip 10,10,60,60").
inline std::vector<std::string> surface_log;

// The lines of the log that start with the prefix.
inline std::vector<std::string> Lines_Starting(const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start of a line, so this is a
    // prefix test. The lines keep their log order. End a surface name with its space: "win "
    // leaves out the lines of a surface called "window", which "win" would also pick.
    std::vector<std::string> lines;
    for (const std::string& line : surface_log)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

// A surface that draws nothing and records every operation. Its state follows the calls
// made on it, as a platform surface's does; clipping keeps one rectangle.
class Fake_Surface final : public Ov_Drawonable {
public:
    // The geometry, depth and visibility belong to the base class, so they are assigned in the
    // body instead of the initializer list. Inside the body, name means the parameter, which has
    // already been moved from.
    Fake_Surface(std::string name, int new_left, int new_top, int new_width, int new_height, int new_depth = 24)
        : name(std::move(name))
    {
        left = new_left;
        top = new_top;
        width = new_width;
        height = new_height;
        depth = new_depth;
        visible = true;
    }

    // The name of a surface: "offscreen", or its title (the root is "root").
    const std::string& Name() const { return name; }
    Ov_Drawonable_Event_Handler* Handler() const { return handler; }
    Fake_Surface* Parent() const { return parent; }
    bool Has_Clip() const { return has_clip; }

    // The new surface is named after its title, so a window's log lines start with the title it
    // had when its surface was made; a later Set_Title does not rename it. A null title gives an
    // empty name. The unnamed flags are ignored: Ov_Make_Window_Surface passes the two position
    // and size queries there, and a constant false.
    Ov_Drawonable* Create(int l, int t, int w, int h, const char* new_title, const char* new_icon_title,
                          bool new_visible, bool new_iconified, const Ov_Style& background, bool new_save_under,
                          int new_min_width, int new_min_height, int new_max_width, int new_max_height,
                          bool new_title_bar, bool, bool, bool, Ov_Drawonable_Event_Handler* event_handler) override
    {
        auto* child = new Fake_Surface(new_title ? new_title : "", l, t, w, h, depth);
        child->parent = this;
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
        child->handler = event_handler;
        // The line is logged under the parent's name, not the child's. A visible window "Clip"
        // with a title bar, no size limits and the default box of Realized_Window gives "root
        // Create Clip 100,100,200,150 visible=1 title_bar=1 min=1,1 max=0,0".
        std::ostringstream line;
        line << name << " Create " << child->name << " " << l << "," << t << "," << w << "," << h
             << " visible=" << new_visible << " title_bar=" << new_title_bar << " min=" << new_min_width << ","
             << new_min_height << " max=" << new_max_width << "," << new_max_height;
        surface_log.push_back(line.str());
        return child;
    }
    void Destroy() override
    {
        // Logged first, because the name is gone after the delete. No member may be touched once
        // Destroy returns.
        Log("Destroy");
        delete this;
    }
    // The request is logged under the surface that was asked, while the buffer's own operations
    // appear under "offscreen". All buffers share that name, so the log alone does not tell two of
    // them apart. A buffer has no parent and starts without an event handler.
    Ov_Drawonable* Create_Offscreen(int w, int h, const Ov_Style& background) override
    {
        auto* buffer = new Fake_Surface("offscreen", 0, 0, w, h, depth);
        buffer->background_style = background;
        buffer->visible = false;
        Log("Create_Offscreen " + Numbers({w, h}));
        return buffer;
    }
    void Reparent(Ov_Drawonable*) override { Log("Reparent"); }
    // Reports a window without a frame: every border is 0 and the outer corner is the surface's
    // own.
    bool Inquire_Window_Borders(int& l, int& t, int& r, int& b, int& outer_left, int& outer_top) override
    {
        l = t = r = b = 0;
        outer_left = left;
        outer_top = top;
        return true;
    }
    void Raise_Window(Ov_Drawonable* other) override { Log("Raise_Window " + Name_Of(other)); }
    void Lower_Window(Ov_Drawonable* other) override { Log("Lower_Window " + Name_Of(other)); }
    void Set_Iconify(bool new_iconified) override
    {
        iconified = new_iconified;
        Log("Set_Iconify " + std::to_string(new_iconified));
    }
    void Set_Title(const char* new_title) override
    {
        // A null title is logged as "(null)", since appending a null pointer to a std::string is
        // undefined.
        title = new_title;
        Log(std::string("Set_Title ") + (new_title ? new_title : "(null)"));
    }
    void Set_Icon_Title(const char* new_icon_title) override
    {
        icon_title = new_icon_title;
        Log(std::string("Set_Icon_Title ") + (new_icon_title ? new_icon_title : "(null)"));
    }
    void Set_Position(int l, int t) override
    {
        // The state has to follow the call, because the window demons compare slots with it: left
        // at the old values, the same difference would be flagged again. No Configure_Notify is
        // sent from here; a test that wants the window manager's answer calls Report_Configure.
        left = l;
        top = t;
        Log("Set_Position " + Numbers({l, t}));
    }
    void Set_Size(int w, int h) override
    {
        width = w;
        height = h;
        Log("Set_Size " + Numbers({w, h}));
    }
    void Set_Max_Size(int w, int h) override
    {
        max_width = w;
        max_height = h;
        Log("Set_Max_Size " + Numbers({w, h}));
    }
    void Set_Min_Size(int w, int h) override
    {
        min_width = w;
        min_height = h;
        Log("Set_Min_Size " + Numbers({w, h}));
    }
    void Set_Visible(bool new_visible) override
    {
        visible = new_visible;
        Log("Set_Visible " + std::to_string(new_visible));
    }
    void Set_Title_Bar(bool new_title_bar) override
    {
        title_bar = new_title_bar;
        Log("Set_Title_Bar " + std::to_string(new_title_bar));
    }
    void Set_Background(const Ov_Style& background) override
    {
        background_style = background;
        Log("Set_Background");
    }
    void Beep() override { Log("Beep"); }
    // The source must be another Fake_Surface and not null, as it is cast without a test. Copying
    // a 200 by 150 buffer to the corner of "win" logs "win Bitblt 0,0,200,150 from offscreen 0,0".
    // The last argument is not logged.
    void Bitblt(int x, int y, int w, int h, Ov_Drawonable* source, int source_x, int source_y, int) override
    {
        Log("Bitblt " + Numbers({x, y, w, h}) + " from " + static_cast<Fake_Surface*>(source)->name + " " +
            Numbers({source_x, source_y}));
    }
    void Clear_Area(int x, int y, int w, int h) override { Log("Clear " + Numbers({x, y, w, h})); }
    void Flush_Output() override { Log("Flush"); }
    void Translate_Coordinates(int x, int y, Ov_Drawonable*, int& out_x, int& out_y) override
    {
        out_x = x;
        out_y = y;
    }
    // Images measure their own size. Every font measures as one fixed-pitch font: each byte
    // Char_Width wide, Ascent above the baseline and Descent below it.
    static constexpr int Char_Width = 7;
    static constexpr int Ascent = 11;
    static constexpr int Descent = 3;
    void Get_Image_Size(const Ov_Image_Array& image, int& w, int& h) override { image.Get_Size(w, h); }
    bool Image_Is_Loaded(const Ov_Image_Array&) override { return false; }
    int Get_Char_Width(const Ov_Font&, char) override { return Char_Width; }
    int Get_String_Width(const Ov_Font&, const char* text, int length) override
    {
        // Five bytes measure 35. A null text or a length of 0 or less measures 0.
        return text && length > 0 ? Char_Width * length : 0;
    }
    void Get_String_Extents(const Ov_Font& font, const char* text, int length, int& w, int& ascent, int& descent,
                            int& left_bearing, int& right_bearing) override
    {
        // The width comes from Get_String_Width, so both ways of measuring agree: "abc" is 21
        // wide, with ascent 11 and descent 3, which makes 14 in height.
        w = Get_String_Width(font, text, length);
        ascent = Ascent;
        descent = Descent;
        left_bearing = right_bearing = 0;
    }
    void Get_Font_Properties(const Ov_Font&, int& max_width, int& min_width, int& ascent, int& descent) override
    {
        max_width = min_width = Char_Width;
        ascent = Ascent;
        descent = Descent;
    }
    void Get_Polygon_Bounding_Box(const Ov_Point_List&, const Ov_Style&, int&, int&, int&, int&) override {}
    // Drops the saved clips too, so a Pop_Clip after this cannot bring an older clip back. Writes
    // no log line.
    void Clear_Clip() override
    {
        has_clip = false;
        saved_clips.clear();
    }
    // Replaces the current clip without cutting it to the old one, and forgets all pushed clips. A
    // Pop_Clip right after this therefore leaves the surface unclipped.
    void Set_Clip_Rect(int l, int t, int w, int h) override
    {
        has_clip = true;
        clip_left = l;
        clip_top = t;
        clip_width = w;
        clip_height = h;
        saved_clips.clear();
        Log("Clip " + Numbers({l, t, w, h}));
    }
    void Set_Clip_Region(const Ov_Region&) override {}
    // Pushed clips are cut to the clip they save, so that the in-clip tests of groups see
    // the group's box.
    void Push_Clip_Rect(int l, int t, int w, int h) override
    {
        // The state is saved before it is cut, together with has_clip, so that popping the first
        // push on an unclipped surface makes it unclipped again.
        saved_clips.push_back({has_clip, clip_left, clip_top, clip_width, clip_height});
        if (has_clip) {
            // Right and bottom are taken before l and t move, or the far edges would move along
            // with them. With the clip 10,10,60,60, pushing 50,50,40,40 gives right and bottom 70
            // and leaves 50,50,20,20. A rectangle wholly outside ends with a width or height of 0,
            // not a negative one. The log shows the cut rectangle, not the one asked for.
            int right = std::min(l + w, clip_left + clip_width), bottom = std::min(t + h, clip_top + clip_height);
            l = std::max(l, clip_left);
            t = std::max(t, clip_top);
            w = std::max(0, right - l);
            h = std::max(0, bottom - t);
        }
        has_clip = true;
        clip_left = l;
        clip_top = t;
        clip_width = w;
        clip_height = h;
        Log("Push_Clip " + Numbers({l, t, w, h}));
    }
    void Push_Clip_Region(const Ov_Region&) override {}
    void Pop_Clip() override
    {
        // With nothing saved, a pop removes the clip altogether.
        if (saved_clips.empty()) {
            has_clip = false;
        } else {
            Saved_Clip saved = saved_clips.back();
            saved_clips.pop_back();
            has_clip = saved.has_clip;
            clip_left = saved.left;
            clip_top = saved.top;
            clip_width = saved.width;
            clip_height = saved.height;
        }
        Log("Pop_Clip");
    }
    bool In_Clip_Region(const Ov_Region&, bool& totally_inside) override
    {
        // A region counts as inside the clip, but never as totally inside, so no caller is told
        // that it may leave out its own clipping.
        totally_inside = false;
        return true;
    }
    bool In_Clip_Rect(int l, int t, int w, int h, bool& totally_inside) override
    {
        totally_inside = false;
        if (!has_clip)
            return true;
        // The edges are half-open, so boxes that only touch do not overlap. With a clip from 10 to
        // 70, a box starting at 69 is in and one starting at 70 is out.
        return l < clip_left + clip_width && clip_left < l + w && t < clip_top + clip_height && clip_top < t + h;
    }
    bool In_Clip_Point(int, int) override { return true; }
    bool Get_Clip_Bounds(int& l, int& t, int& w, int& h) override
    {
        // The numbers are filled in even without a clip, and are then left over from an earlier
        // one; only the return value tells whether they count.
        l = clip_left;
        t = clip_top;
        w = clip_width;
        h = clip_height;
        return has_clip;
    }
    void Draw_Arc(const Ov_Style&, const Ov_Style&, int l, int t, int w, int h, int start, int sweep, int mode,
                  int kind) override
    {
        Log("Arc " + Numbers({l, t, w, h, start, sweep, mode, kind}));
    }
    void Draw_Image(int x, int y, int w, int h, const Ov_Image_Array&, int source_x, int source_y, const Ov_Style&,
                    const Ov_Style&, bool monochrome, int mode) override
    {
        // The flag is logged as 0 or 1. The image and the styles are left out, so a test cannot
        // tell from this line which image was drawn.
        Log("Image " + Numbers({x, y, w, h, source_x, source_y, monochrome, mode}));
    }
    void Draw_Line(const Ov_Style&, int x1, int y1, int x2, int y2, int mode) override
    {
        Log("Line " + Numbers({x1, y1, x2, y2, mode}));
    }
    void Draw_Lines(const Ov_Style&, const Ov_Style&, const Ov_Point_Array& points, int mode) override
    {
        std::string corners;
        for (std::int32_t i = 0; i < points.Length(); ++i) {
            int x = 0, y = 0;
            points.Get(i, x, y);
            corners += " " + Numbers({x, y});
        }
        Log("Lines" + corners + " " + std::to_string(mode));
    }
    void Draw_Triangle(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int) override {}
    void Draw_Quadrilateral(const Ov_Style&, const Ov_Style&, int, int, int, int, int, int, int, int, int) override {}
    void Draw_Rectangle(const Ov_Style&, const Ov_Style&, int l, int t, int w, int h, int mode) override
    {
        // The mode is named only when it is not 0, as the lines of earlier tests have none.
        Log("Rect " + Numbers({l, t, w, h}) + (mode ? " mode " + std::to_string(mode) : std::string()));
    }
    void Draw_Roundtangle(const Ov_Style&, const Ov_Style&, int l, int t, int w, int h, int rx, int ry,
                          int mode) override
    {
        Log("Roundtangle " + Numbers({l, t, w, h, rx, ry, mode}));
    }
    void Draw_Text(const Ov_Style&, const char* text, int length, const Ov_Font&, int x, int y, int mode,
                   const Ov_Style&, bool invert) override
    {
        // The text is taken by its length and need not end in a null byte. A negative length
        // counts as 0, as it would otherwise turn into a huge unsigned size.
        Log("Text \"" + std::string(text, std::max(0, length)) + "\" " + Numbers({x, y, mode, invert}));
    }
    void Put_Clipboard_Text(const char*) override {}
    std::unique_ptr<char[]> Get_Clipboard_Text() override { return nullptr; }
    void Set_Want_Enter_Leave(bool want) override { Log("Set_Want_Enter_Leave " + std::to_string(want)); }
    void Set_Want_Move_Events(bool want) override { Log("Set_Want_Move_Events " + std::to_string(want)); }
    void Set_Multi_Window(bool multi) override { Log("Set_Multi_Window " + std::to_string(multi)); }
    void Get_Input_Flags(bool& a, bool& b, bool& c) override { a = b = c = false; }
    void Discard_Pending_Events() override {}
    void Set_Event_Handler(Ov_Drawonable_Event_Handler* event_handler) override { handler = event_handler; }
    void Get_Event_Handler(Ov_Drawonable_Event_Handler*& event_handler) override { event_handler = handler; }
    void Set_Cursor(const Ov_Cursor& new_cursor) override
    {
        cursor = new_cursor;
        Log("Set_Cursor");
    }
    Ov_Cursor Get_Cursor() override { return cursor; }
    Ov_Drawonable* Get_Drawonable_At_Cursor() override { return nullptr; }
    void Print(std::ostream& stream) const override { stream << "<surface " << name << ">"; }

    // Makes a report of the window manager reach the handler, as the platform does: the
    // state first, then the notice.
    void Report_Configure(int l, int t, int w, int h)
    {
        // With the state already new, the slots that Configure_Notify sets equal the surface's
        // values, and the window's demons find no difference to send back as a Set_Position or
        // Set_Size. The handler is called without a null test, so use this on surfaces that were
        // created with one.
        left = l;
        top = t;
        width = w;
        height = h;
        handler->Configure_Notify(this, l, t, w, h);
    }

private:
    // Private, so a surface can neither live on the stack nor be deleted from outside: it is made
    // with new and ends through Destroy.
    ~Fake_Surface() override = default;

    void Log(const std::string& what) { surface_log.push_back(name + " " + what); }
    static std::string Name_Of(Ov_Drawonable* surface)
    {
        // Another surface may be missing from a call, as in "win Raise_Window null".
        return surface ? static_cast<Fake_Surface*>(surface)->name : "null";
    }
    static std::string Numbers(std::initializer_list<int> numbers)
    {
        // The comma goes before every number but the first, which finds the text still empty: 10,
        // 10, 60 and 60 give "10,10,60,60".
        std::string text;
        for (int n : numbers)
            text += (text.empty() ? "" : ",") + std::to_string(n);
        return text;
    }

    std::string name;
    // Not owned, and not reset when the parent goes, so child surfaces have to be destroyed first,
    // as Ov_Destroy_Window_Surface does.
    Fake_Surface* parent = nullptr;
    Ov_Drawonable_Event_Handler* handler = nullptr;
    // One entry for each push. When has_clip is false, the surface was unclipped at the time and
    // the numbers mean nothing.
    struct Saved_Clip {
        bool has_clip;
        int left, top, width, height;
    };
    bool has_clip = false;
    int clip_left = 0, clip_top = 0, clip_width = 0, clip_height = 0;
    std::vector<Saved_Clip> saved_clips;
};

// "test_box_draw": fills the box with the object's FILL_STYLE.
inline void Test_Box_Draw(Ov_Object object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    // The offsets shift the object's coordinates to the surface's: LEFT 10 with an offset of 5 is
    // drawn at 15. Mode 0 keeps the mode out of the log line. The log holds no styles, so a
    // changed FILL_STYLE shows only as the same rectangle drawn again.
    surface->Draw_Rectangle(Ov_Null_Style, Ov_Style(object.Get(Ov_FILL_STYLE)), int(object.Get(Ov_LEFT)) + x_offset,
                            int(object.Get(Ov_TOP)) + y_offset, object.Get(Ov_WIDTH), object.Get(Ov_HEIGHT), 0);
}
// Being inline, this is one object for the whole program even when several test sources include
// the header, so its address is the same in all of them.
inline Ov_Draw_Method::Wrapper test_box_draw_wrapper(Test_Box_Draw, "test_box_draw");

// The update step of the main loop.
inline void Update()
{
    Ov_Update_Windows();
}

// Registers the slot names once per process, starts ROOT and makes the standard styles.
inline void Start_Graphics_For_Test()
{
    // Slot names outlast a single test while this runs for each one, so one known name of each set
    // tells whether that set is registered already. The object system and the styles are started
    // anew every time.
    if (!Ov_Slot_Name_Exists("NO_SLOT"))
        Ov_Register_Object_Slot_Keys();
    if (!Ov_Slot_Name_Exists("LEFT"))
        Ov_Register_Graphics_Slot_Keys();
    Ov_Start_Object_System();
    Ov_Make_Graphics_Styles();
}

// The three root prototypes on a recording root surface of 1024 x 768, and Test_Box, a
// graphical object that fills its box with FILL_STYLE (black). Everything is destroyed at
// the end of the test.
class Graphics_Test : public ::testing::Test {
    // Closing the last window stops the main loop; each test starts with it running and
    // leaves it as it found it. Constructed before the fixture's body, destroyed after it.
    ov_test::Scoped_Value<bool> main_loop_running{Ov_Main_Loop_Running, true};

protected:
    Graphics_Test()
    {
        Start_Graphics_For_Test();
        // Made with new because Destroy ends in deleting the surface. The fixture keeps only a
        // plain pointer and never deletes it itself.
        root = new Fake_Surface("root", 0, 0, 1024, 768);
        Ov_Make_Screen_Prototype(root);
        Ov_Make_Window_Prototype(white);
        Ov_Make_Graphical_Object_Prototype();
        // Needs the graphical object prototype made just before, from which it is created.
        test_box = Ov_Graphical_Object.Create("Test_Box");
        test_box.Set(Ov_DRAW_METHOD, Ov_Draw_Method(&test_box_draw_wrapper, Test_Box_Draw));
        test_box.Add(Ov_FILL_STYLE, black.To_Wrapper());
        // Comes last, so that nothing the set-up asked of the root shows in a test's log.
        surface_log.clear();
    }
    ~Graphics_Test() override
    {
        // Windows go before the screen, whose root surface their surfaces hang from.
        for (Ov_Object* object : {&test_box, &Ov_Window, &Ov_Graphical_Object, &Ov_Screen}) {
            // A prototype that the test has already destroyed is skipped. The test box goes before
            // the prototype it was created from, and each handle is emptied so that none outlives
            // its object into the next test.
            Ov_Object doomed = *object;
            if (doomed.Is_Valid())
                doomed.Destroy();
            *object = Ov_Object();
        }
    }

    // A window on the screen, realized, with the log emptied.
    Ov_Object Realized_Window(const char* title, int l = 100, int t = 100, int w = 200, int h = 150)
    {
        Ov_Object window = Ov_Window.Create(title);
        // All slots are set before the window is placed, so the surface is created with its final
        // title and box instead of being moved afterwards. The title is also the name to look for
        // in the log.
        window.Set(Ov_TITLE, title).Set(Ov_LEFT, l).Set(Ov_TOP, t).Set(Ov_WIDTH, w).Set(Ov_HEIGHT, h);
        Ov_Screen.Add_Part(window);
        Update();
        surface_log.clear();
        return window;
    }

    // A test box of that geometry, a part of the owner.
    Ov_Object Box_In(const Ov_Object& owner, int l, int t, int w = 20, int h = 20)
    {
        Ov_Object box = test_box.Create();
        box.Set(Ov_LEFT, l).Set(Ov_TOP, t).Set(Ov_WIDTH, w).Set(Ov_HEIGHT, h);
        // No Update here: a test can add several boxes and have them drawn by one update. Add_Part
        // is called on a copy of the const handle, which stands for the same object.
        Ov_Object(owner).Add_Part(box);
        return box;
    }

    static Fake_Surface* Surface_Of(const Ov_Object& window)
    {
        // The cast holds because every window surface of a test descends from the recording root.
        // A window without a surface gives null.
        return static_cast<Fake_Surface*>(Ov_Window_Surface_Of(window));
    }

    Fake_Surface* root = nullptr;
    // Member initializers run before the constructor's body, so both styles exist when the set-up
    // uses white for the window prototype and black for the test box.
    Ov_Style white{1.0, 1.0, 1.0};
    Ov_Style black{0.0, 0.0, 0.0};
    Ov_Object test_box;
};

}  // namespace graphics_test
