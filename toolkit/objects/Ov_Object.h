#pragma once

// Ov_Object: the handle through which all code reaches object records (Ov_Object_Data.h).
// It makes, copies and destroys objects, reads and writes slots through the current
// slot-access context, installs constraints, manages parts, demons and inherit rules.
// Copying a handle shares the record; a handle may refer to a destroyed record, which is
// then not valid and reads like the null object.
//
// Index of sections:
//   [SECTION] Handle basics
//   [SECTION] Making and unmaking
//   [SECTION] Reading
//   [SECTION] Writing
//   [SECTION] Parts
//   [SECTION] Named parts, slot removal and inheritance
//   [SECTION] Slot properties
//   [SECTION] Demons
//   [SECTION] Printing
//
// Set and Add flags: 1 the slot may be created (Add adds it), 8 the slot may already exist
// (Set adds it), 0x10 set even a read-only slot, 0x10000 keep the slot's constraints. A
// Set of a missing slot and an Add of an existing slot warn and still set.

#include <iosfwd>
#include <type_traits>
#include <utility>

#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Formula_Context.h"
#include "objects/Ov_Handle.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Access_Context.h"

class Ov_Constraint;

class Ov_Object : public Ov_Handle<Ov_Object, Ov_Object_Data> {
public:
    // [SECTION] Handle basics

    using Ov_Handle::Ov_Handle;

    // The null object.
    constexpr Ov_Object() noexcept = default;
    Ov_Object(const Ov_Object&) noexcept = default;
    Ov_Object(Ov_Object&&) noexcept = default;
    Ov_Object& operator=(const Ov_Object&) noexcept = default;
    Ov_Object& operator=(Ov_Object&&) noexcept = default;
    // A handle sharing the record (one reference added); null gives the null object.
    static Ov_Object Of(Ov_Object_Data* record)
    {
        if (record)
            record->Add_Reference();
        return Ov_Object(record);
    }
    // From a value holding an object (ZERO passes as the null object); any other value
    // ends the program naming this object.
    Ov_Object& operator=(const Ov_Value& value);

    // Non-null and not destroyed.
    bool Is_Valid() const { return data && !data->Is_Destroyed(); }
    bool operator==(const Ov_Object& other) const { return data == other.data; }

    // The texts of the object-handle form of the handle family.
    [[noreturn]] static void Report_Wrong_Value(const Ov_Value& value);
    [[noreturn]] static void Report_Released_Twice();
    static void Print_Empty(std::ostream& stream);

    // [SECTION] Making and unmaking

    // A new instance of this object, named or named after this one ("Proto_N").
    Ov_Object Create(const char* name = nullptr) const;
    // A sibling of this object holding copies of its slots, constraints and parts; ROOT
    // for the null object.
    Ov_Object Copy(const char* name = nullptr) const;
    // As Copy, but every slot whatever its rule and no constraint.
    Ov_Object Copy_Without_Constraints(const char* name = nullptr) const;
    // Destroys the object with its instances and parts, and clears the handle. While the
    // object's destruction is under way (a demon it runs destroys it again) only the
    // handle is cleared; a destroyed object that others share ends the program.
    void Destroy();

    // [SECTION] Reading

