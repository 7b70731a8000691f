#include "platform_windows/Ov_Color_Table.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int Palette[] = {0, 64, 128, 192, 255};

int Level_Value(int level)
{
    return level >= 4 ? 255 : Palette[level < 0 ? 0 : level];
}

int Level_Of(int channel)
{
    if (channel == 255)
        return 4;
    if (channel >= 192)
        return 3;
    if (channel >= 128)
        return 2;
    if (channel >= 64)
        return 1;
    return 0;
}

struct Named_Code {
    const char* name;
    int code;
};

// Entered in this order. Reverse lookups take the first name in the map's iteration order:
// "PURPLE" (bucket 1) answers for the code it shares with "MAGENTA" (bucket 9).
constexpr Named_Code Color_Names[] = {
    {"BLACK", 0},    {"BLUE", 256},   {"GREEN", 32},  {"CYAN", 288},   {"RED", 4},     {"MAGENTA", 260},
    {"YELLOW", 36},  {"WHITE", 292},  {"BEIGE", 228}, {"GRAY", 146},   {"LTGRAY", 219}, {"DKGRAY", 73},
    {"ORANGE", 20},  {"ORCHID", 160}, {"PURPLE", 260}, {"PLUM", 132},
};

}  // namespace

int Ov_Snap_Color_Level(float channel)
{
    // Clamped before the truncation, which is undefined for floats out of int's range.
    float scaled = channel * 255.0f;
    int v = std::isnan(scaled) ? 0 : scaled < -1.0f ? -1 : scaled > 256.0f ? 256 : static_cast<int>(scaled);
    for (int i = 0; i < 4; ++i)
        if (std::abs(v - Palette[i]) < std::abs(v - Palette[i + 1]))
            return Palette[i];
    return 255;
}

COLORREF Ov_Color_Of_Palette_Code(int code)
{
    return RGB(Level_Value(code & 7), Level_Value((code >> 3) & 7), Level_Value((code >> 6) & 7));
}

int Ov_Palette_Code_Of(COLORREF color)
{
    return Level_Of(GetRValue(color)) + 8 * Level_Of(GetGValue(color)) + 64 * Level_Of(GetBValue(color));
}

const Ov_Text_To_Int_Map& Ov_Color_Name_Table()
{
    // Made and filled on first use: every reader, whatever its static order, finds it full.
    static const Ov_Text_To_Int_Map* table = [] {
        auto* map = new Ov_Text_To_Int_Map(17);
        for (const Named_Code& entry : Color_Names)
            map->Set(entry.name, entry.code);
        return map;
    }();
    return *table;
}

int Ov_Color_Name_Code(const char* upper_case_name)
{
    return Ov_Color_Name_Table().Get(upper_case_name);
}

const char* Ov_Color_Name_Of_Code(int code)
{
    return Ov_Color_Name_Table().Key_Of(code);
}
