#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <2geom/affine.h>
#include <2geom/transforms.h>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

// A 10 x 10 square, uncrossed into a polygon with its inside on the left.
Shape SquarePolygon()
{
    Shape rings = FromRings({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}});
    Shape square;
    EXPECT_EQ(square.ConvertToShape(&rings, FillNonZero), SweepOk);
    return square;
}

double UncrossedArea(Shape& s)
{
    Shape result;
    EXPECT_EQ(result.ConvertToShape(&s, FillPositive), SweepOk);
    return InsideArea(result);
}

} // namespace

TEST(ShapeOffset, SquareGrowsAndShrinks)
{
    struct Case {
        const char* name;
        double distance;
        JoinType join;
        double area;
        double tolerance;
    };
    const std::vector<Case> cases = {
        {"grown, round", 1, JoinRound, 100 + 40 + M_PI, 0.01 * 143.14},
        {"grown, mitered", 1, JoinMiter, 144, 1e-6},
        {"grown, bevelled", 1, JoinBevel, 144 - 2, 1e-6},
        {"shrunk, round", -1, JoinRound, 64, 0.01 * 64},
        {"shrunk, mitered", -1, JoinMiter, 64, 1e-6},
    };
    for (auto const& c : cases) {
        Shape square = SquarePolygon();
        Shape offset;
        ASSERT_EQ(offset.MakeOffset(&square, c.distance, c.join, 4), SweepOk) << c.name;
        EXPECT_NEAR(UncrossedArea(offset), c.area, c.tolerance) << c.name;
    }
}

TEST(ShapeOffset, OffsetOfItselfReadsTheSourceFirst)
{
    Shape square = SquarePolygon();
    ASSERT_EQ(square.MakeOffset(&square, 1, JoinMiter, 4), SweepOk);
    EXPECT_NEAR(UncrossedArea(square), 144, 1e-6);
}

TEST(ShapeOffset, ZeroDistanceCopiesAndBadSourcesAreRefused)
{
    Shape square = SquarePolygon();
    Shape copy;
    ASSERT_EQ(copy.MakeOffset(&square, 0, JoinRound, 4), SweepOk);
    ASSERT_EQ(copy.numberOfEdges(), square.numberOfEdges());
    for (int e = 0; e < copy.numberOfEdges(); e++) {
        EXPECT_EQ(copy.getEdge(e).st, square.getEdge(e).st);
        EXPECT_EQ(copy.getEdge(e).en, square.getEdge(e).en);
    }
    EXPECT_NEAR(InsideArea(copy), 100, 1e-9);

    // Edges added without a sweep make a graph, not a polygon.
    Shape graph = FromRings({{{0, 0}, {0, 10}, {10, 10}, {10, 0}}});
    Shape refused;
    EXPECT_EQ(refused.MakeOffset(&graph, 1, JoinRound, 4), SweepInputRejected);
    EXPECT_EQ(refused.numberOfPoints(), 0);
    EXPECT_EQ(refused.numberOfEdges(), 0);

    // With the profile's centre farther than its radius from every corner.
    Geom::Affine identity = Geom::identity();
    Shape untouched;
    EXPECT_EQ(untouched.MakeOffset(&square, 1, JoinRound, 4, true, 100, 100, 5, &identity), SweepNothingToDo);
    // Within the radius the amount falls off: the corner at the centre moves
    // fully, the far ones less.
    Shape profiled;
    EXPECT_EQ(profiled.MakeOffset(&square, 1, JoinMiter, 4, true, 0, 0, 30, &identity), SweepOk);
    const double area = UncrossedArea(profiled);
    EXPECT_GT(area, 100);
    EXPECT_LT(area, 144);
}

TEST(ShapeOffset, TweaksMoveThePoints)
{
    Geom::Affine identity = Geom::identity();
    Shape square = SquarePolygon();

    // Push: every point moves by the vector, the area stays.
    Shape pushed;
    ASSERT_EQ(pushed.MakeTweak(1, &square, 1, JoinMiter, 4, false, Point(0, 0), Point(3, -2), 0, &identity),
              SweepOk);
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&pushed, FillNonZero), SweepOk);
    EXPECT_NEAR(std::fabs(InsideArea(result)), 100, 1e-6);
    result.CalcBBox();
    EXPECT_NEAR(result.getBoxMinX(), 3, 1e-6);
    EXPECT_NEAR(result.getBoxMinY(), -2, 1e-6);

    // Jitter: seeded, every point stays within the amount of its corner.
    std::srand(7);
    Shape jittered;
    ASSERT_EQ(jittered.MakeTweak(3, &square, 0.5, JoinMiter, 4, false, Point(0, 0), Point(0, 0), 0, &identity),
              SweepOk);
    for (int p = 0; p < jittered.numberOfPoints(); p++) {
        double nearest = 1e9;
        for (int q = 0; q < square.numberOfPoints(); q++)
            nearest = std::min(nearest, Geom::L2(jittered.getPoint(p).x - square.getPoint(q).x));
        EXPECT_LE(nearest, 0.5 + 1e-9);
    }

    // Any other mode offsets, scaled to the document: twice as large a
    // document halves the distance.
    Geom::Affine doubled = Geom::Scale(2);
    Shape grown;
    ASSERT_EQ(grown.MakeTweak(0, &square, 2, JoinMiter, 4, false, Point(0, 0), Point(0, 0), 0, &doubled),
              SweepOk);
    EXPECT_NEAR(UncrossedArea(grown), 144, 1e-6);

    EXPECT_EQ(grown.MakeTweak(0, &square, 2, JoinMiter, 4, false, Point(0, 0), Point(0, 0), 0, nullptr),
              SweepInputRejected);
}

TEST(ShapeOffset, AttractionFadesAroundItsCentre)
{
    Geom::Affine identity = Geom::identity();
    // Every corner of the square lies sqrt(50) from its centre: with a
    // radius of 20 it moves by the fall-off there, along the diagonal.
    const double fallOff = std::cos(std::sqrt(50.0) / 20 * M_PI) * 0.5 + 0.5;
    struct Case {
        const char* name;
        double amount;
        double side;
    };
    const std::vector<Case> cases = {
        {"repelled", 1, 10 + std::sqrt(2.0) * fallOff},
        {"attracted", -1, 10 - std::sqrt(2.0) * fallOff},
    };
    for (auto const& c : cases) {
        Shape square = SquarePolygon();
        Shape moved;
        ASSERT_EQ(moved.MakeTweak(2, &square, c.amount, JoinMiter, 4, true, Point(5, 5), Point(0, 0), 20, &identity),
                  SweepOk)
            << c.name;
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&moved, FillNonZero), SweepOk) << c.name;
        // The moved corners are snapped to the sweep's grid.
        EXPECT_NEAR(std::fabs(InsideArea(result)), c.side * c.side, 0.1) << c.name;
    }

    // Without the fall-off there is nothing to attract within.
    Shape square = SquarePolygon();
    Shape unmoved;
    EXPECT_EQ(unmoved.MakeTweak(2, &square, 1, JoinMiter, 4, false, Point(5, 5), Point(0, 0), 20, &identity),
              SweepNothingToDo);
}
