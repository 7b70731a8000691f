#include "editor/Mouse_Events.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/Mouse_State.h"
#include "editor/Mouse_State_Slots.h"
#include "editor/System_Image.h"
#include "events/Behaviour_Engine.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "events/Mouse_State_Services.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Choice_Interactor.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "interactors/Ov_New_Points_Interactor.h"
#include "object_types/base/Widget_Value_Formulas.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Input_Char.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

Ov_Object Select_Picture;
Ov_Object Mouse_Picture;
Ov_Object Mouse_Event_Toggle;
Ov_Object mouse_event_switch;
Ov_Object Dummy_Interactor;
Ov_Object Mouse_Event;
Ov_Object mouse_click_run;
Ov_Object Click_Run_Interactor;
Ov_Object mouse_drag_run;
Ov_Object Drag_Run_Interactor;
Ov_Object Click_Arrow_Proto;
Ov_Object Down_Arrow_Proto;
Ov_Object Up_Arrow_Proto;

namespace {

// The tool kind of event arrows.
constexpr int arrow_tool_item = 6;
// The priorities: the toggle above everything in the frame; the run interactors below the
// editor's own, the dummy below them.
constexpr int toggle_priority = 300;
constexpr int run_priority = -100;
constexpr int dummy_priority = -110;

Ov_Value Empty_List()
{
    return Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper());
}

// [SECTION] The mode toggle

void switch_do(Ov_Object command)
{
    Ov_Object selection = command.Get_Object(Ov_OPERATES_ON);
    selection.Set(Ov_VALUE, 0);
    Ov_Object drawing = selection.Get_Object(Ov_OPERATES_ON);
    save_and_reset_mouse_state(command, drawing);
}

void switch_undo(Ov_Object command)
{
    Ov_Object drawing = command.Get_Object(Ov_OPERATES_ON).Get_Object(Ov_OPERATES_ON);
    restore_mouse_state(command, drawing);
}

void switch_redo(Ov_Object command)
{
    Ov_Object drawing = command.Get_Object(Ov_OPERATES_ON).Get_Object(Ov_OPERATES_ON);
    reset_mouse_state(drawing);
}

Ov_Object_Method::Wrapper switch_do_wrapper(switch_do, "mouse_switch_do");
Ov_Object_Method::Wrapper switch_undo_wrapper(switch_undo, "mouse_switch_undo");
Ov_Object_Method::Wrapper switch_redo_wrapper(switch_redo, "mouse_switch_redo");

bool Shows_Mouse(Ov_Object& frame)
{
    Ov_Object toggle = frame.Get_Object(PALETTE).Get_Object(PALETTE);
    return !(toggle.Get(Ov_VALUE) == toggle.Get(DEFAULT_VALUE));
}

// [SECTION] Running the mouse events

// What the four DO methods start with: the run event, the mouse-events command and the
// point in WINDOW_GROUP coordinates of the run interactor's owner.
struct Run_Start {
    Ov_Object event;
    Ov_Object mouse_events;
    int x = 0;
    int y = 0;
};

Run_Start Start_Of_Run(const Ov_Object& command, int x, int y, const Ov_Object& window)
{
    Run_Start start;
    Ov_Object owner = command.Get_Owner().Get_Owner();
    start.event = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    Ov_Translate_Coordinates(window, x, y, owner.Get_Object(WINDOW_GROUP), start.x, start.y);
    start.mouse_events = owner.Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    return start;
}

void Place(const Ov_Object& arrow, int x, int y)
{
    Ov_Object placed = arrow;
    placed.Set(Ov_LEFT, x).Set(Ov_TOP, y);
}

void Place_At_Arrow(const Ov_Object& arrow, const Ov_Object& from)
{
    Place(arrow, int(from.Get(Ov_LEFT)), int(from.Get(Ov_TOP)));
}

Ov_Object Behaviour_Of(const Run_Start& start, Ov_Slot_Key event_key)
{
    return start.mouse_events.Get_Object(event_key).Get_Object(ACTIONS);
}

void click_do(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Run_Start start = Start_Of_Run(command, x, y, window);
    Place(start.event.Get_Object(LAST_ARROW), start.x, start.y);
    start.event.Set(SOURCE_EVENT, start.mouse_events.Get_Object(CLICK_EVENT));
    run_event_behavior(start.event, Behaviour_Of(start, CLICK_EVENT));
}

