#pragma once

// What several benchmark programs share: a scratch folder of their own, the
// process's peak memory, and a main that starts the toolkit without a display
// and runs the benchmarks.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

// A new folder /tmp/emblemist-<tag>-XXXXXX; the program stops when none can
// be made (nothing could be measured).
inline std::string VxMakeBenchFolder(const char* tag)
{
    std::string pattern = std::string("/tmp/emblemist-") + tag + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

// A scratch folder removed with everything in it at the end.
struct vxBenchScratchFolder {
    std::string root;

    explicit vxBenchScratchFolder(const char* tag) : root(VxMakeBenchFolder(tag)) {}
    ~vxBenchScratchFolder() { wxFileName::Rmdir(wxString::FromUTF8(root), wxPATH_RMDIR_RECURSIVE); }
    vxBenchScratchFolder(const vxBenchScratchFolder&) = delete;
    vxBenchScratchFolder& operator=(const vxBenchScratchFolder&) = delete;
};

// The largest resident memory the process has had so far.
inline double VxPeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The whole main of a benchmark program that needs the toolkit's base only
// (with its image formats when asked).
inline int VxRunBenchmarksWithToolkit(int argc, char** argv, bool imageHandlers = false)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    if (imageHandlers)
        wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
