/*
 * Builds, once at start-up, the prototypes behind an interactive selection widget: a handle set, a
 * map that repeats it for the selected objects, shapes for drag feedback, and the group that holds
 * them with its interactors and commands. Nothing here handles input itself; the code fills slots
 * with constants, formulas and methods that act later. Selection_Widgets_Initialize drives the
 * build, and its steps pass their products on as arguments or through the handle prototype's
 * global. The shared state is the widget's VALUE, from which the map shows handles, while the
 * interactors take settings from the widget through owner formulas.
 */
#include "commands/editing/Ov_Selection_Widgets.h"

#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "commands/undo/Ov_Selective_Undo.h"
#include "commands/editing/Ov_Drop_Targets.h"
#include "commands/editing/Ov_Keyboard_Selection.h"
#include "commands/editing/Ov_Pointer_Selection.h"
#include "commands/editing/Ov_Select_All.h"
#include "commands/editing/Ov_Selection_Handles.h"
#include "commands/editing/Ov_Selection_Helpers.h"
#include "commands/editing/Ov_Selection_Method_Types.h"
#include "commands/editing/Ov_Selection_Move_Undo.h"
#include "commands/editing/Ov_Selection_Moving.h"
#include "commands/editing/Ov_Selection_Slot_Keys.h"
#include "commands/editing/Ov_Selection_Widget_Formulas.h"
#include "graphics/Ov_Choice_How_Set.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_Move_Grow_Interactor.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "interactors/Ov_Where_Tests.h"
#include "objects/Ov_Module_Init_Entry.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Commands.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// constinit makes these constant-initialized, so they are usable before any dynamic initializer of
// another translation unit runs. Each is assigned at the end of the function that builds it.
constinit Ov_Object Ov_One_Selection_Handle;
constinit Ov_Object Ov_Selection_Widget;

