#include "interactors/Ov_Dispatch.h"

#include <cstdint>
#include <iostream>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_State_Machine.h"
#include "interactors/Ov_Modal_Wait.h"
#include "interactors/Ov_Start_Index_internal.h"
#include "interactors/Ov_Start_Place_internal.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

// An event of the local user (0) is the screen's user when the screen names one; the screen
// remembers the user of the last event.
void Record_User(Ov_Input_Event& event)
{
    if (!Ov_Screen.Is_Valid())
        return;
    if (event.user_id.Get_Tag() == Ov_INT_TAG && event.user_id.Payload_Int() == 0) {
        const Ov_Value& local_user = Ov_Screen.Get(Ov_USER_ID, Ov_QUIET_READ);
        if (local_user.Is_Valid())
            event.user_id = local_user;
    }
    Ov_Set_Creating(Ov_Screen, Ov_LAST_USER_ID, event.user_id);
}

// Who may still see an event that an interactor took: after a taker whose RUN_ALSO names
// an object or a list of objects, only those (restricted); after any other taker, the
// interactors of the taker's main priority whose own RUN_ALSO is set.
struct Walk_State {
    bool taken = false;
    float taker_main = 0;
    bool restricted = false;
    bool object_mode = false;
    Ov_Object allowed_object;
    bool list_mode = false;
    Ov_Value_List allowed_list;

    bool Allowed(const Ov_Object& interactor)
    {
        if (object_mode && interactor == allowed_object)
            return true;
        if (list_mode)
            for (allowed_list.Start(); !allowed_list.Past_Last(); allowed_list.Next())
                if (Ov_Object_In(allowed_list.Get()) == interactor)
                    return true;
        return false;
    }

    bool May_Run(const Ov_Object& interactor)
    {
        if (!taken || Allowed(interactor))
            return true;
        return !restricted && interactor.Get(Ov_RUN_ALSO, Ov_QUIET_READ).Is_Valid();
    }

    void Took(const Ov_Object& interactor, float main)
    {
        if (!interactor.Is_Valid()) {
            taken = true;
            taker_main = main;
            return;
        }
        const Ov_Value& run_also = interactor.Get(Ov_RUN_ALSO, Ov_QUIET_READ);
        if (!run_also.Is_Valid()) {
            taken = true;
        } else if (run_also.Get_Tag() == Ov_VALUE_LIST_TAG) {
            allowed_list = Ov_Value_List(run_also);
            list_mode = restricted = taken = true;
        } else if (run_also.Get_Tag() == Ov_OBJECT_TAG) {
            allowed_object = Ov_Object_In(run_also);
            object_mode = restricted = taken = true;
        } else {
            return;  // true or a number: as if the event had not been taken
        }
        taker_main = main;
    }
};

// Whether the interactor cannot start on the event: as its item remembers, or else as its
// slots say, which its item then remembers for the next events (and the window's start
// index classifies it by, when it is on the window's list). The item may be gone once slots
// were read (a read runs queued demons, which may take the interactor off its list): it is
// remembered only when its list lost no item since it was taken (`removals` then).
bool Cannot_Start(Ov_Start_Place::Answer remembered, const Ov_Object& interactor, const Ov_Input_Event& event,
                  const Ov_Object& window, Ov_Priority_List::Item* item, Ov_Priority_List* on_list,
                  std::uint32_t removals, Ov_Start_Index* index)
{
    if (remembered != Ov_Start_Place::Answer::Unknown)
        return remembered == Ov_Start_Place::Answer::Cannot_Start;
    bool cannot = Ov_Inter_Cannot_Start(interactor, event, window);
    if (on_list->Removals() != removals)
        return cannot;
    if (!item->start_place)
        item->start_place.reset(Ov_Start_Place::Take(interactor, window));
    else
        item->start_place->Retake(interactor, window);
    if (index)
        index->Classify(item);
    return cannot;
}

// Whether each interactor that the window's start index leaves out would be passed over
// unread: its record may answer (no demon waits, no formula is being evaluated, no
// interactor is traced), the index is of this window, and no interactor took the event
// (after that, every interactor is checked for RUN_ALSO, and the walk may end at a lower
// priority).
bool May_Leave_Out(const Ov_Start_Index* index, const Ov_Object& window, const Walk_State& walk)
{
    return index && !walk.taken && index->Window() == window.Get_Data() && Ov_Start_Place::Answers_Now() &&
           !Ov_Inter_Tracing_On();
}

