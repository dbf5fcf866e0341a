// Path data read into moves, lines, cubics and closes; data that breaks the
// grammar is refused as a whole.
#include "SvgDomTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace svgdom;
using namespace svgdomtest;

namespace {

// Writes a path as text for comparison. Commands and points are stored in two separate lists, and
// p walks the points as the commands are read: a move or a line takes one, a cubic three, a close
// none. A wrong number of points for one command would shift the points of those after it.
std::string PathText(const Path& path)
{
    std::string out;
    size_t p = 0;
    auto pt = [&]() {
        // Coordinates smaller than 1e-4 in size print as 0, so rounding residue from the arc
        // arithmetic and negative zeros do not reach the expected text.
        const Point& q = path.points()[p++];
        auto n = [](float v) { return formatGeneral(std::fabs(v) < 1e-4f ? 0.0f : v); };
        return n(q.x) + "," + n(q.y);
    };
    for (PathCommand c : path.commands()) {
        if (!out.empty())
            out += ' ';
        switch (c) {
        case PathCommand::MoveTo: out += "M" + pt(); break;
        case PathCommand::LineTo: out += "L" + pt(); break;
        case PathCommand::CubicTo: {
            // The three points are read in separate declarators, which run left to right. Within
            // one expression joined by plus signs the order of the calls would be unspecified, and
            // the points could be swapped.
            const std::string a = pt(), b = pt(), e = pt();
            out += "C" + a + " " + b + " " + e;
            break;
        }
        case PathCommand::Close: out += "Z"; break;
        }
    }
    return out;
}

struct PathCase
{
    const char* data;
    const char* expected; // nullptr: refused
};

// For Q15 30 30 0 each control lies two thirds of the way to 15,30, giving 10,20 and 20,20; T
// reflects 15,30 to 45,-30 and gives 40,-20 and 50,-20. Extra pairs after m are relative lines, so
// 1,1 and 2 2 reach 3,3. Arc flags are single digits, so 1020 reads as 1, 0 and 20. A zero radius
// gives a line, and an arc ending where it starts adds nothing. 1e39 is beyond the range of float.
const PathCase kCases[] = {
    {"M10 20 L30,40 Z", "M10,20 L30,40 Z"},
    {"m1 1 2 2 l1-1", "M1,1 L3,3 L4,2"},
    {"M0 0 H10 V5 h-5 v-5 z", "M0,0 L10,0 L10,5 L5,5 L5,0 Z"},
    {"M.5.5-1-2", "M0.5,0.5 L-1,-2"},
    {"M1e1 0 L+2E-1,3", "M10,0 L0.2,3"},
    {"\n M 0 , 0 \t L 1 , 1 \n", "M0,0 L1,1"},
    // Quadratics arrive as their exact cubics, smooth ones reflected.
    {"M0 0 Q15 30 30 0", "M0,0 C10,20 20,20 30,0"},
    {"M0 0 Q15 30 30 0 T60 0", "M0,0 C10,20 20,20 30,0 C40,-20 50,-20 60,0"},
    {"M0 0 T30 0", "M0,0 C0,0 10,0 30,0"},
    {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
    {"M0 0 s5 5 10 0", "M0,0 C0,0 5,5 10,0"},
    // A half circle as two quarter cubics through (10, -10).
    {"M0 0 A10 10 0 0 1 20 0", "M0,0 C0,-5.52285 4.47715,-10 10,-10 C15.5228,-10 20,-5.52285 20,0"},
    {"M0 0 a10 10 0 0 0 20 0", "M0,0 C0,5.52285 4.47715,10 10,10 C15.5228,10 20,5.52285 20,0"},
    {"M0 0a10 10 0 1020 0", "M0,0 C0,5.52285 4.47715,10 10,10 C15.5228,10 20,5.52285 20,0"},
    {"M0 0 A0 5 0 0 1 20 0", "M0,0 L20,0"},
    {"M0 0 A5 5 0 0 1 0 0", "M0,0"},
    // Radii too small are scaled up to reach the end point.
    {"M0 0 A1 1 0 0 1 20 0", "M0,0 C0,-5.52285 4.47715,-10 10,-10 C15.5228,-10 20,-5.52285 20,0"},
    {"L10 10", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"M10", nullptr},
    {"M10 10 x", nullptr},
    {"M10 10 L", nullptr},
    {"M1 1,", nullptr},
    {"M1,,1", nullptr},
    {"M,1 1", nullptr},
    {"M 1 1 z 2 2", nullptr},
    {"M1 1e 1", nullptr},
    {"M0 0 A10 10 0 2 1 20 0", nullptr},
    {"M1e39 0", nullptr},
};

TEST(PathData, ReadsOrRefuses)
{
    for (const PathCase& c : kCases) {
        Path path;
        path.moveTo(7, 7); // anything left over would show
        const bool ok = path.parse(c.data);
        if (c.expected) {
            EXPECT_TRUE(ok) << c.data;
            EXPECT_EQ(PathText(path), c.expected) << c.data;
        } else {
            // A refusal must also clear the path: neither the earlier move nor the commands read
            // before the error may remain.
            EXPECT_FALSE(ok) << c.data;
            EXPECT_TRUE(path.empty()) << c.data;
        }
    }
}

TEST(PathData, BoundingBoxHoldsTheControlPoints)
{
    Path path;
    // The curve itself rises no higher than 7.5, but the box reaches 10 because it encloses the
    // control points.
    ASSERT_TRUE(path.parse("M0 0 C0 10 10 10 10 0"));
    EXPECT_EQ(BoxText(path.boundingBox()), "0 0 10 10");
    EXPECT_EQ(BoxText(Path().boundingBox()), "0 0 0 0");
}

} // namespace
