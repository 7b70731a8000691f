#include "descriptions/Description_Evaluation.h"

#include <cstddef>
#include <iostream>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Slot_Access.h"
#include "descriptions/Description_Prototypes.h"
#include "objects/Ov_Value_List.h"

namespace {

std::int32_t in_progress = 0;
// Set when a computation met the depth limit, until the next outermost one starts. A
// description nested past the limit most likely holds itself, and each other way through it
// would meet the limit again: with two ways at each level, 2^100 times, so that a click on the
// object never ended. The rest of that computation gives no value at once.
bool past_the_limit = false;
std::uint64_t branches_set = 0;

// Counts one computation for as long as it runs.
class Counted_Computation {
public:
    Counted_Computation() { ++in_progress; }
    ~Counted_Computation() { --in_progress; }
    Counted_Computation(const Counted_Computation&) = delete;
    Counted_Computation& operator=(const Counted_Computation&) = delete;
};

// [SECTION] Remembered computations

// Grows whenever a computation changes state or is cut off: a computation during which it
// grew is not remembered.
std::uint64_t unrepeatable = 0;
std::uint64_t answered = 0;

// What a computation depends on besides the descriptions and the objects: the description,
// the environment and what reads give (0 for the default context, else a layer's mark).
struct Computation_Key {
    const void* description;
    const void* event;
    const void* current_object;
    const void* selected_item;
    Context_Slot_Access::Reading_Mark reading;

