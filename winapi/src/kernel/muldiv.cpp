/*
 * Computes number * numerator / denominator in 64 bits, returning -1 for a zero divisor or an
 * overflow.
 */
#include <windows.h>

#include <cstdint>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t magnitude = product < 0 ? -product : product;
    std::int64_t divisor = denominator < 0 ? -std::int64_t(denominator) : denominator;
    // Halves round away from zero: 7 / 2 gives (7 + 1) / 2 = 4, and -7 / 2 gives -4.
    std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    if ((product < 0) != (denominator < 0))
        quotient = -quotient;
    if (quotient > INT32_MAX || quotient < INT32_MIN)
        return -1;
    return int(quotient);
}
