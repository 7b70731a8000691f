#pragma once

// Ov_Slot_Data: one slot record of an object, and the value protocol of a slot: explicit
// sets, values stored by constraints, invalidation, validation on demand, in-place change
// notes, attaching and detaching constraints and dependents, and destruction.
//
// Evaluation is lazy and pulled: an invalidated slot is only marked and passes the
// invalidation on to its dependents; it is brought up to date when it is read or when its
// validate demon runs.
//
// Lists of a slot, all newest first and made of Ov_Constraint_Entry records from a pool (or,
// for a dependent that keeps its entries in records of its own, from that dependent):
//   constraints   the constraints that compute the slot (through link_b), each entry from
//                 the pool or kept in the constraint's own record (a formula's);
//   to-validate   those of them that invalidated it and have not been asked since
//                 (threaded through link_a of the same entries);
//   dependencies  the constraints that read the slot (link_a previous, link_b next). An
//                 entry pushed down from the head keeps a mark for its previous until one
//                 is needed: the push writes nothing but the new entry.
//
// Every operation that calls out (to constraints, dependents, type checks) keeps the
// record alive until it returns: a slot destroyed meanwhile is freed when the outermost
// such operation ends.

#include <cstdint>
#include <new>

#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"

class Ov_Constraint;
class Ov_Object_Data;
struct Ov_Slot_Demon_List;

// Slot flags.
inline constexpr std::uint16_t Ov_SLOT_PROPAGATE = 0x01;     // instances hold copies that follow it
inline constexpr std::uint16_t Ov_SLOT_INHERITED = 0x02;     // mirrors the inherited value
inline constexpr std::uint16_t Ov_SLOT_INVALID = 0x04;       // invalidated, or a change is being made
inline constexpr std::uint16_t Ov_SLOT_VALIDATING = 0x08;    // re-entrance guard of validation
inline constexpr std::uint16_t Ov_SLOT_INVALIDATING = 0x10;  // re-entrance guard of invalidation
inline constexpr std::uint16_t Ov_SLOT_PART = 0x20;          // the part slot of a part
inline constexpr std::uint16_t Ov_SLOT_READ_ONLY = 0x40;
inline constexpr std::uint16_t Ov_SLOT_KEPT = 0x80;          // carried over to copies; never tested
// The flags a slot passes on when it is copied to an instance or a copy.
inline constexpr std::uint16_t Ov_SLOT_COPIED_FLAGS = Ov_SLOT_PART | Ov_SLOT_READ_ONLY | Ov_SLOT_KEPT;

// The mark of a slot destroyed while busy, in its busy word, and the count of operations.
inline constexpr std::uint16_t Ov_SLOT_DESTROY_PENDING = 0x8000;
inline constexpr std::uint16_t Ov_SLOT_BUSY_COUNT = 0x7FFF;

// Explicit-set flags (the flags of Ov_Object::Set and Add as they reach a slot).
inline constexpr int Ov_SET_MAY_CREATE = 0x1;          // Add: the slot may be created
inline constexpr int Ov_SET_MAY_EXIST = 0x8;           // Set: the slot may already exist
inline constexpr int Ov_SET_READ_ONLY = 0x10;          // set even a read-only slot
inline constexpr int Ov_SET_KEEP_CONSTRAINTS = 0x10000;  // the set does not override formulas

// One constraint or dependent on a slot's lists.
struct Ov_Constraint_Entry {
    Ov_Constraint* item = nullptr;
    Ov_Constraint_Entry* link_a = nullptr;  // to-validate next; dependency previous (or not looked up yet)
    Ov_Constraint_Entry* link_b = nullptr;  // constraint next; dependency next
    bool awaiting_validation = false;       // on the to-validate list
    // The item holds the entry in a record of its own (a formula's dependency node, or the
    // formula itself on its constraint list), so the slot links and unlinks it but never
    // gives it back to the pool.
    bool kept_by_item = false;
};

class Ov_Slot_Data {
public:
    // The missing slot's form: no owner, key 0, the error tag given with a null payload.
    constexpr explicit Ov_Slot_Data(Ov_ID_Tag error_tag) : value(0, error_tag) {}
    // A new slot of the object holding Missing_Slot_Error, with the object's default demon
    // bits and inherit rule (none for a null object).
    Ov_Slot_Data(Ov_Object_Data* owner, Ov_Slot_Key key);
    Ov_Slot_Data(const Ov_Slot_Data&) = delete;
    Ov_Slot_Data& operator=(const Ov_Slot_Data&) = delete;
    ~Ov_Slot_Data() = default;

    // Slot records come from a pool and go back to it.
    static Ov_Slot_Data* New(Ov_Object_Data* owner, Ov_Slot_Key key);

    // [SECTION] The protocol. Operations that call out answer whether the slot still exists.

