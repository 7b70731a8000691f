/*
 * Moves the one drawing object between the editor's holder and a window of its own, and back.
 * Hide_Main_Window detaches the drawing, makes the frame window and the control panel if their
 * handles are not valid, and adds the drawing to the frame's viewer group. Re_Enable_Editor,
 * Destroy_Frame and cleanup_run_mode return it through Back_To_Editor. The frame's WINDOW_GROUP
 * slot links the two directions: it names the drawing, the frame's formulas reach the view through
 * it, and the way back finds the drawing there.
 */
#include "shell/Run_Mode.h"

#include <cstdint>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Mouse_Events.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Window.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "shell/Main_Window.h"
#include "shell/Program_Slot_Keys.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// Both handles are tested with Is_Valid before use: an invalid one makes the next Hide_Main_Window
// build its window, a valid one is only shown again.
Ov_Object Run_Frame_Window;
Ov_Object Floating_Switches;

namespace {

// [SECTION] Finding the pieces

Ov_Object Main_Window_Of(const Ov_Object& menubar)
{
    return menubar.Is_Valid() ? menubar.Get_Owner(Ov_LENIENT_READ).Get_Owner(Ov_LENIENT_READ) : Ov_Object();
}

// The group that holds the drawing while the editor shows it.
Ov_Object Drawing_Holder_Of(const Ov_Object& menubar)
{
    // The same key is followed twice and leads to a different object each time: from the menu bar
    // to the drawing window, and from that window to the holder.
    return Ov_Lenient_Object(Ov_Lenient_Object(menubar, WINDOW_GROUP), WINDOW_GROUP);
}

void Show(Ov_Object window, bool visible)
{
    // Callers pass on what a lenient read gave them, which may be the null object, so the test is
    // made here once.
    if (window.Is_Valid())
        window.Set(Ov_VISIBLE, visible);
}

// Run mode shows the application alone: the ghosts and markers of the last step go while it
// lasts, and come back with the editor.
void Hide_Feedback(const Ov_Object& menubar, bool hidden)
{
    // The control need not have the slot beforehand, hence Ov_SET_MAY_CREATE; without a behavior
    // control there is nothing to hide.
    Ov_Object control = Ov_Lenient_Object(menubar, BEHAVIOR_CONTROL);
    if (control.Is_Valid())
        control.Set(FEEDBACK_HIDDEN, hidden, Ov_SET_MAY_CREATE);
}

// Puts the drawing back into the editor's holder and shows the main window.
void Back_To_Editor(const Ov_Object& menubar, Ov_Object drawing)
{
    Hide_Feedback(menubar, false);
    // The drawing may still be a part of the frame's viewer and has to leave it before the holder
    // takes it. The main window is shown even when no drawing was found.
    if (drawing.Is_Valid())
        drawing.Detach_From_Owner();
    Show(Main_Window_Of(menubar), true);
    Ov_Object holder = Drawing_Holder_Of(menubar);
    if (holder.Is_Valid() && drawing.Is_Valid())
        holder.Add_Part(VIEWER_OBJECT, drawing);
}

// [SECTION] The frame window

Ov_Object Fake_Arrow(const char* name)
{
    Ov_Object arrow = Arrow_Proto.Create(name);
    // A formula, not a fixed value, so the arrow follows whatever drawing the frame window shows.
    // Run_Frame_Window must therefore be assigned before the first arrow is made.
    arrow.Set(WINDOW_GROUP, Ov_From_Object(Run_Frame_Window, WINDOW_GROUP), Ov_SET_MAY_CREATE);
    return arrow;
}

Ov_Object Local_Run(const Ov_Object& prototype, const char* name)
{
    Ov_Object interactor = prototype.Create(name);
    // Resolves once the interactor is a part of the frame window, whose WINDOW_GROUP is the
    // drawing being run.
    interactor.Set(WINDOW_GROUP, Ov_From_Owner(WINDOW_GROUP), Ov_SET_MAY_CREATE);
    return interactor;
}

Ov_Object Run_Event(const Ov_Object& interactor)
{
    // The arrows go on the event that the interactor's command holds as its IMPLEMENTATION_PARENT,
    // not on the interactor or the command.
    return interactor.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
}

void Make_Frame_Window(const Ov_Object& menubar)
{
    Run_Frame_Window = Ov_Window.Create("Window_Frame");
    // WINDOW_GROUP and Ov_INTERACTOR start empty and are filled by Hide_Main_Window. Setting
    // WINDOW_GROUP drives the rest: VIEW_LOCATION is read from the drawing, and title, fill, width
    // and height from that view, so a view 400 wide gives a window 400 wide. MENUBAR is kept here
    // because Destroy_Frame receives the window and not a command.
    Run_Frame_Window.Add(WINDOW_GROUP, Ov_Object())
        .Add(Ov_INTERACTOR, Ov_Object())
        .Add(VIEW_LOCATION, Ov_From_Part(WINDOW_GROUP, VIEW_LOCATION))
        .Add(MENUBAR, menubar)
        .Set(Ov_TITLE, Ov_From_Part(VIEW_LOCATION, Ov_TITLE))
        .Set(Ov_FILL_STYLE, Ov_From_Part(VIEW_LOCATION, Ov_FILL_STYLE))
        .Set(Ov_QUERY_POSITION, true)
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(destroy_frame))
        .Set(Ov_WIDTH, Ov_From_Part(VIEW_LOCATION, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(VIEW_LOCATION, Ov_HEIGHT));

    Ov_Object viewer = Ov_Group.Create();
    // WINDOW_GROUP is the drawing, which joins the viewer later; this formula and the layout both
    // need it under that key.
    viewer.Add(VIEW_LOCATION, Ov_From_Part(WINDOW_GROUP, VIEW_LOCATION))
        .Set(Ov_LAYOUT, align_with_view_location, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, 1000)
        .Set(Ov_HEIGHT, 1000);

    Ov_Object click_run = Local_Run(Click_Run_Interactor, "Local_Click_Run");
    Run_Event(click_run).Set(LAST_ARROW, Fake_Arrow("Fake_Last_Arrow"), Ov_SET_MAY_CREATE);
    Ov_Object drag_run = Local_Run(Drag_Run_Interactor, "Local_Drag_Run");
    // The drag event gets three arrows of its own and shares none with the click event, although
    // each has one named Fake_Last_Arrow.
    Ov_Object down_arrow = Fake_Arrow("Fake_Down_Arrow");
    Ov_Object last_arrow = Fake_Arrow("Fake_Last_Arrow");
    Ov_Object move_arrow = Fake_Arrow("Fake_Move_Arrow");
    Run_Event(drag_run)
        .Set(DOWN_ARROW, down_arrow, Ov_SET_MAY_CREATE)
        .Set(LAST_ARROW, last_arrow, Ov_SET_MAY_CREATE)
        .Set(MOVE_ARROW, move_arrow, Ov_SET_MAY_CREATE);

    // The viewer needs the key VIEWER_OBJECT, by which Hide_Main_Window and cleanup_run_mode look
    // it up.
    Run_Frame_Window.Add_Part(VIEWER_OBJECT, viewer).Add_Part(click_run).Add_Part(drag_run);
    Ov_Screen.Add_Part(Run_Frame_Window);
}

// [SECTION] The control panel

Ov_Value Strings(std::initializer_list<const char*> texts)
{
    Ov_Value_List list = Ov_Value_List::New_Empty_List();
    for (const char* text : texts)
        list.Add(Ov_Value(text));
    return Ov_Value_Of(list);
}

void Make_Control_Panel(const Ov_Object& menubar)
{
    // Read once as plain numbers: on a screen of 1920 by 1080 the panel's top left corner is
    // placed at 960, 540.
    const int screen_width = Ov_Lenient_Int(Ov_Screen, Ov_WIDTH);
    const int screen_height = Ov_Lenient_Int(Ov_Screen, Ov_HEIGHT);
    Floating_Switches = Ov_Window.Create("Floating_Switches");
    // The least and greatest sizes both equal the current size, which follows the parts, so the
    // window fits its contents and cannot be resized by hand.
    Floating_Switches.Set(Ov_TITLE, "Control Panel")
        .Set(Ov_LEFT, screen_width / 2)
        .Set(Ov_TOP, screen_height / 2)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_MIN_WIDTH, Ov_Same_As(Ov_WIDTH))
        .Set(Ov_MAX_WIDTH, Ov_Same_As(Ov_WIDTH))
        .Set(Ov_MIN_HEIGHT, Ov_Same_As(Ov_HEIGHT))
        .Set(Ov_MAX_HEIGHT, Ov_Same_As(Ov_HEIGHT))
        .Set(Ov_USE_MIN_WIDTH, true)
        .Set(Ov_USE_MAX_WIDTH, true)
        .Set(Ov_USE_MIN_HEIGHT, true)
        .Set(Ov_USE_MAX_HEIGHT, true)
        // Closing the panel only hides it, so the next run can show it again.
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(Ov_Window_Hide_Method));

    Ov_Object heading = Ov_Text.Create();
    heading.Set(Ov_TEXT, "Toggle Switches");
    Ov_Object switches = Checkbox_Panel.Create();
    switches.Set(Ov_ITEMS, Strings({"Show Guide Objects", "Enable Selection Handles"}))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Add(MENUBAR, menubar);
    Ov_Object button = Button.Create();
    button.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    // The command carries all that Re_Enable_Editor reads: the panel to hide, the frame that names
    // the drawing, and the menu bar that leads to the holder. The frame's handle is stored as it
    // is now, so the frame must already exist.
    button.Get_Object(Ov_COMMAND)
        .Set(Ov_LABEL, "Re-Enable Editor")
        .Set(Ov_DO_METHOD, Ov_Value(re_enable_editor))
        .Set(Ov_OPERATES_ON, Floating_Switches, Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, Run_Frame_Window, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE);

    Ov_Object column = Ov_Group.Create();
    column.Set(Ov_LEFT, 10)
        .Set(Ov_TOP, 10)
        .Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_H_ALIGN, Ov_Value(Ov_LEFT_ALIGN));
    column.Add_Part(heading).Add_Part(switches).Add_Part(button);
    Ov_Object border = Border_Rectangle.Create();
    // The column's size plus 20: with the column placed at 10, 10 this leaves a margin of 10 on
    // each side, so a column 150 wide gets a border 170 wide.
    border.Set(Ov_WIDTH, Ov_From_Sibling(PALETTE, Ov_WIDTH, 20, 1.0f))
        .Set(Ov_HEIGHT, Ov_From_Sibling(PALETTE, Ov_HEIGHT, 20, 1.0f))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    // The column must have the key PALETTE, since the border's size formulas find it by that name.
    Floating_Switches.Add_Part(border).Add_Part(PALETTE, column);
    Ov_Screen.Add_Part(Floating_Switches);
}

