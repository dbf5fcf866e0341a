/*
 * Checks the rescaling of path data, point lists, transforms and single values. Tables of input,
 * factor and expected text drive one parameterised test per kind of data; they compare the written
 * text exactly, so separators and number format count as much as the values. Separate tests cover
 * very long numbers, a round trip, and a locale with a decimal comma. The last test takes the
 * other way: it reads the output back and compares numbers, for pairs written without a separator
 * between them.
 */
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "CommaLocale.h"

#include "library/SvgNumberFormat.h"
#include "library/SvgNumberRescaling.h"
#include "support/SvgNumberReading.h"

namespace {

// One row for any of the tables here. The text is kept as plain pointers to literals and converted
// to wxString only for the comparison.
struct Case {
    const char* input;
    // Factor applied to lengths. 10 and 0.1 stand for enlarging and bringing back; 1 shows the
    // rewriting of the text alone.
    double scale;
    const char* expected;
};

// GoogleTest finds this by argument type and shows the input and factor in place of the raw bytes
// of the row.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.input << "\" x " << c.scale;
}

// Shared by two tables, one for general tokens and one for arcs.
class PathDataRescaling : public ::testing::TestWithParam<Case> {};

TEST_P(PathDataRescaling, MatchesTokenRules)
{
    const Case& c = GetParam();
    EXPECT_EQ(RescalePathData(c.input, c.scale), wxString(c.expected));
}

// A second point or a sign starts a new number: "M1.5.5-2e1" holds 1.5, .5 and -2e1, which times
// 10 give 15, 5 and -200. A number without digits reads as 0, and an exponent without digits is
// dropped. Output has six significant digits, so 12.345678 times 10 is written 123.457, and commas
// stand only between numbers, not next to a command letter.
INSTANTIATE_TEST_SUITE_P(
    Table, PathDataRescaling,
    ::testing::Values(
        Case{"M10 20 L30,40 Z", 0.1, "M1,2L3,4Z"},
        Case{"M 10 20 L 30 -40 z", 0.5, "M5,10L15,-20z"},
        Case{"", 10, ""},
        Case{"z", 10, "z"},
        Case{"M1.5.5-2e1", 10, "M15,5,-200"},
        Case{"M-", 1, "M0"},
        Case{"M e", 1, "M0"},
        Case{"M1e", 1, "M1"},
        Case{"m10-20l5.5.5", 2, "m20,-40l11,1"},
        Case{"M0 0 h 12.345678", 10, "M0,0h123.457"},
        Case{"M0.00001 0", 1, "M1e-05,0"},
        Case{"M1000000 0", 1, "M1e+06,0"},
        Case{"M\t1\r\n2\v3\f4", 1, "M1,2,3,4"},
        Case{"M1,2 C3,4 5,6 7,8", 1, "M1,2C3,4,5,6,7,8"},
        Case{"M +1 .5", 2, "M2,1"}));

// Arc segments: radii and end point are lengths, the rotation is an angle
// and the two flags must stay 0 or 1.
INSTANTIATE_TEST_SUITE_P(
    Arcs, PathDataRescaling,
    ::testing::Values(
        Case{"A 90 90 0 1 0 10 10", 0.1, "A9,9,0,1,0,1,1"},
        Case{"a5 5 30 1 0 10 10", 10, "a50,50,30,1,0,100,100"},
        Case{"a50,50,30,1,0,100,100", 0.1, "a5,5,30,1,0,10,10"},
        // Flags written without separators are one character each.
        Case{"a5 5 0 011 1", 10, "a50,50,0,0,1,10,10"},
        Case{"a5 5 0 1110 2", 10, "a50,50,0,1,1,100,20"},
        // Further segments of one command repeat the seven arguments.
        Case{"A1 2 45 0 1 3 4 5 6 90 1 1 7 8", 10, "A10,20,45,0,1,30,40,50,60,90,1,1,70,80"},
        Case{"M0 0a1 1 0 0 1 2 2l1 1 A1 1 0 1 0 3 3z", 2, "M0,0a2,2,0,0,1,4,4l2,2A2,2,0,1,0,6,6z"},
        Case{"M0 0 A2 2 -30.50 1 1 4 4", 0.5, "M0,0A1,1,-30.5,1,1,2,2"},
        // A command letter ends the arc: later numbers are coordinates again.
        Case{"a1 1 0 0 1L2 3", 10, "a10,10,0,0,1L20,30"},
        // Flags written at ten times by an earlier enlargement read back as 1
        // when the drawing is brought back down.
        Case{"a50,50,0,10,0,100,100", 0.1, "a5,5,0,1,0,10,10"},
        Case{"a50,50,0,0,10,100,100", 0.1, "a5,5,0,0,1,10,10"},
        // A malformed flag is kept as it stands rather than scaled.
        Case{"A1 1 0 2 1 3 3", 10, "A10,10,0,2,1,30,30"}));

