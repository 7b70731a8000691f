/*
 * Puts the main window together from pieces the caller has already made, and holds the formulas
 * that keep those pieces in step with the view being edited. The frame is made first, since the
 * arrow group reads its ACTIVE; both then go into the drawing window, which in turn goes into the
 * main window. Background, frame and arrow group each have their own VIEW_LOCATION taken from the
 * drawing area, and their layout formulas set their boxes from it. The run interactors in the
 * arrow group take presses only while the frame is active and the behaviour control shows dialog
 * 0. The last part supplies the window that other top-level windows are kept above.
 */
#include "shell/Main_Window.h"

#include <algorithm>
#include <string>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "behaviour_data/Editor_Services.h"
#include "editor/Editor_Prototypes.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/Mouse_Events.h"
#include "editor/Mouse_State.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Window_Surface.h"
#include "interactors/Ov_Inter_Location.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Name_Registry.h"
#include "objects/Ov_String.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Shell_Commands.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// [SECTION] Formulas and methods

// Sets the object's box to its view's rectangle in the owner's coordinates, grown by the
// margins given. Nothing while either has no place to be translated to. A document may place
// the view anywhere in the 32-bit range, so the box is kept in the coordinate range.
int Follow(Ov_Object& object, int left_margin, int top_margin, int right_margin, int bottom_margin)
{
    // The work is done by the Set calls on the object itself; the 0 returned merely gives the
    // layout formula a value. When the view cannot be placed, the object keeps the box it had.
    int left = 0, top = 0, width = 0, height = 0;
    if (!view_rectangle_in(Ov_Lenient_Object(object, VIEW_LOCATION), object.Get_Owner(Ov_LENIENT_READ), left, top, width, height))
        return 0;
    // Left and top move out by their margins, while width and height grow by both margins of their
    // direction. With the frame's margins, a view at 100, 100 of 200 by 150 gives a box at 90, 70
    // of 220 by 190.
    object.Set(Ov_LEFT, Ov_Coordinate_Sum(left, -left_margin))
        .Set(Ov_TOP, Ov_Coordinate_Sum(top, -top_margin))
        .Set(Ov_WIDTH, Ov_Coordinate_Sum(width, left_margin, right_margin))
        .Set(Ov_HEIGHT, Ov_Coordinate_Sum(height, top_margin, bottom_margin));
    return 0;
}

// With no margins the object covers the view exactly, as the background and the arrow group must.
int Follow_View_Location(Ov_Object& object)
{
    return Follow(object, 0, 0, 0, 0);
}

// Room for the frame: a border of 10 round the application's window and a title bar of 30.
int Follow_Frame_Location(Ov_Object& frame)
{
    return Follow(frame, 10, 30, 10, 10);
}

bool Frame_Active_And_Waiting(Ov_Object& interactor)
{
    // Tested first, so the dialog is not looked at while the frame is inactive.
    if (!Ov_Lenient_Bool(Ov_Lenient_Object(interactor, SELECTOR), Ov_ACTIVE))
        return false;
    // The same test as control_is_waiting: 0 is the first dialog, shown while nothing is being
    // asked. With 3 there, the interactors stay off even though the frame is active.
    return Ov_Lenient_Int(Ov_Lenient_Object(interactor, BEHAVIOR_CONTROL), DIALOG_NAME) == 0;
}

// Being a formula over the bar's FILENAME, the title follows the document's name without being set
// by the file commands.
Ov_Value Main_Window_Title(Ov_Object& window)
{
    Ov_Object menubar = Ov_Lenient_Object(window, MENUBAR);
    const Ov_Value name = menubar.Is_Valid() ? menubar.Get(FILENAME, Ov_LENIENT_READ) : Ov_Value();
    // The order of the two tests matters: the value is turned into a string only once it is known
    // to hold one, and the handle must then be valid before its characters are read.
    if (!Ov_String::Holds_Type(name) || !Ov_String(name).Is_Valid())
        return Ov_Value("Kelvo Main Window [UNTITLED]");
    // The name may hold any bytes; the title takes them all, however long.
    const Ov_String file_name(name);
    std::string title = "Kelvo Main Window [";
    // The length is passed explicitly here and again for the result, so a zero byte in the name
    // does not cut the title short. A file called plan gives "Kelvo Main Window [plan]".
    title.append(static_cast<const char*>(file_name), file_name.Length());
    title += ']';
    return Ov_Value(Ov_String(title.data(), title.size()));
}

