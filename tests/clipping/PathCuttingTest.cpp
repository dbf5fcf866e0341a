/*
 * Measures positions along a flattened path and cuts a path's commands at given positions. The
 * measuring tests read the polyline, so Elbow flattens its path before they ask for lengths,
 * positions or nearest points. The cutting tests need no flattening: they pass pairs of piece
 * index and parameter, and then compare the rewritten commands through Kinds and EndOf. A cut
 * leaves either a forced command between the two halves or a moveto that starts a subpath.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "clipping/Path.h"

using Geom::Point;

namespace {

// M(0,0) L(10,0) L(10,10), flattened with or without back data.
void Elbow(Path& path, bool backData)
{
    path.SetBackData(backData);
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(10, 10));
    if (backData)
        path.ConvertWithBackData(0.1);
    else
        path.Convert(0.1);
}

// The left side exists only as the close, command 4. A conversion that turns closes into lines
// therefore has to supply the end point (0, 0) itself.
void ClosedSquare(Path& path)
{
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(10, 10));
    path.LineTo(Point(0, 10));
    path.Close();
}

// The kind has to be checked before the cast, since each command type stores its own point. Closes
// and forced commands yield NaN, which fails any EXPECT_NEAR, so asking for the end of the wrong
// command cannot pass unnoticed.
Point EndOf(Path const& path, int i)
{
    PathDescr const* c = path.commands[i].get();
    switch (c->kind()) {
    case CmdMoveTo:
        return static_cast<PathDescrMoveTo const*>(c)->point;
    case CmdLineTo:
        return static_cast<PathDescrLineTo const*>(c)->point;
    case CmdCubicTo:
        return static_cast<PathDescrCubicTo const*>(c)->point;
    case CmdArcTo:
        return static_cast<PathDescrArcTo const*>(c)->point;
    default:
        return Point(NAN, NAN);
    }
}

std::vector<int> Kinds(Path const& path)
{
    std::vector<int> kinds;
    for (auto const& c : path.commands)
        kinds.push_back(c->kind());
    return kinds;
}

void ExpectNear(Point a, Point b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a[Geom::X], b[Geom::X], tolerance);
    EXPECT_NEAR(a[Geom::Y], b[Geom::Y], tolerance);
}

} // namespace

TEST(PathCutting, MeasuresAlongAFlattenedElbow)
{
    Path path;
    Elbow(path, true);
    // The whole first line, 10, plus 0.3 of the second: 10 + 3 = 13.
    EXPECT_DOUBLE_EQ(path.PositionToLength(2, 0.3), 13.0);
    EXPECT_DOUBLE_EQ(path.PositionToLength(1, 0.5), 5.0);
    // A position past every point measures the whole path.
    EXPECT_DOUBLE_EQ(path.PositionToLength(7, 0.5), 20.0);

    // Deliberately out of order. Sorted they are 0, 5, 13 and 25, and the path is 20 long, so
    // three of the four can be placed.
    double lengths[] = {13, 25, 0, 5};
    int placed = -1;
    auto positions = path.CurvilignToPosition(4, lengths, placed);
    EXPECT_EQ(lengths[0], 0); // sorted in place
    ASSERT_EQ(placed, 3);     // 25 lies beyond the path
    ASSERT_EQ(positions.size(), 3u);
    // Length 0 is reported as the start of the first line, not as the moveto, piece 0.
    EXPECT_EQ(positions[0].pieceIndex, 1);
    EXPECT_DOUBLE_EQ(positions[0].pieceParam, 0.0);
    EXPECT_EQ(positions[1].pieceIndex, 1);
    EXPECT_DOUBLE_EQ(positions[1].pieceParam, 0.5);
    EXPECT_EQ(positions[2].pieceIndex, 2);
    EXPECT_DOUBLE_EQ(positions[2].pieceParam, 0.3);

    // The point projects onto the second line at (10, 4), a distance of 2 away and 4/10 of the way
    // along. The first line comes no nearer than its end (10, 0).
    auto nearest = path.PointToCurvilignPosition(Point(12, 4));
    EXPECT_EQ(nearest.pieceIndex, 2);
    EXPECT_DOUBLE_EQ(nearest.pieceParam, 0.4);
    // The projection falls before the start of the first line and is clamped to parameter 0.
    nearest = path.PointToCurvilignPosition(Point(-3, 1));
    EXPECT_EQ(nearest.pieceIndex, 1);
    EXPECT_DOUBLE_EQ(nearest.pieceParam, 0.0);
    // Only the named segment; a moveto point names none.
    nearest = path.PointToCurvilignPosition(Point(12, 4), 1);
    EXPECT_EQ(nearest.pieceIndex, 1);
    EXPECT_DOUBLE_EQ(nearest.pieceParam, 1.0);
    nearest = path.PointToCurvilignPosition(Point(12, 4), 0 + 7);
    EXPECT_EQ(nearest.pieceIndex, 0);
    EXPECT_EQ(nearest.pieceParam, 0.0);
}

TEST(PathCutting, WithoutBackDataNothingIsPlaced)
{
    Path path;
    Elbow(path, false);
    double lengths[] = {3};
    // An arbitrary start value: the call must leave the count alone when it places nothing, so a
    // caller has to initialise it or look at the returned vector.
    int placed = 42;
    EXPECT_TRUE(path.CurvilignToPosition(1, lengths, placed).empty());
    EXPECT_EQ(placed, 42);
}

TEST(PathCutting, CuttingALinetoInsertsAForcedPoint)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    Path::cut_position positions[] = {{1, 0.5}, {1, 0.25}};
    path.ConvertPositionsToForced(2, positions);
    // Sorted, the second cut moved to the new piece at 1/3 and cut there.
    EXPECT_EQ(positions[0].pieceIndex, 1);
    // The cut at 0.25 puts a forced command at 2, so the rest of the line becomes command 3. In
    // that rest the old 0.5 is (0.5 - 0.25) / (1 - 0.25) = 1/3, and 2.5 + 7.5 / 3 gives the end x
    // = 5 expected below.
    EXPECT_EQ(positions[1].pieceIndex, 3);
    EXPECT_NEAR(positions[1].pieceParam, 1.0 / 3, 1e-12);
    EXPECT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdForced, CmdLineTo, CmdForced, CmdLineTo}));
    ExpectNear(EndOf(path, 1), Point(2.5, 0));
    ExpectNear(EndOf(path, 3), Point(5, 0), 1e-6);
    ExpectNear(EndOf(path, 5), Point(10, 0));
}

TEST(PathCutting, CutAtTheEndKeepsAZeroLengthPiece)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    // Cutting at parameter 1 still adds two commands, the forced point and a line from (10, 0) to
    // itself, so later indexes shift just as for a cut in the middle.
    Path::cut_position at[] = {{1, 1.0}};
    path.ConvertPositionsToForced(1, at);
    EXPECT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdForced, CmdLineTo}));
    ExpectNear(EndOf(path, 1), Point(10, 0));
    ExpectNear(EndOf(path, 3), Point(10, 0));
}

TEST(PathCutting, CurvesAreSplitOnTheCurve)
{
    // Cubic and arc from (0,0) to (10,0); both halves must meet on the curve
    // and each half must still reach the original end.
    Path cubic;
    cubic.MoveTo(Point(0, 0));
    cubic.CubicTo(Point(10, 0), Point(0, 30), Point(0, -30));
    Point middle;
    // Taken before the cut, because cutting rewrites command 1.
    cubic.PointAt(1, 0.5, middle);
    Path::cut_position half[] = {{1, 0.5}};
    cubic.ConvertPositionsToForced(1, half);
    ASSERT_EQ(Kinds(cubic), (std::vector<int>{CmdMoveTo, CmdCubicTo, CmdForced, CmdCubicTo}));
    ExpectNear(EndOf(cubic, 1), middle);
    ExpectNear(EndOf(cubic, 3), Point(10, 0));
    // The first half evaluated at its own midpoint lies on the original curve.
    Point quarter, firstHalfMiddle;
    // The first half covers 0 to 0.5 of the original, so its own 0.5 is the original's 0.25. The
    // points agree only if the tangents were halved along with the parameter range; correct end
    // points alone would not show that.
    Path original;
    original.MoveTo(Point(0, 0));
    original.CubicTo(Point(10, 0), Point(0, 30), Point(0, -30));
    original.PointAt(1, 0.25, quarter);
    cubic.PointAt(1, 0.5, firstHalfMiddle);
    ExpectNear(firstHalfMiddle, quarter, 1e-9);

    Path arc;
    arc.MoveTo(Point(0, 0));
    arc.ArcTo(Point(10, 0), 5, 5, 0, false, false);
    arc.PointAt(1, 0.5, middle);
    Path::cut_position alsoHalf[] = {{1, 0.5}};
    arc.ConvertPositionsToForced(1, alsoHalf);
    ASSERT_EQ(Kinds(arc), (std::vector<int>{CmdMoveTo, CmdArcTo, CmdForced, CmdArcTo}));
    ExpectNear(EndOf(arc, 1), middle, 1e-9);
    EXPECT_NEAR(Geom::L2(middle - Point(5, 0)), 5.0, 1e-9);
    ExpectNear(EndOf(arc, 3), Point(10, 0));
    // Each half of the half circle spans 90 degrees, so the large-arc flag has to stay off.
    EXPECT_FALSE(static_cast<PathDescrArcTo const*>(arc.commands[1].get())->largeArc);
}

TEST(PathCutting, ClosesBecomeLinesEvenWhenNothingIsCut)
{
    Path path;
    ClosedSquare(path);
    // With the negative index in the array neither entry cuts, although the second names a line of
    // the square. The close still becomes a line back to the start.
    Path::cut_position none[] = {{-1, 0.5}, {2, 0.5}};
    path.ConvertPositionsToForced(2, none);
    EXPECT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo, CmdLineTo, CmdLineTo}));
    ExpectNear(EndOf(path, 4), Point(0, 0));

    Path untouched;
    ClosedSquare(untouched);
    // A count of 0 keeps even the close, unlike the call above.
    untouched.ConvertPositionsToForced(0, none);
    EXPECT_EQ(untouched.commands.back()->kind(), CmdClose);

    // A path that does not start with a moveto is left alone.
    Path headless;
    headless.commands.emplace_back(new PathDescrLineTo(Point(5, 5)));
    Path::cut_position one[] = {{0, 0.5}};
    headless.ConvertPositionsToForced(1, one);
    headless.ConvertPositionsToMoveTo(1, one);
    ASSERT_EQ(headless.commands.size(), 1u);
    ExpectNear(EndOf(headless, 0), Point(5, 5));
}

TEST(PathCutting, ACutClosedSquareOpensAtTheCut)
{
    Path path;
    ClosedSquare(path);
    // Halfway along the line from (10, 10) to (0, 10), which is (5, 10). The contour now starts
    // there, passes the old start (0, 0) without a moveto and ends at the cut again: three whole
    // sides and two halves make five lines.
    Path::cut_position cut[] = {{3, 0.5}};
    path.ConvertPositionsToMoveTo(1, cut);
    ASSERT_EQ(Kinds(path),
              (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo, CmdLineTo, CmdLineTo, CmdLineTo}));
    const std::vector<Point> expected = {{5, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 10}};
    for (size_t i = 0; i < expected.size(); i++)
        ExpectNear(EndOf(path, static_cast<int>(i)), expected[i]);
}

TEST(PathCutting, CutsInAnOpenPathStartSubpaths)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(10, 10));
    // Given in reverse order. Each cut adds two commands, 3 + 2 * 2 = 7, and its point appears
    // twice: as the end of one subpath and as the moveto of the next.
    Path::cut_position cuts[] = {{2, 0.5}, {1, 0.5}};
    path.ConvertPositionsToMoveTo(2, cuts);
    EXPECT_EQ(Kinds(path),
              (std::vector<int>{CmdMoveTo, CmdLineTo, CmdMoveTo, CmdLineTo, CmdLineTo, CmdMoveTo, CmdLineTo}));
    const std::vector<Point> expected = {{0, 0}, {5, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 5}, {10, 10}};
    for (size_t i = 0; i < expected.size(); i++)
        ExpectNear(EndOf(path, static_cast<int>(i)), expected[i], 1e-6);
}

TEST(PathCutting, ForcedCommandsVanishOrStartSubpaths)
{
    auto build = [](Path& path) {
        path.MoveTo(Point(0, 0));
        path.LineTo(Point(4, 0));
        path.ForcePoint();
        path.LineTo(Point(4, 4));
        path.Close();
        path.ForcePoint(); // ignored: no open subpath
    };
    Path voided;
    build(voided);
    voided.ConvertForcedToVoid();
    EXPECT_EQ(Kinds(voided), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo, CmdClose}));

    Path moved;
    build(moved);
    moved.ConvertForcedToMoveTo();
    // The new moveto takes the point reached before the forced command, (4, 0), and the close now
    // follows that moveto instead of the first one.
    EXPECT_EQ(Kinds(moved), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdMoveTo, CmdLineTo, CmdClose}));
    ExpectNear(EndOf(moved, 2), Point(4, 0));
}

TEST(PathCutting, NestedContoursJoinTheirParents)
{
    // Outer square, a hole inside it, and a separate square.
    Path path;
    auto square = [&](double x, double y, double s) {
        path.MoveTo(Point(x, y));
        path.LineTo(Point(x + s, y));
        path.LineTo(Point(x + s, y + s));
        path.LineTo(Point(x, y + s));
        path.Close();
    };
    square(0, 0, 10);
    square(2, 2, 4);
    square(20, 0, 5);
    // Starts are command indexes, five commands to a square. Parents are indexes into this list of
    // contours, with -1 for a contour that has none, so the hole joins the first square and gives
    // 5 + 5 commands.
    const int starts[] = {0, 5, 10};
    const int parents[] = {-1, 0, -1};
    auto nested = path.SubPathsWithNesting(false, 3, parents, starts);
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0]->commands.size(), 10u);
    EXPECT_EQ(nested[1]->commands.size(), 5u);
    // Twice the area of both squares, drawn the same way.
    EXPECT_NEAR(std::fabs(nested[0]->Surface()), 2 * (100 + 16), 1e-9);

    // Without nesting, three subpaths as SubPaths gives.
    EXPECT_EQ(path.SubPathsWithNesting(false, 0, nullptr, nullptr).size(), 3u);
}
