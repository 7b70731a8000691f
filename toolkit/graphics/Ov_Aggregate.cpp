#include "graphics/Ov_Aggregate.h"

#include <algorithm>
#include <cstdint>

#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Laid_Out_Line_internal.h"
#include "graphics/Ov_Layout.h"
#include "graphics/Ov_Point_In.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Redraw.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Demon_Set.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Spare_Vector.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"

Ov_Invalid_Method::Wrapper aggregate_invalid_wrapper(aggregate_invalid, "aggregate_invalid");
const Ov_Invalid_Method aggregate_invalid_method(&aggregate_invalid_wrapper, aggregate_invalid);
Ov_Draw_Method::Wrapper aggregate_draw_wrapper(aggregate_draw, "aggregate_draw");
const Ov_Draw_Method aggregate_draw_method(&aggregate_draw_wrapper, aggregate_draw);
Ov_Draw_Method::Wrapper aggregate_mask_wrapper(aggregate_mask, "aggregate_mask");
const Ov_Draw_Method aggregate_mask_method(&aggregate_mask_wrapper, aggregate_mask);

void Ov_Run_Aggregate_Demon(int kind, const Ov_Object& object)
{
    if (Ov_Object_Demon demon = Ov_Aggregate.Get_Demons().Get_Object_Demon(kind))
        demon(object);
}

void Ov_Clip_Rect_To_Owner(int l, int t, int w, int h, int owner_left, int owner_top, int owner_width,
                           int owner_height, int& out_x, int& out_y, int& out_w, int& out_h)
{
    // In 64 bits: the part and the group may lie anywhere in the 32-bit range.
    std::int64_t x = l < 0 ? owner_left : std::int64_t{l} + owner_left;
    std::int64_t y = t < 0 ? owner_top : std::int64_t{t} + owner_top;
    out_x = Ov_Clamped_Coordinate(x);
    out_w = Ov_Clamped_Coordinate(owner_left + std::min(std::int64_t{l} + w, std::int64_t{owner_width}) - x);
    out_y = Ov_Clamped_Coordinate(y);
    out_h = Ov_Clamped_Coordinate(owner_top + std::min(std::int64_t{t} + h, std::int64_t{owner_height}) - y);
}

namespace {

// The group's size along one side for cutting a part's area to it, or no limit while that
// size waits to be recomputed. A group sized by its parts has its size invalidated by every
// part added or removed, and a removed part reports its area at once: measuring all the
// other parts again for each report would make removing n parts take n * n reads. The area
// sent up uncut is only larger, and the drawing cuts parts to the group's box anyway; when
// the size changes, the group reports its own old and new box.
int Clipping_Size(const Ov_Object& group, Ov_Slot_Key key)
{
    const Ov_Slot_Data* slot = group.Get_Data() ? group.Get_Data()->Find_Slot(key) : nullptr;
    if (slot && slot->Needs_Validation())
        return INT32_MAX;
    return Ov_Quiet_Int(group, key);
}

}  // namespace

void aggregate_invalid(Ov_Object group, Ov_Object, int left, int top, int width, int height)
{
    Ov_Object owner = Ov_Quiet_Owner(group);
    if (!owner.Is_Valid())
        return;
    int x, y, w, h;
    Ov_Clip_Rect_To_Owner(left, top, width, height, Ov_Quiet_Int(group, Ov_LEFT), Ov_Quiet_Int(group, Ov_TOP),
                          Clipping_Size(group, Ov_WIDTH), Clipping_Size(group, Ov_HEIGHT), x, y, w, h);
    if (w > 0 && h > 0)
        Ov_Invalidate_Part(owner, group, x, y, w, h);
}

