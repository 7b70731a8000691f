#include "objects/Ov_Basic_Savers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "objects/Ov_Document_Text.h"
#include "objects/Ov_List_Loops.h"
#include "objects/Ov_Point_List.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

// Index of sections:
//   [SECTION] Numbers and words
//   [SECTION] Characters and strings
//   [SECTION] Lists
//   [SECTION] Method objects and registration

namespace {

Ov_Value Failed_Read(std::istream& stream)
{
    stream.setstate(std::ios::failbit);
    return Ov_No_Value;
}

// [SECTION] Numbers and words

void save_none(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value&)
{
    context.Save_Type_Name(stream, "Ov_NONE");
    stream << '\n';
}

Ov_Value load_none(std::istream& stream, Ov_Load_Save_Context&)
{
    Ov_Skip_Line_End(stream);
    return Ov_No_Value;
}

// One number read as the savers write it, white space before it skipped.
bool Read_Datum(std::istream& stream, std::int32_t& number)
{
    return Ov_Read_Document_Int(stream, number);
}
bool Read_Datum(std::istream& stream, float& number)
{
    return Ov_Read_Document_Number(stream, number);
}
bool Read_Datum(std::istream& stream, double& number)
{
    return Ov_Read_Document_Number(stream, number);
}

// The loaders of numbers: one number, then its line end. Ints and longs are both 32-bit
// numbers in documents; `Stored` is the kind of value the loader gives.
template <typename Number, typename Stored = Number>
Ov_Value load_number(std::istream& stream, Ov_Load_Save_Context&)
{
    Number number{};
    if (!Read_Datum(stream, number))
        return Ov_No_Value;
    Ov_Skip_Line_End(stream);
    return Ov_Value(static_cast<Stored>(number));
}

Ov_Value load_int(std::istream& stream, Ov_Load_Save_Context& context)
{
    return load_number<std::int32_t, int>(stream, context);
}
Ov_Value load_long(std::istream& stream, Ov_Load_Save_Context& context)
{
    return load_number<std::int32_t, long>(stream, context);
}
Ov_Value load_float(std::istream& stream, Ov_Load_Save_Context& context)
{
    return load_number<float>(stream, context);
}
Ov_Value load_double(std::istream& stream, Ov_Load_Save_Context& context)
{
    return load_number<double>(stream, context);
}

void save_int(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_INT");
    stream << static_cast<int>(value) << '\n';
}

void save_long(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_LONG");
    stream << static_cast<long>(value) << '\n';
}

void save_float(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_FLOAT");
    Ov_Write_Document_Float(stream, static_cast<float>(value));
    stream << '\n';
}

void save_double(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_DOUBLE");
    Ov_Write_Document_Double(stream, static_cast<double>(value));
    stream << '\n';
}

void save_bool(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_BOOL");
    stream << (static_cast<bool>(value) ? "true" : "false") << '\n';
}

Ov_Value load_bool(std::istream& stream, Ov_Load_Save_Context&)
{
    char word[12];
    if (!Ov_Read_Document_Word(stream, word, sizeof word))
        return Ov_No_Value;
    Ov_Skip_Line_End(stream);
    return Ov_Value(std::strcmp(word, "true") == 0);
}

// [SECTION] Characters and strings

void save_char(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_CHAR");
    stream << static_cast<char>(value) << '\n';
}

// The next character taken as it comes, white space included. In a document written on
// Windows a "\r\n" stands for a line-end character, in one with reversed line ends "\n\r".
bool Read_Raw_Character(std::istream& stream, Ov_Line_End line_ends, char& character)
{
    if (!stream.good())
        return false;
    std::streambuf* source = stream.rdbuf();
    int c = source->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        stream.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    if ((line_ends == Ov_Line_End::Windows && c == '\r' && source->sgetc() == '\n') ||
        (line_ends == Ov_Line_End::Reversed && c == '\n' && source->sgetc() == '\r')) {
        source->sbumpc();
        c = '\n';
    }
    character = static_cast<char>(c);
    return true;
}

Ov_Value load_char(std::istream& stream, Ov_Load_Save_Context&)
{
    // The character stands alone on its line, so a blank or a line end is read as it
    // was written rather than skipped as white space.
    Ov_Line_End line_ends = Ov_Skip_Line_End(stream) ? Ov_Line_End::Windows : Ov_Line_End::Plain;
    char character = 0;
    if (!Read_Raw_Character(stream, line_ends, character))
        return Failed_Read(stream);
    Ov_Skip_Line_End(stream);
    return Ov_Value(character);
}

void save_string(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_STRING");
    Ov_String string = value;
    const char* text = string;
    std::size_t length = string.Length();
    stream << length << '\n';
    stream.write(text ? text : "", static_cast<std::streamsize>(length));
    stream << '\n';
}

// Reads `length` characters of text. The text grows as it is read, in bounded chunks, so a
// length that the document does not back with characters allocates nothing big.
bool Read_Text(std::istream& stream, std::int32_t length, Ov_Line_End line_ends, std::string& text)
{
    std::size_t wanted = static_cast<std::size_t>(length);
    if (line_ends != Ov_Line_End::Plain) {
        char character = 0;
        while (text.size() < wanted) {
            if (!Read_Raw_Character(stream, line_ends, character))
                return false;
            text.push_back(character);
        }
        return true;
    }
    if (wanted > 0 && !stream.good())
        return false;
    char chunk[4096];
    while (text.size() < wanted) {
        std::streamsize part = static_cast<std::streamsize>(std::min(sizeof chunk, wanted - text.size()));
        std::streamsize got = stream.rdbuf()->sgetn(chunk, part);
        text.append(chunk, static_cast<std::size_t>(got));
        if (got < part) {
            stream.setstate(std::ios::eofbit | std::ios::failbit);
            return false;
        }
    }
    return true;
}

// The line end after a string's length says how the text's own line ends were written:
// "\r\n" as on Windows. A "\n\r" there means reversed line ends only when the type-name
// line ended so too, since the savers' "\n" may be followed by a text that begins with "\r".
Ov_Line_End Skip_Length_Line_End(std::istream& stream, Ov_Line_End type_line_end)
{
    if (Ov_Skip_Line_End(stream))
        return Ov_Line_End::Windows;
    if (type_line_end == Ov_Line_End::Reversed && stream.good() && stream.rdbuf()->sgetc() == '\r') {
        stream.rdbuf()->sbumpc();
        return Ov_Line_End::Reversed;
    }
    return Ov_Line_End::Plain;
}

Ov_Value load_string(std::istream& stream, Ov_Load_Save_Context&)
{
    Ov_Line_End type_line_end = Ov_Skip_Any_Line_End(stream);
    std::int32_t length = 0;
    if (!Ov_Read_Document_Count(stream, length))
        return Ov_No_Value;
    Ov_Line_End line_ends = Skip_Length_Line_End(stream, type_line_end);
    std::string text;
    if (!Read_Text(stream, length, line_ends, text))
        return Failed_Read(stream);
    if (line_ends == Ov_Line_End::Reversed)
        Ov_Skip_Any_Line_End(stream);
    else
        Ov_Skip_Line_End(stream);
    // Every byte of the counted length, zero bytes included.
    return Ov_Value(Ov_String(text.data(), text.size()));
}

// [SECTION] Lists

void save_list(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_VALUE_LIST");
    // The items are taken first: saving an item runs the program's save methods, which may
    // change the list, and the count written must be the number of items written.
    std::vector<Ov_Value> items;
    Ov_Value_List list = value;
    for (list.Start(); !list.Past_Last(); list.Next())
        items.push_back(list.Get());
    stream << items.size() << '\n';
    for (const Ov_Value& item : items)
        context.Save(stream, item);
}

// Empties a list that failed to load, in place: its items may refer back to it (a list
// that holds itself), and such a loop would otherwise keep it alive for ever.
void Discard_List(Ov_Value_List& list)
{
    while (!list.Empty()) {
        list.Start();
        list.Delete(false);
    }
}

// The lists being loaded, outermost first: an item naming one of them closes a loop.
std::vector<const Ov_Wrapper*>& Lists_Loading()
{
    static std::vector<const Ov_Wrapper*> lists;
    return lists;
}

class Loading_List {
public:
    explicit Loading_List(const Ov_Wrapper* list) { Lists_Loading().push_back(list); }
    ~Loading_List() { Lists_Loading().pop_back(); }
    Loading_List(const Loading_List&) = delete;
    Loading_List& operator=(const Loading_List&) = delete;
};

// An item that is a list still being loaded holds the list it is added to, directly or
// through the lists between them: such a loop is watched, so that it is freed once the
// document lets go of it.
void Watch_If_Loop(const Ov_Value& item)
{
    if (item.Get_Tag() != Ov_VALUE_LIST_TAG || !item.Payload_Wrapper())
        return;
    for (const Ov_Wrapper* loading : Lists_Loading())
        if (loading == item.Payload_Wrapper()) {
            Ov_Watch_List_Loop(item);
            return;
        }
}

Ov_Value load_list(std::istream& stream, Ov_Load_Save_Context& context)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    Loading_List loading(list.Get_Data());
    context.Recursive_Load_Ahead(list.Get_Data());
    // A list may hold itself, or an object that holds it: should the document fail later,
    // the list is emptied so that such a loop frees.
    context.On_Failed_Load([list]() mutable { Discard_List(list); });
    std::int32_t count = 0;
    if (!Ov_Read_Document_Count(stream, count))
        return Ov_No_Value;
    Ov_Skip_Line_End(stream);
    for (std::int32_t i = 0; i < count; ++i) {
        Ov_Value item = context.Load(stream);
        if (stream.fail()) {
            Discard_List(list);
            return Ov_No_Value;
        }
        Watch_If_Loop(item);
        // In place: an R line inside the list refers to this very data.
        list.Add(std::move(item), true, false);
    }
    return Ov_Value(list.To_Wrapper());
}

