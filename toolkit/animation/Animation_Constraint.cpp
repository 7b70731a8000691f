#include "animation/Animation_Constraint.h"

#include <iostream>
#include <unordered_set>
#include <utility>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "objects/Explicit_Set.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Recorded_Demon.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"

// Index of sections:
//   [SECTION] Reads, the registry of living constraints and the demons
//   [SECTION] Making and deleting
//   [SECTION] Slots
//   [SECTION] Changes
//   [SECTION] Instancing and copying
//   [SECTION] Look-ups

// [SECTION] Reads, the registry of living constraints and the demons

namespace {

// The value the object sees in the slot, brought up to date, but read past the slot-access
// context and the demon queue: it records no dependency and runs no demon, so it is safe
// while a set of another slot is half done. The missing-slot error when there is none.
Ov_Value Slot_Value_Of(const Ov_Object& object, Ov_Slot_Key key)
{
    if (!object.Is_Valid())
        return Ov_Missing_Slot_Error_Value;
    Ov_Slot_Data* slot = object.Get_Data()->Find_Slot(key);
    if (!slot || (slot->Needs_Validation() && !slot->Validate()))
        return Ov_Missing_Slot_Error_Value;
    return slot->value;
}

bool Truth_Of(const Ov_Object& object, Ov_Slot_Key key)
{
    return Slot_Value_Of(object, key).Is_Valid();
}

// The slot key an item of SLOT_TO_ANIMATE stands for.
Ov_Slot_Key Key_In(const Ov_Value& item)
{
    return Ov_Slot_Key(static_cast<std::uint16_t>(Ov_Anim_Int_Of(item)));
}

// The position of the key among the keys, -1 when absent.
int Position_Of(const Ov_Value_List& keys, Ov_Slot_Key key)
{
    Ov_Value_List walked = keys;
    int position = 0;
    for (walked.Start(); !walked.Past_Last(); walked.Next(), ++position)
        if (Key_In(walked.Get()) == key)
            return position;
    return -1;
}

// Every constraint made and not yet deleted: a pointer found in an animator's
// ANIM_CONSTRAINT is used only when it is here. Made on first use and never freed, since
// constraints may go with objects released after static destruction began.
std::unordered_set<const Ov_Constraint*>& Living_Constraints()
{
    static auto* living = new std::unordered_set<const Ov_Constraint*>;
    return *living;
}

// The first animation constraint on the slot, or null.
Animation_Constraint* First_Animation_Constraint(Ov_Slot slot)
{
    Ov_Constraint_Iterator constraints(slot);
    for (constraints.Start(); !constraints.Past_Last(); constraints.Next())
        if (Animation_Constraint::Holds_Type(constraints.Get()))
            return static_cast<Animation_Constraint*>(constraints.Get());
    return nullptr;
}

// The demons the constraint queues on its object: each serves the first animation
// constraint of the slot it was queued with.
void animation_change_demon(Ov_Slot slot)
{
    if (Animation_Constraint* constraint = First_Animation_Constraint(slot))
        constraint->Handle_Recorded_Change();
}

void animation_install_demon(Ov_Slot slot)
{
    if (Animation_Constraint* constraint = First_Animation_Constraint(slot))
        constraint->Install_On_Other_Slots();
}

// Whether two recorded values make an animation: they are usable when both hold values
// (item by item for lists), and differ when they (or any pair of items) differ.
bool Animatable(const Ov_Value& from, const Ov_Value& to, bool several_slots)
{
    if (!several_slots)
        return from.Has_Value() && to.Has_Value() && from != to;
    if (from.Get_Tag() != Ov_VALUE_LIST_TAG || to.Get_Tag() != Ov_VALUE_LIST_TAG)
        return false;
    Ov_Value_List starts(from), ends(to);
    bool differ = false;
    for (starts.Start(), ends.Start(); !starts.Past_Last() && !ends.Past_Last(); starts.Next(), ends.Next()) {
        if (!starts.Get().Has_Value() || !ends.Get().Has_Value())
            return false;
        differ = differ || starts.Get() != ends.Get();
    }
    return differ;
}

}  // namespace

