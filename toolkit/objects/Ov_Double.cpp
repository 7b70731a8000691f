#include "objects/Ov_Double.h"

#include <algorithm>
#include <ostream>

void Ov_Double::Print(std::ostream& stream) const
{
    Ov_Print_Double(stream, number);
}

void Ov_Print_Double(std::ostream& stream, double number)
{
    std::ios_base::fmtflags flags = stream.flags();
    std::streamsize precision = stream.precision();
    stream.unsetf(std::ios_base::floatfield);
    stream.precision(std::min<std::streamsize>(precision, 15));
    stream << number;
    stream.precision(precision);
    stream.flags(flags);
}
