/*
 * Undoes, redoes and repeats a move of one object or a list of objects from the values saved in a
 * command. Small methods choose the flags and hand over to Ov_Sel_Move_Undo_Repeat, which picks
 * the objects and their two sets of locations, puts the objects in place and writes back what the
 * next undo will read. Saved locations go through Ov_Install_Locations, which can change an
 * object's owner and the widget's selection; new objects go through Ov_Place_Objects_At, which
 * only shifts them. Locations pair with objects by position in the lists, so both must keep the
 * same order.
 */
#include "commands/editing/Ov_Selection_Move_Undo.h"

#include <algorithm>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Moving.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Marked noreturn so that callers can end a branch with it and need no value or return after it.
[[noreturn]] void Not_List_Or_Object()
{
    Ov_Fatal_Error("objs not a list or object");
}

bool Is_List(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG;
}

bool Is_Object(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_OBJECT_TAG;
}

// Installs one location into one object, moving it into another owner first when the
// location names one; lowers the corner to the object's.
void Install_One(const Ov_Object& object, const Ov_Inter_Location& location, bool growing, const Ov_Object& command,
                 int& min_x, int& min_y)
{
    // Only an object that changed owner leaves the selection; one that stays with its owner
    // remains selected after an undo.
    if (Ov_Move_Object_To_New_Owner(object, location))
        Ov_Remove_From_Selection_Widget(object, command);
    Ov_Move_Grow_Install_Location(object, location, growing);
    // Read back after the install, so the corner reflects where the object really ended, in the
    // coordinates of its present owner.
    min_x = std::min(min_x, Ov_Lenient_Int(object, Ov_LEFT));
    min_y = std::min(min_y, Ov_Lenient_Int(object, Ov_TOP));
}

void Sel_Move_Undo(Ov_Object command)
{
    // This one method serves for undo and redo, because each run exchanges OLD_VALUE and VALUE.
    Ov_Sel_Move_Undo_Repeat(command, true, false, false, Ov_No_Value, Ov_No_Value);
}

void Sel_Move_Selective_Undo(Ov_Object command)
{
    Ov_Sel_Move_Undo_Repeat(command, true, true, false, Ov_No_Value, Ov_No_Value);
}

void Sel_Move_Selective_Repeat(Ov_Object command)
{
    Ov_Sel_Move_Undo_Repeat(command, false, true, false, Ov_No_Value, Ov_No_Value);
}

void Sel_Move_Selective_Repeat_New(Ov_Object command, Ov_Value new_objects, Ov_Value new_value)
{
    Ov_Sel_Move_Undo_Repeat(command, false, true, true, new_objects, new_value);
}

void Copy_Grow_Values(const Ov_Object& from, const Ov_Object& to)
{
    for (Ov_Slot_Key key : {Ov_OBJECT_MODIFIED, Ov_VALUE, Ov_OLD_VALUE})
        Ov_Set_Creating(to, key, from.Get(key, Ov_QUIET_READ));
}

void Sel_Grow_Repeat_New(Ov_Object command, Ov_Value new_objects, Ov_Value new_value)
{
    // A list of one item is replaced by the item itself, matching what Just_One_Object lets
    // through. The item is held in its own value first, so that it is read out before new_objects,
    // which holds the list, is overwritten.
    if (Is_List(new_objects) && Ov_Value_List(new_objects).Length() == 1) {
        Ov_Value only = Ov_Value_List(new_objects).Get_First();
        new_objects = only;
    }
    // The resize itself is borrowed from the internal command of the move/grow interactor
    // prototype, and is run on this command rather than on that one.
    Ov_Object internal = Ov_Quiet_Object(Ov_Move_Grow_Interactor, Ov_IMPLEMENTATION_COMMAND);
    const Ov_Value& repeat = internal.Is_Valid() ? internal.Get(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_QUIET_READ)
                                                 : Ov_No_Value;
    // The type is tested before the conversion, because reading a method of another type through
    // this one ends the program. With no such method the resize is skipped, but the values are
    // still copied up below.
    if (Ov_Selective_Repeat_New_Method::Holds_Type(repeat)) {
        Ov_Selective_Repeat_New_Method method = repeat;
        method(command, new_objects, new_value);
    }
    Ov_Object parent = Ov_Quiet_Object(command, Ov_IMPLEMENTATION_PARENT);
    if (!parent.Is_Valid())
        return;
    // Copied only after the repeat has run, so that the parents receive the values it left and not
    // those of the earlier resize.
    Copy_Grow_Values(command, parent);
    Ov_Object grandparent = Ov_Quiet_Object(parent, Ov_IMPLEMENTATION_PARENT);
    if (grandparent.Is_Valid())
        Copy_Grow_Values(command, grandparent);
}

