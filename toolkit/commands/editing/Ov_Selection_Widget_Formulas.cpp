/*
 * Computes the slots that tie the selection widget's interactors and commands to the widget, and
 * keeps the widget's size and selection current. The parts' formulas reach the widget through
 * owners, an interactor's in one step and a command's in two, and test each step, so that a part
 * still without a widget gets a fallback answer. Two formulas matter for what they write, not for
 * their result: one stamps the widget into its commands, the other deletes unseen objects from
 * VALUE. The definitions at the end give the functions their registered names.
 */
#include "commands/editing/Ov_Selection_Widget_Formulas.h"

#include <vector>

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Slot_Keys.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// [SECTION] The widget's own

int Owner_Extent(Ov_Object& widget, Ov_Slot_Key inner_key, Ov_Slot_Key outer_key)
{
    Ov_Object owner = widget.Get_Owner(Ov_LENIENT_READ);
    if (!owner.Is_Valid())
        return 0;
    // The prototype is tested first, so while it does not exist any owner counts as a plain group
    // and gives its outer size.
    bool scrolling = Scrolling_Group.Is_Valid() && owner.Is_Instance_Of(Scrolling_Group);
    return Ov_Int_Or_Zero(owner.Get(scrolling ? inner_key : outer_key, Ov_LENIENT_READ));
}

int Width_From_Owner_Or_Zero(Ov_Object& widget)
{
    return Owner_Extent(widget, Ov_INNER_WIDTH, Ov_WIDTH);
}

int Height_From_Owner_Or_Zero(Ov_Object& widget)
{
    return Owner_Extent(widget, Ov_INNER_HEIGHT, Ov_HEIGHT);
}

int Set_Command_And_Move_Old_Owner(Ov_Object& widget)
{
    Ov_Object command = Ov_Lenient_Object(widget, Ov_COMMAND);
    Ov_Object move_grow_command = Ov_Lenient_Object(widget, Ov_MOVE_GROW_COMMAND);
    // The work is done by this store; the 1 returned is a constant. Either command may be absent,
    // and the other is still stamped.
    for (const Ov_Object& stamped : {command, move_grow_command})
        if (stamped.Is_Valid())
            Ov_Set_Creating(stamped, Ov_SAVED_OLD_OWNER, widget);
    return 1;
}

// Whether the object and its owners up to the screen are visible, reading each VISIBLE and
// OWNER as a dependency. An owner found visible for an earlier object of the same walk ends
// the climb: the objects of one selection share their owners, whose slots are then read
// once, not once per object.
class Visibility_Walk {
public:
    // Climbs from the object towards the screen and stops at the first hidden link. With A and B
    // both in group G of window W, A's climb reads A, G, W and the screen and remembers the last
    // three; B's climb then reads only B and ends at G.
    bool Visible(const Ov_Object& object)
    {
        for (Ov_Object walked = object; walked.Is_Valid(); walked = walked.Get_Owner(Ov_LENIENT_READ)) {
            // The object itself is not looked up among the known owners. A selected group that
            // also owns another selected object therefore still has its own VISIBLE read.
            if (!(walked == object) && Known_Visible(walked))
                return true;
            if (!Ov_Lenient_Bool(walked, Ov_VISIBLE))
                return false;
            // The climb ends at the main screen or at an object made directly from it.
            if (Ov_Screen.Is_Valid() && (walked == Ov_Screen || walked.Get_Prototype() == Ov_Screen)) {
                Remember_Up_To(object, walked);
                return true;
            }
        }
        // The owners ran out before a screen was reached, so an object taken out of its window
        // counts as unseen even when each VISIBLE on the way is true.
        return false;
    }

private:
    bool Known_Visible(const Ov_Object& owner) const
    {
        for (const Ov_Object& known : visible_owners)
            if (known == owner)
                return true;
        return false;
    }

