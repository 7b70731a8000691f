#pragma once

// The operations every concrete wrapper data class repeats, written once. A data class T
// derives from Ov_Wrapper_Data<T> and declares
//
//     static constexpr const char* Type_Name = "Ov_Assoc";   // the registered type name
//     static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE; // or a fixed tag such as 0x8008
//     bool Contents_Equal(const T& other) const;               // optional: content equality
//
// and gets its tag (allocated on first use, so any static initializer may ask for it),
// Get_Tag, Data_Of, Unshared_Copy (through T's copy constructor) and operator==.

#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Wrapper.h"

template <typename T>
class Ov_Wrapper_Data : public Ov_Wrapper {
public:
    // T's tag. A fixed tag is named in the list of fixed tags; an allocated one is
    // allocated and named under T::Type_Name the first time anyone asks.
    static Ov_ID_Tag Type_Tag()
    {
        if constexpr ((T::Type_Class & Ov_NUMBER_BITS) != 0) {
            return T::Type_Class;
        } else {
            static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag(T::Type_Name, T::Type_Class);
            return tag;
        }
    }

    // The wrapper as T's data when it has T's tag, else null.
    static T* Data_Of(Ov_Wrapper* wrapper)
    {
        return wrapper && wrapper->Get_Tag() == Type_Tag() ? static_cast<T*>(wrapper) : nullptr;
    }

    Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }

    Ov_Wrapper* Unshared_Copy() override
    {
        if (Has_One_Reference())
            return this;
        Drop_Reference();
        return new T(static_cast<const T&>(*this));
    }

    // False for another type, true for the same object, else T's content comparison.
    bool operator==(const Ov_Wrapper& other) const override
    {
        if (other.Get_Tag() != Type_Tag())
            return false;
        if (&other == this)
            return true;
        return static_cast<const T&>(*this).Contents_Equal(static_cast<const T&>(other));
    }
};
