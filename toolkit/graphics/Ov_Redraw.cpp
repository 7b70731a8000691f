#include "graphics/Ov_Redraw.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "graphics/Ov_Drawn_Boxes_internal.h"
#include "graphics/Ov_Graphic_Demons.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Prev_State.h"
#include "graphics/Ov_Window_Change.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Coordinate_Range.h"
#include "objects/Ov_Fatal_Error.h"
#include "objects/Ov_Lenient_Reads.h"
#include "objects/Ov_Object_Errors.h"
#include "objects/Ov_Recorded_Demon.h"
#include "objects/Ov_Slot_Data.h"
#include "objects/Ov_Value_List.h"
#include "platform_windows/Ov_Drawonable.h"
#include "platform_windows/Ov_Drawonable_Pointer.h"
#include "platform_windows/Ov_Style.h"

// Values of DOUBLE_BUFFER: through the screen's shared buffer, into the window's own
// off-screen surface; any other value draws straight into the window.
constexpr int Ov_DOUBLE_BUFFER_THROUGH_SCREEN = 1;
constexpr int Ov_DOUBLE_BUFFER_OWN_SURFACE = 2;

Ov_Invalid_Method::Wrapper window_invalid_wrapper(window_invalid, "window_invalid");
const Ov_Invalid_Method window_invalid_method(&window_invalid_wrapper, window_invalid);
Ov_Draw_Method::Wrapper ov_window_draw_wrapper(ov_window_draw, "ov_window_draw");
const Ov_Draw_Method ov_window_draw_method(&ov_window_draw_wrapper, ov_window_draw);

Ov_Demon_Queue& Ov_Graphics_Demon_Queue()
{
    // Made on first use from ROOT's queue, the one every object shares unless given another.
    static Ov_Demon_Queue queue = ROOT.Get_Queue();
    return queue;
}

void Ov_Queue_Graphics_Demon(Ov_Slot_Demon procedure, std::uint16_t bit, Ov_Slot_Data* slot)
{
    Ov_Enqueue_Recorded_Demon(Ov_Graphics_Demon_Queue(), procedure, bit, slot);
}

bool Ov_Graphics_Reads_Settled()
{
    return Ov_Graphics_Demon_Queue().Empty() && Ov_Current_Context == &Ov_Default_Context;
}

void Ov_Draw_Object(const Ov_Object& object, Ov_Drawonable* surface, int x_offset, int y_offset)
{
    Ov_Draw_Method draw = object.Get(Ov_DRAW_METHOD);
    draw(object, surface, x_offset, y_offset);
}

void Ov_Invalidate_Part(const Ov_Object& owner, const Ov_Object& part, int left, int top, int width, int height)
{
    const Ov_Value& value = owner.Get(Ov_INVALID_METHOD, Ov_QUIET_READ);
    if (Ov_Invalid_Method::Holds_Type(value)) {
        Ov_Invalid_Method invalid = value;
        invalid(owner, part, left, top, width, height);
        return;
    }
    std::cerr << "** Orvane_Error: " << "Apparently added a part " << part << " to a non-group-type object "
              << owner << std::endl;
    Ov_Object_Abort(owner, 0);
}

void Ov_Mark_Object_Changed(const Ov_Object& object)
{
    if (!object.Is_Valid() || !object.Is_Instance_Of(Ov_Graphical_Object))
        return;
    Ov_Queue_Graphics_Demon(Ov_Graphic_Restack_Demon, Ov_RESTACK_DEMON_BIT, object.Get_Slot(Ov_VISIBLE).Get_Data());
}

void Ov_Update_Window(const Ov_Object& window)
{
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!record || record->flags == 0)
        return;
    Ov_Unlink_Window_Change(record);
    Ov_Draw_Object(window, nullptr, 0, 0);
}

void window_invalid(Ov_Object window, Ov_Object, int left, int top, int width, int height)
{
    if (!Ov_Quiet_Bool(window, Ov_VISIBLE) || !Ov_Window_Surface_Of(window))
        return;
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!record)
        return;
    // Areas left of or above the client area are cut off there; the surface clips the rest.
    std::int64_t x = left, y = top, w = width, h = height;
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (w <= 0 || h <= 0)
        return;
    Ov_Merge_Window_Area(record, Ov_Clamped_Coordinate(x), Ov_Clamped_Coordinate(y), Ov_Clamped_Coordinate(w),
                         Ov_Clamped_Coordinate(h));
    record->Add_Flags(Ov_REDRAW_AREA);
}

