#include <sstream>
#include <string>

#include "widgets/Ov_Widget_Reads_internal.h"

namespace {

// What widgets show of a printed value is cut as the fixed buffers of labels always cut it.
constexpr std::size_t Longest_Printed_Text = 99;

}  // namespace

Ov_Value Ov_Printed_Value_Text(const Ov_Value& value)
{
    std::ostringstream text;
    text << value;
    std::string shown = text.str();
    if (shown.size() > Longest_Printed_Text)
        shown.resize(Longest_Printed_Text);
    return Ov_Value(shown.c_str());
}
