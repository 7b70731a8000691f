/*
 * Makes the choice command prototype and then the choice interactor prototypes when the module
 * starts, and releases them in the reverse order when it is cleaned up.
 */
#include "interactors/Ov_Inter_Choice.h"

#include "interactors/Ov_Choice_Command.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "objects/Ov_Module_Init_Entry.h"

void Inter_Choice_Initialize()
{
    Ov_Make_Choice_Command_Prototype();
    Ov_Make_Choice_Interactor_Prototypes();
}

void Inter_Choice_Cleanup()
{
    Ov_Release_Choice_Interactor_Prototypes();
    Ov_Release_Choice_Command_Prototype();
}

Ov_Module_Init_Entry* const Inter_Choice_Module =
    new Ov_Module_Init_Entry("Inter_Choice", Inter_Choice_Initialize, 3.3f, Inter_Choice_Cleanup);
