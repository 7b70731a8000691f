/*
 * Carries a drag of the selection from its start to the drop and records in the command what an
 * undo needs. Owner_Start_Where_Or_Fake decides what is dragged: the object itself or, for
 * several, a fake group fitted round them. Sel_Move_Inter_Interim_Do moves the feedback, and
 * Sel_Move_Do settles the drop, through a drop target or by moving the real objects. Both use the
 * interactor's SAVED_OLD_OWNER, the last owner seen under the pointer. The move paths end in
 * Ov_Set_Move_Command_Values, while a resize reaches the same widget command through
 * Copy_Values_For_Grow.
 */
#include "commands/editing/Ov_Selection_Moving.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Inactive_Commands.h"
#include "commands/editing/Ov_Drop_Targets.h"
#include "commands/editing/Ov_Selection_Helpers.h"
#include "commands/editing/Ov_Selection_Widget_Formulas.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Feedback.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_Move_Grow_Owners.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Aborting does not leave the calling method, so a caller with work after this must return by
// itself.
void Refuse(const Ov_Object& interactor)
{
    Ov_Beep(Ov_Object());
    Ov_Inter_Explicit_Abort(interactor, true);
}

// The object leaves its old owner before it joins the new one. Its own slots are not touched, so
// the same numbers are then read in the new owner's coordinates; callers that want it to stay or
// land somewhere install a location afterwards.
void Reparent(const Ov_Object& object, const Ov_Object& owner)
{
    Ov_Object(object).Detach_From_Owner();
    Ov_Object(owner).Add_Part(object);
}

// Whether the interactor's MULTI_OWNERS names groups to move into: the widget's gives an
// empty list while it shares its selection with no other widget.
bool Multi_Owners_Listed(const Ov_Object& interactor)
{
    const Ov_Value& owners = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    // A valid value that is not a list also counts as naming owners; only a missing value or an
    // empty list turns the search off.
    return owners.Is_Valid() && (owners.Get_Tag() != Ov_VALUE_LIST_TAG || Ov_Value_List(owners).Length() > 0);
}

// The owner the dragged object would get under the pointer: among MULTI_OWNERS while that
// holds a list of groups, else its own owner.
Ov_Object Owner_Under_Pointer(const Ov_Object& dragged, const Ov_Object& interactor)
{
    if (!Multi_Owners_Listed(interactor))
        return dragged.Get_Owner(Ov_LENIENT_READ);
    // This can give the null object, which Sel_Move_Do has to test for before it moves anything.
    return Ov_Find_New_Owner_Under_Mouse(dragged, interactor);
}

// [SECTION] The selection's box

struct Box {
    // The limits start inside out, so the first object replaces all four. With no valid object
    // they stay so, the minimum above the maximum, and the owner stays null.
    int min_x = 29999, min_y = 29999, max_x = -29999, max_y = -29999;
    Ov_Object owner;
    bool mixed_owners = false;
};