// Closing the window does not destroy it here; the request is passed on to quit_program with the
// bar the window carries, so the window's MENUBAR must be set.
void Destroy_Main_Window(Ov_Object window)
{
    quit_program(Ov_Lenient_Object(window, MENUBAR));
}

// A press counts only if it passes two tests: it lies in the owner, and it lies in the part of the
// scrolled area now visible. The second is needed because a point may belong to the group and yet
// be scrolled out of sight. The unnamed first argument is not used.
Ov_Object Inside_Scroll_And_Frame(Ov_Object, Ov_Object owner, Ov_Object window, int x, int y)
{
    if (!Ov_Point_In_Obj(owner, x, y, window).Is_Valid())
        return Ov_Object();
    // The owner must be a direct part of the scrolling window, as the arrow group is; one more
    // group in between would make this read the clip slots from the wrong object.
    Ov_Object scroller = owner.Get_Owner();
    // The clip position is relative to the scroller, so the scroller's own position is added to
    // bring it into the coordinates of the scroller's owner. The point is translated to the same
    // coordinates below before they are compared.
    const int left = Ov_Lenient_Int(scroller, Ov_CLIP_LEFT) + Ov_Lenient_Int(scroller, Ov_LEFT);
    const int top = Ov_Lenient_Int(scroller, Ov_CLIP_TOP) + Ov_Lenient_Int(scroller, Ov_TOP);
    const int width = Ov_Lenient_Int(scroller, Ov_CLIP_WIDTH);
    const int height = Ov_Lenient_Int(scroller, Ov_CLIP_HEIGHT);
    int at_x = x, at_y = y;
    if (!Ov_Translate_Coordinates(window, x, y, scroller.Get_Owner(), at_x, at_y))
        return Ov_Object();
    // Both edges count as inside: with left 2 and a clip width of 400, x from 2 to 402 is
    // accepted.
    const bool inside = left <= at_x && at_x <= left + width && top <= at_y && at_y <= top + height;
    return inside ? owner : Ov_Object();
}

// Defined ahead of the two public methods further down, which hold the addresses of these
// wrappers.
Ov_Object_Method::Wrapper destroy_main_window_wrapper(Destroy_Main_Window, "destroy_main_window");
Ov_Where_Method::Wrapper inside_scroll_and_frame_wrapper(Inside_Scroll_And_Frame, "inside_scroll_and_frame");

// [SECTION] Building

Ov_Object Fake_Arrow(const char* name, const Ov_Object& drawing_area)
{
    // The arrow is not made a part of any group here; it is merely held in a slot of a run event,
    // and WINDOW_GROUP ties it to the drawing area.
    Ov_Object arrow = Arrow_Proto.Create(name);
    arrow.Set(WINDOW_GROUP, drawing_area, Ov_SET_MAY_CREATE);
    return arrow;
}

// One of the run interactors (or the dummy that swallows presses the others leave), taking
// presses inside the visible frame while it is active and no dialog is up.
Ov_Object Run_Interactor(const Ov_Object& prototype, const char* name, const Ov_Object& frame,
                         const Ov_Object& behavior_control, const Ov_Object& drawing_area)
{
    Ov_Object interactor = prototype.Create(name);
    // A null drawing area marks the dummy, which keeps the start test of its prototype and gets no
    // WINDOW_GROUP.
    if (drawing_area.Is_Valid())
        interactor.Set(Ov_START_WHERE_TEST, Ov_Value(inside_scroll_and_frame), Ov_SET_MAY_CREATE)
            .Set(WINDOW_GROUP, drawing_area, Ov_SET_MAY_CREATE);
    // The ACTIVE formula reads the other two slots, SELECTOR for the frame and BEHAVIOR_CONTROL
    // for the dialog, so the three belong together.
    interactor.Set(BEHAVIOR_CONTROL, behavior_control, Ov_SET_MAY_CREATE)
        .Set(SELECTOR, frame, Ov_SET_MAY_CREATE)
        .Set(Ov_ACTIVE, frame_active_and_waiting, Ov_SET_MAY_CREATE);
    return interactor;
}

