#include "object_types/types/Record_Reader.h"

#include <iostream>

#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Type_Tags.h"

namespace {

std::uint64_t errors_reported = 0;

}  // namespace

std::uint64_t document_errors_reported()
{
    return errors_reported;
}

bool is_null_document_value(const Ov_Value& value)
{
    const Ov_ID_Tag tag = value.Get_Tag();
    return tag == Ov_NULL_WRAPPER_TAG || tag == Ov_ZERO_TAG ||
           (Ov_Is_Reference_Counted(tag) && value.Get_Payload() == 0);
}

Record_Reader::Record_Reader(std::istream& stream, Ov_Load_Save_Context& context, const char* type_name)
    : stream(stream), context(context), type_name(type_name), errors_before(errors_reported)
{
}

bool Record_Reader::Fail(const std::string& what)
{
    if (good && errors_reported == errors_before) {
        std::cerr << "** Document error in " << type_name << " record: " << what << std::endl;
        ++errors_reported;
    }
    good = false;
    stream.setstate(std::ios::failbit);
    return false;
}

bool Record_Reader::Value(const char* field, Ov_Value& value)
{
    if (!good)
        return false;
    value = context.Load(stream);
    if (!stream)
        return Fail(std::string("the record ends before ") + field);
    return true;
}

bool Record_Reader::Int(const char* field, std::int32_t& number)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (value.Get_Tag() != Ov_INT_TAG && value.Get_Tag() != Ov_LONG_TAG)
        return Fail(std::string(field) + " is not a number");
    number = value.Payload_Int();
    return true;
}

bool Record_Reader::Bool(const char* field, bool& flag)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (value.Get_Tag() != Ov_BOOL_TAG)
        return Fail(std::string(field) + " is not true or false");
    flag = value.Payload_Int() != 0;
    return true;
}

bool Record_Reader::Float(const char* field, float& number)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    const Ov_ID_Tag tag = value.Get_Tag();
    if (tag != Ov_FLOAT_TAG && tag != Ov_DOUBLE_TAG && tag != Ov_INT_TAG && tag != Ov_LONG_TAG)
        return Fail(std::string(field) + " is not a number");
    number = float(value);
    return true;
}

bool Record_Reader::Style(const char* field, Ov_Style& style)
{
    Ov_Value value;
    if (!Value(field, value))
        return false;
    if (is_null_document_value(value)) {
        style = Ov_Style();
        return true;
    }
    if (!Ov_Style::Holds_Type(value))
        return Fail(std::string(field) + " is not a style");
    style = Ov_Style(value);
    return true;
}

void destroy_on_failed_load(Ov_Load_Save_Context& context, const Ov_Object& made)
{
    context.On_Failed_Load([object = made]() mutable {
        if (object.Is_Valid())
            object.Destroy();
    });
}

bool slot_has_constraint(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Constraint_Iterator(object.Get_Slot(key)).Length() > 0;
}
