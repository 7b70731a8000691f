#pragma once

// The saved forms of a decision's training examples, inside the document framing
// (Ov_Load_Save_Context.h):
//
//     EXAMPLES   the list of Example values (one list item)
//     EXAMPLE    the branch as an int item, then the list of truth values (a list item)
//
// Documents are outside input. A loaded Examples holds Example values only, and a loaded
// Example a branch of 0 or more and truth values that are bools; anything else fails the
// load with a line on the error stream, rather than reaching the learner or a decision.

#include "objects/Ov_Load_Save_Context.h"

extern const Ov_Save_Method save_examples_method;  // registered as "save_examples"
extern const Ov_Load_Method load_examples_method;  // registered as "load_examples"
extern const Ov_Save_Method save_example_method;   // registered as "save_example"
extern const Ov_Load_Method load_example_method;   // registered as "load_example"
