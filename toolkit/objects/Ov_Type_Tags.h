#pragma once

// Type tags: the 16 bits that say how to read the payload of an Ov_Value.
//
//   bit 15 (0x8000)       the payload is an Ov_Wrapper whose reference the value owns a share of
//   bits 14-12 (0x7000)   class: 0 simple, 0x1000 error, 0x2000 wrapper, 0x3000 method, 0x4000 enum
//   bits 11-0 (0x0FFF)    the number within the class
//
// Tags are fixed (listed below) or allocated at start-up by Ov_Get_Unique_ID_Tag. Every
// function here may be called from any static initializer: the counter is constant-
// initialized and the name table is made, with the names of all fixed tags, on first use.

#include <cstdint>
#include <iosfwd>

using Ov_ID_Tag = std::uint16_t;

// A procedure of any signature stored in a value; whoever reads it knows the real type.
using Ov_Generic_Procedure = void();

class Ov_Type_Handler;

inline constexpr Ov_ID_Tag Ov_REFERENCE_BIT = 0x8000;
inline constexpr Ov_ID_Tag Ov_CLASS_BITS = 0x7000;
inline constexpr Ov_ID_Tag Ov_NUMBER_BITS = 0x0FFF;

inline constexpr Ov_ID_Tag Ov_SIMPLE_CLASS = 0x0000;
inline constexpr Ov_ID_Tag Ov_ERROR_CLASS = 0x1000;
inline constexpr Ov_ID_Tag Ov_WRAPPER_CLASS = 0x2000;
inline constexpr Ov_ID_Tag Ov_METHOD_CLASS = 0x3000;
inline constexpr Ov_ID_Tag Ov_ENUM_CLASS = 0x4000;

// The class argument of wrapper types: the wrapper class with the reference bit.
inline constexpr Ov_ID_Tag Ov_WRAPPER_TYPE = 0xA000;

// Fixed tags.
inline constexpr Ov_ID_Tag Ov_NO_VALUE_TAG = 0x0000;
inline constexpr Ov_ID_Tag Ov_ZERO_TAG = 0x0001;
inline constexpr Ov_ID_Tag Ov_INT_TAG = 0x0002;
inline constexpr Ov_ID_Tag Ov_LONG_TAG = 0x0003;
inline constexpr Ov_ID_Tag Ov_BOOL_TAG = 0x0004;
inline constexpr Ov_ID_Tag Ov_FLOAT_TAG = 0x0005;
inline constexpr Ov_ID_Tag Ov_DOUBLE_TAG = 0x8006;
inline constexpr Ov_ID_Tag Ov_CHAR_TAG = 0x0007;
inline constexpr Ov_ID_Tag Ov_STRING_TAG = 0x8008;
inline constexpr Ov_ID_Tag Ov_VOID_POINTER_TAG = 0x0009;
inline constexpr Ov_ID_Tag Ov_PROCEDURE_TAG = 0x000A;
inline constexpr Ov_ID_Tag Ov_INVALID_FORMULA_ERROR_TAG = 0x1001;
inline constexpr Ov_ID_Tag Ov_MISSING_SLOT_ERROR_TAG = 0x1002;
inline constexpr Ov_ID_Tag Ov_GET_ON_NULL_OBJECT_ERROR_TAG = 0x1003;
inline constexpr Ov_ID_Tag Ov_NULL_WRAPPER_TAG = 0xA000;
inline constexpr Ov_ID_Tag Ov_OBJECT_TAG = 0xA001;
inline constexpr Ov_ID_Tag Ov_VALUE_LIST_TAG = 0xA002;
inline constexpr Ov_ID_Tag Ov_NULL_METHOD_TAG = 0x3000;
inline constexpr Ov_ID_Tag Ov_VALUE_TYPE_TAG = 0x4014;
inline constexpr Ov_ID_Tag Ov_SLOT_KEY_TAG = 0x4015;

// The class bits of a tag: Ov_SIMPLE_CLASS .. Ov_ENUM_CLASS.
constexpr Ov_ID_Tag Ov_Type_Class(Ov_ID_Tag tag) { return tag & Ov_CLASS_BITS; }

// Whether values of the tag own a reference to a wrapper in their payload.
constexpr bool Ov_Is_Reference_Counted(Ov_ID_Tag tag) { return (tag & Ov_REFERENCE_BIT) != 0; }

// A class argument with number bits is a fixed tag, given back as it is; otherwise the
// next number of the shared counter (from 500) joins the class. Records the name, if any,
// for the tag. Ends the program when the numbers of the class are used up.
Ov_ID_Tag Ov_Get_Unique_ID_Tag(const char* name, Ov_ID_Tag type_class);

// As above, then registers `handler` for the tag (the handler stays the caller's).
Ov_ID_Tag Ov_Get_Unique_ID_Tag(const char* name, Ov_Type_Handler* handler, Ov_ID_Tag type_class);

// Records a name for a tag fixed by the caller, leaving the counter alone; gives the tag.
// The fixed tags above are already named (in one ordered list, so that a name given twice
// ends as its later form whatever the link order): do not name them again.
Ov_ID_Tag Ov_Register_Fixed_Tag(const char* name, Ov_ID_Tag tag);

// Records `name` for the tag, replacing an earlier one. The text must outlive the record.
void Ov_Set_Type_Name(Ov_ID_Tag tag, const char* name);

// Forgets the tag's name.
void Ov_Clear_Type_Name(Ov_ID_Tag tag);

// The name recorded for the tag, or null.
const char* Ov_Type_Name_Of(Ov_ID_Tag tag);

// Writes the tag's name (nothing for a tag without one).
void Ov_Print_Type_Name(std::ostream& stream, Ov_ID_Tag tag);

// Writes "(", the type name, ") " and the pointer in lower-case hexadecimal without a
// prefix, then leaves the stream in decimal: the print of everything without a better one.
void Ov_Print_Typed_Pointer(std::ostream& stream, const void* pointer, Ov_ID_Tag tag);

// The number the next allocated tag will carry (500 before any allocation).
std::uint16_t Ov_Next_Tag_Number();
