#pragma once

// The common base of every enumeration type: the value's index as a 32-bit signed integer.
// Enumeration types add their tag, their conversions from and to values and their names
// (Ov_Enum_Type.h).

#include <cstdint>

class Ov_Enum_Wrapper {
public:
    constexpr Ov_Enum_Wrapper() noexcept = default;
    constexpr explicit Ov_Enum_Wrapper(std::int32_t index) noexcept : index(index) {}

    // The value's index.
    constexpr std::int32_t Index() const { return index; }

    // Whether the two hold the same index. One comparison serves every enumeration type,
    // so the constants of one type are never told apart from the same index of another.
    constexpr bool operator==(const Ov_Enum_Wrapper& constant) const { return index == constant.index; }

protected:
    std::int32_t index = 0;
};
