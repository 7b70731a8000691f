#pragma once

// What the tests of scroll bars and scrolling groups share: a shown window with an undo
// history, the manual clock, the mouse worked by injected input and time moved by passes
// of the main loop, and the history and recorded drawing looked at.

#include <ostream>
#include <string>
#include <vector>

#include "Widget_Test.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Scroll_Widgets.h"

namespace widget_test {

// A box: left, top, width, height.
struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};
inline void PrintTo(const Box& box, std::ostream* stream)
{
    *stream << "(" << box.left << ", " << box.top << ", " << box.width << ", " << box.height << ")";
}

class Scroll_Test : public Widget_Test {
protected:
    static constexpr DWORD Start_Time = 200000;

    Scroll_Test()
    {
        Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
        window = Shown_Window("scrolling", 300, 260);
        handler = Kept(Ov_Multiple_Undo_Object.Create("scroll_history"));
        window.Set(Ov_UNDO_HANDLER, handler);
    }

    // An instance of the prototype in the window at (left, top), in the look.
    Ov_Object Placed(const Ov_Object& prototype, Ov_Widget_Look look, int left = 20, int top = 20)
    {
        Ov_Object widget = prototype.Create();
        widget.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDGET_LOOK, Ov_Value(look));
        window.Add_Part(widget);
        Settle();
        return widget;
    }

    // The mouse, in the window's coordinates.
    void Press(int x, int y)
    {
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, x, y);
        Settle();
    }
    void Move(int x, int y)
    {
        Winapi_Inject_Mouse_Move_In(Handle_Of(window), x, y);
        Settle();
    }
    void Release(int x, int y)
    {
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, x, y);
        Settle();
    }
    // The abort key of interactors, control-g.
    void Type_Abort_Key() { Type('G', {VK_CONTROL}); }

    // Moves the clock on by the milliseconds, in passes of the main loop 10 ms apart.
    void Wait(DWORD milliseconds)
    {
        for (DWORD passed = 0; passed < milliseconds; passed += 10) {
            now += 10;
            Winapi_Use_Manual_Clock(now);
            Ov_Handle_Events_Once(false);
        }
    }

    // Whether any toolkit timer is left.
    static bool No_Timer_Left() { return Ov_Fire_Timers().Get_Milliseconds() == 0; }

    // The entries of the window's history, newest first.
    std::vector<Ov_Object> History() const
    {
        std::vector<Ov_Object> entries;
        Ov_Value_List list(handler.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (list.Start(); !list.Past_Last(); list.Next())
            entries.push_back(Ov_Object(list.Get()));
        return entries;
    }
    void Call_Handler(Ov_Slot_Key key)
    {
        Ov_Object_Method method = handler.Get(key);
        method(handler);
        Settle();
    }
    void Undo() { Call_Handler(Ov_PERFORM_UNDO); }
    void Redo() { Call_Handler(Ov_PERFORM_REDO); }

    static int Int(const Ov_Object& object, Ov_Slot_Key key) { return int(object.Get(key)); }
    static Box Box_Of(const Ov_Object& object)
    {
        return {Int(object, Ov_LEFT), Int(object, Ov_TOP), Int(object, Ov_WIDTH), Int(object, Ov_HEIGHT)};
    }

    DWORD now = Start_Time;
    ov_test::Scoped_Manual_Clock clock{Start_Time};
    Ov_Object window;
    Ov_Object handler;
};

}  // namespace widget_test
