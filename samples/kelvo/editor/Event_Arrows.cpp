#include "editor/Event_Arrows.h"

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Grid_Methods.h"
#include "editor/Mouse_State.h"
#include "editor/Mouse_State_Slots.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Mouse_Event_Proto;

namespace {

constexpr int arrow_tool_item = 6;
constexpr int drop_priority = 400;

Mouse_State State_Of(const Ov_Object& object)
{
    Mouse_State state;
    state = object.Get(MOUSE_STATE);
    return state;
}

bool Is_Double(const Ov_Object& arrow)
{
    return arrow.Is_Valid() && bool(arrow.Get(DOUBLE_MOUSE));
}

[[noreturn]] void Bad_Switch()
{
    Ov_Fatal_Error("Bad switch");
}

// One row of the transitions: the state and arrows after the drop, and the event it runs.
struct Transition {
    Mouse_State state;
    Gesture_Arrows arrows;
    Ov_Slot_Key event;
};

// The transition of the holder's state for the arrow dropped (`made`, an arrow of the
// state `arrow`): a down arrow starts a new gesture; up and drag arrows after a down belong
// to that gesture (the double flag comes from its down arrow) and the previous last arrow
// becomes the move arrow of a drag; a click ends any gesture; without a pressed button a
// drag arrow is a move. The arrows that leave the screen are taken out of their owner here.
Transition Transition_For(Mouse_State state, Mouse_State arrow, const Gesture_Arrows& old, const Ov_Object& made)
{
    const Ov_Object none;
    const bool after_down = state == MOUSE_DOWN;
    const bool in_drag = state == MOUSE_DRAG;
    const bool in_move = state == MOUSE_MOVE;
    if (!after_down && !in_drag && !in_move && state != MOUSE_UP)
        Bad_Switch();
    auto click_event = [&] { return Is_Double(made) ? DBLCLICK_EVENT : CLICK_EVENT; };
    auto down_event = [&] { return Is_Double(made) ? DBLDOWN_EVENT : DOWN_EVENT; };
    auto remove_all = [&] {
        detach_arrow(old.down);
        detach_arrow(old.move);
        detach_arrow(old.last);
    };
    if (arrow == MOUSE_CLICK) {
        if (after_down) {
            detach_arrow(old.down);
            return {MOUSE_UP, {none, made, old.move}, click_event()};
        }
        if (in_move) {
            detach_arrow(old.move);
            detach_arrow(old.last);
        } else
            remove_all();
        return {MOUSE_UP, {none, made, none}, click_event()};
    }
    if (arrow == MOUSE_DOWN) {
        if (after_down) {
            detach_arrow(old.down);
            return {MOUSE_DOWN, {made, old.last, old.move}, down_event()};
        }
        if (in_move) {
            detach_arrow(old.move);
            detach_arrow(old.last);
        } else
            remove_all();
        return {MOUSE_DOWN, {made, none, none}, down_event()};
    }
    if (arrow == MOUSE_UP) {
        if (after_down)
            return {MOUSE_UP, {old.down, made, old.move}, Is_Double(old.down) ? DBLUP_EVENT : UP_EVENT};
        if (in_drag) {
            detach_arrow(old.move);
            return {MOUSE_UP, {old.down, made, old.last}, Is_Double(old.down) ? DBLUP_EVENT : UP_EVENT};
        }
        if (in_move) {
            detach_arrow(old.move);
            detach_arrow(old.last);
        } else
            remove_all();
        return {MOUSE_UP, {none, made, none}, UP_EVENT};
    }
    if (arrow == MOUSE_DRAG) {
        if (after_down)
            return {MOUSE_DRAG, {old.down, made, old.move}, Is_Double(old.down) ? DBLDRAG_EVENT : DRAG_EVENT};
        if (in_drag) {
            detach_arrow(old.move);
            return {MOUSE_DRAG, {old.down, made, old.last}, Is_Double(old.down) ? DBLDRAG_EVENT : DRAG_EVENT};
        }
        if (in_move) {
            detach_arrow(old.move);
            return {MOUSE_MOVE, {old.down, made, old.last}, MOVE_EVENT};
        }
        remove_all();
        return {MOUSE_MOVE, {none, made, none}, MOVE_EVENT};
    }
    Bad_Switch();
}

void drop_do(Ov_Object command, Ov_Object, const Ov_Inter_Location& location)
{
    Ov_Object interactor = command.Get_Owner();
    Ov_Object holder = interactor.Get_Owner();
    command.Set(Ov_OPERATES_ON, holder);

    bool as_line = false;
    Ov_Object reference;
    int x = 0, y = 0, third = 0, fourth = 0;
    location.Get_Location(as_line, reference, x, y, third, fourth);
    // The point is taken in the drawing; the arrow lives in the holder, which need not lie
    // at the drawing's corner.
    if (reference.Is_Valid() && reference != holder)
        Ov_Translate_Coordinates(reference, x, y, holder, x, y);

    Ov_Object palette = interactor.Get_Object(PALETTE);
    Ov_Object item = palette.Get_Object(Ov_VALUE);
    Ov_Object made = item.Create();
    made.Set(Ov_LEFT, x).Set(Ov_TOP, y);
    palette.Set(Ov_VALUE, palette.Get(DEFAULT_VALUE));
    holder.Add_Part(made);

    const Mouse_State state = State_Of(holder);
    const Mouse_State arrow = State_Of(item);
    const Gesture_Arrows old = arrows_of(holder);
    command.Set(Ov_OLD_VALUE, gesture_list(state, old));

    const Transition next = Transition_For(state, arrow, old, made);
    Ov_Object event = command.Get_Object(next.event);
    set_arrows(event, next.arrows);
    set_arrows(holder, next.arrows);
    set_arrows(command, next.arrows);
    holder.Set(MOUSE_STATE, Ov_Value(next.state));
    command.Set(Ov_VALUE, gesture_list(next.state, next.arrows));
    command.Set(Ov_IMPLEMENTATION_PARENT, event);
}

// Brings the holder from the arrows it shows to the ones saved in the command's slot: the
// old ones when undoing, the new ones when redoing. An arrow both show stays where it is,
// whatever its role (the last arrow of a drag step becomes the move arrow of the next);
// the others are taken out, and the saved ones put in: the down arrow, then the last one
// when undoing or the move one when redoing, then the other. Nothing is assumed about
// what the holder shows: a command undone out of turn still leaves exactly its arrows.
void Show_Saved_Arrows(Ov_Object command, Ov_Slot_Key saved, bool undoing)
{
    Ov_Object holder = command.Get_Object(Ov_OPERATES_ON);
    Mouse_State state;
    Gesture_Arrows target;
    read_gesture_list(command.Get(saved), state, target);
    show_only_arrows(holder, target, !undoing);
    holder.Set(MOUSE_STATE, Ov_Value(state));
    set_arrows(holder, target);
}

void undo_drop(Ov_Object command)
{
    Show_Saved_Arrows(command, Ov_OLD_VALUE, true);
}

void redo_drop(Ov_Object command)
{
    Show_Saved_Arrows(command, Ov_VALUE, false);
}

bool Arrow_Is_Selected(Ov_Object& self)
{
    Ov_Object item = self.Get_Object(PALETTE).Get_Object(Ov_VALUE);
    return item.Is_Valid() && int(item.Get(TOOL_ITEM_VALUE)) == arrow_tool_item;
}

Ov_Current_Location_Method::Wrapper drop_do_wrapper(drop_do, "drop_arrow_do");
Ov_Object_Method::Wrapper undo_drop_wrapper(undo_drop, "drop_arrow_undo");
Ov_Object_Method::Wrapper redo_drop_wrapper(redo_drop, "drop_arrow_redo");

struct Event_Row {
    Ov_Slot_Key key;
    const char* name;
    bool on_down_arrow;
};

Event_Row Event_Rows(int index)
{
    const Event_Row rows[] = {
        {CLICK_EVENT, "Mouse_Click", false},  {DBLCLICK_EVENT, "Mouse_DblClick", false},
        {DOWN_EVENT, "Mouse_Down", true},     {DBLDOWN_EVENT, "Mouse_DblDown", true},
        {DRAG_EVENT, "Mouse_Drag", false},    {DBLDRAG_EVENT, "Mouse_DblDrag", false},
        {UP_EVENT, "Mouse_Up", false},        {DBLUP_EVENT, "Mouse_DblUp", false},
        {MOVE_EVENT, "Mouse_Move", false},
    };
    return rows[index];
}

}  // namespace

