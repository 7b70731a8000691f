// A randomised check of inheritance under change. A small family of prototypes, instances,
// copies and parts, whose formulas read inherited slots and whose destroy demons keep,
// re-attach or destroy objects, goes through thousands of random sets, slot removals,
// inherit-rule changes, disinheritings, instancings, copies, part changes, references
// held in slots and destructions from a fixed seed. After every step each object's reads
// are compared with what the inheritance rules give, computed directly from the slots the
// objects and their prototypes hold, and each destroyed record must have been destroyed
// exactly once.
//
// A failing seed is replayed without the steps it does not need, and the short sequence
// left is printed; a run that ends the program prints the steps it took. Short sequences
// that longer runs found are kept as a table.
//
// Index of sections: [SECTION] What the inheritance rules give, Steps, A run, Making
// steps, replaying and shrinking.

#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Object_Test.h"
#include "Scoped_Value.h"
#include "objects/Formula_Constraint.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object_Iterators.h"
#include "objects/Ov_Slot_Data.h"

namespace {

const Ov_Slot_Key V1 = Ov_Register_Slot_Name("CONSISTENCY_V1");
const Ov_Slot_Key V2 = Ov_Register_Slot_Name("CONSISTENCY_V2");
const Ov_Slot_Key R = Ov_Register_Slot_Name("CONSISTENCY_R");
const Ov_Slot_Key S = Ov_Register_Slot_Name("CONSISTENCY_S");
const Ov_Slot_Key HELD = Ov_Register_Slot_Name("CONSISTENCY_HELD");
const Ov_Slot_Key Keys[] = {V1, V2, R, S};
const char* const Key_Names[] = {"V1", "V2", "R", "S"};

constexpr int Quiet = Ov_GET_ERROR_VALUE | Ov_GET_ZERO;

// Values are small positive integers; anything else (a missing slot) reads as 0.
int Code(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG ? static_cast<int>(value) : 0;
}

int Sum(int v1, int v2, int owner_v1)
{
    return 100 * v1 + 10 * v2 + owner_v1;
}

// R is computed from the object's own V1 and V2 and its owner's V1; S from V1 and V2 only,
// so that it stays an inherited copy of its prototype's S while they are.
Ov_Formula random_sum_formula([](Ov_Object& self) {
    Ov_Object owner = self.Get_Owner(Quiet);
    return Sum(Code(self.Get(V1, Quiet)), Code(self.Get(V2, Quiet)), Code(owner.Get(V1, Quiet)));
}, "consistency_sum");
Ov_Formula pair_formula([](Ov_Object& self) { return Sum(Code(self.Get(V1, Quiet)), Code(self.Get(V2, Quiet)), 0); },
                        "consistency_pair");

// [SECTION] What the inheritance rules give

int Expected(Ov_Object_Data* object, Ov_Slot_Key key);

// What the formula of the key computes for the object.
int Expected_Formula(Ov_Object_Data* object, Ov_Slot_Key key)
{
    Ov_Object_Data* owner = object->Owner();
    int owner_v1 = key == R && owner && !owner->Is_Destroyed() ? Expected(owner, V1) : 0;
    return Sum(Expected(object, V1), Expected(object, V2), owner_v1);
}

// The first object along the prototype chain holding the key decides: a prototype's local
// slot hides the key, a computed slot gives what its formula computes for its own object,
// and an inherited copy only mirrors what lies above it, so it is passed over.
int Expected(Ov_Object_Data* object, Ov_Slot_Key key)
{
    for (Ov_Object_Data* holder = object; holder; holder = holder->prototype) {
        const Ov_Slot_Data* slot = holder->Find_Own_Slot(key);
        if (!slot)
            continue;
        if (holder != object && slot->inherit_rule == 0)
            return 0;
        if (slot->constraints)
            return Expected_Formula(holder, key);
        if (slot->flags & Ov_SLOT_INHERITED)
            continue;
        return Code(slot->value);
    }
    return 0;
}

// [SECTION] Steps

enum class Op {
    Set, Remove_Slot, Set_Rule, Disinherit, Materialize, Create, Copy, Destroy, Forget, Add_Part, Remove_Part, Hold,
    Put_Formula
};

// One step; objects are named by ids: one more than the index of the step that made an
// object, times 64, plus its place among the objects that step made (the object, then its
// parts depth first). The family the steps start from has the ids 0 to 4.
struct Step {
    Op op;
    int object;
    int other = 0;
    int key = 0;     // index into Keys
    int number = 0;  // a value, or a rule
};

int First_Id_Of(std::size_t step_index)
{
    return static_cast<int>(step_index + 1) * 64;
}

std::string Describe(const Step& step, std::size_t index)
{
    std::ostringstream text;
    std::string object = "o" + std::to_string(step.object);
    const char* key = Key_Names[step.key];
    switch (step.op) {
    case Op::Set: text << object << ".Set(" << key << ", " << step.number << ")"; break;
    case Op::Remove_Slot: text << object << ".Remove_Slot(" << key << ")"; break;
    case Op::Set_Rule: text << object << ".Set_Inherit_Rule(" << key << ", " << step.number << ")"; break;
    case Op::Disinherit: text << object << ".Disinherit_Slot(" << key << ")"; break;
    case Op::Materialize: text << object << ".Get_Slot(" << key << ")"; break;
    case Op::Create: text << "o" << First_Id_Of(index) << " = " << object << ".Create()"; break;
    case Op::Copy: text << "o" << First_Id_Of(index) << " = " << object << ".Copy()"; break;
    case Op::Destroy: text << object << ".Destroy()"; break;
    case Op::Forget: text << "let go of " << object; break;
    case Op::Add_Part: text << object << ".Add_Part(o" << step.other << ")"; break;
    case Op::Remove_Part: text << object << ".Detach_From_Owner()"; break;
    case Op::Hold:
        text << object << ".Set(HELD, " << (step.other < 0 ? "the null object" : "o" + std::to_string(step.other)) << ")";
        break;
    case Op::Put_Formula: text << object << ".Set(" << key << ", its formula)"; break;
    }
    return text.str();
}

// How many times each record's destroy demon ran, by name (names are never reused).
std::map<std::string, int> random_destroyed;

// The base of the family in use, and an object outside the family that destroy demons
// try to keep the objects being destroyed in.
const Ov_Object* base_in_use = nullptr;
Ov_Object* keeper = nullptr;

// The destroy demon of the family counts, and does to its object what demons do, chosen
// by what the object reads: V2 = 4 keeps it in the keeper's slot HELD and tries to make it
// the keeper's part; V1 = 4 with V2 = 1 destroys its prototype (unless that is the base or
// ROOT, or destroyed already: its destruction may have left this object to a destruction
// running further up, which is this one).
void Destroy_Demon(const Ov_Object& object)
{
    ++random_destroyed[object.Get_Name()];
    int v1 = Code(object.Get(V1, Quiet));
    int v2 = Code(object.Get(V2, Quiet));
    if (v2 == 4) {
        keeper->Set(HELD, object, Ov_SET_MAY_CREATE);
        keeper->Add_Part(object);
    }
    Ov_Object prototype = object.Get_Prototype();
    if (v1 == 4 && v2 == 1 && prototype != *base_in_use && prototype != ROOT && prototype.Is_Valid())
        prototype.Destroy();
}

// [SECTION] A run

// The family under test: Base (V2 = 3) with the instance P (V1 = 1, R computed), P's
// instances C1 and C2, and C1's instance G. Base is never destroyed, copied or made a
// part; the others may be anything. Objects may hold others in their slot HELD.
class Family {
public:
    Family()
    {
        random_destroyed.clear();
        base_in_use = &base;
        keeper = &kept_by;
        Ov_Demon_Set demons = ROOT.Get_Demons().Copy();
        demons.Set_Object_Demon(Ov_DESTROY_DEMON, Destroy_Demon);
        base = ROOT.Create("Consistency_Base");
        base.Set_Demons(demons).Add(V2, 3);
        Ov_Object p = base.Create("Consistency_P");
        p.Add(V1, 1).Add(R, random_sum_formula.To_Constraint()).Add(S, pair_formula.To_Constraint());
        Ov_Object c1 = p.Create();
        Ov_Object c2 = p.Create();
        Ov_Object g = c1.Create();
        Keep(0, base);
        Keep(1, p);
        Keep(2, c1);
        Keep(3, c2);
        Keep(4, g);
    }
    ~Family()
    {
        objects.clear();
        Ov_Object doomed = base;
        base = Ov_Object();
        if (doomed.Is_Valid())
            doomed.Destroy();
        kept_by.Destroy();
        keeper = nullptr;
        base_in_use = nullptr;
    }
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;

