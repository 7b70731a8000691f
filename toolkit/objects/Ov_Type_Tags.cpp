#include "objects/Ov_Type_Tags.h"

#include <cstdint>
#include <ostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Type_Handler.h"

namespace {

constexpr std::uint16_t First_Tag_Number = 500;

// Constant-initialized, so allocations from static initializers of any file see it ready.
constinit std::uint16_t tag_counter = First_Tag_Number;

using Tag_Name_Map = Ov_Int_To_Pointer_Map<const char*>;

// The names of the fixed tags, in the order the modules give them. Where a tag appears
// twice the later name is the one that stays ("double" becomes "Ov_Double"); keeping the
// order here rather than in each module's static initializers makes that independent of
// the order in which the linker lays out those initializers.
struct Fixed_Tag_Name {
    Ov_ID_Tag tag;
    const char* name;
};
constexpr Fixed_Tag_Name Fixed_Tag_Names[] = {
    {Ov_SIMPLE_CLASS, "Simple"},
    {Ov_NO_VALUE_TAG, "NO VALUE"},
    {Ov_ZERO_TAG, "ZERO"},
    {Ov_INT_TAG, "int"},
    {Ov_LONG_TAG, "long"},
    {Ov_BOOL_TAG, "bool"},
    {Ov_FLOAT_TAG, "float"},
    {Ov_DOUBLE_TAG, "double"},
    {Ov_CHAR_TAG, "char"},
    {Ov_STRING_TAG, "string"},
    {Ov_VOID_POINTER_TAG, "void*"},
    {Ov_PROCEDURE_TAG, "Ov_Generic_Procedure*"},
    {Ov_ERROR_CLASS, "error"},
    {Ov_INVALID_FORMULA_ERROR_TAG, "Invalid_Formula_Error"},
    {Ov_MISSING_SLOT_ERROR_TAG, "Missing_Slot_Error"},
    {Ov_GET_ON_NULL_OBJECT_ERROR_TAG, "Get_On_Null_Object_Error"},
    {Ov_WRAPPER_CLASS, "wrapper"},
    {Ov_METHOD_CLASS, "constraint"},
    {Ov_METHOD_CLASS, "method"},
    {Ov_ENUM_CLASS, "enum"},
    {Ov_VALUE_TYPE_TAG, "Ov_Value_Type"},
    {Ov_OBJECT_TAG, "Ov_Object"},
    {Ov_VALUE_LIST_TAG, "Ov_Value_List"},
    {Ov_SLOT_KEY_TAG, "Ov_Slot_Key"},
    {Ov_DOUBLE_TAG, "Ov_Double"},
    {Ov_STRING_TAG, "Ov_String"},
};

Tag_Name_Map& Tag_Names()
{
    // Made on first use and never destroyed: names are asked for until the very end,
    // including by destructors of static objects.
    static Tag_Name_Map* names = [] {
        auto* map = new Tag_Name_Map(53);
        for (const Fixed_Tag_Name& fixed : Fixed_Tag_Names)
            map->Set(fixed.tag, fixed.name);
        return map;
    }();
    return *names;
}

}  // namespace

Ov_ID_Tag Ov_Get_Unique_ID_Tag(const char* name, Ov_ID_Tag type_class)
{
    Ov_ID_Tag tag = type_class;
    if ((type_class & Ov_NUMBER_BITS) == 0) {
        // The number field has 12 bits: a larger number would change the tag's class.
        if (tag_counter > Ov_NUMBER_BITS)
            Ov_Fatal_Error("*** Ov_Get_Unique_ID_Tag: overflow!  Too many tags!");
        tag = static_cast<Ov_ID_Tag>(type_class | tag_counter);
        ++tag_counter;
    }
    if (name)
        Tag_Names().Set(tag, name);
    return tag;
}

Ov_ID_Tag Ov_Get_Unique_ID_Tag(const char* name, Ov_Type_Handler* handler, Ov_ID_Tag type_class)
{
    Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag(name, type_class);
    Ov_Set_Type_Handler(tag, handler);
    return tag;
}

Ov_ID_Tag Ov_Register_Fixed_Tag(const char* name, Ov_ID_Tag tag)
{
    Ov_Set_Type_Name(tag, name);
    return tag;
}

void Ov_Set_Type_Name(Ov_ID_Tag tag, const char* name)
{
    Tag_Names().Set(tag, name);
}

void Ov_Clear_Type_Name(Ov_ID_Tag tag)
{
    Tag_Names().Delete(tag);
}

const char* Ov_Type_Name_Of(Ov_ID_Tag tag)
{
    return Tag_Names().Get(tag);
}

void Ov_Print_Type_Name(std::ostream& stream, Ov_ID_Tag tag)
{
    if (const char* name = Ov_Type_Name_Of(tag))
        stream << name;
}

void Ov_Print_Typed_Pointer(std::ostream& stream, const void* pointer, Ov_ID_Tag tag)
{
    stream << '(';
    Ov_Print_Type_Name(stream, tag);
    stream << ") ";
    std::ios_base::fmtflags flags = stream.flags();
    stream << std::hex << std::nouppercase << std::noshowbase << reinterpret_cast<std::uintptr_t>(pointer);
    stream.flags(flags);
    stream << std::dec;
}

std::uint16_t Ov_Next_Tag_Number()
{
    return tag_counter;
}
