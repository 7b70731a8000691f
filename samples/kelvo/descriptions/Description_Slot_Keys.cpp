/*
 * Defines the slot keys that description code shares, each one the result of registering a text
 * name during static initialisation. The header has to be included here: a namespace-scope const
 * is otherwise private to its file, and the extern declarations are what let other files link to
 * these definitions.
 */
#include "descriptions/Description_Slot_Keys.h"

#include "objects/Ov_Slot_Name_Registry.h"

// Within this file the keys are initialised from top to bottom, but C++ fixes no such order
// between source files, so a static object elsewhere that reads one while being constructed may
// find it not yet registered.
const Ov_Slot_Key PRINT_SLOTS = Ov_Register_Slot_Name("PRINT_SLOTS");
const Ov_Slot_Key DESCRIPTION_SLOTS = Ov_Register_Slot_Name("DESCRIPTION_SLOTS");
const Ov_Slot_Key AVAILABLE_TYPES = Ov_Register_Slot_Name("AVAILABLE_TYPES");
const Ov_Slot_Key USES_DEFAULT = Ov_Register_Slot_Name("USES_DEFAULT");
const Ov_Slot_Key USES_SELECT = Ov_Register_Slot_Name("USES_SELECT");
const Ov_Slot_Key SEARCHED = Ov_Register_Slot_Name("SEARCHED");
// The quoted text is what gets registered, and the compiler does not compare it with the
// constant's name: respelling the text registers a different name, while renaming the constant
// alone leaves the slot name as it was.
const Ov_Slot_Key REMAINING_LEAFS = Ov_Register_Slot_Name("REMAINING_LEAFS");

const Ov_Slot_Key DECISION_TREE = Ov_Register_Slot_Name("DECISION_TREE");
const Ov_Slot_Key ACTIVE_PREDS = Ov_Register_Slot_Name("ACTIVE_PREDS");
const Ov_Slot_Key LAST_BRANCH = Ov_Register_Slot_Name("LAST_BRANCH");
const Ov_Slot_Key BRANCH_METRIC = Ov_Register_Slot_Name("BRANCH_METRIC");
const Ov_Slot_Key ALL_ACTIONS = Ov_Register_Slot_Name("ALL_ACTIONS");
const Ov_Slot_Key ACTIONS = Ov_Register_Slot_Name("ACTIONS");
const Ov_Slot_Key PICK_ONE = Ov_Register_Slot_Name("PICK_ONE");

const Ov_Slot_Key STATIONARY = Ov_Register_Slot_Name("STATIONARY");
const Ov_Slot_Key GUIDE_OBJECT = Ov_Register_Slot_Name("GUIDE_OBJECT");
const Ov_Slot_Key GUIDE_POINTS = Ov_Register_Slot_Name("GUIDE_POINTS");
const Ov_Slot_Key OBJECT_POINTS = Ov_Register_Slot_Name("OBJECT_POINTS");
const Ov_Slot_Key NEXT_POINTS = Ov_Register_Slot_Name("NEXT_POINTS");
const Ov_Slot_Key IGNORE_DIRECTIONAL = Ov_Register_Slot_Name("IGNORE_DIRECTIONAL");

const Ov_Slot_Key PRIMARY = Ov_Register_Slot_Name("PRIMARY");
const Ov_Slot_Key REVISABLE = Ov_Register_Slot_Name("REVISABLE");
const Ov_Slot_Key FIND_MINIMUM = Ov_Register_Slot_Name("FIND_MINIMUM");
const Ov_Slot_Key CACHED_VALUE = Ov_Register_Slot_Name("CACHED_VALUE");
const Ov_Slot_Key WEDGE_VALUE = Ov_Register_Slot_Name("WEDGE_VALUE");
const Ov_Slot_Key OBJECT_CREATED = Ov_Register_Slot_Name("OBJECT_CREATED");
const Ov_Slot_Key MATCHING_ACTION = Ov_Register_Slot_Name("MATCHING_ACTION");
const Ov_Slot_Key VALUE_TAMER = Ov_Register_Slot_Name("VALUE_TAMER");

const Ov_Slot_Key VALUE_SLOTS = Ov_Register_Slot_Name("VALUE_SLOTS");
const Ov_Slot_Key PRE_EVALUATION_METHOD = Ov_Register_Slot_Name("PRE_EVALUATION_METHOD");
const Ov_Slot_Key DOWN_ARROW = Ov_Register_Slot_Name("DOWN_ARROW");
const Ov_Slot_Key LAST_ARROW = Ov_Register_Slot_Name("LAST_ARROW");
const Ov_Slot_Key MOVE_ARROW = Ov_Register_Slot_Name("MOVE_ARROW");

// The groups follow the order of the header. A new key needs both its extern line there and its
// definition here; a key that is declared and used but not defined fails at link time.
const Ov_Slot_Key HIGHLIGHTED_OBJECTS = Ov_Register_Slot_Name("HIGHLIGHTED_OBJECTS");
const Ov_Slot_Key UNRESOLVED = Ov_Register_Slot_Name("UNRESOLVED");
const Ov_Slot_Key LEAF_EXPRESSIONS = Ov_Register_Slot_Name("LEAF_EXPRESSIONS");
const Ov_Slot_Key PRIMARY_OBJECTS = Ov_Register_Slot_Name("PRIMARY_OBJECTS");
const Ov_Slot_Key SECONDARY_OBJECTS = Ov_Register_Slot_Name("SECONDARY_OBJECTS");
const Ov_Slot_Key NOTICED_OBJECTS = Ov_Register_Slot_Name("NOTICED_OBJECTS");
const Ov_Slot_Key CONTEXT_OBJECTS = Ov_Register_Slot_Name("CONTEXT_OBJECTS");
const Ov_Slot_Key DIALOG_TEXT = Ov_Register_Slot_Name("DIALOG_TEXT");
