#pragma once

// What the tests of choice interactors and their command share: a window with an undo
// handler that logs what it registers, and a group holding three boxes a, b and c side by
// side, chosen among by a choice interactor on the group.

#include <initializer_list>
#include <string>
#include <vector>

#include "Interactor_Test.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Choice.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "objects/Ov_Value_List.h"

namespace interactor_test {

class Choice_Test : public Interactor_Test {
protected:
    Choice_Test()
    {
        Inter_Choice_Initialize();
        window = Realized_Window("win");
        handler = Ov_Undo_Handler.Create("handler");
        handler.Set(Ov_REGISTER_COMMAND, Ov_Value(logging_register));
        window.Set(Ov_UNDO_HANDLER, handler);
        group = Group_In(window, 0, 0, 200, 100);
        a = Named_Box(10, "a");
        b = Named_Box(50, "b");
        c = Named_Box(90, "c");
        choice = Ov_Choice_Interactor.Create("choice");
        group.Add_Part(choice);
        command = choice.Get_Object(Ov_IMPLEMENTATION_COMMAND);
        command.Set_Name("internal");
        choice.Get_Object(Ov_COMMAND).Set_Name("cmd");
        Settle();
    }
    ~Choice_Test() override { Inter_Choice_Cleanup(); }

    Ov_Object Named_Box(int left, const char* name)
    {
        Ov_Object box = Box_In(group, left, 10);
        box.Set_Name(name);
        return box;
    }

    // Events at the middle of a box, or on the group's background.
    void Down(const Ov_Object& box) { Send(window, "LEFT_DOWN", Middle_X(box), 20); }
    void Move(const Ov_Object& box) { Send(window, "MOUSE_MOVED", Middle_X(box), 20); }
    void Up(const Ov_Object& box) { Send(window, "LEFT_UP", Middle_X(box), 20); }
    void Click(const Ov_Object& box)
    {
        Down(box);
        Up(box);
    }
    void Move_To_Background() { Send(window, "MOUSE_MOVED", 150, 60); }
    void Up_On_Background() { Send(window, "LEFT_UP", 150, 60); }
    static int Middle_X(const Ov_Object& box) { return int(box.Get(Ov_LEFT)) + 10; }

    static bool Selected(const Ov_Object& box) { return Ov_Lenient_Value(box, Ov_SELECTED).Is_Valid(); }
    static bool Highlighted(const Ov_Object& box) { return Ov_Lenient_Value(box, Ov_INTERIM_SELECTED).Is_Valid(); }
    // The names of the selected ones of a, b and c.
    std::vector<std::string> Selected_Boxes() const
    {
        std::vector<std::string> names;
        for (const Ov_Object* box : {&a, &b, &c})
            if (Selected(*box))
                names.push_back(Name_Of(*box));
        return names;
    }

    // A choice as names: one name for an object, "-" for none, the members of a list in
    // brackets.
    static std::string Choice_Of(const Ov_Value& value)
    {
        if (value.Get_Tag() != Ov_Value_List::Type_Tag())
            return Name_Of(Ov_Object_In(value));
        std::string text;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            text += (text.empty() ? "" : " ") + Name_Of(Ov_Object_In(list.Get()));
        return "[" + text + "]";
    }
    std::string Choice() const { return Choice_Of(Ov_Lenient_Value(choice, Ov_VALUE)); }

    // A list value of the boxes.
    static Ov_Value List_Of_Boxes(std::initializer_list<const Ov_Object*> boxes)
    {
        Ov_Value_List list;
        for (const Ov_Object* box : boxes)
            list.Add(box->To_Wrapper());
        return Ov_Value(list.To_Wrapper());
    }

    Ov_Object window, handler, group, a, b, c, choice, command;
};

}  // namespace interactor_test
