// One trimming run of the thumbnail cache over 20,000 current-format files
// (sparse, 14,680 bytes each: 293.6 MB against the default 250 MB limit), so
// that every file is listed, measured and keyed and about 3,900 of them are
// deleted. The deleted files are made again between runs, outside the timing.
// The target is under 0.5 s a run.
#include <benchmark/benchmark.h>

#include "BenchmarkSupport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>

#include "render/ThumbnailCacheTrimming.h"

namespace {

constexpr int kFiles = 20000;
constexpr off_t kFileSize = 14680;

struct BenchCache {
    std::string root;

    BenchCache()
    {
        root = VxMakeBenchFolder("cachetrim");
        Fill();
    }
    ~BenchCache() { wxFileName::Rmdir(wxString::FromUTF8(root), wxPATH_RMDIR_RECURSIVE); }

    // Makes every missing file again.
    void Fill() const
    {
        char name[64];
        for (int i = 0; i < kFiles; ++i) {
            std::snprintf(name, sizeof name, "/%08X%024X.v05", i * 2654435761u, i);
            const std::string path = root + name;
            if (access(path.c_str(), F_OK) == 0)
                continue;
            const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0 || ftruncate(fd, kFileSize) != 0)
                std::abort();
            close(fd);
        }
    }
};

void BM_TrimCacheRun(benchmark::State& state)
{
    static BenchCache cache;
    const wxString folder = wxString::FromUTF8(cache.root);
    std::size_t deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.Fill();
        state.ResumeTiming();
        const vxCacheTrimOutcome outcome = VxTrimThumbnailCacheFolder(
            folder, [] { return VxCacheTrimLimits(true, 250); }, [] { return false; });
        deleted = outcome.currentFormatDeleted;
    }
    if (deleted == 0)
        state.SkipWithError("nothing was trimmed");
    state.counters["deleted"] = double(deleted);
}
BENCHMARK(BM_TrimCacheRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv);
}
