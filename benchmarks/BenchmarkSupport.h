#pragma once

// What several benchmark programs share: a scratch folder of their own, and a
// main that starts the toolkit without a display and runs the benchmarks.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

// The whole main of a benchmark program that needs the toolkit's base only.
inline int VxRunBenchmarksWithToolkit(int argc, char** argv)
{
    wxInitializer initializer;
    if (!initializer.IsOk())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
