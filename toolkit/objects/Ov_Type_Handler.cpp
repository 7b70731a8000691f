#include "objects/Ov_Type_Handler.h"

#include <iostream>

#include "objects/Ov_Hash_Map.h"
#include "objects/Ov_Value.h"

namespace {

// Values whose payload is itself a type tag print as that tag's name.
class Value_Type_Handler : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override
    {
        Ov_Print_Type_Name(stream, Payload_Tag(value));
    }

    const char* As_Text(const Ov_Value& value) const override { return Ov_Type_Name_Of(Payload_Tag(value)); }

    Ov_Value From_Text(const char*) const override
    {
        std::cerr << "**Sorry, no mapping from type names to Ov_ID_Tags" << std::endl;
        return Ov_No_Value;
    }

private:
    static Ov_ID_Tag Payload_Tag(const Ov_Value& value) { return static_cast<Ov_ID_Tag>(value.Get_Payload()); }
};

using Handler_Map = Ov_Int_To_Pointer_Map<Ov_Type_Handler*>;

Handler_Map& Handlers()
{
    // Made on first use, with the value-type support, and never destroyed.
    static Handler_Map* handlers = [] {
        auto* map = new Handler_Map(53);
        map->Set(Ov_VALUE_TYPE_TAG, new Value_Type_Handler);
        return map;
    }();
    return *handlers;
}

// A value that lends the pair to a handler: when the tag is counted, it takes its own
// share so that its destructor leaves the caller's count as it was.
Ov_Value Borrowed_Value(Ov_ID_Tag tag, std::uintptr_t payload)
{
    if (Ov_Is_Reference_Counted(tag) && payload)
        reinterpret_cast<Ov_Wrapper*>(payload)->Add_Reference();
    return Ov_Value(static_cast<std::intptr_t>(payload), tag);
}

}  // namespace

void Ov_Type_Handler::Print(std::ostream& stream, const Ov_Value& value) const
{
    Ov_Print_Typed_Pointer(stream, reinterpret_cast<const void*>(value.Get_Payload()), value.Get_Tag());
}

const char* Ov_Type_Handler::As_Text(const Ov_Value&) const
{
    return nullptr;
}

Ov_Value Ov_Type_Handler::From_Text(const char*) const
{
    return Ov_No_Value;
}

void Ov_Set_Type_Handler(Ov_ID_Tag tag, Ov_Type_Handler* handler)
{
    Handlers().Set(tag, handler);
}

void Ov_Clear_Type_Handler(Ov_ID_Tag tag)
{
    Handlers().Delete(tag);
}

Ov_Type_Handler* Ov_Get_Type_Handler(Ov_ID_Tag tag)
{
    return Handlers().Get(tag);
}

void Ov_Print_Type_Value(std::ostream& stream, Ov_ID_Tag tag, std::uintptr_t payload)
{
    if (Ov_Type_Handler* handler = Ov_Get_Type_Handler(tag))
        handler->Print(stream, Borrowed_Value(tag, payload));
    else
        Ov_Print_Typed_Pointer(stream, reinterpret_cast<const void*>(payload), tag);
}

const char* Ov_Type_Value_Text(Ov_ID_Tag tag, std::uintptr_t payload)
{
    Ov_Type_Handler* handler = Ov_Get_Type_Handler(tag);
    return handler ? handler->As_Text(Borrowed_Value(tag, payload)) : nullptr;
}
