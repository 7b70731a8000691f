#pragma once

// Least form until the events and actions land: the prototype of actions, which the walks
// over behaviours need first. A behaviour is a list of actions and decisions; an action's
// slots hold descriptions of the objects it changes (OBJECT_MODIFIED) and of the value it
// sets (VALUE), and its DESCRIPTION_SLOTS lists those slots, so that the walks enter actions
// as they enter descriptions. The events' module replaces this prototype with its own at
// start-up, and its action kinds extend it. The shuffle action, the pre-evaluation method
// type and the property words below are least forms of the same module, made first for the
// descriptions that ask an action for its parts and word questions about properties.

#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

class Context;

// The prototype of every action: an instance of ROOT named "Action_Command" whose
// OBJECT_MODIFIED is the null object, VALUE and OLD_VALUE no value, SLOT_FOR_VALUE the
// empty key holder, SEARCHED false, MATCHING_ACTION and ITEM_PROTOTYPE the null object,
// and DESCRIPTION_SLOTS (OBJECT_MODIFIED, VALUE). Null until Make_Action_Prototypes; while
// null nothing is an action.
extern Ov_Object Action_Command;

// The action that shuffles the parts of objects, an instance of Action_Command named
// "Shuffle_Action" whose PRE_EVALUATION_METHOD is shuffle_evaluate. Least form: the method
// gives the objects it is handed back unchanged. Null until Make_Action_Prototypes.
extern Ov_Object Shuffle_Action;

// The kinds of action the searches of a behaviour tell apart, instances of Action_Command
// under their own names (least forms: they do nothing). Null until Make_Action_Prototypes.
extern Ov_Object Create_Object_Action;     // makes an object: OBJECT_MODIFIED a Create_Variable
extern Ov_Object Delete_Object_Action;     // deletes objects
extern Ov_Object Move_Grow_Action;         // gives objects a place (VALUE a location)
extern Ov_Object Change_Property_Action;   // sets the property SLOT_FOR_VALUE names to VALUE
extern Ov_Object Reparent_Action;          // moves objects to another owner
extern Ov_Object Move_Z_Order_Action;      // changes the stacking order

// Makes Action_Command, Shuffle_Action and the kinds above unless they exist.
void Make_Action_Prototypes();

// PRE_EVALUATION_METHOD of an action: the parts of the objects the action will work on.
// Converting a method of another type ends the program with "** Tried to assign a
// Pre_Evaluation_Method method with a non Pre_Evaluation_Method wrapper: " and the value.
OV_DECLARE_METHOD_TYPE(Pre_Evaluation_Method,
                       Ov_Value(Ov_Object& action, Evaluation_Environment& environment, Ov_Value& objects));

// Shuffle_Action's method (least form: the objects as they are).
extern const Pre_Evaluation_Method shuffle_evaluate_method;  // registered as "shuffle_evaluate"

// The English word of the property the description's or action's SLOT_FOR_VALUE names, with
// its leading space. Least form: " color" for FILL_STYLE and LINE_STYLE, " *NDY*" otherwise.
const char* property_word(const Context& context, const Ov_Object& described);
