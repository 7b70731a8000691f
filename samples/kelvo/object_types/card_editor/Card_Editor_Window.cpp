/*
 * Builds the prototype that the pools create editor windows from, as nested groups: menu bar, tool
 * panel, a row with the palette beside the scrolling drawing, and the deck area. The pieces find
 * one another through slots. The selection widget, palette, tool panel and drawing holder are
 * passed up from the group that holds them by Ov_From_Part formulas, and down to the groups that
 * need them by Ov_From_Owner, so each level in between has to carry the slot. The prototype must
 * be built before a window is opened, and the clean-up takes down the windows, the prototype and
 * the menus in that order.
 */
#include "object_types/card_editor/Card_Editor_Window.h"

#include "behaviour_data/Behaviour_Slot_Keys.h"
#include "descriptions/Description_Slot_Keys.h"
#include "editor/Creation_Marker.h"
#include "editor/Drawing_Selection.h"
#include "editor/Editor_Slot_Keys.h"
#include "editor/Editor_State_Formulas.h"
#include "editor/Highlight_Feedback.h"
#include "editor/Notice_Feedback.h"
#include "editor/Object_Creation.h"
#include "events/Event_Slot_Keys.h"
#include "graphics/Ov_Formula_Makers.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Layout_Formulas.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "object_types/types/Card_Slot_Keys.h"
#include "object_types/types/Dialog_Slot_Keys.h"
#include "object_types/types/Object_Visibility.h"
#include "object_types/card_editor/Card_Editor_Deck_View.h"
#include "object_types/card_editor/Card_Editor_Formulas.h"
#include "object_types/card_editor/Card_Editor_Menus.h"
#include "object_types/card_editor/Card_Editor_Pools.h"
#include "object_types/card_editor/Card_Editor_Slot_Keys.h"
#include "shell/Main_Window.h"
#include "shell/Palettes.h"
#include "shell/Program_Slot_Keys.h"
#include "shell/Tool_Panel.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Scroll_Widgets.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// Null until init_card_editor_window has run, and again after the clean-up.
Ov_Object Card_Editor_Window;

namespace {

// What the editor is built over: the program's shared objects.
struct Editor_Parts {
    // init_card_editor_window fills these fields by position. They share one type, so a changed
    // order here would compile and mix the objects up.
    Ov_Object undo_handler;
    Ov_Object menubar;
    Ov_Object behavior_control;
    Ov_Object color_dialog;
    Ov_Object guide_dialog;
};

// Gives back the object it was passed, so that more Set or Add_Part calls can follow. The formula
// finds something only if the owner carries the slot too, which is why the plain groups around the
// palette and the tool panel get it as well.
Ov_Object& Selection_From_Owner(Ov_Object& object)
{
    object.Set(Ov_SELECTION_WIDGET, Ov_From_Owner(Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE);
    return object;
}

Ov_Object Line_Feedback()
{
    Ov_Object line = Ov_Line.Create();
    // Invisible at first, since nothing is being drawn when the window is built.
    line.Set(Ov_LINE_STYLE, Ov_Dotted_Line.To_Wrapper()).Set(Ov_VISIBLE, false);
    return line;
}

Ov_Object Rect_Feedback()
{
    Ov_Object rect = Ov_Rectangle.Create();
    rect.Set(Ov_FILL_STYLE, Ov_Style().To_Wrapper())
        .Set(Ov_LINE_STYLE, Ov_Dotted_Line.To_Wrapper())
        .Set(Ov_VISIBLE, false);
    return rect;
}

// The drawing holder: the card view being edited goes in as its part VIEWER_OBJECT.
Ov_Object Drawing_Holder(const Editor_Parts& parts)
{
    Ov_Object holder = Ov_Group.Create("drawing_holder");
    // Covers the scroller's whole inner area, 1000 by 1000, and not just the stretch in sight.
    // VIEWER_OBJECT starts as the null object, and fetch_drawing_area finds no card view until
    // Attach_Card puts one in.
    holder.Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_INNER_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_INNER_HEIGHT))
        .Set(VIEWER_OBJECT, Ov_Object(), Ov_SET_MAY_CREATE);
    Selection_From_Owner(holder);
    Ov_Object edit_prop = make_edit_prop_interactor();
    Selection_From_Owner(edit_prop);
    holder.Add_Part(edit_prop);
    return holder;
}

