/*
 * Draws menus and their items in the Motif, Windows and Macintosh looks, and computes their sizes
 * and the spacing around their labels. Menu_Draw paints the frame and then lets the aggregate's
 * draw method draw the parts over it. The width and height formulas add up the same offset slots
 * that Menu_Item_Draw uses to place the label, so a change to the placing usually needs a matching
 * change to the sizes. An integer or boolean label makes an item a separator, which both the
 * drawing and the height formula treat apart from texts and objects.
 */
#include "widgets/Ov_Menu_Drawing.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_String.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_3D_Drawing.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Button_Widgets.h"
#include "widgets/Ov_Label_Object_Drawing_internal.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Only the type of the label counts, not its value: 0 and false make a separator just as 1 and
// true do.
bool Is_Separator_Label(const Ov_Value& label)
{
    return label.Get_Tag() == Ov_INT_TAG || label.Get_Tag() == Ov_BOOL_TAG;
}

// [SECTION] Menus

void Menu_Draw(Ov_Object menu, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Rect r = Ov_Widget_Area(menu, x_offset, y_offset);
    Computed_Colors_Record record = Ov_Widget_Colors(menu);
    const Computed_Colors_Record_Data& colors = *record.Get_Data();
    Ov_Widget_Look look = menu.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        Ov_Draw_Motif_Box(r.left, r.top, r.width, r.height, false, colors, surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, colors.foreground, colors.shadow, surface);
        // Each inset moves the rectangle inwards by one pixel, so the second ring lies inside the
        // first and the fill inside both. The order of the drawing calls and the insets must stay
        // as it is.
        Ov_Inset_Rect(r, 1);
        Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, colors.highlight, colors.background, surface);
        Ov_Inset_Rect(r, 1);
        surface->Draw_Rectangle(Ov_Null_Style, colors.foreground, r.left, r.top, r.width, r.height, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        // This test comes first, so such a menu gets no Macintosh frame at all; its parts are
        // still drawn below.
        if (menu.Is_Instance_Of(Ov_Menu_In_Scrolling_Menu)) {
            // The scrolling menu's own frame surrounds it.
        } else if (menu.Is_Instance_Of(Menu_Bar)) {
            // The rectangle begins one pixel outside the bar at the left and top. For a bar of 200
            // by 20 at 0, 0 it spans -1 to 200 across and -1 to 19 down, so the left, top and
            // right edges fall outside the bar and the bottom edge on its last row.
            surface->Draw_Rectangle(Ov_Black, Ov_White, r.left - 1, r.top - 1, r.width + 2, r.height + 1, 0);
        } else {
            // The shadow goes first so that the white box covers most of it. In a menu of 100 by
            // 60 the shadow spans 3 to 99 across and 3 to 59 down, the box 0 to 98 and 0 to 58,
            // which leaves the shadow showing along the right and bottom edges.
            surface->Draw_Rectangle(Ov_Black, Ov_Null_Style, r.left + 3, r.top + 3, r.width - 3, r.height - 3, 0);
            surface->Draw_Rectangle(Ov_Black, Ov_White, r.left, r.top, r.width - 1, r.height - 1, 0);
        }
    } else {
        Ov_Unknown_Look();
    }
    // The method is taken from Ov_Aggregate and not from the menu, whose own draw method is this
    // one and would call itself without end. Running it last puts the items on top of the frame.
    Ov_Draw_Method parts = Ov_Aggregate.Get(Ov_DRAW_METHOD);
    parts(menu, surface, x_offset, y_offset);
}

void Menu_Mask(Ov_Object menu, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Rect r = Ov_Widget_Area(menu, x_offset, y_offset);
    surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, r.left, r.top, r.width, r.height, 0);
}

// [SECTION] Menu items

