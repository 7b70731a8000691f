#pragma once

// The method types the editing commands add: how the property command reads a widget's
// value and reads and writes an object's, and how the file commands hand loaded items to the
// application and ask it for the items to save. Each is registered under its own name with a
// tag of the method class when the editing module starts; a slot holding a method of another
// type ends the program when it is read through the type.

#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// GET_WIDGET_VALUE_METHOD of a property command: the value to give the objects.
OV_DECLARE_METHOD_TYPE(Ov_Get_Widget_Property_Value_Method, void(Ov_Object command, Ov_Value& value));
// GET_OBJECT_VALUE_METHOD: the object's present value of the property.
OV_DECLARE_METHOD_TYPE(Ov_Get_Object_Property_Value_Method,
                       void(Ov_Object command, Ov_Object object, Ov_Value& value));
// SET_OBJECT_VALUE_METHOD: gives the object the value.
OV_DECLARE_METHOD_TYPE(Ov_Set_Object_Property_Value_Method,
                       void(Ov_Object command, Ov_Object object, Ov_Value value));
// HANDLE_OPEN_SAVE_METHOD of an Open command: receives the items read from the file.
OV_DECLARE_METHOD_TYPE(Ov_Handle_Loaded_Items_Method, void(Ov_Object command, Ov_Value_List items));
// HANDLE_OPEN_SAVE_METHOD of a Save or Save As command: the items to write.
OV_DECLARE_METHOD_TYPE(Ov_Items_To_Save_Method, Ov_Value_List(Ov_Object command));

// Allocates the tags of the five types above, in this order; a tag asked for earlier keeps
// its number.
void Ov_Register_Editing_Method_Types();