    // The ids of the objects alive now, in id order.
    std::vector<int> Live() const
    {
        std::vector<int> ids;
        for (const auto& [id, object] : objects)
            if (object.Is_Valid())
                ids.push_back(id);
        return ids;
    }
    // The ids of the objects alive now that hold a slot of the key themselves.
    std::vector<int> Holding(Ov_Slot_Key key) const
    {
        std::vector<int> ids;
        for (int id : Live())
            if (objects.at(id).Get_Data()->Find_Own_Slot(key))
                ids.push_back(id);
        return ids;
    }
    const Ov_Object* Find(int id) const
    {
        auto found = objects.find(id);
        return found != objects.end() && found->second.Is_Valid() ? &found->second : nullptr;
    }

    // Applies the step (a step naming an object that is gone, or one that the object
    // system would refuse as misuse, does nothing), then checks the whole family; the
    // first fault found, or empty.
    std::string Apply(const Step& step, std::size_t index)
    {
        Do(step, index);
        return Check();
    }

private:
    void Keep(int id, const Ov_Object& object)
    {
        objects[id] = object;
        names[id] = object.Get_Name();
    }

    // Keeps the object and its parts, depth first, under ids of the step.
    void Keep_With_Parts(std::size_t step_index, const Ov_Object& object)
    {
        std::vector<Ov_Object> order{object};
        for (std::size_t i = 0; i < order.size() && order.size() < 64; ++i) {
            Ov_Part_Iterator parts(order[i]);
            for (parts.Start(); !parts.Past_Last(); parts.Next())
                order.push_back(parts.Get());
        }
        for (std::size_t i = 0; i < order.size() && i < 64; ++i)
            Keep(First_Id_Of(step_index) + static_cast<int>(i), order[i]);
    }

