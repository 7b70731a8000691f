// Behaviours of duplicated objects: a copy's events are pointed at the copies of the objects
// that were duplicated with it, and at nothing else.

#include <vector>

#include "Editor_Parts.h"
#include "Object_Lists.h"
#include "Program_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Prototypes.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Behavior_Commands.h"
#include "editor/Duplicate_Behaviors.h"
#include "editor/Editor_Slot_Keys.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Value_List.h"

namespace {

using editor_test::Object_List;

// Tests give an event a behaviour with Moves, copy the object, run duplicate_behaviors on the
// copies, and read back with Moved_By which objects the original's and the copy's behaviours now
// name.
class Duplicate_Behaviors_Test : public ::testing::Test {
protected:
    ~Duplicate_Behaviors_Test() override
    {
        // Objects go in the reverse of the order they were kept, so copies go before their
        // originals. Those already destroyed are skipped. The body runs before the prototypes and
        // commands below are cleaned up.
        for (auto made = kept.rbegin(); made != kept.rend(); ++made)
            if (made->Is_Valid())
                made->Destroy();
    }

    Ov_Object Keep(const Ov_Object& object)
    {
        kept.push_back(object);
        return object;
    }

    static Ov_Object Event_Of(const Ov_Object& widget)
    {
        // The behaviour does not hang on the widget's own command but on that command's
        // implementation parent, whose ACTIONS slot Moves fills and Moved_By reads.
        return widget.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
    }

    // Gives the event a behaviour of one move action for each object, which it names
    // through a holder description.
    void Moves(const Ov_Object& event, std::initializer_list<Ov_Object> objects)
    {
        Ov_Value_List actions = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : objects) {
            // The action names its object through one more step: Ov_OBJECT_MODIFIED holds this
            // description, and the description's Ov_VALUE holds the object. Retargeting a copy
            // therefore has to reach the description.
            Ov_Object named = Keep(Holder_Command.Create());
            named.Set(Ov_VALUE, Ov_Value_Of(object));
            Ov_Object action = Keep(Move_Grow_Action.Create());
            action.Set(Ov_OBJECT_MODIFIED, Ov_Value_Of(named));
            actions.Add(Ov_Value_Of(action));
        }
        Ov_Object holder = Keep(Behavior_Holder.Create());
        holder.Set(ACTIONS, Ov_Value(actions.To_Wrapper()));
        // The parameter is const, so the slot is set through a second handle to the same object;
        // the caller's event sees the change.
        Ov_Object changed = event;
        changed.Set(ACTIONS, Ov_Value_Of(holder), Ov_SET_MAY_CREATE);
    }

    // The objects the event's behaviour moves, in order.
    static std::vector<Ov_Object> Moved_By(const Ov_Object& event)
    {
        std::vector<Ov_Object> moved;
        // Follows the chain that Moves builds: the event's ACTIONS gives the holder, whose own
        // ACTIONS slot holds the list.
        Ov_Value_List actions(event.Get_Object(ACTIONS).Get(ACTIONS));
        for (actions.Start(); !actions.Past_Last(); actions.Next()) {
            Ov_Object action;
            action = actions.Get();
            moved.push_back(action.Get_Object(Ov_OBJECT_MODIFIED).Get_Object(Ov_VALUE));
        }
        return moved;
    }

    std::vector<Ov_Object> kept;

private:
    struct Scoped_Behavior_Commands {
        Scoped_Behavior_Commands() { init_behavior_commands(); }
        ~Scoped_Behavior_Commands() { cleanup_behavior_commands(); }
    };
    // The order of these three matters: editor parts first, then behaviour commands, then the
    // program prototypes, with cleanup running the other way.
    Scoped_Editor_Parts parts;
    Scoped_Behavior_Commands commands;
    Scoped_Program_Prototypes prototypes{Ov_Object()};
};

