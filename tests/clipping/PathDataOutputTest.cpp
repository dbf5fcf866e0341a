/*
 * Checks the text written for numbers, points and whole paths. Values go through SVGOStringStream,
 * which writes integers in the range of int in full and other finite values with four significant
 * digits, trailing zeros stripped. The same table of numbers is run under the classic locale and
 * under one with a decimal comma, and must give the same text both times. A last test compares
 * many generated values with a plain standard stream set up to follow the same rules.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <random>
#include <sstream>
#include <vector>

#include "clipping/Path.h"
#include "clipping/SVGOStringStream.h"

using Geom::Point;

namespace {

std::string Format(double value)
{
    Inkscape::SVGOStringStream stream;
    stream << value;
    return stream.str();
}

struct NumberCase {
    double value;
    const char* text;
};

// Whether a value is an integer in the range of int decides its form: 2147483647 is written in
// full, while 3e9 is whole but too large and gets an exponent. Negative zero counts as an integer
// and loses its sign.
const NumberCase kNumberCases[] = {
    {0.1, "0.1"},
    {1.0 / 3, "0.3333"},
    {-2.0 / 3, "-0.6667"},
    {123.456, "123.5"},
    {10.5, "10.5"},
    {1234.56, "1235"},
    {2559.6, "2560"},
    {12345.6, "1.235e+04"},
    {0.00001, "1e-05"},
    {0.00012345, "0.0001234"},
    {2.5e9, "2.5e+09"},
    {3e9, "3e+09"},
    {12.0, "12"},
    {-0.0, "0"},
    {0.0001, "0.0001"},
    {-2147483648.0, "-2147483648"},
    {2147483647.0, "2147483647"},
    {-5.0, "-5"},
};

// A decimal comma and digit grouping, as many national locales have.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so 1234.5 reads 1.234,5 with this facet.
    std::string do_grouping() const override { return "\3"; }
};

// Makes the global C++ locale (and the C locale, when an installed one has a
// decimal comma) use a decimal comma; restores the C locale on destruction.
class CommaLocale {
public:
    CommaLocale()
    {
        // setlocale returns null for a locale that is not installed. If none is found the C locale
        // stays as it was, and the C++ locale set below still has the comma.
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr)
                break;
        }
        // The new locale takes ownership of the facet and deletes it with the last reference, so
        // there is no matching delete.
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    ~CommaLocale()
    {
        // Runs even when a failed ASSERT leaves the test early, so later tests do not inherit the
        // comma.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

} // namespace

TEST(PathDataOutput, NumberFormatTable)
{
    for (auto const& c : kNumberCases)
        EXPECT_EQ(Format(c.value), c.text) << c.value;
    // The spelling of NaN is left open; it just must not contain a comma.
    EXPECT_EQ(Format(std::nan("")).find(','), std::string::npos);
}

TEST(PathDataOutput, NumberFormatIgnoresProcessLocale)
{
    // Has to come before the streams, since a stream picks up the global locale when it is
    // constructed.
    CommaLocale locale;
    std::ostringstream probe;
    probe << 1234.5;
    ASSERT_EQ(probe.str(), "1.234,5"); // the locale is in effect
    for (auto const& c : kNumberCases)
        EXPECT_EQ(Format(c.value), c.text) << c.value;
    Path path;
    path.MoveTo(Point(1234.5, 0.25));
    // 1234.5 lies exactly between two four-digit numbers and goes to the even one, 1234.
    EXPECT_EQ(path.svg_dump_path(), "M 1234 0.25 ");
}

TEST(PathDataOutput, StripTrailingZeros)
{
    // Zeros go only from behind a decimal point: 100 keeps its zeros, and with an exponent the
    // digits before the e are shortened while the exponent stays.
    const std::pair<const char*, const char*> cases[] = {
        {"0.1000", "0.1"}, {"1235.", "1235"}, {"1.000e-05", "1e-05"}, {"1.235e+04", "1.235e+04"},
        {"42", "42"},      {"10.50", "10.5"}, {"2.500e+09", "2.5e+09"}, {"100", "100"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(strip_trailing_zeros(c.first), c.second) << c.first;
}

TEST(PathDataOutput, CommandTexts)
{
    struct Case {
        const char* name;
        void (*build)(Path&);
        const char* text;
    };
    const Case cases[] = {
        {"empty", [](Path&) {}, ""},
        {"moveto", [](Path& p) { p.MoveTo(Point(0.5, -3)); }, "M 0.5 -3 "},
        {"square",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(10, 0));
             p.LineTo(Point(10, 10));
             p.LineTo(Point(0, 10));
             p.Close();
         },
         "M 0 0 L 10 0 L 10 10 L 0 10 z "},
        {"cubic",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             // The arguments are the end point and the two end tangents. SVG wants control points,
             // a third of a tangent away from each end: (0, 0) + (3, 0) / 3 = (1, 0) and (10, 10)
             // - (0, 3) / 3 = (10, 9).
             p.CubicTo(Point(10, 10), Point(3, 0), Point(0, 3));
         },
         "M 0 0 C 1 0 10 9 10 10 "},
        {"arc",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             p.ArcTo(Point(20, 0), 10, 10, 0, false, false);
         },
         "M 0 0 A 10 10 0 0 1 20 0 "},
        {"arc flags",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             // The last flag is the reverse of SVG's sweep flag: true is written as 0 here, and
             // false as 1 in the case above. The large-arc flag is written as it is.
             p.ArcTo(Point(20, 0), 10, 5, -45, true, true);
         },
         "M 0 0 A 10 5 -45 1 0 20 0 "},
        {"forced and close",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(1, 0));
             p.ForcePoint();
             p.CubicTo(Point(2, 3), Point(3, 0), Point(0, 3)); // previous point skips the forced command
             p.Close();
         },
         "M 0 0 L 1 0 C 2 0 2 2 2 3 z "},
    };
    for (auto const& c : cases) {
        Path path;
        c.build(path);
        EXPECT_EQ(path.svg_dump_path(), c.text) << c.name;
    }
}

TEST(PathDataOutput, PointInsertion)
{
    Inkscape::SVGOStringStream stream;
    // A point on its own is written with a comma, whereas path data separates coordinates with
    // spaces.
    stream << Point(1.0 / 3, -2);
    EXPECT_EQ(stream.str(), "0.3333,-2");
}

// Numbers that are not integers are written without a stream of their own:
// the text must be the stream's (classic locale, four significant digits,
// trailing zeros stripped) for every finite value, ties and carries to the
// next power of ten included.
TEST(PathDataOutput, NumbersAsTheStreamWritesThem)
{
    auto plain = [](double value) {
        // The range is tested first because converting a double outside the range of int is
        // undefined.
        if (value >= -2147483648.0 && value < 2147483648.0 && std::trunc(value) == value)
            return std::to_string(static_cast<int>(value));
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        // Keeps the decimal point and trailing zeros in the text, so the stripping is left to
        // strip_trailing_zeros.
        stream.setf(std::ios::showpoint);
        stream.precision(4);
        stream << value;
        return strip_trailing_zeros(stream.str());
    };
    // Picked for the borders: 9.9995 and 99.995 lie where rounding may carry into another digit,
    // 2147483648.5 and -2147483649.5 are just outside int, and 4.9e-324 is the smallest positive
    // double.
    std::vector<double> values = {0.5,       1234.5,    1235.5,     9.9995,        99.995,     0.00099995,
                                  1.0005,    0.1,       -0.1,       2147483648.5,  -2147483649.5, 1e15 + 0.5,
                                  1.5e300,   -3.25e-300, 4.9e-324,  2.2250738585072014e-308, 123456.5, 0.0001,
                                  0.00009999, 99999.5,  -99995.25, 1e21 + 4096.0};
    std::mt19937_64 rng(32);
    std::uniform_real_distribution<double> exponent(-12, 12);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; i++)
        values.push_back(unit(rng) * std::pow(10.0, exponent(rng)));
    // Near ties at the fifth digit.
    for (int i = 0; i < 2000; i++)
        values.push_back((10000 + 2 * i + 1) * 0.5 * std::pow(10.0, i % 9 - 6));
    // Binary fractions: many are exact decimal ties.
    std::uniform_int_distribution<int> odd(0, 50000);
    // For example 2469 / 2 = 1234.5, which a double holds exactly, so the rounding rule for ties
    // decides the last digit.
    for (int i = 0; i < 4000; i++)
        values.push_back((2 * odd(rng) + 1) / std::pow(2.0, 1 + i % 12));
    for (double value : values) {
        Inkscape::SVGOStringStream stream;
        stream << value;
        EXPECT_EQ(stream.str(), plain(value)) << value;
    }
}