namespace {

// Whether reading the part's ~PREV_STATE~ now would do no more than give the record it held
// at the window's last redraw: no record was made or deleted since, the part is alive, its
// read would run no demons, and the record is the part's own.
bool Record_Unchanged(const Ov_Window_Change* change, const Ov_Drawn_Part& known, const Ov_Object_Data* part)
{
    if (known.part != part || !part || change->drawn_generation != Ov_Prev_State::Generation())
        return false;
    if (part->Is_Destroyed() || (part->Demons_Active() && !part->queue.Empty()))
        return false;
    return !known.record || known.record->Get_Object().Get_Data() == part;
}

// Draws every graphical part of the window whose last reported area meets the area being
// redrawn, which is the target's clip, bottom first. The area is tested here rather than
// asked of the target part by part, and a part whose record cannot have changed since the
// window's last redraw is tested through the record found then: the walk visits every part
// of the window, most of them lie outside the area, and reading each part's ~PREV_STATE~
// again would cost more than all of the drawing. While the window's drawn boxes hold, the
// parts the area meets come from them instead, and the others (which the walk would pass
// over unread) are not visited at all; a draw that changes what the boxes were taken from
// hands the rest of the list back to the walk.
void Draw_Parts(const Ov_Object& window, Ov_Window_Change* change, Ov_Drawonable* target, int left, int top,
                int width, int height)
{
    // A copy of the list: a draw method that restacks parts changes the window's list, not
    // the one walked here.
    Ov_Value_List parts = Ov_Quiet_List(window, Ov_GRAPHICAL_PARTS);
    const Ov_Prev_State::Clip_Box area = Ov_Prev_State::Clip_Box::Of(left, top, width, height);
    std::vector<Ov_Drawn_Part>& known = change->drawn_parts;
    if (change->drawn_generation != Ov_Prev_State::Generation() || Ov_Current_Context != &Ov_Default_Context) {
        known.clear();
        change->drawn_generation = Ov_Prev_State::Generation();
    }
    if (!change->drawn_boxes)
        change->drawn_boxes = std::make_unique<Ov_Drawn_Boxes>(window);
    Ov_Drawn_Boxes& boxes = *change->drawn_boxes;
    std::size_t resume = 0;
    const std::vector<std::uint32_t>* meeting = nullptr;
    if (boxes.Find_Meeting(area, known, meeting)) {
        resume = known.size();
        for (std::uint32_t index : *meeting) {
            Ov_Object item = known[index].record->Get_Object();
            Ov_Draw_Object(item, target, 0, 0);
            if (!boxes.Hold()) {
                resume = index + 1;
                break;
            }
        }
        boxes.Give_Back();
        if (resume == known.size())
            return;
    }
    boxes.Walk_Begins();
    std::size_t index = 0;
    for (parts.Start(); !parts.Past_Last(); parts.Next(), ++index) {
        if (index < resume)
            continue;
        const Ov_Value& value = parts.Get();
        const Ov_Object_Data* part =
            value.Get_Tag() == Ov_OBJECT_TAG ? static_cast<const Ov_Object_Data*>(value.Payload_Wrapper()) : nullptr;
        if (index < known.size() && Record_Unchanged(change, known[index], part)) {
            Ov_Prev_State* record = known[index].record;
            if (!record || !record->Meets(area))
                continue;
        }
        Ov_Object item = Ov_Object_In(value);
        Ov_Prev_State* state = Ov_Prev_State::Of(item);
        if (change->drawn_generation == Ov_Prev_State::Generation() && index <= known.size()) {
            if (index == known.size())
                known.push_back({part, state});
            else
                known[index] = {part, state};
        }
        if (state && state->Meets(area))
            Ov_Draw_Object(item, target, 0, 0);
    }
    if (index < known.size())
        known.resize(index);
    if (resume == 0 && index == known.size())
        boxes.Walk_Ended(known, change->drawn_generation);
}

// The screen the window is placed under; a window outside any screen ends the program.
Ov_Object Screen_Of(const Ov_Object& window)
{
    for (Ov_Object owner = Ov_Quiet_Owner(window);; owner = Ov_Quiet_Owner(owner)) {
        if (!owner.Is_Valid()) {
            std::cerr << "** updating a window not added to a screen?\n";
            Ov_Fatal_Error();
        }
        if (owner.Is_Instance_Of(Ov_Screen))
            return owner;
    }
}

// The screen's shared drawing buffer, made on first use and grown to the surface's size.
Ov_Drawonable* Shared_Buffer(const Ov_Object& window, const Ov_Window_Change* record, Ov_Drawonable* surface)
{
    Ov_Object screen = Screen_Of(window);
    Ov_Style background = Ov_Handle_In<Ov_Style>(window.Get(Ov_FILL_STYLE, Ov_QUIET_READ));
    Ov_Drawonable* buffer = Ov_Surface_In(screen, Ov_OFFSCREEN_DRAWONABLE);
    if (!buffer) {
        Ov_Drawonable* screen_surface = Ov_Window_Surface_Of(screen);
        if (!screen_surface)
            return nullptr;
        buffer = screen_surface->Create_Offscreen(record->width, record->height, background);
        if (!buffer)
            return nullptr;
        screen.Set(Ov_OFFSCREEN_DRAWONABLE, Ov_Drawonable_Pointer(buffer), Ov_SET_MAY_CREATE);
    }
    int buffer_width, buffer_height, surface_width, surface_height;
    buffer->Get_Size(buffer_width, buffer_height);
    surface->Get_Size(surface_width, surface_height);
    // The buffer only ever grows, so one buffer serves every window of the screen.
    if (buffer_width < surface_width || buffer_height < surface_height)
        buffer->Set_Size(std::max(buffer_width, surface_width), std::max(buffer_height, surface_height));
    buffer->Set_Background(background);
    return buffer;
}

void Redraw_Pending_Area(const Ov_Object& window, Ov_Window_Change* record)
{
    Ov_Drawonable* surface = Ov_Window_Surface_Of(window);
    if (record->width != 0 && record->height != 0 && surface) {
        int left = record->left, top = record->top, width = record->width, height = record->height;
        int mode = Ov_Quiet_Int(window, Ov_DOUBLE_BUFFER);
        if (mode == Ov_DOUBLE_BUFFER_THROUGH_SCREEN) {
            Ov_Drawonable* buffer = Shared_Buffer(window, record, surface);
            if (!buffer) {
                record->width = 0;
                record->height = 0;
                return;
            }
            buffer->Set_Clip_Rect(left, top, width, height);
            buffer->Clear_Area(left, top, width, height);
            Draw_Parts(window, record, buffer, left, top, width, height);
            surface->Set_Clip_Rect(left, top, width, height);
            surface->Bitblt(left, top, width, height, buffer, left, top, 0);
            surface->Flush_Output();
        } else {
            Ov_Drawonable* target = surface;
            if (mode == Ov_DOUBLE_BUFFER_OWN_SURFACE)
                target = Ov_Drawonable_Pointer(window.Get(Ov_OFFSCREEN_DRAWONABLE)).Get();
            if (target) {
                target->Set_Clip_Rect(left, top, width, height);
                if (mode != Ov_DOUBLE_BUFFER_OWN_SURFACE)
                    target->Clear_Area(left, top, width, height);
                Draw_Parts(window, record, target, left, top, width, height);
                target->Flush_Output();
            }
        }
    }
    record->width = 0;
    record->height = 0;
}

}  // namespace

void ov_window_draw(Ov_Object window, Ov_Drawonable*, int, int)
{
    Ov_Window_Change* record = Ov_Window_Change::Of(window);
    if (!record)
        return;
    std::int32_t flags = record->flags;
    if (flags & Ov_MAKE_SURFACE) {
        if (!Ov_Make_Window_Surface(window))
            return;
    } else if (flags & Ov_DESTROY_SURFACE) {
        if (Ov_Destroy_Window_Surface(window)) {
            record->flags = 0;
            // A realized window taken out and placed under another owner before this
            // update gets a new surface there.
            if ((flags & Ov_REPARENT_SURFACE) && Ov_Quiet_Owner(window).Is_Valid())
                record->Add_Flags(Ov_MAKE_SURFACE);
        }
        return;
    } else if (flags & Ov_REPARENT_SURFACE) {
        std::cerr << "I didn't think reparenting could happen\n";
        Ov_Fatal_Error();
    } else {
        if (!Ov_Window_Surface_Of(window))
            return;
        Ov_Apply_Window_Properties(window, flags);
    }
    if ((flags & Ov_REDRAW_AREA) && Ov_Quiet_Bool(window, Ov_VISIBLE))
        Redraw_Pending_Area(window, record);
    record->flags = 0;
}
