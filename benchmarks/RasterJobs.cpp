// The raster writers over a long job list: 500 jobs, each its own 32 px
// icon, written as PNG at five scales (1x, 1.5x, 2x, 3x, 4x). Reports icons
// written per second, the peak resident memory of the process and the bytes
// the render cache holds at the end (bounded however long the list is).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "BenchmarkSupport.h"
#include "IconJobLists.h"
#include "export/IconGenerationJob.h"
#include "fixtures/LibraryFixtures.h"
#include "rasterout/RenderCache.h"

namespace {

constexpr int kJobs = 500;

// A ".vxvi" drawing of a 32 px icon that differs per index.
std::string IconDrawing(int index)
{
    char text[800];
    const int x = 20 + index % 97;
    const int r = 40 + index % 53;
    std::snprintf(text, sizeof text,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" "
                  "viewBox=\"0 0 320 320\"><rect x=\"%d\" y=\"30\" width=\"180\" height=\"220\" "
                  "rx=\"24\" fill=\"#3C78D8\" stroke=\"#1B3F7A\" stroke-width=\"12\"/>"
                  "<circle cx=\"200\" cy=\"180\" r=\"%d\" fill=\"#F2A33A\"/>"
                  "<path d=\"M40 300 L160 200 L280 300 Z\" fill=\"#6AA84F\" "
                  "fill-opacity=\"0.8\"/></svg>",
                  x, r);
    return text;
}

struct BenchFolder : vxBenchScratchFolder {
    std::vector<wxString> icons;

    BenchFolder() : vxBenchScratchFolder("rasterjobs")
    {
        for (int i = 0; i < kJobs; ++i) {
            const std::string path = root + "/icons/icon" + std::to_string(i) + ".vxvi";
            wxFileName::Mkdir(wxString::FromUTF8(root + "/icons"), wxS_DIR_DEFAULT,
                              wxPATH_MKDIR_FULL);
            FILE* file = std::fopen(path.c_str(), "wb");
            if (file == nullptr)
                std::abort();
            const std::string bytes = fixtures::MakeVxvi(IconDrawing(i));
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            icons.push_back(wxString::FromUTF8(path));
        }
    }
};

void BM_PngAtFiveScales(benchmark::State& state)
{
    static BenchFolder folder;
    vxGenerationRequest request;
    for (int percent : {100, 150, 200, 300, 400})
        request.ChooseScale(percent);
    const wxString out = wxString::FromUTF8(folder.root + "/png");
    bool ok = true;
    for (auto _ : state) {
        vxRenderCacheClear();
        ArrayOfJobs jobs;
        VxAddIconJobs(folder.icons, jobs);
        for (size_t i = 0; i < jobs.GetCount(); ++i) {
            vxJobOutput output;
            ok = jobs[i].CreateRaster(request, out, vxRasterKind::PNG, output).ok && ok;
        }
    }
    if (!ok)
        state.SkipWithError("a job failed");
    state.counters["icons/s"] =
        benchmark::Counter(double(state.iterations()) * kJobs * 5, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = VxPeakResidentMegabytes();
    state.counters["cache_MB"] = double(vxRenderCacheBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PngAtFiveScales)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv, true);
}
