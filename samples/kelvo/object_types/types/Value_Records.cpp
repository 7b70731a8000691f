/*
 * Writes fonts, times and styles into documents and reads them back. The context picks a saver by
 * the type tag of the value and a loader by the type name at the head of the record, and a loader
 * must read its fields in the order in which the saver wrote them. Styles have one saver but two
 * loaders, since save_color writes either a COLOR record of two styles or, through save_style, a
 * whole STYLE record. A loader that meets a bad field reports it to its Record_Reader and returns
 * Ov_No_Value, which is different from a null style.
 */
#include "object_types/types/Value_Records.h"

#include <cstdint>
#include <ostream>
#include <vector>

#include "graphics/Ov_Graphics_Styles.h"
#include "object_types/types/Font_Table.h"
#include "object_types/types/Record_Reader.h"
#include "object_types/base/Style_Naming.h"
#include "object_types/base/Style_Tables.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Font.h"
#include "platform_windows/Ov_Image_File.h"
#include "platform_windows/Ov_Style.h"

namespace {

// [SECTION] Fonts

bool Valid_Family(std::int32_t family)
{
    return family >= 0 && family <= 6;
}

bool Valid_Size(std::int32_t size)
{
    // Two separate ranges are accepted: 3 and 16 pass, 4 and 15 do not.
    return (size >= 0 && size <= 3) || (size >= 16 && size <= 19);
}

void save_font(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Ov_Font font(value);
    Ov_String face_name;
    int family = 0, size = 0;
    bool bold = false, italic = false, underline = false;
    // Get hands out the face name along with the rest, but the record identifies the font by its
    // family number.
    font.Get(face_name, family, bold, italic, underline, size);
    context.Save_Type_Name(stream, "FONT");
    context.Save(stream, Ov_Value(family));
    context.Save(stream, Ov_Value(bold));
    context.Save(stream, Ov_Value(italic));
    context.Save(stream, Ov_Value(underline));
    context.Save(stream, Ov_Value(size));
}

Ov_Value load_font(std::istream& stream, Ov_Load_Save_Context& context)
{
    Record_Reader reader(stream, context, "FONT");
    std::int32_t family = 0, size = 0;
    bool bold = false, italic = false, underline = false;
    if (!reader.Int("the family", family) || !reader.Bool("bold", bold) || !reader.Bool("italic", italic) ||
        !reader.Bool("underline", underline) || !reader.Int("the size", size))
        return Ov_No_Value;
    // Family and size are checked before the table is asked, because Get_Or_Insert would otherwise
    // add an entry for a damaged record.
    if (!Valid_Family(family))
        return reader.Fail("family " + std::to_string(family) + " is not 0 to 6"), Ov_No_Value;
    if (!Valid_Size(size))
        return reader.Fail("size " + std::to_string(size) + " is not 0 to 3 or 16 to 19"), Ov_No_Value;
    // The reference matters: a new entry is empty, and assigning to it fills the table itself.
    // Later records with the same five values then get the same font instead of a new one.
    Ov_Font& font = font_table().Get_Or_Insert(family, bold, italic, underline, size);
    if (!font.Is_Valid())
        font = Ov_Font(family, bold, italic, underline, size);
    return Ov_Value(font.To_Wrapper());
}

// [SECTION] Times

void save_time(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Ov_Time time(value);
    context.Save_Type_Name(stream, "TIME");
    context.Save(stream, Ov_Value(long(time.Get_Milliseconds())));
}

Ov_Value load_time(std::istream& stream, Ov_Load_Save_Context& context)
{
    Record_Reader reader(stream, context, "TIME");
    std::int32_t milliseconds = 0;
    if (!reader.Int("the milliseconds", milliseconds))
        return Ov_No_Value;
    // The field is a signed number while Ov_Time takes an unsigned one, so -1 would turn into
    // 4294967295 ms, an interval of almost 50 days. Zero is accepted.
    if (milliseconds < 0)
        return reader.Fail("a negative time " + std::to_string(milliseconds)), Ov_No_Value;
    return Ov_Value(Ov_Time(std::uint32_t(milliseconds)).To_Wrapper());
}

// [SECTION] Styles

Ov_Value Style_Value(const Ov_Style& style)
{
    // An empty style is stored as a null value; load_color returns the same when its base style is
    // null.
    return style.Is_Valid() ? Ov_Value(style.To_Wrapper()) : Ov_Value(static_cast<Ov_Wrapper*>(nullptr));
}

Ov_Value Int_List(const std::vector<int>& numbers)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (int number : numbers)
        list.Add(Ov_Value(number));
    return Ov_Value(list.To_Wrapper());
}

