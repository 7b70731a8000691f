/*
 * Keeps interactors in the priority lists: one list in the INTER_LIST slot of each window that
 * needs it, and one global list for interactors that serve all windows. Three formulas do this as
 * a side effect of being evaluated: a change of priority, of the owner's depth, rank or window, or
 * of the multi-window slots moves the interactor to its new place. LAST_WINDOW and LAST_WINDOWS on
 * the interactor record where it was put, so the next evaluation can undo that first. A second job
 * is to count, per window, the requests for mouse moves and to switch the surface's move events on
 * and off accordingly.
 */
#include "interactors/Ov_Interactor_Lists.h"

#include <iostream>
#include <utility>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Object_Iterators.h"
#include "platform_windows/Ov_Drawonable.h"

namespace {

// Null until Ov_Make_Inter_Global_List and again after the release; adding to or removing from the
// global list does nothing in the meantime. The constant initialization means that code running
// during static initialization sees a null pointer here.
constinit Ov_Priority_List* global_list = nullptr;

bool Trace_Priorities()
{
    return Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_PRIORITIES);
}

// Whether the value asks for the global list: a true bool or a non-zero integer.
bool Is_True_Flag(const Ov_Value& value)
{
    // This and Is_False_Flag are not opposites: a list or a string is neither, which is how
    // Update_Multi_Owners tells a list or an illegal value from a plain flag.
    Ov_ID_Tag tag = value.Get_Tag();
    return (tag == Ov_BOOL_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG) && value.Get_Payload() != 0;
}

// Whether the value is false, 0 or no value at all.
bool Is_False_Flag(const Ov_Value& value)
{
    Ov_ID_Tag tag = value.Get_Tag();
    return !value.Has_Value() || tag == Ov_ZERO_TAG ||
           ((tag == Ov_BOOL_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG) && value.Get_Payload() == 0);
}

// MULTI_OWNERS puts the interactor on the global list instead of its window's list when it
// holds a true bool or an integer (a list keeps it in its own window's list too).
bool Multi_Owners_Flag(const Ov_Value& multi_owners)
{
    Ov_ID_Tag tag = multi_owners.Get_Tag();
    return multi_owners.Is_Valid() && (tag == Ov_BOOL_TAG || tag == Ov_INT_TAG || tag == Ov_LONG_TAG);
}

// The window's surface is to report the events of every window; a window without a surface
// remembers it for when it gets one.
void Want_Multi_Window(const Ov_Object& window)
{
    if (Ov_Drawonable* surface = Ov_Window_Surface_Of(window))
        surface->Set_Multi_Window(true);
    else
        Ov_Set_Creating(window, Ov_INIT_WANT_MULTI_WINDOW, true);
}

// The integer a slot holds, or -1 when it holds something else.
std::int32_t Int_Or_Minus_One(const Ov_Object& object, Ov_Slot_Key key)
{
    // The -1 lets Update_Window_List see that a depth or rank is not there yet. Ov_Int_Or_Zero
    // would pass a 0 that looks like a real one.
    const Ov_Value& value = object.Get(key, Ov_QUIET_READ);
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG ? value.Payload_Int() : -1;
}

// Which formula is calling, and so which part of the priority it brings. With main_priority the
// second and third are read from the owner when needed; with second_third the main priority is
// read from the interactor.
enum class Maintained { main_priority, second_third };

