/*
 * Draws check boxes and radio buttons in the Motif, Windows and Macintosh looks, and computes
 * their sizes. The draw and mask methods share one routine that gathers the widget's slots into an
 * argument record and passes it to draw_button_widget. The two box functions at the end take a
 * ready box state instead, clip to the box and choose the routine for the look. The size formulas
 * add the box, the measured label and fixed margins, and fall back to a fixed allowance when there
 * is nothing to measure.
 */
#include "widgets/Ov_Checkbox_Drawing.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

#include "commands/undo/Ov_Command_Slot_Keys.h"
#include "graphics/Ov_Alignment.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Object_Errors.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_Button_Drawing.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Button_Styles.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The gap between a box and its label.
constexpr int Box_Gap = 5;

// Calls that use the same styles for the picture and its mask differ in this mode alone. Calls
// that switch to Ov_On_Bits for the mask pass 0 instead.
int Mode_Of(const Ov_Box_State& state)
{
    return state.mask ? 7 : 0;
}

// [SECTION] Check boxes

// The Windows check mark in the box left inside the two rings (l, t, w), with e = w / 9:
// polylines through (2e, 4e + r), (4e, 6e + r) and (8e, 2e + r) from (l - 1/2, t - 1/2),
// one for each whole r from 0 to 2e, every coordinate truncated toward zero as the drawing
// calls take it. They are worked out exactly, in integers, as the edge plus eighteenths of
// w: in single precision a box past 2^24 lost its place, and its rows their step of one
// (the loop over them never ended). Only the rows that can reach the clip are drawn, so that
// a box of any size costs no more than the pixels it can show.
struct Check_Mark {
    // Kept one less than the true edge so that adding 9 eighteenths gives the edge minus one half
    // without a fraction. With an inner box at 2 and w = 9, left is 1 and X(2) is 1 + 45 / 18 =
    // 3.5, truncated to 3.
    std::int64_t left, top;  // the box's edge less one
    std::int64_t width;      // w

    struct Rows {
        std::int64_t first, last;
    };

    // The edge plus `eighteenths` of w, truncated toward zero.
    static std::int64_t Truncated(std::int64_t edge, std::int64_t eighteenths)
    {
        // Integer division drops the fraction, which rounds down as long as `eighteenths` is not
        // negative; Draw_Check_Mark ensures that by refusing negative widths.
        const std::int64_t whole = edge + eighteenths / 18;
        // For a negative sum, rounding down moves away from zero, so one is added back: edge -5
        // with 27 eighteenths is -3.5, `whole` is -4 and the result is -3. An exact result has no
        // remainder and stays as it is.
        return whole < 0 && eighteenths % 18 != 0 ? whole + 1 : whole;
    }
    // The edge plus `ninths` of w and one half, truncated.
    std::int64_t X(int ninths) const { return Truncated(left, 2 * ninths * width + 9); }
    std::int64_t Y(std::int64_t row, int ninths) const { return Truncated(top + row, 2 * ninths * width + 9); }
    // Every whole step from 4e up to 6e.
    Rows All_Rows() const { return {0, 2 * width / 9}; }

    // The rows whose polyline may reach the clip. Its two legs rise and fall by a pixel a
    // column, so within the clip's columns a row lies no farther from its height at x1 than
    // the legs reach there.
    Rows Rows_Reaching(int clip_left, int clip_top, int clip_width, int clip_height) const
    {
        // The start, the turning point and the end of the polyline; they are the same for each
        // row, as rows differ in y only.
        const std::int64_t x1 = X(2), x2 = X(4), x3 = X(8);
        const std::int64_t from = std::max<std::int64_t>(clip_left, x1);
        // Summed in 64 bits, because the clip's left edge plus its width can exceed an int.
        const std::int64_t to = std::min(std::int64_t{clip_left} + clip_width - 1, x3);
        // The clip misses the mark's columns altogether. The empty range makes the caller's loop
        // run zero times, and leaving here also keeps std::clamp below from getting its bounds in
        // the wrong order.
        if (from > to)
            return {0, -1};
        // The y offset from the polyline's start: it grows by one per column up to x2 and shrinks
        // by one per column after it. With x1 = 3, x2 = 5 and x3 = 9 it is 2 at x2 and -2 at x3.
        auto rise = [&](std::int64_t x) { return x <= x2 ? x - x1 : 2 * x2 - x1 - x; };
        // The offset peaks at x2, so its largest value is at the visible column nearest to x2, and
        // its smallest at one of the two ends.
        const std::int64_t highest = rise(std::clamp(x2, from, to));
        const std::int64_t lowest = std::min(rise(from), rise(to));
        // Two pixels either way for the truncations and the line's own steps.
        constexpr int Slack = 2;
        const std::int64_t y1 = Y(0, 4);
        // A row is kept if its largest y reaches the clip's top and its smallest y the clip's
        // bottom. For an inner box at 0, 0 with w = 900, y1 is 399; a clip of one column at 399
        // and rows 700 to 709 has an offset of 200, giving rows 99 to 112 out of 0 to 200.
        return {std::max<std::int64_t>(0, clip_top - y1 - highest - Slack),
                std::min(All_Rows().last, std::int64_t{clip_top} + clip_height - 1 - y1 - lowest + Slack)};
    }
};

