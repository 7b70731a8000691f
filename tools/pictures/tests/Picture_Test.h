#pragma once

// What the picture tests share: the pictures the program and the toolkit look for, with
// the size each must have; the structure of a GIF file as written; and a window on the
// headless screen that shows one picture at a time as the program shows its icons.

#include <windows.h>
#include <winapi_testing.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "graphics/Ov_Bitmap.h"
#include "graphics/Ov_Graphics_Prototypes.h"
#include "graphics/Ov_Graphics_Slot_Keys.h"
#include "graphics/Ov_Graphics_Styles.h"
#include "graphics/Ov_Main_Loop.h"
#include "graphics/Ov_Screen.h"
#include "graphics/Ov_Window.h"
#include "graphics/Ov_Window_Surface.h"
#include "objects/Ov_Object.h"
#include "platform_windows/Ov_Event_Wait.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_TW_Drawonable.h"

namespace picture_test {

struct Expected_Picture {
    std::string path;  // below the project's root
    int width;
    int height;
};

// Every picture the program (by its bare name, in samples/kelvo/images) and the toolkit
// (its about picture) look up, with its size.
inline const std::vector<Expected_Picture>& Expected_Pictures()
{
    static const std::vector<Expected_Picture> pictures = [] {
        std::vector<Expected_Picture> list;
        auto add = [&list](std::initializer_list<const char*> names, int width, int height) {
            for (const char* name : names)
                list.push_back({std::string("samples/kelvo/images/") + name + ".gif", width, height});
        };
        add({"arrow", "string", "number", "check", "radio", "timer", "card", "deck"}, 16, 16);
        add({"mouseclick", "mousedblclick", "mousedown", "mousedbldown", "mousedrag", "mouseup"}, 20, 20);
        add({"new", "open", "save", "cut", "dup", "copy", "paste", "prop", "font", "window", "revse", "stop",
             "forwd", "pause"},
            20, 20);
        add({"save_g", "cut_g", "dup_g", "copy_g", "paste_g", "prop_g", "font_g", "revse_g", "forwd_g"}, 20, 20);
        add({"selectmode", "mousemode"}, 18, 18);
        add({"clock", "broken"}, 32, 32);
        add({"sm_step", "sm_stop", "right", "left"}, 12, 12);
        add({"open_lid", "close_lid"}, 16, 12);
        add({"empty"}, 100, 150);
        add({"play", "down"}, 9, 9);
        list.push_back({"lib/images/aboutorvane.gif", 640, 320});
        return list;
    }();
    return pictures;
}

inline bool Is_About_Picture(const std::string& path)
{
    return path == "lib/images/aboutorvane.gif";
}

// What a GIF file holds, read from its blocks.
struct Gif_Structure {
    std::string signature;
    int screen_width = 0;
    int screen_height = 0;
    std::vector<COLORREF> table;  // the global colour table
    bool has_transparent = false;
    int transparent_index = -1;
    int images = 0;
    int image_width = 0;
    int image_height = 0;
    int minimum_code_size = 0;
    bool well_formed = false;  // blocks as the format has them, up to the trailer
};

inline Gif_Structure Read_Gif_Structure(const std::vector<std::uint8_t>& bytes)
{
    Gif_Structure gif;
    std::size_t at = 0;
    auto has = [&](std::size_t count) { return at + count <= bytes.size(); };
    auto u16 = [&](std::size_t offset) { return bytes[offset] | bytes[offset + 1] << 8; };
    auto skip_sub_blocks = [&]() {
        while (has(1)) {
            std::size_t size = bytes[at++];
            if (size == 0)
                return true;
            if (!has(size))
                return false;
            at += size;
        }
        return false;
    };
    if (!has(13))
        return gif;
    gif.signature.assign(bytes.begin(), bytes.begin() + 6);
    gif.screen_width = u16(6);
    gif.screen_height = u16(8);
    const int flags = bytes[10];
    at = 13;
    if (flags & 0x80) {
        const std::size_t entries = std::size_t(2) << (flags & 7);
        if (!has(3 * entries))
            return gif;
        for (std::size_t i = 0; i < entries; ++i)
            gif.table.push_back(RGB(bytes[at + 3 * i], bytes[at + 3 * i + 1], bytes[at + 3 * i + 2]));
        at += 3 * entries;
    }
    while (has(1)) {
        const int introducer = bytes[at++];
        if (introducer == ';') {
            gif.well_formed = at == bytes.size();
            return gif;
        }
        if (introducer == '!') {
            if (!has(1))
                return gif;
            const int label = bytes[at++];
            if (label == 0xF9 && has(6) && bytes[at] == 4) {
                gif.has_transparent = bytes[at + 1] & 1;
                gif.transparent_index = gif.has_transparent ? bytes[at + 4] : -1;
            }
            if (!skip_sub_blocks())
                return gif;
        } else if (introducer == ',') {
            if (!has(10))
                return gif;
            ++gif.images;
            gif.image_width = u16(at + 4);
            gif.image_height = u16(at + 6);
            const int image_flags = bytes[at + 8];
            at += 9;
            if (image_flags & 0x80)
                at += 3 * (std::size_t(2) << (image_flags & 7));
            if (!has(1))
                return gif;
            gif.minimum_code_size = bytes[at++];
            if (!skip_sub_blocks())
                return gif;
        } else {
            return gif;
        }
    }
    return gif;
}

// A window of the headless screen filled with Ov_Motif_Gray, as the buttons and panels that
// show the icons are, holding one Ov_Bitmap at (Inset, Inset) with the default line style
// (Ov_Black) and no fill style. The toolkit must be started.
class Picture_Window {
public:
    static constexpr int Inset = 3;

    Picture_Window(int width, int height)
    {
        window = Ov_Window.Create("pictures");
        window.Set(Ov_LEFT, 10).Set(Ov_TOP, 10).Set(Ov_WIDTH, width).Set(Ov_HEIGHT, height);
        window.Set(Ov_FILL_STYLE, Ov_Motif_Gray.To_Wrapper());
        bitmap = Ov_Bitmap.Create("picture");
        bitmap.Set(Ov_LEFT, Inset).Set(Ov_TOP, Inset);
        window.Add_Part(bitmap);
        Ov_Screen.Add_Part(window);
        Settle();
    }
    ~Picture_Window()
    {
        window.Destroy();
        Settle();
    }
    Picture_Window(const Picture_Window&) = delete;
    Picture_Window& operator=(const Picture_Window&) = delete;

    // Shows the image, drawn in one colour (the line style's) when `monochrome`.
    void Show(const Ov_Image_Array& image, bool monochrome = false, const Ov_Style& line_style = Ov_Black)
    {
        bitmap.Set(Ov_IMAGE, image.To_Wrapper());
        bitmap.Set(Ov_DRAW_MONOCHROME, monochrome);
        bitmap.Set(Ov_LINE_STYLE, line_style.To_Wrapper());
        Settle();
    }

    // The colour the window shows at a point of its client area.
    COLORREF At(int x, int y) const
    {
        COLORREF color = CLR_INVALID;
        HWND handle = static_cast<Ov_TW_Drawonable*>(Ov_Window_Surface_Of(window))->Window_Handle();
        Winapi_Display_Pixel(handle, x, y, &color);
        return color;
    }

    const Ov_Object& Window() const { return window; }

private:
    static void Settle()
    {
        for (int round = 0; round < 10; ++round) {
            Ov_Dispatch_Pending_Events();
            Ov_Update_Windows();
        }
    }

    Ov_Object window;
    Ov_Object bitmap;
};

}  // namespace picture_test
