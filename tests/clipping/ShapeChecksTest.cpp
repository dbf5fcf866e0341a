/*
 * Runs single operations of a Shape on small graphs whose answers can be worked out by hand:
 * reorientation, the edge-pair crossing test and the listing of crossings, incidence records,
 * point winding, distance and the bounding box. Most inputs are rings turned into edges as drawn,
 * so reversed and self-crossing outlines reach the tested call unchanged. Calls that read the
 * point, edge or sweep blocks need those blocks made and filled first, after the last point and
 * edge has been added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

// Counter-clockwise on the screen (y down): inside on the left.
Ring Square(double x, double y, double size)
{
    return {{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}};
}

// Works on its own copy, so the caller's ring keeps its order. The result also starts at another
// corner: Square(0, 0, 10) reversed begins at (10,0).
Ring Reversed(Ring r)
{
    std::reverse(r.begin(), r.end());
    return r;
}

// The blocks the edge-pair crossing test reads, filled from the exact
// positions.
void PrepareForCrossingTests(Shape& s)
{
    // Both blocks must exist before the loops write into them, and the loops cover only the points
    // and edges present now, so this runs after the last AddEdge.
    s.MakePointData(true);
    s.MakeEdgeData(true);
    for (int i = 0; i < s.numberOfPoints(); i++)
        ShapeTestAccess::pointData(s)[i].roundedPos = s.getPoint(i).x;
    for (int e = 0; e < s.numberOfEdges(); e++)
        ShapeTestAccess::edgeData(s)[e].roundedDx = s.getEdge(e).dx;
}

} // namespace

TEST(ShapeReorientation, OddWindingSideEndsOnTheLeft)
{
    struct Case {
        const char* name;
        std::vector<Ring> rings;
        double area;
        int edges;
    };
    // Inside the inner square the winding is -2 when both rings run alike and 0 when they oppose;
    // both are even, so either way a hole is left: 100 - 16 = 84, with 4 + 4 edges. Moving a
    // square by 0.0001 keeps its area, so for the last case it is the grid check on the points
    // that shows the snapping.
    const std::vector<Case> cases = {
        {"counter-clockwise square", {Square(0, 0, 10)}, 100, 4},
        {"clockwise square", {Reversed(Square(0, 0, 10))}, 100, 4},
        {"nested squares drawn alike", {Reversed(Square(0, 0, 10)), Reversed(Square(3, 3, 4))}, 84, 8},
        {"nested squares drawn opposite", {Square(0, 0, 10), Reversed(Square(3, 3, 4))}, 84, 8},
        {"off-grid corners snap", {Square(0.0001, 0, 10)}, 100, 4},
    };
    for (auto const& c : cases) {
        Shape source = FromRings(c.rings);
        Shape result;
        ASSERT_EQ(result.Reoriente(&source), SweepOk) << c.name;
        EXPECT_EQ(result.numberOfEdges(), c.edges) << c.name;
        EXPECT_DOUBLE_EQ(InsideArea(result), c.area) << c.name;
        for (int p = 0; p < result.numberOfPoints(); p++)
            EXPECT_EQ(Shape::RoundToGrid(result.getPoint(p).x), result.getPoint(p).x) << c.name;
        // The inner square's own direction tells the even region inside it.
        if (c.rings.size() == 2) {
            EXPECT_EQ(ReferenceWinding(Segments(result), Point(5, 5)), 0) << c.name;
        }
    }
}

TEST(ShapeReorientation, RejectsUnbalancedGraphsAndReadsItselfFromACopy)
{
    // Point 0 has two edges out and none in, point 2 two in and none out. With such a graph the
    // call must refuse and leave the result without edges.
    Shape unbalanced;
    for (Point p : {Point(0, 0), Point(10, 0), Point(0, 10)})
        unbalanced.AddPoint(p);
    unbalanced.AddEdge(0, 1);
    unbalanced.AddEdge(1, 2);
    unbalanced.AddEdge(0, 2);
    Shape result;
    EXPECT_EQ(result.Reoriente(&unbalanced), SweepInputRejected);
    EXPECT_EQ(result.numberOfEdges(), 0);

    Shape self = FromRings({Reversed(Square(0, 0, 10))});
    ASSERT_EQ(self.Reoriente(&self), SweepOk);
    EXPECT_EQ(self.numberOfEdges(), 4);
    EXPECT_DOUBLE_EQ(InsideArea(self), 100);
}

TEST(ShapeChecks, EdgePairCrossings)
{
    struct Case {
        const char* name;
        Point a0, a1, b0, b1;
        bool crosses;
    };
    // Only a crossing inside both edges counts. The second case touches at (1,0), an end of b, and
    // the last overlaps from x = 1 to x = 2; both must answer false.
    const std::vector<Case> cases = {
        {"diagonals of a square", {0, 0}, {1, 1}, {1, 0}, {0, 1}, true},
        {"end on the other's interior", {0, 0}, {2, 0}, {1, 0}, {1, 5}, false},
        {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false},
    };
    for (auto const& c : cases) {
        Shape s;
        for (Point p : {c.a0, c.a1, c.b0, c.b1})
            s.AddPoint(p);
        s.AddEdge(0, 1);
        s.AddEdge(2, 3);
        PrepareForCrossingTests(s);
        Point at;
        double lt = -1, rt = -1;
        EXPECT_EQ(s.TesteIntersection(&s, &s, 0, 1, at, lt, rt, false), c.crosses) << c.name;
    }

    Shape square;
    for (Point p : {Point(0, 0), Point(1, 1), Point(1, 0), Point(0, 1)})
        square.AddPoint(p);
    square.AddEdge(0, 1);
    square.AddEdge(2, 3);
    PrepareForCrossingTests(square);
    Point at;
    double lt = 0, rt = 0;
    ASSERT_TRUE(square.TesteIntersection(&square, &square, 0, 1, at, lt, rt, false));
    EXPECT_EQ(at, Point(0.5, 0.5));
    EXPECT_DOUBLE_EQ(lt, 0.5);
    EXPECT_DOUBLE_EQ(rt, 0.5);

    // Edges sharing an end point by index never cross.
    Shape chain;
    for (Point p : {Point(0, 0), Point(2, 2), Point(2, 0)})
        chain.AddPoint(p);
    chain.AddEdge(0, 1);
    chain.AddEdge(1, 2);
    PrepareForCrossingTests(chain);
    EXPECT_FALSE(chain.TesteIntersection(&chain, &chain, 0, 1, at, lt, rt, false));
}

TEST(ShapeChecks, ValidateListsCrossingPairsOnly)
{
    // Edges 0 and 2 are the diagonals, meeting at (5,5). Edges 1 and 3 are the parallel sides x =
    // 10 and x = 0, and the other pairs share a corner, so one line is due. Finding the text at
    // position 0 with rfind means the output starts with it.
    Shape bowTie = FromRings({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}});
    testing::internal::CaptureStdout();
    bowTie.Validate();
    std::string crossed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(crossed.rfind("0 2  5.000000 5.000000", 0), 0u) << crossed;
    EXPECT_EQ(std::count(crossed.begin(), crossed.end(), '\n'), 1) << crossed;

    Shape uncrossed;
    ASSERT_EQ(uncrossed.ConvertToShape(&bowTie, FillNonZero), SweepOk);
    testing::internal::CaptureStdout();
    uncrossed.Validate();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(ShapeChecks, IncidenceRecordsListPerEdge)
{
    Shape source = FromRings({Square(0, 0, 10)});
    source.MakePointData(true);
    source.MakeEdgeData(true);
    source.MakeSweepSrcData(true);
    source.initialisePointData();
    source.initialiseEdgeData();

    Shape target;
    target.AddPoint(Point(0, 2.5));
    target.AddPoint(Point(0, 20));
    // A position outside 0 to 1 is answered with -1 and stores no record, so the first accepted
    // one below still gets index 0.
    EXPECT_EQ(target.PushIncidence(&source, 0, 0, 1.5), -1);
    EXPECT_EQ(target.PushIncidence(&source, 0, 0, -0.1), -1);
    EXPECT_EQ(target.numberOfIncidences(), 0);

    EXPECT_EQ(target.PushIncidence(&source, 0, 1, 0.75), 0);
    // Edge 0 runs from (0,0) to (0,10): the point at y 2.5 lies at 0.25.
    EXPECT_EQ(target.CreateIncidence(&source, 0, 0), 1);
    EXPECT_EQ(target.CreateIncidence(&source, 0, 1), -1); // past the edge's end
    ASSERT_EQ(target.numberOfIncidences(), 2);
    // Record 1, at 2.5 / 10 = 0.25, heads the edge's list and leads to record 0, at 0.75, where -1
    // ends the chain.
    EXPECT_EQ(source.getSweepSrcData(0).firstWaiting, 1);
    EXPECT_EQ(target.getIncidence(1).nextIncidence, 0);
    EXPECT_DOUBLE_EQ(target.getIncidence(1).position, 0.25);
    EXPECT_EQ(target.getIncidence(0).nextIncidence, -1);
    EXPECT_EQ(target.getIncidence(0).point, 1);
}

TEST(ShapeQueries, WindingOfAPoint)
{
    struct Case {
        const char* name;
        Ring ring;
        Point p;
        int winding;
    };
    const Ring ccw = Square(0, 0, 10);
    // The last two points share their x with corners of the ring, where a count along a vertical
    // line could take two edges or none for one passage.
    const std::vector<Case> cases = {
        {"inside", ccw, {5, 5}, 1},
        {"inside, reversed", Reversed(ccw), {5, 5}, -1},
        {"beside", ccw, {15, 5}, 0},
        {"above", ccw, {5, -5}, 0},
        {"below", ccw, {5, 15}, 0},
        {"under a corner", ccw, {10, 15}, 0},
        {"straight under a corner, inside", {{0, 0}, {5, 10}, {10, 0}, {5, 2}}, {5, 5}, 1},
    };
    for (auto const& c : cases) {
        Shape s = FromRings({c.ring});
        EXPECT_EQ(s.PtWinding(c.p), c.winding) << c.name;
    }
}

TEST(ShapeQueries, DistanceFromAPoint)
{
    Shape empty;
    // The two queries differ on a shape without edges: the distance is 0, yet no threshold is met,
    // so one can't be derived from the other.
    EXPECT_EQ(distance(&empty, Point(1, 1)), 0);
    EXPECT_FALSE(distanceLessThanOrEqual(&empty, Point(1, 1), 100));

    Shape line;
    line.AddPoint(Point(0, 0));
    line.AddPoint(Point(100, 0));
    line.AddEdge(0, 1);
    struct Case {
        Point p;
        double expected;
    };
    // (50,3) is nearest to the inside of the line; (-3,4) and (104,-3) lie beyond its ends, so the
    // end point decides: sqrt(9 + 16) = 5 for both.
    for (Case c : {Case{{50, 3}, 3}, Case{{-3, 4}, 5}, Case{{104, -3}, 5}, Case{{0, 0}, 0}}) {
        EXPECT_DOUBLE_EQ(distance(&line, c.p), c.expected);
        EXPECT_TRUE(distanceLessThanOrEqual(&line, c.p, c.expected + 1e-9));
        // At distance 0 the lower threshold would be negative, so that side is tested only for the
        // other points.
        if (c.expected > 0) {
            EXPECT_FALSE(distanceLessThanOrEqual(&line, c.p, c.expected - 1e-3));
        }
    }
}

TEST(ShapeQueries, BoundingBox)
{
    Shape s = FromRings({Square(0, 0, 10)});
    s.AddPoint(Point(100, -50)); // no edge
    s.CalcBBox(true);
    EXPECT_EQ(s.getBoxMinX(), 0);
    EXPECT_EQ(s.getBoxMinY(), 0);
    EXPECT_EQ(s.getBoxMaxX(), 10);
    EXPECT_EQ(s.getBoxMaxY(), 10);
    // Computed once while it stays valid.
    s.CalcBBox(false);
    EXPECT_EQ(s.getBoxMaxX(), 10);
    // With false, points without edges count too, but only once the stored box is marked stale;
    // then (100,-50) stretches it.
    ShapeTestAccess::boxValid(s) = false;
    s.CalcBBox(false);
    EXPECT_EQ(s.getBoxMaxX(), 100);
    EXPECT_EQ(s.getBoxMinY(), -50);

    Shape isolatedFirst;
    // The isolated point has index 0, so a box that started from the first point without looking
    // at its edges would keep -7.
    isolatedFirst.AddPoint(Point(-7, -7));
    AddRings(isolatedFirst, {Square(1, 2, 3)});
    isolatedFirst.CalcBBox(true);
    EXPECT_EQ(isolatedFirst.getBoxMinX(), 1);
    EXPECT_EQ(isolatedFirst.getBoxMinY(), 2);
    EXPECT_EQ(isolatedFirst.getBoxMaxX(), 4);
    EXPECT_EQ(isolatedFirst.getBoxMaxY(), 5);

    Shape none;
    none.CalcBBox(false);
    EXPECT_TRUE(none.boxIsValid());
    EXPECT_EQ(none.getBoxMaxX(), 0);
}
