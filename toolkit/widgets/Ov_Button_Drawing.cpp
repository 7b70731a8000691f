/*
 * Draws push buttons in the Motif, Windows and Macintosh looks, masks and measures them, and gives
 * check boxes and radio buttons the same label code. Drawing works from the outside in: one
 * rectangle starts as the whole widget, each stage paints its part and shrinks it, and what is
 * left becomes the clip and layout area for the label and focus mark. The size formulas add up the
 * same margins from the label outwards, and the mask repeats the fringe insets, so a changed inset
 * has to be changed in drawing, mask and size together.
 */
#include "widgets/Ov_Button_Drawing.h"

#include <cstdint>
#include <cstring>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Object_Errors.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Checkbox_Drawing.h"
#include "widgets/Ov_Label_Object_Drawing_internal.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

namespace {

// Gives the draw function for texts, boxes and the focus mark beside a label: 7 when the target is
// a mask, 0 otherwise.
int Mode_Of(bool mask)
{
    return mask ? 7 : 0;
}

// [SECTION] The fringe of push buttons

void Draw_Motif_Fringe(const Ov_Button_Widget_Args& args, Ov_Rect& r, Ov_Drawonable* surface)
{
    // The focus line is drawn on the outermost edge, before r shrinks, so it encloses the default
    // ring as well as the face.
    if (args.key_selected)
        surface->Draw_Rectangle(Ov_Key_Selected_Line, Ov_Null_Style, r.left, r.top, r.width, r.height, 0);
    // Room is taken when a mark is shown or merely reserved, so with leave_room_for_fringe the
    // face stays put as marks come and go. Both steps together inset 2 + 5 = 7 pixels a side,
    // which is the 14 that button_fringe_size adds and the 7 and 14 used in Button_Mask.
    if (args.leave_room_for_fringe || args.key_selected)
        Ov_Inset_Rect(r, 2);
    // The default ring is a sunken frame around the face.
    if (args.is_default)
        Ov_Draw_Motif_Box(r.left, r.top, r.width, r.height, true, args.Colors(), surface);
    if (args.leave_room_for_fringe || args.is_default)
        Ov_Inset_Rect(r, 5);
}

// Paints everything outside the label and narrows r to the inside of the face. The caller relies
// on that result for its clip and for placing the label.
void Draw_Push_Button_Fringe(const Ov_Button_Widget_Args& args, bool depressed, Ov_Rect& r, Ov_Drawonable* surface)
{
    if (args.look == Ov_MOTIF_LOOK) {
        Draw_Motif_Fringe(args, r, surface);
    } else if (args.look == Ov_WINDOWS_LOOK) {
        // A pressed default button loses its outline and fills the whole rectangle.
        if (args.is_default && !depressed) {
            // This one-pixel outline is not counted by button_fringe_size, which gives 0 for
            // Windows, so it comes out of the face: an unpressed default button has a face one
            // pixel smaller on each side.
            surface->Draw_Rectangle(Ov_Thin_Black_Line(), Ov_Null_Style, r.left, r.top, r.width, r.height, 0);
            Ov_Inset_Rect(r, 1);
        }
    } else if (args.look == Ov_MACINTOSH_LOOK) {
        if (args.is_default) {
            const Ov_Style& ring = args.active ? Ov_Default_Ring_Line() : Ov_Inactive_Default_Ring_Line();
            surface->Draw_Roundtangle(ring, Ov_Null_Style, r.left, r.top, r.width, r.height, 8, 8, 0);
        }
        // The 4 pixels a side match the 8 that button_fringe_size returns and the offsets of the
        // face in Button_Mask.
        if (args.leave_room_for_fringe || args.is_default)
            Ov_Inset_Rect(r, 4);
    } else {
        Ov_Unknown_Look();
    }
    // draw_button_box gets r as it stands after the fringe and finishes before the inset it
    // returns is applied to r.
    Ov_Inset_Rect(r, draw_button_box(r, surface, args.look, depressed, args.key_selected, args.Colors()));
}

// Draws the box of a check box or radio button and leaves r the label's area beside it.
void Draw_Box_Beside_Label(const Ov_Button_Widget_Args& args, Ov_Rect& r, Ov_Drawonable* surface)
{
    int box_left = args.box_on_left ? r.left : r.left + r.width - args.box_width;
    int box_top = r.top + (r.height - args.box_height) / 2;
    Ov_Box_State box{{box_left, box_top, args.box_width, args.box_height},
                     args.look,
                     args.selected,
                     args.interim_selected,
                     &args.Colors(),
                     args.mask};
    if (args.kind == Ov_RADIO_BUTTON_KIND)
        draw_radio_box(box, surface);
    else
        draw_checkbox_box(box, surface);
    // With an area at left 10 and 100 wide, a box of 13 and an offset of 5, 18 pixels are taken. A
    // box on the left leaves the label 28 to 110; a box on the right sits at 97 and leaves 10 to
    // 92. Only the left-hand case moves r.left, but both lose the width.
    int taken = args.box_width + args.text_offset;
    if (args.box_on_left)
        r.left += taken;
    r.width -= taken;
}

// [SECTION] The label and the focus mark

Ov_Rect Draw_Label_Text(const Ov_Button_Widget_Args& args, bool depressed, const Ov_Rect& r, Ov_Drawonable* surface)
{
    Ov_Style style = label_text_style(args.active, depressed, args.Colors(), args.look, args.kind);
    int length = int(std::strlen(args.label_text));
    int width, ascent, descent, left_bearing, right_bearing;
    surface->Get_String_Extents(args.font, args.label_text, length, width, ascent, descent, left_bearing,
                                right_bearing);
    // A text wider than the area is not shortened. Centred, 50 pixels in an area of 40 start 5
    // pixels left of it, and the clip set by draw_button_widget cuts both ends.
    int x;
    if (args.h_align == Ov_LEFT_ALIGN)
        x = r.left;
    else if (args.h_align == Ov_RIGHT_ALIGN)
        x = r.left + r.width - width - 2;
    else
        x = r.left + (r.width - width) / 2;
    int y = r.top + (r.height - ascent - descent) / 2;
    surface->Draw_Text(style, args.label_text, length, args.font, x, y, Mode_Of(args.mask), Ov_Null_Style, false);
    return {x, y, width, ascent + descent};
}

// Centres the object whatever h_align says, and returns the rectangle it covers so that
// Draw_Focus_Mark can surround it.
Ov_Rect Draw_Label_Object(const Ov_Button_Widget_Args& args, bool depressed, const Ov_Rect& r,
                          Ov_Drawonable* surface)
{
    // The label object's place and size may lie at either end of the int range: they are
    // taken into the coordinate range before the area's sums.
    const Ov_Object& label = args.label_object;
    int width = Ov_Clamped_Coordinate(int(label.Get(Ov_WIDTH)));
    int height = Ov_Clamped_Coordinate(int(label.Get(Ov_HEIGHT)));
    Ov_Rect placed{r.left + (r.width - width) / 2, r.top + (r.height - height) / 2, width, height};
    // The pressed Macintosh face is filled black, so a label that would be drawn black has to turn
    // white to remain visible.
    bool white = args.look == Ov_MACINTOSH_LOOK && depressed && Ov_Label_Is_Drawn_Black(label);
    // The object is drawn relative to its own LEFT and TOP, so those are subtracted from the
    // wanted place: to land at 40 with a LEFT of 15, the offset is 25. The negation is done in 64
    // bits because the smallest int has no positive counterpart.
    Ov_Draw_Label_Object(label, surface, Ov_Coordinate_Sum(placed.left, -std::int64_t{int(label.Get(Ov_LEFT))}),
                         Ov_Coordinate_Sum(placed.top, -std::int64_t{int(label.Get(Ov_TOP))}), white);
    return placed;
}

// Takes r by value, so shrinking it here leaves the caller's rectangle alone. A push button is
// marked just inside its face, the other kinds around their label.
void Draw_Focus_Mark(const Ov_Button_Widget_Args& args, bool depressed, Ov_Rect r, const Ov_Rect& label,
                     Ov_Drawonable* surface)
{
    if (args.kind == Ov_PUSH_BUTTON_KIND) {
        Ov_Inset_Rect(r, 2);
        // r arrives already shifted by one pixel for a pressed button. An inside of left 2 and
        // width 30 gives a mark from 4 to 30; pressed, it starts at 5, and the narrower width
        // keeps its right edge at 30. The bottom edge works the same way.
        if (depressed) {
            r.width -= 1;
            r.height -= 1;
        }
        surface->Draw_Rectangle(Ov_Focus_Mark_Line(), Ov_Null_Style, r.left, r.top, r.width, r.height, 0);
    } else {
        surface->Draw_Rectangle(Ov_Focus_Mark_Line(), Ov_Null_Style, label.left - 2, label.top - 1, label.width + 4,
                                label.height + 2, Mode_Of(args.mask));
    }
}

// [SECTION] Reading a button's slots

void Button_Draw(Ov_Object button, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Button_Widget_Args args = Ov_Read_Button_Widget_Args(button, x_offset, y_offset);
    // The arguments hold only a pointer to the text, so this label is kept in scope until
    // draw_button_widget has returned.
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(button, label)) {
        std::cerr << "** Orvane_Error: " << "Label of widget " << button
                  << " should have string or object value but it is " << label.value << std::endl;
        Ov_Object_Abort(button, Ov_REAL_STRING_OR_OBJ);
    }
    args.label_text = label.Text();
    args.label_object = label.object;
    args.is_default = button.Get(Ov_DEFAULT).Is_Valid();
    args.leave_room_for_fringe = button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid();
    draw_button_widget(args, surface);
}

