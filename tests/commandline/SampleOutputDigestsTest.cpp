// Every file the command line writes for the sample collection, in every
// format and with the variant switches, against the stored digests of what
// the program wrote before the generation road was reorganised. A change
// that moves a byte of any output fails here; when the change is meant, run
// the test with EMBLEMIST_UPDATE_DIGESTS=1 to rewrite the stored list and
// commit it with the change.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GeneratedFileMasks.h"
#include "support/ProgramRun.h"
#include "app/TextDigest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program over the built sample collection once for each entry of kRuns, masks what
// differs from run to run in the written files, and hashes the rest. The digests are keyed by run
// name and path, such as "main/" and the file's path below that run's folder, and compared with
// the list kept in the source tree. ReadStoredDigests and WriteStoredDigests share one line
// layout, so a change to either needs the same change in the other.
const std::string kDigestFile = std::string(EMBLEMIST_SOURCE_DIR) + "/tests/commandline/SampleOutputDigests.txt";

// Named runs of the sample collection: the main job and the switches it
// leaves out.
const std::map<std::string, std::vector<std::string>> kRuns = {
    {"main",
     {"-svg", "-xaml", "-pdf", "-font", "-css", "-fn", "Icons", "-png", "-bmp", "-ico",
      "-icns", "-s1x", "-s2x", "-s16p", "-s32p", "-s48p", "-s256p", "-hp"}},
    {"variants",
     {"-svg", "-xaml", "-resdir", "-wpf", "-png", "-jpg", "-bmp24", "-ico", "-s24p", "-s2x", "-sf", "-ghd",
      "-gis", "-dm", "-ic", "#3366cc", "-oc", "#cc3300", "-hp"}},
};

// Binary mode and the raw stream buffer keep each byte as it is. A file that cannot be opened
// gives an empty string, as an empty file does.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Sha256Hex(const std::string& bytes)
{
    uint8_t hash[32];
    // The 32 bytes become 64 characters, the width ReadStoredDigests cuts off each line. "%02x"
    // keeps the leading zero, so 10 gives "0a"; the third place in the buffer is for the
    // terminator.
    calc_sha_256(hash, bytes.data(), bytes.size());
    std::string hex;
    char digit[3];
    for (uint8_t b : hash) {
        std::snprintf(digit, sizeof digit, "%02x", b);
        hex += digit;
    }
    return hex;
}

// "digest  run/relative/path" lines, as sha256sum prints them.
std::map<std::string, std::string> ReadStoredDigests()
{
    std::map<std::string, std::string> digests;
    std::ifstream in(kDigestFile);
    std::string line;
    while (std::getline(in, line)) {
        // A digest of 64 characters, two blanks and a path of at least one character make 67, so
        // the path starts at 66. Shorter lines and the "#" heading are passed over.
        if (line.empty() || line[0] == '#' || line.size() < 67)
            continue;
        digests[line.substr(66)] = line.substr(0, 64);
    }
    return digests;
}

void WriteStoredDigests(const std::map<std::string, std::string>& digests)
{
    // Opening the file empties it, so paths that are no longer written drop out of the list. The
    // map is sorted by path, which keeps the order of lines steady between rewrites.
    std::ofstream out(kDigestFile, std::ios::binary);
    out << "# SHA-256 of the sample collection's outputs, time stamps of the outside tools\n"
           "# and the font masked; rewritten by running SampleOutputDigests with\n"
           "# EMBLEMIST_UPDATE_DIGESTS=1.\n";
    for (const auto& [path, digest] : digests)
        out << digest << "  " << path << "\n";
}

TEST(SampleOutputDigests, EveryFileOfEveryFormatIsTheStoredOne)
{
    const std::string program = EmblemistProgramPath();
    if (program.empty())
        GTEST_SKIP() << "the program is not built";
    const std::string library = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
    const std::string sample = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Sample.vxicp";
    if (!fs::exists(library) || !fs::exists(sample))
        GTEST_SKIP() << "the sample library is not built";

    TempDir root;
    std::map<std::string, std::string> environment = PrivateUserEnvironment(root.Path());
    // Without these two variables the runs do not find the desktop session of whoever starts the
    // test, so its presence cannot affect the output.
    environment.erase("DISPLAY");
    environment.erase("WAYLAND_DISPLAY");
    root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + library + "\n");

    std::vector<ProgramRunRequest> requests;
    for (const auto& [name, switches] : kRuns) {
        // Each run writes to a folder named after it, which keeps runs started together out of
        // each other's files.
        std::vector<std::string> arguments = {"-g", sample, "-d", root.File(name)};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        requests.push_back({program, arguments, environment});
    }
    const std::vector<ProgramRunResult> runs = RunProgramsTogether(requests, 400000);
    for (const ProgramRunResult& run : runs) {
        ASSERT_TRUE(run.finished);
        // Checked before anything is hashed, so the output of a failed run is neither compared nor
        // stored.
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    }

    std::map<std::string, std::string> digests;
    for (const auto& run : kRuns) {
        const std::string folder = root.File(run.first);
        for (const std::string& file : TreeFiles(folder)) {
            std::string masked;
            // A failed masking ends the test here, ahead of the update branch, so the stored list
            // is not rewritten from such a file.
            ASSERT_TRUE(MaskRunStamps(file, ReadBytes(folder + "/" + file), masked)) << file;
            digests[run.first + "/" + file] = Sha256Hex(masked);
        }
    }
    const char* update = std::getenv("EMBLEMIST_UPDATE_DIGESTS");
    // Only the exact value "1" rewrites the list. The skip then leaves the test, so an update is
    // reported as skipped and not as a comparison that passed.
    if (update && std::string(update) == "1") {
        WriteStoredDigests(digests);
        GTEST_SKIP() << "stored digests rewritten: " << kDigestFile;
    }

    const std::map<std::string, std::string> stored = ReadStoredDigests();
    // Stops with one clear message where an absent or empty list would otherwise report each
    // written file as new.
    ASSERT_FALSE(stored.empty()) << "no stored digests in " << kDigestFile;
    std::vector<std::string> differences;
    // This pass finds missing and changed files, and the next one finds files the list does not
    // know. A renamed file therefore shows up twice, as missing and as new.
    for (const auto& [path, digest] : stored) {
        const auto written = digests.find(path);
        if (written == digests.end())
            differences.push_back("missing: " + path);
        else if (written->second != digest)
            differences.push_back("changed: " + path);
    }
    for (const auto& written : digests)
        if (stored.count(written.first) == 0)
            differences.push_back("new: " + written.first);
    std::string list;
    // Names at most 20 files to keep the message readable; the count printed with it covers them
    // all.
    for (size_t i = 0; i < differences.size() && i < 20; ++i)
        list += "\n  " + differences[i];
    EXPECT_TRUE(differences.empty()) << differences.size() << " files differ from the stored digests:"
                                     << list;
}

} // namespace
