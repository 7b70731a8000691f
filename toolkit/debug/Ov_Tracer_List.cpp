#include "debug/Ov_Tracer_List.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "debug/Ov_Inspector_Window.h"
#include "debug/Ov_Tracer.h"
#include "debug/Ov_Why_Not.h"
#include "debug/Ov_Why_Not_Commands.h"
#include "objects/Ov_Object_Hooks.h"
#include "objects/Ov_Slot_Data.h"

namespace {

std::vector<Ov_Tracer*> tracers;
// Whether tracing is on (the module started): the hooks are then installed whenever
// something needs them.
bool tracing_on = false;
// Tracers removed while a walk was under way, deleted when the outermost walk ends.
std::vector<Ov_Tracer*> removed_during_walk;
int walk_depth = 0;

// Offers an event to every matching tracer of a copy of the list: the tracers may change
// the list meanwhile. Tracers removed during the walk are passed over, and deleted only
// when no walk can reach them any more.
template <typename Event>
void Walk_Matching(const Ov_Trace_Probe& probe, Event event)
{
    // Most events match no tracer: they cost a scan, and no copy of the list.
    if (std::none_of(tracers.begin(), tracers.end(), [&](Ov_Tracer* tracer) { return tracer->Matches(probe); }))
        return;
    std::vector<Ov_Tracer*> walked = tracers;
    ++walk_depth;
    for (Ov_Tracer* tracer : walked)
        if (!tracer->Is_Removed() && tracer->Matches(probe))
            event(*tracer);
    if (--walk_depth == 0) {
        std::vector<Ov_Tracer*> doomed;
        doomed.swap(removed_during_walk);
        for (Ov_Tracer* tracer : doomed)
            delete tracer;
    }
}

// A plain slot request as a tracer to compare with.
Ov_Tracer Slot_Request(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    return Ov_Tracer(object, key, value);
}

Ov_Tracer* First_Same_As(const Ov_Tracer& request)
{
    for (Ov_Tracer* tracer : tracers)
        if (tracer->Same_As(request))
            return tracer;
    return nullptr;
}

Ov_Tracer* Old_Value_Tracer(const Ov_Object& object, Ov_Slot_Key key)
{
    return First_Same_As(Ov_Tracer(object, key, Ov_Value(), false, false, true));
}

bool Clears_Instead(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    if (object.Is_Valid() || key != 0 || value.Has_Value())
        return false;
    Ov_Clear_Tracers();
    return true;
}

}  // namespace

const std::vector<Ov_Tracer*>& Ov_Tracers()
{
    return tracers;
}

Ov_Tracer* Ov_Add_Tracer(Ov_Tracer* tracer)
{
    tracers.push_back(tracer);
    Ov_Update_Trace_Hooks();
    return tracer;
}

void Ov_Remove_Tracer(Ov_Tracer* tracer)
{
    auto place = std::find(tracers.begin(), tracers.end(), tracer);
    if (place == tracers.end())
        return;
    tracers.erase(place);
    Ov_Update_Trace_Hooks();
    if (walk_depth > 0) {
        tracer->Mark_Removed();
        removed_during_walk.push_back(tracer);
    } else {
        delete tracer;
    }
}

Ov_Tracer* Ov_Add_Slot_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    if (Clears_Instead(object, key, value))
        return nullptr;
    return Ov_Add_Tracer(new Ov_Tracer(object, key, value));
}

Ov_Tracer* Ov_Add_Slot_Break(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Tracer* tracer = Ov_Add_Slot_Tracer(object, key, value);
    if (tracer)
        tracer->Set_Flags(Ov_TRACER_ACTIVE | Ov_TRACER_BREAK);
    return tracer;
}

Ov_Tracer* Ov_Add_Object_Tracer(const Ov_Object& object, int hook_code, bool break_too)
{
    auto* tracer = new Ov_Tracer(object, static_cast<std::uint16_t>(hook_code), Ov_Value(), true, false);
    if (break_too)
        tracer->Set_Flags(tracer->Flags() | Ov_TRACER_BREAK);
    return Ov_Add_Tracer(tracer);
}