// Gathers the extent and the common owner in one walk. It only notes mixed owners and leaves it to
// the caller whether that is an error.
Box Box_Of(const Ov_Value_List& objects)
{
    Box box;
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        Ov_Object object = Ov_Object_In(walked.Get());
        if (!object.Is_Valid())
            continue;
        Ov_Object owner = object.Get_Owner(Ov_LENIENT_READ);
        if (owner.Is_Valid()) {
            // The first owner found is kept when another turns up; from then on the flag matters,
            // not the owner. An object without an owner does not count as a difference.
            if (box.owner.Is_Valid() && !(box.owner == owner))
                box.mixed_owners = true;
            else
                box.owner = owner;
        }
        // An object may lie anywhere in the 32-bit range: its corners are kept in the
        // coordinate range, so that the box's size and the places derived from it fit.
        int x1, y1, x2, y2;
        // A line is measured by its two ends, which may lie in either order, so all four numbers
        // go into both the minimum and the maximum. An end pair of (30,5) and (10,25) gives x from
        // 10 to 30 and y from 5 to 25.
        if (object.Is_Instance_Of(Ov_Line)) {
            x1 = Ov_Clamped_Coordinate(Ov_Lenient_Int(object, Ov_X1));
            x2 = Ov_Clamped_Coordinate(Ov_Lenient_Int(object, Ov_X2));
            y1 = Ov_Clamped_Coordinate(Ov_Lenient_Int(object, Ov_Y1));
            y2 = Ov_Clamped_Coordinate(Ov_Lenient_Int(object, Ov_Y2));
        } else {
            const int left = Ov_Lenient_Int(object, Ov_LEFT), top = Ov_Lenient_Int(object, Ov_TOP);
            // The far edge is the near one plus the size: left 10 and width 50 give x from 10 to
            // 60.
            x1 = Ov_Clamped_Coordinate(left), x2 = Ov_Coordinate_Sum(left, Ov_Lenient_Int(object, Ov_WIDTH));
            y1 = Ov_Clamped_Coordinate(top), y2 = Ov_Coordinate_Sum(top, Ov_Lenient_Int(object, Ov_HEIGHT));
        }
        box.min_x = std::min({box.min_x, x1, x2}), box.max_x = std::max({box.max_x, x1, x2});
        box.min_y = std::min({box.min_y, y1, y2}), box.max_y = std::max({box.max_y, y1, y2});
    }
    return box;
}

// [SECTION] Starting a drag

Ov_Object Fake_Group_Of(const Ov_Object& widget)
{
    Ov_Object fake = Ov_Lenient_Object(widget, Ov_FAKE_GROUP);
    if (!fake.Is_Valid())
        return fake;
    Ov_Object owner = fake.Get_Owner(Ov_LENIENT_READ);
    // No owner means that the group has not yet been put into any widget.
    if (!owner.Is_Valid()) {
        // Still the prototype's: the widget gets one of its own, which its instances do not inherit.
        fake = fake.Create();
        Ov_Object(widget).Add_Part(fake, false);
        Ov_Set_Creating(widget, Ov_FAKE_GROUP, fake);
    } else if (!(owner == widget)) {
        // A drag can leave the group inside the owner it was last moved to, so it is brought home
        // before it is used again.
        fake.Detach_From_Owner();
        Ov_Object(widget).Add_Part(fake, false);
    }
    return fake;
}

// Finds the object under the pointer and turns it into the thing to drag; the null object means
// that no drag starts. The object has to be in the widget's selection. A single selected object is
// returned as it is, while for several the fake group is returned, fitted to their common box, so
// that the rest of the drag handles one object either way.
Ov_Object Owner_Start_Where_Or_Fake(Ov_Object interactor, Ov_Object widget, Ov_Object window, int x, int y)
{
    Ov_Object object = owner_start_where_operates_on(interactor, widget, window, x, y);
    if (!object.Is_Valid())
        return object;
    Ov_Value_List selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
    // The search runs from the cursor, so it must begin at the head or earlier items would be
    // missed.
    selection.Start();
    if (!selection.Find_From_Current(object.To_Wrapper()))
        return Ov_Object();
    if (selection.Length() == 1)
        return object;
    // A selection left with objects of several owners (a redo moved one away) cannot be
    // dragged as one: it is refused rather than fitted.
    if (!Ov_Objects_Share_Owner(selection)) {
        std::cout << "** ORVANE WARNING: Moving objects from different groups." << std::endl;
        Ov_Beep(Ov_Object());
        return Ov_Object();
    }
    Ov_Object fake = Fake_Group_Of(widget);
    // Fitting has to come after the test for a common owner, because Ov_Fit_To_Objects ends the
    // program on mixed owners.
    if (fake.Is_Valid())
        Ov_Fit_To_Objects(fake, selection);
    return fake;
}

// Runs as the drag starts and stops it at once, with a beep, when the move command is inactive for
// the selection. The interactor is reached as the owner of the command.
void Sel_Move_Start_Do(Ov_Object command, Ov_Object, const Ov_Inter_Location&)
{
    Ov_Object interactor = command.Get_Owner(Ov_LENIENT_READ);
    if (interactor.Is_Valid() && !Ov_Move_Allowed(interactor))
        Refuse(interactor);
}

