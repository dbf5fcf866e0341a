/*
 * Runs rings, and a few hand-built graphs, through ConvertToShape and checks that the result is a
 * clean polygon covering the area its fill rule asks for. Rings become a source Shape through
 * FromRings, the sweep fills a second Shape, and that result is judged by its point degrees, its
 * area or its windings. Small cases state their expected numbers outright, while the random and
 * crowded ones compare against ReferenceWinding, which counts from plain segments and so does not
 * depend on the sweep. Several tests aim at single hazards: touching corners, coordinates that
 * round together, rejected graphs and crossings that appear late.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ShapeTestSupport.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

// Gives winding +1 inside when counterClockwise is true and -1 otherwise, which is what separates
// the FillPositive cases from the FillNonZero ones.
Ring Square(double x, double y, double size, bool counterClockwise)
{
    // Counter-clockwise on the screen (y down): down the left side first.
    Ring r{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}};
    // Reversing keeps the same four corners and flips the direction, so the ring then starts at (x
    // + size, y).
    if (!counterClockwise)
        std::reverse(r.begin(), r.end());
    return r;
}

// Checks structure alone: as many edges in as out at every point, two real ends on every edge, and
// the polygon kind. It says nothing about the covered area, so callers test that separately. An
// empty result passes both loops.
void ExpectClean(Shape const& s)
{
    for (int p = 0; p < s.numberOfPoints(); p++)
        EXPECT_EQ(s.getPoint(p).dI, s.getPoint(p).dO) << "point " << p;
    for (int e = 0; e < s.numberOfEdges(); e++) {
        EXPECT_GE(s.getEdge(e).st, 0);
        EXPECT_GE(s.getEdge(e).en, 0);
    }
    EXPECT_EQ(s.getKind(), ShapeKindPolygon);
}

// One row of the table: the rings to uncross, how to uncross them, and the area and edge count
// that must come out.
struct UncrossCase {
    const char* name;
    std::vector<Ring> rings;
    FillRule rule;
    // Passed on to ConvertToShape. With FillPositive it selects the negative windings: a clockwise
    // unit square gives area 0 without it and 1 with it.
    bool invert;
    // Corners and crossings in the table fall on whole numbers, so rounding to the grid moves
    // nothing and the area can be compared to within 1e-9.
    double area;
    int edges; // -1: not checked
};

// The case as the test listing names it.
void PrintTo(const UncrossCase& c, std::ostream* os)
{
    *os << c.name;
}

class UncrossTable : public ::testing::TestWithParam<UncrossCase> {};

// Asserts the status first, since the later checks mean nothing for a rejected source. Area and
// edge count complement each other: a needless split would leave the area right and the count
// wrong.
TEST_P(UncrossTable, AreaAndEdges)
{
    UncrossCase const& c = GetParam();
    Shape source = FromRings(c.rings);
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&source, c.rule, c.invert), SweepOk);
    ExpectClean(result);
    EXPECT_NEAR(InsideArea(result), c.area, 1e-9);
    if (c.edges >= 0) {
        EXPECT_EQ(result.numberOfEdges(), c.edges);
    }
}

// The two diagonals cross at (1, 1) and leave two triangles of area 1 that turn in opposite
// directions. FillNonZero and FillOddEven therefore keep both (area 2, six edges), while
// FillPositive keeps one (area 1, three edges).
const Ring Eight{{0, 0}, {2, 2}, {2, 0}, {0, 2}};

// Eight triangles around the centre of an 8 x 8 square, turning as the
// square does: the centre is the end of sixteen edges.
std::vector<Ring> Fan()
{
    const std::vector<Point> outline{{0, 0}, {0, 4}, {0, 8}, {4, 8}, {8, 8}, {8, 4}, {8, 0}, {4, 0}};
    std::vector<Ring> rings;
    // The modulo closes the fan: the last triangle joins (4, 0) back to (0, 0). Neighbouring
    // triangles run along their shared spoke in opposite directions, so the spokes cancel and the
    // eight outline edges remain, with the side midpoints kept as points.
    for (size_t i = 0; i < outline.size(); i++)
        rings.push_back(Ring{{4, 4}, outline[i], outline[(i + 1) % outline.size()]});
    return rings;
}

// The expected numbers follow from the overlaps. Two 2 x 2 squares shifted by (1, 1) share a unit
// square: turning alike they cover 4 + 4 - 1 = 7 under FillNonZero, and 6 under FillOddEven, where
// the shared part has winding 2. Turning oppositely, the shared part has winding 0, so 6 remains,
// and the two crossings split four of the eight sides, giving 12 edges. Case names become part of
// the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, UncrossTable,
    ::testing::Values(
        UncrossCase{"SquareCcw", {Square(0, 0, 1, true)}, FillNonZero, false, 1, 4},
        UncrossCase{"SquareCw", {Square(0, 0, 1, false)}, FillNonZero, false, 1, 4},
        UncrossCase{"SquareCwOddEven", {Square(0, 0, 1, false)}, FillOddEven, false, 1, 4},
        UncrossCase{"SquareCwPositive", {Square(0, 0, 1, false)}, FillPositive, false, 0, 0},
        UncrossCase{"SquareCwPositiveInverted", {Square(0, 0, 1, false)}, FillPositive, true, 1, 4},
        UncrossCase{"TwoCcwNonZero", {Square(0, 0, 2, true), Square(1, 1, 2, true)}, FillNonZero, false, 7, 8},
        UncrossCase{"TwoCcwPositive", {Square(0, 0, 2, true), Square(1, 1, 2, true)}, FillPositive, false, 7, 8},
        UncrossCase{"TwoCcwOddEven", {Square(0, 0, 2, true), Square(1, 1, 2, true)}, FillOddEven, false, 6, -1},
        UncrossCase{"TwoCwNonZero", {Square(0, 0, 2, false), Square(1, 1, 2, false)}, FillNonZero, false, 7, 8},
        UncrossCase{"TwoCwPositive", {Square(0, 0, 2, false), Square(1, 1, 2, false)}, FillPositive, false, 0, 0},
        UncrossCase{"TwoCwPositiveInverted", {Square(0, 0, 2, false), Square(1, 1, 2, false)}, FillPositive, true, 7,
                    8},
        UncrossCase{"OppositeSquaresNonZero", {Square(0, 0, 2, true), Square(1, 1, 2, false)}, FillNonZero, false, 6,
                    12},
        UncrossCase{"OppositeSquaresPositive", {Square(0, 0, 2, true), Square(1, 1, 2, false)}, FillPositive, false,
                    3, -1},
        UncrossCase{"HoleOddEven", {Square(0, 0, 4, true), Square(1, 1, 2, true)}, FillOddEven, false, 12, 8},
        UncrossCase{"HoleNonZeroFilled", {Square(0, 0, 4, true), Square(1, 1, 2, true)}, FillNonZero, false, 16, 4},
        UncrossCase{"HoleNonZeroOpposite", {Square(0, 0, 4, true), Square(1, 1, 2, false)}, FillNonZero, false, 12,
                    8},
        UncrossCase{"FigureEightNonZero", {Eight}, FillNonZero, false, 2, 6},
        UncrossCase{"FigureEightOddEven", {Eight}, FillOddEven, false, 2, 6},
        UncrossCase{"FigureEightPositive", {Eight}, FillPositive, false, 1, 3},
        UncrossCase{"FigureEightPositiveInverted", {Eight}, FillPositive, true, 1, 3},
        UncrossCase{"SameSquareTwiceOddEven", {Square(0, 0, 1, true), Square(0, 0, 1, true)}, FillOddEven, false, 0,
                    0},
        UncrossCase{"SameSquareTwiceNonZero", {Square(0, 0, 1, true), Square(0, 0, 1, true)}, FillNonZero, false, 1,
                    4},
        UncrossCase{"SquareAndItsReverse", {Square(0, 0, 1, true), Square(0, 0, 1, false)}, FillNonZero, false, 0,
                    0},
        UncrossCase{"FanAroundOnePointNonZero", Fan(), FillNonZero, false, 64, 8},
        UncrossCase{"FanAroundOnePointOddEven", Fan(), FillOddEven, false, 64, 8},
        UncrossCase{"FanAroundOnePointPositiveInverted", Fan(), FillPositive, true, 0, 0}),
    [](::testing::TestParamInfo<UncrossCase> const& info) { return std::string(info.param.name); });

TEST(Uncross, SquareKeepsItsCornersWithInsideOnTheLeft)
{
    // Both directions must give the same orientation: a clockwise source has winding -1, which
    // FillNonZero counts as inside, and the result must still have its inside on the left.
    for (bool ccw : {true, false}) {
        Shape source = FromRings({Square(0, 0, 1, ccw)});
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
        ASSERT_EQ(result.numberOfPoints(), 4);
        ASSERT_EQ(result.numberOfEdges(), 4);
        for (int e = 0; e < 4; e++) {
            // Inside on the left (y down): the centre is to the left of every edge.
            Point a = result.getPoint(result.getEdge(e).st).x;
            Point b = result.getPoint(result.getEdge(e).en).x;
            Point centre(0.5, 0.5);
            // Cross product of the edge with the vector to the centre. With y down, left is
            // negative: for the edge (0, 0) to (0, 1) it is 0 * 0.5 - 1 * 0.5 = -0.5.
            double side = (b - a)[Geom::X] * (centre - a)[Geom::Y] - (b - a)[Geom::Y] * (centre - a)[Geom::X];
            EXPECT_LT(side, 0) << "edge " << e;
        }
    }
}

// Five points are the four corners plus the crossing, where both diagonals are cut. Two edges then
// enter and two leave, one pair for each triangle. The exact comparison with (1, 1) works because
// that position lies on the grid.
TEST(Uncross, FigureEightGetsAPointAtTheCrossing)
{
    Shape source = FromRings({Eight});
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    ASSERT_EQ(result.numberOfPoints(), 5);
    bool found = false;
    for (int p = 0; p < result.numberOfPoints(); p++)
        if (result.getPoint(p).x == Point(1, 1)) {
            found = true;
            EXPECT_EQ(result.getPoint(p).dI, 2);
            EXPECT_EQ(result.getPoint(p).dO, 2);
        }
    EXPECT_TRUE(found);
}

// The touching corner lies inside the square's right side, which has no point there in the source.
// Four edges at (2, 1) show that the side was cut in two, next to the triangle's own two edges.
// The triangle turns the other way from the square, but FillNonZero counts both, hence 4 + 1.
TEST(Uncross, TJunctionSplitsTheEdge)
{
    // A triangle whose corner touches the middle of the square's right side.
    Shape source = FromRings({Square(0, 0, 2, true), {{2, 1}, {3, 0}, {3, 2}}});
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    ExpectClean(result);
    int at = -1;
    for (int p = 0; p < result.numberOfPoints(); p++)
        if (result.getPoint(p).x == Point(2, 1))
            at = p;
    ASSERT_GE(at, 0);
    EXPECT_EQ(result.getPoint(at).dI + result.getPoint(at).dO, 4);
    EXPECT_NEAR(InsideArea(result), 4 + 1, 1e-9);
}

TEST(Uncross, NearbyCoordinatesMergeOnTheGrid)
{
    // A quarter of the 1/512 grid step. In steps, 0.3 is 153.6 and 0.3 + off is 153.85, and both
    // round to 154, that is 0.30078125. The two rings then coincide and must merge into four edges
    // rather than leave a sliver between them.
    const double off = 1.0 / 2048;
    Shape source = FromRings({{{0.3, 0}, {0.3, 1}, {1, 1}, {1, 0}}, {{0.3 + off, 0}, {0.3 + off, 1}, {1, 1}, {1, 0}}});
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    ExpectClean(result);
    ASSERT_EQ(result.numberOfEdges(), 4);
    for (int p = 0; p < result.numberOfPoints(); p++) {
        double x = result.getPoint(p).x[Geom::X];
        EXPECT_TRUE(x == 0.30078125 || x == 1.0) << x;
    }
}

TEST(Uncross, NonEulerianGraphIsRejectedExceptWithoutRule)
{
    // An open path: the first point has no edge in and the last has none out, so no winding can be
    // given to the areas around it. The fill rules must refuse it and leave the result empty,
    // while FillNone, which needs no windings, keeps both edges.
    Shape source;
    source.AddPoint(Point(0, 0));
    source.AddPoint(Point(1, 0));
    source.AddPoint(Point(1, 1));
    source.AddEdge(0, 1);
    source.AddEdge(1, 2);
    for (FillRule rule : {FillOddEven, FillNonZero, FillPositive}) {
        Shape result;
        EXPECT_EQ(result.ConvertToShape(&source, rule), SweepInputRejected);
        EXPECT_EQ(result.numberOfPoints(), 0);
        EXPECT_EQ(result.numberOfEdges(), 0);
    }
    Shape result;
    EXPECT_EQ(result.ConvertToShape(&source, FillNone), SweepOk);
    EXPECT_EQ(result.numberOfEdges(), 2);
}

// A single edge is not Eulerian either, yet the status expected here is SweepOk with nothing in
// the result, unlike the two-edge path that is rejected.
TEST(Uncross, TinySourcesGiveAnEmptyResult)
{
    Shape source;
    source.AddPoint(Point(0, 0));
    source.AddPoint(Point(1, 0));
    source.AddEdge(0, 1);
    Shape result;
    // Gives the result old content, so that the test also proves ConvertToShape clears it on this
    // early way out.
    result.AddPoint(Point(5, 5));
    EXPECT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
    EXPECT_EQ(result.numberOfPoints(), 0);
    EXPECT_EQ(result.numberOfEdges(), 0);
}

// Random polygons: the result must be Eulerian, use only grid points and
// agree with a direct winding count of the source at sample points away
// from its edges.
void CheckRandomPolygons(unsigned seed, bool onIntegerGrid)
{
    // A fixed seed makes a failing round repeatable with the same standard library. The
    // generator's sequence is set by the standard, but the distributions' output is not, so
    // another library may draw other polygons.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> coord(0.0, 10.0);
    std::uniform_int_distribution<int> gridCoord(0, 6);
    for (int round = 0; round < 60; round++) {
        std::vector<Ring> rings;
        int ringCount = 1 + round % 3;
        for (int r = 0; r < ringCount; r++) {
            Ring ring;
            int n = 3 + static_cast<int>(rng() % 9);
            for (int i = 0; i < n; i++) {
                // Seven values per axis, 1.5 apart, make points coincide and edges overlap often;
                // the other branch rarely does so.
                if (onIntegerGrid)
                    ring.emplace_back(gridCoord(rng) * 1.5, gridCoord(rng) * 1.5);
                else
                    ring.emplace_back(coord(rng), coord(rng));
            }
            rings.push_back(ring);
        }
        auto sourceSegments = Segments(rings);
        for (FillRule rule : {FillOddEven, FillNonZero, FillPositive}) {
            // Built anew for each rule, because the sweep reorders the points of its source.
            Shape source = FromRings(rings);
            Shape result;
            ASSERT_EQ(result.ConvertToShape(&source, rule), SweepOk);
            for (int p = 0; p < result.numberOfPoints(); p++) {
                EXPECT_EQ(result.getPoint(p).dI, result.getPoint(p).dO) << "round " << round;
                Point x = result.getPoint(p).x;
                // Rounding a position that is already on the grid must leave it unchanged, so
                // equality shows that the point lies on it.
                EXPECT_EQ(Shape::RoundToGrid(x), x);
            }
            auto resultSegments = Segments(result);
            // No two result edges cross. Validate works on a copy: it
            // replaces the rounded positions by the exact ones.
            Shape checked(result);
            // Validate reports through standard output, so empty captured text is the pass
            // condition. The capture must be fetched before the next one starts.
            testing::internal::CaptureStdout();
            checked.Validate();
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "round " << round << " rule " << rule;
            // The sweep's own count reads the rounded positions and the edge
            // weights, which the result no longer carries.
            Shape probe(result);
            // Point and edge data must exist before the loop below writes weights into them. Each
            // result edge counts once, hence weight 1, and roundedDx takes the edge's own dx.
            probe.MakePointData(true);
            probe.initialisePointData();
            probe.MakeEdgeData(true);
            for (int e = 0; e < probe.numberOfEdges(); e++) {
                ShapeTestAccess::edgeData(probe)[e].weight = 1;
                ShapeTestAccess::edgeData(probe)[e].roundedDx = probe.getEdge(e).dx;
            }
            int mismatches = 0, samples = 0;
            std::uniform_real_distribution<double> sample(0.0, 10.0);
            for (int k = 0; k < 400; k++) {
                Point p(sample(rng), sample(rng));
                bool nearEdge = false;
                for (auto const& [a, b] : sourceSegments) {
                    Point d = b - a;
                    // Position of the nearest point along the segment, from 0 at a to 1 at b.
                    // Without the clamp, the distance would be to the endless line, and samples
                    // far beyond the segment's ends would be skipped.
                    double t = std::clamp(Geom::dot(p - a, d) / Geom::dot(d, d), 0.0, 1.0);
                    // About ten grid steps. Rounding can shift an edge slightly, so a sample this
                    // close might change sides without any error in the sweep.
                    if (Geom::distance(a + t * d, p) < 0.02) {
                        nearEdge = true;
                        break;
                    }
                }
                if (nearEdge)
                    continue;
                samples++;
                int w = ReferenceWinding(sourceSegments, p);
                // Testing the remainder against 0 rather than 1 matters for negative windings: -3
                // % 2 is -1 in C++, which still counts as odd.
                bool inside = rule == FillOddEven ? (w % 2 != 0) : rule == FillNonZero ? w != 0 : w > 0;
                int rw = ReferenceWinding(resultSegments, p);
                // Whatever the source windings were, the result must have winding 1 inside and 0
                // outside. A 2 or a -1 would mean an edge that was kept twice or turned the wrong
                // way.
                EXPECT_TRUE(rw == 0 || rw == 1) << "round " << round << " rule " << rule;
                // Two separate counts inside Shape must agree on the same point: PtWinding on the
                // untouched result, and Winding on the probe with its prepared data.
                EXPECT_EQ(result.PtWinding(p), probe.Winding(p)) << "round " << round << " rule " << rule;
                if ((rw == 1) != inside)
                    mismatches++;
            }
            EXPECT_EQ(mismatches, 0) << "round " << round << " rule " << rule << " of " << samples;
        }
    }
}

// Many components sharing rows, each inside a big ring or outside it, with
// holes: every component's outside winding is counted afresh, from the
// column index once there are more than a few.
TEST(Uncross, ManyComponentsKeepTheirWindings)
{
    // The first ring spans -1 to 24 and holds the whole grid of squares; the second spans -2 to 12
    // and adds another turn around part of it. Squares thus start from a winding of 1 or 2,
    // depending on where they stand.
    std::vector<Ring> rings{Square(-1, -1, 25, true), Square(-2, -2, 14, true)};
    for (int row = 0; row < 12; row++) {
        for (int col = 0; col < 12; col++) {
            rings.push_back(Square(col * 2.0, row * 2.0, 1.5, (row + col) % 2 == 0));
            // The hole turns against its square. Where the winding around is 1, a
            // counter-clockwise square raises it to 2 and its hole returns it to 1, while a
            // clockwise one lowers it to 0 and its hole raises it to 1 again.
            if (col % 3 == 0)
                rings.push_back(Square(col * 2.0 + 0.5, row * 2.0 + 0.5, 0.5, (row + col) % 2 != 0));
            // The triangle's tip lies in its own square and its base 0.25 deep in the square of
            // the next row, so it joins the two into one component: for row 1 it runs from y = 3
            // to 4.25, and the next square starts at 4.
            if (row % 4 == 1)
                rings.push_back(Ring{{col * 2.0 + 1, row * 2.0 + 1}, {col * 2.0 + 1.75, row * 2.0 + 2.25},
                                     {col * 2.0 + 0.25, row * 2.0 + 2.25}});
        }
    }
    auto sourceSegments = Segments(rings);
    for (FillRule rule : {FillOddEven, FillNonZero, FillPositive}) {
        Shape source = FromRings(rings);
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&source, rule), SweepOk);
        auto resultSegments = Segments(result);
        int mismatches = 0;
        // The uneven starts and steps keep the samples off the upright and level sides, which lie
        // on multiples of 0.25. The range passes 24 on the far side, so the space outside both
        // rings is sampled too.
        for (double y = -1.4173; y < 24.5; y += 0.2963) {
            for (double x = -1.4173; x < 24.5; x += 0.3011) {
                int w = ReferenceWinding(sourceSegments, Point(x, y));
                bool inside = rule == FillOddEven ? (w % 2 != 0) : rule == FillNonZero ? w != 0 : w > 0;
                if ((ReferenceWinding(resultSegments, Point(x, y)) == 1) != inside)
                    mismatches++;
            }
        }
        EXPECT_EQ(mismatches, 0) << "rule " << rule;
    }
}

// Two needles whose inner sides cross below a small triangle standing
// between them: once the triangle's last edge leaves the status tree, the
// needles' inner sides become neighbours and their crossing must be queued.
// The needle that starts last holds the pool's last node, which the removal
// moves, so either starting order is tried, and the triangle on either side.
TEST(Uncross, CrossingBelowAnEndingEdgeIsFoundWhicheverNodeTheRemovalMoves)
{
    // The two tops set which needle the sweep, going down, meets first; triangleX shifts the
    // triangle between them.
    struct Case {
        double leftTop, rightTop, triangleX;
    };
    // With tops 1 and 2 the inner sides cross near (10.3, 10.8), well below the triangle's base at
    // y = 4, so they are not yet neighbours when they start. The last case starts both needles at
    // the same height.
    for (Case c : {Case{1, 2, 10}, Case{2, 1, 10}, Case{1, 2, 9}, Case{2, 1, 11}, Case{1, 1, 10}}) {
        std::vector<Ring> rings{
            Ring{{0, c.leftTop}, {19, 20}, {20, 20}},
            Ring{{20, c.rightTop}, {0, 20}, {1, 20}},
            Ring{{c.triangleX, 0}, {c.triangleX - 1, 4}, {c.triangleX + 1, 4}},
        };
        auto sourceSegments = Segments(rings);
        Shape source = FromRings(rings);
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
        ExpectClean(result);
        Shape checked(result);
        testing::internal::CaptureStdout();
        checked.Validate();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.leftTop << " " << c.rightTop << " " << c.triangleX;
        auto resultSegments = Segments(result);
        for (double y = 0.25; y < 20; y += 0.5) {
            for (double x = 0.26; x < 20; x += 0.5) {
                bool nearEdge = false;
                for (auto const& [a, b] : sourceSegments) {
                    Point d = b - a;
                    double t = std::clamp(Geom::dot(Point(x, y) - a, d) / Geom::dot(d, d), 0.0, 1.0);
                    nearEdge = nearEdge || Geom::distance(a + t * d, Point(x, y)) < 0.02;
                }
                if (nearEdge)
                    continue;
                int w = ReferenceWinding(sourceSegments, Point(x, y));
                // FillNonZero turns any winding other than 0 into 1. A missed crossing would leave
                // the edges below it in the wrong order, and samples there would disagree.
                EXPECT_EQ(ReferenceWinding(resultSegments, Point(x, y)), w != 0 ? 1 : 0)
                    << "at " << x << " " << y << " case " << c.leftTop << " " << c.rightTop << " " << c.triangleX;
            }
        }
    }
}

// Coordinates drawn from a continuous range seldom coincide, so these rounds mostly exercise plain
// crossings.
TEST(Uncross, RandomPolygonsMatchReferenceWindings)
{
    CheckRandomPolygons(20261216, false);
}

// Shared corners, collinear overlaps and repeated points.
TEST(Uncross, DegenerateRandomPolygonsMatchReferenceWindings)
{
    CheckRandomPolygons(77, true);
}

} // namespace

// Rings whose points lie a grid step or two apart, where crossings round onto
// existing points: the result must still be a polygon (every point with as
// many edges in as out). Bow-ties whose lines pass exactly through the
// corners of neighbouring grid cells, and one whose merged edges leave a
// dead end at the topmost point.
TEST(Uncross, GridCloseRingsStayPolygons)
{
    // One step of the grid that results are rounded to. In the first ring the crossing falls at
    // (0.5, 1.5) steps, halfway between four grid points that are all corners of the ring, so it
    // has to land on one of them.
    constexpr double g = 1.0 / 512;
    std::vector<Ring> const fixed = {
        {{1 * g, 1 * g}, {1 * g, 2 * g}, {0, 1 * g}, {0, 2 * g}},
        {{4 * g, 1 * g}, {1 * g, 3 * g}, {5 * g, 1 * g}, {4 * g, 2 * g}},
        {{6 * g, 0}, {0, 4 * g}, {5 * g, 2 * g}, {5 * g, 0}},
    };
    for (Ring const& ring : fixed) {
        Shape source = FromRings({ring});
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
        ExpectClean(result);
    }

    std::mt19937 rng(512);
    // The range is six steps wide and the values are not rounded, so separate points of a ring
    // often share a grid position once the sweep rounds them.
    std::uniform_real_distribution<double> coord(0.0, 6 * g);
    for (int round = 0; round < 500; round++) {
        Ring ring;
        int n = 3 + round % 4;
        for (int i = 0; i < n; i++) {
            // Drawn in a statement of its own, because the order in which function arguments are
            // evaluated is unspecified; two draws in one call could swap x and y between
            // compilers.
            double x = coord(rng);
            ring.emplace_back(x, coord(rng));
        }
        Shape source = FromRings({ring});
        Shape result;
        ASSERT_EQ(result.ConvertToShape(&source, FillNonZero), SweepOk);
        // A ring may shrink to nothing on the grid; an empty result has no points and passes.
        for (int p = 0; p < result.numberOfPoints(); p++)
            ASSERT_EQ(result.getPoint(p).dI, result.getPoint(p).dO) << "round " << round << " point " << p;
    }
}
