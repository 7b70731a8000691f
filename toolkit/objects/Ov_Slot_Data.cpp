#include "objects/Ov_Slot_Data.h"

#include "objects/Explicit_Set.h"
#include "objects/Ov_Constraint.h"
#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Hooks.h"

// Index of sections:
//   [SECTION] Records, pools and walks
//   [SECTION] Setting
//   [SECTION] Invalidation and validation
//   [SECTION] Constraints and dependents
//   [SECTION] Notifications and demons
//   [SECTION] Destruction

// [SECTION] Records, pools and walks

constinit Ov_Slot_Data Ov_Missing_Slot(Ov_MISSING_SLOT_ERROR_TAG);
constinit const Ov_Value Ov_Missing_Slot_Error_Value(0, Ov_MISSING_SLOT_ERROR_TAG);
constinit const Ov_Value Ov_Get_On_Null_Object_Error_Value(0, Ov_GET_ON_NULL_OBJECT_ERROR_TAG);

namespace {

// A walk over a slot's constraint or dependency list (both chained through link_b) that
// calls out: the constraint called may remove entries of the list, the next one to visit
// included. Every walk in progress is registered, and unlinking an entry moves each walk
// that was about to visit it on to its successor, so a walk never reaches an entry that
// went back to the pool. Entries added meanwhile go to the head and are not visited.
class Entry_Walk {
public:
    explicit Entry_Walk(Ov_Constraint_Entry* first) : next(first), outer(innermost) { innermost = this; }
    ~Entry_Walk() { innermost = outer; }
    Entry_Walk(const Entry_Walk&) = delete;
    Entry_Walk& operator=(const Entry_Walk&) = delete;

    // The entry to visit now, or null at the end; the walk moves past it.
    Ov_Constraint_Entry* Take()
    {
        Ov_Constraint_Entry* entry = next;
        if (entry)
            next = entry->link_b;
        return entry;
    }
    // The entry the walk will visit next.
    Ov_Constraint_Entry* Peek() const { return next; }

    // Called before an entry leaves its list, while its link_b still names its successor.
    static void Entry_Unlinked(const Ov_Constraint_Entry* entry)
    {
        for (Entry_Walk* walk = innermost; walk; walk = walk->outer)
            if (walk->next == entry)
                walk->next = entry->link_b;
    }

private:
    Ov_Constraint_Entry* next;
    Entry_Walk* outer;
    static inline Entry_Walk* innermost = nullptr;
};

Ov_Constraint_Entry* New_Entry(Ov_Constraint* item)
{
    Ov_Constraint_Entry* entry = Ov_Pool_Of<Ov_Constraint_Entry>().New<Ov_Constraint_Entry>();
    entry->item = item;
    return entry;
}

// The back link of a dependency entry whose predecessor has not been looked up yet. A new
// dependent goes to the head of the list without writing the entry it pushes down: that
// entry belongs to another dependent, made long before, and is mostly out of the caches
// by then, so the write cost a miss for every dependency added to a slot read by many
// formulas. The list is mended when an entry with an unknown predecessor leaves it. Never
// dereferenced; an entry off the list has a null back link.
Ov_Constraint_Entry Unknown_Previous_Record;
Ov_Constraint_Entry* const Unknown_Previous = &Unknown_Previous_Record;

// Gives back links to the entries of the dependency list that lack them.
void Find_Unknown_Previous_Links(Ov_Constraint_Entry* head)
{
    // Only entries that were pushed down from the head lack their back link, so they
    // follow the head one after another, and the first entry that has one ends them.
    // Every entry is looked up once for each time it was pushed down: the walks cost no
    // more than the writes the pushes left out.
    Ov_Constraint_Entry* previous = head;
    for (Ov_Constraint_Entry* entry = previous->link_b; entry && entry->link_a == Unknown_Previous;
         entry = entry->link_b) {
        entry->link_a = previous;
        previous = entry;
    }
}

}  // namespace