void drag_start_do(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Run_Start start = Start_Of_Run(command, x, y, window);
    Place(start.event.Get_Object(DOWN_ARROW), start.x, start.y);
    Place(start.event.Get_Object(LAST_ARROW), start.x, start.y);
    Place(start.event.Get_Object(MOVE_ARROW), start.x, start.y);
    run_event_behavior(start.event, Behaviour_Of(start, DOWN_EVENT));
}

// MOVE_ARROW where LAST_ARROW was, LAST_ARROW at the point. A step at the point where
// LAST_ARROW already is (the release repeats the last drag step's point) is no movement:
// MOVE_ARROW keeps the position before it.
void Follow_Mouse(const Run_Start& start)
{
    Ov_Object last = start.event.Get_Object(LAST_ARROW);
    if (int(last.Get(Ov_LEFT)) == start.x && int(last.Get(Ov_TOP)) == start.y)
        return;
    Place_At_Arrow(start.event.Get_Object(MOVE_ARROW), last);
    Place(last, start.x, start.y);
}

void drag_interim_do(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Run_Start start = Start_Of_Run(command, x, y, window);
    Follow_Mouse(start);
    append_event_behavior(start.event, Behaviour_Of(start, DRAG_EVENT));
}

void drag_do(Ov_Object command, int x, int y, Ov_Object window, Ov_Input_Char)
{
    Run_Start start = Start_Of_Run(command, x, y, window);
    Follow_Mouse(start);
    start.event.Set(SOURCE_EVENT, start.mouse_events.Get_Object(UP_EVENT));
    append_event_behavior(start.event, Behaviour_Of(start, UP_EVENT));
}

void event_undo(Ov_Object command)
{
    Ov_Object event = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    undo_event_history(event);
}

void event_redo(Ov_Object command)
{
    Ov_Object event = command.Get_Object(Ov_IMPLEMENTATION_PARENT);
    redo_event_history(event);
}

// A drag given up before its release (the abort key, the interactor switched off) is no step
// of the history: what its press and drag steps ran is taken back, or it would stay done with
// nothing to undo it.
void drag_abort(Ov_Object command)
{
    event_undo(command);
}

Ov_Mouse_Event_Method::Wrapper click_do_wrapper(click_do, "click_event_do");
Ov_Mouse_Event_Method::Wrapper drag_start_do_wrapper(drag_start_do, "drag_event_start_do");
Ov_Mouse_Event_Method::Wrapper drag_interim_do_wrapper(drag_interim_do, "drag_event_interim_do");
Ov_Mouse_Event_Method::Wrapper drag_do_wrapper(drag_do, "drag_event_do");
Ov_Object_Method::Wrapper event_undo_wrapper(event_undo, "mouse_event_undo");
Ov_Object_Method::Wrapper event_redo_wrapper(event_redo, "mouse_event_redo");
Ov_Object_Method::Wrapper drag_abort_wrapper(drag_abort, "drag_event_abort_do");

bool Has_Behaviour(const Ov_Object& mouse_events, Ov_Slot_Key event_key)
{
    return mouse_events.Get_Object(event_key).Get(ACTIONS).Is_Valid();
}

Ov_Value Down_Or_Drag(Ov_Object& interactor)
{
    // Made on the first evaluation and kept for the run.
    static const Ov_Value on_drag("Ov_ANY_LEFT_DRAG");
    static const Ov_Value on_down("Ov_ANY_LEFT_DOWN");
    Ov_Object mouse_events = interactor.Get_Owner().Get_Object(Ov_INTERACTOR).Get_Object(Ov_COMMAND);
    if (Has_Behaviour(mouse_events, CLICK_EVENT))
        return on_drag;
    if (Has_Behaviour(mouse_events, DOWN_EVENT) || Has_Behaviour(mouse_events, DRAG_EVENT) ||
        Has_Behaviour(mouse_events, UP_EVENT))
        return on_down;
    return on_drag;
}

// [SECTION] Showing the gesture for a demonstration

// An instance of the arrow prototype at the arrow's point, translated into the holder. The
// point is measured in the object the arrow names as its WINDOW_GROUP, or in the window when
// it names none: a run's fake arrows name the drawing, and an arrow made here names the holder,
// so that a gesture shown again (a demonstration started after a Cancel) keeps its place
// instead of being translated a second time. The descriptions read a loose arrow's place the
// same way.
Ov_Object Arrow_Like(const Ov_Object& prototype, const Ov_Object& arrow, const Ov_Object& window,
                     const Ov_Object& holder)
{
    Ov_Object measured_in = Ov_Lenient_Object(arrow, WINDOW_GROUP);
    if (!measured_in.Is_Valid())
        measured_in = window;
    int x = 0;
    int y = 0;
    Ov_Translate_Coordinates(measured_in, int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP)), holder, x, y);
    Ov_Object made = prototype.Create();
    made.Set(Ov_LEFT, x).Set(Ov_TOP, y).Set(WINDOW_GROUP, holder, Ov_SET_MAY_CREATE);
    return made;
}

