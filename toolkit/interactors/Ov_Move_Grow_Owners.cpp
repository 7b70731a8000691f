/*
 * Finds the owner that the mouse position asks for and moves dragged or feedback objects into it.
 * The interactor's slots are read into a Mouse and Members lists, Index_Under_Mouse picks one
 * entry, and Reparent carries out the change; Ov_Find_New_Owner_Under_Mouse makes the same choice
 * without the change. Positions come from INTERIM_X, INTERIM_Y and WINDOW, which
 * Ov_Find_Drop_Window may rewrite, so it has to run before any owner search that is meant to see
 * the drop window.
 */
#include "interactors/Ov_Move_Grow_Owners.h"

#include <iostream>
#include <vector>

#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Spare_Vector.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

bool Tracing_Slot_Settings()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SLOTS);
}

// Where the mouse was at the interactor's latest event.
struct Mouse {
    explicit Mouse(const Ov_Object& interactor)
        : x(Ov_Int_Or_Zero(interactor.Get(Ov_INTERIM_X, Ov_QUIET_READ))),
          y(Ov_Int_Or_Zero(interactor.Get(Ov_INTERIM_Y, Ov_QUIET_READ))),
          window(Ov_Quiet_Object(interactor, Ov_WINDOW))
    {
    }
    int x, y;
    Ov_Object window;
};

bool Is_List(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_VALUE_LIST_TAG;
}

// True as MULTI_OWNERS means it: the bool true or the integer 1.
bool Is_True(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    if (tag == Ov_BOOL_TAG)
        return value.Get_Payload() != 0;
    // Stricter than an ordinary flag: an integer 2 is neither true nor a list, so the object
    // simply keeps its owner.
    return (tag == Ov_INT_TAG || tag == Ov_LONG_TAG) && value.Payload_Int() == 1;
}

// The objects of a list value (the null object for members that are none), held apart from
// the list: the hit tests below call out into point-in methods, which may change the list.
// A drag asks at every mouse move, so the vector's memory is kept between moves.
class Members {
public:
    explicit Members(const Ov_Value& list_value)
    {
        // A value that is no list leaves the vector empty, and the searches then find nothing.
        if (!Ov_Value_List::Holds_Type(list_value))
            return;
        Ov_Value_List list(list_value);
        for (std::int32_t n = 0; n < list.Length(); ++n)
            objects->push_back(Ov_Object_In(list.Get_Nth(n)));
    }
    // The reference points into this Members, which must outlive its use.
    const std::vector<Ov_Object>& operator*() { return *objects; }

private:
    Ov_Spare_Vector<Ov_Object> objects;
};

bool Is_Screen_Owned(const Ov_Object& object)
{
    Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
    // Ov_Screen may still be null when nothing has set it up; no object counts as a window on the
    // screen then.
    return owner.Is_Valid() && Ov_Screen.Is_Valid() && owner.Is_Instance_Of(Ov_Screen);
}

// Whether the candidate owner is the mouse's window or inside it and the mouse is inside it
// and every owner between.
bool Under_Mouse(const Ov_Object& candidate, const Mouse& mouse)
{
    // The tests run from cheap to costly, and the first two keep null objects out of the rest.
    // Being part of the mouse's window comes before the point tests because the coordinates are
    // measured in that window.
    return candidate.Is_Valid() && mouse.window.Is_Valid() && candidate.Is_Part_Of(mouse.window) &&
           Ov_Point_In_All_Owners(candidate, mouse.x, mouse.y, mouse.window) &&
           Ov_Point_In_Obj(candidate, mouse.x, mouse.y, mouse.window).Is_Valid();
}

// The index of the candidate under the mouse: the first one that is, replaced by a later one
// only when that one's nesting object lies inside the taken one's (the deepest nested wins;
// among unrelated ones the earlier stays). Nesting objects default to the candidates.
int Index_Under_Mouse(const std::vector<Ov_Object>& candidates, const std::vector<Ov_Object>& nesting,
                      const Mouse& mouse)
{
    // Take a window W, a group A in W and a group B in A, all under the mouse. Listed as W, A, B
    // the index goes 0, 1, 2; listed as B, A, W it stays 0, since neither A nor W lies inside B.
    int taken = -1;
    for (std::size_t n = 0; n < candidates.size(); ++n) {
        if (!Under_Mouse(candidates[n], mouse))
            continue;
        // The nesting list may be shorter than the candidates. An entry without a partner can
        // still be the first one taken, but it replaces no other and is not replaced.
        Ov_Object nest = n < nesting.size() ? nesting[n] : Ov_Object();
        if (taken < 0) {
            taken = int(n);
            continue;
        }
        Ov_Object taken_nest = std::size_t(taken) < nesting.size() ? nesting[taken] : Ov_Object();
        if (nest.Is_Valid() && taken_nest.Is_Valid() && nest.Is_Part_Of(taken_nest))
            taken = int(n);
    }
    return taken;
}