Ov_Slot_Data::Ov_Slot_Data(Ov_Object_Data* owner, Ov_Slot_Key key)
    : value(0, Ov_MISSING_SLOT_ERROR_TAG),
      owner(owner),
      key(key),
      demon_bits(owner ? owner->default_demon_bits : 0),
      inherit_rule(owner ? owner->default_inherit_rule : 0)
{
}

Ov_Slot_Data* Ov_Slot_Data::New(Ov_Object_Data* owner, Ov_Slot_Key key)
{
    return Ov_Pool_Of<Ov_Slot_Data>().New<Ov_Slot_Data>(owner, key);
}

void Ov_Slot_Data::Slot_Error(const char* message) const
{
    Ov_Slot_Error(message, Ov_Object::Of(owner), key);
}

void Ov_Slot_Data::Call_Installed_Slot_Hook()
{
    if (Ov_Slot_Hook_Watched.Wants(Ov_Slot_Hook, owner, key))
        Ov_Slot_Hook(Ov_Slot(this), Ov_Slot_Hook_Reason);
}

// [SECTION] Setting

bool Ov_Slot_Data::Set_Plainly_Calling_Out_Uncounted(std::uintptr_t payload, Ov_ID_Tag tag, int hook_reason)
{
    return Set_Plainly_Calling_Out(Ov_Value(static_cast<std::intptr_t>(payload), tag), hook_reason);
}

bool Ov_Slot_Data::Set_Plainly_Calling_Out(const Ov_Value& new_value, int hook_reason)
{
    Ov_Slot_Busy busy(this);
    if (new_value != value) {
        Queue_Change_Demons();
        value = new_value;
    }
    if (Ov_Slot_Hook) {
        Ov_Slot_Hook_Reason_Scope reason(hook_reason);
        Call_Installed_Slot_Hook();
    }
    return busy.Slot_Lives();
}

bool Ov_Slot_Data::Set_Explicitly(const Ov_Value& new_value, int set_flags)
{
    if (Takes_Plain_Set())
        return Set_Plainly(new_value, Ov_Slot_Hook_Reason);  // the commonest set
    // Whatever the set is handed may be changed by the callees below: keep a copy.
    bool lives;
    {
        Ov_Slot_Busy busy(this);
        Ov_Value incoming = new_value;
        Explicit_Set marker(set_flags);
        if ((flags & Ov_SLOT_READ_ONLY) && !(set_flags & Ov_SET_READ_ONLY))
            Slot_Error("** Slot is Read Only.");
        if (constraints)
            Offer_To_Constraints(&marker);
        if (flags & Ov_SLOT_INHERITED) {
            flags &= ~Ov_SLOT_INHERITED;
            Send_Slot_Event(0);
        }
        bool changed = incoming != value || (flags & Ov_SLOT_INVALID);
        if (changed) {
            flags |= Ov_SLOT_INVALID;
            Run_Type_Check(incoming);
        }
        if ((flags & Ov_SLOT_PROPAGATE) && owner && owner->Propagate_Value(key, &marker, value, incoming))
            flags &= ~Ov_SLOT_PROPAGATE;
        if (dependencies)
            Tell_Changed(&marker, value, incoming);
        if (changed)
            Queue_Change_Demons();
        value = std::move(incoming);
        flags &= ~Ov_SLOT_INVALID;
        Call_Slot_Hook();
        lives = busy.Slot_Lives();
    }
    return lives;
}

bool Ov_Slot_Data::Store_Computed(const Ov_Value& new_value, Ov_Constraint* by)
{
    bool lives;
    {
        Ov_Slot_Busy busy(this);
        Ov_Value incoming = new_value;
        bool changed = incoming != value || (flags & Ov_SLOT_INVALID);
        if (changed) {
            flags |= Ov_SLOT_INVALID;
            if (incoming.Get_Tag() != Ov_ZERO_TAG)
                Run_Type_Check(incoming);
        }
        if ((flags & Ov_SLOT_PROPAGATE) && owner && owner->Propagate_Value(key, by, value, incoming))
            flags &= ~Ov_SLOT_PROPAGATE;
        if (dependencies)
            Tell_Changed(by, value, incoming);
        if (changed) {
            Queue_Change_Demons();
            value = std::move(incoming);
        }
        flags &= ~Ov_SLOT_INVALID;
        lives = busy.Slot_Lives();
    }
    return lives;
}