Ov_Object Run_Event(const Ov_Object& interactor)
{
    // For these interactors the command's IMPLEMENTATION_PARENT holds an object, the event, and
    // not the true that keeps menu commands out of the history.
    return interactor.Get_Object(Ov_COMMAND).Get_Object(Ov_IMPLEMENTATION_PARENT);
}

void Set_Scroll_Bar_Priorities(const Ov_Object& drawing_window)
{
    for (Ov_Slot_Key bar_key : {Ov_V_SCROLLER, Ov_H_SCROLLER}) {
        Ov_Object bar = Ov_Lenient_Object(drawing_window, bar_key);
        // Three different values give the bar's own interactor, its arrows and its background a
        // fixed order among themselves, the same for both bars.
        Ov_Lenient_Object(bar, Ov_INTERACTOR).Set(Ov_PRIORITY, 400, Ov_SET_MAY_CREATE);
        Ov_Lenient_Object(bar, Ov_ARROW_INTERACTOR).Set(Ov_PRIORITY, 390, Ov_SET_MAY_CREATE);
        Ov_Lenient_Object(bar, Ov_BACKGROUND_INTERACTOR).Set(Ov_PRIORITY, 380, Ov_SET_MAY_CREATE);
    }
}

// Starts hidden, so nothing is seen until whatever uses the feedback makes it visible.
Ov_Object Feedback(const Ov_Object& prototype, const char* name)
{
    Ov_Object feedback = prototype.Create(name);
    feedback.Set(Ov_LINE_STYLE, Ov_Dotted_Line.To_Wrapper()).Set(Ov_VISIBLE, false);
    return feedback;
}

Ov_Object Tools_Row(const Ov_Object& tool_panel)
{
    const Ov_Slot_Key tools = Ov_Register_Slot_Name("TOOLS");
    Ov_Object holder = Ov_Group.Create();
    holder.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_Height_Of_Parts).Set(Ov_BOTTOM_OFFSET, 2);
    holder.Add_Part(tool_panel);
    Ov_Object row = Ov_Group.Create();
    // The height travels upwards from the tool panel through the holder to the row, and the border
    // then takes it from the row. The row must read the TOOLS part by name and not measure all its
    // parts, since the border's height depends on the row's.
    row.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_From_Part(tools, Ov_HEIGHT));
    row.Add_Part(make_gray_border()).Add_Part(tools, holder);
    return row;
}

Ov_Object Palette_Column(const Ov_Object& tool_palette, const Ov_Object& mouse_event_palette)
{
    Ov_Object column = Ov_Group.Create();
    column.Set(Ov_WIDTH, Ov_Width_Of_Parts)
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_LEFT_OFFSET, 10)
        .Set(Ov_TOP_OFFSET, 10)
        .Set(Ov_RIGHT_OFFSET, 10)
        .Set(Ov_V_SPACING, 10);
    column.Add_Part(tool_palette).Add_Part(mouse_event_palette);
    Ov_Object border = Border_Rectangle.Create();
    // The width comes from the sibling and not from the owner: the holder's width is measured from
    // its parts, this border among them, so asking the owner would make the two depend on each
    // other.
    border.Set(Ov_WIDTH, Ov_From_Sibling(PALETTE, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object holder = Ov_Group.Create();
    holder.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT));
    holder.Add_Part(border).Add_Part(PALETTE, column);
    return holder;
}

