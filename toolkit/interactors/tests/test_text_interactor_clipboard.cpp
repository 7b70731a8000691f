// Copying and pasting with the keys of the text interactor, through the clipboard of the
// headless window system; a hidden text (a password) lets nothing out.

#include <memory>
#include <string>

#include "Interactor_Test.h"
#include "Text_Edit_Test.h"
#include "graphics/tests/Real_Surface_Test.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "interactors/Ov_Text_Interactor.h"

using namespace interactor_test;
using text_edit_test::State_Of;
using text_edit_test::Text_State;

namespace {

class Text_Interactor_Clipboard_Test : public Real_Surface_Test {
    // The connections to the layers below, put back as they were found.
    ov_test::Scoped_Value<Ov_Window_Input_Procedure*> input_dispatch{Ov_Window_Input_Dispatch};
    ov_test::Scoped_Value<Ov_Trace_Test_Procedure*> command_trace_test{Ov_Command_Trace_Test};
    ov_test::Scoped_Value<Ov_Window_Inter_List_Release_Procedure*> inter_list_release{Ov_Window_Inter_List_Release};

protected:
    Text_Interactor_Clipboard_Test()
    {
        Start_Interactors_For_Test();
        Ov_Make_Command_Prototypes();
        Ov_Make_Inter_Global_List();
        Ov_Make_Interactor_Prototype();
        Ov_Connect_Interactors();
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        Ov_Make_Text_Interactor_Prototypes();
        window = Shown_Window(0);
        edit = Ov_Text_Interactor.Create("edit");
        window.Add_Part(edit);
        Settle();
    }
    ~Text_Interactor_Clipboard_Test() override
    {
        // The windows go first, while their interactor lists are still released with them.
        Ov_Object windows = std::exchange(Ov_Window, Ov_Object());
        windows.Destroy();
        for (Ov_Object* prototype : {&Ov_Text_Create_Interactor, &Ov_Text_Interactor, &Ov_Edit_Text_Internal_Command})
            *prototype = Ov_Object();
        Inter_Basics_Cleanup();
        Ov_Object doomed = std::exchange(Ov_Text, Ov_Object());
        doomed.Destroy();
        Ov_Hidden_Text = Ov_Object();
    }

    Ov_Object Shown_Text(const char* bytes, int top, const Ov_Object& prototype = Ov_Text)
    {
        Ov_Object made = prototype.Create();
        made.Set(Ov_TEXT, Ov_String(bytes)).Set(Ov_LEFT, 5).Set(Ov_TOP, top);
        window.Add_Part(made);
        Settle();
        return made;
    }

    void Send(const char* character, int x = 0, int y = 0)
    {
        Ov_Input_Event event = Event(character, x, y);
        Ov_Dispatch_Window_Event(window, event);
        Settle();
    }
    // A press near the left end of the text.
    void Press_On(const Ov_Object& text, const char* character = "LEFT_DOWN")
    {
        Send(character, int(text.Get(Ov_LEFT)) + 1, int(text.Get(Ov_TOP)) + 2);
    }

    std::string Clipboard() const
    {
        std::unique_ptr<char[]> text = Ov_Text_Get_Clipboard(window);
        return text ? text.get() : "<none>";
    }

    Ov_Object window, edit;
};

TEST_F(Text_Interactor_Clipboard_Test, ControlCCopiesTheTextAndControlYPastesIt)
{
    Ov_Object source = Shown_Text("hello", 2);
    Ov_Object target = Shown_Text("ab", 20);
    Press_On(source);
    Send("CONTROL_c");
    Send("RETURN");
    EXPECT_EQ(Clipboard(), "hello");
    Press_On(target);
    Send("CONTROL_e");
    Send("CONTROL_y");
    EXPECT_EQ(State_Of(target), (Text_State{"abhello", 7, false}));
}

// The text of a password never reaches the clipboard: neither by the copy key nor by the
// copy that selecting the whole text with a double press makes. Pasting into it still works.
TEST_F(Text_Interactor_Clipboard_Test, NothingIsCopiedFromAHiddenText)
{
    Ov_Object password = Shown_Text("secret", 2, Ov_Hidden_Text);
    Ov_Text_Put_Clipboard(window, "before");
    edit.Set(Ov_WANT_PENDING_DELETE, true);
    Press_On(password);
    Send("CONTROL_c");
    EXPECT_EQ(Clipboard(), "before");
    Press_On(password, "DOUBLE_LEFT_DOWN");
    EXPECT_EQ(State_Of(password), (Text_State{"secret", 0, true}));
    EXPECT_EQ(Clipboard(), "before");
    Send("CONTROL_y");
    EXPECT_EQ(State_Of(password), (Text_State{"before", 6, false}));
}

TEST_F(Text_Interactor_Clipboard_Test, ADoublePressOnAPlainTextSelectsItAndCopiesIt)
{
    Ov_Object plain = Shown_Text("words", 2);
    edit.Set(Ov_WANT_PENDING_DELETE, true);
    Press_On(plain);
    Press_On(plain, "DOUBLE_LEFT_DOWN");
    EXPECT_EQ(State_Of(plain), (Text_State{"words", 0, true}));
    EXPECT_EQ(Clipboard(), "words");
}

}  // namespace