bool Just_One_Object(Ov_Object, Ov_Value new_objects, Ov_Value)
{
    // No value at all is allowed too. An empty list is not: its length is 0, so the test below
    // gives false.
    if (!new_objects.Is_Valid() || Is_Object(new_objects))
        return true;
    return Is_List(new_objects) && Ov_Value_List(new_objects).Length() == 1;
}

// Objects of one file are initialised in the order of their definitions, so the wrappers must stay
// above the methods that are built with their addresses.
Ov_Object_Method::Wrapper undo_wrapper(Sel_Move_Undo, "sel_move_undo");
Ov_Object_Method::Wrapper selective_undo_wrapper(Sel_Move_Selective_Undo, "sel_move_selective_undo");
Ov_Object_Method::Wrapper selective_repeat_wrapper(Sel_Move_Selective_Repeat, "sel_move_selective_repeat");
Ov_Selective_Repeat_New_Method::Wrapper repeat_new_wrapper(Sel_Move_Selective_Repeat_New,
                                                           "sel_move_selective_repeat_new");
Ov_Selective_Repeat_New_Method::Wrapper grow_repeat_new_wrapper(Sel_Grow_Repeat_New, "sel_grow_repeat_new");
Ov_Selective_New_Allowed_Method::Wrapper just_one_object_wrapper(Just_One_Object, "just_one_object");

}  // namespace

// A const at namespace scope would be private to this file; the extern declarations in the header
// are what let other files use these.
const Ov_Object_Method sel_move_undo(&undo_wrapper, Sel_Move_Undo);
const Ov_Object_Method sel_move_selective_undo(&selective_undo_wrapper, Sel_Move_Selective_Undo);
const Ov_Object_Method sel_move_selective_repeat(&selective_repeat_wrapper, Sel_Move_Selective_Repeat);
const Ov_Selective_Repeat_New_Method sel_move_selective_repeat_new(&repeat_new_wrapper, Sel_Move_Selective_Repeat_New);
const Ov_Selective_Repeat_New_Method sel_grow_repeat_new(&grow_repeat_new_wrapper, Sel_Grow_Repeat_New);
const Ov_Selective_New_Allowed_Method just_one_object(&just_one_object_wrapper, Just_One_Object);

// Works in three steps: choose the objects, choose the old and new locations, then install and
// record. Take an object saved with OLD_VALUE at left 10 and VALUE at 50 that now stands at 80. A
// selective undo puts it at 10 and leaves OLD_VALUE 80 and VALUE 10, so undoing again brings it
// back to 80. A selective repeat puts it at 50 and leaves OLD_VALUE 80 and VALUE 50.
void Ov_Sel_Move_Undo_Repeat(const Ov_Object& command, bool undo, bool selective, bool on_new,
                             const Ov_Value& new_objects, const Ov_Value& new_value)
{
    Ov_Object target(command);
    Ov_Object saved_owner = Ov_Quiet_Object(command, Ov_SAVED_OLD_OWNER);
    Ov_Value objects;
    // The new objects replace the recorded ones in the command and in its parent, so that a later
    // undo acts on them. Without a valid value, a repeat on new objects falls back to the
    // command's own.
    if (on_new && new_objects.Is_Valid()) {
        objects = new_objects;
        target.Set(Ov_OBJECT_MODIFIED, objects, Ov_SET_MAY_CREATE);
        Ov_Object parent = Ov_Quiet_Object(command, Ov_IMPLEMENTATION_PARENT);
        if (parent.Is_Valid())
            parent.Set(Ov_OBJECT_MODIFIED, objects, Ov_SET_MAY_CREATE);
    } else {
        objects = command.Get(Ov_OBJECT_MODIFIED, Ov_QUIET_READ);
    }
    // Printed before the test for objects, so a run that finds nothing to move is traced as well.
    if (saved_owner.Is_Valid() && Ov_Inter_Trace_Object_On(saved_owner))
        std::cout << (selective ? "Selective " : "") << (undo ? "Undo" : "repeat") << " command " << command << " on "
                  << objects << std::endl;
    if (!objects.Is_Valid())
        return;
    Ov_Value old_value = command.Get(Ov_OLD_VALUE, Ov_QUIET_READ);
    // A repeat on new objects has no saved locations to use; Ov_Place_Objects_At fills these in
    // below.
    Ov_Value new_locations = on_new ? Ov_No_Value : command.Get(Ov_VALUE, Ov_QUIET_READ);
    bool growing = Ov_Quiet_Bool(command, Ov_GROWING);
    // The present places must be taken before anything moves. They stand in for the side that will
    // be gone afterwards: the new locations for an undo, the old ones for a repeat.
    if (selective) {
        Ov_Value present = Ov_Current_Locations(objects);
        (undo ? new_locations : old_value) = present;
    }
    if (undo) {
        Ov_Install_Locations(objects, old_value, growing, command);
        // Both values were read into locals above, so the exchange does not lose one by
        // overwriting it.
        target.Set(Ov_OLD_VALUE, new_locations, Ov_SET_MAY_CREATE);
        target.Set(Ov_VALUE, old_value, Ov_SET_MAY_CREATE);
        return;
    }
    if (on_new) {
        int x = 0, y = 0;
        // The corner of a new value is worked out in the coordinates of the owner the objects were
        // moved into; otherwise the corner of the last move is used.
        if (new_value.Is_Valid()) {
            Ov_Locations_Min_Point(new_value, Ov_Quiet_Object(command, Ov_SAVED_OLD_OBJECT_OWNER), x,
                                   y);
        } else {
            x = Ov_Lenient_Int(command, Ov_LEFT);
            y = Ov_Lenient_Int(command, Ov_TOP);
        }
        Ov_Place_Objects_At(objects, x, y, new_locations, command);
        // Ov_Install_Locations sets LEFT and TOP itself, but Ov_Place_Objects_At does not, so this
        // branch records the corner for the next repeat.
        Ov_Set_Creating(command, Ov_LEFT, x);
        Ov_Set_Creating(command, Ov_TOP, y);
    } else {
        Ov_Install_Locations(objects, new_locations, growing, command);
    }
    // A plain repeat keeps OLD_VALUE as it was; only a selective one has measured new starting
    // places.
    if (selective)
        target.Set(Ov_OLD_VALUE, old_value, Ov_SET_MAY_CREATE);
    if (on_new)
        target.Set(Ov_VALUE, new_locations, Ov_SET_MAY_CREATE);
}