    bool operator==(const Computation_Key&) const = default;
};

struct Computation_Key_Hash {
    std::size_t operator()(const Computation_Key& key) const
    {
        std::size_t hash = 0;
        for (std::uintptr_t part :
             {reinterpret_cast<std::uintptr_t>(key.description), reinterpret_cast<std::uintptr_t>(key.event),
              reinterpret_cast<std::uintptr_t>(key.current_object), reinterpret_cast<std::uintptr_t>(key.selected_item),
              static_cast<std::uintptr_t>(key.reading.table), static_cast<std::uintptr_t>(key.reading.later)})
            hash = (hash ^ part) * 0x9E3779B97F4A7C15ull;
        return hash;
    }
};

// A decision's BRANCH written by a computation: the branch it took.
struct Branch_Taken {
    Ov_Object decision;
    std::int32_t branch;
};

// A remembered result, with handles that keep the key's records from being reused, and the
// branches the computation's decisions took, in order.
struct Remembered_Result {
    Ov_Object description, event, current_object, selected_item;
    Ov_Value result;
    std::vector<Branch_Taken> branches;
};

using Computation_Memory = std::unordered_map<Computation_Key, Remembered_Result, Computation_Key_Hash>;

// The memory while a Remembered_Computations lives (made with the first result), and
// whether one lives.
std::unique_ptr<Computation_Memory> computations;
bool remembering = false;

// The branches taken by the decisions computed while a computation is in progress, in
// order, and while a Decisions_Remembered lives (how many), the keys remembered with some:
// they are forgotten when the outermost goes.
std::vector<Branch_Taken> branches_taken;
std::int32_t decision_stretches = 0;
std::vector<Computation_Key> remembered_with_branches;

// What a remembered result depends on: the descriptions computed while it was computed, at
// any depth (the step changes a description it computed long ago far more often than one a
// remembered result used). For each description computed, the descriptions whose
// computations computed it or had it answered from memory, and the keys remembered for it;
// a description no remembered result used and none was remembered for has no entry, and
// its change forgets nothing.
// Each description with an entry is kept while the memory lives: the tables name
// descriptions by their records, and a record let go and made again for another description
// would take over what was noted of the first.
struct Uses {
    Ov_Object kept;
    std::vector<const void*> users;
    std::vector<Computation_Key> remembered;
};
struct Use_Hash {
    std::size_t operator()(const std::pair<const void*, const void*>& use) const
    {
        return (reinterpret_cast<std::uintptr_t>(use.first) * 0x9E3779B97F4A7C15ull) ^
               reinterpret_cast<std::uintptr_t>(use.second);
    }
};
std::unordered_map<const void*, Uses> uses;
std::unordered_set<std::pair<const void*, const void*>, Use_Hash> noted_uses;
// The descriptions being computed, innermost last.
std::vector<Ov_Object_Data*> computing;

// How many selections around are testing a candidate, and for each such depth how many times
// the selected item was read at it: a computation begun at a depth depends on its selected
// item when the count of that depth grew while it ran (reads deeper down are of candidates
// tested inside it).
std::size_t candidate_depth = 0;
std::vector<std::uint64_t> item_reads(1, 0);

// Stands for every selected item in the key of a computation that read none.
const char any_selected_item = 0;

// The tables are let go, not cleared: a cleared table keeps its buckets, and the many short
// stretches after a long one would each clear them all again.
void Forget_All()
{
    computations.reset();
    uses = decltype(uses)();
    noted_uses = decltype(noted_uses)();
}

// The description's entry, made (and the description kept) when it has none.
Uses& Uses_Of(const Ov_Object& description)
{
    Uses& entry = uses[description.Get_Data()];
    if (!entry.kept.Is_Valid())
        entry.kept = description;
    return entry;
}

// The description is computed (or answered from memory) inside the computation of the one
// being computed, if any.
void Note_Use(const Ov_Object& description)
{
    if (computing.empty())
        return;
    Ov_Object_Data* user = computing.back();
    if (user != description.Get_Data() && noted_uses.insert({description.Get_Data(), user}).second) {
        Uses_Of(description).users.push_back(user);
        Uses_Of(Ov_Object::Of(user));
    }
}

// Forgets what was remembered for the description and for every description whose
// computation used it, at any depth.
void Forget_Uses_Of(const void* description)
{
    std::unordered_set<const void*> forgotten{description};
    std::vector<const void*> pending{description};
    while (!pending.empty()) {
        const void* at = pending.back();
        pending.pop_back();
        auto found = uses.find(at);
        if (found == uses.end())
            continue;
        if (computations)
            for (const Computation_Key& key : found->second.remembered)
                computations->erase(key);
        found->second.remembered.clear();
        for (const void* user : found->second.users)
            if (forgotten.insert(user).second)
                pending.push_back(user);
    }
}

// Notes the description as being computed for as long as it lives. The branches taken are
// let go when the outermost computation ends.
class Computing {
public:
    explicit Computing(Ov_Object_Data* description) { computing.push_back(description); }
    ~Computing()
    {
        computing.pop_back();
        if (computing.empty())
            branches_taken.clear();
    }
    Computing(const Computing&) = delete;
    Computing& operator=(const Computing&) = delete;
};

// The key of the description's computation, read through the context current for it; false
// for a description not remembered, or a context that is neither the default one nor a
// layer, whose reads cannot be told apart.
bool Computation_Key_Of(const Ov_Object& description, const Evaluation_Environment& environment,
                        Ov_Slot_Access_Context* reading_context, Computation_Key& key)
{
    if (!Is_Instance_Of_Prototype(description, Select_Command) &&
        !Is_Instance_Of_Prototype(description, Connect_Command))
        return false;
    Context_Slot_Access::Reading_Mark reading;
    if (!Context_Slot_Access::Mark_Of(reading_context, reading))
        return false;
    key = {description.Get_Data(), environment.event.Get_Data(), environment.current_object.Get_Data(),
           environment.selected_item.Get_Data(), reading};
    return true;
}

// The method's result, from memory when remembering and the same computation was made.
template <typename Compute>
Ov_Value Remembered(Ov_Object& description, Evaluation_Environment& environment,
                    Ov_Slot_Access_Context* reading_context, Compute compute)
{
    if (!remembering)
        return compute();
    Ov_Object_Data* record = description.Get_Data();
    Note_Use(description);
    Computation_Key key;
    if (!Computation_Key_Of(description, environment, reading_context, key)) {
        Computing computing_it(record);
        return compute();
    }
    if (computations) {
        Computation_Key for_any = key;
        for_any.selected_item = &any_selected_item;
        auto found = computations->find(for_any);
        if (found == computations->end()) {
            found = computations->find(key);
            // Remembered for this selected item only: it read it, as the computation around
            // does now.
            if (found != computations->end())
                note_selected_item_read();
        }
        if (found != computations->end()) {
            ++answered;
            // The decisions take their branches again, as the computation made them do.
            for (const Branch_Taken& taken : found->second.branches) {
                Ov_Object decision = taken.decision;
                decision.Set(BRANCH, taken.branch);
                ++branches_set;
                if (!computing.empty())
                    branches_taken.push_back(taken);
            }
            // Shared: a holder's change to a list copies it first, so the remembered one
            // stays as it was (nothing here changes a list for every holder).
            return found->second.result;
        }
    }
    std::uint64_t unrepeatable_before = unrepeatable;
    const std::size_t branches_before = branches_taken.size();
    const std::size_t depth = candidate_depth;
    const std::uint64_t reads_before = item_reads[depth];
    Ov_Value result;
    std::vector<Branch_Taken> branches;
    {
        Computing computing_it(record);
        result = compute();
        branches.assign(branches_taken.begin() + static_cast<std::ptrdiff_t>(branches_before), branches_taken.end());
    }
    if (unrepeatable != unrepeatable_before || (!branches.empty() && decision_stretches == 0))
        return result;
    if (!computations)
        computations = std::make_unique<Computation_Memory>();
    if (item_reads[depth] == reads_before)
        key.selected_item = &any_selected_item;
    if (!branches.empty())
        remembered_with_branches.push_back(key);
    // The handles keep the records the key names from being reused; an answer for every
    // selected item names none.
    const Ov_Object selected = key.selected_item == &any_selected_item ? Ov_Object() : environment.selected_item;
    computations->insert_or_assign(key, Remembered_Result{description, environment.event, environment.current_object,
                                                          selected, result, std::move(branches)});
    Uses_Of(description).remembered.push_back(key);
    return result;
}

// The description's value, or Ov_No_Value with the line above when too many are in
// progress, and without it for the rest of a computation that met the limit. `layer` is made current for the call when given.
Ov_Value Computed(Ov_Object& description, Evaluation_Environment& environment, Ov_Slot_Access_Context* layer)
{
    if (in_progress == 0)
        past_the_limit = false;
    if (past_the_limit || in_progress >= Most_Nested_Descriptions) {
        if (!past_the_limit) {
            const char* name = description.Get_Name();
            std::cout << "** Error ** very deep stack, bailing out: desc=" << (name ? name : "") << std::endl;
        }
        past_the_limit = true;
        ++unrepeatable;
        return Ov_No_Value;
    }
    Ov_Slot_Access_Context* reading_context = layer ? layer : Ov_Current_Context;
    return Remembered(description, environment, reading_context, [&] {
        Compute_Method compute = description.Get(COMPUTE_METHOD);
        Counted_Computation counted;
        if (!layer)
            return compute(description, environment);
        Ov_Context_Scope current(layer);
        return compute(description, environment);
    });
}

}  // namespace

