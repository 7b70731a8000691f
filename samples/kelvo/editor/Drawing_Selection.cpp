/*
 * Decides what a press, a rubber band, a drop or a double click in the drawing refers to, and
 * builds the selection widget and the interactor that use these decisions. A press is answered by
 * finding the part under the point, looking through ghosts, and then asking whether an active
 * widget there needs the press for itself; decks send the question on into their flip book. A drop
 * is answered by climbing from the leaf under the point to the nearest object with a drop target,
 * and the move's event then copies what that target has recorded. The double click reaches the
 * property editor through a replaceable procedure pointer.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "editor/Drawing_Selection.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Widgets.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Grid_Methods.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Point_In.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Where_Tests.h"
#include "object_types/base/Object_Kinds.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Type_Tags.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Text_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Names of the object types and the shell, registered here by name (the same keys as theirs).
const Ov_Slot_Key PAGE_FLIP_KEY = Ov_Register_Slot_Name("PAGE_FLIP");
const Ov_Slot_Key VIEWER_OBJECT_KEY = Ov_Register_Slot_Name("VIEWER_OBJECT");
const Ov_Slot_Key TOOLBAR_KEY = Ov_Register_Slot_Name("TOOLBAR");

constexpr int select_tool = 1;
constexpr int edit_prop_priority = 300;
constexpr int select_outside_priority = -200;

Ov_Object Object_Without_Error(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Object_In(object.Get_Without_Error(key));
}

// An empty prototype matches nothing, so a kind that has not been made yet simply fails the test.
bool Is_Kind(const Ov_Object& object, const Ov_Object& prototype)
{
    return prototype.Is_Valid() && object.Is_Instance_Of(prototype);
}

bool Is_Ghost(const Ov_Object& object)
{
    return Is_Kind(object, Ghost_Group);
}

// An object's rectangle in the window's coordinates.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    // Strictly inside, `margin` away from each side.
    bool Inside(int x, int y, int margin) const
    {
        // With left 10, width 100 and margin 3, x may run from 14 to 106. Even with margin 0 the
        // edge itself is outside, and a box no wider than twice the margin holds no point.
        return left + margin < x && x < left + width - margin && top + margin < y && y < top + height - margin;
    }
};

// The object's box in the window's coordinates, kept inside the coordinate range so that
// its edges and margins can be added up: the object may lie anywhere in the int range.
Rect Rect_In(const Ov_Object& object, const Ov_Object& window)
{
    Rect rect;
    const int left = int(object.Get(Ov_LEFT));
    const int top = int(object.Get(Ov_TOP));
    // LEFT and TOP are relative to the object's owner, so the owner and not the object is the
    // space to translate from.
    Ov_Translate_Coordinates(object.Get_Owner(), left, top, window, rect.left, rect.top);
    rect.left = Ov_Clamped_Coordinate(rect.left);
    rect.top = Ov_Clamped_Coordinate(rect.top);
    rect.width = Ov_Clamped_Coordinate(int(object.Get(Ov_WIDTH)));
    rect.height = Ov_Clamped_Coordinate(int(object.Get(Ov_HEIGHT)));
    return rect;
}

// Under a ghost: the first other part of the group, from the ghost's place down, that holds
// the point; the empty object for none.
Ov_Object Real_Part_Under(const Ov_Object& group, const Ov_Object& ghost, int x, int y, const Ov_Object& window)
{
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    bool below = false;
    // Later parts are drawn on top, so going backwards meets the parts from the top down.
    for (parts.End(); !parts.Past_First(); parts.Prev()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!below) {
            // The flag turns on at the ghost itself, so the ghost and everything above it are
            // passed over. If the ghost is not in the list, the flag stays off and the answer is
            // empty.
            below = part == ghost;
            continue;
        }
        if (!Is_Ghost(part) && Ov_Point_In_Obj(part, x, y, window).Is_Valid())
            return part;
    }
    return Ov_Object();
}

// The mouse-state holder of the widget's owner shows a demonstration's arrows under the point.
bool On_Shown_Arrows(const Ov_Object& interactor, const Ov_Object& window, int x, int y, bool any_dialog)
{
    Ov_Object holder = Object_Without_Error(interactor.Get_Owner().Get_Owner(), MOUSE_STATE);
    if (!holder.Is_Valid() || !bool(holder.Get_Without_Error(Ov_ACTIVE).Is_Valid()))
        return false;
    // The two callers differ here. A press to select passes false, so an open dialog (DIALOG_NAME
    // not 0) lets it through the arrows; the double click passes true and is stopped by shown
    // arrows whatever dialog is up.
    if (!any_dialog) {
        Ov_Object control = interactor.Get_Owner().Get_Object(MENUBAR).Get_Object(BEHAVIOR_CONTROL);
        if (int(control.Get(DIALOG_NAME)) != 0)
            return false;
    }
    const Rect rect = Rect_In(holder, window);
    // The left and top edges count as inside, the right and bottom ones do not: with left 10 and
    // width 100, x may run from 10 to 109.
    return rect.left <= x && x < rect.left + rect.width && rect.top <= y && y < rect.top + rect.height;
}

// The part of the group under the point, a ghost replaced by the real part below it.
Ov_Object Part_Not_Ghost(const Ov_Object& interactor, const Ov_Object& group, const Ov_Object& window, int x, int y)
{
    Ov_Object part = Ov_Inter_In_Part(interactor, group, window, x, y);
    if (Is_Ghost(part))
        part = Real_Part_Under(group, part, x, y, window);
    return part;
}

// In_Working_Area asks this for each kind it knows, so an inactive widget has no working area and
// a press anywhere on it goes to the selection.
bool Is_Active_Widget(const Ov_Object& leaf)
{
    return leaf.Get_Without_Error(Ov_ACTIVE_2).Is_Valid();
}

// Whether the press belongs to the leaf, an active widget, rather than to the selection.
// Check boxes and radio buttons descend from the toolkit's button here, so the button's
// margins come last.
bool In_Working_Area(const Ov_Object& leaf, const Ov_Object& window, int x, int y)
{
    const Rect rect = Rect_In(leaf, window);
    if (Is_Kind(leaf, Page_Flip))
        return Is_Active_Widget(leaf) && rect.Inside(x, y, 7);
    if (Is_Kind(leaf, Check_Proto) || Is_Kind(leaf, Radio_Proto)) {
        if (!Is_Active_Widget(leaf))
            return false;
        // The right side keeps a wider strip for selecting than the left: with left 100 and width
        // 80, the widget takes x from 104 to 172.
        if (!(rect.left + 3 < x && x < rect.left + rect.width - 7))
            return false;
        // The label's area keeps a wider margin; x itself is compared with the box's width.
        const std::int64_t box = std::int64_t{int(leaf.Get(Ov_BOX_WIDTH))} + 2;
        const int margin = x > box ? 7 : 3;
        return rect.top + margin < y && y < rect.top + rect.height - margin;
    }
    if (Is_Kind(leaf, Timer_Proto)) {
        if (!Is_Active_Widget(leaf))
            return false;
        // The label at the top of a timer is not part of its working area: with top 50 and a label
        // 20 high, the widget takes y from 74 on, and a press on the label selects.
        const int label = int(leaf.Get_Object(Ov_LABEL).Get(Ov_HEIGHT));
        return rect.left + 3 < x && x < rect.left + rect.width - 3 && rect.top + 3 + label < y &&
               y < rect.top + rect.height - 3;
    }
    if (Is_Kind(leaf, Text_Input_Widget)) {
        if (!Is_Active_Widget(leaf))
            return false;
        // The working area starts at the text box, so whatever lies left of it selects: with left
        // 10 and a box offset of 40, the widget takes x from 54 on.
        const int box_left = int(leaf.Get(Ov_TEXT_WIDGET_BOX_LEFT));
        return rect.left + 3 + box_left < x && x < rect.left + rect.width - 3 && rect.top + 3 < y &&
               y < rect.top + rect.height - 3;
    }
    if (Is_Kind(leaf, Button))
        return Is_Active_Widget(leaf) && rect.Inside(x, y, 3);
    return false;
}

// Declared ahead because this function and Deck_Answer call each other: a deck inside a flip book
// is handled by another round with that flip book as the group.
Ov_Object In_Part_But_Not_Ghost(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y);

// A press on a deck: never on its page-flip control; on an active deck, the part of its flip
// book under the point when there is one, else the deck's top-level part.
Ov_Object Deck_Answer(const Ov_Object& interactor, const Ov_Object& deck, const Ov_Object& part,
                      const Ov_Object& window, int x, int y)
{
    // Tested before ACTIVE, so the page-flip control is left out on an inactive deck too.
    if (Rect_In(deck.Get_Object(PAGE_FLIP_KEY), window).Inside(x, y, 0))
        return Ov_Object();
    if (bool(deck.Get(Ov_ACTIVE))) {
        Ov_Object inner = In_Part_But_Not_Ghost(interactor, deck.Get_Object(FLIP_BOOK), window, x, y);
        if (inner.Is_Valid())
            return inner;
    }
    return part;
}

Ov_Object In_Part_But_Not_Ghost(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    // The point must lie within the owners as well, so a part that sticks out of its container
    // cannot be pressed on the portion outside.
    if (!Ov_Point_In_All_Owners(object, x, y, window))
        return Ov_Object();
    if (On_Shown_Arrows(interactor, window, x, y, false))
        return Ov_Object();
    Ov_Object part = Part_Not_Ghost(interactor, object, window, x, y);
    if (!part.Is_Valid() || Is_Kind(part, Shuffle_Sign) || Is_Kind(part, Empty_Sign))
        return Ov_Object();
    // The leaf and the part can differ in kind. When a deck sits inside a group, the leaf may be
    // the deck while the part is the group; the deck is then the one examined, but the group stays
    // the answer to fall back on.
    Ov_Object leaf = Ov_Point_In_Leaf(part, x, y, window, true, true);
    // A deck answers for the whole of itself, whichever of its parts lies under the point.
    if (Is_Kind(leaf, Deck_Proto) || Is_Kind(part, Deck_Proto))
        return Deck_Answer(interactor, Is_Kind(leaf, Deck_Proto) ? leaf : part, part, window, x, y);
    // The point can lie in a part without touching any leaf of it; no widget can claim such a
    // press, so the part is selected.
    if (!leaf.Is_Valid())
        return part;
    return In_Working_Area(leaf, window, x, y) ? Ov_Object() : part;
}

// The selection: the widget's VALUE when it is a list; anything else selects nothing.
bool Is_Selected(const Ov_Object& widget, const Ov_Object& object)
{
    const Ov_Value& value = widget.Get(Ov_VALUE);
    if (value.Get_Tag() != Ov_VALUE_LIST_TAG)
        return false;
    Ov_Value_List selected(value);
    for (selected.Start(); !selected.Past_Last(); selected.Next())
        if (Ov_Object_In(selected.Get()) == object)
            return true;
    return false;
}

Ov_Object In_Leaf_But_Not_Ghost(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(object, x, y, window))
        return Ov_Object();
    if (On_Shown_Arrows(interactor, window, x, y, true))
        return Ov_Object();
    // The owners are checked for the given object, but the search runs in its VIEWER_OBJECT, which
    // holds the parts of the drawing.
    Ov_Object viewer = object.Get_Object(VIEWER_OBJECT_KEY);
    Ov_Object part = Part_Not_Ghost(interactor, viewer, window, x, y);
    if (!part.Is_Valid() || !Is_Selected(interactor.Get_Object(Ov_SELECTION_WIDGET), part))
        return Ov_Object();
    // Selection is judged by the top-level part, yet the leaf is returned, so a double click
    // within a selected group gives the object inside it that lies under the point.
    return Ov_Point_In_Leaf(part, x, y, window, true, true);
}

Ov_Value_List Select_Parts_Inside(Ov_Object, Ov_Object group, const Ov_Inter_Location& region)
{
    Ov_Value_List inside = Ov_Value_List::New_Empty_List();
    Ov_Value_List parts(group.Get(Ov_GRAPHICAL_PARTS));
    for (parts.Start(); !parts.Past_Last(); parts.Next()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        if (!Is_Ghost(part) && region.Contains(Ov_Inter_Location(part)))
            inside.Add(parts.Get());
    }
    return inside;
}

Ov_Object Drop_Target_Of(const Ov_Object& object)
{
    return Object_Without_Error(object, Ov_DROP_TARGET);
}

bool Is_Drop_Target(const Ov_Object& object)
{
    return Drop_Target_Of(object).Is_Valid();
}

// The object with a drop target nearest to the leaf at the point, searched within top: the
// leaf itself, else one of the parts below it in each container up to top (searched the same
// way), else the container.
Ov_Object Nearest_Drop_Target(const Ov_Object& top, const Ov_Object& leaf, const Ov_Object& window, int x, int y)
{
    if (Is_Drop_Target(leaf))
        return leaf;
    if (leaf == top)
        return Ov_Object();
    // The part of the container through which the search has climbed so far. Its siblings above it
    // are skipped in the walk, and only those below it are tried.
    Ov_Object current = leaf;
    for (Ov_Object container = leaf.Get_Owner(); container.Is_Valid() && (container == top || container.Is_Part_Of(top));
         container = container.Get_Owner()) {
        Ov_Value_List parts(container.Get(Ov_GRAPHICAL_PARTS));
        bool below = false;
        for (parts.End(); !parts.Past_First(); parts.Prev()) {
            Ov_Object part = Ov_Object_In(parts.Get());
            if (!below) {
                below = part == current;
                continue;
            }
            if (!Ov_Point_In_Obj(part, x, y, window).Is_Valid())
                continue;
            Ov_Object inner = Ov_Point_In_Leaf(part, x, y, window, true, true);
            if (!inner.Is_Valid())
                continue;
            // The sibling becomes the new top, so the nested search cannot climb out of it and
            // come back to this container.
            Ov_Object target = Nearest_Drop_Target(part, inner, window, x, y);
            if (target.Is_Valid())
                return target;
        }
        // The next round looks in the container's own owner for what lies below this container.
        // The container itself is tested only after its parts, because they are nearer to the
        // leaf.
        current = container;
        if (Is_Drop_Target(container))
            return container;
    }
    return Ov_Object();
}

Ov_Object In_Drop_Target(Ov_Object interactor, Ov_Object object, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_All_Owners(object, x, y, window) || !Ov_Point_In_Obj(object, x, y, window).Is_Valid())
        return Ov_Object();
    Ov_Object leaf = Ov_Point_In_Leaf(object, x, y, window, true, true);
    if (!leaf.Is_Valid())
        return Ov_Object();
    Ov_Object candidate = Nearest_Drop_Target(object, leaf, window, x, y);
    // Other holders of a drop target are turned down here. A group with a background drop target,
    // such as the drawing area, can be the nearest candidate, and a drop on it then gives the
    // empty object.
    if (!Is_Kind(candidate, Deck_Proto))
        return Ov_Object();
    Ov_Object book = candidate.Get_Object(FLIP_BOOK);
    const Rect rect = Rect_In(book, window);
    // All four edges count as inside here: with left 10 and width 100, x may run from 10 to 110.
    if (!(rect.left <= x && x <= rect.left + rect.width && rect.top <= y && y <= rect.top + rect.height))
        return Ov_Object();
    // Asks the same question within the flip book, so a deck inside this one wins over it, at any
    // depth.
    Ov_Object inner = In_Drop_Target(interactor, book, window, x, y);
    return inner.Is_Valid() ? inner : candidate;
}

void Transfer_Ordering(Ov_Object command)
{
    // Only the first object of a list is looked at, and its owner stands for the whole move. An
    // empty list leaves the command as it is.
    Ov_Object moved;
    const Ov_Value& modified = command.Get(Ov_OBJECT_MODIFIED);
    if (modified.Get_Tag() == Ov_VALUE_LIST_TAG) {
        Ov_Value_List list(modified);
        if (list.Length() > 0)
            moved = Ov_Object_In(list.Get_Nth(0));
    } else {
        moved = Ov_Object_In(modified);
    }
    if (!moved.Is_Valid())
        return;
    Ov_Object owner = moved.Get_Owner();
    Ov_Object target = Drop_Target_Of(owner);
    if (target.Is_Valid()) {
        // The drop target is the source of the old owner and order, since the object itself knows
        // only its present owner. OLD_PAGE alone is read without error, because a target may lack
        // it.
        command.Set(OLD_ORDER, target.Get(OLD_ORDER))
            .Set(NEW_ORDER, target.Get(NEW_ORDER))
            .Set(OLD_OWNER, target.Get(OLD_OWNER))
            .Set(OLD_PAGE, target.Get_Without_Error(OLD_PAGE), Ov_SET_MAY_CREATE);
    } else {
        // Old and new owner come out the same here, which records a move within one owner.
        // OLD_PAGE is reset so that no page from an earlier move stays on the command.
        command.Set(OLD_OWNER, owner).Set(OLD_PAGE, Ov_No_Value, Ov_SET_MAY_CREATE);
    }
    command.Set(NEW_OWNER, owner);
}

bool Select_Tool_Is_Selected(Ov_Object& self)
{
    // The palette may have no chosen item, in which case the widget is not active.
    Ov_Object item = self.Get_Object(PALETTE).Get_Object(Ov_VALUE);
    return item.Is_Valid() && int(item.Get(TOOL_ITEM_VALUE)) == select_tool;
}

void Edit_Prop_Click_Do(Ov_Object command)
{
    open_property_editor_procedure(command.Get_Object(Ov_VALUE));
}

// The wrappers carry the registered names, and the method constants further down take their
// addresses. Objects in one source file are initialised in the order of their definitions, so the
// wrappers must stay above those constants.
Ov_Where_Method::Wrapper in_part_wrapper(In_Part_But_Not_Ghost, "in_part_but_not_ghost");
Ov_In_Region_Method::Wrapper inside_wrapper(Select_Parts_Inside, "select_parts_inside");
Ov_Where_Method::Wrapper drop_target_wrapper(In_Drop_Target, "in_drop_target");
Ov_Object_Method::Wrapper transfer_wrapper(Transfer_Ordering, "transfer_ordering");
Ov_Where_Method::Wrapper in_leaf_wrapper(In_Leaf_But_Not_Ghost, "in_leaf_but_not_ghost");
Ov_Object_Method::Wrapper edit_prop_wrapper(Edit_Prop_Click_Do, "edit_prop_click_do");

// A line of the centre cross: from (w + x1, h + y1) to (w + x2, h + y2) of the mark's half
// width w and half height h.
Ov_Object Cross_Line(int x1, int y1, int x2, int y2, bool white)
{
    // Each coordinate is half the owner's size plus an offset. In a mark 40 wide and 20 high, the
    // black horizontal line (-3, 0, 3, 0) runs from 17, 10 to 23, 10, and its white companion lies
    // one pixel lower.
    Ov_Object line = Ov_Line.Create();
    line.Set(Ov_X1, Ov_From_Owner(Ov_WIDTH, x1, 0.5F))
        .Set(Ov_Y1, Ov_From_Owner(Ov_HEIGHT, y1, 0.5F))
        .Set(Ov_X2, Ov_From_Owner(Ov_WIDTH, x2, 0.5F))
        .Set(Ov_Y2, Ov_From_Owner(Ov_HEIGHT, y2, 0.5F));
    if (white)
        line.Set(Ov_LINE_STYLE, Ov_White.To_Wrapper());
    return line;
}

Ov_Object Centre_Marks()
{
    Ov_Object mark = Ov_Group.Create();
    // The mark takes its size from the selected object and is centred on it, which puts the cross
    // lines, placed at half the mark's size, on the object's centre.
    mark.Set(Ov_LEFT, Ov_Center_X_Is_Center_Of)
        .Set(Ov_TOP, Ov_Center_Y_Is_Center_Of)
        .Set(Ov_CENTER_X_OBJECT, Ov_Same_As(Ov_ITEM), Ov_SET_MAY_CREATE)
        .Set(Ov_CENTER_Y_OBJECT, Ov_Same_As(Ov_ITEM), Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_From_Part(Ov_ITEM, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(Ov_ITEM, Ov_HEIGHT));
    // The white lines first, so that the black ones lie on top.
    mark.Add_Part(Cross_Line(1, -3, 1, 3, true))
        .Add_Part(Cross_Line(-3, 1, 3, 1, true))
        .Add_Part(Cross_Line(0, -3, 0, 3, false))
        .Add_Part(Cross_Line(-3, 0, 3, 0, false));
    // As a part of the widget, the map reads the widget's VALUE as its items and follows the
    // selection without further calls.
    Ov_Object map = Ov_Map.Create();
    map.Set(Ov_ITEMS, Ov_From_Owner(Ov_VALUE)).Set(Ov_ITEM_PROTOTYPE, mark);
    return map;
}

}  // namespace

const Ov_Where_Method in_part_but_not_ghost(&in_part_wrapper, In_Part_But_Not_Ghost);
const Ov_In_Region_Method select_parts_inside(&inside_wrapper, Select_Parts_Inside);
const Ov_Where_Method in_drop_target(&drop_target_wrapper, In_Drop_Target);
const Ov_Object_Method transfer_ordering(&transfer_wrapper, Transfer_Ordering);
Ov_Formula select_tool_is_selected(Select_Tool_Is_Selected, "select_tool_is_selected");
const Ov_Where_Method in_leaf_but_not_ghost(&in_leaf_wrapper, In_Leaf_But_Not_Ghost);
const Ov_Object_Method edit_prop_click_do(&edit_prop_wrapper, Edit_Prop_Click_Do);

namespace {

void Open_No_Property_Editor(const Ov_Object&)
{
}

}  // namespace

// Called without a null test, so whatever is installed here must be a real procedure.
Open_Property_Editor_Procedure* open_property_editor_procedure = Open_No_Property_Editor;

Ov_Object make_selection_widget()
{
    Ov_Object widget = Ov_Selection_Widget.Create("selection");
    // MENUBAR starts empty, and both MULTI_SELECTIONS and the test for shown arrows read through
    // it, so it must be filled in before the widget is used.
    widget.Set(Ov_START_WHERE_TEST, Ov_Value(in_part_but_not_ghost))
        .Set(Ov_GRID_METHOD, choose_grid10_method)
        .Set(Ov_ACTIVE, select_tool_is_selected)
        .Set(Ov_DROP_TARGET_TEST, Ov_Value(in_drop_target))
        .Set(Ov_REGION_WHERE_TEST, Ov_Value(select_parts_inside))
        .Set(MENUBAR, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(TOOLBAR_KEY, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_MULTI_SELECTIONS, Ov_From_Part(MENUBAR, Ov_MULTI_SELECTIONS));
    // The event's values are formulas on its owner. They find the move/grow command because the
    // event is added below as a part of that command, not merely stored in one of its slots.
    Ov_Object event = Move_Grow_Event.Create();
    event.Set(Ov_DO_METHOD, Ov_Value(transfer_ordering))
        .Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(Ov_OBJECT_MODIFIED))
        .Set(Ov_OLD_VALUE, Ov_From_Owner(Ov_OLD_VALUE))
        .Set(Ov_VALUE, Ov_From_Owner(Ov_VALUE));
    widget.Get_Object(Ov_MOVE_GROW_COMMAND).Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    widget.Get_Object(Ov_SELECT_OUTSIDE_INTERACTOR).Set(Ov_PRIORITY, select_outside_priority);
    widget.Add_Part(Centre_Marks());
    return widget;
}

Ov_Object make_edit_prop_interactor()
{
    Ov_Object interactor = Ov_One_Shot_Interactor.Create("edit prop");
    // SELECTION_WIDGET is empty at first, and the where-test reads that widget's VALUE, so it must
    // be set before the interactor gets a double click.
    interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("DOUBLE_LEFT_DOWN", true)))
        .Set(Ov_START_WHERE_TEST, Ov_Value(in_leaf_but_not_ghost))
        .Set(Ov_PRIORITY, edit_prop_priority)
        .Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET))
        .Set(Ov_SET_SELECTED, false)
        .Set(Ov_SELECTION_WIDGET, Ov_Object(), Ov_SET_MAY_CREATE);
    interactor.Get_Object(Ov_COMMAND)
        .Set(Ov_DO_METHOD, Ov_Value(edit_prop_click_do))
        .Set(Ov_IMPLEMENTATION_PARENT, true, Ov_SET_MAY_CREATE);
    return interactor;
}
