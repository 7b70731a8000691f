#pragma once

// What the tests of the palettes and the tool panel share: the shell test's menu bar, history
// and selection, a behaviour control (DIALOG_NAME 0) on the menu bar, and a window on the
// headless screen that keeps its commands in that history, into which the test puts the
// panels it clicks; presses go through the window system as a user gives them.

#include <windows.h>
#include <winapi_testing.h>

#include <string>

#include "Interaction_Scene.h"
#include "Shell_Test.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Window_Surface.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace shell_test {

class Panel_Test : public Shell_Test {
protected:
    Panel_Test()
    {
        control = Keep(ROOT.Create("panel test behaviour control"));
        control.Add(DIALOG_NAME, 0);
        menubar.Add(BEHAVIOR_CONTROL, control).Add(PAUSE_FLASH, false);
        screen_window = Keep(Ov_Window.Create("panel test window"));
        screen_window.Set(Ov_LEFT, 20).Set(Ov_TOP, 40).Set(Ov_WIDTH, 700).Set(Ov_HEIGHT, 300);
        screen_window.Set(Ov_UNDO_HANDLER, history);
        Ov_Screen.Add_Part(screen_window);
        Settle();
    }
    ~Panel_Test() override
    {
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        Settle();
        screen_window.Destroy();
        Settle();
    }

    static void Settle() { ov_scene::Interaction_Scene::Settle(); }

    // Puts the panel into the window at the point.
    void Show(Ov_Object panel, int left, int top)
    {
        panel.Set(Ov_LEFT, left).Set(Ov_TOP, top);
        screen_window.Add_Part(panel);
        Settle();
    }

    // Clicks the middle of the object (shown in the window).
    void Click(const Ov_Object& object)
    {
        Settle();
        int x = 0, y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(object, 0, 0, screen_window, x, y));
        x += int(object.Get(Ov_WIDTH)) / 2;
        y += int(object.Get(Ov_HEIGHT)) / 2;
        HWND handle = Handle();
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, TRUE, x, y);
        Settle();
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(handle, VK_LBUTTON, FALSE, x, y);
        Settle();
    }

    HWND Handle() const { return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(screen_window))->Window_Handle(); }

    // The buttons of a panel, in the order of its ITEMS.
    static std::vector<Ov_Object> Buttons(const Ov_Object& panel) { return Objects_Of(panel.Get(Ov_GRAPHICAL_PARTS)); }

    static std::string Name_Of(const Ov_Object& object)
    {
        return object.Is_Valid() && object.Get_Name() ? object.Get_Name() : "";
    }

    // The button of the panel whose item has the name.
    static Ov_Object Button_Named(const Ov_Object& panel, const std::string& name)
    {
        std::vector<Ov_Object> items = Objects_Of(panel.Get(Ov_ITEMS));
        std::vector<Ov_Object> buttons = Buttons(panel);
        for (size_t index = 0; index < items.size() && index < buttons.size(); ++index)
            if (Name_Of(items[index]) == name)
                return buttons[index];
        return Ov_Object();
    }

    // The names of the panel's items whose buttons show them chosen.
    static std::vector<std::string> Highlighted(const Ov_Object& panel)
    {
        std::vector<std::string> names;
        std::vector<Ov_Object> items = Objects_Of(panel.Get(Ov_ITEMS));
        std::vector<Ov_Object> buttons = Buttons(panel);
        for (size_t index = 0; index < items.size() && index < buttons.size(); ++index)
            if (bool(buttons[index].Get(Ov_SELECTED)))
                names.push_back(Name_Of(items[index]));
        return names;
    }

    ov_test::Scoped_Manual_Clock clock{100000};
    Ov_Object control, screen_window;
};

}  // namespace shell_test