void save_point_list(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "Ov_POINT_LIST");
    Ov_Point_List points = value;
    stream << points.Length() << '\n';
    for (points.Start(); !points.Past_Last(); points.Next()) {
        float x = 0;
        float y = 0;
        points.Get(x, y);
        Ov_Write_Document_Float(stream, x);
        stream << ' ';
        Ov_Write_Document_Float(stream, y);
        stream << '\n';
    }
}

Ov_Value load_point_list(std::istream& stream, Ov_Load_Save_Context&)
{
    std::int32_t count = 0;
    if (!Ov_Read_Document_Count(stream, count))
        return Ov_No_Value;
    // Data even without points, so that an empty list loads back as the empty list it was.
    Ov_Point_List points(new Ov_Point_List_Data());
    for (std::int32_t i = 0; i < count; ++i) {
        float x = 0;
        float y = 0;
        if (!Ov_Read_Document_Number(stream, x) || !Ov_Read_Document_Number(stream, y))
            return Ov_No_Value;
        // A point that is not a number, or lies at infinity, has no place in a drawing.
        if (!std::isfinite(x) || !std::isfinite(y)) {
            Ov_Refuse_Document(stream, "a point list holds a point that is not a finite number");
            return Ov_No_Value;
        }
        points.Add(x, y);
    }
    Ov_Skip_Line_End(stream);
    return Ov_Value(points.To_Wrapper());
}

