#pragma once

// The printed form of anything that writes itself on a stream, for the tests of every folder.

#include <sstream>
#include <string>

namespace ov_test {

// The text the value writes on a stream.
inline std::string Printed(const auto& printable)
{
    std::ostringstream stream;
    stream << printable;
    return stream.str();
}

}  // namespace ov_test
