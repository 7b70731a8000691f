#pragma once

// Demonstrated mouse events and the select/mouse mode. An application can react to the
// mouse itself: a click, a press, each drag step and the release anywhere inside the
// application's frame are events kept in CLICK_EVENT, DOWN_EVENT, DRAG_EVENT and UP_EVENT of
// the mouse-events command (the COMMAND of the ~INTERACTOR~ part of the mouse-state holder).
//
// In mouse mode (the frame's toggle shows "Mouse") two run interactors, parts of the holder
// whose WINDOW_GROUP is the drawing, turn a left click, or a press-drag-release, into runs
// of those events' behaviours; their run events (parts IMPLEMENTATION_PARENT of their
// commands) keep fake arrows where the mouse went down (DOWN_ARROW), was last (LAST_ARROW) and
// was before (MOVE_ARROW), in WINDOW_GROUP coordinates, and keep what the behaviours did in
// HISTORY, so that one undo undoes a whole click or drag. Slots are read with plain reads: a
// missing one ends the program.

#include <vector>

#include "objects/Ov_Formula.h"
#include "objects/Ov_Method_Type.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"
#include "interactors/Ov_Interactor_Method_Types.h"

// The method of a demonstrated mouse event that, when the user starts a demonstration after
// it, shows the gesture's arrows in the mouse-state holder: (the run event, the object whose
// MOUSE_STATE names the holder, the demonstration command that records the state for undo).
OV_DECLARE_METHOD_TYPE(Mouse_State_Method, void(Ov_Object event, Ov_Object window, Ov_Object command));

// The prototypes, made by init_editor_parts in this order; null until then.
extern Ov_Object Select_Picture;      // "Select": the picture of select mode
extern Ov_Object Mouse_Picture;       // "Mouse": the picture of mouse mode
extern Ov_Object Mouse_Event_Toggle;  // "Mouse Event Toggle": the button panel [Select, Mouse]
extern Ov_Object mouse_event_switch;  // the toggle's COMMAND
extern Ov_Object Dummy_Interactor;    // a one-shot interactor on any left press, priority -110
extern Ov_Object Mouse_Event;         // an Event_Command with no MOUSE_STATE_METHOD
extern Ov_Object mouse_click_run;     // the click run event (a Mouse_Event)
extern Ov_Object Click_Run_Interactor;  // "Click_Interactor": one-shot on any left click
extern Ov_Object mouse_drag_run;        // the drag run event (a Mouse_Event)
extern Ov_Object Drag_Run_Interactor;   // "Click_Interactor" as well: new points, started by choose_down_or_drag

// While one lives, the gesture's arrows shown in the mouse-state holder of the object whose
// MOUSE_STATE names it keep their places in that object (the drawing), whatever moves the
// holder meanwhile: they are put back there when it ends. The holder follows the
// application's window, which a behaviour may move (a click on empty space is a click on the
// window); a stop that puts the window back would otherwise carry the arrows off the points
// the gesture ran at by the move, and the revision would find nothing under them.
class Gesture_Kept_In_Place {
public:
    explicit Gesture_Kept_In_Place(const Ov_Object& holder_owner);
    ~Gesture_Kept_In_Place();
    Gesture_Kept_In_Place(const Gesture_Kept_In_Place&) = delete;
    Gesture_Kept_In_Place& operator=(const Gesture_Kept_In_Place&) = delete;

private:
    struct Arrow_Place {
        Ov_Object arrow;
        int x, y;  // in the holder's owner
    };
    Ov_Object owner;
    Ov_Object holder;
    std::vector<Arrow_Place> places;
};

// The arrows of the tool panel that stand for a click, a press and a release (instances of
// Arrow_Proto); the shell makes them. The Mouse_State_Methods make their new arrows from
// them.
extern Ov_Object Click_Arrow_Proto;
extern Ov_Object Down_Arrow_Proto;
extern Ov_Object Up_Arrow_Proto;

// The commands of the mode toggle. Do: the selection widget (the command's OPERATES_ON)
// gets VALUE 0 (nothing selected) and the mouse state of what it operates on is saved into
// the command and reset. Undo: that mouse state is restored; the selection is not. Redo:
// the mouse state is reset again; the selection is not emptied again.
extern const Ov_Object_Method mouse_switch_do;
extern const Ov_Object_Method mouse_switch_undo;
extern const Ov_Object_Method mouse_switch_redo;

// "value_is_mouse_event" (bool), the ACTIVE of Window_Frame: the toggle (the part PALETTE of
// self's part PALETTE) shows something else than its DEFAULT_VALUE, that is "Mouse".
extern Ov_Formula value_is_mouse_event;

// The DO-family methods of the run interactors' commands (command, x, y, window, character;
// the character is not used). Each translates the point into WINDOW_GROUP of the run
// interactor's owner. Click: LAST_ARROW there, SOURCE_EVENT the CLICK_EVENT, its behaviour
// run. Start of a drag: all three arrows there, the DOWN_EVENT's behaviour run. Each drag
// step: MOVE_ARROW where LAST_ARROW was, LAST_ARROW there, the DRAG_EVENT's behaviour
// appended to the history. Release: the same arrows, SOURCE_EVENT the UP_EVENT, its
// behaviour appended.
extern const Ov_Mouse_Event_Method click_event_do;
extern const Ov_Mouse_Event_Method drag_event_start_do;
extern const Ov_Mouse_Event_Method drag_event_interim_do;
extern const Ov_Mouse_Event_Method drag_event_do;
// Undo and redo of the run interactors' commands: the history of the run event (the
// command's IMPLEMENTATION_PARENT), last first on undo.
extern const Ov_Object_Method mouse_event_undo;
extern const Ov_Object_Method mouse_event_redo;
// The abort of the drag run interactor's command: what the given-up drag ran so far is
// taken back (the run event's history undone, last first); nothing is recorded.
extern const Ov_Object_Method drag_event_abort_do;

// "choose_down_or_drag", the START_WHEN of the drag run interactor: "Ov_ANY_LEFT_DRAG" when
// the mouse-events command has a click behaviour (a press and release stays a click) or no
// mouse behaviour at all; "Ov_ANY_LEFT_DOWN" when it has a down, drag or up behaviour only.
extern Ov_Formula choose_down_or_drag;

// The Mouse_State_Methods of the two run events. The gesture's arrows (LAST_ARROW of a
// click; DOWN_ARROW and LAST_ARROW of a drag) are shown as new Click (Down and Up) arrows in
// the holder named by the window's MOUSE_STATE, at the same points in the holder's
// coordinates; the holder's state becomes MOUSE_UP with those arrows, the command's
// MOUSE_STATE [MOUSE_UP, down, last, move] (the order the mouse-state helpers save), and
// the run event's arrow slots and OBJECT_MODIFIED name the new arrows. An arrow's point is
// read in its WINDOW_GROUP (the window when it names none), and the new arrows name the
// holder there, so that the gesture shown again, however often, stays where it was.
extern const Mouse_State_Method mouse_click_method;
extern const Mouse_State_Method mouse_drag_method;

// Makes the mode pictures, the toggle with its command (step 9 of init_editor_parts).
void make_mouse_mode_toggle();
// Makes Arrow_Proto and the prototypes above from Dummy_Interactor on (step 14).
void make_run_event_prototypes();
// Destroys what the two above made and empties the handles.
void destroy_run_event_prototypes();