void Ov_Slot_Data::Run_Type_Check(const Ov_Value& new_value)
{
    if (!type_check || !owner || !owner->demon_set)
        return;
    Ov_Type_Check check = owner->demon_set->Type_Check_At(type_check);
    if (!check)
        return;
    if (const char* message = check(new_value))
        Slot_Error(message);
}

void Ov_Slot_Data::Note_Changed(Ov_Constraint* by)
{
    Ov_Slot_Busy busy(this);
    Ov_Slot_Hook_Reason_Scope reason(Ov_REASON_CHANGED_IN_PLACE);
    flags |= Ov_SLOT_INVALID;
    Tell_Changed(by);
    if ((flags & Ov_SLOT_PROPAGATE) && inherit_rule != 2 && owner && owner->Propagate_Change(key, by))
        flags &= ~Ov_SLOT_PROPAGATE;
    Queue_Change_Demons();
    flags &= ~Ov_SLOT_INVALID;
    Call_Slot_Hook();
}

void Ov_Slot_Data::Make_Unshared()
{
    if (Ov_Is_Reference_Counted(value.Get_Tag()) && value.Get_Payload()) {
        Ov_Wrapper* shared = value.Payload_Wrapper();
        // Unshared_Copy gives up the slot's reference when it makes a copy, and hands the
        // copy over with a reference of its own.
        Ov_Wrapper* own = shared->Unshared_Copy();
        if (own != shared) {
            Ov_Overwrite_Value(value, reinterpret_cast<std::uintptr_t>(own), value.Get_Tag());
            if ((flags & Ov_SLOT_PROPAGATE) && owner && owner->Propagate_Payload(key, value))
                flags &= ~Ov_SLOT_PROPAGATE;
        }
    }
    flags &= ~Ov_SLOT_INHERITED;
}

// [SECTION] Invalidation and validation

// Flattened: the queueing of the invalidate demons, which every invalidation of a formula's
// slot makes, then runs in line with the few registers it needs here (-2 % instructions an
// update of a formula chain), instead of in a call that saves six.
[[gnu::flatten]] void Ov_Slot_Data::Invalidate(Ov_Constraint* by)
{
    Ov_Constraint_Entry* entry = Constraint_Entry_Of(by);
    if (Invalidation_Changes_Nothing(entry)) {
        // Invalid already and its constraint first to be asked: nothing would change. The
        // commonest invalidation of all, as every slot a formula chain recomputes tells
        // the next formula along.
        return;
    }
    Ov_Slot_Busy busy(this);
    if (flags & Ov_SLOT_INVALIDATING) {
        // An invalidation in progress: the latest constraint goes right behind the one
        // that started it, so that the first still decides.
        if (entry)
            Insert_To_Validate_Second(entry);
        return;
    }
    flags |= Ov_SLOT_INVALIDATING;
    if (entry) {
        Take_Off_To_Validate(entry);
        Push_To_Validate(entry);
    }
    if (!(flags & (Ov_SLOT_INVALID | Ov_SLOT_VALIDATING))) {
        Queue_Invalidate_Demons();
        flags |= Ov_SLOT_INVALID;
        Tell_Invalidated(by, value);
    }
    flags &= ~Ov_SLOT_INVALIDATING;
}

