#pragma once

// The ways into the inspector from anywhere in the program: three interactors on the screen
// that work in every window (by default F1 inspects the object under the mouse, F2 prints
// its name, F3 asks on the console for an object's name and inspects it), and the question
// every fatal object or slot error asks on the console before the program ends.

#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "platform_windows/Ov_Input_Char.h"

// The three interactors, prototypes of the instances on the screen (null objects until
// the module starts).
extern Ov_Object Inspector_Inter;
extern Ov_Object Show_Position_Inter;
extern Ov_Object Ask_Inspect_Inter;

// Their keys, "F1", "F2" and "F3" from the first start on.
extern Ov_Input_Char Ov_Inspector_Key;
extern Ov_Input_Char Ov_Show_Position_Key;
extern Ov_Input_Char Ov_Ask_Inspect_Key;

// Moves the three keys: inspect, show position, ask.
void Ov_Set_Inspector_Keys(const Ov_Input_Char& inspect, const Ov_Input_Char& show_position,
                           const Ov_Input_Char& ask);

// The commands of the three interactors.
extern const Ov_Object_Method inspect_object_at_point;
extern const Ov_Object_Method show_position_at_point;
extern const Ov_Object_Method ask_inspect;

// Asks on the console whether to enter the inspector on the object and slot of a fatal
// error; "y" opens it and runs the program on until Quit Application (saves then never
// replace a file), anything else, or no answer, returns to the abort.
void inspector_error_hook(const Ov_Object& object, Ov_Slot_Key key);

// Makes the three interactors (once), puts an instance of each on the screen and installs
// the error hook; the module's steps after its prototypes.
void Ov_Start_Inspector_Entry_Points();
// Takes them off again (the module's cleanup).
void Ov_Release_Inspector_Entry_Points();