// The holder and the command take the state MOUSE_UP with the three arrows. A gesture the
// holder still shows (a Learn leaves the last demonstration's arrows, a Cancel the arrows of
// the one it ends) gives way: its arrows, no longer named by the holder, would stay drawn for
// good.
void Show_Gesture(Ov_Object& holder, Ov_Object& command, const Ov_Object& down, const Ov_Object& last)
{
    const Gesture_Arrows shown = arrows_of(holder);
    for (const Ov_Object& arrow : {shown.down, shown.last, shown.move})
        if (arrow.Is_Valid() && arrow.Get_Owner() == holder)
            detach_arrow(arrow);
    command.Set(MOUSE_STATE, gesture_list(MOUSE_UP, {down, last, Ov_Object()}));
    holder.Set(MOUSE_STATE, Ov_Value(MOUSE_UP))
        .Set(DOWN_ARROW, down)
        .Set(LAST_ARROW, last)
        .Set(MOVE_ARROW, Ov_Object());
}

void click_method(Ov_Object event, Ov_Object window, Ov_Object command)
{
    Ov_Object holder = window.Get_Object(MOUSE_STATE);
    Ov_Object arrow = Arrow_Like(Click_Arrow_Proto, event.Get_Object(LAST_ARROW), window, holder);
    Show_Gesture(holder, command, Ov_Object(), arrow);
    event.Set(LAST_ARROW, arrow).Set(Ov_OBJECT_MODIFIED, arrow);
    holder.Add_Part(arrow);
}

void drag_method(Ov_Object event, Ov_Object window, Ov_Object command)
{
    Ov_Object holder = window.Get_Object(MOUSE_STATE);
    Ov_Object down = Arrow_Like(Down_Arrow_Proto, event.Get_Object(DOWN_ARROW), window, holder);
    Ov_Object up = Arrow_Like(Up_Arrow_Proto, event.Get_Object(LAST_ARROW), window, holder);
    Show_Gesture(holder, command, down, up);
    event.Set(DOWN_ARROW, down).Set(LAST_ARROW, up).Set(Ov_OBJECT_MODIFIED, up);
    holder.Add_Part(down).Add_Part(up);
}

Mouse_State_Method::Wrapper click_method_wrapper(click_method, "mouse_click_method");
Mouse_State_Method::Wrapper drag_method_wrapper(drag_method, "mouse_drag_method");

// [SECTION] The prototypes

Ov_Object Mode_Picture(const char* name, const char* file_name)
{
    Ov_Object picture = Ov_Bitmap.Create(name);
    picture.Set(Ov_IMAGE, find_system_image(file_name).To_Wrapper()).Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper());
    return picture;
}

// A run event: a Mouse_Event that does nothing itself when done, undone or redone (the run
// interactor's command does) and shows its gesture through the method.
Ov_Object Run_Event(const char* name, const Mouse_State_Method& method, bool drag)
{
    Ov_Object event = Mouse_Event.Create(name);
    if (drag)
        event.Set(DOWN_ARROW, Ov_Object(), Ov_SET_MAY_CREATE).Set(MOVE_ARROW, Ov_Object(), Ov_SET_MAY_CREATE);
    event.Set(LAST_ARROW, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_OBJECT_MODIFIED, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(MOUSE_STATE_METHOD, Ov_Value(method))
        .Set(Ov_DO_METHOD, Ov_Zero_Constant)
        .Set(Ov_UNDO_METHOD, Ov_Zero_Constant)
        .Set(Ov_REDO_METHOD, Ov_Zero_Constant);
    return event;
}

// A run interactor; its command runs the event (a part of the command, so that every
// instance of the interactor has its own).
Ov_Object Run_Interactor(const Ov_Object& prototype, const Ov_Value& start_when, const Ov_Object& event)
{
    Ov_Object interactor = prototype.Create("Click_Interactor");
    interactor.Set(Ov_START_WHEN, start_when).Add(WINDOW_GROUP, Ov_Object()).Set(Ov_PRIORITY, run_priority);
    Ov_Object command = interactor.Get_Object(Ov_COMMAND);
    command.Set(Ov_UNDO_METHOD, Ov_Value(mouse_event_undo)).Set(Ov_REDO_METHOD, Ov_Value(mouse_event_redo));
    command.Set_Part(Ov_IMPLEMENTATION_PARENT, event, Ov_SET_MAY_CREATE);
    return interactor;
}

void Destroy(Ov_Object& handle)
{
    destroy_editor_prototype(handle);
}

}  // namespace

