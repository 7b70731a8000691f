#pragma once

// The method types of descriptions and context nodes. Descriptions and context nodes carry
// their behaviour as method objects in slots; a caller reads the slot, converts the value
// to the holder of the slot's type (which refuses a method of another type, ending the
// program) and calls it. The argument orders below are binding for every description kind
// and node kind written against them. "node" and "description" are objects; handles and
// values are passed by reference, as the procedures may keep or change what they are given.
//
// TEST_METHOD is one slot key for two types: on a context node it holds a
// Context_Test_Method, on a description a Forbidden_Test_Method; the caller knows which by
// what the object is.

#include <cstdint>

#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Context;

// STORE_METHOD of a context node: stores a value into the node.
OV_DECLARE_METHOD_TYPE(Context_Store_Method, bool(Ov_Object& node, Ov_Value& value, bool flag_a, bool flag_b));
// TEST_METHOD of a context node: whether the description fits the node.
OV_DECLARE_METHOD_TYPE(Context_Test_Method, bool(Ov_Object& node, Ov_Object& description));
// STORE_METHOD of a node that joins several sources; the source is null for a direct store.
OV_DECLARE_METHOD_TYPE(Assemble_Store_Method,
                       bool(Ov_Object& node, Ov_Object& source, Ov_Value& value, bool flag_a, bool flag_b));
// FETCH_METHOD of a context node: the value the node stands for.
OV_DECLARE_METHOD_TYPE(Context_Fetch_Method, Ov_Value(Ov_Object& node));
// COMPUTE_METHOD of a description: the value it stands for in the environment.
OV_DECLARE_METHOD_TYPE(Compute_Method, Ov_Value(Ov_Object& description, Evaluation_Environment& environment));
// DIFFERENCE_METHOD of a description: adds the records of how the demonstrated value differs.
OV_DECLARE_METHOD_TYPE(Difference_Method, void(Ov_Value_List& records, Context& context, Ov_Object& description,
                                               Ov_Value& demonstrated_value));
// MATCHING_METHOD of a description: whether it matches the object.
OV_DECLARE_METHOD_TYPE(Matching_Method, bool(Ov_Object& description, Ov_Object& object, Context& context));
// TEST_METHOD of a description: whether the Context forbids it.
OV_DECLARE_METHOD_TYPE(Forbidden_Test_Method, bool(Ov_Object& description, Context& context));
// FORBID_METHOD of a description: makes the Context forbid what the description names.
OV_DECLARE_METHOD_TYPE(Forbid_Method, bool(Context& context, Ov_Object& description));
// The dialog method of an action: the text pieces of the question about a difference.
OV_DECLARE_METHOD_TYPE(Dialog_Method,
                       Ov_Value_List(Context& context, Ov_Object& action, Ov_Slot_Key key, Ov_Object& description,
                                     std::uint16_t number, Ov_Value& old_value, Ov_Value& new_value));
// DIALOG_METHOD of a description: its text pieces of that question.
OV_DECLARE_METHOD_TYPE(Sub_Dialog_Method, Ov_Value_List(Context& context, Ov_Object& description,
                                                         std::uint16_t number, Ov_Value& old_value,
                                                         Ov_Value& new_value));

// Registers the eleven types' tags, in the order above (each is also registered on first use).
void Register_Behaviour_Method_Types();