Ov_Tracer* Ov_Add_Method_Tracer(const Ov_Object& object, Ov_Slot_Key key, bool break_too)
{
    auto* tracer = new Ov_Tracer(object, key, Ov_Value(), false, true);
    if (break_too)
        tracer->Set_Flags(tracer->Flags() | Ov_TRACER_BREAK);
    return Ov_Add_Tracer(tracer);
}

void Ov_Remove_Slot_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Ov_Tracer request = Slot_Request(object, key, value);
    std::vector<Ov_Tracer*> doomed;
    for (Ov_Tracer* tracer : tracers)
        if (tracer->Same_As(request))
            doomed.push_back(tracer);
    for (Ov_Tracer* tracer : doomed)
        Ov_Remove_Tracer(tracer);
}

void Ov_Start_Slot_Value_Tracing(const Ov_Object& object, Ov_Slot_Key key)
{
    if (!object.Is_Valid() || key == 0) {
        std::cerr << "** Ov_Start_Slot_Value_Tracing:\n"
                     "   You must specify both an object and a slot key to trace values.\n";
        return;
    }
    if (Ov_Tracer* existing = Old_Value_Tracer(object, key)) {
        existing->Set_Flags(existing->Flags() | Ov_TRACER_ACTIVE);
        return;
    }
    auto* tracer = new Ov_Tracer(object, key, Ov_Value(), false, false, true);
    tracer->Set_Last_Value(object.Get_Without_Error(key));
    Ov_Add_Tracer(tracer);
}

void Ov_Stop_Slot_Value_Tracing(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Tracer request(object, key, Ov_Value(), false, false, true);
    for (Ov_Tracer* tracer : tracers)
        if (tracer->Same_As(request))
            tracer->Set_Flags(tracer->Flags() & ~Ov_TRACER_ACTIVE);
}

Ov_Tracer* Ov_Find_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    return First_Same_As(Slot_Request(object, key, value));
}

std::uint16_t Ov_Slot_Trace_State(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& display_text)
{
    Ov_Tracer* tracer = Ov_Find_Tracer(object, key, Ov_Value());
    if (!tracer)
        return 0;
    tracer->Set_Display_Text(display_text);
    return tracer->Flags();
}

std::uint16_t Ov_Slot_Value_Tracing_State(const Ov_Object& object, Ov_Slot_Key key)
{
    Ov_Tracer* tracer = Old_Value_Tracer(object, key);
    return tracer ? tracer->Flags() : 0;
}

Ov_Value_List Ov_Slot_Old_Values(const Ov_Object& object, Ov_Slot_Key key, const Ov_Object& display_text)
{
    Ov_Tracer* tracer = Old_Value_Tracer(object, key);
    if (!tracer)
        return Ov_Value_List();
    tracer->Set_Display_Text(display_text);
    Ov_Value_List copy;
    copy.Append(tracer->Old_Values());
    return copy;
}

void Ov_Forget_Trace_Displays(const Ov_Object& object, const Ov_Object& group)
{
    for (Ov_Tracer* tracer : tracers) {
        const Ov_Object& text = tracer->Display_Text();
        if (!text.Get_Data())
            continue;
        bool in_group = group.Is_Valid() && text.Is_Valid() && text.Get_Owner() == group;
        if (tracer->Object() == object || in_group || !text.Is_Valid())
            tracer->Set_Display_Text(Ov_Object());
    }
}

void Ov_Clear_Tracers()
{
    // A slot or method why-not check lives in this list: it ends first, so that no later
    // explanation reads tracers that are gone.
    if (!Ov_Why_Not_Tracer_List().empty()) {
        Ov_Cancel_Why_Not_Slot();
        if (Ov_Waiting_Why_Not() == 1)
            Ov_Set_Waiting_Why_Not(0);
    }
    std::vector<Ov_Tracer*> doomed = tracers;
    for (Ov_Tracer* tracer : doomed)
        Ov_Remove_Tracer(tracer);
}

