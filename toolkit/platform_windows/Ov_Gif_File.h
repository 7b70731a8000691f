#pragma once

// Ov_Gif_File: the image file object of GIF files (versions 87a and 89a). It reads the first
// image of a file, with the colour table in force for it and the transparent colour of a
// graphic control extension before it, into a DIB of 1, 4 or 8 bits per pixel. It does not
// write GIF files.

#include "platform_windows/Ov_Image_File.h"

class Ov_Gif_File : public Ov_Image_File {
public:
    Ov_Gif_File() = default;

    // Reads the first image of a GIF file from the stream. Fails for a signature other than
    // "GIF8..", a file that ends or holds another block before an image, an image of no
    // pixels or of more than `max_pixels`, a minimum code size outside 2..8, and data that
    // cannot be decoded. Indices wider than the DIB's bits keep their low bits.
    int Read_Stream(std::istream& stream, std::int64_t max_pixels) override;
    // Writes nothing and reports success: GIF pictures are written as BMP files by the
    // image value that holds them.
    int Write_File(const char*) override { return 1; }
};