namespace {

void Mask_Part(const Ov_Object& part, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Draw_Method mask = part.Get(Ov_MASK_METHOD);
    mask(part, surface, x_offset, y_offset);
}

// Draws the part (or its mask) when its remembered area meets the surface's clip.
void Draw_Part_In_Clip(const Ov_Object& part, Ov_Drawonable* surface, int x_offset, int y_offset, bool masks,
                       Ov_Drawonable* mask_surface)
{
    Ov_Prev_State* state = Ov_Prev_State::Of(part);
    if (!state || !state->Intersects_Clip(surface, x_offset, y_offset))
        return;
    if (masks)
        Mask_Part(part, surface, x_offset, y_offset);
    else
        Ov_Draw_Object(part, surface, x_offset, y_offset);
    if (mask_surface)
        Mask_Part(part, mask_surface, x_offset, y_offset);
}

// The remembered span of a part along a line, moved by the offset: false for a part not
// drawn (no record, or invisible), whose place may be anywhere.
bool Span_Along(const Ov_Value& item, const Ov_Line_Axis& axis, int offset, std::int64_t& start, std::int64_t& end)
{
    Ov_Prev_State* state = Ov_Prev_State::Of(Ov_Object_In(item));
    if (!state || !state->Is_Visible())
        return false;
    int left = 0, top = 0, width = 0, height = 0;
    state->Get_Area(left, top, width, height);
    bool vertical = axis.position == Ov_TOP;
    start = Ov_Coordinate_Sum(vertical ? top : left, offset);
    end = start + (vertical ? height : width);
    return true;
}

// The parts of a map laid out in one line follow each other along it without overlapping,
// and their remembered areas with them: only those from the first whose span ends after
// the clip's start to the last that starts before the clip's end may meet the clip. They
// are found by halving the list instead of by asking the surface about every part, and
// drawn in the list's order. False, with nothing drawn, when the clip is not known or a
// part probed is not drawn.
bool Draw_Parts_Along_Clip(const Ov_Object& group, const Ov_Value_List& parts, Ov_Drawonable* surface, int x_offset,
                           int y_offset, bool masks, Ov_Drawonable* mask_surface)
{
    const Ov_Line_Axis* axis = Ov_Laid_Out_Line(group);
    int clip_left = 0, clip_top = 0, clip_width = 0, clip_height = 0;
    if (!axis || !surface->Get_Clip_Bounds(clip_left, clip_top, clip_width, clip_height))
        return false;
    bool vertical = axis->position == Ov_TOP;
    int offset = vertical ? y_offset : x_offset;
    std::int64_t clip_start = vertical ? clip_top : clip_left;
    int clip_size = vertical ? clip_height : clip_width;
    std::int64_t clip_end = clip_size >= INT32_MAX ? INT64_MAX : clip_start + clip_size;

    Ov_Spare_Vector<const Ov_Value*> items;
    Ov_Value_List walk = parts;
    for (walk.Start(); !walk.Past_Last(); walk.Next())
        items->push_back(&walk.Get());
    std::size_t low = 0, high = items->size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        std::int64_t start = 0, end = 0;
        if (!Span_Along(*(*items)[middle], *axis, offset, start, end))
            return false;
        if (end <= clip_start)
            low = middle + 1;
        else
            high = middle;
    }
    for (std::size_t i = low; i < items->size(); ++i) {
        std::int64_t start = 0, end = 0;
        if (Span_Along(*(*items)[i], *axis, offset, start, end) && start >= clip_end)
            break;
        Draw_Part_In_Clip(Ov_Object_In(*(*items)[i]), surface, x_offset, y_offset, masks, mask_surface);
    }
    return true;
}

}  // namespace

void Ov_Draw_Visible_Parts(const Ov_Object& group, Ov_Drawonable* surface, int x_offset, int y_offset, bool masks,
                           Ov_Drawonable* mask_surface)
{
    // The walk holds its own handle on the list: a part that restacks parts while it draws
    // changes the group's list (which is copied first, being shared), not the one walked.
    Ov_Value_List parts = Ov_Quiet_List(group, Ov_GRAPHICAL_PARTS);
    if (Draw_Parts_Along_Clip(group, parts, surface, x_offset, y_offset, masks, mask_surface))
        return;
    for (parts.Start(); !parts.Past_Last(); parts.Next())
        Draw_Part_In_Clip(Ov_Object_In(parts.Get()), surface, x_offset, y_offset, masks, mask_surface);
}

namespace {

// The parts (or their masks) inside the group's box; nothing when the box is empty.
void Draw_Aggregate(const Ov_Object& group, Ov_Drawonable* surface, int x_offset, int y_offset, bool masks)
{
    int left = Ov_Coordinate_Sum(Ov_Quiet_Int(group, Ov_LEFT), x_offset);
    int top = Ov_Coordinate_Sum(Ov_Quiet_Int(group, Ov_TOP), y_offset);
    int width = Ov_Clamped_Coordinate(Ov_Quiet_Int(group, Ov_WIDTH));
    int height = Ov_Clamped_Coordinate(Ov_Quiet_Int(group, Ov_HEIGHT));
    if (width <= 0 || height <= 0)
        return;
    surface->Push_Clip_Rect(left, top, width, height);
    Ov_Draw_Visible_Parts(group, surface, left, top, masks);
    surface->Pop_Clip();
}

}  // namespace

void aggregate_draw(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Aggregate(group, surface, x_offset, y_offset, false);
}

void aggregate_mask(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Aggregate(group, surface, x_offset, y_offset, true);
}

void Ov_Make_Aggregate_Prototype()
{
    Ov_Object proto = Ov_Graphical_Object.Create("Ov_Aggregate");
    proto.Set(Ov_DRAW_METHOD, aggregate_draw_method);
    proto.Set(Ov_MASK_METHOD, aggregate_mask_method);
    proto.Set(Ov_INVALID_METHOD, aggregate_invalid_method);
    proto.Add(Ov_GRAPHICAL_PARTS, Ov_Value_List::New_Empty_List().To_Wrapper());
    proto.Set(Ov_POINT_IN_PART_METHOD, ov_group_point_in_part_method);
    proto.Set(Ov_POINT_IN_LEAF_METHOD, ov_group_point_in_leaf_method);
    proto.Add(Ov_LAYOUT, 0);
    Ov_Add_Layout_Slots(proto);
    Ov_Aggregate = proto;
}
