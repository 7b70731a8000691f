/*
 * Holds what one tracer watches and what it does when a matching event arrives. Matches picks the
 * events; Slot_Event, Object_Event and Method_Event then report or record them, and do nothing
 * while the active flag is off. Each of the three remembers a last value and finishes with
 * Break_When_Asked, so a break comes after the report has been written. For old values the order
 * matters: the last value is filed before Finish_Slot_Event replaces it.
 */
#include "debug/Ov_Tracer.h"

#include <iostream>
#include <sstream>
#include <string>

#include "debug/Ov_Debug_Secrets.h"
#include "debug/Ov_Inspector_Window.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"

namespace {

// Longest text a display text is given for a value.
constexpr std::size_t Display_Text_Limit = 250;

}  // namespace

// A tracer that keeps old values starts with the given value as its last one, so that its first
// event already has a previous value to file.
Ov_Tracer::Ov_Tracer(const Ov_Object& object, Ov_Slot_Key key, const Ov_Value& value, bool object_kind,
                     bool method_kind, bool keep_old_values)
    : object(object),
      key(key),
      value(value),
      object_kind(object_kind),
      method_kind(method_kind),
      keep_old_values(keep_old_values),
      flags(keep_old_values ? Ov_TRACER_ACTIVE | Ov_TRACER_OLD_VALUES : Ov_TRACER_ACTIVE),
      last_value(keep_old_values ? value : Ov_Value(0))
{
}

bool Ov_Tracer::Same_As(const Ov_Tracer& other) const
{
    return object == other.object && key == other.key && value == other.value &&
           keep_old_values == other.keep_old_values && object_kind == other.object_kind &&
           method_kind == other.method_kind;
}

// What the tracer leaves open matches anything: a null object, a key of 0 or an empty value. A
// tracer with only a key thus sees that slot in every object, while one with a value refuses a
// probe that carries none.
bool Ov_Tracer::Matches(const Ov_Trace_Probe& probe) const
{
    if (object_kind != probe.object_kind || method_kind != probe.method_kind)
        return false;
    if (object.Get_Data() && !(probe.object.Is_Valid() && probe.object == object))
        return false;
    if (key != 0 && probe.key != key)
        return false;
    if (value.Has_Value() && !(probe.value.Has_Value() && value == probe.value))
        return false;
    return true;
}

void Ov_Tracer::Slot_Event(const Ov_Value& new_value, int reason, const Ov_Object& event_object, Ov_Slot_Key)
{
    if (!(flags & Ov_TRACER_ACTIVE))
        return;
    // Chosen by keep_old_values, which is fixed at construction; changing the flags later does not
    // switch the branch. With a last value of 5, an event with 6 files 5, and a following 7 files
    // 6. After the first filing, a last value equal to the newest filed one or to the new value is
    // not filed again.
    if (keep_old_values) {
        if (!old_values.Is_Valid())
            old_values.Add(last_value, false);
        else if (!(last_value == old_values.Get_First()) && !(last_value == new_value))
            old_values.Add(last_value, false);
        display_old_values(display_text, old_values);
    } else {
        std::cerr << "%% Slot " << key << " in object " << object << " has been set to ";
        Ov_Print_Shown_Value(std::cerr, event_object, new_value);
        std::cerr << "\n   Reason: " << trace_reason_text(reason) << '\n' << std::flush;
    }
    Finish_Slot_Event(new_value, event_object);
}

void Ov_Tracer::Finish_Slot_Event(const Ov_Value& new_value, const Ov_Object& event_object)
{
    if (display_text.Is_Valid()) {
        std::ostringstream shown;
        Ov_Print_Shown_Value(shown, event_object, new_value);
        std::string text = shown.str();
        // A value that prints as 300 characters is cut to its first 250 here; the error stream and
        // last_value get it whole.
        if (text.size() > Display_Text_Limit)
            text.resize(Display_Text_Limit);
        display_text.Set(Ov_TEXT, text.c_str());
    }
    // Becomes the previous value that the next Slot_Event may file.
    last_value = new_value;
    Break_When_Asked();
}

void Ov_Tracer::Object_Event(const Ov_Object& old_object, const Ov_Object& new_object, int code)
{
    if (!(flags & Ov_TRACER_ACTIVE))
        return;
    if (code == Ov_HOOK_DESTROYING) {
        std::cerr << "%% Object " << old_object << " is about to be destroyed\n";
    } else {
        std::cerr << "%% Creating a new object " << new_object << " from old object " << old_object;
        if (code == Ov_HOOK_COPIED)
            std::cerr << " by Copy\n";
        else if (code == Ov_HOOK_CREATED)
            std::cerr << " by regular Create\n";
        else
            std::cerr << " by illegal reason " << code << '\n';
    }
    std::cerr << std::flush;
    // An object event carries no slot value, so nothing from an earlier event is left standing as
    // the last one.
    last_value = Ov_Value();
    Break_When_Asked();
}

void Ov_Tracer::Method_Event(const Ov_Object& event_object, Ov_Slot_Key event_key, const Ov_Value& method)
{
    if (!(flags & Ov_TRACER_ACTIVE))
        return;
    std::cerr << "%% Method in slot " << event_key << " in object " << event_object << " = " << method
              << " was accessed\n." << std::flush;
    // Remembered directly and not through Finish_Slot_Event: reading a method changes no value, so
    // the display text stays as it is.
    last_value = method;
    Break_When_Asked();
}

void Ov_Tracer::Break_When_Asked() const
{
    if (flags & Ov_TRACER_BREAK)
        Ov_Break_Or_Say_So();
}

void Ov_Break_Or_Say_So()
{
    if (Ov_Debugger_Is_Attached())
        Ov_Break_Into_Debugger();
    else
        std::cerr << "** Break requested, but no debugger is attached." << std::endl;
}

const char* trace_reason_text(int reason)
{
    switch (reason) {
    case 0:
        return "no reason specified.";
    case Ov_REASON_SET:
        return "the slot was set.";
    case Ov_REASON_CHANGED_IN_PLACE:
        return "the slot was changed.";
    case Ov_REASON_VALIDATED:
        return "a constraint was evaluated.";
    case Ov_REASON_DESTROYED:
        return "the slot was destroyed.";
    default:
        // The propagating bit is looked at only after the exact codes have failed, so a code that
        // combines it with other bits is still reported as inherited.
        return reason & Ov_REASON_PROPAGATING ? "the slot inherited a value." : "invalid reason.";
    }
}
