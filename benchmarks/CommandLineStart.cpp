// Start to exit of the program's command-line run, without a display: on an
// empty collection, and on a collection of one icon written as SVG. Each
// iteration starts the built program as a new process (wall time), as a
// script on a build server would.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ProgramRuns.h"
#include "fixtures/LibraryFixtures.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

const char* const kIconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" rx=\"30\" fill=\"#3C78D8\"/>"
    "<circle cx=\"160\" cy=\"160\" r=\"80\" fill=\"#F2A33A\"/></svg>";

// A private user with a one-icon library, and the two collections.
struct BenchUser {
    std::string root;
    // Complete "NAME=value" entries, handed to every started process in place of our own
    // environment.
    std::vector<std::string> environment;
    std::string empty;
    std::string oneIcon;

    BenchUser()
    {
        char pattern[] = "/tmp/emblemist-cmdstart-XXXXXX";
        root = ::mkdtemp(pattern) ? pattern : "";
        // The same drawing serves as icon and as overlay, in both size folders.
        for (const char* size : {"large", "small"}) {
            fixtures::WriteBytes(root + "/library/F/S/" + size + "/icon.vxvi", fixtures::MakeVxvi(kIconSvg));
            fixtures::WriteBytes(root + "/library/F/Overlays/" + size + "/add.4.vxvi",
                                 fixtures::MakeVxvi(kIconSvg));
        }
        // Lies in the folder that XDG_CONFIG_HOME names below, and points the program at the
        // library just written.
        fixtures::WriteBytes(root + "/config/Emblemist.ini",
                             "[Folders]\nStockIconsRootPathname=" + root + "/library\n");
        // Leaves the root element open; each collection adds its own content and the closing tag.
        const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VendrumIconCollection>"
                                 "<Name>c</Name>";
        empty = root + "/empty.vxicp";
        fixtures::WriteBytes(empty, head + "</VendrumIconCollection>\n");
        oneIcon = root + "/one.vxicp";
        // Family F, set S and icon.vxvi match the folders written above. The name Icon returns in
        // the output file that BM_OneIconToSvg looks for.
        fixtures::WriteBytes(oneIcon, head + "<Icon><Name>Icon</Name><StockIconName>icon.vxvi"
                                             "</StockIconName><StockIconFamily>F</StockIconFamily>"
                                             "<StockIconSet>S</StockIconSet></Icon>"
                                             "</VendrumIconCollection>\n");
        ::mkdir((root + "/run").c_str(), 0700);

        for (char** entry = environ; entry && *entry; ++entry) {
            const std::string text = *entry;
            // An entry without "=" is taken whole as the name, since substr then runs to the end.
            const std::string name = text.substr(0, text.find('='));
            // The display variables are dropped for good, so the program finds no display. HOME
            // and the XDG_ names are replaced below; keeping the old entries would leave
            // duplicates. The rfind from position 0 tests for a prefix.
            if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "HOME" &&
                name.rfind("XDG_", 0) != 0)
                environment.push_back(text);
        }
        environment.push_back("HOME=" + root + "/home");
        environment.push_back("XDG_CONFIG_HOME=" + root + "/config");
        environment.push_back("XDG_DATA_HOME=" + root + "/data");
        environment.push_back("XDG_CACHE_HOME=" + root + "/cache");
        // The folder was made with mode 0700 because a runtime directory must be open to its owner
        // only.
        environment.push_back("XDG_RUNTIME_DIR=" + root + "/run");
    }
    ~BenchUser()
    {
        if (!root.empty()) {
            const std::string command = "rm -rf '" + root + "'";
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "could not remove %s\n", root.c_str());
        }
    }
};

// Built on the first call and shared by both benchmarks; the folder is removed when the process
// exits. The callers ask for a collection path first, so the setup is done before any timing
// starts.
BenchUser& User()
{
    static BenchUser user;
    return user;
}

void RunCollection(benchmark::State& state, const std::string& collection)
{
    const std::string program = std::string(EMBLEMIST_BINARY_DIR) + "/bin/emblemist";
    // Tells a program that was not built apart from one that fails when run.
    if (::access(program.c_str(), X_OK) != 0) {
        state.SkipWithError("the program is not built");
        return;
    }
    const std::string out = User().root + "/out";
    for (auto _ : state) {
        if (VxRunProgramToEnd({program, "-g", collection, "-d", out, "-svg", "-hp"}, User().environment,
                              false) != 0) {
            // SkipWithError does not leave the loop by itself, hence the return.
            state.SkipWithError("the run failed");
            return;
        }
    }
}

void BM_EmptyCollection(benchmark::State& state)
{
    RunCollection(state, User().empty);
}

void BM_OneIconToSvg(benchmark::State& state)
{
    RunCollection(state, User().oneIcon);
    // Looks for the file as well, since an exit status of zero does not prove that one was
    // written.
    if (::access((User().root + "/out/large/Icon.svg").c_str(), R_OK) != 0)
        state.SkipWithError("no SVG file was written");
}

} // namespace

// The work happens in a child process, so our own CPU time would show almost none of it. At 100 ms
// a start, three seconds give about 30 iterations.
BENCHMARK(BM_EmptyCollection)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_OneIconToSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
