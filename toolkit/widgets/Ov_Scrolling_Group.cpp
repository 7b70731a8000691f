/*
 * Gives a group its window onto a larger inner area: the window's geometry, hit testing, drawing
 * and the passing on of changed areas. Four formulas derive the clip rectangle from the group's
 * size, border and bars, and the methods read it back from the CLIP slots. Translation, hit tests,
 * drawing and invalidation must all apply the same shift, LEFT + CLIP_LEFT - X_OFFSET across and
 * likewise down, or parts would be hit or redrawn away from where they show. The scroll bars are
 * the exception: LEFT and TOP alone move them.
 */
#include "widgets/Ov_Scrolling_Group.h"

#include <algorithm>

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Coordinates.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Style.h"
#include "widgets/Ov_Widget_Look.h"
#include "widgets/Ov_Widget_Reads_internal.h"
#include "widgets/Ov_Widget_Slot_Keys.h"

namespace {

// Tells the bars, which stand in the group's own coordinates, from the parts in inner ones. A null
// part is no bar, even when a scroller slot is empty too; Into_Inner_Area relies on that when it
// passes a null part to find the inner origin.
bool Is_Scroller(const Ov_Object& group, const Ov_Object& part)
{
    return part.Is_Valid() &&
           (part == Ov_Lenient_Object(group, Ov_V_SCROLLER) || part == Ov_Lenient_Object(group, Ov_H_SCROLLER));
}

// The style a slot holds, or the null style.
Ov_Style Style_In(const Ov_Object& object, Ov_Slot_Key key)
{
    const Ov_Value& value = object.Get(key, Ov_LENIENT_READ);
    return Ov_Style::Holds_Type(value) ? Ov_Style(value) : Ov_Style();
}

int Thickness_Of(const Ov_Style& style)
{
    std::int16_t thickness;
    int cap_style;
    style.Get_Line_Thickness_Values(thickness, cap_style);
    return thickness;
}

// [SECTION] The clip rectangle

// The room a shown bar takes from the clip: its breadth (the slot of the key) and 2, less 4
// for a Motif bar, whose outer ring lies under the border.
int Bar_Room(const Ov_Object& group, Ov_Slot_Key scroller_key, Ov_Slot_Key breadth_key)
{
    Ov_Object bar = Ov_Lenient_Object(group, scroller_key);
    // A group told to show a bar but holding none gives up no room for it.
    if (!bar.Is_Valid())
        return 0;
    // A plain bar 16 wide takes 16 + 2 = 18 pixels; a Motif bar 20 wide takes 20 + 2 - 4 = 18 as
    // well.
    const int overlap = Ov_Widget_Look(bar.Get(Ov_WIDGET_LOOK)) == Ov_MOTIF_LOOK ? 4 : 0;
    return Ov_Lenient_Int(bar, breadth_key) + 2 - overlap;
}

// The bar moves this edge only when it is both shown and on the left; on the right it only narrows
// the clip, in Scroll_Clip_Width. With a border of 1 and a bar room of 18 the edge is at 19,
// otherwise at 1.
int Scroll_Clip_Left(Ov_Object& group)
{
    const bool bar_on_left = Ov_Lenient_Bool(group, Ov_V_SCROLL_BAR) && Ov_Lenient_Bool(group, Ov_V_SCROLL_BAR_ON_LEFT);
    return Ov_Scroll_Group_Border(group) + (bar_on_left ? Bar_Room(group, Ov_V_SCROLLER, Ov_WIDTH) : 0);
}

// Follows the rule of the left edge, but measures the bar by its HEIGHT, which is the breadth of a
// bar lying across.
int Scroll_Clip_Top(Ov_Object& group)
{
    const bool bar_on_top = Ov_Lenient_Bool(group, Ov_H_SCROLL_BAR) && Ov_Lenient_Bool(group, Ov_H_SCROLL_BAR_ON_TOP);
    return Ov_Scroll_Group_Border(group) + (bar_on_top ? Bar_Room(group, Ov_H_SCROLLER, Ov_HEIGHT) : 0);
}

// The side the bar stands on makes no difference here. WIDTH 150, a border of 1 and a bar room of
// 18 leave 150 - 2 - 18 = 130.
int Scroll_Clip_Width(Ov_Object& group)
{
    const int bar = Ov_Lenient_Bool(group, Ov_V_SCROLL_BAR) ? Bar_Room(group, Ov_V_SCROLLER, Ov_WIDTH) : 0;
    return Ov_Lenient_Int(group, Ov_WIDTH) - 2 * Ov_Scroll_Group_Border(group) - bar;
}

// HEIGHT 150 with a border of 1 leaves 148 without a horizontal bar and 130 with a bar room of 18.
int Scroll_Clip_Height(Ov_Object& group)
{
    const int bar = Ov_Lenient_Bool(group, Ov_H_SCROLL_BAR) ? Bar_Room(group, Ov_H_SCROLLER, Ov_HEIGHT) : 0;
    return Ov_Lenient_Int(group, Ov_HEIGHT) - 2 * Ov_Scroll_Group_Border(group) - bar;
}

// [SECTION] Coordinates and hits

void Translate_Coordinates(Ov_Object group, Ov_Object part, int x, int y, int& out_x, int& out_y)
{
    // In 64 bits and clamped, as every translation: a behaviour may move things far out.
    std::int64_t to_x = std::int64_t{x} + Ov_Lenient_Int(group, Ov_LEFT);
    std::int64_t to_y = std::int64_t{y} + Ov_Lenient_Int(group, Ov_TOP);
    // With LEFT 10, CLIP_LEFT 1 and X_OFFSET 30, inner x 50 comes out at 50 + 10 + 1 - 30 = 31;
    // for a bar the same x gives 60.
    if (!Is_Scroller(group, part)) {
        to_x += std::int64_t{Ov_Lenient_Int(group, Ov_CLIP_LEFT)} - Ov_Lenient_Int(group, Ov_X_OFFSET);
        to_y += std::int64_t{Ov_Lenient_Int(group, Ov_CLIP_TOP)} - Ov_Lenient_Int(group, Ov_Y_OFFSET);
    }
    out_x = Ov_Clamped_Int(to_x);
    out_y = Ov_Clamped_Int(to_y);
}

// The point, given in the reference's coordinates, in those of the group's owner.
void Into_Owner(const Ov_Object& group, const Ov_Object& reference, int& x, int& y)
{
    Ov_Object owner = group.Get_Owner(Ov_LENIENT_READ);
    // A point given in the owner's coordinates is already where it has to be.
    if (owner.Is_Valid() && owner == reference)
        return;
    Ov_Translate_Coordinates(reference, x, y, owner, x, y);
}

Ov_Object Point_In_Obj(Ov_Object group, int x, int y, Ov_Object reference)
{
    // The box is compared in the owner's coordinates, so a group without an owner cannot be hit.
    if (!Ov_Lenient_Bool(group, Ov_VISIBLE) || !group.Get_Owner(Ov_LENIENT_READ).Is_Valid())
        return Ov_Object();
    Into_Owner(group, reference, x, y);
    // The left and top edges belong to the box, the right and bottom ones do not: LEFT 10 and
    // WIDTH 150 take x from 10 to 159.
    const int left = Ov_Lenient_Int(group, Ov_LEFT), top = Ov_Lenient_Int(group, Ov_TOP);
    if (x >= left && x < left + Ov_Lenient_Int(group, Ov_WIDTH) && y >= top &&
        y < top + Ov_Lenient_Int(group, Ov_HEIGHT))
        return group;
    return Ov_Object();
}

// Takes the point from the reference's coordinates into the inner ones; false when it does
// not lie in the clip rectangle of a visible group.
bool Into_Inner_Area(const Ov_Object& group, const Ov_Object& reference, int& x, int& y)
{
    // This changes x and y even when the answer turns out false, so a caller must not use them
    // after that.
    Into_Owner(group, reference, x, y);
    if (!Ov_Lenient_Bool(group, Ov_VISIBLE))
        return false;
    const int clip_left = Ov_Lenient_Int(group, Ov_LEFT) + Ov_Lenient_Int(group, Ov_CLIP_LEFT);
    const int clip_top = Ov_Lenient_Int(group, Ov_TOP) + Ov_Lenient_Int(group, Ov_CLIP_TOP);
    if (x < clip_left || x >= clip_left + Ov_Lenient_Int(group, Ov_CLIP_WIDTH) || y < clip_top ||
        y >= clip_top + Ov_Lenient_Int(group, Ov_CLIP_HEIGHT))
        return false;
    // The inner origin is where translation puts 0, 0, which keeps this step the inverse of
    // Translate_Coordinates. With LEFT 10, CLIP_LEFT 1 and X_OFFSET 30 the origin is -19, so owner
    // x 31 becomes inner x 31 + 19 = 50.
    int origin_x, origin_y;
    Translate_Coordinates(group, Ov_Object(), 0, 0, origin_x, origin_y);
    x -= origin_x;
    y -= origin_y;
    return true;
}

// What a group that no part of answers: itself when wanted.
Ov_Object Self_Unless_Unwanted(const Ov_Object& group, bool want_self, bool want_groups)
{
    // A group that has parts needs want_groups as well; an empty one is given on want_self alone.
    if (!want_self || (!want_groups && Ov_Is_Group_With_Parts(group)))
        return Ov_Object();
    return group;
}

// The parts, a handle of the walk's own: a hit test that restacks the parts changes a copy.
Ov_Value_List Parts_Of(const Ov_Object& group)
{
    const Ov_Value& value = group.Get(Ov_GRAPHICAL_PARTS, Ov_LENIENT_READ);
    return value.Get_Tag() == Ov_VALUE_LIST_TAG ? Ov_Value_List(value) : Ov_Value_List();
}

Ov_Object Point_In_Part(Ov_Object group, int x, int y, Ov_Object reference, bool want_self, bool want_groups)
{
    if (!Into_Inner_Area(group, reference, x, y))
        return Ov_Object();
    Ov_Value_List parts = Parts_Of(group);
    // The last part is the topmost, so the walk runs backward and the first hit wins.
    for (parts.End(); !parts.Past_First(); parts.Prev()) {
        Ov_Object part = Ov_Object_In(parts.Get());
        // A group with parts that is not wanted is passed over, and the walk goes on to what lies
        // beneath it.
        if ((want_groups || !Ov_Is_Group_With_Parts(part)) && Ov_Point_In_Obj(part, x, y, group).Is_Valid())
            return part;
    }
    return Self_Unless_Unwanted(group, want_self, want_groups);
}

Ov_Object Point_In_Leaf(Ov_Object group, int x, int y, Ov_Object reference, bool want_self, bool want_groups)
{
    if (!Into_Inner_Area(group, reference, x, y))
        return Ov_Object();
    // Tested after the clip, so even such a group is not hit on its border or bars, and before the
    // parts, so neither they nor want_self matter.
    if (Ov_Lenient_Bool(group, Ov_PRETEND_TO_BE_LEAF))
        return group;
    Ov_Value_List parts = Parts_Of(group);
    for (parts.End(); !parts.Past_First(); parts.Prev()) {
        // The point is in inner coordinates by now, which is why the group itself is the reference
        // for its parts.
        Ov_Object hit = Ov_Point_In_Leaf(Ov_Object_In(parts.Get()), x, y, group, want_self, want_groups);
        if (hit.Is_Valid())
            return hit;
    }
    return Self_Unless_Unwanted(group, want_self, want_groups);
}

// [SECTION] Drawing and changed areas

void Draw_Scroller_If_Seen(const Ov_Object& group, Ov_Slot_Key shown_key, Ov_Slot_Key scroller_key,
                           Ov_Drawonable* surface, int left, int top)
{
    if (!Ov_Lenient_Bool(group, shown_key))
        return;
    Ov_Object bar = Ov_Lenient_Object(group, scroller_key);
    // The bar's recorded area is tested with the group's left and top as its shift; a bar without
    // a recorded state is not drawn.
    Ov_Prev_State* state = bar.Is_Valid() ? Ov_Prev_State::Of(bar) : nullptr;
    if (state && state->Intersects_Clip(surface, left, top))
        Ov_Draw_Object(bar, surface, left, top);
}

// Draws under two clips in turn: the group's box for the bars and the frame, then the clip
// rectangle for the parts. Each push has its pop, and the one early return comes before the first
// push, so the surface's clips stay balanced.
void Scrolling_Group_Draw(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    const int width = Ov_Lenient_Int(group, Ov_WIDTH), height = Ov_Lenient_Int(group, Ov_HEIGHT);
    if (width <= 0 || height <= 0)
        return;
    const int left = Ov_Lenient_Int(group, Ov_LEFT) + x_offset;
    const int top = Ov_Lenient_Int(group, Ov_TOP) + y_offset;
    surface->Push_Clip_Rect(left, top, width, height);
    // The bars go first so that the frame is drawn over the outer ring of a Motif bar, which
    // Bar_Room lets reach under the border.
    Draw_Scroller_If_Seen(group, Ov_H_SCROLL_BAR, Ov_H_SCROLLER, surface, left, top);
    Draw_Scroller_If_Seen(group, Ov_V_SCROLL_BAR, Ov_V_SCROLLER, surface, left, top);
    const Ov_Value& inner_fill = group.Get(Ov_INNER_FILL_STYLE, Ov_GET_ERROR_VALUE);
    const Ov_Style fill = Ov_Type_Class(inner_fill.Get_Tag()) == Ov_WRAPPER_CLASS ? Ov_Style(inner_fill)
                                                                                   : Style_In(group, Ov_FILL_STYLE);
    const Ov_Style line = Style_In(group, Ov_LINE_STYLE);
    // Must keep to the rule of Ov_Scroll_Group_Border, on which the clip rectangle rests. With a
    // thickness of 1 and CLIP_LEFT 1 the frame starts at 1 - 1 = 0, the group's own edge, and
    // surrounds the clip.
    const int thickness = line.Is_Valid() ? std::max(Thickness_Of(line), 1) : 0;
    const int clip_left = left + Ov_Lenient_Int(group, Ov_CLIP_LEFT);
    const int clip_top = top + Ov_Lenient_Int(group, Ov_CLIP_TOP);
    const int clip_width = Ov_Lenient_Int(group, Ov_CLIP_WIDTH), clip_height = Ov_Lenient_Int(group, Ov_CLIP_HEIGHT);
    surface->Draw_Rectangle(line, fill, clip_left - thickness, clip_top - thickness, clip_width + 2 * thickness,
                            clip_height + 2 * thickness, 0);
    surface->Pop_Clip();
    // Parts may reach past the window, so this narrower clip has to be in place before they are
    // drawn, or they would paint over the border and the bars.
    surface->Push_Clip_Rect(clip_left, clip_top, clip_width, clip_height);
    // A large inner area (a whole drawing) holds many parts out of sight: only those whose
    // last drawn area meets the clip are drawn.
    Ov_Draw_Visible_Parts(group, surface, clip_left - Ov_Lenient_Int(group, Ov_X_OFFSET),
                          clip_top - Ov_Lenient_Int(group, Ov_Y_OFFSET), false);
    surface->Pop_Clip();
}

int Quiet_Int(const Ov_Object& object, Ov_Slot_Key key)
{
    return Ov_Int_Or_Zero(object.Get(key, Ov_WIDGET_QUIET_KEEPING_ERRORS));
}

void Scrolling_Group_Invalid(Ov_Object group, Ov_Object part, int left, int top, int width, int height)
{
    Ov_Object owner = group.Get_Owner(Ov_WIDGET_QUIET_KEEPING_ERRORS);
    if (!owner.Is_Valid())
        return;
    // The group's whole box is the limit for a bar; for other parts it is narrowed below to the
    // clip rectangle, so a change scrolled out of sight is not reported to the owner.
    int box_left = Quiet_Int(group, Ov_LEFT), box_top = Quiet_Int(group, Ov_TOP);
    int box_width = Quiet_Int(group, Ov_WIDTH), box_height = Quiet_Int(group, Ov_HEIGHT);
    const bool scroller = part.Is_Valid() && (part == Ov_Object_In(group.Get(Ov_V_SCROLLER, Ov_WIDGET_QUIET_KEEPING_ERRORS)) ||
                                              part == Ov_Object_In(group.Get(Ov_H_SCROLLER, Ov_WIDGET_QUIET_KEEPING_ERRORS)));
    if (!scroller) {
        box_left += Quiet_Int(group, Ov_CLIP_LEFT);
        box_top += Quiet_Int(group, Ov_CLIP_TOP);
        box_width = Quiet_Int(group, Ov_CLIP_WIDTH);
        box_height = Quiet_Int(group, Ov_CLIP_HEIGHT);
        // Makes the area relative to the clip's edge: with X_OFFSET 30 inner left 50 becomes 20,
        // and from a box left of 10 + 1 = 11 that is owner x 31, the place Translate_Coordinates
        // gives.
        left -= Quiet_Int(group, Ov_X_OFFSET);
        top -= Quiet_Int(group, Ov_Y_OFFSET);
    }
    int x, y, w, h;
    Ov_Clip_Rect_To_Owner(left, top, width, height, box_left, box_top, box_width, box_height, x, y, w, h);
    if (w > 0 && h > 0)
        Ov_Invalidate_Part(owner, group, x, y, w, h);
}

// The wrappers must stay above the method objects that take their addresses further down, since
// objects of one source file are constructed in the order they are written.
Ov_Translate_Coordinates_Method::Wrapper translate_wrapper(Translate_Coordinates,
                                                           "scroll_group_translate_coordinates");
Ov_Point_In_Method::Wrapper point_in_obj_wrapper(Point_In_Obj, "scroll_group_point_in_obj");
Ov_Point_In_Or_Self_Method::Wrapper point_in_part_wrapper(Point_In_Part, "scroll_group_point_in_part");
Ov_Point_In_Or_Self_Method::Wrapper point_in_leaf_wrapper(Point_In_Leaf, "scroll_group_point_in_leaf");
Ov_Draw_Method::Wrapper draw_wrapper(Scrolling_Group_Draw, "scrolling_group_draw");
Ov_Invalid_Method::Wrapper invalid_wrapper(Scrolling_Group_Invalid, "scrolling_group_invalid");

}  // namespace

