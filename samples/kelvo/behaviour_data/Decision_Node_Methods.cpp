// The decision nodes. A Replicate_Node stands for the place of a decision (a Choice_Command)
// in the behaviour: the first store into it makes the node's own copy of the decision, or
// turns the plain value there into a decision of two alternatives, and a new value either
// replaces the alternative in question or becomes a new alternative split from it, taking
// that alternative's examples and predicates along. Branch_Context and Select_Context carry
// a decision's PREDICATES and EXAMPLES between the node and the description.
//
// Flag A: the value is a new alternative (rather than a replacement of the one in
// question). Flag B: a value some alternative already stands for is refused.
//
// BRANCH_METRIC has one entry per alternative; an alternative split from another gets the
// negated entry of its origin, and marking a branch used makes its group's entries
// positive again.

#include <iostream>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context.h"
#include "behaviour_data/Context_Node_Methods_internal.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Decision_Branches.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

using node_slots::Is_Copied;
using node_slots::List;
using node_slots::Read;

// Slots of decisions come from documents: read leniently, from the objects themselves.
constexpr int Own_Value = Ov_QUIET_READ;

Ov_Value_List List_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Own_Value);
    return Ov_Value_List::Holds_Type(value) ? Ov_Value_List(value) : Ov_Value_List();
}

Examples Examples_Slot(const Ov_Object& object)
{
    const Ov_Value& value = object.Get(EXAMPLES, Own_Value);
    return Examples::Holds_Type(value) ? Examples(value) : Examples();
}

Ov_Value Examples_Value(const Examples& examples)
{
    return Ov_Value(examples.To_Wrapper());
}

// A private copy of the Examples the object holds (none when it holds none).
Examples Unshared_Examples(const Ov_Object& object)
{
    Examples examples = Examples_Slot(object);
    examples.Unshared_Data();
    return examples;
}

std::int32_t Int_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(object.Get(key, Own_Value));
}

// The decision the value holds, else the null object.
Ov_Object Choice_In(const Ov_Value& value)
{
    Ov_Object object = Ov_Object::Holds_Type(value) ? Ov_Object(value) : Ov_Object();
    return Is_Instance_Of_Prototype(object, Choice_Command) ? object : Ov_Object();
}

// The value at the node's place, read without an error report.
const Ov_Value& Place(const Ov_Object& node)
{
    return node.Get(Ov_OPERATES_ON, Own_Value);
}

// Whether the place holds nothing yet: no value, or the null object the node kind starts
// with.
bool Holds_Nothing(const Ov_Value& place)
{
    return !place.Has_Value() || (Ov_Object::Holds_Type(place) && place.Get_Payload() == 0);
}

// [SECTION] Matching

// Whether the alternative already stands for the value: a description by its matching
// method in the node's Context, another object by identity, anything else by equality.
// Without a Context a description matches only itself.
bool Alternative_Matches(const Ov_Object& node, const Ov_Value& alternative, const Ov_Value& value)
{
    if (Ov_Object::Holds_Type(alternative) && Ov_Object::Holds_Type(value)) {
        Ov_Object held(alternative);
        Ov_Object object(value);
        const Ov_Value& kept = Read(node, CONTEXT);
        if (!Is_Instance_Of_Prototype(held, Description_Command) || !Context::Holds_Type(kept) ||
            !Context(kept).Is_Valid())
            return held == object;
        Context context(kept);
        const Ov_Value& method = held.Get(MATCHING_METHOD, Own_Value);
        if (!Matching_Method::Holds_Type(method))
            return held == object;
        Matching_Method matching = method;
        return matching(held, object, context);
    }
    return alternative == value;
}

bool Some_Alternative_Matches(const Ov_Object& node, const Ov_Object& choice, const Ov_Value& value)
{
    Ov_Value_List alternatives = List_Slot(choice, ALL_ACTIONS);
    for (alternatives.Start(); !alternatives.Past_Last(); alternatives.Next())
        if (Alternative_Matches(node, alternatives.Get(), value))
            return true;
    return false;
}

// [SECTION] Alternatives

// The branch in question: the source's BRANCH when it gives one, else the decision's.
std::int32_t Branch_In_Question(const Ov_Object& choice, const Ov_Object& source)
{
    if (source.Is_Valid()) {
        std::int32_t branch = Int_Slot(source, BRANCH);
        if (branch >= 0)
            return branch;
    }
    return Int_Slot(choice, BRANCH);
}

