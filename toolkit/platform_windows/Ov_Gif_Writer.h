#pragma once

// Ov_Gif_Writer: writes one picture of colour indices as a GIF89a file: the logical screen
// of the picture's size with a global colour table of 4 to 256 entries (the colours given,
// padded with black to a power of two), a graphic control extension when a colour index is
// to be drawn transparent, one image at (0, 0), and its LZW data with a minimum code size
// of at least 2. Nothing else goes into the file (no comment, no time), so one picture
// always gives the same bytes.

#include <windows.h>

#include <cstddef>
#include <iosfwd>
#include <vector>

// A picture for the writer.
struct Ov_Gif_Image {
    int width = 0;
    int height = 0;
    std::vector<BYTE> indices;     // width x height colour indices, rows from the top
    std::vector<COLORREF> colors;  // the colour table: 1 to 256 entries
    int transparent_index = -1;    // the index drawn transparent; -1 for none
};

class Ov_Gif_Writer {
public:
    // Whether the writer can write the picture: width and height 1..65535, one index per
    // pixel, 1 to 256 colours, every index and the transparent one (if any) within them.
    static bool Can_Write(const Ov_Gif_Image& image);
    // The bytes of the GIF file; empty when the picture cannot be written.
    static std::vector<BYTE> File_Bytes(const Ov_Gif_Image& image);
    // Writes the GIF file to the stream: false when the picture cannot be written (nothing
    // is written then) or the stream fails.
    static bool Write_Stream(std::ostream& stream, const Ov_Gif_Image& image);
    // Writes the GIF file, opened for bytes: false when the picture cannot be written (the
    // file is not touched then) or the file cannot be written.
    static bool Write_File(const char* file_name, const Ov_Gif_Image& image);
    // The number of entries of the written table for that many colours: the next power of
    // two, at least 4.
    static int Table_Entries(std::size_t colors);
};
