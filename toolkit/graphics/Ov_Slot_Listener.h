#pragma once

// Ov_Slot_Listener: a dependent of slots that computes nothing and only hears what happens to
// them. A set, an invalidation or a change in place of a slot it depends on calls Heard; the
// slot's removal (its object destroyed) calls Lost with the slot, whose dependency is then
// gone. Records that remember what some slots held between events (where the dispatch's
// interactors can start, where the redraw's parts lie) use one to know at once that what
// they remember went stale, without reading the slots again.

#include "objects/Ov_Constraint.h"

class Ov_Slot_Listener : public Ov_Constraint {
public:
    bool Get(Ov_Slot, Ov_Value&, bool&) override { return false; }
    void Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&) override { Heard(); }
    void Changed(Ov_Slot, Ov_Constraint*) override { Heard(); }
    void Changed(Ov_Slot, Ov_Constraint*, const Ov_Value&, const Ov_Value&) override { Heard(); }
    // A slot listened to gaining a value of its own is followed by its change, if any.
    void Slot_Event(int, Ov_Slot) override {}
    Ov_Constraint* Get_Prototype() override { return nullptr; }
    bool Is_Instance_Of(Ov_Constraint* other) override { return other == this; }
    Ov_Constraint* Constraint_Added(Ov_Slot) override { return nullptr; }
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return this; }
    void Removed(Ov_Slot) override {}
    void Dependency_Removed(Ov_Slot slot) override { Lost(slot); }
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return false; }
    Ov_Constraint* Create(Ov_Slot, Ov_Slot) override { return nullptr; }
    Ov_Constraint* Copy(Ov_Slot, Ov_Slot) override { return nullptr; }

protected:
    // A slot listened to was set, invalidated or changed in place.
    virtual void Heard() = 0;
    // A slot listened to is going, and its dependency with it.
    virtual void Lost(Ov_Slot slot) = 0;
};