    // Remembers the owners of the object up to the screen as visible.
    void Remember_Up_To(const Ov_Object& object, const Ov_Object& screen)
    {
        // Runs only after a climb that reached the screen, so nothing hidden or detached enters
        // the list. The reads are quiet because that climb has just read the same owners as
        // dependencies.
        for (Ov_Object owner = object.Get_Owner(Ov_QUIET_READ); owner.Is_Valid(); owner = owner.Get_Owner(Ov_QUIET_READ)) {
            if (!Known_Visible(owner))
                visible_owners.push_back(owner);
            if (owner == screen)
                return;
        }
    }

    std::vector<Ov_Object> visible_owners;
};

// Whether the selected object stays: an object that can be seen. Its LEFT is read too, only
// to depend on it.
bool Stays_Selected(const Ov_Value& item, Visibility_Walk& walk)
{
    Ov_Object object = Ov_Object_In(item);
    if (!object.Is_Valid() || !walk.Visible(object))
        return false;
    object.Get(Ov_LEFT, Ov_LENIENT_READ);
    return true;
}

int Remove_From_Value_If_Invalid(Ov_Object& widget)
{
    // The list is usually shared with the commands that recorded it, and usually nothing
    // leaves it: it is made the widget's own only when something must go, so that a change
    // of the selection does not copy it once more.
    Ov_Value_List selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_LENIENT_READ));
    // The walk must not outlive one evaluation: an owner may be skipped for a later object only
    // because this same evaluation has already read it and so depends on it.
    Visibility_Walk walk;
    std::vector<bool> stays;
    stays.reserve(std::size_t(selection.Length()));
    bool any_leaves = false;
    for (selection.Start(); !selection.Past_Last(); selection.Next()) {
        // Every item is judged, even after one is found to leave, so that the formula depends on
        // the slots of all selected objects and the second pass has an answer for each position.
        stays.push_back(Stays_Selected(selection.Get(), walk));
        any_leaves = any_leaves || !stays.back();
    }
    if (!any_leaves)
        return 0;
    // The list must be made private before it is fetched again: the handle used so far still
    // refers to the data shared with the commands, and deleting through it would change what they
    // recorded.
    widget.Unshared_Copy(Ov_VALUE);
    // The handle shares the slot's own data now, which is changed in place (never copied).
    selection = Ov_List_In(widget.Get(Ov_VALUE, Ov_QUIET_READ));
    // The index counts visited items, deleted ones included, and so stays in step with the first
    // pass. For A, a hidden B and C the answers are true, false, true, and only the second item is
    // deleted.
    std::size_t index = 0;
    for (selection.Start(); !selection.Past_Last(); selection.Next())
        if (!stays[index++])
            selection.Delete(false);
    // Deleting in place does not set the slot, so whatever depends on VALUE has to be told here.
    widget.Note_Changed(Ov_VALUE);
    return 0;
}

// [SECTION] Wiring the parts

Ov_Value Return_Move_Inter(Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    Ov_Object mover = widget.Is_Valid() ? Ov_Lenient_Object(widget, Ov_MOVE_INTERACTOR) : Ov_Object();
    return mover.Is_Valid() ? Ov_Value(mover.To_Wrapper()) : Ov_Value(0);
}

Ov_Object Owner_Start_Where_Operates_On(Ov_Object interactor, Ov_Object widget, Ov_Object window, int x, int y)
{
    Ov_Object group = Ov_Lenient_Object(widget, Ov_OPERATES_ON);
    if (!group.Is_Valid())
        return Ov_Object();
    Ov_Where_Method test = widget.Get(Ov_START_WHERE_TEST, Ov_LENIENT_READ);
    // The test gets the group in place of the widget, so it searches the objects operated on and
    // not the widget's own parts.
    return test(interactor, group, window, x, y);
}

// The three kinds of start event derived from the widget's START_WHEN.
enum class Start_Form { Click, Drag, Grow };

