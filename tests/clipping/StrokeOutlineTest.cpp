/*
 * Strokes short paths with known geometry and checks the outlines by area, by vertices and by
 * command list. A test builds a source path, lets Outline, OutsideOutline or InsideOutline fill a
 * second path, then flattens that one and measures it, so expected values come from plain
 * geometry. The width argument is half the stroke width: 2 gives a band 4 wide. Vertex checks read
 * the flattened polyline and so have to follow a flattening step. Later tests compare whole
 * outlines between calls, threads and rotated copies, or use seeded random input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SvgPathFixtures.h"
#include "support/TempDir.h"
#include "clipping/Path.h"
#include "clipping/SvgElementReaders.h"

using Geom::Point;

namespace {

// Signed areas of the runs of the flattened outline (positive when the run
// turns from the x axis towards the y axis).
std::vector<double> RunAreas(Path& outline, double tolerance = 0.001)
{
    // Flattening fills outline.polyline in place, which is why the parameter is not const and why
    // callers can run HasPoint on the same path afterwards. Arcs and curves become chords within
    // the tolerance, so round shapes measure slightly off, while straight borders are exact up to
    // rounding.
    outline.Convert(tolerance);
    std::vector<double> areas;
    size_t start = 0;
    auto close = [&](size_t end) {
        double sum = 0;
        // Shoelace sum over the points from start up to, but not including, end. The last point
        // pairs with the first of the run, so an open run is measured as if closed, and a repeated
        // closing point adds a zero term.
        for (size_t i = start; i < end; ++i) {
            const Point p = outline.polyline[i].point;
            const Point q = outline.polyline[i + 1 < end ? i + 1 : start].point;
            sum += p[Geom::X] * q[Geom::Y] - q[Geom::X] * p[Geom::Y];
        }
        areas.push_back(sum / 2);
    };
    // Index 0 opens the first run, so the scan begins at 1. The step at size() closes the last
    // run, and the size test stands first so that no point past the end is read. An empty polyline
    // gives no areas.
    for (size_t i = 1; i <= outline.polyline.size(); ++i) {
        if (i == outline.polyline.size() || outline.polyline[i].pointKind == PointMoveTo) {
            close(i);
            start = i;
        }
    }
    return areas;
}

// Adds the signed areas before taking the absolute value, so two borders of opposite orientation
// yield the ring between them: 144 and -64 give 80. The direction in which the outline runs does
// not matter.
double TotalArea(Path& outline)
{
    double total = 0;
    for (double a : RunAreas(outline))
        total += a;
    return std::fabs(total);
}

// Compares against polyline vertices, not points along an edge. RunAreas, TotalArea or Convert has
// to run on the path first.
bool HasPoint(Path const& path, Point const& p, double eps = 1e-9)
{
    for (auto const& q : path.polyline) {
        if (Geom::L2(q.point - p) < eps)
            return true;
    }
    return false;
}

// The first point becomes the moveto and the others linetos, repeated points included, which the
// dot and null-piece tests rely on. With closed set, Close supplies the last side, so callers do
// not repeat the first point.
std::unique_ptr<Path> Polyline(std::initializer_list<Point> points, bool closed = false)
{
    auto path = std::make_unique<Path>();
    bool first = true;
    for (auto const& p : points) {
        if (first)
            path->MoveTo(p);
        else
            path->LineTo(p);
        first = false;
    }
    if (closed)
        path->Close();
    return path;
}

} // namespace

TEST(StrokeOutline, SegmentCaps)
{
    struct Case {
        ButtType cap;
        double area;
    };
    // The body is 10 long and 4 wide, so 40. Round caps add two half discs of radius 2, square
    // caps two 2 by 4 rectangles (16), pointed caps two triangles of base 4 and height 2 (8). An
    // unknown cap value is expected to behave as a butt cap.
    const Case cases[] = {
        {CapButt, 40},
        {CapRound, 40 + M_PI * 4},
        {CapSquare, 56},
        {CapPointed, 48},
        {static_cast<ButtType>(9), 40},
    };
    for (auto const& c : cases) {
        auto segment = Polyline({Point(0, 0), Point(10, 0)});
        Path outline;
        segment->Outline(&outline, 2, JoinMiter, c.cap, 4);
        ASSERT_FALSE(outline.commands.empty()) << c.cap;
        // The reversed border comes first: the contour starts on n(-t).
        EXPECT_EQ(static_cast<PathDescrMoveTo*>(outline.commands[0].get())->point, Point(10, -2)) << c.cap;
        EXPECT_EQ(outline.commands.back()->kind(), CmdClose) << c.cap;
        const auto areas = RunAreas(outline);
        // Has to be an ASSERT, because areas[0] is read next.
        ASSERT_EQ(areas.size(), 1u) << c.cap;
        EXPECT_NEAR(std::fabs(areas[0]), c.area, 1e-2) << c.cap; // chords of the round cap
    }
    // Round caps are two arcs of radius 2 each.
    auto segment = Polyline({Point(0, 0), Point(10, 0)});
    Path outline;
    segment->Outline(&outline, 2, JoinMiter, CapRound, 4);
    int arcs = 0;
    for (auto const& command : outline.commands) {
        if (command->kind() == CmdArcTo) {
            ++arcs;
            EXPECT_EQ(static_cast<PathDescrArcTo*>(command.get())->radiusX, 2);
        }
    }
    EXPECT_EQ(arcs, 4);
}

TEST(StrokeOutline, ClosedSquareGivesTwoBorders)
{
    auto square = Polyline({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, true);
    Path outline;
    // With half width 1 the tip of a right-angle miter lies sqrt(2) from the corner. The small
    // addition keeps rounding from turning the joins into bevels, which would lose the corner
    // points checked below.
    square->Outline(&outline, 1, JoinMiter, CapButt, std::sqrt(2.0) + 1e-9);
    const auto areas = RunAreas(outline);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_LT(areas[0] * areas[1], 0); // opposite orientations
    std::vector<double> sizes = {std::fabs(areas[0]), std::fabs(areas[1])};
    std::sort(sizes.begin(), sizes.end());
    // The inner border may loop at right-angle corners (the fill removes
    // such overlaps); the outer one is the grown square.
    EXPECT_GE(sizes[0], 62 - 1e-9);
    // The clean inner border is 8 by 8, so 64. The lower bound leaves room for corner loops of 0.5
    // at each of the four corners.
    EXPECT_LE(sizes[0], 64 + 1e-9);
    // The outer border is the square grown by 1 on each side, 12 by 12.
    EXPECT_NEAR(sizes[1], 144, 1e-9);
    for (Point corner : {Point(-1, -1), Point(11, -1), Point(11, 11), Point(-1, 11)})
        EXPECT_TRUE(HasPoint(outline, corner)) << corner;
}

TEST(StrokeOutline, ClosingSegmentIsAPiece)
{
    // The close of a triangle draws its third side, mitred at both ends:
    // area + perimeter w + w^2 (cot 22.5 + cot 45 + cot 22.5).
    auto triangle = Polyline({Point(0, 0), Point(10, 0), Point(10, 10)}, true);
    Path outline;
    // The 45 degree corners need a miter of 1 / sin(22.5 degrees), about 2.61, so a limit of 3
    // keeps all three corners sharp and the formula exact.
    triangle->Outline(&outline, 1, JoinMiter, CapButt, 3);
    const auto areas = RunAreas(outline);
    ASSERT_EQ(areas.size(), 2u);
    const double cot = 1 / std::tan(M_PI / 8);
    // Area 50, perimeter about 34.14 and corner term about 5.83 give roughly 89.97. The corner
    // term is the sum of the cotangents of the half angles, with w = 1.
    const double expected = 50 + (20 + std::sqrt(200.0)) + (2 * cot + 1);
    EXPECT_NEAR(std::max(std::fabs(areas[0]), std::fabs(areas[1])), expected, 1e-9);

    // Without a close each subpath of the one-sided outline is closed at
    // the next moveto, and the last one stays open.
    Path twice;
    twice.MoveTo(Point(0, 0));
    twice.LineTo(Point(10, 0));
    twice.LineTo(Point(10, 10));
    twice.MoveTo(Point(20, 0));
    twice.LineTo(Point(30, 0));
    Path side;
    twice.OutsideOutline(&side, 1, JoinMiter, CapButt, 3);
    int closes = 0, moves = 0;
    for (auto const& command : side.commands) {
        // The comparison counts as 0 or 1, so each sum is the number of matching commands.
        closes += command->kind() == CmdClose;
        moves += command->kind() == CmdMoveTo;
    }
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(moves, 2);
    EXPECT_TRUE(side.flags & SubpathOpen);
}

TEST(StrokeOutline, MiterLimitAtRightAngle)
{
    struct Case {
        JoinType join;
        double miter;
        bool sharp;
        double extra; // area beyond the bevelled stroke
    };
    // Half width 1: the miter adds the corner triangle (0.5) to the bevel,
    // a round join its quarter disc less the triangle.
    const Case cases[] = {
        {JoinMiter, 2.0, true, 0.5},
        {JoinMiter, 1.4, false, 0},
        {JoinBevel, 100, false, 0},
        {JoinRound, 100, false, M_PI / 4 - 0.5},
        {static_cast<JoinType>(7), 100, false, 0},
    };
    // Returns the total area and, if asked, whether the miter tip (11, -1) is a vertex. TotalArea
    // has to come before HasPoint because it does the flattening.
    auto area = [](JoinType join, double miter, bool* sharp) {
        auto corner = Polyline({Point(0, 0), Point(10, 0), Point(10, 10)});
        Path outline;
        corner->Outline(&outline, 1, join, CapButt, miter);
        const double total = TotalArea(outline);
        if (sharp != nullptr)
            *sharp = HasPoint(outline, Point(11, -1), 1e-9);
        return total;
    };
    // Measuring against a bevelled stroke of the same corner cancels the body and whatever the
    // inner side contributes, leaving just the area of the join.
    const double bevelled = area(JoinBevel, 100, nullptr);
    for (auto const& c : cases) {
        bool sharp = false;
        const double total = area(c.join, c.miter, &sharp);
        EXPECT_EQ(sharp, c.sharp) << c.join << " " << c.miter;
        EXPECT_NEAR(total - bevelled, c.extra, 3e-3) << c.join << " " << c.miter;
    }
}

TEST(StrokeOutline, InnerCorners)
{
    // A 60 degree turn: the inner offset lines meet at their crossing.
    const Point turn60(10 + 10 * std::cos(M_PI / 3), 10 * std::sin(M_PI / 3));
    auto sharp = Polyline({Point(0, 0), Point(10, 0), turn60});
    Path outline;
    sharp->Outline(&outline, 1, JoinBevel, CapButt, 4);
    // The offset lines cross tan(turn / 2) before the corner for half width 1, here tan(30
    // degrees), about 0.577, so the vertex is near (9.423, 1). The plain offset end (10, 1) must
    // then be gone.
    outline.Convert(0.01);
    EXPECT_TRUE(HasPoint(outline, Point(10 - std::tan(M_PI / 6), 1), 1e-9));
    EXPECT_FALSE(HasPoint(outline, Point(10, 1), 1e-9));

    // A 120 degree turn: the inner border runs to the next offset start.
    const Point turn120(10 + 10 * std::cos(2 * M_PI / 3), 10 * std::sin(2 * M_PI / 3));
    auto wide = Polyline({Point(0, 0), Point(10, 0), turn120});
    Path overlap;
    wide->Outline(&overlap, 1, JoinBevel, CapButt, 4);
    overlap.Convert(0.01);
    EXPECT_TRUE(HasPoint(overlap, Point(10, 1), 1e-9));
}

TEST(StrokeOutline, Dots)
{
    struct Case {
        ButtType cap;
        double area;
    };
    // Both points coincide, so the caps alone make the shape: a disc of radius 2, a 4 by 4 square,
    // a diamond with diagonals of 4, or nothing for butt caps. Even the butt cap has to write
    // commands, though they enclose no area.
    const Case cases[] = {{CapRound, M_PI * 4}, {CapSquare, 16}, {CapPointed, 8}, {CapButt, 0}};
    for (auto const& c : cases) {
        auto dot = Polyline({Point(5, 5), Point(5, 5)});
        Path outline;
        dot->Outline(&outline, 2, JoinMiter, c.cap, 4);
        EXPECT_FALSE(outline.commands.empty()) << c.cap;
        EXPECT_NEAR(TotalArea(outline), c.area, 1e-2) << c.cap;
    }
}

TEST(StrokeOutline, NullPiecesAreSkipped)
{
    // The repeated point gives a piece without direction. Skipping it leaves a straight stroke 20
    // long and 2 wide, area 40, and no join arc.
    auto withRepeat = Polyline({Point(0, 0), Point(10, 0), Point(10, 0), Point(20, 0)});
    Path outline;
    withRepeat->Outline(&outline, 1, JoinMiter, CapButt, 4);
    EXPECT_NEAR(TotalArea(outline), 40, 1e-9);
    for (auto const& command : outline.commands)
        EXPECT_NE(command->kind(), CmdArcTo);

    Path withNullCubic;
    withNullCubic.MoveTo(Point(0, 0));
    withNullCubic.LineTo(Point(10, 0));
    // CubicTo takes the end point and then the two tangents. Ending where it starts with zero
    // tangents, this curve has no extent, so the outline must match the 10 by 2 line alone.
    withNullCubic.CubicTo(Point(10, 0), Point(0, 0), Point(0, 0));
    Path outline2;
    withNullCubic.Outline(&outline2, 1, JoinMiter, CapButt, 4);
    for (auto const& command : outline2.commands)
        EXPECT_NE(command->kind(), CmdCubicTo);
    EXPECT_NEAR(TotalArea(outline2), 20, 1e-9);

    // One command: the destination is left as it was.
    Path single;
    single.MoveTo(Point(1, 1));
    Path kept;
    // A marker command in the destination shows that Outline returns before it clears or writes
    // anything.
    kept.MoveTo(Point(7, 7));
    single.Outline(&kept, 1, JoinMiter, CapButt, 4);
    EXPECT_EQ(kept.svg_dump_path(), "M 7 7 ");
    // A null destination has to be tolerated: the check is that the call returns.
    withRepeat->Outline(nullptr, 1, JoinMiter, CapButt, 4);
}

TEST(StrokeOutline, CurvedPieces)
{
    // A half circle as an arc and as two cubics.
    Path arc;
    arc.MoveTo(Point(0, 0));
    arc.ArcTo(Point(20, 0), 10, 10, 0, false, false);
    Path outline;
    arc.Outline(&outline, 1, JoinMiter, CapButt, 4);
    // Half a ring between radii 11 and 9, about 62.8; the tolerance is half a percent of that.
    EXPECT_NEAR(TotalArea(outline), M_PI * (121 - 81) / 2, 0.005 * M_PI * 20); // offsets within 0.05 w
    for (auto const& command : outline.commands) {
        if (command->kind() == CmdCubicTo) {
            // A cubic in the outline covers a part of its source piece, so its parameters must
            // form a non-empty range inside 0 to 1.
            EXPECT_GE(command->startParam, 0.0);
            EXPECT_LE(command->endParam, 1.0);
            EXPECT_LT(command->startParam, command->endParam);
        }
    }

    auto circle = VxNewLivarotShapeFromSvgEllipse(10, 10, 10, 10);
    Path ring;
    // Radius 10 with half width 2 gives borders of radius 8 and 12, hence the areas 64 pi and 144
    // pi below, each within 0.2 percent.
    circle->Outline(&ring, 2, JoinRound, CapButt, 4);
    const auto areas = RunAreas(ring, 0.001);
    ASSERT_EQ(areas.size(), 2u);
    std::vector<double> sizes = {std::fabs(areas[0]), std::fabs(areas[1])};
    std::sort(sizes.begin(), sizes.end());
    EXPECT_NEAR(sizes[0], M_PI * 64, M_PI * 64 * 0.002);
    EXPECT_NEAR(sizes[1], M_PI * 144, M_PI * 144 * 0.002);
}

TEST(StrokeOutline, OffsetCommandsRecordTheirSource)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.CubicTo(Point(20, 10), Point(10, 0), Point(0, 10));
    Path outline;
    path.OutsideOutline(&outline, 1, JoinBevel, CapButt, 4);
    ASSERT_GE(outline.commands.size(), 3u);
    EXPECT_EQ(outline.commands[1]->kind(), CmdLineTo);
    // The source moveto is command 0, so the line is 1 and the cubic 2. If the offset of the cubic
    // is split into several commands, all of them must carry index 2.
    EXPECT_EQ(outline.commands[1]->pointIndex, 1); // command index from the range start
    bool cubic = false;
    for (auto const& command : outline.commands) {
        if (command->kind() == CmdCubicTo) {
            cubic = true;
            EXPECT_EQ(command->pointIndex, 2);
        }
    }
    EXPECT_TRUE(cubic);

    Path inside;
    auto square = Polyline({Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)}, true);
    // For this point order the inside border is the grown 12 by 12 square, not the 8 by 8 one: the
    // side follows the direction of the path, not the area it encloses.
    square->InsideOutline(&inside, 1, JoinMiter, CapButt, 10);
    const auto areas = RunAreas(inside);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_NEAR(std::fabs(areas[0]), 144, 1e-9);
}

TEST(StrokeOutline, ResultDoesNotDependOnEarlierCalls)
{
    // A path doubling back on itself is joined through the join memory.
    auto back = Polyline({Point(0, 0), Point(10, 0), Point(0, 0)});
    Path first, second;
    back->Outline(&first, 1, JoinRound, CapRound, 4);
    // Ends on the same two points as the first path but arrives from another direction. Anything
    // this call left behind would show up in the second outline of the first path.
    auto other = Polyline({Point(3, 3), Point(10, 0), Point(0, 0)});
    Path scratch;
    other->Outline(&scratch, 1, JoinRound, CapRound, 4);
    back->Outline(&second, 1, JoinRound, CapRound, 4);
    EXPECT_EQ(first.svg_dump_path(), second.svg_dump_path());
}

TEST(StrokeOutline, OutlinesOnManyThreadsAtOnceMatchOneThread)
{
    // Paths doubling back on themselves go through the join memory, which
    // generation workers use at the same time (a race shows under the
    // thread sanitizer and, by chance, as a different outline here).
    const std::vector<std::vector<Point>> shapes = {
        {Point(0, 0), Point(10, 0), Point(0, 0)},
        {Point(3, 3), Point(10, 0), Point(0, 0), Point(10, 0)},
        {Point(0, 5), Point(0, -5), Point(0, 5), Point(7, 7)},
    };
    const auto outline = [](const std::vector<Point>& points) {
        auto path = std::make_unique<Path>();
        path->MoveTo(points[0]);
        for (size_t i = 1; i < points.size(); ++i)
            path->LineTo(points[i]);
        Path result;
        path->Outline(&result, 1, JoinRound, CapRound, 4);
        return result.svg_dump_path();
    };
    // The reference texts are made on this thread before any worker starts; afterwards the workers
    // just read them.
    std::vector<std::string> expected;
    for (const auto& shape : shapes)
        expected.push_back(outline(shape));
    // Sized before the threads start and not resized later. Each worker writes its own element, so
    // the counters need no lock.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < mismatches.size(); ++t)
        threads.emplace_back([&, t] {
            for (size_t round = 0; round < 50; ++round) {
                // The offset by t makes neighbouring threads outline different shapes in the same
                // round, so a state shared between them would get mixed.
                const size_t k = (round + t) % shapes.size();
                mismatches[t] += outline(shapes[k]) != expected[k];
            }
        });
    // The counters may be read once all threads are joined, not earlier.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(8, 0));
}

// Seeded: straight segments in any direction have the areas of their caps.
TEST(StrokeOutline, SegmentAreasAnyDirection)
{
    // A fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 random(31337);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    std::uniform_real_distribution<double> width(0.2, 5);
    for (int round = 0; round < 100; ++round) {
        const Point a(coordinate(random), coordinate(random));
        const Point b(coordinate(random), coordinate(random));
        const double w = width(random);
        const double length = Geom::L2(b - a);
        // The same sums as in SegmentCaps for any half width w and length: square caps lengthen
        // the body by 2 w, round caps add a disc, pointed caps add two triangles of area w * w.
        const std::pair<ButtType, double> cases[] = {
            {CapButt, 2 * w * length},
            {CapSquare, 2 * w * (length + 2 * w)},
            {CapRound, 2 * w * length + M_PI * w * w},
            {CapPointed, 2 * w * length + 2 * w * w},
        };
        for (auto const& c : cases) {
            auto segment = Polyline({a, b});
            Path outline;
            segment->Outline(&outline, w, JoinMiter, c.first, 4 * w);
            EXPECT_NEAR(TotalArea(outline), c.second, 1e-3 * c.second) << round << " cap " << c.first;
        }
    }
}

// Seeded: outlining commutes with rigid motions, for every join and cap,
// on open and closed polylines with cubics among their pieces.
TEST(StrokeOutline, RigidMotionsMoveTheOutline)
{
    std::mt19937 random(2718);
    std::uniform_real_distribution<double> coordinate(-50, 50);
    for (int round = 0; round < 60; ++round) {
        const double angle = std::uniform_real_distribution<double>(0, 2 * M_PI)(random);
        // A rotation followed by a shift, with no scaling or mirroring, so the same width and
        // miter limit apply to the moved path.
        const Geom::Affine motion = Geom::Affine(std::cos(angle), std::sin(angle), -std::sin(angle),
                                                 std::cos(angle), coordinate(random), coordinate(random));
        const JoinType join = static_cast<JoinType>(random() % 3);
        const ButtType cap = static_cast<ButtType>(random() % 4);
        const bool closed = random() % 2;
        const double w = std::uniform_real_distribution<double>(0.5, 3)(random);
        Path path, moved;
        Point previous(coordinate(random), coordinate(random));
        path.MoveTo(previous);
        moved.MoveTo(previous * motion);
        for (int k = 0; k < 4; ++k) {
            const Point p(coordinate(random), coordinate(random));
            if (random() % 3 == 0) {
                const Point a(coordinate(random), coordinate(random)), b(coordinate(random), coordinate(random));
                path.CubicTo(p, a, b);
                // The second and third arguments are tangents, that is directions, so they are
                // rotated but not shifted. Applying the whole motion would bend the moved curve
                // differently.
                moved.CubicTo(p * motion, a * motion.withoutTranslation(), b * motion.withoutTranslation());
            } else {
                path.LineTo(p);
                moved.LineTo(p * motion);
            }
        }
        if (closed) {
            path.Close();
            moved.Close();
        }
        Path outline, movedOutline;
        path.Outline(&outline, w, join, cap, 3 * w);
        moved.Outline(&movedOutline, w, join, cap, 3 * w);
        // Equal counts are needed before the loop, which uses the same index in both outlines.
        ASSERT_EQ(outline.commands.size(), movedOutline.commands.size()) << round;
        for (size_t i = 0; i < outline.commands.size(); ++i) {
            // Compares the end points of matching commands. The margin of 1e-6 covers rounding in
            // the rotation.
            const Point expected = outline.PrevPoint(static_cast<int>(i)) * motion;
            EXPECT_LT(Geom::L2(movedOutline.PrevPoint(static_cast<int>(i)) - expected), 1e-6) << round << " " << i;
        }
    }
}

// Seeded: closed convex polygons grow by the width on the outside border.
TEST(StrokeOutline, ConvexPolygonBorders)
{
    std::mt19937 random(5);
    for (int round = 0; round < 50; ++round) {
        // Regular polygons of 3 to 8 corners on a circle around the origin.
        const int n = 3 + static_cast<int>(random() % 6);
        const double radius = std::uniform_real_distribution<double>(20, 60)(random);
        auto polygon = std::make_unique<Path>();
        double perimeter = 0;
        std::vector<Point> points;
        for (int k = 0; k < n; ++k) {
            const double angle = 2 * M_PI * k / n;
            points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
        }
        for (int k = 0; k < n; ++k) {
            if (k == 0)
                polygon->MoveTo(points[k]);
            else
                polygon->LineTo(points[k]);
            perimeter += Geom::L2(points[(k + 1) % n] - points[k]);
        }
        polygon->Close();
        double area = 0;
        for (int k = 0; k < n; ++k)
            area += Geom::cross(points[(k + 1) % n], points[k]) / 2;
        area = std::fabs(area);
        const double w = 1;
        Path outline;
        polygon->Outline(&outline, w, JoinRound, CapButt, 4);
        const auto areas = RunAreas(outline, 0.0001);
        ASSERT_EQ(areas.size(), 2u) << round;
        // Takes the larger border, in whichever order the two were written. The corner sectors of
        // a convex polygon turn through 360 degrees together, so they add one disc. A square of
        // radius 20 has area 800 and perimeter about 113.14, which gives about 916.28.
        const double outer = std::max(std::fabs(areas[0]), std::fabs(areas[1]));
        // The rounded outer border: area + perimeter w + a full disc.
        EXPECT_NEAR(outer, area + perimeter * w + M_PI * w * w, 0.01 * w * perimeter) << round;
    }
}

TEST(StrokeOutline, WholeDocumentOutlines)
{
    TempDir dir;
    // Writes the fixture to a temporary directory so that the path through a real file is covered
    // as well.
    const std::string fileName = dir.Write("stroked.svg", clipfixtures::kStrokedIconSvg);
    const auto paths = clipfixtures::ReadElementPathsFromFile(fileName, wxPoint(10, 10));
    ASSERT_EQ(paths.size(), 3u);
    for (auto const& p : paths) {
        ASSERT_TRUE(p.outline) << p.id;
        // A loose lower bound: it shows that the outlines enclose something, without tying the
        // test to the icon's exact shape.
        EXPECT_GT(TotalArea(*p.outline), 100) << p.id;
    }
}
