#pragma once

// What the tests of text fields share: fields in a shown window with an undo history, used
// as a user uses them, with presses and keys through the window system.

#include <string>
#include <vector>

#include "Widget_Test.h"
#include "Winapi_Test_State.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Text_Widgets.h"

namespace widget_test {

class Text_Field_Test : public Widget_Test {
protected:
    Text_Field_Test()
    {
        window = Shown_Window("fields", 300, 200);
        handler = Kept_Undo_Handler(window, "fields_history");
        Settle();
    }

    // An instance of the prototype at (left, top) in the window, its label the value given.
    Ov_Object Field(const Ov_Object& prototype, const Ov_Value& label, int left = 20, int top = 30)
    {
        Ov_Object field = prototype.Create();
        field.Set(Ov_LEFT, left).Set(Ov_TOP, top);
        Command_Of(field).Set(Ov_LABEL, label);
        window.Add_Part(field);
        Settle();
        return field;
    }

    static Ov_Object Command_Of(const Ov_Object& field) { return field.Get_Object(Ov_COMMAND); }
    static Ov_Object Text_Of(const Ov_Object& field) { return field.Get_Object(Ov_TEXT_WIDGET_TEXT_OBJ); }
    static Ov_Object Interactor_Of(const Ov_Object& field) { return field.Get_Object(Ov_INTERACTOR); }
    static std::string Shown(const Ov_Object& field) { return std::string(Ov_String(Text_Of(field).Get(Ov_TEXT))); }
    static bool Editing(const Ov_Object& field) { return Ov_Inter_Get_State(Interactor_Of(field)) != 0; }
    static bool All_Selected(const Ov_Object& field)
    {
        return Text_Of(field).Get(Ov_PENDING_DELETE).Is_Valid() && Text_Of(field).Get(Ov_INVERT).Is_Valid();
    }

    // A press and release of the left button at the window point.
    void Click_At(int x, int y)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, TRUE, x, y);
        Settle();
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle_Of(window), VK_LBUTTON, FALSE, x, y);
        Settle();
    }
    // A click in the middle of the field's entry box.
    void Click_Into(const Ov_Object& field)
    {
        Click_At(int(field.Get(Ov_LEFT)) + int(field.Get(Ov_WIDTH)) - 10,
                 int(field.Get(Ov_TOP)) + int(field.Get(Ov_HEIGHT)) / 2);
    }

    static void Type_Text(const char* text)
    {
        Winapi_Inject_Text(text);
        Settle();
    }

    std::vector<Ov_Object> History() const { return History_Of(handler); }

    void Undo() { Perform(handler, Ov_PERFORM_UNDO); }
    void Redo() { Perform(handler, Ov_PERFORM_REDO); }

    ov_test::Scoped_Manual_Clock clock{300000};
    Ov_Object window;
    Ov_Object handler;
};

}  // namespace widget_test
