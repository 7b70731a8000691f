// The clipboard's text.

#include "User_Test_Window.h"

#include <cstring>
#include <string>
#include <thread>

using namespace user_test;

namespace {

// Passes text through the clipboard in the CF_TEXT format and checks when the clipboard may be
// used and by whom. Put_Text and Get_Text each open and close it themselves, so the tests call
// them only while it is closed. The last test makes the calls directly, because it needs the
// clipboard closed at first and then held open.
bool Put_Text(const std::string& text)
{
    // The extra byte is the NUL that ends CF_TEXT data; Get_Text relies on it to find the end.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const bool put = SetClipboardData(CF_TEXT, block) == block;
    CloseClipboard();
    return put;
}

// The clipboard's text, or nothing when it holds none.
std::optional<std::string> Get_Text()
{
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE block = GetClipboardData(CF_TEXT)) {
        // The text is copied into the string while the block is locked and the clipboard is still
        // open.
        text = static_cast<const char*>(GlobalLock(block));
        GlobalUnlock(block);
    }
    CloseClipboard();
    return text;
}

}  // namespace

class UserClipboard : public User_Test {};

TEST_F(UserClipboard, TextRoundTripsIncludingDoubleByteCharacters)
{
    const std::string japanese = "abc \x93\xfa\x96\x7b\x8c\xea \xb1\xb2 \x87\x40";  // 日本語, half-width, ①
    ASSERT_TRUE(Put_Text(japanese));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(Get_Text(), japanese);
    EXPECT_EQ(Get_Text(), japanese);  // reading leaves it there
    ASSERT_TRUE(Put_Text("second"));
    EXPECT_EQ(Get_Text(), "second");
}

TEST_F(UserClipboard, AnEmptyClipboardGivesNoText)
{
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_EQ(Get_Text(), std::nullopt);
    Put_Text("gone soon");
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
    CloseClipboard();
}

TEST_F(UserClipboard, OnlyTheThreadThatOpenedItMayUseIt)
{
    HGLOBAL block = GlobalAlloc(GHND, 4);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);  // not open
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Starts as true, so only a refused call in the other thread can make it false.
    bool other_opened = true;
    std::thread other([&] { other_opened = OpenClipboard(nullptr); });
    other.join();
    EXPECT_FALSE(other_opened);
    EXPECT_EQ(SetClipboardData(CF_BITMAP, block), nullptr);  // only text is kept
    EXPECT_TRUE(CloseClipboard());
    // Both SetClipboardData calls were refused, so the block still belongs to the test.
    GlobalFree(block);
}