    // Sets the value on behalf of a program's set with the set's flags: offers the set to
    // the constraints, runs the type check, passes the value down to instances, tells the
    // dependents, queues the change demons and calls the slot hook.
    bool Set_Explicitly(const Ov_Value& new_value, int set_flags);
    // Whether a set needs nothing but storing the value: no constraint to offer it to, no
    // dependent to tell, no type check, and the slot neither read-only, a mirror of an
    // inherited value, invalid, passing its value down to instances, nor marked with any of
    // the `excluded` flags. (Each pair of fields is tested in one test.)
    bool Takes_Plain_Set(std::uint16_t excluded = 0) const
    {
        constexpr std::uint16_t Involved = Ov_SLOT_READ_ONLY | Ov_SLOT_INHERITED | Ov_SLOT_INVALID | Ov_SLOT_PROPAGATE;
        return !((flags & (Involved | excluded)) | type_check) &&
               !(reinterpret_cast<std::uintptr_t>(constraints) | reinterpret_cast<std::uintptr_t>(dependencies));
    }
    // Set_Explicitly of a slot that takes a plain set: stores the value, queues the change
    // demons when it differs, and calls the slot hook with the reason given. Inline, for
    // the commonest set of the program (defined in Ov_Object_Data.h, which knows the
    // owner's demons).
    inline bool Set_Plainly(const Ov_Value& new_value, int hook_reason);
    // Set_Plainly of a slot whose owner carries no mark of Ov_Mark_Hook_Watched (as
    // Ov_Object_Data::Plain_Set_Slot finds them): only its key can make the hook want it.
    inline bool Set_Plainly_In_Unmarked_Object(const Ov_Value& new_value, int hook_reason);
    // Stores a value computed by `by`; no slot hook.
    bool Store_Computed(const Ov_Value& new_value, Ov_Constraint* by);
    // Marks the slot invalid on behalf of `by` and tells the dependents.
    void Invalidate(Ov_Constraint* by);
    // Whether Invalidate on behalf of the constraint whose entry (on the constraint list, or
    // null for none) is given would change nothing: the slot is invalid already or being
    // validated, no invalidation of it is under way, and that constraint is first to be asked.
    bool Invalidation_Changes_Nothing(const Ov_Constraint_Entry* entry) const
    {
        return !(flags & Ov_SLOT_INVALIDATING) && (flags & (Ov_SLOT_INVALID | Ov_SLOT_VALIDATING)) &&
               (!entry || entry == to_validate);
    }
    // Brings the slot up to date; false when the slot was destroyed meanwhile and is gone.
    bool Validate();
    // Whether reading the slot must validate it first.
    bool Needs_Validation() const { return (flags & Ov_SLOT_INVALID) || to_validate; }
    // Announces a change made in place.
    void Note_Changed(Ov_Constraint* by);
    Ov_Constraint_Entry* Add_Constraint(Ov_Constraint* constraint);
    void Remove_Constraint(Ov_Constraint_Entry* entry);
    // Adds a dependent at the head of the list: in a new entry from the pool, or in `kept`,
    // an entry the dependent keeps in a record of its own and frees itself.
    Ov_Constraint_Entry* Add_Dependency(Ov_Constraint* constraint, Ov_Constraint_Entry* kept = nullptr);
    void Remove_Dependency(Ov_Constraint_Entry* entry);
    void Make_Unshared();
    // Sends slot event `event` to every dependent.
    void Send_Slot_Event(int event);
    // Clears the inherited mark and passes event 0 on to the dependents.
    void Forward_Slot_Event(int event);
    // Removes the slot: slot hook (reason 4), queued demons, owner; then, unless an
    // operation on it is still running, its dependents and constraints are told and the
    // record goes back to its pool.
    void Destroy();

    // [SECTION] Pieces used by the object records.

    // Every dependent is told: the slot was invalidated / changed in place / got a value.
    void Tell_Invalidated(Ov_Constraint* by, const Ov_Value& about);
    void Tell_Changed(Ov_Constraint* by);
    void Tell_Changed(Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value);
    // Detaches every dependent (each told Dependency_Removed).
    void Remove_All_Dependencies();
    // Queues the change demons or the invalidate demons that watch this slot (inline, in
    // Ov_Object_Data.h: most objects' sets have none to queue).
    inline void Queue_Change_Demons();
    inline void Queue_Invalidate_Demons();
    // The entry of the constraint on the constraint list, or null.
    Ov_Constraint_Entry* Constraint_Entry_Of(const Ov_Constraint* constraint) const;
    // Whether the slot hook is to hear of a change of this slot.
    bool Hook_Wants() const { return Ov_Slot_Hook && Ov_Slot_Hook_Watched.Wants(Ov_Slot_Hook, owner, key); }
    // Hook_Wants for a slot of an unmarked object: false when the hook surely does not want it.
    bool Hook_May_Want_Key() const { return Ov_Slot_Hook_Watched.May_Want_Key(Ov_Slot_Hook, key); }
    // Calls the slot hook with the current reason, if one is installed and wants the slot.
    // With none installed (the common case) nothing is called.
    void Call_Slot_Hook()
    {
        if (Ov_Slot_Hook)
            Call_Installed_Slot_Hook();
    }
    // Ends the program with a slot error naming the slot's object and key.
    [[noreturn]] void Slot_Error(const char* message) const;

