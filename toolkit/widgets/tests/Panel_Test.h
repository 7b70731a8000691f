#pragma once

// What the tests of panels and menus share: a shown window with an undo history, panels
// made from a list of items, and the mouse driven as a user drives it, at points of objects
// translated to the screen.

#include <initializer_list>
#include <vector>

#include "Widget_Test.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Button_Widgets.h"

namespace widget_test {

class Panel_Test : public Widget_Test {
protected:
    Panel_Test()
    {
        window = Shown_Window("panels", 320, 260);
        handler = Kept_Undo_Handler(window, "panels_history");
    }

    static Ov_Value List_Of(std::initializer_list<Ov_Value> values)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Value& value : values)
            list.Add(value);
        return Ov_Value(list.To_Wrapper());
    }

    // The values of a list, in order; none for anything else.
    static std::vector<Ov_Value> Values_In(const Ov_Value& value)
    {
        std::vector<Ov_Value> values;
        if (!Ov_Value_List::Holds_Type(value))
            return values;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            values.push_back(list.Get());
        return values;
    }

    // A command labelled with the text, kept for the test.
    Ov_Object Command(const char* label)
    {
        Ov_Object command = Kept(Ov_Command.Create(label));
        command.Set(Ov_LABEL, label);
        return command;
    }

    // An instance of the panel prototype at (left, top) of the window, with the items.
    Ov_Object Panel(const Ov_Object& prototype, std::initializer_list<Ov_Value> items, int left = 20, int top = 20,
                    const char* name = "panel")
    {
        Ov_Object panel = prototype.Create(name);
        panel.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_ITEMS, List_Of(items));
        window.Add_Part(panel);
        Settle();
        return panel;
    }

    static Ov_Object Item(const Ov_Object& panel, int rank)
    {
        return Ov_Object(Ov_Value_List(panel.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(rank));
    }

    // The point of the object (in its own system) on the screen.
    static POINT On_Screen(const Ov_Object& object, int x, int y)
    {
        int screen_x = 0, screen_y = 0;
        EXPECT_TRUE(Ov_Translate_Coordinates(object, x, y, Ov_Screen, screen_x, screen_y));
        return POINT{screen_x, screen_y};
    }
    // The middle of the object on the screen.
    static POINT Middle_Of(const Ov_Object& object)
    {
        return On_Screen(object, int(object.Get(Ov_WIDTH)) / 2, int(object.Get(Ov_HEIGHT)) / 2);
    }

    // The mouse as a user drives it: a press, moves and a release at screen points, each a
    // moment after the last, with the modifier keys given held down during the press.
    static void Press_At(POINT point, std::vector<BYTE> modifiers = {})
    {
        for (BYTE modifier : modifiers)
            Winapi_Inject_Key(modifier, TRUE);
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Move(point.x, point.y);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, TRUE, point.x, point.y);
        Settle();
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            Winapi_Inject_Key(*modifier, FALSE);
        Settle();
    }
    static void Move_To(POINT point)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move(point.x, point.y);
        Settle();
    }
    static void Release_At(POINT point)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move(point.x, point.y);
        Winapi_Inject_Mouse_Button(VK_LBUTTON, FALSE, point.x, point.y);
        Settle();
    }
    static void Click(const Ov_Object& object, std::vector<BYTE> modifiers = {})
    {
        POINT point = Middle_Of(object);
        Press_At(point, modifiers);
        Release_At(point);
    }

    // The undo history, newest first.
    std::vector<Ov_Object> History() const { return History_Of(handler); }
    void Undo() { Perform(handler, Ov_PERFORM_UNDO); }

    ov_test::Scoped_Manual_Clock clock{300000};
    Ov_Object window;
    Ov_Object handler;
};

}  // namespace widget_test
