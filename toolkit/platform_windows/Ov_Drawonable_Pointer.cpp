/*
 * Converts between tagged values and plain surface pointers. The value constructor and the
 * assignment share one check, which looks at the tag before the payload is read as a surface; the
 * conversion back pairs the pointer with that same tag. The tag is registered on first use,
 * together with the handler that prints its values.
 */
#include "platform_windows/Ov_Drawonable_Pointer.h"

#include <iostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Type_Handler.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

class Drawonable_Type_Handler final : public Ov_Type_Handler {
public:
    void Print(std::ostream& stream, const Ov_Value& value) const override
    {
        if (auto* surface = static_cast<const Ov_Drawonable*>(value.Payload_Pointer()))
            surface->Print(stream);
        else
            Ov_Type_Handler::Print(stream, value);  // a null surface prints as a typed null pointer
    }
};

Ov_Drawonable* Checked_Surface(const Ov_Value& value)
{
    // A ZERO value carries a tag of its own, so without this test it would fall into the mismatch
    // branch below and end the program.
    if (value.Get_Tag() == Ov_ZERO_TAG)
        return nullptr;
    if (value.Get_Tag() != Ov_Drawonable_Pointer::Type_Tag()) {
        std::cerr << "** Tried to set a Ov_Ov_Drawonable pointer wrapper with a non Ov_Ov_Drawonable wrapper: "
                  << value << std::endl;
        Ov_Fatal_Error();
    }
    return static_cast<Ov_Drawonable*>(value.Payload_Pointer());
}

}  // namespace

Ov_ID_Tag Ov_Drawonable_Pointer::Type_Tag()
{
    // Made once and never destroyed: values are printed until the very end.
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Ov_Ov_Drawonable", new Drawonable_Type_Handler, Ov_ENUM_CLASS);
    return tag;
}

Ov_Drawonable_Pointer::Ov_Drawonable_Pointer(const Ov_Value& value) : surface(Checked_Surface(value)) {}

Ov_Drawonable_Pointer& Ov_Drawonable_Pointer::operator=(const Ov_Value& value)
{
    surface = Checked_Surface(value);
    return *this;
}

Ov_Drawonable_Pointer::operator Ov_Value() const
{
    return Ov_Value(reinterpret_cast<std::intptr_t>(surface), Type_Tag());
}
