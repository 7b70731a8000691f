/*
 * Fills the shared name, combination and part tables for the two dialogs and registers the palette
 * and stipple styles as document prototypes. Each procedure guards itself with its own flag, then
 * stores through the two helpers. Storing replaces the value a key already had, so the order of
 * the calls decides what stays.
 */
#include "object_types/base/Dialog_Style_Entries.h"

#include <initializer_list>

#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/base/Palette.h"
#include "object_types/base/Stipple_Styles.h"
#include "object_types/base/Style_Tables.h"
#include "objects/Ov_Load_Save_Context.h"

namespace {

struct Named_Style {
    const Ov_Style& style;
    const char* name;
};

void Enter_Names(std::initializer_list<Named_Style> names)
{
    for (const Named_Style& named : names)
        style_name_table().Find_Or_Add(named.style) = named.name;
}

// The colour combined with the plain choice gives the colour itself, and takes apart into it.
void Enter_Plain_Combination(const Ov_Style& plain, const Ov_Style& color)
{
    // Without this entry combined_style_of would make a new style for the pair, with another
    // identity and no word of its own.
    combined_style_table().Find_Or_Add(Style_Pair{plain, color}) = color;
    // A colour has one part entry, so a later call's pair replaces the earlier one; describe_style
    // leaves out both plain choices, so the words come out the same.
    style_part_table().Find_Or_Add(color) = Style_Pair{plain, color};
}

}  // namespace

void enter_color_dialog_styles()
{
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    Ov_Make_Graphics_Styles();
    for (int square = 0; square < Palette_Size; ++square) {
        Ov_Style color = palette_style(square);
        Enter_Plain_Combination(Ov_Black, color);
        Enter_Plain_Combination(Ov_Line_1, color);
        Enter_Names({{color, palette_name(square)}});
        Ov_Default_Load_Save_Context.Add_Prototype("PALETTE_COLOR", square, color.To_Wrapper());
    }
    // Must come before the lines below: until it has run both stipple styles are null, and their
    // words would share the null style's entry.
    make_stipple_styles();
    Enter_Names({{Ov_Diamond_Stipple, " diamond"}, {Checker_Style, " checkered"}, {Circle_Style, " circled"}});
    Ov_Default_Load_Save_Context.Add_Prototype("CHECKER", Checker_Style.To_Wrapper());
    Ov_Default_Load_Save_Context.Add_Prototype("CIRCLE", Circle_Style.To_Wrapper());
}

void enter_highlight_dialog_styles()
{
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    Ov_Make_Graphics_Styles();
    Enter_Names({{Ov_Yellow, " yellow"},
                 {Ov_Cyan, " cyan"},
                 {Ov_Purple, " purple"},
                 {Ov_Green, " green"},
                 {Ov_Red, " red"},
                 {Ov_Blue, " blue"}});
    for (const Ov_Style* color : {&Ov_Yellow, &Ov_Cyan, &Ov_Purple, &Ov_Green, &Ov_Red, &Ov_Blue})
        Enter_Plain_Combination(Ov_Line_1, *color);
    Enter_Names({{Ov_Line_2, " thick"},
                 {Ov_Line_4, " thicker"},
                 {Ov_Line_8, " very thick"},
                 {Ov_Dotted_Line, " dotted"},
                 {Ov_Dashed_Line, " dashed"}});
}
