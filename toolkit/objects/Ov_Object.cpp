/*
 * Turns calls on an object handle into work on the shared record behind it, after a check for the
 * null handle. Value writes and change notes follow the current slot-access context, whereas
 * constraints, parts, demons and slot properties go to the record directly. Instances and copies
 * are built at record level first and then share one finishing path of demons, validation,
 * announcements and the object hook. Reads of slot state that need settled values run the object's
 * pending demons before they look. Operations differ in how they meet a null handle: some answer
 * quietly and others stop with an error, and callers see that difference.
 */
#include "objects/Ov_Object.h"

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

#include <iostream>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Object_Iterators.h"

// Constant initialization makes both handles null before any dynamic initializer runs, so static
// objects in other source files can test or copy them whatever the order of initialization.
constinit Ov_Object ROOT;
constinit const Ov_Object Ov_Null_Object;

// [SECTION] Handle basics

void Ov_Object::Report_Wrong_Value(const Ov_Value& value)
{
    std::cerr << "** Orvane_Error: ** Tried to set Ov_Object with a non Ov_Object value " << value << std::endl;
    Ov_Fatal_Error();
}

void Ov_Object::Report_Released_Twice()
{
    // The record is gone by now: the hook is told of the null object rather than of it.
    Ov_Object_Error("** Tried to delete object twice.", Ov_Null_Object);
}

void Ov_Object::Print_Empty(std::ostream& stream)
{
    stream << "NULL Object";
}

Ov_Object& Ov_Object::operator=(const Ov_Value& value)
{
    // Only a non-zero payload under a tag other than the object tag or ZERO is refused. A number
    // 0, for example, has payload 0, passes this test and becomes the null object below.
    if (value.Get_Payload() && value.Get_Tag() != Ov_OBJECT_TAG && value.Get_Tag() != Ov_ZERO_TAG) {
        std::cerr << "** Orvane_Error: ** Tried to assign Ov_Object " << *this << " with a non Ov_Object value "
                  << value << std::endl;
        Ov_Object_Abort(*this, NO_SLOT);
    }
    Ov_Object_Data* taken = value.Get_Tag() == Ov_OBJECT_TAG ? static_cast<Ov_Object_Data*>(value.Payload_Wrapper()) : nullptr;
    // Of adds its reference before the assignment lets go of the old record, so assigning a value
    // that holds the very object this handle holds cannot free it in between.
    return *this = Of(taken);
}

std::ostream& operator<<(std::ostream& stream, const Ov_Object& object)
{
    object.Print(stream);
    return stream;
}

// Tests for null alone: a handle to a destroyed record passes and its record is returned, so an
// operation that must refuse destroyed objects needs its own test.
Ov_Object_Data* Ov_Object::Record_For(const char* operation) const
{
    if (!data) {
        std::string message = std::string("** ") + operation + " called on a NULL object.";
        Ov_Fatal_Error(message.c_str());
    }
    return data;
}

// [SECTION] Making and unmaking

