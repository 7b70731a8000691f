#include "objects/Ov_Constraint.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Object_Hooks.h"

// How changes of a prototype's slots reach its instances, how the instances are repaired
// when a slot's inherit rule changes, and removing and disinheriting slots.
//
// Two slot flags drive the walks. 0x01 (propagate) on a slot says that instances, or their
// instances, may hold copies that must follow it; 0x02 (inherited) on an instance's own
// slot says it only mirrors the value it inherits. An instance's own slot without 0x02 has
// overridden the prototype's and stops every walk at that instance.
//
// Every walk calls out (dependents, constraints, type checks, the release of old values)
// and the callee may make, unlink or destroy instances and slots. So the walks go over a
// snapshot of each instance list held by handles, skip an instance destroyed meanwhile,
// and keep busy every slot they work on, so that a slot removed under them is freed only
// once they are done with it.
//
// Index of sections:
//   [SECTION] Walking the instances
//   [SECTION] Passing changes down
//   [SECTION] Constraints and private copies
//   [SECTION] Inherit-rule changes
//   [SECTION] Removing and disinheriting slots

// [SECTION] Walking the instances

std::vector<Ov_Object> Ov_Object_Data::Instances() const
{
    std::vector<Ov_Object> instances;
    for (Ov_Object_Data* instance = first_instance; instance; instance = instance->next_instance)
        instances.push_back(Ov_Object::Of(instance));
    return instances;
}

namespace {

// Calls visit(instance) for each direct instance of the prototype, newest first. The visit
// calls out, and the callee may add, destroy or unlink instances: the walk goes over a
// snapshot held by handles (so none is freed under it), does not visit instances added
// meanwhile, and skips those that left the prototype meanwhile.
template <typename Visit>
void Visit_Instances(const Ov_Object_Data* prototype, const Visit& visit)
{
    if (!prototype->first_instance)
        return;
    for (const Ov_Object& handle : prototype->Instances()) {
        Ov_Object_Data* instance = handle.Get_Data();
        if (instance->prototype == prototype && !instance->Is_Destroyed())
            visit(instance);
    }
}

bool Is_Inherited_Copy(const Ov_Slot_Data* slot)
{
    return (slot->flags & Ov_SLOT_INHERITED) != 0;
}

// Turns an inherited copy into a private copy of the value it holds. A copy that followed
// its prototype by rule 1 takes rule 2; one given a rule of its own (local or static)
// keeps it, and with it what its instances see.
void Make_Private(Ov_Slot_Data* copy)
{
    if (copy->inherit_rule == 1)
        copy->inherit_rule = 2;
    // The copy now holds a value of its own: what is computed from it stops mirroring the
    // prototype too.
    copy->Forward_Slot_Event(0);
}

// Passes one change of the slot `key` down from the prototype, depth first, with the
// slot-hook reason marked as propagating. An instance whose own slot overrides the key
// answers true and its instances are not visited. An inherited copy is handed to
// take(copy, pass_on), where pass_on() carries the change on to the copy's instances when
// the copy propagates itself (and clears its 0x01 when they all override it), or to all of
// them when a callee removed the copy meanwhile, since they now read through the instance.
// A copy that is local or static passes nothing on: its instances do not see through it
// to the prototype. A copy computed by constraints of its own (an instanced formula whose
// reads are all inherited) keeps what they compute, which the change reaches through the
// slots they read. An instance without a slot of the key passes the change on to its
// instances. The answer is true when every direct instance answered true.
template <typename Take>
bool Pass_Down(Ov_Object_Data* prototype, Ov_Slot_Key key, const Take& take)
{
    Ov_Slot_Hook_Reason_Scope reason(Ov_Slot_Hook_Reason | Ov_REASON_PROPAGATING);
    bool all_overridden = true;
    Visit_Instances(prototype, [&](Ov_Object_Data* instance) {
        Ov_Slot_Data* copy = instance->Find_Own_Slot(key);
        if (copy && !Is_Inherited_Copy(copy))
            return;
        all_overridden = false;
        if (!copy) {
            Pass_Down(instance, key, take);
            return;
        }
        if (copy->constraints)
            return;
        Ov_Slot_Busy busy(copy);
        take(copy, [&] {
            if (!copy->owner)
                Pass_Down(instance, key, take);
            else if ((copy->flags & Ov_SLOT_PROPAGATE) && (copy->inherit_rule == 1 || copy->inherit_rule == 2) &&
                     Pass_Down(instance, key, take))
                copy->flags &= ~Ov_SLOT_PROPAGATE;
        });
    });
    return all_overridden;
}

// Hands every inherited copy of the key below the prototype, depth first, to
// take(instance, copy) with the copy kept busy, and goes on into that instance's instances;
// an instance whose own slot overrides the key stops the walk there.
template <typename Take>
void Visit_Inherited_Copies(Ov_Object_Data* prototype, Ov_Slot_Key key, const Take& take)
{
    Visit_Instances(prototype, [&](Ov_Object_Data* instance) {
        Ov_Slot_Data* copy = instance->Find_Own_Slot(key);
        if (copy && !Is_Inherited_Copy(copy))
            return;
        if (copy) {
            Ov_Slot_Busy busy(copy);
            take(instance, copy);
        }
        Visit_Inherited_Copies(instance, key, take);
    });
}

}  // namespace

