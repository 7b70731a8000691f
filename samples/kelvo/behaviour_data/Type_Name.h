#pragma once

// Type_Name: the kinds of result a description can produce, listed in its AVAILABLE_TYPES;
// a description is asked for a plain value only when its list holds VALUE. Values carry the
// tag registered as "Type_Name" in the enumeration class and print by their names.
//
// It is the toolkit's enumeration form written out, because the declaring macro names its
// type-name member Type_Name, which a class of that name cannot hold.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Enum_Handler.h"
#include "objects/Ov_Enum_Wrapper.h"
#include "objects/Ov_Value.h"

class Type_Name : public Ov_Enum_Wrapper {
public:
    static constexpr const char* Registered_Name = "Type_Name";
    static constexpr const char* Value_Names = "VALUE OBJECT LOCATION";

    constexpr Type_Name() noexcept = default;  // VALUE
    constexpr explicit Type_Name(std::int32_t index) noexcept : Ov_Enum_Wrapper(index) {}
    // The index of a value of this type or of ZERO; any other value ends the program with
    // "** Tried to set a Type_Name enum with a non Type_Name wrapper: " and the value.
    Type_Name(const Ov_Value& value);

    // The value (index, the type's tag), for storing in a slot or a list.
    operator Ov_Value() const { return Ov_Value(index, Type_Tag()); }

    // The type's tag, registered with its names on first use.
    static Ov_ID_Tag Type_Tag();
    // Whether the value carries the type's tag.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Tag() == Type_Tag(); }
};

// Writes the value's name, as values of the type print.
std::ostream& operator<<(std::ostream& stream, const Type_Name& value);

inline constexpr Type_Name VALUE{0};     // a plain value (number, text, style, ...)
inline constexpr Type_Name OBJECT{1};    // an object
inline constexpr Type_Name LOCATION{2};  // a location
