/*
 * Paints the pieces of a scroll bar in the Motif, Windows and Macintosh looks. Each draw method
 * first works out the object's area from the offsets, its colour record and its look, then
 * branches on the look. The two indicator methods share one body and differ only in a horizontal
 * flag. The bar's method paints the trough and then hands over to the aggregate's draw method for
 * the parts, so that these land on top. Ov_Make_Mac_Scroll_Stipple has to run before the first
 * active Macintosh trough is drawn, because the stipple style is built from the array once and
 * then kept.
 */
#include "widgets/Ov_Scroll_Drawing.h"

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Fatal_Error.h"
#include "platform_windows/Ov_Drawonable.h"
#include "widgets/Ov_Button_Reads_internal.h"
#include "widgets/Ov_Scroll_Arrows.h"
#include "widgets/Ov_Widget_Slot_Keys.h"
#include "widgets/Ov_Widgets_Basics.h"

// constinit makes this a compile-time initialisation, so the array already exists, still empty,
// when the dynamic initialisers of other source files run.
constinit Ov_Image_Array Ov_Mac_Scroll_Stipple;

void Ov_Make_Mac_Scroll_Stipple()
{
    static constexpr unsigned char rows[16] = {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00,
                                               0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00};
    Ov_Mac_Scroll_Stipple = Ov_Image_Array(rows, 8, 8);
}

namespace {

bool Is_Known_Look(Ov_Widget_Look look)
{
    return look == Ov_MOTIF_LOOK || look == Ov_WINDOWS_LOOK || look == Ov_MACINTOSH_LOOK;
}

// Asks for an error value instead of a failure, so a slot that cannot be read counts as false as
// long as Is_Valid rejects that error value.
bool Holds_True(const Ov_Object& object, Ov_Slot_Key key)
{
    return object.Get(key, Ov_GET_ERROR_VALUE).Is_Valid();
}

// [SECTION] Arrows

void Scroll_Arrow_Draw(Ov_Object arrow, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    const auto [l, t, w, h] = Ov_Widget_Area(arrow, x_offset, y_offset);
    const bool active = Holds_True(arrow, Ov_ACTIVE);
    const bool pressed = Holds_True(arrow, Ov_INTERIM_SELECTED);
    // The record stays in a named local because the colours reference on the next line points at
    // data obtained through it.
    const Computed_Colors_Record record = Ov_Widget_Colors(arrow);
    const Computed_Colors_Record_Data& colors = *record.Get_Data();
    const Ov_Widget_Look look = arrow.Get(Ov_WIDGET_LOOK);
    // The look is tested before the direction, so an arrow with both wrong ends with the message
    // about the look.
    if (!Is_Known_Look(look))
        Ov_Fatal_Error("Illegal look detected in scroll_arrow_draw");
    switch (int(arrow.Get(Ov_ARROW_DIRECTION))) {
    case 0:
        Ov_Draw_Arrow_Up(l, t, w, h, look, pressed, active, colors, surface);
        break;
    case 1:
        Ov_Draw_Arrow_Down(l, t, w, h, look, pressed, active, false, colors, surface);
        break;
    case 2:
        Ov_Draw_Arrow_Left(l, t, w, h, look, pressed, active, colors, surface);
        break;
    case 3:
        Ov_Draw_Arrow_Right(l, t, w, h, look, pressed, active, colors, surface);
        break;
    default:
        Ov_Fatal_Error("Bad Ov_Scroll_Arrow_Direction in arrow object");
    }
}

// [SECTION] The indicator

// The Macintosh grip, given along the bar (a) and across it (b): for a horizontal bar the
// figure of the vertical one with x and y exchanged.
class Mac_Grip {
public:
    Mac_Grip(int left, int top, bool horizontal) : left(left), top(top), horizontal(horizontal) {}

    // Later shapes cover earlier ones: the highlight block is painted over the background fill,
    // and the four background lines at k = 5, 7, 9 and 11 then cut that block into stripes.
    // Coordinates go through X and Y, so the same calls serve both directions. For a horizontal
    // bar the line at k = 7 runs from (left + 7, top + 5) to (left + 7, top + 10), upright instead
    // of level.
    void Draw(const Computed_Colors_Record_Data& colors, Ov_Drawonable* surface) const
    {
        Rectangle(surface, colors.highlight, colors.background, 1, 1, 14, 15);
        surface->Draw_Quadrilateral(colors.shadow, Ov_Null_Style, X(1, 0), Y(1, 0), X(14, 0), Y(14, 0), X(14, 15),
                                    Y(14, 15), X(1, 15), Y(1, 15), 0);
        Rectangle(surface, Ov_Null_Style, colors.highlight, 5, 4, 6, 9);
        for (int k = 5; k <= 11; k += 2)
            surface->Draw_Line(colors.background, X(5, k), Y(5, k), X(10, k), Y(10, k), 0);
    }

private:
    // The point (a, b) of the vertical figure.
    int X(int a, int b) const { return left + (horizontal ? b : a); }
    int Y(int a, int b) const { return top + (horizontal ? a : b); }
    // The size must be exchanged together with the corner. The block 5, 4, 6, 9 of the vertical
    // figure becomes, for a horizontal bar, one at left + 4, top + 5 that is 9 wide and 6 high.
    void Rectangle(Ov_Drawonable* surface, const Ov_Style& line, const Ov_Style& fill, int a, int b, int w,
                   int h) const
    {
        surface->Draw_Rectangle(line, fill, X(a, b), Y(a, b), horizontal ? h : w, horizontal ? w : h, 0);
    }

