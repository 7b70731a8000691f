#pragma once

// The method types of interactors: the procedures interactors, commands and undo handlers
// keep in their slots, each a method type with its tag registered under its own name. The
// undo handlers' Ov_Register_Command_Method is the command layer's.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Input_Char.h"

class Ov_Inter_Location;
class Ov_Input_Event;

// START_WHERE_TEST, RUNNING_WHERE_TEST: the object under the point (window coordinates) that
// the interactor, attached to `owner`, starts on or runs over; the null object for none.
OV_DECLARE_METHOD_TYPE(Ov_Where_Method,
                       Ov_Object(Ov_Object interactor, Ov_Object owner, Ov_Object window, int x, int y));
// START_WHEN, ABORT_WHEN, STOP_WHEN: whether the event character matches.
OV_DECLARE_METHOD_TYPE(Ov_Event_Method, bool(Ov_Object interactor, Ov_Object window, Ov_Input_Char character));
// GRID_METHOD: snaps the point (in the reference object's coordinates) into the outputs.
OV_DECLARE_METHOD_TYPE(Ov_Custom_Gridding_Method,
                       void(Ov_Object interactor, Ov_Object reference, int x, int y, int& out_x, int& out_y));
// CREATE_NEW_OBJECT_METHOD: a new object at the location, made from the object to copy.
OV_DECLARE_METHOD_TYPE(Ov_Create_New_Object_Method,
                       Ov_Object(Ov_Object interactor_or_command, const Ov_Inter_Location& location,
                                 Ov_Object to_copy));
// TEXT_EDIT_METHOD: applies one key to the text object.
OV_DECLARE_METHOD_TYPE(Ov_Text_Edit_Method, void(Ov_Object text, Ov_Input_Char character, Ov_Object interactor));
// A DO-family method given the mouse position and window of the event.
OV_DECLARE_METHOD_TYPE(Ov_Mouse_Event_Method,
                       void(Ov_Object command_or_interactor, int x, int y, Ov_Object window, Ov_Input_Char character));
// A DO-family method given the object modified and its location.
OV_DECLARE_METHOD_TYPE(Ov_Current_Location_Method,
                       void(Ov_Object command_or_interactor, Ov_Object object_modified,
                            const Ov_Inter_Location& location));
// TEXT_CHECK_LEGAL_METHOD: the code of the text object's check.
OV_DECLARE_METHOD_TYPE(Ov_Text_Check_Legal_Method, int(Ov_Object text, Ov_Object interactor));
// The seven state methods (~INTER_START_METHOD~ ...): one transition of the interactor with
// the object concerned (or the null object) and the event.
OV_DECLARE_METHOD_TYPE(Ov_Inter_Internal_Method,
                       void(Ov_Object interactor, Ov_Object object, Ov_Object window, Ov_Input_Event* event));

// Allocates the tags of the ten method types and of the two enumerations of interactors
// (Ov_Choice_How_Set, Ov_Move_Grow_Where_Attach) in the module's order; a tag asked for
// earlier keeps its number.
void Ov_Register_Interactor_Types();
