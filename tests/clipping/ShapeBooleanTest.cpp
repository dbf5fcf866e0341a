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

// The case as the test listing names it.
void PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << c.name;
}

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
    EXPECT_EQ(result.getKind(), ShapeKindPolygon);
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
        EXPECT_EQ(result.getKind(), ShapeKindPolygon);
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
    ShapeTestAccess::kind(graph) = ShapeKindGraph;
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

namespace {

// A graph whose every edge carries back data of one path: piece i is edge i,
// running from t = 0 to t = 1.
Shape WithBackData(std::vector<Point> const& points, bool closed, int pathIndex)
{
    Shape s;
    for (Point const& p : points)
        s.AddPoint(p);
    int n = static_cast<int>(points.size());
    s.MakeBackData(true);
    for (int i = 0; i + 1 < n || (closed && i < n); i++) {
        int e = s.AddEdge(i, (i + 1) % n);
        s.setBackData(e, Shape::back_data{pathIndex, i, 0.0, 1.0});
    }
    return s;
}

int CountOnPath(Shape const& s, int pathIndex)
{
    int count = 0;
    for (int e = 0; e < s.numberOfEdges(); e++)
        count += s.getBackData(e).pathIndex == pathIndex;
    return count;
}

} // namespace

// A zigzag that crosses the square's left and right sides once each.
TEST(Booleen, SliceSplitsOutlineAndDropsCuttingPath)
{
    Shape square = WithBackData({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true, 0);
    Shape cutter = WithBackData({{-5, 4}, {5, 6}, {15, 4}}, false, 1);
    Shape result;
    ASSERT_EQ(result.Booleen(&square, &cutter, BoolSlice, 1), SweepOk);
    ASSERT_TRUE(result.keepsBackData());
    ExpectEulerian(result);
    EXPECT_EQ(result.numberOfEdges(), 6);
    EXPECT_EQ(CountOnPath(result, 1), 0);
    EXPECT_NEAR(InsideArea(result), 100, 1e-9);
    // The left side (piece 0, from (0,0) down to (0,10)) is cut at y = 5,
    // halfway along it.
    bool foundUpperHalf = false;
    for (int e = 0; e < result.numberOfEdges(); e++) {
        Point s = result.getPoint(result.getEdge(e).st).x;
        Point t = result.getPoint(result.getEdge(e).en).x;
        if (s == Point(0, 0) && t == Point(0, 5)) {
            foundUpperHalf = true;
            EXPECT_EQ(result.getBackData(e).pieceIndex, 0);
            EXPECT_NEAR(result.getBackData(e).tStart, 0.0, 1e-12);
            EXPECT_NEAR(result.getBackData(e).tEnd, 0.5, 1e-12);
        }
    }
    EXPECT_TRUE(foundUpperHalf);
}

TEST(Booleen, CutDoublesCuttingPathEdges)
{
    Shape square = WithBackData({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true, 0);
    Shape cutter = WithBackData({{-5, 4}, {5, 6}, {15, 4}}, false, 1);
    Shape result;
    ASSERT_EQ(result.Booleen(&square, &cutter, BoolCut, 1), SweepOk);
    ExpectEulerian(result);
    EXPECT_EQ(CountOnPath(result, 0), 6);
    // Every piece of the cutting path comes with its reverse twin, so the
    // cut adds no area and both halves of the square are closed.
    int onPath = CountOnPath(result, 1);
    EXPECT_GT(onPath, 0);
    EXPECT_EQ(onPath % 2, 0);
    for (int e = 0; e < result.numberOfEdges(); e++) {
        if (result.getBackData(e).pathIndex != 1)
            continue;
        int twins = 0;
        for (int f = 0; f < result.numberOfEdges(); f++)
            twins += result.getEdge(f).st == result.getEdge(e).en && result.getEdge(f).en == result.getEdge(e).st;
        EXPECT_EQ(twins, 1) << "edge " << e;
    }
    EXPECT_NEAR(InsideArea(result), 100, 1e-9);
}

// Without back data on both operands no edge belongs to the cutting path.
TEST(Booleen, CutWithoutBackDataKeepsNoPath)
{
    Shape square = WithBackData({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true, 0);
    Shape cutter = FromRings({Ring{{-5, 4}, {5, 6}, {15, 4}}});
    Shape result;
    ASSERT_EQ(result.Booleen(&square, &cutter, BoolSlice, 1), SweepOk);
    EXPECT_FALSE(result.keepsBackData());
}

// A square with a square hole, the hole drawn in the same direction as the
// outline (an even-odd hole) or against it (a nonzero hole), combined with
// the square (5,5)-(15,15), which covers a quarter of the hole.
TEST(Booleen, HolesStayHoles)
{
    Ring outer = Square(0, 0, 10);
    Ring sameWay = Square(3, 3, 4);
    Ring otherWay(sameWay.rbegin(), sameWay.rend());
    struct {
        const char* name;
        Ring hole;
        FillRule rule;
    } const sources[] = {{"evenodd", sameWay, FillOddEven}, {"nonzero", otherWay, FillNonZero}};
    struct {
        BooleanOp op;
        double area;
    } const ops[] = {{BoolIntersection, 25 - 4}, {BoolUnion, 84 + 100 - 21}, {BoolDifference, 84 - 21},
                     {BoolSymDiff, 84 + 100 - 2 * 21}};
    for (auto const& src : sources) {
        Shape drawn = FromRings({outer, src.hole});
        Shape a;
        ASSERT_EQ(a.ConvertToShape(&drawn, src.rule), SweepOk);
        ASSERT_NEAR(InsideArea(a), 84, 1e-9) << src.name;
        Shape b = Polygon({Square(5, 5, 10)});
        for (auto const& o : ops) {
            Shape result;
            ASSERT_EQ(result.Booleen(&a, &b, o.op, -1), SweepOk) << src.name << " op " << o.op;
            ExpectEulerian(result);
            EXPECT_NEAR(InsideArea(result), o.area, 1e-9) << src.name << " op " << o.op;
            // The hole's corner (4,4) stays out of every result.
            EXPECT_EQ(ReferenceWinding(Segments(result), Point(4, 4)), 0) << src.name << " op " << o.op;
        }
    }
}

// Two crossings of this pair round onto the row of a point to their right
// after that point has entered the sweep; the region beside the point must
// still get the winding it has after the rounding.
TEST(Booleen, CrossingsRoundedOntoARowKeepWindings)
{
    Ring const ringA{
        {6.7058281447917913, 6.1916627646484255}, {3.9253317824403542, 0.11140733335996085},
        {9.3626671918670787, 5.2071909812451311}, {6.6645184821017898, 2.2852330457496577},
        {0.69395080187929004, 8.4119641989701677}, {0.066527359481777168, 2.2044613860800046},
        {3.8209810666546962, 6.994447670420274}, {7.585457127105304, 6.1286714545959793},
        {9.423765013164406, 8.7674234636020589}, {8.2457683938398514, 2.3881524673214862},
        {2.1353838168524302, 9.7385172687935988}, {3.2394554669493663, 9.6753158425745802},
        {9.5081783889496663, 7.4538942064131941}, {6.1550070618052608, 6.5858380975501376},
        {4.8468838115139921, 4.9951604300150425}, {3.7144056106651524, 0.073575924632453577},
        {5.9052628701393335, 8.3358505712825952}, {2.8294443051557607, 6.0608865412461874}};
    Ring const ringB{
        {0.45629688181855399, 6.2864591268620815}, {8.3452913689453876, 8.6239987646098673},
        {1.2739921752387708, 3.5738038423074436}, {8.6131682169741293, 1.1534610361259006}};
    Shape a = Polygon({ringA});
    Shape b = Polygon({ringB});
    double areaA = InsideArea(a), areaB = InsideArea(b);
    // Rounding crossings onto the grid moves the areas by a few thousandths;
    // the fault this guards against was off by a whole unit.
    double area[4];
    for (BooleanOp op : {BoolUnion, BoolIntersection, BoolDifference, BoolSymDiff}) {
        Shape result;
        ASSERT_EQ(result.Booleen(&a, &b, op, -1), SweepOk);
        area[op] = InsideArea(result);
    }
    EXPECT_NEAR(area[BoolUnion] + area[BoolIntersection], areaA + areaB, 0.02);
    EXPECT_NEAR(area[BoolDifference], areaA - area[BoolIntersection], 0.02);
    EXPECT_NEAR(area[BoolSymDiff], area[BoolUnion] - area[BoolIntersection], 0.02);
}

// An operand that claims to be a polygon but is an open chain, starting
// inside the square, gives a result with unbalanced points: it is reported
// and emptied.
TEST(Booleen, UnbalancedResultIsReportedEmpty)
{
    Shape chain;
    chain.AddPoint(Point(5, 6));
    chain.AddPoint(Point(13, 4));
    chain.AddPoint(Point(13, -5));
    chain.AddEdge(0, 1);
    chain.AddEdge(1, 2);
    chain.ForceToPolygon();
    Shape square = Polygon({Square(0, 0, 10)});
    Shape result;
    EXPECT_EQ(result.Booleen(&chain, &square, BoolUnion, -1), SweepResultBroken);
    EXPECT_EQ(result.numberOfPoints(), 0);
    EXPECT_EQ(result.numberOfEdges(), 0);
}