Ov_Value Ov_Current_Locations(const Ov_Value& objects)
{
    if (Is_Object(objects))
        return Ov_Value(Ov_Inter_Location(Ov_Object(objects)).To_Wrapper());
    if (!Is_List(objects))
        Not_List_Or_Object();
    // One location is added for each item, in the order of the list, which gives
    // Ov_Install_Locations the equal lengths it insists on.
    Ov_Value_List locations = Ov_Value_List::New_Empty_List();
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next())
        locations.Add(Ov_Value(Ov_Inter_Location(Ov_Object_In(walked.Get())).To_Wrapper()));
    return Ov_Value(locations.To_Wrapper());
}

void Ov_Install_Locations(const Ov_Value& objects, const Ov_Value& locations, bool growing,
                          const Ov_Object& command)
{
    int min_x = 29999, min_y = 29999;
    if (Is_List(objects)) {
        if (!Is_List(locations)) {
            std::cerr << "** Orvane_Error: " << "list of objs " << objects << " but not list of values " << locations
                      << std::endl;
            Ov_Fatal_Error();
        }
        Ov_Value_List object_list(objects), location_list(locations);
        // Checked before the first install, so that a mismatch cannot leave some of the objects
        // moved.
        if (object_list.Length() != location_list.Length()) {
            std::cerr << "** Orvane_Error: " << "Lists have different lengths: objs " << objects << " values "
                      << locations << std::endl;
            Ov_Fatal_Error();
        }
        location_list.Start();
        // The two cursors advance together; the loop tests only the object list because the
        // lengths are known to be equal.
        for (object_list.Start(); !object_list.Past_Last(); object_list.Next(), location_list.Next())
            Install_One(Ov_Object_In(object_list.Get()), Ov_Inter_Location(location_list.Get()), growing, command,
                        min_x, min_y);
    } else if (Is_Object(objects)) {
        Install_One(Ov_Object(objects), Ov_Inter_Location(locations), growing, command, min_x, min_y);
    } else {
        Not_List_Or_Object();
    }
    Ov_Set_Creating(command, Ov_LEFT, min_x);
    Ov_Set_Creating(command, Ov_TOP, min_y);
}

void Ov_Remove_From_Selection_Widget(const Ov_Object& object, const Ov_Object& command)
{
    // A command with no widget recorded is normal: a drop that found no widget for the new owner
    // stores a null one, and there is then no selection to change.
    Ov_Object widget = Ov_Quiet_Object(command, Ov_SELECTION_WIDGET);
    if (!widget.Is_Valid())
        return;
    Ov_Value_List selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
    // The search runs from the cursor, so the cursor is set to the head first; Delete then takes
    // out the item at which the search stopped.
    selection.Start();
    if (!selection.Find_From_Current(object.To_Wrapper()))
        return;
    selection.Delete();
    widget.Set(Ov_VALUE, Ov_Value(selection.To_Wrapper()));
}