bool Ov_Slot_Data::Validate()
{
    bool lives;
    {
        Ov_Slot_Busy busy(this);
        Ov_Slot_Hook_Reason_Scope reason(Ov_REASON_VALIDATED);
        if (flags & Ov_SLOT_INVALID) {
            std::uint16_t outer_validating = flags & Ov_SLOT_VALIDATING;
            flags = static_cast<std::uint16_t>((flags & ~Ov_SLOT_INVALID) | Ov_SLOT_VALIDATING);
            // The constraint that invalidated the slot last is asked first; the first that
            // supplies a value decides.
            while (Ov_Constraint_Entry* entry = Pop_To_Validate()) {
                Ov_Constraint* constraint = entry->item;
                Ov_Value computed;
                bool changed_in_place = false;
                Entry_Walk watch(entry);  // tells whether the entry is removed meanwhile
                if (!constraint->Get(Ov_Slot(this), computed, changed_in_place))
                    continue;
                if (changed_in_place) {
                    if ((flags & Ov_SLOT_PROPAGATE) && owner && owner->Propagate_Change(key, constraint))
                        flags &= ~Ov_SLOT_PROPAGATE;
                    Tell_Changed(constraint);
                    Queue_Change_Demons();
                } else {
                    bool differs = computed != value;
                    if (differs && type_check && computed.Get_Tag() != Ov_ZERO_TAG)
                        Run_Type_Check(computed);
                    if ((flags & Ov_SLOT_PROPAGATE) && owner && owner->Propagate_Value(key, constraint, value, computed))
                        flags &= ~Ov_SLOT_PROPAGATE;
                    if (dependencies)
                        Tell_Changed(constraint, value, computed);
                    if (differs) {
                        if (owner)
                            Queue_Change_Demons();
                        value = std::move(computed);
                    }
                }
                if (watch.Peek() == entry)
                    Take_Off_To_Validate(entry);
                Call_Slot_Hook();
                break;
            }
            // Put back rather than clear: an outer validation of this slot is still running.
            flags = static_cast<std::uint16_t>((flags & ~Ov_SLOT_VALIDATING) | outer_validating);
        }
        if (to_validate && !(flags & Ov_SLOT_VALIDATING)) {
            // The constraints passed over bring their own state up to date; what they
            // answer is thrown away.
            flags |= Ov_SLOT_VALIDATING;
            while (Ov_Constraint_Entry* entry = Pop_To_Validate()) {
                Ov_Value scratch;
                bool changed_in_place = false;
                entry->item->Get(Ov_Slot(this), scratch, changed_in_place);
            }
            flags &= ~Ov_SLOT_VALIDATING;
        }
        lives = busy.Slot_Lives();
    }
    return lives;
}

// [SECTION] Constraints and dependents

Ov_Constraint_Entry* Ov_Slot_Data::Add_Constraint(Ov_Constraint* constraint)
{
    if (!constraint)
        Slot_Error("** NULL constraint added to slot.\n");
    if (constraints)
        Offer_To_Constraints(constraint);
    Ov_Constraint* stored = constraint->Constraint_Added(Ov_Slot(this));
    if (!stored)
        return nullptr;
    // A constraint that keeps its entry in its own record (a formula) is read through it
    // when the slot is validated or invalidated, so entry and constraint share its lines.
    // Such a constraint computes one slot: leaving either of two, it would be freed while
    // the other still held it.
    Ov_Constraint_Entry* entry = stored->Kept_Constraint_Entry();
    if (entry && entry->item)
        Slot_Error("** Constraint that computes a slot already added to another slot.\n");
    if (entry) {
        entry->item = stored;
        entry->kept_by_item = true;
    } else {
        entry = New_Entry(stored);
    }
    entry->link_b = constraints;
    constraints = entry;
    Push_To_Validate(entry);
    return entry;
}

void Ov_Slot_Data::Offer_To_Constraints(Ov_Constraint* arriving)
{
    // Removing a constraint may remove others (a formula dropping its own); the walk
    // moves past every entry that leaves the list.
    Entry_Walk walk(constraints);
    while (Ov_Constraint_Entry* entry = walk.Take())
        if (entry->item->Is_Overridden_By(Ov_Slot(this), arriving))
            Remove_Constraint(entry);
}

