#pragma once

// The demonstration editor alone (without the object types and the shell, which
// Editor_Tools_Harness and the program add), arranged as the program's start-up arranges it,
// for tests and benchmarks over the whole toolkit started on the headless window system, with the program's initializers below the editor run (descriptions, connections,
// context nodes, actions), the editor's prototypes made (init_editor_parts) and the behaviour
// commands' (init_behavior_commands):
//
//   "main window" (an Ov_Window, its UNDO_HANDLER an Ov_Multiple_Undo_Object, MENUBAR the
//   menu bar) holds "drawing window", a group as wide as the window and Window_Height high,
//   then "dialog row" below it, Dialog_Row_Height high, holding the behaviour control
//   (make_behavior_control_dialog with the window's undo handler; its MENUBAR the menu bar).
//   The drawing window holds in order:
//     - "drawing_holder" at (Holder_Left, Holder_Top) holding the drawing area
//       (make_drawing_area), whose view "application window" (a Visible_Region) is at
//       View_At, View_Width by View_Height, in the drawing area;
//     - the creation-marker map (make_creation_marker) on the control and the menu bar,
//       then the notice outlines (make_notice_feedback) and the highlight marks
//       (make_highlight_feedback, marking in the arrow group and the drawing area), on the
//       control;
//     - the Window_Frame instance round the view (10 wider on each side, 30 above);
//     - "arrow group", the mouse-state holder: WINDOW_GROUP the drawing area, MOUSE_STATE
//       MOUSE_UP, no arrows, its ~INTERACTOR~ holding the mouse-events command (CLICK_EVENT,
//       DOWN_EVENT, DRAG_EVENT, UP_EVENT: Event_Command instances without behaviour), then
//       "Mouse_Dummy", "Mouse_Click_Run" and "Mouse_Drag_Run" (the run interactors taking
//       presses inside the frame while it is active and no behaviour dialog is up), the run
//       events' fake arrows instances of Arrow_Proto naming the drawing area.
//   The menu bar (an object, not a widget) carries GRIDDING true, SNAPPING false, CREATE_MARK true,
//   SELECTION_WIDGET, BEHAVIOR_CONTROL (whose DIALOG_NAME is 0) and OPERATES_ON the drawing
//   area; the selection widget stands in as an object whose VALUE lists the selected objects
//   and whose OPERATES_ON is the drawing area.
//   The Click, Down and Up arrow prototypes ("Click", "Down", "Up", instances of Arrow_Proto
//   with their pictures and MOUSE_STATE) fill their handles for the harness's life.
//
// Header only, without the test framework, so that the benchmarks share it.

#include <windows.h>
#include <winapi_testing.h>

#include "Editor_Controls.h"
#include "Interaction_Scene.h"
#include "Winapi_Test_State.h"
#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "behaviour_data/Context_Nodes.h"
#include "behaviour_data/Editor_Services.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "descriptions/Description_Frame.h"
#include "descriptions/Description_Slot_Keys.h"
#include "descriptions/geometry/Reverse_Markers.h"
#include "editor/Creation_Marker.h"
#include "editor/Behavior_Commands.h"
#include "editor/Behavior_Control_Dialog.h"
#include "editor/Drawing_Area.h"
#include "editor/Highlight_Feedback.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "editor/Notice_Feedback.h"
#include "editor/System_Image.h"
#include "events/Event_Prototypes.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Interactor_Method_Types.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Method.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_TW_Drawonable.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace ov_editor {

// Where things are: the window on the screen, the drawing holder in the window, the view in
// the drawing area.
inline constexpr int Window_Left = 20, Window_Top = 40, Window_Width = 600, Window_Height = 500;
inline constexpr int Holder_Left = 5, Holder_Top = 8;
inline constexpr POINT View_At = {40, 60};
inline constexpr int View_Width = 400, View_Height = 300;
// The row of the behaviour dialog, below the drawing.
inline constexpr int Dialog_Row_Height = 120;

// The frame a run interactor takes its presses in (the shell's SELECTOR).
inline const Ov_Slot_Key SELECTOR = Ov_Register_Slot_Name("SELECTOR");

