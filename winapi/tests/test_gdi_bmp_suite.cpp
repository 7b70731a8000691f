// The BMP suite of the shared test data, read through CreateDIBitmap.

#include "Bmp_Test_File.h"

#include "gdi/gdi_internal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using gdi_test::Read_File;
using gdi_test::Split_Bmp;

namespace {

struct Expected_Picture {
    std::string name;
    int width, height;
};

std::vector<Expected_Picture> Expected_Pictures(const std::filesystem::path& folder)
{
    std::ifstream in(folder / "EXPECTED");
    std::vector<Expected_Picture> pictures;
    Expected_Picture p;
    while (in >> p.name >> p.width >> p.height)
        pictures.push_back(p);
    return pictures;
}

// Counts the pixels of the bitmap that differ from the reference by more than `tolerance`
// in some channel.
int Differing_Pixels(HBITMAP bitmap, const gdi_test::Rgba_Picture& expected, int tolerance,
                     const std::string& name)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    int differing = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            COLORREF got = GetPixel(dc, x, y), want = expected.At(x, y);
            if (std::abs(GetRValue(got) - GetRValue(want)) > tolerance ||
                std::abs(GetGValue(got) - GetGValue(want)) > tolerance ||
                std::abs(GetBValue(got) - GetBValue(want)) > tolerance)
                ++differing;
        }
    if (differing)
        ADD_FAILURE() << name << ": " << differing << " pixels differ; decoded picture saved as "
                      << gdi_test::Save_Picture(dc, expected.width, expected.height, name);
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
    auto pictures = Expected_Pictures(folder);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        auto dib = Split_Bmp(Read_File(folder / (picture.name + ".bmp")));
        ASSERT_TRUE(dib);
        gdi_test::Rgba_Picture expected{picture.width, picture.height,
                                        Read_File(folder / (picture.name + ".rgba"))};
        ASSERT_EQ(expected.rgba.size(), std::size_t(picture.width * picture.height * 4));

        HBITMAP checked = gdi::Create_Dib_Bitmap_Checked(screen, dib->Info(), dib->Info_Size(),
                                                         dib->Bits(), dib->Bits_Size());
        ASSERT_NE(checked, nullptr);
        BITMAP size{};
        GetObjectA(checked, sizeof size, &size);
        EXPECT_EQ(size.bmWidth, picture.width);
        EXPECT_EQ(size.bmHeight, picture.height);
        EXPECT_EQ(size.bmBitsPixel, 32);
        // 16-bit channels widen to 8 bits in more than one accepted way.
        int tolerance = picture.name.rfind("rgb16", 0) == 0 ? 8 : 0;
        EXPECT_EQ(Differing_Pixels(checked, expected, tolerance, picture.name), 0);

        // The Windows call itself, given the same header and rows, makes the same picture.
        const auto* info = static_cast<const BITMAPINFO*>(dib->Info());
        HBITMAP plain = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, dib->Bits(), info,
                                       DIB_RGB_COLORS);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(Differing_Pixels(plain, expected, tolerance, picture.name + "-plain"), 0);
        DeleteObject(checked);
        DeleteObject(plain);
    }
    ReleaseDC(nullptr, screen);
}

TEST(GdiBmpSuite, EveryBadFileIsRefusedOrDecodedWithinItsBytes)
{
    OV_SKIP_WITHOUT_TEST_DATA("bmp");
    auto folder = ov_test::Test_Data_Dir() / "bmp" / "bad";
    HDC screen = GetDC(nullptr);
    std::ostringstream outcome;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".bmp")
            continue;
        ++files;
        std::vector<std::uint8_t> bytes = Read_File(entry.path());
        auto dib = Split_Bmp(bytes);
        HBITMAP bitmap = nullptr;
        if (dib) {
            // Exact-size copies, so that the sanitizers see any read past the file's bytes.
            std::vector<std::uint8_t> info(dib->block.begin(), dib->block.begin() + std::ptrdiff_t(dib->Info_Size()));
            std::vector<std::uint8_t> bits(dib->block.begin() + std::ptrdiff_t(dib->bits_offset), dib->block.end());
            bitmap = gdi::Create_Dib_Bitmap_Checked(screen, info.data(), info.size(), bits.data(), bits.size());
        }
        outcome << entry.path().filename().string() << (bitmap ? " decoded" : " refused") << "\n";
        DeleteObject(bitmap);
    }
    EXPECT_GT(files, 0);
    RecordProperty("outcome", outcome.str());
    std::cout << outcome.str();
    ReleaseDC(nullptr, screen);
}