// [SECTION] Method objects and registration

Ov_Save_Method::Wrapper save_none_wrapper(save_none, "save_none");
Ov_Load_Method::Wrapper load_none_wrapper(load_none, "load_none");
Ov_Save_Method::Wrapper save_int_wrapper(save_int, "save_int");
Ov_Load_Method::Wrapper load_int_wrapper(load_int, "load_int");
Ov_Save_Method::Wrapper save_long_wrapper(save_long, "save_long");
Ov_Load_Method::Wrapper load_long_wrapper(load_long, "load_long");
Ov_Save_Method::Wrapper save_bool_wrapper(save_bool, "save_bool");
Ov_Load_Method::Wrapper load_bool_wrapper(load_bool, "load_bool");
Ov_Save_Method::Wrapper save_float_wrapper(save_float, "save_float");
Ov_Load_Method::Wrapper load_float_wrapper(load_float, "load_float");
Ov_Save_Method::Wrapper save_double_wrapper(save_double, "save_double");
Ov_Load_Method::Wrapper load_double_wrapper(load_double, "load_double");
Ov_Save_Method::Wrapper save_char_wrapper(save_char, "save_char");
Ov_Load_Method::Wrapper load_char_wrapper(load_char, "load_char");
Ov_Save_Method::Wrapper save_string_wrapper(save_string, "save_string");
Ov_Load_Method::Wrapper load_string_wrapper(load_string, "load_string");
Ov_Save_Method::Wrapper save_list_wrapper(save_list, "save_list");
Ov_Load_Method::Wrapper load_list_wrapper(load_list, "load_list");
Ov_Save_Method::Wrapper save_point_list_wrapper(save_point_list, "save_point_list");
Ov_Load_Method::Wrapper load_point_list_wrapper(load_point_list, "load_point_list");

}  // namespace