void Draw_Separator(const Ov_Rect& r, Ov_Widget_Look look, const Computed_Colors_Record_Data& colors,
                    Ov_Drawonable* surface)
{
    // The last column inside the item: with left 10 and width 50 it is 59.
    int right = r.left + r.width - 1;
    // The lines lie at fixed distances from the top, whatever the item's height, and are not
    // clipped. They stay inside the item only if it is at least 2 pixels high on Motif, 5 on
    // Windows and 9 on Macintosh.
    if (look == Ov_MOTIF_LOOK) {
        surface->Draw_Line(colors.shadow, r.left, r.top, right, r.top, 0);
        surface->Draw_Line(colors.highlight, r.left, r.top + 1, right, r.top + 1, 0);
    } else if (look == Ov_WINDOWS_LOOK) {
        surface->Draw_Line(colors.background, r.left, r.top + 3, right, r.top + 3, 0);
        surface->Draw_Line(colors.highlight, r.left, r.top + 4, right, r.top + 4, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Line(Ov_Separator_Grey_Line(), r.left, r.top + 8, right, r.top + 8, 0);
    } else {
        Ov_Unknown_Look();
    }
}

void Draw_Selection_Highlight(const Ov_Object& item, const Ov_Rect& r, Ov_Widget_Look look,
                              const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface)
{
    if (look == Ov_MOTIF_LOOK)
        Ov_Draw_Motif_Box(r.left, r.top, r.width, r.height, false, colors, surface);
    else if (look == Ov_WINDOWS_LOOK)
        surface->Draw_Rectangle(Ov_Null_Style, Ov_Style(item.Get(Ov_MENU_SELECTED_COLOR)), r.left, r.top, r.width,
                                r.height, 0);
    else if (look == Ov_MACINTOSH_LOOK)
        surface->Draw_Rectangle(Ov_Null_Style, Ov_Black, r.left, r.top, r.width, r.height, 0);
    else
        Ov_Unknown_Look();
}

// A tick at the item's left, at most 12 pixels tall, centred on the item's middle.
void Draw_Check_Mark(const Ov_Rect& r, const Ov_Style& line, Ov_Drawonable* surface)
{
    // In an item 20 pixels high m is 12, and the three corners lie 10, 16 and 4 pixels below the
    // top. In one 12 pixels high m is 8 and they lie at 6, 10 and 2.
    int m = std::min(r.height - 4, 12);
    surface->Push_Clip_Rect(r.left, r.top, r.width, r.height);
    surface->Draw_Triangle(line, Ov_Null_Style, r.left + 2, r.top + r.height / 2, r.left + 5,
                           r.top + (r.height + m) / 2, r.left + 10, r.top + (r.height - m) / 2, 0);
    surface->Pop_Clip();
}

void Draw_Clipped_Text(const Ov_Rect& r, const Ov_Style& style, const char* text, const Ov_Font& font, int x, int y,
                       Ov_Drawonable* surface)
{
    // Clipping to the item keeps a long text from running into its neighbours. The clip must be
    // popped again, or it would limit whatever is drawn next.
    surface->Push_Clip_Rect(r.left, r.top, r.width, r.height);
    surface->Draw_Text(style, text, int(std::strlen(text)), font, x, y, 0, Ov_Null_Style, false);
    surface->Pop_Clip();
}

void Menu_Item_Draw(Ov_Object item, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Button_Widget_Args args = Ov_Read_Button_Widget_Args(item, x_offset, y_offset);
    const Ov_Rect& r = args.area;
    const Computed_Colors_Record_Data& colors = args.Colors();
    // An item looks the same whether it is already selected or only under the mouse during the
    // interaction.
    bool shown_selected = args.selected || args.interim_selected;
    Ov_Widget_Label label;
    // A label that is neither text nor object is accepted only as a separator; with anything else
    // the program ends here, after naming the item.
    if (!Ov_Read_Widget_Label(item, label) && !Is_Separator_Label(label.value)) {
        std::cerr << "** Orvane_Error: " << "String slot of widget " << item
                  << " should have string or object type, but value is " << label.value << std::endl;
        Ov_Object_Abort(item, Ov_REAL_STRING_OR_OBJ);
    }
    // Leaving here means that a separator shows no highlight, check mark or accelerator, even when
    // it is selected.
    if (Is_Separator_Label(label.value)) {
        Draw_Separator(r, args.look, colors, surface);
        return;
    }
    const Ov_Value& accelerator = item.Get(Ov_ACCELERATOR_STRING, Ov_GET_ERROR_VALUE);
    // The highlight fills the item's whole area, so it has to be drawn before the check mark, the
    // label and the accelerator.
    if (shown_selected)
        Draw_Selection_Highlight(item, r, args.look, colors, surface);
    if (item.Get(Ov_CHECKED_ITEM, Ov_GET_ERROR_VALUE).Is_Valid()) {
        const Ov_Style* line = &Ov_Line_2;
        // Being inactive is tested first and wins: an inactive item keeps the inactive line even
        // when it is selected on Macintosh.
        if (!args.active)
            line = &Ov_Inactive_Check_Mark_Line;
        else if (args.look == Ov_MACINTOSH_LOOK && shown_selected)
            line = &Ov_Selected_Check_Mark_Line;
        Draw_Check_Mark(r, *line, surface);
    }
    Ov_Style text_style = label_text_style(args.active, shown_selected, colors, args.look, Ov_MENU_ITEM_KIND);
    int left_offset = item.Get(Ov_MENU_ITEM_LEFT_OFFSET);
    int top_offset = item.Get(Ov_MENU_ITEM_TOP_OFFSET);
    if (label.Is_Text()) {
        Draw_Clipped_Text(r, text_style, label.Text(), args.font, r.left + left_offset, r.top + top_offset, surface);
    } else if (label.object.Is_Valid()) {
        const Ov_Object& object = label.object;
        bool pressed = item.Get(Ov_SELECTED).Is_Valid() || args.interim_selected;
        // The Macintosh highlight is black, so an object that draws itself in black would vanish
        // on it and is drawn white instead.
        bool white = args.look == Ov_MACINTOSH_LOOK && pressed && Ov_Label_Is_Drawn_Black(object);
        surface->Push_Clip_Rect(r.left, r.top, r.width, r.height);
        // The object's own position is subtracted because drawing adds it again. With the item at
        // 100, an offset of 15 and an object whose LEFT is 7, 108 is passed and the object appears
        // at 115.
        Ov_Draw_Label_Object(object, surface, r.left - int(object.Get(Ov_LEFT)) + left_offset,
                             r.top - int(object.Get(Ov_TOP)) + top_offset, white);
        surface->Pop_Clip();
    }
    // A missing accelerator gives a value with another tag, so nothing is drawn. Otherwise the
    // text is aligned to the right: in an item at 0 that is 120 wide, a text of 30 starts at 85
    // and ends at 115.
    if (accelerator.Get_Tag() == Ov_STRING_TAG) {
        Ov_String text(accelerator);
        int width = Ov_Measure_Text(surface, item, text).width;
        Draw_Clipped_Text(r, text_style, text, args.font, r.left + r.width - width - 5, r.top + top_offset, surface);
    }
}

// [SECTION] Sizes

int Menu_Item_Width(Ov_Object& item)
{
    Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(item);
    // Without a surface no text can be measured, so a fixed width stands in.
    if (!surface)
        return 20;
    int left = item.Get(Ov_MENU_ITEM_LEFT_OFFSET);
    int right = item.Get(Ov_MENU_ITEM_RIGHT_OFFSET);
    int accel = 0;
    Ov_Object command = Ov_Object_In(item.Get(Ov_COMMAND, Ov_GET_ERROR_VALUE));
    if (command.Is_Valid()) {
        if (command.Is_Instance_Of(Menu_Line_Command))
            return 0;
        const Ov_Value& accelerator = item.Get(Ov_ACCELERATOR_STRING, Ov_GET_ERROR_VALUE);
        // For a Motif pop-up item with a label of 60 and an accelerator of 30, the width is 15 +
        // 60 + (30 + 16) + 5 = 126. Menu_Item_Draw then starts the accelerator at 91, 16 pixels
        // after the label's end at 75.
        if (accelerator.Get_Tag() == Ov_STRING_TAG)
            accel = Ov_Measure_Text(surface, item, Ov_String(accelerator)).width +
                    int(item.Get(Ov_MENU_ITEM_ACCEL_OFFSET));
    }
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(item, label))
        return 20;
    if (label.Is_Text())
        return left + Ov_Measure_Text(surface, item, label.Text()).width + accel + right;
    if (label.object.Is_Valid())
        return left + int(label.object.Get(Ov_WIDTH)) + accel + right;
    return 20;
}

