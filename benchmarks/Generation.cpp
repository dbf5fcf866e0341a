// The generation of a collection of 600 icons drawn from a few dozen shapes
// typical of icon sets (strokes with round joins, fills, gradients, rounded
// rectangles, arcs), as the user's own SVG files, through the format drivers:
// PNG at 48 px and at 256 px, ICO, ICNS and SVG, with one worker and with one
// per core. Reports icons per second and the peak resident memory.
// BM_ShrunkIcon times the kernels of one 256 px PNG job on this thread: an
// icon of the corpus drawn at 1024 px and shrunk to 256 px as it is drawn
// (stage 0), then also encoded as PNG in memory (stage 1).
//
// "bench_Generation --write-corpus <folder>" writes the same icons as a
// library, a collection of them and a folder of plain SVG files, for
// generation-vs-inkscape.sh, and exits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "BenchmarkSupport.h"
#include "IconJobLists.h"
#include "export/FormatDrivers.h"
#include "export/IconGenerationJob.h"
#include "fixtures/StrokeIconSet.h"
#include "library/IconImageLoading.h"
#include "rasterout/RenderCache.h"
#include "render/PngEncoding.h"

namespace {

constexpr int kIcons = 600;

// Filled drawings of a 24 unit grid: gradients, rounded rectangles, arcs.
const char* const kFilledShapes[] = {
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
    "stop-color=\"#5B9BE6\"/><stop offset=\"1\" stop-color=\"#1D4F91\"/></linearGradient></defs>"
    "<rect x=\"3\" y=\"3\" width=\"18\" height=\"18\" rx=\"4\" fill=\"url(#g)\"/>",
    "<defs><radialGradient id=\"r\" cx=\"0.4\" cy=\"0.35\" r=\"0.7\"><stop offset=\"0\" "
    "stop-color=\"#FFE08A\"/><stop offset=\"1\" stop-color=\"#E8890C\"/></radialGradient></defs>"
    "<circle cx=\"12\" cy=\"12\" r=\"9\" fill=\"url(#r)\"/>",
    "<path d=\"M12 2 15 9h7l-5.5 4.5L18.5 21 12 16.5 5.5 21l2-7.5L2 9h7z\" fill=\"#F2B233\"/>",
    "<path d=\"M4 20V9l8-6 8 6v11h-5v-6H9v6z\" fill=\"#3C8D5A\"/>",
    "<path d=\"M12 21s-8-5.5-8-11a4.5 4.5 0 0 1 8-2.8A4.5 4.5 0 0 1 20 10c0 5.5-8 11-8 11z\" "
    "fill=\"#D8344A\"/>",
    "<rect x=\"2\" y=\"6\" width=\"20\" height=\"12\" rx=\"6\" fill=\"#6A5ACD\"/>"
    "<circle cx=\"16\" cy=\"12\" r=\"4\" fill=\"#FFFFFF\"/>",
    "<path d=\"M4 4h10l6 6v10a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2z\" fill=\"#90A4AE\"/>"
    "<path d=\"M14 4v6h6\" fill=\"#CFD8DC\"/>",
    "<path d=\"M12 3a9 9 0 1 0 9 9h-9z\" fill=\"#26A69A\"/><path d=\"M14 1a9 9 0 0 1 9 9h-9z\" "
    "fill=\"#FF7043\"/>",
};

const char* const kColours[] = {"#222222", "#1565C0", "#2E7D32", "#C62828", "#6A1B9A", "#EF6C00"};

// The drawing of icon i: a shape of the set turned and coloured by the index,
// so that every file differs.
std::string IconDrawing(int i, const std::vector<fixtures::StrokeIcon>& strokes)
{
    const int shapes = int(strokes.size()) + int(std::size(kFilledShapes));
    const int shape = i % shapes;
    const int angle = (i / shapes) * 15 % 360;
    const std::string turn = "<g transform=\"rotate(" + std::to_string(angle) + " 12 12)\">";
    if (shape < int(strokes.size())) {
        // The stroke set's texts carry their own root: recolour it and turn
        // its content.
        std::string svg = strokes[size_t(shape)].svg;
        const size_t open = svg.find('>', svg.find("<svg")) + 1;
        const size_t close = svg.rfind("</svg>");
        const std::string colour = kColours[(i / shapes) % std::size(kColours)];
        std::string root = svg.substr(0, open);
        const size_t current = root.find("currentColor");
        if (current != std::string::npos)
            root.replace(current, std::strlen("currentColor"), colour);
        return root + turn + svg.substr(open, close - open) + "</g></svg>";
    }
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
           "viewBox=\"0 0 24 24\">" +
           turn + kFilledShapes[shape - int(strokes.size())] + "</g></svg>";
}

bool WriteFile(const std::string& path, const std::string& text)
{
    wxFileName::Mkdir(wxFileName(wxString::FromUTF8(path)).GetPath(), wxS_DIR_DEFAULT,
                      wxPATH_MKDIR_FULL);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && ok;
}

// root/library (the icons as a library set), root/bench.vxicp (a collection
// of them), root/svg (the same files, plain), root/empty.vxicp (a collection without
// icons); the library's icon paths.
std::vector<wxString> WriteCorpus(const std::string& root)
{
    const std::vector<fixtures::StrokeIcon> strokes = fixtures::StrokeIconSet();
    std::vector<wxString> icons;
    std::string items;
    for (int i = 0; i < kIcons; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "icon%03d", i);
        const std::string drawing = IconDrawing(i, strokes);
        const std::string path = root + "/library/Bench/Line/large/" + name + ".svg";
        if (!WriteFile(path, drawing) || !WriteFile(root + "/svg/" + name + ".svg", drawing))
            std::abort();
        icons.push_back(wxString::FromUTF8(path));
        items += std::string("<Icon><Name>") + name + "</Name><StockIconName>" + name +
                 ".svg</StockIconName><StockIconFamily>Bench</StockIconFamily>"
                 "<StockIconSet>Line</StockIconSet><StockOverlayName></StockOverlayName></Icon>";
    }
    if (!WriteFile(root + "/library/Bench/Overlays/large/.keep", "") ||
        !WriteFile(root + "/bench.vxicp",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection>"
                   "<Name>bench</Name>" + items + "</VendrumIconCollection>\n") ||
        !WriteFile(root + "/empty.vxicp",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection>"
                   "<Name>empty</Name></VendrumIconCollection>\n"))
        std::abort();
    return icons;
}

