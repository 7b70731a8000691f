#pragma once

// Ov_Style: the drawing value every line and fill is drawn with: a colour, a line
// thickness, cap, join, line style and dash list, a fill style with an optional stipple
// image, and a polygon fill rule. A handle to reference-counted data (type name
// "Ov_Style"); the null style (no data) draws nothing. The data also keeps the Windows pen
// and brush made from it on first use, until it is freed.
//
// Colours are kept twice: as the floats 0..1 given, and as the packed colour that reaches
// Windows (COLORREF, red in the low byte), each channel snapped to the palette of
// Ov_Color_Table.h. Fill style 0 fills solid; any other fills with the stipple (2 and 3 also
// set the context's text colour to the style's colour). Fill rule 1 fills polygons by
// winding, any other by alternation. Cap, join and line style are kept for the drawing
// surface, which gives them their meaning.

#include <windows.h>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"
#include "platform_windows/Ov_Image_Array.h"

class Ov_Style;

// The dash list of the default style: dashes and gaps of 4 pixels.
inline constexpr unsigned char Ov_Default_Dash_List[2] = {4, 4};

class Ov_Style_Data : public Ov_Wrapper_Data<Ov_Style_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Style";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // Data of the colour given as floats (kept as given; the packed colour snapped), without
    // a colour name; the dash list is copied.
    Ov_Style_Data(float red, float green, float blue, std::int16_t thickness, int cap_style, int join_style,
                  int line_style, const unsigned char* dash_list, int dash_length, int fill_style, int fill_rule,
                  const Ov_Image_Array& stipple);
    // Data of a colour name, kept upper-cased: the table's colour, or black for a name it
    // does not hold; the floats are the packed channels / 255.
    Ov_Style_Data(const char* color_name, std::int16_t thickness, int cap_style, int join_style, int line_style,
                  const unsigned char* dash_list, int dash_length, int fill_style, int fill_rule,
                  const Ov_Image_Array& stipple);
    // The default style's attributes with the packed colour (floats: its bytes / 255).
    explicit Ov_Style_Data(COLORREF color);
    // Every attribute (the name and dash list copied, the stipple shared); no pen or brush.
    Ov_Style_Data(const Ov_Style_Data& other);
    // The other's attributes with this colour (floats, packed colour and name, which may be
    // null); no pen or brush.
    Ov_Style_Data(const Ov_Style_Data& attributes, float red, float green, float blue, COLORREF color,
                  const char* color_name);
    Ov_Style_Data& operator=(const Ov_Style_Data&) = delete;
    // Deletes the pen and brush made from the style.
    ~Ov_Style_Data() override;

    // The registered name; else "Ov_Style(address)=[color=NAME thickness=N ...]", the
    // floats "(r,g,b)" standing for a missing name.
    void Print(std::ostream& stream) const override;

    // The colour name; else the table's first name for the packed colour's palette code;
    // else null.
    const char* Get_Color_Name() const;
    // The brush (made on first call, kept): solid for fill style 0, else a pattern brush of
    // the stipple, first scaled to 8 x 8 when it is another size; none for another fill
    // style without a stipple. With a context, fill styles 2 and 3 with a stipple set its
    // text colour to the style's colour. Failures are reported on the standard output and
    // tried again on the next call.
    HBRUSH Get_Brush(HDC dc);
    // The inside-frame pen of the thickness (made on first call, kept), in the packed
    // colour lightened by the stipple's halftone level (white for a stipple that is not a
    // halftone). A failure is reported on the standard output.
    HPEN Get_Pen();
    // Replaces the packed colour by the nearest one the screen shows.
    void Use_Nearest_Device_Color();

    float Red() const { return red; }
    float Green() const { return green; }
    float Blue() const { return blue; }
    COLORREF Color() const { return color; }  // the packed colour handed to Windows
    std::int16_t Thickness() const { return thickness; }
    int Cap_Style() const { return cap_style; }
    int Join_Style() const { return join_style; }
    int Line_Style() const { return line_style; }
    const unsigned char* Dash_List() const { return dash_list.data(); }
    int Dash_Length() const { return int(dash_list.size()); }
    int Fill_Style() const { return fill_style; }
    int Fill_Rule() const { return fill_rule; }
    const Ov_Image_Array& Stipple() const { return stipple; }

private:
    friend class Ov_Style;

    float red = 0;
    float green = 0;
    float blue = 0;
    std::unique_ptr<char[]> color_name;
    std::int16_t thickness = 0;
    std::vector<unsigned char> dash_list;
    int cap_style = 1;
    int join_style = 0;
    int line_style = 0;
    int fill_style = 0;
    int fill_rule = 0;
    Ov_Image_Array stipple;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    COLORREF color = 0;
};