// [SECTION] Passing changes down

bool Ov_Object_Data::Propagate_Value(Ov_Slot_Key key, Ov_Constraint* by, const Ov_Value& old_value,
                                     const Ov_Value& new_value)
{
    return Pass_Down(this, key, [&](Ov_Slot_Data* copy, const auto& pass_on) {
        copy->Tell_Changed(by, old_value, new_value);
        pass_on();
        if (!copy->owner)
            return;  // a callee removed the copy
        copy->Queue_Change_Demons();
        copy->value = new_value;
        copy->Call_Slot_Hook();
    });
}

bool Ov_Object_Data::Propagate_Change(Ov_Slot_Key key, Ov_Constraint* by)
{
    return Pass_Down(this, key, [&](Ov_Slot_Data* copy, const auto& pass_on) {
        copy->Tell_Changed(by);
        pass_on();
        if (!copy->owner)
            return;
        copy->Queue_Change_Demons();
        copy->Call_Slot_Hook();
    });
}

bool Ov_Object_Data::Propagate_Payload(Ov_Slot_Key key, const Ov_Value& payload)
{
    return Pass_Down(this, key, [&](Ov_Slot_Data* copy, const auto& pass_on) {
        copy->value = payload;
        pass_on();
    });
}

// [SECTION] Constraints and private copies

void Ov_Object_Data::Propagate_Constraint(Ov_Slot_Key key, Ov_Constraint* constraint, Ov_Slot_Data* prototype_slot)
{
    Ov_Slot_Hook_Reason_Scope reason(Ov_Slot_Hook_Reason | Ov_REASON_PROPAGATING);
    Ov_Slot_Busy prototype_busy(prototype_slot);
    Visit_Instances(this, [&](Ov_Object_Data* instance) {
        Ov_Slot_Data* slot = instance->Find_Own_Slot(key);
        if (!slot) {
            // The new slot mirrors the prototype's value, so that the instance reads what
            // it read before even when the constraint has no version for it.
            slot = instance->Append_New_Slot(key);
            slot->flags = (prototype_slot->flags & Ov_SLOT_COPIED_FLAGS) | Ov_SLOT_PROPAGATE | Ov_SLOT_INHERITED;
            slot->demon_bits = prototype_slot->demon_bits;
            slot->type_check = prototype_slot->type_check;
            slot->inherit_rule = 1;
            slot->value = prototype_slot->value;
        }
        if (!Is_Inherited_Copy(slot))
            return;
        Ov_Slot_Busy busy(slot);
        Ov_Constraint* instanced = constraint->Create(Ov_Slot(prototype_slot), Ov_Slot(slot));
        if (!instanced)
            return;
        if (slot->flags & Ov_SLOT_PROPAGATE) {
            if (slot->inherit_rule == 1)
                instance->Propagate_Constraint(key, instanced, slot);
            else if (slot->inherit_rule == 2)
                instance->Give_Copies(slot);
        }
        slot->Add_Constraint(instanced);
        slot->Invalidate(instanced);
    });
}