// The run interactors' start test: the frame (the interactor's SELECTOR) under the point.
inline Ov_Object Inside_Frame(Ov_Object interactor, Ov_Object, Ov_Object window, int x, int y)
{
    Ov_Object frame = interactor.Get_Object(SELECTOR);
    return Ov_Point_In_Obj(frame, x, y, window).Is_Valid() ? frame : Ov_Object();
}
inline Ov_Where_Method::Wrapper inside_frame_wrapper(Inside_Frame, "harness_inside_frame");

// The run interactors' ACTIVE: the frame is active and no behaviour dialog is up.
inline bool Frame_Active_And_Waiting(Ov_Object& interactor)
{
    if (!bool(interactor.Get_Object(SELECTOR).Get(Ov_ACTIVE)))
        return false;
    return int(interactor.Get_Object(BEHAVIOR_CONTROL).Get(DIALOG_NAME)) == 0;
}
inline Ov_Formula frame_active_and_waiting(Frame_Active_And_Waiting, "harness_frame_active_and_waiting");

class Editor_Harness {
public:
    Editor_Harness()
    {
        init_editor_parts();
        init_behavior_commands();
        Make_Arrow_Prototypes();
        Build();
        Settle();
    }
    ~Editor_Harness()
    {
        for (int button : {VK_LBUTTON, VK_MBUTTON, VK_RBUTTON})
            if (GetKeyState(button) < 0)
                Winapi_Inject_Mouse_Button(button, FALSE, 0, 0);
        Settle();
        for (Ov_Object* doomed : {&window, &menubar, &selection_widget})
            if (doomed->Is_Valid())
                doomed->Destroy();
        Settle();
        cleanup_behavior_control_dialog();
        Click_Arrow_Proto = saved_click;
        Down_Arrow_Proto = saved_down;
        Up_Arrow_Proto = saved_up;
        cleanup_behavior_commands();
        cleanup_editor_parts();
        system_image_lookup = saved_lookup;
    }
    Editor_Harness(const Editor_Harness&) = delete;
    Editor_Harness& operator=(const Editor_Harness&) = delete;

    Ov_Object window, drawing_window, drawing_holder, drawing_area, view, frame, arrow_group;
    Ov_Object mouse_events, dummy, click_run, drag_run;
    Ov_Object menubar, behaviour_control, selection_widget, dialog_row;
    Ov_Object creation_marker, notice_feedback, highlight_feedback;

    // The run events (the implementation parents of the run interactors' commands).
    Ov_Object Click_Event() const { return click_run.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT); }
    Ov_Object Drag_Event() const { return drag_run.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT); }
    // The mode toggle of the frame.
    Ov_Object Toggle() const { return frame.Get_Object(PALETTE).Get_Object(PALETTE); }

    // Switches the frame to mouse mode (or back) as the toggle's value shows it.
    void Set_Mouse_Mode(bool mouse)
    {
        Ov_Object toggle = Toggle();
        toggle.Set(Ov_VALUE, mouse ? Ov_Value(Mouse_Picture.To_Wrapper()) : Ov_Value(Select_Picture.To_Wrapper()));
        Settle();
    }

    // The window's point of a point of the drawing area.
    static POINT In_Window(POINT in_drawing) { return {in_drawing.x + Holder_Left, in_drawing.y + Holder_Top}; }

    // [SECTION] Input as the user gives it (window client points), each event delivered and
    // the screen updated.
    HWND Handle() const
    {
        Ov_Drawonable* surface = window.Is_Valid() ? Ov_Window_Surface_Of(window) : nullptr;
        return surface ? static_cast<Ov_TW_Drawonable*>(surface)->Window_Handle() : nullptr;
    }
    void Press(POINT at)
    {
        Winapi_Advance_Clock(1000);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, TRUE, at.x, at.y);
        Settle();
    }
    void Release(POINT at)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Button_In(Handle(), VK_LBUTTON, FALSE, at.x, at.y);
        Settle();
    }
    void Move(POINT to)
    {
        Winapi_Advance_Clock(20);
        Winapi_Inject_Mouse_Move_In(Handle(), to.x, to.y);
        Settle();
    }
    void Click(POINT at)
    {
        Press(at);
        Release(at);
    }
    // A right click, as the user marks objects.
    void Right_Click(POINT at) { Right_Click_In(Handle(), at); }

    // Undo as the menu does it: only when the handler offers it. True when done.
    bool Undo() { return Perform_In_History(window, Ov_UNDO_ALLOWED, Ov_PERFORM_UNDO); }
    bool Redo() { return Perform_In_History(window, Ov_REDO_ALLOWED, Ov_PERFORM_REDO); }

    // Delivers what the window system has queued, with an update after each event.
    static void Settle() { ov_scene::Interaction_Scene::Settle(); }

