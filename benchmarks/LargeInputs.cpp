// Inputs that grow: a drawing of 100,000 shapes composed into an icon, a
// 1 MB "style" attribute, and the command-line run over a collection of
// 10,000 items written as SVG (the program started as a new process, wall
// time). Each must stay well under its limit (2 s, 0.2 s and 2 s).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <wx/init.h>
#include <wx/xml/xml.h>

#include "ProgramRuns.h"
#include "fixtures/LibraryFixtures.h"
#include "library/IconCustomization.h"
#include "library/SvgIconComposition.h"
#include "library/SvgLoading.h"

extern char** environ;

namespace {

const char* const kIconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" rx=\"30\" fill=\"#3C78D8\"/></svg>";

struct Folder {
    std::string root;
    Folder()
    {
        char pattern[] = "/tmp/emblemist-large-XXXXXX";
        root = ::mkdtemp(pattern) ? pattern : "";
    }
    ~Folder()
    {
        if (!root.empty() && std::system(("rm -rf '" + root + "'").c_str()) != 0)
            std::fprintf(stderr, "could not remove %s\n", root.c_str());
    }
};

Folder& Work()
{
    static Folder folder;
    return folder;
}

void BM_ComposeDrawingOf100000Shapes(benchmark::State& state)
{
    wxInitializer init;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">";
    for (int i = 0; i < 100000; ++i)
        svg += "<rect x=\"" + std::to_string(i % 300) + "\" y=\"" + std::to_string(i / 300 % 300) +
               "\" width=\"2\" height=\"2\" fill=\"#3C78D8\"/>";
    svg += "</svg>";
    const std::string path = Work().root + "/shapes.vxvi";
    fixtures::WriteBytes(path, fixtures::MakeVxvi(svg));
    for (auto _ : state) {
        const wxString text = CreateSVGIconString(path, wxString(), vxIconCustomization(), false);
        if (text.empty()) {
            state.SkipWithError("the drawing was not composed");
            return;
        }
        benchmark::DoNotOptimize(text);
    }
}

void BM_LoadStyleAttributeOf1MB(benchmark::State& state)
{
    wxInitializer init;
    // Every declaration names a property of its own, then the usual ones
    // over and over, as a generator run wild writes them.
    std::string style;
    for (int i = 0; style.size() < 512 * 1024; ++i)
        style += "x-p" + std::to_string(i) + ":" + std::to_string(i) + ";";
    while (style.size() < 1024 * 1024)
        style += "fill:#3C78D8;stroke:none;opacity:1;";
    const std::string path = Work().root + "/style.svg";
    fixtures::WriteBytes(path, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                               "<path d=\"M0 0L32 32\" style=\"" + style + "\"/></svg>");
    for (auto _ : state) {
        wxXmlDocument document;
        if (!VxLoadSvgSource(path, &document)) {
            state.SkipWithError("the drawing was not loaded");
            return;
        }
        benchmark::DoNotOptimize(document);
    }
}

void BM_CollectionOf10000ItemsToSvg(benchmark::State& state)
{
    const std::string program = std::string(EMBLEMIST_BINARY_DIR) + "/bin/emblemist";
    if (::access(program.c_str(), X_OK) != 0) {
        state.SkipWithError("the program is not built");
        return;
    }
    const std::string root = Work().root;
    // A set with both sizes needs its family's overlay folders, even when
    // no item has an overlay.
    for (const char* size : {"large", "small"}) {
        fixtures::WriteBytes(root + "/library/F/S/" + size + "/icon.vxvi", fixtures::MakeVxvi(kIconSvg));
        fixtures::MakeFolder(root + "/library/F/Overlays/" + size);
    }
    // Sets of a library carry their description, which every job consults.
    fixtures::WriteBytes(root + "/library/F/S/_iconset",
                         fixtures::MakeIconset("<IconSet><Name>S</Name><Family>F</Family><Size>32</Size>"
                                               "<SizeSmall>16</SizeSmall></IconSet>"));
    fixtures::WriteBytes(root + "/config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + root + "/library\n");
    std::string collection = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection><Name>c</Name>";
    // No stored identifiers: every item gets fresh ones.
    for (int i = 0; i < 10000; ++i)
        collection += "<Icon><Name>Icon" + std::to_string(i) + "</Name><StockIconName>icon.vxvi</StockIconName>"
                      "<StockIconFamily>F</StockIconFamily><StockIconSet>S</StockIconSet></Icon>";
    fixtures::WriteBytes(root + "/many.vxicp", collection + "</VendrumIconCollection>\n");
    ::mkdir((root + "/run").c_str(), 0700);

    std::vector<std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "HOME" && name.rfind("XDG_", 0) != 0)
            environment.push_back(text);
    }
    for (const char* folder : {"HOME=/home", "XDG_CONFIG_HOME=/config", "XDG_DATA_HOME=/data",
                               "XDG_CACHE_HOME=/cache", "XDG_RUNTIME_DIR=/run"}) {
        const std::string text = folder;
        const size_t equals = text.find('=');
        environment.push_back(text.substr(0, equals + 1) + root + text.substr(equals + 1));
    }
    // Each run writes into a new folder, as a user's first run does. Run
    // after run into one folder would time the file system replacing the
    // previous run's 20,000 files (on a disk that frees blocks as they are
    // dropped, each replacement waits for it), not the program. The folders
    // are removed with the scratch folder, after the last run.
    static int runs = 0;
    std::string destination;
    for (auto _ : state) {
        destination = root + "/out" + std::to_string(++runs);
        if (VxRunProgramToEnd({program, "-g", root + "/many.vxicp", "-d", destination, "-svg", "-hp"},
                              environment, true) != 0) {
            state.SkipWithError("the run failed");
            return;
        }
    }
    if (::access((destination + "/large/Icon9999.svg").c_str(), R_OK) != 0)
        state.SkipWithError("no SVG file was written");
}

} // namespace

BENCHMARK(BM_ComposeDrawingOf100000Shapes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_LoadStyleAttributeOf1MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_CollectionOf10000ItemsToSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