// Covers the face and the marks now showing, leaving out room that is reserved but empty. The
// insets have to agree with those of Draw_Push_Button_Fringe.
void Button_Mask(Ov_Object button, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    auto [l, t, w, h] = Ov_Widget_Area(button, x_offset, y_offset);
    bool key_selected = button.Get(Ov_KEY_SELECTED).Is_Valid();
    bool is_default = button.Get(Ov_DEFAULT).Is_Valid();
    bool fringe = button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid();
    Ov_Widget_Look look = button.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        // The default ring's room is empty here, so only the face, 7 pixels in, is filled, plus
        // the focus line at the edge if it shows.
        if (fringe && !is_default) {
            if (key_selected)
                surface->Draw_Rectangle(Ov_Key_Selected_Line, Ov_Null_Style, l, t, w, h, 7);
            surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, l + 7, t + 7, w - 14, h - 14, 0);
        } else if (fringe && !key_selected) {
            surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, l + 2, t + 2, w - 4, h - 4, 0);
        } else {
            surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, l, t, w, h, 0);
        }
    } else if (look == Ov_WINDOWS_LOOK) {
        surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, l, t, w, h, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        if (fringe || is_default) {
            if (is_default)
                surface->Draw_Roundtangle(Ov_Default_Ring_Mask_Line(), Ov_Null_Style, l, t, w, h, 8, 8, 0);
            // The line style is on as well as the fill, so the outline belongs to the mask. The
            // corner size 5 is the one draw_button_box uses.
            surface->Draw_Roundtangle(Ov_On_Bits, Ov_On_Bits, l + 4, t + 4, w - 8, h - 8, 5, 5, 0);
        } else {
            surface->Draw_Roundtangle(Ov_On_Bits, Ov_On_Bits, l, t, w, h, 5, 5, 0);
        }
    } else {
        Ov_Unknown_Look();
    }
}

