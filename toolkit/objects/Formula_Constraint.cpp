#include "objects/Formula_Constraint.h"

#include <unordered_map>

#include "objects/Explicit_Set.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Fixed_Size_Pool.h"
#include "objects/Ov_Formula_Context.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Data.h"

// Index of sections:
//   [SECTION] Records
//   [SECTION] Evaluation
//   [SECTION] Reactions to the slots read
//   [SECTION] Attachment and removal
//   [SECTION] Replacement, instancing and copying
//   [SECTION] Dependency iterator

// [SECTION] Records

Ov_ID_Tag Formula_Constraint::Type_Tag()
{
    static const Ov_ID_Tag tag = Ov_Get_Unique_ID_Tag("Formula_Constraint", Ov_METHOD_CLASS);
    return tag;
}

bool Formula_Constraint::Holds_Type(const Ov_Constraint* constraint)
{
    return constraint && constraint->Get_Tag() == Type_Tag();
}

Formula_Constraint* Formula_Constraint::Data_Of(Ov_Constraint* constraint)
{
    if (!Holds_Type(constraint))
        Ov_Fatal_Error("Constraint narrowed to Formula type is not a Formula.");
    return static_cast<Formula_Constraint*>(constraint);
}

Formula_Constraint* Formula_Constraint::New(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name,
                                            std::uint16_t flags, Ov_Wrapper* data)
{
    return Ov_Pool_Of<Formula_Constraint>().New<Formula_Constraint>(procedure, kind, name, flags, data);
}

Formula_Constraint::Formula_Constraint(Ov_Generic_Procedure* procedure, Ov_Formula_Kind kind, const char* name,
                                       std::uint16_t flags, Ov_Wrapper* data)
    : kind(kind), flags(flags), procedure(procedure), data(data), name(name)
{
}

Formula_Constraint::~Formula_Constraint()
{
    if (data)
        data->Drop_Reference();
}

void Formula_Constraint::Replace_Data(Ov_Wrapper* new_data)
{
    if (data)
        data->Drop_Reference();
    data = new_data;
}

// [SECTION] Evaluation
//
// The evaluation's context is made and finished here, where every evaluation makes one, so
// that the compiler puts its few steps in line.

Ov_Formula_Context::Ov_Formula_Context(Formula_Constraint* constraint, Ov_Slot_Data* own_slot)
    : Ov_Slot_Access_Context(true), own_slot(own_slot), cursor(constraint->First_Dependency()), constraint(constraint)
{
}

void Ov_Formula_Context::Drop_Stale_Dependencies()
{
    if (cursor)
        constraint->Cut_Dependencies(last_kept, cursor);
    cursor = nullptr;
}

bool Formula_Constraint::Get(Ov_Slot for_slot, Ov_Value& value, bool& changed)
{
    // A formula that its own evaluation asks again (through a cycle of slots) answers
    // nothing the second time: its dependency list is being rewritten by the first.
    if (evaluating)
        return false;
    Ov_Slot_Data* computed = slot ? slot : for_slot.Get_Data();
    Ov_Formula_Context context(this, computed);
    Ov_Object owner = Ov_Object::Of(computed ? computed->owner : nullptr);
    evaluating = true;
    {
        Ov_Context_Scope scope(&context);
        Ov_Call_Formula_Procedure(procedure, kind, owner, value, context.Own_Slot_Changed_Flag());
    }
    context.Drop_Stale_Dependencies();
    evaluating = false;
    if (removed_while_evaluating) {
        // Taken off its slot by what the procedure did: it supplies nothing, and the slot
        // no longer knows it.
        Finish_Removal();
        return false;
    }
    changed = context.Own_Slot_Changed();
    if (!context.Is_Valid())
        value.Reset(Ov_INVALID_FORMULA_ERROR_TAG);
    return context.Supplies_Value();
}

// [SECTION] Reactions to the slots read

void Formula_Constraint::Invalidate_Own_Slot()
{
    if (!slot || (flags & Ov_FORMULA_INACTIVE))
        return;
    // An invalidation that would change nothing is not called when the formula's entry is
    // known without a walk (the first on its slot's constraint list and to be asked first):
    // the commonest invalidation of an update, as each formula a chain validates tells the
    // next one, which its own invalidation made invalid already. A slot not waiting to be
    // validated is passed on at the first test. The formula's own entry is known by its
    // address, so the record's second line is not read for it.
    const Ov_Constraint_Entry* first = slot->to_validate;
    if (first && first == slot->constraints && (first == &own_entry || first->item == this) &&
        slot->Invalidation_Changes_Nothing(first))
        return;
    slot->Invalidate(this);
}

