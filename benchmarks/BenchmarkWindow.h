#pragma once

// The main of the benchmarks that measure the main window (run them under a
// display): a private user whose folders and configuration live in a scratch
// folder, the toolkit, the main window, the benchmarks, and a clean exit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "BenchmarkSupport.h"
#include "app/AppConfig.h"
#include "app/OptionGlobals.h"
#include "mainframe/MainFrame.h"

class vxBenchmarkApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// `prepare` runs once the main window exists, before the benchmarks.
inline int VxRunMainWindowBenchmarks(int argc, char** argv, const char* tag,
                                     const std::function<void()>& prepare = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::string home = VxMakeBenchFolder(tag);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);

    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new vxBenchmarkApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        return 1;
    wxLog::EnableLogging(false);
    wxInitAllImageHandlers();
    ResetOptionGlobals();
    gAppConfig = VxCreateAppConfig();
    VxRegisterMainFrame();
    new MainFrame(nullptr, wxID_ANY, "Vendrum Emblemist", wxDefaultPosition, wxSize(800, 600));
    if (prepare)
        prepare();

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
