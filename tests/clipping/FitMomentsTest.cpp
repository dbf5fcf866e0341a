#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "clipping/FitMoments.h"

#include <2geom/point.h>

using Geom::Point;

namespace {

constexpr double kSingular = 0.000001;

// The plain fit: parameters from the running chord lengths, the normal
// equations of the two inner control points solved by Cramer's rule, and
// the squared distances of the inner points summed in order. False when
// the equations are singular.
bool PlainFitError(std::vector<Point> const& pts, std::vector<double> const& running, int count, double& sum)
{
    const double total = running[count - 1];
    const Point start = pts[0], end = pts[count - 1];
    double m00 = 0, m01 = 0, m11 = 0;
    Point r1(0, 0), r2(0, 0);
    std::vector<double> t(count);
    for (int i = 1; i < count - 1; i++) {
        t[i] = running[i] / total;
        const double u = 1 - t[i];
        const double b0 = u * u * u, b1 = 3 * t[i] * u * u, b2 = 3 * t[i] * t[i] * u, b3 = t[i] * t[i] * t[i];
        m00 += b1 * b1;
        m01 += b1 * b2;
        m11 += b2 * b2;
        const Point side = pts[i] - b0 * start - b3 * end;
        r1 += b1 * side;
        r2 += b2 * side;
    }
    const double det = m00 * m11 - m01 * m01;
    if (std::fabs(det) < kSingular)
        return false;
    const Point p1 = (m11 * r1 - m01 * r2) / det;
    const Point p2 = (m00 * r2 - m01 * r1) / det;
    sum = 0;
    for (int i = 1; i < count - 1; i++) {
        const double u = 1 - t[i];
        const Point c = u * u * u * start + 3 * t[i] * u * u * p1 + 3 * t[i] * t[i] * u * p2 +
                        t[i] * t[i] * t[i] * end;
        sum += Geom::dot(c - pts[i], c - pts[i]);
    }
    return true;
}

std::vector<double> RunningLengths(std::vector<Point> const& pts)
{
    std::vector<double> running(pts.size(), 0.0);
    for (size_t i = 1; i < pts.size(); i++)
        running[i] = running[i - 1] + Geom::L2(pts[i] - pts[i - 1]);
    return running;
}

} // namespace

