// Top-level windows' pixels, visible regions and window contexts.

#include "user/Window_Surface_internal.h"

#include "gdi/gdi_internal.h"
#include "user/Window_internal.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace user {

// [SECTION] Pixels

Window_Surface::Window_Surface(int width, int height)
{
    if (width > 0 && height > 0)
        pixels_ = gdi::Pixel_Buffer::Create(width, height, 32);
}

void Window_Surface::Resize(int width, int height)
{
    if (pixels_ && pixels_->Width() == width && pixels_->Height() == height)
        return;
    std::unique_ptr<gdi::Pixel_Buffer> resized;
    if (width > 0 && height > 0)
        resized = gdi::Pixel_Buffer::Create(width, height, 32);
    if (resized && pixels_) {
        const int columns = std::min(width, pixels_->Width());
        const int rows = std::min(height, pixels_->Height());
        for (int y = 0; y < rows; ++y)
            std::memcpy(resized->Color_Row(y), pixels_->Color_Row(y), sizeof(gdi::Pixel) * std::size_t(columns));
    }
    pixels_ = std::move(resized);
}

// [SECTION] Visible regions

namespace {

RECT Frame_In_Surface(const HWND__& window)
{
    const POINT origin = Frame_Origin_In_Surface(window);
    return RECT{origin.x, origin.y, origin.x + window.window_rect.right - window.window_rect.left,
                origin.y + window.window_rect.bottom - window.window_rect.top};
}

RECT Client_In_Surface(const HWND__& window)
{
    const POINT origin = Client_Origin_In_Surface(window);
    return RECT{origin.x, origin.y, origin.x + window.Client_Width(), origin.y + window.Client_Height()};
}

gdi::Region Without(const gdi::Region& area, const RECT& rect)
{
    return gdi::Region::Combined(area, gdi::Region(rect), RGN_DIFF);
}

}  // namespace

gdi::Region Visible_Region(const HWND__& window, Context_Area area)
{
    if (window.Is_Desktop() || !Is_Showing(window))
        return {};
    gdi::Region visible(area == Context_Area::Client ? Client_In_Surface(window) : Frame_In_Surface(window));
    for (const HWND__* at = &window; !at->Is_Top_Level(); at = at->parent) {
        const HWND__& parent = *at->parent;
        visible = gdi::Region::Combined(visible, gdi::Region(Client_In_Surface(parent)), RGN_AND);
        if (at->style & WS_CLIPSIBLINGS) {
            // The siblings before this one in the parent's list lie above it.
            for (const HWND__* sibling : parent.children) {
                if (sibling == at)
                    break;
                if (sibling->style & WS_VISIBLE)
                    visible = Without(visible, Frame_In_Surface(*sibling));
            }
        }
    }
    if (window.style & WS_CLIPCHILDREN) {
        for (const HWND__* child : window.children) {
            if (child->style & WS_VISIBLE)
                visible = Without(visible, Frame_In_Surface(*child));
        }
    }
    return visible;
}

// [SECTION] Window contexts

namespace {

struct Open_Context_Record {
    HDC handle;
    HWND__* window;  // null once the window is gone
    Context_Area area;
    std::optional<gdi::Region> paint_clip;  // client coordinates
};

std::vector<Open_Context_Record>& Open_Contexts()
{
    static auto* records = new std::vector<Open_Context_Record>;  // kept to the end of the process
    return *records;
}

void Aim(const Open_Context_Record& record)
{
    HDC__* dc = gdi::Find<HDC__>(record.handle);
    if (!dc)
        return;
    if (!record.window) {
        dc->Set_Target(nullptr, POINT{0, 0}, std::nullopt);
        return;
    }
    HWND__& top = Top_Level_Of(*record.window);
    gdi::Pixel_Buffer* pixels = top.surface ? top.surface->Pixels() : nullptr;
    const POINT origin = record.area == Context_Area::Client ? Client_Origin_In_Surface(*record.window)
                                                             : Frame_Origin_In_Surface(*record.window);
    gdi::Region clip = Visible_Region(*record.window, record.area);
    if (record.paint_clip) {
        gdi::Region paint = *record.paint_clip;
        const POINT client = Client_Origin_In_Surface(*record.window);
        paint.Offset(client.x, client.y);
        clip = gdi::Region::Combined(clip, paint, RGN_AND);
    }
    dc->Set_Target(pixels, origin, std::move(clip));
}

}  // namespace

HDC Open_Context(HWND__& window, Context_Area area, const gdi::Region* paint_clip)
{
    HDC handle = gdi::Create_Surface_Dc(nullptr, POINT{0, 0}, std::nullopt);
    gdi::Find<HDC__>(handle)->from_get_dc = true;
    Open_Context_Record record{handle, &window, area, std::nullopt};
    if (paint_clip)
        record.paint_clip = *paint_clip;
    Aim(record);
    Open_Contexts().push_back(std::move(record));
    return handle;
}

bool Close_Context(HDC dc)
{
    auto& records = Open_Contexts();
    auto found = std::find_if(records.begin(), records.end(),
                              [dc](const Open_Context_Record& r) { return r.handle == dc; });
    if (found == records.end())
        return false;
    if (found->window) {
        HWND__& top = Top_Level_Of(*found->window);
        if (top.surface)
            top.surface->drawn = true;
    }
    records.erase(found);
    if (HDC__* context = gdi::Find<HDC__>(dc))
        gdi::Delete_Object(context);
    return true;
}

void Refresh_Contexts(HWND__& window)
{
    auto& records = Open_Contexts();
    if (records.empty())
        return;
    HWND__& top = Top_Level_Of(window);
    // A context deleted with DeleteDC behind the window system's back is forgotten.
    std::erase_if(records, [](const Open_Context_Record& r) { return !gdi::Find<HDC__>(r.handle); });
    for (const Open_Context_Record& record : records) {
        if (record.window && &Top_Level_Of(*record.window) == &top)
            Aim(record);
    }
}

void Detach_Contexts(HWND__& window)
{
    for (Open_Context_Record& record : Open_Contexts()) {
        if (record.window && Is_Within(*record.window, window)) {
            record.window = nullptr;
            Aim(record);
        }
    }
}

}  // namespace user
