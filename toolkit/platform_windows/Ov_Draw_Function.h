#pragma once

// The toolkit's eight draw functions (0..7) as Windows raster operations. 0 and 7 copy (7
// draws a mask), 1 and 3 or, 2 and 4 exclusive-or, 5 and, 6 and-not; any other number draws
// black. Function 6 is not the same operation for pens and blits: pens keep P AND NOT D,
// blits D AND NOT S.

#include <windows.h>

// The ternary raster operation of bit-block transfers (BitBlt, MaskBlt) for a draw function.
DWORD Ov_Draw_Function_To_Raster_Op(int draw_function);

// The binary raster operation of pens and brushes (SetROP2) for a draw function.
int Ov_Draw_Function_To_ROP2(int draw_function);

// The polygon fill mode (SetPolyFillMode) of a style's fill rule: 1 winding, else alternate.
int Ov_Fill_Rule_To_Poly_Fill_Mode(int fill_rule);
