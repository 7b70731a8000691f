/*
 * Applies a dialog's styles and guide flag to the selected objects and keeps on the command object
 * what is needed to take that back. The do method reads the window and the selection, passes the
 * styling to apply_styles_to and then switches the colour selector, saving its value before and
 * after. Undo and redo share one routine that works from the command's slots, so they rely on an
 * earlier do having filled them. No state is held in this code between calls.
 */
#include "object_types/types/Apply_Dialog_Methods.h"

#include <vector>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/types/Card_Reads_internal.h"
#include "object_types/types/Dialog_Formulas.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Style_Application.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// The colour selector: the PALETTE of the tool panel in the selection widget's TOOLBAR.
void Switch_Selector(Ov_Object& command, const Ov_Object& selection_widget)
{
    Ov_Object selector = Ov_Lenient_Object(Ov_Lenient_Object(selection_widget, TOOLBAR), PALETTE);
    // Stored before the validity check, so that a missing selector overwrites the one left by an
    // earlier application and Restore then leaves the selector alone.
    command.Set(TOOLBAR, selector, Ov_SET_MAY_CREATE);
    if (!selector.Is_Valid())
        return;
    Ov_Value_List items = Ov_Lenient_List(selector, Ov_ITEMS);
    const int number = Ov_Lenient_Int(command, DIALOG);
    // An item number outside the list selects the null object instead of failing: with two items,
    // 0 and 1 pick an item, while -1 and 2 give null, which is then written as the selector's
    // value.
    const Ov_Value item = items.Has_Data() && number >= 0 && number < items.Length() ? items.Get_Nth(number)
                                                                                     : Ov_Value(Ov_Object().To_Wrapper());
    // The old value must be read before the selector is set below, or undo would put back the new
    // item.
    command.Set(OLD_TOOLBAR_VALUE, selector.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO), Ov_SET_MAY_CREATE);
    command.Set(NEW_TOOLBAR_VALUE, item, Ov_SET_MAY_CREATE);
    selector.Set(Ov_VALUE, item);
}

void Apply_Dialog_Do(Ov_Object command)
{
    Ov_Object window = Ov_Lenient_Object(command, PALETTE);
    Ov_Object selection_widget = Ov_Lenient_Object(command, Ov_SELECTION_WIDGET);
    std::vector<Ov_Object> selected = Ov_Objects_In(Ov_Lenient_List(selection_widget, Ov_VALUE));
    apply_styles_to(command, selected, window.Get(LINE_SLOT), window.Get(FILL_SLOT), Whole_Or_Object_Truth(window, GUIDE_OBJECT),
                    true);
    if (selected.empty()) {
        // Drops the selector of an earlier application; otherwise undoing this empty one would
        // still move the selector.
        command.Set(TOOLBAR, Ov_Object(), Ov_SET_MAY_CREATE);
        return;
    }
    Switch_Selector(command, selection_widget);
}

void Restore(const Ov_Object& command, bool redo)
{
    // Styles come first, then the selector. The selector is the one saved by the do method and is
    // not looked up again, so a later change of the selection widget's tool panel does not
    // redirect the undo.
    restore_applied_styles(command, redo);
    Ov_Object selector = Ov_Lenient_Object(command, TOOLBAR);
    if (selector.Is_Valid())
        selector.Set(Ov_VALUE, command.Get(redo ? NEW_TOOLBAR_VALUE : OLD_TOOLBAR_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO));
}

void Apply_Dialog_Undo(Ov_Object command)
{
    Restore(command, false);
}

void Apply_Dialog_Redo(Ov_Object command)
{
    Restore(command, true);
}

void Close_Dialog(Ov_Object command)
{
    Ov_Object window = Ov_Lenient_Object(command, Ov_OPERATES_ON);
    if (window.Is_Valid())
        window.Set(Ov_VISIBLE, false);
}

void Destroy_Dialog(Ov_Object window)
{
    window.Set(Ov_VISIBLE, false);
}

// Objects in one source file are initialised in the order they are defined, so these wrappers are
// ready before the method constants below take their addresses. Each constant must name the same
// function as its wrapper.
Ov_Object_Method::Wrapper apply_do_wrapper(Apply_Dialog_Do, "apply_dialog_do");
Ov_Object_Method::Wrapper apply_undo_wrapper(Apply_Dialog_Undo, "apply_dialog_undo");
Ov_Object_Method::Wrapper apply_redo_wrapper(Apply_Dialog_Redo, "apply_dialog_redo");
Ov_Object_Method::Wrapper close_wrapper(Close_Dialog, "close_dialog");
Ov_Object_Method::Wrapper destroy_wrapper(Destroy_Dialog, "destroy_dialog");

}  // namespace

const Ov_Object_Method apply_dialog_do(&apply_do_wrapper, Apply_Dialog_Do);
const Ov_Object_Method apply_dialog_undo(&apply_undo_wrapper, Apply_Dialog_Undo);
const Ov_Object_Method apply_dialog_redo(&apply_redo_wrapper, Apply_Dialog_Redo);
const Ov_Object_Method close_dialog(&close_wrapper, Close_Dialog);
const Ov_Object_Method destroy_dialog(&destroy_wrapper, Destroy_Dialog);
