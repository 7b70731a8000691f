#pragma once

// The ID3 learner of decision trees. Given a decision's examples it tests, at each node, the
// predicate of largest information gain over the examples that reach it, and splits them by
// its truth until they agree. The tree is never revised in place: it is grown anew from all
// the examples whenever it is asked for.
//
// The rules that shape the tree, all deliberate:
//   - of equal gains the lowest predicate index wins; a predicate of gain 0 is still tested;
//   - with every predicate tested on the path, the leaf is the largest branch present, not
//     the most frequent; a side that no example reaches is the leaf -1;
//   - an example too short to have a value for the tested predicate ("undecided") goes to an
//     empty side if there is one, else to the true side when it agrees with some example
//     known to be false there, else to the false side;
//   - the left (false) subtree is built before the right (true) one.
// Examples whose branch is negative or above 65,535 take no part: one "** Error **" line per
// tree that met any.
//
// The counters are kept for the whole run and grow to the largest branch and the number of
// predicates met, so that counting the examples allocates nothing once they have grown.

#include <cstdint>

#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Example_Rows;

// The largest branch number the learner takes.
inline constexpr std::int32_t Largest_Learnt_Branch = 65535;

// The entropy in bits of examples spread over branches 0 to max by the counters: minus the
// sum of p log2 p over the branches whose counter is not 0; 0 when all are 0.
double Branch_Entropy(const std::int32_t* counters, std::int32_t max);

// The tree of the examples (a list of Example values) over the predicates whose mask entry is
// true: an int leaf or a Node. The mask's entries are as they were when it returns.
Ov_Value Build_Decision_Tree(const Ov_Value_List& examples, const Ov_Value_List& mask);

// The tree of the examples over as many predicates as the longest value list has entries.
Ov_Value Learn_Decision_Tree(const Ov_Value_List& examples);
// The same over examples already read into rows.
Ov_Value Learn_Decision_Tree(const Example_Rows& rows);