void Ov_Object_Data::Give_Copies(Ov_Slot_Data* slot)
{
    // Only this object's own slot stops propagating: a prototype's slot that this object
    // is about to override still owes copies to this object's siblings.
    if (slot->owner == this)
        slot->flags &= ~Ov_SLOT_PROPAGATE;
    // Read once: setting the copies calls out, and the callee may change the slot.
    const Ov_Slot_Key key = slot->key;
    const Ov_Value current = slot->value;
    const std::uint16_t flags = (slot->flags & Ov_SLOT_COPIED_FLAGS) | Ov_SLOT_PROPAGATE;
    const std::uint16_t demon_bits = slot->demon_bits;
    const std::uint16_t type_check = slot->type_check;
    Visit_Instances(this, [&](Ov_Object_Data* instance) {
        if (Ov_Slot_Data* own = instance->Find_Own_Slot(key)) {
            // An inherited copy only mirrored the slot, which stops passing its changes
            // down: it becomes the private copy of what the instance saw, as if it had
            // not been there. (A computed slot follows its own constraint.)
            if (Is_Inherited_Copy(own) && !own->constraints)
                Make_Private(own);
            return;
        }
        Ov_Slot_Data* copy = instance->Append_New_Slot(key);
        copy->inherit_rule = 2;
        copy->flags = flags;
        copy->demon_bits = demon_bits;
        copy->type_check = type_check;
        // The copy keeps the value even of a read-only slot: it is the instance's own
        // record of what it saw, not a program's set.
        copy->Set_Explicitly(current, Ov_SET_READ_ONLY);
    });
}

void Ov_Object_Data::Remove_Inherited_Copies(Ov_Slot_Key key)
{
    Visit_Inherited_Copies(this, key, [](Ov_Object_Data* instance, Ov_Slot_Data* copy) {
        instance->slots.Delete(static_cast<std::uint32_t>(instance->slots.Index_Of_Slot(copy)));
        copy->Tell_Invalidated(nullptr, copy->value);
        copy->Destroy();
    });
}

void Ov_Object_Data::Make_Copies(Ov_Slot_Key key)
{
    Visit_Inherited_Copies(this, key, [](Ov_Object_Data*, Ov_Slot_Data* copy) { Make_Private(copy); });
}

void Ov_Object_Data::Remove_Instanced_Constraints(Ov_Slot_Key key, Ov_Constraint* prototype_constraint)
{
    Visit_Instances(this, [&](Ov_Object_Data* instance) {
        if (Ov_Slot_Data* slot = instance->Find_Own_Slot(key))
            instance->Remove_Constraints_Where(
                slot, [](Ov_Constraint* constraint, Ov_Constraint* given) { return constraint->Get_Prototype() == given; },
                prototype_constraint);
    });
}