int Menu_Item_Height(Ov_Object& item)
{
    int top = item.Get(Ov_MENU_ITEM_TOP_OFFSET);
    int bottom = item.Get(Ov_MENU_ITEM_BOT_OFFSET);
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(item, label)) {
        // An unsupported label only gets a default height here; it is Menu_Item_Draw that ends the
        // program over it.
        if (!Is_Separator_Label(label.value))
            return 10;
        // A separator alone, without a menu, takes no room.
        Ov_Object menu = item.Get_Owner(Ov_GET_ERROR_VALUE);
        const Ov_Value& line_height = menu.Is_Valid() ? menu.Get(Ov_MENU_LINE_HEIGHT, Ov_GET_ERROR_VALUE) : Ov_No_Value;
        // Only an integer line height counts; a missing one or one of another type gives 0.
        return line_height.Get_Tag() == Ov_INT_TAG ? line_height.Payload_Int() : 0;
    }
    if (label.Is_Text()) {
        Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(item);
        if (!surface)
            return 10;
        // Only the ascent is counted, so the bottom offset must also hold the parts of letters
        // below the baseline. A Motif item with an ascent of 11 is 5 + 11 + 5 = 21 high.
        return top + Ov_Measure_Text(surface, item, label.Text()).ascent + bottom;
    }
    if (label.object.Is_Valid())
        return top + int(label.object.Get(Ov_HEIGHT)) + bottom;
    return 10;
}

