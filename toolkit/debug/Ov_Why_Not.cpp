/*
 * Collects evidence for why something did not happen, in two separate kinds of check. A slot or
 * method check puts two recording tracers in the tracer list; the hooks feed them events, the
 * events pile up as records, and explaining takes the tracers out and prints what happened to the
 * main slot, to the object's other slots and to the same slot of other objects. An interactor
 * check keeps a record per request, filled in by notes called through three hooks while checking
 * is on. Starting must come before explaining, and explaining ends the check.
 */
#include "debug/Ov_Why_Not.h"

#include <algorithm>
#include <iostream>
#include <unordered_map>
#include <unordered_set>

#include "debug/Ov_Debug_Reads_internal.h"
#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Inspector_Keys.h"
#include "debug/Ov_Tracer_List.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Why_Not.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Event.h"

namespace {

// Borrowed: the tracer list owns and deletes these, and the destructor takes a deleted one out of
// here.
std::vector<Ov_Why_Not_Tracer*> why_not_tracers;
std::vector<Ov_Why_Not_Record> why_not_records;
// Held by pointer, so a record handed out by Ov_Find_Inter_Why_Not stays in place when the vector
// grows.
std::vector<std::unique_ptr<Ov_Inter_Why_Not>> inter_records;
bool inter_checking = false;

void Remove_Why_Not_Tracers()
{
    // The list is emptied before anything is deleted, because each tracer's destructor erases
    // itself from why_not_tracers and would upset a loop over it. A tracer whose deletion waits
    // for a walk to end finds nothing to erase later.
    std::vector<Ov_Why_Not_Tracer*> doomed;
    doomed.swap(why_not_tracers);
    for (Ov_Why_Not_Tracer* tracer : doomed)
        Ov_Remove_Tracer(tracer);
}

void Clear_Why_Not_Records()
{
    why_not_records.clear();
}

// Replaces any slot or method check under way, records included. One tracer watches every slot of
// the object (key 0), the other the one slot on every object (no object), so near misses on either
// side are recorded.
void Start_Check(const Ov_Object& object, Ov_Slot_Key key, bool method_kind)
{
    Remove_Why_Not_Tracers();
    Clear_Why_Not_Records();
    for (Ov_Tracer* tracer : {new Ov_Why_Not_Tracer(object, 0, method_kind, object, key),
                              new Ov_Why_Not_Tracer(Ov_Object(), key, method_kind, object, key)}) {
        why_not_tracers.push_back(static_cast<Ov_Why_Not_Tracer*>(tracer));
        Ov_Add_Tracer(tracer);
    }
}

// Whether the object is one of the debugging tools' own (it lies in one of their windows):
// what happens to those is no answer to the question. Each object is asked once.
class Debugger_Objects {
public:
    bool Contains(const Ov_Object& object)
    {
        if (!object.Is_Valid())
            return false;
        // The entry is made with false and then corrected, so a second record of the same object
        // costs one lookup and no slot reads.
        auto [place, added] = known.try_emplace(object.Get_Data(), false);
        if (added) {
            Ov_Object window = Ov_Object_In(object.Get_Without_Error(Ov_WINDOW));
            place->second = Ov_Int_Or_Zero(object.Get_Without_Error(Ov_WINDOW_OF_DEBUGGER)) ||
                            (window.Is_Valid() && Ov_Int_Or_Zero(window.Get_Without_Error(Ov_WINDOW_OF_DEBUGGER)));
        }
        return place->second;
    }

private:
    std::unordered_map<Ov_Object_Data*, bool> known;
};

void Note_Inter_Hooks(bool on)
{
    Ov_Why_Not_Start_Hook = on ? Ov_Why_Not_Start_Note : nullptr;
    Ov_Why_Not_Stop_Hook = on ? Ov_Why_Not_Stop_Note : nullptr;
    Ov_Why_Not_Abort_Hook = on ? Ov_Why_Not_Abort_Note : nullptr;
}

Ov_Input_Char Character_Of(const Ov_Input_Event* event)
{
    return event ? event->input_char : Ov_Input_Char();
}

}  // namespace

// [SECTION] Slot and method checks

Ov_Why_Not_Tracer::Ov_Why_Not_Tracer(const Ov_Object& object, Ov_Slot_Key key, bool method_kind,
                                     const Ov_Object& main_object, Ov_Slot_Key main_key)
    : Ov_Tracer(object, key, Ov_Value(), false, method_kind), main_object(main_object), main_key(main_key)
{
}

Ov_Why_Not_Tracer::~Ov_Why_Not_Tracer()
{
    // A tracer the list deletes on its own (the list cleared) leaves the check's list too.
    auto place = std::find(why_not_tracers.begin(), why_not_tracers.end(), this);
    // Not being found is the normal case when Remove_Why_Not_Tracers ran, since it has already
    // emptied the list.
    if (place != why_not_tracers.end())
        why_not_tracers.erase(place);
}