// [SECTION] During a drag

void Sel_Move_Inter_Interim_Do(Ov_Object interactor, Ov_Object dragged, const Ov_Inter_Location& location)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    Ov_Object feedback = Ov_Lenient_Object(interactor, Ov_FEEDBACK_OBJECT);
    Ov_Object owner = Owner_Under_Pointer(dragged, interactor);
    // The owner is compared with the one of the last step, so a target is asked whether it takes
    // the drag over only when the pointer enters another owner, not at every movement.
    if (!(owner == Ov_Quiet_Object(interactor, Ov_SAVED_OLD_OWNER))) {
        Ov_Set_Creating(interactor, Ov_SAVED_OLD_OWNER, owner);
        bool taken_over = owner.Is_Valid() &&
                          Ov_Drop_Target_Takes_Over(owner, location, widget.Get(Ov_VALUE, Ov_LENIENT_READ));
        // Set on every change of owner, so feedback hidden by one target shows again once the
        // pointer moves to an owner that does not take over.
        if (feedback.Is_Valid())
            feedback.Set(Ov_VISIBLE, !taken_over);
        if (taken_over)
            return;
    }
    // Without a feedback object the dragged object itself follows the pointer.
    Ov_Object shown = feedback.Is_Valid() ? feedback : dragged;
    if (shown.Is_Valid()) {
        Ov_Move_Feedback_To_New_Owner(shown, interactor);
        Ov_Move_Grow_Install_Location(shown, location, false);
    }
    // Highlighting is done only when the widget's DROP_TARGET_TEST is true.
    if (widget.Is_Valid() && Ov_Quiet_Bool(widget, Ov_DROP_TARGET_TEST))
        Ov_Highlight_Drop_Target(interactor, widget, location);
}

// [SECTION] The drop

// The widget of MULTI_SELECTIONS operating on the new owner gets the selection: the first
// one found; the null object for none.
Ov_Object Pass_Selection(const Ov_Object& widget, const Ov_Value_List& selection, const Ov_Object& new_owner)
{
    // The slot gets a new empty list instead of having the old one emptied, because the selection
    // passed in is still to be handed to the other widget. This happens even when no other widget
    // is found, and the objects are then selected nowhere.
    Ov_Object(widget).Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    Ov_Value_List widgets = Ov_List_In(widget.Get(Ov_MULTI_SELECTIONS, Ov_LENIENT_READ));
    for (widgets.Start(); !widgets.Past_Last(); widgets.Next()) {
        Ov_Object other = Ov_Object_In(widgets.Get());
        if (other.Is_Valid() && Ov_Lenient_Object(other, Ov_OPERATES_ON) == new_owner) {
            // The widget returned here becomes the command's SELECTION_WIDGET, from which an undo
            // takes the objects when they go back to their old owner.
            other.Set(Ov_VALUE, Ov_Value_Of(selection));
            return other;
        }
    }
    return Ov_Object();
}

// Finishes the move of a single object and records it. The new location is a copy, translated to
// the new owner when the owner changed, so that VALUE is in the coordinates the object now uses.
// The object may already be in that owner, put there by Sel_Move_Do; only otherwise is it moved
// here.
void Move_One_Object(const Ov_Object& widget, const Ov_Object& interactor, const Ov_Object& object,
                     const Ov_Inter_Location& location, const Ov_Object& old_owner, const Ov_Object& new_owner,
                     const Ov_Object& holder)
{
    Ov_Inter_Location placed = location.Copy();
    if (!(old_owner == new_owner) && object.Is_Valid()) {
        if (!(object.Get_Owner(Ov_LENIENT_READ) == new_owner)) {
            // It stays where it is on the screen.
            Ov_Inter_Location was(object);
            // The location taken before the change still refers to the old owner, so installing it
            // afterwards undoes the jump that the change of coordinates would cause.
            Reparent(object, new_owner);
            Ov_Move_Grow_Install_Location(object, was, false);
        }
        placed.Translate_To(new_owner);
    }
    Ov_Set_Move_Command_Values(widget, interactor, Ov_Value_Of(object), interactor.Get(Ov_OLD_VALUE, Ov_QUIET_READ),
                               Ov_Value(placed.To_Wrapper()), Ov_Lenient_Int(object, Ov_LEFT),
                               Ov_Lenient_Int(object, Ov_TOP), holder, new_owner);
}