void Draw_Check_Mark(const Ov_Rect& inner, const Ov_Box_State& state, Ov_Drawonable* surface)
{
    // A width of 0 passes this test and still has one row, row 0.
    if (inner.width < 0)
        return;  // e < 0: no row from 4e reaches 6e
    const Check_Mark mark{std::int64_t{inner.left} - 1, std::int64_t{inner.top} - 1, inner.width};
    int clip_left = 0, clip_top = 0, clip_width = 0, clip_height = 0;
    // Without clip bounds nothing can be left out, so the full range of rows is drawn.
    const Check_Mark::Rows rows = surface->Get_Clip_Bounds(clip_left, clip_top, clip_width, clip_height)
                                      ? mark.Rows_Reaching(clip_left, clip_top, clip_width, clip_height)
                                      : mark.All_Rows();
    // The arithmetic stays in 64 bits up to this point; the drawing calls take int, so each
    // coordinate is clamped as it is handed over.
    const int x1 = Ov_Clamped_Int(mark.X(2)), x2 = Ov_Clamped_Int(mark.X(4)), x3 = Ov_Clamped_Int(mark.X(8));
    for (std::int64_t row = rows.first; row <= rows.last; ++row)
        surface->Draw_Triangle(Ov_Thin_Black_Line(), Ov_Null_Style, x1, Ov_Clamped_Int(mark.Y(row, 4)), x2,
                               Ov_Clamped_Int(mark.Y(row, 6)), x3, Ov_Clamped_Int(mark.Y(row, 2)), Mode_Of(state));
}

void Draw_Windows_Check_Box(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Computed_Colors_Record_Data& colors = *state.colors;
    Ov_Rect b = state.box;
    if (state.mask)
        surface->Draw_Rectangle(Ov_On_Bits, Ov_Null_Style, b.left, b.top, b.width, b.height, 0);
    else
        Ov_Draw_3D_Frame(b.left, b.top, b.width, b.height, colors.background, colors.highlight, surface);
    // Each ring is one pixel wide, so insetting by one puts the next ring directly inside the
    // last. The interior and the check mark then use what is left after both.
    Ov_Inset_Rect(b, 1);
    if (state.mask)
        surface->Draw_Rectangle(Ov_On_Bits, Ov_Null_Style, b.left, b.top, b.width, b.height, 0);
    else
        Ov_Draw_3D_Frame(b.left, b.top, b.width, b.height, colors.shadow, colors.foreground, surface);
    Ov_Inset_Rect(b, 1);
    surface->Draw_Rectangle(Ov_Null_Style, state.interim_selected ? colors.foreground : Ov_White, b.left, b.top,
                            b.width, b.height, Mode_Of(state));
    if (state.selected)
        Draw_Check_Mark(b, state, surface);
}

void Draw_Macintosh_Check_Box(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Ov_Rect& b = state.box;
    const Ov_Style& outline = state.interim_selected ? Ov_Thick_Black_Line() : Ov_Thin_Black_Line();
    surface->Draw_Rectangle(outline, Ov_White, b.left, b.top, b.width, b.height, Mode_Of(state));
    if (state.selected) {
        // This diagonal ends one pixel beyond the last column and row: for a box 12 wide at 0 it
        // runs to 12, while the last column is 11. The clip pushed by draw_checkbox_box bounds
        // what is seen.
        surface->Draw_Line(Ov_Thin_Black_Line(), b.left, b.top, b.left + b.width, b.top + b.height, Mode_Of(state));
        surface->Draw_Line(Ov_Thin_Black_Line(), b.left, b.top + b.height - 1, b.left + b.width - 1, b.top,
                           Mode_Of(state));
    }
}