// [SECTION] Spacing

// The spacing of the object's look: Motif, Windows, Macintosh.
int Pick(const Ov_Object& object, int motif, int windows, int macintosh)
{
    return Ov_By_Look(object.Get(Ov_WIDGET_LOOK), motif, windows, macintosh);
}

bool In_Bar(const Ov_Object& item)
{
    // Only the direct owner is looked at, so an item nested deeper inside a bar gets the spacing
    // of other menus.
    return Ov_Object_In(item.Get(Ov_OWNER, Ov_GET_ERROR_VALUE)).Is_Instance_Of(Menu_Bar);
}

int Menu_Border_Size(Ov_Object& menu)
{
    return Pick(menu, 2, 3, 1);
}

int Menu_Item_Top_Offset(Ov_Object& item)
{
    return Pick(item, 5, 3, 2);
}

int Menu_Item_Bot_Offset(Ov_Object& item)
{
    return Pick(item, 5, 5, 4);
}

int Menu_Item_Left_Offset(Ov_Object& item)
{
    // The larger offsets outside a bar leave room for the check mark, whose corners reach 10
    // pixels in from the item's left.
    return In_Bar(item) ? Pick(item, 5, 6, 11) : Pick(item, 15, 22, 15);
}

int Menu_Item_Accel_Offset(Ov_Object& item)
{
    return Pick(item, 16, 9, 11);
}

int Menu_Item_Right_Offset(Ov_Object& item)
{
    return In_Bar(item) ? Pick(item, 5, 5, 10) : Pick(item, 5, 19, 6);
}

Ov_Draw_Method::Wrapper menu_draw_wrapper(Menu_Draw, "menu_draw");
Ov_Draw_Method::Wrapper menu_mask_wrapper(Menu_Mask, "menu_mask");
Ov_Draw_Method::Wrapper menu_item_draw_wrapper(Menu_Item_Draw, "menu_item_draw");

}  // namespace

const Ov_Draw_Method menu_draw(&menu_draw_wrapper, Menu_Draw);
const Ov_Draw_Method menu_mask(&menu_mask_wrapper, Menu_Mask);
const Ov_Draw_Method menu_item_draw(&menu_item_draw_wrapper, Menu_Item_Draw);
Ov_Formula menu_item_width(Menu_Item_Width, "menu_item_width");
Ov_Formula menu_item_height(Menu_Item_Height, "menu_item_height");
Ov_Formula menu_border_size(Menu_Border_Size, "menu_border_size");
Ov_Formula menu_item_top_offset(Menu_Item_Top_Offset, "menu_item_top_offset");
Ov_Formula menu_item_bot_offset(Menu_Item_Bot_Offset, "menu_item_bot_offset");
Ov_Formula menu_item_left_offset(Menu_Item_Left_Offset, "menu_item_left_offset");
Ov_Formula menu_item_accel_offset(Menu_Item_Accel_Offset, "menu_item_accel_offset");
Ov_Formula menu_item_right_offset(Menu_Item_Right_Offset, "menu_item_right_offset");
