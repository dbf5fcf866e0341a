/*
 * Exercises the traffic between the clipping Path and lib2geom: a path is built from commands,
 * transformed or loaded through library curves, and read back as text, commands or a polyline.
 * Many checks compare the dumped text, which shows both the geometry and which commands survived.
 * The polyline is separate state that exists only after a conversion, so the measuring tests
 * convert first. A transform that fails must leave the commands as they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/path.h>
#include <2geom/transforms.h>

#include "clipping/Path.h"

using Geom::Point;

namespace {

// A failed transform is reported but does not stop the helper, so the text comparison in the
// caller still runs and shows what the path held.
std::string Transformed(void (*build)(Path&), Geom::Affine const& m)
{
    Path path;
    build(path);
    EXPECT_TRUE(path.Transform(m));
    return path.svg_dump_path();
}

} // namespace

// A transform rebuilds the command list, so even the identity matrix can change it; most rows use
// the identity to show just that effect.
TEST(GeomExchange, TransformConsequences)
{
    struct Case {
        const char* name;
        void (*build)(Path&);
        Geom::Affine matrix;
        const char* text;
    };
    const Case cases[] = {
        {"closed path gains its closing line",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(10, 0));
             p.LineTo(Point(10, 10));
             p.Close();
         },
         Geom::identity(), "M 0 0 L 10 0 L 10 10 L 0 0 z "},
        {"closed path ending on its start",
         [](Path& p) {
             // The last two arguments of CubicTo are tangents, three times the offset of the
             // control points. From (10, 0) the tangent (0, 9) gives the control point (10, 3),
             // and (-9, 0) at the end gives (0, 0) - (-3, 0) = (3, 0). The curve already ends on
             // the start, so no closing line is added.
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(10, 0));
             p.CubicTo(Point(0, 0), Point(0, 9), Point(-9, 0));
             p.Close();
         },
         Geom::identity(), "M 0 0 L 10 0 C 10 3 3 0 0 0 z "},
        {"trailing moveto and moveto before close dropped",
         [](Path& p) {
             // The close belongs to the subpath begun at (5, 5), which has no segment, so it
             // disappears with its moveto and the first subpath stays open.
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(1, 0));
             p.MoveTo(Point(5, 5));
             p.Close();
             p.MoveTo(Point(7, 7));
         },
         Geom::identity(), "M 0 0 L 1 0 "},
        {"forced commands dropped",
         [](Path& p) {
             p.MoveTo(Point(0, 0));
             p.LineTo(Point(1, 0));
             p.ForcePoint();
             p.LineTo(Point(2, 0));
         },
         Geom::Translate(1, 2), "M 1 2 L 2 2 L 3 2 "},
        {"straight cubic becomes a lineto",
         [](Path& p) {
             // The control points come out at (1, 0) and (2, 0), both on the chord, so the curve
             // is written as a line.
             p.MoveTo(Point(0, 0));
             p.CubicTo(Point(3, 0), Point(3, 0), Point(3, 0));
         },
         Geom::identity(), "M 0 0 L 3 0 "},
        {"bent cubic stays",
         [](Path& p) {
             // The start tangent (3, 0.003) puts the first control point at (1, 0.001). That
             // thousandth off the chord is enough to keep the curve.
             p.MoveTo(Point(0, 0));
             p.CubicTo(Point(3, 0), Point(3, 0.003), Point(3, 0));
         },
         Geom::identity(), "M 0 0 C 1 0.001 2 0 3 0 "},
        {"scale",
         [](Path& p) {
             p.MoveTo(Point(1, 1));
             p.LineTo(Point(2, 3));
         },
         Geom::Scale(2, 3), "M 2 3 L 4 9 "},
    };
    for (auto const& c : cases)
        EXPECT_EQ(Transformed(c.build, c.matrix), c.text) << c.name;
}

// Data that refers to the old commands must not outlive them: a transform drops the polyline, the
// back-data switch, the forced subdivisions and the point indices.
TEST(GeomExchange, TransformResetsState)
{
    Path path;
    path.SetBackData(true);
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(4, 0));
    path.ConvertWithBackData(1.0);
    path.forcedSubdivisions.push_back({1, 0.5});
    // Set by hand to a value other than the default, so that the -1 expected below can only come
    // from the transform.
    path.commands[1]->pointIndex = 7;
    ASSERT_TRUE(path.Transform(Geom::Translate(1, 1)));
    EXPECT_FALSE(path.withBackData);
    EXPECT_TRUE(path.polyline.empty());
    EXPECT_TRUE(path.forcedSubdivisions.empty());
    EXPECT_EQ(path.commands[1]->pointIndex, -1);
    EXPECT_TRUE(path.flags & SubpathOpen);

    // The open flag follows the rebuilt commands: set above for a path without a close, clear here
    // after one.
    Path closed;
    closed.MoveTo(Point(0, 0));
    closed.LineTo(Point(4, 0));
    closed.LineTo(Point(4, 4));
    closed.Close();
    ASSERT_TRUE(closed.Transform(Geom::identity()));
    EXPECT_FALSE(closed.flags & SubpathOpen);

    // Nothing to transform counts as success, not as failure.
    Path empty;
    EXPECT_TRUE(empty.Transform(Geom::Scale(2)));
    EXPECT_TRUE(empty.commands.empty());
}

// The rotation comes back in degrees with full turns removed, and 180 comes back as -180. The
// translation moves the end from (10, 0) to (13, 4) and must leave both arc flags alone.
TEST(GeomExchange, ArcRotationUnderTranslation)
{
    const std::pair<double, double> cases[] = {{270, -90}, {180, -180}, {-45, -45}, {30, 30}, {0, 0}};
    for (auto const& c : cases) {
        Path path;
        path.MoveTo(Point(0, 0));
        path.ArcTo(Point(10, 0), 10, 5, c.first, false, true);
        ASSERT_TRUE(path.Transform(Geom::Translate(3, 4)));
        ASSERT_EQ(path.commands.size(), 2u) << c.first;
        ASSERT_EQ(path.commands[1]->kind(), CmdArcTo) << c.first;
        auto const* arc = static_cast<PathDescrArcTo const*>(path.commands[1].get());
        EXPECT_NEAR(arc->rotation, c.second, 1e-9) << c.first;
        EXPECT_EQ(arc->point, Point(13, 4));
        EXPECT_FALSE(arc->largeArc);
        EXPECT_TRUE(arc->negativeSweep);
    }
}

// Infinity or NaN may come from the matrix, a point or an arc radius; each makes the transform
// return false.
TEST(GeomExchange, NonFiniteInputFailsAndLeavesPathUnchanged)
{
    const double inf = std::numeric_limits<double>::infinity();
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(1, 0));
    EXPECT_FALSE(path.Transform(Geom::Affine(inf, 0, 0, 1, 0, 0)));
    EXPECT_EQ(path.svg_dump_path(), "M 0 0 L 1 0 ");

    // The bad point sits in the middle, so stopping there could leave a shortened path; all three
    // commands must remain. MakePathVector signals the same failure with an empty result.
    Path nan;
    nan.MoveTo(Point(0, 0));
    nan.LineTo(Point(std::nan(""), 0));
    nan.LineTo(Point(1, 1));
    EXPECT_FALSE(nan.Transform(Geom::Translate(1, 0)));
    EXPECT_EQ(nan.commands.size(), 3u);
    EXPECT_TRUE(nan.MakePathVector().empty());

    // The identity matrix does not spare the path this check: an infinite radius alone is refused.
    Path arc;
    arc.MoveTo(Point(0, 0));
    arc.ArcTo(Point(1, 0), inf, 1, 0, false, false);
    EXPECT_FALSE(arc.Transform(Geom::identity()));
}

TEST(GeomExchange, ArcsUnderGeneralMatrices)
{
    // Beyond uneven scaling, rotation and skew, the list holds a mirror image, a collapse onto a
    // line (0, 1) and a collapse onto a single point (0, 0).
    const Geom::Affine matrices[] = {Geom::Scale(2, 3), Geom::Affine(Geom::Rotate(0.5)),
                                     Geom::Affine(1, 0, 0.5, 1, 0, 0), Geom::Scale(0, 1), Geom::Scale(0, 0),
                                     Geom::Scale(-1, 1)};
    for (auto const& m : matrices) {
        Path path;
        path.MoveTo(Point(0, 0));
        path.ArcTo(Point(20, 0), 10, 5, 30, true, false);
        path.LineTo(Point(20, 20));
        path.Close();
        if (!path.Transform(m))
            continue; // the library may refuse a degenerate image
        ASSERT_FALSE(path.commands.empty()) << m;
        // The arc's end lands where the matrix sends it.
        EXPECT_LT(Geom::L2(path.PrevPoint(1) - Point(20, 0) * m), 1e-9) << m;
        // No result is compared; the transformed arc only has to get through the conversion,
        // whatever its shape has become.
        path.Convert(0.1);
    }
}

// Loading replaces the path's commands unless the last argument asks to append, and the matrix is
// passed along with a flag that says whether to apply it.
TEST(GeomExchange, LoadingLibraryPaths)
{
    Geom::Path closed(Point(0, 0));
    closed.appendNew<Geom::LineSegment>(Point(5, 0));
    closed.appendNew<Geom::CubicBezier>(Point(5, 3), Point(2, 5), Point(0, 0));
    closed.close(true);
    Path path;
    ASSERT_TRUE(path.LoadPath(closed, Geom::identity(), false));
    EXPECT_EQ(path.svg_dump_path(), "M 0 0 L 5 0 C 5 3 2 5 0 0 z ");

    Geom::Path quadratic(Point(0, 0));
    quadratic.appendNew<Geom::QuadraticBezier>(Point(5, 10), Point(10, 0));
    // Appended after the four commands already there (M, L, C, z), so the new moveto is command 4.
    // The quadratic is raised to a cubic, as the path has no quadratic command, and its end (10,
    // 0) moves to (10, 1).
    ASSERT_TRUE(path.LoadPath(quadratic, Geom::Translate(0, 1), true, true));
    ASSERT_GE(path.commands.size(), 6u);
    EXPECT_EQ(path.commands[4]->kind(), CmdMoveTo);
    EXPECT_EQ(path.commands[5]->kind(), CmdCubicTo);
    EXPECT_EQ(path.PrevPoint(static_cast<int>(path.commands.size()) - 1), Point(10, 1));

    Geom::PathVector vector;
    vector.push_back(Geom::Path(Point(9, 9))); // no curves: nothing at all
    vector.push_back(closed);
    // Each time names a path, a curve and a parameter. Path 0 has no curves, so the times refer to
    // path 1, whose curves 0 and 1 become commands 1 and 2 because command 0 is the moveto.
    std::vector<Geom::PathVectorTime> times = {{1, 0, 0.5}, {1, 1, 0.25}, {1, 1, 0.75}};
    ASSERT_TRUE(path.LoadPathVector(vector, times));
    EXPECT_EQ(path.svg_dump_path(), "M 0 0 L 5 0 C 5 3 2 5 0 0 z ");
    ASSERT_EQ(path.forcedSubdivisions.size(), 3u);
    EXPECT_EQ(path.forcedSubdivisions[0].pieceIndex, 1);
    EXPECT_EQ(path.forcedSubdivisions[0].pieceParam, 0.5);
    EXPECT_EQ(path.forcedSubdivisions[2].pieceIndex, 2);
    EXPECT_EQ(path.forcedSubdivisions[2].pieceParam, 0.75);

    // Loaded, the forced times become polyline points.
    path.ConvertWithBackData(1.0);
    bool found = false;
    // Exact comparison works here: 0.25 has an exact binary form and must pass through unchanged,
    // not be recomputed by the subdivision.
    for (auto const& p : path.polyline)
        found |= p.pieceIndex == 2 && p.pieceParam == 0.25;
    EXPECT_TRUE(found);
}

// Straight means the control points lie on the line through the ends, even outside them, as in
// "beyond". When both ends coincide there is no line to measure against, so the distance from that
// point decides: 0.0000001 passes, 1 does not.
TEST(GeomExchange, StraightCurves)
{
    const Geom::CubicBezier straight(Point(0, 0), Point(1, 0), Point(2, 0), Point(3, 0));
    const Geom::CubicBezier beyond(Point(0, 0), Point(-1, 0), Point(5, 0), Point(3, 0));
    const Geom::CubicBezier bent(Point(0, 0), Point(1, 0.001), Point(2, 0), Point(3, 0));
    const Geom::CubicBezier closedDot(Point(1, 1), Point(1, 1.0000001), Point(1, 1), Point(1, 1));
    const Geom::CubicBezier closedLoop(Point(1, 1), Point(2, 1), Point(1, 1), Point(1, 1));
    EXPECT_TRUE(is_straight_curve(Geom::LineSegment(Point(0, 0), Point(1, 1))));
    EXPECT_TRUE(is_straight_curve(straight));
    EXPECT_TRUE(is_straight_curve(beyond));
    EXPECT_FALSE(is_straight_curve(bent));
    EXPECT_TRUE(is_straight_curve(closedDot));
    EXPECT_FALSE(is_straight_curve(closedLoop));
    EXPECT_FALSE(is_straight_curve(Geom::EllipticalArc(Point(0, 0), 5, 5, 0, false, true, Point(10, 0))));
}

TEST(GeomExchange, Measures)
{
    Path path;
    path.MoveTo(Point(0, 0));
    // The tangents put the control points at (0, -50) and (10, -50), so the curve dips to y =
    // -37.5 halfway while both ends stay at y = 0.
    path.CubicTo(Point(10, 0), Point(0, -150), Point(0, 150));
    double x0, y0, x1, y1;
    // The fast box takes in only the end points of the commands and misses the dip; the box of the
    // polyline finds it, but is all zero until Convert has run.
    path.FastBBox(x0, y0, x1, y1);
    EXPECT_EQ(x0, 0);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(x1, 10);
    EXPECT_EQ(y1, 0);
    path.PolylineBoundingBox(x0, y0, x1, y1);
    EXPECT_EQ(x1, 0); // no polyline yet
    path.Convert(0.1);
    path.PolylineBoundingBox(x0, y0, x1, y1);
    EXPECT_LT(y0, -30);

    Path square;
    square.MoveTo(Point(0, 0));
    square.LineTo(Point(10, 0));
    square.LineTo(Point(10, 10));
    square.LineTo(Point(0, 10));
    square.Close();
    square.MoveTo(Point(20, 0));
    square.LineTo(Point(23, 4));
    square.Convert(1.0);
    // The square counts its closing side, 4 * 10 = 40, and the open run from (20, 0) to (23, 4) is
    // a 3-4-5 triangle's long side.
    EXPECT_DOUBLE_EQ(square.Length(), 40 + 5);
    // The closed run is twice its signed area; the open last run adds its
    // chord terms without a closing term.
    EXPECT_DOUBLE_EQ(square.Surface(), 200 + (20 * 4 - 23 * 0));

    EXPECT_TRUE(square.IsLineSegment(1));
    EXPECT_FALSE(square.IsLineSegment(0));
    // An index past the last command answers false rather than failing.
    EXPECT_FALSE(square.IsLineSegment(99));
}

TEST(GeomExchange, PointsOnCommands)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.ArcTo(Point(20, 0), 5, 5, 0, false, false);
    path.ForcePoint();
    path.Close();
    path.MoveTo(Point(50, 50));

    Point p, t;
    // A moveto is a single point, so the parameter has no effect.
    path.PointAt(0, 0.7, p);
    EXPECT_EQ(p, Point(0, 0));
    path.PointAt(1, 0.5, p);
    EXPECT_EQ(p, Point(5, 0));
    // A half circle of radius 5 about (15, 0); with both arc flags false its middle lies at y =
    // -5.
    path.PointAt(2, 0.5, p);
    EXPECT_NEAR(p[Geom::X], 15, 1e-9);
    EXPECT_NEAR(p[Geom::Y], -5, 1e-9);
    path.PointAt(3, 0.2, p); // forced: the end of the arc
    EXPECT_NEAR(p[Geom::X], 20, 1e-9);
    path.PointAt(5, 0.5, p); // last command a moveto
    EXPECT_EQ(p, Point(0, 0));
    // Preset to something else, so the origin below proves that a bad index writes the result
    // instead of leaving it alone.
    p = Point(1, 1);
    path.PointAt(-1, 0.5, p);
    EXPECT_EQ(p, Point(0, 0));

    // The close starts from the arc's end (20, 0), as the forced point between them does not move
    // the pen; halfway is (10, 0). The tangent has unit length, so it is -1 and not -20.
    path.PointAndTangentAt(4, 0.5, p, t); // the close runs back to (0, 0)
    EXPECT_NEAR(p[Geom::X], 10, 1e-9);
    EXPECT_NEAR(t[Geom::X], -1, 1e-12);
    path.PointAndTangentAt(1, 0.25, p, t);
    EXPECT_EQ(t, Point(1, 0));
}

// The flag drops subpaths that enclose no surface. A subpath of a single command is left out
// either way.
TEST(GeomExchange, SubPaths)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(0, 0)); // back and forth: no surface
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.LineTo(Point(10, 10));
    path.ForcePoint();
    path.Close();
    path.MoveTo(Point(5, 5)); // a single command
    auto kept = path.SubPaths(true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->svg_dump_path(), "M 0 0 L 10 0 L 10 10 z ");
    // The pieces arrive already converted, though the source path here has no polyline.
    EXPECT_FALSE(kept[0]->polyline.empty());
    auto all = path.SubPaths(false);
    // The back-and-forth subpath is now kept beside the triangle; the lone moveto is still
    // missing.
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(Path().SubPaths(false).empty());
}

// Seeded: a path of lines and cubics transformed by a matrix and back comes
// home, and the result matches the matrix applied to every point.
TEST(GeomExchange, TransformRoundTrip)
{
    std::mt19937 random(99);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    std::uniform_real_distribution<double> coefficient(-2, 2);
    for (int round = 0; round < 50; ++round) {
        Path path;
        path.MoveTo(Point(coordinate(random), coordinate(random)));
        for (int k = 0; k < 6; ++k) {
            const Point p(coordinate(random), coordinate(random));
            if (random() % 2)
                path.LineTo(p);
            else
                path.CubicTo(p, Point(coordinate(random), coordinate(random)),
                             Point(coordinate(random), coordinate(random)));
        }
        Geom::Affine m(coefficient(random), coefficient(random), coefficient(random), coefficient(random),
                       coordinate(random), coordinate(random));
        // A nearly singular matrix has an inverse with large entries, which would magnify rounding
        // beyond the tolerances below.
        if (std::fabs(m.det()) < 0.1)
            continue;
        // Only the copy is transformed; the original stays as the reference for both directions.
        Path copy;
        copy.Copy(&path);
        ASSERT_TRUE(copy.Transform(m));
        ASSERT_EQ(copy.commands.size(), path.commands.size());
        // Commands pair up by index, so this relies on the equal counts just asserted, and on no
        // random cubic being straight enough to change its kind.
        for (size_t i = 0; i < path.commands.size(); ++i)
            EXPECT_LT(Geom::L2(copy.PrevPoint(static_cast<int>(i)) - path.PrevPoint(static_cast<int>(i)) * m), 1e-9);
        ASSERT_TRUE(copy.Transform(m.inverse()));
        path.Convert(0.5);
        copy.Convert(0.5);
        // Equal counts mean that both curves were subdivided alike, which lets the points be
        // compared one by one.
        ASSERT_EQ(copy.polyline.size(), path.polyline.size()) << round;
        for (size_t i = 0; i < path.polyline.size(); ++i)
            EXPECT_LT(Geom::L2(copy.polyline[i].point - path.polyline[i].point), 1e-6);
    }
}
