#pragma once

// Ov_Slot: the handle of one slot record of an object, one word, not reference counted
// (the slot lives as long as its object holds it). It may be null. The operations are the
// value protocol of Ov_Slot_Data.h, offered to constraints, demons and the debugging tools.

#include <cstdint>

#include "objects/Ov_Slot_Key.h"

class Ov_Constraint;
class Ov_Object;
class Ov_Slot_Data;
class Ov_Value;
struct Ov_Constraint_Entry;

class Ov_Slot {
public:
    constexpr Ov_Slot() = default;
    constexpr explicit Ov_Slot(Ov_Slot_Data* record) : record(record) {}

    Ov_Slot_Data* Get_Data() const { return record; }     // the record, or null
    bool Is_Valid() const { return record != nullptr; }  // whether the handle names a slot
    bool operator==(const Ov_Slot&) const = default;

    // The object holding the slot (a new reference); the null object for a removed slot.
    Ov_Object Get_Owner() const;
    Ov_Slot_Key Get_Key() const;  // the slot's key
    const Ov_Value& Get() const;  // the slot's value as it is now, without validation

    // Stores a value computed by the constraint `by`: dependents and change demons are told.
    void Set(const Ov_Value& value, Ov_Constraint* by) const;
    // Marks the slot invalid on behalf of one of its constraints and tells its dependents.
    void Invalidate(Ov_Constraint* by) const;
    // Brings the slot up to date by asking its constraints; nothing for a null handle.
    void Validate() const;
    // Announces that the value was changed in place.
    void Note_Changed(Ov_Constraint* by) const;

    // Puts a constraint on the slot (after removing those it overrides); the entry stored,
    // or null when the constraint refused. A null constraint ends the program.
    Ov_Constraint_Entry* Add_Constraint(Ov_Constraint* constraint) const;
    // Takes a constraint's entry off the slot and tells the constraint Removed.
    void Remove_Constraint(Ov_Constraint_Entry* entry) const;
    // Makes the constraint a dependent of the slot; the entry stored, or null when refused.
    // A null constraint ends the program.
    Ov_Constraint_Entry* Add_Dependency(Ov_Constraint* constraint) const;
    // Takes a dependent's entry off the slot and tells it Dependency_Removed.
    void Remove_Dependency(Ov_Constraint_Entry* entry) const;

    // Whether the slot only mirrors the value its object inherits (flag 0x02).
    bool Is_Inherited() const;
    // Gives the slot a private copy of a shared reference-counted value.
    void Make_Unshared() const;
    // Clears the slot's inherited mark, when set, and passes event 0 on to its dependents:
    // how a constraint forwards event 0 from a slot it reads to the slot it computes.
    void Forward_Slot_Event(int event) const;
    // Sends the slot event to every dependent.
    void Send_Slot_Event(int event) const;

    std::uint16_t Get_Demon_Bits() const;                // which demons watch the slot
    void Set_Demon_Bits(std::uint16_t bits) const;
    int Get_Inherit_Rule() const;                        // 0 local, 1 inherit, 2 copy, 3 static
    void Set_Inherit_Rule(int rule) const;               // repairs the instances first
    std::uint16_t Get_Type_Check() const;                // 1-based type-check index, 0 none
    void Set_Type_Check(std::uint16_t index) const;
    bool Get_Read_Only() const;                          // flag 0x40
    void Set_Read_Only(bool read_only) const;

private:
    Ov_Slot_Data* record = nullptr;
};
