// Text fields: their layout by look and label, where a press starts an edit, editing from
// program code, and an edit committed into the field's command, undone and redone through
// the window's undo history.

#include <string>

#include "Text_Field_Test.h"
#include "graphics/Ov_Graphics_Method_Types.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "platform_windows/Ov_Font.h"
#include "widgets/Ov_Widget_Measuring.h"
#include "widgets/Ov_Widget_Run_Methods.h"

using namespace widget_test;

namespace {

// Places text fields in a window, measures their box and text against the font, then edits them by
// mouse, by keys and by calls from program code. Typing changes the field's own Ov_VALUE at once;
// Return passes it on to the command's Ov_VALUE and into the window's history, from which undo and
// redo set both again. After changing slots, the tests settle the window before they click, so
// that presses meet the new layout. Fields in no window and wrong contents of Ov_COMMAND are
// covered too.
class Text_Input_Widget_Test : public Text_Field_Test {
protected:
    // The width of the text in the font on the window's surface.
    int Width_Of(const char* text, const Ov_Font& font) const
    {
        int width, ascent, descent, left_bearing, right_bearing;
        // The call fills in all the extents by reference; only the width is of use here.
        Ov_Window_Surface_Of(window)->Get_String_Extents(font, text, int(std::string(text).size()), width, ascent,
                                                         descent, left_bearing, right_bearing);
        return width;
    }
};

struct Layout_Case {
    Ov_Widget_Look look;
    int extra_width;   // the Motif ring's margin on each side
    int extra_height;  // and in all
};

class Text_Field_Layout : public Text_Input_Widget_Test, public ::testing::WithParamInterface<Layout_Case> {};

TEST_P(Text_Field_Layout, BoxAndTextFollowTheLabelAndTheLook)
{
    const Layout_Case& look = GetParam();
    Ov_Set_Default_Widget_Look(look.look);
    Ov_Object field = Field(Text_Input_Widget, "");
    Ov_Object text = Text_Of(field);
    // Without label the box starts 2 in, besides the Motif ring's margin.
    EXPECT_EQ(int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)), look.extra_width + 2);
    // The text starts 3 inside the box: at 5 in the Windows and Macintosh looks, at 7 in Motif.
    EXPECT_EQ(int(text.Get(Ov_LEFT)), look.extra_width + 5);
    // From the field's width of 150 go the right margin, the box's left and 3 on each side of the
    // text: 150 - 0 - 2 - 6 = 142, or 150 - 2 - 4 - 6 = 138 in the Motif look.
    EXPECT_EQ(int(text.Get(Ov_WIDTH)), 150 - look.extra_width - (look.extra_width + 2) - 6);

    Command_Of(field).Set(Ov_LABEL, "Name:");
    Settle();
    int label_width = Width_Of("Name:", Ov_Font(field.Get(Ov_LABEL_FONT)));
    EXPECT_EQ(int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)), look.extra_width + label_width + 2);
    // The label is measured in the field's own font, as tall as the text: the text decides.
    EXPECT_EQ(int(field.Get(Ov_HEIGHT)), int(text.Get(Ov_HEIGHT)) + 6 + look.extra_height);
    // The text is centred in the height: 3 above it, or 5 in the Motif look, where the field is 10
    // taller than the text.
    EXPECT_EQ(int(text.Get(Ov_TOP)), (int(field.Get(Ov_HEIGHT)) - int(text.Get(Ov_HEIGHT))) / 2);

    // A taller label object makes the field as tall as it.
    Ov_Object tall = Kept(Ov_Rectangle.Create());
    tall.Set(Ov_WIDTH, 30).Set(Ov_HEIGHT, 60);
    Command_Of(field).Set(Ov_LABEL, tall);
    Settle();
    // The 60 of the label now decides, giving 64 in the Motif look and 60 in the others. The box
    // moves to 34 or 32, since the label's width of 30 takes the place of the measured string.
    EXPECT_EQ(int(field.Get(Ov_HEIGHT)), 60 + look.extra_height);
    EXPECT_EQ(int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)), look.extra_width + 30 + 2);
}

INSTANTIATE_TEST_SUITE_P(EachLook, Text_Field_Layout,
                         ::testing::Values(Layout_Case{Ov_MOTIF_LOOK, 2, 4}, Layout_Case{Ov_WINDOWS_LOOK, 0, 0},
                                           Layout_Case{Ov_MACINTOSH_LOOK, 0, 0}),
                         [](const ::testing::TestParamInfo<Layout_Case>& info) {
                             // The name becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.look == Ov_MOTIF_LOOK     ? "Motif"
                                                : info.param.look == Ov_WINDOWS_LOOK ? "Windows"
                                                                                     : "Macintosh");
                         });

TEST_F(Text_Input_Widget_Test, FieldWithoutWindowKeepsItsLeastSizes)
{
    Ov_Object field = Kept(Text_Input_Widget.Create());
    EXPECT_EQ(int(field.Get(Ov_HEIGHT)), 10);
    EXPECT_EQ(int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT)), 10);
    // An instance of the field's text that is part of no field has nothing to take its place and
    // width from, and falls back to fixed values.
    Ov_Object loose = Kept(Text_Of(field).Create());
    EXPECT_EQ(int(loose.Get(Ov_WIDTH)), 100);
    EXPECT_EQ(int(loose.Get(Ov_TOP)), 0);
}

