/*
 * Drives the rubber-band feedback of an interaction and makes the object at its end. The start
 * shows and raises the feedback, an interim step installs the new location in it or hides it, and
 * the abort puts it away. The final step puts it away too and hands the location to the create
 * method. Nothing is kept here between calls: the methods work through the interactor's slots, so
 * TOO_SMALL must be up to date before the interim method runs.
 */
#include "interactors/Ov_New_Points_Do_Methods.h"

#include <iostream>

#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Create_Command_Undo.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Commands.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Geometry.h"
#include "interactors/Ov_Move_Grow_Owners.h"

namespace {

bool Flag_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_QUIET_READ).Is_Valid();
}

// Hides the feedback; a feedback window stops passing its events to the interactor.
void Put_Away(const Ov_Object& interactor, const Ov_Object& feedback)
{
    // Feedback is optional, so callers pass on whatever the slot held, the null object included.
    if (!feedback.Is_Valid())
        return;
    Ov_Show_Feedback(interactor, feedback, false);
    if (Ov_Is_Feedback_Window(feedback))
        Ov_Inter_Attach_To_Window(interactor, feedback, false, false);
}

void Start_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location&)
{
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (!feedback.Is_Valid())
        return;
    Ov_Show_Feedback(interactor, feedback, true);
    Ov_To_Top(feedback);
}

void Interim_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location& location)
{
    Ov_Object feedback = Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (!feedback.Is_Valid()) {
        if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS))
            std::cout << "++Create object inter " << interactor << " running, but no feedback object to set"
                      << std::endl;
        return;
    }
    bool visible = Flag_Slot(feedback, Ov_VISIBLE);
    // The interim step sets TOO_SMALL for the same event just before this call. The visible flag
    // is compared first, so the feedback is switched only when its state really changes.
    if (Flag_Slot(interactor, Ov_TOO_SMALL)) {
        if (visible)
            Ov_Show_Feedback(interactor, feedback, false);
        return;
    }
    if (!visible)
        Ov_Show_Feedback(interactor, feedback, true);
    // A point follows the mouse from owner to owner; a shape stays where it was begun.
    if (Ov_Int_Or_Zero(interactor.Get(Ov_HOW_MANY_POINTS, Ov_QUIET_READ)) == 1)
        Ov_Move_Feedback_To_New_Owner(feedback, interactor);
    location.Install(feedback, true);
    // A location read from the slot shares its data with INTERIM_VALUE and needs no storing; one
    // that brings other data is recorded here.
    if (Ov_Location_In_Slot(interactor, Ov_INTERIM_VALUE).Get_Data() != location.Get_Data())
        Ov_Set_Creating(interactor, Ov_INTERIM_VALUE, Ov_Value(location.To_Wrapper()));
}

void Abort_Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location&)
{
    Put_Away(interactor, Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT));
}

void Do(Ov_Object interactor, Ov_Object, const Ov_Inter_Location& location)
{
    // A press and release on one pixel with minimums of 0 gives a 0 by 0 rectangle, which is
    // refused here. With minimums of 10 that enlarge, the same drag arrives as 10 by 10 and is
    // made.
    if (location.Is_Zero_Size() && Ov_Int_Or_Zero(interactor.Get(Ov_HOW_MANY_POINTS, Ov_QUIET_READ)) > 1 &&
        Flag_Slot(interactor, Ov_INTER_BEEP_ON_ABORT)) {
        if (Ov_Inter_Trace_Object_On(interactor))
            std::cout << "Aborting " << interactor << " because zero size" << std::endl;
        Ov_Beep(Ov_Object());
        Ov_Inter_Explicit_Abort(interactor, true);
        return;
    }
    Put_Away(interactor, Ov_Quiet_Object(interactor, Ov_FEEDBACK_OBJECT));
    Ov_Object made = Ov_New_Points_Create_Object(interactor, Ov_Object(), location, Ov_Object(), false);
    // VALUE must be set before the step ends: Ov_New_Points_Prepare_Command takes the new object
    // from this slot, not from an argument.
    Ov_Set_Creating(interactor, Ov_VALUE, made);
    Ov_Set_Creating(interactor, Ov_OBJECT_MODIFIED, made);
    Ov_Copy_Values_To_Command(interactor);
}

Ov_Current_Location_Method::Wrapper start_do_wrapper(Start_Do, "Ov_New_Points_Start_Do");
Ov_Current_Location_Method::Wrapper interim_do_wrapper(Interim_Do, "Ov_New_Points_Interim_Do");
Ov_Current_Location_Method::Wrapper abort_do_wrapper(Abort_Do, "Ov_New_Points_Abort_Do");
Ov_Current_Location_Method::Wrapper do_wrapper(Do, "Ov_New_Points_Do");

}  // namespace

const Ov_Current_Location_Method Ov_New_Points_Start_Do(&start_do_wrapper, Start_Do);
const Ov_Current_Location_Method Ov_New_Points_Interim_Do(&interim_do_wrapper, Interim_Do);
const Ov_Current_Location_Method Ov_New_Points_Abort_Do(&abort_do_wrapper, Abort_Do);
const Ov_Current_Location_Method Ov_New_Points_Do(&do_wrapper, Do);