    void Do(const Step& step, std::size_t index)
    {
        const Ov_Object* found = Find(step.object);
        if (!found)
            return;
        Ov_Object object = *found;
        Ov_Object_Data* record = object.Get_Data();
        Ov_Slot_Key key = Keys[step.key];
        bool is_base = object == base;
        switch (step.op) {
        case Op::Set:
            object.Set(key, step.number, Ov_SET_MAY_CREATE);
            break;
        case Op::Remove_Slot:
            object.Remove_Slot(key);
            break;
        case Op::Set_Rule:
            if (record->Find_Own_Slot(key))
                object.Set_Inherit_Rule(key, step.number);
            break;
        case Op::Disinherit:
            object.Disinherit_Slot(key);
            break;
        case Op::Materialize:
            object.Get_Slot(key);
            break;
        case Op::Create:
            Keep_With_Parts(index, object.Create());
            break;
        case Op::Copy:
            if (!is_base)
                Keep_With_Parts(index, object.Copy());
            break;
        case Op::Destroy:
            if (!is_base)
                object.Destroy();
            break;
        case Op::Forget:
            if (!is_base) {
                objects.erase(step.object);
                names.erase(step.object);
            }
            break;
        case Op::Add_Part: {
            const Ov_Object* other = Find(step.other);
            if (!other || is_base || *other == base || other->Get_Owner().Get_Data() || object.Is_Part_Of(*other))
                break;
            object.Add_Part(*other);
            break;
        }
        case Op::Remove_Part:
            object.Detach_From_Owner();
            break;
        case Op::Hold: {
            const Ov_Object* other = Find(step.other);
            object.Set(HELD, other ? *other : Ov_Object(), Ov_SET_MAY_CREATE);
            break;
        }
        case Op::Put_Formula:
            object.Set(key, (key == R ? random_sum_formula : pair_formula).To_Constraint(), Ov_SET_MAY_CREATE);
            break;
        }
    }

    std::string Check()
    {
        if (Ov_Part_Iterator(kept_by).Length() != 0)
            return "an object being destroyed became the keeper's part";
        for (const auto& [name, count] : random_destroyed)
            if (count > 1)
                return name + " was destroyed " + std::to_string(count) + " times";
        for (auto it = objects.begin(); it != objects.end();) {
            const auto& [id, object] = *it;
            if (object.Is_Valid()) {
                for (int k = 0; k < 4; ++k) {
                    int read = Code(object.Get(Keys[k], Ov_GET_ERROR_VALUE));
                    int expected = Expected(object.Get_Data(), Keys[k]);
                    if (read != expected)
                        return "o" + std::to_string(id) + " (" + names[id] + ") reads " + Key_Names[k] + " = " +
                               std::to_string(read) + ", the inheritance rules give " + std::to_string(expected);
                }
                ++it;
                continue;
            }
            if (random_destroyed[names[id]] != 1)
                return "o" + std::to_string(id) + " (" + names[id] + ") is destroyed, but its destroy demon ran " +
                       std::to_string(random_destroyed[names[id]]) + " times";
            names.erase(id);
            it = objects.erase(it);
        }
        return "";
    }

