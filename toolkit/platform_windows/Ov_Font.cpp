/*
 * Turns family and size codes, or a face name, into a Windows font and into printed text. Two
 * tables hold the printed words, pitches and point sizes of the codes; a lookup that misses gives
 * null, and each user of it settles its own fallback. Constructing the data only records the
 * attributes. The Windows font is built from them at the first request, so the context passed then
 * fixes its pixel height for the life of the data.
 */
#include "platform_windows/Ov_Font.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <ostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Name_Registry.h"

namespace {

struct Family_Entry {
    const char* printed;
    int pitch_and_family;
};

// The family code is the row index, so the order is fixed: a row inserted before JFIXED would
// renumber the Japanese families that other code tests as 3 to 6.
constexpr Family_Entry families[] = {
    {"FIXED", FIXED_PITCH | FF_DONTCARE},
    {"SERIF", VARIABLE_PITCH | FF_ROMAN},
    {"SANS_SERIF", VARIABLE_PITCH | FF_SWISS},
    {"JFIXED", FIXED_PITCH | FF_ROMAN},
    {"JPROPORTIONAL", VARIABLE_PITCH | FF_ROMAN},
    {"CFIXED", FIXED_PITCH | FF_ROMAN},
    {"KFIXED", FIXED_PITCH | FF_ROMAN},
};

struct Size_Entry {
    int code;
    const char* printed;
    int points;
};

// The codes jump from 3 to 16, so rows are found by search and not by index. Each word brings its
// own comma, which lets Print append it without knowing what came before.
constexpr Size_Entry sizes[] = {
    {0, ", SMALL", 6},    {1, ", MEDIUM", 8},    {2, ", LARGE", 12},    {3, ", VERY_LARGE", 18},
    {16, ", TSMALL", 9},  {17, ", TMEDIUM", 11}, {18, ", TLARGE", 14},  {19, ", TVERY_LARGE", 20},
};

const Family_Entry* Family_Of(int family)
{
    return family >= 0 && family < int(std::size(families)) ? &families[family] : nullptr;
}

const Size_Entry* Size_Of(int size)
{
    for (const Size_Entry& entry : sizes)
        if (entry.code == size)
            return &entry;
    return nullptr;
}

// The system's Japanese faces, named in Shift-JIS as Windows names them.
constexpr const char gothic_face[] = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr const char mincho_face[] = "\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9";
constexpr const char p_gothic_face[] = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr const char p_mincho_face[] = "\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9";

// The face a family font asks Windows for: Gothic up to 11 points, Mincho above; the
// proportional pair for family 4. Families 0 to 2 leave the choice to the pitch and family.
const char* Japanese_Face(int family, int points)
{
    // Size code 17 is 11 points and gets Gothic, 18 is 14 points and gets Mincho; an unknown code
    // counts as 10 points and gets Gothic.
    bool small = points <= 11;
    switch (family) {
    case 3:
    case 5:
    case 6:
        return small ? gothic_face : mincho_face;
    case 4:
        return small ? p_gothic_face : p_mincho_face;
    default:
        return nullptr;
    }
}

bool Has_High_Byte(const char* text)
{
    // The cast matters where char is signed: a byte such as 0x82 would be negative there and never
    // reach 0x80.
    for (; *text; ++text)
        if (static_cast<unsigned char>(*text) >= 0x80)
            return true;
    return false;
}

}  // namespace

int Ov_Font_Size_Points(int size)
{
    const Size_Entry* entry = Size_Of(size);
    return entry ? entry->points : 10;
}

int Ov_Font_Pitch_And_Family(int family)
{
    // A miss gives 0, which Windows reads as default pitch with no preferred family.
    const Family_Entry* entry = Family_Of(family);
    return entry ? entry->pitch_and_family : 0;
}

Ov_Font_Data::Ov_Font_Data(int family, bool bold, bool italic, bool underline, int size)
    : family(family), bold(bold), italic(italic), underline(underline), size(size)
{
}

Ov_Font_Data::Ov_Font_Data(const char* name)
    : family(0), bold(false), italic(false), underline(false), size(1), face_name(name)
{
    // A family of 3 or 4 also makes Get_Windows_Font ask for the Shift-JIS character set, which
    // such a name needs. The name of p_gothic_face contains 82 6F and gives 4; that of gothic_face
    // does not and gives 3.
    if (name && Has_High_Byte(name)) {
        // The full-width letter P marks the proportional Japanese faces.
        family = std::strstr(name, "\x82\x6F") ? 4 : 3;
        size = 17;
    }
}

