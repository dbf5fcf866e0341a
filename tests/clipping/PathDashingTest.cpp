/*
 * Cuts flattened paths into dashes and compares the drawn stretches with those expected. A path is
 * built and flattened first, because DashPolyline replaces the points of the existing polyline.
 * The pattern is a list of positions at which drawing flips on or off, repeated every period, and
 * is laid over what remains after head and tail are trimmed. For runs along the x axis,
 * DashesAlongX reduces the result to start and end pairs.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "clipping/Path.h"

using Geom::Point;

namespace {

using Dashes = std::vector<std::pair<double, double>>;

// The dashes of a run along the x axis, as (start x, end x) per moveto run.
Dashes DashesAlongX(Path const& path)
{
    // A moveto opens a dash of zero length and each later point overwrites its end, so inner
    // points leave no trace here. Points before the first moveto would be ignored.
    Dashes dashes;
    for (auto const& p : path.polyline) {
        if (p.pointKind == PointMoveTo)
            dashes.emplace_back(p.point[Geom::X], p.point[Geom::X]);
        else if (!dashes.empty())
            dashes.back().second = p.point[Geom::X];
    }
    return dashes;
}

// A straight run along the x axis through the given x stops, flattened.
void StraightRun(Path& path, std::vector<double> const& xs, bool backData = false)
{
    // The list of stops must not be empty, since its first entry becomes the moveto.
    path.SetBackData(backData);
    path.MoveTo(Point(xs.front(), 0));
    for (size_t i = 1; i < xs.size(); i++)
        path.LineTo(Point(xs[i], 0));
    if (backData)
        path.ConvertWithBackData(0.1);
    else
        path.Convert(0.1);
}

} // namespace

TEST(PathDashing, PatternsOnAStraightRun)
{
    struct Case {
        const char* name;
        std::vector<double> xs;
        float head, tail, period;
        std::vector<float> positions;
        bool startsDrawn;
        float offset;
        Dashes expected;
    };
    // Flips carry over from one period to the next: with the single position 2 and period 4,
    // drawing stops at 2, resumes at 6 and lasts to the end. An offset of 3 into positions 2 and 4
    // starts after the first flip, hence undrawn, and the flip at 4 comes after 1 unit, which
    // gives the dash from 1 to 3.
    const std::vector<Case> cases = {
        {"two flips a period", {0, 10}, 0, 0, 4, {2, 4}, true, 0, {{0, 2}, {4, 6}, {8, 10}}},
        {"no flip at the period's end", {0, 10}, 0, 0, 4, {2}, true, 0, {{0, 2}, {6, 10}}},
        {"points inside the dashes", {0, 1, 3, 5, 10}, 0, 0, 4, {2, 4}, true, 0, {{0, 2}, {4, 6}, {8, 10}}},
        {"head and tail trimmed", {0, 10}, 1, 2, 4, {2, 4}, true, 0, {{1, 3}, {5, 7}}},
        {"starts skipped", {0, 10}, 0, 0, 4, {2, 4}, false, 0, {{2, 4}, {6, 8}}},
        {"offset into the pattern", {0, 10}, 0, 0, 4, {2, 4}, true, 3, {{1, 3}, {5, 7}, {9, 10}}},
        {"offset past every position", {0, 10}, 0, 0, 4, {1, 2}, true, 3, {{0, 1}, {2, 5}, {6, 9}}},
        // The stretch ends inside the last segment: the dash stops there.
        {"stretch ends inside a segment", {0, 4, 10}, 0, 1, 4, {2, 4}, true, 0, {{0, 2}, {4, 6}, {8, 9}}},
        {"run shorter than head and tail", {0, 10}, 6, 4, 4, {2, 4}, true, 0, {}},
    };
    for (auto const& c : cases) {
        Path path;
        StraightRun(path, c.xs);
        path.DashPolyline(c.head, c.tail, c.period, static_cast<int>(c.positions.size()), c.positions.data(),
                          c.startsDrawn, c.offset);
        Dashes got = DashesAlongX(path);
        // Has to stop the test on a mismatch, as the loop below uses the same index for both
        // lists.
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); i++) {
            EXPECT_NEAR(got[i].first, c.expected[i].first, 1e-6) << c.name << " dash " << i;
            EXPECT_NEAR(got[i].second, c.expected[i].second, 1e-6) << c.name << " dash " << i;
        }
        // Looks at the raw points, because DashesAlongX would hide an inner point that overshoots.
        for (auto const& p : path.polyline)
            EXPECT_LE(p.point[Geom::X], c.xs.back() - c.tail + 1e-6) << c.name << ": past the stretch";
    }
}

TEST(PathDashing, DashPointsHaveTwoPointsEachAndKeepBackData)
{
    Path path;
    StraightRun(path, {0, 10}, true);
    const float positions[] = {2, 4};
    path.DashPolyline(0, 0, 4, 2, positions, true, 0);
    // Three dashes, 0 to 2, 4 to 6 and 8 to 10, with a moveto and a line point each. Even the
    // moveto points belong to piece 1, since they lie on that line, and their parameter is x / 10.
    ASSERT_EQ(path.polyline.size(), 6u);
    for (size_t i = 0; i < path.polyline.size(); i++) {
        EXPECT_EQ(path.polyline[i].pointKind, i % 2 == 0 ? PointMoveTo : PointLine) << i;
        EXPECT_EQ(path.polyline[i].pieceIndex, 1) << i;
        EXPECT_NEAR(path.polyline[i].pieceParam, path.polyline[i].point[Geom::X] / 10, 1e-9) << i;
    }
}

TEST(PathDashing, EveryRunIsDashedOnItsOwn)
{
    Path path;
    path.MoveTo(Point(0, 0));
    path.LineTo(Point(10, 0));
    path.MoveTo(Point(0, 5));
    path.LineTo(Point(0, 15));
    path.Convert(0.1);
    const float positions[] = {5};
    // The first run ends undrawn, its flip being at 5. If the pattern carried on, the second run
    // would start undrawn and draw from 5 to 10 along its length; the expected dash covers its
    // first half, so the pattern starts afresh.
    path.DashPolyline(0, 0, 10, 1, positions, true, 0);
    std::vector<std::pair<Point, Point>> dashes;
    for (auto const& p : path.polyline) {
        if (p.pointKind == PointMoveTo)
            dashes.emplace_back(p.point, p.point);
        else
            dashes.back().second = p.point;
    }
    ASSERT_EQ(dashes.size(), 2u);
    EXPECT_EQ(dashes[0], std::make_pair(Point(0, 0), Point(5, 0)));
    EXPECT_EQ(dashes[1], std::make_pair(Point(0, 5), Point(0, 10)));
}

TEST(PathDashing, UnusablePatternLeavesThePolyline)
{
    const float positions[] = {2, 4};
    // A pattern without positions, and one whose period is too short to be used.
    for (auto [count, period] : {std::pair<int, float>{0, 4.0f}, {2, 1e-5f}}) {
        Path path;
        StraightRun(path, {0, 3, 10});
        auto before = path.polyline.size();
        path.DashPolyline(0, 0, period, count, positions, true, 0);
        ASSERT_EQ(path.polyline.size(), before);
        // The inner stop shows that the points themselves stay, not just their number.
        EXPECT_EQ(path.polyline[1].point, Point(3, 0));
    }
}

TEST(PathDashing, DashingFromAStyleLeavesThePolyline)
{
    Path path;
    StraightRun(path, {0, 3, 10});
    const auto before = path.polyline.size();
    // Three points go in and, with a null style, three must remain.
    path.DashPolylineFromStyle(nullptr, 1, 0);
    EXPECT_EQ(path.polyline.size(), before);
}
