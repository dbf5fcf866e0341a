// With t = running / T (T the running length of the last point), the
// Bernstein weights b0..b3 of a cubic and the inner points q (from the start
// point, e the end point from it), the least-squares fit solves
//   M (a, c) = (r1, r2),  M = [Σ b1², Σ b1 b2; Σ b1 b2, Σ b2²],
//   r1 = Σ b1 (q - b3 e),  r2 = Σ b2 (q - b3 e)
// for each coordinate, and its squared error is
//   Σ |q - b3 e|² - Σ_coordinates (r1, r2) M⁻¹ (r1, r2).
// Every sum there is a sum of powers of t up to the sixth, alone or times a
// coordinate, and Σ t^k = Σ running^k / T^k.
//
// The bound adds up, each with room to spare (u is the unit roundoff):
// - the estimate's own rounding: every sum above is within
//   γ = 2 (n + 48) u of the sum of its terms' magnitudes, and the
//   quadratic form moves by at most 2|p||δr| + |p|²|δM| + |δr|²/λ (p the
//   solution, λ the smaller eigenvalue of M, doubled while |δM| < λ / 100);
// - the fit's weights against the exact ones: its parameters are rounded
//   quotients and its weights rounded products, within 8u of the exact
//   weights, which moves each distance by at most ε = 128 u A (A bounds
//   every coordinate and control point), and a sum of n squares of
//   distances of total E by 2ε√(nE) + nε²;
// - the fit's solution against the minimum: its sums and its solve err by
//   Δp, which raises its squared error by at most |M| Δp² per coordinate;
// - the fit's summing of its squared distances: (n + 4) u E and ε again.
#include "clipping/FitMoments.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double kRoundoff = std::numeric_limits<double>::epsilon() / 2;

} // namespace

void FitMoments::truncate(int count)
{
    if (count < size())
        entries.resize(static_cast<size_t>(std::max(count, 0)));
}

void FitMoments::add(int count, double const* running, double const* xs, double const* ys)
{
    if (count <= 0)
        return;
    int i = 0;
    if (entries.empty()) {
        originX = xs[0];
        originY = ys[0];
        Entry& e = entries.emplace_back();
        e.running = running[0];
        e.x = e.y = e.largest = e.squares = 0;
        std::fill(std::begin(e.powers), std::end(e.powers), 0.0);
        std::fill(std::begin(e.moments), std::end(e.moments), 0.0);
        i = 1;
    }
    Entry const& previous = entries.back();
#if defined(__SSE2__)
    // The sums carried from point to point in registers, two at a time.
    __m128d powers12 = _mm_loadu_pd(previous.powers);
    __m128d powers34 = _mm_loadu_pd(previous.powers + 2);
    __m128d powers56 = _mm_loadu_pd(previous.powers + 4);
    __m128d moments1 = _mm_loadu_pd(previous.moments);
    __m128d moments2 = _mm_loadu_pd(previous.moments + 2);
    __m128d moments3 = _mm_loadu_pd(previous.moments + 4);
    double largest = previous.largest;
    double squares = previous.squares;
    const __m128d origin = _mm_set_pd(originY, originX);
    for (; i < count; i++) {
        const double r = running[i];
        const __m128d xy = _mm_sub_pd(_mm_set_pd(ys[i], xs[i]), origin);
        const double x = _mm_cvtsd_f64(xy);
        const double y = _mm_cvtsd_f64(_mm_unpackhi_pd(xy, xy));
        const double r2 = r * r;
        const __m128d p12 = _mm_set_pd(r2, r);
        const __m128d squared = _mm_set1_pd(r2);
        const __m128d p34 = _mm_mul_pd(p12, squared);
        const __m128d p56 = _mm_mul_pd(p34, squared);
        powers12 = _mm_add_pd(powers12, p12);
        powers34 = _mm_add_pd(powers34, p34);
        powers56 = _mm_add_pd(powers56, p56);
        moments1 = _mm_add_pd(moments1, _mm_mul_pd(xy, _mm_set1_pd(r)));
        moments2 = _mm_add_pd(moments2, _mm_mul_pd(xy, squared));
        moments3 = _mm_add_pd(moments3, _mm_mul_pd(xy, _mm_unpacklo_pd(p34, p34)));
        largest = std::max(largest, std::max(std::fabs(x), std::fabs(y)));
        squares += x * x + y * y;
        Entry& e = entries.emplace_back();
        e.running = r;
        e.x = x;
        e.y = y;
        e.largest = largest;
        _mm_storeu_pd(e.powers, powers12);
        _mm_storeu_pd(e.powers + 2, powers34);
        _mm_storeu_pd(e.powers + 4, powers56);
        _mm_storeu_pd(e.moments, moments1);
        _mm_storeu_pd(e.moments + 2, moments2);
        _mm_storeu_pd(e.moments + 4, moments3);
        e.squares = squares;
    }
#else
    Entry sums = previous;
    for (; i < count; i++) {
        const double r = running[i];
        const double x = xs[i] - originX, y = ys[i] - originY;
        double power = r;
        for (int k = 0; k < 6; k++, power *= r) {
            sums.powers[k] += power;
            if (k < 3) {
                sums.moments[2 * k] += x * power;
                sums.moments[2 * k + 1] += y * power;
            }
        }
        sums.running = r;
        sums.x = x;
        sums.y = y;
        sums.largest = std::max(sums.largest, std::max(std::fabs(x), std::fabs(y)));
        sums.squares += x * x + y * y;
        entries.push_back(sums);
    }
#endif
}