    // The slot's value, through the current context, after running the object's pending
    // demons. Read flags as in Ov_Slot_Access_Context.h.
    const Ov_Value& Get(Ov_Slot_Key key, int flags = 0) const
    {
        Ov_Object_Data* record = data;
        if (!record || record->Is_Destroyed()) [[unlikely]]
            return Get_From_Null(key, flags);
        if (record->Demons_Active())
            record->Run_Pending_Demons();
        Ov_Slot_Access_Context* context = Ov_Current_Context;
        const Ov_Value& value = context == &Ov_Default_Context ? Read_Default(key)
                                : context->Is_Formula_Context()
                                    ? static_cast<Ov_Formula_Context*>(context)->Read(*this, record, key, flags)
                                    : context->Get(*this, key, flags);
        Ov_ID_Tag type_class = Ov_Type_Class(value.Get_Tag());
        if (type_class == Ov_ERROR_CLASS || type_class == Ov_METHOD_CLASS) [[unlikely]]
            return Checked_Read(value, key, flags);
        return value;
    }
    // The slot's object: the object held, the null object for a null payload; any other
    // value is a slot error. Flag 2 is added to the read.
    Ov_Object Get_Object(Ov_Slot_Key key, int flags = 0) const
    {
        const Ov_Value& value = Get(key, flags | Ov_GET_ZERO);
        if (value.Get_Tag() == Ov_OBJECT_TAG)
            return Of(static_cast<Ov_Object_Data*>(value.Payload_Wrapper()));
        if (!value.Get_Payload())
            return Ov_Object();
        Report_Not_An_Object(key);
    }
    Ov_Object Get_Owner(int flags = 0) const { return Get_Object(Ov_OWNER, flags); }
    Ov_Object Get_Sibling(Ov_Slot_Key key, int flags = 0) const { return Get_Owner(flags).Get_Object(key, flags); }
    // The tag of the slot's value, never stopping on a failed read.
    Ov_ID_Tag Get_Slot_Type(Ov_Slot_Key key, int flags = 0) const { return Get(key, flags | Ov_GET_ERROR_VALUE).Get_Tag(); }
    const Ov_Value& Get_Without_Error(Ov_Slot_Key key, int flags = 0) const { return Get(key, flags | Ov_GET_ERROR_VALUE); }

    Ov_Slot_Key Get_Key() const;        // the key under which the object is a part
    Ov_Object Get_Prototype() const;    // null for ROOT
    const char* Get_Name() const;       // the registered name, or null
    // Registers a copy of the text as the object's name.
    Ov_Object& Set_Name(const char* name);

    // Whether `object` is this object or one of its prototypes / owners.
    bool Is_Instance_Of(const Ov_Object& object) const;
    bool Is_Part_Of(const Ov_Object& object) const;
    // Whether the visible slot is a part slot / belongs to another object or is marked
    // inherited (false for the null object or a missing slot).
    bool Is_Part_Slot(Ov_Slot_Key key) const;
    bool Is_Slot_Inherited(Ov_Slot_Key key) const;
    // Whether the slot is the object's own, not inherited, and its counted payload, if
    // any, has no other holder. True for the null object, false for a missing slot.
    bool Has_One_Reference(Ov_Slot_Key key) const;
    // Makes the slot local and gives it a private copy of a shared value.
    void Unshared_Copy(Ov_Slot_Key key) const;

    // The object's own slot of the key, made local where needed.
    Ov_Slot Get_Slot(Ov_Slot_Key key) const;
    Ov_Slot Get_Owner_Slot() const;
    Ov_Slot Get_Part_Slot() const;
    // The object that holds the visible slot of the key (null when none).
    Ov_Object Get_Slot_Locale(Ov_Slot_Key key) const;

    // [SECTION] Writing

    // Sets / adds the slot to a value made from `value` (any type a value is made from);
    // the value goes to the current context's Set with the flags plus 8 / plus 1.
    template <typename T>
        requires(std::is_constructible_v<Ov_Value, T> && !std::is_convertible_v<T, Ov_Constraint*>)
    Ov_Object& Set(Ov_Slot_Key key, T&& value, int flags = 0)
    {
        return Store(key, Ov_Value(std::forward<T>(value)), flags | Ov_SET_MAY_EXIST, "** Set called on a NULL object.");
    }
    template <typename T>
        requires(std::is_constructible_v<Ov_Value, T> && !std::is_convertible_v<T, Ov_Constraint*>)
    Ov_Object& Add(Ov_Slot_Key key, T&& value, int flags = 0)
    {
        return Store(key, Ov_Value(std::forward<T>(value)), flags | Ov_SET_MAY_CREATE, "** Add called on a NULL object.");
    }
    // Objects are stored as object values (a reference added).
    Ov_Object& Set(Ov_Slot_Key key, const Ov_Object& object, int flags = 0)
    {
        return Set(key, object.To_Wrapper(), flags);
    }
    Ov_Object& Add(Ov_Slot_Key key, const Ov_Object& object, int flags = 0)
    {
        return Add(key, object.To_Wrapper(), flags);
    }
    // Installs a constraint on the slot (directly, not through the context).
    Ov_Object& Set(Ov_Slot_Key key, Ov_Constraint* constraint, int flags = 0);
    Ov_Object& Add(Ov_Slot_Key key, Ov_Constraint* constraint, int flags = 0);

