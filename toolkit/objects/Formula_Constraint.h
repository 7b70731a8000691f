#pragma once

// Formula_Constraint: the constraint that keeps a slot computed by a formula (Ov_Formula).
// It evaluates lazily, when its slot is read or validated after an invalidation; every
// slot the formula reads during an evaluation becomes a dependency, and a change of any of
// them invalidates the formula's slot again.
//
// Dependencies are kept as a list of nodes in the order of the last evaluation's reads.
// An evaluation walks the list with its reads: a read of the slot the next node names
// reuses that node; a read of another slot re-points the node; reads past the end append
// nodes; nodes left over at the end are dropped. So a formula that reads the same slots
// every time allocates nothing after its first evaluation. A slot read several times in a
// row is recorded once.
//
// Flags:
//   1  persistent: explicit sets do not remove it;
//   2  (with 1) kept when a formula instanced from the same one arrives on its slot;
//   4  inactive: changes and invalidations of the slots it reads are ignored.
//
// Records (each with its entry on its slot's constraint list) and dependency nodes come
// from pools of their own.

#include <cstdint>

#include "objects/Ov_Constraint.h"
#include "objects/Ov_Constraint_Instances.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Formula_Context.h"
#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Data.h"

class Ov_Wrapper;

inline constexpr std::uint16_t Ov_FORMULA_PERSISTENT = 0x1;
inline constexpr std::uint16_t Ov_FORMULA_KEEP = 0x2;
inline constexpr std::uint16_t Ov_FORMULA_INACTIVE = 0x4;

class Formula_Constraint final : public Ov_Constraint, private Ov_Constraint_Instances<Formula_Constraint> {
public:
    // The tag registered under "Formula_Constraint" (method class, allocated on first use).
    static Ov_ID_Tag Type_Tag();
    // Whether the constraint is a formula constraint.
    static bool Holds_Type(const Ov_Constraint* constraint);
    // The constraint as a formula; any other constraint ends the program.
    static Formula_Constraint* Data_Of(Ov_Constraint* constraint);

    // A new constraint computing the procedure, on no slot yet; the data's reference is
    // taken over.
    static Formula_Constraint* New(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name,
                                   std::uint16_t flags, Ov_Wrapper* data);

    Formula_Constraint(const Formula_Constraint&) = delete;
    Formula_Constraint& operator=(const Formula_Constraint&) = delete;

    // [SECTION] The constraint interface

    Ov_ID_Tag Get_Tag() const override { return Type_Tag(); }
    // Evaluates the formula for its slot, recording what it reads.
    bool Get(Ov_Slot slot, Ov_Value& value, bool& changed) override;
    void Invalidated(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& value) override;
    void Changed(Ov_Slot slot, Ov_Constraint* by) override;
    void Changed(Ov_Slot slot, Ov_Constraint* by, const Ov_Value& old_value, const Ov_Value& new_value) override;
    void Slot_Event(int event, Ov_Slot slot) override;
    Ov_Constraint* Get_Prototype() override;
    bool Is_Instance_Of(Ov_Constraint* other) override;
    Ov_Constraint* Constraint_Added(Ov_Slot slot) override;
    Ov_Constraint* Dependency_Added(Ov_Slot slot) override;
    // Taken off its slot: drops its dependencies, leaves its prototype, frees its
    // instances of it, and deletes itself.
    void Removed(Ov_Slot slot) override;
    void Dependency_Removed(Ov_Slot slot) override;
    bool Is_Overridden_By(Ov_Slot slot, Ov_Constraint* other) override;
    Ov_Constraint* Create(Ov_Slot slot, Ov_Slot new_slot) override;
    Ov_Constraint* Copy(Ov_Slot slot, Ov_Slot new_slot) override;
    const char* Get_Name() override { return name; }
    Ov_Constraint_Entry* Kept_Constraint_Entry() override { return &own_entry; }

    // [SECTION] Its own

    std::uint16_t Get_Flags() const { return flags; }
    void Set_Flags(std::uint16_t new_flags) { flags = new_flags; }
    Ov_Slot Get_Slot() const { return Ov_Slot(slot); }  // the slot it computes; null before it is added
    Ov_Dependency_Node* First_Dependency() const { return dependencies; }
    // The data handed to the procedure through the context, borrowed.
    Ov_Wrapper* Data() const { return data; }
    // Replaces the data, taking over the reference handed over.
    void Replace_Data(Ov_Wrapper* new_data);

private:
    friend class Ov_Formula_Context;
    friend class Ov_Fixed_Size_Pool;
    friend class Ov_Constraint_Instances<Formula_Constraint>;

    Formula_Constraint(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name, std::uint16_t flags,
                       Ov_Wrapper* data);
    ~Formula_Constraint() override;

    // A new constraint with this one's procedure, kind, flags, name and data, instanced
    // from `prototype` (linked at the head of its instance list) or from none.
    Formula_Constraint* Make_Instance(Formula_Constraint* prototype) const;
    // Invalidates its slot on its behalf, unless inactive or on no slot.
    void Invalidate_Own_Slot();
    // The evaluation's reads (Ov_Formula_Context): a new node for the slot behind `after`
    // (first when null), its dependency made; a node re-pointed to another slot; the list
    // cut behind the last node kept, the rest dropped.
    Ov_Dependency_Node* Append_Dependency(Ov_Dependency_Node* after, Ov_Slot_Data* read);
    void Repoint_Dependency(Ov_Dependency_Node* node, Ov_Slot_Data* read);
    void Cut_Dependencies(Ov_Dependency_Node* last_kept, Ov_Dependency_Node* first_stale);
    // Removes and frees the nodes from `first` on (the clearing flag set meanwhile).
    void Drop_Dependencies(Ov_Dependency_Node* first);
    // Everything Removed does once no evaluation is running.
    void Finish_Removal();

    Ov_Formula_Kind kind;
    bool clearing = false;            // set while it drops or re-points its own dependencies
    bool evaluating = false;          // guards against a nested evaluation of the same formula
    bool removed_while_evaluating = false;
    std::uint16_t flags;
    Ov_Slot_Data* slot = nullptr;     // the slot it computes
    Ov_Generic_Procedure* procedure;
    Ov_Dependency_Node* dependencies = nullptr;
    Ov_Wrapper* data;                 // one reference held, or null
    const char* name;
    // Its entry on its slot's constraint list, in the same record, so that validating the
    // slot reaches the formula without a line of its own for the entry.
    Ov_Constraint_Entry own_entry;
};

static_assert(sizeof(Formula_Constraint) == 128, "a formula record with its entry fills two cache lines of its pool");

// The slots a formula read in its last evaluation, in read order.
class Ov_Depends_Iterator {
public:
    Ov_Depends_Iterator() = default;
    explicit Ov_Depends_Iterator(const Formula_Constraint* formula) : formula(formula) {}

    // The first node.
    void Start() { current = formula ? formula->First_Dependency() : nullptr; }
    // The next node whose slot is still there; from no current node, the first such.
    void Next();
    bool Past_Last() const { return current == nullptr; }
    // The current node's slot; null when there is none or it went away.
    Ov_Slot Get() const { return Ov_Slot(current ? current->slot : nullptr); }
    // The number of nodes.
    std::int32_t Length() const;

private:
    const Formula_Constraint* formula = nullptr;
    Ov_Dependency_Node* current = nullptr;
};
