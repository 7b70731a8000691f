#pragma once

// What the tests of the debugging tools share: the whole toolkit started once for the
// program (started_toolkit.cpp), objects made for one test and destroyed after it, the
// tracer list emptied after each test and the error stream captured.

#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "debug/Ov_Tracer.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Hooks.h"
#include "platform_windows/Ov_Event_Wait.h"

namespace debug_test {

class Debug_Test : public ::testing::Test {
protected:
    Debug_Test() : slot_hook(Ov_Slot_Hook), object_hook(Ov_Object_Hook), method_hook(Ov_Method_Read_Hook)
    {
        Ov_Install_Trace_Hooks();
    }
    ~Debug_Test() override
    {
        Ov_Clear_Tracers();
        for (auto object = made.rbegin(); object != made.rend(); ++object)
            if (object->Is_Valid())
                object->Destroy();
        Settle();
    }

    // Keeps the object to destroy it at the end of the test; gives it back.
    Ov_Object Kept(Ov_Object object)
    {
        made.push_back(object);
        return object;
    }

    // Delivers what the window system has queued and brings the windows up to date.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round) {
            Ov_Dispatch_Pending_Events();
            Ov_Update_Windows();
        }
    }

private:
    ov_test::Scoped_Value<Ov_Slot_Hook_Procedure*> slot_hook;
    ov_test::Scoped_Value<Ov_Object_Hook_Procedure*> object_hook;
    ov_test::Scoped_Value<Ov_Method_Read_Hook_Procedure*> method_hook;
    std::vector<Ov_Object> made;
};

}  // namespace debug_test
