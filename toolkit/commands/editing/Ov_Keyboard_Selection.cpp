/*
 * Moves or extends a widget's selection from the keyboard, one part at a time or all the way to
 * either end of the stacking order. A key press is turned into a direction by its position in the
 * SELECTION_MOVE_CHARS list, then Step works out the new selection from the widget's parts and its
 * old VALUE. Ov_Select_Forward_Backward stores the result in the widget and records old and new
 * values for the command. When there is nowhere to go, it beeps and aborts the interactor instead.
 */
#include "commands/editing/Ov_Keyboard_Selection.h"

#include <cstdint>
#include <iostream>
#include <unordered_set>
#include <vector>

#include "commands/editing/Ov_Selection_Helpers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "interactors/Ov_Inter_Trace.h"
#include "interactors/Ov_Interactor_Explicit.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Parts_To_Save.h"
#include "objects/Ov_Object_Errors.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Collects the addresses of the wrappers, so membership is a matter of identity and each lookup is
// quick. The set doesn't own them: the list must outlive it.
std::unordered_set<const Ov_Wrapper*> Objects_In(const Ov_Value_List& list)
{
    std::unordered_set<const Ov_Wrapper*> objects;
    // Walking moves a list's cursor, so a copy is walked and the caller's const list is left
    // alone.
    Ov_Value_List walked(list);
    for (walked.Start(); !walked.Past_Last(); walked.Next())
        if (walked.Get().Get_Tag() == Ov_OBJECT_TAG)
            objects.insert(walked.Get().Payload_Wrapper());
    return objects;
}

bool Member(const std::unordered_set<const Ov_Wrapper*>& objects, const Ov_Value& part)
{
    return part.Get_Tag() == Ov_OBJECT_TAG && objects.count(part.Payload_Wrapper()) > 0;
}

Ov_Value_List One_Item_List(const Ov_Value& item)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    list.Add(item);
    return list;
}

// The step of both directions: `ahead` is +1 forward, -1 backward; `to_far_end` the Home and
// End forms.
Ov_Value_List Step(const Ov_Value_List& parts, const Ov_Value_List& old, bool to_far_end, bool extend, int ahead)
{
    // The parts as a vector, so that a step reaches the neighbours of a place at once.
    std::vector<Ov_Value> items = Ov_Items_In(parts);
    // Signed, so that the walks in either direction can run past the front to -1 and stop.
    const std::int64_t count = std::int64_t(items.size());
    const std::int64_t far_end = ahead > 0 ? count - 1 : 0;
    if (count == 0)
        return Ov_Value_List::New_Empty_List();
    if (to_far_end && !extend)
        return One_Item_List(items[std::size_t(far_end)]);
    // With nothing selected the step enters from the near end: the first part going forward, the
    // last going backward.
    if (old.Length() == 0)
        return One_Item_List(items[std::size_t(count - 1 - far_end)]);
    // The old selection's part nearest the far end.
    std::unordered_set<const Ov_Wrapper*> selected = Objects_In(old);
    std::int64_t i = -1;
    // Walks from the far end towards the near one. With five parts and 1 and 3 selected, going
    // forward finds 3 and a step selects 4; going backward finds 1 and a step selects 0.
    for (std::int64_t n = far_end; n >= 0 && n < count; n -= ahead)
        if (Member(selected, items[std::size_t(n)])) {
            i = n;
            break;
        }
    // No old object is among the parts. A list without data says so, and the caller tells it apart
    // from the empty list that means there is no further part to step to.
    if (i < 0)
        return Ov_Value_List();
    if (i == far_end)
        return to_far_end ? old.Copy() : Ov_Value_List::New_Empty_List();
    if (!extend)
        return One_Item_List(items[std::size_t(i + ahead)]);
    Ov_Value_List extended = old.Copy();
    // Everything beyond i is unselected, i being the outermost selected part, so no part is added
    // twice. A single step adds one neighbour; the Home and End forms go on to the last.
    for (std::int64_t n = i + ahead; n >= 0 && n < count; n += ahead) {
        extended.Add(items[std::size_t(n)]);
        if (!to_far_end)
            break;
    }
    return extended;
}

// Returns to its caller normally, so the caller must return right after it.
void Refuse(const Ov_Object& interactor)
{
    Ov_Beep(Ov_Object());
    Ov_Inter_Explicit_Abort(interactor, true);
}

void Move_Sel_Forward_Back(Ov_Object interactor, int, int, Ov_Object, Ov_Input_Char character)
{
    if (!interactor.Is_Valid())
        return;
    // Shift or Control held down extends the selection; the interactor's owner is taken as the
    // selection widget.
    bool extend = character.Shift() || character.Control();
    int direction = Ov_Selection_Move_Direction(interactor, character);
    Ov_Select_Forward_Backward(interactor, interactor.Get_Owner(Ov_LENIENT_READ), direction, extend, Ov_Object());
}

Ov_Mouse_Event_Method::Wrapper move_sel_forward_back_wrapper(Move_Sel_Forward_Back, "move_sel_forward_back");

}  // namespace

const Ov_Mouse_Event_Method move_sel_forward_back(&move_sel_forward_back_wrapper, Move_Sel_Forward_Back);