// Offers the event to the interactors of the window's list and of the global list, the
// greater first. The interactors' state methods may change both lists while the walk goes
// on (a start or a stop moves an interactor, a dialog's dispatch walks the same lists), so
// the walk holds a reference on the window's list and walks each list with a cursor of its
// own, which a removal of the item it would visit next moves on. The window's cursor
// passes over the items its start index says the event cannot concern, which the walk
// would have passed over one by one; the index is asked again before each step, as the
// step before may have changed the list or what its items remember.
void Walk_Interactors(const Ov_Object& window, Ov_Input_Event& event)
{
    Ov_Priority_List* list = Ov_Window_Inter_List(window);
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_PRIORITIES))
        std::cout << (list ? "----Interactors for window " : "----NO Interactors for window ") << window
                  << std::endl;
    Ov_Priority_List::Cursor window_walk(list);
    Ov_Priority_List::Cursor global_walk(Ov_Inter_Global_List());
    Walk_State walk;
    Ov_Start_Place::Matched_Events matched;
    Ov_Priority_List* on_list = nullptr;
    Ov_Start_Index* index = list ? list->Start_Index(window.Get_Data()) : nullptr;
    for (;;) {
        if (May_Leave_Out(index, window, walk))
            window_walk.Skip_To(index->Next_To_Offer(window_walk.Peek(), event.x, event.y));
        Ov_Priority_List::Item* item = Ov_Priority_List::Next_Merged_Item(global_walk, window_walk, on_list);
        if (!item)
            break;
        if (!item->object.Is_Valid())
            continue;
        if (walk.taken && !walk.restricted && item->main < walk.taker_main)
            break;
        // Most interactors of a window cannot start on an event (another key, another
        // place): they are passed over before the user and state checks, told so by what
        // their item remembers of their slots, or else by a few of the slots themselves.
        // Nothing runs before the item is passed over, so it is read in place.
        Ov_Start_Place::Answer remembered = Ov_Start_Place::Answer::Unknown;
        if (item->start_place)
            remembered = item->start_place->Ask(item->object, event, window, matched);
        if (!walk.taken && remembered == Ov_Start_Place::Answer::Cannot_Start)
            continue;
        Ov_Object interactor = item->object;
        float main = item->main;
        std::uint32_t removals = on_list->Removals();
        Ov_Start_Index* classifying = on_list == list ? index : nullptr;
        if (!walk.May_Run(interactor) ||
            Cannot_Start(remembered, interactor, event, window, item, on_list, removals, classifying) ||
            !Ov_Inter_User_ID_Matches(interactor, event))
            continue;
        if (Ov_Inter_Run_State_Machine(interactor, &event, window))
            walk.Took(interactor, main);
    }
}

}  // namespace

void Ov_Dispatch_Window_Event(const Ov_Object& window, Ov_Input_Event& event)
{
    Record_User(event);
    if (Ov_Modal_Blocks_Window(window, event))
        return;
    if (Ov_Check_Deferred_Starts(event, window))
        return;
    if (Ov_Int_Or_Zero(window.Get(Ov_OBJECT_IN_PROGRESS, Ov_QUIET_READ)) & 2) {
        std::cerr << "** Processing events for window " << window << " but crashed last time, so skipping it.\n";
        return;
    }
    Ov_Set_Creating(window, Ov_OBJECT_IN_PROGRESS, 2);
    Walk_Interactors(window, event);
    if (window.Is_Valid())
        Ov_Set_Creating(window, Ov_OBJECT_IN_PROGRESS, 0);
}

bool Ov_Inter_User_ID_Matches(const Ov_Object& interactor, const Ov_Input_Event& event)
{
    const Ov_Value& user = interactor.Get(Ov_USER_ID, Ov_QUIET_READ);
    if (user == -2) {
        const Ov_Value& internal = interactor.Get(Ov_INTERNAL_USER_ID, Ov_GET_ERROR_VALUE | Ov_GET_NO_DEPENDENCY);
        if (!internal.Has_Value() || internal == event.user_id || internal == -2)
            return true;
        if (Ov_Inter_Trace_Object_On(interactor))
            std::cout << "User IDs don't match for one-at-a-time " << interactor << " internal_user_id " << internal
                      << " event " << event.user_id << std::endl;
        return false;
    }
    if (user == -1 || user == event.user_id)
        return true;
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "User IDs don't match for " << interactor << " user_id " << user << " event " << event.user_id
                  << std::endl;
    return false;
}
