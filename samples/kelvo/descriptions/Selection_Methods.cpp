#include "descriptions/Selection_Methods.h"

#include <cstdint>
#include <functional>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Node.h"
#include "behaviour_data/Recording_Examples.h"
#include "behaviour_data/Select.h"
#include "descriptions/Decision_Methods.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Holder_Methods.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Open_Map.h"

namespace {

// [SECTION] Candidates

// The candidates the generator yields, each generator computed by `compute`: a list's
// items, or the object itself. A generator comes from a behaviour a document may hold, so
// another value is passed over with a line rather than ending the program.
Ov_Value_List Gathered_Candidates(const Ov_Object& self, const std::function<Ov_Value(const Ov_Value&)>& compute)
{
    Ov_Value_List candidates = Ov_Value_List::New_Empty_List();
    Ov_Value generator = self.Get(ACTIONS, Ov_QUIET_READ);
    std::vector<Ov_Value> generators =
        Ov_Value_List::Holds_Type(generator) ? Ov_Items_In(generator) : std::vector<Ov_Value>{generator};
    for (const Ov_Value& item : generators) {
        Ov_Value yielded = compute(item);
        if (Ov_Value_List::Holds_Type(yielded)) {
            for (const Ov_Value& candidate : Ov_Items_In(yielded))
                candidates.Add(candidate);
        } else if (Ov_Object::Holds_Type(yielded)) {
            candidates.Add(yielded);
        } else if (yielded.Is_Valid()) {
            std::cout << "** Error ** selection candidate is neither an object nor a list: " << yielded
                      << std::endl;
        }
    }
    return candidates;
}

// The branches of the candidates tested, by object record. The empty object never comes
// here (the selection passes over it: it is no candidate), but were it to, its null record
// would read as a free place of the table, so it is kept under an address no record has.
class Tested_Branches {
public:
    const std::int32_t* Find(const Ov_Object& candidate) const { return branches.Find(Key_Of(candidate)); }
    void Set(const Ov_Object& candidate, std::int32_t branch) { branches.Set(Key_Of(candidate), branch); }

private:
    static const void* Key_Of(const Ov_Object& candidate)
    {
        static const char empty_object = 0;
        return candidate.Get_Data() ? static_cast<const void*>(candidate.Get_Data()) : &empty_object;
    }

