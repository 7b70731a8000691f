/*
 * Computes the geometry of a scroll bar as formulas, with the work common to both directions
 * written once over a pair of axes. Layout squares the arrows against the bar's ends and stores
 * the trough's start and length. From these come the indicator's length, then the last place it
 * can take, then its position for the current value. The layout formula works by setting slots on
 * the bar and its pieces, so its own result, 0, carries nothing.
 */
#include "widgets/Ov_Scroll_Layout.h"

#include <algorithm>

#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "interactors/Ov_Map_Int_Range.h"
#include "interactors/Ov_Interactor_Slot_Keys.h"
#include "objects/Ov_Object.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// The slots of one direction: along the bar and across it.
struct Bar_Axis {
    Ov_Slot_Key along_position, along_size;    // TOP, HEIGHT of a vertical bar
    Ov_Slot_Key across_position, across_size;  // LEFT, WIDTH of a vertical bar
};

constexpr Bar_Axis Vertical{Ov_TOP, Ov_HEIGHT, Ov_LEFT, Ov_WIDTH};
constexpr Bar_Axis Horizontal{Ov_LEFT, Ov_WIDTH, Ov_TOP, Ov_HEIGHT};

bool Is_Motif(const Ov_Object& object)
{
    return Ov_Widget_Look(object.Get(Ov_WIDGET_LOOK)) == Ov_MOTIF_LOOK;
}

// The bar's part under the key, the null object when it has none (the counter has no
// indicator).
Ov_Object Part_Or_Null(const Ov_Object& bar, Ov_Slot_Key key)
{
    return Ov_Object_In(bar.Get(key, Ov_GET_ERROR_VALUE));
}

void Place_Square(Ov_Object arrow, const Bar_Axis& axis, int along, int across, int side)
{
    arrow.Set(axis.along_position, along).Set(axis.across_position, across);
    arrow.Set(axis.along_size, side).Set(axis.across_size, side);
}

int Lay_Out(Ov_Object& bar, const Bar_Axis& axis)
{
    const bool motif = Is_Motif(bar);
    const int b = motif ? 4 : 0;
    const int across = bar.Get(axis.across_size);
    const int along = bar.Get(axis.along_size);
    // A Motif bar 20 across and 200 along gives s = 20 - 8 = 12, arrows at 4 and 200 - 12 - 4 =
    // 184, and a trough that starts at 12 + 4 + 1 = 17 and is 200 - 24 - 8 - 2 = 166 long.
    const int s = across - 2 * b;
    Place_Square(bar.Get_Object(Ov_SCROLL_ARROW1), axis, b, b, s);
    Place_Square(bar.Get_Object(Ov_SCROLL_ARROW2), axis, along - s - b, b, s);
    // The Motif trough keeps a pixel clear at each end.
    const int end_gap = motif ? 1 : 0;
    bar.Set(Ov_SCROLL_AREA_MIN, s + b + end_gap);
    bar.Set(Ov_SCROLL_AREA_SIZE, along - 2 * s - 2 * b - 2 * end_gap);
    Ov_Object indicator = Part_Or_Null(bar, Ov_SCROLL_INDICATOR);
    if (indicator.Is_Valid())
        indicator.Set(axis.across_position, b).Set(axis.across_size, across - 2 * b);
    return 0;
}

int V_Scroll_Layout(Ov_Object& bar)
{
    return Lay_Out(bar, Vertical);
}

int H_Scroll_Layout(Ov_Object& bar)
{
    return Lay_Out(bar, Horizontal);
}

int Area_Max(Ov_Object& bar, Ov_Slot_Key indicator_length)
{
    // With a trough of 166 from 17 and an indicator 33 long, the area ends at 183 and the last
    // place is 150.
    const int area_end = int(bar.Get(Ov_SCROLL_AREA_MIN)) + int(bar.Get(Ov_SCROLL_AREA_SIZE));
    Ov_Object indicator = Part_Or_Null(bar, Ov_SCROLL_INDICATOR);
    return indicator.Is_Valid() ? area_end - int(indicator.Get(indicator_length)) : area_end;
}

