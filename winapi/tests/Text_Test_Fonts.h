#pragma once

// Logical fonts and texts shared by the text engine's tests.

#include <windows.h>

#include <cstring>
#include <string>

namespace text_test {

// Shift-JIS face names as the toolkit writes them: the fixed-pitch Gothic and the
// proportional Mincho.
inline constexpr const char* gothic_face = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
inline constexpr const char* p_mincho_face = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";

struct Font_Request {
    const char* face = "";
    LONG height = -16;
    BYTE charset = ANSI_CHARSET;
    BYTE pitch_and_family = 0;
    LONG weight = 0;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
};

inline LOGFONTA Logical_Font(const Font_Request& request)
{
    LOGFONTA font{};
    font.lfHeight = request.height;
    font.lfWeight = request.weight;
    font.lfItalic = request.italic;
    font.lfUnderline = request.underline;
    font.lfStrikeOut = request.strike_out;
    font.lfCharSet = request.charset;
    font.lfOutPrecision = request.charset == SHIFTJIS_CHARSET ? OUT_TT_PRECIS : OUT_DEFAULT_PRECIS;
    font.lfPitchAndFamily = request.pitch_and_family;
    std::strncpy(font.lfFaceName, request.face, LF_FACESIZE - 1);
    return font;
}

// Liberation Sans at 12 points on a 96 dots-per-inch screen.
inline LOGFONTA Sans_12_Points()
{
    return Logical_Font({.face = "Arial"});
}

}  // namespace text_test
