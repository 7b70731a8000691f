#pragma once

// Web_Constraint: one web (Ov_Web_Kind.h) as the object system sees it, a constraint on
// each of its output slots and a dependent of each of its input slots.
//
// A web is made invalid and uninitialized. The first read of an output runs initialize;
// afterwards each input change makes the web invalid and queues the change with the
// input's old value; the next read of an output runs validate over all queued changes at
// once. An input that changes twice before a validation forces one in between, so that
// each queued change stands for one change with its own old value. Changes the web makes
// itself are ignored. The web lives while it has ports: losing the last one destroys it.
//
// Ports come from two pools. A port taken off while the web is busy calling out (its
// procedures, slot validations, invalidations) is only marked and freed when the web's
// outermost operation ends, so every walk over the ports survives callbacks that remove
// some; the web itself is destroyed then too when no port is left.

#include <cstdint>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Constraint_Instances.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Web_Kind.h"

class Ov_Object_Data;
class Ov_Slot_Data;
struct Ov_Constraint_Entry;
struct Ov_Web_Input_Port;

// An output slot of a web. `slot` is null once the port was taken off.
struct Ov_Web_Output_Port {
    Ov_Slot_Data* slot = nullptr;
    Ov_Web_Output_Port* next = nullptr;
    Ov_Web_Input_Port* input = nullptr;  // the input port of the same slot, if any
};

// An input slot of a web, with its place on the pending list and the change queue.
struct Ov_Web_Input_Port {
    Ov_Slot_Data* slot = nullptr;
    Ov_Web_Input_Port* next = nullptr;
    Ov_Web_Input_Port* next_pending = nullptr;
    Ov_Web_Input_Port* queue_next = nullptr;      // newer
    Ov_Web_Input_Port* queue_previous = nullptr;  // older
    Ov_Web_Output_Port* output = nullptr;         // the output port of the same slot, if any
    Ov_Constraint_Entry* dependency = nullptr;    // the web's entry among the slot's dependents, once known
    bool pending = false;                         // invalidated since the last validation
    bool queued = false;
    Ov_Value old_value;                           // the slot's value before the queued change
};

class Web_Constraint final : public Ov_Constraint, private Ov_Constraint_Instances<Web_Constraint> {
public:
    // The tag registered under "Web_Constraint" (method class, allocated on first use).
    static Ov_ID_Tag Type_Tag();
    // Whether the constraint is a web.
    static bool Holds_Type(const Ov_Constraint* constraint);

    // A new web with the kind's procedures, re-created from `prototype` when given (put at
    // the head of its instance list).
    Web_Constraint(const Ov_Web_Kind& kind, Web_Constraint* prototype);
    Web_Constraint(const Web_Constraint&) = delete;
    Web_Constraint& operator=(const Web_Constraint&) = delete;

    // [SECTION] The constraint interface

    Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }
    // Runs initialize or validate when the web is invalid; true when that set the slot.
    bool Get(Ov_Slot slot, Ov_Value& value, bool& changed) override;
    void Invalidated(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& value) override;
    void Changed(Ov_Slot slot, Ov_Constraint* by) override;
    void Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value) override;
    void Slot_Event(int event, Ov_Slot slot) override;
    Ov_Constraint* Get_Prototype() override { return prototype; }
    bool Is_Instance_Of(Ov_Constraint* other) override;
    Ov_Constraint* Constraint_Added(Ov_Slot slot) override;
    Ov_Constraint* Dependency_Added(Ov_Slot slot) override;
    void Removed(Ov_Slot slot) override;
    void Dependency_Removed(Ov_Slot slot) override;
    bool Is_Overridden_By(Ov_Slot, Ov_Constraint*) override { return false; }
    Ov_Constraint* Create(Ov_Slot slot, Ov_Slot new_slot) override;
    Ov_Constraint* Copy(Ov_Slot slot, Ov_Slot new_slot) override;
    const char* Get_Name() override { return "*WEB*"; }

    // [SECTION] Its own

    // Makes the web a dependent of the slot (an input), keeping its entry on the slot so
    // that leaving the slot finds it without walking the slot's other dependents.
    void Add_Input(Ov_Slot_Data* slot);
    // The port of the object's slot of the key, or null.
    Ov_Web_Input_Port* Find_Input(const Ov_Object_Data* object, Ov_Slot_Key key) const;
    Ov_Web_Output_Port* Find_Output(const Ov_Object_Data* object, Ov_Slot_Key key) const;
    Ov_Web_Input_Port* Input_Of(const Ov_Slot_Data* slot) const;
    Ov_Web_Output_Port* Output_Of(const Ov_Slot_Data* slot) const;
    // The queued changes, oldest and newest.
    Ov_Web_Input_Port* Oldest_Change() const { return queue_first; }
    Ov_Web_Input_Port* Newest_Change() const { return queue_last; }
    bool Is_Initialized() const { return initialized; }
    bool Is_Valid() const { return valid; }

private:
    friend class Ov_Web_Busy;
    friend class Ov_Constraint_Instances<Web_Constraint>;
    class Context;

    ~Web_Constraint() override;

    // Initializes or validates the web for the slot demanded (null when none is).
    void Validate(Context& context);
    void Validate_Without_Demand();
    // An input's change (with its old value, or none for a change made in place): queued,
    // after a validation when the input's last change is still queued.
    void Note_Input_Change(Ov_Slot_Data* slot, Ov_Constraint* by, const Ov_Value* old_value);
    // Puts the port at the newest end of the change queue and makes the web invalid.
    void Queue_Change(Ov_Web_Input_Port* port);
    void Unqueue(Ov_Web_Input_Port* port);
    void Unlink_Pending(Ov_Web_Input_Port* port);
    // Makes the web invalid and invalidates every output slot but `except` on its behalf.
    void Invalidate_Outputs_Except(const Ov_Slot_Data* except);
    // Takes the web off every slot it is on.
    void Leave_All_Slots();
    // Frees the ports taken off; destroys the web when it has none left.
    void Finish_Busy();
    bool Has_Ports() const;

    Ov_Web_Create_Test* create_test;
    Ov_Web_Initialize* initialize;
    Ov_Web_Validate* validate;
    Ov_Web_Output_Port* outputs = nullptr;
    Ov_Web_Input_Port* inputs = nullptr;
    Ov_Web_Input_Port* pending = nullptr;
    Ov_Web_Input_Port* queue_first = nullptr;
    Ov_Web_Input_Port* queue_last = nullptr;
    bool initialized = false;
    bool valid = false;
    bool validating = false;
    bool leaving = false;          // taking itself off all its slots
    // The port Leave_All_Slots is taking off, which the slot tells back at once.
    Ov_Web_Input_Port* input_leaving = nullptr;
    Ov_Web_Output_Port* output_leaving = nullptr;
    bool lost_port = false;        // a port was taken off since the web was last not busy
    std::uint16_t busy = 0;        // operations running that call out
};