void trace_slot_hook(Ov_Slot slot, int reason)
{
    // A check waiting for one slot sees every set of the program: most match no tracer, and
    // are told apart from the record before a probe (handles of the object and the value)
    // is made.
    const Ov_Slot_Data* record = slot.Get_Data();
    if (!tracers.empty() && std::any_of(tracers.begin(), tracers.end(), [record](const Ov_Tracer* tracer) {
            return tracer->Could_Watch_Slot_Event(record->owner, record->key);
        })) {
        Ov_Trace_Probe probe{slot.Get_Owner(), slot.Get_Key(), slot.Get()};
        Walk_Matching(probe,
                      [&](Ov_Tracer& tracer) { tracer.Slot_Event(probe.value, reason, probe.object, probe.key); });
    }
    inspector_slot_changed(slot, reason);
}

void trace_object_hook(const Ov_Object& old_object, const Ov_Object& new_object, int code)
{
    if (tracers.empty())
        return;
    Ov_Trace_Probe probe{old_object, static_cast<std::uint16_t>(code), Ov_Value(), true, false};
    Walk_Matching(probe, [&](Ov_Tracer& tracer) { tracer.Object_Event(old_object, new_object, code); });
}

void trace_method_hook(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    if (tracers.empty())
        return;
    Ov_Trace_Probe probe{object, key, Ov_Value(), false, true};
    Walk_Matching(probe, [&](Ov_Tracer& tracer) { tracer.Method_Event(object, key, value); });
}

namespace {

// Puts the procedure in the hook when wanted and takes it out when not, leaving a hook
// that holds someone else's procedure alone.
template <typename Procedure>
void Set_Hook(Procedure*& hook, Procedure* procedure, bool wanted)
{
    if (wanted && !hook)
        hook = procedure;
    else if (!wanted && hook == procedure)
        hook = nullptr;
}

}  // namespace

namespace {

// The slot events the tracers could watch (Could_Watch_Slot_Event), as the slot hook's
// filter; none when an inspector window, which follows every change of the object it
// shows, or a tracer of every slot of every object needs them all, or they are too many.
Ov_Slot_Hook_Filter Watched_Slot_Events(bool any_window)
{
    if (any_window)
        return {};
    Ov_Slot_Hook_Filter filter(trace_slot_hook);
    for (const Ov_Tracer* tracer : tracers) {
        if (tracer->Object_Kind() || tracer->Method_Kind())
            continue;
        if (tracer->Key() != 0) {
            if (!filter.Watch_Key(tracer->Key()))
                return {};
        } else if (const Ov_Object_Data* object = tracer->Object().Get_Data()) {
            if (!filter.Watch_Object(object))
                return {};
        } else {
            return {};
        }
    }
    return filter;
}

}  // namespace

void Ov_Update_Trace_Hooks()
{
    bool any_tracer = !tracers.empty();
    bool any_window = Inspector_Window_List.Is_Valid();
    // Kept up to date even while tracing is off: a hook put back by hand finds the filter
    // of the tracers there are.
    Ov_Slot_Hook_Watched = Watched_Slot_Events(any_window);
    if (!tracing_on)
        return;
    Set_Hook(Ov_Slot_Hook, trace_slot_hook, any_tracer || any_window);
    Set_Hook(Ov_Object_Hook, trace_object_hook, any_tracer);
    Set_Hook(Ov_Method_Read_Hook, trace_method_hook, any_tracer);
}

void Ov_Install_Trace_Hooks()
{
    tracing_on = true;
    Ov_Update_Trace_Hooks();
}

void Ov_Remove_Trace_Hooks()
{
    tracing_on = false;
    Set_Hook(Ov_Slot_Hook, trace_slot_hook, false);
    Set_Hook(Ov_Object_Hook, trace_object_hook, false);
    Set_Hook(Ov_Method_Read_Hook, trace_method_hook, false);
}
