#pragma once

// Ov_Image_File: the picture behind an image value. It keeps a device-independent bitmap
// (DIB: a block holding a BMP file's header, colour table and rows) and makes from it, when
// first drawn, the device bitmap, the palette and the mask; a picture made by drawing has a
// device bitmap only, and its DIB is made from that when asked for. These live in a record
// that image file objects may share, with a count of the objects sharing it.
//
// Two kinds derive from it: Ov_Bmp_File reads and writes BMP files, Ov_Gif_File reads the
// first image of a GIF file. Readers take outside input: whatever the bytes, a read either
// fails (0) or leaves a DIB that every later operation stays inside.

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

class Ov_Dib_Block;
struct Ov_Image_Record;

class Ov_Image_File {
public:
    Ov_Image_File(const Ov_Image_File&) = delete;
    Ov_Image_File& operator=(const Ov_Image_File&) = delete;
    // Lets go of the shared record; the last object sharing it frees the DIB and bitmaps.
    virtual ~Ov_Image_File();

    // Reads the file, opened for bytes, by Read_Stream: 1 on success, 0 on failure (no DIB then).
    virtual int Read_File(const char* file_name);
    // Reads a picture of the kind's format from the stream, refusing one of more than
    // `max_pixels` pixels: 1 on success, 0 on failure (no DIB then).
    virtual int Read_Stream(std::istream& stream, std::int64_t max_pixels) = 0;
    // Writes the picture to the file (BMP form for the BMP kind): 1 on success, 0 on failure.
    virtual int Write_File(const char* file_name) = 0;
    // Writes the DIB as a BMP file to the open stream: 1 on success, 0 without a DIB or when
    // the stream fails.
    int Write_Stream(std::ostream& stream);

    // Draws the rectangle (source_x, source_y, width, height) of the picture at (x, y) of
    // `dc` with the block-transfer operation `rop`; a width or height of 0 means the
    // picture's own. Transparent drawing leaves the destination where the mask is 1 (where
    // it is 0 with `inverted_mask`); monochrome drawing draws the mask instead of the
    // picture, in the context's text and background colours. A picture whose bitmap cannot
    // be made (a bitmap is limited by memory) draws nothing and says so on the error stream,
    // the first time.
    void Draw(HDC dc, int source_x, int source_y, int x, int y, int width, int height, bool transparent,
              bool monochrome, bool inverted_mask, DWORD rop);

    // The device bitmap, made from the DIB for `dc` (the screen's when null) when missing;
    // null when there is neither.
    HBITMAP Get_Bitmap(HDC dc);
    // The monochrome mask: 1 exactly at the transparent colour's pixels, or (without one) at
    // the white pixels; made when missing, null when it cannot be.
    HBITMAP Get_Mask(HDC dc);
    // The palette made from the DIB's colour table when missing; null without a table.
    HPALETTE Get_Palette();
    // The DIB's pixel rows, the DIB made from the device bitmap when missing; null when
    // there is neither. Valid until the picture changes.
    BYTE* Get_Bits();
    // Deletes the device bitmap once the DIB exists (made from it first when missing).
    void Drop_Bitmap();

    // The colours of the DIB's table: the header's used-colour count (never more than the
    // pixels index) when non-zero, else 2, 16 or 256 for 1, 4 or 8 bits per pixel, else 0.
    int Color_Count() const;
    // The header's bit count when non-zero; else 1, 4 or 8 for 2, 16 or 256 colours; else 24.
    int Bits_Per_Pixel() const;
    // The picture's width and height: the DIB header's when there is a DIB, else the ones
    // recorded with the device bitmap; 0, 0 for an empty object.
    void Get_Size(int& width, int& height) const;

    bool Has_Dib() const;                 // whether the picture has a DIB
    bool Has_Transparent_Color() const;   // whether a colour index is drawn transparent
    int Transparent_Index() const;        // that index (meaningful when there is one)
    // The DIB block (header, table, rows) and where its rows start; null without a DIB.
    const BYTE* Dib_Bytes() const;
    std::size_t Dib_Size() const;
    std::size_t Rows_Offset() const;
    // The 14-byte BMP file header of the last file read or written (zeros before any).
    const std::array<BYTE, 14>& File_Header() const { return file_header; }

protected:
    struct Share_Tag {};

    // An empty picture (a new empty record).
    Ov_Image_File();
    // A picture over `bitmap` (owned from now on) of that width and height.
    Ov_Image_File(HBITMAP bitmap, int width, int height);
    // A copy of the rectangle (x, y, width, height) of the source's bitmap in a new bitmap of
    // its depth: negative x and y count as 0, a width or height of 0 as the rest of the
    // picture, and the rectangle is clipped to the picture.
    Ov_Image_File(Ov_Image_File& source, int x, int y, int width, int height);
    // As the copy, stretched to destination_width by destination_height (0: the source
    // rectangle's); a negative destination side mirrors that direction.
    Ov_Image_File(Ov_Image_File& source, int x, int y, int width, int height, int destination_width,
                  int destination_height);
    // Shares the other's record.
    Ov_Image_File(Ov_Image_File& other, Share_Tag);

    // Lets go of the record and starts a new empty one.
    void Release_Record();
    // Makes `dib` the picture's DIB, its rows at `rows_offset` of the block. False (and the
    // block left to the caller) when its header describes no picture or its header, table
    // or uncompressed rows do not lie inside the block.
    bool Take_Dib(Ov_Dib_Block&& dib, std::size_t rows_offset);
    // Draws pixels of colour index `index` transparent.
    void Set_Transparent_Index(int index);

    std::array<BYTE, 14> file_header{};

private:
    bool Make_Dib_From_Bitmap();
    // Writes to the error stream, once for the picture, that it cannot be drawn.
    void Tell_Not_Drawn();
    HBITMAP Make_Bitmap_From_Dib(HDC dc);
    HBITMAP Make_Mask_From_Indices();
    void Copy_From(Ov_Image_File& source, int x, int y, int width, int height, int destination_width,
                   int destination_height, bool stretch);

    Ov_Image_Record* record;
};