// [SECTION] Sizes

// A push button's size from its label; what the two formulas share.
struct Button_Size {
    int width = 20;
    int height = 10;
};

// Returns the 20 x 10 defaults whenever the label cannot be read or measured, instead of ending
// the program as Button_Draw does for a bad label.
Button_Size Size_Of_Button(Ov_Object& button)
{
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(button, label))
        return {};
    int offset = button.Get(Ov_ITEM_OFFSET);
    Ov_Widget_Look look = button.Get(Ov_WIDGET_LOOK);
    int fringe = button_fringe_size(look, button.Get(Ov_LEAVE_ROOM_FOR_FRINGE).Is_Valid(),
                                    button.Get(Ov_KEY_SELECTED).Is_Valid(), button.Get(Ov_DEFAULT).Is_Valid());
    // The 10 is twice the 5-pixel inset of the Motif and Macintosh faces. For a Motif button with
    // reserved fringe, extra is 14 + 10 = 24; a text 40 wide with an ITEM_OFFSET of 2 gives 40 + 3
    // + 24 + 4 = 71, and drawing takes 24 off again, leaving 47 for the text.
    int extra = fringe + 10;
    if (label.Is_Text()) {
        Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(button);
        if (!surface)
            return {};
        int width = Ov_Measure_Text(surface, button, label.Text()).width;
        // Height is measured from a separate string so that an empty label still gets the height
        // of a line, while its width above remains that of the real text.
        Ov_Text_Extents height = Ov_Measure_Text(surface, button, label.Text_For_Height());
        return {width + 3 + extra + 2 * offset, height.ascent + height.descent + extra + 2 * offset};
    }
    if (label.object.Is_Valid()) {
        // Summed in 64 bits and kept in the int range: the label object's size may lie at an
        // end of it.
        std::int64_t height = std::int64_t{int(label.object.Get(Ov_HEIGHT))} + extra + 2 * std::int64_t{offset};
        if (look == Ov_WINDOWS_LOOK)
            height += 6;
        return {Ov_Clamped_Int(std::int64_t{int(label.object.Get(Ov_WIDTH))} + extra + 2 * std::int64_t{offset}),
                Ov_Clamped_Int(height)};
    }
    return {};
}

