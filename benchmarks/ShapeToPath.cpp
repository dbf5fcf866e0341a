// Turning an uncrossed icon-sized shape back into a path and fitting curves
// onto it, as the overlay clipping does for every cut element (ten-times
// units: a 48 pixel icon is 480 units wide).
#include <benchmark/benchmark.h>

#include <memory>

#include "clipping/Path.h"
#include "clipping/Shape.h"
#include "clipping/SvgElementReaders.h"

namespace {

// A ring badge crossed by a bar, with curves, arcs and straight edges.
std::unique_ptr<Path> IconPath()
{
    auto path = std::make_unique<Path>();
    VxLivarotParsePathData(path.get(),
                           "M 40 240 C 40 130 130 40 240 40 S 440 130 440 240 A 200 200 0 0 1 240 440 "
                           "C 130 440 40 350 40 240 Z "
                           "M 120 240 A 120 120 0 1 0 360 240 A 120 120 0 1 0 120 240 Z "
                           "M 80 220 L 400 220 L 400 260 L 80 260 Z");
    return path;
}

// The path uncrossed even-odd, with or without back data.
Shape Uncrossed(Path& path, bool backData)
{
    if (backData)
        path.ConvertWithBackData(1.0);
    else
        path.Convert(1.0);
    Shape edges;
    path.Fill(&edges, 0);
    Shape result;
    result.ConvertToShape(&edges, FillOddEven);
    return result;
}

void BM_ConvertToFormePolyline(benchmark::State& state)
{
    auto source = IconPath();
    Shape shape = Uncrossed(*source, false);
    Path out;
    for (auto _ : state) {
        shape.ConvertToForme(&out);
        benchmark::DoNotOptimize(out.commands.data());
    }
    state.counters["edges"] = shape.numberOfEdges();
    state.counters["commands"] = static_cast<double>(out.commands.size());
}
BENCHMARK(BM_ConvertToFormePolyline)->Unit(benchmark::kMicrosecond);

void BM_ConvertToFormeCurves(benchmark::State& state)
{
    auto source = IconPath();
    Shape shape = Uncrossed(*source, true);
    Path* sources[] = {source.get()};
    Path out;
    for (auto _ : state) {
        shape.ConvertToForme(&out, 1, sources);
        benchmark::DoNotOptimize(out.commands.data());
    }
    state.counters["edges"] = shape.numberOfEdges();
    state.counters["commands"] = static_cast<double>(out.commands.size());
}
BENCHMARK(BM_ConvertToFormeCurves)->Unit(benchmark::kMicrosecond);

// Fitting alone, on the resampled polyline of the rebuilt path.
void BM_Simplify(benchmark::State& state)
{
    auto source = IconPath();
    Shape shape = Uncrossed(*source, false);
    Path out;
    shape.ConvertToForme(&out);
    out.SetBackData(true);
    out.ConvertWithBackData(0.25);
    out.ConvertEvenLines(0.1);
    for (auto _ : state) {
        out.Simplify(1.0);
        benchmark::DoNotOptimize(out.commands.data());
    }
    state.counters["points"] = static_cast<double>(out.polyline.size());
    state.counters["commands"] = static_cast<double>(out.commands.size());
}
BENCHMARK(BM_Simplify)->Unit(benchmark::kMicrosecond);

// The whole road after the boolean: rebuild, flatten with back data,
// resample, fit and write the path data.
void BM_RebuildFitAndWrite(benchmark::State& state)
{
    auto source = IconPath();
    Shape shape = Uncrossed(*source, false);
    size_t bytes = 0;
    for (auto _ : state) {
        Path out;
        shape.ConvertToForme(&out);
        out.SetBackData(true);
        out.ConvertWithBackData(0.25);
        out.ConvertEvenLines(0.1);
        out.Simplify(1.0);
        std::string d = out.svg_dump_path();
        bytes = d.size();
        benchmark::DoNotOptimize(d.data());
    }
    state.counters["dBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RebuildFitAndWrite)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
