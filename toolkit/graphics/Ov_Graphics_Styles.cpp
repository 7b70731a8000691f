/*
 * Holds the standard styles and the default font, and gives them names for printing and for saved
 * documents. The handles start null and Ov_Make_Graphics_Styles fills them;
 * Ov_Name_Graphics_Styles and Ov_Add_Graphics_Styles_As_Constants then walk tables that pair a
 * name with a handle's address, so both must run after it. The font is also made by a static
 * initializer here. There are two tables because the aliases of black are among the printing names
 * but not among the document constants, and one name is spelled differently.
 */
#include "graphics/Ov_Graphics_Styles.h"

#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Name_Registry.h"

// Constant-initialized null handles: any static initializer may read them.
constinit Ov_Style Ov_Red;
constinit Ov_Style Ov_Green;
constinit Ov_Style Ov_Blue;
constinit Ov_Style Ov_Yellow;
constinit Ov_Style Ov_Purple;
constinit Ov_Style Ov_Cyan;
constinit Ov_Style Ov_Orange;
constinit Ov_Style Ov_Black;
constinit Ov_Style Ov_White;
constinit Ov_Style Ov_Orvane_Purple;
constinit Ov_Style Ov_Motif_Gray;
constinit Ov_Style Ov_Motif_Light_Gray;
constinit Ov_Style Ov_Motif_Blue;
constinit Ov_Style Ov_Motif_Light_Blue;
constinit Ov_Style Ov_Motif_Green;
constinit Ov_Style Ov_Motif_Light_Green;
constinit Ov_Style Ov_Motif_Orange;
constinit Ov_Style Ov_Motif_Light_Orange;
constinit Ov_Style Ov_Thin_Line;
constinit Ov_Style Ov_Line_0;
constinit Ov_Style Ov_Line_1;
constinit Ov_Style Ov_Line_2;
constinit Ov_Style Ov_Line_4;
constinit Ov_Style Ov_Line_8;
constinit Ov_Style Ov_Dashed_Line;
constinit Ov_Style Ov_Dotted_Line;
constinit Ov_Style Ov_Gray_Stipple;
constinit Ov_Style Ov_Opaque_Gray_Stipple;
constinit Ov_Style Ov_Light_Gray_Stipple;
constinit Ov_Style Ov_Dark_Gray_Stipple;
constinit Ov_Style Ov_Diamond_Stipple;
constinit Ov_Style Ov_Opaque_Diamond_Stipple;
// Constant initialization matters here: no constructor runs later that could wipe a font which
// another file's static initializer has already made through Ov_Make_Default_Font.
constinit Ov_Font Ov_Default_Font;