// Each of the two formulas runs the whole calculation and keeps one half, so both read the same
// slots and cannot disagree about the label or fringe.
int Button_Width(Ov_Object& button)
{
    return Size_Of_Button(button).width;
}

int Button_Height(Ov_Object& button)
{
    return Size_Of_Button(button).height;
}

// Objects at namespace scope are constructed in order of definition within a file, so the wrappers
// have to stay above button_draw and button_mask, which point to them.
Ov_Draw_Method::Wrapper button_draw_wrapper(Button_Draw, "button_draw");
Ov_Draw_Method::Wrapper button_mask_wrapper(Button_Mask, "button_mask");

}  // namespace

// [SECTION] Shared drawing

void draw_button_widget(const Ov_Button_Widget_Args& args, Ov_Drawonable* surface)
{
    bool depressed = args.selected || args.interim_selected;
    Ov_Rect r = args.area;
    if (args.kind == Ov_PUSH_BUTTON_KIND)
        Draw_Push_Button_Fringe(args, depressed, r, surface);
    else if (args.kind == Ov_RADIO_BUTTON_KIND || args.kind == Ov_CHECK_BOX_KIND)
        Draw_Box_Beside_Label(args, r, surface);
    else
        Ov_Fatal_Error("Switch statement is not complete");
    // The clip is set before the pressed shift below, so a shifted label is cut at the unshifted
    // inside and cannot run over the edge of the face. It needs the Pop_Clip at the end.
    surface->Push_Clip_Rect(r.left, r.top, r.width, r.height);
    // A pressed Windows button shows its label one pixel down and to the right.
    if (depressed && args.look == Ov_WINDOWS_LOOK && args.kind == Ov_PUSH_BUTTON_KIND) {
        r.left += 1;
        r.top += 1;
    }
    Ov_Rect label{};
    // A text takes precedence: the object is looked at only when label_text is null. An empty
    // string is not null and still counts as a text.
    if (args.label_text)
        label = Draw_Label_Text(args, depressed, r, surface);
    else if (args.label_object.Is_Valid())
        label = Draw_Label_Object(args, depressed, r, surface);
    // Only the Windows look marks the focus here; Motif has already drawn its line in the fringe,
    // and the Macintosh branch draws none.
    if (args.key_selected && args.look == Ov_WINDOWS_LOOK)
        Draw_Focus_Mark(args, depressed, r, label, surface);
    surface->Pop_Clip();
}

