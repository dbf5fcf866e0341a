// The icon list of one large set: 5,000 stock icons with their small twins
// (no icon directory in the description, so the set's folder is listed and
// sorted) and 1,000 of the user's SVG icons, also with twins, whose names fall
// between the stock names so that every one is merged into the middle of the
// list. Runs over a warm file cache; the target is under 100 ms a list.
#include <benchmark/benchmark.h>

#include "BenchmarkSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/init.h>

#include "app/FolderOptions.h"
#include "browser/BrowserGlobals.h"
#include "browser/IconFileLists.h"
#include "fixtures/LibraryFixtures.h"

namespace {

constexpr int kStockIcons = 5000;
constexpr int kCustomIcons = 1000;

struct BenchLibrary {
    std::string root;

    BenchLibrary()
    {
        root = VxMakeBenchFolder("iconlists");
        const std::string set = root + "/stock/F/Set";
        const std::string custom = root + "/custom/F/Set";
        Write(set + "/_iconset",
              fixtures::MakeIconset("<IconSet><Name>Set</Name><Family>F</Family><Size>32</Size>"
                                    "<SizeSmall>16</SizeSmall></IconSet>"));
        const std::string icon = fixtures::MakeVxvi("<svg/>");
        char name[32];
        for (int i = 0; i < kStockIcons; ++i) {
            std::snprintf(name, sizeof name, "icon%05d.vxvi", 2 * i);
            Write(set + "/large/" + name, icon);
            Write(set + "/small/" + name, icon);
        }
        for (int i = 0; i < kCustomIcons; ++i) {
            std::snprintf(name, sizeof name, "icon%05d.svg", 10 * i + 1);
            Write(custom + "/large/" + name, "<svg/>");
            Write(custom + "/small/" + name, "<svg/>");
        }
    }
    ~BenchLibrary() { wxFileName::Rmdir(wxString::FromUTF8(root), wxPATH_RMDIR_RECURSIVE); }

    static void Write(const std::string& path, const std::string& bytes)
    {
        if (!fixtures::WriteBytes(path, bytes))
            std::abort();
    }
};

void BM_SetIconList(benchmark::State& state)
{
    static BenchLibrary library;
    gsStockIconsRootPathname = wxString::FromUTF8(library.root + "/stock");
    gsCustomIconsRootPathname = wxString::FromUTF8(library.root + "/custom");
    gsCurrentStockIconsPathname = gsStockIconsRootPathname + "/F/Set";
    gsCurrentStockOverlaysPathname = gsStockIconsRootPathname + "/F/Overlays";
    gsCurrentCustomIconsPathname = gsCustomIconsRootPathname + "/F/Set";
    gsCurrentStockIconsIsSearch = false;
    VxFillIconFileList(nullptr); // warms the file cache
    for (auto _ : state)
        VxFillIconFileList(nullptr);
    if (gsaIconFiles.size() != kStockIcons + kCustomIcons ||
        gsaSmallIconFiles.size() != gsaIconFiles.size())
        state.SkipWithError("the list is incomplete");
    state.counters["icons"] = double(gsaIconFiles.size());
}
BENCHMARK(BM_SetIconList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return VxRunBenchmarksWithToolkit(argc, argv);
}