namespace {

// For the object and, recursively, its parts: validates every own slot when asked, and
// tells the dependents of each part's part slot and owner slot that the part and its owner
// arrived (from the null object).
void Validate_And_Announce(Ov_Object_Data* object, bool validate)
{
    // The count and the slot are fetched again on every pass, so nothing is held across a
    // validation that changes the object's slots.
    if (validate)
        for (std::uint32_t i = 0; i < object->Slots().Count(); ++i)
            object->Slots().At(i)->Validate();
    // Payload 0 under the object tag is the null object as a value; it serves as the old value in
    // every change told below.
    Ov_Value no_object(0, Ov_OBJECT_TAG);
    for (const Ov_Object& part : object->Parts()) {
        Ov_Object_Data* record = part.Get_Data();
        // The recursion comes before the part's own announcement, so the deepest parts are
        // announced first. With A owning B and B owning C, slots are validated in the order A, B,
        // C, but the changes are told for C's part and owner slots and then for B's.
        Validate_And_Announce(record, validate);
        record->part_slot.Tell_Changed(nullptr, no_object, Ov_Value(part.To_Wrapper()));
        // The value counts as a holder of the owner, so it is given a reference of its own instead
        // of borrowing the raw pointer.
        record->owner_slot.Tell_Changed(nullptr, no_object, Ov_Value(object->Add_Reference()));
    }
}

// Slot event 0 to the dependents of the owner slot and, recursively, of every part slot.
void Send_Structure_Events(Ov_Object_Data* object)
{
    // Goes from the top down, unlike the announcement. With A owning B and B owning C, the event
    // reaches A's owner slot, B's part slot, B's owner slot, C's part slot and C's owner slot, in
    // that order.
    object->owner_slot.Send_Slot_Event(0);
    for (const Ov_Object& part : object->Parts()) {
        part.Get_Data()->part_slot.Send_Slot_Event(0);
        Send_Structure_Events(part.Get_Data());
    }
}

// What follows the record-level making of an instance or copy: its object demons (create
// or copy) under prevented invocation and the default context, validation and the
// announcement of its structure, slot event 0, and the object hook.
void Finish_Making(const Ov_Object& source, const Ov_Object& made, int demon_kind, bool validate, int hook_code)
{
    Ov_Object_Data* record = made.Get_Data();
    {
        // The inner block bounds both guards to the create or copy demons. Validation and the
        // announcements after it run with the guards ended and the caller's context current again.
        Ov_Prevent_Invoke_Guard prevent(record->queue);
        Ov_Context_Scope context(&Ov_Default_Context);
        record->Run_Create_Demons(demon_kind);
    }
    Validate_And_Announce(record, validate);
    // Sent after the whole structure has been validated and announced, so a dependent that reacts
    // to the event finds every part already told of its owner.
    Send_Structure_Events(record);
    if (Ov_Object_Hook)
        Ov_Object_Hook(source, made, hook_code);
}

}  // namespace

Ov_Object Ov_Object::Create(const char* name) const
{
    if (!data)
        Ov_Object_Error("** Create called on a NULL object.", *this);
    // An instance of a destroyed prototype would inherit nothing, its slots all gone.
    if (data->Is_Destroyed())
        Ov_Object_Error("** Create called on a destroyed object.", *this);
    // The constructor from a record takes over a reference instead of adding one, which is why Of
    // adds its own first. Using Of here would count the new record once too often.
    Ov_Object made(Ov_Object_Data::Create(data, name));
    Finish_Making(*this, made, Ov_CREATE_DEMON, true, Ov_HOOK_CREATED);
    return made;
}

namespace {

Ov_Object Copy_Of(const Ov_Object& object, const char* name, bool with_constraints)
{
    // A destroyed object gives ROOT just as the null one does, so a caller cannot assume that the
    // result is a new object it may change freely.
    if (!object.Is_Valid())
        return ROOT;
    Ov_Object_Data* record = object.Get_Data();
    // Waiting demons may still change slots of the source, so they run before the copy is taken
    // and the copy starts from settled values.
    if (record->Demons_Active())
        record->Run_Pending_Demons();
    Ov_Object made(with_constraints ? record->Copy(name) : record->Copy_Without_Constraints(name));
    // A copy without constraints has nothing to compute: only its structure is announced.
    Finish_Making(object, made, Ov_COPY_DEMON, with_constraints, Ov_HOOK_COPIED);
    return made;
}

}  // namespace

Ov_Object Ov_Object::Copy(const char* name) const
{
    return Copy_Of(*this, name, true);
}

Ov_Object Ov_Object::Copy_Without_Constraints(const char* name) const
{
    return Copy_Of(*this, name, false);
}

// The record's state decides. A live record is destroyed, and one that is doomed but not yet
// destroyed is left to finish. One already destroyed is handed to the record's Destroy again, so a
// second destruction is met there and not passed over. In each case the handle ends up null.
void Ov_Object::Destroy()
{
    if (!data) {
        // The hook hears of a destruction even through a null handle, with the null object in both
        // places.
        if (Ov_Object_Hook)
            Ov_Object_Hook(*this, Ov_Null_Object, Ov_HOOK_DESTROYING);
        return;
    }
    // A destruction already under way (a demon destroying the prototype whose destruction
    // runs it, a part its owner is destroying) finishes by itself; only the handle goes.
    if (!(data->Is_Doomed() && !data->Is_Destroyed()))
        data->Destroy();
    *this = Ov_Object();
}

