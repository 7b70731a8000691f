#include "interactors/Ov_Map_Int_Range.h"

#include <cstdint>

namespace {

// Where v lies against the range: -1 beyond its a1 end, +1 beyond its a2 end, 0 within.
// A range of one point has its a1 side below it.
template <typename Number>
int Side_Of_Range(Number v, Number a1, Number a2)
{
    if (a1 == a2)
        return v < a1 ? -1 : 1;
    if (a1 < a2)
        return v < a1 ? -1 : v > a2 ? 1 : 0;
    return v < a2 ? 1 : v > a1 ? -1 : 0;
}

std::uint64_t Magnitude(std::int64_t n)
{
    return n < 0 ? std::uint64_t(-n) : std::uint64_t(n);
}

}  // namespace

int Ov_Map_Int_Range(int v, int a1, int a2, int b1, int b2)
{
    if (int side = Side_Of_Range(v, a1, a2); side != 0)
        return side < 0 ? b1 : b2;
    // Each difference needs 33 bits, and so their product as a signed number could still
    // overflow 64: it is formed from the magnitudes, unsigned, and the sign put back after
    // the division, which is then the truncation toward zero that integer division gives.
    std::int64_t offset = std::int64_t(v) - a1;
    std::int64_t span_in = std::int64_t(a2) - a1;
    std::int64_t span_out = std::int64_t(b2) - b1;
    std::uint64_t magnitude = Magnitude(offset) * Magnitude(span_out) / Magnitude(span_in);
    bool negative = ((offset < 0) != (span_in < 0)) != (span_out < 0);
    // v lies within a1..a2, so the result lies within b1..b2 and fits an int.
    std::int64_t result = negative ? std::int64_t(b1) - std::int64_t(magnitude) : std::int64_t(b1) + std::int64_t(magnitude);
    return int(result);
}

float Ov_Map_Float_Range(float v, float a1, float a2, float b1, float b2)
{
    if (int side = Side_Of_Range(v, a1, a2); side != 0)
        return side < 0 ? b1 : b2;
    return b1 + (v - a1) * (b2 - b1) / (a2 - a1);
}
