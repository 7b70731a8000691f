// Input characters and the key map may be used by static initializers of any file, before
// main and in an order the linker chooses: the tables they need are built on first use.

#include <windows.h>

#include <cstdint>

#include "Ov_Test_Support.h"
#include "platform_windows/Ov_Input_Char.h"
#include "platform_windows/Ov_Virtual_Key_Map.h"

namespace {

const Ov_Input_Char start_char_at_start_up("ANY_LEFT_DOWN", true);
const std::uint16_t f5_at_start_up = Ov_Map_Key(VK_F5, false);
const bool stop_at_start_up = Ov_Input_Char(Ov_CODE_F1, true, false, true, 0, 0).Matches(Ov_Stop_Char());

TEST(InputStartUpOrder, CharactersAndKeysWorkDuringStaticInitialization)
{
    EXPECT_EQ(start_char_at_start_up.Code(), Ov_CODE_LEFT);
    EXPECT_EQ(start_char_at_start_up.Click_Count(), Ov_ANY_CLICK_COUNT);
    EXPECT_EQ(f5_at_start_up, 271);
    EXPECT_TRUE(stop_at_start_up);
}

}  // namespace