// [SECTION] Reading

const Ov_Value& Ov_Object::Get_From_Null(Ov_Slot_Key key, int flags) const
{
    // The inline Get comes here for destroyed records as well as for null handles, so the message
    // speaks of a NULL object in both cases.
    return Ov_Current_Context->Raise_Get_Error(Ov_Get_On_Null_Object_Error_Value, *this, key, flags,
                                               "Get called on NULL object");
}

const Ov_Value& Ov_Object::Checked_Read(const Ov_Value& value, Ov_Slot_Key key, int flags) const
{
    // Get sends only values of the error and method classes here. An error is raised through the
    // context, which decides what the reader gets in its place.
    if (Ov_Type_Class(value.Get_Tag()) == Ov_ERROR_CLASS)
        return Ov_Current_Context->Raise_Get_Error(value, *this, key, flags, nullptr);
    // What remains is a method value: the hook may watch the read, but the value returned is the
    // one that was read.
    if (Ov_Method_Read_Hook)
        Ov_Method_Read_Hook(*this, key, value);
    return value;
}

void Ov_Object::Report_Not_An_Object(Ov_Slot_Key key) const
{
    Ov_Slot_Error("Slot does not contain a value of type Object", *this, key);
}

Ov_Slot_Key Ov_Object::Get_Key() const
{
    if (!data)
        Ov_Object_Error("** Get_Key called on a NULL object.", *this);
    return data->Part_Key();
}

Ov_Object Ov_Object::Get_Prototype() const
{
    if (!data)
        Ov_Object_Error("** Get_Prototype called on a NULL object.", *this);
    return Of(data->prototype);
}

const char* Ov_Object::Get_Name() const
{
    return data ? data->Get_Name() : nullptr;
}

Ov_Object& Ov_Object::Set_Name(const char* name)
{
    if (data)
        data->Set_Name(name);
    return *this;
}

bool Ov_Object::Is_Instance_Of(const Ov_Object& object) const
{
    // The walk starts at the object itself, so an object counts as an instance of itself. A null
    // argument matches nothing, because the loop ends before null is compared, and so null is not
    // an instance of null either.
    for (Ov_Object_Data* record = data; record; record = record->prototype)
        if (record == object.data)
            return true;
    return false;
}

bool Ov_Object::Is_Part_Of(const Ov_Object& object) const
{
    // The same walk along the owners: an object counts as a part of itself.
    for (Ov_Object_Data* record = data; record; record = record->Owner())
        if (record == object.data)
            return true;
    return false;
}

bool Ov_Object::Is_Part_Slot(Ov_Slot_Key key) const
{
    if (!Is_Valid())
        return false;
    Ov_Slot_Data* slot = data->Find_Slot(key);
    return slot && (slot->flags & Ov_SLOT_PART);
}

bool Ov_Object::Is_Slot_Inherited(Ov_Slot_Key key) const
{
    if (!Is_Valid())
        return false;
    Ov_Slot_Data* slot = data->Find_Slot(key);
    // A slot is inherited in two ways: the lookup ends at a slot another record holds, or the
    // object has a slot of its own that is marked as inherited.
    return slot && (slot->owner != data || (slot->flags & Ov_SLOT_INHERITED));
}

bool Ov_Object::Has_One_Reference(Ov_Slot_Key key) const
{
    if (!Is_Valid())
        return true;
    // Pending demons can replace the value or share it further, so they run before the holders are
    // counted.
    if (data->Demons_Active())
        data->Run_Pending_Demons();
    Ov_Slot_Data* slot = data->Find_Slot(key);
    if (!slot || slot->owner != data || (slot->flags & Ov_SLOT_INHERITED))
        return false;
    const Ov_Value& value = slot->value;
    // Payloads without a count cannot be shared, so a slot holding the number 5 gives true, as
    // does a null payload. A slot whose object is also held by some other handle gives false.
    return !Ov_Is_Reference_Counted(value.Get_Tag()) || !value.Get_Payload() ||
           value.Payload_Wrapper()->Has_One_Reference();
}

