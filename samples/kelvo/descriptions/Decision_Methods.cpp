/*
 * Lets a behaviour choose among alternatives by testing predicates, with the choice learnt from
 * recorded examples. A tree is grown from the examples together with flags for the predicates it
 * tests; computing the decision evaluates the flagged predicates, classifies their values to a
 * branch, stores that branch and evaluates the alternative there. The difference search starts
 * from the stored branch, so it relies on the decision having been computed before.
 */
#include "descriptions/Decision_Methods.h"

#include <cstdlib>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Branch.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/List_Set_Operations.h"
#include "behaviour_data/Node.h"
#include "descriptions/Description_Evaluation.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

Ov_Value_List Compute_Flagged_Values(Evaluation_Environment& environment, const Ov_Value_List& predicates,
                                     const Ov_Value_List& flags)
{
    Ov_Value_List values = Ov_Value_List::New_Empty_List();
    // Start and Next move a position held by the list, so the walk uses local lists and not the
    // const parameters.
    Ov_Value_List predicate = predicates;
    Ov_Value_List flag = flags;
    predicate.Start();
    flag.Start();
    for (; !predicate.Past_Last() && !flag.Past_Last(); predicate.Next(), flag.Next()) {
        if (!Predicate_Value_Is_True(flag.Get())) {
            // The false holds the predicate's place, so that positions in the result stay
            // predicate numbers. With three predicates and flags (false, true) the result is
            // (false, value of predicate 1), and predicate 2 is not reached.
            values.Add(false);
            continue;
        }
        Ov_Value description = predicate.Get();
        values.Add(evaluate_description(environment, description));
    }
    return values;
}

namespace {

Examples Examples_In(const Ov_Value& value)
{
    return Examples::Holds_Type(value) ? Examples(value) : Examples();
}

// [SECTION] Formulas

Ov_Value make_tree(Ov_Object& self)
{
    Ov_Value tree = Examples_In(self.Get(EXAMPLES, Ov_LENIENT_READ)).Make_Tree();
    Ov_Value_List flags;
    if (Node::Holds_Type(tree)) {
        flags = Ov_Value_List::New_Empty_List();
        Node node(tree);
        // Max_Predicate is a number and not a count, hence the <=: a highest predicate of 2 gives
        // three flags, all false until the tree marks the ones it uses.
        for (std::int32_t i = 0; i <= node.Max_Predicate(); ++i)
            flags.Add(false);
        node.Mark_Used_Predicates(flags);
    }
    // Stored even when the tree is a plain branch number, so that flags of an earlier tree do not
    // stay behind.
    self.Set(ACTIVE_PREDS, Ov_Value_Of(flags));
    return tree;
}

Ov_Value choice_gather_types(Ov_Object& self)
{
    Ov_Value_List types = Ov_Value_List::New_Empty_List();
    std::vector<Ov_Value> alternatives = Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ));
    Examples examples = Examples_In(self.Get(EXAMPLES, Ov_LENIENT_READ));
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        if (!examples.Has_Branch(static_cast<std::int32_t>(i)))
            continue;
        Ov_Object alternative = Description_In(alternatives[i]);
        if (!alternative.Is_Valid())
            continue;
        Ov_Value_List offered = Ov_List_In(alternative.Get(AVAILABLE_TYPES, Ov_LENIENT_READ));
        List_Add_Missing(types, offered);
    }
    return Ov_Value_Of(types);
}

// [SECTION] Methods

Ov_Value compute_choice(Ov_Object& self, Evaluation_Environment& environment)
{
    // Read before ACTIVE_PREDS, because growing the tree sets those flags; in the other order the
    // flags could belong to an earlier tree.
    Ov_Value tree = self.Get(DECISION_TREE, Ov_QUIET_READ);
    Ov_Value_List active = Ov_List_In(self.Get(ACTIVE_PREDS, Ov_LENIENT_READ));
    Ov_Value_List predicates = Ov_List_In(self.Get(PREDICATES, Ov_QUIET_READ));
    Ov_Value_List values = Compute_Flagged_Values(environment, predicates, active);
    // A tree that is no Node is itself the branch number, and the predicate values then play no
    // part.
    std::int32_t branch = Node::Holds_Type(tree) ? Node(tree).Classify(values) : Ov_Int_Or_Zero(tree);
    self.Set(BRANCH, branch);
    // Lets a remembered computation that contains this decision set BRANCH again when it is
    // answered from memory and this method does not run.
    note_branch_taken(self, branch);
    // Leaves come from learnt examples, which documents hold: a loaded decision may name an
    // alternative it does not have.
    Ov_Value_List alternatives = Ov_List_In(self.Get(ALL_ACTIONS, Ov_QUIET_READ));
    if (branch < 0 || branch >= alternatives.Length()) {
        std::cout << "** Error ** decision has no alternative " << branch << std::endl;
        return Ov_No_Value;
    }
    Ov_Value alternative = alternatives.Get_Nth(branch);
    return evaluate_description(environment, alternative);
}