// Keeps the constraint while one of its operations calls out; the outermost deletes a
// constraint that was destroyed meanwhile.
class Animation_Constraint::Busy {
public:
    explicit Busy(Animation_Constraint& constraint) : constraint(constraint) { ++constraint.busy; }
    ~Busy()
    {
        if (--constraint.busy == 0 && constraint.doomed)
            delete &constraint;
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Animation_Constraint& constraint;
};

Ov_ID_Tag Animation_Constraint::Type_Tag()
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Animation_Constraint", Ov_METHOD_CLASS);
    return tag;
}

bool Animation_Constraint::Holds_Type(const Ov_Constraint* constraint)
{
    return constraint && constraint->Get_Tag() == Type_Tag();
}

Animation_Constraint* Animation_Constraint::Of_Animator(const Ov_Object& animator)
{
    if (!animator.Is_Valid())
        return nullptr;
    const Ov_Value pointer = Slot_Value_Of(animator, Ov_ANIM_CONSTRAINT);
    if (pointer.Get_Tag() != Ov_VOID_POINTER_TAG)
        return nullptr;
    auto* named = static_cast<Ov_Constraint*>(pointer.Payload_Pointer());
    if (!Living_Constraints().contains(named))
        return nullptr;
    auto* constraint = static_cast<Animation_Constraint*>(named);
    return !constraint->doomed && constraint->animator == animator ? constraint : nullptr;
}

// [SECTION] Making and deleting

Animation_Constraint::Animation_Constraint(const Ov_Object& animator) : Animation_Constraint(nullptr, animator, false)
{
}

Animation_Constraint::Animation_Constraint(Animation_Constraint* prototype_constraint, const Ov_Object& animator,
                                           bool several_slots)
    : animator(animator), several_slots(several_slots)
{
    Living_Constraints().insert(this);
    if (prototype_constraint)
        Link_To_Prototype(prototype_constraint);
    if (animator.Is_Valid()) {
        Ov_Set_Creating(animator, Ov_ANIM_CONSTRAINT, Ov_Value(static_cast<void*>(static_cast<Ov_Constraint*>(this))));
        Ov_Set_Creating(animator, Ov_RUNNING, false);
    }
}

Animation_Constraint::~Animation_Constraint()
{
    leaving = true;
    Living_Constraints().erase(this);
    // Slots of the list that still hold it (none when it left them one by one) let go of it.
    Ov_Object object = Ov_Object_In(Slot_Value_Of(animator, Ov_OPERATES_ON));
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    if (object.Is_Valid() && slots.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List keys(slots);
        for (keys.Start(); !keys.Past_Last(); keys.Next()) {
            Ov_Slot_Data* slot = object.Get_Data()->Find_Own_Slot(Key_In(keys.Get()));
            if (!slot)
                continue;
            // Each removal calls out only to this constraint (ignored while leaving).
            for (Ov_Constraint_Entry* entry = slot->dependencies; entry;) {
                Ov_Constraint_Entry* next = entry->link_b;
                if (entry->item == this)
                    Ov_Slot(slot).Remove_Dependency(entry);
                entry = next;
            }
            while (Ov_Constraint_Entry* entry = slot->Constraint_Entry_Of(this))
                Ov_Slot(slot).Remove_Constraint(entry);
        }
    }
    Release_Animator_Pointer();
    while (Animation_Constraint* instance = first_instance)
        instance->Unlink_From_Prototype();
    Unlink_From_Prototype();
}

void Animation_Constraint::Destroy()
{
    if (doomed)
        return;
    doomed = true;
    // From now on the animator is unconstrained, even while the deletion waits.
    Release_Animator_Pointer();
    if (busy == 0)
        delete this;
}

void Animation_Constraint::Release_Animator_Pointer()
{
    const Ov_Value pointer = Slot_Value_Of(animator, Ov_ANIM_CONSTRAINT);
    if (pointer.Get_Tag() == Ov_VOID_POINTER_TAG &&
        pointer.Payload_Pointer() == static_cast<void*>(static_cast<Ov_Constraint*>(this)))
        animator.Set(Ov_ANIM_CONSTRAINT, 0);
}