namespace {

// The selection widget stands on the widgets: a program that links it starts them too.
[[gnu::used]] Ov_Module_Init_Entry* const* const widgets_link = &Widgets_Basics_Module;

// The drag feedback objects, plain slot values of the widget.
struct Feedback_Objects {
    // Make_Feedback_Objects fills this by position. The three fields have one type, so changing
    // their order without changing that return statement still compiles and swaps the shapes.
    Ov_Object rect, line, fake_group;
};

// [SECTION] Steps 1 to 4: the handle sets, the keys, the map and the feedback objects

void Make_One_Selection_Handle()
{
    Ov_Object handle = Ov_Graphical_Object.Create("Ov_One_Selection_Handle");
    handle.Set(Ov_ITEM, 0, Ov_SET_MAY_CREATE);
    handle.Set(Ov_FILL_STYLE, 0, Ov_SET_MAY_CREATE);
    handle.Set(Ov_LEFT, selections_handles_lt);
    handle.Set(Ov_WIDTH, selections_handles_wh);
    handle.Set(Ov_DRAW_METHOD, Ov_Value(selection_handles_draw));
    Ov_One_Selection_Handle = handle;
}

Ov_Value_List Make_Move_Chars()
{
    Ov_Value_List move_chars = Ov_Value_List::New_Empty_List();
    for (const char* name : {"ANY_RIGHT_ARROW", "ANY_LEFT_ARROW", "ANY_HOME", "ANY_END"})
        move_chars.Add(Ov_Value(Ov_Input_Char(name, true)));
    return move_chars;
}

// The handles are driven by data: ITEMS follows the owner's VALUE, so a widget with three objects
// in VALUE shows three handle sets and one with an empty list shows none. The owner formulas have
// a widget to read from once Make_Selection_Widget adds the map as a part.
Ov_Object Make_Handle_Map()
{
    Ov_Object map = Ov_Map.Create("Selection_Handles");
    map.Set_Part(Ov_ITEM_PROTOTYPE, Ov_One_Selection_Handle.Create("Sel_Handle_Proto"));
    map.Set(Ov_ITEMS, Ov_From_Owner(Ov_VALUE));
    map.Set(Ov_LAYOUT, 0);
    // As large as the widget, which clips it anyway, rather than as large as its sets: a map
    // sized by its parts recomputes its size over all of them for each set it destroys.
    map.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    map.Add(Ov_SPECIAL_HANDLE, Ov_From_Owner(Ov_SPECIAL_HANDLE));
    return map;
}

// All three shapes start invisible and are given no owner here. Ov_Null_Style as the fill leaves
// the dashed rectangle an outline, so what it covers can still be seen.
Feedback_Objects Make_Feedback_Objects()
{
    Ov_Object rect = Ov_Rectangle.Create("Sel_Rect_Feedback");
    rect.Set(Ov_VISIBLE, false).Set(Ov_LINE_STYLE, Ov_Dashed_Line.To_Wrapper());
    rect.Set(Ov_FILL_STYLE, Ov_Null_Style.To_Wrapper()).Add(Ov_OPERATES_ON, Ov_Object());

    Ov_Object line = Ov_Line.Create("Sel_Line_Feedback");
    line.Set(Ov_VISIBLE, false).Set(Ov_LINE_STYLE, Ov_Dashed_Line.To_Wrapper()).Add(Ov_OPERATES_ON, Ov_Object());

    Ov_Object fake = Ov_Rectangle.Create("Fake_group");
    fake.Set(Ov_VISIBLE, false);
    return {rect, line, fake};
}

// [SECTION] Step 5: the widget's slots

void Add_Widget_Slots(Ov_Object& widget, const Ov_Value_List& move_chars, const Feedback_Objects& feedback)
{
    auto put = [&widget](Ov_Slot_Key key, const Ov_Value& value) { widget.Set(key, value, Ov_SET_MAY_CREATE); };
    put(Ov_START_WHEN, Ov_Value(Ov_Input_Char("ANY_LEFT_DOWN", true)));
    put(Ov_FILL_STYLE, Ov_Value(Ov_Black.To_Wrapper()));
    // An empty list rather than 0: code that reads VALUE, such as the handle map's ITEMS, meets a
    // list from the start, and with no elements there are no handles.
    put(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()));
    put(Ov_ACTIVE, true);
    put(Ov_OPERATES_ON, 0);
    put(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In_Part));
    put(Ov_REGION_WHERE_TEST, Ov_Value(Ov_Group_Parts_Inside));
    put(Ov_MULTI_SELECTIONS, false);
    put(Ov_DROP_TARGET_TEST, false);
    put(Ov_GRID_METHOD, false);
    put(Ov_GRID_X, 0);
    put(Ov_GRID_Y, 0);
    put(Ov_SELECT_CLOSEST_POINT_STYLE, 0);
    put(Ov_SELECT_CLOSEST_POINT_METHOD, Ov_Value(Ov_Default_Closest_Select_Point));
    put(Ov_SELECT_CLOSEST_POINT_OBJ, 0);
    put(Ov_SELECT_CLOSEST_POINT_WHERE, 0);
    put(Ov_SELECTION_MOVE_CHARS, Ov_Value(move_chars.To_Wrapper()));
    put(Ov_SPECIAL_HANDLE, Ov_No_Value);
    // No value, and not 0 or false, marks the growing grid as unset. A 0 is itself a value, the
    // default of GRID_X, so it could not tell the grow formulas to fall back on the moving grid.
    put(Ov_SELECT_GRID_GROW_X, Ov_No_Value);
    put(Ov_SELECT_GRID_GROW_Y, Ov_No_Value);
    put(Ov_SELECT_GRID_GROW_METHOD, Ov_No_Value);
    put(Ov_SELECT_CENTER_DOT, false);
    put(Ov_LEFT, 0);
    put(Ov_TOP, 0);
    widget.Set(Ov_WIDTH, width_from_owner_or_zero);
    widget.Set(Ov_HEIGHT, height_from_owner_or_zero);
    widget.Set(Ov_SET_COMMAND_OLD_OWNER, set_command_and_move_old_owner, Ov_SET_MAY_CREATE);
    put(Ov_LINE_FEEDBACK_OBJECT, Ov_Value(feedback.line.To_Wrapper()));
    put(Ov_RECT_FEEDBACK_OBJECT, Ov_Value(feedback.rect.To_Wrapper()));
    put(Ov_FAKE_GROUP, Ov_Value(feedback.fake_group.To_Wrapper()));
    widget.Set(Ov_LAYOUT, remove_from_value_if_invalid);
    put(Ov_USER_ID, -2);
}

