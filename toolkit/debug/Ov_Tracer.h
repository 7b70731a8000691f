#pragma once

// Ov_Tracer: one request to watch the object system, kept in the program's tracer list
// (Ov_Tracer_List.h) and offered every slot, object or method-read event that matches it.
// A printing tracer reports the event on the error stream; a keep-old-values tracer quietly
// records the slot's previous values for the inspector; either may break into an attached
// debugger. Subclasses (checks that wait for an event) override the events.

#include <cstdint>

#include "objects/Ov_Object.h"
#include "objects/Ov_Slot_Key.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Flag bits of a tracer.
inline constexpr std::uint16_t Ov_TRACER_ACTIVE = 0x1;      // reports or records
inline constexpr std::uint16_t Ov_TRACER_OLD_VALUES = 0x2;  // keeps old values
inline constexpr std::uint16_t Ov_TRACER_BREAK = 0x4;       // breaks into the debugger

// What an event is matched with: the event's object, key (or object-hook code) and value,
// and the kind of event.
struct Ov_Trace_Probe {
    Ov_Object object;
    Ov_Slot_Key key;
    Ov_Value value;
    bool object_kind = false;
    bool method_kind = false;
};

class Ov_Tracer {
public:
    // A new request: active (and keeping old values when asked), its last value `value`
    // when it keeps old values (else 0), no old values and no display text.
    Ov_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, bool object_kind = false,
              bool method_kind = false, bool keep_old_values = false);
    virtual ~Ov_Tracer() = default;
    Ov_Tracer(const Ov_Tracer&) = delete;
    Ov_Tracer& operator=(const Ov_Tracer&) = delete;

    // A slot of `object` under `key` took `value` for the reason code.
    virtual void Slot_Event(const Ov_Value& value, int reason, const Ov_Object& object, Ov_Slot_Key key);
    // An object was made from another (code 5 instance, 6 copy) or is being destroyed (7).
    virtual void Object_Event(const Ov_Object& old_object, const Ov_Object& new_object, int code);
    // A method value was read from the slot.
    virtual void Method_Event(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value);

    // The same request: same object record, key, equal values, the same keeping of old
    // values and the same kinds. The flags do not count: a trace and a break on one slot
    // are the same request.
    bool Same_As(const Ov_Tracer& other) const;
    // Whether the event of the probe is one this tracer watches.
    bool Matches(const Ov_Trace_Probe& probe) const;
    // Whether a slot event of the record's slot under the key could be one this tracer
    // watches, judged without the value: false only when Matches would be false.
    bool Could_Watch_Slot_Event(const Ov_Object_Data* owner, Ov_Slot_Key event_key) const
    {
        return !object_kind && !method_kind && (!object.Get_Data() || object.Get_Data() == owner) &&
               (key == 0 || key == event_key);
    }

    const Ov_Object& Object() const { return object; }
    Ov_Slot_Key Key() const { return key; }
    const Ov_Value& Value() const { return value; }
    bool Object_Kind() const { return object_kind; }
    bool Method_Kind() const { return method_kind; }
    bool Keeps_Old_Values() const { return keep_old_values; }
    std::uint16_t Flags() const { return flags; }
    void Set_Flags(std::uint16_t new_flags) { flags = new_flags; }
    const Ov_Value_List& Old_Values() const { return old_values; }
    const Ov_Value& Last_Value() const { return last_value; }
    void Set_Last_Value(const Ov_Value& new_value) { last_value = new_value; }
    const Ov_Object& Display_Text() const { return display_text; }
    void Set_Display_Text(const Ov_Object& text) { display_text = text; }

    // Set while the tracer was taken out of the list during a walk: the walk passes it
    // over, and it is deleted when the outermost walk ends.
    bool Is_Removed() const { return removed; }
    void Mark_Removed() { removed = true; }

protected:
    // Shows the new value in the display text, remembers it and breaks when asked: what
    // every event of an active tracer ends with.
    void Finish_Slot_Event(const Ov_Value& new_value, const Ov_Object& event_object);
    // Hands control to an attached debugger when the break bit is set; without a debugger
    // says so and goes on.
    void Break_When_Asked() const;

private:
    Ov_Object object;
    Ov_Slot_Key key;
    Ov_Value value;
    bool object_kind;
    bool method_kind;
    bool keep_old_values;
    std::uint16_t flags;
    Ov_Value_List old_values;
    Ov_Value last_value;
    Ov_Object display_text;
    bool removed = false;
};

// Hands control to an attached debugger; without one, says so on the error stream.
void Ov_Break_Or_Say_So();

// The text of a slot-hook reason code, as the reports end their "Reason: " line.
const char* trace_reason_text(int reason);
