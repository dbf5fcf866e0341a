// Refilling the icon pane of the real main window from a list of 5,000 icon
// files: the old items go, the new ones come, the selection lists, captions
// and layout are brought up to date. No thumbnail is rendered (they load
// lazily when idle). Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "app/AppConfig.h"
#include "app/OptionGlobals.h"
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

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A private user: the window's folders and configuration go there.
    char pattern[] = "/tmp/emblemist-panes-XXXXXX";
    const std::string home = mkdtemp(pattern);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);

    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        return 1;
    wxLog::EnableLogging(false);
    wxInitAllImageHandlers();
    ResetOptionGlobals();
    gAppConfig = VxCreateAppConfig();
    VxRegisterMainFrame();
    new MainFrame(nullptr, wxID_ANY, "Vendrum Emblemist", wxDefaultPosition, wxSize(800, 600));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    pAppFrame->Destroy();
    wxTheApp->ProcessIdle();
    delete gAppConfig;
    gAppConfig = nullptr;
    wxEntryCleanup();
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