// Whether the branch in question is an alternative of the decision; a damaged or stale
// branch number refuses the store instead of indexing past the alternatives.
bool Branch_Is_Alternative(const Ov_Object& choice, const Ov_Object& source)
{
    std::int32_t branch = Branch_In_Question(choice, source);
    std::int32_t count = List_Slot(choice, ALL_ACTIONS).Length();
    if (branch >= 0 && branch < count)
        return true;
    std::cout << "** Error ** decision store refused: branch " << branch << " is no alternative of the " << count
              << std::endl;
    return false;
}

// Whether the value holds the decision, which it would become a part of: the node's own
// copy is changed in place, and a decision among its own alternatives evaluates, and is
// searched for differences, without end. The learner describes a value by the descriptions
// already in the behaviour, so a value described for one place can hold the decision at
// another that holds that place (a decision of two places each revised by the other).
bool Would_Hold_Itself(const Ov_Object& choice, const Ov_Value& value)
{
    return node_slots::Would_Hold_Its_Place(choice, value, "decision");
}

// The group of the branch in question, split off and not yet used, becomes used: its
// negative entries turn positive.
void Mark_Branch_Used(Ov_Object& choice, const Ov_Object& source)
{
    Ov_Value_List metric = List_Slot(choice, BRANCH_METRIC);
    std::int32_t entry = Metric_Entry(metric, Branch_In_Question(choice, source));
    if (entry >= 0)
        return;
    for (metric.Start(); !metric.Past_Last(); metric.Next())
        if (Ov_Int_Or_Zero(metric.Get()) == entry)
            metric.Set(-entry);
    choice.Set(BRANCH_METRIC, Ov_Value_Of(metric));
}

// A decision between the two values that took the second.
Ov_Object New_Choice(const Ov_Value& first, const Ov_Value& second)
{
    Ov_Object choice = Choice_Command.Create();
    Ov_Value_List alternatives = Ov_Value_List::New_Empty_List();
    alternatives.Add(first).Add(second);
    Ov_Value_List metric = Ov_Value_List::New_Empty_List();
    metric.Add(1).Add(-1);
    choice.Set(ALL_ACTIONS, Ov_Value_Of(alternatives))
        .Set(BRANCH_METRIC, Ov_Value_Of(metric))
        .Set(EXAMPLES, Examples_Value(Examples(1)));
    return choice;
}

// Where a value goes among a decision's alternatives: the number of alternatives before it,
// the branch in question, and the branch whose examples go with the value when the one in
// question has none (the source's NEW_BRANCH, else the last alternative).
struct Alternative_Place {
    std::int32_t count;
    std::int32_t branch;
    std::int32_t new_branch;
};

Alternative_Place Place_Of_Alternative(const Ov_Object& choice, const Ov_Object& source)
{
    std::int32_t count = List_Slot(choice, ALL_ACTIONS).Length();
    std::int32_t new_branch = count - 1;
    if (source.Is_Valid() && Int_Slot(source, NEW_BRANCH) >= 0)
        new_branch = Int_Slot(source, NEW_BRANCH);
    return {count, Branch_In_Question(choice, source), new_branch};
}

// The value becomes a new alternative after the others (A), or replaces the one in question.
void Put_Alternative(Ov_Object& choice, const Ov_Value& value, const Alternative_Place& at, bool flag_a)
{
    Ov_Value_List alternatives = List_Slot(choice, ALL_ACTIONS);
    if (flag_a) {
        alternatives.Add(value);
    } else {
        alternatives.Move_Nth(at.branch);
        alternatives.Set(value);
    }
    choice.Set(ALL_ACTIONS, Ov_Value_Of(alternatives));
}

// The examples and predicates of the branch in question go with the value put there: to the
// new alternative (A), which gets the negated metric entry of the branch it was split from;
// or, when the branch in question has none, those of the new branch come to it.
void Carry_Examples(Ov_Object& choice, const Alternative_Place& at, bool flag_a)
{
    choice.Unshared_Copy(EXAMPLES);
    Examples examples = Examples_Slot(choice);
    Ov_Value_List predicates = List_Slot(choice, PREDICATES);
    if (flag_a) {
        Move_Branch_Examples(examples, predicates, examples.Has_Branch(at.branch) ? at.branch : at.new_branch,
                             at.count);
        Ov_Value_List metric = List_Slot(choice, BRANCH_METRIC);
        Set_Metric_Entry(metric, at.count, -Metric_Entry(metric, at.branch));
        choice.Set(BRANCH_METRIC, Ov_Value_Of(metric));
    } else if (!examples.Has_Branch(at.branch)) {
        Move_Branch_Examples(examples, predicates, at.new_branch, at.branch);
    }
    choice.Note_Changed(EXAMPLES);
    choice.Set(PREDICATES, Ov_Value_Of(predicates));
}

