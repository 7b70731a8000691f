#pragma once

// What the tests of the text-editing interactors share: the text prototypes and the text
// interactor prototypes on the recording surfaces (every byte 7 pixels wide), a window whose
// undo handler logs what it registers, and the text "hello" at (10, 20) in it.

#include <string>

#include "Interactor_Test.h"
#include "Text_Edit_Test.h"
#include "graphics/Ov_Hidden_Text.h"
#include "graphics/Ov_Text.h"
#include "interactors/Ov_Text_Create_Interactor.h"
#include "interactors/Ov_Text_Interactor.h"
#include "objects/Ov_String.h"

namespace interactor_test {

using text_edit_test::State_Of;
using text_edit_test::Text_State;

// Lets go of the module's prototypes (the objects themselves go with Ov_Interactor and
// Ov_Command), so that the next test makes them anew.
inline void Release_Text_Interactor_Prototypes()
{
    for (Ov_Object* prototype : {&Ov_Text_Create_Interactor, &Ov_Text_Interactor, &Ov_Edit_Text_Internal_Command})
        *prototype = Ov_Object();
}

class Text_Interactor_Test : public Interactor_Test {
protected:
    static constexpr int Char_Width = Fake_Surface::Char_Width;
    static constexpr int Text_Left = 10;
    static constexpr int Text_Top = 20;

    Text_Interactor_Test()
    {
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        Ov_Make_Text_Interactor_Prototypes();
        window = Realized_Window("win");
        handler = Ov_Undo_Handler.Create("handler");
        handler.Set(Ov_REGISTER_COMMAND, Ov_Value(logging_register));
        window.Set(Ov_UNDO_HANDLER, handler);
        text = Text_In(window, "hello");
        Settle();
        actions.clear();
        surface_log.clear();
    }
    ~Text_Interactor_Test() override
    {
        Release_Text_Interactor_Prototypes();
        Ov_Object doomed = std::exchange(Ov_Text, Ov_Object());
        doomed.Destroy();
        Ov_Hidden_Text = Ov_Object();
    }

    // A text of the prototype at (10, 20) (or the place given) in the owner, without a cursor.
    static Ov_Object Text_In(const Ov_Object& owner, const char* bytes, int left = Text_Left, int top = Text_Top,
                             const Ov_Object& prototype = Ov_Text)
    {
        Ov_Object made = prototype.Create("txt");
        made.Set(Ov_TEXT, Ov_String(bytes)).Set(Ov_LEFT, left).Set(Ov_TOP, top);
        Ov_Object(owner).Add_Part(made);
        return made;
    }

    // An interactor of the prototype on the window, its commands named "internal" and "cmd".
    Ov_Object Editor(const Ov_Object& prototype, const char* name)
    {
        Ov_Object made = prototype.Create(name);
        window.Add_Part(made);
        made.Get_Object(Ov_IMPLEMENTATION_COMMAND).Set_Name("internal");
        made.Get_Object(Ov_COMMAND).Set_Name("cmd");
        Settle();
        return made;
    }

    // A press at the byte boundary `index` of the text, `nudge` pixels to the right of it.
    void Press_At(int index, int nudge = 0, const char* character = "LEFT_DOWN")
    {
        Send(window, character, Text_Left + index * Char_Width + nudge, Text_Top + 5);
    }
    // A press on the window's background, away from every text.
    void Press_Outside() { Send(window, "LEFT_DOWN", 150, 120); }
    // Each character of the text as its key.
    void Type(const std::string& keys)
    {
        for (char key : keys)
            Send(window, std::string(1, key).c_str());
    }

    static std::string Text_Of(const Ov_Object& object)
    {
        Ov_String string(object.Get(Ov_TEXT));
        return string.Is_Valid() ? std::string(string) : "<no string>";
    }
    static std::string String_In(const Ov_Object& object, Ov_Slot_Key key)
    {
        Ov_String string(Ov_Lenient_Value(object, key));
        return string.Is_Valid() ? std::string(string) : "<no string>";
    }

    Ov_Object window, handler, text;
};

}  // namespace interactor_test