void Ov_Slot_Data::Remove_Constraint(Ov_Constraint_Entry* entry)
{
    if (!entry)
        return;
    Take_Off_To_Validate(entry);
    Unlink_Constraint(entry);
    Ov_Constraint* constraint = entry->item;
    // A kept entry is cleared before the constraint hears of its removal and perhaps deletes
    // itself with the entry; a formula whose deletion waits for the end of its evaluation is
    // then on no list.
    if (entry->kept_by_item)
        entry->item = nullptr;
    else
        Ov_Pool_Of<Ov_Constraint_Entry>().Delete(entry);
    constraint->Removed(Ov_Slot(this));
}

Ov_Constraint_Entry* Ov_Slot_Data::Add_Dependency(Ov_Constraint* constraint, Ov_Constraint_Entry* kept)
{
    if (!constraint)
        Slot_Error("** NULL dependency added to slot.\n");
    Ov_Constraint* stored = constraint->Dependency_Added(Ov_Slot(this));
    if (!stored)
        return nullptr;
    Ov_Constraint_Entry* entry = kept;
    if (entry) {
        entry->item = stored;
        entry->kept_by_item = true;
    } else {
        entry = New_Entry(stored);
    }
    entry->link_a = Unknown_Previous;
    entry->link_b = dependencies;
    dependencies = entry;
    if (!(flags & Ov_SLOT_INHERITED))
        stored->Slot_Event(0, Ov_Slot(this));
    return entry;
}

void Ov_Slot_Data::Remove_Dependency(Ov_Constraint_Entry* entry)
{
    if (!entry)
        return;
    Unlink_Dependency(entry);
    Ov_Constraint* dependent = entry->item;
    // An entry the dependent keeps is its own to free, perhaps as soon as it is told.
    bool kept = entry->kept_by_item;
    // The dependent is told while the entry, off the list, is not yet back in its pool: one
    // that reads the slot at several places finds the entry that went by its being unlinked.
    dependent->Dependency_Removed(Ov_Slot(this));
    if (!kept)
        Ov_Pool_Of<Ov_Constraint_Entry>().Delete(entry);
}

void Ov_Slot_Data::Remove_All_Dependencies()
{
    while (dependencies)
        Remove_Dependency(dependencies);
}

Ov_Constraint_Entry* Ov_Slot_Data::Constraint_Entry_Of(const Ov_Constraint* constraint) const
{
    for (Ov_Constraint_Entry* entry = constraints; entry; entry = entry->link_b)
        if (entry->item == constraint)
            return entry;
    return nullptr;
}

void Ov_Slot_Data::Unlink_Constraint(Ov_Constraint_Entry* entry)
{
    Entry_Walk::Entry_Unlinked(entry);
    for (Ov_Constraint_Entry** link = &constraints; *link; link = &(*link)->link_b) {
        if (*link == entry) {
            *link = entry->link_b;
            break;
        }
    }
    entry->link_b = nullptr;
}

void Ov_Slot_Data::Unlink_Dependency(Ov_Constraint_Entry* entry)
{
    Entry_Walk::Entry_Unlinked(entry);
    if (entry == dependencies) {
        dependencies = entry->link_b;
        if (dependencies)
            dependencies->link_a = Unknown_Previous;  // a head has none; never the freed entry
    } else {
        if (entry->link_a == Unknown_Previous)
            Find_Unknown_Previous_Links(dependencies);
        entry->link_a->link_b = entry->link_b;
        if (entry->link_b)
            entry->link_b->link_a = entry->link_a;
    }
    entry->link_a = entry->link_b = nullptr;
}

void Ov_Slot_Data::Push_To_Validate(Ov_Constraint_Entry* entry)
{
    entry->link_a = to_validate;
    entry->awaiting_validation = true;
    to_validate = entry;
}

void Ov_Slot_Data::Insert_To_Validate_Second(Ov_Constraint_Entry* entry)
{
    Take_Off_To_Validate(entry);
    if (!to_validate) {
        Push_To_Validate(entry);
        return;
    }
    entry->link_a = to_validate->link_a;
    entry->awaiting_validation = true;
    to_validate->link_a = entry;
}