// The 8 rows of an 8 x 8 monochrome stipple, leftmost pixel in the high bit; false for any
// other picture.
bool Stipple_Rows(const Ov_Image_Array& stipple, std::vector<int>& rows)
{
    if (!stipple.Is_Valid())
        return false;
    int width = 0, height = 0;
    stipple.Get_Size(width, height);
    Ov_Image_File* file = stipple.Get_Data()->Get_Image_File();
    // The loop below reads up to byte 28 on the assumption of eight rows of four bytes, so size
    // and depth are checked before the bits are touched.
    if (width != 8 || height != 8 || !file)
        return false;
    BYTE* bits = file->Get_Bits();
    if (!bits || file->Bits_Per_Pixel() != 1)
        return false;
    // One bit per pixel, rows of 4 bytes stored from the bottom.
    rows.clear();
    // The first byte of a stored row holds its eight pixels and the other three are padding. The
    // top row, y = 0, is the last one stored and comes from bits[28]; the bottom row, y = 7, comes
    // from bits[0].
    for (int y = 0; y < 8; ++y)
        rows.push_back(bits[4 * (7 - y)]);
    return true;
}

void save_style(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Style& style)
{
    float red = 0, green = 0, blue = 0;
    std::int16_t thickness = 0;
    int cap = 0, join = 0, line_style = 0, dash_length = 0, fill_style = 0, fill_rule = 0;
    const unsigned char* dashes = nullptr;
    Ov_Image_Array stipple;
    style.Get_Color_Values(red, green, blue);
    style.Get_Line_And_Fill_Values(thickness, cap, join, line_style, dashes, dash_length, fill_style, fill_rule,
                                   stipple);
    context.Save_Type_Name(stream, "STYLE");
    context.Save(stream, Ov_Value(red));
    context.Save(stream, Ov_Value(green));
    context.Save(stream, Ov_Value(blue));
    context.Save(stream, Ov_Value(int(thickness)));
    context.Save(stream, Ov_Value(cap));
    context.Save(stream, Ov_Value(join));
    context.Save(stream, Ov_Value(line_style));
    // The dashes are copied from the style's array by pointer and length; a length of 0 gives an
    // empty list.
    context.Save(stream, Int_List(std::vector<int>(dashes, dashes + dash_length)));
    context.Save(stream, Ov_Value(fill_style));
    context.Save(stream, Ov_Value(fill_rule));
    std::vector<int> rows;
    // A stipple that is not 8 x 8 monochrome is written as null, just like no stipple, and the
    // style then loads without one.
    if (Stipple_Rows(stipple, rows))
        context.Save(stream, Int_List(rows));
    else
        context.Save(stream, Ov_Value(static_cast<Ov_Wrapper*>(nullptr)));
}

void save_color(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    Ov_Style style(value);
    const Style_Pair pair = style_part_table().Find(style);
    if (!pair.style.Is_Valid()) {
        // Not a combination of the colour code's: written whole, so that it loads back.
        save_style(stream, context, style);
        return;
    }
    context.Save_Type_Name(stream, "COLOR");
    // The two parts are saved instead of their mixture, so that load_color can ask
    // combined_style_of for the same combination.
    context.Save(stream, Style_Value(pair.style));
    context.Save(stream, Style_Value(pair.color));
}

Ov_Value load_color(std::istream& stream, Ov_Load_Save_Context& context)
{
    Record_Reader reader(stream, context, "COLOR");
    Ov_Style base, color;
    if (!reader.Style("the base style", base) || !reader.Style("the colour style", color))
        return Ov_No_Value;
    // A null base is a valid record that stands for no style, so the result is a null style and
    // not the Ov_No_Value of a failed load.
    if (!base.Is_Valid())
        return Style_Value(Ov_Style());
    // The same pair gives the same style; a null colour gives the base in black.
    const Ov_Style combined = combined_style_of(base, color);
    return Style_Value(combined);
}

// The ints of a list field, each within 0..255; false (the record failed) otherwise.
bool Byte_List(Record_Reader& reader, const char* field, const Ov_Value& value, std::vector<unsigned char>& bytes)
{
    if (!Ov_Value_List::Holds_Type(value))
        return reader.Fail(std::string(field) + " is not a list");
    Ov_Value_List list(value);
    bytes.clear();
    for (list.Start(); !list.Past_Last(); list.Next()) {
        const Ov_Value& item = list.Get();
        // The tag is checked before the payload is read as an int, because a value of another type
        // has no number there.
        if (item.Get_Tag() != Ov_INT_TAG && item.Get_Tag() != Ov_LONG_TAG)
            return reader.Fail(std::string(field) + " holds something that is no number");
        // The cast below keeps the low eight bits, so without this check 256 would become 0 and -1
        // would become 255.
        if (item.Payload_Int() < 0 || item.Payload_Int() > 255)
            return reader.Fail(std::string(field) + " holds a number outside 0 to 255");
        bytes.push_back(static_cast<unsigned char>(item.Payload_Int()));
    }
    return true;
}