// The scrolling drawing: the card's visible region framed in grey behind the card view, the
// creation interactor and its feedback, the feedback of the behaviour dialog, the selection
// and the creation marker, all working on the card view shown.
Ov_Object Drawing_Scroller(const Editor_Parts& parts)
{
    Ov_Object scroller = Scrolling_Group.Create();
    // The creation interactor and the selection widget read PALETTE and COLOR from this scroller,
    // their owner, so it has to pass both on.
    scroller.Set(PALETTE, Ov_From_Owner(PALETTE), Ov_SET_MAY_CREATE)
        .Set(COLOR, Ov_From_Owner(COLOR), Ov_SET_MAY_CREATE)
        .Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_INNER_FILL_STYLE, Editor_Background_Color)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_INNER_WIDTH, 1000)
        .Set(Ov_INNER_HEIGHT, 1000);

    Ov_Object border = Border_Rectangle.Create();
    border.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object mirror = Ov_Roundtangle.Create();
    // LEFT is the one place slot set here: working out its formula also places, sizes and colours
    // the mirror and fits the border around it.
    mirror.Set(Ov_LEFT, visible_region_position)
        .Set(GUIDE_OBJECT, false, Ov_SET_MAY_CREATE)
        .Set(Ov_VISIBLE, object_is_visible);

    Ov_Object create_objects = make_create_objects_interactor();
    // fetch_drawing_area looks for a sibling named WINDOW_GROUP, so whatever uses it, here and
    // below, must be a direct part of the scroller, next to the drawing holder.
    create_objects.Set(PALETTE, Ov_From_Owner(PALETTE), Ov_SET_MAY_CREATE)
        .Set(COLOR, Ov_From_Owner(COLOR), Ov_SET_MAY_CREATE)
        .Set(MENUBAR, parts.menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, fetch_drawing_area, Ov_SET_MAY_CREATE);
    Ov_Object notice = make_notice_feedback();
    notice.Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE);
    Ov_Object highlight = make_highlight_feedback();
    highlight.Set(Ov_OPERATES_ON, fetch_drawing_area, Ov_SET_MAY_CREATE)
        .Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE);
    Ov_Object selection = make_selection_widget();
    // TOOLBAR takes the owner's COLOR because the tool panel travels through the groups under that
    // name.
    selection.Set(MENUBAR, parts.menubar, Ov_SET_MAY_CREATE)
        .Set(TOOLBAR, Ov_From_Owner(COLOR), Ov_SET_MAY_CREATE)
        .Set(PALETTE, Ov_From_Owner(PALETTE), Ov_SET_MAY_CREATE)
        .Set(Ov_OPERATES_ON, fetch_drawing_area, Ov_SET_MAY_CREATE);
    Ov_Object marker = make_creation_marker();
    marker.Set(BEHAVIOR_CONTROL, parts.behavior_control, Ov_SET_MAY_CREATE)
        .Set(MENUBAR, parts.menubar, Ov_SET_MAY_CREATE);

    // Border and mirror go in before the drawing holder to lie behind the card view; feedback,
    // selection and marker follow it. The part names matter: the mirror's formula looks for
    // BORDER, and the enclosing groups fetch WINDOW_GROUP and SELECTION_WIDGET by name.
    scroller.Add_Part(BORDER, border)
        .Add_Part(mirror)
        .Add_Part(WINDOW_GROUP, Drawing_Holder(parts))
        .Add_Part(Ov_LINE_FEEDBACK_OBJECT, Line_Feedback())
        .Add_Part(Ov_RECT_FEEDBACK_OBJECT, Rect_Feedback())
        .Add_Part(create_objects)
        .Add_Part(notice)
        .Add_Part(highlight)
        .Add_Part(Ov_SELECTION_WIDGET, selection)
        .Add_Part(marker);
    return scroller;
}

