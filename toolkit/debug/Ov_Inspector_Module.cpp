/*
 * Ties the inspector's start and cleanup to a module entry made at static initialization; cleanup
 * releases the entry points first and the menus last.
 */
#include "debug/Ov_Inspector_Module.h"

#include "debug/Ov_Inspector_Commands.h"
#include "debug/Ov_Inspector_Entry_Points.h"
#include "debug/Ov_Inspector_Menus.h"
#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer_List.h"
#include "debug/Ov_Why_Not.h"
#include "objects/Ov_Module_Init_Entry.h"

void Ov_Inspector_Init()
{
    Ov_Install_Trace_Hooks();
    Ov_Make_Inspector_Prototypes();
    Ov_Build_Inspector_Menus(Inspector_Menu_Bar);
    Ov_Start_Inspector_Entry_Points();
}

void Ov_Inspector_Cleanup()
{
    Ov_Release_Inspector_Entry_Points();
    Ov_Remove_Trace_Hooks();
    Ov_Clear_Tracers();
    Ov_Clear_Inter_Why_Not();
    Ov_Release_Inspector_Name_Dialogs();
    Ov_Release_Inspector_Prototypes();
    Ov_Release_Inspector_Menus();
}

// Allocated and not deleted here, so the entry isn't lost to static destruction before the cleanup
// runs.
Ov_Module_Init_Entry* const Inspector_Module =
    new Ov_Module_Init_Entry("Inspector", Ov_Inspector_Init, 8.0f, Ov_Inspector_Cleanup);
