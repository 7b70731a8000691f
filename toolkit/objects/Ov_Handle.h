#pragma once

// The family of operations every handle class repeats, written once. A handle is one
// pointer to reference-counted data (or null, the empty handle) and owns one reference to
// it. A handle class H over data class D (an Ov_Wrapper_Data<D>) is declared as
//
//     class Ov_Assoc : public Ov_Handle<Ov_Assoc, Ov_Assoc_Data> {
//     public:
//         using Ov_Handle::Ov_Handle;
//         using Ov_Handle::operator=;
//         ... the type's own operations ...
//     };
//
// The texts of misuse name the type by D::Type_Name, in the form of wrapper types:
//     "** Tried to set a T with a non T wrapper: " and the value (wrong value),
//     "** Tried to set a T with a non T wrapper."                  (Narrow),
//     "** Tried to delete a T twice."                              (release),
//     "(T)NULL"                                                    (empty print).
// A handle form with other texts declares public static members of the same names in H
// (Report_Wrong_Value, Report_Wrong_Wrapper, Report_Released_Twice, Print_Empty); the
// family calls H's, which hide these.

#include <iostream>
#include <string>
#include <utility>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Wrapper.h"

template <typename Handle, typename Data>
class Ov_Handle {
public:
    using Data_Type = Data;

    // The empty handle.
    constexpr Ov_Handle() noexcept = default;
    // Shares the other handle's data.
    Ov_Handle(const Ov_Handle& other) noexcept : data(other.data) { Add_Reference_To(data); }
    Ov_Handle(Ov_Handle&& other) noexcept : data(std::exchange(other.data, nullptr)) {}
    // Takes over the reference the caller hands over with the data.
    explicit Ov_Handle(Data* adopted) noexcept : data(adopted) {}
    // Shares the value's data. A value of another type with a non-null payload ends the
    // program with the wrong-value message.
    Ov_Handle(const Ov_Value& value) : data(Checked_Data(value)) { Add_Reference_To(data); }

    ~Ov_Handle() { Release(); }

    // Adds the new reference before dropping the old, so assigning a handle to itself is safe.
    Handle& operator=(const Ov_Handle& other) noexcept
    {
        Data* shared = other.data;
        Add_Reference_To(shared);
        Release();
        data = shared;
        return Self();
    }
    Handle& operator=(Ov_Handle&& other) noexcept
    {
        Data* taken = std::exchange(other.data, nullptr);
        Release();
        data = taken;
        return Self();
    }
    // As the value constructor (ZERO passes: its payload is null); the old data is dropped
    // after the new is taken.
    Handle& operator=(const Ov_Value& value)
    {
        Data* taken = Checked_Data(value);
        Add_Reference_To(taken);
        Release();
        data = taken;
        return Self();
    }
    // Drops the old data and takes over the reference handed over with the new.
    Handle& operator=(Data* adopted) noexcept
    {
        Release();
        data = adopted;
        return Self();
    }

    // The data with one more reference, for storing in a value or slot; null when empty.
    Ov_Wrapper* To_Wrapper() const { return data ? data->Add_Reference() : nullptr; }
    // Whether the handle has data.
    bool Is_Valid() const { return data != nullptr; }
    // The data, borrowed; null when empty.
    Data* Get_Data() const { return data; }
    // The data to change: shared data is first replaced by a private copy (copy on write),
    // so the change reaches no other holder. Null when empty.
    Data* Unshared_Data()
    {
        if (data)
            data = static_cast<Data*>(data->Unshared_Copy());
        return data;
    }

    // A handle taking over the reference handed over with the wrapper; null gives an empty
    // handle, a wrapper of another type ends the program.
    static Handle Narrow(Ov_Wrapper* wrapper)
    {
        if (wrapper && wrapper->Get_Tag() != Type_Tag())
            Handle::Report_Wrong_Wrapper();
        return Handle(static_cast<Data*>(wrapper));
    }
    // Whether the wrapper is data of this type.
    static bool Test(const Ov_Wrapper* wrapper) { return wrapper && wrapper->Get_Tag() == Type_Tag(); }
    // Whether the value holds data of this type.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Payload() && value.Get_Tag() == Type_Tag(); }
    // The type's tag.
    static Ov_ID_Tag Type_Tag() { return Data::Type_Tag(); }

    // The data's text (its registered name, or the type's own text); null when empty.
    const char* As_Text() const { return data ? data->As_Text() : nullptr; }
    // A value of this type made from the text by the data; Ov_No_Value when empty.
    Ov_Value From_Text(const char* text) const { return data ? data->From_Text(text) : Ov_No_Value; }
    // Writes the data, or the empty print.
    void Print(std::ostream& stream) const
    {
        if (data)
            data->Print(stream);
        else
            Handle::Print_Empty(stream);
    }
    // Writes the handle as Print does (a handle type may declare its own stream output).
    friend std::ostream& operator<<(std::ostream& stream, const Ov_Handle& handle)
    {
        handle.Print(stream);
        return stream;
    }
    // Print on the standard output with a line end.
    void Println() const
    {
        Print(std::cout);
        std::cout << std::endl;
    }

    // The texts of the wrapper-type form (see the top of this file).
    [[noreturn]] static void Report_Wrong_Value(const Ov_Value& value)
    {
        std::cerr << "** Tried to set a " << Data::Type_Name << " with a non " << Data::Type_Name
                  << " wrapper: " << value << std::endl;
        Ov_Fatal_Error();
    }
    [[noreturn]] static void Report_Wrong_Wrapper()
    {
        std::string message = std::string("** Tried to set a ") + Data::Type_Name + " with a non " +
                              Data::Type_Name + " wrapper.";
        Ov_Fatal_Error(message.c_str());
    }
    [[noreturn]] static void Report_Released_Twice()
    {
        std::string message = std::string("** Tried to delete a ") + Data::Type_Name + " twice.";
        Ov_Fatal_Error(message.c_str());
    }
    static void Print_Empty(std::ostream& stream) { stream << '(' << Data::Type_Name << ")NULL"; }

protected:
    Data* data = nullptr;

private:
    Handle& Self() { return static_cast<Handle&>(*this); }

    static void Add_Reference_To(Data* shared)
    {
        if (shared)
            shared->Add_Reference();
    }

    static Data* Checked_Data(const Ov_Value& value)
    {
        if (!value.Get_Payload())
            return nullptr;
        if (value.Get_Tag() != Type_Tag())
            Handle::Report_Wrong_Value(value);
        return static_cast<Data*>(value.Payload_Wrapper());
    }

    void Release()
    {
        if (!data)
            return;
        if (data->Is_Unreferenced())
            Handle::Report_Released_Twice();
        std::exchange(data, nullptr)->Drop_Reference();
    }
};
