/*
 * Builds the editor's objects on the started toolkit, links them, runs the main loop and takes
 * everything down again. One Kelvo_Editor goes by reference from step to step; each step fills
 * some of its handles and reads ones filled before, so the steps cannot be reordered. Where an
 * early piece needs a later one, the link is made afterwards by setting a slot on the early piece,
 * which is how the menu bar and the behaviour control come to know each other. The steps also fill
 * prototypes and install hooks that outlive no editor: the shut-down removes them with cleanup
 * calls of their own, besides destroying the main window.
 */
#include "behaviour_data/Object_Type_Services.h"
#include "shell/Editor_Start_Up.h"

#include "animation/Ov_Anim_Constraint_Module.h"
#include "animation/Ov_Inter_Anim_Module.h"
#include "commands/undo/Ov_Command_Prototypes.h"
#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "debug/Ov_Inspector_Module.h"
#include "commands/editing/Ov_Editing_Commands.h"
#include "editor/Behavior_Commands.h"
#include "editor/Behavior_Control_Dialog.h"
#include "editor/Creation_Marker.h"
#include "editor/Drawing_Area.h"
#include "editor/Drawing_Selection.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Event_Arrows.h"
#include "editor/Highlight_Feedback.h"
#include "editor/Notice_Feedback.h"
#include "editor/Object_Creation.h"
#include "editor/Program_Parts.h"
#include "events/Event_Prototypes.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Initialize.h"
#include "graphics/Ov_Main_Loop.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Prototypes.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Dialogs.h"
#include "object_types/types/Object_Prototypes.h"
#include "object_types/types/Timer_Prototype.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Load_Save_Context.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "shell/Card_Editor_Hooks.h"
#include "shell/Command_Prototypes.h"
#include "shell/Document_Files.h"
#include "shell/Main_Menu_Bar.h"
#include "shell/Main_Window.h"
#include "shell/Palettes.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Run_Mode.h"
#include "shell/Tool_Panel.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The toolkit's modules start from their entries in the program's list; linking an entry
// brings its module. The editor's parts link the interactors', the widgets' and the
// selection widgets' (init_editor_program_parts); the program links the other modules it
// uses here.
[[gnu::used]] Ov_Module_Init_Entry* const* const inter_anim_link = &Inter_Anim_Module;
// Nothing reads these pointers, so without the attribute they could be dropped as unused, and the
// reference that brings the module in would go with them.
[[gnu::used]] Ov_Module_Init_Entry* const* const anim_constraint_link = &Anim_Constraint_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const editing_commands_link = &Editing_Commands_Module;
[[gnu::used]] Ov_Module_Init_Entry* const* const inspector_link = &Inspector_Module;

void Init_Program_Parts()
{
    init_editor_program_parts();
    init_command_prototypes();
}

void Cleanup_Program_Parts()
{
    // Reverse of Init_Program_Parts: the command prototypes were made last and go first, while the
    // editor's parts still exist.
    cleanup_command_prototypes();
    cleanup_editor_program_parts();
}

// The drawing, its selection and the feedback of the behaviour dialog.
void Make_Drawing(Kelvo_Editor& editor)
{
    editor.drawing_area = make_drawing_area();
    // Documents refer to the live drawing area by this name.
    Ov_Default_Load_Save_Context.Add_Prototype("DRAWING_AREA", Ov_Object(editor.drawing_area).To_Wrapper());
    editor.selection_widget = make_selection_widget();
    // The selection works on the objects of the drawing area, so the drawing area has to be made
    // first.
    editor.selection_widget.Set(Ov_OPERATES_ON, editor.drawing_area, Ov_SET_MAY_CREATE);
    editor.selection_widget.Get_Object(Ov_BACKGROUND_INTERACTOR).Set(Ov_PRIORITY, -150, Ov_SET_MAY_CREATE);
    editor.highlight_feedback = make_highlight_feedback();
    editor.notice_feedback = make_notice_feedback();
}

