#pragma once

// The method types of the property editor's conversions between a slot's value and the text
// of its field. A property entry holds one of each (TEXT_TO_VALUE_METHOD,
// VALUE_TO_TEXT_METHOD), or the empty method where no conversion is needed.
//
// They are method types of the toolkit's common form (objects/Ov_Method_Type.h), with one
// stricter assignment: only a null value (giving the empty method) or a method of the type
// itself is accepted. Any other value, a number or a text as much as a method of another
// type, ends the program with "** Tried to assign a <type> method with a non <type>
// wrapper: " and the value; only program code stores these slots.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value.h"

// The value itself when it holds a method (whose type the common form then checks), the null
// method for any value with a null payload; any other value ends the program with the
// message above.
Ov_Value Null_Or_Method_Value(const Ov_Value& value, const char* type_name);

// A method type whose assignment from a value takes only null values and methods.
template <typename Type, typename Signature>
class Converter_Method_Type : public Ov_Method_Type<Type, Signature> {
    using Base = Ov_Method_Type<Type, Signature>;

public:
    using Base::Base;

    // The method a value holds; see the top of this file.
    Converter_Method_Type(const Ov_Value& value) : Base(Null_Or_Method_Value(value, Type::Type_Name)) {}
    Type& operator=(const Ov_Value& value) { return Base::operator=(Null_Or_Method_Value(value, Type::Type_Name)); }
};

// The text a field shows for a slot's value.
class Value_To_Text_Method : public Converter_Method_Type<Value_To_Text_Method, Ov_String(const Ov_Value& value)> {
public:
    static constexpr const char* Type_Name = "Value_To_Text_Method";
    using Converter_Method_Type::Converter_Method_Type;
    using Converter_Method_Type::operator=;
};

// The slot value for a typed text, given the property entry; a result without a value
// (Ov_Value::Has_Value false) means the text is not acceptable.
class Text_To_Value_Method
    : public Converter_Method_Type<Text_To_Value_Method, Ov_Value(const Ov_Object& entry, const Ov_String& text)> {
public:
    static constexpr const char* Type_Name = "Text_To_Value_Method";
    using Converter_Method_Type::Converter_Method_Type;
    using Converter_Method_Type::operator=;
};
