// Curve fitting: replaces a dense polyline by a short run of lines and cubic
// Bezier curves, each grown over as many points as a least-squares cubic can
// follow within a threshold.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "clipping/ClippingThresholds.h"
#include "clipping/Path.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using Geom::Point;

namespace {

// A segment grown past a forced point must fit this much closer.
constexpr double kForcedToleranceFactor = 0.05;
// Fits of up to ShortFitPoints points use the interval-weighted error.
constexpr int kShortFit = ShortFitPoints;
constexpr double kSingularFit = 0.000001;
constexpr double kTinyTableLength = 0.0001;
constexpr double kTinyRangeLength = 0.00001;
constexpr double kCloseDistance = 0.00001;
constexpr double kRefitGain = 0.00001;
// The least denominator a Newton step of a parameter divides by.
constexpr double kNewtonLeast = 0.0000001;

struct Bernstein {
    double b0, b1, b2, b3;
    explicit Bernstein(double t)
    {
        const double u = 1 - t;
        b0 = u * u * u;
        b1 = 3 * t * u * u;
        b2 = 3 * t * t * u;
        b3 = t * t * t;
    }
};

#if defined(__SSE2__)
// Bernstein of two parameters at once, each value as Bernstein makes it.
struct BernsteinPair {
    __m128d b0, b1, b2, b3;
    explicit BernsteinPair(__m128d t)
    {
        const __m128d u = _mm_sub_pd(_mm_set1_pd(1.0), t);
        const __m128d t3 = _mm_mul_pd(_mm_set1_pd(3.0), t);
        b0 = _mm_mul_pd(_mm_mul_pd(u, u), u);
        b1 = _mm_mul_pd(_mm_mul_pd(t3, u), u);
        b2 = _mm_mul_pd(_mm_mul_pd(t3, t), u);
        b3 = _mm_mul_pd(_mm_mul_pd(t, t), t);
    }
};

// Adds the two values to sum in their order, the first point's first.
inline void AddInOrder(double& sum, __m128d v)
{
    sum += _mm_cvtsd_f64(v);
    sum += _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
}
#endif

struct Control {
    Point p0, p1, p2, p3;

    Point at(double t) const
    {
        const Bernstein b(t);
        return b.b0 * p0 + b.b1 * p1 + b.b2 * p2 + b.b3 * p3;
    }
};

Control ControlOf(Point const& start, PathDescrCubicTo const& fit)
{
    return Control{start, start + fit.startTangent / 3, fit.point - fit.endTangent / 3, fit.point};
}

void SetTangents(PathDescrCubicTo& fit, Control const& c)
{
    fit.startTangent = 3 * (c.p1 - c.p0);
    fit.endTangent = 3 * (c.p3 - c.p2);
}

#if defined(__SSE2__)
// A curve's control points in both lanes: points and squared distances of
// two parameters at once, each lane as Control::at and Geom::dot compute.
struct CurvePair {
    __m128d x0, y0, x1, y1, x2, y2, x3, y3;
    explicit CurvePair(Control const& c)
        : x0(_mm_set1_pd(c.p0[Geom::X])), y0(_mm_set1_pd(c.p0[Geom::Y])), x1(_mm_set1_pd(c.p1[Geom::X])),
          y1(_mm_set1_pd(c.p1[Geom::Y])), x2(_mm_set1_pd(c.p2[Geom::X])), y2(_mm_set1_pd(c.p2[Geom::Y])),
          x3(_mm_set1_pd(c.p3[Geom::X])), y3(_mm_set1_pd(c.p3[Geom::Y]))
    {
    }
    void at(BernsteinPair const& b, __m128d& cx, __m128d& cy) const
    {
        cx = _mm_add_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(b.b0, x0), _mm_mul_pd(b.b1, x1)), _mm_mul_pd(b.b2, x2)),
                        _mm_mul_pd(b.b3, x3));
        cy = _mm_add_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(b.b0, y0), _mm_mul_pd(b.b1, y1)), _mm_mul_pd(b.b2, y2)),
                        _mm_mul_pd(b.b3, y3));
    }
    // |at(t) - (x, y)|² of the two points at xs, ys.
    __m128d squaredDistances(__m128d t, double const* xs, double const* ys) const
    {
        __m128d cx, cy;
        at(BernsteinPair(t), cx, cy);
        const __m128d dx = _mm_sub_pd(cx, _mm_loadu_pd(xs));
        const __m128d dy = _mm_sub_pd(cy, _mm_loadu_pd(ys));
        return _mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy));
    }
};
#endif