// A program that draws some widgets elsewhere at their own size names them with a test: in
// no window they measure on the screen's surface, as in a window; the others keep their
// stand-in.
TEST_F(Text_Input_Widget_Test, AFieldShownElsewhereIsMeasuredWithoutAWindow)
{
    // Static, so that the lambda below can read it without a capture.
    static Ov_Object elsewhere;
    struct Installed {
        Ov_Shown_Elsewhere_Test before = Ov_Set_Shown_Elsewhere_Test(
            [](const Ov_Object& widget) { return widget.Get_Owner(Ov_GET_ERROR_VALUE) == elsewhere; });
        // Puts the earlier test back even when an ASSERT leaves the function early; otherwise
        // later tests would measure by this one.
        ~Installed()
        {
            Ov_Set_Shown_Elsewhere_Test(before);
            elsewhere = Ov_Object();
        }
    } installed;
    elsewhere = Kept(Ov_Group.Create());
    const Ov_Object shown = Field(Text_Input_Widget, "Name:");
    const int height = shown.Get(Ov_HEIGHT), box_left = shown.Get(Ov_TEXT_WIDGET_BOX_LEFT);
    ASSERT_NE(height, 10);

    Ov_Object loose = Kept(shown.Create());
    EXPECT_EQ(int(loose.Get(Ov_HEIGHT)), 10) << "in no window";
    elsewhere.Add_Part(loose);
    // The height was already read as 10 above, so this also shows that it is worked out again once
    // the field gets its new owner.
    EXPECT_EQ(int(loose.Get(Ov_HEIGHT)), height) << "shown elsewhere";
    EXPECT_EQ(int(loose.Get(Ov_TEXT_WIDGET_BOX_LEFT)), box_left);
}

TEST_F(Text_Input_Widget_Test, TheTextFollowsALookAndFillSetAfterTheFieldWasMade)
{
    Ov_Object field = Field(Text_Input_Widget, "Name:");
    field.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    EXPECT_EQ(Text_Of(field).Get(Ov_LINE_STYLE), Ov_Value(Ov_Black.To_Wrapper()));
    field.Set(Ov_FILL_STYLE, Ov_Black.To_Wrapper());
    Settle();
    EXPECT_EQ(Text_Of(field).Get(Ov_LINE_STYLE), Ov_Value(Ov_White.To_Wrapper())) << "a dark Motif fill";
    // The fill stays black; only the look changes, and the Windows look takes no notice of the
    // fill for its text.
    field.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_WINDOWS_LOOK));
    EXPECT_EQ(Text_Of(field).Get(Ov_LINE_STYLE), Ov_Value(Ov_Black.To_Wrapper())) << "the Windows box is white";
    // Back in Motif the black fill counts again, so the inactive text gets the white stipple and
    // not the usual one.
    field.Set(Ov_WIDGET_LOOK, Ov_Value(Ov_MOTIF_LOOK));
    Command_Of(field).Set(Ov_ACTIVE, false);
    EXPECT_EQ(Text_Of(field).Get(Ov_LINE_STYLE), Ov_Value(Ov_Inactive_Stipple_White.To_Wrapper()));
}

TEST_F(Text_Input_Widget_Test, PressOnTheLabelLeavesTheFieldIdleAndRightOfTheBoxEditsAllOfIt)
{
    Ov_Object field = Field(Text_Input_Widget, "Name:");
    field.Set(Ov_VALUE, "old");
    Settle();
    // The field stands at 20, 30 in the window, and its slots count from its own corner, so these
    // are added to get window coordinates.
    int box_left = 20 + int(field.Get(Ov_TEXT_WIDGET_BOX_LEFT));
    int middle = 30 + int(field.Get(Ov_HEIGHT)) / 2;
    // A press exactly on the box's left edge still counts as the label; one pixel further right
    // starts the edit.
    Click_At(box_left, middle);
    EXPECT_FALSE(Editing(field));
    Click_At(box_left + 1, middle);
    ASSERT_TRUE(Editing(field));
    EXPECT_TRUE(All_Selected(field));
    // The selected text is replaced by the first key, so "new" is shown and not "oldnew".
    Type_Text("new");
    EXPECT_EQ(Shown(field), "new");
}

