#pragma once

// Ov_Double: the reference-counted data that holds a double-precision number, because it
// does not fit a value's 32-bit number payload. A value made from a double owns one.

#include <iosfwd>

#include "objects/Ov_Wrapper_Data.h"

class Ov_Double : public Ov_Wrapper_Data<Ov_Double> {
public:
    static constexpr const char* Type_Name = "Ov_Double";
    static constexpr Ov_ID_Tag Type_Class = Ov_DOUBLE_TAG;

    explicit Ov_Double(double number) : number(number) {}

    double Number() const { return number; }  // the number held

    // Writes the number in general notation at the stream's precision (at most 15 digits).
    void Print(std::ostream& stream) const override;

    // Equal numbers are equal data.
    bool Contents_Equal(const Ov_Double& other) const { return number == other.number; }

private:
    double number;
};

// Writes a number in general notation at the stream's precision but with at most
// `most_digits` significant digits (15 for doubles, 6 for floats); leaves the stream's
// format as it was.
void Ov_Print_Number(std::ostream& stream, double number, int most_digits);
