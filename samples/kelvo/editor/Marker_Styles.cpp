/*
 * Each call builds a new style by value; the dark one borrows its stipple from a halftone.
 */
#include "editor/Marker_Styles.h"

Ov_Style make_marker_yellow_line()
{
    return Ov_Style(1.0, 1.0, 0.0, 2, 1, 0, 0, Ov_Default_Dash_List, 2, 0, 0);
}

Ov_Style make_marker_dark_line()
{
    return Ov_Style(0.0, 0.0, 0.1, 2, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0,
                    Ov_Style::Halftone_Stippled_Black(50, 2).Get_Stipple());
}
