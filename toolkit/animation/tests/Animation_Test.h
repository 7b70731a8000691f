#pragma once

// What the animation tests share: the whole toolkit, started once for the program (see
// started_toolkit.cpp), a manual clock driven through the toolkit's timers and update, and
// objects made for one test and taken down after it with their timers.

#include <windows.h>
#include <winapi_testing.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "Winapi_Test_State.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "animation/Ov_Animator.h"
#include "animation/Ov_Animator_Control.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Timers.h"
#include "interactors/Ov_Inter_Trace.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Time.h"
#include "objects/Ov_Value_List.h"

namespace animation_test {

// The DO and ABORT_DO methods of the commands the tests put in chains: each logs
// "<do|abort> <command> by <SAVED_OLD_OWNER>".
inline std::vector<std::string> chain_log;

inline std::string Name_Of(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return "-";
    return object.Get_Name() ? object.Get_Name() : "?";
}

inline void Log_Chain(const char* what, const Ov_Object& command)
{
    chain_log.push_back(std::string(what) + " " + Name_Of(command) + " by " +
                        Name_Of(command.Get_Object(Ov_SAVED_OLD_OWNER)));
}
inline void logging_do(Ov_Object command) { Log_Chain("do", command); }
inline void logging_abort(Ov_Object command) { Log_Chain("abort", command); }
inline Ov_Object_Method::Wrapper logging_do_wrapper(logging_do, "test_logging_do");
inline Ov_Object_Method::Wrapper logging_abort_wrapper(logging_abort, "test_logging_abort");

inline constexpr DWORD Start_Time = 1000;

// A time value of the milliseconds.
inline Ov_Value Time(std::uint32_t milliseconds)
{
    return Ov_Value(Ov_Time(milliseconds).To_Wrapper());
}

// A value list of the values.
inline Ov_Value List(std::initializer_list<Ov_Value> values)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& value : values)
        list.Add(value);
    return Ov_Value(list.To_Wrapper());
}

class Animation_Test : public ::testing::Test {
protected:
    Animation_Test() : clock(Start_Time)
    {
        Ov_Set_Timer_State(Ov_TIMERS_RUNNING);
        chain_log.clear();
    }
    ~Animation_Test() override
    {
        // A destroyed object's timer would stay registered (and skipped) for good.
        for (const Ov_Object& object : made)
            for (int timer = 0; timer < 4; ++timer)
                Ov_Stop_Timer(object, Ov_ANIMATION_METHOD);
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        Ov_Update_Windows();
    }

    // Keeps the object for the test's end.
    Ov_Object Keep(const Ov_Object& object)
    {
        made.push_back(object);
        return object;
    }

    // A rectangle of that box, in a group of 200 x 200 unless an owner is given.
    Ov_Object Box(int left, int top, int width, int height, const Ov_Object& owner = Ov_Object())
    {
        Ov_Object box = Ov_Rectangle.Create();
        box.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        Ov_Object group = owner;
        if (!group.Is_Valid()) {
            group = Keep(Ov_Group.Create());
            group.Set(Ov_WIDTH, 200).Set(Ov_HEIGHT, 200);
        }
        group.Add_Part(box);
        return box;
    }

    // An animator made from the prototype, animating the slot (or slots) of the object, with a
    // command in its chain that logs its DO and ABORT_DO.
    Ov_Object Animator_On(const Ov_Object& object, const Ov_Value& slots, const Ov_Object& prototype = Ov_Animator,
                          const char* name = "anim")
    {
        Ov_Object animator = Keep(prototype.Create(name));
        animator.Set(Ov_SLOT_TO_ANIMATE, slots);
        animator.Set(Ov_OPERATES_ON, object);
        Ov_Object command = animator.Get_Object(Ov_COMMAND);
        command.Set_Name("chain");
        command.Set(Ov_DO_METHOD, Ov_Value(&logging_do_wrapper));
        command.Set(Ov_ABORT_DO_METHOD, Ov_Value(&logging_abort_wrapper));
        return animator;
    }

    // Moves the manual clock to `milliseconds` after the start and runs one pass of the main
    // loop: the due timers, then the update.
    static void At(std::uint32_t milliseconds)
    {
        Winapi_Use_Manual_Clock(Start_Time + milliseconds);
        Ov_Handle_Events_Once(false);
    }

    static int Int(const Ov_Object& object, Ov_Slot_Key key) { return int(object.Get(key)); }
    static float Float(const Ov_Object& object, Ov_Slot_Key key) { return float(object.Get(key)); }
    static std::uint32_t Milliseconds(const Ov_Object& object, Ov_Slot_Key key)
    {
        return Ov_Time(object.Get(key)).Get_Milliseconds();
    }
    static bool Running(const Ov_Object& animator) { return bool(animator.Get(Ov_RUNNING)); }

    ov_test::Scoped_Manual_Clock clock;
    std::vector<Ov_Object> made;
};

}  // namespace animation_test
