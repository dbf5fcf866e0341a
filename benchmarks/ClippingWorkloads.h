// Polygon workloads shared by the clipping benchmarks and the comparison with
// other polygon clippers: noisy stars (simple operands of any size), tile
// grids cut by an overlay mask (many components whose corners share sweep
// rows, as in grid, calendar and texture icons) and random rings with many
// self-crossings. Rings are counter-clockwise on the screen (y down), the
// orientation the uncrossing gives, unless said otherwise.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include <2geom/point.h>

#include "clipping/Shape.h"

namespace workload {

using Ring = std::vector<Geom::Point>;
using Rings = std::vector<Ring>;

// Adds every ring as a closed chain of edges in its point order.
inline void AddRings(Shape& shape, Rings const& rings)
{
    for (Ring const& ring : rings) {
        int base = shape.numberOfPoints();
        for (Geom::Point const& p : ring)
            shape.AddPoint(p);
        int n = static_cast<int>(ring.size());
        for (int i = 0; i < n; i++)
            shape.AddEdge(base + i, base + (i + 1) % n);
    }
}

inline Shape Graph(Rings const& rings)
{
    Shape shape;
    AddRings(shape, rings);
    return shape;
}

// Points on a circle; counter-clockwise on the screen unless clockwise.
inline Ring Circle(double cx, double cy, double r, int n, bool clockwise)
{
    Ring ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        ring.emplace_back(cx + r * std::cos(a), cy + (clockwise ? r : -r) * std::sin(a));
    }
    return ring;
}

// A simple nine-pointed star of n points on a 1000-unit canvas: its sides
// are sampled evenly and every point is jittered across the side by up to
// 15 % of the sampling step, so it stays simple at any n while a horizontal
// line crosses only a few of its edges. The two stars of one n (second false
// and true) overlap by about a third; their outlines cross in a few dozen
// places.
inline Ring NoisyStar(int n, bool second)
{
    const int corners = 18;
    std::mt19937 rng(second ? 777u : 4242u);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    double cx = second ? 700 : 480, cy = second ? 600 : 450;
    double phase = second ? 0.3 : 0.0;
    auto corner = [&](int k) {
        double a = 2 * M_PI * (k % corners) / corners + phase;
        double r = k % 2 == 0 ? 400 : 200;
        return Geom::Point(cx + r * std::cos(a), cy - r * std::sin(a));
    };
    Ring ring;
    for (int i = 0; i < n; i++) {
        double t = static_cast<double>(i) * corners / n;
        int k = static_cast<int>(t);
        Geom::Point from = corner(k), to = corner(k + 1);
        Geom::Point side = to - from;
        double step = Geom::L2(side) * corners / n;
        Geom::Point across = Geom::unit_vector(side).cw();
        ring.push_back(from + side * (t - k) + across * (0.15 * step * noise(rng)));
    }
    return ring;
}

// perSide x perSide small squares in rows on the 320-unit icon canvas.
inline Rings Tiles(int perSide)
{
    Rings tiles;
    double step = 300.0 / perSide;
    for (int row = 0; row < perSide; row++) {
        for (int col = 0; col < perSide; col++) {
            double x = 10 + col * step, y = 10 + row * step, size = step * 0.6;
            tiles.push_back(Ring{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}});
        }
    }
    return tiles;
}

// The canvas minus a round badge in the lower right corner, as an overlay's
// mask: the badge is drawn clockwise, so under the non-zero rule it is a hole.
inline Rings CanvasMinusBadge(int badgePoints = 256)
{
    return Rings{Ring{{0, 0}, {0, 320}, {320, 320}, {320, 0}}, Circle(250, 250, 90, badgePoints, true)};
}

// A ring through n random points of a 1000-unit square: about n * n / 10
// self-crossings.
inline Ring RandomRing(int n, unsigned seed = 20261216)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> coord(0.0, 1000.0);
    Ring ring;
    for (int i = 0; i < n; i++) {
        double x = coord(rng);
        ring.emplace_back(x, coord(rng));
    }
    return ring;
}

inline int PointCount(Rings const& rings)
{
    int n = 0;
    for (Ring const& r : rings)
        n += static_cast<int>(r.size());
    return n;
}

// Our engine's road for a boolean operation on drawn operands: both graphs
// are uncrossed (non-zero rule), then combined. The graphs are copied first,
// as every element of a drawing is a fresh shape.
struct OwnBoolean {
    Shape graphA, graphB;
    Shape a, b, result;
    Shape workA, workB;

    OwnBoolean(Rings const& ringsA, Rings const& ringsB)
        : graphA(Graph(ringsA))
        , graphB(Graph(ringsB))
    {
    }

    int Run(BooleanOp op)
    {
        workA = graphA;
        workB = graphB;
        int code = a.ConvertToShape(&workA, FillNonZero);
        if (code == SweepOk)
            code = b.ConvertToShape(&workB, FillNonZero);
        if (code == SweepOk)
            code = result.Booleen(&a, &b, op, -1);
        return code;
    }
};

} // namespace workload
