/*
 * Sets input events and reads them back, first field by field and then as the trace line that the
 * same call writes when tracing is on. Stdout is captured around the calls under test, so the
 * compared text belongs to these events alone. The last test sends bytes through the key map and
 * hands the resulting codes to the shared current event.
 */
#include <string>

#include "Ov_Test_Support.h"
#include "objects/Ov_Value.h"
#include "platform_windows/Ov_Input_Event.h"
#include "platform_windows/Ov_Virtual_Key_Map.h"

namespace {

// Switches event tracing on for one test.
struct InputEventTrace : ::testing::Test {
    // The flag is global to the test program, so TearDown has to put it back: the first test
    // expects no output at all and would fail after a traced one.
    void SetUp() override { Ov_Trace_Input_Events = true; }
    void TearDown() override { Ov_Trace_Input_Events = false; }
};

TEST(InputEvent, SetStoresEveryFieldAndWritesNothingWithoutTracing)
{
    Ov_Input_Event event;
    testing::internal::CaptureStdout();
    event.Set(Ov_Input_Char("DOUBLE_LEFT_DOWN", true), -3, 40, 1234, nullptr, Ov_Value(7));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(event.input_char.As_Long_String(), "DOUBLE_LEFT_DOWN");
    EXPECT_EQ(event.x, -3);
    EXPECT_EQ(event.y, 40);
    EXPECT_EQ(event.time, 1234);
    EXPECT_EQ(event.drawonable, nullptr);
    EXPECT_EQ(event.user_id, Ov_Value(7));
}

TEST(InputEvent, TheCurrentEventIsOneRecordForTheLocalUser)
{
    EXPECT_EQ(&Ov_Current_Input_Event(), &Ov_Current_Input_Event());
    EXPECT_EQ(Ov_Current_Input_Event().user_id, Ov_Value(0));
}

TEST_F(InputEventTrace, EachEventWritesOneLine)
{
    Ov_Input_Event event;
    testing::internal::CaptureStdout();
    event.Set(Ov_Input_Char("SHIFT_LEFT_DOWN", true), 3, 4, 99, nullptr, Ov_Value(0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n<><><><><> SHIFT_LEFT_DOWN x=3 y=4 time=99 drawonable=NULL Drawonable (0) user=0\n");
}

TEST_F(InputEventTrace, TypingADoubleByteCharacterIsTracedByItsByteCodes)
{
    // Both bytes of a double-byte character, and a control byte passed on after a lead
    // byte, reach the event as codes that have no name.
    std::string traced;
    // The order counts. 0x61 uses up a lead-byte flag left by an earlier test, 0x82 takes 0xA0 as
    // its second byte, and 0x81 lets 0x01 through, which alone would give no code.
    for (int byte : {0x61, 0x82, 0xA0, 0x81, 0x01}) {
        std::uint16_t code = Ov_Map_Key(byte, true);
        ASSERT_NE(code, Ov_NO_KEY_CODE) << byte;
        testing::internal::CaptureStdout();
        Ov_Current_Input_Event().Set(Ov_Input_Char(code, false, false, false, 0, 0), 0, 0, 0, nullptr, Ov_Value(0));
        traced += testing::internal::GetCapturedStdout();
    }
    EXPECT_THAT(traced, testing::HasSubstr("<><><><><> a x="));
    EXPECT_THAT(traced, testing::HasSubstr("<><><><><> UNNAMED(code=130) x="));
    EXPECT_THAT(traced, testing::HasSubstr("<><><><><> UNNAMED(code=160) x="));
    EXPECT_THAT(traced, testing::HasSubstr("<><><><><> UNNAMED(code=1) x="));
}

}  // namespace
