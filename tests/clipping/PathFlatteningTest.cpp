/*
 * Turns paths into polylines and checks the points, their kinds and the links between points and
 * commands. Convert stores plain points, ConvertWithBackData also records the piece and parameter
 * each point came from, and ConvertEvenLines splits lines at a fixed spacing. Each conversion also
 * sets the pointIndex of the commands. Curves are checked against independent formulas: CubicAt
 * for cubics, and the geometry library's elliptical arc for arcs. Random tests use fixed seeds so
 * that a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include <2geom/elliptical-arc.h>
#include <2geom/transforms.h>

#include "clipping/Path.h"

using Geom::Point;

namespace {

// The Hermite cubic at t.
Point CubicAt(Point const& s, Point const& a, Point const& e, Point const& b, double t)
{
    // The weights give s at t = 0 and e at t = 1, while a and b are the derivatives there. This is
    // the form in which CubicTo takes its tangents, so no conversion to control points is needed.
    const double t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * s + (t3 - 2 * t2 + t) * a + (-2 * t3 + 3 * t2) * e + (t3 - t2) * b;
}

size_t CountKind(Path const& path, int kind)
{
    size_t n = 0;
    for (auto const& p : path.polyline)
        n += p.pointKind == kind;
    return n;
}

} // namespace

TEST(PathFlattening, PathWithoutLeadingMoveToStartsAtOrigin)
{
    Path path;
    // Added directly to the command list so that no moveto comes before it; the conversion has to
    // supply the starting point.
    path.commands.emplace_back(new PathDescrLineTo(Point(5, 0)));
    path.Convert(1.0);
    ASSERT_EQ(path.polyline.size(), 2u);
    EXPECT_EQ(path.polyline[0].pointKind, PointMoveTo);
    EXPECT_EQ(path.polyline[0].point, Point(0, 0));
    EXPECT_EQ(path.polyline[1].point, Point(5, 0));
}

TEST(PathFlattening, PointIndexesAndClose)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(10, 0)); // repeated: no point, the index of the command before
    path.LineTo(Point(10, 10));
    path.LineTo(Point(0, 10));
    path.LineTo(Point(0, 0));
    path.Close();
    path.Convert(1.0);
    EXPECT_FALSE(path.flags & SubpathOpen);
    EXPECT_FALSE(path.withBackData);
    ASSERT_EQ(path.polyline.size(), 5u);
    // Seven commands share five points. The repeated line keeps index 1 of the line before it, and
    // the close keeps 4 because the last line already ended at the start.
    const std::vector<int> expected = {0, 1, 1, 2, 3, 4, 4};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(path.commands[i]->pointIndex, expected[i]) << i;
    // With no point of its own, the close marks the one that is already at the start; a second
    // point there would add a zero-length segment.
    EXPECT_TRUE(path.polyline[4].closesSubpath);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(path.polyline[i].closesSubpath);

    // A close that adds its own point marks that point.
    Path open;
    open.MoveTo(Point(0, 0));
    open.LineTo(Point(4, 0));
    open.LineTo(Point(4, 4));
    open.Close();
    open.ConvertWithBackData(1.0);
    ASSERT_EQ(open.polyline.size(), 4u);
    EXPECT_TRUE(open.polyline[3].closesSubpath);
    EXPECT_EQ(open.polyline[3].point, Point(0, 0));
    // The closing point belongs to the close, command 3, and lies at its end, hence parameter 1.
    EXPECT_EQ(open.polyline[3].pieceIndex, 3);
    EXPECT_EQ(open.polyline[3].pieceParam, 1.0);
}

TEST(PathFlattening, ForcedCommandsAndMoveTos)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(3, 0));
    path.ForcePoint();
    path.LineTo(Point(3, 3));
    path.MoveTo(Point(10, 10));
    path.LineTo(Point(12, 10));
    path.ConvertWithBackData(0.5);
    ASSERT_EQ(path.polyline.size(), 6u);
    // A forced command gets a point of its own even though it repeats the position before it, but
    // its back data names the line that led there, piece 1.
    EXPECT_EQ(path.polyline[2].pointKind, PointForced);
    EXPECT_EQ(path.polyline[2].point, Point(3, 0));
    EXPECT_EQ(path.polyline[2].pieceIndex, 1);
    EXPECT_EQ(path.polyline[4].pointKind, PointMoveTo);
    EXPECT_EQ(path.polyline[4].pieceIndex, 4);
    EXPECT_EQ(path.polyline[4].pieceParam, 0.0);
    EXPECT_EQ(path.polyline[0].pieceIndex, 0);

    // Converting again replaces the earlier polyline and its back data; without back data the
    // piece index is -1.
    path.Convert(0.5);
    EXPECT_EQ(path.commands[2]->pointIndex, 2);
    EXPECT_EQ(path.polyline[2].pieceIndex, -1);
}

TEST(PathFlattening, CubicSubdivisionBounds)
{
    Path straight;
    straight.MoveTo(Point(0, 0));
    // Both tangents lie along the chord, so the curve is flat and even a small tolerance adds no
    // inner point.
    straight.CubicTo(Point(9, 0), Point(3, 0), Point(3, 0));
    straight.Convert(0.01);
    EXPECT_EQ(straight.polyline.size(), 2u);

    Path round;
    round.MoveTo(Point(0, 0));
    round.CubicTo(Point(100, 0), Point(0, -400), Point(0, 400));
    round.Convert(1.0);
    EXPECT_GT(round.polyline.size(), 2u);
    EXPECT_LE(round.polyline.size() - 2, 255u);
    // So small a tolerance keeps splitting until the depth limit. Eight levels of halving add 1 +
    // 2 + 4 + ... + 128 = 255 inner points.
    round.Convert(1e-12); // depth bound
    EXPECT_EQ(round.polyline.size() - 2, 255u);
}

TEST(PathFlattening, BackDataOnCubic)
{
    Path path;
    // The two lines move the cubic to command 3 and its start to (2, 0), so an index or a start
    // point that is wrongly taken as zero would show.
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(1, 0));
    path.LineTo(Point(2, 0));
    const Point s(2, 0), a(0, -30), e(20, 0), b(0, 30);
    path.CubicTo(e, a, b);
    path.ConvertWithBackData(0.1);
    EXPECT_TRUE(path.withBackData);
    size_t inner = 0;
    for (auto const& p : path.polyline) {
        if (p.pieceIndex != 3)
            continue;
        // Eight halvings make each parameter a multiple of 1/256. Scaling by a power of two is
        // exact, so comparing with the rounded value needs no tolerance.
        const double scaled = p.pieceParam * 256;
        EXPECT_EQ(scaled, std::round(scaled)) << p.pieceParam; // a multiple of 1/2^k
        EXPECT_LT(Geom::L2(CubicAt(s, a, e, b, p.pieceParam) - p.point), 1e-9);
        // Counts the points before the end; without them the checks above would have covered just
        // the end of the curve.
        inner += p.pieceParam < 1.0;
    }
    EXPECT_GT(inner, 0u);
    EXPECT_EQ(path.polyline.back().pieceIndex, 3);
    EXPECT_EQ(path.polyline.back().pieceParam, 1.0);
}

TEST(PathFlattening, ForcedSubdivisionsBecomePoints)
{
    Path path;
    path.MoveTo(Point(0, 0));
    const Point s(0, 0), a(30, 0), e(10, 10), b(0, 30);
    path.CubicTo(e, a, b);
    path.ArcTo(Point(30, 10), 10, 10, 0, false, false);
    // Pairs of piece and parameter, listed in ascending order. Repeated halving never gives 0.3 or
    // 0.7 exactly, so points with those parameters can only come from this list.
    path.forcedSubdivisions = {{1, 0.3}, {1, 0.7}, {2, 0.25}};
    path.ConvertWithBackData(1.0);

    // Compares parameters exactly: a forced parameter has to reach the point unchanged, not
    // recomputed.
    auto find = [&](int piece, double param) -> Path::path_lineto const* {
        for (auto const& p : path.polyline) {
            if (p.pieceIndex == piece && p.pieceParam == param)
                return &p;
        }
        return nullptr;
    };
    for (double t : {0.3, 0.7}) {
        auto const* p = find(1, t);
        ASSERT_NE(p, nullptr) << t;
        EXPECT_LT(Geom::L2(CubicAt(s, a, e, b, t) - p->point), 1e-9) << t;
    }
    // The arc is a half circle about (20, 10) running through (20, 0).
    auto const* q = find(2, 0.25);
    ASSERT_NE(q, nullptr);
    // A quarter of the half circle is 45 degrees from its start at (10, 10), which gives about
    // (12.93, 2.93).
    EXPECT_NEAR(q->point[Geom::X], 20 - 10 * std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(q->point[Geom::Y], 10 - 10 * std::sin(M_PI / 4), 1e-9);
    double previous = -1;
    for (auto const& p : path.polyline) {
        if (p.pieceIndex != 2)
            continue;
        // Strictly growing, so the forced point is merged in order with the regular steps and none
        // is repeated. Starting from -1 lets a first parameter of 0 pass.
        EXPECT_GT(p.pieceParam, previous);
        previous = p.pieceParam;
    }
}

TEST(PathFlattening, ArcStepping)
{
    // A half circle of radius 10 at tolerance 1 is cut into four equal steps.
    Path half;
    half.MoveTo(Point(0, 0));
    half.ArcTo(Point(20, 0), 10, 10, 0, false, false);
    // A chord strays from a circle of radius 10 by at most 1 if it spans no more than 2 * acos(1 -
    // 1/10), about 0.902. The half circle needs 3.14 / 0.902 = 3.48 such steps, rounded up to 4,
    // and so has 5 points.
    half.Convert(1.0);
    ASSERT_EQ(half.polyline.size(), 5u);
    for (size_t i = 0; i < half.polyline.size(); ++i) {
        // The angle grows from pi to 2 pi, so the arc runs through (10, -10).
        const double angle = M_PI + M_PI / 4 * static_cast<double>(i);
        EXPECT_NEAR(half.polyline[i].point[Geom::X], 10 + 10 * std::cos(angle), 1e-9) << i;
        EXPECT_NEAR(half.polyline[i].point[Geom::Y], 10 * std::sin(angle), 1e-9) << i;
    }

    Path tiny;
    tiny.MoveTo(Point(0, 0));
    tiny.ArcTo(Point(2e-5, 0), 1e-5, 1e-5, 0, false, false);
    // By its step size this arc would be cut into more than a hundred pieces, as 2 * acos(1 -
    // 1e-4) is about 0.028. For so small a radius just the two ends are expected.
    tiny.Convert(1e-9);
    EXPECT_EQ(tiny.polyline.size(), 2u);

    // Nearly a full turn: the small arc's flags on the wrong side.
    Path almostFull;
    almostFull.MoveTo(Point(10, 0));
    // The end lies 0.1 before the start on the circle about the origin. The large arc in the
    // direction of growing angles therefore goes the long way round, 2 pi - 0.1.
    almostFull.ArcTo(Point(10 * std::cos(0.1), -10 * std::sin(0.1)), 10, 10, 0, true, false);
    almostFull.Convert(1.0);
    const double step = 2 * std::acos(0.9);
    // 6.18 / 0.902 = 6.85, so 7 steps, and the starting moveto makes 8 points.
    const size_t steps = static_cast<size_t>((2 * M_PI - 0.1) / step) + 1;
    EXPECT_EQ(almostFull.polyline.size(), steps + 1);

    // Coinciding end points: no centre, only the end point.
    Path degenerate;
    degenerate.MoveTo(Point(1, 1));
    degenerate.ArcTo(Point(1, 1), 5, 5, 0, true, false);
    degenerate.LineTo(Point(2, 2));
    degenerate.Convert(0.1);
    // The arc ends where it starts and adds no point, which leaves the moveto and the end of the
    // line.
    EXPECT_EQ(degenerate.polyline.size(), 2u);

    // A radius so large that the step underflows still ends.
    Path huge;
    huge.MoveTo(Point(0, 0));
    // With this radius 1 - 1 / 1e300 rounds to 1 and its acos is 0. A loop advancing by that step
    // would never reach the end, so the number of points needs a limit.
    huge.ArcTo(Point(1, 0), 1e300, 1e300, 0, true, false);
    huge.Convert(1.0);
    EXPECT_LE(huge.polyline.size(), 70000u);
}

TEST(PathFlattening, EvenLines)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(0.35, 0));
    path.ConvertEvenLines(0.1);
    ASSERT_EQ(path.polyline.size(), 5u);
    // The spacing is kept from the start of the line and the last piece takes the remainder, 0.05
    // here.
    const double expected[] = {0, 0.1, 0.2, 0.3, 0.35};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(path.polyline[i].point[Geom::X], expected[i], 1e-12) << i;
    EXPECT_FALSE(path.withBackData);
    EXPECT_EQ(path.commands[1]->pointIndex, 4);

    // The close runs back to the start in even pieces too.
    Path closed;
    closed.MoveTo(Point(0, 0));
    closed.LineTo(Point(1, 0));
    closed.LineTo(Point(1, 1));
    closed.Close();
    // The closing diagonal is about 1.41 long, so it needs five inner points to stay within 0.25.
    closed.ConvertEvenLines(0.25);
    for (size_t i = 1; i < closed.polyline.size(); ++i)
        EXPECT_LE(Geom::L2(closed.polyline[i].point - closed.polyline[i - 1].point), 0.25 + 1e-12);
    EXPECT_TRUE(closed.polyline.back().closesSubpath);
    EXPECT_EQ(closed.polyline.back().point, Point(0, 0));
}

TEST(PathFlattening, SharedGeometry)
{
    Point d;
    Path::CubicTangent(0.5, d, Point(0, 0), Point(3, 0), Point(10, 0), Point(3, 0));
    // The derivative at 0.5, term by term: -0.75 from each tangent and 15 from the end point make
    // 13.5. The start is the origin and contributes nothing.
    EXPECT_NEAR(d[Geom::X], 3 * (1 - 2 + 0.75) + 3 * (0.75 - 1) + 10 * 1.5, 1e-12);

    double start, end;
    Path::ArcAngles(Point(0, 0), Point(20, 0), 10, 10, 0, false, false, start, end);
    EXPECT_NEAR(start, M_PI, 1e-12);
    // The end angle comes back as 0, not 2 pi, although the arc runs through growing angles from
    // pi. Code that steps from start to end has to allow for the full turn.
    EXPECT_NEAR(end, 0, 1e-12);

    Path path;
    path.MoveTo(Point(1, 2));
    path.LineTo(Point(3, 4));
    path.ForcePoint();
    path.Close();
    // Looking back from the close skips the close itself and the forced command, and finds the
    // line's end. Index 0 gives the moveto's own point.
    EXPECT_EQ(path.PrevPoint(3), Point(3, 4));
    EXPECT_EQ(path.PrevPoint(0), Point(1, 2));
}

// Seeded: every arc point lies on the arc the geometry library builds from
// the same SVG parameters, so centre, side and direction agree with SVG.
TEST(PathFlattening, ArcPointsFollowTheSvgArc)
{
    std::mt19937 random(20261216);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    std::uniform_real_distribution<double> angle(-180, 180);
    for (int round = 0; round < 200; ++round) {
        const Point start(coordinate(random), coordinate(random));
        const Point end(coordinate(random), coordinate(random));
        const double chord = Geom::L2(end - start);
        if (chord < 1)
            continue;
        // A circle needs a radius of at least half the chord to reach both ends. The second radius
        // can come out smaller than that, down to 0.36 of the chord, which is why some rounds are
        // dropped below.
        const double rx = chord * std::uniform_real_distribution<double>(0.6, 2)(random);
        const double ry = rx * std::uniform_real_distribution<double>(0.6, 1)(random);
        // In degrees, as ArcTo expects; the library takes radians, hence the conversion in its
        // constructor call.
        const double rotation = angle(random);
        const bool large = random() % 2;
        // The reverse of SVG's sweep flag, so the library's arc gets it negated.
        const bool negativeSweep = random() % 2;
        // Radii the library would have to enlarge are outside this check.
        const Geom::EllipticalArc arc(start, rx, ry, rotation * M_PI / 180, large, !negativeSweep, end);
        // The library enlarges radii that cannot span the chord, so a changed ray gives such a
        // case away.
        if (std::fabs(arc.ray(Geom::X) - rx) > 1e-9 || std::fabs(arc.ray(Geom::Y) - ry) > 1e-9)
            continue;

        Path path;
        path.MoveTo(start);
        path.ArcTo(end, rx, ry, rotation, large, negativeSweep);
        path.ConvertWithBackData(0.05);
        for (auto const& p : path.polyline) {
            // On the library's ellipse ...
            const Point local = (p.point - arc.center()) * Geom::Rotate(-arc.rotationAngle().radians());
            // In the ellipse's own axes and divided by its rays, a point on the ellipse lands on
            // the unit circle.
            const double x = local[Geom::X] / arc.ray(Geom::X), y = local[Geom::Y] / arc.ray(Geom::Y);
            ASSERT_NEAR(x * x + y * y, 1.0, 1e-9) << "round " << round;
            // ... at the arc's own time: right side, right direction.
            const double t = arc.nearestTime(p.point);
            // A point on the ellipse could still be on the wrong arc or run backwards; comparing
            // times rules that out. The moveto point fits in too, since its parameter 0 is the
            // time at the arc's start.
            EXPECT_NEAR(t, p.pieceParam, 1e-3) << "round " << round;
        }
    }
}

// Seeded: plain flattening stays within the tolerance of the cubic. The
// flatness test looks at the tangents' distance from the chord, so cubics
// whose tangents point back along the chord (loops, overshoots) are outside
// this check.
TEST(PathFlattening, CubicPolylineStaysNearTheCurve)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    for (int round = 0; round < 100; ++round) {
        const Point s(coordinate(random), coordinate(random));
        const Point e(coordinate(random), coordinate(random));
        const Point a(coordinate(random), coordinate(random));
        const Point b(coordinate(random), coordinate(random));
        // Rounds that fail these conditions are skipped, not drawn again, so fewer than 100 cubics
        // may be checked.
        if (Geom::dot(a, e - s) <= 0 || Geom::dot(b, e - s) <= 0 || Geom::cross(a, b) * Geom::cross(a, e - s) > 0)
            continue;
        Path path;
        path.MoveTo(s);
        path.CubicTo(e, a, b);
        path.Convert(0.5);
        ASSERT_EQ(CountKind(path, PointMoveTo), 1u);
        EXPECT_EQ(path.polyline.front().point, s);
        EXPECT_EQ(path.polyline.back().point, e);
        // Every curve sample is close to some polyline segment.
        for (int k = 0; k <= 64; ++k) {
            const Point c = CubicAt(s, a, e, b, k / 64.0);
            double best = 1e300;
            for (size_t i = 1; i < path.polyline.size(); ++i) {
                const Point p = path.polyline[i - 1].point, q = path.polyline[i].point;
                const Point pq = q - p;
                const double len2 = Geom::dot(pq, pq);
                // Clamping keeps the nearest point within the segment rather than on its extended
                // line. The length test avoids dividing by zero if two points coincide.
                const double u = len2 > 0 ? std::clamp(Geom::dot(c - p, pq) / len2, 0.0, 1.0) : 0.0;
                best = std::min(best, Geom::L2(p + u * pq - c));
            }
            // The limit is twice the tolerance passed to Convert.
            EXPECT_LT(best, 1.0) << "round " << round << " sample " << k;
        }
    }
}

// The inner points of an even line are placed two coordinates at a time
// where the processor can: each must be the plain point arithmetic's,
// bit for bit, whatever the line's length, direction and place.
TEST(PathFlattening, EvenLinePointsAreThePlainArithmetic)
{
    struct Case {
        const char* name;
        Point from, to;
        double spacing;
    };
    const std::vector<Case> cases = {
        {"short line near the origin", Point(0, 0), Point(0.35, 0), 0.1},
        {"diagonal far from the origin", Point(3123.37, 2871.11), Point(3311.9, 2400.03), 0.1},
        {"backwards and steep", Point(17.5, -4.25), Point(-3.125, 190.0625), 0.3},
        {"negative coordinates", Point(-1200.3, -877.7), Point(-1190.1, -901.9), 0.07},
        {"exact multiple of the spacing", Point(1, 1), Point(1, 3), 0.25},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Path path;
        path.MoveTo(c.from);
        path.LineTo(c.to);
        path.ConvertEvenLines(c.spacing);
        std::vector<Point> expected{c.from};
        const double length = Geom::L2(c.to - c.from);
        for (double k = 1;; ++k) {
            // Computed from the count each time, not by adding up the spacing: a running sum would
            // round differently and break the exact comparison.
            const double d = k * c.spacing;
            // Strictly less, so a line that is an exact multiple gets its end just once: length 2
            // at spacing 0.25 has inner points for k = 1 to 7, and k = 8 stops the loop.
            if (!(d < length))
                break;
            // The order of operations matters, since an equivalent form such as from + (d /
            // length) * (to - from) can differ in the last bit.
            expected.push_back(((length - d) * c.from + d * c.to) / length);
        }
        expected.push_back(c.to);
        ASSERT_EQ(path.polyline.size(), expected.size());
        for (size_t i = 0; i < expected.size(); i++) {
            // EXPECT_EQ rather than EXPECT_NEAR, because the result must not depend on which
            // processor path computed it.
            EXPECT_EQ(path.polyline[i].point[Geom::X], expected[i][Geom::X]) << i;
            EXPECT_EQ(path.polyline[i].point[Geom::Y], expected[i][Geom::Y]) << i;
        }
    }
}
