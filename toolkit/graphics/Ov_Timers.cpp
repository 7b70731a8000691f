#include "graphics/Ov_Timers.h"

#include <algorithm>
#include <iostream>
#include <list>

#include <windows.h>

#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Slot_Access_Context.h"

namespace {

// One registered timer. The times are on the timer clock, in milliseconds.
struct Ov_Timer_Entry {
    Ov_Object object;  // whose method is called (the entry holds a reference)
    Ov_Slot_Key method_key;
    bool once;
    std::uint32_t interval;
    std::int64_t next_fire;
    std::int64_t start;  // firings report the time elapsed since this
    // The Ov_Fire_Timers call that fired the entry last; a repeating timer of interval 0
    // stays due after firing and must wait for the next call.
    std::uint64_t fired_in_call = 0;
};

struct Ov_Timer_Service {
    // Ordered by next-fire time; entries due together keep the order they were put in.
    // A list, so that a firing entry moves to its new place without being copied.
    std::list<Ov_Timer_Entry> entries;
    int state = Ov_TIMERS_RUNNING;
    // The timer clock: the millisecond clock's readings laid on a line that does not wrap.
    // Due times on a circle compare only while they lie less than half of it apart, which a
    // timer of a long interval beside one that fell behind does not.
    std::int64_t clock = 0;
    std::uint32_t last_reading = 0;
    bool read = false;
    std::uint64_t calls = 0;
};

// Made on first use and never destroyed: timers still registered at exit keep their
// objects, and no object is released after the object system has gone.
Ov_Timer_Service& Service()
{
    static Ov_Timer_Service* service = new Ov_Timer_Service;
    return *service;
}

// Moves the timer clock on by the millisecond clock's step since its last reading (a step
// back too, as a test's manual clock may take), unless paused.
std::int64_t Read_Clock(Ov_Timer_Service& service)
{
    if (service.state == Ov_TIMERS_PAUSED)
        return service.clock;
    const std::uint32_t reading = timeGetTime();
    if (!service.read)
        service.clock = reading, service.read = true;
    else
        service.clock += static_cast<std::int32_t>(reading - service.last_reading);
    service.last_reading = reading;
    return service.clock;
}

// The millisecond clock's reading at a time of the timer clock.
std::uint32_t Reading_At(std::int64_t time)
{
    return static_cast<std::uint32_t>(time);
}

// Moves `entry` (already in the list, or in `from`) before the first entry due strictly
// later, so that it goes behind every entry due at the same time or earlier.
void Place_In_Order(std::list<Ov_Timer_Entry>& entries, std::list<Ov_Timer_Entry>& from,
                    std::list<Ov_Timer_Entry>::iterator entry)
{
    auto place = std::find_if(entries.begin(), entries.end(), [&](const Ov_Timer_Entry& other) {
        return other.next_fire > entry->next_fire;
    });
    entries.splice(place, from, entry);
}

std::list<Ov_Timer_Entry>::iterator Find_Entry(Ov_Timer_Service& service, const Ov_Object& object,
                                                Ov_Slot_Key method_key)
{
    return std::find_if(service.entries.begin(), service.entries.end(), [&](const Ov_Timer_Entry& entry) {
        return entry.object == object && entry.method_key == method_key;
    });
}

// The first entry that may still fire in this call: a repeating timer of interval 0 fires
// once per call, and behind it in the list may lie entries that are due as well.
std::list<Ov_Timer_Entry>::iterator Next_Candidate(Ov_Timer_Service& service, std::uint64_t call)
{
    return std::find_if(service.entries.begin(), service.entries.end(), [&](const Ov_Timer_Entry& entry) {
        return !(entry.interval == 0 && entry.fired_in_call == call);
    });
}

// Calls the timer method the object holds under the key. A slot that is missing or holds
// no method makes the firing a no-op; a method of another type ends the program.
void Call_Timer_Method(const Ov_Object& object, Ov_Slot_Key method_key, Ov_Time elapsed)
{
    const Ov_Value& stored = object.Get(method_key, Ov_GET_ERROR_VALUE | Ov_GET_ZERO);
    if (stored.Get_Tag() == Ov_NO_VALUE_TAG)
        return;
    Ov_Timer_Method method = stored;
    if (method.Is_Valid())
        method(object, elapsed);
}

}  // namespace

