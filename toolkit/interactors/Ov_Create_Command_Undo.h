#pragma once

// What the object-creating interactors share: making the new object through the
// application's CREATE_NEW_OBJECT_METHOD, keeping a model of it for repeats, and the undo,
// redo and selective repeats of their creation commands.
//
// A creation command holds:
//   VALUE, OBJECT_MODIFIED   the object created;
//   START_OBJECT             a copy of it (the model repeats are made from), or nothing;
//   HAS_BEEN_UNDONE          true while the object is taken out of its owner by an undo;
//   SAVED_OLD_OBJECT_OWNER   the owner it was taken out of;
//   SAVED_OLD_OWNER          the interactor that made it (whose create method repeats use);
//   HOW_MANY_POINTS          how many points made the shape; a command without it (a text
//                            creation) counts as one point.
// Undo takes the object out of its owner and keeps it; redo (the same procedure again)
// puts it back into that owner. A repeat makes another object from the model.

#include "interactors/Ov_Inter_Location.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Value.h"

// The object the create method makes at the location from the model: the command's
// CREATE_NEW_OBJECT_METHOD when the command is valid and holds one, else the interactor's
// (both read without raising an error), called with (interactor, location, model). The
// null object without a method. With `install` a made object is put at the location (with
// the location's own growing flag).
Ov_Object Ov_New_Points_Create_Object(const Ov_Object& interactor, const Ov_Object& command,
                                      const Ov_Inter_Location& location, const Ov_Object& model, bool install);

// The model a creation keeps for its repeats: a copy of the object created, or the null
// object when nothing was created.
Ov_Object Ov_Creation_Model(const Ov_Object& created);

// The undo, redo and selective forms of a creation command, in one procedure:
//   undo             take the object out of its owner (not undone yet), or put it back (undone);
//   repeat (!undo)   make another object from the model (not undone yet), or put it back;
//   selective        only changes the trace line;
//   use_new          the repeat's model is the new object when it is valid (and becomes the
//                    command's START_OBJECT), and a valid new value is the location, which
//                    the made object is then put at.
// A repeat of a two-point shape at a zero-size location, by an interactor that beeps on
// abort, beeps, marks the command ~COMMAND_IS_ABORTING~ and makes nothing. An object put back
// by other means since it was taken out stays where it is. A command whose object, owner or
// interactor was destroyed does nothing.
void Ov_Create_Command_Undo_Or_Repeat(const Ov_Object& command, bool undo, bool selective, bool use_new,
                                      const Ov_Object& new_object, const Ov_Value& new_value);

// The destroy demon of creation commands: a command destroyed while undone destroys the
// object it keeps, unless an owner holds it again.
void Ov_Create_Command_Destroy_Demon(const Ov_Object& command);
