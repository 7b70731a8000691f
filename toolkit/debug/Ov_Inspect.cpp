#include "debug/Ov_Inspect.h"

#include <iostream>

#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Modal_Wait.h"
#include "objects/Ov_Value.h"

namespace {

// The inspector window's distance from the screen's right edge, and its top.
constexpr int From_Right_Edge = 520;
constexpr int Window_Top = 45;

}  // namespace

void Ov_Inspect(Ov_Object object, Ov_Slot_Key key)
{
    std::cout << "~~~ Inspecting object ";
    if (object.Is_Valid())
        std::cout << object;
    else
        std::cout << "INVALID OBJECT";
    std::cout << std::endl;
    Ov_Clear_Modal_Windows();
    // The display reads the object's slots: an object that is not there has none to show.
    if (!object.Is_Valid())
        return;
    make_inspector_window(object, Ov_Int_Or_Zero(Ov_Screen.Get(Ov_WIDTH)) - From_Right_Edge, Window_Top, key);
}

void Ov_Inspect_Object_Named(const char* name)
{
    Ov_Value found = Ov_Value_From_Debug_Name(name);
    Ov_Object object = found.Get_Tag() == Ov_OBJECT_TAG ? Ov_Object(found) : Ov_Object();
    if (!object.Is_Valid()) {
        std::cout << "** Sorry, can't find an object with that name\n" << std::flush;
        return;
    }
    Ov_Inspect(object, 0);
}
