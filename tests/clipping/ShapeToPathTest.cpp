/*
 * Turns uncrossed polygons back into drawing commands and checks the result by command kinds and
 * signed area. In most tests a source path is flattened and swept into a Shape by Uncrossed, then
 * rewritten by ConvertToForme or ConvertToFormeNested into a new path, which InsideAreaOfPath
 * flattens again to measure. The curve forms also take an array of source paths, which the edges'
 * back data index, so the source has to keep its commands until the conversion is done. TaggedRing
 * goes round the sweep and writes those records by hand, which gives exact control of parameter
 * ranges and of where the walk starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>

#include "ShapeTestSupport.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

using Geom::Point;
using namespace shapetest;

namespace {

// Handle length of a cubic quarter circle as a fraction of the radius, 4/3 * (sqrt(2) - 1). With
// radius 40 the handles are about 22.09 long.
constexpr double kCircleK = 0.5522848;

void AddCircle(Path& path, Point c, double r)
{
    const double k = kCircleK * r;
    // CubicTo wants the end point and the tangents at both ends, not control points. A cubic's
    // derivative at its ends is three times the step to the neighbouring control point, hence the
    // factor 3.
    auto cubic = [&](Point p1, Point p2, Point end, Point start) {
        path.CubicTo(end, 3 * (p1 - start), 3 * (end - p2));
    };
    // Left, top, right and bottom of the circle. Visiting them in this order with y down runs
    // clockwise on the screen, so the source's own signed area is negative until the sweep turns
    // it.
    Point a(c[0] - r, c[1]), b(c[0], c[1] - r), d(c[0] + r, c[1]), e(c[0], c[1] + r);
    path.MoveTo(a);
    cubic(Point(a[0], a[1] - k), Point(b[0] - k, b[1]), b, a);
    cubic(Point(b[0] + k, b[1]), Point(d[0], d[1] - k), d, b);
    cubic(Point(d[0], d[1] + k), Point(e[0] + k, e[1]), e, d);
    cubic(Point(e[0] - k, e[1]), Point(a[0], a[1] + k), a, e);
    path.Close();
}

// Goes right, down, then left, which is clockwise on the screen, so a 10 by 10 rectangle measures
// -100 before the sweep and +100 after it.
void AddRect(Path& path, double x, double y, double w, double h)
{
    path.MoveTo(Point(x, y));
    path.LineTo(Point(x + w, y));
    path.LineTo(Point(x + w, y + h));
    path.LineTo(Point(x, y + h));
    path.Close();
}

// The path flattened, filled into edges and uncrossed, as the clipping does;
// with back data the edges remember where on the path they came from.
Shape Uncrossed(Path& path, FillRule rule, bool backData)
{
    // The curve form can restore the source's curves from the back data, so its flattening only
    // has to place the edges. Without back data the polygon is all that is left of the curve.
    if (backData)
        path.ConvertWithBackData(0.25);
    else
        path.Convert(1.0);
    Shape edges;
    path.Fill(&edges, 0);
    Shape result;
    // A failed sweep is reported but the result is still returned, because the ASSERT macros
    // cannot be used in a function that returns a value.
    EXPECT_EQ(result.ConvertToShape(&edges, rule), SweepOk);
    return result;
}

// Area of the path's flattened closed runs, inside on the left (as the shape
// measures it); per subpath in the second argument.
double InsideAreaOfPath(Path& path, std::vector<double>* perRun = nullptr)
{
    // Flattens the given path anew, so any polyline it held before is lost. The fine threshold
    // keeps the measuring error well below the slack that the curve tests allow.
    path.Convert(0.05);
    double total = 0;
    double run = 0;
    Point start, previous;
    auto finish = [&]() {
        // Adds the edge back to the start of the run. If the run already ends on its start, this
        // cross product is zero and nothing is counted twice. For the ring (0,0), (0,40), (40,40),
        // (40,0) the sum is -1600 - 1600 = -3200, which gives an area of +1600.
        run += Geom::cross(previous, start);
        if (perRun)
            perRun->push_back(-run / 2);
        total += -run / 2;
        run = 0;
    };
    for (size_t i = 0; i < path.polyline.size(); i++) {
        auto const& p = path.polyline[i];
        if (p.pointKind == PointMoveTo) {
            // A moveto ends the run before it; the first one has no run to end.
            if (i > 0)
                finish();
            start = previous = p.point;
            continue;
        }
        run += Geom::cross(previous, p.point);
        previous = p.point;
    }
    // No moveto follows the last run, so it is finished here. An empty polyline has no run and
    // yields zero.
    if (!path.polyline.empty())
        finish();
    return total;
}

std::vector<int> Kinds(Path const& path)
{
    std::vector<int> kinds;
    for (auto const& c : path.commands)
        kinds.push_back(c->kind());
    return kinds;
}

int Count(Path const& path, int kind)
{
    int n = 0;
    for (auto const& c : path.commands)
        n += c->kind() == kind;
    return n;
}

// Where the pen stands after command i; for a moveto that is the point it moves to.
Point EndOf(Path const& path, int i) { return path.PrevPoint(i); }

// Every subpath starts with a moveto and ends with a close.
void ExpectClosedSubpaths(Path const& path)
{
    // Has to stop here on an empty path, since front() and back() need at least one command. The
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(path.commands.empty());
    EXPECT_EQ(path.commands.front()->kind(), CmdMoveTo);
    EXPECT_EQ(path.commands.back()->kind(), CmdClose);
    for (size_t i = 1; i < path.commands.size(); i++) {
        if (path.commands[i]->kind() == CmdMoveTo) {
            EXPECT_EQ(path.commands[i - 1]->kind(), CmdClose) << "command " << i;
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// The polyline form

TEST(ShapeToPath, SquareRingIsOneClosedSubpathFromTheTopLeft)
{
    Path square;
    AddRect(square, 0, 0, 10, 10);
    Shape shape = Uncrossed(square, FillNonZero, false);
    ASSERT_EQ(shape.numberOfEdges(), 4);
    // Points are sorted, so point 0 is the top left; the walk leaves it by
    // its first outgoing edge and draws that edge with the close.
    ASSERT_EQ(shape.getPoint(0).x, Point(0, 0));
    int leaving = -1;
    // In a single ring only one edge leaves each point, so the loop cannot meet a second
    // candidate.
    for (int e = 0; e < shape.numberOfEdges(); e++)
        if (shape.getEdge(e).st == 0)
            leaving = e;
    ASSERT_GE(leaving, 0);
    const Point firstEnd = shape.getPoint(shape.getEdge(leaving).en).x;

    Path out;
    shape.ConvertToForme(&out);
    // Four edges give only three lines: the path starts at the far end of the first edge, and the
    // close draws that edge. With the inside on the left this is moveto (0,10), lines to (10,10),
    // (10,0) and (0,0), then the close back to (0,10).
    EXPECT_EQ(Kinds(out), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo, CmdLineTo, CmdClose}));
    EXPECT_EQ(EndOf(out, 0), firstEnd);
    EXPECT_EQ(EndOf(out, 3), Point(0, 0));
    // The walk leaves its blocks behind it.
    EXPECT_FALSE(shape.keepsSweepDestData());
    EXPECT_FALSE(shape.keepsEdgeData());
}

TEST(ShapeToPath, DisjointRingsComeInTheOrderOfTheirTopLeftPoints)
{
    Path two;
    // Higher up but further right than the second ring, so the expected order holds only if points
    // are sorted by y before x.
    AddRect(two, 50, 5, 10, 10);
    AddRect(two, 0, 20, 10, 10);
    Shape shape = Uncrossed(two, FillNonZero, false);
    Path out;
    shape.ConvertToForme(&out);
    ExpectClosedSubpaths(out);
    ASSERT_EQ(Count(out, CmdMoveTo), 2);
    EXPECT_EQ(Count(out, CmdLineTo), 6);
    // The first subpath is the ring higher up.
    EXPECT_LT(EndOf(out, 0)[Geom::Y], 20);
    // Each ring takes five commands (moveto, three lines, close), so command 5 is the second
    // moveto. The second ring spans y 20 to 30 and the first y 5 to 15, so any starting corner
    // passes.
    EXPECT_GE(EndOf(out, 5)[Geom::Y], 20);
}

TEST(ShapeToPath, TooSmallShapesLeaveTheDestinationAlone)
{
    struct Case {
        const char* name;
        std::function<void(Shape&)> build;
    };
    const Case cases[] = {
        {"empty", [](Shape&) {}},
        {"one point", [](Shape& s) { s.AddPoint(Point(1, 1)); }},
        {"one edge",
         [](Shape& s) {
             s.AddPoint(Point(0, 0));
             s.AddPoint(Point(1, 0));
             s.AddEdge(0, 1);
         }},
    };
    for (Case const& c : cases) {
        Shape shape;
        c.build(shape);
        Path out;
        // Two commands put in beforehand, so that a conversion that clears or appends to the
        // destination changes the count.
        out.MoveTo(Point(7, 7));
        out.LineTo(Point(8, 8));
        shape.ConvertToForme(&out);
        EXPECT_EQ(out.commands.size(), 2u) << c.name;
        // The curve form has to give up just as early, before a missing source could matter.
        Path* none[] = {nullptr};
        shape.ConvertToForme(&out, 1, none);
        EXPECT_EQ(out.commands.size(), 2u) << c.name;
    }
}

// Uncrossed shapes come back as closed paths that enclose the same area with
// the same orientation, in both forms.
struct RoundTripCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Path&)> build;
    FillRule rule;
    double area;       // of the ideal figure
    double areaSlack;  // the polygon of a curved figure is a little smaller
    double curveSlack; // restored curves come much closer to the figure
    // Number of contours expected in the result, with holes counted as contours of their own.
    int subpaths;
};

// The case as the test listing names it.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShapeToPathRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(ShapeToPathRoundTrip, SameAreaAndOrientation)
{
    RoundTripCase const& c = GetParam();
    for (bool curves : {false, true}) {
        SCOPED_TRACE(curves ? "curve form" : "polyline form");
        Path source;
        c.build(source);
        // The sweep is repeated for each form because only the curve form needs back data, and the
        // two flattenings differ.
        Shape shape = Uncrossed(source, c.rule, curves);
        const double shapeArea = InsideArea(shape);
        EXPECT_NEAR(shapeArea, c.area, c.areaSlack);

        Path out;
        if (curves) {
            Path* sources[] = {&source};
            shape.ConvertToForme(&out, 1, sources);
        } else {
            shape.ConvertToForme(&out);
        }
        ExpectClosedSubpaths(out);
        EXPECT_EQ(Count(out, CmdMoveTo), c.subpaths);
        const double pathArea = InsideAreaOfPath(out);
        if (curves) {
            EXPECT_NEAR(pathArea, c.area, c.curveSlack);
        } else {
            // Compared with the shape and not with the ideal figure: the polyline form passes
            // through the shape's own points, so only rounding can separate the two, even for a
            // circle.
            EXPECT_NEAR(pathArea, shapeArea, 1e-9);
        }
        EXPECT_GT(pathArea, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, ShapeToPathRoundTrip,
    ::testing::Values(
        RoundTripCase{"Square", [](Path& p) { AddRect(p, 0, 0, 40, 40); }, FillNonZero, 1600, 1e-9, 1e-9, 1},
        RoundTripCase{"ClockwiseSquare",
                      [](Path& p) {
                          // Starts down the left side, the reverse of AddRect. The expected area
                          // is still +1600, because the sweep orients its result whichever way the
                          // source ran.
                          p.MoveTo(Point(0, 0));
                          p.LineTo(Point(0, 40));
                          p.LineTo(Point(40, 40));
                          p.LineTo(Point(40, 0));
                          p.Close();
                      },
                      FillNonZero, 1600, 1e-9, 1e-9, 1},
        RoundTripCase{"SquareWithHoleEvenOdd",
                      [](Path& p) {
                          // Both rings run the same way, so the middle has winding two. The
                          // odd-even rule leaves it empty, which gives 1600 - 400 = 1200; the
                          // non-zero rule would fill it.
                          AddRect(p, 0, 0, 40, 40);
                          AddRect(p, 10, 10, 20, 20);
                      },
                      FillOddEven, 1200, 1e-9, 1e-9, 2},
        RoundTripCase{"Circle", [](Path& p) { AddCircle(p, Point(50, 50), 40); }, FillNonZero, M_PI * 1600, 40, 1,
                      1},
        RoundTripCase{"OverlappingCircles",
                      [](Path& p) {
                          // The centres are 40 apart with radius 30, so the union is both discs
                          // less their shared lens. The lens is 2 * (900 * acos(20/30) - 20 *
                          // sqrt(500)), about 619.5, which leaves about 5035.4 in a single
                          // contour.
                          AddCircle(p, Point(50, 50), 30);
                          AddCircle(p, Point(90, 50), 30);
                      },
                      FillNonZero, 2 * M_PI * 900 - 2 * (900 * std::acos(20.0 / 30) - 20 * std::sqrt(500.0)), 40, 3,
                      1}),
    [](::testing::TestParamInfo<RoundTripCase> const& info) { return std::string(info.param.name); });

TEST(ShapeToPath, HoleKeepsTheOppositeOrientation)
{
    Path source;
    AddRect(source, 0, 0, 40, 40);
    AddRect(source, 10, 10, 20, 20);
    Shape shape = Uncrossed(source, FillOddEven, false);
    Path out;
    shape.ConvertToForme(&out);
    std::vector<double> runs;
    InsideAreaOfPath(out, &runs);
    ASSERT_EQ(runs.size(), 2u);
    // The outer ring comes first because its top-left point (0,0) sorts before the hole's (10,10).
    // The hole's negative sign is what makes the sum of the runs the filled area.
    EXPECT_NEAR(runs[0], 1600, 1e-9);
    EXPECT_NEAR(runs[1], -400, 1e-9);
}

// ---------------------------------------------------------------------------
// The curve forms

namespace {

// A ring made by hand from back-data records: edges between the given
// points, each tagged with (path, command, t0, t1). Point indices follow the
// order given, so the walk starts at the first one.
struct TaggedEdge {
    // Indices into the point list passed to TaggedRing.
    int from, to;
    // Index of the command in the source path. The moveto is 0, so in these tests 1 is the curve
    // and 2 is the close.
    int piece;
    // Range of the command's parameter that the edge covers, in the edge's direction; t0 is
    // greater than t1 when the edge runs against the source.
    double t0, t1;
};

Shape TaggedRing(std::vector<Point> const& pts, std::vector<TaggedEdge> const& edges)
{
    Shape shape;
    // Switched on before any edge is added, so that each edge can be tagged as soon as it exists.
    shape.MakeBackData(true);
    for (Point const& p : pts)
        shape.AddPoint(p);
    for (TaggedEdge const& t : edges) {
        int e = shape.AddEdge(t.from, t.to);
        // The leading 0 is the path index, which picks the only entry of the sources array that
        // the tests pass.
        shape.setBackData(e, Shape::back_data{0, t.piece, t.t0, t.t1});
    }
    return shape;
}

// Point at t of the cubic given by its ends s and e and its tangents a and b, the form CubicTo
// takes. At t = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125, so s (0,0), a (0,45), e (30,0), b
// (0,-45) give (15, 11.25).
Point HermiteAt(Point s, Point a, Point e, Point b, double t)
{
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * s + (t3 - 2 * t2 + t) * a + (-2 * t3 + 3 * t2) * e + (t3 - t2) * b;
}

} // namespace

TEST(ShapeToPath, ConsecutivePiecesOfOneCubicBecomeThatCubic)
{
    Path source;
    const Point s(0, 0), e(30, 0), a(0, 45), b(0, -45);
    source.MoveTo(s);
    source.CubicTo(e, a, b);
    source.Close();
    std::vector<Point> pts;
    for (double t : {0.0, 0.25, 0.5, 0.75, 1.0})
        pts.push_back(HermiteAt(s, a, e, b, t));
    // Each range begins where the one before it ends, and together they cover 0 to 1, so the four
    // edges can be joined into one cubic. The last edge belongs to the close and must become a
    // line.
    Shape shape = TaggedRing(pts, {{0, 1, 1, 0, 0.25},
                                   {1, 2, 1, 0.25, 0.5},
                                   {2, 3, 1, 0.5, 0.75},
                                   {3, 4, 1, 0.75, 1.0},
                                   {4, 0, 2, 0, 1}});
    Path out;
    Path* sources[] = {&source};
    shape.ConvertToForme(&out, 1, sources);
    ASSERT_EQ(Kinds(out), (std::vector<int>{CmdMoveTo, CmdCubicTo, CmdLineTo, CmdClose}));
    // The cast relies on the ASSERT above, which has made sure that command 1 is a cubic.
    auto const& cubic = static_cast<PathDescrCubicTo const&>(*out.commands[1]);
    EXPECT_NEAR(Geom::L2(cubic.point - e), 0, 1e-9);
    // The tangents must match too: a cubic through the right end points could still bulge
    // differently.
    EXPECT_NEAR(Geom::L2(cubic.startTangent - a), 0, 1e-9);
    EXPECT_NEAR(Geom::L2(cubic.endTangent - b), 0, 1e-9);
    EXPECT_EQ(EndOf(out, 2), s);
}

TEST(ShapeToPath, PartOfACubicKeepsItsShape)
{
    // Two edges covering t 0.2 to 0.6 of one cubic: the rebuilt cubic runs
    // over the same points as the source between those parameters.
    Path source;
    const Point s(0, 0), e(40, 0), a(10, 60), b(10, -60);
    source.MoveTo(s);
    source.CubicTo(e, a, b);
    source.Close();
    std::vector<Point> pts{HermiteAt(s, a, e, b, 0.2), HermiteAt(s, a, e, b, 0.4), HermiteAt(s, a, e, b, 0.6)};
    Shape shape = TaggedRing(pts, {{0, 1, 1, 0.2, 0.4}, {1, 2, 1, 0.4, 0.6}, {2, 0, 2, 0, 1}});
    Path out;
    Path* sources[] = {&source};
    shape.ConvertToForme(&out, 1, sources);
    ASSERT_EQ(Kinds(out), (std::vector<int>{CmdMoveTo, CmdCubicTo, CmdLineTo, CmdClose}));
    auto const& c = static_cast<PathDescrCubicTo const&>(*out.commands[1]);
    for (double u : {0.25, 0.5, 0.75}) {
        Point rebuilt = HermiteAt(pts[0], c.startTangent, c.point, c.endTangent, u);
        // The rebuilt cubic runs its own parameter from 0 to 1 over the source's 0.2 to 0.6, so u
        // = 0.25, 0.5 and 0.75 stand for t = 0.3, 0.4 and 0.5.
        Point original = HermiteAt(s, a, e, b, 0.2 + 0.4 * u);
        EXPECT_NEAR(Geom::L2(rebuilt - original), 0, 1e-9) << u;
    }
}

TEST(ShapeToPath, ArcTraversedBackwardsGetsTheOppositeSweep)
{
    Path source;
    source.MoveTo(Point(0, 0));
    source.ArcTo(Point(10, 10), 10, 10, 0, false, false);
    source.Close();
    auto const& arc = static_cast<PathDescrArcTo const&>(*source.commands[1]);
    for (bool backwards : {false, true}) {
        // The backward ring starts at the arc's end, (10,10), and its first edge runs from t = 1
        // to t = 0.
        Shape shape = backwards
                          ? TaggedRing({Point(10, 10), Point(0, 0)}, {{0, 1, 1, 1.0, 0.0}, {1, 0, 2, 1, 0}})
                          : TaggedRing({Point(0, 0), Point(10, 10)}, {{0, 1, 1, 0.0, 1.0}, {1, 0, 2, 0, 1}});
        Path out;
        Path* sources[] = {&source};
        shape.ConvertToForme(&out, 1, sources);
        ASSERT_EQ(Kinds(out), (std::vector<int>{CmdMoveTo, CmdArcTo, CmdLineTo, CmdClose})) << backwards;
        auto const& rebuilt = static_cast<PathDescrArcTo const&>(*out.commands[1]);
        // Walking the same arc from its other end swaps the turning direction, while the radii and
        // the choice of the short arc stay as they were.
        EXPECT_EQ(rebuilt.negativeSweep, backwards ? !arc.negativeSweep : arc.negativeSweep);
        EXPECT_FALSE(rebuilt.largeArc);
        EXPECT_EQ(rebuilt.radiusX, 10);
        EXPECT_EQ(rebuilt.point, backwards ? Point(0, 0) : Point(10, 10));
    }
}

TEST(ShapeToPath, CircleThroughTheSweepComesBackAsFewCubics)
{
    Path source;
    AddCircle(source, Point(50, 50), 40);
    Shape shape = Uncrossed(source, FillNonZero, true);
    // Without back data the conversion would fall back to lines, and the counts below would fail
    // for a less obvious reason.
    ASSERT_TRUE(shape.keepsBackData());
    Path out;
    Path* sources[] = {&source};
    shape.ConvertToForme(&out, 1, sources);
    ExpectClosedSubpaths(out);
    // The four source cubics, one of them cut where the walk starts.
    EXPECT_LE(Count(out, CmdCubicTo), 5);
    EXPECT_GE(Count(out, CmdCubicTo), 4);
    EXPECT_EQ(Count(out, CmdLineTo), 0);
    // A second copy of the circle is measured, since InsideAreaOfPath flattens the path it is
    // given and would replace the polyline of the source.
    Path flatSource;
    AddCircle(flatSource, Point(50, 50), 40);
    // The source runs clockwise on the screen; the sweep turned it round.
    EXPECT_NEAR(InsideAreaOfPath(out), -InsideAreaOfPath(flatSource), 1.0);
}

TEST(ShapeToPath, EdgesWithoutUsableSourcesAreLines)
{
    Path source;
    AddCircle(source, Point(50, 50), 40);
    Shape shape = Uncrossed(source, FillNonZero, true);
    const int edges = shape.numberOfEdges();
    // A null entry, and a source count that excludes the index, both give
    // one line per edge.
    Path* nullSource[] = {nullptr};
    for (int count : {1, 0}) {
        Path out;
        shape.ConvertToForme(&out, count, nullSource);
        EXPECT_EQ(Count(out, CmdCubicTo), 0);
        // Here the count equals the number of edges, one more than the polyline form has for a
        // single contour, because the curve form draws the last edge itself before it closes.
        EXPECT_EQ(Count(out, CmdLineTo), edges);
    }
}

TEST(ShapeToPath, CrossingPointsAreForcedUnlessMerged)
{
    // Two squares meeting at one corner: after the sweep that corner has four
    // edges, and the contour keeps a forced point there.
    Path source;
    // Spans (0,0) to (10,10), and the next square (10,10) to (20,20), so they share just one point
    // and no area.
    AddRect(source, 0, 0, 10, 10);
    AddRect(source, 10, 10, 10, 10);
    Shape shape = Uncrossed(source, FillNonZero, true);
    Path* sources[] = {&source};
    Path forced;
    shape.ConvertToForme(&forced, 1, sources, false);
    // Only a lower bound, so the test does not depend on how often the contour stops at the shared
    // corner.
    EXPECT_GE(Count(forced, CmdForced), 1);
    Shape again = Uncrossed(source, FillNonZero, true);
    Path merged;
    again.ConvertToForme(&merged, 1, sources, true);
    EXPECT_EQ(Count(merged, CmdForced), 0);
    // Both squares count positive, 100 each, so the choice about forced points must not change
    // what is enclosed.
    EXPECT_NEAR(InsideAreaOfPath(forced), 200, 1e-9);
    EXPECT_NEAR(InsideAreaOfPath(merged), 200, 1e-9);
}

TEST(ShapeToPath, WithoutBackDataTheCurveFormsAreThePolylineForm)
{
    Path source;
    AddCircle(source, Point(50, 50), 40);
    Shape shape = Uncrossed(source, FillNonZero, false);
    Path plain;
    shape.ConvertToForme(&plain);
    Path* sources[] = {&source};
    Path curve;
    shape.ConvertToForme(&curve, 1, sources);
    // The kinds come first because a mismatch there is easier to read; the path text below then
    // compares the coordinates as well.
    EXPECT_EQ(Kinds(curve), Kinds(plain));
    EXPECT_EQ(curve.svg_dump_path(), plain.svg_dump_path());

    // Starts with a wrong count and non-null pointers, so that the checks below prove the call
    // resets all three outputs even though it has no nesting to report.
    int count = 7;
    int* parents = reinterpret_cast<int*>(&count); // must be replaced
    int* starts = parents;
    Path nested;
    shape.ConvertToFormeNested(&nested, 1, sources, count, parents, starts);
    EXPECT_EQ(nested.svg_dump_path(), plain.svg_dump_path());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(parents, nullptr);
    EXPECT_EQ(starts, nullptr);
}

TEST(ShapeToPath, NestedFormReportsContoursAndTheirFirstCommands)
{
    Path source;
    AddRect(source, 0, 0, 40, 40);
    AddRect(source, 10, 10, 20, 20);
    AddRect(source, 60, 0, 10, 10);
    Shape shape = Uncrossed(source, FillOddEven, true);
    Path out;
    Path* sources[] = {&source};
    int count = 0;
    int* parents = nullptr;
    int* starts = nullptr;
    shape.ConvertToFormeNested(&out, 1, sources, count, parents, starts);
    // The loop and the indexed checks below read three entries from each array, so a wrong count
    // or a null array must end the test here.
    ASSERT_EQ(count, 3);
    ASSERT_NE(parents, nullptr);
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(Count(out, CmdMoveTo), 3);
    for (int i = 0; i < count; i++) {
        ASSERT_LT(starts[i], static_cast<int>(out.commands.size()));
        // Each entry of starts indexes the commands of the output, not the points or edges of the
        // shape.
        EXPECT_EQ(out.commands[starts[i]]->kind(), CmdMoveTo) << i;
        EXPECT_GE(parents[i], -1);
        EXPECT_LT(parents[i], count);
    }
    EXPECT_EQ(starts[0], 0);
    // Contours come in the order of their top-left points: the big square,
    // the small separate one, then the hole, which lies in the first.
    const Point holeStart = EndOf(out, starts[2]);
    // The hole's corners have x 10 or 30. The big square has 0 or 40 and the small one 60 or 70,
    // so this range tells the contours apart.
    EXPECT_GE(holeStart[Geom::X], 10);
    EXPECT_LE(holeStart[Geom::X], 30);
    EXPECT_EQ(parents[0], -1);
    EXPECT_EQ(parents[1], -1);
    // A parent is an index into the same contour list, and -1 means that no contour lies around
    // it. The separate square sorts before the hole, (60,0) before (10,10), so the hole is contour
    // 2 and its parent is contour 0.
    EXPECT_EQ(parents[2], 0);
    // The arrays belong to the caller and are released with free, not delete.
    std::free(parents);
    std::free(starts);
    EXPECT_NEAR(InsideAreaOfPath(out), 1300, 1e-9);
}

// The road of a clipped shape: rebuilt, flattened with back data, resampled
// and fitted again. A square keeps its corners, a circle becomes a closed run
// of cubics enclosing the same area.
TEST(ShapeToPath, RebuiltPathsSurviveTheFittingRoad)
{
    // Each step works on what the one before left in the same path: Simplify fits the resampled
    // polyline, so it has to come last. It replaces the lines that ConvertToForme wrote with
    // cubics.
    auto road = [](Shape& shape, Path& out) {
        shape.ConvertToForme(&out);
        out.SetBackData(true);
        out.ConvertWithBackData(0.25);
        out.ConvertEvenLines(0.1);
        out.Simplify(1.0);
    };
    {
        Path source;
        AddRect(source, 0, 0, 400, 400);
        Shape shape = Uncrossed(source, FillNonZero, false);
        Path out;
        road(shape, out);
        // One cubic for each side, including the last one, which the polyline form leaves to the
        // close.
        ASSERT_EQ(Kinds(out), (std::vector<int>{CmdMoveTo, CmdCubicTo, CmdCubicTo, CmdCubicTo, CmdCubicTo, CmdClose}));
        // Commands 0 to 4 are the moveto and the ends of the four cubics. The comparison is exact,
        // so the fitting may not shift a corner even slightly.
        for (int i = 0; i < 5; i++) {
            const Point p = EndOf(out, i);
            EXPECT_TRUE((p[0] == 0 || p[0] == 400) && (p[1] == 0 || p[1] == 400)) << i;
        }
        EXPECT_NEAR(InsideAreaOfPath(out), 160000, 1e-6);
    }
    {
        Path source;
        AddCircle(source, Point(240, 240), 200);
        Shape shape = Uncrossed(source, FillNonZero, false);
        Path out;
        road(shape, out);
        ExpectClosedSubpaths(out);
        EXPECT_EQ(Count(out, CmdMoveTo), 1);
        EXPECT_EQ(Count(out, CmdLineTo), 0);
        EXPECT_GE(Count(out, CmdCubicTo), 4);
        // Allows half a percent, about 628 of 125664, for flattening at 1.0 and fitting with the
        // same tolerance.
        EXPECT_NEAR(InsideAreaOfPath(out), M_PI * 40000, M_PI * 40000 * 0.005);
    }
}

TEST(ShapeToPath, SvgPathDataOfAShape)
{
    Path source;
    AddRect(source, 0, 0, 10, 20);
    Shape shape = Uncrossed(source, FillNonZero, false);
    const wxString d = VxLivrotCreateSvgPathStringFromShape(&shape);
    // The rebuilt path's own data, then one more close.
    Path rebuilt;
    // A separate shape from the same source, so the expected text does not depend on the state the
    // call above left in the first one.
    Shape again = Uncrossed(source, FillNonZero, false);
    again.ConvertToForme(&rebuilt);
    EXPECT_EQ(d, wxString::FromUTF8(rebuilt.svg_dump_path()) + "z");
    EXPECT_TRUE(d.StartsWith("M "));

    Shape empty;
    // An empty shape and a null pointer give an empty string, without even the extra close.
    EXPECT_TRUE(VxLivrotCreateSvgPathStringFromShape(&empty).empty());
    EXPECT_TRUE(VxLivrotCreateSvgPathStringFromShape(nullptr).empty());
}

// Random crossing polygons under every fill rule: the rebuilt path encloses
// exactly the area of the uncrossed shape and every subpath is closed; the
// curve form of random cubic figures stays close to it.
TEST(ShapeToPath, RandomFiguresKeepTheirArea)
{
    // The fixed seed repeats the same figures on every run of a build, so a failing round number
    // can be looked up again.
    std::mt19937 rng(1216);
    std::uniform_real_distribution<double> coord(0, 480);
    std::uniform_int_distribution<int> sides(3, 9);
    const FillRule rules[] = {FillOddEven, FillNonZero, FillPositive};
    for (int round = 0; round < 40; round++) {
        SCOPED_TRACE(round);
        const bool curves = round % 2 == 1;
        Path source;
        // The remainder by three sets both the ring count and the fill rule: one ring with
        // FillOddEven, two with FillNonZero, three with FillPositive. Lines and curves alternate,
        // so every combination returns after six rounds.
        for (int ring = 0; ring < 1 + round % 3; ring++) {
            const int n = sides(rng);
            Point first(coord(rng), coord(rng));
            source.MoveTo(first);
            for (int i = 1; i <= n; i++) {
                // The last point is the first one exactly, so the ring is closed by a drawn side
                // before the close command.
                const Point p = i == n ? first : Point(coord(rng), coord(rng));
                if (curves)
                    source.CubicTo(p, Point(coord(rng) - 240, coord(rng) - 240),
                                   Point(coord(rng) - 240, coord(rng) - 240));
                else
                    source.LineTo(p);
            }
            source.Close();
        }
        Shape shape = Uncrossed(source, rules[round % 3], curves);
        const double shapeArea = InsideArea(shape);
        Path out;
        Path* sources[] = {&source};
        // The sources are passed even for line figures, whose shape has no back data, so those
        // rounds go through the fallback to the polyline form.
        shape.ConvertToForme(&out, 1, sources);
        // A fill rule may leave nothing, and the conversion ignores shapes with fewer than two
        // edges. The closed-subpath check would fail on such an empty path, so the round ends
        // here.
        if (shape.numberOfEdges() < 2) {
            EXPECT_TRUE(out.commands.empty());
            continue;
        }
        ExpectClosedSubpaths(out);
        const double pathArea = InsideAreaOfPath(out);
        if (curves) {
            // The shape's area is that of a polygon and the path's that of restored curves, so
            // they differ by the flattening error. One percent covers large figures, and the fixed
            // 50 covers small ones, where a percentage would be too tight.
            EXPECT_NEAR(pathArea, shapeArea, 0.01 * std::fabs(shapeArea) + 50);
        } else {
            EXPECT_NEAR(pathArea, shapeArea, 1e-6 * std::fabs(shapeArea) + 1e-6);
        }
    }
}
