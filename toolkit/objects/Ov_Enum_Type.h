#pragma once

// The common form of every enumeration type: an index (Ov_Enum_Wrapper) whose values carry
// the type's tag in the enumeration class (0x4000) and print by the names of the type's
// Ov_Enum_Handler. Declaring one takes the names of its values, blank-separated, value 0
// first; its constants follow as constexpr objects:
//
//     OV_DECLARE_ENUM_TYPE(Ov_Alignment,
//                          "Ov_CENTER_ALIGN Ov_TOP_ALIGN Ov_BOTTOM_ALIGN Ov_LEFT_ALIGN Ov_RIGHT_ALIGN");
//     inline constexpr Ov_Alignment Ov_CENTER_ALIGN{0};
//     inline constexpr Ov_Alignment Ov_TOP_ALIGN{1};
//
// The tag (registered under the type's name) and the handler are made the first time
// anyone asks for the tag, so any static initializer may use the type.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Enum_Handler.h"
#include "objects/Ov_Enum_Wrapper.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

// The value's index when its tag is ZERO (index 0) or `tag`. Any other value, even one with
// a null payload, ends the program with "** Tried to <verb> a <type> enum with a non <type>
// wrapper: " and the value. Used by every enumeration type.
std::int32_t Ov_Checked_Enum_Index(const Ov_Value& value, Ov_ID_Tag tag, const char* type_name, const char* verb);

// Type is the declared class; it names itself and its values with `static constexpr const
// char* Type_Name` and `Value_Names`.
template <typename Type>
class Ov_Enum_Type : public Ov_Enum_Wrapper {
public:
    // Index 0.
    constexpr Ov_Enum_Type() noexcept = default;
    constexpr explicit Ov_Enum_Type(std::int32_t index) noexcept : Ov_Enum_Wrapper(index) {}

    // The index of a value of this type or of ZERO; any other value ends the program with
    // "** Tried to set a <type> enum with a non <type> wrapper: " and the value.
    Ov_Enum_Type(const Ov_Value& value) : Ov_Enum_Wrapper(Ov_Checked_Enum_Index(value, Type_Tag(), Type::Type_Name, "set"))
    {
    }

    // As the value constructor, with "** Tried to assign a ..." in the message.
    Type& operator=(const Ov_Value& value)
    {
        index = Ov_Checked_Enum_Index(value, Type_Tag(), Type::Type_Name, "assign");
        return static_cast<Type&>(*this);
    }

    // The value (index, the type's tag), for storing in a slot.
    operator Ov_Value() const { return Ov_Value(index, Type_Tag()); }

    // Writes the value as values print: by the tag's handler, the index's name or
    // "(<type>)<index> (ILLEGAL VALUE)".
    void Print(std::ostream& stream) const { Ov_Value(*this).Print(stream); }
    friend std::ostream& operator<<(std::ostream& stream, const Ov_Enum_Type& value)
    {
        value.Print(stream);
        return stream;
    }

    // The type's tag, allocated under the type's name (with its handler) on first use.
    static Ov_ID_Tag Type_Tag() { return Handler().Tag(); }

    // The names of the type's values, registered for its tag.
    static const Ov_Enum_Handler& Handler()
    {
        // Made once and never destroyed: values are printed until the very end.
        static const Ov_Enum_Handler* handler =
            new Ov_Enum_Handler(Type::Value_Names, Ov_Get_Unique_ID_Tag(Type::Type_Name, Ov_ENUM_CLASS));
        return *handler;
    }

    // Whether the value carries this type's tag.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Tag() == Type_Tag(); }
};

// Declares the enumeration type `Name` whose values are named by the blank-separated words
// of `value_names`; its tag is registered under "Name".
#define OV_DECLARE_ENUM_TYPE(Name, value_names)                   \
    class Name : public Ov_Enum_Type<Name> {                      \
    public:                                                       \
        static constexpr const char* Type_Name = #Name;           \
        static constexpr const char* Value_Names = value_names;   \
        using Ov_Enum_Type::Ov_Enum_Type;                         \
        using Ov_Enum_Type::operator=;                            \
    }