namespace {

// Points at the global handle instead of holding a copy, because the tables are constant
// expressions, built while every style is still null. The style is read through the pointer when a
// table is walked.
struct Named_Style {
    const char* name;
    Ov_Style* style;
};

// The styles that are document constants, in the order they are registered.
constexpr Named_Style Document_Constants[] = {
    {"Ov_Red", &Ov_Red},
    {"Ov_Green", &Ov_Green},
    {"Ov_Blue", &Ov_Blue},
    {"Ov_Yellow", &Ov_Yellow},
    {"Ov_Purple", &Ov_Purple},
    {"Ov_Cyan", &Ov_Cyan},
    {"Ov_Orange", &Ov_Orange},
    {"Ov_Black", &Ov_Black},
    {"Ov_White", &Ov_White},
    {"Ov_Orvane_Purple", &Ov_Orvane_Purple},
    {"Ov_Motif_Gray", &Ov_Motif_Gray},
    {"Ov_Motif_Light_Gray", &Ov_Motif_Light_Gray},
    {"Ov_Motif_Blue", &Ov_Motif_Blue},
    {"Ov_Motif_Light_Blue", &Ov_Motif_Light_Blue},
    {"Ov_Motif_Green", &Ov_Motif_Green},
    {"Ov_Motif_Light_Green", &Ov_Motif_Light_Green},
    {"Ov_Motif_Orange", &Ov_Motif_Orange},
    {"Ov_Motif_Light_Orange", &Ov_Motif_Light_Orange},
    {"Ov_Line_2", &Ov_Line_2},
    {"Ov_Line_4", &Ov_Line_4},
    {"Ov_Line_8", &Ov_Line_8},
    {"Ov_Dotted_Line", &Ov_Dotted_Line},
    {"Ov_Dashed_Line", &Ov_Dashed_Line},
    {"Ov_Gray_Stipple", &Ov_Gray_Stipple},
    {"Ov_Opaque_Gray_Stipple", &Ov_Opaque_Gray_Stipple},
    {"Ov_Light_Gray_Stipple", &Ov_Light_Gray_Stipple},
    {"Ov_Dark_Gray_Stipple", &Ov_Dark_Gray_Stipple},
    {"Ov_Diamond_Stipple", &Ov_Diamond_Stipple},
    {"Ov_Opaque_Diamond_Stipple", &Ov_Opaque_Diamond_Stipple},
};

// The names for printing, in the order they are given. Black's aliases share its data, so
// black comes last and keeps its own name; the diamond's name has always printed with two
// leading blanks.
constexpr Named_Style Debug_Names[] = {
    {"Ov_Red", &Ov_Red},
    {"Ov_Green", &Ov_Green},
    {"Ov_Blue", &Ov_Blue},
    {"Ov_Yellow", &Ov_Yellow},
    {"Ov_Purple", &Ov_Purple},
    {"Ov_Cyan", &Ov_Cyan},
    {"Ov_Orange", &Ov_Orange},
    {"Ov_White", &Ov_White},
    {"Ov_Orvane_Purple", &Ov_Orvane_Purple},
    {"Ov_Motif_Gray", &Ov_Motif_Gray},
    {"Ov_Motif_Light_Gray", &Ov_Motif_Light_Gray},
    {"Ov_Motif_Blue", &Ov_Motif_Blue},
    {"Ov_Motif_Light_Blue", &Ov_Motif_Light_Blue},
    {"Ov_Motif_Green", &Ov_Motif_Green},
    {"Ov_Motif_Light_Green", &Ov_Motif_Light_Green},
    {"Ov_Motif_Orange", &Ov_Motif_Orange},
    {"Ov_Motif_Light_Orange", &Ov_Motif_Light_Orange},
    {"Ov_Line_2", &Ov_Line_2},
    {"Ov_Line_4", &Ov_Line_4},
    {"Ov_Line_8", &Ov_Line_8},
    {"Ov_Dashed_Line", &Ov_Dashed_Line},
    {"Ov_Dotted_Line", &Ov_Dotted_Line},
    {"Ov_Gray_Stipple", &Ov_Gray_Stipple},
    {"Ov_Opaque_Gray_Stipple", &Ov_Opaque_Gray_Stipple},
    {"Ov_Light_Gray_Stipple", &Ov_Light_Gray_Stipple},
    {"Ov_Dark_Gray_Stipple", &Ov_Dark_Gray_Stipple},
    {"  Ov_Diamond_Stipple", &Ov_Diamond_Stipple},
    {"Ov_Opaque_Diamond_Stipple", &Ov_Opaque_Diamond_Stipple},
    {"Ov_Thin_Line", &Ov_Thin_Line},
    {"Ov_Line_0", &Ov_Line_0},
    {"Ov_Line_1", &Ov_Line_1},
    {"Ov_Black", &Ov_Black},
};

// The diamond stipple: 8 x 8 pixels, each row in a 16-bit word, leftmost pixel in the
// high bit of the first byte.
constexpr unsigned char Diamond_Bits[16] = {
    0x08, 0x00, 0x1C, 0x00, 0x3E, 0x00, 0x7F, 0x00, 0xFE, 0x00, 0x7C, 0x00, 0x38, 0x00, 0x10, 0x00,
};

// A dash list of two lengths, which matches the count of 2 that Black_Line passes along with it.
constexpr unsigned char Dots[2] = {2, 2};

// A solid style of the colour, thickness 0, cap 1, join 0, line style 0, dashes 4, 4.
Ov_Style Color(double red, double green, double blue)
{
    return Ov_Style(red, green, blue);
}

// Black of that thickness and line style, with that dash list.
Ov_Style Black_Line(std::int16_t thickness, int line_style = 0, const unsigned char* dashes = Ov_Default_Dash_List)
{
    // The dash count is fixed at 2, so a caller's dash list must have at least two entries. With
    // line style 0 the default list is passed as well.
    return Ov_Style(0.0, 0.0, 0.0, thickness, 1, 0, line_style, dashes, 2);
}

// Black with the 8 x 8 stipple. The two callers differ only in the fill style: 2 for the plain
// diamond and 3 for the opaque one, the same pair of codes that the halftones use.
Ov_Style Diamond(int fill_style, const Ov_Image_Array& stipple)
{
    return Ov_Style(0.0, 0.0, 0.0, 0, 1, 0, 1, Ov_Default_Dash_List, 2, fill_style, 0, stipple);
}

// The default font is there before any initializer runs.
[[maybe_unused]] const bool default_font_made = (Ov_Make_Default_Font(), true);

}  // namespace