    // The slot's value was changed in place / that note is retracted.
    Ov_Object& Note_Changed(Ov_Slot_Key key);
    Ov_Object& Note_Unchanged(Ov_Slot_Key key);

    // [SECTION] Parts

    // Attaches an unnamed part; without inheritance instances of this object get no
    // instance of it. Nothing for a null part, or when either object is being or was
    // destroyed.
    Ov_Object& Add_Part(const Ov_Object& part, bool inherit = true);
    // Detaches the given part from its owner.
    Ov_Object& Remove_Part(const Ov_Object& part);

    // [SECTION] Named parts, slot removal and inheritance

    // Attaches the part under the key, replacing the slot or part the key held (a part of
    // this object's is destroyed); without flag 8 a key in use is reported and the call
    // goes on. Nothing for a null part, or when either object is being or was destroyed;
    // a part that has an owner ends the program.
    Ov_Object& Add_Part(Ov_Slot_Key key, const Ov_Object& part, int flags = 0);
    // Replaces the part under the key (a plain slot of the key is removed first); a key
    // not there is reported unless flag 1 allows it.
    Ov_Object& Set_Part(Ov_Slot_Key key, const Ov_Object& part, int flags = 0);
    // Detaches the part stored in the slot of the key from its owner.
    Ov_Object& Remove_Part(Ov_Slot_Key key);
    // Detaches this object from its owner; nothing when it has none or is null.
    Ov_Object& Detach_From_Owner();
    // Removes the object's own slot of the key so that the prototype's shows through
    // again, repairing the instances; nothing when the object does not hold the slot.
    Ov_Object& Remove_Slot(Ov_Slot_Key key);
    // Removes the constraints put on the object's own slot of the key (not those instanced
    // from another), with their instanced versions in the instances.
    Ov_Object& Remove_Constraint(Ov_Slot_Key key);
    // Makes the slot stop inheriting: the object and the instances that read through it
    // see Missing_Slot_Error, and constraints instanced from the prototype's are removed.
    Ov_Object& Disinherit_Slot(Ov_Slot_Key key);

    // [SECTION] Slot properties (of the visible slot; setters need the object's own)

    Ov_Object& Set_Demon_Bits(Ov_Slot_Key key, std::uint16_t bits);
    std::uint16_t Get_Demon_Bits(Ov_Slot_Key key) const;
    Ov_Object& Set_Inherit_Rule(Ov_Slot_Key key, int rule);
    int Get_Inherit_Rule(Ov_Slot_Key key) const;
    Ov_Object& Set_Type_Check(Ov_Slot_Key key, std::uint16_t index);
    std::uint16_t Get_Type_Check(Ov_Slot_Key key) const;
    Ov_Object& Set_Read_Only(Ov_Slot_Key key, bool read_only);
    bool Get_Read_Only(Ov_Slot_Key key) const;

    // [SECTION] Demons

