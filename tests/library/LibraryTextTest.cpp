/*
 * Checks the text conversions for numbers and colours by feeding them literal text and values,
 * with no files or shared state apart from a temporary locale. The readers take an output argument
 * that must stay untouched on failure, so the tests preload it with a recognisable value. Writing
 * and reading are also joined in a round trip for colour pairs.
 */
#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "library/LibraryText.h"

TEST(LibraryTextNumbers, LeadingIntegers)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Reading skips leading blanks, takes a sign and digits, and ignores what follows. " + 3"
    // fails because a blank separates the sign from the digit. Values one past the int range are
    // refused, not clamped, and 99 is the preloaded value that must survive.
    const Case cases[] = {
        {"42", true, 42},        {"  -7px", true, -7},      {"+3", true, 3},
        {"12abc", true, 12},     {"1.9", true, 1},          {"", false, 99},
        {"abc", false, 99},      {"-", false, 99},          {" + 3", false, 99},
        {"2147483647", true, 2147483647},                   {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 99},                          {"99999999999999999999", false, 99},
    };
    for (const Case& c : cases) {
        int value = 99;
        EXPECT_EQ(VxReadLeadingInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(LibraryTextNumbers, LeadingDecimals)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // An unfinished exponent is left unread, so "3e" gives 3, and a comma ends the number, so
    // "1,5" gives 1. Text for nan, infinity or an overflowing value is refused and keeps the 7.0.
    const Case cases[] = {
        {"1.5", true, 1.5},     {" -0.25mm", true, -0.25}, {".5", true, 0.5},
        {"2e1", true, 20.0},    {"3e", true, 3.0},         {"1,5", true, 1.0},
        {"+4", true, 4.0},      {"", false, 7.0},          {"nan", false, 7.0},
        {"inf", false, 7.0},    {".", false, 7.0},         {"1e999", false, 7.0},
    };
    for (const Case& c : cases) {
        double value = 7.0;
        EXPECT_EQ(VxReadLeadingDouble(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
}

TEST(LibraryTextNumbers, WrittenWithAPoint)
{
    EXPECT_EQ(VxFormatFixed(0.0, 6), "0.000000");
    EXPECT_EQ(VxFormatFixed(1.5, 6), "1.500000");
    EXPECT_EQ(VxFormatFixed(-2.0000004, 6), "-2.000000");
    // 301 digits before the point, the point itself and 2 decimals make 304 characters, so a large
    // value must not be cut short.
    EXPECT_EQ(VxFormatFixed(1e300, 2).length(), 304u);
    EXPECT_EQ(VxFormatShortest(2.5), "2.5");
    EXPECT_EQ(VxFormatShortest(0.1), "0.1");
    EXPECT_EQ(VxFormatShortest(3.0), "3");
    // Formatting and reading must keep the point while a comma locale is in force. The checks are
    // skipped if that locale did not become active.
    CommaLocale comma;
    if (comma.Active()) {
        EXPECT_EQ(VxFormatFixed(1.25, 6), "1.250000");
        EXPECT_EQ(VxFormatShortest(1.25), "1.25");
        double value = 0.0;
        EXPECT_TRUE(VxReadLeadingDouble("1.25", value));
        EXPECT_EQ(value, 1.25);
    }
}

TEST(LibraryTextColours, HtmlTextBothWays)
{
    EXPECT_EQ(VxColourToHtml(wxColour(0xAB, 0x01, 0xFF)), "#AB01FF");
    // Alpha is written as two extra digits only when the colour is not opaque: 0 here adds "00",
    // while the colour above stays at six digits.
    EXPECT_EQ(VxColourToHtml(wxColour(1, 2, 3, 0)), "#01020300");
    EXPECT_EQ(VxColourToHtml(wxColour()), "");

    wxColour colour(1, 2, 3);
    EXPECT_TRUE(VxColourFromText(" #a0b0c0 ", colour));
    EXPECT_EQ(colour, wxColour(0xA0, 0xB0, 0xC0));
    EXPECT_FALSE(VxColourFromText("#zz0000", colour));
    EXPECT_FALSE(VxColourFromText("", colour));
    // Still the colour from the successful read, since neither failed call may change it.
    EXPECT_EQ(colour, wxColour(0xA0, 0xB0, 0xC0));
}

TEST(LibraryTextColours, PairListsRoundTrip)
{
    ArrayOfColour from{wxColour(0, 0, 0), wxColour(0x66, 0x66, 0x66)};
    ArrayOfColour to{wxColour(255, 255, 255), wxColour(0xCC, 0xCC, 0xCC, 0x80)};
    const wxString text = VxFormatColourPairs(from, to);
    EXPECT_EQ(text, "#000000|#FFFFFF|#666666|#CCCCCC80");
    // Starts with one entry to show that parsing replaces the old contents instead of appending to
    // them.
    ArrayOfColour readFrom{wxColour(1, 1, 1)};
    ArrayOfColour readTo;
    VxParseColourPairs(text, readFrom, readTo);
    EXPECT_EQ(readFrom, from);
    EXPECT_EQ(readTo, to);
    EXPECT_EQ(VxFormatColourPairs(ArrayOfColour(), ArrayOfColour()), "");
}
