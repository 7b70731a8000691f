#pragma once

// Internal to the interactors: what the state methods, DO methods and commands of the two
// text-editing interactors share.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Input_Char.h"

// The interactor's FEEDBACK_OBJECT when it holds a valid object, else the null object. With
// one, the cursor lives in the interactor's CURSOR_INDEX and the feedback shows it; the text
// object itself never shows a cursor.
Ov_Object Ov_Text_Feedback_Of(const Ov_Object& interactor);

// The string a slot value holds, with no string read as "": a TEXT may hold the empty
// string handle, which is shown and edited as the empty text.
Ov_String Ov_Text_String_In(const Ov_Value& value);

// Prepares a start: the feedback shown with the cursor at 0, the text's TEXT checked (a value
// that is no string ends the program) and the cursor placed at the point, and the old text
// kept in OLD_VALUE of the interactor and of the command (the empty value when the start
// object is the interactor itself: a creation, with no text yet).
void Ov_Text_Start_Setup(const Ov_Object& interactor, const Ov_Object& command, const Ov_Object& text, int x,
                         int y);
// Puts the cursor at the character boundary nearest the window point: into the
// interactor's CURSOR_INDEX with a feedback object, else into the text (which also turns
// pending delete off).
void Ov_Text_Place_Cursor_At(const Ov_Object& interactor, const Ov_Object& feedback, const Ov_Object& text, int x,
                             int y);
// Whether the text's TEXT differs from the interactor's OLD_VALUE (no string reads as "").
bool Ov_Text_Changed(const Ov_Object& interactor, const Ov_Object& text);

// The command maker a stopping text interactor gives the DO chain: its IMPLEMENTATION_COMMAND
// filled with the edit (object, old and new text) or, after a creation, with the object
// created and the model for repeats.
Ov_Object Ov_Text_Make_Internal_Command(const Ov_Object& interactor, const Ov_Object& object_modified,
                                        const Ov_Inter_Location& location);

// The location of a creation start at (x, y) in the window: INTERIM_VALUE's location (made
// private, changed in place) or a new one stored there, set to the point in the
// interactor's owner's coordinates (the window's without an owner), gridded, not growing.
// (x, y) become the point used.
Ov_Inter_Location Ov_Text_Creation_Location(const Ov_Object& interactor, const Ov_Object& window, int& x, int& y);
