#include "graphics/Ov_Initialize.h"

#include "graphics/Ov_Eager_Slots.h"
#include "graphics/Ov_Graphics_Module.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Forget_And_Destroy.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Hooks.h"

namespace {

// Linking the start links the graphics module, though nothing calls it by name.
[[gnu::used]] Ov_Module_Init_Entry* const* const graphics_module_link = &Ov_Graphics_Module;

}  // namespace

void Ov_Initialize()
{
    Ov_Run_Initializers();
    Ov_Graphics_Demon_Queue().Invoke();
}

void Ov_Cleanup()
{
    Ov_Graphics_Demon_Queue().Shutdown();
    Ov_Graphics_Shutting_Down = true;
    Ov_Slot_Hook = nullptr;
    // Instances of other prototypes (the arrow line, hidden text, the fade, flip-book and
    // resize-parts groups, the polygon) go with the prototypes they descend from. Windows
    // go before the screen, whose root surface their surfaces hang from.
    for (Ov_Object* prototype : {&Ov_Line, &Ov_Rectangle, &Ov_Arc, &Ov_Text, &Ov_Roundtangle, &Ov_Bitmap, &Ov_Group,
                                 &Ov_Map, &Ov_Aggregate, &Ov_Window, &Ov_Screen, &Ov_Graphical_Object})
        Ov_Forget_And_Destroy(*prototype);
    for (Ov_Object* instance : {&Ov_Arrow_Line, &Ov_Polygon, &Ov_Hidden_Text, &Ov_Fade_Group, &Ov_Flip_Book_Group,
                                &Ov_Resize_Parts_Group})
        *instance = Ov_Object();
    Ov_Forget_Eager_Slots();
    Ov_Run_Cleanups();
    ROOT.Destroy();
}
