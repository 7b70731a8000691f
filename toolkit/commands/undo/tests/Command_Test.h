#pragma once

// What the command tests share: the object system with the command prototypes, a screen
// whose LAST_USER_ID is 7 with a shown window under it, an interactor of that window, and
// command methods that log what they are called on ("do A", "undo A", ...), A being the
// command's LABEL, which copies keep.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Ov_Test_Support.h"
#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Method_Types.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Object_System.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "objects/Ov_Value_List.h"

namespace command_test {

inline std::vector<std::string> events;

inline std::string Label_Of(const Ov_Object& command)
{
    const Ov_Value& label = command.Get(Ov_LABEL, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    if (label.Get_Tag() == Ov_STRING_TAG)
        return static_cast<const char*>(Ov_String(label));
    return command.Get_Name() ? command.Get_Name() : "?";
}

template <const char* what>
void Log(Ov_Object command)
{
    events.push_back(std::string(what) + " " + Label_Of(command));
}

inline constexpr char do_text[] = "do";
inline constexpr char undo_text[] = "undo";
inline constexpr char redo_text[] = "redo";
inline constexpr char selective_undo_text[] = "selective-undo";
inline constexpr char repeat_text[] = "repeat";

#define COMMAND_TEST_LOGGING_METHOD(name, text)                                             \
    inline Ov_Object_Method::Wrapper name##_wrapper(Log<text>, #name);           \
    inline const Ov_Object_Method name(&name##_wrapper, Log<text>);

COMMAND_TEST_LOGGING_METHOD(log_do, do_text)
COMMAND_TEST_LOGGING_METHOD(log_undo, undo_text)
COMMAND_TEST_LOGGING_METHOD(log_redo, redo_text)
COMMAND_TEST_LOGGING_METHOD(log_selective_undo, selective_undo_text)
COMMAND_TEST_LOGGING_METHOD(log_repeat, repeat_text)
#undef COMMAND_TEST_LOGGING_METHOD

// Logs "repeat-new A <selection> <value>".
inline void Log_Repeat_New(Ov_Object command, Ov_Value selection, Ov_Value value)
{
    std::ostringstream line;
    line << "repeat-new " << Label_Of(command) << " " << selection << " " << value;
    events.push_back(line.str());
}
inline Ov_Selective_Repeat_New_Method::Wrapper log_repeat_new_wrapper(Log_Repeat_New, "log_repeat_new");
inline const Ov_Selective_Repeat_New_Method log_repeat_new(&log_repeat_new_wrapper, Log_Repeat_New);

// A DO method that logs "abort A" and aborts the command.
inline void Abort_Do(Ov_Object command)
{
    events.push_back("abort " + Label_Of(command));
    command.Set(Ov_COMMAND_IS_ABORTING, true);
}
inline Ov_Object_Method::Wrapper abort_do_wrapper(Abort_Do, "abort_do");
inline const Ov_Object_Method abort_do(&abort_do_wrapper, Abort_Do);

inline bool Trace_All(const Ov_Object&)
{
    return true;
}

class Command_Test : public ::testing::Test {
    ov_test::Scoped_Value<Ov_Trace_Test_Procedure*> trace_test{Ov_Command_Trace_Test};

protected:
    Command_Test()
    {
        if (!Ov_Slot_Name_Exists("NO_SLOT"))
            Ov_Register_Object_Slot_Keys();
        Ov_Start_Object_System();
        Ov_Make_Command_Prototypes();
        Ov_Screen = ROOT.Create("Test_Screen");
        Ov_Screen.Add(Ov_LAST_USER_ID, 7).Add(Ov_VISIBLE, true);
        window = ROOT.Create("window");
        window.Add(Ov_VISIBLE, true).Add(Ov_UNDO_HANDLER, 0);
        Ov_Screen.Add_Part(window);
        interactor = ROOT.Create("interactor");
        interactor.Add(Ov_WINDOW, window);
        events.clear();
    }
    ~Command_Test() override
    {
        Ov_Destroy_Command_Prototypes();
        interactor.Destroy();
        Ov_Object screen = std::exchange(Ov_Screen, Ov_Object());
        screen.Destroy();
    }

    // A command labelled `label` whose DO, UNDO and REDO methods log, below the parent given.
    static Ov_Object Logging_Command(const char* label, const Ov_Object& parent = Ov_Object())
    {
        Ov_Object command = Ov_Command.Create(label);
        command.Set(Ov_LABEL, label);
        command.Set(Ov_DO_METHOD, Ov_Value(log_do));
        command.Set(Ov_UNDO_METHOD, Ov_Value(log_undo));
        command.Set(Ov_REDO_METHOD, Ov_Value(log_redo));
        if (parent.Is_Valid())
            command.Set(Ov_IMPLEMENTATION_PARENT, parent);
        return command;
    }

    // The window's undo handler becomes a new instance of the prototype given.
    Ov_Object Handler_Of_Kind(const Ov_Object& prototype)
    {
        Ov_Object handler = prototype.Create();
        window.Set(Ov_UNDO_HANDLER, handler);
        return handler;
    }

    // The labels of the multiple handler's history, newest first.
    static std::vector<std::string> History(const Ov_Object& handler)
    {
        std::vector<std::string> labels;
        const Ov_Value& value = handler.Get(Ov_COMMAND);
        if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
            return labels;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            labels.push_back(Label_Of(Ov_Object(list.Get())));
        return labels;
    }

    // The entry at index n of the multiple handler's history (0 the newest).
    static Ov_Object Entry(const Ov_Object& handler, int n)
    {
        return Ov_Object(Ov_Value_List(handler.Get(Ov_COMMAND)).Get_Nth(n));
    }

    static void Perform(const Ov_Object& handler, Ov_Slot_Key key)
    {
        Ov_Object_Method method = handler.Get(key);
        method(handler);
    }

    Ov_Object window;
    Ov_Object interactor;
};

}  // namespace command_test
