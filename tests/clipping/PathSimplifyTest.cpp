#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <random>

#include "clipping/Path.h"

using Geom::Point;

namespace {

// A path holding only a polyline (no commands), as the fitting sees it.
void FromPoints(Path& path, std::vector<Point> const& pts, std::vector<int> const& kinds = {})
{
    for (size_t i = 0; i < pts.size(); i++) {
        Path::path_lineto p{};
        p.pointKind = kinds.empty() ? (i == 0 ? PointMoveTo : PointLine) : kinds[i];
        p.point = pts[i];
        p.pieceIndex = -1;
        path.polyline.push_back(p);
    }
}

std::vector<int> Kinds(Path const& path)
{
    std::vector<int> kinds;
    for (auto const& c : path.commands)
        kinds.push_back(c->kind());
    return kinds;
}

PathDescrCubicTo const& CubicAt(Path const& path, size_t i)
{
    return static_cast<PathDescrCubicTo const&>(*path.commands[i]);
}

Point Bezier(Point p0, Point p1, Point p2, Point p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

// Distance from q to the cubic in tangent form, by dense sampling.
double DistanceToCubic(Point start, PathDescrCubicTo const& c, Point q)
{
    const Point p1 = start + c.startTangent / 3;
    const Point p2 = c.point - c.endTangent / 3;
    double best = 1e300;
    for (int i = 0; i <= 2000; i++)
        best = std::min(best, Geom::L2(Bezier(start, p1, p2, c.point, i / 2000.0) - q));
    return best;
}

std::vector<Point> Line(Point a, Point b, int count)
{
    std::vector<Point> pts;
    for (int i = 0; i < count; i++)
        pts.push_back(a + (b - a) * (double(i) / (count - 1)));
    return pts;
}

} // namespace

TEST(PathSimplify, PolylinesTooShortLeaveTheCommands)
{
    for (int count : {0, 1}) {
        Path path;
    FromPoints(path, Line(Point(0, 0), Point(1, 1), 2));
        path.polyline.resize(count);
        path.MoveTo(Point(3, 3));
        path.LineTo(Point(4, 4));
        path.Simplify(1.0);
        EXPECT_EQ(path.commands.size(), 2u) << count;
    }
}

TEST(PathSimplify, TwoPointsGiveALine)
{
    Path path;
    FromPoints(path, {Point(0, 0), Point(5, 2)});
    path.MoveTo(Point(9, 9)); // replaced
    path.Simplify(1.0);
    ASSERT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdLineTo}));
    EXPECT_EQ(path.PrevPoint(0), Point(0, 0));
    EXPECT_EQ(path.PrevPoint(1), Point(5, 2));
}

TEST(PathSimplify, EvenlySpacedCollinearPointsGiveOneCubic)
{
    for (int count : {4, 11, 21, 22, 100, 1000}) {
        SCOPED_TRACE(count);
        const Point a(3, 4), b(103, 54);
        Path path;
    FromPoints(path, Line(a, b, count));
        path.Simplify(1.0);
        ASSERT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdCubicTo}));
        auto const& c = CubicAt(path, 1);
        EXPECT_EQ(c.point, b);
        // The control points sit a third of the way from each end.
        EXPECT_NEAR(Geom::L2(c.startTangent - (b - a)), 0, 1e-6);
        EXPECT_NEAR(Geom::L2(c.endTangent - (b - a)), 0, 1e-6);
    }
}

TEST(PathSimplify, ThreePoints)
{
    // A polyline of exactly three points is one cubic with the two chords as
    // tangents.
    Path three;
    FromPoints(three, {Point(0, 0), Point(10, 5), Point(20, 0)});
    three.Simplify(1.0);
    ASSERT_EQ(Kinds(three), (std::vector<int>{CmdMoveTo, CmdCubicTo}));
    EXPECT_EQ(CubicAt(three, 1).startTangent, Point(10, 5));
    EXPECT_EQ(CubicAt(three, 1).endTangent, Point(10, -5));

    // In a longer polyline a three-point run cannot be fitted (one inner point
    // gives a singular system) and ends as two lines.
    Path runs;
    FromPoints(runs, {Point(0, 0), Point(10, 5), Point(20, 0), Point(50, 50), Point(60, 50)},
                           {PointMoveTo, PointLine, PointLine, PointMoveTo, PointLine});
    runs.Simplify(1.0);
    EXPECT_EQ(Kinds(runs), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo, CmdMoveTo, CmdLineTo}));
    EXPECT_EQ(runs.PrevPoint(1), Point(10, 5));
}

