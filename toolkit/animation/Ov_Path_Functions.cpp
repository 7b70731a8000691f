/*
 * Computes the values an animator passes through between two ends. Each path function answers two
 * questions, told apart by the fraction: the value at that point, or, for the length marker, how
 * long the way is. Linear_Path hands both on to the exported interpolation helpers, while
 * Style_Path mixes colour and thickness itself. Through_List_Path ignores the start it is given
 * and reads CURRENT_PATH, the list that the formula List_Path builds from LIST_OF_VALUES and the
 * two end values.
 */
#include "animation/Ov_Path_Functions.h"

#include <cmath>

#include "animation/Ov_Animation_Reads_internal.h"
#include "animation/Ov_Animation_Slot_Keys.h"
#include "graphics/Ov_Color_Conversion.h"
#include "objects/Ov_Lenient_Reads.h"
#include "platform_windows/Ov_Style.h"

namespace {

// An exact comparison is enough, because -1 has an exact float form and is passed as a marker, not
// as the result of a calculation.
bool Asks_Length(float fraction)
{
    return fraction == Ov_PATH_LENGTH_FRACTION;
}

// [SECTION] Linear and step paths

Ov_Value Linear_Path(Ov_Object, Ov_Value start, Ov_Value end, float fraction)
{
    // The start value alone picks the branch, so a list as start needs a list as end.
    if (start.Get_Tag() == Ov_VALUE_LIST_TAG)
        return Ov_Interpolate_List(start, end, fraction);
    return Ov_Interpolate_Number(start, end, fraction);
}

Ov_Value Step_Path(Ov_Object, Ov_Value start, Ov_Value end, float fraction)
{
    // This test has to come first: the marker -1 is also below 1.0 and would otherwise return the
    // start value.
    if (Asks_Length(fraction))
        return Ov_Value(start != end ? 1 : 0);
    return fraction < 1.0f ? start : end;
}

// [SECTION] Style path

struct Style_Colour {
    float red, green, blue;
    float thickness;
};

// The getter also delivers a cap style, which is dropped here. The thickness becomes a float so
// that differences and fractions of it can be formed.
Style_Colour Colour_Of(const Ov_Style& style)
{
    Style_Colour colour{};
    style.Get_Color_Values(colour.red, colour.green, colour.blue);
    std::int16_t thickness = 0;
    int cap_style = 0;
    style.Get_Line_Thickness_Values(thickness, cap_style);
    colour.thickness = thickness;
    return colour;
}

// Brings a hue into [0, 360) when it lies less than one turn outside.
float Hue_In_Circle(float hue)
{
    // For example, -10 becomes 350 and 370 becomes 10. One correction is enough for Style_Path at
    // fractions from 0 to 1, where a hue inside the circle moves by at most 180 degrees.
    if (hue < 0)
        return hue + 360;
    if (hue >= 360)
        return hue - 360;
    return hue;
}

// Interpolates in RGB or HSV as the animator's RGB_COLOR slot decides. Thickness counts as one
// more coordinate in the length: a red component going from 0 to 1 with all else equal gives 100,
// and a thickness change of 3 alone gives 300.
Ov_Value Style_Path(Ov_Object animator, Ov_Value start_value, Ov_Value end_value, float fraction)
{
    const Ov_Style start(start_value);
    const Ov_Style end(end_value);
    const Style_Colour from = Colour_Of(start);
    const Style_Colour to = Colour_Of(end);
    const float dt = to.thickness - from.thickness;
    float red = 0, green = 0, blue = 0;
    if (animator.Get(Ov_RGB_COLOR, Ov_QUIET_READ).Is_Valid()) {
        const float dr = to.red - from.red, dg = to.green - from.green, db = to.blue - from.blue;
        if (Asks_Length(fraction))
            return Ov_Value(100.0 * std::sqrt(double(dr * dr + dg * dg + db * db + dt * dt)));
        red = from.red + dr * fraction;
        green = from.green + dg * fraction;
        blue = from.blue + db * fraction;
    } else {
        float h1, s1, v1, h2, s2, v2;
        Ov_RGB_To_HSV(from.red, from.green, from.blue, h1, s1, v1);
        Ov_RGB_To_HSV(to.red, to.green, to.blue, h2, s2, v2);
        // A grey has no hue of its own: it takes the other end's.
        if (s1 == 0)
            h1 = h2;
        // When both ends are grey the hues are equal by now, so the hue does not turn at all.
        if (s2 == 0)
            h2 = h1;
        float dh = h2 - h1;
        // From hue 350 to 10 the plain difference is -340; adding 360 gives 20, so the colour
        // crosses 0 instead of going the long way round. Halfway it reaches 360, which
        // Hue_In_Circle turns into 0.
        if (dh > 180)
            dh -= 360;
        if (dh < -180)
            dh += 360;
        const float ds = s2 - s1, dv = v2 - v1;
        if (Asks_Length(fraction))
            return Ov_Value(100.0 * std::sqrt(double(dh * dh + ds * ds + dv * dv + dt * dt)));
        Ov_HSV_To_RGB(Hue_In_Circle(h1 + dh * fraction), s1 + ds * fraction, v1 + dv * fraction, red, green, blue);
    }
    std::int16_t thickness = 0;
    int cap_style = 0, join_style = 0, line_style = 0, dash_length = 0, fill_style = 0, fill_rule = 0;
    const unsigned char* dash_list = nullptr;
    Ov_Image_Array stipple;
    // These come from the end style, so they apply from the first step on. The thickness read here
    // is not used; the interpolated one below takes its place.
    end.Get_Line_And_Fill_Values(thickness, cap_style, join_style, line_style, dash_list, dash_length, fill_style,
                                 fill_rule, stipple);
    // Fractions are cut off: from 1 to 4 the halfway value 2.5 gives 2.
    const auto new_thickness = static_cast<std::int16_t>(Ov_Anim_Truncated_Int(dt * fraction + from.thickness));
    Ov_Style made(red, green, blue, new_thickness, cap_style, join_style, line_style, dash_list, dash_length,
                  fill_style, fill_rule, stipple);
    return Ov_Value(made.To_Wrapper());
}

// [SECTION] Through-list path

Ov_Value Through_List_Path(Ov_Object animator, Ov_Value, Ov_Value end, float fraction)
{
    Ov_Value_List path(animator.Get(Ov_CURRENT_PATH, Ov_QUIET_READ));
    const int count = path.Length();
    if (Asks_Length(fraction))
        return Ov_Value(count);
    if (count == 0)
        return end;
    // With four items, fraction 0 gives item 0, 0.125 item 1 and 0.5 item 2. At 1.0 the formula
    // gives 4, which the limit below brings back to 3. The limits also catch fractions outside 0
    // to 1.
    int index = Ov_Anim_Truncated_Int(double(count) * fraction + 0.5);
    if (index > count - 1)
        index = count - 1;
    if (index < 0)
        index = 0;
    return path.Get_Nth(index);
}

// Sets the slot unless it holds that value already (a formula that sets a slot it reads).
void Settle(Ov_Object& animator, Ov_Slot_Key key, const Ov_Value& now, const Ov_Value& wanted)
{
    // Once a slot holds the item it stands for, a further run of the formula finds the two equal
    // and sets nothing.
    if (now != wanted)
        animator.Set(key, wanted);
}

// For the list a, b, c, d with VALUE_1 = d and VALUE_2 = b, the indices are 3 and 1, the step is
// -1 and the path is d, c, b. When an end value occurs more than once in the list, its first
// position counts.
Ov_Wrapper* List_Path(Ov_Object& animator)
{
    const Ov_Value start = animator.Get(Ov_VALUE_1, Ov_GET_ERROR_VALUE);
    const Ov_Value end = animator.Get(Ov_VALUE_2, Ov_GET_ERROR_VALUE);
    Ov_Value_List values(animator.Get(Ov_LIST_OF_VALUES, Ov_LENIENT_READ));
    Ov_Value_List path = Ov_Value_List::New_Empty_List();
    // An empty list has no item to settle the end values on, so it must leave before the indices
    // are used.
    if (values.Length() == 0)
        return path.To_Wrapper();
    int first = Ov_List_Index_Of(values, start);
    if (first < 0)
        first = 0;
    int last = Ov_List_Index_Of(values, end);
    if (last < 0)
        last = values.Length() - 1;
    Settle(animator, Ov_VALUE_1, start, values.Get_Nth(first));
    Settle(animator, Ov_VALUE_2, end, values.Get_Nth(last));
    const int step = first <= last ? 1 : -1;
    // The end test sits after the Add so that the last item is included in either direction; equal
    // indices give a path of one item.
    for (int index = first;; index += step) {
        path.Add(values.Get_Nth(index));
        if (index == last)
            break;
    }
    return path.To_Wrapper();
}

int List_Path_Length(Ov_Object& animator)
{
    return Ov_Value_List(animator.Get(Ov_CURRENT_PATH, Ov_LENIENT_READ)).Length();
}

Ov_Path_Function::Wrapper linear_wrapper(Linear_Path, "Ov_Linear_Path");
Ov_Path_Function::Wrapper step_wrapper(Step_Path, "Ov_Step_Path");
Ov_Path_Function::Wrapper style_wrapper(Style_Path, "Ov_Style_Path");
Ov_Path_Function::Wrapper through_list_wrapper(Through_List_Path, "Ov_Through_List_Path");

}  // namespace

