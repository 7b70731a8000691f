// The deferred click and drag starts of the dispatch (Ov_Dispatch.h).

#include <cstdlib>
#include <iostream>

#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Dispatch.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor.h"
#include "interactors/Ov_Interactor_Lists.h"
#include "interactors/Ov_Interactor_Reads_internal.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Interactor_Why_Not.h"
#include "platform_windows/Ov_Input_Event.h"

// A pending start: the interactor, the window of the button-down and the object its start
// where-test found, the click or drag pattern that matched, and the button-down itself.
struct Ov_Deferred_Start_Entry {
    Ov_Object interactor;
    Ov_Object window;
    Ov_Object object_hit;
    Ov_Input_Char pattern;
    Ov_Input_Char down_character;
    std::int32_t x = 0;
    std::int32_t y = 0;
    Ov_Deferred_Start_Entry* next = nullptr;

    // Lets go of the three objects, the last first.
    ~Ov_Deferred_Start_Entry()
    {
        object_hit = Ov_Object();
        window = Ov_Object();
        interactor = Ov_Object();
    }
};

namespace {

constexpr int drag_threshold = 3;

// The pending starts, newest first.
constinit Ov_Deferred_Start_Entry* first_entry = nullptr;

// A scan of the list under way, and the entry it visits next. Starting an interactor calls
// out (its start method may open a dialog whose events settle, and delete, other pending
// starts), so every removal moves the scans that would visit the removed entry next on to
// the entry after it. Scans nest like the dispatches that make them.
struct Scan {
    Ov_Deferred_Start_Entry* next;
    Scan* outer;
};
constinit Scan* innermost_scan = nullptr;

class Scan_Guard {
public:
    explicit Scan_Guard(Scan& scan) : scan(scan)
    {
        scan.outer = innermost_scan;
        innermost_scan = &scan;
    }
    ~Scan_Guard() { innermost_scan = scan.outer; }
    Scan_Guard(const Scan_Guard&) = delete;
    Scan_Guard& operator=(const Scan_Guard&) = delete;

private:
    Scan& scan;
};

// Takes the entry out of the list; the caller deletes it.
void Unlink(Ov_Deferred_Start_Entry* entry)
{
    for (Scan* scan = innermost_scan; scan; scan = scan->outer)
        if (scan->next == entry)
            scan->next = entry->next;
    Ov_Deferred_Start_Entry** link = &first_entry;
    while (*link && *link != entry)
        link = &(*link)->next;
    if (*link)
        *link = entry->next;
    entry->next = nullptr;
}

bool Window_Crashed(const Ov_Object& window)
{
    return (Ov_Int_Or_Zero(window.Get(Ov_OBJECT_IN_PROGRESS, Ov_QUIET_READ)) & 2) != 0;
}

struct Decision {
    bool start = false;
    bool drop = false;
};

Decision Check(const Ov_Deferred_Start_Entry& entry, const Ov_Input_Event& event, const Ov_Object& event_window)
{
    bool traced = Ov_Inter_Trace_Object_On(entry.interactor);
    if (traced)
        std::cout << "Checking deferred start of " << entry.interactor;
    Decision decision;
    bool drag = entry.pattern.Button_State() == Ov_STATE_DRAG;
    const Ov_Input_Char& character = event.input_char;
    if (!entry.interactor.Is_Valid() || !entry.window.Is_Valid() || !entry.object_hit.Is_Valid()) {
        // Destroyed while its start was pending: nothing is left to start, or to start on.
        decision.drop = true;
    } else if (Window_Crashed(entry.window)) {
        std::cerr << "** Processing events for window " << entry.window
                  << " but crashed last time, so aborting deferred.\n";
        decision.drop = true;
    } else if (character.Button_State() == Ov_STATE_DOWN || character.Click_Count() == 0) {
        decision.drop = true;
    } else if (event_window != entry.window || std::abs(event.x - entry.x) >= drag_threshold ||
               std::abs(event.y - entry.y) >= drag_threshold) {
        (drag ? decision.start : decision.drop) = true;
    } else if (character.Button_State() == Ov_STATE_UP) {
        (drag ? decision.drop : decision.start) = true;
    }
    if (traced)
        std::cout << ". Returning abort " << decision.drop << " start " << decision.start << std::endl;
    return decision;
}

void Drop(Ov_Deferred_Start_Entry* entry)
{
    Ov_Window_Count_Want_Moves(entry->window, false);
    Unlink(entry);
    delete entry;
}

void Start(Ov_Deferred_Start_Entry* entry)
{
    Ov_Object interactor = entry->interactor;
    Ov_Object window = entry->window;
    Ov_Object hit = entry->object_hit;
    if (Ov_Inter_Trace_Kind_On(Ov_INTER_TRACE_SHORT))
        std::cout << "Deferred Starting " << interactor << std::endl;
    Ov_Inter_Check_Trace_Next(interactor);
    Ov_Input_Event event;
    event.input_char = entry->down_character;
    event.x = entry->x;
    event.y = entry->y;
    event.drawonable = Ov_Window_Surface_Of(window);
    event.time = 0;
    event.user_id = Ov_No_Value;
    Unlink(entry);
    delete entry;

    Ov_Set_Creating(window, Ov_OBJECT_IN_PROGRESS, 2);
    interactor.Set(Ov_WINDOW, window);
    interactor.Set(Ov_START_OBJECT, hit).Set(Ov_CURRENT_OBJECT, hit);
    interactor.Set(Ov_START_CHAR, Ov_Value(event.input_char));
    interactor.Set(Ov_FIRST_X, int(event.x)).Set(Ov_FIRST_Y, int(event.y));
    interactor.Set(Ov_INTERIM_X, int(event.x)).Set(Ov_INTERIM_Y, int(event.y));
    Ov_Why_Not_Note(Ov_Why_Not_Start_Hook, interactor, hit, window, &event);
    Ov_Inter_Call_State_Method(interactor, Ov_INTER_START_METHOD, hit, window, &event);
    if (window.Is_Valid()) {
        Ov_Window_Count_Want_Moves(window, false);
        Ov_Set_Creating(window, Ov_OBJECT_IN_PROGRESS, 0);
    }
}

}  // namespace

void Ov_Deferred_Add(const Ov_Object& interactor, const Ov_Input_Event& event, const Ov_Object& window,
                     const Ov_Object& object_hit, const Ov_Input_Char& pattern)
{
    auto* entry = new Ov_Deferred_Start_Entry{interactor, window,   object_hit, pattern,
                                              event.input_char, event.x, event.y, first_entry};
    first_entry = entry;
    if (Ov_Inter_Trace_Object_On(interactor))
        std::cout << "Adding " << interactor << " to deferred list" << std::endl;
    Ov_Window_Count_Want_Moves(window, true);
}

bool Ov_Check_Deferred_Starts(const Ov_Input_Event& event, const Ov_Object& window)
{
    if (!first_entry)
        return false;
    bool resolved = false;
    Scan scan{first_entry, nullptr};
    Scan_Guard guard(scan);
    while (Ov_Deferred_Start_Entry* entry = scan.next) {
        scan.next = entry->next;
        Decision decision = Check(*entry, event, window);
        if (decision.start)
            Start(entry);
        else if (decision.drop)
            Drop(entry);
        resolved = resolved || decision.start || decision.drop;
    }
    return resolved;
}

int Ov_Deferred_Start_Count()
{
    int count = 0;
    for (Ov_Deferred_Start_Entry* entry = first_entry; entry; entry = entry->next)
        ++count;
    return count;
}

void Ov_Clear_Deferred_Starts()
{
    while (first_entry)
        Drop(first_entry);
}
