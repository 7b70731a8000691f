#include "editor/Dialog_Line_Breaking.h"

#include <algorithm>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Measuring.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

namespace {

// A stretch this long or shorter is one line, and no line is cut shorter.
constexpr std::size_t shortest_cut = 10;
// The first prefix measured, in bytes; each further one is twice as long.
constexpr std::size_t first_probe = 16;

// Whether the byte opens a double-byte character in CP932.
bool Is_Lead_Byte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The last character boundary at or before `limit`, walking by characters from `start`
// (itself a boundary). A lead byte counts two even when the text ends after it.
std::size_t Boundary_At_Or_Before(std::string_view text, std::size_t start, std::size_t limit)
{
    std::size_t at = start;
    while (at < limit) {
        std::size_t next = at + (Is_Lead_Byte(static_cast<unsigned char>(text[at])) ? 2 : 1);
        if (next > limit)
            break;
        at = next;
    }
    return at;
}

int Width_Of(std::string_view text, std::size_t start, std::size_t end, const Text_Width& width)
{
    return width(text.data() + start, static_cast<int>(end - start));
}

void Break_Stretch(std::string_view text, std::size_t start, std::size_t end, int max_width, const Text_Width& width,
                   std::vector<std::string>& lines)
{
    while (start < end) {
        std::size_t line_end = fit_line_end(text, start, end, max_width, width);
        lines.emplace_back(text.substr(start, line_end - start));
        start = line_end;
    }
}

// The text a TEXT value shows: a string as it is, the strings of a list joined (items that
// are not strings add nothing); false for anything else.
bool Text_Of(const Ov_Value& value, std::string& text)
{
    if (Ov_String::Holds_Type(value)) {
        Ov_String string(value);
        text.assign(static_cast<const char*>(string), string.Length());
        return true;
    }
    if (!Ov_Value_List::Holds_Type(value))
        return false;
    Ov_Value_List items(value);
    for (items.Start(); !items.Past_Last(); items.Next()) {
        if (!Ov_String::Holds_Type(items.Get()))
            continue;
        Ov_String string(items.Get());
        text.append(static_cast<const char*>(string), string.Length());
    }
    return true;
}

Ov_Wrapper* Text_Into_Segments(Ov_Object& map)
{
    Ov_Value_List segments = Ov_Value_List::New_Empty_List();
    std::string text;
    if (Text_Of(map.Get(Ov_TEXT), text)) {
        Ov_Object screen = Ov_Get_Screen_Of(map);
        int max_width = int(map.Get(Ov_MAX_WIDTH));
        Text_Width width = [&screen](const char* bytes, int length) {
            return Ov_Get_String_Width(screen, Ov_Default_Font, bytes, length);
        };
        for (const std::string& line : break_dialog_lines(text, max_width, width))
            segments.Add(Ov_Value(Ov_String(line.data(), line.size()).To_Wrapper()));
    }
    return segments.To_Wrapper();
}

}  // namespace

std::size_t fit_line_end(std::string_view text, std::size_t start, std::size_t end, int max_width,
                         const Text_Width& width)
{
    if (end - start <= shortest_cut)
        return end;
    // The longest prefix that fits, found by doubling the prefix until it is too wide (or is
    // the whole stretch, which then fits), then halving the last step. Widths grow with the
    // prefix, so this finds what a bisection of the whole stretch finds, and measures only
    // about twice the line instead of the whole rest of the text a few times over.
    std::size_t low = start, high = end, step = first_probe;
    for (;;) {
        std::size_t probe = std::min(start + step, end);
        if (Width_Of(text, start, probe, width) > max_width) {
            high = probe - 1;
            break;
        }
        if (probe == end)
            return end;
        low = probe;
        step *= 2;
    }
    while (low < high) {
        std::size_t middle = (low + high + 1) / 2;
        if (Width_Of(text, start, middle, width) > max_width)
            high = middle - 1;
        else
            low = middle;
    }
    // The byte right after the fitting prefix may be the blank to end on: it stays in the line.
    while (low > start && text[low] != ' ')
        --low;
    ++low;
    if (low - start <= shortest_cut)
        return Boundary_At_Or_Before(text, start, start + shortest_cut);
    return low;
}

std::vector<std::string> break_dialog_lines(std::string_view text, int max_width, const Text_Width& width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        Break_Stretch(text, start, at, max_width, width, lines);
        start = at + 1;
    }
    Break_Stretch(text, start, text.size(), max_width, width, lines);
    return lines;
}

Ov_Formula break_text_into_segments(Text_Into_Segments, "break_text_into_segments");
