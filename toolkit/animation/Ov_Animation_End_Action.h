#pragma once

// Ov_Animation_End_Action: what an animation command does when its motion reaches an end,
// kept in ANIMATE_END_ACTION (registered as "Ov_Animation_End_Action"). Values print and load
// by their names.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Ov_Animation_End_Action, "Ov_ANIMATION_STOP Ov_ANIMATION_WRAP Ov_ANIMATION_BOUNCE");

inline constexpr Ov_Animation_End_Action Ov_ANIMATION_STOP{0};    // the interactor stops
inline constexpr Ov_Animation_End_Action Ov_ANIMATION_WRAP{1};    // the motion starts again at the other end
inline constexpr Ov_Animation_End_Action Ov_ANIMATION_BOUNCE{2};  // the motion turns back
