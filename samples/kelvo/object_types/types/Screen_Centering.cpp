/*
 * Centres a window once, from the sizes it and the screen have at the call.
 */
#include "object_types/types/Screen_Centering.h"

#include <algorithm>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"

namespace {

int Centered(int screen, int size)
{
    // Screen 1080 and size 800 give 140; size 1200 gives -60, raised to 0.
    return std::max(0, (screen - size) / 2);
}

}  // namespace

void center_on_screen(const Ov_Object& window)
{
    Ov_Object placed = window;
    const int left = Centered(int(Ov_Screen.Get(Ov_WIDTH)), int(placed.Get(Ov_WIDTH)));
    const int top = Centered(int(Ov_Screen.Get(Ov_HEIGHT)), int(placed.Get(Ov_HEIGHT)));
    placed.Set(Ov_LEFT, left).Set(Ov_TOP, top);
}