// The handle's own validity is the once-only test. A call from another file's static initializer,
// the one from this file's and the one in Ov_Make_Graphics_Styles therefore make a single font
// between them, whichever comes first.
void Ov_Make_Default_Font()
{
    if (!Ov_Default_Font.Is_Valid())
        Ov_Default_Font = Ov_Font(0, false, false, false, 1);
}

void Ov_Make_Graphics_Styles()
{
    // Comes before the early return, so the font is present after every call.
    Ov_Make_Default_Font();
    // Ov_Red stands for the whole set: it is the first style assigned below, and no other style is
    // tested. A style added to this function needs no test of its own, but giving Ov_Red a value
    // elsewhere beforehand would leave all the others null.
    if (Ov_Red.Is_Valid())
        return;
    Ov_Red = Color(1, 0, 0);
    Ov_Green = Color(0, 1, 0);
    Ov_Blue = Color(0, 0, 1);
    Ov_Yellow = Color(1, 1, 0);
    Ov_Purple = Color(1, 0, 1);
    Ov_Cyan = Color(0, 1, 1);
    // Components are given as red, green and blue from 0 to 1, so this is three quarters red, one
    // quarter green and no blue.
    Ov_Orange = Color(0.75, 0.25, 0);
    Ov_Black = Color(0, 0, 0);
    Ov_White = Color(1, 1, 1);
    Ov_Orvane_Purple = Color(1, 0.8, 1);
    Ov_Motif_Gray = Color(0.83, 0.83, 0.83);
    Ov_Motif_Light_Gray = Color(0.9, 0.9, 0.9);
    Ov_Motif_Blue = Color(0.45, 0.62, 1);
    Ov_Motif_Light_Blue = Color(0.7217459, 0.8998047, 1);
    Ov_Motif_Green = Color(0.37, 0.62, 0.63);
    Ov_Motif_Light_Green = Color(0.62, 0.87, 0.7);
    Ov_Motif_Orange = Color(1, 0.6, 0.4);
    Ov_Motif_Light_Orange = Color(1, 0.91, 0.72);
    // The three aliases copy the handle, so they must follow the assignment of Ov_Black; placed
    // earlier, they would copy a null style and stay null.
    Ov_Thin_Line = Ov_Black;
    Ov_Line_0 = Ov_Black;
    Ov_Line_1 = Ov_Black;
    Ov_Line_2 = Black_Line(2);
    Ov_Line_4 = Black_Line(4);
    Ov_Line_8 = Black_Line(8);
    // Thickness 1 with line style 1 and the default dash list of 4, 4. The dotted line below
    // differs only in passing Dots, which gives 2, 2.
    Ov_Dashed_Line = Black_Line(1, 1);
    Ov_Dotted_Line = Black_Line(1, 1, Dots);
    // The first argument is the halftone's percentage and the second its fill style, so the gray
    // and the opaque gray share 50 percent and differ in 2 against 3.
    Ov_Gray_Stipple = Ov_Style::Halftone_Stippled_Black(50, 2);
    Ov_Opaque_Gray_Stipple = Ov_Style::Halftone_Stippled_Black(50, 3);
    Ov_Light_Gray_Stipple = Ov_Style::Halftone_Stippled_Black(25, 2);
    Ov_Dark_Gray_Stipple = Ov_Style::Halftone_Stippled_Black(75, 2);
    // One image array serves both diamond styles.
    Ov_Image_Array diamond(Diamond_Bits, 8, 8);
    Ov_Diamond_Stipple = Diamond(2, diamond);
    Ov_Opaque_Diamond_Stipple = Diamond(3, diamond);
}

void Ov_Name_Graphics_Styles()
{
    // The order of the table counts where handles share data: Ov_Thin_Line, Ov_Line_0 and
    // Ov_Line_1 name the same data as Ov_Black, and the name set last is the one that stays.
    for (const Named_Style& named : Debug_Names)
        Ov_Set_Debug_Name(named.style->Get_Data(), named.name);
    Ov_Set_Debug_Name(Ov_Default_Font.Get_Data(), "Ov_Default_Font");
}

void Ov_Add_Graphics_Styles_As_Constants(Ov_Load_Save_Context& context)
{
    // Saved documents refer to styles by these names, so renaming an entry changes what a
    // document's reference has to match.
    for (const Named_Style& named : Document_Constants)
        context.Add_Prototype(named.name, named.style->To_Wrapper());
}
