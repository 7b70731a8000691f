#pragma once

// Ov_Move_Grow_Where_Attach: where a move/grow interactor holds the object it moves or
// grows, kept in WHERE_ATTACH (registered as "Ov_Move_Grow_Where_Attach"). Values print and
// load by their names.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Ov_Move_Grow_Where_Attach,
                     "Ov_ATTACH_WHERE_HIT Ov_ATTACH_NW Ov_ATTACH_N Ov_ATTACH_NE Ov_ATTACH_E Ov_ATTACH_SE Ov_ATTACH_S "
                     "Ov_ATTACH_SW Ov_ATTACH_W Ov_ATTACH_END_1 Ov_ATTACH_END_2 Ov_ATTACH_CENTER");

inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_WHERE_HIT{0};  // the point where the press hit
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_NW{1};         // the corners and sides of a box
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_N{2};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_NE{3};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_E{4};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_SE{5};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_S{6};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_SW{7};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_W{8};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_END_1{9};      // the two ends of a line
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_END_2{10};
inline constexpr Ov_Move_Grow_Where_Attach Ov_ATTACH_CENTER{11};
