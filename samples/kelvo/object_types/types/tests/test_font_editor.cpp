// The font editor as a user answers it: the choices it starts from, the shared font objects
// its choices give, and the ways of leaving it.

#include <gtest/gtest.h>

#include <sstream>

#include "Form_Dialog_Test.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Modal_Wait.h"
#include "object_types/types/Font_Editor.h"
#include "object_types/types/Font_Table.h"
#include "objects/Ov_Load_Save_Context.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace form_dialog_test;

namespace {

// Runs the font editor modally on a list of objects and answers it from a callback. Operate_On
// hands over the objects and settles the window, so that the panels show the choices before
// anything reads them; Answered then registers the callback, blocks in the pop-up call and returns
// the font, or no value when the dialog was left without one. Shown_Choices condenses the three
// panels into one string, and Panel, Item and Button find the parts to read or click.
class Font_Editor_Test : public Form_Dialog_Test {
protected:
    Font_Editor_Test()
    {
        make_font_editor();
        Ov_Screen.Add_Part(Font_Editor);
        Settle();
    }
    ~Font_Editor_Test() override { cleanup_font_editor(); }

    // A text of the application in the font.
    Ov_Object Text_In(const Ov_Font& font)
    {
        Ov_Object text = Kept(Text_Proto.Create());
        text.Set(Ov_TEXT, "words").Set(Ov_FONT, font.To_Wrapper());
        window.Add_Part(text);
        return text;
    }
    static void Operate_On(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value(object.To_Wrapper()), true, false);
        Font_Editor.Set(Ov_OPERATES_ON, Ov_Value(list.To_Wrapper()));
        Settle();
    }
    // The font editor's answer for the objects when the user does what the answer does.
    Ov_Value Answered(std::initializer_list<Ov_Object> objects, const Answer& answer)
    {
        Operate_On(objects);
        When_Shown(answer);
        Ov_Value value;
        Ov_Pop_Up_Window_And_Wait(Font_Editor, value, true);
        return value;
    }

    static Ov_Object Panel(Ov_Slot_Key frame) { return Font_Editor.Get_Object(PART).Get_Object(frame).Get_Object(PART); }
    static Ov_Object Item(Ov_Slot_Key frame, int n) { return Part_Of(Panel(frame), n); }
    static Ov_Object Button(int n) { return Part_Of(Part_Of(Font_Editor, 2), n); }
    // What the three panels show: the family, the flags ticked, the size.
    static std::string Shown_Choices()
    {
        std::string shown = Text_Of_Value(Panel(FAMILY_PART).Get(Ov_VALUE)) + " [";
        Ov_Value_List flags(Panel(BOOL_PART).Get(Ov_VALUE));
        // A space goes in only when another flag follows, so no ticked flags give "Fixed []
        // Medium" and two give "Serif [Bold Underline] Large".
        for (flags.Start(); !flags.Past_Last(); flags.Next())
            shown += Text_Of_Value(flags.Get()) + (flags.Nth() + 1 < flags.Length() ? " " : "");
        return shown + "] " + Text_Of_Value(Panel(SIZE_PART).Get(Ov_VALUE));
    }
    // A value that holds no font becomes an empty Ov_Font, so a cancelled dialog shows up as a
    // failed comparison in the test instead of a failed conversion.
    static Ov_Font Font_Of(const Ov_Value& value) { return Ov_Font::Holds_Type(value) ? Ov_Font(value) : Ov_Font(); }
};

TEST_F(Font_Editor_Test, ATextInTheDefaultFontShowsItsChoicesAndOkGivesTheSameFont)
{
    Ov_Object text = Text_In(Ov_Default_Font);
    // Nothing is changed in the panels before OK, so the font must survive the way from the object
    // to the choices and back.
    Ov_Value font = Answered({text}, [](const Ov_Object& dialog) {
        EXPECT_EQ(Shown_Choices(), "Fixed [] Medium");
        // The sample spans the window, as wide as the row of choices.
        Ov_Object choices = dialog.Get_Object(PART);
        EXPECT_EQ(int(dialog.Get(Ov_WIDTH)), int(choices.Get(Ov_WIDTH)));
        EXPECT_EQ(int(Part_Of(dialog, 1).Get(Ov_WIDTH)), int(dialog.Get(Ov_WIDTH)));
        EXPECT_EQ(int(choices.Get_Object(FAMILY_PART).Get(Ov_HEIGHT)), int(choices.Get_Object(SIZE_PART).Get(Ov_HEIGHT)));
        Click_On(dialog, Button(0));
    });
    EXPECT_EQ(Font_Of(font), Ov_Default_Font);
    EXPECT_EQ(Font_Of(Answered({text}, [](const Ov_Object& dialog) { Press_Return_In(dialog); })), Ov_Default_Font);
}

