/*
 * Three rewriters decide, object by object, what rewrite_description puts in place of the parts of
 * a behaviour, and the functions at the end each run one of them. A rewriter's Replace answers
 * true when it has settled the value itself and false to leave it to the general walk. The
 * simplifier and the image substituter remember their replacements, so that an object met again
 * gets the same one; the default substituter remembers none. Where a rewriter builds a copy
 * itself, it calls rewrite_description again, with itself, on the slots it refills.
 */
#include "behaviour_data/Description_Rewriters.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Examples.h"
#include "descriptions/Behaviour_Rewriting.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Rewriter.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

// Behaviour slots are read from the objects themselves, whatever context is current.
constexpr int Own_Value = Ov_QUIET_READ;

const Ov_Value& Own(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Own_Value);
}

// Any other value, as a damaged document may hold, reads as the empty Examples.
Examples Examples_In(const Ov_Value& value)
{
    return Examples::Holds_Type(value) ? Examples(value) : Examples();
}

// Whether some example takes one of the alternatives. Without one, dropping the
// alternatives no example takes would drop them all and leave a decision nothing can
// compute.
bool Names_An_Alternative(const Examples& examples, std::int32_t alternatives)
{
    // With two alternatives, examples of branches 1 and 5 give true at branch 1, while examples of
    // branches 2 and 5 give false, the last index being 1. With no alternatives the loop does not
    // run and the answer is false.
    for (std::int32_t branch = 0; branch < alternatives; ++branch)
        if (examples.Has_Branch(branch))
            return true;
    return false;
}

// [SECTION] Simplifying

class Simplifier final : public Description_Rewriter {
public:
    explicit Simplifier(Object_Value_Map& map) : map(map) {}

    bool Replace(Ov_Value& value) override
    {
        Ov_Object object = Ov_Object_In(value);
        // The map is asked before the type tests, so an object of any kind that has a value there,
        // even one the caller put in, is replaced by it.
        const Ov_Value& known = map[object];
        if (known.Has_Value()) {
            value = Ov_Value(known);
            return true;
        }
        if (!Is_Instance_Of_Prototype(object, Description_Command))
            return false;
        if (Is_Instance_Of_Prototype(object, Variable_Command)) {
            map[object] = value;
            return true;
        }
        if (Is_Instance_Of_Prototype(object, Choice_Command))
            return Simplify_Choice(object, value);
        if (Is_Instance_Of_Prototype(object, Select_Command))
            return Simplify_Select(object, value);
        return false;
    }

    // The walk's own copies go into the same map as the decisions replaced here, where Replace
    // finds them when the original is met again.
    void Copied(const Ov_Object& original, const Ov_Object& copy) override { map[original] = Ov_Value_Of(copy); }

private:
    // The items of the list rewritten with this rewriter, as a list value.
    Ov_Value Rewritten(const Ov_Value_List& list)
    {
        Ov_Value value = Ov_Value_Of(list);
        rewrite_description(value, *this);
        return value;
    }

    // Drops what the examples do not need from the predicates and alternatives, then builds the
    // replacement from the shortened lists. When nothing is dropped it answers false, and the
    // general walk still reaches the decisions nested inside.
    bool Simplify_Choice(const Ov_Object& choice, Ov_Value& value)
    {
        Examples examples = Examples_In(Own(choice, EXAMPLES));
        Ov_Value tree = Own(choice, DECISION_TREE);
        Ov_Value_List predicates = Ov_List_In(Own(choice, PREDICATES));
        Ov_Value_List alternatives = Ov_List_In(Own(choice, ALL_ACTIONS));
        bool dropped_predicates = examples.Drop_Unused_Predicates(tree, predicates);
        bool dropped_branches = Names_An_Alternative(examples, alternatives.Length()) &&
                                examples.Drop_Unused_Branches(alternatives);
        if (!dropped_predicates && !dropped_branches)
            return false;
        // Met again inside itself (a damaged document), the decision stands for itself.
        map[choice] = Ov_Value_Of(choice);
        Ov_Value rewritten_predicates = Rewritten(predicates);
        // The length is tested, not dropped_branches: a decision that had one alternative from the
        // start also disappears once a predicate is dropped. Of three alternatives with examples
        // for branch 1 alone, one is left and the decision goes too.
        if (alternatives.Length() == 1) {
            // The decision disappears; its only alternative takes its place.
            value = alternatives.Get_First();
            rewrite_description(value, *this);
        } else {
            Ov_Object copy = choice.Copy();
            copy.Set(PREDICATES, rewritten_predicates).Set(EXAMPLES, Ov_Value(examples.To_Wrapper()));
            copy.Set(ALL_ACTIONS, Rewritten(alternatives));
            value = Ov_Value_Of(copy);
        }
        // Overwrites the provisional entry made above, so that later meetings get the finished
        // replacement.
        map[choice] = value;
        return true;
    }