void Ov_Why_Not_Tracer::Slot_Event(const Ov_Value& value, int, const Ov_Object& object, Ov_Slot_Key key)
{
    Record(value, object, key);
}

void Ov_Why_Not_Tracer::Method_Event(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value)
{
    Record(value, object, key);
}

void Ov_Why_Not_Tracer::Record(const Ov_Value& value, const Ov_Object& object, Ov_Slot_Key key)
{
    // A tracer made inactive stays in the list but records nothing.
    if (!(Flags() & Ov_TRACER_ACTIVE))
        return;
    // The watched slot of the main object matches both tracers of the check: the one
    // watching every object's slot leaves it to the one watching the main object.
    if (!Object().Get_Data() && object == main_object)
        return;
    why_not_records.push_back(Ov_Why_Not_Record{value, object, key});
}

const std::vector<Ov_Why_Not_Tracer*>& Ov_Why_Not_Tracer_List()
{
    return why_not_tracers;
}

const std::vector<Ov_Why_Not_Record>& Ov_Why_Not_Record_List()
{
    return why_not_records;
}

void Ov_Start_Why_Not_Slot(const Ov_Object& object, Ov_Slot_Key key)
{
    Start_Check(object, key, false);
}

void Ov_Start_Why_Not_Method(const Ov_Object& object, Ov_Slot_Key key)
{
    Start_Check(object, key, true);
}

// Drops the check without a report. Ov_Clear_Tracers calls this before it copies the tracer list,
// so that its copy holds no tracer already deleted here.
void Ov_Cancel_Why_Not_Slot()
{
    Clear_Why_Not_Records();
    Remove_Why_Not_Tracers();
}

void Ov_Explain_Why_Not()
{
    if (why_not_tracers.empty()) {
        std::cerr << "** Error: No tracers were started before explain.\n" << std::flush;
        return;
    }
    // The question is copied out first, because the removal below may delete the tracers that hold
    // it. Both tracers carry the same question, so the front one will do.
    Ov_Object main_object = why_not_tracers.front()->Main_Object();
    Ov_Slot_Key main_key = why_not_tracers.front()->Main_Key();
    bool methods = why_not_tracers.front()->Method_Kind();
    Remove_Why_Not_Tracers();
    const char* what = methods ? "call of method in slot " : "set of slot ";

    // Each other slot and each other object once, in the order first met.
    std::unordered_set<int> keys_met;
    Ov_Value_List other_keys = Ov_Value_List::New_Empty_List();
    std::unordered_set<Ov_Object_Data*> objects_met;
    Ov_Value_List other_objects = Ov_Value_List::New_Empty_List();
    Debugger_Objects debugger_objects;
    bool found = false;
    Ov_Value first_found;
    std::vector<Ov_Why_Not_Record> records;
    // Once swapped out, the records are gone from the shared list, and events set off by the reads
    // and printing below cannot alter the vector being walked.
    records.swap(why_not_records);
    for (const Ov_Why_Not_Record& record : records) {
        if (debugger_objects.Contains(record.object))
            continue;
        // For a question about slot 7 of A, a set of slot 9 of A counts as another key, a set of
        // slot 7 of B as another object, and a set of slot 7 of A as the event itself.
        if (record.object == main_object) {
            if (record.key != main_key) {
                if (keys_met.insert(int(record.key)).second)
                    other_keys.Add(Ov_Value(int(record.key)), true);
            } else if (!found) {
                found = true;
                first_found = record.value;
                std::cout << "\nDID find " << what << main_key << " of object " << main_object << " = ";
                Ov_Print_Shown_Value(std::cout, main_object, record.value);
                std::cout << '\n' << std::flush;
            } else if (!(record.value == first_found)) {
                // Later values are compared with the first one alone, not with each other: 5, 5,
                // 7, 7 gives one line for 5 and two for 7.
                std::cout << "and found " << what << main_key << " of object " << main_object << " = ";
                Ov_Print_Shown_Value(std::cout, main_object, record.value);
                std::cout << '\n' << std::flush;
            }
        } else if (record.key == main_key && record.object.Get_Data()) {
            if (objects_met.insert(record.object.Get_Data()).second)
                other_objects.Add(record.object.To_Wrapper(), true);
        }
    }
    if (!found)
        std::cout << "\nDidn't find " << what << main_key << " of object " << main_object << '\n' << std::flush;
    const char* opening = found ? "And " : "But ";
    if (other_keys.Length() == 0) {
        std::cout << "No other " << what << "in " << main_object << '\n' << std::flush;
    } else {
        std::cout << '\n'
                  << opening << (methods ? "did find calls of methods in these slots of " : "did set these slots of ")
                  << main_object << ": " << Ov_Value(other_keys.To_Wrapper()) << "\n\n"
                  << std::flush;
    }
    if (other_objects.Length() == 0) {
        std::cout << "No other " << what << main_key << " in other objects\n" << std::flush;
    } else {
        std::cout << opening << "did find " << what << main_key << " of these other objects: "
                  << Ov_Value(other_objects.To_Wrapper()) << '\n'
                  << std::flush;
    }
    if (other_keys.Length() == 0 && other_objects.Length() == 0)
        std::cout << "Nothing seemed to happen, so there is no information on why not\n" << std::flush;
}

