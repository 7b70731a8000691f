/*
 * Gives the numeric operators their names, their registration as an enumeration type and their
 * saved form. One name table serves printing, conversion to text and the search back from text,
 * with the position in the table as the operator's number. The handler is attached to the type tag
 * on the first call of Type_Tag, which a namespace-scope constant makes during static
 * initialisation. Loading is narrower than the text conversion, which also knows number 0.
 */
#include "descriptions/Number_Op.h"

#include <array>
#include <ostream>
#include <sstream>
#include <string_view>

#include "objects/Ov_Document_Text.h"
#include "objects/Ov_Enum_Type.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Type_Handler.h"

namespace {

// Indexed by operator number, so the order must match the constants in the header: NUM_LESSER is 2
// and names[2] is "NUM_LESSER".
constexpr std::array<const char*, 7> names = {
    "NUM_ERROR",           "NUM_EQUAL",           "NUM_LESSER",   "NUM_GREATER", "NUM_LESSER_OR_EQUAL",
    "NUM_GREATER_OR_EQUAL", "NUM_NOT_EQUAL",
};

// The operator's name, or null for a number without one.
const char* Name_Of(std::int32_t number)
{
    return number >= 0 && number < static_cast<std::int32_t>(names.size()) ? names[number] : nullptr;
}

class Number_Op_Handler final : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override
    {
        const char* name = Name_Of(value.Payload_Int());
        if (!name)
            Ov_Fatal_Error("Bad Switch Statement");
        stream << name;
    }
    const char* As_Text(const Ov_Value& value) const override { return Name_Of(value.Payload_Int()); }
    Ov_Value From_Text(const char* text) const override
    {
        // A string_view must not be built from a null pointer, so null is answered before the
        // search.
        if (!text)
            return Ov_No_Value;
        for (std::int32_t number = 0; number < static_cast<std::int32_t>(names.size()); ++number)
            if (std::string_view(text) == names[number])
                return Number_Op(number);
        return Ov_No_Value;
    }
};

// Registered with the program's other types, before anything is loaded.
[[maybe_unused]] const Ov_ID_Tag registered_tag = Number_Op::Type_Tag();

Ov_Value Failed_Load(std::istream& stream)
{
    // The failure travels in the stream's state, since the returned value says nothing about why
    // there is none.
    stream.setstate(std::ios::failbit);
    return Ov_No_Value;
}

void save_number_op(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Value& value)
{
    context.Save_Type_Name(stream, "NUMBER_OP");
    stream << Number_Op(value).Index() << '\n';
}

Ov_Value load_number_op(std::istream& stream, Ov_Load_Save_Context&)
{
    std::int32_t number = 0;
    if (!Ov_Read_Document_Int(stream, number))
        return Failed_Load(stream);
    Ov_Skip_Line_End(stream);
    // Both ends are tested: 0 has a name and would print, but is refused here like 7 or -1.
    if (number < NUM_EQUAL.Index() || number > NUM_NOT_EQUAL.Index()) {
        std::ostringstream reason;
        reason << "the numeric operator " << number << " is not one of 1 to 6";
        Ov_Refuse_Document(stream, reason.str());
        return Ov_No_Value;
    }
    return Number_Op(number);
}

Ov_Save_Method::Wrapper save_number_op_wrapper(save_number_op, "save_number_op");
Ov_Load_Method::Wrapper load_number_op_wrapper(load_number_op, "load_number_op");

}  // namespace

Number_Op::Number_Op(const Ov_Value& value)
    : Ov_Enum_Wrapper(Ov_Checked_Enum_Index(value, Type_Tag(), Registered_Name, "assign"))
{
}

Ov_ID_Tag Number_Op::Type_Tag()
{
    // Made once and never destroyed: values are printed until the very end.
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag(Registered_Name, new Number_Op_Handler, Ov_ENUM_CLASS);
    return tag;
}

std::ostream& operator<<(std::ostream& stream, const Number_Op& op)
{
    Ov_Value(op).Print(stream);
    return stream;
}

// The extern declarations in the header give these constants external linkage; without them a
// const at namespace scope would stay private to this file.
const Ov_Save_Method save_number_op_method(&save_number_op_wrapper, save_number_op);
const Ov_Load_Method load_number_op_method(&load_number_op_wrapper, load_number_op);