TEST(PathSimplify, RunsAndClose)
{
    // A closed square: the last run point lies on the first, so it closes;
    // a moveto point starts a new subpath, a forced point does not.
    std::vector<Point> pts{Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 0.000001),
                           Point(30, 0), Point(40, 0), Point(40, 10)};
    std::vector<int> kinds{PointMoveTo, PointLine, PointLine, PointLine, PointLine,
                           PointMoveTo, PointLine, PointForced};
    Path path;
    FromPoints(path, pts, kinds);
    path.Simplify(1.0);
    std::vector<int> k = Kinds(path);
    ASSERT_GE(k.size(), 4u);
    int moves = 0, closes = 0;
    for (size_t i = 0; i < k.size(); i++) {
        moves += k[i] == CmdMoveTo;
        closes += k[i] == CmdClose;
    }
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(closes, 1);
    // The close ends the first subpath, before the second moveto.
    for (size_t i = 1; i < k.size(); i++) {
        if (k[i] == CmdMoveTo) {
            EXPECT_EQ(k[i - 1], CmdClose);
        }
    }
    EXPECT_EQ(path.PrevPoint(static_cast<int>(k.size()) - 1), Point(40, 10));
}

TEST(PathSimplify, FittedCurvesFollowTheirPoints)
{
    // A circle sampled every 0.1 unit, as the clipping resamples its results:
    // every sample lies within the threshold of the curve its segment became.
    const double r = 50;
    std::vector<Point> pts;
    const int n = static_cast<int>(2 * M_PI * r / 0.1);
    for (int i = 0; i <= n; i++) {
        const double a = 2 * M_PI * i / n;
        pts.emplace_back(100 + r * std::cos(a), 100 + r * std::sin(a));
    }
    Path path;
    FromPoints(path, pts);
    path.Simplify(1.0);
    std::vector<int> k = Kinds(path);
    EXPECT_EQ(k.back(), CmdClose);
    int cubics = 0;
    for (int kind : k)
        cubics += kind == CmdCubicTo;
    EXPECT_GE(cubics, 2);
    EXPECT_LE(cubics, 40);

    size_t segmentStart = 0;
    for (size_t i = 1; i < path.commands.size(); i++) {
        if (path.commands[i]->kind() != CmdCubicTo)
            continue;
        auto const& c = CubicAt(path, i);
        const Point start = path.PrevPoint(static_cast<int>(i) - 1);
        size_t segmentEnd = segmentStart + 1;
        while (segmentEnd < pts.size() && pts[segmentEnd] != c.point)
            segmentEnd++;
        ASSERT_LT(segmentEnd, pts.size());
        for (size_t sample = segmentStart; sample <= segmentEnd; sample += 5)
            EXPECT_LT(DistanceToCubic(start, c, pts[sample]), 1.0) << "sample " << sample;
        segmentStart = segmentEnd;
    }
}