// Decides what a drop means, in a fixed order: clear the drag's state, find the owner under the
// pointer, let a drop target act, and only then move things. Up to the target's answer only the
// feedback and the saved owner are changed, so a refused or consumed drop leaves the selection and
// the recorded move alone.
void Sel_Move_Do(Ov_Object interactor, Ov_Object dragged, const Ov_Inter_Location& location)
{
    Ov_Object feedback = Ov_Lenient_Object(interactor, Ov_FEEDBACK_OBJECT);
    if (feedback.Is_Valid())
        feedback.Set(Ov_VISIBLE, false);
    // Cleared so that the first step of the next drag sees a change of owner and asks the target
    // again, even when it begins over the same owner.
    Ov_Set_Creating(interactor, Ov_SAVED_OLD_OWNER, Ov_Object());

    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    Ov_Value_List selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
    bool several = selection.Length() >= 2;
    // For several objects the dragged one is the fake group, whose owner says nothing about
    // theirs. The first selected object can speak for all, as a drag starts only when they share
    // an owner.
    Ov_Object old_owner = several ? Ov_Object_In(selection.Get_First()).Get_Owner(Ov_LENIENT_READ)
                                  : dragged.Get_Owner(Ov_LENIENT_READ);
    // The fake group's place must be read before the location is installed below, since the shift
    // of the real objects is measured from it.
    int old_left = several ? Ov_Lenient_Int(dragged, Ov_LEFT) : 0;
    int old_top = several ? Ov_Lenient_Int(dragged, Ov_TOP) : 0;

    Ov_Object under = Owner_Under_Pointer(dragged, interactor);
    Ov_Object target = Ov_Quiet_Object(interactor, Ov_DROP_TARGET);
    // With neither an owner nor a drop target under the pointer there is nowhere to put the
    // objects.
    if (!under.Is_Valid() && !target.Is_Valid()) {
        Refuse(interactor);
        return;
    }
    switch (Ov_Drop_On_Target(interactor, under, location, Ov_Value_Of(selection))) {
    // The target has done its work with the selection, so nothing is moved and no move is
    // recorded.
    case Ov_Drop_Outcome::Dropped:
        return;
    case Ov_Drop_Outcome::Refused:
        Refuse(interactor);
        return;
    case Ov_Drop_Outcome::Move:
        break;
    }
    // The owner changes before the location is installed, so that the place is set within the
    // owner the object ends in.
    if (!(under == old_owner) && !(dragged.Get_Owner(Ov_LENIENT_READ) == under))
        Reparent(dragged, under);
    Ov_Move_Grow_Install_Location(dragged, location, Ov_Lenient_Bool(interactor, Ov_GROWING));

    // Without owners to choose from, the objects belong in the group that the widget operates on.
    Ov_Object new_owner = Multi_Owners_Listed(interactor)
                              ? under
                              : Ov_Lenient_Object(widget, Ov_OPERATES_ON);
    Ov_Object holder = widget;
    // Selection follows the objects: a change of owner hands it to the widget of the new owner,
    // and holder becomes null if there is none.
    if (!(old_owner == new_owner))
        holder = Pass_Selection(widget, selection, new_owner);

    if (!several) {
        Move_One_Object(widget, interactor, dragged, location, old_owner, new_owner, holder);
        return;
    }
    int left = Ov_Lenient_Int(dragged, Ov_LEFT), top = Ov_Lenient_Int(dragged, Ov_TOP);
    // The real objects get the same shift as the fake group. If the group went from (40,30) to
    // (100,50), each object moves by (60,20), and the group's new corner is recorded as LEFT and
    // TOP.
    Ov_Move_Selected_Objects(widget, interactor, selection, left - old_left, top - old_top, left, top, new_owner,
                             holder);
    // The fake group may have been put into the new owner for the drop; it goes back to the widget
    // so that it does not stay among the user's objects.
    if (!(dragged.Get_Owner(Ov_LENIENT_READ) == widget)) {
        dragged.Detach_From_Owner();
        widget.Add_Part(dragged, false);
    }
}