class Ov_Style : public Ov_Handle<Ov_Style, Ov_Style_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The null style.
    constexpr Ov_Style() noexcept = default;
    // A style of the colour given as red, green and blue 0..1 and the attributes.
    Ov_Style(double red, double green, double blue, std::int16_t thickness = 0, int cap_style = 1,
             int join_style = 0, int line_style = 0, const unsigned char* dash_list = Ov_Default_Dash_List,
             int dash_length = 2, int fill_style = 0, int fill_rule = 0,
             const Ov_Image_Array& stipple = Ov_Null_Image_Array);
    // Whole numbers would be read as 0..1 floats or taken for a colour name: refused.
    Ov_Style(int red, int green, int blue) = delete;
    // A style of the named colour (any case) and the attributes.
    Ov_Style(const char* color_name, std::int16_t thickness = 0, int cap_style = 1, int join_style = 0,
             int line_style = 0, const unsigned char* dash_list = Ov_Default_Dash_List, int dash_length = 2,
             int fill_style = 0, int fill_rule = 0, const Ov_Image_Array& stipple = Ov_Null_Image_Array);

    // A black style like the default one with that fill style and the percentage's halftone
    // pattern as stipple.
    static Ov_Style Halftone_Stippled_Black(int percent, int fill_style);
    // A black style like the default one with that thickness (solid fill, no stipple).
    static Ov_Style Black_Of_Thickness(std::int16_t thickness);
    // A new style with this style's attributes (the default style's for the null style) and
    // the other's colour (floats, a copy of its name, packed colour; black for the null style).
    Ov_Style Copy_With_Color_Of(const Ov_Style& other) const;
    // Replaces the stipple in this style's own data (made private first); the null style
    // gets new black data of fill style 2 with the stipple.
    void Set_Stipple(const Ov_Image_Array& stipple);

    // The colour as floats; 0, 0, 0 for the null style.
    void Get_Color_Values(float& red, float& green, float& blue) const;
    // The line and fill attributes; the default style's for the null style.
    void Get_Line_And_Fill_Values(std::int16_t& thickness, int& cap_style, int& join_style, int& line_style,
                                  const unsigned char*& dash_list, int& dash_length, int& fill_style,
                                  int& fill_rule, Ov_Image_Array& stipple) const;
    // The colour values followed by the line and fill attributes.
    void Get_Values(float& red, float& green, float& blue, std::int16_t& thickness, int& cap_style,
                    int& join_style, int& line_style, const unsigned char*& dash_list, int& dash_length,
                    int& fill_style, int& fill_rule, Ov_Image_Array& stipple) const;
    // Thickness and cap style; the default style's for the null style.
    void Get_Line_Thickness_Values(std::int16_t& thickness, int& cap_style) const;
    // The stipple; the 0 percent halftone for the null style.
    Ov_Image_Array Get_Stipple() const;
    // The fill style; 0 for the null style.
    int Get_Fill_Style() const;
    // The data's colour name; null for the null style.
    const char* Get_Color_Name() const;

    // The same data (two styles made alike are not equal).
    bool operator==(const Ov_Style& other) const { return data == other.data; }
};

// Writes the style's print.
std::ostream& operator<<(std::ostream& stream, const Ov_Style& style);

// The standard styles. They are made, in this order, by Ov_Make_Standard_Styles: the colour
// names, the null style, the default style (black, thickness 0, cap 1, join 0, solid, dash
// 4 4, fill style 0, fill rule 0, no stipple: the template of the other defaults),
// Ov_On_Bits (white, named "Ov_On_Bits": set bits of masks) and Ov_Off_Bits (black, named
// "Ov_Off_Bits": cleared bits), the style type's tag and the stock null pen and brush. This
// happens during static initialization; static initializers of other files that read these
// handles call Ov_Make_Standard_Styles first.
extern Ov_Style Ov_Null_Style;
extern Ov_Style Ov_Default_Style;
extern Ov_Style Ov_On_Bits;
extern Ov_Style Ov_Off_Bits;

// Makes the standard styles the first time it is called; does nothing afterwards.
void Ov_Make_Standard_Styles();

// The stock null brush and null pen, fetched once with the standard styles, for the drawing
// surface.
HBRUSH Ov_Stock_Null_Brush();
HPEN Ov_Stock_Null_Pen();
