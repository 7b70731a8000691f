#pragma once

// Evaluation_Environment: what every description computation receives. The behaviour engine
// makes one from the triggering event (the other two null); a Context makes one from its
// event, current object and target object.

#include "objects/Ov_Object.h"

struct Evaluation_Environment {
    Evaluation_Environment() = default;
    explicit Evaluation_Environment(const Ov_Object& event) : event(event) {}
    Evaluation_Environment(const Ov_Object& event, const Ov_Object& current_object, const Ov_Object& selected_item)
        : event(event), current_object(current_object), selected_item(selected_item)
    {
    }

    // Released last-first when the record goes: selected item, current object, event.
    Ov_Object event;           // the event whose behaviour runs
    Ov_Object current_object;  // the object an action's value is computed for, else null
    Ov_Object selected_item;   // the candidate a selection is testing, else null
};