// Metrics of opposite sign count as the same size: -3 and 3 both give 3. The value is widened to
// 64 bits first because the absolute value of the smallest 32-bit integer does not fit in 32 bits.
std::int64_t Size_Of(const Ov_Value& metric)
{
    return std::llabs(std::int64_t{Ov_Int_Or_Zero(metric)});
}

void choice_difference(Ov_Value_List& records, Context& context, Ov_Object& self, Ov_Value& value)
{
    std::vector<Ov_Value> alternatives = Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ));
    std::int32_t taken = Ov_Int_Or_Zero(self.Get(BRANCH, Ov_LENIENT_READ));
    const auto count = static_cast<std::int32_t>(alternatives.size());

    Ov_Value_List matches = Ov_Value_List::New_Empty_List();
    for (std::int32_t i = count - 1; i >= 0; --i)
        if (context.Compute(alternatives[static_cast<std::size_t>(i)]) == value)
            matches.Add(i);
    if (matches.Is_Valid()) {
        Context branched = context;
        branched.Set_Branches(-1, -1);
        branched.Add_Branch_Node(Ov_Object());
        records.Add(Ov_Value(Branch(branched, taken, matches).To_Wrapper()));
    }

    // The alternatives alike in size to the one taken may hold the difference themselves.
    // A branch outside either list (a damaged document) has no size to compare.
    std::vector<Ov_Value> metric = Ov_Items_In(self.Get(BRANCH_METRIC, Ov_LENIENT_READ));
    const auto sizes = static_cast<std::int32_t>(metric.size());
    if (taken < 0 || taken >= sizes || taken >= count)
        return;
    std::int64_t size = Size_Of(metric[static_cast<std::size_t>(taken)]);
    // With three alternatives of metrics (2, 5, -2) and branch 0 taken, alternatives 2 and 0 are
    // asked, in that order, so the taken one is searched too.
    for (std::int32_t j = sizes - 1, i = count - 1; j >= 0 && i >= 0; --j, --i) {
        if (Size_Of(metric[static_cast<std::size_t>(j)]) != size)
            continue;
        Context searched = context;
        searched.Set_Branches(i, taken);
        searched.Call_Difference_Method(records, alternatives[static_cast<std::size_t>(i)], value);
    }
}

bool forbid_choice(Context& context, Ov_Object& self)
{
    std::vector<Ov_Value> alternatives = Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ));
    std::vector<Ov_Value> predicates = Ov_Items_In(self.Get(PREDICATES, Ov_LENIENT_READ));
    bool forbade = false;
    // The call stands left of || so that it is made for each alternative even after one has
    // forbidden something; the other way round, a first true would keep the rest from being asked.
    for (const Ov_Value& alternative : alternatives)
        forbade = context.Forbid_By_Description(alternative) || forbade;
    for (const Ov_Value& predicate : predicates)
        forbade = context.Forbid_By_Description(predicate) || forbade;
    return forbade;
}

bool forbidden_choice(Ov_Object& self, Context& context)
{
    for (const Ov_Value& predicate : Ov_Items_In(self.Get(PREDICATES, Ov_LENIENT_READ)))
        if (context.Is_Description_Forbidden(predicate))
            return true;
    for (const Ov_Value& alternative : Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ)))
        if (context.Is_Description_Forbidden(alternative))
            return true;
    return false;
}

bool choice_match(Ov_Object& self, Ov_Object& candidate, Context& context)
{
    if (candidate == self)
        return true;
    std::vector<Ov_Value> alternatives = Ov_Items_In(self.Get(ALL_ACTIONS, Ov_LENIENT_READ));
    Ov_Value candidate_value = Ov_Value_Of(candidate);
    // Identity is tried on all alternatives first, so a candidate that is itself an alternative is
    // accepted without running a matching method.
    for (const Ov_Value& alternative : alternatives)
        if (alternative == candidate_value)
            return true;
    for (const Ov_Value& alternative : alternatives) {
        Ov_Object description = Description_In(alternative);
        if (!description.Is_Valid())
            continue;
        Matching_Method matches = description.Get(MATCHING_METHOD);
        if (matches(description, candidate, context))
            return true;
    }
    return false;
}

}  // namespace

const Ov_Formula make_tree_formula(make_tree, "make_tree");
const Ov_Formula choice_gather_types_formula(choice_gather_types, "choice_gather_types");

KELVO_DESCRIPTION_METHOD(Compute_Method, compute_choice);
KELVO_DESCRIPTION_METHOD(Difference_Method, choice_difference);
KELVO_DESCRIPTION_METHOD(Forbid_Method, forbid_choice);
KELVO_DESCRIPTION_METHOD(Forbidden_Test_Method, forbidden_choice);
KELVO_DESCRIPTION_METHOD(Matching_Method, choice_match);
