#pragma once

// The editor's one top-level window, "main window", and the formulas and methods that go with
// it. From top to bottom the window holds the menu bar, the row of the tool panel, and a
// middle row: the column of palettes on the left and, on the right, the scrolling "drawing
// window" above the row that shows the behaviour dialog.
//
// The drawing window shows the application being built: "Background" (the application
// window's fill), "drawing_holder" with the drawing area, the frame drawn round the
// application's window, "arrow group" (the mouse-state holder with the event-arrow drop
// interactor and the run interactors that turn presses inside the frame into demonstrated
// mouse events), the rubber-band feedback objects, the creation interactor, the notice and
// highlight feedback, the selection widget and the creation marker. Everything placed after
// the application's window (Background, the frame, the arrow group) follows the drawing
// area's VIEW_LOCATION through formulas, so New and Open, which put a new view in place,
// need not touch them.
//
// The start-up builds the pieces in its own order (the frame before the arrow group, the
// arrow group before the drawing window, the drawing window before the window); each maker
// below takes what it shows as arguments.

#include "interactors/Ov_Interactor_Method_Types.h"
#include "objects/Ov_Formula.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Object_Method.h"

// [SECTION] Registered formulas and methods

// "follow_view_location" (int, always 0): sets the object's LEFT, TOP, WIDTH and HEIGHT to
// the rectangle of the object in its VIEW_LOCATION, taken into the coordinates of its owner.
extern Ov_Formula follow_view_location;
// "follow_frame_location" (int, always 0): the same rectangle, 10 wider on the left and
// right and at the bottom and 30 higher at the top (the frame's border and title bar).
extern Ov_Formula follow_frame_location;
// "frame_active_and_waiting" (bool): the object's SELECTOR (the frame) is ACTIVE and its
// BEHAVIOR_CONTROL shows no dialog (DIALOG_NAME 0).
extern Ov_Formula frame_active_and_waiting;
// "main_window_title" (string): "Kelvo Main Window [" with the FILENAME of the window's
// MENUBAR and "]", or "Kelvo Main Window [UNTITLED]" while the document has no name.
extern Ov_Formula main_window_title;
// "destroy_main_window": closing the main window quits, as the File menu's Quit does.
extern const Ov_Object_Method destroy_main_window;
// "inside_scroll_and_frame" (interactor, owner, window, x, y): the owner when the point is
// in it and inside the visible part of the owner's owner (the drawing window), both edges
// included; else the null object. Presses on the part of the application's window that is
// scrolled out of view start nothing.
extern const Ov_Where_Method inside_scroll_and_frame;

// [SECTION] Sizes

// The rectangle of the view (an object with an owner) in the reference object's coordinates;
// false, leaving the numbers alone, when either is missing. Reads with dependencies.
bool view_rectangle_in(const Ov_Object& view, const Ov_Object& reference, int& left, int& top, int& width,
                       int& height);

// The screen rule: on a screen at least 800 wide the window is four fifths of the screen
// each way (fractions dropped) and the dialog row 150 high; on a smaller one the window is
// 20 less each way and the dialog row 100 high.
struct Main_Window_Size {
    int width;
    int height;
    int dialog_row_height;
};
Main_Window_Size main_window_size(int screen_width, int screen_height);

// [SECTION] Makers

// The frame of the application's window (an instance of the editor's Window_Frame): its
// place follows the drawing area's view (follow_frame_location), its TITLE the view's, its
// FILL_STYLE Ov_Motif_Blue.
Ov_Object make_view_frame(const Ov_Object& drawing_area, const Ov_Object& selection_widget, const Ov_Object& menubar);

// "arrow group", the mouse-state holder over the drawing area's view (follow_view_location):
// WINDOW_GROUP the drawing area, MOUSE_STATE MOUSE_UP, no arrows, ACTIVE the frame's; its
// parts are the drop interactor (under ~INTERACTOR~), "Mouse_Dummy", "Mouse_Click_Run" and
// "Mouse_Drag_Run" with their fake arrows ("Fake_Last_Arrow"; "Fake_Move_Arrow", a second
// "Fake_Last_Arrow", "Fake_Down_Arrow").
Ov_Object make_arrow_group(const Ov_Object& drawing_area, const Ov_Object& frame, const Ov_Object& behavior_control,
                           const Ov_Object& drop_interactor);

// A Border_Rectangle in Ov_Motif_Gray as large as its owner: the grey ground behind the main
// window's rows and the card editor window's areas.
Ov_Object make_gray_border();

// What the drawing window shows, made by the start-up.
struct Drawing_Window_Pieces {
    Ov_Object drawing_area;
    Ov_Object behavior_control;
    Ov_Object selection_widget;
    Ov_Object frame;
    Ov_Object arrow_group;
    Ov_Object create_objects;
    Ov_Object edit_prop;
    Ov_Object notice_feedback;
    Ov_Object highlight_feedback;
    Ov_Object creation_marker;
};

// "drawing window", a Scrolling_Group 1000 by 1000 inside, with "Background",
// "drawing_holder" (part WINDOW_GROUP; the drawing area its part VIEWER_OBJECT, then the
// "edit prop" interactor), the frame, the arrow group (part MOUSE_STATE), the line and
// rectangle feedback, the creation interactor, the notice and highlight feedback, the
// selection widget (part SELECTION_WIDGET) and the creation marker, in that order. Its scroll
// bars' interactors get priorities 400, 390 (arrows) and 380 (background).
Ov_Object make_drawing_window(const Drawing_Window_Pieces& pieces);

// What the main window holds besides the drawing window.
struct Main_Window_Pieces {
    Ov_Object undo_handler;
    Ov_Object menubar;
    Ov_Object drawing_area;
    Ov_Object behavior_control;
    Ov_Object tool_panel;
    Ov_Object tool_palette;
    Ov_Object mouse_event_palette;
    Ov_Object drawing_window;
    Main_Window_Size size;
};

// "main window" (TITLE main_window_title, at least 650 by 600, its close box quitting) with
// its column of menu bar, tools row (the tool panel under the part key TOOLS) and middle row;
// made a part of Ov_Screen, which shows it.
Ov_Object make_main_window(const Main_Window_Pieces& pieces);

// [SECTION] The program's other windows

// Every other top-level window of the program (the dialogs, the property and card editors,
// the run-mode windows) is owned by the main window from its next surface on: it stays above
// the main window, and a click into the main window does not bury it. Stopping lets go of
// the window and makes later windows unowned.
void keep_windows_above_main_window(const Ov_Object& main_window);
void stop_keeping_windows_above_main_window();