TEST(PathDataRescalingLimits, LongNumberUsesFirst63Characters)
{
    // 63 characters of "1" followed by more digits: only the first 63 count.
    const std::string digits(63, '1');
    // The three nines must be swallowed with the number they belong to: neither counted in its
    // value nor read as a second number. Counting them would raise the exponent from 62 to 65.
    const wxString text = "M" + wxString(digits) + "999 1";
    const wxString expected = "M" + SvgFormatG(std::strtod(digits.c_str(), nullptr)) + ",1";
    EXPECT_EQ(RescalePathData(text, 1), expected);
}

TEST(PathDataRescalingLimits, RoundTripKeepsSixDigits)
{
    // Mixes the spellings that are hard to split: in "0 01.25.75" the rotation 0 is followed by
    // the flags 0 and 1, then by .25 and .75.
    const wxString original = "M12.345678 3 a 2 2 45 1 0 4 4 a.5.5 0 01.25.75";
    const wxString there = RescalePathData(original, 10);
    EXPECT_EQ(there, "M123.457,30a20,20,45,1,0,40,40a5,5,0,0,1,2.5,7.5");
    // The first pass already rounded 123.45678 to 123.457, so the way back gives 12.3457. Rotation
    // and flags are the same after both passes.
    EXPECT_EQ(RescalePathData(there, 0.1), "M12.3457,3a2,2,45,1,0,4,4a0.5,0.5,0,0,1,0.25,0.75");
}

class PointsRescaling : public ::testing::TestWithParam<Case> {};

TEST_P(PointsRescaling, ReadsPairs)
{
    const Case& c = GetParam();
    EXPECT_EQ(RescalePointsData(c.input, c.scale), wxString(c.expected));
}

// Whatever the separators, output is "x,y" pairs with one blank between them. A last number
// without a partner is dropped, so "1,2 3" gives "1,2". Reading stops at the first text that is no
// number: "1,2 x 3,4" keeps one pair, and "a1,2" keeps none.
INSTANTIATE_TEST_SUITE_P(
    Table, PointsRescaling,
    ::testing::Values(
        Case{"10,20 30,40", 0.1, "1,2 3,4"},
        Case{"", 10, ""},
        // Editors write pairs with blanks only, commas only, or mixed.
        Case{"10 20 30 40", 0.1, "1,2 3,4"},
        Case{"10, 20", 1, "10,20"},
        Case{"1,2,3,4", 1, "1,2 3,4"},
        Case{"1,2\n3,4\t5,6", 2, "2,4 6,8 10,12"},
        Case{"1,2 3", 1, "1,2"},
        Case{"a1,2", 1, ""},
        Case{"1,2 x 3,4", 1, "1,2"},
        Case{"-1.5,-2e1 .5,+3", 10, "-15,-200 5,30"},
        Case{"10-20", 1, "10,-20"}));

class TransformRescaling : public ::testing::TestWithParam<Case> {};

TEST_P(TransformRescaling, ScalesLengthsOfEachFunction)
{
    const Case& c = GetParam();
    EXPECT_EQ(RescaleTransformData(c.input, c.scale), wxString(c.expected));
}

