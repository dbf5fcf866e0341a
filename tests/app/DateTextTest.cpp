/*
 * Checks that day, month and year numbers become text such as "March 15, 2024", with out-of-range
 * days and months carried over, and that text without three numbers comes back unchanged. The
 * table runs under several time zones, set for a while by TimeZone, since a date handled as local
 * midnight can slip where clocks change.
 */
#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "app/DateText.h"
#include "support/ScopedEnv.h"

namespace {

// Runs the cases under a time zone with daylight saving, where a date at
// midnight could fall onto the day before.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        m_env.emplace();
        m_env->Set("TZ", zone);
        ::tzset();
    }
    ~TimeZone()
    {
        // The old TZ has to be back before tzset reads it again. A plain member would be restored
        // only after this body, too late for that call, hence the optional.
        m_env.reset();
        ::tzset();
    }

private:
    std::optional<ScopedEnv> m_env;
};

} // namespace

TEST(DateText, DateTextIsWrittenWithTheMonthName)
{
    // April has 30 days, so its 31st becomes May 1; month 13 of 2023 is January 2024, and day 0 of
    // January is the last of December.
    const struct {
        const char* date;
        const char* text;
    } cases[] = {
        {"15 3 2024", "March 15, 2024"},
        {"5 12 2023", "December 05, 2023"},
        {"31 4 2024", "May 01, 2024"},
        {"1 13 2023", "January 01, 2024"},
        {"29 2 2023", "March 01, 2023"},
        {"29 2 2024", "February 29, 2024"},
        {"  7\t1  2000 trailing", "January 07, 2000"},
        {"0 1 2024", "December 31, 2023"},
        // Days on which clocks change at midnight in one of the zones below.
        {"15 10 2023", "October 15, 2023"},
        {"18 2 2024", "February 18, 2024"},
    };
    // In the last zone clocks go from 0:00 to 1:00 on the third Sunday of October, the 15th in
    // 2023, so that day has no midnight.
    for (const char* zone : {"UTC0", "CET-1CEST,M3.5.0/2,M10.5.0/3", "AEST-10AEDT,M10.1.0,M4.1.0/3",
                             "BRT3BRST,M10.3.0/0,M2.3.0/0"}) {
        TimeZone tz(zone);
        for (const auto& c : cases)
            EXPECT_EQ(vxDateAsString(c.date), c.text) << c.date << " in " << zone;
    }
}

TEST(DateText, TextWithoutThreeNumbersIsGivenBack)
{
    const char* texts[] = {"", "15 3", "March 2024", "15 x 2024", "abc"};
    for (const char* text : texts)
        EXPECT_EQ(vxDateAsString(text), text) << text;
}

TEST(DateText, ExtremeNumbersDoNotCrash)
{
    // Only some text is asked for, not a particular date.
    EXPECT_FALSE(vxDateAsString("2147483647 2147483647 2147483647").empty());
    EXPECT_FALSE(vxDateAsString("-2147483648 -2147483648 -2147483648").empty());
    EXPECT_FALSE(vxDateAsString("99999999999999999999 1 2024").empty());
}

TEST(DateText, NumberFormMatchesTheTextForm)
{
    EXPECT_EQ(vxDateAsString(15, 3, 2024), "March 15, 2024");
    EXPECT_EQ(vxDateAsString(31, 4, 2024), "May 01, 2024");
}
