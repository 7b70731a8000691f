#pragma once

// What the interactor tests share: the graphics test's prototypes on recording surfaces
// (with the groups), the command prototypes, the interactor prototype with its global list
// and its connections to the windows, a log of what interactors and commands do, and helpers
// to make events and send them to a window.

#include <string>
#include <vector>

#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "graphics/Ov_Window_Demons.h"
#include "graphics/Ov_Window_Event_Handler.h"
#include "graphics/tests/Group_Test.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Inter_Basics.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Method.h"
#include "platform_windows/Ov_Input_Event.h"

namespace interactor_test {

using namespace graphics_test;

// What the logging state methods, DO methods and undo handler of a test write: one line each,
// such as "start <inter> <box>" or "register <cmd>".
inline std::vector<std::string> actions;

inline std::string Name_Of(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return "-";
    return object.Get_Name() ? object.Get_Name() : "?";
}

// A state method that logs "<what> <interactor> <object>" and then calls the default one.
template <const char* what, const Ov_Inter_Internal_Method* default_method>
void Logging_State_Method(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event)
{
    actions.push_back(std::string(what) + " " + Name_Of(interactor) + " " + Name_Of(object));
    (*default_method)(interactor, object, window, event);
}

inline constexpr char start_text[] = "start";
inline constexpr char running_text[] = "running";
inline constexpr char outside_text[] = "outside";
inline constexpr char back_inside_text[] = "back_inside";
inline constexpr char stop_text[] = "stop";
inline constexpr char abort_text[] = "abort";
inline constexpr char outside_stop_text[] = "outside_stop";

#define INTERACTOR_TEST_LOGGING_METHOD(name, text, default_method)                                  \
    inline Ov_Inter_Internal_Method::Wrapper name##_wrapper(Logging_State_Method<text, &default_method>, \
                                                            "test_" #name);                           \
    inline const Ov_Inter_Internal_Method name(&name##_wrapper, Logging_State_Method<text, &default_method>);

INTERACTOR_TEST_LOGGING_METHOD(logging_start, start_text, Ov_Inter_Start_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_running, running_text, Ov_Inter_Running_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_outside, outside_text, Ov_Inter_Outside_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_back_inside, back_inside_text, Ov_Inter_Back_Inside_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_stop, stop_text, Ov_Inter_Stop_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_abort, abort_text, Ov_Inter_Abort_Method)
INTERACTOR_TEST_LOGGING_METHOD(logging_outside_stop, outside_stop_text, Ov_Inter_Outside_Stop_Method)
#undef INTERACTOR_TEST_LOGGING_METHOD

// The undo handlers' REGISTER_COMMAND of the tests: logs "register <command>".
inline bool Logging_Register(Ov_Object, Ov_Object command)
{
    actions.push_back("register " + Name_Of(command));
    return true;
}
inline Ov_Register_Command_Method::Wrapper logging_register_wrapper(Logging_Register, "test_logging_register");
inline const Ov_Register_Command_Method logging_register(&logging_register_wrapper, Logging_Register);

// An event of the character named, at the point, for the local user. A move is made as the
// window procedure makes one (click count 1).
inline Ov_Input_Event Event(const char* character, int x = 0, int y = 0)
{
    Ov_Input_Event event;
    event.input_char = Ov_Input_Char(character, true);
    if (event.input_char.Code() == Ov_CODE_MOUSE_MOVED)
        event.input_char = Ov_Input_Char(Ov_CODE_MOUSE_MOVED, false, false, false, Ov_STATE_NONE, 1);
    event.x = x;
    event.y = y;
    return event;
}

// Registers the interactor module's slot names once per process.
inline void Start_Interactors_For_Test()
{
    if (!Ov_Slot_Name_Exists("START_WHEN"))
        Ov_Register_Interactor_Slot_Keys();
}

class Interactor_Test : public Group_Test {
    // The connections to the layers below, put back as they were found.
    ov_test::Scoped_Value<Ov_Window_Input_Procedure*> input_dispatch{Ov_Window_Input_Dispatch};
    ov_test::Scoped_Value<Ov_Trace_Test_Procedure*> command_trace_test{Ov_Command_Trace_Test};
    ov_test::Scoped_Value<Ov_Window_Inter_List_Release_Procedure*> inter_list_release{Ov_Window_Inter_List_Release};

protected:
    Interactor_Test()
    {
        Start_Interactors_For_Test();
        Ov_Make_Command_Prototypes();
        Ov_Make_Inter_Global_List();
        Ov_Make_Interactor_Prototype();
        Ov_Connect_Interactors();
        actions.clear();
        surface_log.clear();
    }
    ~Interactor_Test() override
    {
        // The windows go first, while their interactor lists are still released with them.
        Ov_Object windows = std::exchange(Ov_Window, Ov_Object());
        windows.Destroy();
        Inter_Basics_Cleanup();
    }

    // An interactor under the owner whose seven state methods log what they do.
    Ov_Object Interactor_On(const Ov_Object& owner, const char* name)
    {
        Ov_Object interactor = Ov_Interactor.Create(name);
        Logging(interactor);
        Ov_Object(owner).Add_Part(interactor);
        Settle();
        return interactor;
    }

    static void Logging(Ov_Object interactor)
    {
        interactor.Set(Ov_INTER_START_METHOD, Ov_Value(logging_start));
        interactor.Set(Ov_INTER_RUNNING_METHOD, Ov_Value(logging_running));
        interactor.Set(Ov_INTER_OUTSIDE_METHOD, Ov_Value(logging_outside));
        interactor.Set(Ov_INTER_BACK_INSIDE_METHOD, Ov_Value(logging_back_inside));
        interactor.Set(Ov_INTER_STOP_METHOD, Ov_Value(logging_stop));
        interactor.Set(Ov_INTER_ABORT_METHOD, Ov_Value(logging_abort));
        interactor.Set(Ov_INTER_OUTSIDE_STOP_METHOD, Ov_Value(logging_outside_stop));
    }

    // Runs the queued demons (the list formulas among them) and the update.
    static void Settle() { Update(); }

    // Sends the event named to the window, as its event handler does.
    static void Send(const Ov_Object& window, const char* character, int x = 0, int y = 0)
    {
        Ov_Input_Event event = Event(character, x, y);
        Ov_Dispatch_Window_Event(window, event);
        Settle();
    }

    // The slot's value, ZERO when the object has none (the interactors' state slots are local).

    static int State(const Ov_Object& interactor) { return Ov_Inter_Get_State(interactor); }

    // The names of the objects in the window's interactor list, first to last.
    static std::vector<std::string> List_Of(const Ov_Object& window)
    {
        std::vector<std::string> names;
        if (Ov_Priority_List* list = Ov_Window_Inter_List(window))
            for (Ov_Priority_List::Item* item = list->First(); item; item = item->next)
                names.push_back(Name_Of(item->object));
        return names;
    }
    static std::vector<std::string> Global_List()
    {
        std::vector<std::string> names;
        for (Ov_Priority_List::Item* item = Ov_Inter_Global_List()->First(); item; item = item->next)
            names.push_back(Name_Of(item->object));
        return names;
    }

    // The number of beeps of the screen since the log was last emptied.
    static int Beeps() { return int(Lines_Starting("root Beep").size()); }
};

}  // namespace interactor_test
