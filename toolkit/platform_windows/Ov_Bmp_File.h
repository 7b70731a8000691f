#pragma once

// Ov_Bmp_File: the image file object of BMP files, and the kind that holds pictures made by
// drawing (copies, stretched copies, bitmaps made by image values).

#include "platform_windows/Ov_Image_File.h"

class Ov_Bmp_File : public Ov_Image_File {
public:
    // An empty picture.
    Ov_Bmp_File() = default;
    // A picture over `bitmap`, which it owns from now on, of that width and height.
    Ov_Bmp_File(HBITMAP bitmap, int width, int height) : Ov_Image_File(bitmap, width, height) {}
    // A copy of the rectangle (x, y, width, height) of the source's picture (see Ov_Image_File).
    Ov_Bmp_File(Ov_Image_File& source, int x, int y, int width, int height)
        : Ov_Image_File(source, x, y, width, height)
    {
    }
    // A copy of the rectangle stretched to destination_width by destination_height; a
    // negative destination side mirrors that direction.
    Ov_Bmp_File(Ov_Image_File& source, int x, int y, int width, int height, int destination_width,
                int destination_height)
        : Ov_Image_File(source, x, y, width, height, destination_width, destination_height)
    {
    }
    // A picture sharing the other's DIB and bitmaps (to write a GIF's picture as a BMP file).
    static Ov_Bmp_File* Sharing(Ov_Image_File& other) { return new Ov_Bmp_File(other, Share_Tag{}); }

    // Reads a BMP file from the stream: its info header (core, OS/2 2.x, 40, 52, 56, V4 or V5),
    // colour table and rows. A header that Windows would not draw, a picture of more than
    // `max_pixels` pixels, or rows that cannot lie inside the picture's block fail the read;
    // a file shorter than its header says leaves the missing bytes zero.
    int Read_Stream(std::istream& stream, std::int64_t max_pixels) override;
    // Writes the DIB as a BMP file: 1 on success, 0 without a DIB or when writing fails.
    int Write_File(const char* file_name) override;

private:
    Ov_Bmp_File(Ov_Image_File& other, Share_Tag tag) : Ov_Image_File(other, tag) {}
};