int draw_button_box(const Ov_Rect& rect, Ov_Drawonable* surface, Ov_Widget_Look look, bool depressed, bool,
                    const Computed_Colors_Record_Data& colors)
{
    int inset = 0;
    surface->Push_Clip_Rect(rect.left, rect.top, rect.width, rect.height);
    if (look == Ov_MOTIF_LOOK) {
        Ov_Draw_Motif_Box(rect.left, rect.top, rect.width, rect.height, depressed, colors, surface);
        inset = 5;
    } else if (look == Ov_WINDOWS_LOOK) {
        Ov_Rect r = rect;
        // When pressed, both frame colours are the same in each of the two frames, which flattens
        // the raised edge; unpressed, they differ.
        Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, depressed ? colors.shadow : colors.highlight, colors.shadow,
                         surface);
        Ov_Inset_Rect(r, 1);
        Ov_Draw_3D_Frame(r.left, r.top, r.width, r.height, depressed ? colors.background : colors.foreground,
                         colors.background, surface);
        Ov_Inset_Rect(r, 1);
        // Two insets of 1 have been made by now, so the fill covers exactly the area that the
        // returned inset of 2 describes.
        surface->Draw_Rectangle(Ov_Null_Style, colors.foreground, r.left, r.top, r.width, r.height, 0);
        inset = 2;
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Roundtangle(Ov_Thin_Black_Line(), depressed ? Ov_Black : Ov_White, rect.left, rect.top,
                                  rect.width, rect.height, 5, 5, 0);
        inset = 5;
    } else {
        Ov_Unknown_Look();
    }
    surface->Pop_Clip();
    return inset;
}

// Starts from black and turns to white only for kinds whose label lies on the coloured face. Check
// boxes and radio buttons skip the tests, so their labels are black, or the black stipple when
// inactive, in every look.
Ov_Style label_text_style(bool active, bool depressed, const Computed_Colors_Record_Data& colors,
                          Ov_Widget_Look look, int kind)
{
    bool black = true;
    if (kind == Ov_PUSH_BUTTON_KIND || kind == Ov_MENU_ITEM_KIND) {
        if (look == Ov_MACINTOSH_LOOK && depressed)
            black = false;
        else if (look == Ov_MOTIF_LOOK && !colors.light)
            black = false;
        else if (look == Ov_WINDOWS_LOOK && !colors.light && !(depressed && kind == Ov_MENU_ITEM_KIND))
            black = false;
    }
    if (active)
        return black ? Ov_Black : Ov_White;
    return black ? Ov_Inactive_Stipple : Ov_Inactive_Stipple_White;
}

int button_fringe_size(Ov_Widget_Look look, bool leave_room, bool key_selected, bool is_default)
{
    // Counting both marks as shown makes the size independent of focus and default state: a Motif
    // button stays at 14 and a Macintosh one at 8. Without reserved room, a Motif button with only
    // the focus gets 4 and one with only the default ring 10.
    if (leave_room)
        key_selected = is_default = true;
    if (look == Ov_MOTIF_LOOK)
        return (key_selected ? 4 : 0) + (is_default ? 10 : 0);
    if (look == Ov_WINDOWS_LOOK)
        return 0;
    if (look == Ov_MACINTOSH_LOOK)
        return is_default ? 8 : 0;
    Ov_Unknown_Look();
}

const Ov_Draw_Method button_draw(&button_draw_wrapper, Button_Draw);
const Ov_Draw_Method button_mask(&button_mask_wrapper, Button_Mask);
Ov_Formula button_width(Button_Width, "button_width");
Ov_Formula button_height(Button_Height, "button_height");
