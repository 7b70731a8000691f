#pragma once

// The base of all reference-counted data behind handle classes (strings, doubles, lists,
// styles, fonts, object records, ...). The data starts with one reference, owned by
// whoever made it; handles and values that share it each own one more. The counts are
// plain integers: everything runs on the program's one thread.
//
// Reference transfer: a function that hands out an Ov_Wrapper* for storing adds the
// receiver's reference first; a constructor or assignment that takes an Ov_Wrapper* (or
// data pointer) takes that reference over and adds none.

#include <cstdint>

#include "objects/Ov_Registered_Type.h"

class Ov_Value;

class Ov_Wrapper : public Ov_Registered_Type {
public:
    Ov_Wrapper() = default;
    // A copy is new data: it starts with its own single reference, whatever the original had.
    Ov_Wrapper(const Ov_Wrapper&) noexcept : Ov_Registered_Type() {}
    Ov_Wrapper& operator=(const Ov_Wrapper&) noexcept { return *this; }
    ~Ov_Wrapper() override;

    // Adds one reference; gives the object.
    Ov_Wrapper* Add_Reference()
    {
        ++reference_count;
        return this;
    }

    // Drops one reference; the last one deletes the object (Last_Reference_Dropped).
    void Drop_Reference()
    {
        if (--reference_count == 0)
            Last_Reference_Dropped();
    }

    bool Has_One_Reference() const { return reference_count == 1; }  // nobody shares it
    bool Is_Unreferenced() const { return reference_count == 0; }    // already released
    std::int32_t Reference_Count() const { return reference_count; }  // for checks and tests

    // The object itself when it holds the only reference; otherwise drops one reference
    // and gives a private copy (count 1) that the caller owns.
    virtual Ov_Wrapper* Unshared_Copy() = 0;

    // Content equality with another wrapper (false for one of another type).
    virtual bool operator==(const Ov_Wrapper& other) const = 0;

    // A value of this type made from a name: by default the item registered under the name
    // (a wrapper with one more reference, a method wrapper as a method value), or Ov_No_Value.
    virtual Ov_Value From_Text(const char* name) const;

    // The content comparison of types that have none: distinct data are never equal.
    bool Contents_Equal(const Ov_Wrapper&) const { return false; }

protected:
    // What the last Drop_Reference does: delete the object. Data whose end runs code that
    // may take references again (an object record's destroy demons) overrides it, so that
    // it is deleted only when no reference is left after that code ran.
    virtual void Last_Reference_Dropped() { delete this; }

private:
    std::int32_t reference_count = 1;
};
