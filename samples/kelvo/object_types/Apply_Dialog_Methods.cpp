/*
 * Puts a dialog's line style, fill style and guide flag on the selected objects as a command that
 * can be undone, and hides the dialog's window. The do method reads the window and the selection,
 * changes the objects and records on the command what it changed, the old and new styles and the
 * colour selector's two values. Undo and redo share one walk over that record and read neither
 * window nor selection again, so do must run first. One selected object is recorded as plain
 * values, several as three parallel lists.
 */
#include "object_types/Apply_Dialog_Methods.h"

#include <vector>

#include "commands/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "object_types/Card_Reads_internal.h"
#include "object_types/Dialog_Formulas.h"
#include "object_types/Dialog_Slot_Keys.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

using namespace card_reads;

namespace {

// What Apply puts on each object.
struct Applied {
    Ov_Value line;
    Ov_Value fill;
    bool guide;
};

// What an object had: its styles (Ov_No_Value where its slot held none) and guide flag.
struct Old_Styles {
    // No value in a style also serves as a mark: Put leaves that slot alone, in do, undo and redo
    // alike.
    Ov_Value line;
    Ov_Value fill;
    bool guide;
};

// The slot's value when it holds one; Ov_No_Value for a missing slot, an error or no value.
Ov_Value Held(const Ov_Object& object, Ov_Slot_Key key)
{
    // Returns a copy, not a reference into the object, because Color overwrites the same slots
    // right after reading them.
    const Ov_Value& value = object.Get(key, Ov_GET_ERROR_VALUE);
    return value.Has_Value() ? value : Ov_No_Value;
}

// The line is at index 0 and the fill at index 1. An absent style still takes its place, since
// readers of the pair require a length of exactly 2.
Ov_Value Pair_Of(const Ov_Value& line, const Ov_Value& fill)
{
    Ov_Value_List pair = Ov_Value_List::New_Empty_List();
    pair.Add(line).Add(fill);
    return Value_Of(pair);
}

// Sets the styles on the object where `old` says it had them, and the guide flag.
void Put(Ov_Object object, const Old_Styles& old, const Ov_Value& line, const Ov_Value& fill, bool guide)
{
    if (!object.Is_Valid())
        return;
    // The old value is tested, not the new one, so an object never gains a style it did not have.
    // With a line style and no fill, only the line is set.
    if (old.line.Has_Value())
        object.Set(Ov_LINE_STYLE, line);
    if (old.fill.Has_Value())
        object.Set(Ov_FILL_STYLE, fill);
    // The guide flag has no such test: it is set on each valid object and created where missing.
    object.Set(GUIDE_OBJECT, guide, Ov_SET_MAY_CREATE);
}

Old_Styles Color(const Ov_Object& object, const Applied& applied)
{
    // The old state must be read before Put, both to be kept for undo and because Put chooses the
    // slots by it.
    Old_Styles old{Held(object, Ov_LINE_STYLE), Held(object, Ov_FILL_STYLE), Bool_Slot(object, GUIDE_OBJECT)};
    Put(object, old, applied.line, applied.fill, applied.guide);
    return old;
}

Old_Styles Old_From(const Ov_Value& pair_value, bool guide)
{
    // Reverses Pair_Of. Anything but a list of two gives no old styles, so Put then changes the
    // guide flag alone.
    Ov_Value_List pair = List_In(pair_value);
    if (!pair.Has_Data() || pair.Length() != 2)
        return {Ov_No_Value, Ov_No_Value, guide};
    return {pair.Get_Nth(0), pair.Get_Nth(1), guide};
}

bool Truth(const Ov_Value& value)
{
    // Only a bool or an int is converted. A missing guide flag reads as false.
    return value.Get_Tag() == Ov_BOOL_TAG || value.Get_Tag() == Ov_INT_TAG ? bool(value) : false;
}

// The colour selector: the PALETTE of the tool panel in the selection widget's TOOLBAR.
void Switch_Selector(Ov_Object& command, const Ov_Object& selection_widget)
{
    Ov_Object selector = Object_Slot(Object_Slot(selection_widget, TOOLBAR), PALETTE);
    // Stored even when null: Restore takes a null selector as a sign that there is none to put
    // back.
    command.Set(TOOLBAR, selector, Ov_SET_MAY_CREATE);
    if (!selector.Is_Valid())
        return;
    Ov_Value_List items = List_Slot(selector, Ov_ITEMS);
    const int number = Int_Slot(command, DIALOG);
    // The command's DIALOG slot is an index into the selector's items. With three items, 0 to 2
    // pick one, while -1 or 3 gives a null object.
    const Ov_Value item = items.Has_Data() && number >= 0 && number < items.Length() ? items.Get_Nth(number)
                                                                                     : Ov_Value(Ov_Object().To_Wrapper());
    // The old value has to be recorded before the selector is set below, or undo would find the
    // new one.
    command.Set(OLD_TOOLBAR_VALUE, selector.Get(Ov_VALUE, Ov_GET_ERROR_VALUE | Ov_GET_ZERO), Ov_SET_MAY_CREATE);
    command.Set(NEW_TOOLBAR_VALUE, item, Ov_SET_MAY_CREATE);
    selector.Set(Ov_VALUE, item);
}

void Apply_Dialog_Do(Ov_Object command)
{
    // On the command, PALETTE holds the dialog's window; on the tool panel the same key holds the
    // colour selector.
    Ov_Object window = Object_Slot(command, PALETTE);
    const Applied applied{window.Get(LINE_SLOT), window.Get(FILL_SLOT), Bool_Slot(window, GUIDE_OBJECT)};
    // Redo applies this pair and the flag below, so later changes in the dialog do not alter what
    // the command repeats.
    command.Set(Ov_VALUE, Pair_Of(applied.line, applied.fill), Ov_SET_MAY_CREATE);
    command.Set(GUIDE_OBJECT, applied.guide, Ov_SET_MAY_CREATE);

    Ov_Object selection_widget = Object_Slot(command, Ov_SELECTION_WIDGET);
    std::vector<Ov_Object> selected = Objects_In(List_Slot(selection_widget, Ov_VALUE));
    if (selected.empty()) {
        // Nothing to colour: the command must not undo an earlier application.
        command.Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE);
        command.Set(Ov_OLD_VALUE, Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
        // A null selector keeps undo and redo from touching the toolbar, which this path never
        // switched.
        command.Set(TOOLBAR, Ov_Object(), Ov_SET_MAY_CREATE);
        return;
    }
    if (selected.size() == 1) {
        const Ov_Object& object = selected.front();
        const int kind = tool_kind_of(object);
        // An object of these kinds, selected alone, keeps its styles, and the null object recorded
        // makes undo and redo pass over it. The selector is still switched at the end. The loop
        // for several objects leaves out a different set, 8 and 0.
        if (kind == 8 || kind == 3 || kind == 4) {
            command.Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE);
            command.Set(Ov_OLD_VALUE, Value_Of(Ov_Value_List::New_Empty_List()), Ov_SET_MAY_CREATE);
        } else {
            const Old_Styles old = Color(object, applied);
            command.Set(Ov_OBJECT_MODIFIED, object, Ov_SET_MAY_CREATE);
            command.Set(Ov_OLD_VALUE, Pair_Of(old.line, old.fill), Ov_SET_MAY_CREATE);
            command.Set(OLD_GUIDE_OBJECT, old.guide, Ov_SET_MAY_CREATE);
        }
    } else {
        Ov_Value_List changed = Ov_Value_List::New_Empty_List();
        Ov_Value_List old_values = Ov_Value_List::New_Empty_List();
        Ov_Value_List old_guides = Ov_Value_List::New_Empty_List();
        for (const Ov_Object& object : selected) {
            const int kind = tool_kind_of(object);
            // A skipped object gets no entry in any of the three lists, which keeps their
            // positions matched for Restore.
            if (kind == 8 || kind == 0)
                continue;
            const Old_Styles old = Color(object, applied);
            changed.Add(Value_Of(object));
            old_values.Add(Pair_Of(old.line, old.fill));
            old_guides.Add(Ov_Value(old.guide));
        }
        command.Set(Ov_OBJECT_MODIFIED, Value_Of(changed), Ov_SET_MAY_CREATE);
        command.Set(Ov_OLD_VALUE, Value_Of(old_values), Ov_SET_MAY_CREATE);
        command.Set(OLD_GUIDE_OBJECT, Value_Of(old_guides), Ov_SET_MAY_CREATE);
    }
    Switch_Selector(command, selection_widget);
}

