// Boolean operations as the overlay clipping runs them: an icon-sized shape
// (in the ten-times units of a 32 px icon, a few hundred edges, with a hole)
// intersected with the mask of an overlay (the canvas minus a round badge in
// the lower right corner). The union shows the cost of the other selection.
// The workloads shared with the comparison against other clippers time the
// whole road, uncrossing both drawn operands included: noisy stars of growing
// size and tile grids cut by the canvas minus a badge.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "ClippingWorkloads.h"
#include "clipping/Shape.h"

namespace {

using workload::Circle;
using workload::Ring;

Shape Uncrossed(std::vector<Ring> const& rings, FillRule rule)
{
    Shape drawn = workload::Graph(rings);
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
    return Uncrossed(workload::CanvasMinusBadge(badgeEdges), FillNonZero);
}

// A texture of perSide x perSide small squares in rows, as in a grid or
// calendar icon: many components whose top corners share rows.
Shape TiledShape(int perSide)
{
    return Uncrossed(workload::Tiles(perSide), FillNonZero);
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

// The whole road on drawn operands: both uncrossed, then combined.
void RunDrawnBoolean(benchmark::State& state, workload::Rings const& a, workload::Rings const& b, BooleanOp op)
{
    workload::OwnBoolean road(a, b);
    int code = SweepOk;
    for (auto _ : state) {
        code = road.Run(op);
        benchmark::DoNotOptimize(road.result.numberOfEdges());
    }
    if (code != SweepOk)
        state.SkipWithError("the boolean operation failed");
    int vertices = workload::PointCount(a) + workload::PointCount(b);
    state.counters["vertices"] = vertices;
    state.counters["resultEdges"] = road.result.numberOfEdges();
    state.counters["nsPerVertex"] =
        benchmark::Counter(vertices, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(vertices);
}

// Two overlapping simple stars of n points each.
void BM_IntersectDrawnStars(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    RunDrawnBoolean(state, {workload::NoisyStar(n, false)}, {workload::NoisyStar(n, true)}, BoolIntersection);
}
BENCHMARK(BM_IntersectDrawnStars)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_UniteDrawnStars(benchmark::State& state)
{
    int n = static_cast<int>(state.range(0));
    RunDrawnBoolean(state, {workload::NoisyStar(n, false)}, {workload::NoisyStar(n, true)}, BoolUnion);
}
BENCHMARK(BM_UniteDrawnStars)->Arg(1000)->Unit(benchmark::kMillisecond);

// perSide x perSide tiles cut by the canvas minus a badge of 256 points.
void BM_CutDrawnTileGrid(benchmark::State& state)
{
    int perSide = static_cast<int>(state.range(0));
    RunDrawnBoolean(state, workload::Tiles(perSide), workload::CanvasMinusBadge(), BoolIntersection);
}
BENCHMARK(BM_CutDrawnTileGrid)->Arg(10)->Arg(40)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
