// The cut under an overlay and the font outline of a drawing of 200,000
// points, as a user's own drawing reaches them: a plain SVG file composed as
// the SVG writer (cut under the overlay's mask) and the font's glyph writer
// (every shape flattened to paths) compose it. Each run is made once in a
// child process of its own, which reports its wall time and its peak
// resident memory (counter peak_MB); both must stay within 10 s and 1 GB,
// or the drawing is refused (counter refused = 1) within them.
//
// The drawings: a ring with a jittered radius (few crossings), the same ring
// with a scribble of random points beside it (a number of crossings that
// grows with the square of the scribble's points: 0.12 n squared), and a
// scribble of all 200,000 points (some 5 billion crossings: refused).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "BenchmarkSupport.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconCustomization.h"
#include "library/SvgIconComposition.h"

namespace {

constexpr int kDrawingPoints = 200000;

std::string Svg(const std::string& content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">" +
           content + "</svg>";
}

// A closed run of points as path data: "M x y L x y ... Z".
void AddRun(std::string& d, const std::vector<std::pair<double, double>>& points)
{
    char number[64];
    for (size_t i = 0; i < points.size(); ++i) {
        std::snprintf(number, sizeof number, "%s%.3f %.3f", i == 0 ? "M" : " L", points[i].first,
                      points[i].second);
        d += number;
    }
    d += "Z";
}

// A drawing of kDrawingPoints points (a plain SVG at 32 pixels, drawn in
// one path): a jittered ring and a scribble of the given number of points.
std::string Drawing(int scribblePoints)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> jitter(-0.03, 0.03);
    std::uniform_real_distribution<double> anywhere(2.0, 30.0);
    std::vector<std::pair<double, double>> ring, scribble;
    const int ringPoints = kDrawingPoints - scribblePoints;
    for (int i = 0; i < ringPoints; ++i) {
        const double a = 2 * M_PI * i / ringPoints;
        const double r = 14 + jitter(random);
        ring.emplace_back(16 + r * std::cos(a), 16 + r * std::sin(a));
    }
    for (int i = 0; i < scribblePoints; ++i) {
        const double x = anywhere(random);
        scribble.emplace_back(x, anywhere(random));
    }
    std::string d;
    if (!ring.empty())
        AddRun(d, ring);
    if (!scribble.empty())
        AddRun(d, scribble);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
           "<path fill=\"#3C78D8\" d=\"" + d + "\"/></svg>";
}

// A library of one set and an overlay at the bottom right with its mask.
struct Library {
    vxBenchScratchFolder folder{"large-drawing"};

    Library()
    {
        const std::string root = folder.root;
        fixtures::WriteBytes(root + "/F/Overlays/large/add.4.vxvi",
                             fixtures::MakeVxvi(Svg("<circle cx=\"250\" cy=\"250\" r=\"60\" fill=\"#C62828\"/>")));
        fixtures::WriteBytes(root + "/F/Overlays/large/add.4.mask.vxvi",
                             fixtures::MakeVxvi(Svg("<rect width=\"320\" height=\"180\"/>"
                                                    "<rect width=\"180\" height=\"320\"/>")));
    }
    std::string Icon(int scribblePoints) const
    {
        const std::string path = folder.root + "/F/S/large/drawing" + std::to_string(scribblePoints) + ".svg";
        fixtures::WriteBytes(path, Drawing(scribblePoints));
        return path;
    }
    std::string Overlay() const { return folder.root + "/F/Overlays/large/add.vxvi"; }
};

Library& TheLibrary()
{
    static Library library;
    return library;
}

// What a child reports of its one run.
struct RunFigures {
    double seconds = 0;
    double processorSeconds = 0; // user and system time, on all threads
    double peakMegabytes = 0;
    int refused = 0;
};

// Composes the drawing once in a child process; false when the child failed.
bool RunInChild(const std::string& icon, bool fontOutline, RunFigures& figures)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::close(channel[0]);
        vxIconCustomization customization;
        wxString overlay;
        if (fontOutline) {
            // As the glyph writer composes every glyph.
            customization.Colorize = true;
            customization.ColorizeColor = wxColour(0, 0, 0, 255);
            customization.ColorizeMode = 0;
            customization.FlattenToPaths = true;
        } else {
            customization.StockOverlayPos = 4;
            overlay = wxString::FromUTF8(TheLibrary().Overlay());
        }
        const auto start = std::chrono::steady_clock::now();
        const wxString text = CreateSVGIconString(wxString::FromUTF8(icon), overlay, customization, true);
        RunFigures own;
        own.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        own.processorSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        own.peakMegabytes = VxPeakResidentMegabytes();
        own.refused = text.empty() ? 1 : 0;
        const bool sent = ::write(channel[1], &own, sizeof own) == ssize_t(sizeof own);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    const bool read = ::read(channel[0], &figures, sizeof figures) == ssize_t(sizeof figures);
    ::close(channel[0]);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && read;
}

void Compose(benchmark::State& state, bool fontOutline)
{
    const std::string icon = TheLibrary().Icon(int(state.range(0)));
    RunFigures figures;
    for (auto _ : state) {
        if (!RunInChild(icon, fontOutline, figures)) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(figures.seconds);
    }
    state.counters["peak_MB"] = figures.peakMegabytes;
    state.counters["cpu_s"] = figures.processorSeconds;
    state.counters["refused"] = figures.refused;
}

void BM_CutUnderOverlay(benchmark::State& state)
{
    Compose(state, false);
}

void BM_FontOutline(benchmark::State& state)
{
    Compose(state, true);
}

// The argument: the points of the scribble (0: the ring alone; all: no ring).
void Drawings(benchmark::internal::Benchmark* b)
{
    b->ArgName("scribble")->Arg(0)->Arg(2000)->Arg(kDrawingPoints);
    b->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

BENCHMARK(BM_CutUnderOverlay)->Apply(Drawings);
BENCHMARK(BM_FontOutline)->Apply(Drawings);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv);
}