void Ov_Register_Timer(const Ov_Time& interval, const Ov_Object& object, Ov_Slot_Key method_key, bool once)
{
    Ov_Timer_Service& service = Service();
    const std::uint32_t milliseconds = interval.Get_Milliseconds();
    const std::int64_t now = Read_Clock(service);
    std::list<Ov_Timer_Entry> made;
    made.push_back(Ov_Timer_Entry{object, method_key, once, milliseconds, now + milliseconds, now});
    Place_In_Order(service.entries, made, made.begin());
}

void Ov_Stop_Timer(const Ov_Object& object, Ov_Slot_Key method_key)
{
    Ov_Timer_Service& service = Service();
    auto entry = Find_Entry(service, object, method_key);
    if (entry != service.entries.end())
        service.entries.erase(entry);
}

void Ov_Reset_Timer_Start(const Ov_Object& object, Ov_Slot_Key method_key)
{
    Ov_Timer_Service& service = Service();
    auto entry = Find_Entry(service, object, method_key);
    if (entry == service.entries.end()) {
        std::cerr << "** Orvane_Error: " << "Ov_Reset_Timer_Start on " << object << " slot "
                  << static_cast<unsigned>(method_key) << " but hasn't been registered" << std::endl;
        Ov_Fatal_Error();
    }
    entry->start = Read_Clock(service);
}

void Ov_Set_Timer_State(int state)
{
    Ov_Timer_Service& service = Service();
    const std::int64_t before = Read_Clock(service);
    service.state = state;
    const std::int64_t after = Read_Clock(service);
    if (after == before)
        return;
    // Leaving a pause: the timers were frozen while the clock went on, so every one moves by
    // the time spent paused. Moving all by the same amount keeps their order.
    const std::int64_t paused = after - before;
    for (Ov_Timer_Entry& entry : service.entries) {
        entry.next_fire += paused;
        entry.start += paused;
    }
}

int Ov_Get_Timer_State()
{
    return Service().state;
}

Ov_Time Ov_Fire_Timers()
{
    return Ov_Time(Ov_Fire_Due_Timers());
}

std::uint32_t Ov_Fire_Due_Timers()
{
    Ov_Timer_Service& service = Service();
    if (service.state == Ov_TIMERS_PAUSED || service.entries.empty())
        return 0;
    // One reading for the whole call: a timer that fell behind catches up to it, and every
    // firing of the call reports its elapsed time against it.
    const std::int64_t now = Read_Clock(service);
    const std::uint64_t call = ++service.calls;
    bool fired = false;
    // The list is looked at afresh for each firing, and the entry is in its new place (or
    // gone) before its method runs: timer methods may register, stop and reset timers (their
    // own too) and change the state.
    for (;;) {
        auto entry = Next_Candidate(service, call);
        if (entry == service.entries.end() || now <= entry->next_fire)
            break;
        entry->next_fire += entry->interval;
        entry->fired_in_call = call;
        const Ov_Object object = entry->object;
        const Ov_Slot_Key method_key = entry->method_key;
        const std::int64_t start = entry->start;
        if (entry->once)
            service.entries.erase(entry);
        else
            Place_In_Order(service.entries, service.entries, entry);
        if (object.Is_Valid())
            Call_Timer_Method(object, method_key, Ov_Time(static_cast<std::uint32_t>(now - start)));
        fired = true;
    }
    if (fired && service.state == Ov_TIMERS_SINGLE_STEP)
        Ov_Set_Timer_State(Ov_TIMERS_PAUSED);
    // The earliest remaining entry; a timer of interval 0 that fired in this call lies in
    // the past, so the wait that follows does not sleep.
    return service.entries.empty() ? 0u : Reading_At(service.entries.front().next_fire);
}

Ov_Time Ov_Timer_Clock()
{
    return Ov_Time(Reading_At(Read_Clock(Service())));
}
