#pragma once

// Test helper: plays the GDI reference scenes of the shared test data (gdi/NAME.scene, see
// its README) through the stand-in. Each operation word has a handler; the raster core's
// are in Add_Raster_Operations, and other drawing code adds its own words (rect, ellipse,
// ...) with Add_Operation. A scene using a word with no handler is reported as not playable.

#include "Bmp_Test_File.h"

#include <windows.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gdi_test {

class Scene_Player {
public:
    using Words = std::vector<std::string>;
    // Draws one line's operation (words[0] is its name); false for a malformed line.
    using Handler = std::function<bool(Scene_Player&, const Words&)>;

    Scene_Player();
    ~Scene_Player();
    Scene_Player(const Scene_Player&) = delete;
    Scene_Player& operator=(const Scene_Player&) = delete;

    void Add_Operation(const std::string& word, Handler handler);
    // True when every operation of the scene has a handler.
    bool Can_Play(const std::filesystem::path& scene) const;
    // Draws the scene on a fresh canvas; false with `error` set when a line fails.
    bool Play(const std::filesystem::path& scene, std::string& error);

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Makes the canvas: a screen-compatible bitmap in a new memory context.
    void Make_Canvas(int width, int height);
    // Selects a pen or brush made by the scene, deleting the one the scene selected before.
    void Select_Own(HGDIOBJ object);

    // Reading words: a decimal number, a hexadecimal one, or an RGB colour from three words.
    static int Number(const std::string& word);
    static DWORD Hex(const std::string& word);
    static COLORREF Color(const Words& words, std::size_t first);

    // The canvas against an RGBA picture: the count of differing pixels.
    int Differing_Pixels(const Rgba_Picture& expected) const;

private:
    void Free_Canvas();

    std::map<std::string, Handler> handlers_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_bitmap_ = nullptr;
    HGDIOBJ own_pen_ = nullptr;
    HGDIOBJ own_brush_ = nullptr;
    HGDIOBJ first_pen_ = nullptr;
    HGDIOBJ first_brush_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// size, fill, pen, brush, rop2, polyfill, textcolor, bkcolor, bkmode, patblt, clip.
void Add_Raster_Operations(Scene_Player& player);

}  // namespace gdi_test
