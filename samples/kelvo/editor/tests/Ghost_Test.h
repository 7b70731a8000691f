#pragma once

// What the ghost tests share: the assembled editor with the behaviour commands and its
// control (which carries the ghost formulas), the menu bar's CREATE_MARK, rectangles in the
// drawing, and
// steps the user demonstrates as the editing commands record them: a command whose
// implementation parent is an event of the step's kind, run through the window's undo
// handler.

#include <string>
#include <vector>

#include "Behaviour_Command_Test.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "editor/Demonstration_Ghosts.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphical_Parts.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Location.h"

namespace ghost_test {

using namespace behaviour_command_test;
using Strings = std::vector<std::string>;

inline const Ov_Slot_Key SHIFT = Ov_Register_Slot_Name("GHOST_TEST_SHIFT");
inline const Ov_Slot_Key FROM = Ov_Register_Slot_Name("GHOST_TEST_FROM");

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
inline Ov_Value Locations_Of(const std::vector<Ov_Object>& objects)
{
    Ov_Value_List locations = Ov_Value_List::New_Empty_List();
    for (const Ov_Object& object : objects)
        locations.Add(Ov_Value(Ov_Inter_Location(object).To_Wrapper()));
    return Ov_Value(locations.To_Wrapper());
}

// A move of the command's objects SHIFT pixels to the right, its event given the places.
inline void Shift(Ov_Object command, int sign)
{
    for (Ov_Object object : Objects_Of(command.Get(Ov_OBJECT_MODIFIED)))
        object.Set(Ov_LEFT, int(object.Get(Ov_LEFT)) + sign * int(command.Get(SHIFT)));
}
inline void move_do(Ov_Object command)
{
    std::vector<Ov_Object> objects = Objects_Of(command.Get(Ov_OBJECT_MODIFIED));
    Ov_Object event = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    event.Set(Ov_OBJECT_MODIFIED, command.Get(Ov_OBJECT_MODIFIED)).Set(Ov_OLD_VALUE, Locations_Of(objects));
    Shift(command, 1);
    event.Set(Ov_VALUE, Locations_Of(objects));
}
inline void move_undo(Ov_Object command) { Shift(command, -1); }
inline void move_redo(Ov_Object command) { Shift(command, 1); }

// A deletion of the command's objects from their owner (FROM).
inline void delete_do(Ov_Object command)
{
    std::vector<Ov_Object> objects = Objects_Of(command.Get(Ov_OBJECT_MODIFIED));
    Ov_Object owner = objects.front().Get_Owner();
    command.Set(FROM, owner, Ov_SET_MAY_CREATE);
    command.Get_Object(Ov_IMPLEMENTATION_PARENT)
        .Set(Ov_OBJECT_MODIFIED, command.Get(Ov_OBJECT_MODIFIED))
        .Set(Ov_SAVED_OLD_OBJECT_OWNER, owner, Ov_SET_MAY_CREATE);
    for (Ov_Object& object : objects)
        object.Detach_From_Owner();
}
inline void delete_undo(Ov_Object command)
{
    for (Ov_Object& object : Objects_Of(command.Get(Ov_OBJECT_MODIFIED)))
        command.Get_Object(FROM).Add_Part(object);
}
inline void delete_redo(Ov_Object command)
{
    for (Ov_Object& object : Objects_Of(command.Get(Ov_OBJECT_MODIFIED)))
        object.Detach_From_Owner();
}

// The command's one object to the top of its owner; undo puts it back at the bottom.
inline void to_top_do(Ov_Object command)
{
    Ov_Object object = Objects_Of(command.Get(Ov_OBJECT_MODIFIED)).front();
    Ov_Object owner = object.Get_Owner();
    command.Get_Object(Ov_IMPLEMENTATION_PARENT)
        .Set(Ov_OPERATES_ON, owner, Ov_SET_MAY_CREATE)
        .Set(Ov_OLD_VALUE, Ov_Value(Ov_Value_List(owner.Get(Ov_GRAPHICAL_PARTS)).Copy().To_Wrapper()));
    Ov_To_Top(object);
}
inline void to_bottom(Ov_Object command) { Ov_To_Bottom(Objects_Of(command.Get(Ov_OBJECT_MODIFIED)).front()); }
inline void to_top(Ov_Object command) { Ov_To_Top(Objects_Of(command.Get(Ov_OBJECT_MODIFIED)).front()); }

inline Ov_Object_Method::Wrapper move_do_wrapper(move_do, "ghost_test_move_do");
inline Ov_Object_Method::Wrapper move_undo_wrapper(move_undo, "ghost_test_move_undo");
inline Ov_Object_Method::Wrapper move_redo_wrapper(move_redo, "ghost_test_move_redo");
inline Ov_Object_Method::Wrapper delete_do_wrapper(delete_do, "ghost_test_delete_do");
inline Ov_Object_Method::Wrapper delete_undo_wrapper(delete_undo, "ghost_test_delete_undo");
inline Ov_Object_Method::Wrapper delete_redo_wrapper(delete_redo, "ghost_test_delete_redo");
inline Ov_Object_Method::Wrapper to_top_do_wrapper(to_top_do, "ghost_test_to_top_do");
inline Ov_Object_Method::Wrapper to_bottom_wrapper(to_bottom, "ghost_test_to_bottom");
inline Ov_Object_Method::Wrapper to_top_wrapper(to_top, "ghost_test_to_top");

class Ghost_Test : public Behaviour_Command_Test {
protected:
    Ghost_Test()
    {
        editor.menubar.Set(CREATE_MARK, true, Ov_SET_MAY_CREATE);
        editor.Settle();
    }

