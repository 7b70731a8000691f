#pragma once

// What the editing commands share: finding the selection widget a command works through,
// ordering the selected objects as they lie in their group, copying objects with an offset,
// putting removed objects back in their places and moving the clipboard's contents. An
// editing command names its widget in SELECTION_WIDGET (one widget, or a list with one per
// user); a command run by a widget or interactor without one uses the SELECTION_WIDGET of
// that runner (its SAVED_OLD_OWNER).

#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// The selection widget the command works through: its SELECTION_WIDGET when that tests true,
// else that of its SAVED_OLD_OWNER, through Ov_Widget_For_Current_User; the null object when
// neither names one.
Ov_Object Ov_Get_Selection_Widget_For_Command(const Ov_Object& command);

// For a list of widgets, the first that is an object whose USER_ID equals the screen's
// LAST_USER_ID (the null object when none is); any other value is taken as the widget itself.
Ov_Object Ov_Widget_For_Current_User(const Ov_Value& value);

// "Ov_Active_If_Selection", the ACTIVE of the commands that work on the selection: false
// while the widget's VALUE is empty, else whether every selected object lets the command
// work on it (Ov_Command_Active_On_List_For). It follows the selection as it changes.
extern Ov_Formula Ov_Active_If_Selection;

// The selected objects in the order of the group's GRAPHICAL_PARTS, back to front. When the
// first part met holds selected objects inside it rather than being selected itself, the
// objects are sorted by that part's order instead (a selection inside a subgroup). Objects
// not found (not parts of the group at any depth, or no objects) are dropped, with the
// warning "** Orvane_Warning: Selected parts <list> not in group <group>" on the error stream.
Ov_Value_List Ov_Sort_Parts_By_Group_Order(const Ov_Value_List& selected, const Ov_Object& group);

// The widget's selection sorted by its group (its OPERATES_ON), and that group.
void Ov_Get_Selected_Objects_In_Order(const Ov_Object& widget, Ov_Value_List& objects, Ov_Object& group);

// The objects a command or its repeat works on: a new value that tests true stands for the
// selection (an object as a list of one, a list sorted by the widget's group; any other
// value ends the program with "** Orvane_Error: Specified new value for repeat is not object
// or list: " and the value); otherwise the widget's selection in order.
void Ov_Get_Objects_For_Command(const Ov_Object& widget, Ov_Value_List& objects, Ov_Object& group,
                                const Ov_Value& new_value);

// The part after the object in the group's GRAPHICAL_PARTS; the null object when it is the
// frontmost or no part of the group.
Ov_Object Ov_Next_Part_In_Group(const Ov_Object& object, const Ov_Object& group);

// Full copies of the objects (formulas and constraints included), in order, each moved by
// the offset in x and in y (both ends of a line, else LEFT and TOP), and re-expressed in the
// coordinates of the new owner when that is a valid object other than the object's own
// owner (an object without owner keeps its numbers). The copies belong to no group.
Ov_Value_List Ov_Copy_Objects_With_Offset(const Ov_Value_List& objects, const Ov_Object& new_owner, int offset);

// The command's clipboard: its CLIPBOARD when that holds an object, else Global_Clipboard.
Ov_Object Ov_Clipboard_Of(const Ov_Object& command);
// Puts copies of the objects (in the coordinates of the command's widget's group) into the
// command's clipboard, keeping what it held in the command's ~OLD_CLIPBOARD_OBJECTS~.
void Ov_Copy_To_Clipboard(const Ov_Object& command, const Ov_Value_List& objects);
// Gives the clipboard back what the command's ~OLD_CLIPBOARD_OBJECTS~ kept.
void Ov_Restore_Clipboard(const Ov_Object& command);

// Puts removed objects back where they were: each object (from the last to the first) is
// added to the group when `add` is set and it has no owner, then restacked just behind its
// place, the part that followed it, when that is a part of the same owner, else raised to
// the top. Lists of different lengths end the program with "** Lists not the same length
// in put_back".
void put_back(const Ov_Object& group, const Ov_Value_List& objects, const Ov_Value_List& places, bool add);

// Adds each object that has no owner to the group, in order, each on top.
void Ov_Add_Parts_To_Group(const Ov_Object& group, const Ov_Value_List& objects);
// Removes each object from the group.
void Ov_Remove_Parts_From_Group(const Ov_Object& group, const Ov_Value_List& objects);

// Moves each object by (dx, dy) through LEFT and TOP, kept in the 32-bit range, set so that
// an animation constraint on them takes the new place at once.
void Ov_Move_Objects_By(const Ov_Value_List& objects, int dx, int dy);
