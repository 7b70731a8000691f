#pragma once

// Explicit_Set: the constraint that stands for one explicit set of a slot, made on the
// stack for the duration of the set. It is the `by` that constraints and dependents
// receive for explicit changes, and carries the set's flags so that a constraint can
// decide whether the set overrides it (flag 0x10000 keeps formulas). It supplies nothing
// and reacts to nothing.

#include "objects/Ov_Constraint.h"

class Explicit_Set final : public Ov_Constraint {
public:
    explicit Explicit_Set(int flags) : flags(flags) {}

    // The tag registered under "Explicit_Set" (a method-class tag, allocated on first use).
    static Ov_ID_Tag Type_Tag();
    // Whether the constraint is an explicit-set marker.
    static bool Holds_Type(const Ov_Constraint* constraint);
    // The constraint as a marker; any other constraint ends the program.
    static Explicit_Set* Data_Of(Ov_Constraint* constraint);

    int Get_Flags() const { return flags; }  // the flags of the set

    Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }
    bool Get(Ov_Slot, Ov_Value&, bool&) override { return false; }
    void Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&) override {}
    void Changed(Ov_Slot, Ov_Constraint*) override {}
    void Changed(Ov_Slot, Ov_Constraint*, const Ov_Value&, const Ov_Value&) override {}
    void Slot_Event(int, Ov_Slot) override {}
    Ov_Constraint* Get_Prototype() override { return nullptr; }
    bool Is_Instance_Of(Ov_Constraint*) override { return false; }
    Ov_Constraint* Constraint_Added(Ov_Slot) override { return nullptr; }
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return nullptr; }
    void Removed(Ov_Slot) override {}
    void Dependency_Removed(Ov_Slot) override {}
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return false; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override { return nullptr; }
    Ov_Constraint* Copy(Ov_Slot, Ov_Slot) override { return nullptr; }
    const char* Get_Name() override { return "**EXPLICIT SET**"; }

private:
    int flags;
};