// Arguments are treated by position: rotate keeps its angle and scales the centre, so (45 5 5)
// times 10 gives (45 50 50), and matrix keeps its first four values and scales the last two. Names
// are recognised in any case and written in their SVG spelling. Values beyond the sixth of a
// matrix are dropped, and text without parentheses gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformRescaling,
    ::testing::Values(
        Case{"translate(10,20) rotate(45 5 5) skewX(30)", 10,
             "translate(100 200) rotate(45 50 50) skewX(300)"},
        Case{"matrix(1,0,0,1,12.5,-3)", 0.1, "matrix(1 0 0 1 1.25 -0.3)"},
        Case{"", 10, ""},
        Case{"rotate(45)", 10, "rotate(45)"},
        Case{"translate(5)", 10, "translate(50)"},
        Case{"matrix(1 0 0 1)", 10, "matrix(1 0 0 1)"},
        Case{"MATRIX(1 0 0 1 2 3)", 10, "matrix(1 0 0 1 20 30)"},
        Case{"skewY(10)", 1, "skewY(10)"},
        Case{"SKEWX(10)", 1, "skewX(10)"},
        Case{"scale(2)", 10, "scale(20)"},
        Case{"scale(20)", 0.1, "scale(2)"},
        Case{"foo(1 2)", 10, "foo(0 0)"},
        Case{"translate(1 2 3)", 10, "translate(10 20 0)"},
        Case{"no parentheses", 10, ""},
        Case{"translate(1) trailing", 1, "translate(1)"},
        // Commas between functions are ordinary SVG and must not lose items.
        Case{"translate(1),rotate(2)", 1, "translate(1) rotate(2)"},
        Case{"translate(1) , scale(2)", 10, "translate(10) scale(20)"},
        Case{"rotate(45 , 10 , 20)", 10, "rotate(45 100 200)"},
        Case{"  translate( 1  2 )  ", 1, "translate(1 2)"},
        Case{"matrix(1 2 3 4 5 6 7 8)", 1, "matrix(1 2 3 4 5 6)"}));

class StringValueRescaling : public ::testing::TestWithParam<Case> {};

TEST_P(StringValueRescaling, ScalesLeadingNumber)
{
    const Case& c = GetParam();
    EXPECT_EQ(RescaleStringValue(c.input, c.scale), wxString(c.expected));
}

// Only the leading number survives: blanks before it are skipped and a unit is dropped, so "-3px"
// times 2 gives "-6". Empty text, a word and a number too large for a double all give "0".
INSTANTIATE_TEST_SUITE_P(
    Table, StringValueRescaling,
    ::testing::Values(
        Case{"1.5", 10, "15"},
        Case{"0.00001", 1, "1e-05"},
        Case{"-3px", 2, "-6"},
        Case{"12%", 1, "12"},
        Case{"  7", 1, "7"},
        Case{"1.0", 1, "1"},
        Case{"", 1, "0"},
        Case{"none", 10, "0"},
        Case{"1e999", 1, "0"}));

TEST(RescalingLocale, NumbersKeepThePointUnderAnotherLocale)
{
    CommaLocale comma;
    // Without such a locale the checks below would pass without testing anything, so the test
    // reports itself as skipped.
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma available";
    // Under a decimal comma the C library functions stop reading at the point and write 1.5 as
    // "1,5", which path data would take for two numbers.
    EXPECT_EQ(RescalePathData("M1.5 2.25", 1), "M1.5,2.25");
    EXPECT_EQ(RescaleStringValue("2.5", 1), "2.5");
    EXPECT_EQ(RescaleTransformData("translate(1.5 2)", 1), "translate(1.5 2)");
    EXPECT_EQ(RescalePointsData("1.5,2.5", 1), "1.5,2.5");
}