// [SECTION] Radio buttons

void Draw_Motif_Diamond(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Computed_Colors_Record_Data& colors = *state.colors;
    // A button under the press looks the same as a selected one: the light and dark edges swap and
    // the fill changes.
    bool depressed = state.selected || state.interim_selected;
    const Ov_Style& top_left = depressed ? colors.shadow : colors.highlight;
    const Ov_Style& bottom_right = depressed ? colors.highlight : colors.shadow;
    const Ov_Style& fill = depressed ? colors.background : colors.foreground;
    const Ov_Rect& b = state.box;
    // The middle column, or the left one of the two middle columns for an even width: at left 0, a
    // width of 15 gives 7 and a width of 12 gives 5.
    int cx = b.left + (b.width + 1) / 2 - 1;
    int cy = b.top + (b.height + 1) / 2 - 1;
    int r = b.left + b.width - 1;
    int bottom = b.top + b.height - 1;
    int mode = Mode_Of(state);
    surface->Draw_Triangle(top_left, Ov_Null_Style, b.left, cy, cx, b.top, r, cy, mode);
    // The second triangle lies one pixel inside the first, which makes the edge two pixels thick,
    // and it alone carries the fill. The lower half repeats this pair with the opposite edge
    // style.
    surface->Draw_Triangle(top_left, fill, b.left + 1, cy, cx, b.top + 1, r - 1, cy, mode);
    surface->Draw_Triangle(bottom_right, Ov_Null_Style, b.left, cy, cx, bottom, r, cy, mode);
    surface->Draw_Triangle(bottom_right, fill, b.left + 1, cy, cx, bottom - 1, r - 1, cy, mode);
}

void Draw_Arc_Over(const Ov_Rect& b, const Ov_Style& line, const Ov_Style& fill, int start, int sweep, int mode,
                   Ov_Drawonable* surface)
{
    surface->Draw_Arc(line, fill, b.left, b.top, b.width, b.height, start, sweep, mode, 1);
}

// The dot of a selected radio button, 3 pixels inside the circle.
void Draw_Radio_Dot(Ov_Rect b, const Ov_Box_State& state, Ov_Drawonable* surface)
{
    // The rectangle is a copy, so the caller's stays unchanged. Draw_Windows_Circle passes one
    // already inset by 1, which puts the dot 4 pixels inside the box; on the Macintosh it is 3.
    Ov_Inset_Rect(b, 3);
    Draw_Arc_Over(b, Ov_Null_Style, state.mask ? Ov_On_Bits : Ov_Black, 0, 360, 0, surface);
}

void Draw_Windows_Circle(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Computed_Colors_Record_Data& colors = *state.colors;
    Ov_Rect b = state.box;
    int mode = Mode_Of(state);
    // Two arcs of 180 degrees, from 45 to 225 and from 225 to 405, close the circle with a
    // different style on each half. The inner ring is split the same way, and both its halves
    // carry the fill so that the whole inside is covered.
    Draw_Arc_Over(b, colors.background, Ov_Null_Style, 45, 180, mode, surface);
    Draw_Arc_Over(b, colors.highlight, Ov_Null_Style, 225, 180, mode, surface);
    Ov_Inset_Rect(b, 1);
    const Ov_Style& fill = state.interim_selected ? colors.foreground : Ov_White;
    Draw_Arc_Over(b, colors.shadow, fill, 45, 180, mode, surface);
    Draw_Arc_Over(b, colors.foreground, fill, 225, 180, mode, surface);
    if (state.selected)
        Draw_Radio_Dot(b, state, surface);
}

void Draw_Macintosh_Circle(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Ov_Style& outline = state.interim_selected ? Ov_Thick_Black_Line() : Ov_Thin_Black_Line();
    Draw_Arc_Over(state.box, outline, Ov_White, 0, 360, Mode_Of(state), surface);
    if (state.selected)
        Draw_Radio_Dot(state.box, state, surface);
}