// [SECTION] Step 5: the interactors

// Makes the slots of the interactor follow the widget's slots of the same keys.
void Follow_Owner(Ov_Object& interactor, std::initializer_list<Ov_Slot_Key> keys)
{
    // For example, Follow_Owner(inter, {Ov_GRID_X}) makes the interactor's GRID_X read the GRID_X
    // of its owner. The interactor has no owner yet when this is called; Add_Part in
    // Make_Selection_Widget supplies it, so the formulas depend on the interactor being a direct
    // part of the widget.
    for (Ov_Slot_Key key : keys)
        interactor.Set(key, Ov_From_Owner(key), Ov_SET_MAY_CREATE);
}

// Takes away the internal command the interactor got from its prototype: the slot holds 0,
// and the interactor records no command of its own.
void Drop_Implementation_Command(Ov_Object& interactor)
{
    // The command is fetched before the part is removed, because afterwards the slot can no longer
    // lead to the object that has to be destroyed.
    Ov_Object internal = interactor.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    interactor.Remove_Part(Ov_IMPLEMENTATION_COMMAND);
    if (internal.Is_Valid())
        internal.Destroy();
    interactor.Set(Ov_IMPLEMENTATION_COMMAND, 0, Ov_SET_MAY_CREATE);
}

// The command of the selecting interactor, whose instances the other selecting
// interactors get: it runs below the widget's COMMAND and undoes into the widget's VALUE.
void Make_Selection_Command(const Ov_Object& interactor)
{
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set_Name("selection_command_in_sel_widget");
    command.Set(Ov_IMPLEMENTATION_PARENT, Ov_Get_Owners_Command);
    command.Set(Ov_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(Ov_Widget_Inter_Command_Selective_Repeat));
    command.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Selective_New_Allowed_Return_True));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(selection_handles_repeat_new));
}

void Give_Selection_Command(Ov_Object& interactor, const Ov_Object& selecting, const char* name)
{
    // Each interactor gets a command object of its own, while the undo, redo and repeat methods
    // are inherited from the selecting interactor's command. A change to those methods belongs in
    // Make_Selection_Command, where it reaches all four selecting interactors.
    interactor.Set_Part(Ov_COMMAND, selecting.Get_Object(Ov_COMMAND).Create(name));
}

// A one-shot interactor that selects with sel_object what its start test finds, at the
// widget's activity, for the widget's user, recording no internal command of its own.
Ov_Object Selecting_One_Shot(const char* name, const Ov_Where_Method& start_where)
{
    Ov_Object inter = Ov_One_Shot_Interactor.Create(name);
    inter.Set(Ov_HOW_SET, Ov_Value(Ov_CHOICE_SET));
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(start_where));
    Follow_Owner(inter, {Ov_ACTIVE, Ov_USER_ID});
    // With the interim and abort methods at 0, sel_object is the one do method left of the three,
    // so the selection changes in a single step.
    inter.Set(Ov_INTERIM_DO_METHOD, 0).Set(Ov_ABORT_DO_METHOD, 0);
    inter.Set(Ov_DO_METHOD, Ov_Value(sel_object));
    Drop_Implementation_Command(inter);
    return inter;
}

