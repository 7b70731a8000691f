#include "graphics/Ov_Graphical_Parts.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Redraw.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

// Queues the changed demon for the part's LEFT, so the next update redraws where it was
// and where it is.
void Queue_Redraw_Of(const Ov_Object& part)
{
    Ov_Queue_Graphics_Demon(Ov_Graphic_Changed_Demon, Ov_CHANGED_DEMON_BIT, part.Get_Slot(Ov_LEFT).Get_Data());
}

// The owner's own list, made private first, to change in place.
Ov_Value_List Own_Parts_List(const Ov_Object& owner)
{
    owner.Unshared_Copy(Ov_GRAPHICAL_PARTS);
    return Ov_Quiet_List(owner, Ov_GRAPHICAL_PARTS);
}

// Whether the owner's GRAPHICAL_PARTS holds the very data of the list.
bool Holds_List_Data(const Ov_Object& owner, const Ov_Value_List& list)
{
    const Ov_Value& held = Ov_Quiet_Value(owner, Ov_GRAPHICAL_PARTS);
    return held.Get_Tag() == Ov_VALUE_LIST_TAG && list.Get_Data() &&
           held.Payload_Wrapper() == static_cast<Ov_Wrapper*>(list.Get_Data());
}

void Rebuild_Parts(const Ov_Object& object, bool by_source_of_copy)
{
    Ov_Object owner = object;
    Ov_Value_List old_list = Ov_Quiet_List(owner, Ov_GRAPHICAL_PARTS);
    std::vector<Ov_Object> parts = owner.Get_Data()->Parts();
    Ov_Value_List new_list = Ov_Value_List::New_Empty_List();
    if (!old_list.Empty() && !parts.empty()) {
        // Each part with the object it was made from.
        std::vector<std::pair<Ov_Object, Ov_Object>> origins;
        for (const Ov_Object& part : parts) {
            Ov_Object origin = by_source_of_copy ? Ov_Quiet_Object(part, SOURCE_OF_COPY) : part.Get_Prototype();
            origins.emplace_back(part, origin);
        }
        int rank = 0;
        for (old_list.Start(); !old_list.Past_Last(); old_list.Next()) {
            Ov_Object item = Ov_Object_In(old_list.Get());
            if (!item.Is_Valid() || item.Get_Key() == NO_INHERIT)
                continue;
            for (auto& [part, origin] : origins) {
                if (origin.Is_Valid() && origin == item) {
                    part.Set(Ov_RANK, rank++);
                    new_list.Add(part.To_Wrapper());
                    origin = Ov_Object();  // each part is listed once
                    break;
                }
            }
        }
    }
    owner.Set(Ov_GRAPHICAL_PARTS, new_list.To_Wrapper(), Ov_SET_MAY_CREATE);
}

}  // namespace

bool Ov_Find_Part(Ov_Value_List& list, const Ov_Object& part)
{
    int rank = Ov_Quiet_Int(part, Ov_RANK);
    int length = list.Length();
    if (rank >= 0 && rank < length) {
        if (rank < length / 2) {
            list.Start();
            for (int i = 0; i < rank; ++i)
                list.Next();
        } else {
            list.End();
            for (int i = length - 1; i > rank; --i)
                list.Prev();
        }
        if (list.Get().Get_Tag() == Ov_OBJECT_TAG && list.Get().Payload_Wrapper() == part.Get_Data())
            return true;
    }
    return list.Find(part.To_Wrapper());
}

void Ov_Parts_Demon(const Ov_Object& owner, const Ov_Object& removed_part, const Ov_Object& added_part)
{
    Ov_Object changed_owner = owner;
    if (removed_part.Is_Valid() && removed_part.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List list = Own_Parts_List(owner);
        if (Ov_Find_Part(list, removed_part)) {
            int rank = Ov_Quiet_Int(removed_part, Ov_RANK);
            list.Delete(false);
            // The item before the deleted one is current (none when it was the first).
            for (list.Next(); !list.Past_Last(); list.Next())
                Ov_Object_In(list.Get()).Set(Ov_RANK, rank++);
            Queue_Redraw_Of(removed_part);
            changed_owner.Note_Changed(Ov_GRAPHICAL_PARTS);
        }
    }
    if (added_part.Is_Valid() && added_part.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List list = Own_Parts_List(owner);
        bool had_items = !list.Empty();
        Ov_Object(added_part).Set(Ov_RANK, list.Length());
        list.Add(added_part.To_Wrapper(), true, false);
        Queue_Redraw_Of(added_part);
        // An empty list the slot already held was changed in place: setting it again would
        // find the value unchanged and tell no formula that read the list while it was empty.
        if (had_items || Holds_List_Data(owner, list))
            changed_owner.Note_Changed(Ov_GRAPHICAL_PARTS);
        else
            changed_owner.Set(Ov_GRAPHICAL_PARTS, list.To_Wrapper());
    }
}