// Keeps the interactor in the list of its owner's window: changes its place in the list it is
// in, or moves it from the window it was in (~LAST_WINDOW~) to the new one.
void Update_Window_List(const Ov_Object& interactor, const Ov_Object& owner, const Ov_Object& new_window,
                        Maintained mode, bool multi, float main, std::int32_t second, std::int32_t third)
{
    if (!Ov_Quiet_Object(interactor, Ov_WINDOW).Is_Valid())
        Ov_Set_Creating(interactor, Ov_WINDOW, new_window);
    Ov_Object old_window = Ov_Quiet_Object(interactor, Ov_LAST_WINDOW);
    Ov_Priority_List* old_list = old_window.Is_Valid() ? Ov_Window_Inter_List(old_window) : nullptr;
    // Still in the right window: only the part that the calling formula knows is changed in the
    // existing entry, and the other part is left to the other formula.
    if (!multi && old_list && old_window == new_window) {
        if (mode == Maintained::main_priority) {
            if (Trace_Priorities())
                std::cout << "Changing main priority of " << interactor << " to be " << main << " in " << old_window
                          << std::endl;
            old_list->Change_Main_Priority(interactor, main);
        } else {
            if (Trace_Priorities())
                std::cout << "Changing second/third priority of " << interactor << " to be (" << second << ","
                          << third << ") in " << old_window << std::endl;
            old_list->Change_Second_Third_Priority(interactor, second, third);
        }
        return;
    }
    // Reached when the window changed, when the interactor now belongs on the global list, or when
    // the old window has no list. It leaves its old place before it gets a new one, so it does not
    // remain in two windows' lists.
    if (old_window.Is_Valid())
        Ov_Inter_Remove_From_Window(interactor, old_window);
    if (!multi && new_window.Is_Valid()) {
        if (mode == Maintained::main_priority) {
            second = Int_Or_Minus_One(owner, Ov_OWNER_DEPTH);
            third = Int_Or_Minus_One(owner, Ov_RANK);
        } else {
            main = Ov_Inter_Float_Of(interactor.Get(Ov_PRIORITY, Ov_QUIET_READ));
        }
        // With the depth or rank still missing the interactor is not added yet, because its place
        // would be wrong. LAST_WINDOW is then set to 0 below, and a later evaluation adds it from
        // scratch.
        if (second != -1 && third != -1) {
            Ov_Inter_Add_To_Window(interactor, new_window, main, second, third, false, false);
            Ov_Set_Creating(interactor, Ov_LAST_WINDOW, new_window);
            return;
        }
    }
    // Not in any window's own list now. A window left in this slot would make the next call change
    // an entry that is no longer there.
    Ov_Set_Creating(interactor, Ov_LAST_WINDOW, 0);
}

// Brings the main priority into the window's list. PRIORITY is read leniently, so the formula
// depends on it: when a start raises it from 1 to 101, the evaluation moves the interactor's entry
// to match. The two -1 are placeholders, which Update_Window_List replaces from the owner when it
// has to add the interactor.
float Maintain_Priority(Ov_Object& self)
{
    float main = Ov_Inter_Float_Of(self.Get(Ov_PRIORITY, Ov_LENIENT_READ));
    bool multi = Multi_Owners_Flag(self.Get(Ov_MULTI_OWNERS, Ov_LENIENT_READ));
    Ov_Object owner = Ov_Quiet_Object(self, Ov_OWNER);
    if (owner.Is_Valid())
        Update_Window_List(self, owner, Ov_Quiet_Object(owner, Ov_WINDOW), Maintained::main_priority, multi, main,
                           -1, -1);
    return main;
}

// Brings the owner's depth and rank into the window's list, and follows the owner to another
// window. The owner, its window, depth and rank are read leniently, so a change to one of them
// evaluates the formula again. The main priority of 0 is a placeholder: an existing entry keeps
// its own, and a new entry takes the interactor's PRIORITY.
int Maintain_Rank(Ov_Object& self)
{
    Ov_Object owner = Ov_Lenient_Object(self, Ov_OWNER);
    if (!owner.Is_Valid())
        return 0;
    Ov_Object window = Ov_Lenient_Object(owner, Ov_WINDOW);
    if (!window.Is_Valid())
        return 0;
    bool multi = Multi_Owners_Flag(self.Get(Ov_MULTI_OWNERS, Ov_LENIENT_READ));
    std::int32_t depth = Ov_Int_Or_Zero(owner.Get(Ov_OWNER_DEPTH, Ov_LENIENT_READ));
    std::int32_t rank = Ov_Int_Or_Zero(owner.Get(Ov_RANK, Ov_LENIENT_READ));
    Update_Window_List(self, owner, window, Maintained::second_third, multi, 0, depth, rank);
    // The list has been updated by now, and the sum only gives the slot a value: depth 2 and rank
    // 5 yield 7.
    return depth + rank;
}

