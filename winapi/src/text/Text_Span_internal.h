#pragma once

// Internal to the Windows stand-in: not part of its public headers.

#include <cstdint>

namespace winapi::text {

// One horizontal run of ink: the pixels [x, x + length) of row y. Glyph runs are relative
// to the pen on the baseline; the runs of a drawn text are in the caller's coordinates.
struct Text_Span {
    std::int32_t x;
    std::int32_t y;
    std::int32_t length;

    friend bool operator==(const Text_Span&, const Text_Span&) = default;
};

}  // namespace winapi::text
