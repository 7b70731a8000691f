/*
 * Turns the text typed for a slot in an inspector window into a value of the slot's type and
 * stores it there. The edit method takes the slot key from the text object and the inspected
 * object from its window, then hands text and type to the parser, which picks a reading by type
 * class: a simple value, an item registered under a name, or an enumeration name. The output value
 * counts only when the parser answers true; a refused text leaves the slot as it was.
 */
#include "debug/Ov_Value_Parsing.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Registered_Type.h"
#include "objects/Ov_Type_Handler.h"
#include "widgets/Ov_Number_Input.h"

namespace {

bool Is_Real_Text(const char* text)
{
    return std::strpbrk(text, ".Ee") != nullptr;
}

// A real number accepted by the number reading, read again as a double: 0.1 typed into a
// double slot stores 0.1, not a float widened.
bool Read_Double(const char* text, double& number)
{
    // strtod leaves `end` at the first character it did not use, so 2.5x is refused at the x.
    char* end = nullptr;
    number = std::strtod(text, &end);
    return *end == '\0';
}

// Reads the text as a number, then fits it to the wanted type: 12 becomes 12 for int, 12.0 for
// float and true for bool, while 1.5 is accepted for float and double alone.
bool Parse_Number_As(const char* text, Ov_ID_Tag wanted, Ov_Value& value)
{
    Ov_Value number;
    if (!Ov_Parse_Number(text, number))
        return false;
    if (wanted == Ov_DOUBLE_TAG && Is_Real_Text(text)) {
        double exact = 0;
        if (!Read_Double(text, exact))
            return false;
        value = Ov_Value(exact);
        return true;
    }
    bool integer = number.Get_Tag() == Ov_LONG_TAG;
    switch (wanted) {
    case Ov_INT_TAG:
        if (!integer)
            return false;
        value = Ov_Value(number.Payload_Int());
        return true;
    case Ov_LONG_TAG:
        if (!integer)
            return false;
        value = number;
        return true;
    case Ov_FLOAT_TAG:
        value = Ov_Value(float(number));
        return true;
    case Ov_DOUBLE_TAG:
        value = Ov_Value(double(number));
        return true;
    case Ov_BOOL_TAG:
        if (!integer)
            return false;
        value = Ov_Value(number.Payload_Int() != 0);
        return true;
    default:
        return false;
    }
}

bool Parse_Simple(const char* text, Ov_ID_Tag wanted, Ov_Value& value)
{
    switch (wanted) {
    case Ov_BOOL_TAG:
        if (std::strcmp(text, "true") == 0 || std::strcmp(text, "false") == 0) {
            value = Ov_Value(text[0] == 't');
            return true;
        }
        return Parse_Number_As(text, wanted, value);
    case Ov_INT_TAG:
    case Ov_LONG_TAG:
    case Ov_FLOAT_TAG:
    case Ov_DOUBLE_TAG:
        return Parse_Number_As(text, wanted, value);
    case Ov_CHAR_TAG:
        // The length is in bytes, so an empty text and a character that UTF-8 writes in several
        // bytes are both refused.
        if (std::strlen(text) != 1)
            return false;
        value = Ov_Value(text[0]);
        return true;
    case Ov_STRING_TAG:
        value = Ov_Value(text);
        return true;
    default:
        return false;
    }
}

bool Parse_Item(const char* text, Ov_ID_Tag wanted, Ov_Value& value)
{
    if (wanted == Ov_VALUE_LIST_TAG) {
        std::cout << "** Can't edit value lists yet.  Sorry.\n";
        return false;
    }
    // The empty spellings are tested before the registry, so an item registered as 0 or NULL
    // cannot be reached by name. The empty value still carries the wanted tag.
    if (std::strcmp(text, "NULL") == 0 || std::strcmp(text, "(NULL)") == 0 || std::strcmp(text, "0") == 0 ||
        std::strncmp(text, "Ov_No_", 6) == 0) {
        value = Ov_Value(0, wanted);
        return true;
    }
    std::string name = text;
    // A name written in angle brackets, as the display writes objects, stands for the name.
    if (wanted == Ov_OBJECT_TAG && name.size() >= 2 && name.front() == '<')
        name = name.substr(1, name.size() - 2);
    Ov_Registered_Type* item = Ov_Item_With_Debug_Name(name.c_str());
    if (!item || item->Get_Tag() != wanted)
        return false;
    // The tag of the value itself decides too; after false, `value` may already hold this result.
    value = Ov_Value_From_Debug_Name(name.c_str());
    return value.Get_Tag() == wanted;
}

bool Parse_Enumeration(const char* text, Ov_ID_Tag wanted, Ov_Value& value)
{
    Ov_Type_Handler* handler = Ov_Get_Type_Handler(wanted);
    if (!handler)
        return false;
    // A text the type does not know comes back as no value; reading into a local keeps `value`
    // untouched then.
    Ov_Value read = handler->From_Text(text);
    if (!read.Has_Value())
        return false;
    value = read;
    return true;
}

void Inspector_Edit_Value(Ov_Object command)
{
    Ov_Object text = Ov_Object_In(command.Get_Without_Error(Ov_OBJECT_MODIFIED));
    if (!text.Is_Valid())
        return;
    Ov_String typed(text.Get_Without_Error(Ov_TEXT));
    text.Set(Ov_CURSOR_INDEX, -1);
    Ov_Slot_Key key = static_cast<std::uint16_t>(Ov_Int_Or_Zero(text.Get_Without_Error(Ov_INSPECTING_SLOT)));
    Ov_Object window = text.Get_Owner(Ov_GET_ERROR_VALUE).Get_Object(Ov_WINDOW, Ov_GET_ERROR_VALUE);
    Ov_Object object = Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT));
    // The slot's own type rules the reading, so an edit does not change it: 2.5 typed into an int
    // slot is refused.
    Ov_ID_Tag wanted = object.Get_Slot_Type(key);
    Ov_Value value;
    // A secret is never shown, so it cannot be edited in place either.
    bool secret = Ov_Is_Secret_Value(object, object.Get_Without_Error(key));
    if (!secret && parse_typed_value(typed, wanted, value)) {
        object.Set(key, value);
    } else {
        Ov_Beep(window);
        // For a secret the placeholder is printed instead of the typed text, and a null string is
        // printed as empty text, since streaming a null char pointer is undefined.
        std::cout << "** Sorry, could not parse `" << (secret ? Ov_HIDDEN_VALUE_TEXT : typed ? static_cast<const char*>(typed) : "") << "' as a ";
        Ov_Print_Type_Name(std::cout, wanted);
        std::cout << std::endl;
    }
    refill_inspector_window(window, Ov_Object_In(window.Get_Without_Error(Ov_INSPECTING_OBJECT)), 0);
}

Ov_Object_Method::Wrapper inspector_edit_value_wrapper(Inspector_Edit_Value, "inspector_edit_value");

}  // namespace

const Ov_Object_Method inspector_edit_value(&inspector_edit_value_wrapper, Inspector_Edit_Value);

bool parse_typed_value(const Ov_String& text, Ov_ID_Tag wanted, Ov_Value& value)
{
    // The readers below use strcmp and strlen, which need a real string, so a null one is read as
    // empty text: a string slot accepts it, a char slot refuses it.
    const char* chars = static_cast<const char*>(text) ? static_cast<const char*>(text) : "";
    switch (Ov_Type_Class(wanted)) {
    case Ov_SIMPLE_CLASS:
        return Parse_Simple(chars, wanted, value);
    case Ov_WRAPPER_CLASS:
    case Ov_METHOD_CLASS:
        return Parse_Item(chars, wanted, value);
    case Ov_ENUM_CLASS:
        return Parse_Enumeration(chars, wanted, value);
    default:
        std::cerr << "** Unknown type class " << Ov_Type_Class(wanted) << " on type " << wanted << std::endl;
        return false;
    }
}