// [SECTION] Methods

// Draws a check box (kind 2) or radio button (kind 1) from its slots.
void Draw_Box_Widget(const Ov_Object& widget, Ov_Drawonable* surface, int x_offset, int y_offset, int kind,
                     bool mask)
{
    Ov_Button_Widget_Args args = Ov_Read_Button_Widget_Args(widget, x_offset, y_offset);
    Ov_Widget_Label label;
    // The label is checked before anything is drawn. The message names the widget and the value
    // found, and then the object system's abort is called for the slot.
    if (!Ov_Read_Widget_Label(widget, label)) {
        if (kind == Ov_CHECK_BOX_KIND)
            std::cerr << "** Orvane_Error: " << "String slot of widget " << widget
                      << " should have string or object type, but value is " << label.value << std::endl;
        else
            std::cerr << "** Orvane_Error: " << "Label of widget " << widget
                      << " should have string or object value but it is " << label.value << std::endl;
        Ov_Object_Abort(widget, Ov_REAL_STRING_OR_OBJ);
    }
    // Ov_Read_Widget_Label fills either the text or the object, never both; both fields are passed
    // on.
    args.label_text = label.Text();
    args.label_object = label.object;
    args.kind = kind;
    args.box_width = widget.Get(Ov_BOX_WIDTH);
    args.box_height = widget.Get(Ov_BOX_HEIGHT);
    args.box_on_left = widget.Get(Ov_BOX_ON_LEFT).Is_Valid();
    args.text_offset = Box_Gap;
    args.mask = mask;
    draw_button_widget(args, surface);
}

void Checkbox_Draw(Ov_Object widget, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Box_Widget(widget, surface, x_offset, y_offset, Ov_CHECK_BOX_KIND, false);
}

void Checkbox_Mask(Ov_Object widget, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Box_Widget(widget, surface, x_offset, y_offset, Ov_CHECK_BOX_KIND, true);
}

void Radio_Button_Draw(Ov_Object widget, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Box_Widget(widget, surface, x_offset, y_offset, Ov_RADIO_BUTTON_KIND, false);
}

void Radio_Button_Mask(Ov_Object widget, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Box_Widget(widget, surface, x_offset, y_offset, Ov_RADIO_BUTTON_KIND, true);
}

// [SECTION] Sizes

int Checkbox_Width(Ov_Object& widget)
{
    // The box and the offset are read before any early return, so the formula depends on them even
    // when the label cannot be measured.
    int box = widget.Get(Ov_BOX_WIDTH);
    int offset = widget.Get(Ov_ITEM_OFFSET);
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(widget, label))
        return box + 20;
    if (label.Is_Text()) {
        Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(widget);
        if (!surface)
            return box + 20;
        // With a box of 13, a text 40 wide and no offset this is 13 + 40 + 0 + 8 = 61. Before
        // there is a surface the result is box + 20, and since the formula has read WINDOW it is
        // computed again when the widget gets a window.
        return box + Ov_Measure_Text(surface, widget, label.Text()).width + 2 * offset + 8;
    }
    if (label.object.Is_Valid())
        return box + int(label.object.Get(Ov_WIDTH)) + 2 * offset + 8;
    return box + 20;
}

int Checkbox_Height(Ov_Object& widget)
{
    int box = widget.Get(Ov_BOX_HEIGHT);
    int offset = widget.Get(Ov_ITEM_OFFSET);
    Ov_Widget_Label label;
    if (!Ov_Read_Widget_Label(widget, label))
        return box + 4;
    if (label.Is_Text()) {
        Ov_Drawonable* surface = Ov_Widget_Measuring_Surface(widget);
        if (!surface)
            return box + 4;
        // An empty label is measured as "W", so it keeps the height of a line of text; the width
        // formula measures the empty text itself.
        Ov_Text_Extents extents = Ov_Measure_Text(surface, widget, label.Text_For_Height());
        // The taller of box and text decides: a box of 13 beside a text of ascent 12 and descent 3
        // gives 15 + 4 = 19, or 25 with an offset of 3.
        return std::max(box, extents.ascent + extents.descent) + 2 * offset + 4;
    }
    if (label.object.Is_Valid())
        return std::max(box, int(label.object.Get(Ov_HEIGHT))) + 2 * offset + 4;
    return box + 4;
}