private:

    Ov_Object Arrow_Prototype(const char* name, const char* picture, Mouse_State state)
    {
        Ov_Object arrow = Arrow_Proto.Create(name);
        arrow.Set(Ov_IMAGE, find_system_image(picture).To_Wrapper()).Add(MOUSE_STATE, Ov_Value(state));
        return arrow;
    }

    void Make_Arrow_Prototypes()
    {
        Click_Arrow_Proto = Arrow_Prototype("Click", "mouseclick.gif", MOUSE_CLICK);
        Down_Arrow_Proto = Arrow_Prototype("Down", "mousedown.gif", MOUSE_DOWN);
        Up_Arrow_Proto = Arrow_Prototype("Up", "mouseup.gif", MOUSE_UP);
    }

    Ov_Object Fake_Arrow(const char* name)
    {
        Ov_Object arrow = Arrow_Proto.Create(name);
        arrow.Set(WINDOW_GROUP, drawing_area);
        return arrow;
    }

    // A run interactor of the arrow group, taking presses inside the frame.
    Ov_Object Run_Instance(const Ov_Object& prototype, const char* name)
    {
        Ov_Object interactor = prototype.Create(name);
        interactor.Set(Ov_START_WHERE_TEST, Ov_Value(&inside_frame_wrapper))
            .Add(BEHAVIOR_CONTROL, behaviour_control)
            .Add(SELECTOR, frame)
            .Set(Ov_ACTIVE, frame_active_and_waiting, Ov_SET_MAY_CREATE);
        if (interactor.Get_Without_Error(WINDOW_GROUP).Get_Tag() != Ov_MISSING_SLOT_ERROR_TAG)
            interactor.Set(WINDOW_GROUP, drawing_area);
        arrow_group.Add_Part(interactor);
        return interactor;
    }

    void Build()
    {
        Ov_Object undo_handler = Ov_Multiple_Undo_Object.Create();
        behaviour_control = make_behavior_control_dialog(undo_handler);
        selection_widget = ROOT.Create("selection widget");
        selection_widget.Add(Ov_VALUE, Ov_Value(Ov_Value_List::New_Empty_List().To_Wrapper()))
            .Add(Ov_OPERATES_ON, Ov_Object());
        menubar = ROOT.Create("menu bar");
        menubar.Add(GRIDDING, true)
            .Add(SNAPPING, false)
            .Add(CREATE_MARK, true)
            .Add(Ov_SELECTION_WIDGET, selection_widget)
            .Add(BEHAVIOR_CONTROL, behaviour_control)
            .Add(Ov_OPERATES_ON, Ov_Object());
        behaviour_control.Set(MENUBAR, menubar);

        window = Ov_Window.Create("main window");
        window.Set(Ov_LEFT, Window_Left).Set(Ov_TOP, Window_Top).Set(Ov_WIDTH, Window_Width).Set(
            Ov_HEIGHT, Window_Height + Dialog_Row_Height);
        window.Set(Ov_UNDO_HANDLER, undo_handler).Add(MENUBAR, menubar);
        drawing_window = Ov_Group.Create("drawing window");
        drawing_window.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Window_Height);
        drawing_window.Add(BEHAVIOR_CONTROL, behaviour_control).Add(MENUBAR, menubar);
        window.Add_Part(drawing_window);

        drawing_holder = Ov_Group.Create("drawing_holder");
        drawing_holder.Set(Ov_LEFT, Holder_Left).Set(Ov_TOP, Holder_Top).Set(Ov_WIDTH, Window_Width).Set(
            Ov_HEIGHT, Window_Height);
        drawing_area = make_drawing_area();
        drawing_holder.Add_Part(drawing_area);
        drawing_window.Add_Part(drawing_holder);
        creation_marker = make_creation_marker();
        creation_marker.Set(BEHAVIOR_CONTROL, behaviour_control).Set(MENUBAR, menubar);
        drawing_window.Add_Part(creation_marker);
        notice_feedback = make_notice_feedback();
        notice_feedback.Set(BEHAVIOR_CONTROL, behaviour_control);
        drawing_window.Add_Part(notice_feedback);
        highlight_feedback = make_highlight_feedback();
        highlight_feedback.Set(BEHAVIOR_CONTROL, behaviour_control);
        drawing_window.Add_Part(highlight_feedback);
        view = Visible_Region.Create("application window");
        view.Set(Ov_LEFT, View_At.x).Set(Ov_TOP, View_At.y).Set(Ov_WIDTH, View_Width).Set(Ov_HEIGHT, View_Height);
        drawing_area.Add_Part(view);
        drawing_area.Add(Ov_SELECTION_WIDGET, selection_widget).Add(MENUBAR, menubar);
        selection_widget.Set(Ov_OPERATES_ON, drawing_area);
        menubar.Set(Ov_OPERATES_ON, drawing_area);

        frame = Window_Frame.Create("frame");
        frame.Set(Ov_LEFT, Holder_Left + View_At.x - 10)
            .Set(Ov_TOP, Holder_Top + View_At.y - 30)
            .Set(Ov_WIDTH, View_Width + 20)
            .Set(Ov_HEIGHT, View_Height + 40)
            .Set(Ov_FILL_STYLE, Ov_Motif_Blue.To_Wrapper())
            .Set(Ov_SELECTION_WIDGET, selection_widget)
            .Set(MENUBAR, menubar)
            .Set(Ov_TITLE, "Untitled");
        drawing_window.Add_Part(frame);

        arrow_group = Ov_Group.Create("arrow group");
        arrow_group.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
        arrow_group.Add(WINDOW_GROUP, drawing_area)
            .Add(MOUSE_STATE, Ov_Value(MOUSE_UP))
            .Add(DOWN_ARROW, Ov_Object())
            .Add(LAST_ARROW, Ov_Object())
            .Add(MOVE_ARROW, Ov_Object());
        drawing_window.Add_Part(MOUSE_STATE, arrow_group);
        drawing_area.Add(MOUSE_STATE, arrow_group);
        Ov_Value_List marked_in = Ov_Value_List::New_Empty_List();
        marked_in.Add(Ov_Value_Of(arrow_group)).Add(Ov_Value_Of(drawing_area));
        highlight_feedback.Set(Ov_OPERATES_ON, Ov_Value(marked_in.To_Wrapper()), Ov_SET_MAY_CREATE);

        // This harness makes no event-arrow drop interactor (Editor_Tools_Harness adds it):
        // an inactive interactor holds the mouse-events command in its place.
        Ov_Object holder = Dummy_Interactor.Create("mouse events holder");
        holder.Set(Ov_ACTIVE, false, Ov_SET_MAY_CREATE);
        mouse_events = holder.Get_Object(Ov_COMMAND);
        for (Ov_Slot_Key key : {CLICK_EVENT, DOWN_EVENT, DRAG_EVENT, UP_EVENT})
            mouse_events.Add(key, Event_Command.Create());
        arrow_group.Add_Part(Ov_INTERACTOR, holder);

        dummy = Run_Instance(Dummy_Interactor, "Mouse_Dummy");
        click_run = Run_Instance(Click_Run_Interactor, "Mouse_Click_Run");
        Click_Event().Set(LAST_ARROW, Fake_Arrow("Fake_Last_Arrow")).Add(DOWN_ARROW, Ov_Object());
        drag_run = Run_Instance(Drag_Run_Interactor, "Mouse_Drag_Run");
        drag_run.Set(Ov_INTER_BEEP_ON_ABORT, false, Ov_SET_MAY_CREATE);
        Drag_Event()
            .Set(MOVE_ARROW, Fake_Arrow("Fake_Move_Arrow"))
            .Set(LAST_ARROW, Fake_Arrow("Fake_Last_Arrow"))
            .Set(DOWN_ARROW, Fake_Arrow("Fake_Down_Arrow"));

        dialog_row = Ov_Group.Create("dialog row");
        dialog_row.Set(Ov_TOP, Window_Height).Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Dialog_Row_Height);
        dialog_row.Add_Part(behaviour_control);
        window.Add_Part(dialog_row);

        Ov_Screen.Add_Part(window);
    }

    Ov_Object saved_click = Click_Arrow_Proto;
    Ov_Object saved_down = Down_Arrow_Proto;
    Ov_Object saved_up = Up_Arrow_Proto;
    System_Image_Lookup saved_lookup = system_image_lookup;
};

}  // namespace ov_editor