void Ov_Place_Objects_At(const Ov_Value& objects, int x, int y, Ov_Value& locations, const Ov_Object&)
{
    if (Is_List(objects)) {
        Ov_Value_List list(objects);
        int min_x, min_y, max_x, max_y;
        Ov_Object owner;
        // Ends the program if the objects have different owners, since one corner could not then
        // describe them all.
        Ov_Objects_Bounding_Box(list, min_x, min_y, max_x, max_y, owner);
        Ov_Value_List placed;
        // One shift for all keeps the layout. Objects at (10,20) and (40,5) have the corner
        // (10,5); sent to (100,100) they shift by (90,95) and land at (100,115) and (130,100).
        Ov_Offset_Objects(list, x - min_x, y - min_y, placed);
        locations = Ov_Value(placed.To_Wrapper());
    } else if (Is_Object(objects)) {
        Ov_Object object(objects);
        object.Set(Ov_LEFT, x).Set(Ov_TOP, y);
        Ov_Inter_Location placed(object);
        placed.Set_Growing(false);
        locations = Ov_Value(placed.To_Wrapper());
    } else {
        Not_List_Or_Object();
    }
}

void Ov_Offset_Objects(const Ov_Value_List& objects, int dx, int dy, Ov_Value_List& locations)
{
    locations = Ov_Value_List::New_Empty_List();
    bool traced = Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        Ov_Object object = Ov_Object_In(walked.Get());
        // A null entry is passed over and adds no location.
        if (!object.Is_Valid())
            continue;
        int left = Ov_Lenient_Int(object, Ov_LEFT) + dx, top = Ov_Lenient_Int(object, Ov_TOP) + dy;
        if (traced)
            std::cout << "++Setting " << object << " left " << left << " top " << top << std::endl;
        object.Set(Ov_LEFT, left).Set(Ov_TOP, top);
        locations.Add(Ov_Value(Ov_Inter_Location(false, object.Get_Owner(Ov_LENIENT_READ), left, top,
                                                 Ov_Lenient_Int(object, Ov_WIDTH), Ov_Lenient_Int(object, Ov_HEIGHT))
                                   .To_Wrapper()));
    }
}

void Ov_Locations_Min_Point(const Ov_Value& value, const Ov_Object& reference, int& x, int& y)
{
    // Starts high so that the first point lowers it. The helper only ever lowers x and y, so a
    // list is folded into one corner by repeated calls.
    x = y = 30000;
    if (Ov_Inter_Location::Holds_Type(value)) {
        Ov_Location_Min_Point(reference, Ov_Inter_Location(value), x, y);
    } else if (Is_List(value)) {
        Ov_Value_List list(value);
        for (list.Start(); !list.Past_Last(); list.Next()) {
            if (!Ov_Inter_Location::Holds_Type(list.Get())) {
                std::cerr << "** Orvane_Error: "
                          << "New value for selective redo is a list containing an non-Ov_Inter_Location: " << value
                          << std::endl;
                Ov_Fatal_Error();
            }
            Ov_Location_Min_Point(reference, Ov_Inter_Location(list.Get()), x, y);
        }
    } else {
        std::cerr << "** Orvane_Error: " << "New value for selective redo not list or Ov_Inter_Location: " << value
                  << std::endl;
        Ov_Fatal_Error();
    }
    std::cout << "calculated min " << x << "," << y << std::endl;
}

void Ov_Location_Min_Point(const Ov_Object& reference, const Ov_Inter_Location& location, int& x, int& y)
{
    int n1, n2, n3, n4;
    location.Get_Points(n1, n2, n3, n4);
    Ov_Object from = location.Get_Ref_Obj();
    // The point is translated only when the location is expressed in another object's coordinates;
    // px and py are the lambda's own copies and can be overwritten.
    auto lower = [&](int px, int py) {
        if (!(from == reference))
            Ov_Translate_Coordinates(from, px, py, reference, px, py);
        x = std::min(x, px);
        y = std::min(y, py);
    };
    lower(n1, n2);
    // For a line the second pair is its other end, which may be the higher or further left:
    // (50,10) to (20,40) gives (20,10). For a box it is the width and height, not a point, so it
    // must not be compared.
    if (location.Is_As_Line())
        lower(n3, n4);
}