// The value becomes a new alternative (A) split from the branch in question, or replaces
// that alternative; the examples and predicates of the branch go with it. The branch in
// question has been checked to be an alternative.
bool Add_Alternative(Ov_Object& choice, const Ov_Value& value, const Ov_Object& source, bool flag_a)
{
    Alternative_Place at = Place_Of_Alternative(choice, source);
    Put_Alternative(choice, value, at, flag_a);
    Carry_Examples(choice, at, flag_a);
    return true;
}

// The node takes its own copy of the decision at its place, with the copy's predicates,
// examples and number of alternatives.
Ov_Object Take_Copy(Ov_Object& node, const Ov_Object& choice)
{
    Ov_Object copy = choice.Copy();
    node.Set(STORE_COPIED, true)
        .Set(PREDICATES, copy.Get(PREDICATES, Own_Value))
        .Set(EXAMPLES, copy.Get(EXAMPLES, Own_Value))
        .Set(Ov_OPERATES_ON, copy)
        .Set(NUM_BRANCHES, List_Slot(copy, ALL_ACTIONS).Length());
    return copy;
}

// The node's place becomes a decision between the plain value there and the new value.
Ov_Object Split_Place(Ov_Object& node, const Ov_Value& place, const Ov_Value& value)
{
    Ov_Object choice = New_Choice(place, value);
    node.Set(STORE_COPIED, true)
        .Set(Ov_OPERATES_ON, choice)
        .Set(PREDICATES, Ov_Value_Of(Ov_Value_List::New_Empty_List()))
        .Set(EXAMPLES, Examples_Value(Examples(0)));
    return choice;
}

// The slots a store changes on a replicate node, as they stood before it.
class Kept_Node {
public:
    explicit Kept_Node(const Ov_Object& node)
        : copied(Read(node, STORE_COPIED)), place(Place(node)), predicates(Read(node, PREDICATES)),
          examples(Read(node, EXAMPLES)), branches(Read(node, NUM_BRANCHES))
    {
    }
    void Put_Back(Ov_Object& node) const
    {
        node.Set(STORE_COPIED, copied)
            .Set(Ov_OPERATES_ON, place)
            .Set(PREDICATES, predicates)
            .Set(EXAMPLES, examples)
            .Set(NUM_BRANCHES, branches);
    }

private:
    Ov_Value copied, place, predicates, examples, branches;
};

// Passes what now stands at the node's place on to the sink. When the sink refuses it, the
// node is put back as it was: it never stands for a copy or a new decision that the
// behaviour does not hold, which a later store would change without passing it on.
bool Pass_Or_Put_Back(Ov_Object& node, const Kept_Node& kept, const Ov_Value& value, bool flag_b)
{
    if (Pass_To_Sink(node, value, false, flag_b))
        return true;
    kept.Put_Back(node);
    return false;
}

// [SECTION] Replicate_Node

// A refused store leaves the node, the decision and the behaviour as they were: the copy
// the behaviour holds is refused before it changes, and what is passed on is put back when
// the sink refuses it.
bool replicate_store(Ov_Object& node, Ov_Object& source, Ov_Value& value, bool flag_a, bool flag_b)
{
    Ov_Value place = Place(node);
    Ov_Object choice = Choice_In(place);
    Kept_Node kept(node);
    if (Is_Copied(node)) {
        if (choice.Is_Valid()) {
            if (flag_b && Some_Alternative_Matches(node, choice, value))
                return false;
            if (!Branch_Is_Alternative(choice, source))
                return false;
            if (Would_Hold_Itself(choice, value))
                return false;
            if (flag_a)
                Mark_Branch_Used(choice, source);
            return Add_Alternative(choice, value, source, flag_a);
        }
        if (!flag_a)
            return true;
        if (flag_b && Alternative_Matches(node, place, value))
            return false;
        Ov_Object split = Split_Place(node, place, value);
        return Pass_Or_Put_Back(node, kept, Ov_Value_Of(split), flag_b);
    }
    if (Holds_Nothing(place)) {
        node.Set(Ov_OPERATES_ON, value).Set(NUM_BRANCHES, 0);
        return Pass_Or_Put_Back(node, kept, value, false);
    }
    if (choice.Is_Valid()) {
        if (flag_b && Some_Alternative_Matches(node, choice, value))
            return false;
        if (!Branch_Is_Alternative(choice, source))
            return false;
        Ov_Object copy = Take_Copy(node, choice);
        if (flag_a)
            Mark_Branch_Used(copy, source);
        // The copy holds the value among its alternatives when it goes where the decision
        // stood: a value that holds that place, and so would hold the copy, is refused there
        // before anything changes, and the copy is dropped. Its examples follow once it
        // stands there.
        Alternative_Place at = Place_Of_Alternative(copy, source);
        Put_Alternative(copy, value, at, flag_a);
        if (!Pass_Or_Put_Back(node, kept, Ov_Value_Of(copy), !flag_a && flag_b))
            return false;
        Carry_Examples(copy, at, flag_a);
        return true;
    }
    if (!flag_a) {
        node.Set(STORE_COPIED, true).Set(Ov_OPERATES_ON, value).Set(NUM_BRANCHES, 0);
        return Pass_Or_Put_Back(node, kept, value, false);
    }
    if (flag_b && Alternative_Matches(node, place, value))
        return false;
    Ov_Object split = Split_Place(node, place, value);
    node.Set(NUM_BRANCHES, 1);
    return Pass_Or_Put_Back(node, kept, Ov_Value_Of(split), false);
}