int V_Scroll_Area_Max(Ov_Object& bar)
{
    return Area_Max(bar, Ov_HEIGHT);
}

int H_Scroll_Area_Max(Ov_Object& bar)
{
    return Area_Max(bar, Ov_WIDTH);
}

int Scroll_Narrow_Side_Size(Ov_Object& bar)
{
    return Ov_By_Look(bar.Get(Ov_WIDGET_LOOK), 20, 16, 16);
}

constexpr int Ownerless_Indicator = 10;
constexpr int Smallest_Indicator = 6;

// The length reads SCROLL_AREA_SIZE and must not read SCROLL_AREA_MAX, which is itself computed
// from this length.
int Scroll_Indicator_Size(Ov_Object& indicator)
{
    Ov_Object bar = indicator.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!bar.Is_Valid())
        return Ownerless_Indicator;
    if (Ov_Widget_Look(bar.Get(Ov_WIDGET_LOOK)) == Ov_MACINTOSH_LOOK)
        return 16;
    // Only the upper end is clipped here; a zero or negative share ends at the smallest length
    // through the max below. A trough of 166 at 0.2 gives 33.2, cut to 33.
    const float visible = std::min(float(bar.Get(Ov_PERCENT_VISIBLE)), 1.0f);
    return std::max(int(float(int(bar.Get(Ov_SCROLL_AREA_SIZE))) * visible), Smallest_Indicator);
}

bool Is_Integer(const Ov_Value& value)
{
    return value.Get_Tag() == Ov_INT_TAG || value.Get_Tag() == Ov_LONG_TAG;
}

int Scroll_Indicator_Pos(Ov_Object& indicator)
{
    Ov_Object bar = indicator.Get_Owner(Ov_GET_ERROR_VALUE);
    if (!bar.Is_Valid())
        return Ownerless_Indicator;
    const Ov_Value value = bar.Get(Ov_VALUE);
    const Ov_Value first = bar.Get(Ov_VALUE_1);
    const Ov_Value last = bar.Get(Ov_VALUE_2);
    const int area_min = bar.Get(Ov_SCROLL_AREA_MIN);
    const int area_max = bar.Get(Ov_SCROLL_AREA_MAX);
    // One float among the three sends the whole mapping through floats, so a fraction is not cut
    // off before it is mapped: 0.5 in 0.0..1.0 over 17..150 gives 83.5, and only that result is
    // truncated, to 83.
    if (Is_Integer(value) && Is_Integer(first) && Is_Integer(last))
        return Ov_Map_Int_Range(int(value), int(first), int(last), area_min, area_max);
    return int(Ov_Map_Float_Range(float(value), float(first), float(last), float(area_min), float(area_max)));
}

int Just_Arrows_Height(Ov_Object& bar)
{
    const int width = bar.Get(Ov_WIDTH);
    // At width 20 in the Motif look each arrow is 12, so both with their margins need 4 + 12 + 12
    // + 4 = 32, which is 2 x 20 - 8.
    return Is_Motif(bar) ? 2 * width - 8 : 2 * width;
}

}  // namespace

Ov_Formula scroll_narrow_side_size(Scroll_Narrow_Side_Size, "scroll_narrow_side_size");
Ov_Formula v_scroll_layout_formula(V_Scroll_Layout, "v_scroll_layout_formula");
Ov_Formula h_scroll_layout_formula(H_Scroll_Layout, "h_scroll_layout_formula");
Ov_Formula v_scroll_area_max(V_Scroll_Area_Max, "v_scroll_area_max");
Ov_Formula h_scroll_area_max(H_Scroll_Area_Max, "h_scroll_area_max");
Ov_Formula scroll_indicator_size(Scroll_Indicator_Size, "scroll_indicator_size");
Ov_Formula scroll_indicator_pos(Scroll_Indicator_Pos, "scroll_indicator_pos");
Ov_Formula just_arrows_height(Just_Arrows_Height, "just_arrows_height");
