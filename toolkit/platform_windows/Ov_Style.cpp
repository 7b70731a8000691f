/*
 * Builds drawing styles and turns them into Windows pens and brushes. An Ov_Style is a handle to
 * an Ov_Style_Data, which holds the attributes and makes its pen and brush only when first asked,
 * keeping them until it is destroyed. Ov_Make_Standard_Styles sets up the shared default data that
 * other constructors and the getters of a null style fall back on, so code here that needs the
 * default goes through it first. Attributes set after a pen or brush exists do not rebuild it.
 */
#include "platform_windows/Ov_Style.h"

#include <cstring>
#include <iostream>

#include "objects/Ov_Hash_Map.h"
#include "platform_windows/Ov_Color_Table.h"

// Index:
// [SECTION] Standard styles
// [SECTION] Data
// [SECTION] Pen and brush
// [SECTION] Handle

namespace {

// Both are filled by Ov_Make_Standard_Styles. They are stock objects owned by Windows, so nothing
// here deletes them.
HBRUSH stock_null_brush = nullptr;
HPEN stock_null_pen = nullptr;

// Upper case of the Latin letters of a CP932 text; the second byte of a double-byte
// character (which may fall on a Latin letter's code) is left alone.
std::unique_ptr<char[]> Upper_Case_Copy(const char* text)
{
    std::unique_ptr<char[]> copy = Ov_Copy_String(text ? text : "");
    for (char* p = copy.get(); *p; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        // These ranges are the lead bytes of double-byte characters. In the pair 0x83 0x61 the
        // second byte equals the code of 'a'; skipping it keeps the character from turning into
        // another one.
        if ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC)) {
            // A lead byte at the very end has no partner. Stepping over it would carry the loop
            // past the terminator.
            if (!p[1])
                break;
            ++p;
        } else if (byte >= 'a' && byte <= 'z') {
            *p = char(byte - 'a' + 'A');
        }
    }
    return copy;
}

std::vector<unsigned char> Dash_Copy(const unsigned char* dash_list, int dash_length)
{
    // A null list or a length of 0 or less gives an empty dash list.
    if (!dash_list || dash_length <= 0)
        return {};
    return std::vector<unsigned char>(dash_list, dash_list + dash_length);
}

float Channel_Float(int byte)
{
    return float(byte) / 255.0f;
}

// The template of the default attributes.
const Ov_Style_Data& Default_Data()
{
    // Must come before the dereference: the default style has no data until the standard styles
    // are made.
    Ov_Make_Standard_Styles();
    return *Ov_Default_Style.Get_Data();
}

}  // namespace

// [SECTION] Standard styles

constinit Ov_Style Ov_Null_Style;
// Constant initialization matters here: the handles are ready before any static initializer runs,
// so a style assigned by an early caller is not overwritten by a later constructor.
constinit Ov_Style Ov_Default_Style;
constinit Ov_Style Ov_On_Bits;
constinit Ov_Style Ov_Off_Bits;

void Ov_Make_Standard_Styles()
{
    // Made once, whichever static initializer asks first; each step uses only those before it.
    static const bool made = [] {
        Ov_Color_Name_Table();
        // The data is built from explicit values. The constructor that takes only a COLORREF would
        // go through Default_Data and re-enter this initializer while it is still running.
        Ov_Default_Style = new Ov_Style_Data(0.0f, 0.0f, 0.0f, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 0, 0,
                                             Ov_Null_Image_Array);
        const Ov_Style_Data& default_data = *Ov_Default_Style.Get_Data();
        // The packed colour is passed ready-made, so it is stored without snapping to the palette.
        Ov_On_Bits = new Ov_Style_Data(default_data, 1.0f, 1.0f, 1.0f, RGB(255, 255, 255), "Ov_On_Bits");
        Ov_Off_Bits = new Ov_Style_Data(default_data, 0.0f, 0.0f, 0.0f, RGB(0, 0, 0), "Ov_Off_Bits");
        Ov_Style_Data::Type_Tag();
        stock_null_brush = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        stock_null_pen = static_cast<HPEN>(GetStockObject(NULL_PEN));
        return true;
    }();
    (void)made;
}

namespace {

// Makes the styles during static initialization even when no other initializer has asked for them;
// the comma expression only supplies a value to initialize with.
[[maybe_unused]] const bool standard_styles_at_start_up = (Ov_Make_Standard_Styles(), true);

}  // namespace

