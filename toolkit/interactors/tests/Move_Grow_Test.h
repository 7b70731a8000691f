#pragma once

// What the move/grow tests share: the toolkit's prototypes (groups, lines, commands,
// interactors, move/grow) on the headless window system, so that the mouse is a real pointer
// and the window under it the one it is over; windows with an undo handler that keeps a copy
// of every command registered, as an undo history does; and a mouse that presses, drags and
// releases through the window system.

#include <windows.h>
#include <winapi_testing.h>

#include <string>
#include <vector>

#include "Interactor_Test.h"
#include "Winapi_Test_State.h"
#include "graphics/Ov_Shape_Prototypes.h"
#include "graphics/tests/Real_Surface_Test.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Move_Grow_Command.h"
#include "interactors/Ov_Move_Grow_Interactor.h"

namespace move_grow_test {

using namespace interactor_test;

// Copies of the commands registered, oldest first; each registration also logs
// "register <command>" into the actions.
inline std::vector<Ov_Object> history;

inline bool Keeping_Register(Ov_Object, Ov_Object command)
{
    actions.push_back("register " + Name_Of(command));
    history.push_back(command.Copy_Without_Constraints());
    return true;
}
inline Ov_Register_Command_Method::Wrapper keeping_register_wrapper(Keeping_Register, "test_keeping_register");

// Each coordinate of an object's box, or of a line's ends.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
inline std::ostream& operator<<(std::ostream& stream, const Box& box)
{
    return stream << "(" << box.left << "," << box.top << "," << box.width << "," << box.height << ")";
}
inline Box Box_Of(const Ov_Object& object)
{
    return {object.Get(Ov_LEFT), object.Get(Ov_TOP), object.Get(Ov_WIDTH), object.Get(Ov_HEIGHT)};
}
inline Box Ends_Of(const Ov_Object& line)
{
    return {line.Get(Ov_X1), line.Get(Ov_Y1), line.Get(Ov_X2), line.Get(Ov_Y2)};
}
inline Box Numbers_Of(const Ov_Inter_Location& location)
{
    Box box{};
    location.Get_Points(box.left, box.top, box.width, box.height);
    return box;
}

// A running where-test: inside while the mouse is left of x = 200 in the window.
inline Ov_Object Left_Part(Ov_Object, Ov_Object, Ov_Object window, int x, int)
{
    return x < 200 ? window : Ov_Object();
}
inline Ov_Where_Method::Wrapper left_part_wrapper(Left_Part, "test_left_part");

class Move_Grow_Test : public graphics_test::Real_Surface_Test {
    // The connections to the layers below, put back as they were found.
    ov_test::Scoped_Value<Ov_Window_Input_Procedure*> input_dispatch{Ov_Window_Input_Dispatch};
    ov_test::Scoped_Value<Ov_Trace_Test_Procedure*> command_trace_test{Ov_Command_Trace_Test};
    ov_test::Scoped_Value<Ov_Window_Inter_List_Release_Procedure*> inter_list_release{Ov_Window_Inter_List_Release};
    // The prototypes made here besides the graphics test's, put back as they were found.
    ov_test::Scoped_Value<Ov_Object> line_prototype{Ov_Line};
    ov_test::Scoped_Value<Ov_Object> move_grow_prototype{Ov_Move_Grow_Interactor};
    ov_test::Scoped_Value<Ov_Object> move_grow_command_prototype{Ov_Move_Grow_Command_Prototype};

protected:
    Move_Grow_Test()
    {
        graphics_test::Make_Group_Prototypes();
        Ov_Make_Line_Prototype();
        Start_Interactors_For_Test();
        Ov_Make_Command_Prototypes();
        Ov_Make_Inter_Global_List();
        Ov_Make_Interactor_Prototype();
        Ov_Connect_Interactors();
        Inter_Move_Grow_Initialize();
        handler = Ov_Undo_Handler.Create("handler");
        handler.Set(Ov_REGISTER_COMMAND, Ov_Value(&keeping_register_wrapper));
        actions.clear();
        history.clear();
    }
    ~Move_Grow_Test() override
    {
        history.clear();
        // The windows go first, while their interactor lists are still released with them.
        for (Ov_Object& window : windows)
            if (window.Is_Valid())
                window.Destroy();
        // The move/grow prototypes go with Ov_Interactor and Ov_Command.
        Inter_Basics_Cleanup();
        Ov_Line.Destroy();
        graphics_test::Destroy_Group_Prototypes();
    }

    // A shown top-level window whose client area is at (left, top) of the screen, with the
    // keeping undo handler.
    Ov_Object Window_At(const char* name, int left, int top, int width = 300, int height = 200)
    {
        Ov_Object window = Ov_Window.Create(name);
        window.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        window.Set(Ov_UNDO_HANDLER, handler);
        Ov_Screen.Add_Part(window);
        windows.push_back(window);
        Settle();
        return window;
    }

    Ov_Object Named_Box(const Ov_Object& owner, const char* name, int left, int top, int width = 20, int height = 20)
    {
        Ov_Object part = Box_In(owner, left, top, width, height);
        part.Set_Name(name);
        return part;
    }

    Ov_Object Group_In(const Ov_Object& owner, const char* name, int left, int top, int width, int height)
    {
        Ov_Object group = Ov_Group.Create(name);
        group.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object(owner).Add_Part(group);
        return group;
    }

    // A move/grow interactor on the owner: it starts on the part of the owner pressed.
    Ov_Object Mover_On(const Ov_Object& owner, const char* name = "mover")
    {
        Ov_Object mover = Ov_Move_Grow_Interactor.Create(name);
        Ov_Object(owner).Add_Part(mover);
        Settle();
        return mover;
    }

    // The left button pressed, the pointer moved and the button released, at points in the
    // window's client area. Each press comes a second after the last event, so that no two
    // presses make a double click.
    void Press(const Ov_Object& window, int x, int y)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, x, y);
        Settle();
    }
    void Move(const Ov_Object& window, int x, int y)
    {
        Winapi_Inject_Mouse_Move_In(Handle_Of(window), x, y);
        Settle();
    }
    void Release(const Ov_Object& window, int x, int y)
    {
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, x, y);
        Settle();
    }
    void Drag(const Ov_Object& window, int from_x, int from_y, int to_x, int to_y)
    {
        Press(window, from_x, from_y);
        Move(window, to_x, to_y);
        Release(window, to_x, to_y);
    }

    static int Beeps() { return Winapi_Beep_Count(); }

    // Presses a second apart never make a double click.
    ov_test::Scoped_Manual_Clock clock{100000};
    Ov_Object handler;
    std::vector<Ov_Object> windows;
};

}  // namespace move_grow_test
