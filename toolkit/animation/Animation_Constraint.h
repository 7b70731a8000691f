#pragma once

// Animation_Constraint: the link between an animator (Ov_Animator.h) and the slot, or slots,
// it animates. Installed on a slot, it turns every ordinary set of the slot into an
// animation: it records the value before the first set of a batch and the value of the last,
// and once the object's queued demons run it makes the animator put the old value back and
// move the slot to the new one, or hands a running animator the new end value. Installed on
// further slots of the same object, it animates them together; SLOT_TO_ANIMATE is then a
// list of keys and the recorded values are lists of one value per slot.
//
// It never supplies a value: the animator writes the slot on its behalf
// (Ov_Apply_Animator_Value), and changes it made itself are ignored. Set flags steer it:
// Ov_SET_ANIMATE_ALWAYS animates even when the animator is not ACTIVE, Ov_SET_NO_ANIMATION
// makes the change without animation, Ov_SET_ANIMATOR_WRITE (an animator's own write) is
// ignored; they are tested in that order. An ordinary set while an animation runs with the
// animator not ACTIVE abandons the animation at the value set.
//
// Lifetime: made for an animator (stored in its ANIM_CONSTRAINT as a pointer to the
// Ov_Constraint base) or by instancing and copying the animated object; it holds one
// reference to its animator and is destroyed when it leaves the last slot it is on, which
// also sets the animator's ANIM_CONSTRAINT back to int 0. A removal while one of its own
// operations calls out only marks it; the outermost operation deletes it.

#include <cstdint>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Constraint_Instances.h"
#include "objects/Ov_Demon_Queue.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Value.h"

class Ov_Object_Data;
class Ov_Slot_Data;

class Animation_Constraint final : public Ov_Constraint, private Ov_Constraint_Instances<Animation_Constraint> {
public:
    // The tag registered under "Animation_Constraint" in the method class.
    static Ov_ID_Tag Type_Tag();
    // Whether the constraint is an animation constraint.
    static bool Holds_Type(const Ov_Constraint* constraint);
    // The living constraint the animator's ANIM_CONSTRAINT names and that drives this very
    // animator, or null: a pointer left behind (copied with the animator, inherited from a
    // prototype animator, or naming a constraint destroyed since) never counts.
    static Animation_Constraint* Of_Animator(const Ov_Object& animator);

    // A new constraint for the animator, on no slot yet: the animator's ANIM_CONSTRAINT
    // names it and its ~RUNNING~ becomes false.
    explicit Animation_Constraint(const Ov_Object& animator);
    // The same, made from `prototype` (null for none, which then lists it among its
    // instances), animating several slots when `several_slots`.
    Animation_Constraint(Animation_Constraint* prototype, const Ov_Object& animator, bool several_slots);
    Animation_Constraint(const Animation_Constraint&) = delete;
    Animation_Constraint& operator=(const Animation_Constraint&) = delete;

    // [SECTION] The constraint interface

    Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }
    bool Get(Ov_Slot, Ov_Value&, bool&) override { return false; }
    void Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&) override {}
    // A change in place is a change from the slot's value to itself.
    void Changed(Ov_Slot slot, Ov_Constraint* by) override;
    // Records the change; the animation starts, turns or stops when the demon runs.
    void Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value) override;
    void Slot_Event(int, Ov_Slot) override {}
    Ov_Constraint* Get_Prototype() override { return prototype; }
    bool Is_Instance_Of(Ov_Constraint* other) override;
    // Attaches to the slot (its first, or a further slot of the same object); refuses a slot
    // it is on already and a slot of another object.
    Ov_Constraint* Constraint_Added(Ov_Slot slot) override;
    Ov_Constraint* Dependency_Added(Ov_Slot) override { return this; }
    // Leaves the slot; destroyed when it was the last.
    void Removed(Ov_Slot slot) override;
    void Dependency_Removed(Ov_Slot) override {}
    // Another animation constraint arriving on the slot replaces this one.
    bool Is_Overridden_By(Ov_Slot slot, Ov_Constraint* other) override;
    // For the first slot only: a constraint with a new instance (copy) of the animator.
    Ov_Constraint* Create(Ov_Slot slot, Ov_Slot new_slot) override;
    Ov_Constraint* Copy(Ov_Slot slot, Ov_Slot new_slot) override;
    // The animator's name.
    const char* Get_Name() override;

    // [SECTION] Its own

    const Ov_Object& Get_Animator() const { return animator; }
    // Whether it animates a list of slots.
    bool Animates_Several_Slots() const { return several_slots; }
    // The values before the current batch of changes and after its last (lists of one value
    // per slot when it animates several).
    const Ov_Value& Recorded_Old_Value() const { return recorded_old; }
    const Ov_Value& Recorded_New_Value() const { return recorded_new; }

    // What the demons queued by Changed and Constraint_Added do: start, redirect or abandon
    // the animation for the recorded change; put the constraint on the other slots of the
    // list it was instanced or copied with.
    void Handle_Recorded_Change();
    void Install_On_Other_Slots();

