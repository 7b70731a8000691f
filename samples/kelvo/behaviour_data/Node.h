#pragma once

// Node: one inner node of a decision tree (type name "Node"): the index of the predicate it
// tests, in the decision's PREDICATES, and its two subtrees, left when the predicate is
// false and right when it is true. A subtree is either an int, a leaf naming a branch (-1
// for a side no example reached), or another Node. Nodes have no content equality: two
// distinct nodes are never equal, so a rebuilt tree always counts as a change.

#include <cstdint>
#include <iosfwd>
#include <utility>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"
#include "objects/Ov_Wrapper_Data.h"

class Node_Data : public Ov_Wrapper_Data<Node_Data> {
public:
    static constexpr const char* Type_Name = "Node";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    Node_Data(std::int32_t predicate, Ov_Value left, Ov_Value right)
        : predicate(predicate), left(std::move(left)), right(std::move(right))
    {
    }

    // Writes "{ decision: test(", the index, ") left=", the left subtree, " right=", the
    // right subtree and " }".
    void Print(std::ostream& stream) const override;

    std::int32_t predicate;
    Ov_Value left;   // taken when the predicate is false
    Ov_Value right;  // taken when the predicate is true
};

class Node : public Ov_Handle<Node, Node_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // The empty node.
    constexpr Node() noexcept = default;
    // A new node testing the predicate.
    Node(std::int32_t predicate, const Ov_Value& left, const Ov_Value& right)
        : Ov_Handle(new Node_Data(predicate, left, right))
    {
    }

    std::int32_t Get_Predicate() const { return data ? data->predicate : 0; }  // 0 when empty
    const Ov_Value& Get_Left() const { return data ? data->left : Ov_No_Value; }
    const Ov_Value& Get_Right() const { return data ? data->right : Ov_No_Value; }

    // The branch the tree gives for the truth values: from this node, the right subtree when
    // the value at the node's index is true, else the left, until a leaf. A list too short
    // for an index the path tests is read as false there, with one "** Error **" line.
    std::int32_t Classify(const Ov_Value_List& values) const;
    // Sets the flag of every predicate the tree tests; a flag list too short for an index
    // ends the program.
    void Mark_Used_Predicates(Ov_Value_List& flags) const;
    // The largest predicate index the tree tests (never below 0).
    std::int32_t Max_Predicate() const;
};
