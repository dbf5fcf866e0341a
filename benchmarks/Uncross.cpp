// Uncrossing polygons into clean shapes under a fill rule: simple polygons of
// growing size (the cost should grow about as n log n), a self-crossing star
// and many overlapping circles; the workloads shared with the comparison
// against other clippers: simple noisy stars (already uncrossed and oriented,
// which should cost little), tile grids and random rings with many
// self-crossings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "ClippingWorkloads.h"
#include "clipping/Shape.h"

namespace {

void AddRing(Shape& shape, std::vector<Geom::Point> const& ring)
{
    int base = shape.numberOfPoints();
    for (Geom::Point const& p : ring)
        shape.AddPoint(p);
    int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; i++)
        shape.AddEdge(base + i, base + (i + 1) % n);
}

// A simple polygon with a noisy radius: n edges, no crossings.
Shape RadialPolygon(int n)
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> radius(300.0, 500.0);
    std::vector<Geom::Point> ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * i / n;
        double r = radius(rng);
        ring.emplace_back(500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    Shape shape;
    AddRing(shape, ring);
    return shape;
}

// A star polygon that joins every k-th of n points on a circle.
Shape Star(int n, int k)
{
    std::vector<Geom::Point> ring;
    for (int i = 0; i < n; i++) {
        double a = 2 * M_PI * ((i * k) % n) / n;
        ring.emplace_back(500 + 400 * std::cos(a), 500 + 400 * std::sin(a));
    }
    Shape shape;
    AddRing(shape, ring);
    return shape;
}

// A grid of circles, each overlapping its neighbours.
Shape Circles(int perSide, int segments)
{
    Shape shape;
    for (int row = 0; row < perSide; row++) {
        for (int col = 0; col < perSide; col++) {
            std::vector<Geom::Point> ring;
            for (int i = 0; i < segments; i++) {
                double a = -2 * M_PI * i / segments;
                ring.emplace_back(100 + col * 60 + 45 * std::cos(a), 100 + row * 60 + 45 * std::sin(a));
            }
            AddRing(shape, ring);
        }
    }
    return shape;
}

void RunUncross(benchmark::State& state, Shape const& prototype, FillRule rule)
{
    int resultEdges = 0;
    // The shapes are reused, as a caller converting many shapes would: this
    // measures the sweep rather than the heap growing and shrinking (the copy
    // of the source is timed too, pausing the timer costs more on small inputs).
    Shape source;
    Shape result;
    for (auto _ : state) {
        source = prototype;
        result.ConvertToShape(&source, rule);
        resultEdges = result.numberOfEdges();
        benchmark::DoNotOptimize(resultEdges);
    }
    state.counters["edges"] = static_cast<double>(prototype.numberOfEdges());
    state.counters["resultEdges"] = resultEdges;
    state.SetComplexityN(prototype.numberOfEdges());
}

void BM_UncrossSimplePolygon(benchmark::State& state)
{
    RunUncross(state, RadialPolygon(static_cast<int>(state.range(0))), FillNonZero);
}
BENCHMARK(BM_UncrossSimplePolygon)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_UncrossStar(benchmark::State& state)
{
    RunUncross(state, Star(static_cast<int>(state.range(0)), 7), FillOddEven);
}
BENCHMARK(BM_UncrossStar)->Arg(101)->Arg(401)->Unit(benchmark::kMicrosecond);

void BM_UncrossOverlappingCircles(benchmark::State& state)
{
    RunUncross(state, Circles(static_cast<int>(state.range(0)), 64), FillNonZero);
}
BENCHMARK(BM_UncrossOverlappingCircles)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_UncrossNoisyStar(benchmark::State& state)
{
    RunUncross(state, workload::Graph({workload::NoisyStar(static_cast<int>(state.range(0)), false)}), FillNonZero);
}
BENCHMARK(BM_UncrossNoisyStar)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_UncrossTileGrid(benchmark::State& state)
{
    RunUncross(state, workload::Graph(workload::Tiles(static_cast<int>(state.range(0)))), FillNonZero);
}
BENCHMARK(BM_UncrossTileGrid)->Arg(10)->Arg(40)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UncrossRandomCrossings(benchmark::State& state)
{
    RunUncross(state, workload::Graph({workload::RandomRing(static_cast<int>(state.range(0)))}), FillNonZero);
}
BENCHMARK(BM_UncrossRandomCrossings)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
