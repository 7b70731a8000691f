#pragma once

// Behaviours that note what they do, for the tests of demonstrated mouse events (in the
// editor and in the whole program): each is one action whose do, undo and redo methods note
// "do", "undo" or "redo" and the name of the action the performed copy was made from, in
// noted_actions, so a test can compare what a gesture ran, and what Undo and Redo took back
// and brought again.

#include <string>
#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

namespace ov_test {

// What the noting actions did, undid and redid, in order ("do click", "undo click").
inline std::vector<std::string> noted_actions;

// The name of the action a performed copy was made from (the action's own when it is none).
inline std::string Noted_Action_Name(const Ov_Object& action)
{
    Ov_Value source = action.Get_Without_Error(SOURCE_OF_COPY);
    Ov_Object original = Ov_Object::Holds_Type(source) && Ov_Object(source).Is_Valid() ? Ov_Object(source) : action;
    const char* name = original.Get_Name();
    return name ? name : "";
}

inline void Note_Action_Do(Ov_Object action)
{
    noted_actions.push_back("do " + Noted_Action_Name(action));
}
inline void Note_Action_Undo(Ov_Object action)
{
    noted_actions.push_back("undo " + Noted_Action_Name(action));
}
inline void Note_Action_Redo(Ov_Object action)
{
    noted_actions.push_back("redo " + Noted_Action_Name(action));
}
inline Ov_Object_Method::Wrapper note_action_do_wrapper(Note_Action_Do, "test_note_action_do");
inline Ov_Object_Method::Wrapper note_action_undo_wrapper(Note_Action_Undo, "test_note_action_undo");
inline Ov_Object_Method::Wrapper note_action_redo_wrapper(Note_Action_Redo, "test_note_action_redo");

// The noting behaviours a test gives and the objects it keeps, destroyed with it; the notes
// are emptied when it is made and when it goes.
class Noting_Behaviours {
public:
    Noting_Behaviours() { noted_actions.clear(); }
    ~Noting_Behaviours()
    {
        for (Ov_Object& object : made)
            if (object.Is_Valid())
                object.Destroy();
        noted_actions.clear();
    }
    Noting_Behaviours(const Noting_Behaviours&) = delete;
    Noting_Behaviours& operator=(const Noting_Behaviours&) = delete;

    // Gives the event (a mouse event's command) a behaviour of one noting action named `name`.
    void Give(Ov_Object event, const char* name)
    {
        Ov_Object action = Keep(Action_Command.Create(name));
        action.Set(Ov_DO_METHOD, Ov_Value(&note_action_do_wrapper))
            .Set(Ov_UNDO_METHOD, Ov_Value(&note_action_undo_wrapper))
            .Set(Ov_REDO_METHOD, Ov_Value(&note_action_redo_wrapper));
        Ov_Object holder = Keep(Behavior_Holder.Create());
        holder.Set(ACTIONS, action);
        event.Set(ACTIONS, holder);
    }

    // Keeps the object to destroy it with the behaviours.
    Ov_Object Keep(Ov_Object object)
    {
        made.push_back(object);
        return object;
    }

private:
    std::vector<Ov_Object> made;
};

}  // namespace ov_test
