/*
 * Carries out the menu commands for interactor tracing and for the toolkit's timers. Each command
 * is a small function wrapped as an object method, and most of them only pass a fixed kind or
 * state on to the tracing or timer code. Two need an object first: one takes it from the selection
 * in the command's window, the other asks for a name and hands it to Ov_Trace_Interactor_Named,
 * which checks it before tracing starts.
 */
#include "debug/Ov_Inter_Anim_Commands.h"

#include <iostream>
#include <string>

#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"

namespace {

void Trace_No_Interactors(Ov_Object)
{
    Ov_Stop_Inter_Trace();
}

void Trace_This_Interactor(Ov_Object command)
{
    // Without a selected text this is the object the window shows, so the command works on a
    // freshly opened window too.
    Ov_Object object = selected_object(window_of_menu_command(command));
    if (object.Is_Valid())
        Ov_Add_Inter_Trace_Object(object);
}

void Trace_Inter_Named(Ov_Object command)
{
    // The dialogs have to exist before Ov_Inter_Trace_By_Name is used on the next lines. When the
    // asking gives false, tracing stays as it was.
    Ov_Make_Inspector_Name_Dialogs();
    std::string name;
    if (Ov_Ask_Name_In_Dialog(Ov_Inter_Trace_By_Name, window_of_menu_command(command), name))
        Ov_Trace_Interactor_Named(name.c_str());
}

void Trace_All_Interactors(Ov_Object) { Ov_Add_Inter_Trace_Kind(1); }
void Trace_Input_Events(Ov_Object) { Ov_Add_Inter_Trace_Kind(2); }
void Trace_Interactor_Set_Slots(Ov_Object) { Ov_Add_Inter_Trace_Kind(3); }
void Trace_Interactor_Priorities(Ov_Object) { Ov_Add_Inter_Trace_Kind(4); }
void Trace_Next_Interactor(Ov_Object) { Ov_Add_Inter_Trace_Kind(5); }
void Short_Trace_Interactors(Ov_Object) { Ov_Add_Inter_Trace_Kind(6); }
void Pause_Animations(Ov_Object) { Ov_Set_Timer_State(Ov_TIMERS_PAUSED); }
void Resume_Animations(Ov_Object) { Ov_Set_Timer_State(Ov_TIMERS_RUNNING); }
void Single_Step_Animations(Ov_Object) { Ov_Set_Timer_State(Ov_TIMERS_SINGLE_STEP); }

}  // namespace

OV_DEBUG_OBJECT_METHOD(trace_no_interactors, Trace_No_Interactors)
OV_DEBUG_OBJECT_METHOD(trace_this_interactor, Trace_This_Interactor)
OV_DEBUG_OBJECT_METHOD(trace_inter_named, Trace_Inter_Named)
OV_DEBUG_OBJECT_METHOD(trace_all_interactors, Trace_All_Interactors)
OV_DEBUG_OBJECT_METHOD(trace_input_events, Trace_Input_Events)
OV_DEBUG_OBJECT_METHOD(trace_interactor_set_slots, Trace_Interactor_Set_Slots)
OV_DEBUG_OBJECT_METHOD(trace_interactor_priorities, Trace_Interactor_Priorities)
OV_DEBUG_OBJECT_METHOD(trace_next_interactor, Trace_Next_Interactor)
OV_DEBUG_OBJECT_METHOD(short_trace_interactors, Short_Trace_Interactors)
OV_DEBUG_OBJECT_METHOD(pause_animations, Pause_Animations)
OV_DEBUG_OBJECT_METHOD(resume_animations, Resume_Animations)
OV_DEBUG_OBJECT_METHOD(single_step_animations, Single_Step_Animations)

void Ov_Trace_Interactor_Named(const char* name)
{
    // A name that leads to no value and one that leads to something other than an object both end
    // in the first message. Validity is tested before the kind, since only a valid object can be
    // asked what it is an instance of.
    Ov_Object object = Ov_Object_In(Ov_Value_From_Debug_Name(name));
    if (!object.Is_Valid()) {
        std::cerr << " ** Object " << name << " is not valid\n" << std::flush;
        return;
    }
    if (!object.Is_Instance_Of(Ov_Interactor)) {
        std::cerr << "** Object " << object << " is not an Interactor\n" << std::flush;
        return;
    }
    Ov_Add_Inter_Trace_Object(object);
}