// [SECTION] Slots

Ov_Object Animation_Constraint::Animated_Object() const
{
    return Ov_Object::Of(doomed ? nullptr : object_record);
}

Ov_Constraint* Animation_Constraint::Constraint_Added(Ov_Slot slot)
{
    Busy hold(*this);
    Ov_Slot_Data* record = slot.Get_Data();
    if (doomed || record->Constraint_Entry_Of(this))
        return nullptr;
    const Ov_Slot_Key key = slot.Get_Key();
    Ov_Object object = slot.Get_Owner();
    if (!primary_slot) {
        primary_slot = record;
        object_record = record->owner;
        if (animator.Is_Valid())
            Ov_Set_Creating(animator, Ov_OPERATES_ON, object);
        if (several_slots) {
            // Made for an instance or a copy: SLOT_TO_ANIMATE, inherited or copied with the
            // animator, already holds the list, and the other slots follow once the new
            // object is complete.
            install_pending = true;
            Queue_Demon(animation_install_demon, Install_Demon_Bit, slot);
        } else if (animator.Is_Valid()) {
            Ov_Set_Creating(animator, Ov_SLOT_TO_ANIMATE, int(key));
        }
    } else {
        // One animator moves the slots of one object.
        if (object.Get_Data() != object_record)
            return nullptr;
        if (install_pending)
            Install_On_Other_Slots();
        const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
        Ov_Value_List keys = Ov_Value_List::New_Empty_List();
        if (several_slots && slots.Get_Tag() == Ov_VALUE_LIST_TAG)
            keys = Ov_Value_List(slots);
        else
            keys.Add(int(Key_In(slots)));
        several_slots = true;
        if (Position_Of(keys, key) < 0)
            keys.Add(int(key));
        if (animator.Is_Valid())
            Ov_Set_Creating(animator, Ov_SLOT_TO_ANIMATE, Ov_Value(keys.To_Wrapper()));
    }
    Record_Slot_Values(slot);
    recorded_old = recorded_new;
    slot.Add_Dependency(this);
    slot.Invalidate(this);
    ++slots_held;
    return this;
}

void Animation_Constraint::Removed(Ov_Slot slot)
{
    if (leaving)
        return;
    Busy hold(*this);
    --slots_held;
    Ov_Slot_Data* record = slot.Get_Data();
    // It no longer hears of the slot. (A slot going away has dropped its dependents already.)
    for (Ov_Constraint_Entry* entry = record->dependencies; entry; entry = entry->link_b) {
        if (entry->item == this) {
            slot.Remove_Dependency(entry);
            break;
        }
    }
    // A slot going away takes the demons queued with it along: they would name freed memory.
    if (!record->owner)
        demon_queue.Remove_Slot(record);
    if (record == primary_slot)
        primary_slot = Other_Slot_Held(record);
    if (change_pending && change_slot == record) {
        // The demon of the waiting change went with the slot, or now serves the constraint
        // that replaced this one there: it is queued again with a slot this one still holds.
        change_slot = Other_Slot_Held(record);
        change_pending = change_slot && Queue_Demon(animation_change_demon, Change_Demon_Bit, Ov_Slot(change_slot));
    }
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    if (slots.Get_Tag() == Ov_VALUE_LIST_TAG && animator.Is_Valid()) {
        Ov_Value_List keys(slots);
        const int position = Position_Of(keys, slot.Get_Key());
        if (position >= 0) {
            keys.Move_Nth(position);
            keys.Delete();
            animator.Set(Ov_SLOT_TO_ANIMATE, Ov_Value(keys.To_Wrapper()));
        }
    }
    if (slots_held <= 0)
        Destroy();
}

Ov_Slot_Data* Animation_Constraint::Other_Slot_Held(const Ov_Slot_Data* except) const
{
    if (!object_record || object_record->Is_Destroyed())
        return nullptr;
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    if (slots.Get_Tag() != Ov_VALUE_LIST_TAG)
        return nullptr;
    Ov_Value_List keys(slots);
    for (keys.Start(); !keys.Past_Last(); keys.Next()) {
        Ov_Slot_Data* slot = object_record->Find_Own_Slot(Key_In(keys.Get()));
        if (slot && slot != except && slot->Constraint_Entry_Of(this))
            return slot;
    }
    return nullptr;
}

