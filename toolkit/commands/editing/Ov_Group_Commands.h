#pragma once

// Group_Objects_Command ("Group") puts the selected objects into a new group, an instance of
// the command's ITEM_PROTOTYPE marked ~CREATED_GROUP~, that takes their place in the
// stacking order; Ungroup_Objects_Command ("Ungroup") dissolves selected groups made that
// way, their parts taking each group's place. Parts of a group have coordinates relative to
// it: moving parts in subtracts its LEFT and TOP, moving them out adds them back.
//
// After a run, Group: OBJECT_MODIFIED the grouped objects, VALUE the new group,
// ~OBJECT_MODIFIED_PLACES~ the part that followed each object. Ungroup: OBJECT_MODIFIED the
// groups, VALUE all their parts, group by group, ~OBJECT_MODIFIED_PLACES~ the part that
// followed each group; each dissolved group keeps its parts in its own
// ~OBJECT_MODIFIED_PLACES~. Both: SAVED_OLD_OBJECT_OWNER the enclosing group,
// HAS_BEEN_UNDONE false, toggled by undo and redo.

#include "commands/undo/Ov_Command_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Value.h"
#include "objects/Ov_Value_List.h"

// Moves the objects out of `from` and, when `to` is valid, into it, each just below the
// reference when that is valid, else on top; objects placed below one reference keep their
// order.
void Ov_Move_Parts_Between_Groups(const Ov_Value_List& objects, const Ov_Object& from, const Ov_Object& to,
                                  const Ov_Object& reference);
// Sizes the group to the objects' bounding box and moves them into it, on top of each other
// in their order; `places` gets the part that followed each in the enclosing group. Gives
// the part that followed the last (frontmost) object.
Ov_Object Ov_Make_Group_Of(const Ov_Object& group, const Ov_Value_List& objects, Ov_Value_List& places,
                           const Ov_Object& enclosing);
// Groups the objects into a new group standing where the frontmost of them stood, and
// selects it.
void Ov_Group_Objects(const Ov_Object& command, const Ov_Object& widget, const Ov_Value_List& objects,
                      const Ov_Object& enclosing);
void Ov_Group_Undo_Redo(const Ov_Object& command, bool selective);
// Dissolves the groups, their parts taking their places, and selects the parts.
void Ov_Ungroup_Objects(const Ov_Object& command, const Ov_Object& widget, const Ov_Value_List& groups,
                        const Ov_Object& enclosing);
void Ov_Regroup_Parts(const Ov_Value_List& groups, const Ov_Object& enclosing, bool undo, bool selective);
void Ov_Ungroup_Undo_Redo(const Ov_Object& command, bool selective);
// False for an invalid group; else whether the objects are all still there (shown) and,
// for every one, whether its owner is the group differs from `negate`.
bool Ov_Objects_Owned_By(const Ov_Value& objects, const Ov_Object& group, bool negate);

extern const Ov_Object_Method group_objects;
extern const Ov_Object_Method group_objects_undo;
extern const Ov_Object_Method group_objects_sel_undo;
extern const Ov_Object_Method group_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method group_objects_sel_repeat_new;
// The objects are plain parts of the enclosing group again.
extern const Ov_Selective_Allowed_Method group_selective_repeat_allowed;
// Not undone already, and the objects are still the parts of the group Group made.
extern const Ov_Selective_Allowed_Method group_selective_undo_allowed;

extern const Ov_Object_Method ungroup_objects;
extern const Ov_Object_Method ungroup_objects_undo;
extern const Ov_Object_Method ungroup_objects_sel_undo;
extern const Ov_Object_Method ungroup_objects_sel_repeat;
extern const Ov_Selective_Repeat_New_Method ungroup_objects_sel_repeat_new;
// "ungroup_active", the ACTIVE of Ungroup: something is selected and every selected object
// is a group Group made (~CREATED_GROUP~ true) that lets the command work on it.
extern Ov_Formula ungroup_active;
// The same test of a new selection.
extern const Ov_Selective_New_Allowed_Method ungroup_selective_repeat_new_allowed;
// Not undone already, and the freed parts are still plain parts of the enclosing group.
extern const Ov_Selective_Allowed_Method ungroup_selective_undo_allowed;
// None of the freed parts is a plain part of the enclosing group.
extern const Ov_Selective_Allowed_Method ungroup_selective_repeat_allowed;
