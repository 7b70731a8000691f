#pragma once

// Ov_Formula: a named procedure that computes a slot's value from other slots. A formula
// is usually a static object, one per named procedure, registered under its name for
// traces and saved files; storing it into a slot makes a Formula_Constraint
// (Formula_Constraint.h) that evaluates it lazily and records every slot it reads.
//
// Declaring and storing one:
//
//     int line_right(Ov_Object& self) { return int(self.Get(LEFT)) + int(self.Get(WIDTH)); }
//     Ov_Formula line_right_formula(line_right, "line_right");
//     ...
//     line.Set(RIGHT, line_right_formula);                    // or line_right_formula.To_Constraint()
//     line.Set(RIGHT, line_right_formula.Persistent_Constraint());  // survives explicit sets
//
// The procedure receives the object whose slot it computes. Its result type is its kind;
// there is one constructor per kind:
//
//   kind  result                   stored as
//    0    Ov_Wrapper*              the wrapper's tag (the reference returned is taken over)
//    1    void*                    tag 9
//    2    int                      tag 2
//    3    long                     tag 3 (a 32-bit number)
//    4    bool                     tag 4
//    5    float                    tag 5
//    6    double                   tag 0x8006 (new data)
//    7    char                     tag 7
//    8    char*                    tag 0x8008 (new string data holding a copy)
//    9    const char*              as 8
//   10    Ov_Generic_Procedure*    tag 10
//   11    Ov_Method_Wrapper*       the method's tag
//   12    Ov_Value                 the value's own; an error value becomes NONE
//   13    const Ov_Value&          as 12 (the value is copied as soon as the procedure returns)
//
// Copies of a formula share one record (procedure, kind, name, data); the last one frees it.

#include <cstdint>

#include "objects/Ov_Registered_Type.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value.h"

class Formula_Constraint;
class Ov_Constraint;
class Ov_Method_Wrapper;
class Ov_Object;
class Ov_Wrapper;

enum Ov_Formula_Kind : std::int32_t {
    Ov_FORMULA_WRAPPER = 0,
    Ov_FORMULA_POINTER = 1,
    Ov_FORMULA_INT = 2,
    Ov_FORMULA_LONG = 3,
    Ov_FORMULA_BOOL = 4,
    Ov_FORMULA_FLOAT = 5,
    Ov_FORMULA_DOUBLE = 6,
    Ov_FORMULA_CHAR = 7,
    Ov_FORMULA_TEXT = 8,
    Ov_FORMULA_CONST_TEXT = 9,
    Ov_FORMULA_PROCEDURE = 10,
    Ov_FORMULA_METHOD = 11,
    Ov_FORMULA_VALUE = 12,
    Ov_FORMULA_VALUE_REFERENCE = 13,
};

// Ov_Call_Formula_Procedure for every kind, through the kinds' switch.
void Ov_Call_Formula_Procedure_Of_Kind(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, Ov_Object& object,
                                       Ov_Value& result, const bool& skip_new_data);

// Calls the procedure (of the kind's signature) with the object and converts its result
// into `result` by the kind. When `skip_new_data` reads true after the call (the formula
// changed its own slot in place), a double or text result is dropped instead of being
// copied into new data, since nobody will use it. A procedure of the commonest kind, int,
// is called here without the kinds' switch.
inline void Ov_Call_Formula_Procedure(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, Ov_Object& object,
                                      Ov_Value& result, const bool& skip_new_data)
{
    if (kind == Ov_FORMULA_INT)
        result = Ov_Value(reinterpret_cast<int (*)(Ov_Object&)>(procedure)(object));
    else
        Ov_Call_Formula_Procedure_Of_Kind(procedure, kind, object, result, skip_new_data);
}

class Ov_Formula : public Ov_Registered_Type {
public:
    // One constructor per kind: the procedure and its name (a literal, kept, not copied),
    // under which the formula is registered.
    Ov_Formula(Ov_Wrapper* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(void* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(int (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(long (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(bool (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(float (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(double (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(char (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(char* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(const char* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(Ov_Generic_Procedure* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(Ov_Method_Wrapper* (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(Ov_Value (*procedure)(Ov_Object&), const char* name);
    Ov_Formula(const Ov_Value& (*procedure)(Ov_Object&), const char* name);

    // Shares the other's record.
    Ov_Formula(const Ov_Formula& other);
    Ov_Formula& operator=(const Ov_Formula& other);
    // Releases the record (the last formula frees it with its data) and forgets the name
    // registered for this object.
    ~Ov_Formula() override;

    // The Formula_Constraint tag.
    Ov_ID_Tag Get_Tag() const override;

    // A new constraint computing the formula, flags 0: what a slot stores.
    Formula_Constraint* To_Constraint() const;
    // Storing a formula with Set or Add makes its constraint.
    operator Ov_Constraint*() const;
    // A new constraint with flag 1 (persistent: explicit sets do not remove it), and with
    // flag 2 as well when `keep` (not replaced by a formula instanced from the same one).
    Formula_Constraint* Persistent_Constraint(bool keep = false) const;
    // Stores data for every constraint made afterwards, taking over the reference handed
    // over (the old data is released).
    void Set_Data(Ov_Wrapper* data);
    // Runs the procedure for the object under the default context (no dependency is
    // recorded, failed reads stop the program) and converts its result by kind.
    Ov_Value Evaluate(Ov_Object& object) const;

    Ov_Formula_Kind Get_Kind() const;   // the kind of the procedure's result
    const char* Get_Name() const;       // the name given

private:
    struct Record;
    Ov_Formula(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name);
    Formula_Constraint* Make_Constraint(std::uint16_t flags) const;

    Record* record;
};