    Ov_Demon_Set Get_Demons() const;             // shared with the prototype
    Ov_Object& Set_Demons(const Ov_Demon_Set& set);
    Ov_Demon_Queue Get_Queue() const;
    Ov_Object& Set_Queue(const Ov_Demon_Queue& queue);
    std::uint16_t Get_Default_Demon_Bits() const;  // demon bits of each new slot
    Ov_Object& Set_Default_Demon_Bits(std::uint16_t bits);
    std::uint16_t Get_Demon_Mask() const;         // bits for which instances get own slots
    Ov_Object& Set_Demon_Mask(std::uint16_t mask);
    int Get_Default_Inherit_Rule() const;         // inherit rule of each new slot
    Ov_Object& Set_Default_Inherit_Rule(int rule);
    // Turns the object's demons on or off.
    Ov_Object& Invoke_Demons(bool active);
    // Whether the object's demons are on (true for the null object).
    bool Get_Invoke_Demons() const;
    // Runs the object's pending demons when its demons are on.
    void Validate() const;

    // [SECTION] Printing

    // Writes the object, " (", its record's address in hexadecimal and ")".
    void Print_With_Address(std::ostream& stream) const;
    // Every visible slot of the object, one line each, on the standard output.
    void Print_Slots() const;
    // One slot of the object on the standard output.
    void Print_Slot_Of(Ov_Slot_Key key) const;

private:
    const Ov_Value& Get_From_Null(Ov_Slot_Key key, int flags) const;
    const Ov_Value& Read_Default(Ov_Slot_Key key) const;
    const Ov_Value& Checked_Read(const Ov_Value& value, Ov_Slot_Key key, int flags) const;
    [[noreturn]] void Report_Not_An_Object(Ov_Slot_Key key) const;
    // Sets through the current context; the commonest set, plain into an own slot under
    // the default context, is made here.
    Ov_Object& Store(Ov_Slot_Key key, const Ov_Value& value, int flags, const char* null_message)
    {
        if (data && Ov_Current_Context == &Ov_Default_Context) [[likely]]
            if (Ov_Slot_Data* slot = data->Plain_Set_Slot(key, value, flags)) [[likely]] {
                slot->Set_Plainly_In_Unmarked_Object(value, Ov_REASON_SET);
                return *this;
            }
        // A value that holds no reference goes as its two words, so that the caller's
        // temporary never needs a place in memory (a number's set keeps it in registers).
        if (!Ov_Is_Reference_Counted(value.Get_Tag()))
            return Store_Uncounted_Generally(key, value.Get_Payload(), value.Get_Tag(), flags, null_message);
        return Store_Generally(key, value, flags, null_message);
    }
    Ov_Object& Store_Generally(Ov_Slot_Key key, const Ov_Value& value, int flags, const char* null_message);
    Ov_Object& Store_Uncounted_Generally(Ov_Slot_Key key, std::uintptr_t payload, Ov_ID_Tag tag, int flags,
                                         const char* null_message);
    Ov_Object& Store_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, int flags, const char* null_message);
    // The record of a part operation under a key; for the null object the slot line of the
    // operation's message and an object abort.
    Ov_Object_Data* Record_For_Part(const char* operation, Ov_Slot_Key key) const;
    // The visible slot whose property is read or set (which must be the object's own for
    // a setter); stops with the operation's null-object error or the given slot error.
    Ov_Slot_Data* Property_Slot(Ov_Slot_Key key, const char* operation, bool must_be_own, const char* message) const;
    Ov_Object_Data* Record_For(const char* operation) const;
};

// Writes the object (its record's Print), or "NULL Object" for the null object.
std::ostream& operator<<(std::ostream& stream, const Ov_Object& object);

// The read of the default context, inline for the commonest path of the program: the
// visible slot, validated first when it needs it; Missing_Slot_Error when there is none.
inline const Ov_Value& Ov_Object::Read_Default(Ov_Slot_Key key) const
{
    Ov_Slot_Data* slot = data->Find_Slot(key);
    if (!slot)
        return Ov_Missing_Slot_Error_Value;
    if (slot->Needs_Validation() && !slot->Validate())
        return Ov_Missing_Slot_Error_Value;
    return slot->value;
}

// ROOT: the root object every prototype descends from. Null until the object system is
// started (Ov_Start_Object_System in Ov_Object_System.h).
extern Ov_Object ROOT;
// The null object.
extern const Ov_Object Ov_Null_Object;
