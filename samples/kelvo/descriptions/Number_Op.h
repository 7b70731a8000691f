#pragma once

// Number_Op: the operator by which a numeric test compares two numbers x and y. Values
// carry the tag registered as "Number_Op" in the enumeration class and print by their
// names; a number outside 0 to 6 has no name, and printing it ends the program with
// "Bad Switch Statement". NUM_ERROR (0) is what a fresh numeric test holds until a real
// operator is set; it compares nothing.
//
// Saved form, inside the document framing (Ov_Load_Save_Context.h): the type-name line
// "NUMBER_OP" and a line with the number in decimal:
//
//     D0
//     NUMBER_OP
//     2
//
// Documents are outside input: loading takes the operators 1 to 6 only (one a document
// could set to NUM_ERROR or another number would end the program when computed) and
// fails the load for anything else.

#include <cstdint>
#include <iosfwd>

#include "objects/Ov_Enum_Wrapper.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Value.h"

class Number_Op : public Ov_Enum_Wrapper {
public:
    static constexpr const char* Registered_Name = "Number_Op";

    constexpr Number_Op() noexcept = default;  // NUM_ERROR
    constexpr explicit Number_Op(std::int32_t index) noexcept : Ov_Enum_Wrapper(index) {}
    // The index of a value of this type or of ZERO; any other value ends the program with
    // "** Tried to assign a Number_Op enum with a non Number_Op wrapper: " and the value.
    Number_Op(const Ov_Value& value);

    // The value (index, the type's tag), for storing in a slot.
    operator Ov_Value() const { return Ov_Value(index, Type_Tag()); }

    // The type's tag, registered with its printer on first use.
    static Ov_ID_Tag Type_Tag();
    // Whether the value carries the type's tag.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Tag() == Type_Tag(); }
};

// Writes the operator's name; a number without one ends the program ("Bad Switch
// Statement").
std::ostream& operator<<(std::ostream& stream, const Number_Op& op);

inline constexpr Number_Op NUM_ERROR{0};             // no operator
inline constexpr Number_Op NUM_EQUAL{1};             // x = y
inline constexpr Number_Op NUM_LESSER{2};            // x < y
inline constexpr Number_Op NUM_GREATER{3};           // x > y
inline constexpr Number_Op NUM_LESSER_OR_EQUAL{4};   // x <= y
inline constexpr Number_Op NUM_GREATER_OR_EQUAL{5};  // x >= y
inline constexpr Number_Op NUM_NOT_EQUAL{6};         // x != y

extern const Ov_Save_Method save_number_op_method;  // registered as "save_number_op"
extern const Ov_Load_Method load_number_op_method;  // registered as "load_number_op"