Gesture_Kept_In_Place::Gesture_Kept_In_Place(const Ov_Object& holder_owner)
    : owner(holder_owner), holder(Ov_Lenient_Object(holder_owner, MOUSE_STATE))
{
    for (Ov_Slot_Key key : {DOWN_ARROW, LAST_ARROW, MOVE_ARROW}) {
        Ov_Object arrow = Ov_Lenient_Object(holder, key);
        if (!arrow.Is_Valid() || !(arrow.Get_Owner() == holder))
            continue;
        Arrow_Place place{arrow, 0, 0};
        Ov_Translate_Coordinates(holder, int(arrow.Get(Ov_LEFT)), int(arrow.Get(Ov_TOP)), owner, place.x, place.y);
        places.push_back(place);
    }
}

Gesture_Kept_In_Place::~Gesture_Kept_In_Place()
{
    for (Arrow_Place& place : places) {
        if (!place.arrow.Is_Valid() || !(place.arrow.Get_Owner() == holder))
            continue;
        int x = 0, y = 0;
        Ov_Translate_Coordinates(owner, place.x, place.y, holder, x, y);
        place.arrow.Set(Ov_LEFT, x).Set(Ov_TOP, y);
    }
}

const Ov_Object_Method mouse_switch_do(&switch_do_wrapper, switch_do);
const Ov_Object_Method mouse_switch_undo(&switch_undo_wrapper, switch_undo);
const Ov_Object_Method mouse_switch_redo(&switch_redo_wrapper, switch_redo);
Ov_Formula value_is_mouse_event(Shows_Mouse, "value_is_mouse_event");
const Ov_Mouse_Event_Method click_event_do(&click_do_wrapper, click_do);
const Ov_Mouse_Event_Method drag_event_start_do(&drag_start_do_wrapper, drag_start_do);
const Ov_Mouse_Event_Method drag_event_interim_do(&drag_interim_do_wrapper, drag_interim_do);
const Ov_Mouse_Event_Method drag_event_do(&drag_do_wrapper, drag_do);
const Ov_Object_Method mouse_event_undo(&event_undo_wrapper, event_undo);
const Ov_Object_Method mouse_event_redo(&event_redo_wrapper, event_redo);
const Ov_Object_Method drag_event_abort_do(&drag_abort_wrapper, drag_abort);
Ov_Formula choose_down_or_drag(Down_Or_Drag, "choose_down_or_drag");
const Mouse_State_Method mouse_click_method(&click_method_wrapper, click_method);
const Mouse_State_Method mouse_drag_method(&drag_method_wrapper, drag_method);

void make_mouse_mode_toggle()
{
    Select_Picture = Mode_Picture("Select", "selectmode.gif");
    Mouse_Picture = Mode_Picture("Mouse", "mousemode.gif");

    Ov_Value_List items = Ov_Value_List::New_Empty_List();
    items.Add(Ov_Value_Of(Select_Picture));
    items.Add(Ov_Value_Of(Mouse_Picture));
    Mouse_Event_Toggle = Button_Panel.Create("Mouse Event Toggle");
    Mouse_Event_Toggle.Add(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET))
        .Add(MENUBAR, Ov_From_Owner(MENUBAR))
        .Set(Ov_TOP, Ov_Center_Y_Is_Center_Of_Owner)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_ITEM_OFFSET, shrink_for_windows)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_ITEMS, Ov_Value(items.To_Wrapper()))
        .Set(Ov_FINAL_FEEDBACK_WANTED, true)
        .Add(DEFAULT_VALUE, Ov_Value_Of(Select_Picture))
        .Set(Ov_VALUE, Ov_Value_Of(Select_Picture))
        .Set(Ov_ACTIVE, Not_Currently_Demonstrating);
    Mouse_Event_Toggle.Get_Object(Ov_INTERACTOR).Set(Ov_PRIORITY, toggle_priority);

    mouse_event_switch = Mouse_Event_Toggle.Get_Object(Ov_COMMAND);
    mouse_event_switch.Set_Name("mouse_event_switch");
    mouse_event_switch.Set(Ov_OPERATES_ON, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(MOUSE_STATE, Empty_List(), Ov_SET_MAY_CREATE)
        .Set(Ov_DO_METHOD, Ov_Value(mouse_switch_do))
        .Set(Ov_UNDO_METHOD, Ov_Value(mouse_switch_undo))
        .Set(Ov_REDO_METHOD, Ov_Value(mouse_switch_redo));
}

