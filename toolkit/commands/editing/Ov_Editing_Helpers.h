#pragma once

// What the editing commands share: finding the selection widget a command works through,
// ordering the selected objects as they lie in their group, copying objects with an offset,
// putting removed objects back in their places and moving the clipboard's contents. An
// editing command names its widget in SELECTION_WIDGET (one widget, or a list with one per
// user); a command run by a widget or interactor without one uses the SELECTION_WIDGET of
// that runner (its SAVED_OLD_OWNER).

#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The selection widget the command works through: its SELECTION_WIDGET when that tests true,
// else that of its SAVED_OLD_OWNER, through Ov_Widget_For_Current_User; the null object when
// neither names one.
Ov_Object Ov_Get_Selection_Widget_For_Command(const Ov_Object& command);

// For a list of widgets, the first that is an object whose USER_ID equals the screen's
// LAST_USER_ID (the null object when none is); any other value is taken as the widget itself.
Ov_Object Ov_Widget_For_Current_User(const Ov_Value& value);

