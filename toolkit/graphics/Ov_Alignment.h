#pragma once

// Ov_Alignment: how the layout formulas align parts (H_ALIGN, V_ALIGN of windows and
// groups). An enumeration type registered as "Ov_Alignment"; its values print by name.

#include "objects/Ov_Enum_Type.h"

class Ov_Alignment : public Ov_Enum_Type<Ov_Alignment> {
public:
    static constexpr const char* Type_Name = "Ov_Alignment";
    static constexpr const char* Value_Names =
        "Ov_CENTER_ALIGN Ov_TOP_ALIGN Ov_BOTTOM_ALIGN Ov_LEFT_ALIGN Ov_RIGHT_ALIGN";
    using Ov_Enum_Type::Ov_Enum_Type;
    using Ov_Enum_Type::operator=;

    // The alignment a value holds, ZERO giving Ov_CENTER_ALIGN. Any other value ends the
    // program with "** Tried to assign a Ov_Alignment enum with a non Ov_Alignment
    // wrapper: " and the value (alignments read from slots say "assign", as the assignment
    // does).
    Ov_Alignment(const Ov_Value& value)
        : Ov_Enum_Type(Ov_Checked_Enum_Index(value, Type_Tag(), Type_Name, "assign"))
    {
    }
};

inline constexpr Ov_Alignment Ov_CENTER_ALIGN{0};
inline constexpr Ov_Alignment Ov_TOP_ALIGN{1};
inline constexpr Ov_Alignment Ov_BOTTOM_ALIGN{2};
inline constexpr Ov_Alignment Ov_LEFT_ALIGN{3};
inline constexpr Ov_Alignment Ov_RIGHT_ALIGN{4};
