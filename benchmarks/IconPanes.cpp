// Refilling the icon pane of the real main window from a list of 5,000 icon
// files: the old items go, the new ones come, the selection lists, captions
// and layout are brought up to date. No thumbnail is rendered (they load
// lazily when idle). Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include "BenchmarkWindow.h"

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/AppConfig.h"
#include "browser/BrowserGlobals.h"
#include "collections/IconThumbnailCtrl.h"
#include "mainframe/MainFrame.h"

namespace {

void BM_RefillIconView(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    gsaIconFiles.Clear();
    for (int i = 0; i < count; ++i)
        gsaIconFiles.Add(wxString::Format("/library/Family/Set/large/icon%05d.vxvi", i));
    for (auto _ : state)
        pAppFrame->PopulateIconListCtrl();
    state.counters["items"] = gpStockIconsThumbnail ? gpStockIconsThumbnail->GetCount() : -1;
}
BENCHMARK(BM_RefillIconView)->Arg(5000)->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv)
{
    return VxRunMainWindowBenchmarks(argc, argv, "panes");
}