int Ov_Selection_Move_Direction(const Ov_Object& interactor, const Ov_Input_Char& character)
{
    Ov_Value_List keys = Ov_List_In(interactor.Get(Ov_SELECTION_MOVE_CHARS, Ov_LENIENT_READ));
    if (keys.Length() == 0)
        return 0;
    for (keys.Start(); !keys.Past_Last(); keys.Next()) {
        const Ov_Value& item = keys.Get();
        if (item.Get_Tag() == Ov_STRING_TAG) {
            // The list is replaced while `item` still refers into the old one, so the loop must be
            // left at once. The conversion covers the whole list, so the remaining items need no
            // look here.
            keys = Ov_Convert_Move_Chars(keys, interactor);
            break;
        }
        if (!Ov_Input_Char::Holds_Type(item)) {
            std::cerr << "** Orvane_Error: " << "item in Ov_SELECTION_MOVE_CHARS of " << interactor
                      << " is not a string or Ov_Input_Char, is : " << item << std::endl;
            Ov_Object_Abort(interactor, Ov_SELECTION_MOVE_CHARS);
        }
    }
    // The position itself is the direction, so the first four keys must stand in the order of the
    // direction constants. Later entries are ignored, the first match wins, and 0 means no match.
    int position = 1;
    for (keys.Start(); !keys.Past_Last() && position <= 4; keys.Next(), ++position)
        if (Ov_Input_Char(keys.Get()).Matches(character))
            return position;
    return 0;
}

Ov_Value_List Ov_Convert_Move_Chars(const Ov_Value_List& list, const Ov_Object& object)
{
    Ov_Value_List converted = Ov_Value_List::New_Empty_List();
    Ov_Value_List walked(list);
    for (walked.Start(); !walked.Past_Last(); walked.Next()) {
        const Ov_Value& item = walked.Get();
        Ov_Input_Char character = item.Get_Tag() == Ov_STRING_TAG ? Ov_Input_Char(item.As_Text(), true)
                                                                  : Ov_Input_Char(item);
        converted.Add(Ov_Value(character));
    }
    // Stored back in the slot, so the next key press finds converted characters and needn't
    // convert again.
    Ov_Object(object).Set(Ov_SELECTION_MOVE_CHARS, Ov_Value_Of(converted), Ov_SET_KEEP_CONSTRAINTS);
    return converted;
}

void Ov_Select_Forward_Backward(const Ov_Object& interactor, const Ov_Object& widget, int direction, bool extend,
                                const Ov_Object& command)
{
    Ov_Object group = Ov_Lenient_Object(widget, Ov_OPERATES_ON);
    // The keys step through the parts a document would hold, as Select All selects them.
    Ov_Value_List parts =
        group.Is_Valid() ? Ov_Parts_To_Save(group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ)) : Ov_Value_List();
    if (parts.Length() == 0) {
        Refuse(interactor);
        return;
    }
    Ov_Clear_Other_Selections(widget);
    // An unmatched key ends here, after the other selections were cleared, but leaves this
    // widget's own as it is.
    if (direction == 0)
        return;
    const Ov_Value& old_value = widget.Get(Ov_VALUE, Ov_LENIENT_READ);
    // `old_value` refers to the widget's slot, which is overwritten below; this copy keeps the
    // earlier selection for the warning and the command.
    Ov_Value old_kept = old_value;
    Ov_Value_List old = Ov_List_In(old_value);
    Ov_Value_List selection;
    const char* label = nullptr;
    switch (direction) {
    case Ov_SELECT_FORWARD:
        selection = Ov_Selection_Forward(parts, old, false, extend);
        label = extend ? "Extend Selection Forward" : "Selection Forward";
        break;
    case Ov_SELECT_BACKWARD:
        selection = Ov_Selection_Backward(parts, old, false, extend);
        label = extend ? "Extend Selection Backward" : "Selection Backward";
        break;
    case Ov_SELECT_TO_BEGINNING:
        selection = Ov_Selection_Backward(parts, old, true, extend);
        label = extend ? "Extend Selection To Beginning" : "Select Beginning";
        break;
    case Ov_SELECT_TO_END:
        selection = Ov_Selection_Forward(parts, old, true, extend);
        label = extend ? "Extend Selection To End" : "Select End";
        break;
    default:
        std::cerr << "** Orvane_Error: " << "Bad direction " << direction << std::endl;
        Ov_Fatal_Error();
    }
    // This test must come before the one on length, so that a lost selection gets its warning and
    // isn't taken for one already at the end.
    if (!selection.Has_Data()) {
        // Program code put objects into VALUE that are not parts here: the key does nothing.
        std::cout << "** ORVANE WARNING: Lost old value " << old_kept << " from parts list for selection widget "
                  << Ov_Value_Of(parts) << std::endl;
        Refuse(interactor);
        return;
    }
    if (selection.Length() == 0) {
        Refuse(interactor);
        return;
    }
    if (Ov_Inter_Trace_Object_On(widget))
        std::cout << "Selection handle " << widget << label << " new value = " << Ov_Value_Of(selection) << std::endl;
    Ov_Object(widget).Set(Ov_VALUE, Ov_Value_Of(selection));
    // The list isn't empty here, so its last item exists. After an extension that is the part
    // added last, the one farthest in the direction of travel.
    selection.End();
    Ov_Value last = selection.Get();
    Ov_Set_Selection_Command_Values(command, interactor, widget, last, Ov_Value_Of(selection), old_kept, true, label,
                                    direction, extend);
}

Ov_Value_List Ov_Selection_Forward(const Ov_Value_List& parts, const Ov_Value_List& old, bool to_end, bool extend)
{
    return Step(parts, old, to_end, extend, +1);
}

Ov_Value_List Ov_Selection_Backward(const Ov_Value_List& parts, const Ov_Value_List& old, bool to_beginning,
                                    bool extend)
{
    return Step(parts, old, to_beginning, extend, -1);
}