// The acceptance test of a long fit: the sum of the squared distances of the
// interior points to the fitted curve must stay below threshold².
TEST(PathSimplify, LongFitAcceptedOnlyWhileSquaredErrorsSumBelowThreshold)
{
    const int count = 30;
    for (double amplitude : {0.05, 0.15, 0.18, 0.2, 0.22, 0.3}) {
        SCOPED_TRACE(amplitude);
        std::vector<Point> pts;
        for (int i = 0; i < count; i++)
            pts.emplace_back(i, (i % 2 ? amplitude : -amplitude) * (i == 0 || i == count - 1 ? 0 : 1));
        Path path;
    FromPoints(path, pts);

        // The first fit, measured independently.
        std::vector<double> xs(count), ys(count), scratch(count), params(count);
        for (int i = 0; i < count; i++) {
            xs[i] = pts[i][Geom::X];
            ys[i] = pts[i][Geom::Y];
            params[i] = 0;
        }
        double total = 0;
        for (int i = 1; i < count; i++)
            total += Geom::L2(pts[i] - pts[i - 1]);
        double run = 0;
        for (int i = 1; i < count; i++) {
            run += Geom::L2(pts[i] - pts[i - 1]);
            params[i] = run / total;
        }
        PathDescrCubicTo fit(pts.back(), Point(0, 0), Point(0, 0));
        ASSERT_TRUE(Path::FitCubic(pts[0], fit, xs.data(), ys.data(), scratch.data(), params.data(), count));
        const Point p1 = pts[0] + fit.startTangent / 3, p2 = fit.point - fit.endTangent / 3;
        double sum = 0;
        for (int i = 1; i < count - 1; i++) {
            const Point d = Bezier(pts[0], p1, p2, fit.point, params[i]) - pts[i];
            sum += Geom::dot(d, d);
        }

        PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
        int worst = -2;
        const bool accepted = path.AttemptSimplify(0, count, 1.0, result, worst);
        EXPECT_EQ(accepted, sum < 1.0) << "sum " << sum;
        if (!accepted) {
            EXPECT_GE(worst, 1);
            EXPECT_LE(worst, count - 2);
        }
    }
}

TEST(PathSimplify, ForcedPointHoldsTheSegmentEnd)
{
    // A slightly wavy line that one cubic follows within 1.0 but not within
    // 0.05; the gallop lands on point 33, which is forced in the second
    // variant.
    const int count = 36;
    std::vector<Point> pts;
    for (int i = 0; i < count; i++)
        pts.emplace_back(3.0 * i, 0.1 * std::sin(3 * M_PI * i / (count - 1)));
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        std::vector<int> kinds(count, PointLine);
        kinds[0] = PointMoveTo;
        std::vector<Point> p = pts;
        if (forced) {
            kinds[33] = PointForced;
            p[33] = p[32]; // a forced point repeats the line point before it
        }
        Path path;
    FromPoints(path, p, kinds);
        path.Simplify(1.0);
        std::vector<int> k = Kinds(path);
        if (!forced) {
            EXPECT_EQ(k, (std::vector<int>{CmdMoveTo, CmdCubicTo}));
        } else {
            ASSERT_GE(k.size(), 3u);
            EXPECT_EQ(path.PrevPoint(1), p[33]);
        }
    }
}

TEST(PathSimplify, ShortFitsWeighIntervals)
{
    // At most 20 points: the error is averaged along the chord, so the same
    // zigzag that fails as a long fit can pass as a short one.
    const double amplitude = 0.5;
    for (int count : {12, 20}) {
        std::vector<Point> pts;
        for (int i = 0; i < count; i++)
            pts.emplace_back(i, i == 0 || i == count - 1 ? 0 : (i % 2 ? amplitude : -amplitude));
        Path path;
    FromPoints(path, pts);
        PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
        int worst = -2;
        EXPECT_TRUE(path.AttemptSimplify(0, count, 1.0, result, worst)) << count;
    }
}

TEST(PathSimplify, RaffineTkMovesTowardsTheNearestParameter)
{
    const Point p0(0, 0), p1(10, 0), p2(20, 0), p3(30, 0);
    // On a straight, evenly parameterised cubic the point at x = 12 has t =
    // 0.4; one Newton step from 0.3 lands there.
    EXPECT_NEAR(Path::RaffineTk(Point(12, 0), p0, p1, p2, p3, 0.3), 0.4, 1e-9);
    // A degenerate curve leaves the parameter alone.
    EXPECT_EQ(Path::RaffineTk(Point(5, 5), p0, p0, p0, p0, 0.3), 0.3);
}

