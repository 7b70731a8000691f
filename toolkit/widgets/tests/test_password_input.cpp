// Password fields: what is typed shows hidden, becomes the field's value, and is kept nowhere
// else: not in the field's command, not in the undo history, not on the clipboard.

#include <memory>
#include <string>

#include "Recording_Surface.h"
#include "Text_Field_Test.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "interactors/Ov_Text_Edit_Operations.h"

using namespace widget_test;

namespace {

// Makes one password field for each test and drives it with clicks and keys. One test types a
// text, submits it with Return and then looks at the value, the drawn strings, the undo history
// and the command; the other tries to copy a selected value to the clipboard.
class Password_Field : public Text_Field_Test {
protected:
    Password_Field() { field = Field(Ov_Password_Input_Widget, "Password:"); }

    std::string Clipboard() const
    {
        std::unique_ptr<char[]> text = Ov_Text_Get_Clipboard(window);
        return text ? text.get() : "<none>";
    }

    Ov_Object field;
};

TEST_F(Password_Field, TypedTextShowsHiddenAndStaysInTheFieldAlone)
{
    Click_Into(field);
    Type_Text("secret");
    Type(VK_RETURN);
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("secret"));

    auto surface = ov_test::Recording_Surface::Make(300, 200);
    Ov_Draw_Method draw = field.Get(Ov_DRAW_METHOD);
    // The draw method is called directly on a recording surface, so the strings it passes to
    // Draw_Text can be read back.
    draw(field, surface.get(), 0, 0);
    std::vector<std::string> texts;
    for (const ov_test::Drawing_Call& call : surface->Calls_Of("Draw_Text"))
        texts.push_back(call.text);
    // "secret" has six characters, hence six asterisks; the label is drawn as it is.
    EXPECT_THAT(texts, ::testing::ElementsAre("Password:", "******"));

    EXPECT_TRUE(History().empty());
    Ov_Object command = Command_Of(field);
    for (Ov_Slot_Key key : {Ov_VALUE, Ov_OLD_VALUE})
        EXPECT_NE(command.Get(key, Ov_GET_ERROR_VALUE), Ov_Value("secret"));
}

TEST_F(Password_Field, ControlCCopiesNothing)
{
    // A known text goes in first, so a copy of anything, even of asterisks, would show as a
    // change.
    Ov_Text_Put_Clipboard(window, "before");
    field.Set(Ov_VALUE, "secret");
    Settle();
    Click_Into(field);
    // With the whole value selected, an unchanged clipboard cannot be put down to an empty
    // selection.
    ASSERT_TRUE(All_Selected(field));
    Type('C', {VK_CONTROL});
    EXPECT_EQ(Clipboard(), "before");
}

}  // namespace