// Undoes what the last MULTI_OWNERS (or ALL_WINDOWS) value did and applies the new one.
void Update_Multi_Owners(const Ov_Object& interactor, const Ov_Object& owner, const Ov_Value& value)
{
    if (!owner.Is_Valid())
        return;
    Ov_Object own_window = Ov_Quiet_Object(owner, Ov_WINDOW);
    if (value.Is_Valid() && own_window.Is_Valid())
        Want_Multi_Window(own_window);
    // Read with dependencies: a multi-window interactor that starts (PRIORITY 100 higher)
    // or whose owner moves in its group takes its new place on the global list and in the
    // other windows' lists, as it does in its own window's.
    float main = Ov_Inter_Float_Of(interactor.Get(Ov_PRIORITY, Ov_LENIENT_READ));
    std::int32_t depth = Ov_Int_Or_Zero(owner.Get(Ov_OWNER_DEPTH, Ov_LENIENT_READ));
    std::int32_t rank = Ov_Int_Or_Zero(owner.Get(Ov_RANK, Ov_LENIENT_READ));

    // The last value is undone before the new one is applied, even when both are equal, so the
    // interactor is entered again at its present priority. Going from true to a list, for example,
    // takes it off the global list and then adds it to the windows of the listed objects.
    Ov_Value old_value = interactor.Get(Ov_LAST_WINDOWS, Ov_QUIET_READ);
    if (old_value.Get_Tag() == Ov_VALUE_LIST_TAG)
        Ov_Inter_Remove_From_Other_Windows(interactor, Ov_Value_List(old_value), own_window);
    else if (Is_True_Flag(old_value))
        Ov_Inter_Remove_From_Global_List(interactor);
    else if (!Is_False_Flag(old_value))
        Ov_Slot_Error("Illegal Ov_LAST_WINDOWS in Interactor", interactor, Ov_LAST_WINDOWS);

    if (value.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Inter_Add_To_Other_Windows(interactor, Ov_Value_List(value), own_window, main, depth, rank);
    } else if (Is_True_Flag(value)) {
        Ov_Inter_Add_To_Global_List(interactor, main, depth, rank);
    } else if (!Is_False_Flag(value)) {
        std::cerr << "** Orvane Error: Ov_MULTI_OWNERS slot of " << interactor
                  << " should contain true, false, 0, 1, or\n"
                  << "   a Ov_Value_List of objects, but it contains a value"
                  << " of type " << Ov_Type_Name_Of(value.Get_Tag()) << std::endl;
        Ov_Object_Abort(interactor, Ov_MULTI_OWNERS);
    }
    // Recorded last, once the old value has been undone, since the next evaluation reads this slot
    // to know which lists to clear.
    Ov_Set_Creating(interactor, Ov_LAST_WINDOWS, value);
}

// ALL_WINDOWS takes precedence, and MULTI_OWNERS is consulted only when it holds no valid value.
// Ov_Inter_Note_Want_Moves chooses in the same way, so the lists and the move counts follow the
// same slot. The result is a constant, as the formula matters only for what it does to the lists.
int Maintain_Multi_Owners(Ov_Object& self)
{
    Ov_Value value = self.Get(Ov_ALL_WINDOWS, Ov_LENIENT_READ);
    if (!value.Is_Valid())
        value = self.Get(Ov_MULTI_OWNERS, Ov_LENIENT_READ);
    Ov_Object owner = Ov_Lenient_Object(self, Ov_OWNER);
    Update_Multi_Owners(self, owner, value);
    return 1;
}

// Applies the count to every window shown on a screen: the visible instances of Ov_Window,
// at any depth of instancing, that have an owner.
void Count_Every_Window(const Ov_Object& prototype, bool add)
{
    // Counting sets a slot and tells a surface; neither adds or removes instances.
    for (const Ov_Object& instance : prototype.Get_Data()->Instances()) {
        if (!instance.Is_Valid())
            continue;
        if (instance.Get(Ov_VISIBLE, Ov_QUIET_READ).Is_Valid() && Ov_Quiet_Object(instance, Ov_OWNER).Is_Valid())
            Ov_Window_Count_Want_Moves(instance, add);
        // Goes on below an instance that is not shown itself, because instances made from it may
        // be shown. The prototype passed in is not counted, only what was made from it.
        Count_Every_Window(instance, add);
    }
}

}  // namespace

Ov_Formula maintain_inter_to_window_list_priority_formula(Maintain_Priority, "maintain_inter_to_window_list_priority");
Ov_Formula maintain_inter_to_window_list_rank_formula(Maintain_Rank, "maintain_inter_to_window_list_rank");
Ov_Formula maintain_inter_for_multi_owners_formula(Maintain_Multi_Owners, "maintain_inter_for_multi_owners");