    Ov_Open_Map<const void*, std::int32_t, Ov_Address_Key_Rules<const void*>> branches;
};

// The branch the tree takes for the candidate, with it as the selected item.
std::int32_t Branch_Of(const Ov_Value& tree, const Ov_Value_List& predicates, const Ov_Value_List& active,
                       Evaluation_Environment& environment, const Ov_Object& candidate)
{
    environment.selected_item = candidate;
    Candidate_Tested tested;
    if (!Node::Holds_Type(tree))
        return Ov_Int_Or_Zero(tree);
    return Node(tree).Classify(Compute_Flagged_Values(environment, predicates, active));
}

Ov_Value select_from_candidates(const Ov_Value_List& candidates, Ov_Object& self, Evaluation_Environment& environment)
{
    std::vector<Ov_Value> items = Ov_Items_In(candidates);
    for (const Ov_Value& item : items) {
        if (Ov_Value_List::Holds_Type(item)) {
            Ov_Value_List results = Ov_Value_List::New_Empty_List();
            for (const Ov_Value& sublist : items)
                results.Add(select_from_candidates(Ov_List_In(sublist), self, environment));
            return Ov_Value_Of(results);
        }
        if (Ov_Object::Holds_Type(item))
            break;
    }
    Ov_Value_List predicates = Ov_List_In(self.Get(PREDICATES, Ov_QUIET_READ));
    Clear_Cached_Min_Max(predicates);
    Ov_Value tree = self.Get(DECISION_TREE, Ov_QUIET_READ);
    Ov_Value_List active = Ov_List_In(self.Get(ACTIVE_PREDS, Ov_LENIENT_READ));
    Ov_Object saved = environment.selected_item;
    bool pick_one = Ov_Int_Or_Zero(self.Get(PICK_ONE, Ov_QUIET_READ)) != 0;
    Ov_Value chosen = Ov_No_Value;
    Ov_Value_List remaining = Ov_Value_List::New_Empty_List();
    // A candidate list may hold an object many times (a connection over a list of guides
    // keeps every repeat, and a selection over it keeps them too: lists of millions of items
    // from a few hundred objects). Nothing changes while the candidates are tested, so the
    // branch an object's tests gave is the branch of its repeats. An object whose tests set a
    // decision's branch is tested again at every repeat, so that each decision ends with the
    // branch the last test left; once a test keeps state (a widest or narrowest of the walk so
    // far, which a repeat may no longer be) or meets the depth limit, every test is made again.
    Tested_Branches tested;
    const std::uint64_t unrepeatable_before = Unrepeatable_Computations();
    for (const Ov_Value& item : items) {
        // Only objects can be the selected item; anything else in a candidate list is no
        // candidate.
        if (!Ov_Object::Holds_Type(item))
            continue;
        Ov_Object candidate(item);
        const std::int32_t* known = tested.Find(candidate);
        std::int32_t branch = 0;
        if (known && Unrepeatable_Computations() == unrepeatable_before) {
            branch = *known;
        } else {
            const std::uint64_t branches_before = Branches_Set();
            branch = Branch_Of(tree, predicates, active, environment, candidate);
            environment.selected_item = saved;
            if (Branches_Set() == branches_before && Unrepeatable_Computations() == unrepeatable_before)
                tested.Set(candidate, branch);
        }
        if (branch == 0)
            continue;
        chosen = item;
        remaining.Add(item);
    }
    if (pick_one)
        return chosen;
    return remaining.Is_Valid() ? Ov_Value_Of(remaining) : Ov_No_Value;
}

Ov_Value compute_select(Ov_Object& self, Evaluation_Environment& environment)
{
    Ov_Value_List candidates =
        Gathered_Candidates(self, [&](const Ov_Value& generator) { return evaluate_description(environment, generator); });
    return select_from_candidates(candidates, self, environment);
}

// [SECTION] Forbidding

bool select_forbid(Context& context, Ov_Object& self)
{
    Ov_Value generator = self.Get(ACTIONS, Ov_LENIENT_READ);
    if (Ov_Object::Holds_Type(generator))
        return context.Forbid_By_Description(generator);
    bool forbade = false;
    for (const Ov_Value& item : Ov_Items_In(generator))
        forbade = context.Forbid_By_Description(item) || forbade;
    return forbade;
}

bool select_forbidden(Ov_Object& self, Context& context)
{
    Ov_Value generator = self.Get(ACTIONS, Ov_LENIENT_READ);
    if (Ov_Object::Holds_Type(generator))
        return context.Is_Description_Forbidden(generator);
    for (const Ov_Value& item : Ov_Items_In(generator))
        if (context.Is_Description_Forbidden(item))
            return true;
    return false;
}

// [SECTION] Differences

void select_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    Ov_Value_List candidates =
        Gathered_Candidates(self, [&](const Ov_Value& generator) { return context.Compute(generator); });
    Ov_Value self_value = Ov_Value_Of(self);
    if (Ov_Int_Or_Zero(self.Get(PICK_ONE, Ov_LENIENT_READ)) != 0) {
        if (!Ov_Object::Holds_Type(value))
            return;
        Ov_Object shown(value);
        Context choosing = context;
        choosing.Forbid_Object(shown);
        choosing.Add_Assemble_Node();
        if (List_Holds(candidates, value)) {
            Ov_Object old = Ov_Object_In(context.Compute(self_value));
            choosing.Add_Select_Node(self);
            records.Add(Ov_Value(Select(choosing, self, candidates, old, shown).To_Wrapper()));
            return;
        }
        // The generator never yields the object: it is asked for its own differences.
        choosing.Add_Object_Node(self, ACTIONS);
        choosing.Call_Difference_Method(records, self.Get(ACTIONS, Ov_LENIENT_READ), value);
        return;
    }
    Ov_Value_List shown = Ov_Value_List::Holds_Type(value) ? Ov_List_Of(Ov_Items_In(value))
                          : Ov_Object::Holds_Type(value)   ? Ov_List_Of({value})
                                                           : Ov_Value_List::New_Empty_List();
    Ov_Value_List outside = Ov_List_Of(Ov_Items_In(shown));
    List_Remove_Members_Of(outside, candidates);
    Ov_Value_List unchosen = Ov_List_Of(Ov_Items_In(candidates));
    List_Remove_Members_Of(unchosen, shown);
    if (outside.Is_Valid() || !unchosen.Is_Valid())
        return;
    Context choosing = context;
    choosing.Forbid_Objects(shown);
    choosing.Add_Assemble_Node();
    choosing.Add_Select_Node(self);
    Ov_Value_List old = Ov_List_Of(Ov_Items_In(context.Compute(self_value)));
    records.Add(Ov_Value(Select(choosing, self, candidates, old, shown).To_Wrapper()));
}

