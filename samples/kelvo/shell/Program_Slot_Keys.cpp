/*
 * Registers the program's slot names in the order of one table, then fills the key variables that
 * are defined here. Both steps happen during static initialization and depend on the order of
 * definitions: the table pass comes first, and the variables after it ask for their names again
 * and receive the keys already given. Moving a variable above the pass would let its name be
 * registered ahead of the table's order.
 */
#include "shell/Program_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

namespace {

// The order of entries is the order of registration, so new names belong at the end of their part
// with that in mind. Being constexpr, the table is ready before any code runs during start-up,
// including code in other files.
constexpr const char* program_slot_names[] = {
    // Shell and editor wiring.
    "TEST_SLOT", "PALETTE", "COLOR", "MENUBAR", "TOOLBAR", "HIGHLIGHT", "BEHAVIOR_CONTROL", "DIALOG", "BUTTONS",
    "COLOR_DIALOG", "GUIDE_DIALOG", "PART", "TOOL_ITEM_VALUE", "DEFAULT_VALUE", "COLOR_SLOT", "STYLE_SLOT",
    "LINE_SLOT", "FILL_SLOT",
    // Behaviour dialog state.
    "DIALOG_NAME", "UNRESOLVED", "OLD_UNRESOLVED", "SOURCE_EVENT", "HISTORY_EVENT", "CREATED_OBJECT",
    "DELETED_OBJECT", "NEW_ACTIONS", "DIALOG_TEXT", "MARKED_CARD_OBJECTS", "HIGHLIGHTED_OBJECTS",
    "NOTICED_OBJECTS", "CONTEXT_OBJECTS", "PRIMARY_OBJECTS", "SECONDARY_OBJECTS", "OLD_DIALOG_TEXT",
    "OLD_HIGHLIGHTED_OBJECTS", "OLD_NOTICED_OBJECTS", "OLD_CONTEXT_OBJECTS", "OLD_PRIMARY_OBJECTS",
    "OLD_SECONDARY_OBJECTS",
    // Events and actions.
    "ACTIONS", "OLD_ACTIONS", "ALL_ACTIONS", "BRANCH_METRIC", "HISTORY", "STOPPED_ACTIONS", "GUESSED_ACTIONS",
    "MATCHING_ACTION", "MATCHING_LIST", "CHANGED_SLOT", "CHANGED_VALUE", "NEW_BRANCH", "MOVED_PARTS", "OLD_ORDER",
    "NEW_ORDER", "OLD_OWNER", "NEW_OWNER", "ACTION_STOP_METHOD", "ACTION_RESTORE_METHOD", "ACTION_HISTORY_METHOD",
    "PRE_EVALUATION_METHOD", "PRE_EVALED_OBJECTS", "PRE_EVALED_VALUES",
    // Descriptions and learning.
    "DESCRIPTION_SLOTS", "PRINT_SLOTS", "AVAILABLE_TYPES", "USES_DEFAULT", "USES_SELECT", "COMPUTE_METHOD",
    "DIFFERENCE_METHOD", "FORBID_METHOD", "PICK_ONE", "SELECTOR", "PREDICATES", "WEDGE_VALUE", "NEW_PREDS",
    "ACTIVE_PREDS", "EXAMPLES", "DECISION_TREE", "BRANCH", "LAST_BRANCH", "STATIONARY", "OBJECT_CREATED",
    "CREATE_RANK", "GUIDE_OBJECT", "GUIDE_POINTS", "OBJECT_POINTS", "NEXT_POINTS", "IGNORE_DIRECTIONAL",
    "SEARCHED", "REVISABLE", "PRIMARY", "FIND_MINIMUM", "CACHED_VALUE", "REMAINING_LEAFS",
    // Editor state and document.
    "FILENAME", "GRIDDING", "SNAPPING", "PAUSED", "CREATE_MARK", "DEFAULT_SELECTION", "GHOST_OBJECT",
    "ACTUAL_OBJECT", "GHOST_OWNER", "MARKER_OBJECT", "REVERSE_OBJECT", "DEFAULT_OBJECT", "WINDOW_GROUP",
    "HOLDER_GROUP", "VIEWER_OBJECT", "FLIP_BOOK", "VALUE_SLOTS", "VIEWER", "SATELLITE_PROTOTYPE",
    "SATELLITE_OBJECT", "CONTENTS", "OLD_VIEW_LOCATION", "VIEW_LOCATION", "SUB_VISIBLE", "FLASH", "FLASH_ACTIVE",
    // Used as program names without being listed with them.
    "PROPERTY_MENU", "TOP_CARD", "TIMER_LIST", "PAUSE_FLASH"};

// The result carries no information; it exists so that initializing a constant can run the loop.
bool register_program_slot_names()
{
    for (const char* name : program_slot_names)
        Ov_Register_Slot_Name(name);
    return true;
}

// Runs before the variables below are filled: one translation unit initializes in order.
[[maybe_unused]] const bool program_slot_names_registered = register_program_slot_names();

}  // namespace

// The span looks directly into the static table, so it stays valid for the whole run and nothing
// is copied.
std::span<const char* const> Program_Slot_Names()
{
    return program_slot_names;
}

// These eight names are all in the table, so each call here returns an existing key instead of
// making a new one.
const Ov_Slot_Key TEST_SLOT = Ov_Register_Slot_Name("TEST_SLOT");
const Ov_Slot_Key COLOR = Ov_Register_Slot_Name("COLOR");
const Ov_Slot_Key HIGHLIGHT = Ov_Register_Slot_Name("HIGHLIGHT");
const Ov_Slot_Key SELECTOR = Ov_Register_Slot_Name("SELECTOR");
const Ov_Slot_Key DEFAULT_SELECTION = Ov_Register_Slot_Name("DEFAULT_SELECTION");
const Ov_Slot_Key DEFAULT_OBJECT = Ov_Register_Slot_Name("DEFAULT_OBJECT");
const Ov_Slot_Key HOLDER_GROUP = Ov_Register_Slot_Name("HOLDER_GROUP");
const Ov_Slot_Key OLD_VIEW_LOCATION = Ov_Register_Slot_Name("OLD_VIEW_LOCATION");

// These five names are not in the table. They are registered by these lines, after the table's
// names, and Program_Slot_Names does not return them.
const Ov_Slot_Key LOAD_COMMAND = Ov_Register_Slot_Name("LOAD_COMMAND");
const Ov_Slot_Key OLD_MOUSE_EVENT = Ov_Register_Slot_Name("OLD_MOUSE_EVENT");
const Ov_Slot_Key MOUSE_EVENT = Ov_Register_Slot_Name("MOUSE_EVENT");
const Ov_Slot_Key OLD_FILENAME = Ov_Register_Slot_Name("OLD_FILENAME");
const Ov_Slot_Key OLD_MENU_STATE = Ov_Register_Slot_Name("OLD_MENU_STATE");
