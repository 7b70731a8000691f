#include "widgets/Ov_Standard_Dialogs.h"

#include <iostream>

void Ov_Run_Alert_Dialog(const Ov_Value_List& prompt_lines, int, int, bool)
{
    Ov_Value_List lines = prompt_lines;
    if (!lines.Has_Data())
        return;
    for (lines.Start(); !lines.Past_Last(); lines.Next())
        std::cerr << lines.Get() << std::endl;
}

Ov_String Ov_Ask_File_Name_For_Read(const Ov_String&)
{
    return Ov_String("");
}

Ov_String Ov_Ask_File_Name_For_Write(const Ov_String&)
{
    return Ov_String("");
}
