// The sample collection generated in every raster and vector format (the
// font aside, which runs no jobs of its own) with one worker and with eight:
// the same files with the same bytes, the same
// messages and the same exit status, also when one drawing fails in the
// vector converter. A stand-in converter on PATH makes the converter's
// output depend on its input alone, so any difference is the program's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GeneratedFileMasks.h"
#include "support/ProgramRun.h"
#include "support/StandInConverter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The large Home drawing is the one the stand-in converter cannot read.
const char* const kUnreadable = "M4,15L16,4L28,15";

const std::vector<std::string> kRuns[] = {
    {"-svg", "-xaml", "-ps", "-eps", "-pdf", "-png", "-bmp", "-bmp24", "-jpg", "-ico", "-icns",
     "-s1x", "-s2x", "-s16p", "-s48p", "-s256p", "-hp"},
    {"-xaml", "-resdir", "-png", "-jpg", "-s24p", "-s2x", "-ghd", "-gis", "-dm", "-hp"},
};

TEST(ParallelGeneration, ManyWorkersWriteWhatOneWorkerWrites)
{
    const std::string program = EmblemistProgramPath();
    const std::string library = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
    const std::string sample = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Sample.vxicp";
    if (program.empty() || !fs::exists(library) || !fs::exists(sample))
        GTEST_SKIP() << "the program or the sample library is not built";

    TempDir root;
    ASSERT_FALSE(WriteStandInConverter(root, kUnreadable).empty());
    root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + library + "\n");
    std::map<std::string, std::string> environment = PrivateUserEnvironment(root.Path());
    environment.erase("DISPLAY");
    environment.erase("WAYLAND_DISPLAY");
    const char* path = std::getenv("PATH");
    environment["PATH"] = root.File("bin") + ":" + (path ? path : "/usr/bin:/bin");

    for (size_t r = 0; r < std::size(kRuns); ++r) {
        SCOPED_TRACE("run " + std::to_string(r));
        std::vector<ProgramRunRequest> requests;
        std::vector<std::string> folders;
        for (const char* workers : {"1", "8"}) {
            folders.push_back(root.File("out" + std::to_string(r) + "-" + workers));
            std::vector<std::string> arguments = {"-g", sample, "-d", folders.back()};
            arguments.insert(arguments.end(), kRuns[r].begin(), kRuns[r].end());
            std::map<std::string, std::string> own = environment;
            own["EMBLEMIST_JOBS"] = workers;
            requests.push_back({program, arguments, own});
        }
        const std::vector<ProgramRunResult> runs = RunProgramsTogether(requests, 600000);
        ASSERT_EQ(runs.size(), 2u);
        ASSERT_TRUE(runs[0].finished && runs[1].finished);
        EXPECT_EQ(runs[0].exitStatus, runs[1].exitStatus);
        EXPECT_EQ(runs[0].standardOutput, runs[1].standardOutput);
        // The lines name files in each run's own folder.
        const auto withoutFolder = [](std::string text, const std::string& folder) {
            for (size_t at; (at = text.find(folder)) != std::string::npos;)
                text.replace(at, folder.size(), "<out>");
            return text;
        };
        EXPECT_EQ(withoutFolder(runs[0].standardError, folders[0]),
                  withoutFolder(runs[1].standardError, folders[1]));

        const std::vector<std::string> one = TreeFiles(folders[0]);
        EXPECT_GT(one.size(), 10u);
        EXPECT_EQ(one, TreeFiles(folders[1]));
        const std::vector<std::string> differences = FilesWithOtherBytes(folders[0], folders[1], one);
        EXPECT_TRUE(differences.empty()) << differences.size() << " files differ, first "
                                         << differences.front();
        if (r == 0) {
            // The drawing the converter failed costs only its own files.
            for (const char* format : {"ps", "eps", "pdf"}) {
                const std::string folder = folders[1] + "/" + format;
                EXPECT_FALSE(fs::exists(folder + "/large/Home." + format)) << format;
                EXPECT_TRUE(fs::is_regular_file(folder + "/large/Save." + format)) << format;
                EXPECT_TRUE(fs::is_regular_file(folder + "/small/Save." + format)) << format;
            }
        }
    }
}

} // namespace
