#pragma once

// Ov_Method_Wrapper: a procedure made storable in values and slots, with its method type's
// tag and a registered name. Wrappers are static objects that live for the whole run; values
// hold them without counting. The wrapper reads its tag through the method type's tag
// variable at every call, so a static wrapper may be built before or after the static
// initializer that allocates that tag.

#include <iosfwd>

#include "objects/Ov_Registered_Type.h"
#include "objects/Ov_Type_Tags.h"

class Ov_Value;

class Ov_Method_Wrapper : public Ov_Registered_Type {
public:
    // Stores the procedure and the tag variable and registers the name for debugging.
    Ov_Method_Wrapper(const Ov_ID_Tag* tag_variable, Ov_Generic_Procedure* procedure, const char* name);
    Ov_Method_Wrapper(const Ov_Method_Wrapper&) = delete;
    Ov_Method_Wrapper& operator=(const Ov_Method_Wrapper&) = delete;

    // The method type's tag as it reads now.
    Ov_ID_Tag Get_Tag() const override { return *tag_variable; }

    // Writes the registered name; without one, "(", the type name, ") " and the procedure's address.
    void Print(std::ostream& stream) const override;

    // The item registered under the name as a value, or Ov_No_Value.
    virtual Ov_Value From_Text(const char* name) const;

    // The wrapped procedure; its real signature is the method type's.
    Ov_Generic_Procedure* Procedure() const { return procedure; }

private:
    Ov_Generic_Procedure* procedure;
    const Ov_ID_Tag* tag_variable;
};
