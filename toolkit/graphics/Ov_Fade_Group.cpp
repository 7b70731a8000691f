#include "graphics/Ov_Fade_Group.h"

#include <algorithm>
#include <vector>

#include "graphics/Ov_Aggregate.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphical_Object.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Measuring.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Style.h"

// Draw functions of the copies through the mask (see Ov_Drawonable.h): 3 ors the faded
// drawing in, 6 clears the target where the faded mask is set.
constexpr int Ov_DRAW_OR = 3;
constexpr int Ov_DRAW_AND_NOT = 6;
// A fade of this many percent or more hides the group.
constexpr int Ov_FADE_HIDDEN = 99;

Ov_Draw_Method::Wrapper fade_group_draw_wrapper(fade_group_draw, "fade_group_draw");
const Ov_Draw_Method fade_group_draw_method(&fade_group_draw_wrapper, fade_group_draw);
Ov_Draw_Method::Wrapper fade_group_mask_wrapper(fade_group_mask, "fade_group_mask");
const Ov_Draw_Method fade_group_mask_method(&fade_group_mask_wrapper, fade_group_mask);

namespace {

int ov_fade_depth(Ov_Object& self)
{
    for (Ov_Object owner = self.Get_Owner(); owner.Is_Valid(); owner = owner.Get_Owner())
        if (owner.Is_Instance_Of(Ov_Fade_Group))
            return int(owner.Get(Ov_FADE_DEPTH)) + 1;
    return 0;
}

// The stipple that fades by `percent` (1..98): a halftone of that percentage in the colour
// of cleared mask bits. The 100 styles are made together on first use and kept to the end.
const Ov_Style& Fade_Style(int percent)
{
    static const std::vector<Ov_Style>* styles = [] {
        auto* made = new std::vector<Ov_Style>;
        for (int p = 0; p < 100; ++p)
            made->push_back(Ov_Style::Halftone_Stippled_Black(p, 2).Copy_With_Color_Of(Ov_Off_Bits));
        return made;
    }();
    return (*styles)[std::clamp(percent, 0, 99)];
}

Ov_Drawonable* Surface_In_Value(const Ov_Value& value)
{
    return Ov_Drawonable_Pointer::Holds_Type(value) ? Ov_Drawonable_Pointer(value).Get() : nullptr;
}

// The surface at the index of a list of surfaces, null past its end or at an empty entry.
Ov_Drawonable* Surface_At(const Ov_Value& value, int index)
{
    Ov_Value_List list = value;
    return index < list.Length() ? Surface_In_Value(list.Get_Nth(index)) : nullptr;
}

// The buffer slot as a list of surfaces reaching the index, with `surface` at the index.
// A single surface the slot holds becomes the list's first entry; the list is new, so the
// slot's value changes.
void Store_In_List(Ov_Object& screen, Ov_Slot_Key key, int index, Ov_Drawonable* surface)
{
    const Ov_Value& value = Ov_Quiet_Value(screen, key);
    Ov_Value_List list = Ov_List_In(value).Copy();
    if (Surface_In_Value(value))
        list.Add(value);
    while (list.Length() <= index)
        list.Add(Ov_Drawonable_Pointer(nullptr));
    list.Move_Nth(index);
    list.Set(Ov_Drawonable_Pointer(surface));
    screen.Set(key, list.To_Wrapper(), Ov_SET_MAY_CREATE);
}

// A rectangle of the surface.
struct Area {
    int left, top, width, height;
};

// Draws the parts (or their masks) into the buffer at the group's place (left, top), within
// the area: clears the mask buffer there when there is one and masks the parts into it,
// and stipples both.
void Draw_Faded_Parts(const Ov_Object& group, Ov_Drawonable* buffer, Ov_Drawonable* mask_buffer, int left, int top,
                      Area area, int percent, bool masks)
{
    buffer->Push_Clip_Rect(area.left, area.top, area.width, area.height);
    buffer->Clear_Area(area.left, area.top, area.width, area.height);
    if (mask_buffer)
        mask_buffer->Clear_Area(area.left, area.top, area.width, area.height);
    Ov_Draw_Visible_Parts(group, buffer, left, top, masks, mask_buffer);
    const Ov_Style& fade = Fade_Style(percent);
    buffer->Draw_Rectangle(Ov_Null_Style, fade, area.left, area.top, area.width, area.height, 0);
    if (mask_buffer)
        mask_buffer->Draw_Rectangle(Ov_Null_Style, fade, area.left, area.top, area.width, area.height, 0);
    buffer->Pop_Clip();
}

// The part of the group's box that lies on the surface: the buffers, which grow to reach
// what they draw, need cover no more than that, wherever the group lies. False when none.
bool Area_On_Surface(Ov_Drawonable* surface, int left, int top, int width, int height, Area& area)
{
    int surface_width = 0, surface_height = 0;
    surface->Get_Size(surface_width, surface_height);
    int right = std::min(Ov_Coordinate_Sum(left, width), surface_width);
    int bottom = std::min(Ov_Coordinate_Sum(top, height), surface_height);
    area.left = std::max(left, 0);
    area.top = std::max(top, 0);
    area.width = right - area.left;
    area.height = bottom - area.top;
    return area.width > 0 && area.height > 0;
}

// Grows the buffer to reach (right, bottom); buffers never shrink.
void Grow_To(Ov_Drawonable* buffer, int right, int bottom)
{
    int width = 0, height = 0;
    buffer->Get_Size(width, height);
    if (width < right || height < bottom)
        buffer->Set_Size(std::max(width, right), std::max(height, bottom));
}

void Draw_Fade_Group(const Ov_Object& group, Ov_Drawonable* surface, int x_offset, int y_offset, bool masks)
{
    int left = Ov_Coordinate_Sum(Ov_Quiet_Int(group, Ov_LEFT), x_offset);
    int top = Ov_Coordinate_Sum(Ov_Quiet_Int(group, Ov_TOP), y_offset);
    int width = Ov_Clamped_Coordinate(Ov_Quiet_Int(group, Ov_WIDTH));
    int height = Ov_Clamped_Coordinate(Ov_Quiet_Int(group, Ov_HEIGHT));
    int percent = Ov_Quiet_Int(group, Ov_VALUE);
    if (width <= 0 || height <= 0 || percent >= Ov_FADE_HIDDEN)
        return;
    if (percent <= 0) {
        surface->Push_Clip_Rect(left, top, width, height);
        Ov_Draw_Visible_Parts(group, surface, left, top, masks);
        surface->Pop_Clip();
        return;
    }
    Area area;
    if (!Area_On_Surface(surface, left, top, width, height, area))
        return;
    Ov_Drawonable* buffer = nullptr;
    Ov_Drawonable* mask_buffer = nullptr;
    if (!Ov_Fade_Buffers(Ov_Get_Screen_Of(group), Ov_Quiet_Int(group, Ov_FADE_DEPTH), buffer, mask_buffer))
        return;
    Grow_To(buffer, area.left + area.width, area.top + area.height);
    if (masks) {
        // The mask of a faded group is its parts' masks, faded: one buffer is enough.
        Draw_Faded_Parts(group, buffer, nullptr, left, top, area, percent, true);
    } else {
        Grow_To(mask_buffer, area.left + area.width, area.top + area.height);
        Draw_Faded_Parts(group, buffer, mask_buffer, left, top, area, percent, false);
    }
    surface->Push_Clip_Rect(area.left, area.top, area.width, area.height);
    if (!masks)
        surface->Bitblt(area.left, area.top, area.width, area.height, mask_buffer, area.left, area.top,
                        Ov_DRAW_AND_NOT);
    surface->Bitblt(area.left, area.top, area.width, area.height, buffer, area.left, area.top, Ov_DRAW_OR);
    surface->Pop_Clip();
}

}  // namespace

