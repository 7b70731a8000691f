#pragma once

// The common base of everything that carries a type tag and can be printed under a name
// from the debugging name registry: wrapper data, method wrappers and constraints.

#include <iosfwd>

#include "objects/Ov_Type_Tags.h"

class Ov_Registered_Type {
public:
    Ov_Registered_Type() = default;
    Ov_Registered_Type(const Ov_Registered_Type&) = default;
    Ov_Registered_Type& operator=(const Ov_Registered_Type&) = default;
    // Leaves a registered name in the registry: names of static objects outlive them.
    virtual ~Ov_Registered_Type() = default;

    // The object's type tag.
    virtual Ov_ID_Tag Get_Tag() const = 0;

    // The name registered for this object for debugging, or null.
    virtual const char* As_Text() const;

    // Writes the registered name; without one, "(", the type name, ") " and the address.
    virtual void Print(std::ostream& stream) const;
};
