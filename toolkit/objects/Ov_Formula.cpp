/*
 * Keeps a procedure together with the kind of its result, so that one untyped pointer can later be
 * called at the right signature and its result stored as an Ov_Value. The public constructors fix
 * the kind from the procedure's type and put both into a reference-counted record that copies
 * share. From there the procedure runs in one of two ways: Make_Constraint passes the record's
 * contents to a new Formula_Constraint, or Evaluate calls the procedure at once. The switch over
 * the kinds does the call and the conversion.
 */
#include "objects/Ov_Formula.h"

#include "objects/Formula_Constraint.h"
#include "objects/Ov_Name_Registry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

namespace {

// The procedure at the signature of its kind.
template <typename Result>
Result Call(Ov_Generic_Procedure* procedure, Ov_Object& object)
{
    // Calling through a function type other than the procedure's own is undefined, so Result has
    // to be the exact type the kind was given for in the constructors below.
    return reinterpret_cast<Result (*)(Ov_Object&)>(procedure)(object);
}

}  // namespace

void Ov_Call_Formula_Procedure_Of_Kind(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, Ov_Object& object,
                                       Ov_Value& result, const bool& skip_new_data)
{
    // There is no default branch: a number outside the enumeration calls nothing and leaves the
    // result as it was.
    switch (kind) {
    case Ov_FORMULA_WRAPPER:
        result = Ov_Value(Call<Ov_Wrapper*>(procedure, object));
        break;
    case Ov_FORMULA_POINTER:
        result = Ov_Value(Call<void*>(procedure, object));
        break;
    case Ov_FORMULA_INT:
        result = Ov_Value(Call<int>(procedure, object));
        break;
    case Ov_FORMULA_LONG:
        result = Ov_Value(Call<long>(procedure, object));
        break;
    case Ov_FORMULA_BOOL:
        result = Ov_Value(Call<bool>(procedure, object));
        break;
    case Ov_FORMULA_FLOAT:
        result = Ov_Value(Call<float>(procedure, object));
        break;
    case Ov_FORMULA_DOUBLE: {
        double number = Call<double>(procedure, object);
        // The flag is a reference and is read only after the call, because the procedure itself
        // may turn it on while it runs. The number is therefore held in a local first.
        if (!skip_new_data)
            result = Ov_Value(number);
        break;
    }
    case Ov_FORMULA_CHAR:
        result = Ov_Value(Call<char>(procedure, object));
        break;
    case Ov_FORMULA_TEXT: {
        const char* text = Call<char*>(procedure, object);
        if (!skip_new_data)
            result = Ov_Value(text);
        break;
    }
    case Ov_FORMULA_CONST_TEXT: {
        const char* text = Call<const char*>(procedure, object);
        if (!skip_new_data)
            result = Ov_Value(text);
        break;
    }
    case Ov_FORMULA_PROCEDURE:
        result = Ov_Value(Call<Ov_Generic_Procedure*>(procedure, object));
        break;
    case Ov_FORMULA_METHOD:
        result = Ov_Value(Call<Ov_Method_Wrapper*>(procedure, object));
        break;
    case Ov_FORMULA_VALUE: {
        Ov_Value value = Call<Ov_Value>(procedure, object);
        // An error value is not stored; the result is emptied instead, so the caller finds no
        // value rather than an error.
        if (value.Not_Error())
            result = std::move(value);
        else
            result.Reset();
        break;
    }
    case Ov_FORMULA_VALUE_REFERENCE: {
        // Only a reference comes back, so the value is copied here and not moved: it still belongs
        // to whatever the procedure took it from.
        const Ov_Value& value = Call<const Ov_Value&>(procedure, object);
        if (value.Not_Error())
            result = value;
        else
            result.Reset();
        break;
    }
    }
}

// What copies of one formula share.
struct Ov_Formula::Record {
    Ov_Generic_Procedure* procedure;
    Ov_Formula_Kind kind;
    const char* name;
    Ov_Wrapper* data;  // one reference held, or null
    // The number of Ov_Formula objects pointing here; constraints are not counted, as they receive
    // the contents and not the record.
    std::int32_t count;
};

Ov_Formula::Ov_Formula(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name)
    : record(new Record{procedure, kind, name, nullptr, 1})
{
    Ov_Set_Debug_Name(this, name);
}

// Each use defines one public constructor that erases the procedure's type and notes the kind in
// its place. The pairs have to agree with the switch above: an int procedure gets Ov_FORMULA_INT
// and is cast back to int (*)(Ov_Object&) when called.
#define OV_FORMULA_KIND_CONSTRUCTOR(Result, kind)                                   \
    Ov_Formula::Ov_Formula(Result (*procedure)(Ov_Object&), const char* name)       \
        : Ov_Formula(reinterpret_cast<Ov_Generic_Procedure*>(procedure), kind, name) \
    {                                                                               \
    }

