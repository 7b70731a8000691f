#pragma once

// The colour names that styles accept and the five-level palette that every style colour is
// snapped to. A palette code holds one level 0..4 per channel in three 3-bit fields: red in
// bits 0-2, green in bits 3-5, blue in bits 6-8. The levels give the channel values 0, 64,
// 128, 192 and 255 (a level above 4 counts as 4). Colours reach Windows packed as COLORREF,
// red in the low byte.

#include <windows.h>

#include "objects/Ov_Hash_Map.h"

// The channel value 0..255 of a channel given as a float 0..1: the float times 255,
// truncated, then the nearest of 0, 64, 128, 192, 255, a tie going to the higher value.
int Ov_Snap_Color_Level(float channel);

// The packed colour of a palette code.
COLORREF Ov_Color_Of_Palette_Code(int code);

// The palette code of a packed colour: per channel 4 at 255, 3 from 192, 2 from 128, 1 from
// 64, else 0.
int Ov_Palette_Code_Of(COLORREF color);

// The table of the sixteen colour names (upper case) and their palette codes: a text-to-int
// map of 17 buckets, filled when first asked for. Its keys are the literal names.
const Ov_Text_To_Int_Map& Ov_Color_Name_Table();

// The palette code of an upper-case colour name; -1 for a name the table does not hold.
int Ov_Color_Name_Code(const char* upper_case_name);

// The first name in the table's iteration order whose code is `code`; null when none.
const char* Ov_Color_Name_Of_Code(int code);
