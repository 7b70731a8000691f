#pragma once

// Ov_Text_Create_Interactor: a text interactor (Ov_Text_Interactor.h) that starts where
// there is no text. The press point, in the interactor's owner's coordinates and snapped to
// its grid (GRID_X, GRID_Y, GRID_ORIGIN_X, GRID_ORIGIN_Y, GRID_METHOD), becomes a location
// in INTERIM_VALUE; the application's CREATE_NEW_OBJECT_METHOD makes the new text there
// (a creation start without one makes nothing and is aborted), and the user types its
// contents at once. RETURN, or a press outside, keeps a non-empty text; an empty one is
// destroyed unless KEEP_EMPTY_TEXT is true, and so is the new text of an abort.
//
// Its command is a creation command (Ov_Create_Command_Undo.h): undo takes the text out of
// its owner and keeps it, redo puts it back, and repeats make another text from a copy of
// the first.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Key.h"

// KEEP_EMPTY_TEXT: a fixed key whose name is not registered (it prints as "[232]").
inline constexpr Ov_Slot_Key Ov_KEEP_EMPTY_TEXT{232};

// [SECTION] Where-tests

// The interactor itself, the sign of "no text here", when the point lies in the owner (every
// owner up to the window) and Ov_Inter_In_Text_Object_Or_Part finds no text; else null.
extern const Ov_Where_Method Ov_Inter_Not_In_Text_Object_Or_Part;
// The same with Ov_Inter_In_Text_Leaf.
extern const Ov_Where_Method Ov_Inter_Not_In_Text_Leaf;

// [SECTION] DO-family methods

// Makes the new text at the location (the start object must be the interactor itself, or the
// program ends) with the cursor at 0; aborts the interactor when nothing is made.
extern const Ov_Current_Location_Method Ov_Text_Create_Start_Do;
// Destroys the text being made.
extern const Ov_Object_Method Ov_Text_Create_Abort_Do;
// Aborts (destroying the text) when the text is empty and KEEP_EMPTY_TEXT is not true; else
// records it as Ov_Text_Do does.
extern const Ov_Object_Method Ov_Text_Create_Do;

// [SECTION] Command methods: the creation command's undo and repeats

extern const Ov_Object_Method Ov_Text_Create_Command_Undo;  // also redo
extern const Ov_Object_Method Ov_Text_Create_Command_Selective_Undo;
extern const Ov_Object_Method Ov_Text_Create_Command_Repeat_Same;
// Repeats from the kept model; the new selection is not used.
extern const Ov_Selective_Repeat_New_Method Ov_Text_Create_Command_Repeat_New;