    Ov_Object base;
    Ov_Object kept_by = ROOT.Create("Consistency_Keeper");
    std::map<int, Ov_Object> objects;
    std::map<int, std::string> names;
};

// [SECTION] Making steps, replaying and shrinking

// The Windows runtime's generator, so that a seed gives the same steps everywhere.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : state(seed) {}
    int Below(int n)
    {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF) % n;
    }

private:
    std::uint32_t state;
};

Step Random_Step(Generator& random, const Family& family)
{
    auto one_of = [&](const std::vector<int>& ids) {
        return ids[static_cast<std::size_t>(random.Below(static_cast<int>(ids.size())))];
    };
    std::vector<int> live = family.Live();
    auto any = [&] { return one_of(live); };
    Step step{Op::Set, any()};
    // Mostly the slots the formulas read, sometimes a computed one.
    step.key = random.Below(8) == 0 ? 2 + random.Below(2) : random.Below(2);
    // Removals and rule changes go to objects that hold the slot, where they do something.
    auto holder = [&] {
        std::vector<int> holding = family.Holding(Keys[step.key]);
        return holding.empty() ? step.object : one_of(holding);
    };
    int roll = random.Below(100);
    bool crowded = live.size() > 24;
    if (roll < 24) {
        step.op = Op::Set;
        step.number = 1 + random.Below(4);
    } else if (roll < 35) {
        step.op = Op::Remove_Slot;
        step.object = holder();
    } else if (roll < 46) {
        step.op = Op::Set_Rule;
        step.object = holder();
        step.number = random.Below(4);
    } else if (roll < 49) {
        step.op = Op::Disinherit;
    } else if (roll < 57) {
        step.op = Op::Materialize;
        step.key = random.Below(4);
    } else if (roll < 68) {
        step.op = crowded ? Op::Destroy : Op::Create;
    } else if (roll < 74) {
        step.op = crowded ? Op::Destroy : Op::Copy;
    } else if (roll < 78) {
        step.op = Op::Destroy;
    } else if (roll < 80) {
        step.op = Op::Forget;
    } else if (roll < 89) {
        step.op = Op::Add_Part;
        step.other = any();
    } else if (roll < 94) {
        step.op = Op::Remove_Part;
    } else if (roll < 97) {
        step.op = Op::Hold;
        step.other = random.Below(4) == 0 ? -1 : any();
    } else {
        step.op = Op::Put_Formula;
        step.key = 2 + random.Below(2);
    }
    return step;
}

// The first fault the chosen steps, applied to a new family, make a check find, or empty.
std::string Fault_Of(const std::vector<Step>& steps, const std::vector<std::size_t>& chosen)
{
    Family family;
    for (std::size_t i : chosen)
        if (std::string fault = family.Apply(steps[i], i); !fault.empty())
            return fault;
    return "";
}

// The steps up to the failing one, leaving out chunks of them, then single steps, as long
// as the rest still fails.
std::vector<std::size_t> Shrunk(const std::vector<Step>& steps, std::size_t failing)
{
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i <= failing; ++i)
        kept.push_back(i);
    int budget = 400;
    for (std::size_t chunk = kept.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
        for (std::size_t start = 0; start < kept.size() && budget > 0;) {
            std::vector<std::size_t> without(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(start));
            without.insert(without.end(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, kept.size())),
                           kept.end());
            --budget;
            if (!without.empty() && !Fault_Of(steps, without).empty())
                kept = without;
            else
                start += chunk;
        }
    }
    return kept;
}

// The steps of the run in progress, for the lines a fatal error prints.
const std::vector<Step>* steps_so_far = nullptr;
std::uint32_t seed_running = 0;

void Print_Steps_Before_Ending()
{
    std::cerr << "** seed " << seed_running << " ended the program after these steps:\n";
    for (std::size_t i = 0; i < steps_so_far->size(); ++i)
        std::cerr << "   " << i << ": " << Describe((*steps_so_far)[i], i) << "\n";
}