void Ov_Slot_Data::Take_Off_To_Validate(Ov_Constraint_Entry* entry)
{
    if (!entry->awaiting_validation)
        return;
    for (Ov_Constraint_Entry** link = &to_validate; *link; link = &(*link)->link_a) {
        if (*link == entry) {
            *link = entry->link_a;
            break;
        }
    }
    entry->link_a = nullptr;
    entry->awaiting_validation = false;
}

Ov_Constraint_Entry* Ov_Slot_Data::Pop_To_Validate()
{
    Ov_Constraint_Entry* entry = to_validate;
    if (entry) {
        to_validate = entry->link_a;
        entry->link_a = nullptr;
        entry->awaiting_validation = false;
    }
    return entry;
}

// [SECTION] Notifications and demons
//
// A dependent told of a change may remove itself or other dependents (a formula dropping
// dependencies it no longer reads); each walk moves past entries unlinked meanwhile.

void Ov_Slot_Data::Tell_Invalidated(Ov_Constraint* by, const Ov_Value& about)
{
    Entry_Walk walk(dependencies);
    while (Ov_Constraint_Entry* entry = walk.Take())
        entry->item->Invalidated(Ov_Slot(this), by, about);
}

void Ov_Slot_Data::Tell_Changed(Ov_Constraint* by)
{
    Entry_Walk walk(dependencies);
    while (Ov_Constraint_Entry* entry = walk.Take())
        entry->item->Changed(Ov_Slot(this), by);
}

void Ov_Slot_Data::Tell_Changed(Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value)
{
    Entry_Walk walk(dependencies);
    while (Ov_Constraint_Entry* entry = walk.Take())
        entry->item->Changed(Ov_Slot(this), by, old_value, new_value);
}

void Ov_Slot_Data::Send_Slot_Event(int event)
{
    Entry_Walk walk(dependencies);
    while (Ov_Constraint_Entry* entry = walk.Take())
        entry->item->Slot_Event(event, Ov_Slot(this));
}

void Ov_Slot_Data::Forward_Slot_Event(int event)
{
    if (event == 0 && (flags & Ov_SLOT_INHERITED)) {
        flags &= ~Ov_SLOT_INHERITED;
        Send_Slot_Event(0);
    }
}

void Ov_Slot_Data::Queue_Watching_Demons(const Ov_Slot_Demon_List& list)
{
    Ov_Object_Data* object = owner;
    for (int i = 0; i < list.count; ++i) {
        const Ov_Slot_Demon_Entry& demon = list.entries[i];
        if (!(demon.bit & demon_bits) || (queued_demon_bits & demon.bit))
            continue;
        if (demon.once_per_object && (object->activity & demon.bit & Ov_QUEUED_DEMON_BITS))
            continue;
        // The bits record only what is really queued, so a demon the queue refused (none,
        // or a queue shut down) does not block the slot's later changes.
        if (object->queue.Enqueue(demon.procedure, demon.bit, this)) {
            queued_demon_bits |= demon.bit;
            object->activity |= demon.bit & Ov_QUEUED_DEMON_BITS;
        }
    }
}

// [SECTION] Destruction

void Ov_Slot_Data::Destroy()
{
    {
        Ov_Slot_Hook_Reason_Scope reason(Ov_REASON_DESTROYED);
        Call_Slot_Hook();
    }
    if (queued_demon_bits && owner)
        owner->queue.Remove_Slot(this);
    owner = nullptr;
    if (busy & Ov_SLOT_BUSY_COUNT) {
        busy |= Ov_SLOT_DESTROY_PENDING;
        return;
    }
    Finish_Destroy();
}

void Ov_Slot_Data::Finish_Destroy()
{
    // Marked busy so that a callee that destroys the slot again only marks it.
    busy |= Ov_SLOT_DESTROY_PENDING;
    ++busy;
    Remove_All_Dependencies();
    while (constraints)
        Remove_Constraint(constraints);
    Ov_Pool_Of<Ov_Slot_Data>().Delete(this);
}