void Ov_Rebuild_Parts_For_Instance(const Ov_Object& object)
{
    Rebuild_Parts(object, false);
}

void Ov_Rebuild_Parts_For_Copy(const Ov_Object& object)
{
    Rebuild_Parts(object, true);
}

namespace {

// Gives the items from the list's current one to its end the ranks from `rank` on.
void Renumber_From_Current(Ov_Value_List& list, int rank)
{
    for (; !list.Past_Last(); list.Next())
        Ov_Object_In(list.Get()).Set(Ov_RANK, rank++);
}

// Moves the list's current item that many items on (back when negative).
void Step(Ov_Value_List& list, int steps)
{
    for (; steps > 0; --steps)
        list.Next();
    for (; steps < 0; ++steps)
        list.Prev();
}

// Whether the list's current item is the part.
bool Current_Is(const Ov_Value_List& list, const Ov_Object& part)
{
    const Ov_Value& item = list.Get();
    return item.Get_Tag() == Ov_OBJECT_TAG && item.Payload_Wrapper() == part.Get_Data();
}

// Puts the object right above (or below) the reference when both ranks lead to them, as
// they do unless set by hand: the list is walked once to the object, and from there only
// over the parts from the object's old place to its new one, which are the only ones to
// change rank and the only ones renumbered. Moving a part next to its neighbour in a long
// list then sets two ranks rather than them all. False, changing nothing, otherwise.
bool Move_By_Ranks(Ov_Value_List& list, const Ov_Object& object, const Ov_Object& reference, bool above)
{
    int length = list.Length();
    int from = Ov_Quiet_Int(object, Ov_RANK);
    int reference_rank = Ov_Quiet_Int(reference, Ov_RANK);
    if (from < 0 || from >= length || reference_rank < 0 || reference_rank >= length)
        return false;
    list.Move_Nth(from);
    if (!Current_Is(list, object))
        return false;
    Step(list, reference_rank - from);
    if (!Current_Is(list, reference))
        return false;
    Step(list, from - reference_rank);
    list.Delete(false);
    // The item before the object is current now (none when the object was first).
    if (reference_rank > from)
        --reference_rank;
    if (from == 0) {
        list.Start();
        Step(list, reference_rank);
    } else {
        Step(list, reference_rank - (from - 1));
    }
    list.Insert(object.To_Wrapper(), above, false);
    // The reference, still current, is right below or above the object's new place.
    int to = above ? reference_rank + 1 : reference_rank;
    int current = above ? to - 1 : to + 1;
    int first = std::min(from, to), last = std::max(from, to);
    Step(list, first - current);
    for (int rank = first; rank <= last; ++rank, list.Next())
        Ov_Object_In(list.Get()).Set(Ov_RANK, rank);
    return true;
}

// After a restack: the owner's list is announced as changed and the part redrawn in place.
void Note_Restacked(const Ov_Object& owner, const Ov_Object& part)
{
    Ov_Object(owner).Note_Changed(Ov_GRAPHICAL_PARTS);
    Ov_Mark_Object_Changed(part);
}

[[noreturn]] void Not_Restackable(const char* operation, const char* verb, const Ov_Object& object)
{
    std::cerr << "** " << operation << ": Attempt to " << verb << " " << object
              << " which is not a graphical object or window" << std::endl;
    Ov_Fatal_Error();
}

void Check_Not_Null(const Ov_Object& object, const char* message)
{
    if (!object.Get_Data()) {
        std::cerr << message;
        Ov_Fatal_Error();
    }
}

}  // namespace