void Ov_Object::Unshared_Copy(Ov_Slot_Key key) const
{
    if (!Is_Valid())
        return;
    if (data->Demons_Active())
        data->Run_Pending_Demons();
    // Get_Slot first brings the slot into this object, so the private copy is made here and the
    // prototype's slot keeps its value.
    data->Get_Slot(key)->Make_Unshared();
}

Ov_Slot Ov_Object::Get_Slot(Ov_Slot_Key key) const
{
    if (!data)
        Ov_Fatal_Error("** Get_Slot called on a NULL object");
    // The slot table of a destroyed record is gone, so there is nothing to make local. The owner
    // and part slots below need no such test, being members of the record itself.
    if (data->Is_Destroyed())
        Ov_Fatal_Error("** Get_Slot called on a destroyed object");
    return Ov_Slot(data->Get_Slot(key));
}

Ov_Slot Ov_Object::Get_Owner_Slot() const
{
    if (!data)
        Ov_Fatal_Error("** Get_Owner_Slot called on a NULL object.");
    return Ov_Slot(&data->owner_slot);
}

Ov_Slot Ov_Object::Get_Part_Slot() const
{
    if (!data)
        Ov_Fatal_Error("** Get_Part_Slot called on a NULL object.");
    return Ov_Slot(&data->part_slot);
}

Ov_Object Ov_Object::Get_Slot_Locale(Ov_Slot_Key key) const
{
    if (!data)
        Ov_Fatal_Error("** Get_Slot_Locale called on a NULL object.");
    return Of(data->Slot_Locale(key));
}

// [SECTION] Writing

Ov_Object& Ov_Object::Store_Uncounted_Generally(Ov_Slot_Key key, std::uintptr_t payload, Ov_ID_Tag tag, int flags,
                                                const char* null_message)
{
    // Meant only for tags that are not reference-counted: the value is rebuilt from its two words
    // and no reference is added, so a counted payload would arrive without one of its own.
    return Store_Generally(key, Ov_Value(static_cast<std::intptr_t>(payload), tag), flags, null_message);
}

Ov_Object& Ov_Object::Store_Generally(Ov_Slot_Key key, const Ov_Value& value, int flags, const char* null_message)
{
    // The message comes from the caller, so that Set and Add are each named in their own error
    // although they share this path.
    if (!data)
        Ov_Object_Error(null_message, *this);
    Ov_Slot_Access_Context* context = Ov_Current_Context;
    // The inline Store has already tried the plain set, so this is the general one. The default
    // context is bypassed in favour of the record, while other contexts get the handle and may do
    // more than store.
    if (context == &Ov_Default_Context)
        data->Set(key, value, flags);
    else
        context->Set(*this, key, value, flags);
    return *this;
}

Ov_Object& Ov_Object::Store_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, int flags, const char* null_message)
{
    if (!data)
        Ov_Object_Error(null_message, *this);
    // The current context is not consulted, so a constraint is installed in the same way inside a
    // formula as outside it.
    data->Set_Constraint(key, constraint, flags);
    return *this;
}

Ov_Object& Ov_Object::Set(Ov_Slot_Key key, Ov_Constraint* constraint, int flags)
{
    return Store_Constraint(key, constraint, flags | Ov_SET_MAY_EXIST, "** Set called on a NULL object.");
}

Ov_Object& Ov_Object::Add(Ov_Slot_Key key, Ov_Constraint* constraint, int flags)
{
    // The flag is joined to the caller's: passing 8 to Add gives 9, which accepts both a missing
    // and an existing slot without a warning.
    return Store_Constraint(key, constraint, flags | Ov_SET_MAY_CREATE, "** Add called on a NULL object.");
}