// [SECTION] Methods

void Hide_Main_Window(Ov_Object command)
{
    Ov_Object menubar = Ov_Lenient_Object(command, MENUBAR);
    Ov_Object selection = Ov_Lenient_Object(menubar, DEFAULT_SELECTION);
    // Emptied while the drawing is still in the editor, so that no object stays selected in the
    // running application.
    if (selection.Is_Valid())
        selection.Set(Ov_VALUE, Ov_Value_Of(Ov_Value_List::New_Empty_List()));
    Show(Main_Window_Of(menubar), false);
    Hide_Feedback(menubar, true);

    Ov_Object drawing = Ov_Lenient_Object(Drawing_Holder_Of(menubar), VIEWER_OBJECT);
    if (!drawing.Is_Valid())
        return;
    drawing.Detach_From_Owner();
    Ov_Object drop_interactor = Ov_Lenient_Object(Ov_Lenient_Object(drawing, MOUSE_STATE), Ov_INTERACTOR);

    // The frame comes before the panel, whose button keeps the frame's handle.
    if (!Run_Frame_Window.Is_Valid())
        Make_Frame_Window(menubar);
    Run_Frame_Window.Get_Object(VIEWER_OBJECT).Add_Part(WINDOW_GROUP, drawing);
    // Set after the drawing has become the viewer's part. WINDOW_GROUP brings in the new title,
    // colour and size, and Ov_VISIBLE comes last so that the window appears with them.
    Run_Frame_Window.Set(WINDOW_GROUP, drawing).Set(Ov_INTERACTOR, drop_interactor).Set(Ov_VISIBLE, true);

    if (!Floating_Switches.Is_Valid())
        Make_Control_Panel(menubar);
    Floating_Switches.Set(Ov_VISIBLE, true);
}