    // [SECTION] Fields.

    Ov_Value value;
    Ov_Object_Data* owner = nullptr;             // no reference held; null once removed
    Ov_Constraint_Entry* constraints = nullptr;
    Ov_Constraint_Entry* dependencies = nullptr;
    Ov_Constraint_Entry* to_validate = nullptr;
    Ov_Slot_Key key;
    std::uint16_t demon_bits = 0;
    std::uint16_t queued_demon_bits = 0;
    std::uint16_t type_check = 0;
    std::uint16_t flags = 0;
    // Protocol operations running on the slot (the low bits), and Ov_SLOT_DESTROY_PENDING
    // when the slot was destroyed meanwhile and is to be freed at the end. Kept in one word
    // so that the record fills one cache line.
    std::uint16_t busy = 0;
    std::int32_t inherit_rule = 0;

    bool Destroy_Pending() const { return busy & Ov_SLOT_DESTROY_PENDING; }

private:
    friend class Ov_Slot_Busy;

    void Offer_To_Constraints(Ov_Constraint* arriving);
    void Run_Type_Check(const Ov_Value& new_value);
    // Set_Plainly of a value whose store may release a reference, or with the slot hook
    // to call: either may destroy the slot, which is kept until they return.
    bool Set_Plainly_Calling_Out(const Ov_Value& new_value, int hook_reason);
    // The same for a value that holds no reference, given as its two words.
    bool Set_Plainly_Calling_Out_Uncounted(std::uintptr_t payload, Ov_ID_Tag tag, int hook_reason);
    // The rest of a plain set that calls nobody: stores a value that holds no reference
    // over one that holds none, queueing the change demons when it differs.
    inline bool Store_Plain_Value(const Ov_Value& new_value);
    inline void Queue_Demons(bool change_list);
    void Call_Installed_Slot_Hook();
    void Queue_Watching_Demons(const Ov_Slot_Demon_List& list);
    void Finish_Destroy();
    void Push_To_Validate(Ov_Constraint_Entry* entry);
    void Insert_To_Validate_Second(Ov_Constraint_Entry* entry);
    void Take_Off_To_Validate(Ov_Constraint_Entry* entry);
    Ov_Constraint_Entry* Pop_To_Validate();
    void Unlink_Constraint(Ov_Constraint_Entry* entry);
    void Unlink_Dependency(Ov_Constraint_Entry* entry);
};

static_assert(sizeof(Ov_Slot_Data) == 64, "a slot record fills one cache line of its pool");

// Keeps a slot record alive while an operation on it calls out; the outermost operation
// frees a slot that was destroyed meanwhile.
class Ov_Slot_Busy {
public:
    explicit Ov_Slot_Busy(Ov_Slot_Data* slot) : slot(slot)
    {
        if ((slot->busy & Ov_SLOT_BUSY_COUNT) == Ov_SLOT_BUSY_COUNT)
            slot->Slot_Error("** Too many operations nested on one slot.");
        ++slot->busy;
    }
    ~Ov_Slot_Busy()
    {
        if (--slot->busy == Ov_SLOT_DESTROY_PENDING)
            slot->Finish_Destroy();
    }
    Ov_Slot_Busy(const Ov_Slot_Busy&) = delete;
    Ov_Slot_Busy& operator=(const Ov_Slot_Busy&) = delete;

    // Whether the slot is still held by its object (not destroyed during the operation).
    bool Slot_Lives() const { return !slot->Destroy_Pending(); }

private:
    Ov_Slot_Data* slot;
};

// Writes a value over one whose payload owns no reference (an embedded slot's uncounted
// object pointer, or a reference already given up), without releasing anything. The
// owner and part slots of object records hold their objects this way.
inline void Ov_Overwrite_Value(Ov_Value& target, std::uintptr_t payload, Ov_ID_Tag tag)
{
    new (&target) Ov_Value(static_cast<std::intptr_t>(payload), tag);
}

// The slot record every failed lookup gives: no owner, key 0, Missing_Slot_Error.
extern Ov_Slot_Data Ov_Missing_Slot;
// The error values of a read that finds no slot (tag 0x1002) and of a read of the null
// object (tag 0x1003), both with a null payload.
extern const Ov_Value Ov_Missing_Slot_Error_Value;
extern const Ov_Value Ov_Get_On_Null_Object_Error_Value;