Ov_Object& Ov_Object::Note_Changed(Ov_Slot_Key key)
{
    // Only null is caught here; a destroyed object goes on to the context. The value the raise
    // returns is not used, so if it returns, the call ends with nothing noted.
    if (!data)
        Ov_Current_Context->Raise_Get_Error(Ov_Get_On_Null_Object_Error_Value, *this, key, 0,
                                            "Note_Changed called on NULL object");
    else
        Ov_Current_Context->Note_Changed(*this, key);
    return *this;
}

Ov_Object& Ov_Object::Note_Unchanged(Ov_Slot_Key key)
{
    if (!data)
        Ov_Current_Context->Raise_Get_Error(Ov_Get_On_Null_Object_Error_Value, *this, key, 0,
                                            "Note_Unchanged called on NULL object");
    else
        Ov_Current_Context->Note_Unchanged(*this, key);
    return *this;
}

// [SECTION] Parts

Ov_Object& Ov_Object::Add_Part(const Ov_Object& part, bool inherit)
{
    if (!data)
        Ov_Object_Error("Add_Part called on a NULL object", *this);
    data->Attach_Part(part.data, inherit);
    return *this;
}

Ov_Object& Ov_Object::Remove_Part(const Ov_Object& part)
{
    // The part leaves whichever owner it has. This object is not consulted, so a null handle can
    // make the call and a null part is ignored.
    if (part.data)
        part.data->Detach_From_Owner();
    return *this;
}

// [SECTION] Named parts, slot removal and inheritance

Ov_Object_Data* Ov_Object::Record_For_Part(const char* operation, Ov_Slot_Key key) const
{
    if (!data) {
        std::cerr << "** " << operation << " called on a NULL object, Slot = ";
        Ov_Print_Key(std::cerr, key);
        std::cerr << "." << std::endl;
        Ov_Object_Abort(*this, key);
    }
    return data;
}

Ov_Object& Ov_Object::Add_Part(Ov_Slot_Key key, const Ov_Object& part, int flags)
{
    Record_For_Part("Add_Part", key)->Attach_Named_Part(key, part.data, flags);
    return *this;
}

Ov_Object& Ov_Object::Set_Part(Ov_Slot_Key key, const Ov_Object& part, int flags)
{
    Record_For_Part("Set_Part", key)->Set_Part(key, part.data, flags);
    return *this;
}

Ov_Object& Ov_Object::Remove_Part(Ov_Slot_Key key)
{
    // Called for its null check alone; the read below would report a null handle as a failed Get
    // and not under this operation's name.
    Record_For("Remove_Part");
    // The read goes through the current context and runs pending demons, and a value that is not
    // an object ends in a slot error. The local handle keeps the part's record alive while
    // detaching drops the references its owner held.
    Ov_Object part = Get_Object(key);
    if (part.data)
        part.data->Detach_From_Owner();
    return *this;
}

Ov_Object& Ov_Object::Detach_From_Owner()
{
    if (data)
        data->Detach_From_Owner();
    return *this;
}

Ov_Object& Ov_Object::Remove_Slot(Ov_Slot_Key key)
{
    Record_For("Remove_Slot")->Remove_Slot(key);
    return *this;
}

Ov_Object& Ov_Object::Remove_Constraint(Ov_Slot_Key key)
{
    if (!data)
        Ov_Fatal_Error("** Remove_Constraint called on a NULL object");
    data->Remove_Own_Constraints(key);
    return *this;
}

Ov_Object& Ov_Object::Disinherit_Slot(Ov_Slot_Key key)
{
    Record_For("Disinherit_Slot")->Disinherit_Slot(key);
    return *this;
}

// [SECTION] Slot properties

Ov_Slot_Data* Ov_Object::Property_Slot(Ov_Slot_Key key, const char* operation, bool must_be_own,
                                        const char* message) const
{
    if (!data) {
        std::string text = std::string(operation) + " called on a NULL object.";
        Ov_Fatal_Error(text.c_str());
    }
    Ov_Slot_Data* slot = data->Find_Slot(key);
    // The lookup may end at a prototype's slot. That will do for a getter, but a setter writing
    // there would change the property for every object that sees the same slot, so setters demand
    // a slot this record owns.
    if (!slot || (must_be_own && slot->owner != data))
        Ov_Slot_Error(message, *this, key);
    return slot;
}