// [SECTION] Growing

void Grow_Start_Do(Ov_Object interactor, Ov_Object object, const Ov_Inter_Location& location)
{
    // The feedback is put into the widget first, then the start method of the move/grow prototype
    // does the ordinary work. If that slot holds no method of this type, the ordinary part is
    // skipped.
    Ov_Feedback_Into_Widget(interactor);
    const Ov_Value& start = Ov_Move_Grow_Interactor.Get(Ov_START_DO_METHOD, Ov_QUIET_READ);
    if (Ov_Current_Location_Method::Holds_Type(start)) {
        Ov_Current_Location_Method method = start;
        method(interactor, object, location);
    }
}

// Copies the outcome of a resize from the command that ran it to the widget's move/grow command,
// found by going up from command to interactor to widget. A null link on the way ends it quietly.
void Copy_Values_For_Grow(Ov_Object command)
{
    Ov_Object interactor = command.Get_Owner(Ov_LENIENT_READ);
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    Ov_Object move_grow = widget.Is_Valid() ? Ov_Lenient_Object(widget, Ov_MOVE_GROW_COMMAND) : Ov_Object();
    if (!move_grow.Is_Valid())
        return;
    for (Ov_Slot_Key key : {Ov_OLD_VALUE, Ov_VALUE, Ov_OBJECT_MODIFIED})
        Ov_Set_Creating(move_grow, key, command.Get(key, Ov_QUIET_READ));
    // Marks the values as those of a resize; Ov_Set_Move_Command_Values writes false into the same
    // slot after a move.
    Ov_Set_Creating(move_grow, Ov_GROWING, true);
}

Ov_Where_Method::Wrapper start_where_wrapper(Owner_Start_Where_Or_Fake, "owner_start_where_or_fake");
Ov_Current_Location_Method::Wrapper start_do_wrapper(Sel_Move_Start_Do, "sel_move_start_do");
Ov_Current_Location_Method::Wrapper interim_do_wrapper(Sel_Move_Inter_Interim_Do, "sel_move_inter_interim_do");
Ov_Current_Location_Method::Wrapper do_wrapper(Sel_Move_Do, "sel_move_do");
Ov_Current_Location_Method::Wrapper grow_start_do_wrapper(Grow_Start_Do, "grow_start_do");
Ov_Object_Method::Wrapper copy_values_for_grow_wrapper(Copy_Values_For_Grow, "copy_values_for_grow");

}  // namespace

const Ov_Where_Method owner_start_where_or_fake(&start_where_wrapper, Owner_Start_Where_Or_Fake);
const Ov_Current_Location_Method sel_move_start_do(&start_do_wrapper, Sel_Move_Start_Do);
const Ov_Current_Location_Method sel_move_inter_interim_do(&interim_do_wrapper, Sel_Move_Inter_Interim_Do);
const Ov_Current_Location_Method sel_move_do(&do_wrapper, Sel_Move_Do);
const Ov_Current_Location_Method grow_start_do(&grow_start_do_wrapper, Grow_Start_Do);
const Ov_Object_Method copy_values_for_grow(&copy_values_for_grow_wrapper, Copy_Values_For_Grow);

// The strict form of the box: mixed owners end the program, as corners in different coordinates
// cannot be combined. Callers that would rather refuse must ask Ov_Objects_Share_Owner first. A
// list without valid objects yields the inside-out limits and a null owner.
void Ov_Objects_Bounding_Box(const Ov_Value_List& objects, int& min_x, int& min_y, int& max_x, int& max_y,
                             Ov_Object& owner)
{
    Box box = Box_Of(objects);
    if (box.mixed_owners)
        Ov_Fatal_Error("Moving objects from different groups.");
    min_x = box.min_x, min_y = box.min_y, max_x = box.max_x, max_y = box.max_y;
    owner = box.owner;
}