#if defined(__SSE2__)
// Path::RaffineTk of two parameters at once for one curve, each lane as it
// computes.
struct NewtonPair {
    CurvePair curve;
    __m128d d32x, d32y, d21x, d21y, d10x, d10y, g0x, g0y, g1x, g1y;
    explicit NewtonPair(Control const& c) : curve(c)
    {
        const Point d32 = c.p3 - c.p2, d21 = c.p2 - c.p1, d10 = c.p1 - c.p0;
        const Point g0 = c.p2 - 2 * c.p1 + c.p0, g1 = c.p3 - 2 * c.p2 + c.p1;
        d32x = _mm_set1_pd(d32[Geom::X]);
        d32y = _mm_set1_pd(d32[Geom::Y]);
        d21x = _mm_set1_pd(d21[Geom::X]);
        d21y = _mm_set1_pd(d21[Geom::Y]);
        d10x = _mm_set1_pd(d10[Geom::X]);
        d10y = _mm_set1_pd(d10[Geom::Y]);
        g0x = _mm_set1_pd(g0[Geom::X]);
        g0y = _mm_set1_pd(g0[Geom::Y]);
        g1x = _mm_set1_pd(g1[Geom::X]);
        g1y = _mm_set1_pd(g1[Geom::Y]);
    }
    // The parameters t of the points at xs, ys after one step.
    __m128d step(__m128d t, double const* xs, double const* ys) const
    {
        const __m128d u = _mm_sub_pd(_mm_set1_pd(1.0), t);
        const __m128d tt = _mm_mul_pd(t, t);
        const __m128d tu2 = _mm_mul_pd(_mm_mul_pd(_mm_set1_pd(2.0), t), u);
        const __m128d uu = _mm_mul_pd(u, u);
        const __m128d ex = _mm_add_pd(_mm_add_pd(_mm_mul_pd(tt, d32x), _mm_mul_pd(tu2, d21x)), _mm_mul_pd(uu, d10x));
        const __m128d ey = _mm_add_pd(_mm_add_pd(_mm_mul_pd(tt, d32y), _mm_mul_pd(tu2, d21y)), _mm_mul_pd(uu, d10y));
        __m128d cx, cy;
        curve.at(BernsteinPair(t), cx, cy);
        const __m128d dx = _mm_sub_pd(_mm_loadu_pd(xs), cx);
        const __m128d dy = _mm_sub_pd(_mm_loadu_pd(ys), cy);
        const __m128d gx = _mm_add_pd(_mm_mul_pd(u, g0x), _mm_mul_pd(t, g1x));
        const __m128d gy = _mm_add_pd(_mm_mul_pd(u, g0y), _mm_mul_pd(t, g1y));
        const __m128d ee = _mm_add_pd(_mm_mul_pd(ex, ex), _mm_mul_pd(ey, ey));
        const __m128d dg = _mm_add_pd(_mm_mul_pd(dx, gx), _mm_mul_pd(dy, gy));
        const __m128d den = _mm_sub_pd(_mm_mul_pd(_mm_set1_pd(18.0), ee), _mm_mul_pd(_mm_set1_pd(12.0), dg));
        const __m128d de = _mm_add_pd(_mm_mul_pd(dx, ex), _mm_mul_pd(dy, ey));
        const __m128d moved = _mm_add_pd(t, _mm_div_pd(_mm_mul_pd(_mm_set1_pd(6.0), de), den));
        const __m128d size = _mm_andnot_pd(_mm_set1_pd(-0.0), den);
        const __m128d far = _mm_cmpgt_pd(size, _mm_set1_pd(kNewtonLeast));
        return _mm_or_pd(_mm_and_pd(far, moved), _mm_andnot_pd(far, t));
    }
};
#endif

// The sums of the 2x2 normal equations for the two inner control points of
// a cubic from start to end, and their right-hand sides in x and y.
struct NormalSums {
    double m00 = 0, m01 = 0, m11 = 0;
    double r1x = 0, r2x = 0, r1y = 0, r2y = 0;

    // Adds the point (x, y) at the parameter b was made for; returns the y
    // right-hand side.
    double add(Bernstein const& b, double x, double y, Point const& start, Point const& end)
    {
        m00 += b.b1 * b.b1;
        m01 += b.b1 * b.b2;
        m11 += b.b2 * b.b2;
        const double sx = x - b.b0 * start[Geom::X] - b.b3 * end[Geom::X];
        const double sy = y - b.b0 * start[Geom::Y] - b.b3 * end[Geom::Y];
        r1x += b.b1 * sx;
        r2x += b.b2 * sx;
        r1y += b.b1 * sy;
        r2y += b.b2 * sy;
        return sy;
    }