Ov_Formula ov_fade_depth_formula(ov_fade_depth, "ov_fade_depth");

bool Ov_Fade_Buffers(const Ov_Object& screen, int depth, Ov_Drawonable*& draw_buffer, Ov_Drawonable*& mask_buffer)
{
    Ov_Object holder = screen;
    const Ov_Value& draws = Ov_Quiet_Value(holder, Ov_DRAW_BUFFER);
    const Ov_Value& masks = Ov_Quiet_Value(holder, Ov_MASK_BUFFER);
    bool lists = draws.Get_Tag() == Ov_VALUE_LIST_TAG;
    if (lists) {
        draw_buffer = Surface_At(draws, depth);
        mask_buffer = masks.Get_Tag() == Ov_VALUE_LIST_TAG ? Surface_At(masks, depth) : nullptr;
    } else {
        draw_buffer = depth == 0 ? Surface_In_Value(draws) : nullptr;
        mask_buffer = depth == 0 ? Surface_In_Value(masks) : nullptr;
    }
    if (draw_buffer && mask_buffer)
        return true;
    Ov_Drawonable* screen_surface = Ov_Window_Surface_Of(holder);
    if (!screen_surface)
        return false;
    // Both are made for a new depth; a mask buffer lost on its own (a slot set by hand) is
    // made again beside the draw buffer it belongs to.
    if (!draw_buffer)
        draw_buffer = screen_surface->Create_Offscreen(100, 100, Ov_Off_Bits);
    if (!mask_buffer)
        mask_buffer = screen_surface->Create_Offscreen(100, 100, Ov_Off_Bits);
    if (depth == 0 && !lists) {
        holder.Set(Ov_DRAW_BUFFER, Ov_Drawonable_Pointer(draw_buffer), Ov_SET_MAY_CREATE);
        holder.Set(Ov_MASK_BUFFER, Ov_Drawonable_Pointer(mask_buffer), Ov_SET_MAY_CREATE);
    } else {
        Store_In_List(holder, Ov_DRAW_BUFFER, depth, draw_buffer);
        Store_In_List(holder, Ov_MASK_BUFFER, depth, mask_buffer);
    }
    return true;
}

void fade_group_draw(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Fade_Group(group, surface, x_offset, y_offset, false);
}

void fade_group_mask(Ov_Object group, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Draw_Fade_Group(group, surface, x_offset, y_offset, true);
}

void Ov_Make_Fade_Group_Prototype()
{
    Ov_Object proto = Ov_Group.Create("Ov_Fade_Group");
    proto.Add(Ov_FADE_DEPTH, ov_fade_depth_formula);
    proto.Add(Ov_VALUE, 100).Set_Demon_Bits(Ov_VALUE, Ov_DEMON_BITS_5).Set_Type_Check(Ov_VALUE, Ov_INT_TYPE_CHECK);
    proto.Set(Ov_DRAW_METHOD, fade_group_draw_method);
    proto.Set(Ov_MASK_METHOD, fade_group_mask_method);
    Ov_Fade_Group = proto;
}
