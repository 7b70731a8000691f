/*
 * Walks a decision tree whose subtrees are either further nodes or int leaves. Classification
 * follows one path with a loop, while the two predicate queries recurse into both sides.
 * Max_Predicate gives the bound for a flag list: Mark_Used_Predicates needs Max_Predicate() + 1
 * entries.
 */
#include "behaviour_data/Node.h"

#include <algorithm>
#include <iostream>
#include <vector>

void Node_Data::Print(std::ostream& stream) const
{
    stream << "{ decision: test(" << predicate << ") left=" << left << " right=" << right << " }";
}

std::int32_t Node::Classify(const Ov_Value_List& values) const
{
    // The values by index, read once: a path tests each index at most once, but walking the
    // list for every node would cost the list's length at each.
    std::vector<bool> truths;
    truths.reserve(static_cast<std::size_t>(values.Length()));
    // Walking a second handle leaves the current item of the caller's list where it was.
    Ov_Value_List walk = values;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        truths.push_back(walk.Get().Is_Valid());

    bool reported = false;
    Node node = *this;
    while (true) {
        std::int32_t index = node.Get_Predicate();
        bool truth = false;
        if (index >= 0 && static_cast<std::size_t>(index) < truths.size()) {
            truth = truths[static_cast<std::size_t>(index)];
        } else if (!reported) {
            std::cout << "** Error ** decision tree tests predicate " << index << " of a list of "
                      << truths.size() << " values: taken as false" << std::endl;
            reported = true;
        }
        // With two values, a node testing index 2 reports once and goes left; later short indexes
        // on the path go left silently.
        const Ov_Value& subtree = truth ? node.Get_Right() : node.Get_Left();
        if (!Node::Holds_Type(subtree))
            return static_cast<int>(subtree);
        node = subtree;
    }
}

void Node::Mark_Used_Predicates(Ov_Value_List& flags) const
{
    if (!data)
        return;
    flags.Move_Nth(data->predicate);
    flags.Set(true);
    for (const Ov_Value* subtree : {&data->left, &data->right})
        if (Node::Holds_Type(*subtree))
            Node(*subtree).Mark_Used_Predicates(flags);
}

std::int32_t Node::Max_Predicate() const
{
    if (!data)
        return 0;
    // Starting from at least 0 makes an empty node and a tree testing only predicate 0 give the
    // same answer.
    std::int32_t largest = std::max(data->predicate, 0);
    for (const Ov_Value* subtree : {&data->left, &data->right})
        if (Node::Holds_Type(*subtree))
            largest = std::max(largest, Node(*subtree).Max_Predicate());
    return largest;
}
