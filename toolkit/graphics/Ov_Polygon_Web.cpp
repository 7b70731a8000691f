/*
 * Keeps a polygon's points and its box consistent when either is set. The initializer registers
 * the slots and gives a new polygon the box its points measure. The validator walks the changes
 * backward to recover the state the current points describe, then forward to replay each move,
 * resize or style change on them, and finally writes back what it derived. A resize scales by the
 * plain ratio first and then searches for the factors that make the drawn extent, line thickness
 * included, match the box. Both procedures read the polygon's slots without dependency.
 */
#include "graphics/Ov_Polygon_Web.h"

#include "objects/Ov_Coordinate_Range.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Shape_Surface.h"
#include "graphics/Ov_Shape_Web_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object.h"
#include "objects/Ov_Point_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Style.h"

namespace {

// A polygon's box as the web tracks it.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Box&) const = default;
};

// The surface must not be null: the web procedures test it before they measure or fit.
Box Measured(Ov_Drawonable* surface, const Ov_Point_List& points, const Ov_Style& line_style)
{
    Box box;
    surface->Get_Polygon_Bounding_Box(points, line_style, box.left, box.top, box.width, box.height);
    return box;
}

int Int_Now(const Ov_Object& polygon, Ov_Slot_Key key)
{
    return polygon.Get(key, Ov_GET_NO_DEPENDENCY);
}

// The number a change replaced; a change made in place has none, and leaves `current`.
int Old_Int(const Ov_Web_Change_Iterator& change, int current)
{
    const Ov_Value& old = change.Get_Old_Value();
    Ov_ID_Tag tag = old.Get_Tag();
    return tag == Ov_INT_TAG || tag == Ov_LONG_TAG ? old.Payload_Int() : current;
}

// The style a change replaced; without one, `current`.
Ov_Style Old_Style(const Ov_Web_Change_Iterator& change, const Ov_Style& current)
{
    const Ov_Value& old = change.Get_Old_Value();
    if (old.Get_Tag() == Ov_NO_VALUE_TAG)
        return current;
    return Ov_Handle_In<Ov_Style>(old);
}

bool Is_Box_Key(Ov_Slot_Key key)
{
    return key == Ov_LEFT || key == Ov_TOP || key == Ov_WIDTH || key == Ov_HEIGHT;
}

bool Is_Surface_Key(Ov_Slot_Key key)
{
    return key == Ov_WINDOW || key == Ov_DRAWONABLE;
}

bool Carried_By_Left(Ov_Slot slot)
{
    return slot.Get_Key() == Ov_LEFT;
}

void polygon_web_initialize(Ov_Slot demanded, Ov_Web_Setup setup)
{
    Ov_Object polygon = demanded.Get_Owner();
    for (Ov_Slot_Key key : {Ov_POINT_LIST, Ov_LEFT, Ov_TOP, Ov_WIDTH, Ov_HEIGHT, Ov_LINE_STYLE})
        setup.Add_Input(polygon, key);
    // LEFT is missing here because it is the slot that carries the web.
    for (Ov_Slot_Key key : {Ov_POINT_LIST, Ov_TOP, Ov_WIDTH, Ov_HEIGHT})
        setup.Add_Output(polygon, key);
    // The points of a new polygon are usually set before anything reads it: its box starts
    // as their measured extent.
    Ov_Point_List points = polygon.Get(Ov_POINT_LIST, Ov_GET_NO_DEPENDENCY);
    Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object_No_Dependency(polygon);
    if (points.Empty() || !surface)
        return;
    Box box = Measured(surface, points, Ov_Handle_In<Ov_Style>(polygon.Get(Ov_LINE_STYLE, Ov_GET_NO_DEPENDENCY)));
    polygon.Set(Ov_LEFT, box.left);
    polygon.Set(Ov_TOP, box.top);
    polygon.Set(Ov_WIDTH, box.width);
    polygon.Set(Ov_HEIGHT, box.height);
}

