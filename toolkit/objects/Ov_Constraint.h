#pragma once

// Ov_Constraint: the interface through which a slot talks to the constraints that compute
// it and to the constraints that read it (its dependents). Formulas, the explicit-set
// marker, web constraints and the constraints of other subsystems implement it; the slot
// protocol (Ov_Slot_Data.h) reaches them only through these operations.
//
// A constraint is put on a slot with Ov_Slot::Add_Constraint and becomes a dependent of a
// slot with Ov_Slot::Add_Dependency; each answers what the slot should store (itself,
// another object, or null to refuse).

#include "objects/Ov_Registered_Type.h"
#include "objects/Ov_Slot.h"

struct Ov_Constraint_Entry;
class Ov_Value;

class Ov_Constraint : public Ov_Registered_Type {
public:
    // Asked while its slot is validated: true when it supplies the slot's value in `value`;
    // `changed` true when it changed the slot in place instead.
    virtual bool Get(Ov_Slot slot, Ov_Value& value, bool& changed) = 0;
    // A slot it reads was invalidated by the constraint `by` (null for none).
    virtual void Invalidated(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& value) = 0;
    // A slot it reads changed in place.
    virtual void Changed(Ov_Slot slot, Ov_Constraint* by) = 0;
    // A slot it reads got a new value (which may equal the old one).
    virtual void Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value) = 0;
    // Event 0: a slot it reads now holds a value of its own rather than its prototype's.
    virtual void Slot_Event(int event, Ov_Slot slot) = 0;
    // The constraint it was instanced from, or null.
    virtual Ov_Constraint* Get_Prototype() = 0;
    // Whether `other` is this constraint or one of its prototypes.
    virtual bool Is_Instance_Of(Ov_Constraint* other) = 0;
    // It is being put on `slot`: what the slot stores (itself, another, or null to refuse).
    virtual Ov_Constraint* Constraint_Added(Ov_Slot slot) = 0;
    // It is becoming a dependent of `slot`: the item the slot stores, or null to refuse.
    virtual Ov_Constraint* Dependency_Added(Ov_Slot slot) = 0;
    // It was taken off the slot it computes.
    virtual void Removed(Ov_Slot slot) = 0;
    // It is no longer a dependent of `slot`.
    virtual void Dependency_Removed(Ov_Slot slot) = 0;
    // A new constraint, or an explicit set (null or an Explicit_Set), arrives on its slot:
    // true means this one is to be removed.
    virtual bool Is_Overridden_By(Ov_Slot slot, Ov_Constraint* other) = 0;
    // The version of this constraint for an instance's slot, or null.
    virtual Ov_Constraint* Create(Ov_Slot slot, Ov_Slot new_slot) = 0;
    // The version of this constraint for a copy's slot, or null.
    virtual Ov_Constraint* Copy(Ov_Slot slot, Ov_Slot new_slot) = 0;
    // The constraint's name, for traces.
    virtual const char* Get_Name() = 0;
    // An entry the constraint keeps in its own record for the constraint list of the slot it
    // computes (its item null while no slot holds it), or null for none: the slot then takes
    // one from its pool.
    virtual Ov_Constraint_Entry* Kept_Constraint_Entry() { return nullptr; }
};