void make_run_event_prototypes()
{
    Arrow_Proto = Ov_Bitmap.Create("Arrow_Proto");
    Arrow_Proto.Add(TOOL_ITEM_VALUE, arrow_tool_item)
        .Set(Ov_LINE_STYLE, Ov_Black.To_Wrapper())
        .Add(VALUE_SLOTS, Empty_List())
        // The fake arrows of the shell name the drawing here.
        .Add(WINDOW_GROUP, Ov_Object());

    Dummy_Interactor = Ov_One_Shot_Interactor.Create("Dummy_Interactor");
    Dummy_Interactor.Set(Ov_START_WHEN, Ov_Value(Ov_Input_Char("Ov_ANY_LEFT_DOWN", true)))
        .Set(Ov_PRIORITY, dummy_priority);
    // The dummy only keeps a press in the frame from the selection below it: its command is
    // no step of the history. A demonstrated gesture is the run event's one step, and the
    // newest event is the one Do Something! and Stop That! look at.
    Dummy_Interactor.Get_Object(Ov_COMMAND).Set(Ov_IMPLEMENTATION_PARENT, true);

    Mouse_Event = Event_Command.Create("Mouse_Event");
    Mouse_Event.Add(MOUSE_STATE_METHOD, Ov_Zero_Constant);

    mouse_click_run = Run_Event("mouse_click_run", mouse_click_method, false);
    Click_Run_Interactor =
        Run_Interactor(Ov_One_Shot_Interactor, Ov_Value(Ov_Input_Char("Ov_ANY_LEFT_CLICK", true)), mouse_click_run);
    Click_Run_Interactor.Get_Object(Ov_COMMAND).Set(Ov_DO_METHOD, Ov_Value(click_event_do));

    mouse_drag_run = Run_Event("mouse_drag_run", mouse_drag_method, true);
    Drag_Run_Interactor = Run_Interactor(Ov_New_Points_Interactor, Ov_Value(), mouse_drag_run);
    // Walked before the click interactor: when it starts at the press (a Down, Drag or Up
    // behaviour and no Click one) it takes the press, so the click interactor defers no start
    // on it. A click deferred on that press would start at a release in place and take the
    // release, which the drag interactor then never sees: its step, with what the Down
    // behaviour did, would never be recorded, and only an empty click would. When it waits for
    // a drag, it defers its own start and the click interactor still sees the press.
    Drag_Run_Interactor.Set(Ov_START_WHEN, choose_down_or_drag).Set(Ov_PRIORITY, run_priority + 1);
    // A gesture is no shape: a press and release in place, or a drag straight across, is no
    // interaction too small to make, which the points interactor would refuse with a beep at
    // the release, so that an Up behaviour never ran. Every instance (the main window's, run
    // mode's) takes gestures of any size.
    Drag_Run_Interactor.Set(Ov_INTER_BEEP_ON_ABORT, false, Ov_SET_MAY_CREATE);
    Drag_Run_Interactor.Get_Object(Ov_COMMAND)
        .Set(Ov_DO_METHOD, Ov_Value(drag_event_do))
        .Set(Ov_START_DO_METHOD, Ov_Value(drag_event_start_do), Ov_SET_MAY_CREATE)
        .Set(Ov_INTERIM_DO_METHOD, Ov_Value(drag_event_interim_do), Ov_SET_MAY_CREATE)
        .Set(Ov_ABORT_DO_METHOD, Ov_Value(drag_event_abort_do), Ov_SET_MAY_CREATE);
}

void destroy_run_event_prototypes()
{
    // The events are parts of the interactors' commands and go with them.
    Destroy(Drag_Run_Interactor);
    mouse_drag_run = Ov_Object();
    Destroy(Click_Run_Interactor);
    mouse_click_run = Ov_Object();
    Destroy(Mouse_Event);
    Destroy(Dummy_Interactor);
    Destroy(Arrow_Proto);
    Destroy(Mouse_Event_Toggle);
    mouse_event_switch = Ov_Object();
    Destroy(Mouse_Picture);
    Destroy(Select_Picture);
}