private:
    friend class Ov_Constraint_Instances<Animation_Constraint>;
    class Busy;

    ~Animation_Constraint() override;

    // Deletes the constraint, at once or when its outermost operation ends.
    void Destroy();
    // Sets the animator's ANIM_CONSTRAINT back to int 0 when it still names this constraint.
    void Release_Animator_Pointer();
    // The object of the first slot (the one every slot belongs to); null when none.
    Ov_Object Animated_Object() const;
    // The recorded new value becomes the slot's value (several slots: one per key, this
    // slot's own value for its key, the others read from the object).
    void Record_Slot_Values(Ov_Slot slot);
    // The recorded new value takes `new_value` for the slot's key.
    void Record_New_Value(Ov_Slot slot, const Ov_Value& new_value);
    // Queues a demon with the slot on its object's queue, its bit recorded in the slot's
    // queued bits, so that the entry goes with the slot when the slot goes away before the
    // demon runs (a long queue counts a slot's entries from those bits); none when one with
    // the bit already waits for the slot, which serves the slot's constraint as well. False
    // when the queue takes nothing (shut down).
    bool Queue_Demon(void (*demon)(Ov_Slot), std::uint16_t bit, Ov_Slot slot);

    // The bits of its two demons in a slot's queued bits: apart from those of the graphics'
    // demons (1, 4, 8 and 16), which the animated slots have.
    static constexpr std::uint16_t Install_Demon_Bit = 0x2000;
    static constexpr std::uint16_t Change_Demon_Bit = 0x4000;
    // One of the object's slots of SLOT_TO_ANIMATE that holds this constraint, other than
    // `except`; null when none.
    Ov_Slot_Data* Other_Slot_Held(const Ov_Slot_Data* except) const;

    Ov_Slot_Data* primary_slot = nullptr;  // the first slot it was added to (another when that goes)
    // The object of its slots. No reference: the record outlives every slot it holds.
    Ov_Object_Data* object_record = nullptr;
    Ov_Object animator;
    Ov_Value recorded_old;
    Ov_Value recorded_new;
    Ov_Demon_Queue demon_queue;            // the queue its demons were put on last
    Ov_Slot_Data* change_slot = nullptr;   // the slot the demon of the waiting change was queued with
    std::int32_t slots_held = 0;           // the slots that hold it as a constraint
    std::int32_t busy = 0;                 // its operations that call out, running
    bool several_slots = false;
    bool install_pending = false;
    bool change_pending = false;
    bool abort_pending = false;
    bool doomed = false;                   // to be deleted when its last operation ends
    bool leaving = false;                  // taking itself off its slots while being deleted
};

// The constraint of the animator: the living one its ANIM_CONSTRAINT names, else a new one.
// Install it with Ov_Object::Set(key, constraint); installing the same constraint on a
// second slot of the same object animates both together.
Animation_Constraint* Ov_Get_Animator_Constraint(const Ov_Object& animator);

// The animator of the first animation constraint of the object's slot (looked up without
// making an inherited slot local), or the null object.
Ov_Object Ov_Get_Animator_Of_Slot(const Ov_Object& object, Ov_Slot_Key key);

// The constraint's animator when it is an animation constraint, else the null object.
Ov_Object Ov_Animator_Of_Constraint(Ov_Constraint* constraint);
