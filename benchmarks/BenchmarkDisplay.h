#pragma once

// The main of the benchmarks that measure windows (run them under a display):
// the toolkit on the display, the benchmarks, and a clean exit.

#include <benchmark/benchmark.h>

#include <functional>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include "BenchmarkSupport.h"
#include "app/OptionGlobals.h"

class vxBenchmarkApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// `prepare` runs once the toolkit is up, with the options at their built-in
// values, before the benchmarks; `finish` after them, before the toolkit
// ends.
inline int VxRunDisplayBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {},
                                  const std::function<void()>& finish = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    wxApp::SetInstance(new vxBenchmarkApp);
    if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit())
        return 1;
    wxLog::EnableLogging(false);
    wxInitAllImageHandlers();
    ResetOptionGlobals();
    if (prepare)
        prepare();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (finish)
        finish();
    wxTheApp->ProcessIdle();
    wxEntryCleanup();
    return 0;
}