Ov_Value replicate_fetch(Ov_Object& node)
{
    Ov_Value place = Place(node);
    Ov_Object choice = Choice_In(place);
    if (Is_Copied(node)) {
        if (choice.Is_Valid())
            choice.Set(PREDICATES, Read(node, PREDICATES)).Set(EXAMPLES, Read(node, EXAMPLES));
        return place;
    }
    if (!choice.Is_Valid())
        return 0;
    // A copy the sink refuses (the decision holds its own place) leaves the node as it was,
    // standing for the decision the behaviour still holds.
    Kept_Node kept(node);
    Ov_Object copy = Take_Copy(node, choice);
    if (!Pass_Or_Put_Back(node, kept, Ov_Value_Of(copy), false))
        return place;
    return Ov_Value_Of(copy);
}

bool replicate_test(Ov_Object& node, Ov_Object& description)
{
    if (Is_Copied(node) && Place(node) == Ov_Value_Of(description))
        return true;
    return node_slots::Sink_Test(node, description);
}

// [SECTION] Branch_Context and Select_Context

Ov_Value branch_context_fetch(Ov_Object& node)
{
    Ov_Object decision = node_slots::Object(node, Ov_OPERATES_ON);
    if (decision.Is_Valid()) {
        Ov_Value_List predicates = List(node, PREDICATES);
        for (predicates.Start(); !predicates.Past_Last(); predicates.Next())
            if (Ov_Object::Holds_Type(predicates.Get()) && Ov_Object(predicates.Get()).Is_Valid())
                Ov_Object(predicates.Get()).Set(NEW_PREDS, Ov_Object(), Ov_SET_MAY_CREATE);
        decision.Set(PREDICATES, Read(node, PREDICATES), Ov_SET_MAY_CREATE)
            .Set(EXAMPLES, Examples_Value(Unshared_Examples(node)), Ov_SET_MAY_CREATE);
        return Ov_Value_Of(decision);
    }
    Ov_Value fetched = Fetch_From_Sink(node);
    decision = Ov_Object::Holds_Type(fetched) ? Ov_Object(fetched) : Ov_Object();
    node.Set(Ov_OPERATES_ON, decision)
        .Set(PREDICATES, decision.Get(PREDICATES, Own_Value))
        .Set(EXAMPLES, Examples_Value(Unshared_Examples(decision)))
        .Set(NEW_PREDS, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    return Ov_Value_Of(decision);
}

// Stores pass straight on to the sink.
bool select_context_store(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b)
{
    return Pass_To_Sink(node, value, flag_a, flag_b);
}

Ov_Value select_context_fetch(Ov_Object& node)
{
    Ov_Object selection = node_slots::Object(node, Ov_OPERATES_ON);
    if (Is_Copied(node)) {
        if (selection.Is_Valid())
            selection.Set(PREDICATES, Read(node, PREDICATES), Ov_SET_MAY_CREATE)
                .Set(EXAMPLES, Examples_Value(Unshared_Examples(node)), Ov_SET_MAY_CREATE);
        return Ov_Value_Of(selection);
    }
    // Copying no object would give the root object.
    if (!selection.Is_Valid())
        return Ov_Value_Of(selection);
    Ov_Object copy = selection.Copy();
    node.Set(STORE_COPIED, true).Set(Ov_OPERATES_ON, copy);
    return Ov_Value_Of(copy);
}

}  // namespace

KELVO_NODE_METHOD(Assemble_Store_Method, replicate_store);
KELVO_NODE_METHOD(Context_Fetch_Method, replicate_fetch);
KELVO_NODE_METHOD(Context_Test_Method, replicate_test);
KELVO_NODE_METHOD(Context_Fetch_Method, branch_context_fetch);
KELVO_NODE_METHOD(Context_Store_Method, select_context_store);
KELVO_NODE_METHOD(Context_Fetch_Method, select_context_fetch);
