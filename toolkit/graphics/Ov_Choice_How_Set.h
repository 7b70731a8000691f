#pragma once

// Ov_Choice_How_Set: how a choice interactor changes the selection it keeps in HOW_SET
// (registered as "Ov_Choice_How_Set"). Values print and load by their names.

#include "objects/Ov_Enum_Type.h"

OV_DECLARE_ENUM_TYPE(Ov_Choice_How_Set, "Ov_CHOICE_SET Ov_CHOICE_CLEAR Ov_CHOICE_TOGGLE Ov_CHOICE_LIST_TOGGLE");

inline constexpr Ov_Choice_How_Set Ov_CHOICE_SET{0};          // the object chosen replaces the choice
inline constexpr Ov_Choice_How_Set Ov_CHOICE_CLEAR{1};        // the choice becomes empty
inline constexpr Ov_Choice_How_Set Ov_CHOICE_TOGGLE{2};       // choosing the chosen object again empties the choice
inline constexpr Ov_Choice_How_Set Ov_CHOICE_LIST_TOGGLE{3};  // the choice is a list the object joins or leaves