Ov_Object Drawing_And_Dialog(const Main_Window_Pieces& pieces)
{
    Ov_Object drawing_holder = Ov_Group.Create();
    // The dialog row has a fixed height, 150 or 100 from main_window_size, and the drawing takes
    // what is left, so resizing the window changes the drawing and not the dialog.
    drawing_holder.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH)).Set(Ov_HEIGHT, Ov_Fill_To_Rest_Of_Height);
    drawing_holder.Add_Part(pieces.drawing_window);
    Ov_Object dialog_row = Ov_Group.Create();
    dialog_row.Set(Ov_WIDTH, Ov_Fill_To_Right).Set(Ov_HEIGHT, pieces.size.dialog_row_height);
    dialog_row.Add_Part(make_gray_border()).Add_Part(pieces.behavior_control);
    Ov_Object h = Ov_Group.Create("H");
    h.Set(Ov_WIDTH, Ov_Fill_To_Right)
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_V_SPACING, 2);
    h.Add_Part(drawing_holder).Add_Part(dialog_row);
    return h;
}

}  // namespace

// Takes both sizes from its owner, so it must go into a group whose size does not come from
// measuring this border.
Ov_Object make_gray_border()
{
    Ov_Object border = Border_Rectangle.Create();
    border.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    return border;
}

Ov_Formula follow_view_location(Follow_View_Location, "follow_view_location");
Ov_Formula follow_frame_location(Follow_Frame_Location, "follow_frame_location");
Ov_Formula frame_active_and_waiting(Frame_Active_And_Waiting, "frame_active_and_waiting");
Ov_Formula main_window_title(Main_Window_Title, "main_window_title");
const Ov_Object_Method destroy_main_window(&destroy_main_window_wrapper, Destroy_Main_Window);
const Ov_Where_Method inside_scroll_and_frame(&inside_scroll_and_frame_wrapper, Inside_Scroll_And_Frame);

bool view_rectangle_in(const Ov_Object& view, const Ov_Object& reference, int& left, int& top, int& width,
                       int& height)
{
    // A view without an owner has no coordinates to translate from. On false the four results are
    // left untouched, so callers must test the answer before using them.
    if (!view.Is_Valid() || !reference.Is_Valid() || !view.Get_Owner(Ov_LENIENT_READ).Is_Valid())
        return false;
    Ov_Inter_Location location(view);
    location.Translate_To(reference);
    location.Get_Points(left, top, width, height);
    return true;
}

// A screen of 1920 by 1080 gives 1536 by 864 with a dialog row of 150; one of 640 by 480 gives 620
// by 460 with a row of 100. Multiplying before dividing matters, since 8 / 10 on its own is 0 in
// whole numbers.
Main_Window_Size main_window_size(int screen_width, int screen_height)
{
    if (screen_width >= 800)
        return {screen_width * 8 / 10, screen_height * 8 / 10, 150};
    return {screen_width - 20, screen_height - 20, 100};
}

