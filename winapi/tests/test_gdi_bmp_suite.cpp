// The BMP suite of the shared test data, read through CreateDIBitmap.

#include "Bmp_Test_File.h"

#include "gdi/gdi_internal.h"

#include <gtest/gtest.h>

#include <sstream>

using gdi_test::Read_File_Bytes;
using gdi_test::Split_Bmp;

namespace {

// Counts the pixels of the bitmap that differ from the reference by more than `tolerance`
// in some channel.
int Differing_Pixels(HBITMAP bitmap, const ov_test::Rgba_Picture& expected, int tolerance,
                     const std::string& name)
{
    // The bitmap is selected into a context of its own, so the caller must not have it selected
    // elsewhere: a bitmap fits in one memory context at a time.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    int differing = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            // Outside the bitmap GetPixel gives CLR_INVALID, whose channels all read as 255, so a
            // picture that came out too small differs wherever the reference is not close to
            // white.
            COLORREF got = GetPixel(dc, x, y);
            if (!expected.Near(x, y, GetRValue(got), GetGValue(got), GetBValue(got), tolerance))
                ++differing;
        }
    // One failure is reported for the whole picture instead of one for each pixel. The picture is
    // saved here because the bitmap is still selected in dc. ADD_FAILURE does not return, so the
    // cleanup below still runs.
    if (differing)
        ADD_FAILURE() << name << ": " << differing << " pixels differ; decoded picture saved as "
                      << gdi_test::Save_Picture(dc, expected.width, expected.height, name);
    // Letting go of the bitmap here is what allows the caller to delete it afterwards.
    SelectObject(dc, old);
    DeleteDC(dc);
    return differing;
}

}  // namespace

TEST(GdiBmpSuite, EveryGoodFileDecodesToItsReferencePixels)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    auto folder = ov_test::Test_Data_Dir() / "bmp" / "good";
    HDC screen = GetDC(nullptr);
    auto pictures = ov_test::Expected_Bmp_Pictures(folder);
    // An empty list would let the loop pass without checking a single file.
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        auto dib = Split_Bmp(Read_File_Bytes(picture.bmp_file));
        ASSERT_TRUE(dib);
        const ov_test::Rgba_Picture expected = picture.Read_Expected();
        ASSERT_TRUE(expected.Has_Every_Pixel());

        // This call is told the size of both the header block and the rows, so it can refuse a
        // file whose header promises more than is there.
        HBITMAP checked = gdi::Create_Dib_Bitmap_Checked(screen, dib->Info(), dib->Info_Size(),
                                                         dib->Bits(), dib->Bits_Size());
        ASSERT_NE(checked, nullptr);
        BITMAP size{};
        GetObjectA(checked, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, picture.width);
        EXPECT_EQ(size.bmHeight, picture.height);
        // The bitmap is made for the screen, so it has 32 bits whatever the depth of the file.
        EXPECT_EQ(size.bmBitsPixel, 32);
        EXPECT_EQ(Differing_Pixels(checked, expected, picture.tolerance, picture.name), 0);

        // The Windows call itself, given the same header and rows, makes the same picture.
        const auto* info = static_cast<const BITMAPINFO*>(dib->Info());
        // The header goes in twice: first to describe the bitmap to make, then, within info, to
        // describe the rows. No sizes are passed, so the call has to believe the header. It runs
        // after the checked read has accepted the same data.
        HBITMAP plain = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib->Bits(), info,
                                       DIB_RGB_COLORS);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(Differing_Pixels(plain, expected, picture.tolerance, picture.name + "-plain"), 0);
        DeleteObject(checked);
        DeleteObject(plain);
    }
    ReleaseDC(nullptr, screen);
}

// Either outcome passes for a bad file. What the test looks for is a crash or a read outside the
// buffers, which the sanitizers report.
TEST(GdiBmpSuite, EveryBadFileIsRefusedOrDecodedWithinItsBytes)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    const auto files = ov_test::Bmp_Files_In(ov_test::Test_Data_Dir() / "bmp" / "bad");
    HDC screen = GetDC(nullptr);
    std::ostringstream outcome;
    for (const auto& file : files) {
        std::vector<std::uint8_t> bytes = Read_File_Bytes(file);
        auto dib = Split_Bmp(bytes);
        HBITMAP bitmap = nullptr;
        if (dib) {
            // Exact-size copies, so that the sanitizers see any read past the file's bytes.
            std::vector<std::uint8_t> info(dib->block.begin(), dib->block.begin() + std::ptrdiff_t(dib->Info_Size()));
            // The rows run from bits_offset to the end of the block, so any gap between the header
            // block and the rows is in neither copy.
            std::vector<std::uint8_t> bits(dib->block.begin() + std::ptrdiff_t(dib->bits_offset), dib->block.end());
            bitmap = gdi::Create_Dib_Bitmap_Checked(screen, info.data(), info.size(), bits.data(), bits.size());
        }
        outcome << file.filename().string() << (bitmap ? " decoded" : " refused") << "\n";
        DeleteObject(bitmap);
    }
    // This comes after the loop and does not stop the test, so the list of outcomes is still
    // recorded and printed.
    EXPECT_FALSE(files.empty());
    RecordProperty("outcome", outcome.str());
    std::cout << outcome.str();
    ReleaseDC(nullptr, screen);
}
