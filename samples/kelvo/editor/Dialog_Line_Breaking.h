#pragma once

// Breaking the behaviour dialog's text into the lines its text map shows. Newlines end lines
// and never appear in one; every other line ends where the text stops fitting the width,
// just after the last blank that still fits, so the blank stays at the line's end. A stretch
// of 10 bytes or fewer always fits, and a line that would be 10 bytes or shorter is cut after
// 10 bytes instead, even inside a word; such a cut that would fall between the lead byte and
// the trail byte of a double-byte character (CP932) is made one byte earlier.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "objects/Ov_Formula.h"

// The width in pixels of a stretch of the text (its first byte and its length in bytes).
using Text_Width = std::function<int(const char* text, int length)>;

// The end of the line that starts at `start` in the stretch [start, end) of the text: end
// when the stretch has 10 bytes or fewer or fits max_width; else just after the last blank
// among the first p + 1 bytes, where p is the longest prefix that fits, unless that gives 10
// bytes or fewer, when the forced cut after 10 bytes. The width must not shrink as a prefix
// grows; a line costs a few measurements of prefixes up to about twice its length.
std::size_t fit_line_end(std::string_view text, std::size_t start, std::size_t end, int max_width,
                         const Text_Width& width);

// The lines of the whole text, in order.
std::vector<std::string> break_dialog_lines(std::string_view text, int max_width, const Text_Width& width);

// "break_text_into_segments", the ITEMS of the dialog's text map: its TEXT (a string, or a
// list of strings joined without separators; anything else gives the empty list) broken
// with the widths of Ov_Default_Font on the screen of the map's window and the map's
// MAX_WIDTH, as a new list of strings.
extern Ov_Formula break_text_into_segments;
