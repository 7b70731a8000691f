#include "debug/Ov_Inspector_Module.h"

#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer_List.h"
#include "objects/Ov_Module_Init_Entry.h"

void Ov_Inspector_Init()
{
    Ov_Install_Trace_Hooks();
    Ov_Make_Inspector_Prototypes();
}

void Ov_Inspector_Cleanup()
{
    Ov_Remove_Trace_Hooks();
    Ov_Clear_Tracers();
    Ov_Release_Inspector_Prototypes();
}

Ov_Module_Init_Entry* const Inspector_Module =
    new Ov_Module_Init_Entry("Inspector", Ov_Inspector_Init, 8.0f, Ov_Inspector_Cleanup);