HBRUSH Ov_Stock_Null_Brush()
{
    // Ensures the handle has been fetched, also when a static initializer of another file calls
    // this early.
    Ov_Make_Standard_Styles();
    return stock_null_brush;
}

HPEN Ov_Stock_Null_Pen()
{
    Ov_Make_Standard_Styles();
    return stock_null_pen;
}

// [SECTION] Data

Ov_Style_Data::Ov_Style_Data(float red, float green, float blue, std::int16_t thickness, int cap_style,
                             int join_style, int line_style, const unsigned char* dash_list, int dash_length,
                             int fill_style, int fill_rule, const Ov_Image_Array& stipple)
    : red(red),
      green(green),
      blue(blue),
      thickness(thickness),
      dash_list(Dash_Copy(dash_list, dash_length)),
      cap_style(cap_style),
      join_style(join_style),
      line_style(line_style),
      fill_style(fill_style),
      fill_rule(fill_rule),
      stipple(stipple),
      color(RGB(Ov_Snap_Color_Level(red), Ov_Snap_Color_Level(green), Ov_Snap_Color_Level(blue)))
{
}

Ov_Style_Data::Ov_Style_Data(const char* color_name, std::int16_t thickness, int cap_style, int join_style,
                             int line_style, const unsigned char* dash_list, int dash_length, int fill_style,
                             int fill_rule, const Ov_Image_Array& stipple)
    : Ov_Style_Data(0.0f, 0.0f, 0.0f, thickness, cap_style, join_style, line_style, dash_list, dash_length,
                    fill_style, fill_rule, stipple)
{
    // The lookup below uses the upper-cased copy, which is why names match in any case. The name
    // is kept even if the lookup fails.
    this->color_name = Upper_Case_Copy(color_name);
    int code = Ov_Color_Name_Code(this->color_name.get());
    // A negative code means the name is unknown. The colour is then black, while Get_Color_Name
    // still returns the name that was given.
    color = code < 0 ? RGB(0, 0, 0) : Ov_Color_Of_Palette_Code(code);
    // The floats are taken back from the packed colour so that both forms agree; a channel of 255
    // becomes 1.0 and 51 becomes 0.2.
    red = Channel_Float(GetRValue(color));
    green = Channel_Float(GetGValue(color));
    blue = Channel_Float(GetBValue(color));
}

// The packed colour is stored exactly as given, without snapping, unlike in the constructor that
// takes floats.
Ov_Style_Data::Ov_Style_Data(COLORREF color)
    : Ov_Style_Data(Default_Data(), Channel_Float(GetRValue(color)), Channel_Float(GetGValue(color)),
                    Channel_Float(GetBValue(color)), color, nullptr)
{
}

// The pen and brush are left out on purpose and start as null. Each data deletes its own handles,
// so sharing them would delete them twice. A new attribute field must be added to this list by
// hand.
Ov_Style_Data::Ov_Style_Data(const Ov_Style_Data& other)
    : Ov_Wrapper_Data(other),
      red(other.red),
      green(other.green),
      blue(other.blue),
      color_name(Ov_Copy_String(other.color_name.get())),
      thickness(other.thickness),
      dash_list(other.dash_list),
      cap_style(other.cap_style),
      join_style(other.join_style),
      line_style(other.line_style),
      fill_style(other.fill_style),
      fill_rule(other.fill_rule),
      stipple(other.stipple),
      color(other.color)
{
}

// Either handle is null if it was never asked for. Windows requires that a pen or brush is no
// longer selected into a device context when it is deleted.
Ov_Style_Data::~Ov_Style_Data()
{
    if (brush)
        DeleteObject(brush);
    if (pen)
        DeleteObject(pen);
}

Ov_Style_Data::Ov_Style_Data(const Ov_Style_Data& attributes, float red, float green, float blue, COLORREF color,
                             const char* color_name)
    : Ov_Style_Data(attributes)
{
    // The copy constructor has already taken every attribute; only the colour and its name are
    // replaced. The three forms of the colour are stored as passed, with no check that they agree.
    this->red = red;
    this->green = green;
    this->blue = blue;
    this->color = color;
    this->color_name = Ov_Copy_String(color_name);
}

void Ov_Style_Data::Print(std::ostream& stream) const
{
    if (const char* name = As_Text()) {
        stream << name;
        return;
    }
    // std::hex stays set on a stream, so the caller's flags are put back before the thickness is
    // written; otherwise 16 would print as 10.
    std::ios_base::fmtflags flags = stream.flags();
    stream << "Ov_Style(" << std::hex << std::nouppercase << std::noshowbase << reinterpret_cast<std::uintptr_t>(this);
    stream.flags(flags);
    stream << ")=[";
    if (color_name)
        stream << "color=" << color_name.get();
    else
        stream << "color=(" << red << "," << green << "," << blue << ")";
    stream << " thickness=" << thickness << " ...]";
}

