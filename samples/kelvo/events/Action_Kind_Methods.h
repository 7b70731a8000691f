#pragma once

// The methods of the action and event kinds, registered under their names so that
// documents and traces name them: creation and deletion (Create_Delete_Actions.cpp), moves
// (Move_Grow_Actions.cpp), property changes (Change_Property_Actions.cpp), the shuffle
// (Shuffle_Actions.cpp), the reparent (Reparent_Actions.cpp) and the z-order steps, which
// change nothing when performed, undone or redone (Action_Kind_Methods.cpp).

#include <cstdint>

#include "behaviour_data/Behaviour_Method_Types.h"
#include "events/Action_Method_Types.h"
#include "objects/Ov_Object_Method.h"

// The most objects one creation makes. Its count comes from a demonstration, a description
// or a document, and a count beyond what a person could demonstrate would only fill memory
// and hold the program up; such a creation makes this many and says so.
inline constexpr std::int32_t Most_Objects_Created_At_Once = 100;

extern const Ov_Object_Method create_object_do_method;
extern const Stop_Action_Method create_object_stop_method;
extern const Restore_Ghost_Method create_object_restore_method;
extern const History_Method create_object_history_method;
extern const Dialog_Method create_object_dialog_method;

extern const Ov_Object_Method delete_object_do_method;
extern const Ov_Object_Method delete_object_undo_method;
extern const Ov_Object_Method delete_object_redo_method;
extern const Restore_Ghost_Method delete_object_restore_method;
extern const History_Method delete_object_history_method;
extern const Dialog_Method delete_object_dialog_method;

extern const Ov_Object_Method move_grow_do_method;
extern const Ov_Object_Method move_grow_undo_method;
extern const Ov_Object_Method move_grow_redo_method;
extern const Stop_Action_Method move_grow_stop_method;
extern const Restore_Ghost_Method move_grow_restore_method;
extern const History_Method move_grow_history_method;
extern const Dialog_Method move_grow_dialog_method;

extern const Ov_Object_Method change_prop_do_method;
extern const Ov_Object_Method change_prop_undo_method;
extern const Ov_Object_Method change_prop_redo_method;
extern const Stop_Action_Method change_prop_stop_method;
extern const Restore_Ghost_Method change_prop_restore_method;
extern const History_Method change_prop_history_method;
extern const Dialog_Method change_prop_dialog_method;

extern const Ov_Object_Method reparent_do_method;
extern const Ov_Object_Method reparent_undo_method;
extern const Ov_Object_Method reparent_redo_method;
extern const Stop_Action_Method reparent_stop_method;
extern const Restore_Ghost_Method reparent_restore_method;
extern const History_Method reparent_history_method;

extern const Ov_Object_Method shuffle_do_method;
extern const Ov_Object_Method shuffle_undo_method;
extern const Ov_Object_Method shuffle_redo_method;
extern const Restore_Ghost_Method shuffle_restore_method;
extern const History_Method shuffle_history_method;
extern const Dialog_Method shuffle_dialog_method;
extern const Pre_Evaluation_Method shuffle_evaluate_method;

extern const Ov_Object_Method move_z_order_do_method;
extern const Ov_Object_Method move_z_order_undo_method;
extern const Ov_Object_Method move_z_order_redo_method;

// The restore methods of the event kinds (the property change and the shuffle share the
// actions' change_prop_restore and shuffle_restore).
extern const Restore_Ghost_Method create_event_restore_method;
extern const Restore_Ghost_Method delete_event_restore_method;
extern const Restore_Ghost_Method move_grow_event_restore_method;