Ov_Formula arrow_is_selected(Arrow_Is_Selected, "arrow_is_selected");
const Ov_Current_Location_Method drop_arrow_do(&drop_do_wrapper, drop_do);
const Ov_Object_Method drop_arrow_undo(&undo_drop_wrapper, undo_drop);
const Ov_Object_Method drop_arrow_redo(&redo_drop_wrapper, redo_drop);

Ov_Object make_mouse_event_prototypes()
{
    Mouse_Event_Proto = Input_Event.Create("Mouse Event Proto");
    Mouse_Event_Proto.Add(DOWN_ARROW, Ov_Object()).Add(LAST_ARROW, Ov_Object()).Add(MOVE_ARROW, Ov_Object());

    Ov_Object interactor = Ov_New_Points_Interactor.Create("drop_arrows");
    interactor.Set(Ov_AS_LINE, false)
        .Set(Ov_HOW_MANY_POINTS, 1)
        .Set(Ov_PRIORITY, drop_priority)
        .Set(Ov_ACTIVE, arrow_is_selected)
        .Set(Ov_GRID_METHOD, choose_grid10_method);
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set_Name("arrow_drop_command");
    command.Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(DOWN_ARROW, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(LAST_ARROW, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(MOVE_ARROW, Ov_Object(), Ov_SET_MAY_CREATE);
    for (int index = 0; index < 9; ++index) {
        const Event_Row row = Event_Rows(index);
        Ov_Object event = Mouse_Event_Proto.Create(row.name);
        event.Set(Ov_OBJECT_MODIFIED, Ov_From_Owner(row.on_down_arrow ? DOWN_ARROW : LAST_ARROW));
        command.Set_Part(row.key, event, Ov_SET_MAY_CREATE);
    }
    command.Set(Ov_DO_METHOD, Ov_Value(drop_arrow_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(drop_arrow_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(drop_arrow_redo))
        .Set_Part(Ov_IMPLEMENTATION_PARENT, Ov_Object(), Ov_SET_MAY_CREATE);
    return interactor;
}

void cleanup_mouse_event_prototypes()
{
    destroy_editor_prototype(Mouse_Event_Proto);
}