TEST_F(Font_Editor_Test, ChosenAttributesGiveTheTablesOneFontTheDocumentRecordAlsoReads)
{
    Ov_Object text = Text_In(Ov_Default_Font);
    auto choose_serif_bold_underlined_large = [](const Ov_Object& dialog) {
        // Items count from 0 within their panel: family 1 is Serif, flags 1 and 2 are Bold and
        // Underline, and size 2 is Large.
        Click_On(dialog, Item(FAMILY_PART, 1));
        Click_On(dialog, Item(BOOL_PART, 1));
        Click_On(dialog, Item(BOOL_PART, 2));
        Click_On(dialog, Item(SIZE_PART, 2));
        EXPECT_EQ(Shown_Choices(), "Serif [Bold Underline] Large");
        Click_On(dialog, Button(0));
    };
    Ov_Font first = Font_Of(Answered({text}, choose_serif_bold_underlined_large));
    ASSERT_TRUE(first.Is_Valid());
    EXPECT_EQ(font_key_of(first), 54);
    EXPECT_EQ(Font_Of(Answered({text}, choose_serif_bold_underlined_large)), first);

    // The record spells out the font just chosen: family 1, the flags true, false, true for a font
    // that is bold and underlined but not italic, and size 2. Loading it must give a font equal to
    // the editor's answer.
    std::istringstream record("D0\nFONT\nD1\nOv_INT\n1\nD2\nOv_BOOL\ntrue\nD3\nOv_BOOL\nfalse\nD4\nOv_BOOL\ntrue\nD5\nOv_INT\n2\n");
    // The load context is shared by the whole program. Its items are forgotten before and after,
    // so that index D0 here cannot meet an item of another document.
    Ov_Default_Load_Save_Context.Forget_Items();
    EXPECT_EQ(Font_Of(Ov_Default_Load_Save_Context.Load(record)), first);
    Ov_Default_Load_Save_Context.Forget_Items();
}

TEST_F(Font_Editor_Test, TheChoicesFollowTheFirstObjectsFont)
{
    struct Case {
        Ov_Font font;
        const char* shown;
    } cases[] = {
        {Ov_Font(1, true, true, false, 0), "Serif [Italic Bold] Small"},
        {Ov_Font(5, false, false, true, 2), "Sans Serif [Underline] Large"},
        {Ov_Font(0, false, false, false, 16), "Fixed [] Very Large"},
    };
    for (const Case& c : cases) {
        // The second text has the default font, which would show as "Fixed [] Medium". Seeing the
        // first text's choices proves that the later object has no say.
        Operate_On({Text_In(c.font), Text_In(Ov_Default_Font)});
        EXPECT_EQ(Shown_Choices(), c.shown);
    }
    // With no objects the panels go back to the default choices; the case just before left them at
    // "Fixed [] Very Large".
    Operate_On({});
    EXPECT_EQ(Shown_Choices(), "Fixed [] Medium");
}

TEST_F(Font_Editor_Test, CancelAndTheFrameAnswerNoValue)
{
    Ov_Object text = Text_In(Ov_Default_Font);
    EXPECT_FALSE(Answered({text}, [](const Ov_Object& dialog) { Click_On(dialog, Button(1)); }).Has_Value());
    EXPECT_FALSE(Answered({text}, [](const Ov_Object& dialog) { Close(dialog); }).Has_Value());
    // Leaving the dialog hides the window but keeps it, so it can be shown again.
    EXPECT_TRUE(Font_Editor.Is_Valid());
    EXPECT_FALSE(bool(Font_Editor.Get(Ov_VISIBLE)));
}

}  // namespace
