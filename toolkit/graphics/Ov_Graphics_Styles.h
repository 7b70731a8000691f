#pragma once

// The standard colours, line styles and fill stipples of the graphics layer, and the
// default font. Programs draw with these by name, and saved documents refer to them by
// name (each style is a document constant under its global's name, the three aliases of
// Ov_Black excepted: they share its data, so they are written as "Ov_Black").
//
// Start-up order: every style is the null style until Ov_Make_Graphics_Styles runs. The
// graphics module's initializer runs it before it makes any prototype, so prototype makers
// may put these styles into slots; code that runs before (tests of one maker, static
// initializers) calls Ov_Make_Graphics_Styles itself. The default font is made during
// static initialization; a static initializer of another file that reads it calls
// Ov_Make_Default_Font first.

#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Style.h"

class Ov_Load_Save_Context;

// Colours: solid styles of thickness 0.
extern Ov_Style Ov_Red;
extern Ov_Style Ov_Green;
extern Ov_Style Ov_Blue;
extern Ov_Style Ov_Yellow;
extern Ov_Style Ov_Purple;
extern Ov_Style Ov_Cyan;
extern Ov_Style Ov_Orange;
extern Ov_Style Ov_Black;
extern Ov_Style Ov_White;
extern Ov_Style Ov_Orvane_Purple;
extern Ov_Style Ov_Motif_Gray;
extern Ov_Style Ov_Motif_Light_Gray;
extern Ov_Style Ov_Motif_Blue;
extern Ov_Style Ov_Motif_Light_Blue;
extern Ov_Style Ov_Motif_Green;
extern Ov_Style Ov_Motif_Light_Green;
extern Ov_Style Ov_Motif_Orange;
extern Ov_Style Ov_Motif_Light_Orange;

// Lines. The first three share Ov_Black's data.
extern Ov_Style Ov_Thin_Line;
extern Ov_Style Ov_Line_0;
extern Ov_Style Ov_Line_1;
extern Ov_Style Ov_Line_2;  // black, thickness 2
extern Ov_Style Ov_Line_4;
extern Ov_Style Ov_Line_8;
extern Ov_Style Ov_Dashed_Line;  // black, thickness 1, dashes 4, 4
extern Ov_Style Ov_Dotted_Line;  // black, thickness 1, dashes 2, 2

// Fills through stipples: halftones of 50, 25 and 75 percent, and a diamond of 8 x 8. As
// Windows draws a pattern brush, the stipple's cleared bits take the style's colour and its set
// bits the background; rectangles and text of fill style 2 leave what is under the set bits.
extern Ov_Style Ov_Gray_Stipple;
extern Ov_Style Ov_Opaque_Gray_Stipple;
extern Ov_Style Ov_Light_Gray_Stipple;
extern Ov_Style Ov_Dark_Gray_Stipple;
extern Ov_Style Ov_Diamond_Stipple;
extern Ov_Style Ov_Opaque_Diamond_Stipple;

// Family 0 (fixed), plain, size code 1 (medium).
extern Ov_Font Ov_Default_Font;

// Makes every standard style above, and the default font when it is not made yet, the
// first time it is called; does nothing afterwards.
void Ov_Make_Graphics_Styles();

// Makes the default font the first time it is called; does nothing afterwards.
void Ov_Make_Default_Font();

// Gives each standard style and the default font its global's name for printing. Ov_Black
// comes after its aliases, so it prints as "Ov_Black".
void Ov_Name_Graphics_Styles();

// Registers each standard style but the aliases of Ov_Black as a document constant of the
// context under its global's name.
void Ov_Add_Graphics_Styles_As_Constants(Ov_Load_Save_Context& context);
