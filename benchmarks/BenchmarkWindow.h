#pragma once

// The main of the benchmarks that measure the main window (run them under a
// display): a private user whose folders and configuration live in a scratch
// folder, the toolkit, the main window, the benchmarks, and a clean exit.

#include <cstdlib>
#include <functional>
#include <string>

#include <wx/fileconf.h>
#include <wx/filename.h>

#include "BenchmarkDisplay.h"
#include "app/AppConfig.h"
#include "app/ConfigStore.h"
#include "mainframe/MainFrame.h"

// `prepare` runs once the main window exists, before the benchmarks.
inline int VxRunMainWindowBenchmarks(int argc, char** argv, const char* tag,
                                     const std::function<void()>& prepare = {})
{
    const std::string home = VxMakeBenchFolder(tag);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);

    const int status = VxRunDisplayBenchmarks(
        argc, argv,
        [&] {
            gAppConfig = VxCreateAppConfig();
            VxRegisterMainFrame();
            new MainFrame(nullptr, wxID_ANY, "Vendrum Emblemist", wxDefaultPosition, wxSize(800, 600));
            if (prepare)
                prepare();
        },
        [] {
            pAppFrame->Destroy();
            wxTheApp->ProcessIdle();
            delete gAppConfig;
            gAppConfig = nullptr;
        });
    wxFileName::Rmdir(home, wxPATH_RMDIR_RECURSIVE);
    return status;
}
