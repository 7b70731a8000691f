#pragma once

// What the editing-command tests share: the selection test's window, now with a multiple
// undo history, the parts p1 to p4 of G (p1 at the back), and an interactor of the window
// that runs the commands, each naming the widget W in SELECTION_WIDGET.

#include <string>
#include <vector>

#include "Selection_Test.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/editing/Ov_Editing_Internal.h"
#include "interactors/Ov_Interactor.h"
#include "objects/Ov_Object_Method.h"

namespace editing_test {

using namespace selection_test;

class Editing_Test : public Selection_Test {
protected:
    Editing_Test()
    {
        history = Ov_Multiple_Undo_Object.Create("history");
        window.Set(Ov_UNDO_HANDLER, history);
        runner = Ov_Interactor.Create("runner");
        runner.Set(Ov_WINDOW, window);
        p1 = Rectangle("p1", 10, 10, 20, 20);
        p2 = Rectangle("p2", 40, 10, 20, 20);
        p3 = Rectangle("p3", 70, 10, 20, 20);
        p4 = Rectangle("p4", 100, 10, 20, 20);
        saved_user = Ov_Screen.Get(Ov_LAST_USER_ID, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    }
    ~Editing_Test() override
    {
        Ov_Screen.Set(Ov_LAST_USER_ID, saved_user);
        runner.Destroy();
        history.Destroy();
    }

    // An instance of the prototype working through W, run by the interactor.
    Ov_Object Command_Of(const Ov_Object& prototype, const char* name = nullptr)
    {
        Ov_Object command = prototype.Create(name);
        command.Set(Ov_SELECTION_WIDGET, widget, Ov_SET_MAY_CREATE);
        command.Set(Ov_SAVED_OLD_OWNER, runner, Ov_SET_MAY_CREATE);
        return command;
    }
    // Runs the command as its interactor does, then brings the window up to date.
    void Run(const Ov_Object& command)
    {
        Ov_Execute_Command(command, runner);
        Settle();
    }
    void Undo() { Call(Ov_PERFORM_UNDO); }
    void Redo() { Call(Ov_PERFORM_REDO); }
    void Call(Ov_Slot_Key key)
    {
        Ov_Object_Method method = history.Get(key);
        method(history);
        Settle();
    }
    // The recorded entries, newest first.
    std::vector<Ov_Object> History() const
    {
        std::vector<Ov_Object> entries;
        Ov_Value_List list(history.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
        for (list.Start(); !list.Past_Last(); list.Next())
            entries.push_back(Ov_Object(list.Get()));
        return entries;
    }
    // The parts of the group, back to front, by name.
    static std::vector<std::string> Parts_Of(const Ov_Object& owner)
    {
        return Names_In(owner.Get(Ov_GRAPHICAL_PARTS));
    }
    std::vector<std::string> Parts() const { return Parts_Of(group); }

    Ov_Object history, runner, p1, p2, p3, p4;
    Ov_Value saved_user;
};

using Names = std::vector<std::string>;

}  // namespace editing_test