bool Animation_Constraint::Is_Overridden_By(Ov_Slot, Ov_Constraint* other)
{
    return other && other != this && other->Get_Tag() == Type_Tag();
}

void Animation_Constraint::Install_On_Other_Slots()
{
    Busy hold(*this);
    if (!install_pending)
        return;
    install_pending = false;
    Ov_Object object = Animated_Object();
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    if (!object.Is_Valid() || slots.Get_Tag() != Ov_VALUE_LIST_TAG)
        return;
    // The handle keeps the list as it is now: each set below stores the list again.
    Ov_Value_List keys(slots);
    keys.Start();
    for (keys.Next(); !keys.Past_Last() && !doomed; keys.Next())
        object.Set(Key_In(keys.Get()), static_cast<Ov_Constraint*>(this), 0);
}

bool Animation_Constraint::Queue_Demon(void (*demon)(Ov_Slot), std::uint16_t bit, Ov_Slot slot)
{
    Ov_Object object = slot.Get_Owner();
    if (!object.Get_Data())
        return false;
    demon_queue = object.Get_Queue();
    return Ov_Enqueue_Recorded_Demon(demon_queue, demon, bit, slot.Get_Data());
}

// [SECTION] Changes

void Animation_Constraint::Record_Slot_Values(Ov_Slot slot)
{
    if (install_pending)
        return;
    Ov_Object object = Animated_Object();
    const Ov_Slot_Key own_key = slot.Get_Key();
    auto value_of = [&](Ov_Slot_Key key) { return key == own_key ? Ov_Value(slot.Get()) : Slot_Value_Of(object, key); };
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    if (!several_slots || slots.Get_Tag() != Ov_VALUE_LIST_TAG) {
        recorded_new = value_of(Key_In(slots));
        return;
    }
    Ov_Value_List keys(slots);
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    for (keys.Start(); !keys.Past_Last(); keys.Next())
        values.Add(value_of(Key_In(keys.Get())));
    recorded_new = Ov_Value(values.To_Wrapper());
}

void Animation_Constraint::Record_New_Value(Ov_Slot slot, const Ov_Value& new_value)
{
    if (install_pending)
        return;
    if (!several_slots) {
        recorded_new = new_value;
        return;
    }
    const Ov_Value slots = Slot_Value_Of(animator, Ov_SLOT_TO_ANIMATE);
    const int position = slots.Get_Tag() == Ov_VALUE_LIST_TAG ? Position_Of(Ov_Value_List(slots), slot.Get_Key()) : -1;
    if (position < 0) {
        std::cerr << "** Animator ";
        animator.Print_With_Address(std::cerr);
        std::cerr << " received change notification for " << "unknown slot ";
        Ov_Print_Key(std::cerr, slot.Get_Key());
        std::cerr << "." << std::endl;
        Ov_Fatal_Error();
    }
    // A record that no longer matches the keys (SLOT_TO_ANIMATE changed since) is taken
    // afresh before the slot's item is replaced.
    if (recorded_new.Get_Tag() != Ov_VALUE_LIST_TAG ||
        Ov_Value_List(recorded_new).Length() != Ov_Value_List(slots).Length())
        Record_Slot_Values(slot);
    Ov_Value_List values(recorded_new);
    values.Move_Nth(position);
    values.Set(new_value);
    recorded_new = Ov_Value(values.To_Wrapper());
}

void Animation_Constraint::Changed(Ov_Slot slot, Ov_Constraint* by)
{
    if (by == this)
        return;
    const Ov_Value value = slot.Get();
    Changed(slot, by, value, value);
}

