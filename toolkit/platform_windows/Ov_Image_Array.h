#pragma once

// Ov_Image_Array: the drawing value for pictures: a bitmap read from a BMP or GIF file, a
// monochrome bitmap given as bits, a bitmap filled with a style, or one of the 8 x 8
// halftone patterns. A handle to reference-counted data (type name "Ov_Image_Array"); the
// pixels are held by the data's image file object (Ov_Image_File), which the data owns.
// Bitmaps, styles' stipples and cursors hold image values.

#include <windows.h>

#include <memory>

#include "objects/Ov_Handle.h"
#include "objects/Ov_Wrapper_Data.h"
#include "platform_windows/Ov_Image_File.h"

class Ov_Style;

class Ov_Image_Array_Data : public Ov_Wrapper_Data<Ov_Image_Array_Data> {
public:
    static constexpr const char* Type_Name = "Ov_Image_Array";
    static constexpr Ov_ID_Tag Type_Class = Ov_WRAPPER_TYPE;

    // The kinds of image file object.
    static constexpr int Bmp_Kind = 0;
    static constexpr int Gif_Kind = 2;

    // Data without an image (halftone level -1).
    Ov_Image_Array_Data() = default;
    // Data owning `image_file` (null: no image) of that kind and halftone level.
    Ov_Image_Array_Data(int kind, std::unique_ptr<Ov_Image_File> image_file, int halftone_level);
    // A private copy: a BMP-kind picture holding a copy of the other's bitmap, made through
    // a context compatible with the screen, with its hot spot and halftone level.
    Ov_Image_Array_Data(const Ov_Image_Array_Data& other);
    Ov_Image_Array_Data& operator=(const Ov_Image_Array_Data&) = delete;

    // The pixel at (x, y): always 0 here (pixels are read by drawing them).
    virtual int Read_At(int x, int y) const;
    // Changes no pixel here.
    virtual void Write_At(int x, int y, int value);
    virtual void Set_Hot_Spot(int x, int y);                // the point a cursor points with
    virtual void Get_Hot_Spot(int& x, int& y) const;       // that point
    // The picture's width and height; 0, 0 without an image.
    virtual void Get_Size(int& width, int& height) const;
    // Writes the picture as a BMP file (a GIF's picture too): the writer's result; 1, writing
    // nothing, without an image. The second argument is not used.
    virtual int Write_To_File(const char* file_name, int unused);

    // Draws the picture through its image file object (see Ov_Image_File::Draw); nothing
    // without an image.
    void Draw(HDC dc, int source_x, int source_y, int x, int y, int width, int height, bool transparent,
              bool monochrome, bool inverted_mask, DWORD rop);
    // The picture's Windows bitmap for that context; null without an image.
    HBITMAP Get_Bitmap(HDC dc);
    // The picture's palette; null without an image or colour table.
    HPALETTE Get_Palette();
    // The halftone level 0..16, or -1 for a picture that is not a halftone pattern.
    int Get_Halftone_Level() const { return halftone_level; }
    // The kind of image file object: Bmp_Kind or Gif_Kind.
    int Get_Kind() const { return kind; }
    // The image file object, borrowed; null without an image.
    Ov_Image_File* Get_Image_File() const { return image_file.get(); }

private:
    int kind = Bmp_Kind;
    std::unique_ptr<Ov_Image_File> image_file;
    int hot_spot_x = 0;
    int hot_spot_y = 0;
    int halftone_level = -1;
};

class Ov_Image_Array : public Ov_Handle<Ov_Image_Array, Ov_Image_Array_Data> {
public:
    using Ov_Handle::Ov_Handle;
    using Ov_Handle::operator=;

    // No data.
    constexpr Ov_Image_Array() noexcept = default;
    // The picture of a BMP or GIF file, chosen by the text after the name's last '.' without
    // regard to case, read while the wait cursor shows. Data without an image when the name
    // has no '.', another extension, or the file cannot be read.
    explicit Ov_Image_Array(const char* file_name);
    // A bitmap of that size and depth (1 or the screen's) filled with the style's brush, or
    // white for the null style.
    Ov_Image_Array(int width, int height, int bits_per_pixel, const Ov_Style& fill_style);
    // The 8 x 8 halftone pattern of the percentage: level percent x 16 / 100, 16 from 100 on,
    // and the diagonal pattern (level -1) below 0.
    explicit Ov_Image_Array(int percent);
    // A monochrome bitmap of the rows of `bits` (each row a whole number of 16-bit words,
    // the leftmost pixel in the high bit).
    Ov_Image_Array(const void* bits, int width, int height);
    // The source's picture stretched to width x height, its hot spot scaled with it, its
    // halftone level kept; without a picture (or one of no pixels) the copy has none.
    Ov_Image_Array(const Ov_Image_Array_Data& source, int width, int height);

    // The halftone pattern of level -1: a diagonal hatch.
    static Ov_Image_Array Diagonal_Pattern();

    // The data's size; 0, 0 without data.
    void Get_Size(int& width, int& height) const;
    // The data's pixel (0 here); 0 without data.
    int Read_At(int x, int y) const;
    // Makes the data private, then writes the pixel; nothing without data.
    void Write_At(int x, int y, int value);
    // The data's Write_To_File; 0 without data.
    int Write_To_File(const char* file_name, int unused = 0) const;
};

// The image value without data: the empty stipple of the default style.
extern constinit const Ov_Image_Array Ov_Null_Image_Array;