Ov_Object& Ov_Object::Set_Demon_Bits(Ov_Slot_Key key, std::uint16_t bits)
{
    Property_Slot(key, "Set_Demon_Bits", true, "Set_Demon_Bits: slot does not exist or is not local")->demon_bits = bits;
    return *this;
}

std::uint16_t Ov_Object::Get_Demon_Bits(Ov_Slot_Key key) const
{
    return Property_Slot(key, "Get_Demon_Bits", false, "Get_Demon_Bits: slot does not exist")->demon_bits;
}

Ov_Object& Ov_Object::Set_Inherit_Rule(Ov_Slot_Key key, int rule)
{
    Ov_Slot_Data* slot =
        Property_Slot(key, "Set_Inherit_Rule", true, "Set_Inherit_Rule: slot does not exist or is not local");
    // Unlike the demon bits and the type check, the rule is not written into the slot here: the
    // record makes the change, and a plain assignment would skip whatever it does besides.
    data->Change_Inherit_Rule(slot, rule);
    return *this;
}

int Ov_Object::Get_Inherit_Rule(Ov_Slot_Key key) const
{
    return Property_Slot(key, "Get_Inherit_Rule", false, "Get_Inherit_Rule: slot does not exist")->inherit_rule;
}

Ov_Object& Ov_Object::Set_Type_Check(Ov_Slot_Key key, std::uint16_t index)
{
    Property_Slot(key, "Set_Type_Check", true, "Set_Type_Check: slot does not exist or is not local")->type_check = index;
    return *this;
}

std::uint16_t Ov_Object::Get_Type_Check(Ov_Slot_Key key) const
{
    return Property_Slot(key, "Get_Type_Check", false, "Get_Type_Check: slot does not exist")->type_check;
}

Ov_Object& Ov_Object::Set_Read_Only(Ov_Slot_Key key, bool read_only)
{
    Ov_Slot_Data* slot = Property_Slot(key, "Set_Read_Only", true, "Set_Read_Only: slot does not exist or is not local");
    if (read_only)
        slot->flags |= Ov_SLOT_READ_ONLY;
    else
        slot->flags &= ~Ov_SLOT_READ_ONLY;
    return *this;
}

bool Ov_Object::Get_Read_Only(Ov_Slot_Key key) const
{
    return (Property_Slot(key, "Get_Read_Only", false, "Get_Read_Only: slot does not exist")->flags & Ov_SLOT_READ_ONLY) != 0;
}

// [SECTION] Demons

Ov_Demon_Set Ov_Object::Get_Demons() const
{
    Ov_Demon_Set_Data* set = Record_For("Get_Demons")->demon_set;
    // The returned handle takes over a reference, so one is added for it; a record without demons
    // gives an empty handle.
    return Ov_Demon_Set(set ? set->Add_Reference() : nullptr);
}

Ov_Object& Ov_Object::Set_Demons(const Ov_Demon_Set& set)
{
    Ov_Object_Data* record = Record_For("Set_Demons");
    Ov_Demon_Set_Data* shared = set.Get_Data();
    // The new set is counted before the old one is dropped. If both are the same set and the
    // record is its last holder, the opposite order would free it and then store a dead pointer.
    if (shared)
        shared->Add_Reference();
    if (record->demon_set)
        record->demon_set->Drop_Reference();
    record->demon_set = shared;
    return *this;
}

Ov_Demon_Queue Ov_Object::Get_Queue() const
{
    return Record_For("Get_Queue")->queue;
}

