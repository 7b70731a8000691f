#include "objects/Ov_Document_Text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <iostream>
#include <istream>
#include <ostream>
#include <system_error>

namespace {

// White space as the stream's own skipping sees it in the classic locale.
bool Is_White(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool Fail(std::istream& stream)
{
    stream.setstate(std::ios::failbit);
    return false;
}

// Numbers are written in a handful of characters; a longer word is no number of ours.
constexpr std::size_t Number_Word_Capacity = 64;

template <typename Number>
bool Read_Number(std::istream& stream, Number& number)
{
    char word[Number_Word_Capacity];
    if (!Ov_Read_Document_Word(stream, word, sizeof word))
        return false;
    const char* first = word;
    const char* last = word + std::char_traits<char>::length(word);
    // The stream's extraction took a leading plus sign; from_chars does not.
    if (*first == '+' && first + 1 != last && first[1] != '-')
        ++first;
    Number parsed{};
    std::from_chars_result result = std::from_chars(first, last, parsed, std::chars_format::general);
    if (result.ptr != last)
        return Fail(stream);
    if (result.ec == std::errc::result_out_of_range) {
        // A number at the edge of the range: printed with fewer digits it may have been
        // rounded just past the largest value, or it lies below the smallest normal one.
        // It is the nearest value of the type, as written.
        long double wide = std::strtold(first, nullptr);
        long double largest = std::numeric_limits<Number>::max();
        parsed = static_cast<Number>(std::clamp(wide, -largest, largest));
    } else if (result.ec != std::errc()) {
        return Fail(stream);
    }
    number = parsed;
    return true;
}

// Restores a stream's format after a saver changed it for one number.
class Format_Scope {
public:
    explicit Format_Scope(std::ostream& stream)
        : stream(stream), flags(stream.flags()), precision(stream.precision())
    {
    }
    ~Format_Scope()
    {
        stream.flags(flags);
        stream.precision(precision);
    }
    Format_Scope(const Format_Scope&) = delete;
    Format_Scope& operator=(const Format_Scope&) = delete;

private:
    std::ostream& stream;
    std::ios::fmtflags flags;
    std::streamsize precision;
};

// The first character that is no white space, left unread; EOF at the end of the stream.
int Skip_White(std::streambuf* source)
{
    int c = source->sgetc();
    while (c != std::char_traits<char>::eof() && Is_White(c))
        c = source->snextc();
    return c;
}

}  // namespace

void Ov_Skip_Document_White(std::istream& stream)
{
    if (!stream.good()) {
        stream.setstate(std::ios::failbit);
        return;
    }
    if (Skip_White(stream.rdbuf()) == std::char_traits<char>::eof())
        stream.setstate(std::ios::eofbit);
}

int Ov_Read_Document_Character(std::istream& stream)
{
    int c = stream.good() ? stream.rdbuf()->sbumpc() : std::char_traits<char>::eof();
    if (c == std::char_traits<char>::eof())
        stream.setstate(stream.good() ? std::ios::eofbit | std::ios::failbit : std::ios::failbit);
    return c;
}

bool Ov_Read_Document_Int(std::istream& stream, std::int32_t& number)
{
    constexpr int End = std::char_traits<char>::eof();
    if (!stream.good())
        return Fail(stream);
    std::streambuf* source = stream.rdbuf();
    int c = Skip_White(source);
    if (c == End) {
        stream.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    bool negative = c == '-';
    if (c == '-' || c == '+')
        c = source->snextc();
    // The magnitude, kept below 2^32 so that it cannot overflow; any more digits are read
    // to the end of the number, which then fails as the stream's extraction does.
    std::int64_t magnitude = 0;
    bool digits = false, too_large = false;
    for (; c >= '0' && c <= '9'; c = source->snextc()) {
        digits = true;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > (std::int64_t(1) << 32)) {
            too_large = true;
            magnitude = std::int64_t(1) << 32;
        }
    }
    if (c == End)
        stream.setstate(std::ios::eofbit);
    std::int64_t value = negative ? -magnitude : magnitude;
    if (!digits || too_large || value < INT32_MIN || value > INT32_MAX)
        return Fail(stream);
    number = static_cast<std::int32_t>(value);
    return true;
}

bool Ov_Read_Document_Word(std::istream& stream, char* buffer, std::size_t capacity)
{
    if (capacity == 0)
        return Fail(stream);
    buffer[0] = '\0';
    Ov_Skip_Document_White(stream);
    if (!stream.good())
        return Fail(stream);
    std::streambuf* source = stream.rdbuf();
    std::size_t length = 0;
    int c = source->sgetc();
    while (c != std::char_traits<char>::eof() && !Is_White(c)) {
        if (length + 1 == capacity || c == '\0') {
            buffer[length] = '\0';
            return Fail(stream);
        }
        buffer[length++] = static_cast<char>(c);
        c = source->snextc();
    }
    buffer[length] = '\0';
    if (c == std::char_traits<char>::eof())
        stream.setstate(std::ios::eofbit);
    return length > 0 || Fail(stream);
}

bool Ov_Skip_Line_End(std::istream& stream)
{
    if (!stream.good())
        return false;
    std::streambuf* source = stream.rdbuf();
    int c = source->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        stream.setstate(std::ios::eofbit);
        return false;
    }
    if (c == '\r' && source->sgetc() == '\n') {
        source->sbumpc();
        return true;
    }
    return false;
}

Ov_Line_End Ov_Skip_Any_Line_End(std::istream& stream)
{
    if (!stream.good())
        return Ov_Line_End::Plain;
    std::streambuf* source = stream.rdbuf();
    int c = source->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        stream.setstate(std::ios::eofbit);
        return Ov_Line_End::Plain;
    }
    int pair = c == '\r' ? '\n' : c == '\n' ? '\r' : 0;
    if (!pair || source->sgetc() != pair)
        return Ov_Line_End::Plain;
    source->sbumpc();
    return c == '\r' ? Ov_Line_End::Windows : Ov_Line_End::Reversed;
}

void Ov_Refuse_Document(std::istream& stream, const std::string& reason)
{
    std::cerr << "** Document refused: " << reason << std::endl;
    Fail(stream);
}

bool Ov_Read_Document_Count(std::istream& stream, std::int32_t& count)
{
    std::int32_t number = 0;
    if (!Ov_Read_Document_Int(stream, number) || number < 0)
        return Fail(stream);
    count = number;
    return true;
}

bool Ov_Read_Document_Number(std::istream& stream, float& number)
{
    return Read_Number(stream, number);
}

bool Ov_Read_Document_Number(std::istream& stream, double& number)
{
    return Read_Number(stream, number);
}

void Ov_Write_Document_Float(std::ostream& stream, float number)
{
    Format_Scope scope(stream);
    stream.unsetf(std::ios::floatfield);
    stream.precision(6);
    stream << number;
}

void Ov_Write_Document_Double(std::ostream& stream, double number)
{
    Format_Scope scope(stream);
    stream.unsetf(std::ios::floatfield);
    stream.precision(std::min<std::streamsize>(stream.precision(), 15));
    stream << number;
}