// The four clip formulas start from this value. A line style of thickness 0 still gives a border
// of 1, as it does when Scrolling_Group_Draw sizes the frame.
int Ov_Scroll_Group_Border(const Ov_Object& group)
{
    const Ov_Style line = Style_In(group, Ov_LINE_STYLE);
    return line.Is_Valid() ? std::max(Thickness_Of(line), 1) : 0;
}

Ov_Formula scroll_clip_left(Scroll_Clip_Left, "scroll_clip_left");
Ov_Formula scroll_clip_top(Scroll_Clip_Top, "scroll_clip_top");
Ov_Formula scroll_clip_width(Scroll_Clip_Width, "scroll_clip_width");
Ov_Formula scroll_clip_height(Scroll_Clip_Height, "scroll_clip_height");

const Ov_Translate_Coordinates_Method scroll_group_translate_coordinates(&translate_wrapper, Translate_Coordinates);
const Ov_Point_In_Method scroll_group_point_in_obj(&point_in_obj_wrapper, Point_In_Obj);
const Ov_Point_In_Or_Self_Method scroll_group_point_in_part(&point_in_part_wrapper, Point_In_Part);
const Ov_Point_In_Or_Self_Method scroll_group_point_in_leaf(&point_in_leaf_wrapper, Point_In_Leaf);
const Ov_Draw_Method scrolling_group_draw(&draw_wrapper, Scrolling_Group_Draw);
const Ov_Invalid_Method scrolling_group_invalid(&invalid_wrapper, Scrolling_Group_Invalid);