// The undo handler, the prototypes that need it, the behaviour control, the menu bar and
// the dialogs.
void Make_Shared_State(Kelvo_Editor& editor)
{
    // Made before the card prototypes, the behaviour control, the menu bar, the timer prototype
    // and the dialogs, because each of them is handed this handler when it is made.
    editor.undo_handler = Ov_Multiple_Undo_Object.Create();
    // Gives the handler the slot with no command in it yet.
    editor.undo_handler.Add(LOAD_COMMAND, Ov_Object());
    init_card_prototypes(editor.undo_handler);
    init_object_prototypes();
    editor.behavior_control = make_behavior_control_dialog(editor.undo_handler);
    Card_View.Set(BEHAVIOR_CONTROL, editor.behavior_control, Ov_SET_MAY_CREATE);

    editor.menubar = make_main_menu_bar(editor.selection_widget, editor.behavior_control, editor.undo_handler);
    // The menu bar took the control as an argument one step earlier; this sets the link in the
    // other direction, which had to wait until the menu bar existed.
    editor.behavior_control.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
    init_timer_prototype(editor.menubar, editor.undo_handler);
    // Both feedback objects date from Make_Drawing, before there was a behaviour control, so they
    // receive it here.
    editor.highlight_feedback.Set(BEHAVIOR_CONTROL, editor.behavior_control, Ov_SET_MAY_CREATE);
    editor.notice_feedback.Set(BEHAVIOR_CONTROL, editor.behavior_control, Ov_SET_MAY_CREATE);
    editor.menubar.Set(Ov_OPERATES_ON, editor.drawing_area, Ov_SET_MAY_CREATE);
    Event_Command.Set(BEHAVIOR_CONTROL, editor.behavior_control, Ov_SET_MAY_CREATE);

    // No earlier step assigns the colour and guide dialogs. This call has to come before
    // init_card_editor, the menu bar's two dialog slots and the tool panel, which all take these
    // handles.
    init_dialogs(editor.menubar, editor.undo_handler, editor.color_dialog, editor.guide_dialog);
    init_card_editor(editor.undo_handler, editor.menubar, editor.behavior_control, editor.color_dialog,
                     editor.guide_dialog);
    editor.menubar.Set(COLOR_DIALOG, editor.color_dialog, Ov_SET_MAY_CREATE)
        .Set(GUIDE_DIALOG, editor.guide_dialog, Ov_SET_MAY_CREATE);
}

void Make_Tools(Kelvo_Editor& editor)
{
    editor.tool_palette = make_tool_palette(true);
    editor.mouse_event_palette = make_mouse_event_palette();
    editor.tool_panel = make_tool_panel(true, editor.menubar, editor.behavior_control, editor.undo_handler,
                                        editor.color_dialog, editor.guide_dialog);
    // The tool panel and the selection widget refer to each other, so neither link can be made
    // before both exist.
    editor.tool_panel.Set(Ov_SELECTION_WIDGET, editor.selection_widget, Ov_SET_MAY_CREATE);
    editor.selection_widget.Set(TOOLBAR, editor.tool_panel, Ov_SET_MAY_CREATE);
    editor.menubar.Set(TOOLBAR, editor.tool_panel, Ov_SET_MAY_CREATE);
}

// The interactors that create objects and turn presses into demonstrated mouse events, the
// frame and the view of the application's window.
void Make_Demonstrating(Kelvo_Editor& editor)
{
    editor.create_objects = make_create_objects_interactor();
    // COLOR holds the tool panel here, not the colour dialog, which the menu bar has under
    // COLOR_DIALOG.
    editor.create_objects.Set(PALETTE, editor.tool_palette, Ov_SET_MAY_CREATE)
        .Set(COLOR, editor.tool_panel, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, editor.drawing_area, Ov_SET_MAY_CREATE);
    editor.frame = make_view_frame(editor.drawing_area, editor.selection_widget, editor.menubar);
    editor.menubar.Set(VIEWER_OBJECT, editor.frame, Ov_SET_MAY_CREATE);

    editor.drop_arrows = make_mouse_event_prototypes();
    editor.drop_arrows.Set(Ov_OPERATES_ON, editor.drawing_area, Ov_SET_MAY_CREATE)
        .Set(PALETTE, editor.tool_palette, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
    // Needs the frame and the drop arrows made just above, so it cannot move further up.
    editor.arrow_group = make_arrow_group(editor.drawing_area, editor.frame, editor.behavior_control,
                                          editor.drop_arrows);
    // The feedback covers two groups, the arrows first and then the drawing. It was made in
    // Make_Drawing, but this list has to wait for the arrow group.
    editor.highlight_feedback.Set(
        Ov_OPERATES_ON, Ov_Value_Of(Ov_List_Of_Objects(std::vector<Ov_Object>{editor.arrow_group, editor.drawing_area})),
        Ov_SET_MAY_CREATE);

    editor.view = Window_View_Proto.Create();
    // MOUSE_STATE means different things on different objects: on the view it is the command of
    // the drop arrows, on the drawing area below it is the arrow group.
    editor.view.Set(MOUSE_STATE, editor.drop_arrows.Get_Object(Ov_COMMAND), Ov_SET_MAY_CREATE);
    // The view is stored twice, as the value of VIEW_LOCATION and as a part. The slot lets others
    // find it; being a part ties it to the drawing area, so it needs no destruction of its own.
    editor.drawing_area.Set(PALETTE, editor.tool_palette, Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, editor.selection_widget, Ov_SET_MAY_CREATE)
        .Set(VIEW_LOCATION, editor.view, Ov_SET_MAY_CREATE)
        .Add_Part(editor.view)
        .Set(MOUSE_STATE, editor.arrow_group, Ov_SET_MAY_CREATE);

    editor.tool_palette.Set(Ov_SELECTION_WIDGET, editor.selection_widget, Ov_SET_MAY_CREATE);
    editor.mouse_event_palette.Set(PALETTE, editor.tool_palette, Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, editor.selection_widget, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
    editor.selection_widget.Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE)
        .Set(PALETTE, editor.tool_palette, Ov_SET_MAY_CREATE);

    editor.creation_marker = make_creation_marker();
    editor.creation_marker.Set(BEHAVIOR_CONTROL, editor.behavior_control, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, editor.menubar, Ov_SET_MAY_CREATE);
}

void Make_Windows(Kelvo_Editor& editor)
{
    editor.edit_prop = make_edit_prop_interactor();
    // Gathers pieces made by the earlier steps, so a handle still empty at this point would be
    // passed on empty. A new piece of the drawing window has to be made before this call.
    editor.drawing_window = make_drawing_window({
        .drawing_area = editor.drawing_area,
        .behavior_control = editor.behavior_control,
        .selection_widget = editor.selection_widget,
        .frame = editor.frame,
        .arrow_group = editor.arrow_group,
        .create_objects = editor.create_objects,
        .edit_prop = editor.edit_prop,
        .notice_feedback = editor.notice_feedback,
        .highlight_feedback = editor.highlight_feedback,
        .creation_marker = editor.creation_marker,
    });
    editor.menubar.Set(WINDOW_GROUP, editor.drawing_window, Ov_SET_MAY_CREATE);
    // The size is worked out once, from the screen's WIDTH and HEIGHT as they are at this moment.
    editor.main_window = make_main_window({
        .undo_handler = editor.undo_handler,
        .menubar = editor.menubar,
        .drawing_area = editor.drawing_area,
        .behavior_control = editor.behavior_control,
        .tool_panel = editor.tool_panel,
        .tool_palette = editor.tool_palette,
        .mouse_event_palette = editor.mouse_event_palette,
        .drawing_window = editor.drawing_window,
        .size = main_window_size(Ov_Lenient_Int(Ov_Screen, Ov_WIDTH), Ov_Lenient_Int(Ov_Screen, Ov_HEIGHT)),
    });
}

// Takes the handle by reference so that it can empty the caller's copy. An invalid handle skips
// the destruction and is still emptied, so a second call on the same handle does nothing more.
void Destroy(Ov_Object& object)
{
    if (object.Is_Valid())
        object.Destroy();
    object = Ov_Object();
}

}  // namespace

