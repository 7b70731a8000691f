/*
 * Prints numbers through the stream's own formatting, capping the precision and putting the
 * caller's flags and precision back afterwards.
 */
#include "objects/Ov_Double.h"

#include <algorithm>
#include <ostream>

void Ov_Double::Print(std::ostream& stream) const
{
    Ov_Print_Number(stream, number, 15);
}

void Ov_Print_Number(std::ostream& stream, double number, int most_digits)
{
    std::ios_base::fmtflags flags = stream.flags();
    std::streamsize precision = stream.precision();
    stream.unsetf(std::ios_base::floatfield);
    // With a cap of 15, a precision of 17 becomes 15 while 6 stays 6.
    stream.precision(std::min<std::streamsize>(precision, most_digits));
    stream << number;
    stream.precision(precision);
    stream.flags(flags);
}