// The Windows font is left out on purpose: with a shared handle, both destructors would delete the
// same font.
Ov_Font_Data::Ov_Font_Data(const Ov_Font_Data& other)
    : Ov_Wrapper_Data(other),
      family(other.family),
      bold(other.bold),
      italic(other.italic),
      underline(other.underline),
      size(other.size),
      face_name(other.face_name)
{
}

Ov_Font_Data::~Ov_Font_Data()
{
    // No context may still have the font selected at this point.
    if (windows_font)
        DeleteObject(windows_font);
}

void Ov_Font_Data::Print(std::ostream& stream) const
{
    if (const char* name = Ov_Debug_Name_Of(this)) {
        stream << name;
        return;
    }
    if (face_name) {
        stream << "Font From File(" << face_name << ")";
        return;
    }
    // The flags are put back after the address, or later numbers on the caller's stream would come
    // out in hexadecimal.
    std::ios_base::fmtflags flags = stream.flags();
    stream << "Font(" << std::hex << std::nouppercase << std::noshowbase << reinterpret_cast<std::uintptr_t>(this);
    stream.flags(flags);
    stream << ")=[";
    if (const Family_Entry* entry = Family_Of(family))
        stream << entry->printed;
    if (bold)
        stream << ", BOLD";
    if (italic)
        stream << ", ITALIC";
    if (underline)
        stream << ", UNDERLINE";
    if (const Size_Entry* entry = Size_Of(size))
        stream << entry->printed;
    stream << "]";
}

HFONT Ov_Font_Data::Get_Windows_Font(HDC dc)
{
    if (windows_font)
        return windows_font;

    // Without a context the font is made for the screen, whose resolution every
    // context of this program shares.
    HDC screen = dc ? nullptr : GetDC(nullptr);
    int pixels_per_inch = GetDeviceCaps(dc ? dc : screen, LOGPIXELSY);
    // Only the screen context obtained here is released; one passed in stays with the caller.
    if (screen)
        ReleaseDC(nullptr, screen);

    int points = Ov_Font_Size_Points(size);
    // Starting from zeros keeps the face name terminated: the copies below write at most
    // LF_FACESIZE - 1 bytes, so a longer name is cut and the last byte stays 0. A weight left at 0
    // lets Windows choose.
    LOGFONTA request{};
    // A point is 1/72 inch: 12 points at 96 pixels per inch give 12 * 96 / 72 = 16, stored as -16.
    request.lfHeight = -MulDiv(points, pixels_per_inch, 72);  // negative: the character height
    if (face_name)
        std::strncpy(request.lfFaceName, face_name, LF_FACESIZE - 1);
    else if (const char* face = Japanese_Face(family, points))
        std::strncpy(request.lfFaceName, face, LF_FACESIZE - 1);
    request.lfPitchAndFamily = static_cast<BYTE>(Ov_Font_Pitch_And_Family(family));
    if (bold)
        request.lfWeight = FW_BOLD;
    request.lfItalic = italic;
    request.lfUnderline = underline;
    if (family > 2) {
        request.lfCharSet = SHIFTJIS_CHARSET;
        request.lfOutPrecision = OUT_TT_PRECIS;
    }
    windows_font = CreateFontIndirectA(&request);
    return windows_font;
}

Ov_Font::Ov_Font(int family, bool bold, bool italic, bool underline, int size)
    : Ov_Handle(new Ov_Font_Data(family, bold, italic, underline, size))
{
}

Ov_Font::Ov_Font(const char* face_name) : Ov_Handle(new Ov_Font_Data(face_name)) {}

void Ov_Font::Get(Ov_String& face_name, int& family, bool& bold, bool& italic, bool& underline, int& size) const
{
    if (!data)
        Ov_Fatal_Error("Get called on NULL font");
    face_name = data->Face_Name();
    family = data->Family();
    bold = data->Is_Bold();
    italic = data->Is_Italic();
    underline = data->Is_Underlined();
    size = data->Size();
}