const char* Ov_Style_Data::Get_Color_Name() const
{
    // The pointer leads into this data and is valid only as long as the data lives.
    if (color_name)
        return color_name.get();
    return Ov_Color_Name_Of_Code(Ov_Palette_Code_Of(color));
}

void Ov_Style_Data::Use_Nearest_Device_Color()
{
    HDC screen = GetDC(nullptr);
    // Only the packed colour changes; the floats keep their values. Call this before the first
    // Get_Brush or Get_Pen, which keep what they made from the earlier colour.
    color = GetNearestColor(screen, color);
    ReleaseDC(nullptr, screen);
}

// [SECTION] Pen and brush

HBRUSH Ov_Style_Data::Get_Brush(HDC dc)
{
    if (!brush) {
        // Fill style 0 ignores the stipple altogether. Another fill style without a stipple makes
        // nothing, and the null brush is returned without a message.
        if (fill_style == 0) {
            brush = CreateSolidBrush(color);
            if (!brush)
                std::cout << "Error: Ran out of colors" << std::endl;
        } else if (stipple.Is_Valid()) {
            int width = 0, height = 0;
            stipple.Get_Size(width, height);
            // The scaled image replaces this style's own stipple, so after a 16 x 16 stipple has
            // been through here, the getters return the 8 x 8 one.
            if (width != 8 || height != 8)
                stipple = Ov_Image_Array(*stipple.Get_Data(), 8, 8);
            brush = CreatePatternBrush(stipple.Get_Data()->Get_Bitmap(dc));
            if (!brush)
                std::cout << "Error: Pattern did not work." << std::endl;
        }
    }
    // Done on every call, not just when the brush is made: the text colour belongs to the context,
    // and a monochrome pattern brush takes its colour from there when it paints.
    if (dc && stipple.Is_Valid() && (fill_style == 2 || fill_style == 3))
        SetTextColor(dc, color);
    return brush;
}

HPEN Ov_Style_Data::Get_Pen()
{
    if (pen)
        return pen;
    COLORREF pen_color = color;
    if (stipple.Is_Valid()) {
        // Lighter by the halftone's share of white: level 16 keeps the colour, 0 is white.
        int level = stipple.Get_Data()->Get_Halftone_Level();
        auto lightened = [level](int channel) {
            // At level 8 a channel of 0 becomes 256 - 128 = 128. At level 16 a channel of 100
            // becomes 256 - 156 = 100, unchanged. Level 0 gives 256, which the next line limits to
            // 255 so that it fits in a byte.
            int value = 256 - MulDiv(256 - channel, level, 16);
            return value >= 255 ? 255 : value;
        };
        pen_color = RGB(lightened(GetRValue(color)), lightened(GetGValue(color)), lightened(GetBValue(color)));
    }
    // A thickness of 0 gives a pen one pixel wide. After a failure the pen stays null, so the next
    // call tries again.
    pen = CreatePen(PS_INSIDEFRAME, thickness, pen_color);
    if (!pen)
        std::cout << "Error: Ran out of pen handles" << std::endl;
    return pen;
}

// [SECTION] Handle

Ov_Style::Ov_Style(double red, double green, double blue, std::int16_t thickness, int cap_style, int join_style,
                   int line_style, const unsigned char* dash_list, int dash_length, int fill_style, int fill_rule,
                   const Ov_Image_Array& stipple)
    : Ov_Handle(new Ov_Style_Data(float(red), float(green), float(blue), thickness, cap_style, join_style,
                                  line_style, dash_list, dash_length, fill_style, fill_rule, stipple))
{
}

Ov_Style::Ov_Style(const char* color_name, std::int16_t thickness, int cap_style, int join_style, int line_style,
                   const unsigned char* dash_list, int dash_length, int fill_style, int fill_rule,
                   const Ov_Image_Array& stipple)
    : Ov_Handle(new Ov_Style_Data(color_name, thickness, cap_style, join_style, line_style, dash_list, dash_length,
                                  fill_style, fill_rule, stipple))
{
}