TEST(PathSimplify, FitCubicRejectsSingularSystems)
{
    double xs[3] = {0, 5, 10}, ys[3] = {0, 3, 0}, scratch[3], params[3] = {0, 0.5, 1};
    PathDescrCubicTo fit(Point(10, 0), Point(1, 1), Point(1, 1));
    EXPECT_FALSE(Path::FitCubic(Point(0, 0), fit, xs, ys, scratch, params, 3));
    EXPECT_EQ(fit.startTangent, Point(0, 0));
    EXPECT_EQ(fit.endTangent, Point(0, 0));
}

TEST(PathSimplify, RandomPolylinesStayWithinTheirEndsAndTerminate)
{
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> step(-3, 3);
    std::uniform_int_distribution<int> kind(0, 19);
    for (int round = 0; round < 50; round++) {
        std::vector<Point> pts{Point(0, 0)};
        std::vector<int> kinds{PointMoveTo};
        const int n = 2 + round * 7;
        for (int i = 1; i < n; i++) {
            pts.push_back(pts.back() + Point(step(rng), step(rng)));
            const int k = kind(rng);
            kinds.push_back(k == 0 ? PointMoveTo : k == 1 ? PointForced : PointLine);
        }
        Path path;
    FromPoints(path, pts, kinds);
        path.Simplify(1.0);
        // Every run starts with a moveto at its first point, and every
        // command ends on a polyline point.
        int moves = 0; // runs of two points or more
        for (int i = 0; i < n; i++)
            moves += (i == 0 || kinds[i] == PointMoveTo) && i + 1 < n && kinds[i + 1] != PointMoveTo;
        int commandMoves = 0;
        for (size_t i = 0; i < path.commands.size(); i++) {
            const int k = path.commands[i]->kind();
            if (k == CmdClose)
                continue;
            commandMoves += k == CmdMoveTo;
            const Point end = path.PrevPoint(static_cast<int>(i));
            EXPECT_NE(std::find(pts.begin(), pts.end(), end), pts.end());
            if (k == CmdCubicTo) {
                EXPECT_TRUE(std::isfinite(CubicAt(path, i).startTangent[Geom::X]));
                EXPECT_TRUE(std::isfinite(CubicAt(path, i).endTangent[Geom::Y]));
            }
        }
        EXPECT_EQ(commandMoves, moves) << "round " << round;
    }
}

TEST(PathSimplify, CloseOnlyWhenTheRunReturnsToItsStart)
{
    for (double gap : {0.0, 0.000009, 0.00002, 0.5}) {
        Path path;
        FromPoints(path, {Point(0, 0), Point(10, 0), Point(10, 10), Point(gap, 10), Point(gap, gap)});
        path.Simplify(1.0);
        const bool closed = path.commands.back()->kind() == CmdClose;
        EXPECT_EQ(closed, gap < 0.00001) << gap;
    }
}

// Growing, shrinking and growing a fit again with the same tables gives the
// fits that fresh tables give: the parameters are measured afresh from the
// chord lengths, whatever the previous fit did to them.
TEST(PathSimplify, ReusedFittingTablesFitAsFreshOnes)
{
    std::vector<Point> pts;
    for (int i = 0; i < 40; i++)
        pts.emplace_back(i * (1 + 0.1 * (i % 3)), 0.01 * i * i);
    Path path;
    FromPoints(path, pts);
    Path::fitting_tables tables;
    for (int count : {10, 6, 30, 30, 12, 40}) {
        SCOPED_TRACE(count);
        PathDescrCubicTo reused(Point(0, 0), Point(0, 0), Point(0, 0));
        int reusedWorst = -2;
        const bool reusedOk = path.ExtendFit(0, count, tables, 1.0, reused, reusedWorst);
        EXPECT_EQ(tables.fitCount, count);
        EXPECT_GE(tables.loadedCount, count);
        EXPECT_GT(tables.capacity, count);

        Path::fitting_tables fresh;
        PathDescrCubicTo alone(Point(0, 0), Point(0, 0), Point(0, 0));
        int aloneWorst = -2;
        const bool aloneOk = path.ExtendFit(0, count, fresh, 1.0, alone, aloneWorst);
        EXPECT_EQ(reusedOk, aloneOk);
        EXPECT_EQ(reusedWorst, aloneWorst);
        EXPECT_EQ(reused.point, pts[count - 1]);
        EXPECT_NEAR(Geom::L2(reused.startTangent - alone.startTangent), 0, 1e-9);
        EXPECT_NEAR(Geom::L2(reused.endTangent - alone.endTangent), 0, 1e-9);
        double total = 0;
        for (int i = 1; i < count; i++)
            total += Geom::L2(pts[i] - pts[i - 1]);
        EXPECT_NEAR(tables.totalLength, total, 1e-9);
    }
    EXPECT_EQ(tables.capacity, 2 * 30 + 1); // grown at 10 and at 30, room for 40
    PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
    int worst = 0;
    EXPECT_FALSE(path.ExtendFit(0, 0, tables, 1.0, result, worst));
    EXPECT_FALSE(path.ExtendFit(35, 10, tables, 1.0, result, worst)); // past the polyline
}

