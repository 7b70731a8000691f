#pragma once

// Ov_Cursor: the value that names a mouse pointer shape (type name "Ov_Cursor"): an image,
// a mask and a hot spot, behind a shared handle. A window object keeps one in a slot and
// its drawing surface shows it over the window. The two planes are monochrome bitmaps at
// the system's cursor size, made when the cursor is; the Windows cursor is made from them
// when first asked for.
//
// The planes have Windows' meaning: mask 0 / image 0 black, 0 / 1 white, 1 / 0 transparent
// (1 / 1 would invert, but the image plane is cleared wherever the mask is set).

#include <windows.h>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"

class Ov_Image_Array;
class Ov_Style;

class Ov_Cursor_Data : public Ov_Wrapper_Data<Ov_Cursor_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Cursor";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // The planes of the image and mask (see Ov_Cursor); without both bitmaps the data has
    // no planes and hot spot 0, 0.
    Ov_Cursor_Data(const Ov_Image_Array& image, const Ov_Image_Array& mask);
    // Copies of both planes and the hot spot; the copy makes its own Windows cursor.
    Ov_Cursor_Data(const Ov_Cursor_Data& other);
    Ov_Cursor_Data& operator=(const Ov_Cursor_Data&) = delete;
    // Deletes the planes and destroys the Windows cursor.
    ~Ov_Cursor_Data() override;

    // A new hot spot; a Windows cursor already made is destroyed and made again when next
    // asked for.
    void Set_Hot_Spot(int x, int y);
    void Get_Hot_Spot(int& x, int& y) const;
    // The size of the mask plane; 0 by 0 without one.
    void Get_Size(int& width, int& height) const;
    // The Windows cursor, made from the planes on the first call; null without planes or
    // when Windows cannot make it (the next call tries again).
    HCURSOR Get_Windows_Cursor(HINSTANCE instance);

    HBITMAP Image_Plane() const { return image_plane; }  // borrowed; null without planes
    HBITMAP Mask_Plane() const { return mask_plane; }    // borrowed; null without planes

private:
    int hot_spot_x = 0;
    int hot_spot_y = 0;
    HBITMAP image_plane = nullptr;
    HBITMAP mask_plane = nullptr;
    HCURSOR windows_cursor = nullptr;
};

class Ov_Cursor : public Ov_Handle<Ov_Cursor, Ov_Cursor_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    constexpr Ov_Cursor() noexcept = default;
    // A cursor of the image where the mask is clear, transparent where the mask is set
    // (white mask pixels, or set bits of a monochrome mask), both stretched to the system's
    // cursor size; the hot spot is the image's. The two colour styles are accepted for
    // other platforms and not used: the cursor is black and white.
    Ov_Cursor(const Ov_Image_Array& image, const Ov_Image_Array& mask, const Ov_Style& foreground,
              const Ov_Style& background);

    // Changes the shared data's hot spot (every holder sees it); nothing without data.
    void Set_Hot_Spot(int x, int y);
    // The hot spot; 0, 0 without data.
    void Get_Hot_Spot(int& x, int& y) const;
    // The size of the mask plane; 0 by 0 without data or planes.
    void Get_Size(int& width, int& height) const;
    // The Windows cursor (see Ov_Cursor_Data); null without data.
    HCURSOR Get_Windows_Cursor(HINSTANCE instance) const;
};

// The empty cursor every screen starts with: the window class's cursor shows.
extern constinit const Ov_Cursor Ov_Default_Cursor;