Ov_Object make_view_frame(const Ov_Object& drawing_area, const Ov_Object& selection_widget, const Ov_Object& menubar)
{
    Ov_Object frame = Window_Frame.Create();
    // VIEW_LOCATION is a formula on the drawing area, so when another view is put there the
    // frame's box and title both follow. Until the frame is added to an owner, its layout formula
    // changes nothing.
    frame.Set(Ov_SELECTION_WIDGET, selection_widget, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(VIEW_LOCATION, Ov_From_Object(drawing_area, VIEW_LOCATION), Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, follow_frame_location, Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Motif_Blue.To_Wrapper())
        .Set(Ov_TITLE, Ov_From_Part(VIEW_LOCATION, Ov_TITLE));
    return frame;
}

Ov_Object make_arrow_group(const Ov_Object& drawing_area, const Ov_Object& frame, const Ov_Object& behavior_control,
                           const Ov_Object& drop_interactor)
{
    Ov_Object group = Ov_Group.Create("arrow group");
    // The group starts with the mouse up and its three arrow slots null; its ACTIVE follows the
    // frame's.
    group.Add(WINDOW_GROUP, drawing_area)
        .Add(VIEW_LOCATION, Ov_From_Object(drawing_area, VIEW_LOCATION))
        .Add(MOUSE_STATE, Ov_Value(MOUSE_UP))
        .Add(DOWN_ARROW, Ov_Object())
        .Add(LAST_ARROW, Ov_Object())
        .Add(MOVE_ARROW, Ov_Object())
        .Set(Ov_ACTIVE, Ov_From_Object(frame, Ov_ACTIVE), Ov_SET_MAY_CREATE)
        .Set(Ov_LAYOUT, follow_view_location, Ov_SET_MAY_CREATE);

    Ov_Object click_run =
        Run_Interactor(Click_Run_Interactor, "Mouse_Click_Run", frame, behavior_control, drawing_area);
    // The click event gets a last arrow of its own, separate from the one the drag event gets
    // below, so a change to one does not show in the other. Its DOWN_ARROW starts null.
    Run_Event(click_run).Set(LAST_ARROW, Fake_Arrow("Fake_Last_Arrow", drawing_area), Ov_SET_MAY_CREATE)
        .Set(DOWN_ARROW, Ov_Object(), Ov_SET_MAY_CREATE);
    Ov_Object drag_run = Run_Interactor(Drag_Run_Interactor, "Mouse_Drag_Run", frame, behavior_control, drawing_area);
    drag_run.Set(Ov_INTER_BEEP_ON_ABORT, false, Ov_SET_MAY_CREATE);
    Ov_Object move_arrow = Fake_Arrow("Fake_Move_Arrow", drawing_area);
    Ov_Object last_arrow = Fake_Arrow("Fake_Last_Arrow", drawing_area);
    Ov_Object down_arrow = Fake_Arrow("Fake_Down_Arrow", drawing_area);
    // The drag event, unlike the click event, starts with all three arrows filled.
    Run_Event(drag_run)
        .Set(DOWN_ARROW, down_arrow, Ov_SET_MAY_CREATE)
        .Set(LAST_ARROW, last_arrow, Ov_SET_MAY_CREATE)
        .Set(MOVE_ARROW, move_arrow, Ov_SET_MAY_CREATE);
    // The null object in place of the drawing area makes Run_Interactor skip the visible-area test
    // for the dummy.
    Ov_Object dummy = Run_Interactor(Dummy_Interactor, "Mouse_Dummy", frame, behavior_control, Ov_Object());

    group.Add_Part(Ov_INTERACTOR, drop_interactor).Add_Part(dummy).Add_Part(click_run).Add_Part(drag_run);
    return group;
}

Ov_Object make_drawing_window(const Drawing_Window_Pieces& pieces)
{
    Ov_Object window = Scrolling_Group.Create("drawing window");
    // The inner size of 1000 by 1000 is the area that scrolls, whatever size the window itself
    // has; the holder below takes its own size from it.
    window.Set(Ov_LEFT, 2)
        .Set(Ov_TOP, 2)
        .Set(Ov_WIDTH, Ov_Fill_To_Right)
        .Set(Ov_HEIGHT, Ov_Fill_To_Bottom)
        .Set(Ov_INNER_WIDTH, 1000)
        .Set(Ov_INNER_HEIGHT, 1000)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_INNER_FILL_STYLE, Editor_Background_Color)
        .Set(BEHAVIOR_CONTROL, pieces.behavior_control, Ov_SET_MAY_CREATE);
    Set_Scroll_Bar_Priorities(window);

    Ov_Object background = Ov_Rectangle.Create("Background");
    // Line style is left empty, and the fill is read from the view through VIEW_LOCATION, so the
    // background shows the view's own colour over exactly its rectangle.
    background.Add(VIEW_LOCATION, Ov_From_Object(pieces.drawing_area, VIEW_LOCATION))
        .Set(Ov_LAYOUT, follow_view_location, Ov_SET_MAY_CREATE)
        .Set(Ov_LINE_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_FILL_STYLE, Ov_From_Part(VIEW_LOCATION, Ov_FILL_STYLE));

    Ov_Object holder = Ov_Group.Create("drawing_holder");
    holder.Set(BEHAVIOR_CONTROL, pieces.behavior_control, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_INNER_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_INNER_HEIGHT));
    // The pieces are const, so the slot is set through a local handle that refers to the same
    // object.
    Ov_Object edit_prop = pieces.edit_prop;
    edit_prop.Set(Ov_SELECTION_WIDGET, pieces.selection_widget, Ov_SET_MAY_CREATE);
    holder.Add_Part(VIEWER_OBJECT, pieces.drawing_area).Add_Part(edit_prop);

    Ov_Object rect_feedback = Feedback(Ov_Rectangle, "rect feedback");
    // An unfilled rectangle, so what it is drawn round stays visible inside it.
    rect_feedback.Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper());
    // The background goes in first so that it lies beneath the rest, and the feedback objects come
    // after the drawing they are shown over. The keyed parts are the ones other code can look up
    // by slot; MOUSE_STATE names the arrow group here, while on the group itself the same key
    // holds the state.
    window.Add_Part(background)
        .Add_Part(WINDOW_GROUP, holder)
        .Add_Part(pieces.frame)
        .Add_Part(MOUSE_STATE, pieces.arrow_group)
        .Add_Part(Ov_LINE_FEEDBACK_OBJECT, Feedback(Ov_Line, "line feedback"))
        .Add_Part(Ov_RECT_FEEDBACK_OBJECT, rect_feedback)
        .Add_Part(pieces.create_objects)
        .Add_Part(pieces.notice_feedback)
        .Add_Part(pieces.highlight_feedback)
        .Add_Part(Ov_SELECTION_WIDGET, pieces.selection_widget)
        .Add_Part(pieces.creation_marker);
    return window;
}