Ov_Object Make_Inter_In_Sel_Widget()
{
    Ov_Object inter = Selecting_One_Shot("inter_in_sel_widget", owner_start_where_operates_on);
    inter.Set(Ov_PRIORITY, 3.0);
    inter.Set(Ov_RUN_ALSO, return_move_inter);
    Follow_Owner(inter, {Ov_START_WHEN});
    Make_Selection_Command(inter);
    return inter;
}

Ov_Object Make_Move_Inter_In_Handle()
{
    Ov_Object inter = Ov_Move_Grow_Interactor.Create("move_inter_in_handle");
    inter.Set(Ov_PRIORITY, 2.0);
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(owner_start_where_or_fake));
    inter.Set(Ov_FEEDBACK_OBJECT, Ov_Compute_MG_Feedback_Object);
    inter.Set(Ov_START_WHEN, compute_drag_start_when);
    Follow_Owner(inter, {Ov_ACTIVE});
    inter.Set(Ov_INTERIM_DO_METHOD, Ov_Value(sel_move_inter_interim_do));
    inter.Set(Ov_DO_METHOD, Ov_Value(sel_move_do));
    inter.Set(Ov_ALL_WINDOWS, ov_drag_drop_on);
    inter.Set(Ov_MULTI_OWNERS, ov_operates_list);
    inter.Set(Ov_MULTI_FEEDBACK_OWNERS, Ov_From_Owner(Ov_MULTI_SELECTIONS));
    inter.Add(Ov_DROP_TARGET, Ov_Object());
    Follow_Owner(inter, {Ov_GRID_X, Ov_GRID_Y, Ov_GRID_METHOD});
    inter.Set(Ov_CHECK_INACTIVE_COMMANDS, false, Ov_SET_MAY_CREATE);
    Follow_Owner(inter, {Ov_USER_ID});
    inter.Set(Ov_SAVED_OLD_OWNER, Ov_Object(), Ov_SET_MAY_CREATE);
    // After this the interactor works with COMMAND alone, which is why the start, undo and repeat
    // methods of a move are installed on it below. Make_Grow_Inter_In_Handle does the opposite and
    // keeps the internal command.
    Drop_Implementation_Command(inter);

    Ov_Object command = inter.Get_Object(Ov_COMMAND);
    command.Set(Ov_LEFT, 0, Ov_SET_MAY_CREATE).Set(Ov_TOP, 0, Ov_SET_MAY_CREATE);
    command.Set(Ov_SELECTION_WIDGET, 0, Ov_SET_MAY_CREATE).Set(Ov_GROWING, false, Ov_SET_MAY_CREATE);
    // A formula instead of a fixed command, so the chain leads to the Move_Grow_Command of
    // whichever widget owns this interactor, also in an instance of the widget.
    command.Set(Ov_IMPLEMENTATION_PARENT, get_owners_move_grow_command);
    command.Set(Ov_START_DO_METHOD, Ov_Value(sel_move_start_do));
    command.Set(Ov_LABEL, "Move");
    command.Set(Ov_UNDO_METHOD, Ov_Value(sel_move_undo));
    command.Set(Ov_REDO_METHOD, Ov_Value(sel_move_undo));
    command.Set(Ov_SELECTIVE_UNDO_METHOD, Ov_Value(sel_move_selective_undo));
    command.Set(Ov_SELECTIVE_REPEAT_SAME_METHOD, Ov_Value(sel_move_selective_repeat));
    command.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(sel_move_selective_repeat_new));
    command.Set_Name("move_command_in_sel_widget");
    return inter;
}

Ov_Object Make_Sel_Widget_Background(const Ov_Object& selecting)
{
    // Uses the same sel_object as inter_in_sel_widget, but Ov_Inter_In tests the widget as a whole
    // rather than the parts of OPERATES_ON. It waits for a click, and drag_in_background for a
    // drag, so a press on empty space leads to one or the other.
    Ov_Object inter = Selecting_One_Shot("sel_widget_background", Ov_Inter_In);
    inter.Set(Ov_START_WHEN, compute_click_start_when);
    Give_Selection_Command(inter, selecting, "sel2_command");
    return inter;
}