Kelvo_Editor start_kelvo_editor(Kelvo_Start_Up_Times* times)
{
    using Clock = std::chrono::steady_clock;
    // A loop that an earlier editor of this process ended leaves the running flag cleared.
    Ov_Main_Loop_Running = true;
    const Clock::time_point start = Clock::now();
    // The prototypes have to exist before the first Make_ step, which already creates objects.
    Init_Program_Parts();
    const Clock::time_point initialized = Clock::now();
    Kelvo_Editor editor;
    Make_Drawing(editor);
    Make_Shared_State(editor);
    Make_Tools(editor);
    Make_Demonstrating(editor);
    Make_Windows(editor);
    // The two hooks come last because they are given the finished main window and menu bar;
    // stop_kelvo_editor removes them before it destroys either.
    keep_windows_above_main_window(editor.main_window);
    install_emergency_save(editor.menubar);
    // Both spans share the middle time stamp, so they neither overlap nor leave a gap: with the
    // initializers done after 40 ms and this point reached at 100 ms, they are 40 and 60. The
    // second span includes installing the hooks, and first_draw is left as it was.
    if (times) {
        times->initializers = initialized - start;
        times->build = Clock::now() - initialized;
    }
    return editor;
}

void run_kelvo_editor()
{
    Ov_Run_Main_Loop();
}

void stop_kelvo_editor(Kelvo_Editor& editor)
{
    // The hooks go first, since they were set up with the menu bar and the main window, which are
    // about to be destroyed.
    remove_emergency_save();
    stop_keeping_windows_above_main_window();
    cleanup_run_mode();
    // The window takes its parts with it: the drawing and everything shown in the editor.
    Destroy(editor.main_window);
    cleanup_main_menu_bars();
    release_event_arrow_prototypes();
    cleanup_card_editor();
    cleanup_dialogs();
    cleanup_timer_prototype();
    cleanup_behavior_control_dialog();
    // The handler has its own Destroy call. It comes after the cleanup of the card editor, the
    // dialogs, the timer prototype and the behaviour control, which were all given the handler.
    Destroy(editor.undo_handler);
    cleanup_mouse_event_prototypes();
    // Object prototypes go before card prototypes, the reverse of the order in Make_Shared_State,
    // and the program parts they were built on follow last.
    cleanup_object_prototypes();
    cleanup_card_prototypes();
    Cleanup_Program_Parts();
    // Destroy emptied just two of the handles. The others still name objects that have been taken
    // down, so the whole struct is replaced by an empty one.
    editor = Kelvo_Editor();
}

// The toolkit's start and clean-up enclose the editor's: stopping the editor still destroys
// toolkit objects, so it has to finish before Ov_Cleanup. No times are asked for here.
int Kelvo_Main(int, char**)
{
    Ov_Initialize();
    Kelvo_Editor editor = start_kelvo_editor();
    run_kelvo_editor();
    stop_kelvo_editor(editor);
    Ov_Cleanup();
    return 0;
}