    Ov_Object Rectangle(const char* name, int left, int top, Ov_Object owner = Ov_Object())
    {
        Ov_Object rectangle = Keep(Ov_Rectangle.Create(name));
        rectangle.Set(Ov_LEFT, left).Set(Ov_TOP, top).Set(Ov_WIDTH, 20).Set(Ov_HEIGHT, 10);
        (owner.Is_Valid() ? owner : editor.drawing_area).Add_Part(rectangle);
        return rectangle;
    }

    // The user's step on the objects: a command of the kind run with an event of `event_kind`
    // as its implementation parent, the screen updated after it.
    void Step(const Ov_Object& event_kind, Ov_Object_Method::Wrapper& done, Ov_Object_Method::Wrapper& undone,
              Ov_Object_Method::Wrapper& redone, std::initializer_list<Ov_Object> objects, int shift = 0)
    {
        Ov_Object event = Keep(event_kind.Create());
        Ov_Object command = Keep(Ov_Command.Create());
        command.Set(Ov_DO_METHOD, Ov_Value(&done))
            .Set(Ov_UNDO_METHOD, Ov_Value(&undone))
            .Set(Ov_REDO_METHOD, Ov_Value(&redone))
            .Set(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE)
            .Set(Ov_OBJECT_MODIFIED, List(objects), Ov_SET_MAY_CREATE)
            .Set(SHIFT, shift, Ov_SET_MAY_CREATE);
        Ov_Execute_Command(command, runner);
        editor.Settle();
    }
    void Move(std::initializer_list<Ov_Object> objects, int shift = 50)
    {
        Step(Move_Grow_Event, move_do_wrapper, move_undo_wrapper, move_redo_wrapper, objects, shift);
    }
    void Delete(std::initializer_list<Ov_Object> objects)
    {
        Step(Delete_Object_Event, delete_do_wrapper, delete_undo_wrapper, delete_redo_wrapper, objects);
    }
    void To_Top(const Ov_Object& object)
    {
        Step(Move_Z_Order_Event, to_top_do_wrapper, to_bottom_wrapper, to_top_wrapper, {object});
    }

    std::vector<Ov_Object> Slot_Objects(Ov_Slot_Key key) const { return Objects_Of(control.Get(key)); }
    // The ghost groups (and cards' ghosts) shown.
    std::vector<Ov_Object> Shown() const { return Slot_Objects(GHOST_GROUPS); }
    // A ghost group's copy (the top of the ghost copy) and the ghost inside it.
    static Ov_Object Copy_In(const Ov_Object& group) { return group.Get_Object(Ov_OPERATES_ON).Get_Object(Ov_OPERATES_ON); }
    static Ov_Object Ghost_In(const Ov_Object& group) { return group.Get_Object(Ov_OPERATES_ON).Get_Object(GHOST_OBJECT); }
    // The names of the owner's parts, bottom first (a ghost group as "ghost of <real>").
    static Strings Stack(const Ov_Object& owner)
    {
        Strings names;
        for (const Ov_Object& part : Objects_Of(owner.Get(Ov_GRAPHICAL_PARTS))) {
            if (part.Is_Instance_Of(Ghost_Group))
                names.push_back("ghost of " + Name(part.Get_Object(ACTUAL_OBJECT)));
            else
                names.push_back(Name(part));
        }
        return names;
    }
};

}  // namespace ghost_test
