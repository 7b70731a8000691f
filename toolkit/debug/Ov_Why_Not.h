#pragma once

// The "why not" checks: why a slot is not set, why the method in it is not called, why an
// interactor does not run. A slot or method check watches, from its start, every event on
// any slot of the object and on that slot of any other object, quietly recording them; on
// request it prints what did happen and ends. An interactor check counts the starts, aborts
// and stops the interactor dispatch notes for the interactor and prints them on request.
// Explanations go to the standard output.

#include <cstdint>
#include <memory>
#include <vector>

#include "debug/Ov_Tracer.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Input_Event;

// [SECTION] Slot and method checks

// A tracer of a check: records the events it matches instead of printing them. It lives in
// the tracer list and in Ov_Why_Not_Tracer_List at once.
class Ov_Why_Not_Tracer : public Ov_Tracer {
public:
    Ov_Why_Not_Tracer(const Ov_Object& object, Ov_Slot_Key key, bool method_kind, const Ov_Object& main_object,
                      Ov_Slot_Key main_key);
    ~Ov_Why_Not_Tracer() override;

    void Slot_Event(const Ov_Value& value, int reason, const Ov_Object& object, Ov_Slot_Key key) override;
    void Method_Event(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value) override;

    const Ov_Object& Main_Object() const { return main_object; }
    Ov_Slot_Key Main_Key() const { return main_key; }

private:
    // Appends the event's record while active, once per event.
    void Record(const Ov_Value& value, const Ov_Object& object, Ov_Slot_Key key);

    Ov_Object main_object;
    Ov_Slot_Key main_key;
};

// One recorded event: the slot's new value or the method read, the event's object and key.
struct Ov_Why_Not_Record {
    Ov_Value value;
    Ov_Object object;
    Ov_Slot_Key key;
};

// The tracers of the check under way (borrowed: the tracer list owns them), and its records.
const std::vector<Ov_Why_Not_Tracer*>& Ov_Why_Not_Tracer_List();
const std::vector<Ov_Why_Not_Record>& Ov_Why_Not_Record_List();

// Ends any earlier slot or method check, then watches every slot of the object and the
// slot of the key in every object: their sets / their method reads.
void Ov_Start_Why_Not_Slot(const Ov_Object& object, Ov_Slot_Key key);
void Ov_Start_Why_Not_Method(const Ov_Object& object, Ov_Slot_Key key);
// Prints what the check found and ends it (complains on the error stream when none runs).
void Ov_Explain_Why_Not();
// Ends the slot or method check without printing.
void Ov_Cancel_Why_Not_Slot();

// [SECTION] Interactor checks

struct Ov_Inter_Why_Not {
    Ov_Object interactor;
    std::int32_t not_run_reason = 0;
    std::int32_t number_times_run = 0;
    std::int32_t number_times_aborted = 0;
    std::int32_t number_times_stopped = 0;
    Ov_Input_Char checked_on_event;
    Ov_Object event_window;
    Ov_Input_Char startev;
    Ov_Object start_obj;
    Ov_Input_Char abortev;
    Ov_Input_Char stopev;
    Ov_Object prev_inter;
};

// The records of the interactor checks, in the order started.
const std::vector<std::unique_ptr<Ov_Inter_Why_Not>>& Ov_Inter_Why_Not_List();
// Whether interactor checking is on.
bool Ov_Inter_Why_Not_Checking();

// Starts a check of the interactor (a second start makes a second record) and says so.
void Ov_Start_Why_Not_Inter(const Ov_Object& interactor);
// The first record of the interactor, or null.
Ov_Inter_Why_Not* Ov_Find_Inter_Why_Not(const Ov_Object& interactor);
// Prints every record, then ends the interactor checks.
void Ov_Explain_Why_Not_Inter();
// Ends the interactor checks without printing.
void Ov_Clear_Inter_Why_Not();
// Writes the record's line.
void Ov_Print_Inter_Why_Not(const Ov_Inter_Why_Not& record);

// What the interactor dispatch notes while checking is on (installed in its hooks then;
// the dispatch calls them through Ov_Why_Not_Note and Ov_Why_Not_Note_Abort).
void Ov_Why_Not_Start_Note(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
                           const Ov_Input_Event* event);
void Ov_Why_Not_Abort_Note(const Ov_Object& interactor, const Ov_Object& window, const Ov_Input_Event* event);
void Ov_Why_Not_Stop_Note(const Ov_Object& interactor, const Ov_Object& object, const Ov_Object& window,
                          const Ov_Input_Event* event);
