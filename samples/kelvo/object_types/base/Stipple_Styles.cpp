/*
 * Makes the two pattern styles through one helper, which gives them the same attributes apart from
 * the stipple bits.
 */
#include "object_types/base/Stipple_Styles.h"

#include "platform_windows/Ov_Image_Array.h"

constinit Ov_Style Checker_Style;
constinit Ov_Style Circle_Style;

namespace {

Ov_Style Black_Stippled(const unsigned char (&bits)[16])
{
    return Ov_Style(0.0, 0.0, 0.0, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, Ov_Image_Array(bits, 8, 8));
}

}  // namespace

void make_stipple_styles()
{
    // One test covers both styles, since they are made together.
    if (Checker_Style.Is_Valid())
        return;
    Checker_Style = Black_Stippled(Checker_Bits);
    Circle_Style = Black_Stippled(Circle_Bits);
}