void Re_Enable_Editor(Ov_Object command)
{
    Show(Ov_Lenient_Object(command, Ov_OPERATES_ON), false);
    Ov_Object frame = Ov_Lenient_Object(command, WINDOW_GROUP);
    Show(frame, false);
    // Hiding the frame does not clear its WINDOW_GROUP, so the drawing can still be read from it.
    Back_To_Editor(Ov_Lenient_Object(command, MENUBAR), Ov_Lenient_Object(frame, WINDOW_GROUP));
}

void Destroy_Frame(Ov_Object window)
{
    Show(window, false);
    Back_To_Editor(Ov_Lenient_Object(window, MENUBAR), Ov_Lenient_Object(window, WINDOW_GROUP));
}

// Places the group so that the view's corner is the window's; a view at -2^31, which a
// document may give, has no opposite in 32 bits, so the place is kept in the coordinate range.
int Align_With_View_Location(Ov_Object& group)
{
    int left = 0, top = 0, width = 0, height = 0;
    Ov_Object view = Ov_Lenient_Object(group, VIEW_LOCATION);
    // A view at 120, 80 puts the group at -120, -80. The negation is done in 64 bits before
    // clamping, as negating -2^31 in 32 bits would overflow. When no rectangle can be worked out,
    // the group stays where it is.
    if (view_rectangle_in(view, Ov_Lenient_Object(group, WINDOW_GROUP), left, top, width, height))
        group.Set(Ov_LEFT, Ov_Clamped_Coordinate(-std::int64_t{left})).Set(Ov_TOP, Ov_Clamped_Coordinate(-std::int64_t{top}));
    return 0;
}