TEST_F(Duplicate_Behaviors_Test, ACopiedButtonMovesItsCopyAndLeavesOtherReferences)
{
    Ov_Object button = Keep(Button_Proto.Create("button"));
    Ov_Object other = Keep(Ov_Rectangle.Create("other"));
    Moves(Event_Of(button), {button, other});
    // The copy is made after the behaviour is in place, so that it has one to be pointed
    // elsewhere.
    Ov_Object copy = Keep(button.Copy());

    duplicate_behaviors(Object_List({copy}));
    // The copied button is named in place of the original, but the other rectangle was not
    // duplicated, so the reference to it stays.
    EXPECT_EQ(Moved_By(Event_Of(copy)), (std::vector<Ov_Object>{copy, other}));
    EXPECT_EQ(Moved_By(Event_Of(button)), (std::vector<Ov_Object>{button, other}));
}

TEST_F(Duplicate_Behaviors_Test, AButtonCopiedInAGroupMovesTheCopiedRectangle)
{
    Ov_Object group = Keep(Ov_Resize_Parts_Group.Create("group"));
    Ov_Object button = Button_Proto.Create("button");
    Ov_Object rectangle = Ov_Rectangle.Create("rectangle");
    // The order of adding fixes the indexes used below: the rectangle is part 0 and the button
    // part 1.
    group.Add_Part(rectangle).Add_Part(button);
    Moves(Event_Of(button), {rectangle});
    Ov_Object copy = Keep(group.Copy());

    // Only the group's copy is passed, so the copied button and rectangle have to be found among
    // its parts.
    duplicate_behaviors(Object_List({copy}));
    Ov_Value_List parts(copy.Get(Ov_GRAPHICAL_PARTS));
    Ov_Object copied_rectangle, copied_button;
    copied_rectangle = parts.Get_Nth(0);
    copied_button = parts.Get_Nth(1);
    EXPECT_EQ(Moved_By(Event_Of(copied_button)), std::vector<Ov_Object>{copied_rectangle});
    EXPECT_EQ(Moved_By(Event_Of(button)), std::vector<Ov_Object>{rectangle});
}

TEST_F(Duplicate_Behaviors_Test, OnlyEventsWithBehavioursOfTheCopiesOwnAreTaken)
{
    Ov_Object plain = Keep(Ov_Rectangle.Create("plain"));
    Ov_Object idle_button = Keep(Button_Proto.Create("idle"));
    // A window view whose mouse events live in a holder that its copy shares.
    Ov_Object group = Keep(Ov_Resize_Parts_Group.Create("group"));
    Ov_Object view = Window_View_Proto.Create("view");
    Ov_Object holder = Keep(Ov_Group.Create("view mouse state"));
    Ov_Object click = Keep(Event_Command.Create("click"));
    // The click event is reached through an ordinary slot of a separate holder. Copying the view
    // does not copy that holder, so the event belongs to both views.
    holder.Add(CLICK_EVENT, click);
    view.Set(MOUSE_STATE, holder, Ov_SET_MAY_CREATE);
    group.Add_Part(view);
    Moves(click, {view});
    Ov_Object copies[] = {Keep(plain.Copy()), Keep(idle_button.Copy()), Keep(group.Copy())};

    Object_Value_Map map(53);
    Ov_Value_List events = Ov_Value_List::New_Empty_List();
    collect_copied_events(Object_List({copies[0], copies[1], copies[2]}), events, map);
    // None of the three copies qualifies: the rectangle has no event, the idle button's event has
    // no behaviour, and the view's event is shared with the original.
    EXPECT_EQ(events.Length(), 0);
    // The map goes from an original to its copy, and is filled even for objects that give no
    // event.
    EXPECT_EQ(map[plain], Ov_Value_Of(copies[0]));
    EXPECT_EQ(map[view].Get_Tag(), Ov_OBJECT_TAG) << "the parts of a group are mapped too";

    duplicate_behaviors(Object_List({copies[2]}));
    EXPECT_EQ(Moved_By(click), std::vector<Ov_Object>{view}) << "the original view's behaviour is its own";
}

}  // namespace