void Animation_Constraint::Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value&, const Ov_Value& new_value)
{
    // Its own writes (the animator's, on its behalf) are not changes to animate.
    if (by == this || doomed)
        return;
    Busy hold(*this);
    Ov_Object object = slot.Get_Owner();
    if (!object.Get_Data())
        return;
    // The demon queued here runs only once the set is complete.
    Ov_Prevent_Invoke_Guard prevent(object.Get_Queue());
    if (install_pending)
        Install_On_Other_Slots();
    bool active = Truth_Of(animator, Ov_ACTIVE);
    if (Explicit_Set::Holds_Type(by)) {
        const int flags = Explicit_Set::Data_Of(by)->Get_Flags();
        if (flags & Ov_SET_ANIMATE_ALWAYS)
            active = true;
        else if (flags & Ov_SET_NO_ANIMATION)
            active = false;
        else if (flags & Ov_SET_ANIMATOR_WRITE)
            return;
    }
    const bool running = Truth_Of(animator, Ov_RUNNING);
    if (running && !active)
        abort_pending = true;
    if ((running || active) && !change_pending) {
        // The first change of a batch: the animation will start from the value before it.
        change_pending = Queue_Demon(animation_change_demon, Change_Demon_Bit, slot);
        change_slot = slot.Get_Data();
        recorded_old = recorded_new;
    }
    Record_New_Value(slot, new_value);
    // An animator that is not active never animates toward a value it skipped.
    if (!active)
        recorded_old = recorded_new;
}

void Animation_Constraint::Handle_Recorded_Change()
{
    Busy hold(*this);
    if (!change_pending)
        return;
    change_pending = false;
    const bool abort = std::exchange(abort_pending, false);
    Ov_Object driven = animator;
    if (!driven.Is_Valid())
        return;
    if (Truth_Of(driven, Ov_RUNNING)) {
        if (!abort) {
            Ov_Redirect_Animation(driven, Ov_Value(recorded_new));
            return;
        }
        // The abort writes the value set, not the one the animation had reached, so that the
        // slot shows what the program set and the next animation starts from there.
        driven.Set(Ov_VALUE, Ov_Value(recorded_new));
        Ov_Cancel_Animation(driven);
        if (doomed)
            return;
    }
    const Ov_Value from = recorded_old;
    const Ov_Value to = recorded_new;
    if (Animatable(from, to, several_slots))
        Ov_Begin_Animation(driven, from, to);
}

// [SECTION] Instancing and copying

bool Animation_Constraint::Is_Instance_Of(Ov_Constraint* other)
{
    for (Animation_Constraint* ancestor = this; ancestor; ancestor = ancestor->prototype)
        if (ancestor == other)
            return true;
    return false;
}

Ov_Constraint* Animation_Constraint::Create(Ov_Slot slot, Ov_Slot)
{
    if (doomed || slot.Get_Data() != primary_slot || !animator.Is_Valid())
        return nullptr;
    return new Animation_Constraint(this, animator.Create(), several_slots);
}

Ov_Constraint* Animation_Constraint::Copy(Ov_Slot slot, Ov_Slot)
{
    if (doomed || slot.Get_Data() != primary_slot || !animator.Is_Valid())
        return nullptr;
    return new Animation_Constraint(prototype, animator.Copy(), several_slots);
}

const char* Animation_Constraint::Get_Name()
{
    return animator.Get_Data() ? animator.Get_Name() : nullptr;
}

// [SECTION] Look-ups

Animation_Constraint* Ov_Get_Animator_Constraint(const Ov_Object& animator)
{
    if (Animation_Constraint* constraint = Animation_Constraint::Of_Animator(animator))
        return constraint;
    return new Animation_Constraint(animator);
}

Ov_Object Ov_Get_Animator_Of_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    if (!object.Is_Valid())
        return Ov_Object();
    Ov_Slot_Data* slot = object.Get_Data()->Find_Slot(key);
    if (!slot)
        return Ov_Object();
    Animation_Constraint* constraint = First_Animation_Constraint(Ov_Slot(slot));
    return constraint ? constraint->Get_Animator() : Ov_Object();
}

Ov_Object Ov_Animator_Of_Constraint(Ov_Constraint* constraint)
{
    if (!Animation_Constraint::Holds_Type(constraint))
        return Ov_Object();
    return static_cast<Animation_Constraint*>(constraint)->Get_Animator();
}