// Control, meta and the character code pass through in all three forms; Click and Drag replace
// only the button state. For Grow, a shifted character with any state and any count becomes an
// unshifted press with count 1, while a state or count given explicitly, such as a count of 2, is
// kept.
Ov_Input_Char Derived(const Ov_Input_Char& character, Start_Form form)
{
    int state = character.Button_State();
    int count = character.Click_Count();
    bool shift = character.Shift();
    bool any_modifier = character.Any_Modifier();
    switch (form) {
    case Start_Form::Click:
        state = Ov_STATE_CLICK;
        break;
    case Start_Form::Drag:
        state = Ov_STATE_DRAG;
        break;
    case Start_Form::Grow:
        shift = false;
        any_modifier = false;
        if (state == Ov_STATE_ANY)
            state = Ov_STATE_DOWN;
        if (count == Ov_ANY_CLICK_COUNT)
            count = 1;
        break;
    }
    return Ov_Input_Char(character.Code(), shift, character.Control(), character.Meta(), state, count, any_modifier);
}

// Being marked as not returning lets Start_Character end with this call without giving a value.
[[noreturn]] void Report_Wrong_Start_When()
{
    Ov_Fatal_Error("Ov_START_WHEN slot has wrong type");
}

// One character of START_WHEN: an input character, or its name (a name that does not parse
// is reported and ends the program).
Ov_Input_Char Start_Character(const Ov_Value& value)
{
    if (value.Get_Tag() == Ov_STRING_TAG)
        return Ov_Input_Char(value.As_Text(), true);
    if (Ov_Input_Char::Holds_Type(value))
        return Ov_Input_Char(value);
    Report_Wrong_Start_When();
}

Ov_Value Start_When_Of(const Ov_Object& interactor, Start_Form form, const char* without_widget)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    if (!widget.Is_Valid())
        return Ov_Value(Ov_Input_Char(without_widget, true));
    const Ov_Value& start_when = widget.Get(Ov_START_WHEN, Ov_LENIENT_READ);
    // The derived characters go into a new list, so START_WHEN itself is never altered. A single
    // character also comes back as a list, of one; only the answer without a widget is a bare
    // character.
    Ov_Value_List derived = Ov_Value_List::New_Empty_List();
    if (start_when.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List characters(start_when);
        for (characters.Start(); !characters.Past_Last(); characters.Next())
            derived.Add(Ov_Value(Derived(Start_Character(characters.Get()), form)));
    } else {
        derived.Add(Ov_Value(Derived(Start_Character(start_when), form)));
    }
    return Ov_Value(derived.To_Wrapper());
}

Ov_Value Compute_Click_Start_When(Ov_Object& interactor)
{
    return Start_When_Of(interactor, Start_Form::Click, "LEFT_CLICK");
}

Ov_Value Compute_Drag_Start_When(Ov_Object& interactor)
{
    return Start_When_Of(interactor, Start_Form::Drag, "LEFT_DRAG");
}

Ov_Value Compute_MG_Start_When(Ov_Object& interactor)
{
    return Start_When_Of(interactor, Start_Form::Grow, "LEFT_DOWN");
}

bool Drag_Drop_On(Ov_Object& interactor)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    return widget.Is_Valid() && Ov_Lenient_Bool(widget, Ov_DROP_TARGET_TEST);
}

Ov_Value Operates_List(Ov_Object& interactor)
{
    Ov_Value_List groups = Ov_Value_List::New_Empty_List();
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    if (widget.Is_Valid()) {
        Ov_Value_List widgets = Ov_List_In(widget.Get(Ov_MULTI_SELECTIONS, Ov_LENIENT_READ));
        for (widgets.Start(); !widgets.Past_Last(); widgets.Next()) {
            Ov_Object other = Ov_Object_In(widgets.Get());
            // The slot's value is added untested, so a widget that operates on nothing still takes
            // a place in the list.
            if (other.Is_Valid())
                groups.Add(other.Get(Ov_OPERATES_ON, Ov_LENIENT_READ));
        }
    }
    return Ov_Value(groups.To_Wrapper());
}