struct BenchFolder : vxBenchScratchFolder {
    std::vector<wxString> icons;

    BenchFolder() : vxBenchScratchFolder("generation"), icons(WriteCorpus(root)) {}
};

BenchFolder& Folder()
{
    static BenchFolder folder;
    return folder;
}

enum Output { Png48, Png256, Ico, Icns, Svg };

vxGenerationRequest RequestFor(Output output)
{
    vxGenerationRequest request;
    switch (output) {
    case Png48:
        request.Choose(vxOutputFormat::PNG);
        request.ChooseSize(48);
        break;
    case Png256:
        request.Choose(vxOutputFormat::PNG);
        request.ChooseSize(256);
        break;
    case Ico: request.Choose(vxOutputFormat::ICO); break;
    case Icns: request.Choose(vxOutputFormat::ICNS); break;
    case Svg: request.Choose(vxOutputFormat::SVG); break;
    }
    return request;
}

// range(0): the output; range(1): workers, 0 for one per core.
void BM_Generation(benchmark::State& state)
{
    BenchFolder& folder = Folder();
    const vxGenerationRequest request = RequestFor(Output(state.range(0)));
    const int workers =
        state.range(1) > 0 ? int(state.range(1)) : int(std::thread::hardware_concurrency());
    ::setenv("EMBLEMIST_JOBS", std::to_string(workers).c_str(), 1);
    const wxString out = wxString::FromUTF8(folder.root + "/out");
    bool ok = true;
    for (auto _ : state) {
        vxRenderCacheClear();
        ArrayOfJobs jobs;
        VxAddIconJobs(folder.icons, jobs);
        vxGenerationReport report;
        ok = vxRunFormatDrivers(&jobs, request, out, nullptr, &report) ==
                 vxGenerationOutcome::Completed &&
             report.failures.empty() && ok;
    }
    ::unsetenv("EMBLEMIST_JOBS");
    if (!ok)
        state.SkipWithError("a job failed");
    state.counters["icons/s"] =
        benchmark::Counter(double(state.iterations()) * kIcons, benchmark::Counter::kIsRate);
    state.counters["s/icon"] = benchmark::Counter(double(state.iterations()) * kIcons,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    state.counters["workers"] = workers;
    state.counters["peak_MB"] = VxPeakResidentMegabytes();
}

void Arguments(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"output", "workers"});
    for (int output : {Png48, Png256, Ico, Icns, Svg})
        for (int workers : {1, 0})
            bench->Args({output, workers});
}
BENCHMARK(BM_Generation)->Apply(Arguments)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// range(0): 0 render and shrink, 1 and encode as PNG.
void BM_ShrunkIcon(benchmark::State& state)
{
    const std::vector<wxString>& icons = Folder().icons;
    const bool encode = state.range(0) != 0;
    std::vector<unsigned char> png;
    size_t drawn = 0;
    bool ok = true;
    for (auto _ : state) {
        const wxImage image = VxLoadImageShrunk(icons[drawn % icons.size()], 1024, 1.0, false,
                                                wxColour(0, 0, 0), nullptr, 256);
        ok = image.IsOk() && (!encode || VxEncodePng(image, png)) && ok;
        ++drawn;
    }
    if (!ok)
        state.SkipWithError("an icon failed");
    state.counters["icons/s"] = benchmark::Counter(double(drawn), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShrunkIcon)->ArgName("png")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-corpus") == 0) {
        wxInitializer initializer;
        if (!initializer.IsOk())
            return 1;
        WriteCorpus(argv[2]);
        return 0;
    }
    return VxRunBenchmarksWithToolkit(argc, argv, true);
}