void Formula_Constraint::Invalidated(Ov_Slot, Ov_Constraint*, const Ov_Value&)
{
    Invalidate_Own_Slot();
}

void Formula_Constraint::Changed(Ov_Slot, Ov_Constraint*)
{
    Invalidate_Own_Slot();
}

void Formula_Constraint::Changed(Ov_Slot, Ov_Constraint*, const Ov_Value& old_value, const Ov_Value& new_value)
{
    if (old_value != new_value)
        Invalidate_Own_Slot();
}

void Formula_Constraint::Slot_Event(int event, Ov_Slot)
{
    if (slot)
        slot->Forward_Slot_Event(event);
}

namespace {

// A walk longer than this to the node of a slot that went away makes an index of the
// formula's nodes by slot.
constexpr int Long_Walk = 64;

// The nodes of a formula by the slot they name, for the formulas whose read slots went away
// after a long walk. The slots a formula read often go away one after another: the parts of
// a group it measures destroyed in turn, last read first. Walking the formula's list from
// its head to each of them would take n * n steps for n slots; with the index each is found
// at once. An index is dropped as soon as its formula changes its list. Every formula may
// keep one: a group's parts are read by several formulas at once (its size, its layout),
// which its parts' slots tell in turn, and a few indexes taken in turn were made again for
// every part.
using Node_Index = std::unordered_multimap<const Ov_Slot_Data*, Ov_Dependency_Node*>;

// Made on first use and kept for the whole run: formulas are removed until the very end.
std::unordered_map<const Formula_Constraint*, Node_Index>& Node_Indexes()
{
    static auto* indexes = new std::unordered_map<const Formula_Constraint*, Node_Index>;
    return *indexes;
}

Node_Index* Node_Index_Of(const Formula_Constraint* formula)
{
    auto& indexes = Node_Indexes();
    if (indexes.empty())
        return nullptr;
    auto found = indexes.find(formula);
    return found == indexes.end() ? nullptr : &found->second;
}

void Drop_Node_Index(const Formula_Constraint* formula)
{
    auto& indexes = Node_Indexes();
    if (!indexes.empty())
        indexes.erase(formula);
}

void Make_Node_Index(const Formula_Constraint* formula)
{
    Node_Index& index = Node_Indexes()[formula];
    index.clear();
    for (Ov_Dependency_Node* node = formula->First_Dependency(); node; node = node->next)
        if (node->slot)
            index.emplace(node->slot, node);
}

// Whether the node names the slot through an entry the slot has just unlinked (it frees
// the entry only after telling the formula). An entry still on the slot's list has a back
// link (link_a, its predecessor or the mark of one not looked up yet) or heads it, so the
// list, which a slot read by thousands of formulas makes long, is not walked.
bool Names_Removed_Entry(const Ov_Dependency_Node* node, const Ov_Slot_Data* slot)
{
    if (node->slot != slot)
        return false;
    const Ov_Constraint_Entry* entry = node->entry;
    return !entry || !(entry->link_a || slot->dependencies == entry);
}

}  // namespace

void Formula_Constraint::Dependency_Removed(Ov_Slot read)
{
    if (clearing)
        return;
    // The node whose entry the slot let go of is cleared. (A slot read at two places has
    // two nodes, one of them removed.)
    Ov_Slot_Data* record = read.Get_Data();
    Ov_Dependency_Node* found = nullptr;
    int walked = 0;
    if (Node_Index* index = Node_Index_Of(this)) {
        auto [first, last] = index->equal_range(record);
        for (auto named = first; named != last; ++named) {
            if (Names_Removed_Entry(named->second, record)) {
                found = named->second;
                index->erase(named);
                break;
            }
        }
    } else {
        for (Ov_Dependency_Node* node = dependencies; node && !found; node = node->next, ++walked)
            if (Names_Removed_Entry(node, record))
                found = node;
    }
    if (!found)
        return;
    found->slot = nullptr;
    found->entry = nullptr;
    if (walked > Long_Walk)
        Make_Node_Index(this);
}

Ov_Dependency_Node* Formula_Constraint::Append_Dependency(Ov_Dependency_Node* after, Ov_Slot_Data* read)
{
    Drop_Node_Index(this);
    Ov_Dependency_Node* node = Ov_Pool_Of<Ov_Dependency_Node>().New<Ov_Dependency_Node>();
    node->slot = read;
    (after ? after->next : dependencies) = node;
    node->entry = read->Add_Dependency(this, &node->kept_entry);
    return node;
}