// The estimate of a fit's squared error stays within its bound of the plain
// fit's own sum, for every count of points the moments hold; and the answer
// is certain wherever the limit lies clear of the bound.
TEST(FitMoments, EstimateWithinItsBoundOfThePlainFit)
{
    struct Case {
        const char* name;
        int count;
        bool bounded; // the moments are expected to give a bound at every count
        std::function<Point(int, std::mt19937&)> point;
    };
    std::uniform_real_distribution<double> unit(0, 1);
    const std::vector<Case> cases = {
        {"arc near the origin", 3000, true,
         [](int i, std::mt19937&) { return Point(50 * std::cos(i * 0.002), 50 * std::sin(i * 0.002)); }},
        {"arc far from the origin", 3000, true,
         [](int i, std::mt19937&) {
             return Point(3300 + 400 * std::cos(i * 0.00025), 2900 + 400 * std::sin(i * 0.00025));
         }},
        {"noisy wave", 2000, true,
         [&](int i, std::mt19937& rng) {
             return Point(1000 + i * 0.1 + 0.02 * unit(rng), 700 + 8 * std::sin(i * 0.01) + 0.3 * unit(rng));
         }},
        {"straight evenly spaced line", 1500, true,
         [](int i, std::mt19937&) { return Point(10 + i * 0.1, 20 + i * 0.05); }},
        {"corner", 800, true,
         [](int i, std::mt19937&) { return i < 400 ? Point(i * 0.1, 0) : Point(40, (i - 400) * 0.1); }},
        {"repeated points", 900, true,
         [](int i, std::mt19937&) {
             const int j = i - i % 3;
             return Point(200 + 30 * std::cos(j * 0.004), 30 * std::sin(j * 0.004));
         }},
        {"random points", 500, true, [&](int, std::mt19937& rng) { return Point(100 * unit(rng), 100 * unit(rng)); }},
        {"huge coordinates", 600, false,
         [](int i, std::mt19937&) { return Point(4e9 + i * 0.1, -3e9 + 2 * std::sin(i * 0.01)); }},
    };
    const std::vector<int> counts = {4, 5, 21, 22, 23, 64, 100, 333, 1000, 1499, 3000};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(32);
        std::vector<Point> pts;
        for (int i = 0; i < c.count; i++)
            pts.push_back(c.point(i, rng));
        const std::vector<double> running = RunningLengths(pts);
        FitMoments moments;
        for (size_t i = 0; i < pts.size(); i++)
            moments.add(running[i], pts[i][Geom::X], pts[i][Geom::Y]);
        ASSERT_EQ(moments.size(), c.count);
        for (int count : counts) {
            if (count > c.count)
                continue;
            SCOPED_TRACE(count);
            double sum = 0;
            const bool fits = PlainFitError(pts, running, count, sum);
            double estimate = 0, bound = 0;
            moments.estimate(count, kSingular, estimate, bound);
            if (!std::isfinite(bound)) {
                EXPECT_FALSE(c.bounded && count > 21);
                EXPECT_EQ(moments.judge(count, 1.0, kSingular), FitMoments::Unsure);
                continue;
            }
            ASSERT_TRUE(fits); // a bound promises a determinant clear of singular
            EXPECT_LE(std::fabs(sum - estimate), bound) << sum << " " << estimate;
            // The fit's own comparison, where the limit is the sum or just above it.
            EXPECT_NE(moments.judge(count, sum, kSingular), FitMoments::Within);
            EXPECT_NE(moments.judge(count, std::nextafter(sum, 1e300), kSingular), FitMoments::NotWithin);
            // Limits clear of the bound are answered.
            const double margin = 2 * bound + 1e-9;
            EXPECT_EQ(moments.judge(count, sum + margin, kSingular), FitMoments::Within);
            if (sum > margin) {
                EXPECT_EQ(moments.judge(count, sum - margin, kSingular), FitMoments::NotWithin);
            }
        }
    }
}

// The moments follow the points held: after truncating, the points added
// again, one at a time or in runs, give the sums of a fresh start.
TEST(FitMoments, TruncatedAndRefilledAsFresh)
{
    std::vector<Point> pts;
    for (int i = 0; i < 400; i++)
        pts.emplace_back(500 + 60 * std::cos(i * 0.003), 80 + 60 * std::sin(i * 0.003));
    const std::vector<double> running = RunningLengths(pts);
    std::vector<double> xs, ys;
    for (Point const& p : pts) {
        xs.push_back(p[Geom::X]);
        ys.push_back(p[Geom::Y]);
    }
    FitMoments refilled, fresh;
    fresh.add(400, running.data(), xs.data(), ys.data());
    for (size_t i = 0; i < pts.size(); i++)
        refilled.add(running[i], pts[i][Geom::X], pts[i][Geom::Y]);
    refilled.truncate(150);
    EXPECT_EQ(refilled.size(), 150);
    for (int from = 150; from < 400; from += 64) {
        const int count = std::min(64, 400 - from);
        refilled.add(count, running.data() + from, xs.data() + from, ys.data() + from);
    }
    refilled.truncate(500); // more than held: nothing changes
    EXPECT_EQ(refilled.size(), 400);
    for (int count : {30, 150, 151, 399, 400}) {
        double e1 = 0, b1 = 0, e2 = 0, b2 = 0;
        refilled.estimate(count, kSingular, e1, b1);
        fresh.estimate(count, kSingular, e2, b2);
        EXPECT_EQ(e1, e2) << count;
        EXPECT_EQ(b1, b2) << count;
    }
    refilled.clear();
    EXPECT_EQ(refilled.size(), 0);
    double e = 0, b = 0;
    refilled.estimate(30, kSingular, e, b);
    EXPECT_TRUE(std::isnan(b));
}
