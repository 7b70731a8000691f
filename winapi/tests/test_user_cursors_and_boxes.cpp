// Cursors, message boxes and beeps.

#include "User_Test_Window.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

using namespace user_test;

// Exercises cursors, message boxes and beeps without a user: results are read from return values,
// from captured stderr and from the Winapi_ test calls. A cursor made by the program can be
// destroyed, while a loaded system cursor is shared and outlives DestroyCursor.
class UserCursors : public User_Test {};

TEST_F(UserCursors, CursorsAreMadeFromPlanesAndShownOneAtATime)
{
    EXPECT_EQ(GetSystemMetrics(SM_CXCURSOR), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYCURSOR), 32);
    // One bit per pixel: 32 pixels take 4 bytes a row, for 32 rows. AND bits of 1 with XOR bits of
    // 0 leave the screen as it is.
    std::vector<std::uint8_t> and_plane(4 * 32, 0xFF), xor_plane(4 * 32, 0x00);
    and_plane[0] = 0x00;  // a black corner
    HCURSOR made = CreateCursor(nullptr, 3, 4, 32, 32, and_plane.data(), xor_plane.data());
    ASSERT_NE(made, nullptr);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow, wait);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);  // shared
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
    // Clears the current cursor, so that the next SetCursor has nothing to return.
    SetCursor(nullptr);
    EXPECT_EQ(SetCursor(made), nullptr);
    EXPECT_EQ(SetCursor(wait), made);
    EXPECT_EQ(GetCursor(), wait);
    EXPECT_TRUE(DestroyCursor(wait));  // shared: stays
    EXPECT_EQ(GetCursor(), wait);
    SetCursor(made);
    // Destroying the cursor on show also takes it off the screen.
    EXPECT_TRUE(DestroyCursor(made));
    EXPECT_EQ(GetCursor(), nullptr);
    EXPECT_FALSE(DestroyCursor(made));
    EXPECT_EQ(CreateCursor(nullptr, 0, 0, 0, 32, and_plane.data(), xor_plane.data()), nullptr);
}

TEST_F(UserCursors, MessageBoxesWriteTheirTextAndAnswerWithTheDefaultButton)
{
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "Cannot load", "Start-up", MB_OK | MB_ICONWARNING), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "Save?", "Kelvo", MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    Winapi_Set_Message_Box_Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "\x93\xfa\x96\x7b", nullptr, MB_OKCANCEL), IDCANCEL);
    // The missing caption of the third box becomes "Error", and its CP932 text comes out as UTF-8.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Start-up: Cannot load\nKelvo: Save?\nError: \xE6\x97\xA5\xE6\x9C\xAC\n");
}

TEST_F(UserCursors, BeepsAreCounted)
{
    EXPECT_EQ(Winapi_Beep_Count(), 0);
    MessageBeep(MB_OK);
    MessageBeep(0xFFFFFFFF);
    EXPECT_EQ(Winapi_Beep_Count(), 2);
}