int Checkbox_Box_Size(Ov_Object& widget)
{
    return Ov_By_Look(widget.Get(Ov_WIDGET_LOOK), 15, 13, 12);
}

int Radio_Button_Diameter(Ov_Object& widget)
{
    return Ov_By_Look(widget.Get(Ov_WIDGET_LOOK), 15, 12, 12);
}

Ov_Value Align_From_Box_On_Left(Ov_Object& object)
{
    // As a formula this keeps the alignment in step when BOX_ON_LEFT changes; it replaces the
    // centring inherited from Button.
    return object.Get(Ov_BOX_ON_LEFT).Is_Valid() ? Ov_Value(Ov_LEFT_ALIGN) : Ov_Value(Ov_RIGHT_ALIGN);
}

// Objects in one file are constructed in the order of their definitions, so the wrappers are ready
// when the method constants at the end take their addresses.
Ov_Draw_Method::Wrapper checkbox_draw_wrapper(Checkbox_Draw, "checkbox_draw");
Ov_Draw_Method::Wrapper checkbox_mask_wrapper(Checkbox_Mask, "checkbox_mask");
Ov_Draw_Method::Wrapper radio_button_draw_wrapper(Radio_Button_Draw, "radio_button_draw");
Ov_Draw_Method::Wrapper radio_button_mask_wrapper(Radio_Button_Mask, "radio_button_mask");

}  // namespace

void draw_checkbox_box(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Ov_Rect& b = state.box;
    // Each branch runs on to the Pop_Clip at the end; a return added in between would leave the
    // clip on the surface for later drawing.
    surface->Push_Clip_Rect(b.left, b.top, b.width, b.height);
    if (state.look == Ov_MOTIF_LOOK) {
        if (state.mask)
            surface->Draw_Rectangle(Ov_Null_Style, Ov_On_Bits, b.left, b.top, b.width, b.height, 0);
        else
            Ov_Draw_Motif_Box(b.left, b.top, b.width, b.height, state.selected || state.interim_selected,
                              *state.colors, surface);
    } else if (state.look == Ov_WINDOWS_LOOK) {
        Draw_Windows_Check_Box(state, surface);
    } else if (state.look == Ov_MACINTOSH_LOOK) {
        Draw_Macintosh_Check_Box(state, surface);
    } else {
        Ov_Unknown_Look();
    }
    surface->Pop_Clip();
}

void draw_radio_box(const Ov_Box_State& state, Ov_Drawonable* surface)
{
    const Ov_Rect& b = state.box;
    surface->Push_Clip_Rect(b.left, b.top, b.width, b.height);
    if (state.look == Ov_MOTIF_LOOK)
        Draw_Motif_Diamond(state, surface);
    else if (state.look == Ov_WINDOWS_LOOK)
        Draw_Windows_Circle(state, surface);
    else if (state.look == Ov_MACINTOSH_LOOK)
        Draw_Macintosh_Circle(state, surface);
    else
        Ov_Unknown_Look();
    surface->Pop_Clip();
}

const Ov_Draw_Method checkbox_draw(&checkbox_draw_wrapper, Checkbox_Draw);
const Ov_Draw_Method checkbox_mask(&checkbox_mask_wrapper, Checkbox_Mask);
const Ov_Draw_Method radio_button_draw(&radio_button_draw_wrapper, Radio_Button_Draw);
const Ov_Draw_Method radio_button_mask(&radio_button_mask_wrapper, Radio_Button_Mask);
Ov_Formula checkbox_width(Checkbox_Width, "checkbox_width");
Ov_Formula checkbox_height(Checkbox_Height, "checkbox_height");
// The width and height formulas share one function, so the box is square unless a widget overrides
// one of the slots.
Ov_Formula checkbox_box_width(Checkbox_Box_Size, "checkbox_box_width");
Ov_Formula checkbox_box_height(Checkbox_Box_Size, "checkbox_box_height");
Ov_Formula radio_button_diameter(Radio_Button_Diameter, "radio_button_diameter");
Ov_Formula Ov_Align_From_Box_On_Left(Align_From_Box_On_Left, "Ov_Align_From_Box_On_Left");