void Ov_Object_Data::Remove_Constraints_Where(Ov_Slot_Data* slot, bool (*chosen)(Ov_Constraint*, Ov_Constraint*),
                                              Ov_Constraint* given)
{
    Ov_Slot_Busy busy(slot);
    // Removing a constraint calls out and may remove others, so the list is searched
    // afresh for each constraint removed.
    for (;;) {
        Ov_Constraint* found = nullptr;
        for (Ov_Constraint_Entry* entry = slot->constraints; entry && !found; entry = entry->link_b)
            if (chosen(entry->item, given))
                found = entry->item;
        if (!found || !slot->owner)
            break;
        // The instanced versions go first, while they still know their prototype.
        if (slot->inherit_rule == 1)
            Remove_Instanced_Constraints(slot->key, found);
        slot->Remove_Constraint(slot->Constraint_Entry_Of(found));
    }
    // A slot left with no constraint keeps the last value computed. It stays an inherited
    // copy when that is what the prototypes give it; otherwise the value is its own (the
    // slots its constraints read held other values here than in the prototype).
    if (slot->owner && !slot->constraints && Is_Inherited_Copy(slot)) {
        Ov_Slot_Data* inherited = prototype ? Find_Inherited_Slot(slot->key) : nullptr;
        bool mirrored = inherited && !(inherited->flags & Ov_SLOT_PART) ? slot->value == inherited->value
                                                                      : slot->value == Ov_Missing_Slot_Error_Value;
        if (!mirrored)
            slot->Forward_Slot_Event(0);
    }
}

void Ov_Object_Data::Remove_Own_Constraints(Ov_Slot_Key key)
{
    if (Ov_Slot_Data* slot = Find_Own_Slot(key))
        Remove_Constraints_Where(
            slot, [](Ov_Constraint* constraint, Ov_Constraint*) { return constraint->Get_Prototype() == nullptr; },
            nullptr);
}

// [SECTION] Inherit-rule changes

void Ov_Object_Data::Change_Inherit_Rule(Ov_Slot_Data* slot, int rule)
{
    Ov_Slot_Busy busy(slot);
    const int from = slot->inherit_rule;
    const Ov_Slot_Key key = slot->key;
    if (from != rule) {
        switch (from) {
        case 0:
            if (rule == 3) {
                Remove_Inherited_Copies(key);
            } else {
                if (rule == 2)
                    Make_Copies(key);
                const Ov_Value current = slot->value;
                Propagate_Value(key, nullptr, Ov_Value(), current);
            }
            break;
        case 1:
            if (rule == 2)
                Make_Copies(key);
            else
                Remove_Inherited_Copies(key);
            break;
        case 2:
            Give_Copies(slot);
            break;
        case 3:
            // Instances read the static slot itself; they must read again and get slots
            // of their own.
            slot->Tell_Invalidated(nullptr, slot->value);
            slot->Remove_All_Dependencies();
            break;
        default:
            break;
        }
    }
    slot->inherit_rule = rule;
    // Instances that read the slot through the chain, and the copies they make from now
    // on, must be reached by its changes. Below a local or static slot no copy follows
    // it: a walk must not pass its value on to copies that hold what the instances see.
    if ((rule == 1 || rule == 2) && first_instance)
        slot->flags |= Ov_SLOT_PROPAGATE;
    else if (rule == 0 || rule == 3)
        slot->flags &= ~Ov_SLOT_PROPAGATE;
}

// [SECTION] Removing and disinheriting slots