Ov_Object& Ov_Object::Set_Queue(const Ov_Demon_Queue& queue)
{
    Ov_Object_Data* record = Record_For("Set_Queue");
    // The demons waiting for the object's slots go with it: left behind, they would run
    // from a queue that no longer knows the object, even after its slots are gone.
    record->queue.Move_Object(record, queue);
    // Replaced only after the move, which has to start from the queue where the demons are still
    // waiting.
    record->queue = queue;
    return *this;
}

std::uint16_t Ov_Object::Get_Default_Demon_Bits() const
{
    return Record_For("Get_Default_Demon_Bits")->default_demon_bits;
}

Ov_Object& Ov_Object::Set_Default_Demon_Bits(std::uint16_t bits)
{
    // Only the default changes: slots that already exist keep the bits they have, and
    // Set_Demon_Bits alters those one at a time.
    Record_For("Set_Default_Demon_Bits")->default_demon_bits = bits;
    return *this;
}

std::uint16_t Ov_Object::Get_Demon_Mask() const
{
    return Record_For("Get_Demon_Mask")->demon_mask;
}

Ov_Object& Ov_Object::Set_Demon_Mask(std::uint16_t mask)
{
    Record_For("Set_Demon_Mask")->demon_mask = mask;
    return *this;
}

int Ov_Object::Get_Default_Inherit_Rule() const
{
    return Record_For("Get_Default_Inherit_Rule")->default_inherit_rule;
}

Ov_Object& Ov_Object::Set_Default_Inherit_Rule(int rule)
{
    Record_For("Set_Default_Inherit_Rule")->default_inherit_rule = rule;
    return *this;
}

Ov_Object& Ov_Object::Invoke_Demons(bool active)
{
    Ov_Object_Data* record = Record_For("Invoke_Demons");
    // Turning the demons on runs nothing at this point; those waiting run at the next read or
    // Validate that finds them active. The complement is computed as an int, so it is cast back to
    // the 16 bits of the field.
    if (active)
        record->activity |= Ov_DEMONS_ACTIVE;
    else
        record->activity &= static_cast<std::uint16_t>(~Ov_DEMONS_ACTIVE);
    return *this;
}

bool Ov_Object::Get_Invoke_Demons() const
{
    return !data || data->Demons_Active();
}

void Ov_Object::Validate() const
{
    if (!data)
        Ov_Fatal_Error("** Validate called on a NULL object");
    if (data->Demons_Active())
        data->Run_Pending_Demons();
}

// [SECTION] Printing

void Ov_Object::Print_With_Address(std::ostream& stream) const
{
    // The stream is left in decimal whatever base it had before, so a caller printing in
    // hexadecimal must set that again.
    stream << *this << " (" << std::hex << reinterpret_cast<std::uintptr_t>(data) << std::dec << ")";
}

void Ov_Object::Print_Slots() const
{
    std::cout << "\nPrinting Slots of Object ";
    Print_With_Address(std::cout);
    std::cout << "\n";
    if (Is_Valid()) {
        std::cout << " Instance of: " << Get_Prototype() << "\n";
        std::cout << " Part of: " << Of(data->Owner()) << "\n";
        Ov_Slot_Iterator keys(*this);
        // Start has to come before the first test or Get, since it places the iterator on the
        // first slot.
        for (keys.Start(); !keys.Past_Last(); keys.Next()) {
            std::cout << "  ";
            // The slot is looked up directly and not read with Get, so printing neither passes
            // through the current context nor raises its read errors.
            data->Print_Slot_Line(keys.Get(), data->Find_Slot(keys.Get()));
        }
    } else {
        std::cout << "  ** Object is not Valid\n";
    }
    std::cout << std::flush;
}

void Ov_Object::Print_Slot_Of(Ov_Slot_Key key) const
{
    std::cout << "\nFor Object ";
    Print_With_Address(std::cout);
    std::cout << "\n";
    if (Is_Valid()) {
        std::cout << "  Slot ";
        // A key the object does not have makes Find_Slot return null, and that null is passed on,
        // so Print_Slot_Line must go on accepting it.
        data->Print_Slot_Line(key, data->Find_Slot(key));
    } else {
        std::cout << "  ** Object is not Valid\n";
    }
    std::cout << std::flush;
}
