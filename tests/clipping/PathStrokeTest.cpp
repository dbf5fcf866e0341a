/*
 * Strokes small polylines whose outlines can be worked out by hand, then checks point and edge
 * counts, balance at the points and covered area. A path is built from commands, turned into a
 * polyline by Convert and outlined by Stroke into a Shape that may overlap itself. Area is
 * therefore taken from a second shape, made by uncrossing the stroke, so that overlaps count once.
 * The last test skips paths and hands points to RecRound directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ShapeTestSupport.h"
#include "clipping/Path.h"
#include "clipping/Shape.h"

using Geom::Point;
using namespace shapetest;

namespace {

// The list must not be empty, since front() is taken unchecked. Convert comes last because
// stroking and dashing work on the polyline it builds from the commands.
void Polyline(Path& path, std::vector<Point> const& points, bool close = false)
{
    path.MoveTo(points.front());
    for (size_t i = 1; i < points.size(); i++)
        path.LineTo(points[i]);
    if (close)
        path.Close();
    path.Convert(0.1);
}

// Area of the stroke once uncrossed with the non-zero rule.
double StrokedArea(Shape& stroke)
{
    Shape result;
    // gtest's fatal ASSERT_EQ cannot be used in a function that returns a value, so a failed sweep
    // is recorded and the area still computed.
    EXPECT_EQ(result.ConvertToShape(&stroke, FillNonZero), SweepOk);
    return InsideArea(result);
}

// Closed directed contours have as many edges entering a point as leaving it; a gap in the outline
// would show as unequal counts.
void ExpectBalanced(Shape const& s)
{
    for (int p = 0; p < s.numberOfPoints(); p++)
        EXPECT_EQ(s.getPoint(p).dI, s.getPoint(p).dO) << "point " << p;
}

} // namespace

TEST(PathStroke, OpenSegmentIsARectangle)
{
    Path path;
    Polyline(path, {{0, 0}, {10, 0}});
    Shape stroke;
    // The width is laid off on each side of the line: 2 gives y from -2 to 2, and an area of 10 *
    // 4 = 40.
    path.Stroke(&stroke, false, 2, JoinMiter, CapButt, 4);
    EXPECT_EQ(stroke.numberOfPoints(), 4);
    EXPECT_EQ(stroke.numberOfEdges(), 4);
    ExpectBalanced(stroke);
    double minX, minY, maxX, maxY;
    stroke.CalcBBox();
    minX = stroke.getBoxMinX(), minY = stroke.getBoxMinY(), maxX = stroke.getBoxMaxX(), maxY = stroke.getBoxMaxY();
    EXPECT_DOUBLE_EQ(minX, 0);
    EXPECT_DOUBLE_EQ(maxX, 10);
    EXPECT_DOUBLE_EQ(minY, -2);
    EXPECT_DOUBLE_EQ(maxY, 2);
    EXPECT_NEAR(StrokedArea(stroke), 40, 1e-9);
}

TEST(PathStroke, CapsAndJoinsCoverTheExpectedArea)
{
    struct Case {
        const char* name;
        std::vector<Point> points;
        bool close;
        JoinType join;
        ButtType butt;
        double area;
        double tolerance;
    };
    const double circle = M_PI * 4; // width 2
    // Square caps lengthen the bar by 2 at both ends (14 * 4 = 56); pointed ones add two triangles
    // of 4 * 2 / 2 = 4. The mitered ring is 14 * 14 less a 6 * 6 hole; bevels cut 2 from each of
    // four corners, while round joins swap four 2 * 2 squares for quarter discs. In the elbow the
    // bars' 2 * 2 overlap equals the mitered corner, leaving 80. Arcs are made of chords, hence
    // the wide tolerance for round cases.
    const std::vector<Case> cases = {
        {"butt caps", {{0, 0}, {10, 0}}, false, JoinMiter, CapButt, 40, 1e-9},
        {"square caps", {{0, 0}, {10, 0}}, false, JoinMiter, CapSquare, 56, 1e-9},
        {"pointed caps", {{0, 0}, {10, 0}}, false, JoinMiter, CapPointed, 48, 1e-9},
        {"round caps", {{0, 0}, {10, 0}}, false, JoinMiter, CapRound, 40 + circle, 0.12 * circle},
        // Skipped points closer than 0.0316 to the previous one change nothing.
        {"close points skipped", {{0, 0}, {5, 0}, {5.01, 0}, {10, 0}}, false, JoinMiter, CapButt, 40, 1e-9},
        {"mitered square ring", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, JoinMiter, CapButt, 196 - 36, 1e-9},
        {"bevelled square ring", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, JoinBevel, CapButt, 196 - 36 - 8,
         1e-9},
        {"round square ring", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, JoinRound, CapButt,
         196 - 36 - 16 + circle, 0.12 * circle},
        // Ends meeting close the run even when closing was not asked.
        {"ring closed by its points", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false, JoinMiter, CapButt,
         196 - 36, 1e-9},
        {"open elbow", {{0, 0}, {10, 0}, {10, 10}}, false, JoinMiter, CapButt, 80, 1e-9},
    };
    for (auto const& c : cases) {
        Path path;
        Polyline(path, c.points, c.close);
        Shape stroke;
        path.Stroke(&stroke, c.close, 2, c.join, c.butt, 4);
        ExpectBalanced(stroke);
        EXPECT_NEAR(StrokedArea(stroke), c.area, c.tolerance) << c.name;
    }
}

TEST(PathStroke, ClosedRingPassesThroughItsCorners)
{
    Path path;
    Polyline(path, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    Shape stroke;
    path.Stroke(&stroke, true, 1, JoinMiter, CapButt, 4);
    const std::vector<Point> corners = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (Point const& corner : corners) {
        bool found = false;
        for (int p = 0; p < stroke.numberOfPoints(); p++)
            found = found || (stroke.getPoint(p).x == corner && stroke.getPoint(p).dI == 1);
        EXPECT_TRUE(found) << corner;
    }
    Shape result;
    ASSERT_EQ(result.ConvertToShape(&stroke, FillNonZero), SweepOk);
    EXPECT_NEAR(InsideArea(result), 144 - 64, 1e-9);
    // The centre lies in the 8 * 8 hole, while (-0.5, 5) is within 1 of the left side and so
    // inside the band.
    EXPECT_EQ(result.PtWinding(Point(5, 5)), 0);
    EXPECT_NE(result.PtWinding(Point(-0.5, 5)), 0);
}

TEST(PathStroke, DotsNeedRoundCaps)
{
    Path dot;
    dot.MoveTo(Point(3, 4));
    dot.Convert(0.1);
    ASSERT_EQ(dot.polyline.size(), 1u);
    Shape stroke;
    dot.Stroke(&stroke, false, 2, JoinRound, CapRound, 4);
    // Two half circles of floor(pi / (10/12 + 0.02)) = 3 inner points each.
    EXPECT_EQ(stroke.numberOfPoints(), 10);
    ExpectBalanced(stroke);
    for (int p = 0; p < stroke.numberOfPoints(); p++)
        EXPECT_NEAR(Geom::L2(stroke.getPoint(p).x - Point(3, 4)), 2, 1e-9);
    // A polygon with its corners on the circle covers less than the disc, so the upper bound is
    // strict.
    const double area = StrokedArea(stroke);
    EXPECT_GT(area, 0.8 * 4 * M_PI);
    EXPECT_LT(area, 4 * M_PI);

    // The shape still holds the round dot here, so a count of 0 also shows that Stroke drops
    // earlier contents.
    dot.Stroke(&stroke, false, 2, JoinRound, CapButt, 4);
    EXPECT_EQ(stroke.numberOfPoints(), 0);
}

TEST(PathStroke, AddingKeepsWhatIsThere)
{
    Path first, second;
    Polyline(first, {{0, 0}, {10, 0}});
    Polyline(second, {{0, 20}, {10, 20}});
    Shape stroke;
    first.Stroke(&stroke, false, 2, JoinMiter, CapButt, 4);
    // The final true appends; the later call without it leaves just its own four edges.
    second.Stroke(&stroke, false, 2, JoinMiter, CapButt, 4, true);
    EXPECT_EQ(stroke.numberOfEdges(), 8);
    EXPECT_NEAR(StrokedArea(stroke), 80, 1e-9);
    second.Stroke(&stroke, false, 2, JoinMiter, CapButt, 4);
    EXPECT_EQ(stroke.numberOfEdges(), 4);
}

TEST(PathStroke, StrokedDashesCoverTheirRectangles)
{
    Path path;
    path.SetBackData(false);
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.Convert(0.1);
    // The pattern repeats every 4 and draws the first 2: dashes over 0-2, 4-6 and 8-10 cover 3 * 2
    // * 4 = 24.
    const float positions[] = {2, 4};
    path.DashPolyline(0, 0, 4, 2, positions, true, 0);
    Shape stroke;
    path.Stroke(&stroke, false, 2, JoinMiter, CapButt, 4);
    EXPECT_NEAR(StrokedArea(stroke), 24, 1e-9);
}

TEST(PathStroke, ThinRoundsAreSingleEdges)
{
    Shape s;
    const int a = s.AddPoint(Point(0, 0.4));
    const int b = s.AddPoint(Point(0, -0.4));
    Point centre(0, 0);
    Path::RecRound(&s, a, b, Point(0, 0.4), Point(0, -0.4), Point(0, 1), Point(0, -1), centre, 0.4f);
    EXPECT_EQ(s.numberOfEdges(), 1);
    // Wide enough but with a short chord: |A - B|^2 / w < 2.
    const int c = s.AddPoint(Point(10, 0));
    const int d = s.AddPoint(Point(10, 1));
    Point far(0, 0);
    // Here |A - B|^2 / w is 1 / 10. The count runs on from the first call, so 2 means one edge was
    // added.
    Path::RecRound(&s, c, d, Point(10, 0), Point(10, 1), Point(1, 0), Point(0.995, 0.0998), far, 10);
    EXPECT_EQ(s.numberOfEdges(), 2);
}