Ov_Object make_main_window(const Main_Window_Pieces& pieces)
{
    Ov_Object middle = Ov_Group.Create();
    middle.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_Fill_To_Bottom)
        .Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_V_ALIGN, Ov_Value(Ov_TOP_ALIGN));
    // The horizontal layout places parts in the order added, so the palettes stand at the left and
    // the drawing with its dialog fills the width that remains.
    middle.Add_Part(Palette_Column(pieces.tool_palette, pieces.mouse_event_palette))
        .Add_Part(Drawing_And_Dialog(pieces));

    Ov_Object column = Ov_Group.Create();
    column.Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_LAYOUT, Ov_Vertical_Layout);
    // The order added is the order from top to bottom, and the middle comes last because its
    // height is whatever remains below the bar and the tools.
    column.Add_Part(pieces.menubar).Add_Part(Tools_Row(pieces.tool_panel)).Add_Part(middle);

    // The size the screen asks for, but never below the window's minimum (a small screen
    // asks for less).
    constexpr int min_width = 650, min_height = 600;
    Ov_Object window = Ov_Window.Create("main window");
    // A request of 620 by 460 is raised to 650 by 600 here, and the same minimum is set on the
    // window to hold for later resizing. MENUBAR is needed by both the title formula and the
    // destroy method.
    window.Set(Ov_TITLE, main_window_title)
        .Set(Ov_QUERY_POSITION, true)
        .Set(Ov_WIDTH, std::max(pieces.size.width, min_width))
        .Set(Ov_HEIGHT, std::max(pieces.size.height, min_height))
        .Set(Ov_MIN_WIDTH, min_width)
        .Set(Ov_MIN_HEIGHT, min_height)
        .Set(Ov_USE_MIN_WIDTH, true)
        .Set(Ov_USE_MIN_HEIGHT, true)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_UNDO_HANDLER, pieces.undo_handler)
        .Set(MENUBAR, pieces.menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_VALUE, pieces.drawing_area, Ov_SET_MAY_CREATE)
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(destroy_main_window));
    window.Add_Part(column);
    // Put on the screen last, once its contents are in place, so the window does not appear half
    // built.
    Ov_Screen.Add_Part(window);
    return window;
}

// [SECTION] The program's other windows

namespace {

// The window every other top-level window is kept above; none while the program keeps none,
// when the hook answers as the toolkit's default does.
Ov_Object kept_under;

// Ignores which window is asking and gives the same answer for all of them.
Ov_Object Main_Window_As_Owner(const Ov_Object&)
{
    return kept_under;
}

}  // namespace

// The window is stored before the hook is installed, so the hook has its answer ready from the
// first call. Calling this again simply replaces the window.
void keep_windows_above_main_window(const Ov_Object& main_window)
{
    kept_under = main_window;
    Ov_Owner_Window_Hook = Main_Window_As_Owner;
}

void stop_keeping_windows_above_main_window()
{
    // The hook stays installed; with the null object stored it has no owner to offer, and the
    // handle to the main window is let go.
    kept_under = Ov_Object();
}