const Ov_Path_Function Ov_Linear_Path(&linear_wrapper, Linear_Path);
const Ov_Path_Function Ov_Step_Path(&step_wrapper, Step_Path);
const Ov_Path_Function Ov_Style_Path(&style_wrapper, Style_Path);
const Ov_Path_Function Ov_Through_List_Path(&through_list_wrapper, Through_List_Path);

Ov_Formula compute_list_path(List_Path, "compute_list_path");
Ov_Formula compute_list_path_length(List_Path_Length, "compute_list_path_length");

// Works in double and lets the integer flag choose the result type: halfway from 3 to 10 is 6 for
// two whole numbers and 6.5 otherwise.
Ov_Value Ov_Interpolate_Number(const Ov_Value& a, const Ov_Value& b, float fraction)
{
    const bool integer = Ov_Is_Whole_Number(a) && Ov_Is_Whole_Number(b);
    const double from = double(a), to = double(b);
    if (Asks_Length(fraction))
        return Ov_Anim_Number_Value(std::fabs(double(float(from)) - double(float(to))), integer);
    return Ov_Anim_Number_Value(from + (to - from) * double(fraction), integer);
}

Ov_Value Ov_Interpolate_List(const Ov_Value& a, const Ov_Value& b, float fraction)
{
    Ov_Value_List from(a), to(b);
    if (Asks_Length(fraction)) {
        double sum = 0;
        for (from.Start(), to.Start(); !from.Past_Last() && !to.Past_Last(); from.Next(), to.Next()) {
            // The marker is passed on, so each item yields its own length: from (0, 0) to (3, 4)
            // the items give 3 and 4, and the result is 5.
            const double length = Ov_Anim_Number_Of(Ov_Interpolate_Number(from.Get(), to.Get(), fraction));
            sum += length * length;
        }
        return Ov_Value(std::sqrt(sum));
    }
    Ov_Value_List made = Ov_Value_List::New_Empty_List();
    for (from.Start(), to.Start(); !from.Past_Last() && !to.Past_Last(); from.Next(), to.Next())
        made.Add(Ov_Interpolate_Number(from.Get(), to.Get(), fraction));
    return Ov_Value_Of(made);
}

int Ov_List_Index_Of(const Ov_Value_List& list, const Ov_Value& value)
{
    // Walking moves a position kept in the list object, so a copy is walked and the caller's const
    // list keeps its own.
    Ov_Value_List walk = list;
    int index = 0;
    for (walk.Start(); !walk.Past_Last(); walk.Next(), ++index)
        if (walk.Get() == value)
            return index;
    return -1;
}