void FitMoments::estimate(int count, double singular, double& error, double& bound) const
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    error = bound = nan;
    if (count < 4 || count > size())
        return;
    const double u = kRoundoff;
    const double n = count;
    Entry const& inner = entries[static_cast<size_t>(count - 2)];
    Entry const& last = entries[static_cast<size_t>(count - 1)];
    const double total = last.running;
    if (!(total > 0))
        return;

    // Σ t^k, k = 1..6, and Σ x t^k, Σ y t^k, k = 1..3.
    double s[7] = {0, 0, 0, 0, 0, 0, 0};
    double xi[4] = {0, 0, 0, 0}, eta[4] = {0, 0, 0, 0};
    double scale = 1;
    for (int k = 1; k <= 6; k++) {
        scale *= total;
        s[k] = inner.powers[k - 1] / scale;
        if (k <= 3) {
            xi[k] = inner.moments[2 * (k - 1)] / scale;
            eta[k] = inner.moments[2 * (k - 1) + 1] / scale;
        }
    }
    if (!std::isfinite(scale))
        return;
    const double gamma = 2 * (n + 48) * u;
    const double largest = last.largest; // bounds |x| and |y| of points 1 to count-1, e included

    const double m00 = 9 * (s[2] - 4 * s[3] + 6 * s[4] - 4 * s[5] + s[6]);
    const double m00a = 9 * (s[2] + 4 * s[3] + 6 * s[4] + 4 * s[5] + s[6]);
    const double m01 = 9 * (s[3] - 3 * s[4] + 3 * s[5] - s[6]);
    const double m01a = 9 * (s[3] + 3 * s[4] + 3 * s[5] + s[6]);
    const double m11 = 9 * (s[4] - 2 * s[5] + s[6]);
    const double m11a = 9 * (s[4] + 2 * s[5] + s[6]);
    const double b13 = 3 * (s[4] - 2 * s[5] + s[6]); // Σ b1 b3
    const double b13a = 3 * (s[4] + 2 * s[5] + s[6]);
    const double b23 = 3 * (s[5] - s[6]); // Σ b2 b3
    const double b23a = 3 * (s[5] + s[6]);

    const double det = m00 * m11 - m01 * m01;
    // Every entry of M lies within dM of its computed value (dM also covers
    // the fit's weights against the exact ones).
    const double dM = 2 * gamma * std::max(m00a, std::max(m01a, m11a)) + 64 * u * n;
    const double products = std::fabs(m00 * m11) + m01 * m01;
    const double errDet =
        2 * dM * (std::fabs(m00) + std::fabs(m11) + 2 * std::fabs(m01)) + 8 * dM * dM + 4 * u * products;
    const double detLow = det - 3 * errDet;
    if (!(detLow > singular) || !(detLow > 0))
        return;
    const double largestM = std::fabs(m00) + std::fabs(m11) + 2 * dM; // bounds the larger eigenvalue
    const double lambda = detLow / largestM;                          // bounds the smaller one from below
    if (!(dM < 0.01 * lambda))
        return;

    const double ex = last.x, ey = last.y;
    // One coordinate's part: its (r1, r2) M⁻¹ (r1, r2), that value's error
    // bound, a bound on the length of its solution and on its right-hand
    // side's magnitude.
    struct Part {
        double form, formError, solution;
    };
    auto part = [&](double const* moments, double e) {
        const double r1 = 3 * (moments[1] - 2 * moments[2] + moments[3]) - e * b13;
        const double r1a = 3 * largest * (s[1] + 2 * s[2] + s[3]) + std::fabs(e) * b13a;
        const double r2 = 3 * (moments[2] - moments[3]) - e * b23;
        const double r2a = 3 * largest * (s[2] + s[3]) + std::fabs(e) * b23a;
        const double dr = 2 * gamma * std::max(r1a, r2a);
        const double p1 = (m11 * r1 - m01 * r2) / det;
        const double p2 = (m00 * r2 - m01 * r1) / det;
        const double computed = std::sqrt(p1 * p1 + p2 * p2);
        const double solution =
            1.05 * (computed * (1 + 16 * u * largestM / lambda) + (dr + dM * computed) / lambda);
        const double numerator = m11 * r1 * r1 - 2 * m01 * r1 * r2 + m00 * r2 * r2;
        const double numeratorA = std::fabs(m11) * r1 * r1 + 2 * std::fabs(m01 * r1 * r2) + std::fabs(m00) * r2 * r2;
        const double form = numerator / det;
        const double moved = 2 * (2 * solution * dr + solution * solution * dM + dr * dr / lambda);
        const double rounded = 8 * u * (numeratorA + std::fabs(form) * products) / detLow;
        return Part{form, moved + rounded, solution};
    };
    const Part px = part(xi, ex);
    const Part py = part(eta, ey);

    const double rr = inner.squares - 2 * (ex * xi[3] + ey * eta[3]) + (ex * ex + ey * ey) * s[6];
    const double rra =
        inner.squares + 2 * (std::fabs(ex) + std::fabs(ey)) * largest * s[3] + (ex * ex + ey * ey) * s[6];
    const double estimate = rr - px.form - py.form;
    const double estimateError = gamma * rra + px.formError + py.formError +
                                 4 * u * (std::fabs(rr) + std::fabs(px.form) + std::fabs(py.form));

    // The fit's own arithmetic, in its absolute coordinates: a bounds every
    // coordinate and control point, sides the magnitude of its right-hand
    // sides (Σ b1 |x - b0 x0 - b3 x3| and the like).
    const double a = 1.01 * (std::max(std::fabs(originX), std::fabs(originY)) + largest + px.solution + py.solution);
    const double eps = 128 * u * a;
    const double sides = 3 * a * 3 * (s[1] + 2 * s[2] + s[3]);
    const double rSumError = 4 * (n + 8) * u * sides;
    const double solveRounding = 8 * u * largestM * sides / detLow + 4 * u * a * products / detLow + 8 * u * a;
    const double dp = 2 * (rSumError + dM * a) / lambda + solveRounding;
    const double solveError = 4 * largestM * dp * dp;
    const double most = 2 * (std::fabs(estimate) + estimateError + solveError) + 20 * n * eps * eps;
    const double weights = 4 * eps * std::sqrt(n * most) + 2 * n * eps * eps;
    const double summing = (n + 4) * u * 2 * most + weights;

    error = estimate;
    bound = 2 * (estimateError + weights + solveError + summing);
    if (!std::isfinite(error) || !std::isfinite(bound))
        error = bound = nan;
}

FitMoments::Answer FitMoments::judge(int count, double limit, double singular) const
{
    double error = 0, bound = 0;
    estimate(count, singular, error, bound);
    if (!std::isfinite(bound))
        return Unsure;
    if (error + bound < limit)
        return Within;
    if (error - bound >= limit)
        return NotWithin;
    return Unsure;
}