Ov_Object Make_Drag_In_Background(const Ov_Object& selecting)
{
    Ov_Object inter = Ov_New_Points_Interactor.Create("drag_in_background");
    inter.Set(Ov_START_WHEN, compute_drag_start_when);
    inter.Set(Ov_AS_LINE, false);
    Follow_Owner(inter, {Ov_ACTIVE});
    inter.Set(Ov_FEEDBACK_OBJECT, Ov_Compute_MG_Feedback_Object);
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    inter.Set(Ov_START_DO_METHOD, Ov_Value(new_points_start_do));
    inter.Set(Ov_DO_METHOD, Ov_Value(background_sel_do));
    Follow_Owner(inter, {Ov_USER_ID});
    Drop_Implementation_Command(inter);
    Give_Selection_Command(inter, selecting, "internal_command_for_background");
    return inter;
}

Ov_Object Make_Sel_Forward_Backwards(const Ov_Object& selecting)
{
    Ov_Object inter = Ov_One_Shot_Interactor.Create("sel_forward_backwards");
    Follow_Owner(inter, {Ov_USER_ID, Ov_SELECTION_MOVE_CHARS});
    inter.Set(Ov_PRIORITY, 40.0);
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(Ov_Inter_In));
    // The keys travel in two steps: from the widget's Ov_SELECTION_MOVE_CHARS to the slot of the
    // same key here, and from there to START_WHEN. Setting the widget's slot is therefore enough
    // to change what starts this interactor.
    inter.Set(Ov_START_WHEN, Ov_Same_As(Ov_SELECTION_MOVE_CHARS));
    // Like every interactor of the widget, it follows the widget's ACTIVE.
    Follow_Owner(inter, {Ov_ACTIVE});
    inter.Set(Ov_DO_METHOD, Ov_Value(move_sel_forward_back));
    Give_Selection_Command(inter, selecting, "sel_forw_backw");
    return inter;
}

Ov_Object Make_Grow_Inter_In_Handle()
{
    Ov_Object inter = Ov_Move_Grow_Interactor.Create("grow_inter_in_handle");
    inter.Set(Ov_START_WHERE_TEST, Ov_Value(selection_handles_where_function));
    inter.Set(Ov_GROWING, true);
    inter.Set(Ov_START_WHEN, compute_mg_start_when);
    inter.Set(Ov_FEEDBACK_OBJECT, Ov_Compute_MG_Feedback_Object);
    // A handle sits on the object it belongs to, so a press there can suit the selecting and
    // moving interactors as well. The priorities rank them: 40.0 for growing against 3.0 for
    // selecting and 2.0 for moving.
    inter.Set(Ov_PRIORITY, 40.0);
    inter.Set(Ov_START_DO_METHOD, Ov_Value(grow_start_do));
    inter.Set(Ov_GRID_X, grow_grid_x_from_owner);
    inter.Set(Ov_GRID_Y, grow_grid_y_from_owner);
    inter.Set(Ov_GRID_METHOD, grow_grid_method_from_owner);
    Follow_Owner(inter, {Ov_USER_ID});

    // Unlike the other pointer interactors, this one keeps its internal command, and only the two
    // slots about repeating on new objects are replaced there; undo and redo stay as the prototype
    // defines them. COMMAND, changed below, is a second and separate object.
    Ov_Object internal = inter.Get_Object(Ov_IMPLEMENTATION_COMMAND);
    internal.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(just_one_object), Ov_SET_MAY_CREATE);
    internal.Set(Ov_SELECTIVE_REPEAT_ON_NEW_METHOD, Ov_Value(sel_grow_repeat_new), Ov_SET_MAY_CREATE);

    Ov_Object command = inter.Get_Object(Ov_COMMAND);
    command.Set(Ov_LABEL, "Grow");
    command.Set(Ov_IMPLEMENTATION_PARENT, get_owners_move_grow_command);
    command.Set(Ov_DO_METHOD, Ov_Value(copy_values_for_grow));
    command.Set_Name("grow_command_in_sel_widget");
    return inter;
}

