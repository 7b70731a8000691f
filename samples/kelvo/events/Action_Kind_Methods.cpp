#include "events/Action_Kind_Methods.h"

#include "descriptions/Description_Method_Objects_internal.h"

namespace {

// A z-order step only records an owner's order for the revision; performing it changes
// nothing.
void move_z_order_do(Ov_Object) {}
void move_z_order_undo(Ov_Object) {}
void move_z_order_redo(Ov_Object) {}

}  // namespace

KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_do);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_undo);
KELVO_DESCRIPTION_METHOD(Ov_Object_Method, move_z_order_redo);