constinit const Ov_Save_Method save_none_method(&save_none_wrapper, save_none);
constinit const Ov_Load_Method load_none_method(&load_none_wrapper, load_none);
constinit const Ov_Save_Method save_int_method(&save_int_wrapper, save_int);
constinit const Ov_Load_Method load_int_method(&load_int_wrapper, load_int);
constinit const Ov_Save_Method save_long_method(&save_long_wrapper, save_long);
constinit const Ov_Load_Method load_long_method(&load_long_wrapper, load_long);
constinit const Ov_Save_Method save_bool_method(&save_bool_wrapper, save_bool);
constinit const Ov_Load_Method load_bool_method(&load_bool_wrapper, load_bool);
constinit const Ov_Save_Method save_float_method(&save_float_wrapper, save_float);
constinit const Ov_Load_Method load_float_method(&load_float_wrapper, load_float);
constinit const Ov_Save_Method save_double_method(&save_double_wrapper, save_double);
constinit const Ov_Load_Method load_double_method(&load_double_wrapper, load_double);
constinit const Ov_Save_Method save_char_method(&save_char_wrapper, save_char);
constinit const Ov_Load_Method load_char_method(&load_char_wrapper, load_char);
constinit const Ov_Save_Method save_string_method(&save_string_wrapper, save_string);
constinit const Ov_Load_Method load_string_method(&load_string_wrapper, load_string);
constinit const Ov_Save_Method save_list_method(&save_list_wrapper, save_list);
constinit const Ov_Load_Method load_list_method(&load_list_wrapper, load_list);
constinit const Ov_Save_Method save_point_list_method(&save_point_list_wrapper, save_point_list);
constinit const Ov_Load_Method load_point_list_method(&load_point_list_wrapper, load_point_list);

void Ov_Add_Basic_Savers_And_Loaders(Ov_Load_Save_Context& context)
{
    context.Add_Loader("Ov_NONE", load_none_method);
    context.Add_Saver(Ov_NO_VALUE_TAG, save_none_method);
    context.Add_Loader("Ov_INT", load_int_method);
    context.Add_Saver(Ov_INT_TAG, save_int_method);
    context.Add_Loader("Ov_LONG", load_long_method);
    context.Add_Saver(Ov_LONG_TAG, save_long_method);
    context.Add_Loader("Ov_BOOL", load_bool_method);
    context.Add_Saver(Ov_BOOL_TAG, save_bool_method);
    context.Add_Loader("Ov_FLOAT", load_float_method);
    context.Add_Saver(Ov_FLOAT_TAG, save_float_method);
    context.Add_Loader("Ov_DOUBLE", load_double_method);
    context.Add_Saver(Ov_DOUBLE_TAG, save_double_method);
    context.Add_Loader("Ov_CHAR", load_char_method);
    context.Add_Saver(Ov_CHAR_TAG, save_char_method);
    context.Add_Loader("Ov_STRING", load_string_method);
    context.Add_Saver(Ov_STRING_TAG, save_string_method);
    context.Add_Loader("Ov_VALUE_LIST", load_list_method);
    context.Add_Saver(Ov_Value_List::Type_Tag(), save_list_method);
    context.Add_Saver(Ov_OBJECT_TAG, save_object_method);
    context.Add_Loader("Ov_STANDARD_SAVE", Ov_Standard_Load_Object);
    context.Add_Loader("Ov_STANDARD_SAVE_GROUP", Ov_Standard_Load_Group);
    context.Add_Loader("Ov_POINT_LIST", load_point_list_method);
    context.Add_Saver(Ov_Point_List::Type_Tag(), save_point_list_method);
}
