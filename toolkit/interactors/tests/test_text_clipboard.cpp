// Copying and pasting texts through the clipboard of the headless window system.

#include <memory>
#include <string>

#include "Text_Edit_Test.h"
#include "graphics/tests/Real_Surface_Test.h"
#include "interactors/Ov_Text_Edit_Operations.h"

using namespace text_edit_test;

namespace {

// Copies and pastes between text objects in a shown window and checks the clipboard's bytes and
// the state of the texts. The fixture makes the text prototypes first, because the texts are
// created from them, and then the window through which the clipboard is reached. A Text_State
// holds the bytes, the cursor index and whether a selection is pending.
class Text_Clipboard_Test : public Real_Surface_Test {
protected:
    Text_Clipboard_Test()
    {
        Ov_Make_Text_Prototype();
        Ov_Make_Hidden_Text_Prototype();
        window = Shown_Window(0);
    }
    ~Text_Clipboard_Test() override
    {
        // The global is emptied before the prototype is destroyed, so it does not refer to a
        // destroyed object meanwhile.
        Ov_Object doomed = std::exchange(Ov_Text, Ov_Object());
        doomed.Destroy();
        Ov_Hidden_Text = Ov_Object();
    }

    Ov_Object Shown_Text(const std::string& bytes, int cursor, bool pending = false,
                         const Ov_Object& prototype = Ov_Text)
    {
        Ov_Object text = Text_Of(bytes, cursor, false, pending, prototype);
        window.Add_Part(text);
        Settle();
        return text;
    }

    std::string Clipboard() const
    {
        std::unique_ptr<char[]> text = Ov_Text_Get_Clipboard(window);
        return text ? text.get() : "<none>";
    }

    Ov_Object window;
};

TEST_F(Text_Clipboard_Test, CopiedTextIsPastedAtTheCursor)
{
    Ov_Object source = Shown_Text("hello", -1);
    Ov_Object target = Shown_Text("ab", 1);
    Ov_Text_Copy(source);
    EXPECT_EQ(Clipboard(), "hello");
    Ov_Text_Paste(target);
    // The five bytes go in after the "a", and the cursor moves from 1 to 1 + 5 = 6.
    EXPECT_EQ(State_Of(target), (Text_State{"ahellob", 6, false}));
}

TEST_F(Text_Clipboard_Test, DoubleByteTextCrossesTheClipboardUnchanged)
{
    const std::string nichi_hon = std::string(Nichi) + Hon;
    Ov_Object source = Shown_Text(nichi_hon, -1);
    Ov_Object target = Shown_Text("", 0);
    Ov_Text_Copy(source);
    Ov_Text_Paste(target);
    EXPECT_EQ(State_Of(target), (Text_State{nichi_hon, 4, false}));
}

TEST_F(Text_Clipboard_Test, AHiddenTextCopiesNothingButTakesAPaste)
{
    Ov_Text_Put_Clipboard(window, "before");
    Ov_Object password = Shown_Text("secret", 0, true, Ov_Hidden_Text);
    Ov_Text_Copy(password);
    EXPECT_EQ(Clipboard(), "before");
    Ov_Text_Paste(password);
    // The pending selection covers "secret", so the paste replaces it instead of inserting at 0.
    EXPECT_EQ(State_Of(password), (Text_State{"before", 6, false}));
}

TEST_F(Text_Clipboard_Test, PastingAnEmptyClipboardStillReplacesASelection)
{
    Ov_Object text = Shown_Text("hello", 0, true);
    EXPECT_EQ(Clipboard(), "<none>");
    Ov_Text_Paste(text);
    EXPECT_EQ(State_Of(text), (Text_State{"", 0, false}));
}

TEST_F(Text_Clipboard_Test, ATextInNoWindowLeavesTheClipboardAlone)
{
    Ov_Text_Put_Clipboard(window, "kept");
    Ov_Object loose = Text_Of("loose", 2);
    Ov_Text_Copy(loose);
    Ov_Text_Paste(loose);
    EXPECT_EQ(Clipboard(), "kept");
    EXPECT_EQ(State_Of(loose), (Text_State{"loose", 2, false}));
    EXPECT_EQ(Ov_Text_Get_Clipboard(Ov_Object()), nullptr);
    // No window owns this text, so the test destroys it itself.
    loose.Destroy();
}

}  // namespace