Ov_Object Owner_Under_Mouse(const Ov_Value& list_value, const Ov_Object& interactor)
{
    Members candidates(list_value);
    // The candidates serve as their own nesting list, so the deepest entry hit wins by its own
    // place in the tree.
    int taken = Index_Under_Mouse(*candidates, *candidates, Mouse(interactor));
    return taken < 0 ? Ov_Object() : (*candidates)[taken];
}

void Reparent(Ov_Object object, Ov_Object new_owner)
{
    // Detached first, so that the object is not a part of two owners when it is added to the new
    // one.
    object.Detach_From_Owner();
    new_owner.Add_Part(object, true);
}

}  // namespace

bool Ov_Move_Object_To_New_Owner(const Ov_Object& object, const Ov_Inter_Location& location)
{
    Ov_Object reference = location.Get_Ref_Obj();
    Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
    // A reference gone meanwhile (a command undone after its group was deleted) leaves
    // the object where it is.
    if (reference == owner || !reference.Is_Valid())
        return false;
    if (Tracing_Slot_Settings())
        std::cout << "Moving object " << object << " to new owner " << reference << " from " << owner << std::endl;
    Reparent(object, reference);
    return true;
}

bool Ov_Move_Object_To_Owner_Under_Mouse(const Ov_Object& object, const Ov_Object& interactor,
                                         Ov_Object& new_owner)
{
    // Cleared before the first return, so the caller reads null on each path that moves nothing.
    new_owner = Ov_Object();
    if (Is_Screen_Owned(object))
        return true;
    Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
    Ov_Value multi = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    if (!Is_List(multi)) {
        Ov_Object window = Ov_Quiet_Object(interactor, Ov_WINDOW);
        // Only an object whose direct owner is a window follows the mouse between windows. One
        // inside a group stays in the group, and the result is still true.
        if (Is_True(multi) && owner.Is_Valid() && owner.Is_Instance_Of(Ov_Window) && window.Is_Valid() &&
            owner != window) {
            new_owner = window;
            if (Tracing_Slot_Settings())
                std::cout << "Inter " << interactor << " moving object " << object << " to new owner WINDOW "
                          << window << " because mouse moved from prev owner WINDOW " << owner << std::endl;
            Reparent(object, window);
        }
        return true;
    }
    Ov_Object found = Owner_Under_Mouse(multi, interactor);
    if (!found.Is_Valid())
        return false;
    // Staying in the present owner is a success and is settled before the test for a forbidden
    // owner.
    if (found == owner)
        return true;
    // An entry inside the dragged object cannot become its owner, as the two would then contain
    // each other.
    if (found.Is_Part_Of(object))
        return false;
    new_owner = found;
    if (Tracing_Slot_Settings())
        std::cout << "Inter " << interactor << " moving object " << object << " to new owner " << found
                  << " because mouse moved from prev owner " << owner << std::endl;
    Reparent(object, found);
    return true;
}