// Numbers written as close together as SVG allows read back, after
// rescaling, as the same numbers times the factor within "%g"'s six digits
// (an arc's rotation and flags are kept as they are).
TEST(RescaledNumbers, ReadBackAsTheSameNumbers)
{
    using namespace svgnumbers;
    // The "@" marks where a touching pair goes: straight after a command letter, as the end point
    // of a curve, as the radii of an arc, and directly behind two flags written without
    // separators.
    const char* const paths[] = {"M@", "M0 0C1 1 2 2 @", "M0 0A@ 0 1 0 5 5", "M0 0a5 5 0 10@", "M0 0a5 5 0 01@"};
    // Replaces the first "@" only. The template must contain one, since replace throws when the
    // position is not found.
    auto with = [](const char* text, const char* pair) {
        std::string s = text;
        s.replace(s.find('@'), 1, pair);
        return s;
    };
    // Rounding to six significant digits is off by at most 5e-6 of the value, the worst case being
    // a number just above a power of ten. The tiny constant keeps the bound above zero when zero
    // is expected.
    auto near = [](double expected, double read) {
        return std::fabs(expected - read) <= 5e-6 * std::fabs(expected) + 1e-300;
    };
    for (const char* pair : kTouchingPairs) {
        for (const double scale : {1.0, 10.0, 0.1}) {
            for (const char* path : paths) {
                const std::string d = with(path, pair);
                const std::string written(RescalePathData(d, scale).utf8_str());
                const auto source = ReadPathData(d);
                const auto read = ReadPathData(written);
                ASSERT_TRUE(source) << d;
                ASSERT_TRUE(read) << d << " written as " << written;
                // Two numbers run together or one split in two would change the count. Stopping
                // here also keeps the indexing of both lists below within bounds.
                ASSERT_EQ(read->size(), source->size()) << d << " written as " << written;
                // Numbers seen since the last arc letter, or -1 outside an arc.
                int arcArgument = -1;
                for (size_t i = 0; i < read->size(); ++i) {
                    const PathItem& s = (*source)[i];
                    if (s.letter) {
                        arcArgument = s.letter == 'A' || s.letter == 'a' ? 0 : -1;
                        continue;
                    }
                    // Of every seven arc arguments, 0 and 1 are the radii and 5 and 6 the end
                    // point; 2, 3 and 4 are the rotation and flags, which stay unscaled. The
                    // remainder covers repeated segments: argument 7 is a first radius again.
                    const bool length = arcArgument < 0 || arcArgument % 7 < 2 || arcArgument % 7 > 4;
                    EXPECT_TRUE(near(s.number * (length ? scale : 1.0), (*read)[i].number))
                        << d << " x " << scale << " written as " << written << ", item " << i;
                    if (arcArgument >= 0)
                        ++arcArgument;
                }
            }
            // The pair follows a complete one, so a number joined to its neighbour or lost would
            // change the count.
            const std::string points = with("1,1 @", pair);
            const auto expected = ReadNumberList(points);
            const auto read = ReadNumberList(std::string(RescalePointsData(points, scale).utf8_str()));
            ASSERT_TRUE(expected && read) << points;
            ASSERT_EQ(read->size(), expected->size()) << points;
            for (size_t i = 0; i < read->size(); ++i)
                EXPECT_TRUE(near((*expected)[i] * scale, (*read)[i])) << points << " x " << scale;

            // Both arguments of translate are lengths, so every number of the pair is expected
            // times the factor.
            const std::string transform = with("translate(@)", pair);
            const std::string written(RescaleTransformData(transform, scale).utf8_str());
            // The text holds a single function, so the first parentheses enclose all the
            // arguments.
            const size_t open = written.find('('), close = written.find(')');
            ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << written;
            const auto moved = ReadNumberList(written.substr(open + 1, close - open - 1));
            const auto given = ReadNumberList(pair);
            ASSERT_TRUE(moved && given) << written;
            ASSERT_EQ(moved->size(), given->size()) << written;
            for (size_t i = 0; i < moved->size(); ++i)
                EXPECT_TRUE(near((*given)[i] * scale, (*moved)[i])) << transform << " x " << scale;
        }
    }
}

} // namespace
