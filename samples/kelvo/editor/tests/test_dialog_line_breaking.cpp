// Breaking the dialog's text into lines, measured by stand-in widths: fixed cases, and random
// texts against a plain search for the longest fitting prefix under the same rules.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/Dialog_Line_Breaking.h"

namespace {

using Lines = std::vector<std::string>;

// Every byte 6 pixels wide.
int Six_Per_Byte(const char*, int length)
{
    return 6 * length;
}

bool Is_Lead(unsigned char byte)
{
    // A second byte may fall in these ranges too, so the answer holds just for a byte known to
    // start a character. The parameter is unsigned because a plain char may be negative from 0x80
    // up.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The positions that start a character (and the end), walking from the start.
std::vector<bool> Character_Starts(const std::string& text)
{
    // One entry more than the text has bytes, so that its end can be looked up like any other
    // position.
    std::vector<bool> starts(text.size() + 1, false);
    // Walking from the start is what tells lead from trail: four bytes 0x81 in a row start
    // characters at 0 and 2, not at each byte. A lone lead byte at the end steps past the end and
    // stops the loop.
    for (std::size_t at = 0; at < text.size(); at += Is_Lead(static_cast<unsigned char>(text[at])) ? 2 : 1)
        starts[at] = true;
    starts[text.size()] = true;
    return starts;
}

// The same rules, with the longest fitting prefix found by trying every length.
Lines Plain_Fit(const std::string& text, int max_width, const Text_Width& width)
{
    std::vector<bool> starts = Character_Starts(text);
    Lines lines;
    // Breaks the bytes from start up to end, a piece without newlines. An empty piece adds no
    // line, which is why two newlines in a row leave no gap.
    auto stretch = [&](std::size_t start, std::size_t end) {
        while (start < end) {
            std::size_t line_end = end;
            // Ten bytes or fewer make a line without being measured, however narrow the width.
            if (end - start > 10 && width(text.data() + start, int(end - start)) > max_width) {
                std::size_t fit = 0;
                // This ends before the end of the piece, because the whole piece is already known
                // to be too wide.
                while (width(text.data() + start, int(fit + 1)) <= max_width)
                    ++fit;
                // The search begins at the byte just after the fit, so a blank there stays on the
                // line. In "hello there world" at 66 pixels the fit is 11 bytes and the blank at
                // 11 is taken, giving a line of 12. A blank before start belongs to an earlier
                // line and does not count.
                std::size_t blank = text.rfind(' ', start + fit);
                line_end = blank != std::string::npos && blank >= start ? blank + 1 : start;
                // Catches both a missing blank and one that comes too early. In "hi there
                // everybody" at 72 pixels the last blank in reach is at 8, which would give 9
                // bytes, so the line is cut at 10 instead.
                if (line_end - start <= 10) {
                    line_end = start + 10;
                    // One step back is enough, since a character has at most two bytes. The line
                    // then has nine.
                    if (!starts[line_end])
                        --line_end;
                }
            }
            lines.push_back(text.substr(start, line_end - start));
            start = line_end;
        }
    };
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        stretch(start, at);
        start = at + 1;
    }
    // Takes what follows the last newline, or the whole text if there is none. An empty text gives
    // no lines.
    stretch(start, text.size());
    return lines;
}

struct Break_Case {
    const char* why;
    std::string text;
    int max_width;
    Lines lines;
};

TEST(Dialog_Line_Breaking, BreaksAtBlanksNewlinesAndAfterTenBytes)
{
    const Break_Case cases[] = {
        {"ten bytes are one line however narrow", "0123456789", 1, {"0123456789"}},
        {"a long word is cut every ten bytes", "abcdefghijklmnopqrstuvwxy", 30, {"abcdefghij", "klmnopqrst", "uvwxy"}},
        {"two newlines make no empty line", "a\n\nb", 1, {"a", "b"}},
        {"a text that fits is one line", "hello there world", 6 * 17, {"hello there world"}},
        {"a line ends just after its last blank", "hello there world", 6 * 15, {"hello there ", "world"}},
        {"the blank right after the fit stays in the line", "hello there world", 6 * 11, {"hello there ", "world"}},
        {"a line of ten bytes or fewer becomes a forced cut", "hi there everybody", 6 * 12,
         {"hi there e", "verybody"}},
        {"a forced cut does not split a double-byte character", "abcdefghi\x82\xa0xyz", 6,
         {"abcdefghi", "\x82\xa0xyz"}},
        {"a trail byte that looks like a lead is no lead", "abcdefgh\x81\x81\x81\x81z", 6,
         {"abcdefgh\x81\x81", "\x81\x81z"}},
    };
    for (const Break_Case& shown : cases)
        EXPECT_EQ(break_dialog_lines(shown.text, shown.max_width, Six_Per_Byte), shown.lines) << shown.why;
}

TEST(Dialog_Line_Breaking, RandomTextsBreakAsThePlainSearchDoesAndKeepDoubleByteCharactersWhole)
{
    // The fixed seed repeats the same texts on each run with the same library, so a round number
    // in a failure can be found again.
    std::mt19937 random(54);
    // Bytes of different widths, so the fit depends on which bytes a prefix holds.
    Text_Width width = [](const char* text, int length) {
        int total = 0;
        // Each byte is 3 to 9 pixels wide. No width is zero, so a longer prefix is wider and the
        // plain search comes to an end.
        for (int at = 0; at < length; ++at)
            total += 3 + static_cast<unsigned char>(text[at]) % 7;
        return total;
    };
    // The blank is listed twice to be drawn two times in ten, and the double-byte pieces include
    // trail bytes that look like leads or like plain characters.
    const std::string pieces[] = {"a", "bc", "defgh", " ", " ", "\n", "\x82\xa0", "\x81\x81", "\xe0\x40", "\xb1"};
    for (int round = 0; round < 400; ++round) {
        std::string text;
        int count = std::uniform_int_distribution<int>(0, 60)(random);
        for (int piece = 0; piece < count; ++piece)
            text += pieces[std::uniform_int_distribution<int>(0, 9)(random)];
        int max_width = std::uniform_int_distribution<int>(1, 120)(random);
        Lines lines = break_dialog_lines(text, max_width, width);
        ASSERT_EQ(lines, Plain_Fit(text, max_width, width)) << "round " << round;
        std::vector<bool> starts = Character_Starts(text);
        std::size_t at = 0;
        for (const std::string& line : lines) {
            // Searching on from the end of the last line skips the newlines that were dropped. For
            // "a\n\nb" the ends are 1 and 4.
            at = text.find(line, at) + line.size();
            ASSERT_TRUE(starts[at]) << "round " << round << ": a line ends inside a character";
        }
    }
}

// Guards the amount of measuring. The text is 193 copies of 26 bytes, 5018 in all; measuring the
// whole rest for each of 80 or more lines would take some 200,000 bytes, far over the limit of 8
// times the text.
TEST(Dialog_Line_Breaking, ALongQuestionIsMeasuredAFewTimesALine)
{
    std::string text;
    while (text.size() < 5000)
        text += "which objects matter here ";
    int measured = 0;
    std::size_t bytes_measured = 0;
    Text_Width counting = [&](const char*, int length) {
        ++measured;
        bytes_measured += std::size_t(length);
        return 6 * length;
    };
    Lines lines = break_dialog_lines(text, 6 * 60, counting);
    // Makes sure the text really breaks into many lines, since the limits below would say little
    // about a short one.
    ASSERT_GT(lines.size(), 80u);
    // A few prefixes a line, none much longer than the line: never the whole rest of the text.
    EXPECT_LE(measured, int(lines.size()) * 10);
    EXPECT_LE(bytes_measured, text.size() * 8);
}

}  // namespace