// The galloping fit puts back the fit of the points accepted so far, when a
// longer one fails, from the accepted table fit in place of a range refit
// wherever RefitGivesTableFit says the two agree: they must agree bit for
// bit there, or written curves would change.
TEST(PathSimplify, KeptTableFitsAreTheirRangeRefits)
{
    struct Case {
        const char* name;
        std::vector<Point> pts;
        std::vector<int> kinds;
    };
    std::mt19937 rng(32);
    std::uniform_real_distribution<double> jitter(-0.4, 0.4);
    std::vector<Case> cases;
    {
        Case arc{"dense arc", {}, {}};
        for (int i = 0; i < 300; i++)
            arc.pts.emplace_back(100 * std::cos(i * 0.01), 100 * std::sin(i * 0.01));
        cases.push_back(arc);
    }
    {
        Case noisy{"noisy wave with forced points", {}, {}};
        for (int i = 0; i < 300; i++) {
            noisy.pts.emplace_back(i * 0.5 + jitter(rng), 20 * std::sin(i * 0.05) + jitter(rng));
            noisy.kinds.push_back(i == 0 ? PointMoveTo : i % 37 == 0 ? PointForced : PointLine);
        }
        cases.push_back(noisy);
    }
    // Short noisy runs, where the interval weighting of short fits makes
    // the two forms differ: these must never be kept.
    std::uniform_real_distribution<double> unit(0, 1);
    for (int run = 0; run < 60; run++) {
        Case shortRun{"short noisy run", {}, {}};
        const double amplitude = 3 * unit(rng);
        const double stretch = 3 * unit(rng) + 0.1;
        for (int i = 0; i < 24; i++)
            shortRun.pts.emplace_back(i * stretch * (1 + 0.8 * unit(rng)), amplitude * (2 * unit(rng) - 1));
        cases.push_back(shortRun);
    }
    {
        Case corner{"corner", {}, {}};
        for (int i = 0; i < 150; i++)
            corner.pts.emplace_back(i < 75 ? i : 75, i < 75 ? 0 : i - 75);
        cases.push_back(corner);
    }
    int keptInAll = 0;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Path path;
        FromPoints(path, c.pts, c.kinds);
        const int size = static_cast<int>(c.pts.size());
        for (double tolerance : {1.0, 0.05}) {
            for (int first : {0, 7}) {
                // One table grown through the counts, as the gallop
                // reuses it.
                Path::fitting_tables tables;
                for (int count = 3; first + count <= size; count += count < 30 ? 1 : 1 + count / 4) {
                    SCOPED_TRACE(count);
                    PathDescrCubicTo table(Point(0, 0), Point(0, 0), Point(0, 0));
                    int worst = -1;
                    if (!path.ExtendFit(first, count, tables, tolerance, table, worst) ||
                        !path.RefitGivesTableFit(count, tables))
                        continue;
                    PathDescrCubicTo refit(Point(0, 0), Point(9, 9), Point(9, 9));
                    path.AttemptSimplify(first, count, 1.0, refit, worst);
                    EXPECT_EQ(refit.point, table.point);
                    EXPECT_EQ(refit.startTangent, table.startTangent);
                    EXPECT_EQ(refit.endTangent, table.endTangent);
                    keptInAll++;
                }
            }
        }
    }
    EXPECT_GT(keptInAll, 0);
}

