#pragma once

// The bookkeeping of a decision's alternatives that the revision and the decision nodes
// share: moving the examples and predicates of one alternative to another, and the entries
// of BRANCH_METRIC (one number per alternative; alternatives whose entries are equal up to
// sign were split from one another).
//
// Metric lists come from documents and may be shorter than the alternatives: an entry past
// the end reads as 0, and writing one first extends the list with zeros.

#include <cstdint>

#include "behaviour_data/Examples.h"
#include "objects/Ov_Value_List.h"

// Gives the examples of branch `from` the branch `to` (Examples::Renumber_Branch, with its
// trace line), and replaces in the list every predicate made for branch `from` (its BRANCH
// holds that int) by its copy for another branch: the object in the predicate's NEW_PREDS,
// or else a new copy of the predicate stored there. The copy's BRANCH becomes `to`. The
// list changes copy-on-write; the examples in place (the caller makes them private first).
void Move_Branch_Examples(Examples& examples, Ov_Value_List& predicates, std::int32_t from, std::int32_t to);

// Entry i of the metric list; 0 past its end or for a negative index, and for an entry that
// is no number.
std::int32_t Metric_Entry(const Ov_Value_List& metric, std::int32_t index);
// Sets entry i (not negative), first extending the list with zeros up to it. The list
// changes copy-on-write.
void Set_Metric_Entry(Ov_Value_List& metric, std::int32_t index, std::int32_t entry);
