/*
 * Gives the behaviour slot keys their values by registering each name while static objects are
 * made. The definitions run from top to bottom, so the names reach the registry in the order
 * written here, while the order relative to static objects of other files is not fixed by the
 * language. Each string is spelled exactly like its variable.
 */
#include "behaviour_data/Behaviour_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

// A const variable at file level is normally private to its file; the extern declarations in the
// included header are what let other files link to these.
const Ov_Slot_Key ACTUAL_OBJECT = Ov_Register_Slot_Name("ACTUAL_OBJECT");
const Ov_Slot_Key GHOST_OBJECT = Ov_Register_Slot_Name("GHOST_OBJECT");
const Ov_Slot_Key GHOST_OWNER = Ov_Register_Slot_Name("GHOST_OWNER");
const Ov_Slot_Key REVERSE_OBJECT = Ov_Register_Slot_Name("REVERSE_OBJECT");
const Ov_Slot_Key WINDOW_GROUP = Ov_Register_Slot_Name("WINDOW_GROUP");
const Ov_Slot_Key FLIP_BOOK = Ov_Register_Slot_Name("FLIP_BOOK");
const Ov_Slot_Key FLASH_ACTIVE = Ov_Register_Slot_Name("FLASH_ACTIVE");
const Ov_Slot_Key EMPTY_PART = Ov_Register_Slot_Name("EMPTY_PART");
const Ov_Slot_Key VIEWER = Ov_Register_Slot_Name("VIEWER");
const Ov_Slot_Key FILENAME = Ov_Register_Slot_Name("FILENAME");
const Ov_Slot_Key CREATE_RANK = Ov_Register_Slot_Name("CREATE_RANK");
const Ov_Slot_Key TOP_CARD = Ov_Register_Slot_Name("TOP_CARD");

// The value comes from a call at start-up, so these keys are no compile-time constants: compare
// them with ==, as they cannot serve as case labels.
const Ov_Slot_Key COMPUTE_METHOD = Ov_Register_Slot_Name("COMPUTE_METHOD");
const Ov_Slot_Key DIFFERENCE_METHOD = Ov_Register_Slot_Name("DIFFERENCE_METHOD");
const Ov_Slot_Key FORBID_METHOD = Ov_Register_Slot_Name("FORBID_METHOD");
const Ov_Slot_Key PREDICATES = Ov_Register_Slot_Name("PREDICATES");
const Ov_Slot_Key NEW_PREDS = Ov_Register_Slot_Name("NEW_PREDS");
const Ov_Slot_Key EXAMPLES = Ov_Register_Slot_Name("EXAMPLES");
const Ov_Slot_Key BRANCH = Ov_Register_Slot_Name("BRANCH");
const Ov_Slot_Key NEW_BRANCH = Ov_Register_Slot_Name("NEW_BRANCH");
// From here to DIALOG_METHOD the sequence matches the registration order the header states, so
// moving or inserting a line means changing both files.
const Ov_Slot_Key STORE_COPIED = Ov_Register_Slot_Name("STORE_COPIED");
const Ov_Slot_Key SINK = Ov_Register_Slot_Name("SINK");
const Ov_Slot_Key SOURCES = Ov_Register_Slot_Name("SOURCES");
const Ov_Slot_Key STORE_METHOD = Ov_Register_Slot_Name("STORE_METHOD");
const Ov_Slot_Key FETCH_METHOD = Ov_Register_Slot_Name("FETCH_METHOD");
const Ov_Slot_Key TEST_METHOD = Ov_Register_Slot_Name("TEST_METHOD");
const Ov_Slot_Key MATCHING_METHOD = Ov_Register_Slot_Name("MATCHING_METHOD");
const Ov_Slot_Key CONTEXT = Ov_Register_Slot_Name("CONTEXT");
const Ov_Slot_Key CHECK_MATCH = Ov_Register_Slot_Name("CHECK_MATCH");
const Ov_Slot_Key NUM_BRANCHES = Ov_Register_Slot_Name("NUM_BRANCHES");
const Ov_Slot_Key DIALOG_METHOD = Ov_Register_Slot_Name("DIALOG_METHOD");
const Ov_Slot_Key START_SITUATION = Ov_Register_Slot_Name("START_SITUATION");