    // The control points into result's tangents; false, with the tangents
    // zero, when the equations are singular.
    bool solve(Point const& start, PathDescrCubicTo& result) const
    {
        const double det = m00 * m11 - m01 * m01;
        if (std::fabs(det) < kSingularFit) {
            result.startTangent = result.endTangent = Point(0, 0);
            return false;
        }
        const Point p1((m11 * r1x - m01 * r2x) / det, (m11 * r1y - m01 * r2y) / det);
        const Point p2((m00 * r2x - m01 * r1x) / det, (m00 * r2y - m01 * r1y) / det);
        result.startTangent = 3 * (p1 - start);
        result.endTangent = 3 * (result.point - p2);
        return true;
    }
};

#if defined(__SSE2__)
// Adds the points i and i+1 at the parameters t to sums, each lane as
// NormalSums::add computes, the first point's values first; returns the
// two y right-hand sides.
inline __m128d AddPairInOrder(NormalSums& sums, __m128d t, double const* xs, double const* ys, __m128d startX,
                              __m128d startY, __m128d endX, __m128d endY)
{
    const BernsteinPair b(t);
    AddInOrder(sums.m00, _mm_mul_pd(b.b1, b.b1));
    AddInOrder(sums.m01, _mm_mul_pd(b.b1, b.b2));
    AddInOrder(sums.m11, _mm_mul_pd(b.b2, b.b2));
    const __m128d sx = _mm_sub_pd(_mm_sub_pd(_mm_loadu_pd(xs), _mm_mul_pd(b.b0, startX)), _mm_mul_pd(b.b3, endX));
    const __m128d sy = _mm_sub_pd(_mm_sub_pd(_mm_loadu_pd(ys), _mm_mul_pd(b.b0, startY)), _mm_mul_pd(b.b3, endY));
    AddInOrder(sums.r1x, _mm_mul_pd(b.b1, sx));
    AddInOrder(sums.r2x, _mm_mul_pd(b.b2, sx));
    AddInOrder(sums.r1y, _mm_mul_pd(b.b1, sy));
    AddInOrder(sums.r2y, _mm_mul_pd(b.b2, sy));
    return sy;
}
#endif

// The least-squares fit of a cubic from start to result.point through the
// count points of xs, ys, with the parameters running[i] / total (written to
// params) when total is positive. The same values as FitCubic over those
// parameters, two points at a time where the processor has two-lane
// arithmetic: each lane computes as the one-point step does and the sums
// take the values in point order.
bool JudgedFitCubic(Point const& start, PathDescrCubicTo& result, double const* xs, double const* ys,
                    double const* running, double total, double* params, int count)
{
    const Point end = result.point;
    NormalSums sums;
    int i = 1;
#if defined(__SSE2__)
    if (total > 0) {
        const __m128d totalV = _mm_set1_pd(total);
        const __m128d startX = _mm_set1_pd(start[Geom::X]), startY = _mm_set1_pd(start[Geom::Y]);
        const __m128d endX = _mm_set1_pd(end[Geom::X]), endY = _mm_set1_pd(end[Geom::Y]);
        for (; i + 1 < count - 1; i += 2) {
            const __m128d t = _mm_div_pd(_mm_loadu_pd(running + i), totalV);
            _mm_storeu_pd(params + i, t);
            AddPairInOrder(sums, t, xs + i, ys + i, startX, startY, endX, endY);
        }
    }
#endif
    for (; i < count - 1; i++) {
        params[i] = total > 0 ? running[i] / total : 0.0;
        sums.add(Bernstein(params[i]), xs[i], ys[i], start, end);
    }
    return sums.solve(start, result);
}

// The points of one fit, however they are stored.
struct FitPoints {
    double const* xs;
    double const* ys;
    uint8_t const* forced;
    int count;

    Point at(int i) const { return Point(xs[i], ys[i]); }
};