TEST_F(Text_Input_Widget_Test, ReturnCommitsTheEditAndUndoAndRedoMoveFieldAndCommandTogether)
{
    Ov_Object field = Field(Text_Input_Widget, "Name:");
    field.Set(Ov_VALUE, "old");
    // The command gets the same start value as the field, so that its old value and the undo have
    // "old" to go back to.
    Command_Of(field).Set(Ov_VALUE, "old");
    Settle();
    Click_Into(field);
    Type_Text("new");
    // The field follows the typing before Return is pressed; the command gets the text only with
    // the commit.
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("new"));
    Type(VK_RETURN);
    EXPECT_FALSE(Editing(field));
    EXPECT_EQ(Command_Of(field).Get(Ov_VALUE), Ov_Value("new"));
    EXPECT_EQ(Command_Of(field).Get(Ov_OLD_VALUE), Ov_Value("old"));
    ASSERT_EQ(History().size(), 1u);
    // The history holds a copy of the command that ran, and SOURCE_OF_COPY leads back to the
    // field's own.
    EXPECT_EQ(History()[0].Get_Object(SOURCE_OF_COPY), Command_Of(field));

    Undo();
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("old"));
    EXPECT_EQ(Command_Of(field).Get(Ov_VALUE), Ov_Value("old"));
    EXPECT_EQ(Shown(field), "old");
    Redo();
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("new"));
    EXPECT_EQ(Command_Of(field).Get(Ov_VALUE), Ov_Value("new"));
    EXPECT_EQ(Shown(field), "new");
}

TEST_F(Text_Input_Widget_Test, ANumberValueShowsAsTextAndAnEditMakesItAStringAgain)
{
    Ov_Object field = Field(Text_Input_Widget, "");
    field.Set(Ov_VALUE, 42);
    Settle();
    EXPECT_EQ(Shown(field), "42");
    Click_Into(field);
    Type_Text("7");
    Type(VK_RETURN);
    // The tag is checked besides the value: the edit leaves the text "7", not the number 7,
    // although the field held a number before.
    EXPECT_EQ(field.Get(Ov_VALUE).Get_Tag(), Ov_STRING_TAG);
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("7"));
}

TEST_F(Text_Input_Widget_Test, ProgramCodeStartsAnEditWithItsTextSelected)
{
    Ov_Object field = Field(Text_Input_Widget, "");
    // No mouse or key event is involved: the edit starts from this call, with the given value as
    // its text.
    Ov_Widget_Run_Start_Method(field, Ov_Value("given"));
    Settle();
    ASSERT_TRUE(Editing(field));
    EXPECT_EQ(Shown(field), "given");
    EXPECT_TRUE(All_Selected(field));
    // An empty text is an initial value too; without pending delete nothing is selected.
    Ov_Abort_Widget_Or_Interactor(field);
    field.Set(Ov_WANT_PENDING_DELETE, false);
    Ov_Widget_Run_Start_Method(field, Ov_Value(""));
    Settle();
    EXPECT_TRUE(Editing(field));
    EXPECT_EQ(Shown(field), "");
    EXPECT_FALSE(All_Selected(field));
    Ov_Widget_Run_Stop_Method(field, Ov_No_Value);
    EXPECT_FALSE(Editing(field));
}

TEST_F(Text_Input_Widget_Test, AbortPutsTheOldTextBackAndRecordsNothing)
{
    Ov_Object field = Field(Text_Input_Widget, "");
    field.Set(Ov_VALUE, "kept");
    Settle();
    Click_Into(field);
    Type_Text("lost");
    Ov_Abort_Widget_Or_Interactor(field);
    Settle();
    // Typing had already put "lost" into the field's value, so the abort has to write the old one
    // back.
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("kept"));
    EXPECT_TRUE(History().empty());
}

TEST_F(Text_Input_Widget_Test, AFieldWithoutCommandObjectSaysSoAndCommitsNothing)
{
    Ov_Object field = Field(Text_Input_Widget, "");
    // The slot now holds a string where a command object is expected.
    field.Set(Ov_COMMAND, "just a label");
    Settle();
    Click_Into(field);
    Type_Text("x");
    ::testing::internal::CaptureStdout();
    // Only the Return key runs under the capture, so the text caught is what the commit prints.
    Type(VK_RETURN);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, ::testing::HasSubstr("**No widget for <Command_In_Text_Input_Widget"));
    // The typed text stays in the field: it got there while typing, and the failed commit does not
    // take it back.
    EXPECT_EQ(field.Get(Ov_VALUE), Ov_Value("x"));
}

TEST_F(Text_Input_Widget_Test, ACommandSlotHoldingAnotherObjectEndsTheProgram)
{
    Ov_Object field = Field(Text_Input_Widget, "");
    // Both names turn up in the message expected below.
    field.Set_Name("field");
    Ov_Object stranger = Kept(Ov_Rectangle.Create("stranger"));
    // This is the interactor's command, whose do method carries the edit over to the command in
    // the field's own Ov_COMMAND.
    Ov_Object command = Interactor_Of(field).Get_Object(Ov_COMMAND);
    // No edit comes before the direct call of the do method, so the object it works on is set by
    // hand.
    command.Set(Ov_OBJECT_MODIFIED, Text_Of(field));
    EXPECT_OV_FATAL(
        {
            field.Set(Ov_COMMAND, stranger);
            Ov_Object_Method commit = command.Get(Ov_DO_METHOD);
            commit(command);
        },
        ov_test::Fatal_Text_After("** Orvane_Error: Ov_COMMAND slot of widget <field> must contain an Ov_Command "
                                  "object, but it contains <stranger>\n"));
}

}  // namespace
