// The SVG parser's geometry: path data, anchors, basic shapes and the shape
// record made of one element.
#include "SvgParseTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace svgtest;

namespace {

// Short name for the marker of a missing control point, used with exact comparison throughout this
// file.
constexpr float NC = VXSVG_NO_CONTROL;

struct Pt
{
    float x, y;
};

// Parses one path element in a 100 x 100 document of user units (scale 1).
ImagePtr ParsePath(const std::string& d, const std::string& extra = "")
{
    // The extra attributes come before the path data. The data stands in single quotes, so it must
    // not contain one itself.
    return ParseBody("<path " + extra + " d='" + d + "'/>");
}

// Takes the index of a point, not of a float, from 0 to npts - 1. Callers check npts first where
// the index comes from a table.
Pt PointAt(const VXSVGpath* path, int i)
{
    return {path->pts[i * 2], path->pts[i * 2 + 1]};
}

// Compares both coordinates within a tolerance and names the case in the message. The default
// suits lines and plain curves; the arc tests pass 1e-3, because their points go through
// trigonometry in floats.
void ExpectPoint(Pt actual, float x, float y, const char* what, float tol = 1e-4f)
{
    EXPECT_NEAR(actual.x, x, tol) << what;
    EXPECT_NEAR(actual.y, y, tol) << what;
}

// Anchors and points must describe the same segments: anchor k at point 3k,
// its outgoing control at 3k+1 and the next anchor's incoming at 3k+2.
void ExpectAnchorsMatchPoints(const VXSVGpath* path, const std::string& what)
{
    const auto anchors = Anchors(path);
    // A path has one start point and three more for each segment. With 10 points there are 3
    // segments and therefore 4 anchors.
    const int segments = (path->npts - 1) / 3;
    // A fatal failure leaves this helper alone and the calling test goes on. It is fatal because
    // the loop below indexes the anchors by this count.
    ASSERT_EQ(static_cast<int>(anchors.size()), segments + 1) << what;
    for (int k = 0; k <= segments; ++k) {
        const VXSVGanchor* a = anchors[static_cast<size_t>(k)];
        EXPECT_EQ(a->x, path->pts[k * 6]) << what << " anchor " << k;
        EXPECT_EQ(a->y, path->pts[k * 6 + 1]) << what << " anchor " << k;
        // The last anchor has no way out, also in a closed path: the closing segment ends at an
        // anchor of its own and is not joined to the first one.
        if (k < segments) {
            EXPECT_EQ(a->outX, path->pts[k * 6 + 2]) << what << " anchor " << k;
            EXPECT_EQ(a->outY, path->pts[k * 6 + 3]) << what << " anchor " << k;
        } else {
            EXPECT_EQ(a->outX, NC) << what;
            EXPECT_EQ(a->outY, NC) << what;
        }
        if (k > 0) {
            // The incoming control is the second control point of the segment before, point 3k -
            // 1, which starts at float 6k - 2. For anchor 1 that is pts[4] and pts[5].
            EXPECT_EQ(a->inX, path->pts[k * 6 - 2]) << what << " anchor " << k;
            EXPECT_EQ(a->inY, path->pts[k * 6 - 1]) << what << " anchor " << k;
            EXPECT_EQ(a->prev, anchors[static_cast<size_t>(k - 1)]) << what;
        } else {
            EXPECT_EQ(a->inX, NC) << what;
            EXPECT_EQ(a->inY, NC) << what;
            EXPECT_EQ(a->prev, nullptr) << what;
        }
    }
}

// --- Path data structure ------------------------------------------------------------

struct PathCase
{
    // Path data as it stands in the "d" attribute. An empty npts list beside it means that no
    // shape is made, and last is then not looked at.
    const char* d;
    std::vector<int> npts;      // per path, in list order (last subpath first)
    std::vector<char> closed;   // per path
    Pt last;                    // end point of the first path in the list
};

// The point counts follow from the segments: 1 + 3 for each, with the closing line counted. "M0 0
// L10 0 L10 10 Z" has two lines and the one back to the start, which gives 10.
TEST(SvgPathData, CommandsMakeTheListedSubpaths)
{
    // The rows with "Z" followed by more commands depend on the current point. After "M5 5 L10 0
    // Z" it is (5, 5) again, so "l5 0" opens a new subpath that ends at (10, 5). With "m1 1" after
    // a close at (5, 5) the next one starts at (6, 6), and "l1 0" ends at (7, 6). The newer
    // subpath comes first in the lists, hence {4, 7}.
    const PathCase cases[] = {
        {"M0 0 L30 0", {4}, {0}, {30, 0}},
        {"M0 0 L10 0 L10 10 Z", {10}, {1}, {0, 0}},
        {"M0 0 L10 0 Z", {7}, {1}, {0, 0}},
        {"M0 0 L10 0 Z M20 20 L30 20 Z", {7, 7}, {1, 1}, {20, 20}},
        // Commands before the first moveto are ignored, as are unknown letters
        // with their numbers.
        {"L10 10 M0 0 L5 5", {4}, {0}, {5, 5}},
        {"M0 0 X 5 5 L10 0", {4}, {0}, {10, 0}},
        {"Z M0 0 L1 1", {4}, {0}, {1, 1}},
        // Implicit repeats; numbers after a moveto are lines.
        {"M0 0 L10 0 20 0", {7}, {0}, {20, 0}},
        {"M0 0 10 0 20 0", {7}, {0}, {20, 0}},
        {"m10 10 20 0", {4}, {0}, {30, 10}},
        {"m10 10 20 0 0 5", {7}, {0}, {30, 15}},
        {"M0 0 H10 V10 h-5 v-5", {13}, {0}, {5, 5}},
        {"M0 0 C0 10 10 10 10 0 10 -10 20 -10 20 0", {7}, {0}, {20, 0}},
        // Glued numbers and signs.
        {"M0 0L10-5", {4}, {0}, {10, -5}},
        {"M.5.5L1e1,0", {4}, {0}, {10, 0}},
        // Numbers after Z are ignored; a new subpath after Z starts at the
        // first point of the closed one.
        {"M0 0 L10 0 L10 10 Z 5 5", {10}, {1}, {0, 0}},
        {"M5 5 L10 0 Z l5 0", {4, 7}, {0, 1}, {10, 5}},
        {"m5 5 l5 0 z m1 1 l1 0", {4, 7}, {0, 1}, {7, 6}},
        // A moveto ends the subpath in progress.
        {"M0 0 L1 0 M5 5 L6 5", {4, 4}, {0, 0}, {6, 5}},
        {"M0 0 M5 5 L6 5", {4}, {0}, {6, 5}},
        // A last command short of numbers is not carried out.
        {"M0 0 L10 0 L20", {4}, {0}, {10, 0}},
        {"M0 0 C1 1 2 2", {}, {}, {0, 0}},
    };
    for (const PathCase& c : cases) {
        auto image = ParsePath(c.d);
        ASSERT_TRUE(image) << c.d;
        const auto shapes = Shapes(image.get());
        if (c.npts.empty()) {
            EXPECT_TRUE(shapes.empty()) << c.d;
            continue;
        }
        // However many subpaths the data has, they stay together in one shape.
        ASSERT_EQ(shapes.size(), 1u) << c.d;
        const auto paths = Paths(shapes[0]);
        // Checked before the loop, because the expected values are read with the same index as the
        // paths.
        ASSERT_EQ(paths.size(), c.npts.size()) << c.d;
        for (size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(paths[i]->npts, c.npts[i]) << c.d << " path " << i;
            EXPECT_EQ(paths[i]->closed, c.closed[i]) << c.d << " path " << i;
            ExpectAnchorsMatchPoints(paths[i], c.d);
        }
        ExpectPoint(PointAt(paths[0], paths[0]->npts - 1), c.last.x, c.last.y, c.d);
    }
}

// A subpath needs at least one segment to be kept. A moveto alone has none, and drawing commands
// before the first moveto do not count, so these texts leave the image empty.
TEST(SvgPathData, SubpathsTooShortMakeNoShape)
{
    for (const char* d : {"M10 10", "M10 10 M20 20", "", "Z", "M", "M 1", "L 1 2 3 4", "xyz"}) {
        auto image = ParsePath(d);
        ASSERT_TRUE(image) << d;
        EXPECT_EQ(image->shapes, nullptr) << d;
    }
    // A closed lone moveto is a subpath of length zero, kept for its caps.
    for (const char* d : {"M10 10 Z", "M10 10 Z Z"}) {
        auto image = ParsePath(d);
        ASSERT_TRUE(image && image->shapes) << d;
        const auto paths = Paths(image->shapes);
        ASSERT_EQ(paths.size(), 1u) << d;
        // The close adds one segment from the point to itself, so the count is 1 + 3. A second "Z"
        // finds nothing left to close and adds nothing.
        EXPECT_EQ(paths[0]->npts, 4) << d;
        EXPECT_EQ(paths[0]->closed, 1) << d;
        ExpectPoint(PointAt(paths[0], 3), 10, 10, d);
    }
    // Without "d" there is no path at all.
    auto image = ParseBody("<path fill='red'/>");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->shapes, nullptr);
}