namespace {

// The fitting as first written: every extension is a full fit, and every
// failed one refits the points accepted so far on their own.
void PlainGallop(Path& points, Path& out, double threshold)
{
    const int size = static_cast<int>(points.polyline.size());
    for (int first = 0; first < size;) {
        int count = 1;
        while (first + count < size && points.polyline[first + count].pointKind != PointMoveTo)
            count++;
        if (count >= 2) {
            out.MoveTo(points.polyline[first].point);
            Path::fitting_tables tables;
            PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
            Point lastEnd = points.polyline[first].point;
            for (int cur = 0; cur < count - 1;) {
                tables.fitCount = tables.loadedCount = 0;
                result.point = result.startTangent = result.endTangent = Point(0, 0);
                int worst = -1, end = cur + 1, fitted = 2;
                bool forcedSeen = false;
                for (int step = 64; step >= 1; step /= 2) {
                    while (true) {
                        forcedSeen = forcedSeen || points.polyline[first + end].pointKind == PointForced;
                        if (end + step >= count)
                            break;
                        const double tolerance = forcedSeen ? 0.05 * threshold : threshold;
                        if (!points.ExtendFit(first + cur, fitted + step, tables, tolerance, result, worst)) {
                            points.AttemptSimplify(first + cur, fitted, threshold, result, worst);
                            break;
                        }
                        end += step;
                        fitted += step;
                    }
                }
                lastEnd = points.polyline[first + end].point;
                if (fitted >= 3)
                    out.CubicTo(lastEnd, result.startTangent, result.endTangent);
                else
                    out.LineTo(lastEnd);
                cur = end;
            }
            const Point gap = lastEnd - points.polyline[first].point;
            if (std::max(std::fabs(gap[Geom::X]), std::fabs(gap[Geom::Y])) < 0.00001)
                out.Close();
        }
        first += count;
    }
}

} // namespace