Ov_Object Ov_Move_Feedback_To_New_Owner(const Ov_Object& feedback, const Ov_Object& interactor)
{
    if (Is_Screen_Owned(feedback))
        return Ov_Object();
    Ov_Value feedback_owners = interactor.Get(Ov_MULTI_FEEDBACK_OWNERS, Ov_QUIET_READ);
    if (!feedback_owners.Is_Valid()) {
        Ov_Object new_owner;
        // The yes or no answer is dropped: a refusal and a feedback object that is already in
        // place both give the null object here.
        Ov_Move_Object_To_Owner_Under_Mouse(feedback, interactor, new_owner);
        return new_owner;
    }
    if (!Is_List(feedback_owners)) {
        std::cerr << "** Orvane_Error: " << "Ov_MULTI_FEEDBACK_OWNERS slot of " << interactor
                  << " must be list of objects but is " << feedback_owners << std::endl;
        Ov_Object_Abort(interactor, Ov_MULTI_FEEDBACK_OWNERS);
    }
    Ov_Value multi = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    // Without a MULTI_OWNERS list there is nothing to pair the feedback owners with, so the
    // feedback object stays.
    if (!Is_List(multi))
        return Ov_Object();
    Mouse mouse(interactor);
    Members candidates(feedback_owners);
    Members nesting(multi);
    // The feedback owners are the ones tested against the mouse; the MULTI_OWNERS entries at the
    // same indices only decide which hit is nested deeper. If entries 0 and 1 are both hit and the
    // MULTI_OWNERS entry 1 lies inside entry 0, index 1 wins even when the two feedback owners are
    // unrelated.
    int taken = Index_Under_Mouse(*candidates, *nesting, mouse);
    if (taken < 0) {
        if (Ov_Inter_Trace_Object_On(interactor))
            std::cout << "Inter " << interactor << " moved object over window " << mouse.window
                      << " but ignored because not in MULTI_* list" << std::endl;
        return Ov_Object();
    }
    Ov_Object new_owner = (*candidates)[taken];
    Ov_Object owner = feedback.Get_Owner(Ov_QUIET_READ);
    if (Tracing_Slot_Settings())
        std::cout << "Inter " << interactor << " moving feedback object " << feedback << " to new owner " << new_owner
                  << " because mouse moved from prev owner " << owner << " to " << new_owner << std::endl;
    // On this path the owner is returned even when the feedback object was in it already, and only
    // the reparenting is skipped.
    if (new_owner != owner)
        Reparent(feedback, new_owner);
    return new_owner;
}

Ov_Object Ov_Find_New_Owner_Under_Mouse(const Ov_Object& object, const Ov_Object& interactor)
{
    Ov_Object owner = object.Get_Owner(Ov_QUIET_READ);
    Ov_Value multi = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    if (Is_Screen_Owned(object) || !Is_List(multi))
        return owner;
    Ov_Object found = Owner_Under_Mouse(multi, interactor);
    // The same refusal as in Ov_Move_Object_To_Owner_Under_Mouse, so the answer agrees with what a
    // real move would do.
    if (found.Is_Valid() && found != owner && found.Is_Part_Of(object))
        return Ov_Object();
    return found;
}

Ov_Object Ov_Window_Under_Mouse(const Ov_Object& window)
{
    // Pending window changes are brought out and flushed before the pointer is asked about,
    // otherwise a window just hidden could still be found under it.
    Ov_Update_Windows();
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    if (!surface)
        return Ov_Object();
    surface->Flush_Output();
    Ov_Drawonable* under = surface->Get_Drawonable_At_Cursor();
    if (!under)
        return Ov_Object();
    return Ov_Object::Of(under->Get_Owner_Window_Data());
}

bool Ov_Mouse_Over_Multi_Owners_Windows(const Ov_Object& interactor)
{
    Ov_Value multi = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    if (!Is_List(multi))
        return true;
    Ov_Object under = Ov_Window_Under_Mouse(Ov_Quiet_Object(interactor, Ov_WINDOW));
    if (!under.Is_Valid())
        return false;
    Members entries(multi);
    for (const Ov_Object& entry : *entries)
        if (entry.Is_Valid() && Ov_Quiet_Object(entry, Ov_WINDOW) == under)
            return true;
    return false;
}

Ov_Object Ov_Find_Drop_Window(const Ov_Object& interactor, const Ov_Object& feedback_window)
{
    Ov_Object window = Ov_Quiet_Object(interactor, Ov_WINDOW);
    if (window != feedback_window)
        return window;
    Ov_Object drop = Ov_Window_Under_Mouse(feedback_window);
    if (!drop.Is_Valid())
        return drop;
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Translating coordinates of " << interactor << " from " << feedback_window << " to " << drop
                  << std::endl;
    // Taken before WINDOW is overwritten, because these coordinates are still those of the
    // feedback window.
    Mouse mouse(interactor);
    int x = mouse.x, y = mouse.y;
    Ov_Translate_Coordinates(feedback_window, mouse.x, mouse.y, drop, x, y);
    // All three slots change together, as a position makes sense only with its window. With a
    // different drop window stored, a second call returns it at once and does not translate again.
    Ov_Set_Creating(interactor, Ov_INTERIM_X, x);
    Ov_Set_Creating(interactor, Ov_INTERIM_Y, y);
    Ov_Set_Creating(interactor, Ov_WINDOW, drop);
    return drop;
}
