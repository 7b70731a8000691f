#pragma once

// Ov_Assoc: a shared pair of two values (type name "Ov_Assoc"), kept in value lists as an
// association list; Ov_Value_List::Get_Second_For_First and Get_First_For_Second look such
// lists up in either direction.

#include <iosfwd>
#include <utility>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper_Data.h"

// The data: the two values, owned (their references held and released with the pair).
class Ov_Assoc_Data : public Ov_Wrapper_Data<Ov_Assoc_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Assoc";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Ov_Assoc_Data(Ov_Value first, Ov_Value second) : first(std::move(first)), second(std::move(second)) {}

    const Ov_Value& First() const { return first; }    // the first value
    const Ov_Value& Second() const { return second; }  // the second value

    // Writes "[", the first value, ", ", the second value and "]".
    void Print(std::ostream& stream) const override;

    // Both values equal by value equality.
    bool Contents_Equal(const Ov_Assoc_Data& other) const { return first == other.first && second == other.second; }

private:
    // Declared in this order so that the second value is released before the first.
    Ov_Value first;
    Ov_Value second;
};

class Ov_Assoc : public Ov_Handle<Ov_Assoc, Ov_Assoc_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Ov_Assoc() noexcept = default;
    // A new pair of the two values.
    Ov_Assoc(Ov_Value first, Ov_Value second) : Ov_Handle(new Ov_Assoc_Data(std::move(first), std::move(second))) {}

    // The first value; Ov_No_Value for an empty handle.
    const Ov_Value& First() const { return data ? data->First() : Ov_No_Value; }
    // The second value; Ov_No_Value for an empty handle.
    const Ov_Value& Second() const { return data ? data->Second() : Ov_No_Value; }
};

// Whether a equals b, or one of them is a list of exactly one item that equals the other
// (a one-item list stands for its item).
bool Ov_Value_Equal_Or_Singleton(const Ov_Value& a, const Ov_Value& b);