Ov_Value evaluate_description(Evaluation_Environment& environment, const Ov_Value& value)
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return value;
    return Computed(description, environment, nullptr);
}

Ov_Value evaluate_description_in_context(Ov_Slot_Access_Context& layer, Evaluation_Environment& environment,
                                         const Ov_Value& value)
{
    Ov_Object description = Description_In(value);
    if (!description.Is_Valid())
        return value;
    return Computed(description, environment, &layer);
}

Ov_Value compute_description_in_layer(Ov_Object& description, Evaluation_Environment& environment,
                                      Ov_Slot_Access_Context& layer)
{
    return Remembered(description, environment, &layer, [&] {
        Compute_Method compute = description.Get(COMPUTE_METHOD);
        Ov_Context_Scope current(&layer);
        return compute(description, environment);
    });
}

std::int32_t Descriptions_In_Progress()
{
    return in_progress;
}

Remembered_Computations::Remembered_Computations() : outermost(!remembering)
{
    remembering = true;
}

Remembered_Computations::~Remembered_Computations()
{
    if (!outermost)
        return;
    remembering = false;
    Forget_All();
}

std::uint64_t Remembered_Computations::Answered()
{
    return answered;
}

void note_stateful_computation()
{
    ++unrepeatable;
}

void note_branch_taken(const Ov_Object& decision, std::int32_t branch)
{
    ++branches_set;
    if (!remembering)
        return;
    if (computing.empty())
        return;
    branches_taken.push_back({decision, branch});
}

std::uint64_t Branches_Set()
{
    return branches_set;
}

std::uint64_t Unrepeatable_Computations()
{
    return unrepeatable;
}

void note_selected_item_read()
{
    ++item_reads[candidate_depth];
}

Candidate_Tested::Candidate_Tested()
{
    if (++candidate_depth == item_reads.size())
        item_reads.push_back(0);
}

Candidate_Tested::~Candidate_Tested()
{
    --candidate_depth;
}

Decisions_Remembered::Decisions_Remembered()
{
    ++decision_stretches;
}

Decisions_Remembered::~Decisions_Remembered()
{
    if (--decision_stretches > 0)
        return;
    if (computations)
        for (const Computation_Key& key : remembered_with_branches)
            computations->erase(key);
    remembered_with_branches.clear();
}

void forget_computations_of(const Ov_Object& description)
{
    if (uses.contains(description.Get_Data()))
        Forget_Uses_Of(description.Get_Data());
}

void forget_all_computations()
{
    Forget_All();
}
