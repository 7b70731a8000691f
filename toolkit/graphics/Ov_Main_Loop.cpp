#include "graphics/Ov_Main_Loop.h"

#include "platform_windows/Ov_Event_Wait.h"

void Ov_Stop_Main_Loop()
{
    Ov_Main_Loop_Running = false;
}

bool Ov_Main_Loop_Is_Running()
{
    return Ov_Main_Loop_Running;
}