// Objects that are null or have no owner are ignored, so an empty list counts as sharing one.
bool Ov_Objects_Share_Owner(const Ov_Value_List& objects)
{
    Ov_Object owner;
    Ov_Value_List walked(objects);
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        Ov_Object object = Ov_Object_In(walked.Get());
        Ov_Object its = object.Is_Valid() ? object.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
        if (!its.Is_Valid())
            continue;
        if (owner.Is_Valid() && !(owner == its))
            return false;
        owner = its;
    }
    return true;
}

// Places an object exactly over the common box of the others, although it may have a different
// owner.
void Ov_Fit_To_Objects(const Ov_Object& object, const Ov_Value_List& objects)
{
    int min_x, min_y, max_x, max_y;
    Ov_Object owner;
    Ov_Objects_Bounding_Box(objects, min_x, min_y, max_x, max_y, owner);
    int dx = 0, dy = 0;
    // Translating the origin gives the offset between the two coordinate systems. With an offset
    // of (15,20), a box from (10,5) to (60,45) gives LEFT 25, TOP 25, WIDTH 50 and HEIGHT 40; the
    // size needs no offset.
    Ov_Translate_Coordinates(owner, 0, 0, object.Get_Owner(Ov_LENIENT_READ), dx, dy);
    Ov_Object fitted(object);
    fitted.Set(Ov_LEFT, min_x + dx).Set(Ov_TOP, min_y + dy);
    fitted.Set(Ov_WIDTH, max_x - min_x).Set(Ov_HEIGHT, max_y - min_y);
}

// An interactor that belongs to no widget has no selection to ask about, so its move is allowed.
bool Ov_Move_Allowed(const Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    if (!widget.Is_Valid())
        return true;
    return Ov_Command_Active_On_List(Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ)), Ov_MOVE_INACTIVE);
}

