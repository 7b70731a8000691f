/*
 * Reports the unexpected slot of a shape web and ends the program. A slot without a registered
 * name prints as empty, since a null pointer must not be streamed.
 */
#include "graphics/Ov_Shape_Web_Error.h"

#include <iostream>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot_Name_Registry.h"

void Ov_Report_Unexpected_Web_Slot(const char* web_name, Ov_Slot slot)
{
    const char* name = Ov_Get_Slot_Name(slot.Get_Key());
    std::cerr << "** Orvane_Error: " << "** Bug: unexpected slot in " << web_name << ": " << (name ? name : "")
              << std::endl;
    Ov_Fatal_Error();
}
