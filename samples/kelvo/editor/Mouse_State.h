#pragma once

// Where the user is in demonstrating a mouse gesture, as the mouse-state holder keeps it in
// its MOUSE_STATE. Assigned from a value of another type it ends the program with
// "** Tried to assign a Mouse_State enum with a non Mouse_State wrapper: " and the value.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Mouse_State, "MOUSE_CLICK MOUSE_DOWN MOUSE_UP MOUSE_DRAG MOUSE_MOVE");

inline constexpr Mouse_State MOUSE_CLICK{0};
inline constexpr Mouse_State MOUSE_DOWN{1};
inline constexpr Mouse_State MOUSE_UP{2};
inline constexpr Mouse_State MOUSE_DRAG{3};
inline constexpr Mouse_State MOUSE_MOVE{4};
