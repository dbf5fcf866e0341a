// The icon search over one family of 50 sets of 1,000 stock icons, each with
// its small twin, with a term every icon matches, so that every twin is
// looked for. Runs over a warm file cache; the target is under 300 ms a
// search.
#include <benchmark/benchmark.h>

#include "BenchmarkSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>

#include "app/FolderOptions.h"
#include "browser/IconSearch.h"
#include "fixtures/LibraryFixtures.h"

namespace {

constexpr int kSets = 50;
constexpr int kIconsPerSet = 1000;

struct BenchLibrary {
    std::string root;

    BenchLibrary()
    {
        root = VxMakeBenchFolder("search");
        const std::string icon = fixtures::MakeVxvi("<svg/>");
        char name[48];
        for (int s = 0; s < kSets; ++s) {
            std::snprintf(name, sizeof name, "/stock/F/Set%02d", s);
            const std::string set = root + name;
            for (int i = 0; i < kIconsPerSet; ++i) {
                std::snprintf(name, sizeof name, "icon%05d.vxvi", i);
                Write(set + "/large/" + name, icon);
                Write(set + "/small/" + name, icon);
            }
        }
    }
    ~BenchLibrary() { wxFileName::Rmdir(wxString::FromUTF8(root), wxPATH_RMDIR_RECURSIVE); }

    static void Write(const std::string& path, const std::string& bytes)
    {
        if (!fixtures::WriteBytes(path, bytes))
            std::abort();
    }
};

void BM_FamilySearch(benchmark::State& state)
{
    static BenchLibrary library;
    gsStockIconsRootPathname = wxString::FromUTF8(library.root + "/stock");
    gsCustomIconsRootPathname = wxString::FromUTF8(library.root + "/custom");
    const wxString family = gsStockIconsRootPathname + "/F";
    wxArrayString icons, smallIcons;
    VxFillSearchIconFileList(family, "icon", icons, smallIcons); // warms the file cache
    for (auto _ : state)
        VxFillSearchIconFileList(family, "icon", icons, smallIcons);
    if (icons.size() != kSets * kIconsPerSet || smallIcons.size() != icons.size())
        state.SkipWithError("the search is incomplete");
    state.counters["found"] = double(icons.size());
}
BENCHMARK(BM_FamilySearch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv);
}