OV_FORMULA_KIND_CONSTRUCTOR(Ov_Wrapper*, Ov_FORMULA_WRAPPER)
OV_FORMULA_KIND_CONSTRUCTOR(void*, Ov_FORMULA_POINTER)
OV_FORMULA_KIND_CONSTRUCTOR(int, Ov_FORMULA_INT)
OV_FORMULA_KIND_CONSTRUCTOR(long, Ov_FORMULA_LONG)
OV_FORMULA_KIND_CONSTRUCTOR(bool, Ov_FORMULA_BOOL)
OV_FORMULA_KIND_CONSTRUCTOR(float, Ov_FORMULA_FLOAT)
OV_FORMULA_KIND_CONSTRUCTOR(double, Ov_FORMULA_DOUBLE)
OV_FORMULA_KIND_CONSTRUCTOR(char, Ov_FORMULA_CHAR)
OV_FORMULA_KIND_CONSTRUCTOR(char*, Ov_FORMULA_TEXT)
OV_FORMULA_KIND_CONSTRUCTOR(const char*, Ov_FORMULA_CONST_TEXT)
OV_FORMULA_KIND_CONSTRUCTOR(Ov_Generic_Procedure*, Ov_FORMULA_PROCEDURE)
OV_FORMULA_KIND_CONSTRUCTOR(Ov_Method_Wrapper*, Ov_FORMULA_METHOD)
OV_FORMULA_KIND_CONSTRUCTOR(Ov_Value, Ov_FORMULA_VALUE)
OV_FORMULA_KIND_CONSTRUCTOR(const Ov_Value&, Ov_FORMULA_VALUE_REFERENCE)

#undef OV_FORMULA_KIND_CONSTRUCTOR

Ov_Formula::Ov_Formula(const Ov_Formula& other) : Ov_Registered_Type(other), record(other.record)
{
    ++record->count;
}

Ov_Formula& Ov_Formula::operator=(const Ov_Formula& other)
{
    // The copy adds a reference to the other record before the swap, and its destructor then
    // releases the old one. Assigning a formula to itself is harmless: a count of 1 goes to 2 and
    // back to 1.
    Ov_Formula copy(other);
    std::swap(record, copy.record);
    return *this;
}

Ov_Formula::~Ov_Formula()
{
    // A formula made on the stack must not stay findable by its name once it is gone.
    Ov_Clear_Debug_Name(this);
    if (--record->count == 0) {
        if (record->data)
            record->data->Drop_Reference();
        delete record;
    }
}

Ov_ID_Tag Ov_Formula::Get_Tag() const
{
    return Formula_Constraint::Type_Tag();
}

Formula_Constraint* Ov_Formula::Make_Constraint(std::uint16_t flags) const
{
    // A further reference goes along with the data, since the record may drop its own in Set_Data
    // or when the last formula goes.
    Ov_Wrapper* data = record->data ? record->data->Add_Reference() : nullptr;
    return Formula_Constraint::New(record->procedure, record->kind, record->name, flags, data);
}

Formula_Constraint* Ov_Formula::To_Constraint() const
{
    return Make_Constraint(0);
}

Ov_Formula::operator Ov_Constraint*() const
{
    return To_Constraint();
}

Formula_Constraint* Ov_Formula::Persistent_Constraint(bool keep) const
{
    return Make_Constraint(keep ? Ov_FORMULA_PERSISTENT | Ov_FORMULA_KEEP : Ov_FORMULA_PERSISTENT);
}

void Ov_Formula::Set_Data(Ov_Wrapper* data)
{
    // The data belongs to the shared record, so all copies of the formula see the change. The
    // caller has to own the reference it passes, even when the pointer is the one already held,
    // because the old reference is dropped before the new pointer is stored. Null leaves the
    // formula without data.
    if (record->data)
        record->data->Drop_Reference();
    record->data = data;
}

Ov_Value Ov_Formula::Evaluate(Ov_Object& object) const
{
    Ov_Value result;
    // This is passed as skip_new_data: no slot is being computed here that the procedure could
    // change in place, so double and text results are converted too.
    const bool keep_new_data = false;
    Ov_Context_Scope outside_any_formula(&Ov_Default_Context);
    Ov_Call_Formula_Procedure(record->procedure, record->kind, object, result, keep_new_data);
    return result;
}

Ov_Formula_Kind Ov_Formula::Get_Kind() const
{
    return record->kind;
}

const char* Ov_Formula::Get_Name() const
{
    return record->name;
}
