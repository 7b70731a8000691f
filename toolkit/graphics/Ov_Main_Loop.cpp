#include "graphics/Ov_Main_Loop.h"

// FIXME: the event wait's own running flag takes this one's place when it is there.
static bool running = true;

void Ov_Stop_Main_Loop()
{
    running = false;
}

bool Ov_Main_Loop_Is_Running()
{
    return running;
}
