#pragma once

// The line styles the button-like widgets draw with besides the stock ones. Each is made
// from a colour name with the default attributes the first time it is asked for and kept
// until the program ends, so a redraw makes no style, and two widgets drawn with one of them
// hand the surface the same style.

#include "platform_windows/Ov_Style.h"

// "black" 1 wide: the Windows default outline, the Macintosh face outline, check marks and
// crosses, the Macintosh box outlines at rest.
const Ov_Style& Ov_Thin_Black_Line();
// "black" 2 wide: the Macintosh box outlines while pressed.
const Ov_Style& Ov_Thick_Black_Line();
// "black" 3 wide and "ltgray" 3 wide: the ring of an active and of an inactive Macintosh
// default button.
const Ov_Style& Ov_Default_Ring_Line();
const Ov_Style& Ov_Inactive_Default_Ring_Line();
// The default ring in the colour of Ov_On_Bits, for the mask of a Macintosh default button.
const Ov_Style& Ov_Default_Ring_Mask_Line();
// The focus mark of the Windows look: black with a 50 % halftone stipple (fill style 2),
// drawn as the platform draws any stippled line.
const Ov_Style& Ov_Focus_Mark_Line();
// "grey" 1 wide: the separator line of Macintosh menus.
const Ov_Style& Ov_Separator_Grey_Line();

// The lines of the check marks of menu items, 2 wide (null until the button widgets' module
// makes them): grey (0.5, 0.5, 0.5) for an inactive item, white for a selected item in the
// Macintosh look.
extern Ov_Style Ov_Inactive_Check_Mark_Line;
extern Ov_Style Ov_Selected_Check_Mark_Line;
// Makes the two check-mark lines.
void Ov_Make_Check_Mark_Lines();