// The controls of a line lie at one third and two thirds of its length, here at 10 and 20 of 30.
// The same values appear in the anchors, as the way out of the first and the way into the second.
TEST(SvgPathData, LineIsACubicWithThirdPoints)
{
    auto image = ParsePath("M0 0 L30 0");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGpath* path = image->shapes->paths;
    ASSERT_EQ(path->npts, 4);
    ExpectPoint(PointAt(path, 0), 0, 0, "p0");
    ExpectPoint(PointAt(path, 1), 10, 0, "p1");
    ExpectPoint(PointAt(path, 2), 20, 0, "p2");
    ExpectPoint(PointAt(path, 3), 30, 0, "p3");
    const auto anchors = Anchors(path);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0]->x, 0.0f);
    EXPECT_EQ(anchors[0]->inX, NC);
    EXPECT_EQ(anchors[0]->outX, 10.0f);
    EXPECT_EQ(anchors[1]->x, 30.0f);
    EXPECT_EQ(anchors[1]->inX, 20.0f);
    EXPECT_EQ(anchors[1]->outX, NC);
    EXPECT_EQ(anchors[1]->outY, NC);
    EXPECT_EQ(anchors[1]->next, nullptr);
}

TEST(SvgPathData, ClosedTriangleEndsWithAnAnchorAtTheStart)
{
    auto image = ParsePath("M0 0 L10 0 L10 10 Z");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGpath* path = image->shapes->paths;
    EXPECT_EQ(path->closed, 1);
    ASSERT_EQ(path->npts, 10);
    const auto anchors = Anchors(path);
    ASSERT_EQ(anchors.size(), 4u);
    EXPECT_EQ(anchors[3]->x, 0.0f);
    EXPECT_EQ(anchors[3]->y, 0.0f);
    // The closing line runs from (10, 10) back to (0, 0). Its second control lies two thirds of
    // the way along, which leaves 10 / 3 on both axes.
    EXPECT_NEAR(anchors[3]->inX, 10.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(anchors[3]->inY, 10.0f / 3.0f, 1e-5f);
    EXPECT_EQ(anchors[3]->outX, NC);
    // The first anchor stays without an incoming control although the path is closed, as the
    // closing line belongs to the fourth anchor.
    EXPECT_EQ(anchors[0]->inX, NC);
    EXPECT_EQ(anchors[0]->inY, NC);
}

TEST(SvgPathData, EachSubpathKeepsItsOwnAnchors)
{
    auto image = ParsePath("M0 0 L10 0 Z M20 20 L30 20 Z");
    ASSERT_TRUE(image && image->shapes);
    const auto paths = Paths(image->shapes);
    ASSERT_EQ(paths.size(), 2u);
    // The list holds the newest subpath first, so index 0 is the one that was written second.
    const auto second = Anchors(paths[0]);
    const auto first = Anchors(paths[1]);
    // Two points and the closing anchor for each subpath. Anchors carried over from the first
    // subpath would make this list longer and start it at x = 0.
    ASSERT_EQ(second.size(), 3u);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(second[0]->x, 20.0f);
    EXPECT_EQ(second[2]->x, 20.0f);
    EXPECT_EQ(first[0]->x, 0.0f);
    EXPECT_EQ(first[1]->x, 10.0f);
    EXPECT_EQ(first[2]->x, 0.0f);
}

// --- Curves ----------------------------------------------------------------------------------

struct CurveCase
{
    const char* d;
    // Counted from 0 in the first path of the list. The controls are points 3 * segment + 1 and +
    // 2, and the end is point 3 * segment + 3.
    int segment;   // segment whose control points are checked
    Pt c1, c2, end;
};

TEST(SvgPathData, CurveControlPoints)
{
    // A quadratic curve becomes a cubic whose controls lie two thirds of the way from each end to
    // the quadratic's control point. From (0, 0) towards (10, 10) that is 20 / 3 on both axes;
    // from (20, 0) it is x = 20 - 20 / 3, which equals 2t.
    const float t = 20.0f / 3.0f;
    // Mirroring worked out: after the C, the control (10, 10) turned about the current point (10,
    // 0) gives (10, -10). In the row with repeated "t", the control (5, 10) becomes (15, -10) and
    // then (25, 10), so the third curve bends the same way as the first. The parser has to
    // remember the mirrored control for this, not the cubic's converted one.
    const CurveCase cases[] = {
        {"M0 0 Q10 10 20 0", 0, {t, t}, {2 * t, t}, {20, 0}},
        {"m0 0 q10 10 20 0", 0, {t, t}, {2 * t, t}, {20, 0}},
        {"M0 0 C0 10 10 10 10 0", 0, {0, 10}, {10, 10}, {10, 0}},
        {"m5 5 c0 10 10 10 10 0", 0, {5, 15}, {15, 15}, {15, 5}},
        // S mirrors the second control point of the C before it.
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", 1, {10, -10}, {20, -10}, {20, 0}},
        {"M0 0 C0 10 10 10 10 0 s10 -10 10 0", 1, {10, -10}, {20, -10}, {20, 0}},
        // S without a curve before it mirrors the current point itself.
        {"M0 0 L10 0 S20 10 20 0", 1, {10, 0}, {20, 10}, {20, 0}},
        // T mirrors the Q's control point: (15, -10).
        {"M0 0 Q5 10 10 0 T20 0", 1, {10 + 2 * 5.0f / 3, -2 * 10.0f / 3}, {20 - 2 * 5.0f / 3, -2 * 10.0f / 3}, {20, 0}},
        // A T after a C, or an S after a Q, mirrors nothing: its first
        // control point is the current point (10, 0).
        {"M0 0 C0 10 10 10 10 0 T20 0", 1, {10, 0}, {20 - 2 * 10.0f / 3, 0}, {20, 0}},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0 T30 0", 2, {20, 0}, {30 - 2 * 10.0f / 3, 0}, {30, 0}},
        {"M0 0 Q5 10 10 0 S20 10 20 0", 1, {10, 0}, {20, 10}, {20, 0}},
        {"M0 0 Q5 10 10 0 T20 0 S30 10 30 0", 2, {20, 0}, {30, 10}, {30, 0}},
        // A close ends the curve that could be mirrored.
        {"M0 0 C0 10 10 10 10 0 Z S20 10 20 0", 0, {0, 0}, {20, 10}, {20, 0}},
        // Relative T repeats.
        {"M0 0 Q5 10 10 0 t10 0 t10 0", 2, {20 + 2 * 5.0f / 3, 2 * 10.0f / 3}, {30 - 2 * 5.0f / 3, 2 * 10.0f / 3}, {30, 0}},
    };
    for (const CurveCase& c : cases) {
        auto image = ParsePath(c.d);
        ASSERT_TRUE(image && image->shapes) << c.d;
        const VXSVGpath* path = image->shapes->paths;
        // Makes sure the path reaches the segment to be checked, since the three point lookups
        // below have no limit of their own.
        ASSERT_GE(path->npts, 1 + 3 * (c.segment + 1)) << c.d;
        ExpectPoint(PointAt(path, 3 * c.segment + 1), c.c1.x, c.c1.y, c.d);
        ExpectPoint(PointAt(path, 3 * c.segment + 2), c.c2.x, c.c2.y, c.d);
        ExpectPoint(PointAt(path, 3 * c.segment + 3), c.end.x, c.end.y, c.d);
        ExpectAnchorsMatchPoints(path, c.d);
    }
}

// --- Arcs -------------------------------------------------------------------------------------

struct ArcCase
{
    const char* d;
    // Here 0 means that the count is not compared. In the tables for flags and basic shapes 0
    // stands for nothing drawn.
    int npts;
    Pt end;
};

// The number of curves is the angle divided by 90 degrees, rounded up: 45 gives one piece, 135 two
// and 250 three, which makes 4, 7 and 10 points. In the relative row the end is the start plus the
// offset, 10 - 13.42 = -3.42.
TEST(SvgPathData, ArcsBecomePiecesOfAtMostNinetyDegrees)
{
    const ArcCase cases[] = {
        // Circle of radius 10 around (0, 0), starting at angle 0.
        {"M10 0 A10 10 0 0 1 7.0710678 7.0710678", 4, {7.0710678f, 7.0710678f}},    // 45 degrees
        {"M10 0 A10 10 0 0 1 -7.0710678 7.0710678", 7, {-7.0710678f, 7.0710678f}},  // 135 degrees
        {"M10 0 A10 10 0 1 1 -3.4202014 -9.3969262", 10, {-3.4202014f, -9.3969262f}}, // 250 degrees
        {"M10 0 a10 10 0 1 1 -13.4202014 -9.3969262", 10, {-3.4202014f, -9.3969262f}},
        // A zero radius or a zero-length arc is a line.
        {"M0 0 A0 5 0 0 1 10 0", 4, {10, 0}},
        {"M0 0 A5 0 0 0 1 10 0", 4, {10, 0}},
        {"M5 5 A5 5 0 0 1 5 5", 4, {5, 5}},
        // Radii too small for the end points are scaled up (a half circle,
        // whose piece count depends on rounding: not checked).
        {"M0 0 A1 1 0 0 1 10 0", 0, {10, 0}},
    };
    for (const ArcCase& c : cases) {
        auto image = ParsePath(c.d);
        ASSERT_TRUE(image && image->shapes) << c.d;
        const VXSVGpath* path = image->shapes->paths;
        if (c.npts > 0) {
            EXPECT_EQ(path->npts, c.npts) << c.d;
        }
        ExpectPoint(PointAt(path, path->npts - 1), c.end.x, c.end.y, c.d, 1e-3f);
        ExpectAnchorsMatchPoints(path, c.d);
    }

    // The pieces lie on the circle.
    auto image = ParsePath("M10 0 A10 10 0 0 1 -7.0710678 7.0710678");
    const VXSVGpath* path = image->shapes->paths;
    // Point 3 is where the first of the two pieces ends, a point the path data does not name, so
    // it shows that the split was made on the circle.
    const Pt mid = PointAt(path, 3);
    EXPECT_NEAR(std::sqrt(mid.x * mid.x + mid.y * mid.y), 10.0f, 1e-3f);
    // The ends of this arc have y 0 and 7.07, while the arc itself passes through (0, 10). The
    // bounds must therefore follow the curve and not just its end points.
    EXPECT_NEAR(path->bounds[3], 10.0f, 1e-3f);
}

TEST(SvgPathData, ArcFlagsMayBeGluedToNumbers)
{
    // Large-arc 1 and sweep 0 glued to the end x 20: the half circle from
    // (0, 0) to (20, 0) runs through (10, 10).
    auto image = ParsePath("M0 0 a10 10 0 1020 0");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGpath* path = image->shapes->paths;
    ExpectPoint(PointAt(path, path->npts - 1), 20, 0, "end", 1e-3f);
    EXPECT_NEAR(path->bounds[1], 0.0f, 1e-3f);
    EXPECT_NEAR(path->bounds[3], 10.0f, 1e-3f);

    // The same arc with sweep 1 runs through (10, -10).
    image = ParsePath("M0 0 a10,10,0,1,1,20,0");
    path = image->shapes->paths;
    EXPECT_NEAR(path->bounds[1], -10.0f, 1e-3f);
    EXPECT_NEAR(path->bounds[3], 0.0f, 1e-3f);

    // Flags glued to each other and to the end point.
    auto glued = ParsePath("M0 0 a5 5 0 0110 10");
    auto spaced = ParsePath("M0 0 a5 5 0 0 1 10 10");
    ASSERT_TRUE(glued && glued->shapes && spaced && spaced->shapes);
    const VXSVGpath* g = glued->shapes->paths;
    const VXSVGpath* s = spaced->shapes->paths;
    ASSERT_EQ(g->npts, s->npts);
    // Exact comparison over both floats of each point, since the two spellings give the parser the
    // same numbers.
    for (int i = 0; i < g->npts * 2; ++i)
        EXPECT_EQ(g->pts[i], s->pts[i]);
}

TEST(SvgPathData, AnArcFlagOtherThanZeroOrOneEndsThePathData)
{
    struct FlagCase
    {
        const char* d;
        int npts;    // of the only path; 0 for no shape
        Pt last;
    };
    // The line to (30, 0) after a bad flag is correct in itself and must still be left out, so the
    // path ends at (10, 0). When the bad arc comes straight after the moveto, no segment remains
    // and no shape is made. The 16 points of the well-formed row are five segments: two lines and
    // three pieces of arc.
    const FlagCase cases[] = {
        // What came before the faulty arc is drawn, nothing after it.
        {"M0 0 L10 0 A5 5 0 2 0 20 0 L30 0", 4, {10, 0}},
        {"M0 0 L10 0 A5 5 0 0 -1 20 0 L30 0", 4, {10, 0}},
        {"M0 0 L10 0 a5 5 0 0.5 1 10 0", 4, {10, 0}},
        {"M0 0 A5 5 0 1 2 10 0", 0, {0, 0}},
        // Well-formed flags.
        {"M0 0 L10 0 A5 5 0 0 1 20 0 L30 0", 16, {30, 0}},
    };
    for (const FlagCase& c : cases) {
        auto image = ParsePath(c.d);
        ASSERT_TRUE(image) << c.d;
        if (c.npts == 0) {
            EXPECT_EQ(image->shapes, nullptr) << c.d;
            continue;
        }
        ASSERT_TRUE(image->shapes) << c.d;
        const VXSVGpath* path = image->shapes->paths;
        EXPECT_EQ(path->next, nullptr) << c.d;
        EXPECT_EQ(path->npts, c.npts) << c.d;
        ExpectPoint(PointAt(path, path->npts - 1), c.last.x, c.last.y, c.d, 1e-3f);
    }
}

// --- Transforms on paths ---------------------------------------------------------------------

TEST(SvgPathData, TransformMovesPointsAndAnchorsButNotMissingControls)
{
    auto image = ParsePath("M0 0 L30 0", "transform='translate(5,0)'");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGpath* path = image->shapes->paths;
    ExpectPoint(PointAt(path, 0), 5, 0, "start");
    ExpectPoint(PointAt(path, 3), 35, 0, "end");
    const auto anchors = Anchors(path);
    ASSERT_EQ(anchors.size(), 2u);
    EXPECT_EQ(anchors[0]->x, 5.0f);
    EXPECT_EQ(anchors[0]->inX, NC);
    EXPECT_EQ(anchors[0]->inY, NC);
    EXPECT_EQ(anchors[0]->outX, 15.0f);
    EXPECT_EQ(anchors[1]->inX, 25.0f);
    EXPECT_EQ(anchors[1]->outX, NC);
    EXPECT_EQ(anchors[1]->outY, NC);
    ExpectAnchorsMatchPoints(path, "translated");

    // The group's transform applies after the element's own.
    image = ParseBody("<g transform='scale(2)'><path transform='translate(5,0)' d='M0 0 L1 0'/></g>");
    ASSERT_TRUE(image && image->shapes);
    // The point 0 is first moved to 5 and then doubled to 10. In the other order the result would
    // be 5.
    ExpectPoint(PointAt(image->shapes->paths, 0), 10, 0, "grouped");
    ExpectAnchorsMatchPoints(image->shapes->paths, "grouped");
}

// --- Basic shapes ------------------------------------------------------------------------------

struct ShapeCase
{
    const char* element;
    int npts;         // of the single path; 0 when nothing is drawn
    char closed;
    // Least x, least y, greatest x, greatest y, as stored in the shape. Percentages in the table
    // refer to the 100 x 100 document.
    float bounds[4];
};

// Point counts tell which outline was built. A plain rect has four lines and so 13 points. A
// rounded one has 28, nine segments: four edges, four corners and the close. A circle or ellipse
// has four quarter curves and the close, which gives 16.
TEST(SvgBasicShapes, GeometryOfEachElement)
{
    // A single radius of an ellipse serves for both axes when the other is missing or below zero,
    // while a radius of exactly 0 draws nothing. In the polyline rows an unpaired 10 at the very
    // end is dropped, but with a blank after it a third point is made.
    const ShapeCase cases[] = {
        {"<rect x='1' y='2' width='10' height='5'/>", 13, 1, {1, 2, 11, 7}},
        {"<rect width='10' height='5' rx='0'/>", 13, 1, {0, 0, 10, 5}},
        // A size below zero disables the element; a radius below zero counts as not given.
        {"<rect x='10' y='10' width='-5' height='5'/>", 0, 0, {}},
        {"<rect width='5' height='-5'/>", 0, 0, {}},
        {"<rect width='0' height='5'/>", 0, 0, {}},
        {"<rect width='5'/>", 0, 0, {}},
        {"<rect width='20' height='10' rx='5'/>", 28, 1, {0, 0, 20, 10}},
        {"<rect width='50%' height='25%'/>", 13, 1, {0, 0, 50, 25}},
        {"<circle cx='50' cy='50' r='10'/>", 16, 1, {40, 40, 60, 60}},
        {"<circle cx='50%' cy='10' r='-10'/>", 0, 0, {}},
        {"<ellipse rx='-5' ry='5'/>", 16, 1, {-5, -5, 5, 5}},
        {"<ellipse cx='10' cy='10' ry='5'/>", 16, 1, {5, 5, 15, 15}},
        {"<rect width='20' height='10' rx='-3' ry='2'/>", 28, 1, {0, 0, 20, 10}},
        {"<rect width='20' height='10' ry='-1'/>", 13, 1, {0, 0, 20, 10}},
        {"<circle r='0'/>", 0, 0, {}},
        {"<circle cx='5'/>", 0, 0, {}},
        {"<ellipse cx='50' cy='50' rx='20' ry='10'/>", 16, 1, {30, 40, 70, 60}},
        {"<ellipse cx='50' cy='50' rx='0' ry='10'/>", 0, 0, {}},
        {"<ellipse rx='5'/>", 16, 1, {-5, -5, 5, 5}},
        {"<line x1='1' y1='2' x2='11' y2='2'/>", 4, 0, {1, 2, 11, 2}},
        {"<line />", 4, 0, {0, 0, 0, 0}},
        // A name glued to "/" is another element.
        {"<line/>", 0, 0, {}},
        {"<polygon points='0,0 10,0 10,10 '/>", 10, 1, {0, 0, 10, 10}},
        {"<polyline points='0,0 10,0 10 '/>", 7, 0, {0, 0, 10, 0}},
        {"<polyline points='0,0 10,0 10'/>", 4, 0, {0, 0, 10, 0}},
        {"<polyline points='0,0 10,0 x 5'/>", 7, 0, {0, 0, 10, 5}},
        {"<polygon points='5,5'/>", 0, 0, {}},
        {"<polygon points=''/>", 0, 0, {}},
        {"<polygon/>", 0, 0, {}},
    };
    for (const ShapeCase& c : cases) {
        auto image = ParseBody(c.element);
        ASSERT_TRUE(image) << c.element;
        const auto shapes = Shapes(image.get());
        // Rows that draw nothing must leave no shape behind, not one with an empty path.
        if (c.npts == 0) {
            EXPECT_TRUE(shapes.empty()) << c.element;
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u) << c.element;
        const auto paths = Paths(shapes[0]);
        ASSERT_EQ(paths.size(), 1u) << c.element;
        EXPECT_EQ(paths[0]->npts, c.npts) << c.element;
        EXPECT_EQ(paths[0]->closed, c.closed) << c.element;
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(shapes[0]->bounds[i], c.bounds[i], 1e-3f) << c.element << " bound " << i;
        ExpectAnchorsMatchPoints(paths[0], c.element);
    }
}

TEST(SvgBasicShapes, RoundedRectangleRadii)
{
    struct RadiusCase
    {
        const char* element;
        Pt start;       // moveto
        // This is point 6: points 1 to 3 belong to the top edge and 4 to 6 to the corner after it.
        Pt firstCorner; // end of the first corner curve
    };
    // One given radius is used for both axes, and each is then limited to half the side. With rx =
    // 15 on 20 x 10 the radii become 10 and 5, so the outline starts at (10, 0) and the first
    // corner ends at (20, 5). The top edge has length 0 there but is still written, which keeps
    // the count at 28.
    const RadiusCase cases[] = {
        {"<rect width='20' height='10' rx='5'/>", {5, 0}, {20, 5}},
        {"<rect width='20' height='10' ry='4'/>", {4, 0}, {20, 4}},
        {"<rect width='20' height='10' rx='15'/>", {10, 0}, {20, 5}},
    };
    for (const RadiusCase& c : cases) {
        auto image = ParseBody(c.element);
        ASSERT_TRUE(image && image->shapes) << c.element;
        const VXSVGpath* path = image->shapes->paths;
        ASSERT_EQ(path->npts, 28) << c.element;
        ExpectPoint(PointAt(path, 0), c.start.x, c.start.y, c.element);
        ExpectPoint(PointAt(path, 6), c.firstCorner.x, c.firstCorner.y, c.element);
    }
}

TEST(SvgBasicShapes, CircleEndsWithAZeroLengthClosingSegment)
{
    auto image = ParseBody("<circle cx='50' cy='50' r='10'/>");
    ASSERT_TRUE(image && image->shapes);
    const VXSVGpath* path = image->shapes->paths;
    ASSERT_EQ(path->npts, 16);
    // The constant times the radius is the distance of a control point from its end in a cubic
    // that stands for a quarter circle. The first control lies straight along y from the start, so
    // the outline leaves (60, 50) towards greater y.
    const float k = 10.0f * VXSVG_KAPPA90;
    ExpectPoint(PointAt(path, 0), 60, 50, "start");
    ExpectPoint(PointAt(path, 1), 60, 50 + k, "first control");
    // Point 12 ends the fourth quarter back at the start, and 13 to 15 are the closing segment.
    // That segment has no length but is kept, which is why there are six anchors and not five.
    for (int i = 12; i < 16; ++i)
        ExpectPoint(PointAt(path, i), 60, 50, "closing segment");
    const auto anchors = Anchors(path);
    ASSERT_EQ(anchors.size(), 6u);
    EXPECT_EQ(anchors[5]->x, 60.0f);
    EXPECT_EQ(anchors[5]->inX, 60.0f);
}

// --- The shape record -------------------------------------------------------------------------

TEST(SvgShapes, TakeThePresentationStateInForce)
{
    auto image = ParseBody(
        "<g id='group' fill='#ff0000' fill-opacity='0.5' stroke='blue' stroke-opacity='0.25' opacity='0.8'"
        " stroke-width='2' stroke-linejoin='round' stroke-linecap='square' stroke-miterlimit='7'"
        " fill-rule='evenodd' stroke-dasharray='1 2 3' stroke-dashoffset='1' transform='scale(3)'>"
        "<path d='M0 0 L1 0 L1 1 Z'/><path id='own' display='none' fill='none' stroke='none' d='M0 0 L1 1'/>"
        "</g><path d='M0 0 L1 1'/>");
    ASSERT_TRUE(image);
    const auto shapes = Shapes(image.get());
    ASSERT_EQ(shapes.size(), 3u);

    const VXSVGshape* s = shapes[0];
    // A shape without an id of its own takes the one of the group around it.
    EXPECT_STREQ(s->id, "group");
    EXPECT_EQ(s->fill.type, VXSVG_PAINT_COLOR);
    // The opacity of a paint goes into the colour's alpha byte: 0.5 gives 0x7F here, and 0.25
    // gives 0x3F for the stroke below.
    EXPECT_EQ(s->fill.color, 0x7F0000FFu);
    EXPECT_EQ(s->stroke.type, VXSVG_PAINT_COLOR);
    EXPECT_EQ(s->stroke.color, 0x3FFF0000u);
    // The group's opacity is a layer over its two shapes.
    EXPECT_FLOAT_EQ(s->opacity, 1.0f);
    // The first shape of the group opens the layer and the last one closes it. The hidden path is
    // that last one, so it has to stay in the list or the layer would remain open.
    ASSERT_EQ(s->layerOpens, 1);
    EXPECT_FLOAT_EQ(s->layerOpacity[0], 0.8f);
    EXPECT_EQ(shapes[1]->layerCloses, 1);
    // The width 2 times the scale 3. Dashes and their offset are scaled likewise, while the miter
    // limit, a ratio, stays at 7.
    EXPECT_NEAR(s->strokeWidth, 6.0f, 1e-5f);
    EXPECT_EQ(s->strokeLineJoin, 1);
    EXPECT_EQ(s->strokeLineCap, 2);
    EXPECT_FLOAT_EQ(s->miterLimit, 7.0f);
    EXPECT_EQ(s->fillRule, 1);
    // An odd number of dashes is stored as given and not doubled.
    ASSERT_EQ(s->strokeDashCount, 3);
    EXPECT_NEAR(s->strokeDashArray[0], 3.0f, 1e-5f);
    EXPECT_NEAR(s->strokeDashArray[2], 9.0f, 1e-5f);
    EXPECT_NEAR(s->strokeDashOffset, 3.0f, 1e-5f);
    EXPECT_EQ(s->flags, 1);
    EXPECT_FLOAT_EQ(s->xform[0], 3.0f);
    EXPECT_NEAR(s->bounds[2], 3.0f, 1e-5f);

    const VXSVGshape* hidden = shapes[1];
    EXPECT_STREQ(hidden->id, "own");
    // The visible shape has flags 1. A path with display "none" is still recorded, with the flag
    // cleared, so whoever draws the list must look at it.
    EXPECT_EQ(hidden->flags, 0);
    EXPECT_EQ(hidden->fill.type, VXSVG_PAINT_NONE);
    EXPECT_EQ(hidden->stroke.type, VXSVG_PAINT_NONE);

    // Outside the group: the defaults (black fill, no stroke, width 1).
    const VXSVGshape* plain = shapes[2];
    // A missing id is an empty string.
    EXPECT_STREQ(plain->id, "");
    EXPECT_EQ(plain->fill.type, VXSVG_PAINT_COLOR);
    EXPECT_EQ(plain->fill.color, 0xFF000000u);
    EXPECT_EQ(plain->stroke.type, VXSVG_PAINT_NONE);
    EXPECT_FLOAT_EQ(plain->strokeWidth, 1.0f);
    EXPECT_FLOAT_EQ(plain->miterLimit, 4.0f);
    EXPECT_EQ(plain->strokeDashCount, 0);
}

TEST(SvgShapes, OneShapePerElementInDocumentOrder)
{
    auto image = ParseBody("<rect id='a' width='1' height='1'/><circle id='b' r='1'/><path id='c' d='M0 0 L1 1'/>"
                           "<line id='d'/><polyline id='e' points='0 0 1 1'/><ellipse id='f' rx='1' ry='1'/>");
    ASSERT_TRUE(image);
    std::string ids;
    // The ids are joined in list order, so a single comparison catches a missing, an extra and a
    // misplaced shape.
    for (const VXSVGshape* s : Shapes(image.get()))
        ids += s->id;
    EXPECT_EQ(ids, "abcdef");
}

TEST(SvgShapes, AnchorListHelpers)
{
    // Without a list the new anchor becomes its head. The arguments are the point, the incoming
    // control and the outgoing control, x before y in each pair.
    VXSVGanchor* list = vxsvg__addNewAnchor(nullptr, 1, 2, NC, NC, 3, 4);
    ASSERT_NE(list, nullptr);
    VXSVGanchor* second = vxsvg__addNewAnchor(list, 5, 6, 7, 8, NC, NC);
    ASSERT_NE(second, nullptr);
    // The head is passed again, not the second anchor. The new one must still go to the end, so
    // that callers need to keep just the head.
    VXSVGanchor* third = vxsvg__addNewAnchor(list, 9, 9, 9, 9, 9, 9);
    EXPECT_EQ(list->next, second);
    EXPECT_EQ(second->prev, list);
    EXPECT_EQ(second->next, third);
    EXPECT_EQ(third->prev, second);
    EXPECT_EQ(vxsvg__getLastAnchor(list), third);
    EXPECT_EQ(vxsvg__getLastAnchor(nullptr), nullptr);
    EXPECT_EQ(second->inX, 7.0f);
    EXPECT_EQ(second->outY, NC);
    // Takes the head and frees the anchors linked to it, so second and third must not be used
    // after this.
    vxsvg__deleteAnchors(list);
    vxsvg__deleteAnchors(nullptr);
}

TEST(SvgShapes, DuplicatedPathHasNoAnchors)
{
    auto image = ParsePath("M0 0 L10 0 L10 10 Z M20 20 L30 30");
    ASSERT_TRUE(image && image->shapes);
    // The second path in the list is the first subpath of the data, the closed triangle.
    const VXSVGpath* original = image->shapes->paths->next;
    ASSERT_NE(original->anchors, nullptr);
    VXSVGpath* copy = vxsvgDuplicatePath(image->shapes->paths->next);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->anchors, nullptr);
    EXPECT_EQ(copy->next, nullptr);
    EXPECT_EQ(copy->npts, original->npts);
    EXPECT_EQ(copy->closed, original->closed);
    // The copy has a point buffer of its own. With a shared one, deleting the copy would leave the
    // image with freed points.
    EXPECT_NE(copy->pts, original->pts);
    for (int i = 0; i < copy->npts * 2; ++i)
        EXPECT_EQ(copy->pts[i], original->pts[i]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(copy->bounds[i], original->bounds[i]);
    // The copy is not linked into the image, so it has to be freed by hand; the image frees the
    // original.
    vxsvg__deletePaths(copy);
    EXPECT_EQ(vxsvgDuplicatePath(nullptr), nullptr);
    vxsvg__deletePaths(nullptr);
}

} // namespace
