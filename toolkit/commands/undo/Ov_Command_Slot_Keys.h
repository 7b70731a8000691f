#pragma once

// The fixed slot keys of commands and undo handlers. Their names are registered by the
// interactor module with the rest of its slot names, except DEFAULT, whose name the widgets'
// module registers. The keys of windows' and the screen's command slots (UNDO_HANDLER,
// LAST_USER_ID) are the graphics layer's (graphics/Ov_Graphics_Slot_Keys.h), and so are
// VALUE and ITEMS, which groups and maps use too.

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "objects/Ov_Slot_Key.h"

inline constexpr Ov_Slot_Key Ov_START_DO_METHOD{200};
inline constexpr Ov_Slot_Key Ov_INTERIM_DO_METHOD{201};
inline constexpr Ov_Slot_Key Ov_ABORT_DO_METHOD{202};
inline constexpr Ov_Slot_Key Ov_DO_METHOD{203};
inline constexpr Ov_Slot_Key Ov_ACTIVE{205};
inline constexpr Ov_Slot_Key Ov_INTER_BEEP_ON_ABORT{212};
inline constexpr Ov_Slot_Key Ov_UNDO_METHOD{327};
inline constexpr Ov_Slot_Key Ov_REDO_METHOD{328};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_UNDO_METHOD{329};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_REPEAT_SAME_METHOD{330};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_REPEAT_ON_NEW_METHOD{331};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_UNDO_ALLOWED{332};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_REPEAT_SAME_ALLOWED{333};
inline constexpr Ov_Slot_Key Ov_SELECTIVE_REPEAT_NEW_ALLOWED{334};
inline constexpr Ov_Slot_Key Ov_LABEL{337};
inline constexpr Ov_Slot_Key Ov_SHORT_LABEL{338};
inline constexpr Ov_Slot_Key Ov_ACCELERATOR{339};
inline constexpr Ov_Slot_Key Ov_ID{340};
inline constexpr Ov_Slot_Key Ov_IMPLEMENTATION_PARENT{341};
inline constexpr Ov_Slot_Key Ov_COMPOSITE_PARENT{342};
inline constexpr Ov_Slot_Key Ov_CHECK_INACTIVE_COMMANDS{343};
inline constexpr Ov_Slot_Key Ov_INACTIVE_COMMANDS{344};
inline constexpr Ov_Slot_Key Ov_SLOT_FOR_THIS_COMMAND_INACTIVE{345};
inline constexpr Ov_Slot_Key Ov_COMMAND_IS_ABORTING{359};  // ~COMMAND_IS_ABORTING~
inline constexpr Ov_Slot_Key Ov_IMPLEMENTATION_CHILD{360};  // ~IMPLEMENTATION_CHILD~
inline constexpr Ov_Slot_Key Ov_COMPOSITE_CHILDREN{361};    // ~COMPOSITE_CHILDREN~
inline constexpr Ov_Slot_Key Ov_INTERIM_VALUE{363};
inline constexpr Ov_Slot_Key Ov_OLD_VALUE{365};
inline constexpr Ov_Slot_Key Ov_OBJECT_MODIFIED{366};
inline constexpr Ov_Slot_Key Ov_HAS_BEEN_UNDONE{368};
inline constexpr Ov_Slot_Key Ov_SAVED_OLD_OWNER{369};
inline constexpr Ov_Slot_Key Ov_SAVED_OLD_OBJECT_OWNER{370};
inline constexpr Ov_Slot_Key Ov_REGISTER_COMMAND{374};
inline constexpr Ov_Slot_Key Ov_PERFORM_UNDO{375};
inline constexpr Ov_Slot_Key Ov_PERFORM_REDO{376};
inline constexpr Ov_Slot_Key Ov_UNDO_ALLOWED{377};
inline constexpr Ov_Slot_Key Ov_REDO_ALLOWED{378};
inline constexpr Ov_Slot_Key Ov_LAST_UNDONE_COMMAND{379};
inline constexpr Ov_Slot_Key Ov_DEFAULT{385};
inline constexpr Ov_Slot_Key Ov_COMMAND{198};
inline constexpr Ov_Slot_Key Ov_USER_ID{502};