// [SECTION] Interactor checks

const std::vector<std::unique_ptr<Ov_Inter_Why_Not>>& Ov_Inter_Why_Not_List()
{
    return inter_records;
}

bool Ov_Inter_Why_Not_Checking()
{
    return inter_checking;
}

// Requests add up: each start appends a record, whereas a new slot or method check replaces the
// earlier one.
void Ov_Start_Why_Not_Inter(const Ov_Object& interactor)
{
    auto record = std::make_unique<Ov_Inter_Why_Not>();
    record->interactor = interactor;
    inter_records.push_back(std::move(record));
    inter_checking = true;
    Note_Inter_Hooks(true);
    std::cout << "start checking why not on " << interactor << '\n' << std::flush;
}

Ov_Inter_Why_Not* Ov_Find_Inter_Why_Not(const Ov_Object& interactor)
{
    for (const auto& record : inter_records)
        if (record->interactor == interactor)
            return record.get();
    return nullptr;
}

void Ov_Explain_Why_Not_Inter()
{
    if (inter_records.empty())
        std::cout << "** Done check inter, but no inters being traced\n" << std::flush;
    for (const auto& record : inter_records)
        Ov_Print_Inter_Why_Not(*record);
    Ov_Clear_Inter_Why_Not();
}

void Ov_Clear_Inter_Why_Not()
{
    // This deletes the records, so pointers obtained from Ov_Find_Inter_Why_Not must not be used
    // afterwards.
    inter_records.clear();
    inter_checking = false;
    Note_Inter_Hooks(false);
}

void Ov_Print_Inter_Why_Not(const Ov_Inter_Why_Not& record)
{
    std::cout << "\n\n For inter " << record.interactor << " not_run_reason=" << record.not_run_reason
              << " number_times_run=" << record.number_times_run
              << " number_times_aborted=" << record.number_times_aborted
              << " number_times_stopped=" << record.number_times_stopped
              << " checked_on_event=" << record.checked_on_event << " event_window=" << record.event_window
              << " startev=" << record.startev << " start_obj=" << record.start_obj << " abortev=" << record.abortev
              << " stopev=" << record.stopev << " prev_inter=" << record.prev_inter << '\n'
              << std::flush;
}

void Ov_Why_Not_Start_Note(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
                           const Ov_Input_Event* event)
{
    // The flag is tested first to spare the search; an interactor nobody asked about gives null
    // and is passed over without output.
    Ov_Inter_Why_Not* record = inter_checking ? Ov_Find_Inter_Why_Not(interactor) : nullptr;
    if (!record)
        return;
    std::cout << "Trace start inter " << interactor << '\n' << std::flush;
    ++record->number_times_run;
    record->startev = Character_Of(event);
    record->event_window = window;
    record->start_obj = object;
}

void Ov_Why_Not_Abort_Note(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Event* event)
{
    Ov_Inter_Why_Not* record = inter_checking ? Ov_Find_Inter_Why_Not(interactor) : nullptr;
    if (!record)
        return;
    std::cout << "Trace start abort " << interactor << '\n' << std::flush;
    ++record->number_times_aborted;
    // An abort can come without an event: it is counted, but the character and window noted before
    // are kept, unlike a start or stop, which then stores a blank character.
    if (event) {
        record->abortev = event->input_char;
        record->event_window = window;
    }
}

void Ov_Why_Not_Stop_Note(const Ov_Object& interactor, const Ov_Object&, const Ov_Object& window,
                          const Ov_Input_Event* event)
{
    // The object passed at the stop is not stored; start_obj keeps the one from the latest start.
    Ov_Inter_Why_Not* record = inter_checking ? Ov_Find_Inter_Why_Not(interactor) : nullptr;
    if (!record)
        return;
    std::cout << "Trace stop inter " << interactor << '\n' << std::flush;
    ++record->number_times_stopped;
    record->stopev = Character_Of(event);
    record->event_window = window;
}