// [SECTION] The lists

Ov_Priority_List* Ov_Inter_Global_List()
{
    return global_list;
}

void Ov_Make_Inter_Global_List()
{
    // Releasing first lets this be called again without leaking the earlier list; the new one
    // starts empty.
    Ov_Release_Inter_Global_List();
    global_list = new Ov_Priority_List;
}

void Ov_Release_Inter_Global_List()
{
    // The global pointer is cleared before the list is emptied, so code that asks for the list
    // meanwhile gets null and not a list being taken apart.
    Ov_Priority_List* list = std::exchange(global_list, nullptr);
    if (list) {
        list->Make_Empty();
        list->Drop_Reference();
    }
}

Ov_Priority_List* Ov_Window_Inter_List(const Ov_Object& window)
{
    const Ov_Value& value = window.Get(Ov_INTER_LIST, Ov_QUIET_READ);
    return value.Is_Valid() ? Ov_Priority_List::From_Value(value) : nullptr;
}

void Ov_Release_Window_Inter_List(const Ov_Object& window)
{
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    if (!list)
        return;
    // The slot is cleared first for the same reason: nothing can find the list through its window
    // while it is emptied and let go.
    Ov_Set_Creating(window, Ov_INTER_LIST, 0);
    list->Make_Empty();
    list->Drop_Reference();
}

// [SECTION] Adding and removing

void Ov_Inter_Add_To_Window(const Ov_Object& interactor, const Ov_Object& window, float main, std::int32_t second,
                            std::int32_t third, bool remove_first, bool multi)
{
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    // With remove_first an interactor that is already in this list is taken out, so the add below
    // gives it one entry at the new priority. A window gets its list with its first interactor,
    // and then there is nothing to remove.
    if (list && remove_first) {
        list->Remove(interactor);
    } else if (!list) {
        list = new Ov_Priority_List;
        Ov_Set_Creating(window, Ov_INTER_LIST, list->To_Value());
    }
    if (Trace_Priorities())
        std::cout << "Adding inter " << interactor << " to window " << window << " at priority (" << main << ","
                  << second << "," << third << ") multi= " << multi << std::endl;
    list->Add(interactor, main, second, third);
    if (multi)
        Want_Multi_Window(window);
}

void Ov_Inter_Remove_From_Window(const Ov_Object& interactor, const Ov_Object& window)
{
    if (!window.Is_Valid())
        return;
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    if (!list)
        return;
    if (Trace_Priorities())
        std::cout << "Removing inter " << interactor << " from window " << window << std::endl;
    list->Remove(interactor);
}

void Ov_Inter_Add_To_Global_List(const Ov_Object& interactor, float main, std::int32_t second, std::int32_t third)
{
    if (Trace_Priorities())
        std::cout << "Adding inter " << interactor << " to global list for Ov_MULTI_OWNERS=true at priority (" << main
                  << "," << second << "," << third << ")" << std::endl;
    if (global_list)
        global_list->Add(interactor, main, second, third);
}

void Ov_Inter_Remove_From_Global_List(const Ov_Object& interactor)
{
    if (Trace_Priorities())
        std::cout << "Removing inter " << interactor << " from global list for Ov_MULTI_OWNERS=true" << std::endl;
    if (global_list)
        global_list->Remove(interactor);
}

void Ov_Inter_Add_To_Other_Windows(const Ov_Object& interactor, const Ov_Value_List& objects,
                                   const Ov_Object& own_window, float main, std::int32_t second, std::int32_t third)
{
    // A copy of the handle walks the list with a current item of its own.
    Ov_Value_List walked = objects;
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        Ov_Object object = Ov_Object_In(walked.Get());
        if (!object.Is_Valid())
            return;
        Ov_Object window = Ov_Quiet_Object(object, Ov_WINDOW);
        // The interactor's own window is left out because Update_Window_List looks after the entry
        // there. When two listed objects share a window, the second pass removes the entry of the
        // first and adds it again, so the window's list holds it once.
        if (window.Is_Valid() && window != own_window)
            Ov_Inter_Add_To_Window(interactor, window, main, second, third, true, true);
    }
}

