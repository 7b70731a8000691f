#pragma once

// Computing the values a behaviour's descriptions stand for. A value that holds a
// description is computed by the description's COMPUTE_METHOD; any other value stands for
// itself. Descriptions hold descriptions, so computations nest; a damaged or looping
// behaviour could nest without end, so one count of the computations in progress (for the
// whole program) limits them: while 101 are in progress the next is not made, and
//
//     ** Error ** very deep stack, bailing out: desc=<the description's name>
//
// goes to the standard output; that computation gives Ov_No_Value, which the computations
// around it receive as an ordinary result. The count is kept right on every way out of a
// computation, exceptions included.

#include <cstdint>

#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Slot_Access_Context.h"
#include "objects/Ov_Value.h"

// How many description computations may be in progress at once.
inline constexpr std::int32_t Most_Nested_Descriptions = 101;

// The value a description stands for in the environment (its COMPUTE_METHOD called with
// the description and the environment), or the value itself when it holds no description;
// the latter is not counted.
Ov_Value evaluate_description(Evaluation_Environment& environment, const Ov_Value& value);
// The same with the layer made the current slot-access context for the call of the
// COMPUTE_METHOD (the previous one is current again afterwards, on every way out), so that
// reads see a Context's hypothetical values.
Ov_Value evaluate_description_in_context(Ov_Slot_Access_Context& layer, Evaluation_Environment& environment,
                                         const Ov_Value& value);
// The description's COMPUTE_METHOD called with the layer current, not counted against the
// limit above (the previous context is current again afterwards, on every way out): a
// Context's own computation of a description it holds.
Ov_Value compute_description_in_layer(Ov_Object& description, Evaluation_Environment& environment,
                                      Ov_Slot_Access_Context& layer);
// The description computations in progress now.
std::int32_t Descriptions_In_Progress();

// While one lives, the computations of selections and connections made through the three
// calls above are remembered and the same computation again is answered from memory: the
// same description with the same event, current object and selected item, read through the
// default context or a layer with the same mark (Context_Slot_Access::Mark). A description
// changed in place while one lives must be announced (forget_computations_of below). The learner
// computes the same selections over and over while it looks for what explains an object,
// and the selections made for a row of touching objects each reach the one before, so each
// computation would compute the whole row again. A computation that changed state (an
// extreme's kept value, a decision's branch, a virtual deck) or was cut off at the limit
// above, anywhere inside it, is not remembered. Only for a stretch in which no object of a
// drawing changes; nested ones share the outermost's memory, which goes with it.
class Remembered_Computations {
public:
    Remembered_Computations();
    ~Remembered_Computations();
    Remembered_Computations(const Remembered_Computations&) = delete;
    Remembered_Computations& operator=(const Remembered_Computations&) = delete;

    // How many computations were answered from memory since the program started.
    static std::uint64_t Answered();

private:
    bool outermost;
};

// Called by a COMPUTE_METHOD that changes state as it computes: no computation around it is
// remembered.
void note_stateful_computation();
// Called by a decision's COMPUTE_METHOD when it sets its BRANCH to the branch it takes. A
// computation around it is remembered only while a Decisions_Remembered lives, with the
// branches its decisions took, which an answer from memory sets again in the same order (the
// learner reads the branch each decision took last).
void note_branch_taken(const Ov_Object& decision, std::int32_t branch);

// How many times a decision's branch was set by a computation or by an answer from memory,
// and how many computations changed state (a min or max of the walk so far) or met the depth
// limit, since the program started: a caller that would give a computation's result again
// without making it can tell whether it wrote a branch, kept state or was cut off.
std::uint64_t Branches_Set();
std::uint64_t Unrepeatable_Computations();

// Called by a COMPUTE_METHOD that reads the environment's selected item. A computation that
// read its selected item nowhere, at any depth, gives the same for any selected item, and is
// remembered for all of them: a selection computed inside the tests of an enclosing one is
// computed once, not once for every candidate the enclosing one tests.
void note_selected_item_read();
// While one lives, the environment's selected item is a candidate a selection tests (made
// by the selection around the computation of the candidate's tests): what is read of the
// selected item meanwhile is the candidate, not the selected item of the computations
// around.
class Candidate_Tested {
public:
    Candidate_Tested();
    ~Candidate_Tested();
    Candidate_Tested(const Candidate_Tested&) = delete;
    Candidate_Tested& operator=(const Candidate_Tested&) = delete;
};

// While one lives, a computation whose decisions took branches is remembered like any other
// (see note_branch_taken); what was remembered so is forgotten when the outermost goes. For a
// stretch that changes no description, decision or drawing, such as a search of the
// behaviour: a selection whose candidates come through decisions is computed once per
// environment instead of once for every use of it, at every depth.
class Decisions_Remembered {
public:
    Decisions_Remembered();
    ~Decisions_Remembered();
    Decisions_Remembered(const Decisions_Remembered&) = delete;
    Decisions_Remembered& operator=(const Decisions_Remembered&) = delete;
};
// Called before a description is changed in place while a Remembered_Computations may live:
// what is remembered of the description, and of every description whose computation computed
// it (or had it answered from memory) at any depth, is forgotten; a result computed without
// it cannot depend on it, and stays.
void forget_computations_of(const Ov_Object& description);
// Called before a change to what descriptions hold that is not a slot of one (a shared
// connection's guide): everything remembered is forgotten.
void forget_all_computations();