// Fit error of the control points over the parameters. Long fits sum the
// squared distances of their inner points; short ones average point and
// interval-midpoint errors along the chord (chordLengths null weighs every
// interval the same). The worst point has the largest error; a forced point
// also takes the place when twice its error is larger.
double FitError(FitPoints const& pts, double const* params, double const* chordLengths, double totalLength,
                Control const& c, int& worst)
{
    double worstValue = 0;
    auto note = [&](int i, double e) {
        if (e > worstValue) {
            worst = i;
            worstValue = e;
        } else if (pts.forced[i] && 2 * e > worstValue) {
            worst = i;
            worstValue = 2 * e;
        }
    };
    const int n = pts.count;
    double sum = 0;
    if (n > kShortFit) {
        int i = 1;
#if defined(__SSE2__)
        // Two points at a time, each lane as the one-point step computes;
        // the errors are noted and summed in point order.
        const CurvePair curve(c);
        for (; i + 1 < n - 1; i += 2) {
            const __m128d e = curve.squaredDistances(_mm_loadu_pd(params + i), pts.xs + i, pts.ys + i);
            const double e0 = _mm_cvtsd_f64(e);
            const double e1 = _mm_cvtsd_f64(_mm_unpackhi_pd(e, e));
            note(i, e0);
            sum += e0;
            note(i + 1, e1);
            sum += e1;
        }
#endif
        for (; i < n - 1; i++) {
            const Point d = c.at(params[i]) - pts.at(i);
            const double e = Geom::dot(d, d);
            note(i, e);
            sum += e;
        }
        return sum;
    }
    double previous = 0; // e_0: the start point is on the curve
    for (int i = 1; i < n - 1; i++) {
        const Point d = c.at(params[i]) - pts.at(i);
        const double e = Geom::dot(d, d);
        note(i, e);
        const Point dm = c.at((params[i - 1] + params[i]) / 2) - (pts.at(i - 1) + pts.at(i)) / 2;
        const double m = Geom::dot(dm, dm);
        const double weight = chordLengths ? chordLengths[i] : 1.0;
        sum += (previous + e + m) * 0.3333 * weight;
        previous = e;
    }
    return totalLength > 0 ? sum / totalLength : sum;
}

// Whether a long fit (more than kShortFit points) is within limit, the
// squared threshold: FitError's sum, given up as soon as it reaches the
// limit. Squared distances are never negative, so the sum only grows and
// the answer is the one of the whole sum.
bool LongFitWithin(FitPoints const& pts, double const* params, Control const& c, double limit)
{
    double sum = 0;
    int i = 1;
#if defined(__SSE2__)
    // Two points at a time, each lane as Control::at and the distance below
    // compute it; the sum takes the errors in point order.
    const CurvePair curve(c);
    for (; i + 1 < pts.count - 1; i += 2) {
        const __m128d e = curve.squaredDistances(_mm_loadu_pd(params + i), pts.xs + i, pts.ys + i);
        sum += _mm_cvtsd_f64(e);
        if (!(sum < limit))
            return false;
        sum += _mm_cvtsd_f64(_mm_unpackhi_pd(e, e));
        if (!(sum < limit))
            return false;
    }
#endif
    for (; i < pts.count - 1; i++) {
        const Point d = c.at(params[i]) - pts.at(i);
        sum += Geom::dot(d, d);
        if (!(sum < limit))
            return false;
    }
    return sum < limit;
}

// The answer of the table fit of pts without refinement, for the gallop
// that only asks whether a fit holds: a long fit is answered from the
// tables' moments where they can tell (the tangents are then not made),
// otherwise the parameters are made with the normal equations and a long
// fit's error is given up once too large.
bool JudgeTableFit(Path::fitting_tables& data, FitPoints const& pts, double threshold, PathDescrCubicTo& result,
                   int& worstPoint)
{
    const int n = pts.count;
    const double total = data.totalLength;
    double const* running = data.runningLengths.data();
    double* params = data.params.data();
    params[0] = 0;
    params[n - 1] = total > 0 ? running[n - 1] / total : 0.0;
    worstPoint = -1;
    // A long fit's answer, where the moments can tell it, is the one its
    // fit would give (see FitMoments for the bound).
    if (n > kShortFit && n <= data.moments.size()) {
        const FitMoments::Answer answer = data.moments.judge(n, threshold * threshold, kSingularFit);
        if (answer != FitMoments::Unsure)
            return answer == FitMoments::Within;
    }
    if (!JudgedFitCubic(pts.at(0), result, pts.xs, pts.ys, running, total, params, n))
        return false;
    const Control fit = ControlOf(pts.at(0), result);
    if (n > kShortFit)
        return LongFitWithin(pts, params, fit, threshold * threshold);
    const double error = FitError(pts, params, data.chordLengths.data(), total, fit, worstPoint);
    return error < threshold * threshold;
}

