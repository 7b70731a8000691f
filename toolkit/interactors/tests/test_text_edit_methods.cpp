// Keys applied to texts by the default text edit method through an interactor's edit
// translation table, and the check code of an interactor's TEXT_CHECK_LEGAL_METHOD.

#include <string>
#include <vector>

#include "Text_Edit_Test.h"
#include "interactors/Ov_Edit_Translation_Table.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Text_Edit_Methods.h"
#include "interactors/Ov_Text_Edit_Operations.h"
#include "objects/Ov_Object_System.h"

using namespace text_edit_test;

namespace {

// Runs keys through the edit method with no real interactor. The editor is a plain object that
// holds a translation table, and each test compares the resulting text state and the beeps left in
// the surface log.
class Text_Edit_Methods_Test : public Text_Edit_Test {
protected:
    // An object that holds the default table, as text interactors do.
    static Ov_Object Editor(const char* name)
    {
        Ov_Object editor = ROOT.Create(name);
        editor.Add(Ov_EDIT_TRANSLATION_TABLE, Ov_Default_Edit_Translation_Table().To_Wrapper());
        return editor;
    }

    // Applies the key named to the text with the editor's table.
    static void Type(const Ov_Object& text, const char* key, const Ov_Object& editor)
    {
        Ov_Default_Text_Edit_Method(text, Ov_Input_Char(key, true), editor);
    }

    // Counts log lines, not beeps since the last call, so a test that types several keys has to
    // clear surface_log between them or check before the next beep.
    static int Beeps() { return int(Lines_Starting("root Beep").size()); }
};

TEST_F(Text_Edit_Methods_Test, KeysEditTheTextThroughTheDefaultTable)
{
    const std::string nichi_hon = std::string(Nichi) + Hon;
    struct Case {
        const char* what;
        std::string text;
        int cursor;
        bool double_byte;
        bool pending;
        const char* key;
        Text_State expected;
        int beeps;
    };
    // C-w at 13 drops the two blanks (11 to 13) and then "world" (6 to 11), leaving the cursor at
    // 6. META_c is 0x63 with bit 0x80, so 0xE3; that literal is split because "b" would otherwise
    // be read as another hex digit. CONTROL_META_b is 0x02 with 0x80, so 0x82, a lead byte with no
    // trailing byte after it. An unbound control key beeps, while an unbound arrow or press is
    // silent.
    const Case cases[] = {
        {"a letter replaces a selection", "hello", 0, false, true, "a", {"a", 1, false}, 0},
        {"BACKSPACE on a selection only empties", "hello", 0, false, true, "BACKSPACE", {"", 0, false}, 0},
        {"C-f at the end", "hello", 5, false, false, "CONTROL_f", {"hello", 5, false}, 0},
        {"C-b at 0", "hello", 0, false, false, "CONTROL_b", {"hello", 0, false}, 0},
        {"C-w takes a word and both blanks", "hello world  ", 13, false, false, "CONTROL_w", {"hello ", 6, false}, 0},
        {"Meta with a letter sets bit 0x80", "ab", 1, false, false, "META_c", {"a\xe3" "b", 2, false}, 0},
        {"C-q has no binding", "hello", 2, false, false, "CONTROL_q", {"hello", 2, false}, 1},
        {"an unbound arrow", "hello", 2, false, false, "UP_ARROW", {"hello", 2, false}, 0},
        {"an unbound press", "hello", 2, false, false, "LEFT_DOWN", {"hello", 2, false}, 0},
        {"a double-byte BACKSPACE", nichi_hon, 4, true, false, "BACKSPACE", {Nichi, 2, false}, 0},
        {"Meta in a double-byte text leaves a lone lead", Nichi, 2, true, false, "CONTROL_META_b",
         {std::string(Nichi) + "\x82", 3, false}, 0},
    };
    Ov_Object editor = Editor("editor");
    for (const Case& c : cases) {
        Ov_Object text = Text_Of(c.text, c.cursor, c.double_byte, c.pending);
        // The log is emptied after the text is built and before the key, so the beep count belongs
        // to this key alone.
        surface_log.clear();
        Type(text, c.key, editor);
        EXPECT_EQ(State_Of(text), c.expected) << c.what;
        EXPECT_EQ(Beeps(), c.beeps) << c.what;
        text.Destroy();
    }
    editor.Destroy();
}

TEST_F(Text_Edit_Methods_Test, AddingToASharedTableChangesOnlyTheHandleAddedThrough)
{
    Ov_Object first = Editor("first");
    Ov_Object second = Editor("second");
    // Both slots now hold the same table value, so a binding that leaked through the sharing would
    // show up when the key is typed with first.
    second.Set(Ov_EDIT_TRANSLATION_TABLE, first.Get(Ov_EDIT_TRANSLATION_TABLE));
    Ov_Edit_Translation_Table table = second.Get(Ov_EDIT_TRANSLATION_TABLE);
    table.Add(Ov_Input_Char("CONTROL_q", true), Ov_Text_Kill_To_End);
    // The new binding is known only to the handle it was added through, so that handle's table
    // must be stored back for second to use it.
    second.Set(Ov_EDIT_TRANSLATION_TABLE, table.To_Wrapper());

    Ov_Object text = Text_Of("hello", 2);
    Type(text, "CONTROL_q", first);
    EXPECT_EQ(State_Of(text), (Text_State{"hello", 2, false}));
    // Checked before the key is typed with second. One beep proves that first still has no binding
    // for C-q, as an unchanged text alone could also come from a silent key.
    EXPECT_EQ(Beeps(), 1);
    Type(text, "CONTROL_q", second);
    EXPECT_EQ(State_Of(text), (Text_State{"he", 2, false}));
    text.Destroy();
    first.Destroy();
    second.Destroy();
}

// [SECTION] Check codes

int Check_Three(Ov_Object text, Ov_Object)
{
    // Neither answer is 0, so a code of 0 in the test can only mean that no method was asked.
    return Ov_String(text.Get(Ov_TEXT)) == "three" ? 3 : 2;
}
// The slot is given this object's address, so it lives at namespace scope and outlasts the editors
// that point to it.
Ov_Text_Check_Legal_Method::Wrapper check_three_wrapper(Check_Three, "test_check_three");

TEST_F(Text_Edit_Methods_Test, TheCheckCodeIsTheMethodsAnswerOrZeroWithoutOne)
{
    Ov_Object editor = Editor("editor");
    Ov_Object text = Text_Of("three", -1);
    EXPECT_EQ(Ov_Text_Check_Legal_Code(editor, text), 0) << "no slot";
    // A slot that exists but holds integer 0 counts as having no method. It is added here once and
    // then changed with Set.
    editor.Add(Ov_TEXT_CHECK_LEGAL_METHOD, 0);
    EXPECT_EQ(Ov_Text_Check_Legal_Code(editor, text), 0) << "integer 0";
    editor.Set(Ov_TEXT_CHECK_LEGAL_METHOD, Ov_Value(&check_three_wrapper));
    EXPECT_EQ(Ov_Text_Check_Legal_Code(editor, text), 3);
    // The method reads the text at the time of the call, so the same editor now answers 2 instead
    // of 3.
    text.Set(Ov_TEXT, Ov_String("two"));
    EXPECT_EQ(Ov_Text_Check_Legal_Code(editor, text), 2);
    text.Destroy();
    editor.Destroy();
}

}  // namespace