// Walks the changed objects with their old styles: undo puts the old ones back, redo the
// applied ones, each only into the slots that Apply changed.
void Restore(const Ov_Object& command, bool redo)
{
    // These are references into the command's slots, which holds as long as nothing below writes
    // to the command.
    const Ov_Value& modified = command.Get(Ov_OBJECT_MODIFIED, Ov_GET_ERROR_VALUE);
    const Ov_Value& old_value = command.Get(Ov_OLD_VALUE, Ov_GET_ERROR_VALUE);
    const Ov_Value& old_guide = command.Get(OLD_GUIDE_OBJECT, Ov_GET_ERROR_VALUE);
    Ov_Value_List applied = List_Slot(command, Ov_VALUE);
    const Ov_Value line = applied.Has_Data() && applied.Length() == 2 ? applied.Get_Nth(0) : Ov_No_Value;
    const Ov_Value fill = applied.Has_Data() && applied.Length() == 2 ? applied.Get_Nth(1) : Ov_No_Value;
    const bool guide = Bool_Slot(command, GUIDE_OBJECT);
    auto restore_one = [&](const Ov_Object& object, const Ov_Value& pair, const Ov_Value& was_guide) {
        // The old pair chooses the slots in both directions. For an object that had a line and no
        // fill, undo sets the old line and redo the applied one, and neither touches the fill.
        const Old_Styles old = Old_From(pair, Truth(was_guide));
        if (redo)
            Put(object, old, line, fill, guide);
        else
            Put(object, old, old.line, old.fill, old.guide);
    };
    if (Ov_Object::Holds_Type(modified)) {
        restore_one(Object_In(modified), old_value, old_guide);
    } else if (Ov_Value_List::Holds_Type(modified)) {
        Ov_Value_List objects(modified);
        Ov_Value_List pairs = List_In(old_value);
        Ov_Value_List guides = List_In(old_guide);
        // Without either list the objects cannot be matched with their old state, and the method
        // ends before the selector too.
        if (!pairs.Has_Data() || !guides.Has_Data())
            return;
        pairs.Start();
        guides.Start();
        // The three lists advance together and the walk ends with the shortest, so no object gets
        // another's styles.
        for (objects.Start(); !objects.Past_Last() && !pairs.Past_Last() && !guides.Past_Last(); objects.Next()) {
            restore_one(Object_In(objects.Get()), pairs.Get(), guides.Get());
            pairs.Next();
            guides.Next();
        }
    }
    Ov_Object selector = Object_Slot(command, TOOLBAR);
    // The selector follows even when no object was changed, since do switched it in that case as
    // well.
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

// Hides the window named by the command's Ov_OPERATES_ON and does nothing when there is none. The
// window keeps its slots.
void Close_Dialog(Ov_Object command)
{
    Ov_Object window = Object_Slot(command, Ov_OPERATES_ON);
    if (window.Is_Valid())
        window.Set(Ov_VISIBLE, false);
}

// Receives the window itself, not a command, and only hides it. The window must be valid, as it is
// not checked.
void Destroy_Dialog(Ov_Object window)
{
    window.Set(Ov_VISIBLE, false);
}

// The wrappers stand before the constants that take their addresses. Each ties a function to a
// name, and the constant further down must be given the same function as its wrapper.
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
