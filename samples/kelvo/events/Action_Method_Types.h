#pragma once

// The method types actions carry besides the command methods, the defaults every action
// inherits from Action_Command, and the shared wording of the highlight dialog's questions.
//
// Callers rely on these conventions:
// - Stop: given the stopped objects, a method gives a new, not yet performed action that
//   does what remains (the caller performs it), or the null object when the whole action is
//   to be taken back (the caller undoes it). It never changes an object itself.
// - Restore: called for each action from the last to the first; changes the ghost only when
//   the action concerns the target, writing the target's state from before the action.
// - History: records in the history context the slot values the action's objects had
//   before it, so that reading through the context gives the state before the demonstration.
// - Pre-evaluation: what the action's VALUE will be for the objects before it runs.
//
// Converting a slot value that holds a method of another type ends the program with
// "** Tried to assign a <type> method with a non <type> wrapper: " and the value; calling a
// holder made from an empty value ends it with "** Invalid Method (with procedure ptr = 0)
// called.".

#include <initializer_list>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Evaluation_Environment.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

class Context_Slot_Access;

// ACTION_STOP_METHOD: (action, stopped objects) -> the remaining action, or the null object.
OV_DECLARE_METHOD_TYPE(Stop_Action_Method, Ov_Object(Ov_Object& action, Ov_Value& stopped_objects));
// ACTION_RESTORE_METHOD: (action or event, target, ghost of the target).
OV_DECLARE_METHOD_TYPE(Restore_Ghost_Method, void(Ov_Object& action, Ov_Object& target, Ov_Object& ghost));
// ACTION_HISTORY_METHOD: (action, history context).
OV_DECLARE_METHOD_TYPE(History_Method, void(Ov_Object& action, Context_Slot_Access& history));
// PRE_EVALUATION_METHOD: (action, environment, the objects it will act on) -> its VALUE.
OV_DECLARE_METHOD_TYPE(Pre_Evaluation_Method,
                       Ov_Value(Ov_Object& action, Evaluation_Environment& environment, Ov_Value& objects));

// Registers the four types' tags in the order above (each also registers on first use).
void Register_Action_Method_Types();

// The defaults of Action_Command, registered under these names.
extern const Ov_Object_Method nothing_do_method;       // "nothing_do": does nothing
extern const Stop_Action_Method no_stop_method;        // "no_stop": the null object
extern const Restore_Ghost_Method no_restore_method;   // "no_restore": does nothing
extern const History_Method no_history_method;         // "no_history": does nothing
extern const Dialog_Method temp_value_method;          // "temp_value": the generic question

// The texts as a list of text values, in order (the pieces of a question).
Ov_Value_List Text_Pieces(std::initializer_list<const char*> texts);

// The generic question about a changed value, three pieces chosen by the new value: an
// object gives the object text, a location the location text, a list by its first item
// (an empty list the value text), anything else the value text. The lists are made once.
Ov_Value_List Generic_Explanation(const Ov_Value& new_value);

// What a value is worded as in a question: an object, a location, or another value; a list
// by its first item (an empty list as a value).
enum class Worded { object, location, value };
Worded Worded_Kind_Of(const Ov_Value& value);

// The pieces the description's own DIALOG_METHOD (a Sub_Dialog_Method) gives for its part
// of a question, as a new list; none when it has no such method.
Ov_Value_List Description_Pieces(Context& context, const Ov_Object& description, std::uint16_t description_slot,
                                 Ov_Value& old_value, Ov_Value& new_value);

// The verbs of the eleven-piece question about the objects an action acted on.
struct Explanation_Verbs {
    const char* first;   // " been deleted instead of the blue marked"
    const char* second;  // " Please highlight everything that determines when to delete the red marked"
};
inline constexpr Explanation_Verbs Deletion_Verbs{
    " been deleted instead of the blue marked",
    " Please highlight everything that determines when to delete the red marked"};
inline constexpr Explanation_Verbs Move_Verbs{
    " been moved instead of the blue marked",
    " Please highlight everything that determines when to move the red marked"};
inline constexpr Explanation_Verbs Shuffle_Verbs{
    " been shuffled instead of the blue marked",
    " Please highlight everything that determines when to shuffle the red marked"};

// The eleven pieces asking why the red marked (new) objects had the action instead of the
// blue marked (old) ones; each number word is plural when its value is a list.
Ov_Value_List Objects_Explanation(const Explanation_Verbs& verbs, const Ov_Value& old_value,
                                  const Ov_Value& new_value);
