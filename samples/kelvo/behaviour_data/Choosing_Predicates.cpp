#include "behaviour_data/Choosing_Predicates.h"

#include <cstdint>
#include <vector>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Key_Holder.h"
#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Reads_internal.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/Number_Op.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace description_reads;

void Drop_Forbidden_Objects(const Context& context, Ov_Value_List& objects)
{
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : Items_In(List_Value(objects)))
        if (!Ov_Object::Holds_Type(item) || !context.Is_Forbidden(Ov_Object(item)))
            kept.Add(item);
    objects = kept;
}

void Drop_Matched_Candidates(Context& context, Ov_Value_List& candidates, const Ov_Value_List& predicates)
{
    std::vector<Ov_Value> remaining = Items_In(List_Value(candidates));
    for (const Ov_Value& item : Items_In(List_Value(predicates))) {
        Ov_Object predicate = Description_In(item);
        if (!predicate.Is_Valid())
            continue;
        Matching_Method matches = predicate.Get(MATCHING_METHOD, Lenient);
        if (!matches.Is_Valid())
            continue;
        for (auto candidate = remaining.begin(); candidate != remaining.end(); ++candidate) {
            Ov_Object other = Object_In(*candidate);
            if (other.Is_Valid() && matches(predicate, other, context)) {
                remaining.erase(candidate);
                break;
            }
        }
    }
    candidates = List_Of(remaining);
}

namespace {

// Whether the predicate tests the key's slot (or the prototype) of the object under test.
bool Tests_Own_Slot(const Ov_Object& predicate, Ov_Slot_Key key)
{
    if (!Is_Instance_Of_Prototype(predicate, Equal_Command))
        return false;
    Ov_Object tested = Object_In(predicate.Get(Ov_VALUE_1, Lenient));
    if (!tested.Is_Valid() || !Is_Instance_Of_Prototype(Object_In(tested.Get(Ov_OBJECT_MODIFIED, Lenient)), Select_Object))
        return false;
    if (key == PROTOTYPE && Is_Instance_Of_Prototype(tested, Prototype_Command))
        return true;
    if (!Is_Instance_Of_Prototype(tested, Fetch_Command))
        return false;
    Ov_Value holder = tested.Get(Ov_SLOT_FOR_VALUE, Lenient);
    return Key_Holder::Holds_Type(holder) && Key_Holder(holder).Get_Key() == key;
}

}  // namespace

Ov_Object Prune_Selection_Description(const Context& context, const Ov_Object& description, Ov_Slot_Key key)
{
    if (!Is_Instance_Of_Prototype(description, Select_Command))
        return description;
    Ov_Value_List kept = Ov_Value_List::New_Empty_List();
    Ov_Value_List positions = Ov_Value_List::New_Empty_List();
    std::vector<Ov_Value> predicates = Items_In(description.Get(PREDICATES, Lenient));
    for (std::size_t i = 0; i < predicates.size(); ++i) {
        Ov_Object predicate = Object_In(predicates[i]);
        bool dropped = predicate.Is_Valid() && (context.Is_Forbidden(predicate) || Tests_Own_Slot(predicate, key));
        if (dropped)
            positions.Add(static_cast<std::int32_t>(i));
        else
            kept.Add(predicates[i]);
    }
    if (!positions.Is_Valid())
        return description;
    Ov_Object pruned = description.Copy();
    pruned.Set(PREDICATES, List_Value(kept));
    Ov_Value examples = description.Get(EXAMPLES, Lenient);
    if (Examples::Holds_Type(examples)) {
        Examples own(examples);
        own.Unshared_Data();
        own.Remove_Predicates(positions);
        pruned.Set(EXAMPLES, Ov_Value(own.To_Wrapper()));
    }
    return pruned;
}

Ov_Value Describe_Object_Value(const Context& context, const Ov_Value& value)
{
    if (!Ov_Object::Holds_Type(value))
        return value;
    return Object_Value(Prune_Selection_Description(context, Ov_Object(value), context.Explained_Slot()));
}

void Add_Count_Tests(const Context& context, const Ov_Value_List& descriptions, std::int32_t branch, bool primary,
                     Ov_Value_List& added)
{
    for (const Ov_Value& item : Items_In(List_Value(descriptions))) {
        Ov_Object selection = Object_In(item);
        if (!selection.Is_Valid() || !Is_Instance_Of_Prototype(selection, Select_Command))
            continue;
        if (Ov_Int_Or_Zero(selection.Get(PICK_ONE, Lenient)) != 0) {
            selection = selection.Copy();
            selection.Set(PICK_ONE, false);
        }
        std::int32_t count = List_In(context.Compute(Object_Value(selection))).Length();
        Ov_Object test = Number_Test_Comand.Create();
        test.Set(Ov_VALUE_1, Object_Value(selection))
            .Set(Ov_VALUE_2, count)
            .Set(Ov_VALUE, Ov_Value(NUM_GREATER_OR_EQUAL))
            .Set(BRANCH, branch)
            .Set(PRIMARY, primary);
        added.Add(Object_Value(test));
    }
}
