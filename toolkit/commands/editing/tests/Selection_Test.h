#pragma once

// What the selection tests share: a 300 x 200 window on the headless display whose top
// group holds, on a grey background, the group G at (0, 0) and over it the selection widget
// W operating on G. Pointer input goes through the window system as a user gives it.

#include <windows.h>
#include <winapi_testing.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Style.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace selection_test {

inline constexpr int Window_Width = 300;
inline constexpr int Window_Height = 200;
inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);

class Selection_Test : public ::testing::Test {
protected:
    Selection_Test()
    {
        window = Ov_Window.Create("selection_window");
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
        top = Ov_Group.Create("top_group");
        top.Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
        Ov_Object background = Ov_Rectangle.Create("background");
        background.Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
        background.Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper()).Set(Ov_FILL_STYLE, Ov_Style(0.5, 0.5, 0.5).To_Wrapper());
        group = Ov_Group.Create("G");
        group.Set(Ov_WIDTH, Window_Width).Set(Ov_HEIGHT, Window_Height);
        widget = Ov_Selection_Widget.Create("W");
        widget.Set(Ov_OPERATES_ON, group);
        top.Add_Part(background).Add_Part(group).Add_Part(widget);
        window.Add_Part(top);
        Ov_Screen.Add_Part(window);
        Settle();
    }
    ~Selection_Test() override
    {
        if (window.Is_Valid())
            window.Destroy();
        Settle();
    }

    // [SECTION] Objects

    Ov_Object Rectangle_In(const Ov_Object& owner, const char* name, int left, int top_, int width, int height)
    {
        Ov_Object rectangle = Ov_Rectangle.Create(name);
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top_).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(rectangle);
        return rectangle;
    }
    Ov_Object Rectangle(const char* name, int left, int top_, int width, int height)
    {
        return Rectangle_In(group, name, left, top_, width, height);
    }
    Ov_Object Line(const char* name, int x1, int y1, int x2, int y2)
    {
        Ov_Object line = Ov_Line.Create(name);
        line.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
        group.Add_Part(line);
        return line;
    }

    // [SECTION] The selection

    static Ov_Value_List List_Of(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value(object.To_Wrapper()));
        return list;
    }
    static Ov_Value Value_Of(std::initializer_list<Ov_Object> objects)
    {
        return Ov_Value(List_Of(objects).To_Wrapper());
    }
    // The objects of a value holding a list, by name ("<a>" for a), and "not a list" otherwise.
    static std::vector<std::string> Names_In(const Ov_Value& value)
    {
        if (!Ov_Value_List::Holds_Type(value))
            return {"not a list"};
        std::vector<std::string> names;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next()) {
            Ov_Object object;
            object = list.Get();
            names.push_back(object.Is_Valid() && object.Get_Name() ? object.Get_Name() : "?");
        }
        return names;
    }
    std::vector<std::string> Selected() const { return Names_In(widget.Get(Ov_VALUE)); }
    void Select(std::initializer_list<Ov_Object> objects)
    {
        widget.Set(Ov_VALUE, Value_Of(objects));
        Settle();
    }

    // The entries of the undo handler's history, newest first.
    static std::vector<Ov_Object> History_Of(const Ov_Object& handler)
    {
        std::vector<Ov_Object> entries;
        Ov_Value_List list(handler.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (list.Start(); !list.Past_Last(); list.Next()) {
            Ov_Object entry;
            entry = list.Get();
            entries.push_back(entry);
        }
        return entries;
    }
    // Calls the handler's method of the key (PERFORM_UNDO, PERFORM_REDO) and settles.
    static void Call_Handler(const Ov_Object& handler, Ov_Slot_Key key)
    {
        Ov_Object_Method method = handler.Get(key);
        method(handler);
        Settle();
    }

    Ov_Object Part(Ov_Slot_Key key) const { return widget.Get_Object(key); }
    // The handle sets of the map, in its order.
    std::vector<Ov_Object> Handle_Sets() const
    {
        std::vector<Ov_Object> sets;
        Ov_Value_List parts(Part(Ov_FEEDBACK_OBJECT).Get(Ov_GRAPHICAL_PARTS));
        for (parts.Start(); !parts.Past_Last(); parts.Next()) {
            Ov_Object set;
            set = parts.Get();
            sets.push_back(set);
        }
        return sets;
    }

    // [SECTION] Input as the user gives it, each event delivered and the screen updated

    HWND Handle() const { return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle(); }

    // A press, a second after the last input so that it makes no double click.
    void Press(int x, int y)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, TRUE, x, y);
        Settle();
    }
    void Move(int x, int y)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(Handle(), x, y);
        Settle();
    }
    void Release(int x, int y)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, FALSE, x, y);
        Settle();
    }
    void Hold_Shift(bool down)
    {
        Winapi_Inject_Key(VK_SHIFT, down ? TRUE : FALSE);
        Settle();
    }
    // A press and release at one place, with shift held when asked.
    void Click(int x, int y, bool shift = false)
    {
        if (shift)
            Hold_Shift(true);
        Press(x, y);
        Release(x, y);
        if (shift)
            Hold_Shift(false);
    }
    // A press at one place, moves to another and a release there.
    void Drag(int from_x, int from_y, int to_x, int to_y, bool shift = false)
    {
        if (shift)
            Hold_Shift(true);
        Press(from_x, from_y);
        Move((from_x + to_x) / 2, (from_y + to_y) / 2);
        Move(to_x, to_y);
        Release(to_x, to_y);
        if (shift)
            Hold_Shift(false);
    }

    // A key pressed and released, with shift or control held when asked.
    void Key(BYTE key, BYTE modifier = 0)
    {
        if (modifier)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        if (modifier)
            Winapi_Inject_Key(modifier, FALSE);
        Settle();
    }

    // Delivers what the window system has queued and brings the windows up to date, until
    // nothing is left.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round) {
            Ov_Dispatch_Pending_Events();
            Ov_Update_Windows();
        }
    }

    // [SECTION] Pixels

    COLORREF Pixel(int x, int y) const
    {
        COLORREF color = 0;
        EXPECT_TRUE(Winapi_Display_Pixel(Handle(), x, y, &color)) << "no pixel at " << x << ", " << y;
        return color;
    }
    // The pixels of the box whose colour is not the given one, as "(x,y)" texts.
    std::vector<std::string> Pixels_Unlike(int left, int top_, int width, int height, COLORREF color) const
    {
        std::vector<std::string> unlike;
        for (int y = top_; y < top_ + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (Pixel(x, y) != color)
                    unlike.push_back("(" + std::to_string(x) + "," + std::to_string(y) + ")");
        return unlike;
    }
    // The 9 x 9 handle at (left, top): a white outline around a square of the colour.
    void Expect_Handle(int left, int top_, COLORREF inside) const
    {
        SCOPED_TRACE("handle at " + std::to_string(left) + ", " + std::to_string(top_));
        EXPECT_THAT(Pixels_Unlike(left + 1, top_ + 1, 7, 7, inside), ::testing::IsEmpty());
        const int outline[4][4] = {{left, top_, 9, 1}, {left, top_ + 8, 9, 1}, {left, top_, 1, 9}, {left + 8, top_, 1, 9}};
        for (const auto& side : outline)
            EXPECT_THAT(Pixels_Unlike(side[0], side[1], side[2], side[3], White), ::testing::IsEmpty());
    }
    // The background's colour, read where nothing else is drawn.
    COLORREF Background() const { return Pixel(Window_Width - 2, Window_Height - 2); }

    ov_test::Scoped_Manual_Clock clock{400000};
    Ov_Object window, top, group, widget;
};

}  // namespace selection_test
