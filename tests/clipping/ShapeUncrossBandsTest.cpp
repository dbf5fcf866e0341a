// The uncrossing sweep of a source split into bands of rows must leave
// exactly what the sweep of the whole source leaves: the same points and
// edges in the same order, the same incidence lists, back data and winding
// requests.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <thread>

#include "ShapeTestSupport.h"
#include "UncrossSplitSupport.h"
#include "clipping/ClippingThresholds.h"
#include "clipping/ClippingWorkers.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;
using namespace splittest;

namespace {

// Sets the band threshold for the life of the object.
struct BandsFrom {
    explicit BandsFrom(int edges) { thresholds->bandsFromEdges = edges; }
    ClippingThresholdsOverride thresholds;
};

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool samePoint(Point a, Point b)
{
    return sameBits(a[Geom::X], b[Geom::X]) && sameBits(a[Geom::Y], b[Geom::Y]);
}

void ExpectIdentical(Shape const& whole, Shape const& banded)
{
    ASSERT_EQ(whole.numberOfPoints(), banded.numberOfPoints());
    ASSERT_EQ(whole.numberOfEdges(), banded.numberOfEdges());
    EXPECT_EQ(whole.getKind(), banded.getKind());
    for (int p = 0; p < whole.numberOfPoints(); p++) {
        Shape::dg_point const& a = whole.getPoint(p);
        Shape::dg_point const& b = banded.getPoint(p);
        EXPECT_TRUE(samePoint(a.x, b.x)) << "point " << p;
        EXPECT_EQ(a.dI, b.dI) << "point " << p;
        EXPECT_EQ(a.dO, b.dO) << "point " << p;
        EXPECT_EQ(a.firstEdge, b.firstEdge) << "point " << p;
        EXPECT_EQ(a.lastEdge, b.lastEdge) << "point " << p;
        EXPECT_EQ(a.totalDegree, b.totalDegree) << "point " << p;
        ASSERT_EQ(whole.keepsPointData(), banded.keepsPointData());
        if (whole.keepsPointData()) {
            EXPECT_EQ(whole.getPointData(p).windingEdge, banded.getPointData(p).windingEdge) << "point " << p;
            EXPECT_TRUE(samePoint(whole.getPointData(p).roundedPos, banded.getPointData(p).roundedPos))
                << "point " << p;
        }
    }
    ASSERT_EQ(whole.keepsBackData(), banded.keepsBackData());
    for (int e = 0; e < whole.numberOfEdges(); e++) {
        Shape::dg_arete const& a = whole.getEdge(e);
        Shape::dg_arete const& b = banded.getEdge(e);
        EXPECT_EQ(a.st, b.st) << "edge " << e;
        EXPECT_EQ(a.en, b.en) << "edge " << e;
        EXPECT_TRUE(samePoint(a.dx, b.dx)) << "edge " << e;
        EXPECT_EQ(a.nextAtStart, b.nextAtStart) << "edge " << e;
        EXPECT_EQ(a.prevAtStart, b.prevAtStart) << "edge " << e;
        EXPECT_EQ(a.nextAtEnd, b.nextAtEnd) << "edge " << e;
        EXPECT_EQ(a.prevAtEnd, b.prevAtEnd) << "edge " << e;
        if (whole.keepsBackData()) {
            Shape::back_data const& u = whole.getBackData(e);
            Shape::back_data const& v = banded.getBackData(e);
            EXPECT_EQ(u.pathIndex, v.pathIndex) << "edge " << e;
            EXPECT_EQ(u.pieceIndex, v.pieceIndex) << "edge " << e;
            EXPECT_TRUE(sameBits(u.tStart, v.tStart) && sameBits(u.tEnd, v.tEnd)) << "edge " << e;
        }
    }
}

// The source uncrossed whole and in bands (each from its own copy, as the
// sweep reorders the source's points).
void ExpectBandsMatchWhole(Shape const& source, FillRule rule)
{
    Shape wholeSource = source, bandSource = source;
    Shape whole, banded;
    int wholeStatus, bandStatus;
    {
        BandsFrom never(INT_MAX);
        wholeStatus = whole.ConvertToShape(&wholeSource, rule);
    }
    {
        BandsFrom always(0);
        bandStatus = banded.ConvertToShape(&bandSource, rule);
    }
    EXPECT_EQ(wholeStatus, bandStatus);
    ExpectIdentical(whole, banded);
}

// Rows of tiles: each row a band, the tiles of a row sharing its sweep rows.
std::vector<Ring> TileRows(double gap)
{
    std::vector<Ring> rings;
    for (int row = 0; row < 6; row++)
        for (int col = 0; col < 6; col++)
            rings.push_back(Square(col * 10.0, row * (6.0 + gap), 6.0));
    return rings;
}

// Self-crossing random rings, a few side by side in each band, some bands
// holding a ring twice (edges on top of each other) or a ring inside a
// square, and crossing edges of the same band from both sides.
std::vector<Ring> ScatteredRings(unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<Ring> rings;
    for (int band = 0; band < 8; band++) {
        const double y = band * 40.0;
        for (int k = 0; k < 3; k++)
            rings.push_back(RandomRing(rng, k * 35.0, y, 30.0, 12));
        if (band % 3 == 0)
            rings.push_back(rings[rings.size() - 2]);
        if (band % 3 == 1) {
            rings.push_back(Square(120, y, 30));
            rings.push_back(RandomRing(rng, 125, y + 5, 20, 7));
        }
    }
    return rings;
}

struct BandCase {
    const char* name;
    std::vector<Ring> rings;
};

void PrintTo(BandCase const& c, std::ostream* os)
{
    *os << c.name;
}

class UncrossBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(UncrossBands, LeaveWhatTheWholeSweepLeaves)
{
    Shape source = FromRings(GetParam().rings);
    for (FillRule rule : {FillOddEven, FillNonZero, FillPositive, FillNone})
        ExpectBandsMatchWhole(source, rule);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, UncrossBands,
    ::testing::Values(BandCase{"TileRowsFarApart", TileRows(4.0)},
                      // Rows one grid step apart are one band; two steps
                      // apart, the first split.
                      BandCase{"TileRowsOneGridStepApart", TileRows(1.0 / 512)},
                      BandCase{"TileRowsJustOverTheGap", TileRows(9.0 / 512)},
                      BandCase{"TileRowsJustUnderTheGap", TileRows(7.0 / 512)},
                      BandCase{"ScatteredSelfCrossingRings", ScatteredRings(7)},
                      BandCase{"OtherScatteredSelfCrossingRings", ScatteredRings(11)},
                      // A long ring ties all bands into one.
                      BandCase{"BandsJoinedByOneRing",
                               [] {
                                   std::vector<Ring> rings = TileRows(4.0);
                                   rings.push_back(Ring{{-5, 0}, {-5, 55}, {-3, 55}, {-3, 0}});
                                   return rings;
                               }()}),
    [](::testing::TestParamInfo<BandCase> const& info) { return std::string(info.param.name); });

// Back data travels with the edges into the bands' results.
TEST(UncrossBandsBackData, TravelsWithTheEdges)
{
    Path path;
    for (int row = 0; row < 5; row++) {
        const double y = row * 20.0;
        path.MoveTo(Point(0, y));
        path.CubicTo(Point(30, y), Point(30, 40), Point(-30, 40));
        path.LineTo(Point(10, y + 14));
        path.Close();
        path.MoveTo(Point(40, y));
        path.LineTo(Point(60, y + 10));
        path.LineTo(Point(40, y + 10));
        path.LineTo(Point(60, y));
        path.Close();
    }
    path.ConvertWithBackData(0.25);
    Shape source;
    path.Fill(&source, 0);
    ASSERT_TRUE(source.keepsBackData());
    for (FillRule rule : {FillNonZero, FillNone})
        ExpectBandsMatchWhole(source, rule);
}

// Several threads uncross in bands at once, and a pool thread does so from
// within a job of its own, which must not wait on itself.
TEST(UncrossBandsThreads, ConcurrentAndNestedCallsGiveTheSameResult)
{
    Shape source = FromRings(ScatteredRings(23));
    Shape expected;
    {
        BandsFrom never(INT_MAX);
        Shape copy = source;
        ASSERT_EQ(expected.ConvertToShape(&copy, FillNonZero), SweepOk);
    }
    BandsFrom always(0);
    auto uncross = [&](Shape& result) {
        Shape copy = source;
        result.ConvertToShape(&copy, FillNonZero);
    };
    std::vector<Shape> results(4);
    std::vector<std::thread> threads;
    for (Shape& r : results)
        threads.emplace_back([&uncross, &r] { uncross(r); });
    for (std::thread& t : threads)
        t.join();
    std::vector<Shape> nested(6);
    clippingworkers::forEach(static_cast<int>(nested.size()), [&](int i) { uncross(nested[i]); });
    for (Shape const& r : results)
        ExpectIdentical(expected, r);
    for (Shape const& r : nested)
        ExpectIdentical(expected, r);
}

} // namespace