    // Only predicates are dropped here, because the branches of a selection's examples say picked
    // or not, 1 or 0, and are no indices into a list of alternatives.
    bool Simplify_Select(const Ov_Object& select, Ov_Value& value)
    {
        Examples examples = Examples_In(Own(select, EXAMPLES));
        Ov_Value_List predicates = Ov_List_In(Own(select, PREDICATES));
        if (!examples.Drop_Unused_Predicates(Own(select, DECISION_TREE), predicates))
            return false;
        // Provisional, as for a choice: a predicate or candidate that leads back to this selection
        // finds the entry instead of recursing without end.
        map[select] = Ov_Value_Of(select);
        Ov_Object copy = select.Copy();
        copy.Set(PREDICATES, Rewritten(predicates)).Set(EXAMPLES, Ov_Value(examples.To_Wrapper()));
        Ov_Value candidates = Own(copy, ACTIONS);
        rewrite_description(candidates, *this);
        copy.Set(ACTIONS, candidates);
        value = Ov_Value_Of(copy);
        map[select] = value;
        return true;
    }

    // The caller's map, held by reference, so it must outlive the rewriter; one map passed to
    // several calls carries replacements from one to the next.
    Object_Value_Map& map;
};

// [SECTION] Substituting the default value

class Default_Substituter final : public Description_Rewriter {
public:
    explicit Default_Substituter(const Ov_Value& substitute) : substitute(substitute) {}

    bool Replace(Ov_Value& value) override
    {
        Ov_Object object = Ov_Object_In(value);
        if (!Is_Instance_Of_Prototype(object, Description_Command))
            return false;
        if (Is_Instance_Of_Prototype(object, Default_Command)) {
            value = substitute;
            return true;
        }
        if (Is_Instance_Of_Prototype(object, Align_Command))
            return Tie_Alignment(object, value);
        return false;
    }

    void Copied(const Ov_Object&, const Ov_Object&) override {}

private:
    bool Tie_Alignment(const Ov_Object& align, Ov_Value& value)
    {
        Ov_Value connects = Own(align, ACTIONS);
        // Done before the new Connect is added, so that the substitute inside that Connect is not
        // itself searched for default values.
        bool changed = rewrite_description(connects, *this);
        Ov_Value_List stationary = Ov_List_In(Own(align, STATIONARY));
        if (stationary.Is_Valid()) {
            // A new list: the old one may be the description's own.
            Ov_Value_List tied = Ov_Value_List::New_Empty_List();
            tied.Add(Connect(substitute, stationary, stationary, false).To_Value());
            tied.Append(Ov_List_In(connects));
            connects = Ov_Value_Of(tied);
            changed = true;
        }
        if (!changed)
            return false;
        Ov_Object copy = align.Copy();
        // STATIONARY is emptied because the Connect now stands for those points; left set, another
        // substitution would add a second Connect.
        copy.Set(ACTIONS, connects).Set(STATIONARY, Ov_Value_Of(Ov_Null_Value_List));
        value = Ov_Value_Of(copy);
        return true;
    }

    Ov_Value substitute;
};

// [SECTION] Substituting mapped objects

class Image_Substituter final : public Description_Rewriter {
public:
    explicit Image_Substituter(Object_Value_Map& images) : images(images) {}

    // Looks first among the replacements already made, then among the images. An image is taken as
    // it is, without being looked up in turn: with two objects mapped to each other, each is
    // replaced once and they trade places.
    bool Replace(Ov_Value& value) override
    {
        Ov_Object object = Ov_Object_In(value);
        const Ov_Value& made = replacements[object];
        if (made.Has_Value()) {
            value = Ov_Value(made);
            return true;
        }
        const Ov_Value& image = images[object];
        if (!image.Has_Value())
            return false;
        value = Ov_Value(image);
        replacements[object] = value;
        // Set only where an image is taken, even if an object is mapped to itself.
        changed = true;
        return true;
    }

    void Copied(const Ov_Object& original, const Ov_Object& copy) override
    {
        replacements[original] = Ov_Value_Of(copy);
    }

    bool Changed() const { return changed; }

private:
    Object_Value_Map& images;
    // Kept apart from the images so that copies made during the walk are not entered in the
    // caller's map as images.
    Object_Value_Map replacements{53};
    bool changed = false;
};

}  // namespace

bool Simplify_Choice_Descriptions(Ov_Value& value, Object_Value_Map& map)
{
    Simplifier simplifier(map);
    return rewrite_description(value, simplifier);
}

bool Substitute_Default_Value(Ov_Value& value, const Ov_Value& substitute)
{
    Default_Substituter substituter(substitute);
    return rewrite_description(value, substituter);
}

bool Substitute_Mapped_Objects(Ov_Value& value, Object_Value_Map& map)
{
    Image_Substituter substituter(map);
    // The walk's own result is passed over: the answer is whether an image was taken.
    rewrite_description(value, substituter);
    return substituter.Changed();
}