void Run_Seed(std::uint32_t seed, std::size_t count)
{
    std::vector<Step> steps;
    ov_test::Scoped_Value<Ov_Error_Hook_Procedure*> hook(Ov_Error_Hook, Print_Steps_Before_Ending);
    ov_test::Scoped_Value<const std::vector<Step>*> shown(steps_so_far, &steps);
    ov_test::Scoped_Value<std::uint32_t> seed_shown(seed_running, seed);
    Generator random(seed);
    std::string fault;
    {
        Family family;
        while (steps.size() < count && fault.empty()) {
            steps.push_back(Random_Step(random, family));
            fault = family.Apply(steps.back(), steps.size() - 1);
        }
    }
    if (fault.empty())
        return;
    std::vector<std::size_t> kept = Shrunk(steps, steps.size() - 1);
    std::ostringstream text;
    text << "seed " << seed << " fails after step " << steps.size() - 1 << ": " << fault
         << "\nThese of its steps, from the family Base > P > {C1 > G, C2} as o0 > o1 > {o2 > o4, o3}, are enough:\n";
    for (std::size_t i : kept)
        text << "   " << i << ": " << Describe(steps[i], i) << "\n";
    text << "and then " << Fault_Of(steps, kept);
    ADD_FAILURE() << text.str();
}

class Random_Consistency : public Object_Test {};

TEST_F(Random_Consistency, ReadsFollowTheInheritanceRulesThroughThousandsOfRandomChanges)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u})
        Run_Seed(seed, 2500);
}

// Short sequences that longer runs found once, kept because few seeds reach them.
struct Found_Sequence {
    const char* what;
    std::vector<Step> steps;  // step i makes objects with the ids from First_Id_Of(i)
};

TEST_F(Random_Consistency, SequencesThatLongerRunsFoundReadWhatTheRulesGive)
{
    constexpr int v1 = 0, v2 = 1, s = 3;
    // The family: o0 Base, o1 P, o2 C1, o3 C2, o4 G (C1's instance); P computes R and S.
    const Found_Sequence sequences[] = {
        {"a prototype's set over a formula leaves its instance's own formula computing",
         {{Op::Set, 2, 0, s, 2}}},
        {"disinheriting keeps a formula that is no longer instanced from the prototype's",
         {{Op::Set, 2, 0, s, 2}, {Op::Disinherit, 4, 0, s}}},
        {"a copy whose formula is removed while the slots it read differ from the prototype's keeps its value",
         {{Op::Set, 2, 0, v1, 4}, {Op::Set_Rule, 2, 0, v1, 0}, {Op::Disinherit, 2, 0, s}}},
        {"disinheriting a static slot read through the chain makes its readers in this object read again",
         {{Op::Set_Rule, 2, 0, v1, 3}, {Op::Disinherit, 4, 0, v1}}},
        {"a static copy turned private by a prototype's change to rule 2 stays static",
         {{Op::Set_Rule, 2, 0, v1, 3}, {Op::Set_Rule, 1, 0, v1, 2}, {Op::Set, 4, 0, v1, 2}}},
        {"removing an override under a rule-2 slot leaves the copy below the value it saw",
         {{Op::Set, 2, 0, v1, 4}, {Op::Set_Rule, 1, 0, v1, 2}, {Op::Remove_Slot, 2, 0, v1}}},
        {"a private copy made where instances hold copies passes its changes to them",
         {{Op::Set_Rule, 1, 0, v1, 2},
          {Op::Set_Rule, 2, 0, v1, 0},
          {Op::Create, 2},
          {Op::Remove_Slot, 2, 0, v1},
          {Op::Set, 2, 0, v1, 4}}},
        {"a local prototype slot passes nothing to the copies below once made local",
         {{Op::Set_Rule, 1, 0, v1, 0}, {Op::Set, 1, 0, v1, 2}}},
        {"a slot made after a prototype's local slot passes nothing to the copies below",
         {{Op::Set_Rule, 0, 0, v2, 0},
          {Op::Create, 0},
          {Op::Create, 128},
          {Op::Materialize, 192, 0, v2},
          {Op::Set, 128, 0, v2, 4}}},
    };
    for (const Found_Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.what);
        std::vector<std::size_t> all;
        for (std::size_t i = 0; i < sequence.steps.size(); ++i)
            all.push_back(i);
        EXPECT_EQ(Fault_Of(sequence.steps, all), "");
    }
}

}  // namespace