    int left, top;
    bool horizontal;
};

// The horizontal flag matters only to the Macintosh grip; the two box looks depend on the area
// alone. An inactive Macintosh indicator paints nothing, so the trough painted before it stays
// visible there.
void Draw_Indicator(const Ov_Object& indicator, Ov_Drawonable* surface, int x_offset, int y_offset,
                    bool horizontal)
{
    const Ov_Rect area = Ov_Widget_Area(indicator, x_offset, y_offset);
    const Computed_Colors_Record record = Ov_Widget_Colors(indicator);
    const Computed_Colors_Record_Data& colors = *record.Get_Data();
    const Ov_Widget_Look look = indicator.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        Ov_Draw_Motif_Box(area.left, area.top, area.width, area.height, false, colors, surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        Ov_Draw_Windows_Box(area, false, false, colors, surface);
    } else if (look == Ov_MACINTOSH_LOOK) {
        if (Holds_True(indicator, Ov_ACTIVE))
            Mac_Grip(area.left, area.top, horizontal).Draw(colors, surface);
    } else {
        Ov_Unknown_Look();
    }
}

void V_Scroll_Indicator_Draw(Ov_Object indicator, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Indicator(indicator, surface, x_offset, y_offset, false);
}

void H_Scroll_Indicator_Draw(Ov_Object indicator, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Indicator(indicator, surface, x_offset, y_offset, true);
}

// [SECTION] The bar

// The stippled fill of the Macintosh trough in the shadow's colour. Bars of one fill style
// share their shadow style, so the last one made is kept: a redraw makes no style.
const Ov_Style& Mac_Trough_Stipple(const Ov_Style& shadow)
{
    // One pair serves every bar, so bars with different shadow styles drawn in turn rebuild the
    // stipple at each change. The returned reference names this static object, and a later call
    // with another shadow replaces what it refers to.
    static Ov_Style last_shadow;
    static Ov_Style stipple;
    if (!stipple.Is_Valid() || !(last_shadow == shadow)) {
        float red, green, blue;
        shadow.Get_Color_Values(red, green, blue);
        stipple = Ov_Style(red, green, blue, 0, 1, 0, 0, Ov_Default_Dash_List, 2, 2, 0, Ov_Mac_Scroll_Stipple);
        last_shadow = shadow;
    }
    return stipple;
}

void Scroll_Draw(Ov_Object bar, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    const auto [l, t, w, h] = Ov_Widget_Area(bar, x_offset, y_offset);
    const Computed_Colors_Record record = Ov_Widget_Colors(bar);
    const Computed_Colors_Record_Data& colors = *record.Get_Data();
    const Ov_Widget_Look look = bar.Get(Ov_WIDGET_LOOK);
    if (look == Ov_MOTIF_LOOK) {
        if (Holds_True(bar, Ov_KEY_SELECTED))
            surface->Draw_Rectangle(Ov_Key_Selected_Line, Ov_Null_Style, l, t, w, h, 0);
        // The box is inset by 2 on each side whether or not the ring is drawn, so it does not
        // shift when KEY_SELECTED changes. A bar of 100 x 16 gets a box of 96 x 12.
        Ov_Draw_Motif_Box(l + 2, t + 2, w - 4, h - 4, true, colors, surface);
    } else if (look == Ov_WINDOWS_LOOK) {
        surface->Draw_Rectangle(Ov_Null_Style, colors.highlight2, l, t, w, h, 0);
    } else if (look == Ov_MACINTOSH_LOOK) {
        surface->Draw_Rectangle(Ov_Black, colors.foreground, l, t, w, h, 0);
        if (Holds_True(bar, Ov_ACTIVE))
            surface->Draw_Rectangle(Ov_Black, Mac_Trough_Stipple(colors.shadow), l, t, w, h, 0);
    } else {
        Ov_Fatal_Error("Illegal look detected in scroll_draw");
    }
    // The method is taken from the Ov_Aggregate prototype because this function stands in for it
    // as the bar's own draw method, and asking the bar could lead back here. It receives the
    // offsets as they came in, not l and t.
    Ov_Draw_Method parts = Ov_Aggregate.Get(Ov_DRAW_METHOD);
    parts(bar, surface, x_offset, y_offset);
}

// Each wrapper and the constant built on it further down must name the same function, since the
// constant is given both separately.
Ov_Draw_Method::Wrapper scroll_arrow_draw_wrapper(Scroll_Arrow_Draw, "scroll_arrow_draw");
Ov_Draw_Method::Wrapper v_indicator_draw_wrapper(V_Scroll_Indicator_Draw, "v_scroll_indicator_draw");
Ov_Draw_Method::Wrapper h_indicator_draw_wrapper(H_Scroll_Indicator_Draw, "h_scroll_indicator_draw");
Ov_Draw_Method::Wrapper scroll_draw_wrapper(Scroll_Draw, "scroll_draw");

}  // namespace

const Ov_Draw_Method scroll_arrow_draw(&scroll_arrow_draw_wrapper, Scroll_Arrow_Draw);
const Ov_Draw_Method v_scroll_indicator_draw(&v_indicator_draw_wrapper, V_Scroll_Indicator_Draw);
const Ov_Draw_Method h_scroll_indicator_draw(&h_indicator_draw_wrapper, H_Scroll_Indicator_Draw);
const Ov_Draw_Method scroll_draw(&scroll_draw_wrapper, Scroll_Draw);