Ov_Object_Method::Wrapper hide_main_window_wrapper(Hide_Main_Window, "hide_main_window");
Ov_Object_Method::Wrapper re_enable_editor_wrapper(Re_Enable_Editor, "re_enable_editor");
Ov_Object_Method::Wrapper destroy_frame_wrapper(Destroy_Frame, "destroy_frame");

}  // namespace

const Ov_Object_Method hide_main_window(&hide_main_window_wrapper, Hide_Main_Window);
const Ov_Object_Method re_enable_editor(&re_enable_editor_wrapper, Re_Enable_Editor);
const Ov_Object_Method destroy_frame(&destroy_frame_wrapper, Destroy_Frame);
Ov_Formula align_with_view_location(Align_With_View_Location, "align_with_view_location");

void cleanup_run_mode()
{
    if (Run_Frame_Window.Is_Valid()) {
        // A drawing still shown in run mode belongs to the editor, not to this window.
        Ov_Object drawing = Ov_Lenient_Object(Run_Frame_Window, WINDOW_GROUP);
        // WINDOW_GROUP still names the drawing after a return to the editor, so the slot alone
        // does not tell where the drawing is. Only when its owner is this window's viewer does it
        // have to be moved out, and that must come before Destroy.
        if (drawing.Is_Valid() && drawing.Get_Owner(Ov_LENIENT_READ) == Run_Frame_Window.Get_Object(VIEWER_OBJECT))
            Back_To_Editor(Ov_Lenient_Object(Run_Frame_Window, MENUBAR), drawing);
        Run_Frame_Window.Destroy();
    }
    if (Floating_Switches.Is_Valid())
        Floating_Switches.Destroy();
    // Emptied so that later Is_Valid tests fail and a new entry would build both windows again.
    Run_Frame_Window = Ov_Object();
    Floating_Switches = Ov_Object();
}