// The editor's own tool panel, the short form, in a grey row.
Ov_Object Tool_Panel_Area(const Editor_Parts& parts)
{
    Ov_Object panel = make_tool_panel(false, parts.menubar, parts.behavior_control, parts.undo_handler,
                                      parts.color_dialog, parts.guide_dialog);
    Selection_From_Owner(panel);
    Ov_Object holder = Ov_Group.Create();
    // Width comes down from the owner while height comes up from the panel, and the area below
    // copies that height through PART. The panel's own height thus decides how much the row takes
    // from the window.
    Selection_From_Owner(holder)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_Height_Of_Parts)
        .Set(Ov_BOTTOM_OFFSET, 2);
    holder.Add_Part(COLOR, panel);
    Ov_Object area = Ov_Group.Create();
    // The panel is the holder's part COLOR; the area lifts it one level, and Layout reads it from
    // here through PART2.
    area.Set(COLOR, Ov_From_Part(PART, COLOR), Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Part(PART, Ov_HEIGHT));
    Selection_From_Owner(area);
    area.Add_Part(make_gray_border()).Add_Part(PART, holder);
    return area;
}

// The editor's own tool palette, without cards and decks, in a grey column.
Ov_Object Palette_Column()
{
    Ov_Object palette = make_tool_palette(false);
    Selection_From_Owner(palette);
    Ov_Object holder = Ov_Group.Create();
    // Here the width comes from the palette and the height from the owner, the reverse of the tool
    // panel's row.
    holder.Set(Ov_WIDTH, Ov_Width_Of_Parts).Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT)).Set(Ov_RIGHT_OFFSET, 10);
    Selection_From_Owner(holder).Add_Part(PALETTE, palette);
    Ov_Object border = Border_Rectangle.Create();
    // The width follows the sibling PART, the palette's holder, so the grey reaches as far as the
    // palette does and runs down the column's full height.
    border.Set(Ov_WIDTH, Ov_From_Sibling(PART, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
    Ov_Object column = Ov_Group.Create();
    column.Set(Ov_WIDTH, Ov_From_Part(PART, Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(PALETTE, Ov_From_Part(PART, PALETTE), Ov_SET_MAY_CREATE);
    Selection_From_Owner(column).Add_Part(border).Add_Part(PART, holder);
    return column;
}

Ov_Object Drawing_Column(const Editor_Parts& parts)
{
    Ov_Object column = Ov_Group.Create();
    // Slots pass both ways here: the selection widget and the drawing holder come up from the
    // scroller, the palette and the tool panel come down from the row.
    column.Set(Ov_SELECTION_WIDGET, Ov_From_Part(PART, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, Ov_From_Part(PART, WINDOW_GROUP), Ov_SET_MAY_CREATE)
        .Set(Ov_WIDTH, Ov_Fill_To_Rest_Of_Width)
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_RIGHT_OFFSET, 10)
        .Set(Ov_BOTTOM_OFFSET, 10)
        .Set(PALETTE, Ov_From_Owner(PALETTE), Ov_SET_MAY_CREATE)
        .Set(COLOR, Ov_From_Owner(COLOR), Ov_SET_MAY_CREATE);
    column.Add_Part(PART, Drawing_Scroller(parts));
    return column;
}

Ov_Object Work_Row(const Editor_Parts& parts)
{
    Ov_Object row = Ov_Group.Create();
    // The palette column keeps its own width and the drawing column fills what is left, so
    // widening the window widens the drawing alone.
    row.Set(Ov_LAYOUT, Ov_Horizontal_Layout)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_Fill_To_Rest_Of_Height)
        .Set(PALETTE, Ov_From_Part(PART, PALETTE), Ov_SET_MAY_CREATE)
        .Set(COLOR, Ov_From_Owner(COLOR), Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, Ov_From_Part(PART2, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, Ov_From_Part(PART2, WINDOW_GROUP), Ov_SET_MAY_CREATE);
    row.Add_Part(PART, Palette_Column()).Add_Part(PART2, Drawing_Column(parts));
    return row;
}

Ov_Object Menu_Bar_Of_Editor(const Editor_Parts& parts)
{
    Ov_Object bar = Menu_Bar.Create("menu bar");
    // The menu parts are given by position too, in the order menubar, behavior_control,
    // undo_handler, which differs from the order in Editor_Parts.
    Selection_From_Owner(bar)
        .Set(Ov_FILL_STYLE, Ov_Value(Ov_Motif_Gray.To_Wrapper()), Ov_SET_MAY_CREATE)
        .Set(Ov_ITEMS, make_card_editor_menus({parts.menubar, parts.behavior_control, parts.undo_handler}),
             Ov_SET_MAY_CREATE);
    return bar;
}

Ov_Object Layout(const Editor_Parts& parts)
{
    Ov_Object layout = Ov_Group.Create();
    layout.Set(Ov_LAYOUT, Ov_Vertical_Layout)
        .Set(Ov_WIDTH, Ov_From_Owner(Ov_WIDTH))
        .Set(Ov_HEIGHT, Ov_From_Owner(Ov_HEIGHT))
        .Set(Ov_SELECTION_WIDGET, Ov_From_Part(PART, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(PALETTE, Ov_From_Part(PART, PALETTE), Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, Ov_From_Part(PART, WINDOW_GROUP), Ov_SET_MAY_CREATE)
        .Set(COLOR, Ov_From_Part(PART2, COLOR), Ov_SET_MAY_CREATE);
    // The vertical layout places parts in the order they are added, so PART2, the tool panel,
    // comes before PART, the work row. The row fills the height that the other parts leave.
    layout.Add_Part(Menu_Bar_Of_Editor(parts))
        .Add_Part(PART2, Tool_Panel_Area(parts))
        .Add_Part(PART, Work_Row(parts))
        .Add_Part(make_card_editor_deck_area(parts.behavior_control));
    return layout;
}

}  // namespace

void init_card_editor_window(const Ov_Object& undo_handler, const Ov_Object& menubar,
                             const Ov_Object& behavior_control, const Ov_Object& color_dialog,
                             const Ov_Object& guide_dialog)
{
    const Editor_Parts parts{undo_handler, menubar, behavior_control, color_dialog, guide_dialog};
    Ov_Object window = Ov_Window.Create("Card Editor");
    // VALUE, OPERATES_ON and SELECTED are created empty here because the pools later set them
    // without Ov_SET_MAY_CREATE. MENUBAR is the program's main menu bar, whose MULTI_SELECTIONS an
    // open window joins, and not the bar inside the window.
    window.Set(Ov_TITLE, card_editor_title)
        .Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper())
        .Set(Ov_VALUE, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(MENUBAR, menubar, Ov_SET_MAY_CREATE)
        .Set(Ov_QUERY_POSITION, true)
        .Set(Ov_WIDTH, 600)
        .Set(Ov_HEIGHT, 600)
        .Set(Ov_OPERATES_ON, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTED, Ov_Object(), Ov_SET_MAY_CREATE)
        .Set(WATCHER, watch_for_card_behavior, Ov_SET_MAY_CREATE)
        .Set(Ov_UNDO_HANDLER, undo_handler, Ov_SET_MAY_CREATE)
        .Set(Ov_SELECTION_WIDGET, Ov_From_Part(PART, Ov_SELECTION_WIDGET), Ov_SET_MAY_CREATE)
        .Set(PALETTE, Ov_From_Part(PART, PALETTE), Ov_SET_MAY_CREATE)
        .Set(WINDOW_GROUP, Ov_From_Part(PART, WINDOW_GROUP), Ov_SET_MAY_CREATE)
        .Set(Ov_DESTROY_WINDOW_METHOD, Ov_Value(destroy_card_window), Ov_SET_MAY_CREATE);
    // The layout has to be named PART: the window's SELECTION_WIDGET, PALETTE and WINDOW_GROUP are
    // read from there, and the pools reach the inside of a window through these slots.
    window.Add_Part(PART, Layout(parts));
    Card_Editor_Window = window;
}

void cleanup_card_editor_window()
{
    // The windows are instances of the prototype and go before it. The menus go last, as the menu
    // bars of both hold them in ITEMS.
    destroy_card_editor_windows();
    if (Card_Editor_Window.Is_Valid())
        Card_Editor_Window.Destroy();
    Card_Editor_Window = Ov_Object();
    cleanup_card_editor_menus();
}
