/*
 * Checks millisecond times held through handles that can share their data, with arithmetic that
 * wraps like a 32-bit tick counter. Plain operators give a new time, while the in-place ones
 * change the data that every sharing handle sees. A handle without data can be printed but stops
 * the program when used in arithmetic. Tests of the current time run on a manual clock; the date
 * test reads the real calendar.
 */
#include <clocale>
#include <ctime>
#include <string>

#include <winapi_testing.h>

#include "Ov_Test_Support.h"
#include "Printed.h"
#include "objects/Ov_Time.h"

namespace {

using ov_test::Printed;

// Tests that set the clock give it back to the real one afterwards.
struct TimeOnManualClock : ::testing::Test {
    // A destructor also runs after a failed assertion, so the manual clock cannot leak into the
    // next test.
    ~TimeOnManualClock() override { Winapi_Use_Real_Clock(); }
};

TEST(Time, DefaultTimeIsZeroAndAnEmptyHandlePrintsNull)
{
    Ov_Time zero;
    EXPECT_TRUE(zero.Is_Valid());
    EXPECT_TRUE(zero.Is_Zero());
    EXPECT_EQ(Printed(zero), "0 milliseconds");
    EXPECT_EQ(Printed(Ov_Time(250)), "250 milliseconds");

    // The time tag with payload 0 passes the type check but brings no data. That differs from a
    // default time, which has data reading 0.
    Ov_Time empty(Ov_Value(0, Ov_Time::Type_Tag()));
    EXPECT_FALSE(empty.Is_Valid());
    EXPECT_EQ(Printed(empty), "(Ov_Time)NULL");
    EXPECT_TRUE(Ov_Zero_Time().Is_Zero());
}

TEST(Time, ArithmeticWrapsModuloTwoToThe32)
{
    // 5 - 7 is -2, which wraps to 4294967296 - 2 = 4294967294.
    EXPECT_EQ((Ov_Time(5) - Ov_Time(7)).Get_Milliseconds(), 4294967294u);
    EXPECT_EQ((Ov_Time(4294967295u) + 2u).Get_Milliseconds(), 1u);
    EXPECT_EQ((Ov_Time(1) - 2u).Get_Milliseconds(), 4294967295u);
    EXPECT_EQ((Ov_Time(4294967290u) + Ov_Time(10)).Get_Milliseconds(), 4u);
    // Ordering is plain unsigned comparison with no allowance for wrapping: 4294967295 counts as
    // later than 1, though a clock reaches 1 just two milliseconds after it.
    EXPECT_TRUE(Ov_Time(4294967295u) > Ov_Time(1));
    EXPECT_TRUE(Ov_Time(3) <= Ov_Time(3));
    EXPECT_FALSE(Ov_Time(3) < Ov_Time(3));
}

TEST(Time, InPlaceChangeIsSeenThroughEverySharingHandle)
{
    Ov_Time first(100);
    Ov_Time second = first;
    Ov_Time sum = first + Ov_Time(5);
    EXPECT_EQ(first.Get_Milliseconds(), 100u);
    EXPECT_EQ(sum.Get_Milliseconds(), 105u);

    // No private copy is made here: 100 + 20 shows through second, and 120 - 30 then shows through
    // first.
    first += 20;
    EXPECT_EQ(second.Get_Milliseconds(), 120u);
    second -= Ov_Time(30);
    EXPECT_EQ(first.Get_Milliseconds(), 90u);

    // Each zero time is its own: changing one leaves the next untouched.
    Ov_Time zero = Ov_Zero_Time();
    zero += 5;
    EXPECT_TRUE(Ov_Zero_Time().Is_Zero());
}

TEST(Time, TimesTravelInValuesAndCompareByMilliseconds)
{
    Ov_Value stored(Ov_Time(42).To_Wrapper());
    EXPECT_TRUE(Ov_Time::Holds_Type(stored));
    EXPECT_EQ(Printed(stored), "42 milliseconds");
    EXPECT_EQ(Ov_Time(stored).Get_Milliseconds(), 42u);
    EXPECT_FALSE(stored != Ov_Value(Ov_Time(42).To_Wrapper()));
    EXPECT_OV_FATAL(Ov_Time wrong(Ov_Value("soon")),
                    ov_test::Fatal_Text_After("** Tried to set a Ov_Time with a non Ov_Time wrapper: soon\n"));
}

TEST(Time, ArithmeticOnAnEmptyHandleStopsTheProgram)
{
    // The zero constant is accepted as an empty handle, so the stop comes from the operator and
    // not from the construction. The second case puts the empty handle on the right of a valid
    // time.
    EXPECT_OV_FATAL(
        {
            Ov_Time empty(Ov_Zero_Constant);
            (void)(empty + 5u);
        },
        ov_test::Fatal_Text("** operator+ called on a NULL Ov_Time."));
    EXPECT_OV_FATAL(
        {
            Ov_Time empty(Ov_Zero_Constant);
            Ov_Time() += empty;
        },
        ov_test::Fatal_Text("** operator+= called on a NULL Ov_Time."));
}

TEST_F(TimeOnManualClock, CurrentReadsTheMillisecondClockAndWrapsWithIt)
{
    // Six milliseconds before the wrap, so start + 10 lands on 4.
    Winapi_Use_Manual_Clock(4294967290u);
    Ov_Time start = Ov_Time::Current();
    EXPECT_EQ(start.Get_Milliseconds(), 4294967290u);
    Ov_Time deadline = start + 10u;
    EXPECT_EQ(deadline.Get_Milliseconds(), 4u);

    Winapi_Advance_Clock(8);
    Ov_Time now = Ov_Time::Current();
    EXPECT_EQ(now.Get_Milliseconds(), 2u);
    // 2 - 4294967290 wraps to 8, so elapsed time stays right across the wrap as long as it is
    // taken by subtraction.
    EXPECT_EQ((now - start).Get_Milliseconds(), 8u);
    EXPECT_TRUE(deadline.Is_Later_Than_Now());
    EXPECT_TRUE(Ov_Time(1).Is_Earlier_Than_Now());
    EXPECT_FALSE(Ov_Time(2).Is_Earlier_Than_Now());
}

std::string C_Locale_Date()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y\n", &local);
    return text;
}

TEST(Time, DateStringIsTheCLocaleFormOfTheLocalTime)
{
    // Day and month names follow this locale, so it is set before the first reading.
    std::setlocale(LC_TIME, "C");
    // Read between two readings of the calendar, so that a second that turns over
    // in between still matches one of them.
    std::string before = C_Locale_Date();
    Ov_String date = Ov_Get_Date_String();
    std::string after = C_Locale_Date();
    EXPECT_THAT(std::string(date), ::testing::AnyOf(before, after));
    // 24 characters of date and the newline at the end.
    EXPECT_EQ(std::string(date).size(), 25u);
}

}  // namespace