void Formula_Constraint::Repoint_Dependency(Ov_Dependency_Node* node, Ov_Slot_Data* read)
{
    Drop_Node_Index(this);
    clearing = true;
    if (node->slot && node->entry)
        node->slot->Remove_Dependency(node->entry);
    clearing = false;
    node->slot = read;
    node->entry = nullptr;
    node->entry = read->Add_Dependency(this, &node->kept_entry);
}

void Formula_Constraint::Cut_Dependencies(Ov_Dependency_Node* last_kept, Ov_Dependency_Node* first_stale)
{
    (last_kept ? last_kept->next : dependencies) = nullptr;
    Drop_Dependencies(first_stale);
}

void Formula_Constraint::Drop_Dependencies(Ov_Dependency_Node* first)
{
    Drop_Node_Index(this);
    clearing = true;
    for (Ov_Dependency_Node* node = first; node;) {
        Ov_Dependency_Node* next = node->next;
        if (node->slot && node->entry)
            node->slot->Remove_Dependency(node->entry);
        Ov_Pool_Of<Ov_Dependency_Node>().Delete(node);
        node = next;
    }
    clearing = false;
}

// [SECTION] Attachment and removal

Ov_Constraint* Formula_Constraint::Constraint_Added(Ov_Slot added_to)
{
    slot = added_to.Get_Data();
    return this;
}

Ov_Constraint* Formula_Constraint::Dependency_Added(Ov_Slot)
{
    return this;
}

void Formula_Constraint::Removed(Ov_Slot)
{
    slot = nullptr;
    if (evaluating) {
        removed_while_evaluating = true;
        return;
    }
    Finish_Removal();
}

void Formula_Constraint::Finish_Removal()
{
    Ov_Dependency_Node* first = dependencies;
    dependencies = nullptr;
    Drop_Dependencies(first);
    Unlink_From_Prototype();
    // Its instances live on, made independent.
    while (Formula_Constraint* instance = first_instance)
        instance->Unlink_From_Prototype();
    Ov_Pool_Of<Formula_Constraint>().Delete(this);
}

// [SECTION] Replacement, instancing and copying

Ov_Constraint* Formula_Constraint::Get_Prototype()
{
    return prototype;
}

bool Formula_Constraint::Is_Instance_Of(Ov_Constraint* other)
{
    for (Formula_Constraint* ancestor = this; ancestor; ancestor = ancestor->prototype)
        if (ancestor == other)
            return true;
    return false;
}

bool Formula_Constraint::Is_Overridden_By(Ov_Slot, Ov_Constraint* other)
{
    bool persistent = flags & Ov_FORMULA_PERSISTENT;
    if (!other)
        return !persistent;
    if (Explicit_Set::Holds_Type(other)) {
        if (Explicit_Set::Data_Of(other)->Get_Flags() & Ov_SET_KEEP_CONSTRAINTS)
            return false;
        return !persistent;
    }
    if (!Holds_Type(other))
        return false;
    if (!persistent)
        return true;
    auto* arriving = static_cast<Formula_Constraint*>(other);
    if (!prototype || arriving->prototype != prototype || (flags & Ov_FORMULA_KEEP))
        return false;
    // The arriving formula takes this one's place, instances included.
    while (Formula_Constraint* instance = first_instance) {
        instance->Unlink_From_Prototype();
        instance->Link_To_Prototype(arriving);
    }
    Unlink_From_Prototype();
    return true;
}

Formula_Constraint* Formula_Constraint::Make_Instance(Formula_Constraint* of) const
{
    Formula_Constraint* made = New(procedure, kind, name, flags, data ? data->Add_Reference() : nullptr);
    if (of)
        made->Link_To_Prototype(of);
    return made;
}

Ov_Constraint* Formula_Constraint::Create(Ov_Slot, Ov_Slot)
{
    return Make_Instance(this);
}

Ov_Constraint* Formula_Constraint::Copy(Ov_Slot, Ov_Slot)
{
    return Make_Instance(prototype);
}

// [SECTION] Dependency iterator

void Ov_Depends_Iterator::Next()
{
    Ov_Dependency_Node* node = current ? current->next : (formula ? formula->First_Dependency() : nullptr);
    while (node && !node->slot)
        node = node->next;
    current = node;
}

std::int32_t Ov_Depends_Iterator::Length() const
{
    std::int32_t count = 0;
    for (Ov_Dependency_Node* node = formula ? formula->First_Dependency() : nullptr; node; node = node->next)
        ++count;
    return count;
}
