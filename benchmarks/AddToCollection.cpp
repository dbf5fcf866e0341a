// Add to Collection (Ctrl+W) in the real main window: 100 selected icons
// with 10 selected overlays become 1,000 new items of an empty collection,
// one undo record, all selected. The icon files do not exist, so no
// thumbnail is rendered: what is timed is the command's own work (names,
// customisation records, items, selection, undo). Needs a display: run it
// under xvfb-run.
#include <benchmark/benchmark.h>

#include "BenchmarkWindow.h"

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/AppConfig.h"
#include "app/ThumbnailCacheOptions.h"
#include "collections/IconCollectionView.h"
#include "generation/CurrentSelection.h"
#include "mainframe/CommandIds.h"
#include "mainframe/MainFrame.h"

namespace {

void BM_AddToCollection(benchmark::State& state)
{
    const int icons = static_cast<int>(state.range(0));
    const int overlays = static_cast<int>(state.range(1));
    gsaSelectedIconFiles.Clear();
    gsaSelectedOverlayFiles.Clear();
    for (int i = 0; i < icons; ++i)
        gsaSelectedIconFiles.Add(wxString::Format("/library/Family/Set/large/icon%03d.vxvi", i));
    for (int i = 0; i < overlays; ++i)
        gsaSelectedOverlayFiles.Add(wxString::Format("/library/Family/Overlays/large/ov%02d.vxvi", i));
    VxCalculateGeneratedIconCount();
    int items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pAppFrame->m_pNotebook->DeleteAllPages();
        pAppFrame->CreateNewDocumentCollection();
        state.ResumeTiming();
        wxCommandEvent add(wxEVT_MENU, ID_ADD_TO_COLLECTION);
        pAppFrame->ProcessWindowEvent(add);
        state.PauseTiming();
        VxIconCollectionView* view = pAppFrame->GetCurrentDocumentCollection();
        items = view ? view->GetCount() : -1;
        state.ResumeTiming();
    }
    state.counters["items"] = items;
}
BENCHMARK(BM_AddToCollection)->Args({100, 10})->Unit(benchmark::kMillisecond);


} // namespace

int main(int argc, char** argv)
{
    return VxRunMainWindowBenchmarks(argc, argv, "add", [] { gbUseImageCache = false; });
}
