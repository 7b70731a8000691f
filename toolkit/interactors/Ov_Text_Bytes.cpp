/*
 * Measures a text's bytes and finds where its characters start, for the edit operations. The
 * constructor settles the length and whether the font is double-byte, and the walks over the
 * characters rely on both.
 */
#include "interactors/Ov_Text_Bytes_internal.h"

#include <cstring>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "platform_windows/Ov_Font.h"

namespace {

constexpr char Escape = '\x1b';

// Fonts of these families and above are the Japanese faces, which read text as CP932.
constexpr int First_Double_Byte_Family = 3;

bool Is_Double_Byte(const Ov_Object& text)
{
    Ov_Font font = text.Get(Ov_FONT);
    return font.Is_Valid() && font.Get_Data()->Family() >= First_Double_Byte_Family;
}

}  // namespace

int Ov_Text_Length_Of(const char* text)
{
    if (!text)
        return 0;
    if (text[0] == Escape && text[1] == '$') {
        // The search starts past the opening ESC, which would otherwise be found itself and give
        // length 0.
        const char* next_escape = std::strchr(text + 1, Escape);
        return int(next_escape ? next_escape - text : std::strlen(text));
    }
    return int(std::strlen(text));
}

Ov_Text_Bytes::Ov_Text_Bytes(const Ov_Object& text)
    : string(text.Get(Ov_TEXT)),
      bytes(string.Is_Valid() ? static_cast<const char*>(string) : ""),
      length(Ov_Text_Length_Of(bytes)),
      double_byte(Is_Double_Byte(text))
{
}

int Ov_Text_Bytes::Char_Size_At(int index) const
{
    if (double_byte && index >= 0 && index + 1 < length && Ov_Is_Lead_Byte(static_cast<unsigned char>(bytes[index])))
        return 2;
    return 1;
}

bool Ov_Text_Bytes::Lead_At_Boundary(int index) const
{
    if (!double_byte || index < 0 || index >= length)
        return false;
    int at = 0;
    // A second byte can look like a lead byte, so only a walk tells: for 0x83 0x83 and index 1, at
    // goes from 0 to 2 and the answer is false.
    while (at < index)
        at += Char_Size_At(at);
    return at == index && Char_Size_At(index) == 2;
}
