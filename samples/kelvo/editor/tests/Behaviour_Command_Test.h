#pragma once

// What the behaviour commands' tests share: the assembled editor with its behaviour control
// and the dialog's commands (and the shell's file command and the line, made bare),
// the menu bar's selection widget in MULTI_SELECTIONS, and actions whose methods note their
// calls.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Editor_Harness.h"
#include "Plain_Revision_Prototypes.h"
#include "Scoped_Value.h"
#include "commands/undo/Ov_Command_Execution.h"
#include "commands/undo/Ov_Undo_Handlers.h"
#include "editor/Behavior_Commands.h"
#include "editor/Dialog_Buttons.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "events/Action_Method_Types.h"
#include "events/Revision_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

namespace behaviour_command_test {

// The calls the noting methods make, as "<method> <action name>", oldest first.
inline std::vector<std::string> noted;

inline std::string Name(const Ov_Object& object)
{
    const char* name = object.Get_Name();
    return name ? name : "?";
}
inline void note_do(Ov_Object action) { noted.push_back("do " + Name(action)); }
inline void note_undo(Ov_Object action) { noted.push_back("undo " + Name(action)); }
inline void note_redo(Ov_Object action) { noted.push_back("redo " + Name(action)); }
inline Ov_Object_Method::Wrapper note_do_wrapper(note_do, "dialog_test_note_do");
inline Ov_Object_Method::Wrapper note_undo_wrapper(note_undo, "dialog_test_note_undo");
inline Ov_Object_Method::Wrapper note_redo_wrapper(note_redo, "dialog_test_note_redo");

// A stop method that replaces the action by its REPLACEMENT.
inline const Ov_Slot_Key REPLACEMENT = Ov_Register_Slot_Name("REPLACEMENT");
inline Ov_Object replace_on_stop(Ov_Object& action, Ov_Value&) { return action.Get_Object(REPLACEMENT); }
inline Stop_Action_Method::Wrapper replace_on_stop_wrapper(replace_on_stop, "dialog_test_replace_on_stop");

class Behaviour_Command_Test : public ::testing::Test {
protected:
    Behaviour_Command_Test()
    {
        make_plain_revision_prototypes();
        control = editor.behaviour_control;
        editor.menubar.Add(Ov_MULTI_SELECTIONS, List({editor.selection_widget}));
        runner = ROOT.Create("runner");
        runner.Add(Ov_WINDOW, editor.window);
    }
    ~Behaviour_Command_Test() override
    {
        runner.Destroy();
        for (Ov_Object& made : made_here)
            if (made.Is_Valid())
                made.Destroy();
        destroy_plain_revision_prototypes();
    }

    static Ov_Value List(std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List list = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects)
            list.Add(Ov_Value_Of(object));
        return Ov_Value(list.To_Wrapper());
    }
    // The names of the objects of a list value.
    static std::vector<std::string> Names(const Ov_Value& value)
    {
        std::vector<std::string> names;
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next())
            names.push_back(Ov_Object::Holds_Type(list.Get()) ? Name(Ov_Object(list.Get())) : "-");
        return names;
    }

    Ov_Object Handler() const { return editor.window.Get_Object(Ov_UNDO_HANDLER); }
    Ov_Value_List History() const { return Ov_Value_List(Handler().Get(Ov_COMMAND)); }
    Ov_Object Newest() const { return Ov_Object(History().Get_First()); }

    // An object kept until the end of the test.
    Ov_Object Keep(Ov_Object object)
    {
        made_here.push_back(object);
        return object;
    }
    Ov_Object Object(const char* name) { return Keep(ROOT.Create(name)); }

    // A performed action on the object whose methods note their calls; with a replacement,
    // stopping it runs the replacement instead.
    Ov_Object Action(const char* name, const Ov_Object& object, const Ov_Object& replacement = Ov_Object())
    {
        Ov_Object action = Keep(Action_Command.Create(name));
        action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(object))
            .Set(Ov_DO_METHOD, Ov_Value(&note_do_wrapper))
            .Set(Ov_UNDO_METHOD, Ov_Value(&note_undo_wrapper))
            .Set(Ov_REDO_METHOD, Ov_Value(&note_redo_wrapper));
        if (replacement.Is_Valid())
            action.Set(ACTION_STOP_METHOD, Ov_Value(&replace_on_stop_wrapper)).Add(REPLACEMENT, replacement);
        return action;
    }
    // An event that ran the actions, recorded in the history as the newest entry; its own
    // undo and redo are the actions'.
    Ov_Object Event(const char* name, std::initializer_list<Ov_Object> actions)
    {
        Ov_Object event = Keep(Event_Command.Create(name));
        event.Set(HISTORY, List(actions)).Set(Ov_UNDO_METHOD, Ov_Value(&note_undo_wrapper)).Set(
            Ov_REDO_METHOD, Ov_Value(&note_redo_wrapper));
        Ov_Push_History_Entry(Handler(), event, false);
        return event;
    }
    // A command made from the prototype for the control, run as a button runs it.
    Ov_Object Run(const Ov_Object& prototype)
    {
        Ov_Object command = Keep(prototype.Create());
        command.Set(Ov_OPERATES_ON, control, Ov_SET_MAY_CREATE);
        Ov_Execute_Command(command, runner);
        editor.Settle();
        return Newest();
    }
    // The dialog's command of that name ("okay", "learn", ...) among the record's buttons.
    Ov_Object Record_Button(int dialog, const char* name) const
    {
        Ov_Value_List records(control.Get(DIALOG_LIST));
        records.Find(dialog);
        Ov_Value_List buttons(records.Get_Nth(records.Nth() + 3));
        for (buttons.Start(); !buttons.Past_Last(); buttons.Next())
            if (Name(Ov_Object(buttons.Get())) == name)
                return Ov_Object(buttons.Get());
        ADD_FAILURE() << "no " << name << " button in dialog " << dialog;
        return Ov_Object();
    }
    // Clicks the middle of the panel's button that shows the label.
    void Click_Button(const std::string& label)
    {
        editor.Settle();
        Ov_Object column = Ov_Value_List(control.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1);
        Ov_Value_List buttons(Ov_Object(Ov_Value_List(column.Get(Ov_GRAPHICAL_PARTS)).Get_Nth(1)).Get(
            Ov_GRAPHICAL_PARTS));
        for (buttons.Start(); !buttons.Past_Last(); buttons.Next()) {
            Ov_Object button(buttons.Get());
            if (label != button.Get_Object(Ov_COMMAND).Get(Ov_LABEL).As_Text())
                continue;
            int x = 0, y = 0;
            Ov_Translate_Coordinates(button.Get_Owner(), int(button.Get(Ov_LEFT)) + int(button.Get(Ov_WIDTH)) / 2,
                                     int(button.Get(Ov_TOP)) + int(button.Get(Ov_HEIGHT)) / 2, editor.window, x, y);
            editor.Click({x, y});
            return;
        }
        ADD_FAILURE() << "no button " << label << " shown";
    }
    void Select(std::initializer_list<Ov_Object> objects) { editor.selection_widget.Set(Ov_VALUE, List(objects)); }
    int Dialog() const { return int(control.Get(DIALOG_NAME)); }

    ov_editor::Editor_Harness editor;
    ov_test::Scoped_Value<std::vector<std::string>> noted_guard{noted, {}};
    Ov_Object control, runner;
    std::vector<Ov_Object> made_here;
};

}  // namespace behaviour_command_test