Ov_Value load_style(std::istream& stream, Ov_Load_Save_Context& context)
{
    Record_Reader reader(stream, context, "STYLE");
    float red = 0, green = 0, blue = 0;
    std::int32_t thickness = 0, cap = 0, join = 0, line_style = 0, fill_style = 0, fill_rule = 0;
    Ov_Value dashes_value, stipple_value;
    if (!reader.Float("red", red) || !reader.Float("green", green) || !reader.Float("blue", blue) ||
        !reader.Int("the thickness", thickness) || !reader.Int("the cap", cap) || !reader.Int("the join", join) ||
        !reader.Int("the line style", line_style) || !reader.Value("the dash list", dashes_value) ||
        !reader.Int("the fill style", fill_style) || !reader.Int("the fill rule", fill_rule) ||
        !reader.Value("the stipple", stipple_value))
        return Ov_No_Value;
    // The style takes a 16-bit thickness: 32767 still fits, but 32768 would turn negative in the
    // cast below.
    if (thickness < 0 || thickness > INT16_MAX)
        return reader.Fail("thickness " + std::to_string(thickness) + " is out of range"), Ov_No_Value;
    std::vector<unsigned char> dashes;
    if (!Byte_List(reader, "the dash list", dashes_value, dashes))
        return Ov_No_Value;
    Ov_Image_Array stipple;
    if (!is_null_document_value(stipple_value)) {
        std::vector<unsigned char> rows;
        if (!Byte_List(reader, "the stipple", stipple_value, rows))
            return Ov_No_Value;
        // The loop below reads rows 0 to 7, so a shorter list would be read past its end.
        if (rows.size() != 8)
            return reader.Fail("the stipple has not 8 rows"), Ov_No_Value;
        // Each row a whole 16-bit word: the pixels, then a zero byte.
        unsigned char bits[16] = {};
        // Rows go in from the top, unlike the bottom-up order Stipple_Rows reads. Row 3, for
        // example, goes to bits[6], and bits[7] stays zero.
        for (int y = 0; y < 8; ++y)
            bits[2 * y] = rows[std::size_t(y)];
        stipple = Ov_Image_Array(bits, 8, 8);
    }
    Ov_Style style(double(red), double(green), double(blue), std::int16_t(thickness), cap, join, line_style,
                   dashes.data(), int(dashes.size()), fill_style, fill_rule, stipple);
    return Style_Value(style);
}

// There is no wrapper for save_style, because save_color calls it directly and it is not
// registered as a saver.
Ov_Save_Method::Wrapper save_font_wrapper(save_font, "save_font");
Ov_Load_Method::Wrapper load_font_wrapper(load_font, "load_font");
Ov_Save_Method::Wrapper save_time_wrapper(save_time, "save_time");
Ov_Load_Method::Wrapper load_time_wrapper(load_time, "load_time");
Ov_Save_Method::Wrapper save_color_wrapper(save_color, "save_color");
Ov_Load_Method::Wrapper load_color_wrapper(load_color, "load_color");
Ov_Load_Method::Wrapper load_style_wrapper(load_style, "load_style");

}  // namespace

const Ov_Save_Method save_font_method(&save_font_wrapper, save_font);
const Ov_Load_Method load_font_method(&load_font_wrapper, load_font);
const Ov_Save_Method save_time_method(&save_time_wrapper, save_time);
const Ov_Load_Method load_time_method(&load_time_wrapper, load_time);
const Ov_Save_Method save_color_method(&save_color_wrapper, save_color);
const Ov_Load_Method load_color_method(&load_color_wrapper, load_color);
const Ov_Load_Method load_style_method(&load_style_wrapper, load_style);

void add_font_records(Ov_Load_Save_Context& context)
{
    // The default font goes into the table first, so that a record with its values gives back that
    // font instead of a second one like it.
    font_table().Add(Ov_Default_Font);
    context.Add_Loader("FONT", load_font_method);
    context.Add_Saver(Ov_Font::Type_Tag(), save_font_method);
}

void add_time_records(Ov_Load_Save_Context& context)
{
    context.Add_Loader("TIME", load_time_method);
    context.Add_Saver(Ov_Time::Type_Tag(), save_time_method);
}

void add_color_records(Ov_Load_Save_Context& context)
{
    // Both loaders are needed for what the one saver writes: COLOR for a known pair of styles,
    // STYLE for the rest.
    context.Add_Loader("COLOR", load_color_method);
    context.Add_Loader("STYLE", load_style_method);
    context.Add_Saver(Ov_Style::Type_Tag(), save_color_method);
}