// [SECTION] Matching

// Whether some object item of the generator list accepts the candidate.
bool Some_Generator_Accepts(const std::vector<Ov_Value>& generators, const Ov_Value& candidate, Context& context)
{
    for (const Ov_Value& generator : generators) {
        if (!Ov_Object::Holds_Type(generator)) {
            std::cout << "ERROR: select_match: list found where object expected" << std::endl;
            continue;
        }
        if (Description_Matches(generator, candidate, context))
            return true;
    }
    return false;
}

bool select_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    Ov_Value mine = self.Get(ACTIONS, Ov_LENIENT_READ);
    Ov_Value candidate_value = Ov_Value_Of(candidate);
    if (Is_Instance_Of_Prototype(candidate, Select_Command) &&
        self.Get(PICK_ONE, Ov_LENIENT_READ) == candidate.Get(PICK_ONE, Ov_LENIENT_READ)) {
        Ov_Value theirs = candidate.Get(ACTIONS, Ov_LENIENT_READ);
        if (Ov_Value_List::Holds_Type(theirs)) {
            if (!Ov_Value_List::Holds_Type(mine))
                return false;
            std::vector<Ov_Value> generators = Ov_Items_In(mine);
            for (const Ov_Value& item : Ov_Items_In(theirs))
                if (!Some_Generator_Accepts(generators, item, context))
                    return false;
            return true;
        }
        if (Ov_Object::Holds_Type(mine))
            return Description_Matches(mine, theirs, context);
        return false;
    }
    if (Ov_Value_List::Holds_Type(mine))
        return Some_Generator_Accepts(Ov_Items_In(mine), candidate_value, context);
    return Description_Matches(mine, candidate_value, context);
}

// [SECTION] Question

const char* Objects_Word(const Ov_Value& value)
{
    return Ov_Value_List::Holds_Type(value) ? " objects" : " object";
}

Ov_Value_List select_dialog(Context&, Ov_Object&, std::uint16_t, Ov_Value& old_value, Ov_Value& new_value)
{
    Ov_Value_List pieces = Ov_Value_List::New_Empty_List();
    if (old_value.Is_Valid()) {
        pieces.Add("You seem to be choosing the red marked")
            .Add(Objects_Word(new_value))
            .Add(" instead of the blue marked")
            .Add(Objects_Word(old_value))
            .Add(", please highlight what differentiates these from each other");
        return pieces;
    }
    pieces.Add("You seem to be using the red marked")
        .Add(Objects_Word(new_value))
        .Add(", please highlight things that tell what properties you are using to distinguish")
        .Add(Ov_Value_List::Holds_Type(new_value) ? " these objects" : " this object")
        .Add(" from others");
    return pieces;
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_select);
KELVO_DESCRIPTION_METHOD(Difference_Method, select_difference);
KELVO_DESCRIPTION_METHOD(Forbid_Method, select_forbid);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, select_forbidden);
KELVO_DESCRIPTION_METHOD(Matching_Method, select_match);
KELVO_DESCRIPTION_METHOD(Sub_Dialog_Method, select_dialog);
