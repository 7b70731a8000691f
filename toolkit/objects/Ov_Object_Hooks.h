#pragma once

// The four hook points through which the debugging tools watch the object system. Each is
// empty until a tool installs a procedure; the object system calls an installed one and
// uses no result.
//   slot hook         after an explicit set or a constraint installation (reason 1), an
//                     in-place change note (2), a validation that decided (3), a slot's
//                     destruction (4); bit 0x80 is added while a change is passed down to
//                     instances.
//   object hook       after Create (prototype, new object, 5), after Copy and
//                     Copy_Without_Constraints (object copied, copy, 6), at the start of
//                     Destroy (object, null object, 7).
//   method-read hook  by Ov_Object::Get, after a read that gave a method value.
//   object-error hook at every object or slot error, before the program stops.

#include <cstddef>
#include <cstdint>

#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Key.h"

class Ov_Object;
class Ov_Object_Data;
class Ov_Value;

using Ov_Slot_Hook_Procedure = void(Ov_Slot slot, int reason);
using Ov_Object_Hook_Procedure = void(const Ov_Object& object, const Ov_Object& other, int code);
using Ov_Method_Read_Hook_Procedure = void(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);
using Ov_Object_Error_Hook_Procedure = void(const Ov_Object& object, Ov_Slot_Key key);

extern Ov_Slot_Hook_Procedure* Ov_Slot_Hook;
extern Ov_Object_Hook_Procedure* Ov_Object_Hook;
extern Ov_Method_Read_Hook_Procedure* Ov_Method_Read_Hook;
extern Ov_Object_Error_Hook_Procedure* Ov_Object_Error_Hook;

// The slot events a procedure in the slot hook watches, when it watches only a few keys
// and objects: the object system then calls it only for slots under one of the keys or of
// one of the objects. A check waiting for one slot would otherwise be called for every set
// of the program. Any other procedure put in the hook sees every event. The keys and
// objects are added through Watch_Key and Watch_Object, which mark a byte of a table for
// each (keys and objects together, 256 places), so that most events are passed over after
// two byte loads; a marked place is decided by the lists. Watch_Object also marks the
// object's record (Ov_Mark_Hook_Watched), and the plain set of a number, the commonest
// set, passes over an unmarked object's slot after the key's byte alone.

// Marks the record: its sets take the general path, which asks the filter of the hook.
// The mark stays for the record's life (any filter may hold the object, copied anywhere);
// a mark no installed filter needs costs the object's sets that path and nothing else.
void Ov_Mark_Hook_Watched(const Ov_Object_Data* object);

class Ov_Slot_Hook_Filter {
public:
    static constexpr int Most = 4;  // keys, and objects, a filter can hold

    // The table's place that stands for a key (its low byte) / for an object (bits 4-11 of its record's
    // address: records are 16-byte aligned, from their pool or the heap alike, and neighbours fall apart).
    static std::size_t Key_Place(Ov_Slot_Key key) { return static_cast<std::uint8_t>(key.number); }
    static std::size_t Object_Place(const Ov_Object_Data* object)
    {
        return static_cast<std::uint8_t>(reinterpret_cast<std::uintptr_t>(object) >> 4);
    }

    // An empty filter for no procedure: whatever is in the hook sees everything.
    Ov_Slot_Hook_Filter() = default;
    // An empty filter for the procedure: it hears nothing until keys or objects are added.
    explicit Ov_Slot_Hook_Filter(Ov_Slot_Hook_Procedure* procedure) : procedure(procedure) {}

    // Adds a key / an object; false when the filter holds as many as it can already.
    bool Watch_Key(Ov_Slot_Key key)
    {
        if (key_count == Most)
            return false;
        marked[Key_Place(key)] = 1;
        keys[key_count++] = key;
        return true;
    }
    bool Watch_Object(const Ov_Object_Data* object)
    {
        if (object_count == Most)
            return false;
        marked[Object_Place(object)] = 1;
        objects[object_count++] = object;
        Ov_Mark_Hook_Watched(object);
        return true;
    }

    // Whether the installed hook wants the event of a slot of `owner` under `key`.
    bool Wants(Ov_Slot_Hook_Procedure* installed, const Ov_Object_Data* owner, Ov_Slot_Key key) const
    {
        if (installed != procedure)
            return true;
        if (!(marked[Key_Place(key)] | marked[Object_Place(owner)]))
            return false;  // the commonest answer: neither place is marked
        for (int i = 0; i < key_count; ++i)
            if (keys[i] == key)
                return true;
        for (int i = 0; i < object_count; ++i)
            if (objects[i] == owner)
                return true;
        return false;
    }
    // Wants for a slot whose owner carries no mark of Ov_Mark_Hook_Watched, so that no
    // object of the filter's owns it, with `installed` null for no hook: false when the
    // hook surely does not want it, true when the lists must decide. The procedure is
    // compared first: with no hook and the empty filter (both null, no place marked) and
    // with the filter's procedure installed alike, the key's byte answers, so that a set
    // with a check waiting takes the same steps as a set with none.
    bool May_Want_Key(Ov_Slot_Hook_Procedure* installed, Ov_Slot_Key key) const
    {
        if (installed == procedure) [[likely]]
            return marked[Key_Place(key)];
        return installed != nullptr;
    }

private:
    Ov_Slot_Hook_Procedure* procedure = nullptr;  // the procedure filtered; null for none
    std::uint8_t marked[256] = {};
    std::uint8_t key_count = 0;
    std::uint8_t object_count = 0;
    Ov_Slot_Key keys[Most] = {};
    const Ov_Object_Data* objects[Most] = {};
};

// Set by whoever installs a filtered procedure; empty (no procedure) by default.
extern Ov_Slot_Hook_Filter Ov_Slot_Hook_Watched;

// Slot-hook reasons.
inline constexpr int Ov_REASON_SET = 1;
inline constexpr int Ov_REASON_CHANGED_IN_PLACE = 2;
inline constexpr int Ov_REASON_VALIDATED = 3;
inline constexpr int Ov_REASON_DESTROYED = 4;
inline constexpr int Ov_REASON_PROPAGATING = 0x80;

// Object-hook codes.
inline constexpr int Ov_HOOK_CREATED = 5;
inline constexpr int Ov_HOOK_COPIED = 6;
inline constexpr int Ov_HOOK_DESTROYING = 7;

// The reason the slot hook is called with next: set by the operation under way.
extern int Ov_Slot_Hook_Reason;

// Sets the slot-hook reason for the life of the scope and puts the previous one back, so
// that an operation nested in another (a validation inside a set) leaves the outer
// operation's reason as it found it.
class Ov_Slot_Hook_Reason_Scope {
public:
    explicit Ov_Slot_Hook_Reason_Scope(int reason) : saved(Ov_Slot_Hook_Reason) { Ov_Slot_Hook_Reason = reason; }
    ~Ov_Slot_Hook_Reason_Scope() { Ov_Slot_Hook_Reason = saved; }
    Ov_Slot_Hook_Reason_Scope(const Ov_Slot_Hook_Reason_Scope&) = delete;
    Ov_Slot_Hook_Reason_Scope& operator=(const Ov_Slot_Hook_Reason_Scope&) = delete;

private:
    int saved;
};