// Shifts each selected object, changes its owner if needed, and records both sets of places. The
// old and new lists are filled in the same walk, so that they pair up by position when an undo
// installs them.
void Ov_Move_Selected_Objects(const Ov_Object& widget, const Ov_Object& interactor, const Ov_Value_List& selection,
                              int dx, int dy, int left, int top, const Ov_Object& new_owner, const Ov_Object& holder)
{
    Ov_Value_List objects(selection);
    // A walk of its own before any selected object is changed: moving an object into one of its
    // own parts would make it contain itself, so the whole move is refused rather than stopped
    // halfway.
    for (objects.Start(); !objects.Past_Last(); objects.Next()) {
        Ov_Object object = Ov_Object_In(objects.Get());
        if (new_owner.Is_Valid() && object.Is_Valid() && new_owner.Is_Part_Of(object)) {
            Refuse(interactor);
            return;
        }
    }
    bool traced = Ov_Inter_Trace_Object_On(widget);
    Ov_Value_List old_locations = Ov_Value_List::New_Empty_List();
    Ov_Value_List new_locations = Ov_Value_List::New_Empty_List();
    for (objects.Start(); !objects.Past_Last(); objects.Next()) {
        Ov_Object object = Ov_Object_In(objects.Get());
        if (!object.Is_Valid())
            continue;
        Ov_Object old_owner = object.Get_Owner(Ov_LENIENT_READ);
        // An object may lie anywhere in the 32-bit range: a place moved past its end stays there.
        auto moved = [](int place, int by) { return Ov_Clamped_Int(std::int64_t{place} + by); };
        // A line is moved by its two ends and recorded as a line, since its ends and not a box are
        // what an undo has to restore.
        if (Ov_Lenient_Bool(object, Ov_AS_LINE)) {
            int x1 = Ov_Lenient_Int(object, Ov_X1), y1 = Ov_Lenient_Int(object, Ov_Y1);
            int x2 = Ov_Lenient_Int(object, Ov_X2), y2 = Ov_Lenient_Int(object, Ov_Y2);
            // Recorded before the slots are set, with the old owner as reference, so that an undo
            // also knows which owner to return the object to.
            old_locations.Add(Ov_Value(Ov_Inter_Location(true, old_owner, x1, y1, x2, y2).To_Wrapper()));
            // The sum is made in 64 bits and then limited: 2147483000 moved by 1000 becomes
            // 2147483647 instead of overflowing.
            x1 = moved(x1, dx), y1 = moved(y1, dy), x2 = moved(x2, dx), y2 = moved(y2, dy);
            new_locations.Add(Ov_Value(Ov_Inter_Location(true, new_owner, x1, y1, x2, y2).To_Wrapper()));
            if (traced)
                std::cout << "Selection handle widget " << widget << " moving  " << object << " to " << x1 << ","
                          << y1 << "," << x2 << "," << y2 << std::endl;
            object.Set(Ov_X1, x1).Set(Ov_Y1, y1).Set(Ov_X2, x2).Set(Ov_Y2, y2);
        } else {
            int x = Ov_Lenient_Int(object, Ov_LEFT), y = Ov_Lenient_Int(object, Ov_TOP);
            int width = Ov_Lenient_Int(object, Ov_WIDTH), height = Ov_Lenient_Int(object, Ov_HEIGHT);
            old_locations.Add(Ov_Value(Ov_Inter_Location(false, old_owner, x, y, width, height).To_Wrapper()));
            x = moved(x, dx), y = moved(y, dy);
            new_locations.Add(Ov_Value(Ov_Inter_Location(false, new_owner, x, y, width, height).To_Wrapper()));
            if (traced)
                std::cout << "Selection handle widget " << widget << " moving  " << object << " to " << x << "," << y
                          << std::endl;
            object.Set(Ov_LEFT, x).Set(Ov_TOP, y);
        }
        // With a null new owner the object keeps the one it has and only its place changes.
        if (!(old_owner == new_owner) && new_owner.Is_Valid())
            Reparent(object, new_owner);
    }
    Ov_Set_Move_Command_Values(widget, interactor, Ov_Value_Of(selection), Ov_Value_Of(old_locations),
                               Ov_Value_Of(new_locations), left, top, holder, new_owner);
}

// Records one finished move in up to two places: the interactor's own command, with all that undo
// and repeat read, and the widget's move/grow command, with the three values only. Either may be
// missing and is then skipped.
void Ov_Set_Move_Command_Values(const Ov_Object& widget, const Ov_Object& interactor, const Ov_Value& modified,
                                const Ov_Value& old_value, const Ov_Value& new_value, int left, int top,
                                const Ov_Object& holder, const Ov_Object& new_owner)
{
    Ov_Object command = Ov_Lenient_Object(interactor, Ov_COMMAND);
    if (command.Is_Valid()) {
        command.Set(Ov_OLD_VALUE, old_value).Set(Ov_VALUE, new_value).Set(Ov_OBJECT_MODIFIED, modified);
        Ov_Set_Creating(command, Ov_LEFT, left);
        Ov_Set_Creating(command, Ov_TOP, top);
        // A null holder is stored as well, so that an undo does not take objects out of the
        // selection of a widget from an earlier move.
        Ov_Set_Creating(command, Ov_SELECTION_WIDGET, holder);
        Ov_Set_Creating(command, Ov_SAVED_OLD_OBJECT_OWNER, new_owner);
    }
    Ov_Object move_grow = Ov_Lenient_Object(widget, Ov_MOVE_GROW_COMMAND);
    if (move_grow.Is_Valid()) {
        for (auto [key, value] : {std::pair{Ov_OLD_VALUE, old_value}, std::pair{Ov_VALUE, new_value},
                                  std::pair{Ov_OBJECT_MODIFIED, modified}})
            Ov_Set_Creating(move_grow, key, value);
        // Clears the mark that an earlier resize may have left, as both kinds of change use this
        // command.
        Ov_Set_Creating(move_grow, Ov_GROWING, false);
    }
}
