// Boolean operations as the overlay clipping runs them: an icon-sized shape
// (in the ten-times units of a 32 px icon, a few hundred edges, with a hole)
// intersected with the mask of an overlay (the canvas minus a round badge in
// the lower right corner). The union shows the cost of the other selection.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "clipping/Shape.h"

namespace {

using Ring = std::vector<Geom::Point>;

void AddRing(Shape& shape, Ring const& ring)
{
    int base = shape.numberOfPoints();
    for (Geom::Point const& p : ring)
        shape.AddPoint(p);
    int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; i++)
        shape.AddEdge(base + i, base + (i + 1) % n);
}

// Points on a circle; counter-clockwise on the screen (y down) when
// clockwise is false.
Ring Circle(double cx, double cy, double r, int n, bool clockwise)
{
    Ring ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        ring.emplace_back(cx + r * std::cos(a), cy + (clockwise ? r : -r) * std::sin(a));
    }
    return ring;
}

Shape Uncrossed(std::vector<Ring> const& rings, FillRule rule)
{
    Shape drawn;
    for (Ring const& ring : rings)
        AddRing(drawn, ring);
    Shape result;
    result.ConvertToShape(&drawn, rule);
    return result;
}

// A cog-like outline with a noisy rim and a round hole, centred on the
// 320-unit canvas: edges outline edges plus a quarter as many for the hole.
Shape IconShape(int edges)
{
    std::mt19937 rng(4242);
    std::uniform_real_distribution<double> noise(-4.0, 4.0);
    Ring rim;
    for (int i = 0; i < edges; i++) {
        double a = 2 * M_PI * i / edges;
        double r = 130 + 12 * std::cos(12 * a) + noise(rng);
        rim.emplace_back(160 + r * std::cos(a), 160 - r * std::sin(a));
    }
    return Uncrossed({rim, Circle(160, 160, 50, edges / 4, true)}, FillNonZero);
}

// The canvas minus a badge of radius 90 centred at (250, 250).
Shape MaskShape(int badgeEdges)
{
    Ring canvas{{0, 0}, {0, 320}, {320, 320}, {320, 0}};
    return Uncrossed({canvas, Circle(250, 250, 90, badgeEdges, true)}, FillNonZero);
}

// A texture of perSide x perSide small squares in rows, as in a grid or
// calendar icon: many components whose top corners share rows.
Shape TiledShape(int perSide)
{
    std::vector<Ring> tiles;
    double step = 300.0 / perSide;
    for (int row = 0; row < perSide; row++) {
        for (int col = 0; col < perSide; col++) {
            double x = 10 + col * step, y = 10 + row * step, size = step * 0.6;
            tiles.push_back(Ring{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}});
        }
    }
    return Uncrossed(tiles, FillNonZero);
}

void RunBoolean(benchmark::State& state, Shape const& icon, BooleanOp op)
{
    Shape mask = MaskShape(static_cast<int>(state.range(1)));
    Shape operand;
    Shape result;
    int resultEdges = 0;
    int code = SweepOk;
    for (auto _ : state) {
        // Every element of a drawing is a fresh shape; the mask is reused.
        operand = icon;
        code = result.Booleen(&operand, &mask, op, -1);
        resultEdges = result.numberOfEdges();
        benchmark::DoNotOptimize(resultEdges);
    }
    if (code != SweepOk)
        state.SkipWithError("the boolean operation failed");
    state.counters["iconEdges"] = icon.numberOfEdges();
    state.counters["maskEdges"] = mask.numberOfEdges();
    state.counters["resultEdges"] = resultEdges;
    state.SetComplexityN(icon.numberOfEdges() + mask.numberOfEdges());
}

void BM_IntersectIconWithMask(benchmark::State& state)
{
    RunBoolean(state, IconShape(static_cast<int>(state.range(0))), BoolIntersection);
}
BENCHMARK(BM_IntersectIconWithMask)
    ->Args({100, 32})
    ->Args({300, 64})
    ->Args({600, 128})
    ->Args({3000, 256})
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

void BM_UniteIconWithMask(benchmark::State& state)
{
    RunBoolean(state, IconShape(static_cast<int>(state.range(0))), BoolUnion);
}
BENCHMARK(BM_UniteIconWithMask)->Args({300, 64})->Unit(benchmark::kMicrosecond);

void BM_IntersectTilesWithMask(benchmark::State& state)
{
    RunBoolean(state, TiledShape(static_cast<int>(state.range(0))), BoolIntersection);
}
BENCHMARK(BM_IntersectTilesWithMask)->Args({10, 64})->Args({40, 64})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
