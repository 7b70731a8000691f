#include "descriptions/Description_Frame.h"

#include <ostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Start_Situation.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Default_Description_Methods.h"
#include "descriptions/Description_Kinds_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Example_Saved_Forms.h"
#include "descriptions/Number_Op.h"
#include "descriptions/Usage_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"

namespace {

// The swap objects made for older layouts; they have no handles of their own.
std::vector<Ov_Object> swap_objects;

Ov_Value No_List()
{
    return Ov_Value_Of(Ov_Null_Value_List);
}

void Register_Saved_Forms(Ov_Load_Save_Context& context)
{
    context.Add_Loader("EXAMPLES", load_examples_method);
    context.Add_Loader("EXAMPLE", load_example_method);
    context.Add_Saver(Examples::Type_Tag(), save_examples_method);
    context.Add_Saver(Example::Type_Tag(), save_example_method);
    context.Add_Loader("NUMBER_OP", load_number_op_method);
    context.Add_Saver(Number_Op::Type_Tag(), save_number_op_method);
}

// The swap object under whose name a behaviour is saved with the situation it was first
// demonstrated in; loading makes a Behavior_Holder with that situation.
Ov_Object situated_behavior;

// A behaviour that keeps its first situation is saved under the swap's name with the
// situation as a third value; any other by the standard saver, so that a document whose
// behaviours keep none is written as before.
void save_behavior_holder(std::ostream& stream, Ov_Load_Save_Context& context, const Ov_Object& holder)
{
    // Held: saving the actions runs the savers, which may change the slot.
    const Ov_Value situation = holder.Get(START_SITUATION, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    if (!situated_behavior.Is_Valid() || !Ov_Value_List::Holds_Type(situation) ||
        !Ov_Value_List(situation).Has_Data() || Ov_Value_List(situation).Empty()) {
        Ov_Standard_Save_Object(stream, context, holder);
        return;
    }
    context.Save_Type_Name(stream, "Ov_STANDARD_SAVE");
    context.Save(stream, Ov_Value(situated_behavior.To_Wrapper()));
    for (Ov_Slot_Key key : {ACTIONS, ITEM_PROTOTYPE})
        context.Save(stream, Ov_Value(holder.Get(key)));
    // Only the entries of what the document holds: by now it has written the drawing's
    // parts and what the behaviour's actions name.
    context.Save(stream, Ov_Value(Entries_Written_By_Reference(situation, context).To_Wrapper()));
}
Ov_Save_Object_Method::Wrapper save_behavior_holder_wrapper(save_behavior_holder, "save_behavior_holder");
const Ov_Save_Object_Method save_behavior_holder_method(&save_behavior_holder_wrapper, save_behavior_holder);

void Make_Behavior_Holder(Ov_Load_Save_Context& context)
{
    Ov_Value_List saved = Ov_Value_List::New_Empty_List();
    saved.Add(int{ACTIONS}).Add(int{ITEM_PROTOTYPE});
    Behavior_Holder = ROOT.Create("Behavior_Holder");
    Behavior_Holder.Add(ACTIONS, No_List())
        .Add(ITEM_PROTOTYPE, No_List())
        .Add(SAVE_OBJECT_METHOD, Ov_Value(save_behavior_holder_method))
        .Add(SLOTS_TO_SAVE, Ov_Value_Of(saved));
    context.Add_Prototype("BEHAVIOR", Behavior_Holder.To_Wrapper());

    Ov_Value_List situated = saved.Copy();
    situated.Add(int{START_SITUATION});
    situated_behavior = Ov_Load_Object_Swap.Create("situated behavior swap");
    situated_behavior.Set(ITEM_PROTOTYPE, Behavior_Holder).Set(SLOTS_TO_SAVE, Ov_Value_Of(situated));
    swap_objects.push_back(situated_behavior);
    context.Add_Prototype("SITUATED_BEHAVIOR", situated_behavior.To_Wrapper());
}

void Make_Description_Command()
{
    Description_Command = ROOT.Create("Description_Command");
    Description_Command.Add(Ov_LABEL, "unlabelled description")
        .Add(SEARCHED, false)
        .Add(REMAINING_LEAFS, 0)
        .Add(PRINT_SLOTS, No_List())
        .Add(DESCRIPTION_SLOTS, No_List())
        .Add(AVAILABLE_TYPES, No_List())
        .Add(USES_DEFAULT, desc_uses_default_formula)
        .Add(USES_SELECT, desc_uses_select_formula)
        .Add(COMPUTE_METHOD, Ov_Value(no_compute_method))
        .Add(FORBID_METHOD, Ov_Value(no_forbid_method))
        .Add(TEST_METHOD, Ov_Value(not_forbidden_method))
        .Add(MATCHING_METHOD, Ov_Value(no_match_method))
        .Add(DIALOG_METHOD, Ov_Value(no_dialog_method))
        .Add(SLOTS_TO_SAVE, No_List())
        .Add(SAVE_OBJECT_METHOD, Ov_Value(Ov_Standard_Save_Object));
}

}  // namespace

void init_descriptions()
{
    if (Behavior_Holder.Is_Valid())
        return;
    Ov_Make_Load_Object_Swap();
    Ov_Load_Save_Context& context = Ov_Default_Load_Save_Context;
    Register_Saved_Forms(context);
    Make_Behavior_Holder(context);
    Make_Description_Command();
    Make_Description_Kinds(context, swap_objects);
    // A virtual deck's GRAPHICAL_PARTS describes the objects it shows; it is no group.
    Ov_Open_Parts_Slots_For_Documents(Virtual_Deck);
}

void cleanup_descriptions()
{
    for (Ov_Object& swap : swap_objects)
        if (swap.Is_Valid())
            swap.Destroy();
    swap_objects.clear();
    situated_behavior = Ov_Object();
    Ov_Close_Parts_Slots_For_Documents(Virtual_Deck);
    // The kinds are instances of Description_Command and go with it.
    for (Ov_Object* prototype : {&Description_Command, &Behavior_Holder})
        if (prototype->Is_Valid())
            prototype->Destroy();
    for (Ov_Object* handle :
         {&Behavior_Holder,   &Description_Command, &Choice_Command,     &Select_Command,
          &Align_Command,     &Connect_Command,     &Chain_Command,      &Top_Card_Command,
          &In_Group_Command,  &Fetch_Command,       &Add_Command,        &Holder_Command,
          &Anticipate_Command, &Prototype_Command,  &Distance_Squared_Command, &Equal_Command,
          &Number_Test_Comand, &Connect_Test_Comand, &Min_Max_Command,   &Reversed_Command,
          &Action_Parts,      &Virtual_Deck,        &Object_Temp,        &Variable_Command,
          &Default_Command,   &Select_Object,       &Create_Variable,    &Mouse_Down_Event,
          &Mouse_Last_Event,  &Mouse_Move_Event})
        *handle = Ov_Object();
}
