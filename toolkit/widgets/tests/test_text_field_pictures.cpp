// Reviewed pictures of the text fields in each look, as the headless display shows them: a
// field with a label string, one without label, one key-selected, an inactive one, a
// password field and a number field, one below the other.

#include <string>

#include "Reference_Picture.h"
#include "Text_Field_Test.h"
#include "Window_Picture.h"

using namespace widget_test;

namespace {

struct Text_Field_Picture_Case {
    Ov_Widget_Look look;
    const char* picture;
};

class Text_Field_Pictures : public Text_Field_Test, public ::testing::WithParamInterface<Text_Field_Picture_Case> {
protected:
    static constexpr int Width = 220;
    static constexpr int Height = 190;

    // The next field below the ones placed, with its label and value.
    Ov_Object Next(const Ov_Object& prototype, const Ov_Value& label, const Ov_Value& value)
    {
        Ov_Object field = Field(prototype, label, 10, 6 + 30 * placed++);
        field.Set(Ov_WIDTH, 200).Set(Ov_VALUE, value);
        return field;
    }

    int placed = 0;
};

TEST_P(Text_Field_Pictures, ShowTheReviewedPicture)
{
    Ov_Set_Default_Widget_Look(GetParam().look);
    Next(Text_Input_Widget, "Name:", "Ada");
    Next(Text_Input_Widget, "", "no label");
    Next(Text_Input_Widget, "Key:", "selected").Set(Ov_KEY_SELECTED, true);
    Ov_Object inactive = Next(Text_Input_Widget, "Off:", "inactive");
    Command_Of(inactive).Set(Ov_ACTIVE, false);
    Next(Ov_Password_Input_Widget, "Password:", "secret");
    Next(Ov_Number_Input_Widget, "Count:", 42);
    Settle();
    // The headless display draws a stippled text in its colour: the style shows what it is.
    EXPECT_EQ(Text_Of(inactive).Get(Ov_LINE_STYLE), Ov_Value(Ov_Inactive_Stipple.To_Wrapper()));
    EXPECT_REFERENCE_PICTURE(ov_test::Window_Picture(Handle_Of(window), Width, Height),
                             ov_test::Source_Dir() / "toolkit" / "widgets" / "tests" / "data" / GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(EachLook, Text_Field_Pictures,
                         ::testing::Values(Text_Field_Picture_Case{Ov_MOTIF_LOOK, "text_fields_motif.bmp"},
                                           Text_Field_Picture_Case{Ov_WINDOWS_LOOK, "text_fields_windows.bmp"},
                                           Text_Field_Picture_Case{Ov_MACINTOSH_LOOK, "text_fields_macintosh.bmp"}),
                         Picture_Case_Name());

}  // namespace
