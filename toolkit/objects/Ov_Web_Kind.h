#pragma once

// Webs: constraints that keep several slots, of one or several objects, consistent in
// both directions. A web watches input slots and keeps output slots in step with them (a
// slot may be both); it receives each changed input with the value it had before the
// change, and may set several outputs at once. A line keeps its end points and its
// bounding box in step this way.
//
// A kind of web is three procedures:
//   create test  (slot) -> bool: true for the slot that carries the web. Instancing and
//                copying an object re-create the web only for that slot; taking the web
//                off that slot takes the whole web down.
//   initialize   (demanded slot, setup): called once per web, the first time one of its
//                outputs is read; declares the inputs and outputs (Ov_Web_Setup) and may
//                set outputs.
//   validate     (changes): called when an output is read after inputs changed; walks the
//                changes, oldest first, each with its slot's value before the change, and
//                sets outputs.
// While initialize and validate run, reads of slots make them inputs and sets of slots
// make them outputs; a set of the slot being read is its value.
//
// Declaring and using one:
//
//     bool line_web_carrier(Ov_Slot slot) { return slot.Get_Key() == LINE_WEB; }
//     void line_web_initialize(Ov_Slot demanded, Ov_Web_Setup setup) { ... }
//     void line_web_validate(Ov_Web_Change_Iterator changes)
//     {
//         for (changes.Start(); !changes.Past_Last(); changes.Next()) ...changes.Get_Slot()...
//     }
//     const Ov_Web_Kind line_web(line_web_carrier, line_web_initialize, line_web_validate);
//     ...
//     line_prototype.Set(LINE_WEB, line_web.To_Constraint());

#include <cstdint>

#include "objects/Ov_Slot.h"
#include "objects/Ov_Slot_Key.h"

class Ov_Constraint;
class Ov_Object;
class Ov_Value;
class Web_Constraint;
struct Ov_Web_Input_Port;

// The handle given to initialize: declares the web's ports.
class Ov_Web_Setup {
public:
    explicit Ov_Web_Setup(Web_Constraint* web) : web(web) {}

    // Makes the object's slot (local to it) an input of the web.
    void Add_Input(Ov_Object object, Ov_Slot_Key key) const;
    // Makes the object's slot (local to it) an output of the web.
    void Add_Output(Ov_Object object, Ov_Slot_Key key) const;

private:
    Web_Constraint* web;
};

// The handle given to validate: the queued changes, oldest first, and a current one.
class Ov_Web_Change_Iterator {
public:
    explicit Ov_Web_Change_Iterator(const Web_Constraint* web) : web(web) {}

    void Start();                 // the oldest change
    void End();                   // the newest change
    void Next();                  // the next newer change; from none, the oldest
    void Prev();                  // the next older change; from none, the newest
    bool Past_Last() const { return current == nullptr; }   // no current change
    bool Past_First() const { return current == nullptr; }  // no current change
    std::uint16_t Length() const;                            // the number of queued changes
    // The changed slot; an empty handle without a current change.
    Ov_Slot Get_Slot() const;
    // The slot's value before the change; Ov_No_Value without a current change or for a
    // change announced without values (made in place).
    const Ov_Value& Get_Old_Value() const;

private:
    const Web_Constraint* web;
    Ov_Web_Input_Port* current = nullptr;
};

using Ov_Web_Create_Test = bool(Ov_Slot slot);
using Ov_Web_Initialize = void(Ov_Slot demanded, Ov_Web_Setup setup);
using Ov_Web_Validate = void(Ov_Web_Change_Iterator changes);

class Ov_Web_Kind {
public:
    // Stores the three procedures (initialize and validate may be null).
    constexpr Ov_Web_Kind(Ov_Web_Create_Test* create_test, Ov_Web_Initialize* initialize, Ov_Web_Validate* validate)
        : create_test(create_test), initialize(initialize), validate(validate)
    {
    }

    // A new web of this kind, uninitialized and without ports, to be set into the slot
    // that the create test accepts.
    Ov_Constraint* To_Constraint() const;

    Ov_Web_Create_Test* create_test;
    Ov_Web_Initialize* initialize;
    Ov_Web_Validate* validate;
};
