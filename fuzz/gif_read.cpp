// Fuzz target: GIF file bytes in, the first image read by the GIF reader, then drawn (see
// image_read.h).

#include "image_read.h"
#include "platform_windows/Ov_Gif_File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ov_Gif_File gif;
    Read_And_Draw(gif, data, size);
    return 0;
}
