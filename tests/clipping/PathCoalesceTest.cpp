#include <gtest/gtest.h>

#include <vector>

#include "clipping/Path.h"

using Geom::Point;

namespace {

std::vector<int> Kinds(Path const& path)
{
    std::vector<int> kinds;
    for (auto const& c : path.commands)
        kinds.push_back(c->kind());
    return kinds;
}

Point CubicEnd(Path const& path, int i)
{
    return static_cast<PathDescrCubicTo const*>(path.commands[i].get())->point;
}

} // namespace

TEST(PathCoalesce, CollinearLinesBecomeOneCubic)
{
    Path path;
    path.MoveTo(Point(0, 0));
    for (int i = 1; i <= 40; i++)
        path.LineTo(Point(i * 0.5, i * 0.25));
    path.Coalesce(0.5);
    ASSERT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdCubicTo}));
    EXPECT_EQ(CubicEnd(path, 1), Point(20, 10));
    // The cubic lies on the line: its middle too.
    Point middle;
    path.PointAt(1, 0.5, middle);
    EXPECT_NEAR(middle[Geom::Y], middle[Geom::X] / 2, 1e-6);
}

TEST(PathCoalesce, SharpCornerStaysAndClosesSurvive)
{
    Path corner;
    corner.MoveTo(Point(0, 0));
    corner.LineTo(Point(10, 0));
    corner.LineTo(Point(10, 10));
    corner.Coalesce(0.1);
    EXPECT_EQ(Kinds(corner), (std::vector<int>{CmdMoveTo, CmdLineTo, CmdLineTo}));

    // Two straight runs of short lines around a corner, closed: each run
    // merges, the corner and the close remain.
    Path closed;
    closed.MoveTo(Point(0, 0));
    for (int i = 1; i <= 10; i++)
        closed.LineTo(Point(i, 0));
    for (int i = 1; i <= 10; i++)
        closed.LineTo(Point(10, i));
    closed.Close();
    closed.Coalesce(0.1);
    ASSERT_EQ(Kinds(closed), (std::vector<int>{CmdMoveTo, CmdCubicTo, CmdCubicTo, CmdClose}));
    EXPECT_EQ(CubicEnd(closed, 1), Point(10, 0));
    EXPECT_EQ(CubicEnd(closed, 2), Point(10, 10));
}

TEST(PathCoalesce, ShortPathsAndZeroLengthLinesStayAsTheyAre)
{
    Path two;
    two.MoveTo(Point(0, 0));
    two.LineTo(Point(5, 5));
    two.Coalesce(1);
    EXPECT_EQ(Kinds(two), (std::vector<int>{CmdMoveTo, CmdLineTo}));
    EXPECT_FALSE(two.flags & SubpathOpen);

    // A zero-length line adds no flattened point: the two-point stretch is no
    // merge, so nothing ends at the origin.
    Path repeated;
    repeated.MoveTo(Point(0, 0));
    repeated.LineTo(Point(5, 0));
    repeated.LineTo(Point(5, 0));
    repeated.Coalesce(40); // spacing 10: no inner points
    for (size_t i = 1; i < repeated.commands.size(); i++)
        EXPECT_EQ(repeated.PrevPoint(static_cast<int>(i)), Point(5, 0));
}

TEST(PathCoalesce, ForcedPointsAreDroppedAndTightenTheClose)
{
    Path path;
    path.MoveTo(Point(0, 0));
    for (int i = 1; i <= 10; i++)
        path.LineTo(Point(i, 0));
    path.ForcePoint();
    for (int i = 11; i <= 20; i++)
        path.LineTo(Point(i, 0));
    path.Coalesce(0.5);
    for (auto const& c : path.commands)
        EXPECT_NE(c->kind(), CmdForced);
    ASSERT_EQ(Kinds(path), (std::vector<int>{CmdMoveTo, CmdCubicTo}));
    EXPECT_EQ(CubicEnd(path, 1), Point(20, 0));
}
