#pragma once

// The five fixed slot keys of the selection-handles widget, within the widgets' range (the
// others of 380 to 501 are in widgets/Ov_Widget_Slot_Keys.h, whose module leaves these five
// unnamed). The selection module registers their names when it starts.

#include "objects/Ov_Slot_Key.h"

// X(key, constant without the prefix, registered name), in the order of registration.
#define OV_SELECTION_SLOT_KEYS(X)                          \
    X(424, SELECT_GRID_GROW_X, "SELECT_GRID_GROW_X")       \
    X(425, SELECT_GRID_GROW_Y, "SELECT_GRID_GROW_Y")       \
    X(426, SELECT_GRID_GROW_METHOD, "SELECT_GRID_GROW_METHOD") \
    X(427, SELECT_CENTER_DOT, "SELECT_CENTER_DOT")         \
    X(428, SPECIAL_HANDLE, "SPECIAL_HANDLE")

#define OV_DECLARE_SELECTION_SLOT_KEY(key, constant, name) inline constexpr Ov_Slot_Key Ov_##constant{key};
OV_SELECTION_SLOT_KEYS(OV_DECLARE_SELECTION_SLOT_KEY)
#undef OV_DECLARE_SELECTION_SLOT_KEY

// Registers the five names in key order. Calling it twice ends the program like any second
// registration of a name.
void Ov_Register_Selection_Slot_Keys();