// [SECTION] Step 5: the widget's commands

Ov_Object Make_Widget_Selection_Command()
{
    Ov_Object command = Ov_Select_Command.Create("Selection_Command");
    // A parent that is no command keeps selections out of the undo history.
    command.Set(Ov_IMPLEMENTATION_PARENT, -1);
    command.Set(Ov_SELECTIVE_REPEAT_NEW_ALLOWED, Ov_Value(Ov_Selective_New_Allowed_Return_True));
    command.Set(Ov_LABEL, "Select");
    return command;
}

Ov_Object Make_Move_Grow_Command()
{
    // One command stands above both moves and resizes, so its label cannot be a constant like
    // those of the commands below it; move_or_grow_label supplies it, and GROWING, false by
    // default, tells the two cases apart.
    Ov_Object command = Ov_Command.Create("Move_Grow_Command");
    command.Add(Ov_GROWING, false);
    command.Set(Ov_LABEL, move_or_grow_label);
    return command;
}

void Make_Selection_Widget(const Ov_Value_List& move_chars, const Ov_Object& handle_map,
                           const Feedback_Objects& feedback)
{
    // The slots go in before the parts, whose formulas read them. The selecting interactor is held
    // in a local because three later makers need its command, so it has to be made ahead of them,
    // with Make_Selection_Command already done.
    Ov_Object widget = Ov_Group.Create("Ov_Selection_Widget");
    Add_Widget_Slots(widget, move_chars, feedback);
    widget.Add_Part(Ov_FEEDBACK_OBJECT, handle_map);
    Ov_Object selecting = Make_Inter_In_Sel_Widget();
    widget.Add_Part(Ov_INTERACTOR, selecting);
    widget.Add_Part(Ov_MOVE_INTERACTOR, Make_Move_Inter_In_Handle());
    widget.Add_Part(Ov_SELECT_OUTSIDE_INTERACTOR, Make_Sel_Widget_Background(selecting));
    widget.Add_Part(Ov_BACKGROUND_INTERACTOR, Make_Drag_In_Background(selecting));
    widget.Add_Part(Ov_MOVE_SEL_FOR_BACK_INTERACTOR, Make_Sel_Forward_Backwards(selecting));
    widget.Add_Part(Ov_GROW_INTERACTOR, Make_Grow_Inter_In_Handle());
    widget.Add_Part(Ov_COMMAND, Make_Widget_Selection_Command());
    widget.Add_Part(Ov_MOVE_GROW_COMMAND, Make_Move_Grow_Command());
    // A change of any of these redraws the handles where they are.
    for (Ov_Slot_Key key : {Ov_FILL_STYLE, Ov_SELECT_CLOSEST_POINT_WHERE, Ov_SELECT_CENTER_DOT})
        widget.Set_Demon_Bits(key, Ov_DEMON_BITS_5);
    Ov_Selection_Widget = widget;
}

}  // namespace

// The order carries dependencies: keys and method types are registered before objects use them,
// and Make_One_Selection_Handle runs before Make_Handle_Map, which would otherwise instance a null
// object. The move keys and feedback shapes only have to exist before Make_Selection_Widget.
void Selection_Widgets_Initialize()
{
    Ov_Register_Selection_Slot_Keys();
    Ov_Register_Selection_Method_Types();
    Make_One_Selection_Handle();
    Ov_Value_List move_chars = Make_Move_Chars();
    Ov_Object handle_map = Make_Handle_Map();
    Feedback_Objects feedback = Make_Feedback_Objects();
    Make_Selection_Widget(move_chars, handle_map, feedback);
    Ov_Make_Select_All_Command();
    Ov_Make_Drop_Target_Command();
}

Ov_Module_Init_Entry* const Selection_Widgets_Module =
    new Ov_Module_Init_Entry("Selection_Widgets", Selection_Widgets_Initialize, 5.4f);
