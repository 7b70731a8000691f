#pragma once

// The common form of every method type: a typed holder of a method wrapper together with its
// procedure at the type's real signature. Slots hold method values (a wrapper and the type's
// tag); code that calls one converts the value into the method type, which checks the tag,
// and calls the holder.
//
// Declaring a method type takes one line; the class gets the tag registered under its own
// name in the method class (0x3000), allocated the first time anyone asks for it:
//
//     OV_DECLARE_METHOD_TYPE(Ov_Object_Method, void(Ov_Object object));
//
// Making a named procedure storable takes a static wrapper, and where code calls it
// directly, a static holder. The holder is constant-initialized, so other files may use it
// from their own static initializers:
//
//     void line_draw(Ov_Object object) { ... }
//     Ov_Object_Method::Wrapper line_draw_wrapper(line_draw, "line_draw");
//     const Ov_Object_Method line_draw_method(&line_draw_wrapper, line_draw);
//
// Storing: Ov_Value(&line_draw_wrapper) or Ov_Value(line_draw_method). Calling what a slot
// holds: Ov_Object_Method method = value; method(object).

#include <iosfwd>
#include <utility>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Method_Wrapper.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

// The value's method wrapper (null for a null method, ZERO or a zero number). A value that
// is no method ends the program with the conversion error; a method of another type than
// `tag` ends it with "** Tried to assign a <type> method with a non <type> wrapper: " and
// the value. Used by every method type.
Ov_Method_Wrapper* Ov_Checked_Method_Wrapper(const Ov_Value& value, Ov_ID_Tag tag, const char* type_name);

// Writes the wrapper's print (its registered name), or "(<type>)NULL" without a wrapper.
void Ov_Print_Method(std::ostream& stream, const Ov_Method_Wrapper* wrapper, const char* type_name);

template <typename Type, typename Signature>
class Ov_Method_Type;

// Type is the declared class (it names itself with `static constexpr const char*
// Type_Name`), Result(Arguments...) the signature of its procedures.
template <typename Type, typename Result, typename... Arguments>
class Ov_Method_Type<Type, Result(Arguments...)> {
public:
    using Typed_Procedure = Result(Arguments...);

    // The static wrapper of a procedure of this type, registered under its name. Building
    // one allocates nothing: the type's tag is allocated when a wrapper is first asked for it.
    class Wrapper : public Ov_Method_Wrapper {
    public:
        Wrapper(Typed_Procedure* procedure, const char* name)
            : Ov_Method_Wrapper(&tag, reinterpret_cast<Ov_Generic_Procedure*>(procedure), name)
        {
        }
        Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }
    };

    // An empty method: not valid, and calling it ends the program.
    constexpr Ov_Method_Type() noexcept = default;

    // The wrapper's method calling `procedure` (the wrapper's own procedure at this type's
    // signature). Without a wrapper or a procedure it calls the stub of empty methods.
    constexpr Ov_Method_Type(Ov_Method_Wrapper* wrapper, Typed_Procedure* procedure) noexcept
        : wrapper(wrapper), call(wrapper && procedure ? procedure : &Stub)
    {
    }

    // The method a value holds; a null method, ZERO or a zero number give an empty method.
    // A method of another type ends the program (see Ov_Checked_Method_Wrapper).
    Ov_Method_Type(const Ov_Value& value) { Assign(value); }

    // As the value constructor.
    Type& operator=(const Ov_Value& value)
    {
        Assign(value);
        return static_cast<Type&>(*this);
    }

    // Whether the holder calls a real procedure.
    bool Is_Valid() const { return call != &Stub; }

    // Calls the procedure; an empty method ends the program with
    // "** Invalid Method (with procedure ptr = 0) called.".
    Result operator()(Arguments... arguments) const { return call(std::forward<Arguments>(arguments)...); }

    // The wrapper, null for an empty method.
    Ov_Method_Wrapper* Get_Wrapper() const { return wrapper; }

    // A value of the method, for storing in a slot: the type's tag, or 0x3000 when empty.
    operator Ov_Value() const { return Ov_Value(wrapper); }

    // Writes the wrapper's registered name, or "(<type>)NULL" for an empty method.
    void Print(std::ostream& stream) const { Ov_Print_Method(stream, wrapper, Type::Type_Name); }
    friend std::ostream& operator<<(std::ostream& stream, const Ov_Method_Type& method)
    {
        method.Print(stream);
        return stream;
    }

    // The type's tag, allocated under the type's name on first use.
    static Ov_ID_Tag Type_Tag()
    {
        if (tag == Ov_NO_VALUE_TAG)
            tag = Ov_Get_Unique_ID_Tag(Type::Type_Name, Ov_METHOD_CLASS);
        return tag;
    }

    // The type's tag variable, allocated, for wrappers built without Wrapper.
    static const Ov_ID_Tag* Tag_Variable()
    {
        Type_Tag();
        return &tag;
    }

    // Whether the value holds a (non-null) method of this type.
    static bool Holds_Type(const Ov_Value& value) { return value.Get_Payload() && value.Get_Tag() == Type_Tag(); }

private:
    // What an empty method calls: one stub per signature, so that the call goes through a
    // pointer of the right type.
    static Result Stub(Arguments...) { Ov_Null_Method_Stub(); }

    void Assign(const Ov_Value& value)
    {
        wrapper = Ov_Checked_Method_Wrapper(value, Type_Tag(), Type::Type_Name);
        // A wrapper made without a procedure calls the stub rather than a null pointer.
        Ov_Generic_Procedure* procedure = wrapper ? wrapper->Procedure() : nullptr;
        call = procedure ? reinterpret_cast<Typed_Procedure*>(procedure) : &Stub;
    }

    // No method tag is 0, so 0 stands for "not allocated yet".
    static constinit inline Ov_ID_Tag tag = Ov_NO_VALUE_TAG;

    Ov_Method_Wrapper* wrapper = nullptr;
    Typed_Procedure* call = &Stub;
};

// Declares the method type `Name` whose procedures have the signature given after the name
// (a function type such as void(Ov_Object, int)); its tag is registered under "Name".
#define OV_DECLARE_METHOD_TYPE(Name, ...)                         \
    class Name : public Ov_Method_Type<Name, __VA_ARGS__> {       \
    public:                                                       \
        static constexpr const char* Type_Name = #Name;           \
        using Ov_Method_Type::Ov_Method_Type;                     \
        using Ov_Method_Type::operator=;                          \
    }