// Simplify judges the galloping fits without refining them and makes each
// segment's curve once at its end: the commands must be those of the plain
// gallop, bit for bit, since written files are compared byte for byte.
TEST(PathSimplify, SameCurvesAsThePlainGallop)
{
    struct Case {
        const char* name;
        double threshold;
        std::function<void(std::vector<Point>&, std::vector<int>&)> make;
    };
    std::mt19937 rng(49);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::vector<Case> cases = {
        {"dense circle", 1.0,
         [](auto& pts, auto&) {
             for (int i = 0; i <= 6284; i++)
                 pts.emplace_back(300 * std::cos(i * 0.001), 300 * std::sin(i * 0.001));
         }},
        {"rounded rectangle, evenly spaced", 1.0,
         [](auto& pts, auto&) {
             for (int i = 0; i < 800; i++)
                 pts.emplace_back(i * 0.1, 0);
             for (int i = 0; i <= 157; i++)
                 pts.emplace_back(80 + 10 * std::sin(i * 0.01), 10 - 10 * std::cos(i * 0.01));
             for (int i = 0; i < 500; i++)
                 pts.emplace_back(90, 10 + i * 0.1);
         }},
        {"noisy wave with forced points and runs", 1.0,
         [&](auto& pts, auto& kinds) {
             for (int i = 0; i < 3000; i++) {
                 pts.emplace_back(i * 0.3 + 0.2 * unit(rng), 30 * std::sin(i * 0.02) + 0.6 * unit(rng));
                 kinds.push_back(i % 1000 == 0 ? PointMoveTo : i % 41 == 0 ? PointForced : PointLine);
             }
         }},
        {"short noisy runs", 1.0,
         [&](auto& pts, auto& kinds) {
             for (int i = 0; i < 2000; i++) {
                 pts.emplace_back(i * (0.5 + unit(rng)), 3 * unit(rng));
                 kinds.push_back(i % 25 == 0 ? PointMoveTo : PointLine);
             }
         }},
        {"zigzag at a small threshold", 0.05,
         [](auto& pts, auto&) {
             for (int i = 0; i < 1500; i++)
                 pts.emplace_back(i * 0.2, (i / 7) % 2 ? 0.3 : -0.3);
         }},
        // Long fits far from the origin, judged by their moments.
        {"ellipse at icon scale far from the origin", 1.0,
         [](auto& pts, auto&) {
             for (int i = 0; i <= 8000; i++)
                 pts.emplace_back(3100 + 800 * std::cos(i * 0.0004), 2700 + 400 * std::sin(i * 0.0004));
         }},
        {"arc with forced points, fitted at their tolerance", 1.0,
         [](auto& pts, auto& kinds) {
             for (int i = 0; i < 3000; i++) {
                 pts.emplace_back(1500 + 90 * std::cos(i * 0.001), 1200 + 90 * std::sin(i * 0.001));
                 kinds.push_back(i == 0 ? PointMoveTo : i % 37 == 0 ? PointForced : PointLine);
             }
         }},
        {"tiny run and three points", 1.0,
         [](auto& pts, auto& kinds) {
             for (int i = 0; i < 40; i++) {
                 pts.emplace_back(i * 1e-6, 0);
                 kinds.push_back(i == 0 ? PointMoveTo : PointLine);
             }
             for (int i = 0; i < 3; i++) {
                 pts.emplace_back(5 + i, i == 1);
                 kinds.push_back(i == 0 ? PointMoveTo : PointLine);
             }
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point> pts;
        std::vector<int> kinds;
        c.make(pts, kinds);
        Path path;
        FromPoints(path, pts, kinds);
        Path plain;
        PlainGallop(path, plain, c.threshold);
        path.Simplify(c.threshold);
        ASSERT_EQ(Kinds(path), Kinds(plain));
        int curves = 0;
        for (size_t i = 0; i < path.commands.size(); i++) {
            EXPECT_EQ(path.PrevPoint(static_cast<int>(i)), plain.PrevPoint(static_cast<int>(i))) << i;
            if (path.commands[i]->kind() != CmdCubicTo)
                continue;
            EXPECT_EQ(CubicAt(path, i).startTangent, CubicAt(plain, i).startTangent) << i;
            EXPECT_EQ(CubicAt(path, i).endTangent, CubicAt(plain, i).endTangent) << i;
            curves++;
        }
        EXPECT_GT(curves, 0);
    }
}

namespace {

// The range fit as first written, one point at a time: chord-length
// parameters, the normal equations, the error, one Newton step of every
// parameter and the fit again, kept where it is no worse.
bool PlainRangeFit(std::vector<Point> const& pts, double threshold, Point& startTangent, Point& endTangent)
{
    const int n = static_cast<int>(pts.size());
    std::vector<double> chord(n, 0.0), t(n, 0.0);
    double total = 0;
    for (int i = 1; i < n; i++) {
        chord[i] = Geom::L2(pts[i] - pts[i - 1]);
        total += chord[i];
    }
    double running = 0;
    for (int i = 1; i < n; i++) {
        running += chord[i];
        t[i] = running / total;
    }
    const Point start = pts[0], end = pts[n - 1];
    // The tangents of the fit, and the control points they give.
    auto fit = [&](Point& st, Point& et, Point& p1, Point& p2) {
        double m00 = 0, m01 = 0, m11 = 0, r1x = 0, r2x = 0, r1y = 0, r2y = 0;
        for (int i = 1; i < n - 1; i++) {
            const double u = 1 - t[i];
            const double b0 = u * u * u, b1 = 3 * t[i] * u * u, b2 = 3 * t[i] * t[i] * u, b3 = t[i] * t[i] * t[i];
            m00 += b1 * b1;
            m01 += b1 * b2;
            m11 += b2 * b2;
            const double sx = pts[i][Geom::X] - b0 * start[Geom::X] - b3 * end[Geom::X];
            const double sy = pts[i][Geom::Y] - b0 * start[Geom::Y] - b3 * end[Geom::Y];
            r1x += b1 * sx;
            r2x += b2 * sx;
            r1y += b1 * sy;
            r2y += b2 * sy;
        }
        const double det = m00 * m11 - m01 * m01;
        if (std::fabs(det) < 0.000001)
            return false;
        const Point q1((m11 * r1x - m01 * r2x) / det, (m11 * r1y - m01 * r2y) / det);
        const Point q2((m00 * r2x - m01 * r1x) / det, (m00 * r2y - m01 * r1y) / det);
        st = 3 * (q1 - start);
        et = 3 * (end - q2);
        p1 = start + st / 3;
        p2 = end - et / 3;
        return true;
    };
    auto error = [&](Point const& p1, Point const& p2) {
        double sum = 0, previous = 0;
        for (int i = 1; i < n - 1; i++) {
            const Point d = Bezier(start, p1, p2, end, t[i]) - pts[i];
            const double e = Geom::dot(d, d);
            if (n > 20) {
                sum += e;
                continue;
            }
            const Point dm = Bezier(start, p1, p2, end, (t[i - 1] + t[i]) / 2) - (pts[i - 1] + pts[i]) / 2;
            sum += (previous + e + Geom::dot(dm, dm)) * 0.3333 * 1.0;
            previous = e;
        }
        return n > 20 ? sum : sum / total;
    };
    Point st, et, p1, p2;
    if (!fit(st, et, p1, p2))
        return false;
    const double firstError = error(p1, p2);
    if (!(firstError < threshold * threshold))
        return false;
    startTangent = 3 * (p1 - start);
    endTangent = 3 * (end - p2);
    for (int i = 1; i < n - 1; i++)
        t[i] = std::max(t[i - 1], Path::RaffineTk(pts[i], start, p1, p2, end, t[i]));
    Point q1, q2;
    if (fit(st, et, q1, q2) && firstError + 0.00001 > error(p1, p2)) {
        startTangent = st;
        endTangent = et;
    }
    return true;
}

} // namespace

// The fit of a range, its error and its refinement take two points at a
// time where they can: the curve must be the one-point-at-a-time fit's, bit
// for bit, for even and odd counts of inner points, short and long fits.
TEST(PathSimplify, RangeFitIsThePlainRefinedFit)
{
    struct Case {
        const char* name;
        double threshold;
        std::function<Point(int)> point;
    };
    std::mt19937 rng(32);
    std::uniform_real_distribution<double> unit(0, 1);
    const std::vector<Case> cases = {
        {"arc far from the origin", 1.0,
         [](int i) { return Point(3000 + 300 * std::cos(i * 0.0004), 2500 + 300 * std::sin(i * 0.0004)); }},
        {"noisy wave", 3.0,
         [&](int i) { return Point(i * 0.1 + 0.03 * unit(rng), 5 * std::sin(i * 0.02) + 0.2 * unit(rng)); }},
        {"s-curve", 1.0, [](int i) { return Point(i * 0.2, 20 * std::tanh((i - 60) * 0.05)); }},
        {"repeated points", 1.0, [](int i) { return Point((i / 2) * 0.3, 0.001 * (i / 2) * (i / 2)); }},
        // Every fit accepted: the Newton steps are long.
        {"random points", 10000.0, [&](int) { return Point(100 * unit(rng), 100 * unit(rng)); }},
    };
    for (Case const& c : cases) {
        for (int count : {5, 6, 12, 21, 22, 23, 120, 121, 2000}) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(count) + " points");
            std::vector<Point> pts;
            for (int i = 0; i < count; i++)
                pts.push_back(c.point(i));
            Path path;
            FromPoints(path, pts);
            PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
            int worst = -1;
            Point start(0, 0), end(0, 0);
            const bool plain = PlainRangeFit(pts, c.threshold, start, end);
            ASSERT_EQ(path.AttemptSimplify(0, count, c.threshold, result, worst), plain);
            if (!plain)
                continue;
            EXPECT_EQ(result.startTangent, start);
            EXPECT_EQ(result.endTangent, end);
        }
    }
}
