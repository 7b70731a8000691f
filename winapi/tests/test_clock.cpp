/*
 * Tests timeGetTime on a manual clock that moves only when advanced, and on the real one around a
 * short sleep.
 */
#include <windows.h>
#include <winapi_testing.h>

#include <gtest/gtest.h>

#include "Winapi_Test_State.h"

#include <chrono>
#include <thread>

TEST(Clock, ManualClockWrapsAtTwoToThe32)
{
    ov_test::Scoped_Manual_Clock clock(0xFFFFFFF0u);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFF0u);
    Winapi_Advance_Clock(0x20);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, and the low 32 bits are 0x10.
    EXPECT_EQ(timeGetTime(), 0x10u);
}

TEST(Clock, RealClockCountsUpFromProcessStart)
{
    DWORD first = timeGetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    DWORD second = timeGetTime();
    // Unsigned subtraction stays right even across a wrap.
    EXPECT_GE(DWORD(second - first), 15u);
    EXPECT_LT(first, 10u * 60u * 1000u);  // minutes since start, not an epoch
}