void Ov_Object_Data::Remove_Slot(Ov_Slot_Key key)
{
    Ov_Slot_Data* slot = Find_Own_Slot(key);
    if (!slot)
        return;
    Ov_Object self = Ov_Object::Of(this);  // alive whatever the dependents do
    Ov_Slot_Busy busy(slot);
    slot->Tell_Invalidated(nullptr, slot->value);
    // The dependents may have changed the list, or removed the slot themselves.
    std::int32_t index = slots.Index_Of_Slot(slot);
    if (index < 0)
        return;
    slots.Delete(static_cast<std::uint32_t>(index));
    if (slot->flags & Ov_SLOT_PART)
        return;  // the part stays a part
    // The instances below now see what this object's prototypes give, and their
    // inherited copies must hold that: the prototypes' value, nothing for a local slot
    // (which the instances never saw either), or no copy at all below a static slot.
    const Ov_Value seen = slot->inherit_rule == 0 ? Ov_Missing_Slot_Error_Value : slot->value;
    Ov_Slot_Data* inherited = prototype ? Find_Inherited_Slot(key) : nullptr;
    if (!inherited) {
        if (seen.Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG)
            Propagate_Value(key, nullptr, seen, Ov_Missing_Slot_Error_Value);
        slot->Destroy();
        return;
    }
    if (inherited->inherit_rule == 1 || inherited->inherit_rule == 2)
        inherited->flags |= Ov_SLOT_PROPAGATE;
    if (inherited->inherit_rule == 3 && slot->inherit_rule != 2) {
        Remove_Inherited_Copies(key);
    } else if (slot->inherit_rule != 0 && (slot->inherit_rule == 2 || inherited->inherit_rule == 2)) {
        Give_Copies(slot);  // the instances keep the value they saw
    } else if (slot->inherit_rule != 3 && seen != inherited->value) {
        // The prototype's mark stays: its other instances may hold copies that follow it,
        // even when every instance below this object overrides the slot.
        const Ov_Value old_value = seen;
        const Ov_Value new_value = inherited->value;
        Ov_Slot_Busy inherited_busy(inherited);
        Propagate_Value(key, nullptr, old_value, new_value);
    }
    slot->Destroy();
    // The slots looked at above may have gone while the instances were told.
    if (Is_Destroyed() || !prototype)
        return;
    inherited = Find_Inherited_Slot(key);
    if (inherited && (inherited->demon_bits & prototype->demon_mask))
        Get_Slot(key)->Queue_Change_Demons();
}

void Ov_Object_Data::Disinherit_Slot(Ov_Slot_Key key)
{
    if (key == Ov_OWNER)
        return;
    if (Ov_Slot_Data* slot = Find_Own_Slot(key)) {
        Ov_Slot_Busy busy(slot);
        const bool inherited_copy = Is_Inherited_Copy(slot);
        // The constraints instanced from the prototype's go with the inheritance (their
        // versions below first), before the missing value is passed down: the copies
        // below that they computed are then copies that take it.
        Remove_Constraints_Where(
            slot, [](Ov_Constraint* constraint, Ov_Constraint*) { return constraint->Get_Prototype() != nullptr; },
            nullptr);
        if (!slot->owner || !inherited_copy)
            return;
        // The slot holds a value of its own from now on, and so does what is computed
        // from it. A constraint of its own that is left (one no longer instanced from
        // the prototype's) goes on computing it.
        slot->Forward_Slot_Event(0);
        if (!slot->constraints && slot->value.Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG) {
            const Ov_Value old_value = slot->value;
            if (Propagate_Value(key, nullptr, old_value, Ov_Missing_Slot_Error_Value))
                slot->flags &= ~Ov_SLOT_PROPAGATE;
            slot->Tell_Changed(nullptr, old_value, Ov_Missing_Slot_Error_Value);
            slot->Queue_Change_Demons();
            slot->value = Ov_Missing_Slot_Error_Value;
        }
        return;
    }
    Ov_Slot_Data* inherited = prototype ? Find_Inherited_Slot(key) : nullptr;
    if (!inherited)
        return;
    Ov_Slot_Busy inherited_busy(inherited);
    const bool propagated = (inherited->flags & Ov_SLOT_PROPAGATE) != 0;
    const Ov_Value old_value = inherited->value;
    Ov_Slot_Data* slot = Append_New_Slot(key);
    slot->flags = 0;
    Ov_Slot_Busy busy(slot);
    if (propagated && !Propagate_Value(key, nullptr, old_value, Ov_Missing_Slot_Error_Value))
        slot->flags |= Ov_SLOT_PROPAGATE;
    // This object and its instances read a static slot itself, not a copy of it: its
    // readers must read again, and those of this family then find the missing value.
    if (inherited->inherit_rule == 3 && inherited_busy.Slot_Lives())
        inherited->Tell_Invalidated(nullptr, inherited->value);
}