void Ov_Inter_Remove_From_Other_Windows(const Ov_Object& interactor, const Ov_Value_List& objects,
                                        const Ov_Object& own_window)
{
    Ov_Value_List walked = objects;
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        Ov_Object object = Ov_Object_In(walked.Get());
        if (!object.Is_Valid())
            continue;
        Ov_Object window = Ov_Quiet_Object(object, Ov_WINDOW);
        // The entry in the own window was not made by Ov_Inter_Add_To_Other_Windows, so it must
        // survive here.
        if (window != own_window)
            Ov_Inter_Remove_From_Window(interactor, window);
    }
}

void Ov_Inter_Attach_To_Window(const Ov_Object& interactor, const Ov_Object& window, bool add, bool want_moves)
{
    Ov_Object owner = Ov_Quiet_Object(interactor, Ov_OWNER);
    if (owner.Is_Valid()) {
        // The place is worked out afresh from PRIORITY and the owner's depth and rank, which is
        // why an interactor without an owner is not entered. Removing first keeps repeated calls
        // down to one entry.
        if (add)
            Ov_Inter_Add_To_Window(interactor, window, Ov_Inter_Float_Of(interactor.Get(Ov_PRIORITY, Ov_QUIET_READ)),
                                   Ov_Int_Or_Zero(owner.Get(Ov_OWNER_DEPTH, Ov_QUIET_READ)),
                                   Ov_Int_Or_Zero(owner.Get(Ov_RANK, Ov_QUIET_READ)), true, true);
        else
            Ov_Inter_Remove_From_Window(interactor, window);
    }
    Ov_Window_Count_Want_Moves(window, want_moves);
}

// [SECTION] Mouse moves

void Ov_Window_Count_Want_Moves(const Ov_Object& window, bool add)
{
    if (!window.Is_Valid())
        return;
    int old_count = Ov_Int_Or_Zero(window.Get(Ov_WINDOW_WANT_MOVE_CNT, Ov_QUIET_READ));
    // The count does not drop below 0 through a removal: 2 becomes 1, 1 becomes 0, and 0 stays 0.
    int count = add ? old_count + 1 : old_count > 0 ? old_count - 1 : old_count;
    Ov_Set_Creating(window, Ov_WINDOW_WANT_MOVE_CNT, count);
    // A removal reaches the surface only when nobody is left who wants moves. From 2 to 1 the
    // surface is not told, since another request still stands; from 1 to 0 its move events are
    // switched off. Each addition switches them on, which also covers a surface that came after
    // the first request.
    if (add || old_count <= 1)
        if (Ov_Drawonable* surface = Ov_Window_Surface_Of(window))
            surface->Set_Want_Move_Events(add);
}

void Ov_Inter_Note_Want_Moves(const Ov_Object& interactor, bool add)
{
    Ov_Object owner = Ov_Quiet_Object(interactor, Ov_OWNER);
    Ov_Object own_window = owner.Is_Valid() ? Ov_Quiet_Object(owner, Ov_WINDOW) : Ov_Object();
    if (own_window.Is_Valid())
        Ov_Window_Count_Want_Moves(own_window, add);
    Ov_Value multi = interactor.Get(Ov_ALL_WINDOWS, Ov_QUIET_READ);
    if (!multi.Is_Valid())
        multi = interactor.Get(Ov_MULTI_OWNERS, Ov_QUIET_READ);
    if (Is_True_Flag(multi)) {
        // Count_Every_Window follows the prototype's data pointer without a test, so Ov_Window
        // must exist by then. The own window, already counted above, is counted again here if it
        // is shown; adding and removing both do so.
        if (Ov_Window.Is_Valid())
            Count_Every_Window(Ov_Window, add);
    } else if (multi.Get_Tag() == Ov_VALUE_LIST_TAG && own_window.Is_Valid()) {
        Ov_Value_List objects(multi);
        for (objects.Start(); !objects.Past_Last(); objects.Next()) {
            Ov_Object object = Ov_Object_In(objects.Get());
            Ov_Object window = object.Is_Valid() ? Ov_Quiet_Object(object, Ov_WINDOW) : Ov_Object();
            // Two listed objects in the same window count it twice. Counting out walks the list in
            // the same way, so the numbers balance when the list and the objects' windows are the
            // same at both calls.
            if (window.Is_Valid() && window != own_window)
                Ov_Window_Count_Want_Moves(window, add);
        }
    }
}
