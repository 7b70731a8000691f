#pragma once

// What the shell commands' tests share: a menu bar object with the program's settings, an
// undo history as the program keeps it, a runner whose window holds that history (commands run
// through it are recorded as the menus record them), and objects made for one test destroyed
// at its end.

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value_List.h"
#include "shell/Program_Slot_Keys.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace shell_test {

inline Ov_Value List(std::initializer_list<Ov_Value> items)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Value& item : items)
        list.Add(item);
    return Ov_Value(list.To_Wrapper());
}

inline Ov_Value Objects(std::initializer_list<Ov_Object> objects)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        list.Add(Ov_Value_Of(object));
    return Ov_Value(list.To_Wrapper());
}

// The objects of a value list, in order.
inline std::vector<Ov_Object> Objects_Of(const Ov_Value& value)
{
    std::vector<Ov_Object> objects;
    if (!Ov_Value_List::Holds_Type(value))
        return objects;
    Ov_Value_List list(value);
    for (list.Start(); !list.Past_Last(); list.Next())
        objects.push_back(Ov_Object::Holds_Type(list.Get()) ? Ov_Object(list.Get()) : Ov_Object());
    return objects;
}

class Shell_Test : public ::testing::Test {
protected:
    Shell_Test()
    {
        history = Keep(Ov_Multiple_Undo_Object.Create("shell test history"));
        window = Keep(ROOT.Create("shell test window"));
        window.Add(Ov_UNDO_HANDLER, history);
        runner = Keep(ROOT.Create("shell test runner"));
        runner.Add(Ov_WINDOW, window);
        selection = Keep(ROOT.Create("shell test selection"));
        selection.Add(Ov_VALUE, List({}));
        menubar = Keep(ROOT.Create("shell test menu bar"));
        menubar.Add(GRIDDING, true)
            .Add(SNAPPING, false)
            .Add(PAUSED, false)
            .Add(GUIDE_OBJECT, true)
            .Add(CREATE_MARK, true)
            .Add(TIMER_LIST, List({}))
            .Add(Ov_UNDO_HANDLER, history)
            .Add(Ov_MULTI_SELECTIONS, Objects({selection}))
            .Add(DEFAULT_SELECTION, selection);
    }
    ~Shell_Test() override
    {
        for (auto made = made_here.rbegin(); made != made_here.rend(); ++made)
            if (made->Is_Valid())
                made->Destroy();
    }

    Ov_Object Keep(const Ov_Object& object)
    {
        made_here.push_back(object);
        return object;
    }

    // A command with the methods given (null ones left out).
    Ov_Object Command(const char* name, const Ov_Object_Method* do_method, const Ov_Object_Method* undo_method = nullptr,
                      const Ov_Object_Method* redo_method = nullptr)
    {
        Ov_Object command = Keep(Ov_Command.Create(name));
        if (do_method)
            command.Set(Ov_DO_METHOD, Ov_Value(*do_method));
        if (undo_method)
            command.Set(Ov_UNDO_METHOD, Ov_Value(*undo_method));
        if (redo_method)
            command.Set(Ov_REDO_METHOD, Ov_Value(*redo_method));
        return command;
    }

    // Runs the command as a menu runs it: recorded in the history unless it keeps out.
    void Run(const Ov_Object& command) { Ov_Execute_Command(command, runner); }
    int Entries() const { return int(Objects_Of(history.Get(Ov_COMMAND)).size()); }
    void Undo() { Perform(Ov_PERFORM_UNDO); }
    void Redo() { Perform(Ov_PERFORM_REDO); }

    void Select(std::initializer_list<Ov_Object> objects) { selection.Set(Ov_VALUE, Objects(objects)); }

    Ov_Object history, window, runner, selection, menubar;

private:
    void Perform(Ov_Slot_Key key)
    {
        Ov_Object_Method method = history.Get(key);
        method(history);
    }

    std::vector<Ov_Object> made_here;
};

}  // namespace shell_test
