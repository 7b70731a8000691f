/*
 * Climbs from an object towards whatever holds or shows it, and forwards selection-widget lookups
 * through a replaceable procedure.
 */
#include "behaviour_data/Object_Type_Services.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"

Ov_Object Deck_Proto;
Ov_Object Image_Proto;
Ov_Object Card;
Ov_Object Card_View;

bool is_inside_or_viewed_by(const Ov_Object& start, const Ov_Object& target)
{
    for (Ov_Object step = start; step.Is_Valid();) {
        // Compared before the Drawing_Group test, so a target that is itself a Drawing_Group is
        // still found.
        if (step == target)
            return true;
        if (Card_View.Is_Valid() && step.Is_Instance_Of(Card_View))
            step = Ov_Object(step.Get(VIEWER, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        else if (Drawing_Group.Is_Valid() && step.Is_Instance_Of(Drawing_Group))
            return false;
        else
            step = step.Get_Owner(Ov_GET_ERROR_VALUE);
    }
    return false;
}

namespace {

Ov_Object No_Selection_Widget(const Ov_Object&)
{
    return Ov_Object();
}

}  // namespace

// Starts non-null because find_selection_widget calls it unchecked; uninstalling must put back a
// callable procedure.
Find_Selection_Widget_Procedure* find_selection_widget_procedure = No_Selection_Widget;

Ov_Object find_selection_widget(const Ov_Object& object)
{
    return find_selection_widget_procedure(object);
}
