// Flattening and stroke outlining of the clipping engine's paths, at the
// tolerances the overlay clipping uses (ten-times units), and the polygon
// stroke, dashing and coalescing of long polylines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

namespace {

// A wavy closed path of cubics and arcs about the size of a composed icon.
std::unique_ptr<Path> IconSizedPath()
{
    auto path = std::make_unique<Path>();
    // The S command mirrors the control point (120,20) about (160,20) and so starts with (200,20).
    // The second subpath is a circle of radius 60 about (160,160), split into two arcs because one
    // arc cannot end on its own start.
    VxLivarotParsePathData(path.get(),
                           "M 20 160 C 20 60 120 20 160 20 S 300 60 300 160 A 140 140 0 0 1 160 300 "
                           "Q 60 300 20 160 Z M 100 160 A 60 60 0 1 0 220 160 A 60 60 0 1 0 100 160 Z");
    return path;
}

void BM_ConvertTolerance1(benchmark::State& state)
{
    auto path = IconSizedPath();
    for (auto _ : state) {
        // Parsing stays outside the timed loop; each pass flattens the same commands into the
        // polyline of the same object, so the counter below describes the last pass.
        path->Convert(1.0);
        benchmark::DoNotOptimize(path->polyline.data());
    }
    state.counters["points"] = static_cast<double>(path->polyline.size());
}
BENCHMARK(BM_ConvertTolerance1);

void BM_ConvertEvenLines(benchmark::State& state)
{
    auto path = IconSizedPath();
    for (auto _ : state) {
        path->ConvertEvenLines(0.1);
        benchmark::DoNotOptimize(path->polyline.data());
    }
    state.counters["points"] = static_cast<double>(path->polyline.size());
}
BENCHMARK(BM_ConvertEvenLines);

void BM_OutlineAndFlatten(benchmark::State& state)
{
    auto path = IconSizedPath();
    Path outline;
    for (auto _ : state) {
        // The outline must be built before it is flattened, since the second call reads the
        // commands the first one wrote. Both steps are timed together.
        path->Outline(&outline, 10, JoinRound, CapRound, 40);
        outline.ConvertWithBackData(1.0, false);
        benchmark::DoNotOptimize(outline.polyline.data());
    }
    state.counters["commands"] = static_cast<double>(outline.commands.size());
    state.counters["points"] = static_cast<double>(outline.polyline.size());
}
BENCHMARK(BM_OutlineAndFlatten);

void BM_TransformAndDump(benchmark::State& state)
{
    auto source = IconSizedPath();
    Path path;
    for (auto _ : state) {
        // Transform changes the path in place, so each pass starts from a fresh copy; otherwise
        // the scaling of about 1.51 would compound from pass to pass. The matrix takes (20,160) to
        // (28,284). The copy is part of the measured time.
        path.Copy(source.get());
        path.Transform(Geom::Affine(1.5, 0.2, -0.2, 1.5, 30, 40));
        benchmark::DoNotOptimize(path.svg_dump_path());
    }
}
BENCHMARK(BM_TransformAndDump);

// A gently waving open polyline of the given number of points.
void WavyPolyline(Path& path, int count)
{
    path.SetBackData(false);
    // Callers reuse one path, so the points left by the previous pass must go first. The polyline
    // is filled directly, without path commands; one wave takes about 628 points.
    path.ResetPoints();
    path.AddPoint(Geom::Point(0, 0), true);
    for (int i = 1; i < count; i++)
        path.AddPoint(Geom::Point(i * 0.1, 5 * std::sin(i * 0.01)));
}

// Dashing a 100,000-point polyline, stroking the dashes into edges and
// uncrossing them; target: under 100 ms.
void BM_DashStrokeUncross(benchmark::State& state)
{
    Path path;
    Shape stroke;
    Shape result;
    // The positions are cumulative along the line: a dash up to 2, then a gap up to 4, which is
    // also the pattern length passed to DashPolyline.
    const float positions[] = {2, 4};
    for (auto _ : state) {
        // Dashing replaces the points of the path itself, so the plain polyline is rebuilt on each
        // pass. That rebuild counts in the time here, unlike in the stepwise benchmark below.
        WavyPolyline(path, static_cast<int>(state.range(0)));
        path.DashPolyline(0, 0, 4, 2, positions, true, 0);
        path.Stroke(&stroke, false, 0.5, JoinRound, CapButt, 4);
        result.ConvertToShape(&stroke, FillNonZero);
        benchmark::DoNotOptimize(result.numberOfEdges());
    }
    // These are the edges of the stroke before uncrossing, not those of the result.
    state.counters["edges"] = static_cast<double>(stroke.numberOfEdges());
}
BENCHMARK(BM_DashStrokeUncross)->Arg(100000)->Unit(benchmark::kMillisecond);

// The three steps of the run above, timed apart (argument 1: 0 dashing,
// 1 stroking, 2 uncrossing).
void BM_DashStrokeUncrossStep(benchmark::State& state)
{
    Path path;
    Shape stroke;
    Shape result;
    const float positions[] = {2, 4};
    const int step = static_cast<int>(state.range(1));
    for (auto _ : state) {
        WavyPolyline(path, static_cast<int>(state.range(0)));
        auto start = std::chrono::steady_clock::now();
        path.DashPolyline(0, 0, 4, 2, positions, true, 0);
        auto dashed = std::chrono::steady_clock::now();
        path.Stroke(&stroke, false, 0.5, JoinRound, CapButt, 4);
        auto stroked = std::chrono::steady_clock::now();
        result.ConvertToShape(&stroke, FillNonZero);
        auto uncrossed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(result.numberOfEdges());
        // All three steps run on every pass because each needs the output of the one before; only
        // the chosen span is reported. A step value other than 0 or 1 selects uncrossing.
        auto took = step == 0 ? dashed - start : step == 1 ? stroked - dashed : uncrossed - stroked;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
}
// Manual time makes the library use the span set in the loop. The fixed count matters because the
// library would otherwise choose the passes by that span alone, repeating the whole chain many
// times for a short step.
BENCHMARK(BM_DashStrokeUncrossStep)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({100000, 2})
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Coalescing 2,000 short collinear lines; target: under 200 ms.
void BM_CoalesceCollinearLines(benchmark::State& state)
{
    // All points lie on y = x / 2, from (0,0) to (1000,500), so the lines can merge without
    // changing the shape.
    Path source;
    source.MoveTo(Geom::Point(0, 0));
    for (int i = 1; i <= 2000; i++)
        source.LineTo(Geom::Point(i * 0.5, i * 0.25));
    Path path;
    for (auto _ : state) {
        // Coalesce shortens the path in place; without the copy, later passes would time an
        // already merged path.
        path.Copy(&source);
        path.Coalesce(0.5);
        benchmark::DoNotOptimize(path.commands.size());
    }
    state.counters["commands"] = static_cast<double>(path.commands.size());
}
BENCHMARK(BM_CoalesceCollinearLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
