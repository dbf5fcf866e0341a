#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

// Counter-clockwise on the screen (y down), the orientation uncrossing gives.
Ring Square(double x, double y, double size)
{
    return Ring{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}};
}

Shape Polygon(std::vector<Ring> const& rings)
{
    Shape source = FromRings(rings);
    Shape result;
    EXPECT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    return result;
}

void ExpectEulerian(Shape const& s)
{
    for (int p = 0; p < s.numberOfPoints(); p++)
        EXPECT_EQ(s.getPoint(p).dI, s.getPoint(p).dO) << "point " << p;
}

struct BoolCase {
    const char* name;
    Ring a, b;
    BooleanOp op;
    double area;
};

class BooleanTable : public ::testing::TestWithParam<BoolCase> {};

} // namespace

TEST_P(BooleanTable, Area)
{
    BoolCase const& c = GetParam();
    Shape a = Polygon({c.a});
    Shape b = Polygon({c.b});
    Shape result;
    ASSERT_EQ(result.Booleen(&a, &b, c.op, -1), SweepOk);
    ExpectEulerian(result);
    EXPECT_EQ(result.kind, ShapeKindPolygon);
    EXPECT_NEAR(InsideArea(result), c.area, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, BooleanTable,
    ::testing::Values(BoolCase{"intersection", Square(0, 0, 10), Square(5, 5, 10), BoolIntersection, 25},
                      BoolCase{"union", Square(0, 0, 10), Square(5, 5, 10), BoolUnion, 175},
                      BoolCase{"difference", Square(0, 0, 10), Square(5, 5, 10), BoolDifference, 75},
                      BoolCase{"reverse_difference", Square(5, 5, 10), Square(0, 0, 10), BoolDifference, 75},
                      BoolCase{"symdiff", Square(0, 0, 10), Square(5, 5, 10), BoolSymDiff, 150},
                      BoolCase{"disjoint_intersection", Square(0, 0, 1), Square(5, 5, 1), BoolIntersection, 0},
                      BoolCase{"disjoint_union", Square(0, 0, 1), Square(5, 5, 1), BoolUnion, 2},
                      BoolCase{"disjoint_difference", Square(0, 0, 1), Square(5, 5, 1), BoolDifference, 1},
                      BoolCase{"contained_difference", Square(0, 0, 4), Square(1, 1, 1), BoolDifference, 15},
                      BoolCase{"contained_intersection", Square(0, 0, 4), Square(1, 1, 1), BoolIntersection, 1},
                      BoolCase{"container_difference", Square(1, 1, 1), Square(0, 0, 4), BoolDifference, 0},
                      BoolCase{"shared_side_union", Square(0, 0, 1), Square(1, 0, 1), BoolUnion, 2},
                      BoolCase{"shared_side_intersection", Square(0, 0, 1), Square(1, 0, 1), BoolIntersection,
                               0},
                      BoolCase{"identical_symdiff", Square(0, 0, 3), Square(0, 0, 3), BoolSymDiff, 0},
                      BoolCase{"off_grid", Square(0.1, 0.1, 2), Square(1.1, 0.6, 2), BoolIntersection, 1.5}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(Booleen, DisjointIntersectionHasNoEdges)
{
    Shape a = Polygon({Square(0, 0, 10)});
    Shape b = Polygon({Square(20, 20, 10)});
    Shape result;
    ASSERT_EQ(result.Booleen(&a, &b, BoolIntersection, -1), SweepOk);
    EXPECT_EQ(result.numberOfEdges(), 0);
}

// An operand without edges leaves what the operation keeps of the other one.
TEST(Booleen, EmptyOperand)
{
    Shape square = Polygon({Square(0, 0, 10)});
    struct {
        BooleanOp op;
        bool emptyFirst;
        double area;
    } const cases[] = {
        {BoolUnion, false, 100},        {BoolUnion, true, 100},        {BoolSymDiff, false, 100},
        {BoolSymDiff, true, 100},       {BoolDifference, false, 100},  {BoolDifference, true, 0},
        {BoolIntersection, false, 0},   {BoolIntersection, true, 0},
    };
    for (auto const& c : cases) {
        Shape empty;
        Shape result;
        Shape* a = c.emptyFirst ? &empty : &square;
        Shape* b = c.emptyFirst ? &square : &empty;
        ASSERT_EQ(result.Booleen(a, b, c.op, -1), SweepOk) << c.op;
        EXPECT_EQ(result.kind, ShapeKindPolygon);
        ExpectEulerian(result);
        EXPECT_NEAR(InsideArea(result), c.area, 1e-9) << "op " << c.op << " empty first " << c.emptyFirst;
    }
}

TEST(Booleen, IntersectionRectangleHasFourEdges)
{
    Shape a = Polygon({Square(0, 0, 2)});
    Shape b = Polygon({Square(1, 1, 2)});
    Shape result;
    ASSERT_EQ(result.Booleen(&a, &b, BoolIntersection, -1), SweepOk);
    EXPECT_EQ(result.numberOfEdges(), 4);
}

TEST(Booleen, SharedSideLeavesNoInnerEdge)
{
    Shape a = Polygon({Square(0, 0, 1)});
    Shape b = Polygon({Square(1, 0, 1)});
    Shape result;
    ASSERT_EQ(result.Booleen(&a, &b, BoolUnion, -1), SweepOk);
    for (int e = 0; e < result.numberOfEdges(); e++) {
        Point s = result.getPoint(result.getEdge(e).st).x;
        Point t = result.getPoint(result.getEdge(e).en).x;
        EXPECT_FALSE(s[Geom::X] == 1 && t[Geom::X] == 1) << "edge along the shared side";
    }
}

TEST(Booleen, RejectedOperands)
{
    Shape a = Polygon({Square(0, 0, 2)});
    Shape copy = Polygon({Square(0, 0, 2)});
    Shape result;
    EXPECT_EQ(result.Booleen(&a, &a, BoolIntersection, -1), SweepInputRejected);
    EXPECT_EQ(result.Booleen(nullptr, &a, BoolIntersection, -1), SweepInputRejected);
    ASSERT_EQ(result.Booleen(&a, &copy, BoolIntersection, -1), SweepOk);
    EXPECT_NEAR(InsideArea(result), 4, 1e-9);

    Shape graph = FromRings({Square(0, 0, 2)});
    graph.kind = ShapeKindGraph;
    for (BooleanOp op : {BoolUnion, BoolIntersection, BoolDifference, BoolSymDiff})
        EXPECT_EQ(result.Booleen(&graph, &copy, op, -1), SweepInputRejected) << op;
    EXPECT_EQ(result.Booleen(&graph, &copy, BoolSlice, -1), SweepOk);

    Shape tiny;
    tiny.AddPoint(Point(0, 0));
    EXPECT_EQ(result.Booleen(&tiny, &copy, BoolIntersection, -1), SweepOk);
    EXPECT_EQ(result.numberOfEdges(), 0);
}

// area(A u B) + area(A n B) = area(A) + area(B), A - B = A - (A n B) and
// A xor B = (A u B) - (A n B), on random self-crossing rings.
TEST(Booleen, RandomPolygonsKeepInclusionExclusion)
{
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> coord(0.0, 10.0);
    auto randomRing = [&] {
        Ring ring;
        int n = 3 + static_cast<int>(rng() % 7);
        for (int i = 0; i < n; i++) {
            double x = coord(rng);
            ring.emplace_back(x, coord(rng));
        }
        return ring;
    };
    for (int round = 0; round < 200; round++) {
        Ring ringA = randomRing();
        Ring ringB = randomRing();
        Shape a = Polygon({ringA});
        Shape b = Polygon({ringB});
        double areaA = InsideArea(a), areaB = InsideArea(b);
        double area[4];
        for (BooleanOp op : {BoolUnion, BoolIntersection, BoolDifference, BoolSymDiff}) {
            Shape result;
            ASSERT_EQ(result.Booleen(&a, &b, op, -1), SweepOk) << "round " << round << " op " << op;
            ExpectEulerian(result);
            area[op] = InsideArea(result);
        }
        double u = area[BoolUnion], i = area[BoolIntersection];
        double tol = 1e-2 * (1 + areaA + areaB);
        EXPECT_NEAR(u + i, areaA + areaB, tol) << "round " << round;
        EXPECT_NEAR(area[BoolDifference], areaA - i, tol) << "round " << round;
        EXPECT_NEAR(area[BoolSymDiff], u - i, tol) << "round " << round;
        EXPECT_GE(i, -tol);
        EXPECT_LE(i, std::min(areaA, areaB) + tol);
    }
}
