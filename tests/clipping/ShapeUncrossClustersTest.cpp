// A source made of clusters that lie apart, uncrossed cluster by cluster,
// must give the points, edges and back data of the uncrossing of the whole:
// numbered differently, the same otherwise.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>
#include <tuple>

#include "ShapeTestSupport.h"
#include "UncrossSplitSupport.h"
#include "clipping/ClippingWorkers.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;
using namespace splittest;

namespace {

uint64_t bitsOf(double d)
{
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

using EdgeKey = std::tuple<uint64_t, uint64_t, uint64_t, uint64_t, int, int, uint64_t, uint64_t>;
using PointKey = std::tuple<uint64_t, uint64_t, int, int, int>;

std::vector<EdgeKey> EdgeKeys(Shape const& s)
{
    std::vector<EdgeKey> keys;
    for (int e = 0; e < s.numberOfEdges(); e++) {
        Shape::dg_arete const& edge = s.getEdge(e);
        Point a = s.getPoint(edge.st).x, b = s.getPoint(edge.en).x;
        Shape::back_data back{0, 0, 0, 0};
        if (s.keepsBackData())
            back = s.getBackData(e);
        keys.emplace_back(bitsOf(a[Geom::X]), bitsOf(a[Geom::Y]), bitsOf(b[Geom::X]), bitsOf(b[Geom::Y]),
                          back.pathIndex, back.pieceIndex, bitsOf(back.tStart), bitsOf(back.tEnd));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<PointKey> PointKeys(Shape const& s)
{
    std::vector<PointKey> keys;
    for (int p = 0; p < s.numberOfPoints(); p++) {
        Shape::dg_point const& point = s.getPoint(p);
        keys.emplace_back(bitsOf(point.x[Geom::X]), bitsOf(point.x[Geom::Y]), point.dI, point.dO, point.totalDegree);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Every edge sits once in the list of each of its points, and each list
// holds as many edges as its point's degrees say.
void ExpectListsHold(Shape const& s)
{
    std::vector<int> listed(s.numberOfEdges(), 0);
    for (int p = 0; p < s.numberOfPoints(); p++) {
        int count = 0;
        for (int e = s.getPoint(p).firstEdge; e >= 0 && count <= s.numberOfEdges(); count++) {
            Shape::dg_arete const& edge = s.getEdge(e);
            ASSERT_TRUE(edge.st == p || edge.en == p) << "edge " << e << " listed at point " << p;
            listed[e]++;
            e = edge.st == p ? edge.nextAtStart : edge.nextAtEnd;
        }
        EXPECT_EQ(count, s.getPoint(p).dI + s.getPoint(p).dO) << "point " << p;
    }
    for (int e = 0; e < s.numberOfEdges(); e++)
        EXPECT_EQ(listed[e], 2) << "edge " << e;
}

bool SameOrder(Shape const& a, Shape const& b)
{
    if (a.numberOfEdges() != b.numberOfEdges())
        return false;
    for (int e = 0; e < a.numberOfEdges(); e++)
        if (a.getEdge(e).st != b.getEdge(e).st || a.getEdge(e).en != b.getEdge(e).en)
            return false;
    return true;
}

// Uncrosses the source whole and in clusters (each from its own copy, as
// the sweep reorders the source's points); tells whether the two came out
// in the same order.
bool ExpectClustersMatchWhole(Shape const& source, FillRule rule)
{
    SCOPED_TRACE(testing::Message() << "fill rule " << rule);
    Shape wholeSource = source, splitSource = source;
    Shape whole, split;
    int wholeStatus, splitStatus;
    {
        SplitFrom never(INT_MAX, INT_MAX);
        wholeStatus = whole.ConvertToShape(&wholeSource, rule);
    }
    {
        SplitFrom clusters(INT_MAX, 0);
        splitStatus = split.ConvertToShape(&splitSource, rule);
    }
    EXPECT_EQ(wholeStatus, splitStatus);
    EXPECT_EQ(whole.numberOfPoints(), split.numberOfPoints());
    EXPECT_EQ(whole.getKind(), split.getKind());
    EXPECT_EQ(whole.keepsBackData(), split.keepsBackData());
    EXPECT_TRUE(EdgeKeys(whole) == EdgeKeys(split)) << "the edges differ";
    EXPECT_TRUE(PointKeys(whole) == PointKeys(split)) << "the points differ";
    ExpectListsHold(split);
    return SameOrder(whole, split);
}

// Leans a grid's rows so that no gap runs across the whole source between
// them (which the bands would take).
std::vector<Ring> Leaning(std::vector<Ring> rings, double slope)
{
    for (Ring& ring : rings)
        for (Point& p : ring)
            p = Point(p[Geom::X], p[Geom::Y] + slope * p[Geom::X]);
    return rings;
}

// Self-crossing random rings, one per cell of a grid, apart.
std::vector<Ring> RingsApart(unsigned seed, bool integral)
{
    std::mt19937 rng(seed);
    std::vector<Ring> rings;
    for (int row = 0; row < 5; row++)
        for (int col = 0; col < 6; col++) {
            Ring ring = RandomRing(rng, col * 40.0, row * 40.0, 30.0, 14);
            if (integral)
                for (Point& p : ring)
                    p = Point(std::floor(p[Geom::X]), std::floor(p[Geom::Y]));
            rings.push_back(ring);
        }
    return Leaning(rings, integral ? 0.25 : 0.0731);
}

// Rings inside squares, opposite in direction, and rings on their own.
std::vector<Ring> NestedAndApart()
{
    std::mt19937 rng(5);
    std::vector<Ring> rings;
    for (int col = 0; col < 8; col++) {
        if (col % 2 == 0) {
            rings.push_back(Square(col * 50.0, 0, 40, col % 4 == 0));
            rings.push_back(RandomRing(rng, col * 50.0 + 5, 5, 30, 9));
        } else {
            rings.push_back(RandomRing(rng, col * 50.0, 0, 40, 11));
        }
    }
    return Leaning(rings, 0.1);
}

// Squares apart by gaps around the width of a grid step: the nearer ones
// are one cluster, the farther ones apart.
std::vector<Ring> NearSquares()
{
    const double gaps[] = {1.0 / 1024, 1.0 / 512, 4.0 / 512, 9.0 / 512, 20.0 / 512, 1.0};
    std::vector<Ring> rings;
    double x = 0;
    for (int i = 0; i < 24; i++) {
        rings.push_back(Square(x, 0.37 * i, 5));
        x += 5 + gaps[i % 6];
    }
    return rings;
}

Shape DashedWave(int points, ButtType cap, double width)
{
    Path path;
    path.SetBackData(false);
    path.ResetPoints();
    path.AddPoint(Point(0, 0), true);
    for (int i = 1; i < points; i++)
        path.AddPoint(Point(i * 0.1, 5 * std::sin(i * 0.01)));
    const float positions[] = {2, 4};
    path.DashPolyline(0, 0, 4, 2, positions, true, 0);
    Shape stroke;
    path.Stroke(&stroke, false, width, JoinRound, cap, 4);
    return stroke;
}

struct ClusterCase {
    const char* name;
    Shape source;
    bool split; // into several clusters
};

void PrintTo(ClusterCase const& c, std::ostream* os)
{
    *os << c.name;
}

class UncrossClusters : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(UncrossClusters, LeaveWhatTheWholeLeaves)
{
    ClusterCase const& c = GetParam();
    bool anyReordered = false;
    for (FillRule rule : {FillOddEven, FillNonZero, FillPositive, FillNone})
        anyReordered = !ExpectClustersMatchWhole(c.source, rule) || anyReordered;
    // Clusters come out one after the other, not in the order of the
    // sweep of the whole; one cluster is the uncrossing of the whole.
    EXPECT_EQ(anyReordered, c.split);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, UncrossClusters,
    ::testing::Values(ClusterCase{"SelfCrossingRingsApart", FromRings(RingsApart(7, false)), true},
                      ClusterCase{"SelfCrossingRingsOnIntegers", FromRings(RingsApart(11, true)), true},
                      ClusterCase{"RingsInsideSquaresAndApart", FromRings(NestedAndApart()), true},
                      ClusterCase{"SquaresNearAndApart", FromRings(NearSquares()), true},
                      ClusterCase{"DashedStroke", DashedWave(3000, CapButt, 0.5), true},
                      ClusterCase{"DashedStrokeRoundCaps", DashedWave(3000, CapRound, 0.3), true},
                      // A long ring across every cell joins them all.
                      ClusterCase{"JoinedByOneRing",
                                  [] {
                                      std::vector<Ring> rings = RingsApart(7, false);
                                      rings.push_back(Ring{{-5, 10}, {250, 30}, {250, 32}, {-5, 12}});
                                      return FromRings(rings);
                                  }(),
                                  false}),
    [](::testing::TestParamInfo<ClusterCase> const& info) { return std::string(info.param.name); });

// Back data travels with the edges of every cluster.
TEST(UncrossClustersBackData, TravelsWithTheEdges)
{
    Path path;
    for (int col = 0; col < 6; col++) {
        const double x = col * 50.0, y = col * 7.0;
        path.MoveTo(Point(x, y));
        path.CubicTo(Point(x + 30, y), Point(30, 40), Point(-30, 40));
        path.LineTo(Point(x + 10, y + 34));
        path.Close();
    }
    path.ConvertWithBackData(0.25);
    Shape source;
    path.Fill(&source, 0);
    ASSERT_TRUE(source.keepsBackData());
    for (FillRule rule : {FillNonZero, FillOddEven})
        EXPECT_FALSE(ExpectClustersMatchWhole(source, rule));
    // Without a fill rule the source is uncrossed whole.
    EXPECT_TRUE(ExpectClustersMatchWhole(source, FillNone));
}

// Several threads uncross in clusters at once, and pool threads do so from
// within jobs of their own: every result is the same, in the same order.
TEST(UncrossClustersThreads, ConcurrentAndNestedCallsGiveTheSameResult)
{
    SplitFrom clusters(INT_MAX, 0);
    Shape const source = FromRings(RingsApart(13, false));
    auto uncross = [&](Shape& result) {
        Shape copy = source;
        result.ConvertToShape(&copy, FillNonZero);
    };
    Shape expected;
    uncross(expected);
    std::vector<Shape> results(4), nested(6);
    std::vector<std::thread> threads;
    for (Shape& r : results)
        threads.emplace_back([&uncross, &r] { uncross(r); });
    for (std::thread& t : threads)
        t.join();
    clippingworkers::forEach(static_cast<int>(nested.size()), [&](int i) { uncross(nested[i]); });
    results.insert(results.end(), nested.begin(), nested.end());
    for (Shape const& r : results) {
        ASSERT_EQ(r.numberOfEdges(), expected.numberOfEdges());
        EXPECT_TRUE(SameOrder(expected, r));
        EXPECT_TRUE(EdgeKeys(expected) == EdgeKeys(r));
    }
}

} // namespace
