/*
 * Checks how a cursor is built from an image and a mask, and how long its Windows handle lives.
 * Small monochrome pictures are drawn from a predicate and combined into a cursor, whose two
 * planes are then copied out and compared bit by bit. The later tests follow the handle: it is
 * made on first request, shared by copies, replaced after a change of hot spot and destroyed with
 * the last owner. They use DestroyCursor as a probe, as it fails for a handle that is already
 * gone. The rest covers cursors with a missing picture, empty cursors and a value of the wrong
 * type.
 */
#include <windows.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "Ov_Test_Support.h"
#include "platform_windows/Ov_Cursor.h"
#include "platform_windows/Ov_Image_Array.h"
#include "platform_windows/Ov_Style.h"

namespace {

// The planes are expected at this size in both directions. The stretching test asserts that the
// system's cursor width agrees with it.
constexpr int cursor_size = 32;

// A monochrome picture of side x side pixels whose bit (x, y) is set where `set` says.
template <typename Predicate>
Ov_Image_Array Picture(int side, Predicate set)
{
    // Rows are padded to whole 16-bit words: a side of 16 takes 2 bytes, 17 or 32 take 4.
    int row_bytes = (side + 15) / 16 * 2;
    std::vector<std::uint8_t> bits(std::size_t(row_bytes * side));
    // The leftmost pixel is the highest bit of its byte, so x = 10 sets 0x20 in the second byte of
    // its row.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (set(x, y))
                bits[std::size_t(y * row_bytes + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
    return Ov_Image_Array(bits.data(), side, side);
}

// Bit (x, y) of a monochrome plane.
class Plane {
public:
    // Copies the bits out, so a Plane stays usable after its bitmap is gone. The bitmap must be a
    // real one: for null the header stays zero, the copy is empty and no bit may be asked for.
    explicit Plane(HBITMAP bitmap)
    {
        BITMAP header{};
        GetObjectA(bitmap, sizeof header, &header);
        width = header.bmWidth;
        height = header.bmHeight;
        row_bytes = header.bmWidthBytes;
        bits.resize(std::size_t(row_bytes * height));
        GetBitmapBits(bitmap, LONG(bits.size()), bits.data());
    }
    // Steps by the bitmap's own row length, which includes padding, and checks no range.
    bool operator()(int x, int y) const { return bits[std::size_t(y * row_bytes + x / 8)] & (0x80 >> (x % 8)); }
    // The height needs no comparison of its own, since with equal widths a different height gives
    // a different number of bytes.
    bool operator==(const Plane& other) const { return width == other.width && bits == other.bits; }

    int width = 0;
    int height = 0;

private:
    int row_bytes = 0;
    std::vector<std::uint8_t> bits;
};

// Left half of the picture white, top half of the mask set.
Ov_Cursor Half_And_Half()
{
    Ov_Image_Array image = Picture(cursor_size, [](int x, int) { return x < 16; });
    Ov_Image_Array mask = Picture(cursor_size, [](int, int y) { return y < 16; });
    // The hot spot is set on the image before the cursor is made, because the cursor takes it from
    // there. Its two numbers differ, so swapped coordinates would show.
    image.Get_Data()->Set_Hot_Spot(5, 7);
    return Ov_Cursor(image, mask, Ov_Style(), Ov_Style());
}

TEST(Cursor, PixelsSetInTheMaskAreTransparentAndTheOthersShowTheImage)
{
    Ov_Cursor cursor = Half_And_Half();
    Plane and_plane(cursor.Get_Data()->Mask_Plane());
    Plane xor_plane(cursor.Get_Data()->Image_Plane());
    // Fatal, since the loops below index both planes up to this size.
    ASSERT_EQ(and_plane.width, cursor_size);
    ASSERT_EQ(xor_plane.height, cursor_size);
    for (int y = 0; y < cursor_size; ++y)
        for (int x = 0; x < cursor_size; ++x) {
            // The two halves cross, giving all four combinations. At (3, 4) the image is white but
            // masked, so its image bit must be cleared; at (3, 20) it is unmasked and stays set.
            bool masked = y < 16;
            bool white = x < 16;
            ASSERT_EQ(and_plane(x, y), masked) << x << ", " << y;
            // Transparent (1/0) under the mask, white (0/1) or black (0/0) elsewhere;
            // never inverted (1/1).
            ASSERT_EQ(xor_plane(x, y), !masked && white) << x << ", " << y;
        }
}

TEST(Cursor, HotSpotComesFromTheImageAndSizeFromTheMaskPlane)
{
    Ov_Cursor cursor = Half_And_Half();
    int x = 0, y = 0;
    cursor.Get_Hot_Spot(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    cursor.Get_Size(x, y);
    EXPECT_EQ(x, cursor_size);
    EXPECT_EQ(y, cursor_size);
}

TEST(Cursor, SmallerPicturesAreStretchedToTheSystemCursorSize)
{
    ASSERT_EQ(GetSystemMetrics(SM_CXCURSOR), cursor_size);
    // A single dot, so that a shift or a wrong scale shows: doubled, (3, 5) has to cover columns 6
    // and 7 of rows 10 and 11 and nothing else.
    Ov_Image_Array image = Picture(16, [](int x, int y) { return x == 3 && y == 5; });
    // An empty mask leaves the whole image visible; a set mask bit would clear the dot.
    Ov_Image_Array mask = Picture(16, [](int, int) { return false; });
    Ov_Cursor cursor(image, mask, Ov_Style(), Ov_Style());
    Plane xor_plane(cursor.Get_Data()->Image_Plane());
    ASSERT_EQ(xor_plane.width, cursor_size);
    for (int y = 0; y < cursor_size; ++y)
        for (int x = 0; x < cursor_size; ++x)
            ASSERT_EQ(xor_plane(x, y), x / 2 == 3 && y / 2 == 5) << x << ", " << y;
}

TEST(Cursor, ColourPicturesTurnWhiteIntoSetBits)
{
    Ov_Image_Array white(cursor_size, cursor_size, 32, Ov_Style("white"));
    Ov_Image_Array black(cursor_size, cursor_size, 32, Ov_Style("black"));
    // As a mask, black gives clear bits and shows the image, while white gives set bits and hides
    // it. The pictures are of one colour, so one pixel stands for the whole plane.
    Ov_Cursor white_on_clear(white, black, Ov_Style(), Ov_Style());
    Ov_Cursor all_masked(black, white, Ov_Style(), Ov_Style());
    EXPECT_TRUE(Plane(white_on_clear.Get_Data()->Image_Plane())(9, 9));
    EXPECT_FALSE(Plane(white_on_clear.Get_Data()->Mask_Plane())(9, 9));
    EXPECT_TRUE(Plane(all_masked.Get_Data()->Mask_Plane())(9, 9));
    EXPECT_FALSE(Plane(all_masked.Get_Data()->Image_Plane())(9, 9));
}

TEST(Cursor, PictureWithoutABitmapMakesNoWindowsCursor)
{
    Ov_Image_Array mask = Picture(cursor_size, [](int, int) { return true; });
    // Three ways to have no bitmap: an empty image, a file name that cannot be found and a name
    // ending in .jpg.
    for (const Ov_Image_Array& missing : {Ov_Image_Array(), Ov_Image_Array("no such picture.bmp"),
                                          Ov_Image_Array("picture.jpg")}) {
        Ov_Cursor cursor(missing, mask, Ov_Style(), Ov_Style());
        // The pictures change places here, so a missing mask is covered as well as a missing
        // image.
        Ov_Cursor unmasked(mask, missing, Ov_Style(), Ov_Style());
        // The cursor still has its data object, so being valid does not promise a Windows cursor.
        ASSERT_TRUE(cursor.Is_Valid());
        EXPECT_EQ(cursor.Get_Windows_Cursor(nullptr), nullptr);
        EXPECT_EQ(unmasked.Get_Windows_Cursor(nullptr), nullptr);
        EXPECT_EQ(cursor.Get_Data()->Mask_Plane(), nullptr);
        // Starting from -1 shows that Get_Size really writes zeros.
        int width = -1, height = -1;
        cursor.Get_Size(width, height);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
        cursor.Get_Hot_Spot(width, height);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, 0);
    }
}

TEST(Cursor, WindowsCursorIsMadeOnceAndDestroyedWithTheLastHandle)
{
    // Declared outside the block, so the handle's value is still known once both cursors have
    // gone.
    HCURSOR made;
    {
        Ov_Cursor cursor = Half_And_Half();
        made = cursor.Get_Windows_Cursor(nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(cursor.Get_Windows_Cursor(nullptr), made);
        // The copy shares the data, so it must answer with the same handle and not make a second
        // one.
        Ov_Cursor shared = cursor;
        EXPECT_EQ(shared.Get_Windows_Cursor(nullptr), made);
    }
    EXPECT_FALSE(DestroyCursor(made)) << "the cursor should be gone already";
}

TEST(Cursor, NewHotSpotMakesTheWindowsCursorAgain)
{
    Ov_Cursor cursor = Half_And_Half();
    HCURSOR before = cursor.Get_Windows_Cursor(nullptr);
    cursor.Set_Hot_Spot(5, 7);  // unchanged: the cursor stays
    EXPECT_EQ(cursor.Get_Windows_Cursor(nullptr), before);
    cursor.Set_Hot_Spot(1, 2);
    EXPECT_FALSE(DestroyCursor(before)) << "the old cursor should be gone";
    // Only checked for not being null, as Windows may give a new cursor the value of a destroyed
    // one.
    EXPECT_NE(cursor.Get_Windows_Cursor(nullptr), nullptr);
    int x = 0, y = 0;
    cursor.Get_Hot_Spot(x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

TEST(Cursor, UniqueCopyKeepsHotSpotAndPlanesAndMakesItsOwnWindowsCursor)
{
    Ov_Cursor cursor = Half_And_Half();
    HCURSOR original = cursor.Get_Windows_Cursor(nullptr);
    Ov_Cursor other = cursor;
    // Unshared_Data gives this handle data of its own when others share it, so the original's
    // count falls from 2 back to 1.
    Ov_Cursor_Data* copy = other.Unshared_Data();
    ASSERT_NE(copy, cursor.Get_Data());
    EXPECT_EQ(cursor.Get_Data()->Reference_Count(), 1);
    int x = 0, y = 0;
    copy->Get_Hot_Spot(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    // Different bitmaps with equal bits: the planes were copied, not shared, and each data object
    // can release its own.
    EXPECT_NE(copy->Image_Plane(), cursor.Get_Data()->Image_Plane());
    EXPECT_TRUE(Plane(copy->Image_Plane()) == Plane(cursor.Get_Data()->Image_Plane()));
    EXPECT_TRUE(Plane(copy->Mask_Plane()) == Plane(cursor.Get_Data()->Mask_Plane()));
    HCURSOR own = copy->Get_Windows_Cursor(nullptr);
    EXPECT_NE(own, nullptr);
    EXPECT_NE(own, original);
    EXPECT_FALSE(*copy == *cursor.Get_Data()) << "distinct cursors are never equal";
}

TEST(Cursor, EmptyCursorsPrintAsNullAndAnswerNothing)
{
    std::ostringstream printed;
    printed << Ov_Default_Cursor;
    EXPECT_EQ(printed.str(), "(Ov_Cursor)NULL");
    EXPECT_EQ(Ov_Default_Cursor.Get_Windows_Cursor(nullptr), nullptr);
    int x = -1, y = -1;
    Ov_Default_Cursor.Get_Size(x, y);
    EXPECT_EQ(x + y, 0);
    Ov_Cursor empty;
    // Without data there is nowhere to keep a hot spot, so (3, 3) is dropped and (0, 0) is read
    // back.
    empty.Set_Hot_Spot(3, 3);
    empty.Get_Hot_Spot(x, y);
    EXPECT_EQ(x + y, 0);
}

TEST(CursorDeathTest, ValueOfAnotherTypeIsFatal)
{
    // The value holds a string and not a cursor, and its text, arrow, ends the expected message.
    EXPECT_OV_FATAL(Ov_Cursor cursor(Ov_Value("arrow")),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Cursor with a non Ov_Cursor wrapper: arrow\n"));
}

}  // namespace
