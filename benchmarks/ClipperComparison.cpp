// Our polygon engine beside two other clippers on the same workloads, in one
// run: the Clipper library (Debian's libpolyclipping, integer coordinates on
// our 1/512 grid) and lib2geom's path intersection graph where the operands
// are simple. Our time covers the whole road, both drawn operands uncrossed
// before they are combined; Clipper takes the drawn rings as they are. At the
// end a table prints every workload's times and our ratio to each peer.
// Only built when the Clipper library is installed; it is never linked into
// the program.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <2geom/intersection-graph.h>
#include <2geom/path.h>
#include <2geom/pathvector.h>
#include <polyclipping/clipper.hpp>

#include "ClippingWorkloads.h"

namespace {

using workload::Ring;
using workload::Rings;

constexpr double GridScale = 512.0;

// Keeps the rings' order and direction, because under the non-zero rule a hole is a hole only
// through its opposite direction. The first point is not repeated at the end; AddPaths is told
// that the paths are closed.
ClipperLib::Paths ToClipper(Rings const& rings)
{
    ClipperLib::Paths paths;
    for (Ring const& ring : rings) {
        ClipperLib::Path path;
        path.reserve(ring.size());
        for (Geom::Point const& p : ring)
            path.emplace_back(std::llround(p[Geom::X] * GridScale), std::llround(p[Geom::Y] * GridScale));
        paths.push_back(std::move(path));
    }
    return paths;
}

// A ring must have at least one point, since the path starts at its front. Closing the path adds
// the last side, so a square tile gives three appended segments and one closing segment.
Geom::PathVector ToPathVector(Rings const& rings)
{
    Geom::PathVector pv;
    for (Ring const& ring : rings) {
        Geom::Path path(ring.front());
        for (size_t i = 1; i < ring.size(); i++)
            path.appendNew<Geom::LineSegment>(ring[i]);
        path.close(true);
        pv.push_back(path);
    }
    return pv;
}

// Anything but BoolUnion is run as an intersection, and Lib2geom decides the same way. A workload
// with a third operation needs a case in both, or the peers would be timed on different work from
// ours.
ClipperLib::ClipType ClipperOp(BooleanOp op)
{
    return op == BoolUnion ? ClipperLib::ctUnion : ClipperLib::ctIntersection;
}

void Ours(benchmark::State& state, Rings const& a, Rings const& b, BooleanOp op)
{
    // The edge graphs are built here, outside the timing. Run copies them on every pass, so the
    // copies are part of our time.
    workload::OwnBoolean road(a, b);
    int code = SweepOk;
    for (auto _ : state) {
        code = road.Run(op);
        benchmark::DoNotOptimize(road.result.numberOfEdges());
    }
    // Checking after the loop is enough: the operands stay the same, so the last pass stands for
    // the others.
    if (code != SweepOk)
        state.SkipWithError("the boolean operation failed");
    state.counters["edges"] = road.result.numberOfEdges();
}

void Clipper(benchmark::State& state, Rings const& a, Rings const& b, BooleanOp op)
{
    // Rounding to the grid happens before the loop and is not charged to Clipper.
    ClipperLib::Paths pa = ToClipper(a), pb = ToClipper(b);
    ClipperLib::Paths solution;
    for (auto _ : state) {
        // Added paths pile up in a Clipper object, so each pass needs a new one. Adding them is
        // therefore timed too.
        ClipperLib::Clipper clipper;
        clipper.AddPaths(pa, ClipperLib::ptSubject, true);
        clipper.AddPaths(pb, ClipperLib::ptClip, true);
        clipper.Execute(ClipperOp(op), solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(solution.data());
    }
    // A closed path has as many edges as points, which makes this sum comparable with our
    // numberOfEdges.
    size_t edges = 0;
    for (auto const& path : solution)
        edges += path.size();
    state.counters["edges"] = static_cast<double>(edges);
}

void Lib2geom(benchmark::State& state, Rings const& a, Rings const& b, BooleanOp op)
{
    Geom::PathVector pa = ToPathVector(a), pb = ToPathVector(b);
    size_t curves = 0;
    // An exception ends only this benchmark. The run is then marked as failed, RatioReporter
    // leaves it out, and the table shows "-" for it.
    try {
        for (auto _ : state) {
            // Finding the crossings is part of building the graph, so it belongs inside the loop.
            Geom::PathIntersectionGraph graph(pa, pb);
            Geom::PathVector out = op == BoolUnion ? graph.getUnion() : graph.getIntersection();
            curves = out.curveCount();
            benchmark::DoNotOptimize(curves);
        }
    } catch (...) {
        state.SkipWithError("lib2geom threw");
    }
    state.counters["edges"] = static_cast<double>(curves);
}

void OursUncross(benchmark::State& state, Rings const& rings)
{
    Shape graph = workload::Graph(rings);
    Shape source, result;
    for (auto _ : state) {
        // ConvertToShape takes its source by non-const pointer, so every pass gets a new copy,
        // timed as in OwnBoolean::Run.
        source = graph;
        result.ConvertToShape(&source, FillNonZero);
        benchmark::DoNotOptimize(result.numberOfEdges());
    }
    state.counters["edges"] = result.numberOfEdges();
}

void ClipperUncross(benchmark::State& state, Rings const& rings)
{
    ClipperLib::Paths paths = ToClipper(rings);
    ClipperLib::Paths solution;
    for (auto _ : state) {
        // Reads the paths without changing them, so no copy is needed here. The fill rule matches
        // the one in OursUncross.
        ClipperLib::SimplifyPolygons(paths, solution, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(solution.data());
    }
    size_t edges = 0;
    for (auto const& path : solution)
        edges += path.size();
    state.counters["edges"] = static_cast<double>(edges);
}

// The workloads, each run by our engine and its peers. The rings live as long
// as the benchmarks that capture them.
struct Workload {
    // Becomes the part of the benchmark name before the slash, and later the row label in the
    // table, so it must be unique.
    std::string name;
    Rings a, b;
    BooleanOp op;
    // Only operand a is used then; b stays empty and op is ignored.
    bool uncrossOnly;
    // Lets lib2geom take part; it is looked at only when uncrossOnly is false.
    bool simpleOperands;
};

// Filled on the first call and not to be extended after RegisterAll: the registered benchmarks
// hold pointers to the elements, and a growing vector would move them.
std::vector<Workload>& Workloads()
{
    static std::vector<Workload> list;
    if (list.empty()) {
        for (int n : {1000, 10000, 100000})
            list.push_back({"intersect stars " + std::to_string(n / 1000) + "k", {workload::NoisyStar(n, false)},
                            {workload::NoisyStar(n, true)}, BoolIntersection, false, true});
        list.push_back({"unite stars 1k", {workload::NoisyStar(1000, false)}, {workload::NoisyStar(1000, true)},
                        BoolUnion, false, true});
        // The largest grid has 300 x 300 = 90,000 tiles, or 360,000 corners, against 260 points
        // for the mask.
        for (int side : {10, 40, 100, 300})
            list.push_back({"cut tiles " + std::to_string(side) + "x" + std::to_string(side), workload::Tiles(side),
                            workload::CanvasMinusBadge(), BoolIntersection, false, true});
        for (int n : {100, 300, 1000})
            list.push_back({"uncross random " + std::to_string(n), {workload::RandomRing(n)}, {}, BoolUnion, true,
                            false});
    }
    return list;
}

// The suffixes ours, clipper and lib2geom are the keys that RatioReporter::Finalize looks up;
// change them in both places.
void RegisterAll()
{
    for (Workload const& w : Workloads()) {
        // The lambdas copy this pointer. It outlives the loop because the list is static.
        Workload const* p = &w;
        if (w.uncrossOnly) {
            benchmark::RegisterBenchmark((w.name + "/ours").c_str(),
                                         [p](benchmark::State& s) { OursUncross(s, p->a); })
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((w.name + "/clipper").c_str(),
                                         [p](benchmark::State& s) { ClipperUncross(s, p->a); })
                ->Unit(benchmark::kMillisecond);
            continue;
        }
        benchmark::RegisterBenchmark((w.name + "/ours").c_str(),
                                     [p](benchmark::State& s) { Ours(s, p->a, p->b, p->op); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((w.name + "/clipper").c_str(),
                                     [p](benchmark::State& s) { Clipper(s, p->a, p->b, p->op); })
            ->Unit(benchmark::kMillisecond);
        if (w.simpleOperands)
            benchmark::RegisterBenchmark((w.name + "/lib2geom").c_str(),
                                         [p](benchmark::State& s) { Lib2geom(s, p->a, p->b, p->op); })
                ->Unit(benchmark::kMillisecond);
    }
}

// The usual console output, then one line per workload with the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(std::vector<Run> const& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (Run const& run : runs) {
            // Failed runs have no usable time, and aggregates such as a mean or deviation would
            // overwrite the measured one.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            // Splits at the last slash: "cut tiles 40x40/clipper" gives the workload "cut tiles
            // 40x40" and the engine "clipper".
            size_t slash = name.rfind('/');
            if (slash == std::string::npos)
                continue;
            double ms = run.GetAdjustedRealTime() * Millis(run.time_unit);
            std::string work = name.substr(0, slash);
            // The map sorts by name, which would put "cut tiles" before "intersect stars"; order_
            // keeps the order of the runs.
            if (times_.find(work) == times_.end())
                order_.push_back(work);
            // With repetitions, the last one replaces those before it.
            times_[work][name.substr(slash + 1)] = ms;
        }
    }

    // Prints the table once all runs are in. An engine without a time, for instance because a
    // filter left it out, gets "-" for its time and its ratio.
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::string load;
        std::ifstream loadFile("/proc/loadavg");
        std::getline(loadFile, load);
        std::printf("\nreal time per operation in ms (load average %s)\n", load.c_str());
        std::printf("%-24s %12s %12s %12s %10s %10s\n", "workload", "ours", "clipper", "lib2geom", "/clipper",
                    "/lib2geom");
        for (std::string const& work : order_) {
            auto& t = times_[work];
            auto cell = [&](char const* engine) {
                auto it = t.find(engine);
                return it == t.end() ? std::string("-") : Format("%.3f", it->second);
            };
            // Our time divided by the peer's: 12 ms against 4 ms prints "3.0x", so a value below 1
            // means that we were faster. A peer time of zero gives "-" instead of a division by
            // zero.
            auto ratio = [&](char const* engine) {
                auto ours = t.find("ours");
                auto it = t.find(engine);
                if (ours == t.end() || it == t.end() || it->second <= 0)
                    return std::string("-");
                return Format("%.1fx", ours->second / it->second);
            };
            std::printf("%-24s %12s %12s %12s %10s %10s\n", work.c_str(), cell("ours").c_str(),
                        cell("clipper").c_str(), cell("lib2geom").c_str(), ratio("clipper").c_str(),
                        ratio("lib2geom").c_str());
        }
    }

private:
    // Factor from a run's own unit to milliseconds: 2500 microseconds times 1e-3 are 2.5 ms. The
    // default covers seconds.
    static double Millis(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        default:
            return 1e3;
        }
    }

    // The format must take exactly one double; text beyond 63 characters is cut.
    static std::string Format(char const* format, double value)
    {
        char text[64];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }

    std::vector<std::string> order_;
    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv first, so that what remains can be reported as
    // unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Has to come before RunSpecifiedBenchmarks, which sees only what is registered by then.
    RegisterAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