// The point that lies farthest from the chord of the fit (forced points count
// double); used where no curve can be fitted.
int FarthestFromChord(FitPoints const& pts)
{
    const int n = pts.count;
    if (n < 2)
        return -1;
    const Point p0 = pts.at(0);
    const Point pe = pts.at(n - 1);
    const Point chord = pe - p0;
    const double chordSq = Geom::dot(chord, chord);
    int best = -1;
    double bestDistance = -1;
    for (int i = 1; i < n; i++) {
        const Point q = pts.at(i);
        double d = std::min(Geom::dot(q - p0, q - p0), Geom::dot(q - pe, q - pe));
        if (chordSq > 0) {
            const double cross = Geom::cross(q - p0, chord);
            const double perpendicular = cross * cross / chordSq;
            if (perpendicular < d && Geom::dot(q - p0, chord) >= 0 && Geom::dot(q - pe, p0 - pe) >= 0)
                d = perpendicular;
        }
        if (pts.forced[i])
            d *= 2;
        if (d > bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The second half of a fit: move every parameter one Newton step towards
// its point, fit again, and keep the better of the two fits. The first fit
// has been accepted and is in result.
void RefineFit(FitPoints const& pts, double* xs, double* ys, double* scratch, double* params,
               double const* chordLengths, double totalLength, Control const& first, double firstError,
               PathDescrCubicTo& result, int& worst)
{
    const int n = pts.count;
    int i = 1;
#if defined(__SSE2__)
    // Two steps at a time from the parameters as they were; each kept no
    // smaller than the one before it, in point order.
    const NewtonPair newton(first);
    for (; i + 1 < n - 1; i += 2) {
        const __m128d moved = newton.step(_mm_loadu_pd(params + i), pts.xs + i, pts.ys + i);
        params[i] = std::max(params[i - 1], _mm_cvtsd_f64(moved));
        params[i + 1] = std::max(params[i], _mm_cvtsd_f64(_mm_unpackhi_pd(moved, moved)));
    }
#endif
    for (; i < n - 1; i++)
        params[i] = std::max(params[i - 1], Path::RaffineTk(pts.at(i), first.p0, first.p1, first.p2, first.p3,
                                                           params[i]));
    if (!Path::FitCubic(first.p0, result, xs, ys, scratch, params, n)) {
        SetTangents(result, first);
        return;
    }
    worst = -1;
    // Measured with the first fit's control points over the new parameters.
    const double secondError = FitError(pts, params, chordLengths, totalLength, first, worst);
    if (!(firstError + kRefitGain > secondError))
        SetTangents(result, first);
}

} // namespace

// ---------------------------------------------------------------------------

void Path::Simplify(double threshold)
{
    const int count = static_cast<int>(polyline.size());
    if (count < 2)
        return;
    Reset();
    fitting_tables tables;
    int runStart = 0;
    while (runStart < count) {
        int runEnd = runStart + 1;
        while (runEnd < count && polyline[runEnd].pointKind != PointMoveTo)
            runEnd++;
        DoSimplify(runStart, runEnd - runStart, threshold, tables);
        runStart = runEnd;
    }
}

// Whether the range-form refit of the count points an accepted ExtendFit has
// just fitted gives the same curve as that fit, bit for bit. It does when the
// table form made a full fit (not the line of two points, the tiny-run
// answer or the three-point polyline) of more than kShortFit points: both
// forms then read the same coordinates, chord lengths, total and parameters,
// judge by the same unweighted error (the table form against a tolerance no
// larger than the refit's threshold, so the refit accepts too), and the
// refinement that ends both writes the tangents from the same inputs.
bool Path::RefitGivesTableFit(int count, fitting_tables const& data) const
{
    return count > kShortFit && data.fitCount == count && data.totalLength >= kTinyTableLength &&
           polyline.size() > 3;
}

void Path::DoSimplify(int first, int count, double threshold)
{
    fitting_tables tables;
    DoSimplify(first, count, threshold, tables);
}

void Path::DoSimplify(int first, int count, double threshold, fitting_tables& tables)
{
    if (count < 2 || first < 0 || first + count > static_cast<int>(polyline.size()))
        return;
    MoveTo(polyline[first].point);
    PathDescrCubicTo result(Point(0, 0), Point(0, 0), Point(0, 0));
    Point lastEnd = polyline[first].point;

    int cur = 0;
    while (cur < count - 1) {
        tables.fitCount = 0;
        tables.loadedCount = 0;
        result.point = result.startTangent = result.endTangent = Point(0, 0);
        int worst = -1;
        int end = cur + 1;
        int fitted = 2;
        bool forcedSeen = false;
        // The gallop only judges fits; the curve of the fitted points is
        // made once, when the segment is known. Whichever came last, the
        // last accepted table fit (refined) or the range refit after a
        // failure, it is a fit of the fitted points: the table fit when
        // the refit would give it again, or nothing failed after it.
        double acceptedTolerance = threshold;
        bool failedLast = false;
        bool refitIsTableFit = false;
        // Gallop: try long extensions first, then halve the step.
        for (int step = 64; step >= 1; step /= 2) {
            while (true) {
                if (polyline[first + end].pointKind == PointForced)
                    forcedSeen = true;
                if (end + step >= count)
                    break;
                const double tolerance = forcedSeen ? kForcedToleranceFactor * threshold : threshold;
                if (ExtendTableFit(first + cur, fitted + step, tables, tolerance, result, worst, false)) {
                    end += step;
                    fitted += step;
                    acceptedTolerance = tolerance;
                    failedLast = false;
                    refitIsTableFit = RefitGivesTableFit(fitted, tables);
                } else {
                    failedLast = true;
                    break;
                }
            }
        }
        if (fitted >= 3) {
            if (failedLast && !refitIsTableFit)
                AttemptSimplify(first + cur, fitted, threshold, result, worst);
            else
                ExtendTableFit(first + cur, fitted, tables, acceptedTolerance, result, worst, true);
        }
        lastEnd = polyline[first + end].point;
        if (fitted >= 3)
            CubicTo(lastEnd, result.startTangent, result.endTangent);
        else
            LineTo(lastEnd);
        cur = end;
    }
    const Point gap = lastEnd - polyline[first].point;
    if (std::max(std::fabs(gap[Geom::X]), std::fabs(gap[Geom::Y])) < kCloseDistance)
        Close();
}

bool Path::ExtendFit(int first, int count, fitting_tables& data, double tolerance, PathDescrCubicTo& result,
                     int& worstPoint)
{
    return ExtendTableFit(first, count, data, tolerance, result, worstPoint, true);
}

bool Path::ExtendTableFit(int first, int count, fitting_tables& data, double tolerance, PathDescrCubicTo& result,
                          int& worstPoint, bool refine)
{
    if (first < 0 || count < 0 || first + count > static_cast<int>(polyline.size())) {
        worstPoint = -1;
        return false;
    }
    if (count >= data.capacity) {
        data.capacity = 2 * count + 1;
        data.resizeArrays(static_cast<size_t>(data.capacity));
        data.moments.reserve(data.capacity);
    }
    // Only the points not held yet are copied and measured.
    data.moments.truncate(data.loadedCount);
    const bool momentsHeld = data.moments.size() == data.loadedCount;
    for (int i = data.loadedCount; i < count; i++) {
        path_lineto const& p = polyline[first + i];
        data.xs[i] = p.point[Geom::X];
        data.ys[i] = p.point[Geom::Y];
        data.forcedFlags[i] = p.pointKind == PointForced ? 1 : 0;
        data.chordLengths[i] =
            i == 0 ? 0.0 : Geom::L2(p.point - Point(data.xs[i - 1], data.ys[i - 1]));
        data.runningLengths[i] = i == 0 ? 0.0 : data.runningLengths[i - 1] + data.chordLengths[i];
    }
    if (momentsHeld && count > data.loadedCount)
        data.moments.add(count - data.loadedCount, data.runningLengths.data() + data.loadedCount,
                         data.xs.data() + data.loadedCount, data.ys.data() + data.loadedCount);
    data.loadedCount = std::max(data.loadedCount, count);
    // The parameters are the normalised cumulative chord lengths of these
    // count points, whatever an earlier fit did to them. The running sums
    // are those of a sum from the first point, so the total is the last of
    // them. A fit that is only judged makes its parameters as it fits.
    if (count > 0) {
        const double total = data.runningLengths[count - 1];
        data.totalLength = total;
        if (refine) {
            data.params[0] = 0;
            for (int i = 1; i < count; i++)
                data.params[i] = total > 0 ? data.runningLengths[i] / total : 0.0;
        }
    }
    data.fitCount = count;

    if (count < 1)
        return false;
    result.point = Point(data.xs[count - 1], data.ys[count - 1]);
    result.startTangent = result.endTangent = Point(0, 0);
    worstPoint = 1;
    if (count < 3)
        return true; // two points are always a line
    if (data.totalLength >= kTinyTableLength)
        return AttemptTableFit(data, tolerance, result, worstPoint, refine);
    worstPoint = FarthestFromChord(FitPoints{data.xs.data(), data.ys.data(), data.forcedFlags.data(), count});
    return true;
}

bool Path::AttemptSimplify(fitting_tables& data, double threshold, PathDescrCubicTo& result, int& worstPoint)
{
    return AttemptTableFit(data, threshold, result, worstPoint, true);
}

bool Path::AttemptTableFit(fitting_tables& data, double threshold, PathDescrCubicTo& result, int& worstPoint,
                           bool refine)
{
    const int n = data.fitCount;
    worstPoint = 1;
    if (polyline.size() == 2)
        return true;
    if (polyline.size() == 3) {
        if (n >= 3) {
            result.startTangent = Point(data.xs[1] - data.xs[0], data.ys[1] - data.ys[0]);
            result.endTangent = Point(data.xs[2] - data.xs[1], data.ys[2] - data.ys[1]);
        }
        return true;
    }
    if (n < 1 || n > data.capacity)
        return false;

    const FitPoints pts{data.xs.data(), data.ys.data(), data.forcedFlags.data(), n};
    const Point p0 = pts.at(0);
    result.point = pts.at(n - 1);
    if (!refine)
        return JudgeTableFit(data, pts, threshold, result, worstPoint);
    if (!FitCubic(p0, result, data.xs.data(), data.ys.data(), data.scratch.data(), data.params.data(), n)) {
        worstPoint = -1;
        if (n <= 1)
            return false;
        worstPoint = FarthestFromChord(pts);
        return false;
    }
    const Control fit = ControlOf(p0, result);
    worstPoint = -1;
    const double error =
        FitError(pts, data.params.data(), data.chordLengths.data(), data.totalLength, fit, worstPoint);
    if (!(error < threshold * threshold))
        return false;
    if (refine)
        RefineFit(pts, data.xs.data(), data.ys.data(), data.scratch.data(), data.params.data(),
                  data.chordLengths.data(), data.totalLength, fit, error, result, worstPoint);
    return true;
}

namespace {

// The range-form attempt once its points are gathered: xs, ys and forced
// hold the count points, chordLengths[i] the distance from point i-1 to
// point i (chordLengths[0] is not read), params and scratch room for count
// values. Without refine the first fit is judged and left unrefined: the
// answer is the same, only the tangents differ.
bool AttemptRangeFit(double* xs, double* ys, uint8_t const* forced, double const* chordLengths, double* params,
                     double* scratch, int count, double threshold, PathDescrCubicTo& result, int& worstPoint,
                     bool refine)
{
    double total = 0;
    for (int i = 1; i < count; i++)
        total += chordLengths[i];
    const FitPoints pts{xs, ys, forced, count};
    if (total < kTinyRangeLength) {
        worstPoint = FarthestFromChord(pts);
        return false;
    }
    double running = 0;
    params[0] = 0;
    for (int i = 1; i < count; i++) {
        running += chordLengths[i];
        params[i] = running / total;
    }

    const Point p0 = pts.at(0);
    if (!Path::FitCubic(p0, result, xs, ys, scratch, params, count)) {
        result.startTangent = result.endTangent = Point(0, 0);
        worstPoint = FarthestFromChord(pts);
        return false;
    }
    const Control fit = ControlOf(p0, result);
    worstPoint = -1;
    if (!refine && count > kShortFit) {
        const bool within = LongFitWithin(pts, params, fit, threshold * threshold);
        if (within)
            SetTangents(result, fit);
        return within;
    }
    const double error = FitError(pts, params, nullptr, total, fit, worstPoint);
    if (!(error < threshold * threshold))
        return false;
    SetTangents(result, fit);
    if (refine)
        RefineFit(pts, xs, ys, scratch, params, nullptr, total, fit, error, result, worstPoint);
    return true;
}

} // namespace

bool Path::AttemptSimplify(int first, int count, double threshold, PathDescrCubicTo& result, int& worstPoint)
{
    if (count == 2) {
        worstPoint = 1;
        return true;
    }
    if (count < 2 || first < 0 || first + count > static_cast<int>(polyline.size())) {
        worstPoint = -1;
        return false;
    }
    result.point = polyline[first + count - 1].point;
    result.startTangent = result.endTangent = Point(0, 0);
    if (count == 3) {
        result.startTangent = polyline[first + 1].point - polyline[first].point;
        result.endTangent = polyline[first + 2].point - polyline[first + 1].point;
        worstPoint = 1;
        return true;
    }

    const size_t n = static_cast<size_t>(count);
    std::vector<double> xs(n), ys(n), scratch(n), params(n), chordLengths(n);
    std::vector<uint8_t> forced(n);
    for (int i = 0; i < count; i++) {
        path_lineto const& p = polyline[first + i];
        xs[i] = p.point[Geom::X];
        ys[i] = p.point[Geom::Y];
        forced[i] = p.pointKind == PointForced ? 1 : 0;
        chordLengths[i] = i == 0 ? 0.0 : Geom::L2(p.point - polyline[first + i - 1].point);
    }
    return AttemptRangeFit(xs.data(), ys.data(), forced.data(), chordLengths.data(), params.data(), scratch.data(),
                           count, threshold, result, worstPoint, true);
}

bool Path::RangeFits(int first, int count, double threshold, fitting_tables& whole)
{
    if (count == 2)
        return true;
    if (count < 2 || first < 0 || first + count > static_cast<int>(polyline.size()))
        return false;
    if (count == 3)
        return true;
    const int size = static_cast<int>(polyline.size());
    if (whole.loadedCount != size) {
        whole.resizeArrays(polyline.size());
        for (int i = 0; i < size; i++) {
            path_lineto const& p = polyline[i];
            whole.xs[i] = p.point[Geom::X];
            whole.ys[i] = p.point[Geom::Y];
            whole.forcedFlags[i] = p.pointKind == PointForced ? 1 : 0;
            whole.chordLengths[i] = i == 0 ? 0.0 : Geom::L2(p.point - polyline[i - 1].point);
        }
        whole.capacity = whole.loadedCount = size;
    }
    // The fit writes the range's own end coordinates back into xs and ys,
    // which leaves them as they are.
    PathDescrCubicTo fit(polyline[first + count - 1].point, Point(0, 0), Point(0, 0));
    int worst = -1;
    return AttemptRangeFit(whole.xs.data() + first, whole.ys.data() + first, whole.forcedFlags.data() + first,
                           whole.chordLengths.data() + first, whole.params.data(), whole.scratch.data(), count,
                           threshold, fit, worst, false);
}

bool Path::FitCubic(Point const& start, PathDescrCubicTo& result, double* xs, double* ys, double* scratch,
                    double* params, int count)
{
    NormalSums sums;
    int i = 1;
#if defined(__SSE2__)
    // Two points at a time, each lane as the one-point step computes, the
    // sums taking the values in point order.
    const __m128d startX = _mm_set1_pd(start[Geom::X]), startY = _mm_set1_pd(start[Geom::Y]);
    const __m128d endX = _mm_set1_pd(result.point[Geom::X]), endY = _mm_set1_pd(result.point[Geom::Y]);
    for (; i + 1 < count - 1; i += 2)
        _mm_storeu_pd(scratch + i,
                      AddPairInOrder(sums, _mm_loadu_pd(params + i), xs + i, ys + i, startX, startY, endX, endY));
#endif
    for (; i < count - 1; i++)
        scratch[i] = sums.add(Bernstein(params[i]), xs[i], ys[i], start, result.point);
    if (!sums.solve(start, result))
        return false;
    xs[0] = start[Geom::X];
    ys[0] = start[Geom::Y];
    xs[count - 1] = result.point[Geom::X];
    ys[count - 1] = result.point[Geom::Y];
    return true;
}

double Path::RaffineTk(Point pt, Point p0, Point p1, Point p2, Point p3, double t)
{
    const double u = 1 - t;
    // A third of the derivative, the offset from the curve and a sixth of
    // the second derivative at t.
    const Point e = t * t * (p3 - p2) + 2 * t * u * (p2 - p1) + u * u * (p1 - p0);
    const Point d = pt - Control{p0, p1, p2, p3}.at(t);
    const Point g = u * (p2 - 2 * p1 + p0) + t * (p3 - 2 * p2 + p1);
    const double den = 18 * Geom::dot(e, e) - 12 * Geom::dot(d, g);
    if (std::fabs(den) > kNewtonLeast)
        return t + 6 * Geom::dot(d, e) / den;
    return t;
}
