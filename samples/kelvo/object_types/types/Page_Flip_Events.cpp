/*
 * Finds the events behind a page flip's shuffle and select controls, starting from either a deck
 * or the control itself. Row_Of turns both into the row that holds the controls, and each public
 * function then goes from a control to its command and on to the command's IMPLEMENTATION_PARENT.
 * Other objects have no row.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "object_types/types/Page_Flip_Events.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"

namespace {

Ov_Object Row_Of(const Ov_Object& object)
{
    if (!object.Is_Valid())
        return Ov_Object();
    // Validity comes first because the prototype may not have been made yet.
    if (Deck_Proto.Is_Valid() && object.Is_Instance_Of(Deck_Proto))
        return Ov_Lenient_Object(object, PAGE_FLIP);
    if (Page_Flip.Is_Valid() && object.Is_Instance_Of(Page_Flip))
        return Ov_Lenient_Object(object, PART);
    return Ov_Object();
}

}  // namespace

Ov_Object page_flip_shuffle_event(const Ov_Object& deck_or_control)
{
    Ov_Object command = Ov_Lenient_Object(Ov_Lenient_Object(Row_Of(deck_or_control), SHUFFLE), Ov_COMMAND);
    return Ov_Lenient_Object(command, Ov_IMPLEMENTATION_PARENT);
}

Ov_Object page_flip_select_event(const Ov_Object& deck_or_control)
{
    // PAGE_FLIP is read from the row here, not from the deck as in Row_Of, and the command sits
    // under FLIP_COMMAND rather than Ov_COMMAND.
    Ov_Object command = Ov_Lenient_Object(Ov_Lenient_Object(Row_Of(deck_or_control), PAGE_FLIP), FLIP_COMMAND);
    return Ov_Lenient_Object(command, Ov_IMPLEMENTATION_PARENT);
}
