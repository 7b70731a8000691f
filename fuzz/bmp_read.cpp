// Fuzz target: BMP file bytes in, read by the BMP reader, then drawn (see image_read.h).

#include "image_read.h"
#include "platform_windows/Ov_Bmp_File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ov_Bmp_File bmp;
    Read_And_Draw(bmp, data, size);
    return 0;
}
