#pragma once

// Ov_Alignment: how the layout formulas align parts (H_ALIGN, V_ALIGN of windows and
// groups). An enumeration type registered as "Ov_Alignment"; its values print by name.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Ov_Alignment, "Ov_CENTER_ALIGN Ov_TOP_ALIGN Ov_BOTTOM_ALIGN Ov_LEFT_ALIGN Ov_RIGHT_ALIGN");
inline constexpr Ov_Alignment Ov_CENTER_ALIGN{0};
inline constexpr Ov_Alignment Ov_TOP_ALIGN{1};
inline constexpr Ov_Alignment Ov_BOTTOM_ALIGN{2};
inline constexpr Ov_Alignment Ov_LEFT_ALIGN{3};
inline constexpr Ov_Alignment Ov_RIGHT_ALIGN{4};
