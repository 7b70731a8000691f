/*
 * Builds the prototype of actions with its default slots, then derives the shuffle action and six
 * further kinds from it, storing each in a global handle. Shuffle_Action alone gets a slot of its
 * own here, a method that hands back the objects it is given. Separately, property_word picks the
 * word for a question from the key held in SLOT_FOR_VALUE.
 */
#include "behaviour_data/Action_Least_Forms.h"

#include <utility>

#include "behaviour_data/Key_Holder.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

Ov_Object Action_Command;
Ov_Object Shuffle_Action;
Ov_Object Create_Object_Action;
Ov_Object Delete_Object_Action;
Ov_Object Move_Grow_Action;
Ov_Object Change_Property_Action;
Ov_Object Reparent_Action;
Ov_Object Move_Z_Order_Action;

namespace {

Ov_Value shuffle_evaluate(Ov_Object&, Evaluation_Environment&, Ov_Value& objects)
{
    return objects;
}

Pre_Evaluation_Method::Wrapper shuffle_evaluate_wrapper(shuffle_evaluate, "shuffle_evaluate");

}  // namespace

// Static objects of one file are constructed from top to bottom, so the wrapper above exists
// before this handle that points to it.
const Pre_Evaluation_Method shuffle_evaluate_method(&shuffle_evaluate_wrapper, shuffle_evaluate);

void Make_Action_Prototypes()
{
    // Only Action_Command is tested: once it is valid, a further call leaves it and all the kinds
    // as they are.
    if (Action_Command.Is_Valid())
        return;
    Ov_Value_List parts = Ov_Value_List::New_Empty_List();
    parts.Add(int{Ov_OBJECT_MODIFIED}).Add(int{Ov_VALUE});
    Action_Command = ROOT.Create("Action_Command");
    Action_Command.Add(Ov_OBJECT_MODIFIED, Ov_Object())
        .Add(Ov_VALUE, Ov_No_Value)
        .Add(DESCRIPTION_SLOTS, Ov_Value(parts.To_Wrapper()))
        .Add(Ov_OLD_VALUE, Ov_No_Value)
        .Add(Ov_SLOT_FOR_VALUE, Ov_Value(Key_Holder().To_Wrapper()))
        .Add(SEARCHED, false)
        .Add(MATCHING_ACTION, Ov_Object())
        .Add(Ov_ITEM_PROTOTYPE, Ov_Object());
    Shuffle_Action = Action_Command.Create("Shuffle_Action");
    Shuffle_Action.Add(PRE_EVALUATION_METHOD, Ov_Value(shuffle_evaluate_method));
    // The pairs hold the addresses of the global handles, so assigning through kind fills the
    // globals themselves and not copies.
    for (auto [kind, name] : {std::pair{&Create_Object_Action, "Create_Object_Action"},
                              {&Delete_Object_Action, "Delete_Object_Action"},
                              {&Move_Grow_Action, "Move_Grow_Action"},
                              {&Change_Property_Action, "Change_Property_Action"},
                              {&Reparent_Action, "Reparent_Action"},
                              {&Move_Z_Order_Action, "Move_Z_Order_Action"}})
        *kind = Action_Command.Create(name);
}

const char* property_word(const Context&, const Ov_Object& described)
{
    Ov_Value slot = described.Get_Without_Error(Ov_SLOT_FOR_VALUE);
    // The type is tested before the conversion, so a slot that holds something other than a
    // Key_Holder yields a default key.
    Ov_Slot_Key key = Key_Holder::Holds_Type(slot) ? Key_Holder(slot).Get_Key() : Ov_Slot_Key{};
    return key == Ov_FILL_STYLE || key == Ov_LINE_STYLE ? " color" : " *NDY*";
}
