/*
 * Builds line styles for the button widgets and hands them out as shared references. The accessors
 * each build a static on their first call, whereas the two check-mark lines stay null until
 * Button_Widgets_Initialize has Ov_Make_Check_Mark_Lines assign them.
 */
#include "widgets/Ov_Button_Styles.h"

constinit Ov_Style Ov_Inactive_Check_Mark_Line;
constinit Ov_Style Ov_Selected_Check_Mark_Line;

const Ov_Style& Ov_Thin_Black_Line()
{
    static const Ov_Style line("black", 1);
    return line;
}

const Ov_Style& Ov_Thick_Black_Line()
{
    static const Ov_Style line("black", 2);
    return line;
}

const Ov_Style& Ov_Default_Ring_Line()
{
    static const Ov_Style line("black", 3);
    return line;
}

const Ov_Style& Ov_Inactive_Default_Ring_Line()
{
    static const Ov_Style line("ltgray", 3);
    return line;
}

const Ov_Style& Ov_Default_Ring_Mask_Line()
{
    // Starting from the same width of 3 as the visible ring keeps the mask as thick as what it
    // masks.
    static const Ov_Style line = Ov_Style("black", 3).Copy_With_Color_Of(Ov_On_Bits);
    return line;
}

const Ov_Style& Ov_Focus_Mark_Line()
{
    static const Ov_Style line = Ov_Style::Halftone_Stippled_Black(50, 2);
    return line;
}

const Ov_Style& Ov_Separator_Grey_Line()
{
    static const Ov_Style line("grey", 1);
    return line;
}

void Ov_Make_Check_Mark_Lines()
{
    Ov_Inactive_Check_Mark_Line = Ov_Style(0.5, 0.5, 0.5, 2, 1, 0, 0);
    Ov_Selected_Check_Mark_Line = Ov_Style(1.0, 1.0, 1.0, 2, 1, 0, 0);
}
