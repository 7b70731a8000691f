#pragma once

// The whole editor as the program starts it, on the headless window system with a screen of
// the test's size (1024 by 768 unless the test says otherwise) and a manual clock that the
// input moves, taken down at the test's end. Input goes in as the user gives it, at screen
// points, each event delivered and the screen updated.

#include <gtest/gtest.h>
#include <windows.h>
#include <winapi_testing.h>

#include <optional>
#include <string>

#include "Interaction_Scene.h"
#include "Scoped_Value.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "shell/Editor_Start_Up.h"
#include "widgets/Ov_Pop_Up_Menus.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace program_test {

// The screen object takes the display's size when the toolkit starts; a test of another
// size sets both for its scope.
class Scoped_Screen {
public:
    Scoped_Screen(int width, int height)
        : display(width, height),
          old_width(int(Ov_Screen.Get(Ov_WIDTH))),
          old_height(int(Ov_Screen.Get(Ov_HEIGHT)))
    {
        Ov_Screen.Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
    }
    ~Scoped_Screen() { Ov_Screen.Set(Ov_WIDTH, old_width).Set(Ov_HEIGHT, old_height); }
    Scoped_Screen(const Scoped_Screen&) = delete;
    Scoped_Screen& operator=(const Scoped_Screen&) = delete;

private:
    ov_test::Scoped_Screen_Size display;
    int old_width, old_height;
};

inline HWND Handle(const Ov_Object& window)
{
    Ov_Drawonable* surface = window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
    return surface ? static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle() : nullptr;
}

// Where the user points: a point in a window's client area.
struct Spot {
    HWND window;
    POINT at;
};
// The middle of the object in its window.
inline Spot Middle_Of(const Ov_Object& object)
{
    Ov_Object window = object.Get_Object(Ov_WINDOW);
    int x = 0, y = 0;
    EXPECT_TRUE(Ov_Translate_Coordinates(object.Get_Owner(),
                                         int(object.Get(Ov_LEFT)) + int(object.Get(Ov_WIDTH)) / 2,
                                         int(object.Get(Ov_TOP)) + int(object.Get(Ov_HEIGHT)) / 2, window, x, y));
    return {Handle(window), {x, y}};
}

class Program_Test : public ::testing::Test {
protected:
    ~Program_Test() override
    {
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        for (BYTE key : {VK_CONTROL, VK_SHIFT})
            if (GetKeyState(key) < 0)
                Winapi_Inject_Key(key, FALSE);
        Settle();
        if (started)
            stop_kelvo_editor(editor);
        Settle();
        Ov_Main_Loop_Running = true;
    }

    void SetUp() override { Start(1024, 768); }

    void Start(int screen_width, int screen_height)
    {
        screen.emplace(screen_width, screen_height);
        editor = start_kelvo_editor();
        started = true;
        Settle();
    }

    static void Settle() { ov_scene::Interaction_Scene::Settle(); }

    // The point of the drawing area in its window.
    Spot In_Drawing(POINT point) const
    {
        Ov_Object window = editor.drawing_area.Get_Object(Ov_WINDOW);
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(editor.drawing_area, point.x, point.y, window, x, y));
        return {Handle(window), {x, y}};
    }

    // The mouse as the user drives it; `settle` false leaves the event queued.
    static void Press_At(Spot spot)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, TRUE, spot.at.x, spot.at.y);
        Settle();
    }
    static void Move_To(Spot spot)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Settle();
    }
    static void Release_At(Spot spot, bool settle = true)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(spot.window, spot.at.x, spot.at.y);
        Winapi_Inject_Mouse_Button_In(spot.window, VK_LBUTTON, FALSE, spot.at.x, spot.at.y);
        if (settle)
            Settle();
    }
    static void Click(const Ov_Object& object)
    {
        const Spot spot = Middle_Of(object);
        Press_At(spot);
        Release_At(spot);
    }
    static void Drag(Spot from, Spot to)
    {
        Press_At(from);
        Move_To({from.window, {(from.at.x + to.at.x) / 2, (from.at.y + to.at.y) / 2}});
        Move_To(to);
        Release_At(to);
    }
    // Control and the key, as the user types it.
    static void Control_Key(BYTE key, bool settle = true)
    {
        Winapi_Inject_Key(VK_CONTROL, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        Winapi_Inject_Key(VK_CONTROL, FALSE);
        if (settle)
            Settle();
    }

    // [SECTION] The menu bar

    Ov_Object Bar_Item(int rank) const { return Item(editor.menubar, rank); }
    static Ov_Object Item(const Ov_Object& panel, int rank)
    {
        return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }
    Ov_Object Menu_Item(int bar_rank, int rank) const
    {
        return Item(Ov_Pop_Up_Menu_Of(Bar_Item(bar_rank).Get_Object(Ov_SUB_MENU)), rank);
    }
    // Press on the menu, drag to its entry and release there.
    void Choose(int bar_rank, int rank, bool settle = true)
    {
        Press_At(Middle_Of(Bar_Item(bar_rank)));
        Move_To(Middle_Of(Menu_Item(bar_rank, rank)));
        Release_At(Middle_Of(Menu_Item(bar_rank, rank)), settle);
    }

    std::string Title() const { return editor.main_window.Get(Ov_TITLE).As_Text(); }

    ov_test::Scoped_Manual_Clock clock{100000};
    std::optional<Scoped_Screen> screen;
    Kelvo_Editor editor;
    bool started = false;
};

}  // namespace program_test
