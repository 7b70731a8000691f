#pragma once

// The slot keys of the inspector's own slots. Their names get dynamic keys, registered
// when the inspector's module starts (the registry keeps a name's key for the whole run);
// until then every key here is 0.

#include "objects/Ov_Slot_Key.h"

#define OV_INSPECTOR_SLOT_KEYS(X)                                  \
    X(WINDOW_OF_DEBUGGER, "WINDOW_OF_DEBUGGER")                    \
    X(INSPECTING_SLOT, "INSPECTING_SLOT")                          \
    X(INSPECTING_SLOT_KEY, "INSPECTING_SLOT_KEY")                  \
    X(INSPECTING_OBJECT, "INSPECTING_OBJECT")                      \
    X(INSPECTING_VALUE, "INSPECTING_VALUE")                        \
    X(INSPECTING_CONSTRAINT, "INSPECTING_CONSTRAINT")              \
    X(VALUE_STRING_OBJECT, "VALUE_STRING_OBJECT")                  \
    X(GROUP_OBJECT, "GROUP_OBJECT")                                \
    X(INSPECT_OBJ_LIST, "INSPECT_OBJ_LIST")                        \
    X(EDIT_INTER, "EDIT_INTER")                                    \
    X(SELECTED_ANY, "SELECTED_ANY")                                \
    X(TRACING_SLOT, "TRACING_SLOT")                                \
    X(SLOT_PROPS_WINDOW, "SLOT_PROPS_WINDOW")                      \
    X(USE_SLOT_WINDOW, "USE_SLOT_WINDOW")                          \
    X(CONSTRAINT_DEP_WINDOW, "CONSTRAINT_DEP_WINDOW")              \
    X(PROTOTYPES_OWNERS_WINDOW, "PROTOTYPES_OWNERS_WINDOW")        \
    X(OLD_VALUE_STRINGS, "OLD_VALUE_STRINGS")                      \
    X(MAIN_INSPECTOR_WINDOW, "MAIN_INSPECTOR_WINDOW")              \
    X(SORT_BY_NAME, "SORT_BY_NAME")                                \
    X(HIDE_INHERITED, "HIDE_INHERITED")                            \
    X(HIDE_INTERNAL, "HIDE_INTERNAL")                              \
    X(SHOW_PARTS, "SHOW_PARTS")                                    \
    X(SHOW_INSTANCES, "SHOW_INSTANCES")                            \
    X(WAITING_WHY_NOT, "Ov_WAITING_WHY_NOT")

#define OV_DECLARE_INSPECTOR_SLOT_KEY(constant, name) extern Ov_Slot_Key Ov_##constant;
OV_INSPECTOR_SLOT_KEYS(OV_DECLARE_INSPECTOR_SLOT_KEY)
#undef OV_DECLARE_INSPECTOR_SLOT_KEY

// Registers the names and fills in the keys above.
void Ov_Register_Inspector_Slot_Keys();