void Ov_To_Top(const Ov_Object& object)
{
    Check_Not_Null(object, "** Ov_To_Top called with NULL object\n");
    Ov_Object owner = Ov_Quiet_Owner(object);
    if (!owner.Is_Valid())
        return;
    if (object.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List list = Own_Parts_List(owner);
        if (Ov_Quiet_Int(object, Ov_RANK) + 1 == list.Length() || !Ov_Find_Part(list, object))
            return;
        int rank = list.Nth();
        list.Delete(false);
        list.Next();
        Renumber_From_Current(list, rank);
        Ov_Object(object).Set(Ov_RANK, list.Length());
        list.Add(object.To_Wrapper(), true, false);
        Note_Restacked(owner, object);
    } else if (object.Is_Instance_Of(Ov_Window)) {
        if (Ov_Drawonable* surface = Ov_Window_Surface_Of(object))
            surface->Raise_Window(nullptr);
    } else {
        Not_Restackable("Ov_To_Top", "raise", object);
    }
}

void Ov_To_Bottom(const Ov_Object& object)
{
    Check_Not_Null(object, "** Ov_To_Bottom called with NULL object\n");
    Ov_Object owner = Ov_Quiet_Owner(object);
    if (!owner.Is_Valid())
        return;
    if (object.Is_Instance_Of(Ov_Graphical_Object)) {
        Ov_Value_List list = Own_Parts_List(owner);
        if (Ov_Quiet_Int(object, Ov_RANK) == 0 || !Ov_Find_Part(list, object))
            return;
        list.Delete(false);
        list.Add(object.To_Wrapper(), false, false);
        list.Start();
        Renumber_From_Current(list, 0);
        Note_Restacked(owner, object);
    } else if (object.Is_Instance_Of(Ov_Window)) {
        if (Ov_Drawonable* surface = Ov_Window_Surface_Of(object))
            surface->Lower_Window(nullptr);
    } else {
        Not_Restackable("Ov_To_Bottom", "lower", object);
    }
}

void Ov_Move_Object(const Ov_Object& object, const Ov_Object& reference, bool above)
{
    if (!object.Get_Data() || !reference.Get_Data()) {
        std::cerr << "** Ov_Move_Object called with NULL object or ref_object\n";
        Ov_Fatal_Error();
    }
    if (object == reference) {
        std::cerr << "** Ov_Move_Object called same object, " << object
                  << ", as both moved object and reference object." << std::endl;
        Ov_Fatal_Error();
    }
    Ov_Object owner = Ov_Quiet_Owner(object);
    if (!owner.Is_Valid())
        return;
    Ov_Object reference_owner = Ov_Quiet_Owner(reference);
    if (reference_owner != owner) {
        std::cerr << "** Ov_Move_Object:  the object " << object << " has owner " << owner << "and the ref_object "
                  << reference << " has owner " << reference_owner << " they must be the same." << std::endl;
        Ov_Fatal_Error();
    }
    if (object.Is_Instance_Of(Ov_Graphical_Object)) {
        if (!reference.Is_Instance_Of(Ov_Graphical_Object)) {
            std::cerr << "** Ov_Move_Object called with an object " << object
                      << " that is a graphical object and a ref_object " << reference << " that is not." << std::endl;
            Ov_Fatal_Error();
        }
        Ov_Value_List list = Own_Parts_List(owner);
        if (!Move_By_Ranks(list, object, reference, above)) {
            // Both must be listed; a part that is not stays where it is.
            if (!list.Find(reference.To_Wrapper()) || !list.Find(object.To_Wrapper()))
                return;
            list.Delete(false);
            list.Find(reference.To_Wrapper());
            list.Insert(object.To_Wrapper(), above, false);
            list.Start();
            Renumber_From_Current(list, 0);
        }
        Note_Restacked(owner, object);
    } else if (object.Is_Instance_Of(Ov_Window)) {
        if (!reference.Is_Instance_Of(Ov_Window)) {
            std::cerr << "** Ov_Move_Object called with an object " << object
                      << " that is a window and a ref_object " << reference << " that is not." << std::endl;
            Ov_Fatal_Error();
        }
        Ov_Drawonable* surface = Ov_Window_Surface_Of(object);
        Ov_Drawonable* reference_surface = Ov_Window_Surface_Of(reference);
        if (surface && reference_surface) {
            if (above)
                surface->Raise_Window(reference_surface);
            else
                surface->Lower_Window(reference_surface);
        }
    } else {
        Not_Restackable("Ov_Move_Object", "move", object);
    }
}