Ov_Wrapper* Get_Owners_Move_Grow_Command(Ov_Object& command)
{
    Ov_Object interactor = command.Get_Owner(Ov_LENIENT_READ);
    Ov_Object widget = interactor.Is_Valid() ? interactor.Get_Owner(Ov_LENIENT_READ) : Ov_Object();
    Ov_Object move_grow = widget.Is_Valid() ? Ov_Lenient_Object(widget, Ov_MOVE_GROW_COMMAND) : Ov_Object();
    return move_grow.Is_Valid() && move_grow.Is_Instance_Of(Ov_Command) ? move_grow.To_Wrapper() : nullptr;
}

const char* Move_Or_Grow_Label(Ov_Object& command)
{
    return Ov_Lenient_Bool(command, Ov_GROWING) ? "Grow" : "Move";
}

// The widget's own grid of growing while it holds a value, else its grid of moving.
Ov_Value Grow_Grid(const Ov_Object& interactor, Ov_Slot_Key own_key, Ov_Slot_Key move_key)
{
    Ov_Object widget = interactor.Get_Owner(Ov_LENIENT_READ);
    if (!widget.Is_Valid())
        return Ov_No_Value;
    const Ov_Value& own = widget.Get(own_key, Ov_LENIENT_READ);
    // The choice is by truth test, so a growing grid of 0 counts as unset: 5 with a moving grid of
    // 10 gives 5, but 0 with 10 gives 10.
    return own.Is_Valid() ? own : widget.Get(move_key, Ov_LENIENT_READ);
}

int Grow_Grid_X_From_Owner(Ov_Object& interactor)
{
    return Ov_Int_Or_Zero(Grow_Grid(interactor, Ov_SELECT_GRID_GROW_X, Ov_GRID_X));
}

int Grow_Grid_Y_From_Owner(Ov_Object& interactor)
{
    return Ov_Int_Or_Zero(Grow_Grid(interactor, Ov_SELECT_GRID_GROW_Y, Ov_GRID_Y));
}

Ov_Value Grow_Grid_Method_From_Owner(Ov_Object& interactor)
{
    return Grow_Grid(interactor, Ov_SELECT_GRID_GROW_METHOD, Ov_GRID_METHOD);
}

// The method constant below is built from this wrapper's address together with the function
// itself.
Ov_Where_Method::Wrapper owner_start_where_operates_on_wrapper(Owner_Start_Where_Operates_On,
                                                               "owner_start_where_operates_on");

}  // namespace

Ov_Formula width_from_owner_or_zero(Width_From_Owner_Or_Zero, "width_from_owner_or_zero");
Ov_Formula height_from_owner_or_zero(Height_From_Owner_Or_Zero, "height_from_owner_or_zero");
Ov_Formula set_command_and_move_old_owner(Set_Command_And_Move_Old_Owner, "set_command_and_move_old_owner");
Ov_Formula remove_from_value_if_invalid(Remove_From_Value_If_Invalid, "remove_from_value_if_invalid");
Ov_Formula return_move_inter(Return_Move_Inter, "return_move_inter");
const Ov_Where_Method owner_start_where_operates_on(&owner_start_where_operates_on_wrapper,
                                                    Owner_Start_Where_Operates_On);
Ov_Formula compute_click_start_when(Compute_Click_Start_When, "compute_click_start_when");
Ov_Formula compute_drag_start_when(Compute_Drag_Start_When, "compute_drag_start_when");
Ov_Formula compute_mg_start_when(Compute_MG_Start_When, "compute_mg_start_when");
Ov_Formula ov_drag_drop_on(Drag_Drop_On, "ov_drag_drop_on");
Ov_Formula ov_operates_list(Operates_List, "ov_operates_list");
Ov_Formula get_owners_move_grow_command(Get_Owners_Move_Grow_Command, "get_owners_move_grow_command");
Ov_Formula move_or_grow_label(Move_Or_Grow_Label, "move_or_grow_label");
Ov_Formula grow_grid_x_from_owner(Grow_Grid_X_From_Owner, "grow_grid_x_from_owner");
Ov_Formula grow_grid_y_from_owner(Grow_Grid_Y_From_Owner, "grow_grid_y_from_owner");
Ov_Formula grow_grid_method_from_owner(Grow_Grid_Method_From_Owner, "grow_grid_method_from_owner");
