#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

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
    std::string do_grouping() const override { return "\3"; }
};

// Makes the global C++ locale (and the C locale, when an installed one has a
// decimal comma) use a decimal comma; restores the C locale on destruction.
class CommaLocale {
public:
    CommaLocale()
    {
        for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr)
                break;
        }
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    }
    ~CommaLocale()
    {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

} // namespace

TEST(PathDataOutput, NumberFormatTable)
{
    for (auto const& c : kNumberCases)
        EXPECT_EQ(Format(c.value), c.text) << c.value;
    EXPECT_EQ(Format(std::nan("")).find(','), std::string::npos);
}

TEST(PathDataOutput, NumberFormatIgnoresProcessLocale)
{
    CommaLocale locale;
    std::ostringstream probe;
    probe << 1234.5;
    ASSERT_EQ(probe.str(), "1.234,5"); // the locale is in effect
    for (auto const& c : kNumberCases)
        EXPECT_EQ(Format(c.value), c.text) << c.value;
    Path path;
    path.MoveTo(Point(1234.5, 0.25));
    EXPECT_EQ(path.svg_dump_path(), "M 1234 0.25 ");
}

TEST(PathDataOutput, StripTrailingZeros)
{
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
    stream << Point(1.0 / 3, -2);
    EXPECT_EQ(stream.str(), "0.3333,-2");
}