void polygon_web_validate(Ov_Web_Change_Iterator changes)
{
    changes.Start();
    Ov_Object polygon = changes.Get_Slot().Get_Owner();
    Ov_Drawonable* surface = Ov_Get_Drawonable_For_Object_No_Dependency(polygon);
    Ov_Point_List points = polygon.Get(Ov_POINT_LIST, Ov_GET_NO_DEPENDENCY);
    Ov_Style style = Ov_Handle_In<Ov_Style>(polygon.Get(Ov_LINE_STYLE, Ov_GET_NO_DEPENDENCY));
    // These are the values after all the changes; the backward walk below turns them into earlier
    // ones.
    Box box{Int_Now(polygon, Ov_LEFT), Int_Now(polygon, Ov_TOP), Int_Now(polygon, Ov_WIDTH),
            Int_Now(polygon, Ov_HEIGHT)};
    bool resized = false, points_changed = false, box_changed = false;
    auto measure = [&] {
        if (!points.Empty() && surface) {
            box = Measured(surface, points, style);
            box_changed = true;
        }
    };

    // Back from the newest change to the newest new point list: undoing the box and style
    // changes on the way gives the state those points describe. Without a new point list,
    // that is the state before all the changes, which the points still describe.
    changes.End();
    for (; !changes.Past_First(); changes.Prev()) {
        Ov_Slot_Key key = changes.Get_Slot().Get_Key();
        if (key == Ov_POINT_LIST) {
            // Changes older than this list no longer matter: the measurement replaces the whole
            // box, and `style` has been taken back to the one in force when the list was set. For
            // example, points measuring left 5, followed by LEFT set to 30, give box.left 5 here
            // and a shift of 25 in the forward walk.
            measure();
            break;
        }
        if (key == Ov_LEFT)
            box.left = Old_Int(changes, box.left);
        else if (key == Ov_TOP)
            box.top = Old_Int(changes, box.top);
        else if (key == Ov_WIDTH)
            box.width = Old_Int(changes, box.width);
        else if (key == Ov_HEIGHT)
            box.height = Old_Int(changes, box.height);
        else if (key == Ov_LINE_STYLE)
            style = Old_Style(changes, style);
        else if (!Is_Surface_Key(key))
            Ov_Report_Unexpected_Web_Slot("polygon_web_validate", changes.Get_Slot());
    }

    // Then forward again, applying each later change to the points and the box.
    for (changes.Next(); !changes.Past_Last(); changes.Next()) {
        Ov_Slot_Key key = changes.Get_Slot().Get_Key();
        if (Is_Box_Key(key)) {
            // This is the slot's final value even when the slot changed more than once: the first
            // change met applies the whole difference, and a later one then shifts by 0 or scales
            // by 1 unless a measurement came between.
            int now = Int_Now(polygon, key);
            if (key == Ov_LEFT) {
                // The difference is taken in 64 bits, since going from -2000000000 to 2000000000
                // gives 4000000000, too large for an int.
                points.Translate(Ov_Clamped_Int(std::int64_t{now} - box.left), 0);
                box.left = now;
            } else if (key == Ov_TOP) {
                points.Translate(0, Ov_Clamped_Int(std::int64_t{now} - box.top));
                box.top = now;
            } else if (key == Ov_WIDTH) {
                // The ratio needs the old width, so box.width may be replaced only after the
                // scaling.
                points.Scale(Ov_Polygon_Scale_Ratio(now, box.width), 1.0f, box.left, box.top);
                box.width = now;
                resized = true;
            } else {
                points.Scale(1.0f, Ov_Polygon_Scale_Ratio(now, box.height), box.left, box.top);
                box.height = now;
                resized = true;
            }
            points_changed = true;
        } else if (key == Ov_LINE_STYLE) {
            style = Ov_Handle_In<Ov_Style>(polygon.Get(Ov_LINE_STYLE, Ov_GET_NO_DEPENDENCY));
            measure();
        } else if (Is_Surface_Key(key)) {
            measure();  // another surface may measure differently
        }
    }

    // The plain ratios ignore line thickness, so the points are fitted once here, against the
    // final box, however many size changes were replayed.
    if (resized && !points.Empty() && surface)
        Ov_Polygon_Fit_Points(points, box.left, box.top, box.width, box.height, style, surface);
    // Each side is written only if it was derived here: after a plain move the box slots already
    // hold their new values, and after new points alone the list is left as it was set.
    if (points_changed)
        polygon.Set(Ov_POINT_LIST, points.To_Wrapper());
    if (box_changed) {
        polygon.Set(Ov_LEFT, box.left);
        polygon.Set(Ov_TOP, box.top);
        polygon.Set(Ov_WIDTH, box.width);
        polygon.Set(Ov_HEIGHT, box.height);
    }
}

}  // namespace

float Ov_Polygon_Scale_Ratio(int new_size, int old_size)
{
    float new_span = new_size < 2 ? 0.25f : float(new_size - 1);
    float old_span = old_size < 2 ? 0.25f : float(old_size - 1);
    return new_span / old_span;
}

void Ov_Polygon_Fit_Points(Ov_Point_List& points, int left, int top, int width, int height,
                           const Ov_Style& line_style, Ov_Drawonable* surface)
{
    const Box wanted{left, top, width, height};
    const Box now = Measured(surface, points, line_style);
    if (now == wanted)
        return;
    // A halving search for each factor between half and twice the plain ratio, which the
    // line's thickness keeps from being exact.
    float ratio_x = Ov_Polygon_Scale_Ratio(width, now.width);
    float ratio_y = Ov_Polygon_Scale_Ratio(height, now.height);
    float low_x = ratio_x / 2, high_x = 2 * ratio_x;
    float low_y = ratio_y / 2, high_y = 2 * ratio_y;
    // The first trial is the middle of the bounds, not the plain ratio: a ratio of 2 gives bounds
    // 1 and 4 and a first factor of 2.5; if that is too wide, the next is 1.75.
    float factor_x = (low_x + high_x) / 2;
    float factor_y = (low_y + high_y) / 2;
    auto trial = [&] {
        // Each trial scales the original points afresh, so factors do not compound from round to
        // round.
        Ov_Point_List scaled = points;
        scaled.Scale(factor_x, factor_y, now.left, now.top);
        return scaled;
    };
    Ov_Point_List fitted = trial();
    Box got = Measured(surface, fitted, line_style);
    // The limit also ends searches that cannot succeed, such as widening points that all share one
    // x; the last trial is then used as it is.
    for (int round = 0; round < 16 && (got.width != width || got.height != height); ++round) {
        // The axes are searched independently. One that already fits keeps its bounds, and so its
        // factor, while the other goes on.
        if (got.width < width)
            low_x = factor_x;
        else if (got.width > width)
            high_x = factor_x;
        if (got.height < height)
            low_y = factor_y;
        else if (got.height > height)
            high_y = factor_y;
        factor_x = (low_x + high_x) / 2;
        factor_y = (low_y + high_y) / 2;
        fitted = trial();
        got = Measured(surface, fitted, line_style);
    }
    // Scaling can move the drawn edge as well, so the position is corrected last, from the
    // measured box of the chosen trial.
    fitted.Translate(Ov_Clamped_Int(std::int64_t{left} - got.left), Ov_Clamped_Int(std::int64_t{top} - got.top));
    points = fitted;
}

const Ov_Web_Kind polygon_web(Carried_By_Left, polygon_web_initialize, polygon_web_validate);
