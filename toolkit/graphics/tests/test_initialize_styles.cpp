// The standard styles and the default font: what each is made of, the data the aliases of
// black share, their names in prints and in documents; and the alignment enumeration.

#include <sstream>
#include <string>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Object_System.h"

namespace {

// Goes through the stream operator, so a test compares the text that any other print of the style
// would give.
std::string Printed(const Ov_Style& style)
{
    std::ostringstream text;
    text << style;
    return text.str();
}

// Puts a space after each length, the last one too: a list of 4 and 4 gives "4 4 ", and an empty
// list gives an empty string. Expected texts must keep that trailing space.
std::string Dashes(const Ov_Style& style)
{
    std::string text;
    for (int i = 0; i < style.Get_Data()->Dash_Length(); ++i)
        text += std::to_string(style.Get_Data()->Dash_List()[i]) + " ";
    return text;
}

// The styles are globals, while a fixture is built anew for each test, so this constructor makes
// the styles again for each test run in the same process. That relies on the repeated call being
// harmless, which the first test checks. Names are not given here: a test that prints styles has
// to ask for them itself.
class Graphics_Styles_Test : public ::testing::Test {
protected:
    Graphics_Styles_Test()
    {
        Ov_Start_Object_System();
        Ov_Make_Graphics_Styles();
    }
};

TEST_F(Graphics_Styles_Test, BlackAndItsThreeAliasesShareOneData)
{
    // Checked first, so that the equalities below speak of a style that was really made.
    EXPECT_TRUE(Ov_Black.Is_Valid());
    EXPECT_EQ(Ov_Thin_Line, Ov_Black);
    EXPECT_EQ(Ov_Line_0, Ov_Black);
    EXPECT_EQ(Ov_Line_1, Ov_Black);
    EXPECT_FALSE(Ov_Line_2 == Ov_Black);
    // Making them again changes nothing: every holder keeps seeing the same data.
    const Ov_Style_Data* red = Ov_Red.Get_Data();
    Ov_Make_Graphics_Styles();
    // Compares addresses, not contents: data rebuilt with equal fields would fail here, because
    // holders of the old pointer would no longer share it.
    EXPECT_EQ(Ov_Red.Get_Data(), red);
}

TEST_F(Graphics_Styles_Test, ColoursAreSolidThinStylesOfTheirChannels)
{
    struct Case {
        const Ov_Style* style;
        float red, green, blue;
    };
    const Case cases[] = {
        {&Ov_Red, 1, 0, 0},         {&Ov_Orange, 0.75f, 0.25f, 0},     {&Ov_White, 1, 1, 1},
        {&Ov_Motif_Gray, 0.83f, 0.83f, 0.83f}, {&Ov_Motif_Light_Blue, 0.7217459f, 0.8998047f, 1},
        {&Ov_Motif_Light_Orange, 1, 0.91f, 0.72f},
    };
    for (const Case& c : cases) {
        float red, green, blue;
        c.style->Get_Color_Values(red, green, blue);
        // The comparison of floats is exact, so each channel must come back as the very float of
        // the table. A detour through a coarser scale, such as 0 to 255, would change 0.83f and
        // fail.
        EXPECT_EQ(red, c.red);
        EXPECT_EQ(green, c.green);
        EXPECT_EQ(blue, c.blue);
        const Ov_Style_Data& data = *c.style->Get_Data();
        EXPECT_EQ(data.Thickness(), 0);
        EXPECT_EQ(data.Cap_Style(), 1);
        EXPECT_EQ(data.Line_Style(), 0);
        EXPECT_EQ(data.Fill_Style(), 0);
        // A solid style carries a dash list as well, the same "4 4 " as Ov_Dashed_Line. What tells
        // the two apart is the line style, 0 here and 1 there, so the presence of dashes must not
        // be read as a dashed line.
        EXPECT_EQ(Dashes(*c.style), "4 4 ");
        EXPECT_FALSE(data.Stipple().Is_Valid());
    }
}

TEST_F(Graphics_Styles_Test, LinesDifferInThicknessAndDashes)
{
    EXPECT_EQ(Ov_Line_2.Get_Data()->Thickness(), 2);
    EXPECT_EQ(Ov_Line_4.Get_Data()->Thickness(), 4);
    EXPECT_EQ(Ov_Line_8.Get_Data()->Thickness(), 8);
    // Dotted and dashed lines differ in their dash list only.
    for (const Ov_Style* style : {&Ov_Dotted_Line, &Ov_Dashed_Line}) {
        EXPECT_EQ(style->Get_Data()->Thickness(), 1);
        EXPECT_EQ(style->Get_Data()->Line_Style(), 1);
        EXPECT_EQ(style->Get_Data()->Cap_Style(), 1);
    }
    EXPECT_EQ(Dashes(Ov_Dotted_Line), "2 2 ");
    EXPECT_EQ(Dashes(Ov_Dashed_Line), "4 4 ");
}

TEST_F(Graphics_Styles_Test, StipplesAreHalftonesAndADiamond)
{
    struct Case {
        const Ov_Style* style;
        int fill_style;
        int halftone_level;  // -1 for a picture that is not a halftone
    };
    // The opaque variants share the picture of their plain ones as far as this table looks: gray
    // has level 8 both times, and only the fill style changes from 2 to 3.
    const Case cases[] = {
        {&Ov_Gray_Stipple, 2, 8},       {&Ov_Opaque_Gray_Stipple, 3, 8},     {&Ov_Light_Gray_Stipple, 2, 4},
        {&Ov_Dark_Gray_Stipple, 2, 12}, {&Ov_Diamond_Stipple, 2, -1}, {&Ov_Opaque_Diamond_Stipple, 3, -1},
    };
    for (const Case& c : cases) {
        const Ov_Style_Data& data = *c.style->Get_Data();
        EXPECT_EQ(data.Fill_Style(), c.fill_style);
        // An assertion rather than an expectation, because the next lines follow the stipple's
        // data. A failure ends the whole test, with the remaining cases not run.
        ASSERT_TRUE(data.Stipple().Is_Valid());
        EXPECT_EQ(data.Stipple().Get_Data()->Get_Halftone_Level(), c.halftone_level);
        int width, height;
        data.Stipple().Get_Size(width, height);
        EXPECT_EQ(width, 8);
        EXPECT_EQ(height, 8);
    }
    // Has no column in the table, so it is checked by itself: the diamond has the line style of
    // the dotted and dashed lines.
    EXPECT_EQ(Ov_Diamond_Stipple.Get_Data()->Line_Style(), 1);
}

TEST_F(Graphics_Styles_Test, DefaultFontIsMediumFixed)
{
    ASSERT_TRUE(Ov_Default_Font.Is_Valid());
    const Ov_Font_Data& font = *Ov_Default_Font.Get_Data();
    EXPECT_EQ(font.Family(), 0);
    EXPECT_EQ(font.Size(), 1);
    EXPECT_FALSE(font.Is_Bold() || font.Is_Italic() || font.Is_Underlined());
}

TEST_F(Graphics_Styles_Test, StylesPrintUnderTheirNamesAndBlackUnderItsOwn)
{
    // Must come before the prints below, since the fixture makes the styles without naming them.
    Ov_Name_Graphics_Styles();
    EXPECT_EQ(Printed(Ov_Red), "Ov_Red");
    // The name belongs to the shared data, not to the variable, so an alias cannot print a name of
    // its own.
    EXPECT_EQ(Printed(Ov_Thin_Line), "Ov_Black");
    EXPECT_EQ(Printed(Ov_Diamond_Stipple), "  Ov_Diamond_Stipple");
    std::ostringstream font;
    font << Ov_Default_Font;
    EXPECT_EQ(font.str(), "Ov_Default_Font");
}

TEST_F(Graphics_Styles_Test, DocumentsNameTheStylesAndAliasesAsBlack)
{
    Ov_Load_Save_Context context;
    Ov_Add_Graphics_Styles_As_Constants(context);
    struct Case {
        const Ov_Style* style;
        const char* text;
        // What the text loads as. For an alias this is Ov_Black, which equals the alias because
        // both share one data.
        const Ov_Style* loaded;
    };
    const Case cases[] = {
        {&Ov_Line_2, "POv_Line_2\n", &Ov_Line_2},
        {&Ov_Opaque_Diamond_Stipple, "POv_Opaque_Diamond_Stipple\n", &Ov_Opaque_Diamond_Stipple},
        {&Ov_Thin_Line, "POv_Black\n", &Ov_Black},
        {&Ov_Line_1, "POv_Black\n", &Ov_Black},
    };
    for (const Case& c : cases) {
        std::ostringstream saved;
        context.Save(saved, c.style->To_Wrapper());
        EXPECT_EQ(saved.str(), c.text);
        // The text just saved is read back through the same context, the one that was given the
        // constants, so that the name can be found again.
        std::istringstream document(saved.str());
        Ov_Style loaded = context.Load(document);
        EXPECT_EQ(loaded, *c.loaded);
    }
}

TEST(Alignment, ZeroGivesTheCentreAndValuesPrintByName)
{
    // The zero constant is accepted as an alignment although it is no Ov_Alignment value, unlike
    // the integer in the next test.
    EXPECT_TRUE(Ov_Alignment(Ov_Zero_Constant) == Ov_CENTER_ALIGN);
    EXPECT_TRUE(Ov_Alignment(Ov_Value(Ov_RIGHT_ALIGN)) == Ov_RIGHT_ALIGN);
    std::ostringstream printed;
    printed << Ov_LEFT_ALIGN;
    EXPECT_EQ(printed.str(), "Ov_LEFT_ALIGN");
    EXPECT_STREQ(Ov_Type_Name_Of(Ov_Alignment::Type_Tag()), "Ov_Alignment");
    EXPECT_EQ(Ov_Type_Class(Ov_Alignment::Type_Tag()), Ov_ENUM_CLASS);
}

TEST(Alignment, AnIntegerEndsTheProgram)
{
    // The wrapper's type is what gets refused: 3 is held as a plain integer, and the message
    // prints that value.
    EXPECT_OV_FATAL((void)Ov_Alignment(Ov_Value(3)),
                    ov_test::Fatal_Text_After(
                        "** Tried to assign a Ov_Alignment enum with a non Ov_Alignment wrapper: 3\n"));
}

}  // namespace
