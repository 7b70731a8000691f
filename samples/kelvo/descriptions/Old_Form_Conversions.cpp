/*
 * Rewrites in place the slots of an object that was loaded in an old layout. Each conversion reads
 * the old slots leniently and checks what they hold before using it. The three that can refuse do
 * so before their first write, so a refused object keeps its slots as loaded and only a line is
 * printed. The other two have no refusal and write their result whatever they read. The
 * conversions share no state and do not call each other.
 */
#include "descriptions/Old_Form_Conversions.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Example.h"
#include "behaviour_data/Examples.h"
#include "behaviour_data/Key_Holder.h"
#include "descriptions/Description_Method_Objects_internal.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Chain.h"
#include "descriptions/geometry/Connect.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Standard_Save_Object.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

void Report_Unconverted(const Ov_Object& description)
{
    const char* name = description.Get_Name();
    std::cout << "** Error ** cannot convert old description: " << (name ? name : "") << std::endl;
}

void set_choice_metric(Ov_Object decision)
{
    const auto count = static_cast<std::int32_t>(Ov_Items_In(decision.Get(ALL_ACTIONS, Ov_LENIENT_READ)).size());
    std::vector<std::int32_t> metric(static_cast<std::size_t>(count), 0);
    const Ov_Value& held = decision.Get(EXAMPLES, Ov_LENIENT_READ);
    Examples examples = Examples::Holds_Type(held) ? Examples(held) : Examples();
    for (const Ov_Value& item : Ov_Items_In(examples.Get_Examples())) {
        std::int32_t branch = Example::Holds_Type(item) ? Example(item).Get_Branch() : -1;
        // With three alternatives and examples that took branches 2, 0 and 5, the metric becomes
        // 1, 0, 3. Branch 5 fails the range test, as does the -1 given to an item that is not an
        // Example.
        if (branch >= 0 && branch < count)
            metric[static_cast<std::size_t>(branch)] = branch + 1;
    }
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (std::int32_t size : metric)
        list.Add(size);
    decision.Set(BRANCH_METRIC, Ov_Value_Of(list));
}

void split_connect(Ov_Object description)
{
    // Held in a local value, not a reference to the slot: GUIDE_OBJECT is overwritten below while
    // the points still have to come out of the same Connect.
    Ov_Value held = description.Get(GUIDE_OBJECT, Ov_LENIENT_READ);
    if (!Connect::Holds_Type(held)) {
        Report_Unconverted(description);
        return;
    }
    Connect connect(held);
    description.Set(GUIDE_OBJECT, connect.Get_Guide())
        .Set(GUIDE_POINTS, Ov_Value_Of(connect.Get_Guide_Points()))
        .Set(OBJECT_POINTS, Ov_Value_Of(connect.Get_Object_Points()));
}

void split_chain(Ov_Object description)
{
    Ov_Value held = description.Get(GUIDE_OBJECT, Ov_LENIENT_READ);
    if (!Chain::Holds_Type(held)) {
        Report_Unconverted(description);
        return;
    }
    Chain chain(held);
    description.Set(GUIDE_OBJECT, chain.Get_Guide())
        .Set(GUIDE_POINTS, chain.Get_Guide_Points())
        .Set(NEXT_POINTS, chain.Get_Next_Points())
        .Set(OBJECT_POINTS, chain.Get_Object_Points());
}

void convert_property(Ov_Object fetch)
{
    Ov_Value held = fetch.Get(Ov_SLOT_FOR_VALUE, Ov_LENIENT_READ);
    // A holder, or the empty holder, is the current layout already.
    if (Key_Holder::Holds_Type(held) || (!held.Get_Payload() && Ov_Type_Class(held.Get_Tag()) == Ov_WRAPPER_CLASS))
        return;
    Ov_Slot_Key key;
    // Fills key only as part of the test, so key must not be used when this is false.
    if (!Ov_Listed_Slot_Key(held, key)) {
        Report_Unconverted(fetch);
        return;
    }
    fetch.Set(Ov_SLOT_FOR_VALUE, Ov_Value(find_key_holder(key).To_Wrapper()));
}

void convert_add(Ov_Object sum)
{
    Ov_Value_List terms = Ov_Value_List::New_Empty_List();
    // The sum itself counts as walked from the start, so a chain that leads straight back to it is
    // caught at the first step.
    std::vector<Ov_Object> walked = {sum};
    terms.Add(sum.Get(Ov_VALUE_1, Ov_LENIENT_READ));
    Ov_Value rest = sum.Get(Ov_VALUE_2, Ov_LENIENT_READ);
    bool looped = false;
    while (Holds_Instance_Of(rest, Add_Command)) {
        Ov_Object next(rest);
        if (std::find(walked.begin(), walked.end(), next) != walked.end()) {
            looped = true;
            break;
        }
        walked.push_back(next);
        terms.Add(next.Get(Ov_VALUE_1, Ov_LENIENT_READ));
        rest = next.Get(Ov_VALUE_2, Ov_LENIENT_READ);
    }
    // For a + (b + c) the loop adds b and leaves c in rest, which is added here, giving a, b, c.
    // After a loop, rest is a sum whose operands are already listed, so it is left out.
    if (!looped)
        terms.Add(rest);
    Ov_Value_List alternatives = Ov_Value_List::New_Empty_List();
    alternatives.Add(Ov_Value_Of(terms));
    sum.Set(ALL_ACTIONS, Ov_Value_Of(alternatives));
}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, set_choice_metric);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, split_connect);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, split_chain);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, convert_property);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, convert_add);