Ov_Style Ov_Style::Halftone_Stippled_Black(int percent, int fill_style)
{
    // The fields can be set directly because the data is new: no other handle shares it and no pen
    // or brush has been made from it.
    auto* style = new Ov_Style_Data(RGB(0, 0, 0));
    style->fill_style = fill_style;
    style->stipple = Ov_Image_Array(percent);
    return Ov_Style(style);
}

Ov_Style Ov_Style::Black_Of_Thickness(std::int16_t thickness)
{
    auto* style = new Ov_Style_Data(RGB(0, 0, 0));
    style->thickness = thickness;
    // Fill style and stipple are set outright, so the result is solid whatever the default style
    // holds at the time.
    style->fill_style = 0;
    style->stipple = Ov_Image_Array();
    return Ov_Style(style);
}

Ov_Style Ov_Style::Copy_With_Color_Of(const Ov_Style& other) const
{
    // A null style on the left still gives a drawable result, built on the default attributes.
    const Ov_Style_Data& attributes = data ? *data : Default_Data();
    if (!other.data)
        return Ov_Style(new Ov_Style_Data(attributes, 0.0f, 0.0f, 0.0f, RGB(0, 0, 0), nullptr));
    const Ov_Style_Data& colored = *other.data;
    // Floats, packed colour and name are carried over separately, so floats that differ from the
    // snapped packed colour survive the copy.
    return Ov_Style(new Ov_Style_Data(attributes, colored.red, colored.green, colored.blue, colored.color,
                                      colored.color_name.get()));
}

void Ov_Style::Set_Stipple(const Ov_Image_Array& stipple)
{
    // Unshared data keeps the change from reaching other handles that held the same data. Null
    // means this style had none.
    if (Ov_Style_Data* own = Unshared_Data()) {
        own->stipple = stipple;
        return;
    }
    // The values repeat those of the default style except for fill style 2; with 0, Get_Brush
    // would make a solid brush and ignore the stipple.
    data = new Ov_Style_Data(0.0f, 0.0f, 0.0f, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, stipple);
}

void Ov_Style::Get_Color_Values(float& red, float& green, float& blue) const
{
    red = data ? data->red : 0.0f;
    green = data ? data->green : 0.0f;
    blue = data ? data->blue : 0.0f;
}

void Ov_Style::Get_Line_And_Fill_Values(std::int16_t& thickness, int& cap_style, int& join_style, int& line_style,
                                        const unsigned char*& dash_list, int& dash_length, int& fill_style,
                                        int& fill_rule, Ov_Image_Array& stipple) const
{
    // The dash list handed out points into this data, or into the default style's for a null
    // style. Callers must not free it or use it after the data is gone, and with a length of 0
    // must not read it.
    const Ov_Style_Data& from = data ? *data : Default_Data();
    thickness = from.thickness;
    cap_style = from.cap_style;
    join_style = from.join_style;
    line_style = from.line_style;
    dash_list = from.Dash_List();
    dash_length = from.Dash_Length();
    fill_style = from.fill_style;
    fill_rule = from.fill_rule;
    stipple = from.stipple;
}

void Ov_Style::Get_Values(float& red, float& green, float& blue, std::int16_t& thickness, int& cap_style,
                          int& join_style, int& line_style, const unsigned char*& dash_list, int& dash_length,
                          int& fill_style, int& fill_rule, Ov_Image_Array& stipple) const
{
    // For a null style the two halves come from different places: the colour is a fixed 0, 0, 0
    // and the rest is read from the default style.
    Get_Color_Values(red, green, blue);
    Get_Line_And_Fill_Values(thickness, cap_style, join_style, line_style, dash_list, dash_length, fill_style,
                             fill_rule, stipple);
}

void Ov_Style::Get_Line_Thickness_Values(std::int16_t& thickness, int& cap_style) const
{
    const Ov_Style_Data& from = data ? *data : Default_Data();
    thickness = from.thickness;
    cap_style = from.cap_style;
}

Ov_Image_Array Ov_Style::Get_Stipple() const
{
    // A null style gives a 0 percent halftone here, whereas Get_Line_And_Fill_Values gives the
    // default style's stipple.
    return data ? data->stipple : Ov_Image_Array(0);
}

int Ov_Style::Get_Fill_Style() const
{
    // The 0 for a null style is fixed, not read from the default style.
    return data ? data->fill_style : 0;
}

const char* Ov_Style::Get_Color_Name() const
{
    return data ? data->Get_Color_Name() : nullptr;
}

std::ostream& operator<<(std::ostream& stream, const Ov_Style& style)
{
    style.Print(stream);
    return stream;
}
