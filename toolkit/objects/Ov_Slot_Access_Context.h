#pragma once

// Ov_Slot_Access_Context: every slot read, write and change note made through Ov_Object
// goes through the current context. The default context reads and writes object records
// directly; a formula makes its own current while it evaluates, so that its reads become
// dependencies and failed reads make it invalid instead of stopping the program. Demons
// always run under the default context.
//
// Read flags, as the contexts interpret them:
//   1  a failed read gives an error value instead of stopping the program;
//   2  (with 1) a failed read gives ZERO;
//   4  inside a formula, the read records no dependency.
//
// Contexts are never deleted through this interface: the default one lives for the whole
// run, the others on the stack of the computation that makes them current.

#include "objects/Ov_Slot_Key.h"

class Ov_Object;
class Ov_Value;
class Ov_Wrapper;

inline constexpr int Ov_GET_ERROR_VALUE = 1;  // a failed read answers the error value
inline constexpr int Ov_GET_ZERO = 2;         // with 1: a failed read answers ZERO
inline constexpr int Ov_GET_NO_DEPENDENCY = 4;

class Ov_Slot_Access_Context {
public:
    // The kind of context: 0 for the default, the Formula_Constraint tag for a formula's.
    virtual Ov_ID_Tag Get_Tag() = 0;
    // The slot's value, possibly an error value.
    virtual const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) = 0;
    // Writes the slot.
    virtual void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) = 0;
    // The slot's value was changed in place.
    virtual void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) = 0;
    // Retracts an in-place change note.
    virtual void Note_Unchanged(const Ov_Object& object, Ov_Slot_Key key) = 0;
    // What a failed read answers (ZERO or the error value), or stops the program.
    virtual const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key,
                                            int flags, const char* message) = 0;
    // Data attached to the running computation, with a reference for the caller; or null.
    virtual Ov_Wrapper* Get_Data() = 0;
    // Replaces that data, taking over the reference handed over.
    virtual void Set_Data(Ov_Wrapper* data) = 0;

    // Whether this is a formula's context (Ov_Formula_Context), whose reads Ov_Object::Get
    // makes without a virtual call: they are most of the reads of an update.
    bool Is_Formula_Context() const { return is_formula_context; }

protected:
    constexpr Ov_Slot_Access_Context() = default;
    constexpr explicit Ov_Slot_Access_Context(bool is_formula_context) : is_formula_context(is_formula_context) {}
    ~Ov_Slot_Access_Context() = default;

private:
    bool is_formula_context = false;
};

// The default context: reads validate and answer the visible slot; sets are the
// record-level set; failed reads stop the program with a slot error unless the flags ask
// for a value.
class Ov_Default_Slot_Access_Context final : public Ov_Slot_Access_Context {
public:
    constexpr Ov_Default_Slot_Access_Context() = default;

    Ov_ID_Tag Get_Tag() override { return 0; }
    const Ov_Value& Get(const Ov_Object& object, Ov_Slot_Key key, int flags) override;
    void Set(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, int flags) override;
    void Note_Changed(const Ov_Object& object, Ov_Slot_Key key) override;
    void Note_Unchanged(const Ov_Object&, Ov_Slot_Key) override {}
    const Ov_Value& Raise_Get_Error(const Ov_Value& error, const Ov_Object& object, Ov_Slot_Key key, int flags,
                                    const char* message) override;
    Ov_Wrapper* Get_Data() override { return nullptr; }
    void Set_Data(Ov_Wrapper*) override {}
};

// The one default context, current from the start.
extern constinit Ov_Default_Slot_Access_Context Ov_Default_Context;

// The current context.
extern Ov_Slot_Access_Context* Ov_Current_Context;

// Makes the context current and returns the one that was; every caller puts that one back
// when done (Ov_Context_Scope does it on every path).
inline Ov_Slot_Access_Context* Ov_Set_Current_Context(Ov_Slot_Access_Context* context)
{
    Ov_Slot_Access_Context* previous = Ov_Current_Context;
    Ov_Current_Context = context;
    return previous;
}

// Makes a context current for the life of the scope.
class Ov_Context_Scope {
public:
    explicit Ov_Context_Scope(Ov_Slot_Access_Context* context) : previous(Ov_Set_Current_Context(context)) {}
    ~Ov_Context_Scope() { Ov_Set_Current_Context(previous); }
    Ov_Context_Scope(const Ov_Context_Scope&) = delete;
    Ov_Context_Scope& operator=(const Ov_Context_Scope&) = delete;

private:
    Ov_Slot_Access_Context* previous;
};
