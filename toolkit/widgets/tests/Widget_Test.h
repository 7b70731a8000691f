#pragma once

// What the widget tests share. The whole toolkit is started once for the program
// (started_toolkit.cpp), on the headless display; each test makes its windows and objects
// and destroys them again, and gives back the screen's look.

#include <windows.h>
#include <winapi_testing.h>

#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Recording_Surface.h"
#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace widget_test {

// Names a picture case's test after its picture file without ".bmp", for the cases (with a
// `picture`) that INSTANTIATE_TEST_SUITE_P makes.
struct Picture_Case_Name {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.picture;
        return name.substr(0, name.size() - 4);
    }
};

class Widget_Test : public ::testing::Test {
protected:
    Widget_Test() : screen_look(Ov_Screen.Get(Ov_WIDGET_LOOK)) {}
    ~Widget_Test() override
    {
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        Ov_Set_Default_Widget_Look(screen_look);
        Settle();
    }

    // Keeps the object to destroy it at the end of the test; gives it back.
    Ov_Object Kept(Ov_Object object)
    {
        made.push_back(object);
        return object;
    }

    // A kept undo history (an Ov_Multiple_Undo_Object of that name) made the window's
    // UNDO_HANDLER.
    Ov_Object Kept_Undo_Handler(Ov_Object window, const char* name)
    {
        Ov_Object handler = Kept(Ov_Multiple_Undo_Object.Create(name));
        window.Set(Ov_UNDO_HANDLER, handler);
        return handler;
    }

    // The commands of the undo handler's history, newest first.
    static std::vector<Ov_Object> History_Of(const Ov_Object& handler)
    {
        std::vector<Ov_Object> entries;
        Ov_Value_List list(handler.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (list.Start(); !list.Past_Last(); list.Next())
            entries.push_back(Ov_Object(list.Get()));
        return entries;
    }

    // Calls the undo handler's method under the key (Ov_PERFORM_UNDO, Ov_PERFORM_REDO), then
    // lets the windows settle.
    static void Perform(const Ov_Object& handler, Ov_Slot_Key key)
    {
        Ov_Object_Method method = handler.Get(key);
        method(handler);
        Settle();
    }

    // A window of that size at (100, 100) on the screen, shown and painted.
    Ov_Object Shown_Window(const char* name, int width = 200, int height = 150)
    {
        Ov_Object window = Kept(Ov_Window.Create(name));
        window.Set(Ov_LEFT, 100).Set(Ov_TOP, 100).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Screen.Add_Part(window);
        Settle();
        return window;
    }

    // A window object off the screen whose drawing surface is a recording surface of that
    // depth (the window takes it over).
    Ov_Object Window_On_Recording_Surface(const char* name, int depth)
    {
        Ov_Object window = Kept(Ov_Window.Create(name));
        window.Set(Ov_DRAWONABLE, Ov_Drawonable_Pointer(ov_test::Recording_Surface::New(200, 150, depth)));
        return window;
    }

    // Three instances of the prototype: one in a window whose surface has 1 bit per pixel,
    // one in a colour window, one in no window.
    struct Placed_Instances {
        Ov_Object in_monochrome, in_color, in_none;
    };
    Placed_Instances Placed_By_Depth(const Ov_Object& prototype)
    {
        Placed_Instances placed{prototype.Create(), prototype.Create(), Kept(prototype.Create())};
        Window_On_Recording_Surface("monochrome", 1).Add_Part(placed.in_monochrome);
        Window_On_Recording_Surface("color", 24).Add_Part(placed.in_color);
        return placed;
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

    static HWND Handle_Of(const Ov_Object& window)
    {
        return static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
    }

    // Types the key with the modifiers held, as a user would, into the focused window.
    static void Type(BYTE key, std::vector<BYTE> modifiers = {})
    {
        for (BYTE modifier : modifiers)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Inject_Key(key, TRUE);
        Winapi_Inject_Key(key, FALSE);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            Winapi_Inject_Key(*modifier, FALSE);
        Settle();
    }

    static Ov_Widget_Look Screen_Look() { return Ov_Screen.Get(Ov_WIDGET_LOOK); }

private:
    Ov_Widget_Look screen_look;
    std::vector<Ov_Object> made;
};

}  // namespace widget_test
