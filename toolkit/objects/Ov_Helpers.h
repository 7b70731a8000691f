#pragma once

// Small operations every module uses.

// The absolute value of an integer.
constexpr int Ov_Abs(int n)
{
    return n < 0 ? -n : n;
}

// Stores the smaller of a and b in low and the other in high.
template <typename T>
constexpr void Ov_Order_Pair(T a, T b, T& low, T& high)
{
    if (a < b) {
        low = a;
        high = b;
    } else {
        low = b;
        high = a;
    }
}

// Answers false whatever it is given: the comparison of data that has none, and the
// operations an image reader does not support.
template <typename T>
constexpr bool Ov_Return_False(T)
{
    return false;
}
