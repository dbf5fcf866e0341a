// Command-line runs over a library whose packed data is damaged or has a
// link planted below it, over drawings beyond the limits of size and points,
// with names as long as the file system allows, and runs stopped while the
// vector converter works. Each try checks the exit status, the line on
// standard error and the files on disk: nothing written outside the
// destination, nothing of the user's deleted, no work files left behind.
// The bad inputs are made at run time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

#include "BadInputRun.h"
#include "fixtures/LibraryFixtures.h"
#include "support/StandInConverter.h"

namespace {

namespace fs = std::filesystem;

// Puts the stand-in vector converter first on the world's PATH.
void UseStandInConverter(BadInputWorld& w)
{
    ASSERT_FALSE(WriteStandInConverter(w.root, "no drawing holds this").empty());
    const char* path = std::getenv("PATH");
    w.environment["PATH"] = w.root.File("bin") + ":" + (path ? path : "/usr/bin:/bin");
}

// The lines of a text.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// An SVG text of the given number of points in one path.
std::string ManyPoints(int points)
{
    std::string d = "M0 0";
    for (int i = 1; i < points; ++i)
        d += " L" + std::to_string(i % 30) + " 1";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"><path d=\"" + d +
           "\"/></svg>";
}

// A drawing file of the given size whose text beyond its opening is never
// looked at when the size is checked first: the rest is a hole of the file
// system, read as NUL bytes.
void WriteLargeDrawing(const std::string& path, off_t size)
{
    fs::create_directories(fs::path(path).parent_path());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">";
    ASSERT_EQ(::write(fd, head.data(), head.size()), ssize_t(head.size()));
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// A run of a good item "First" and a bad item "Bad": one error line and the
// summary, the good item's files written, nothing of the bad one, no work file.
void OnlyTheGoodItemWritten(const BadInputWorld& w, const ProgramRunResult& run)
{
    const std::vector<std::string> lines = LinesOf(run.standardError);
    ASSERT_EQ(lines.size(), 2u) << run.standardError;
    EXPECT_EQ(lines[1], "Error: 1 item or file was not generated.");
    const std::vector<std::string> written = FilesBelow(w.Out());
    EXPECT_FALSE(written.empty());
    for (const std::string& file : written) {
        EXPECT_EQ(file.find("Bad"), std::string::npos) << file;
        EXPECT_EQ(file.find(".vxtmp"), std::string::npos) << file;
        EXPECT_EQ(file.find(".emblemist-"), std::string::npos) << file;
    }
}

TEST(BadDataTries, ADamagedOrBlockedArchiveIsKeptUnpackedNowhereAndNamed)
{
    using Bytes = std::function<std::string(const BadInputWorld&)>;
    const std::string icon = fixtures::MakeVxvi(kBadInputDrawing);
    const std::string whole = fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"small/new.vxvi", icon}});
    const std::string keptDamaged = "; nothing was unpacked, the file was kept as \"_data.damaged\"";
    const struct {
        const char* what;
        Bytes bytes;
        std::function<void(BadInputWorld&)> plant;
        std::string line; // after "Error: <archive>: "
        bool setAside;    // kept as "_data.damaged"; else left as "_data"
    } archives[] = {
        {"bad magic", [whole](const BadInputWorld&) { return "VXPQ" + whole.substr(4); }, nullptr,
         "damaged (not a packed icon-set data file)" + keptDamaged, true},
        {"truncated", [whole](const BadInputWorld&) { return whole.substr(0, whole.size() - 1); }, nullptr,
         "damaged (cut off)" + keptDamaged, true},
        {"an absolute name",
         [icon](const BadInputWorld& w) {
             return fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {w.root.File("escaped.vxvi"), "x"}});
         },
         nullptr, "damaged (an entry's name leads outside its folder)" + keptDamaged, true},
        {"a name climbing out",
         [icon](const BadInputWorld&) {
             return fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"..\\..\\..\\escaped.vxvi", "x"}});
         },
         nullptr, "damaged (an entry's name leads outside its folder)" + keptDamaged, true},
        {"a NUL in a name",
         [icon](const BadInputWorld&) {
             return fixtures::MakeDataArchive(
                 {{"large/new.vxvi", icon}, {std::string("large/a\0b.vxvi", 14), "x"}});
         },
         nullptr, "damaged (an entry's name holds a NUL byte)" + keptDamaged, true},
        {"a length past the end", [whole](const BadInputWorld&) { return whole.substr(0, whole.size() - 10); },
         nullptr, "damaged (an entry runs past the end of the file)" + keptDamaged, true},
        {"a link planted where the archive writes",
         [icon](const BadInputWorld&) {
             return fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"extra/new.vxvi", icon}});
         },
         [](BadInputWorld& w) {
             fs::create_directories(w.root.File("elsewhere"));
             ASSERT_EQ(::symlink(w.root.File("elsewhere").c_str(), w.root.File("library/F/S/extra").c_str()), 0);
         },
         "cannot be unpacked (extra is a symbolic link); the file was kept to be unpacked again", false},
    };
    for (const auto& a : archives) {
        const std::string kept = a.setAside ? "library/F/S/_data.damaged" : "library/F/S/_data";
        BadInputTry t{
            a.what,
            [&a](BadInputWorld& w) {
                if (a.plant)
                    a.plant(w);
                w.root.Write("library/F/S/_data", a.bytes(w));
                return std::vector<std::string>{"-g", w.Collection(BadInputWorld::Item("First", "good.vxvi")),
                                                "-d", "{root}/out", "-svg", "-hp"};
            },
            1,
            "Error: {root}/library/F/S/_data: " + a.line,
            {"First.svg"},
            // The archive is the only line; it is kept whole, and nothing of
            // it is anywhere.
            [&a, kept](const BadInputWorld& w, const ProgramRunResult& run) {
                EXPECT_EQ(run.standardError, w.Expand("Error: {root}/library/F/S/_data: " + a.line + "\n"));
                EXPECT_EQ(TempDir::Read(w.root.File(kept)), a.bytes(w));
                EXPECT_FALSE(fs::exists(w.root.File("escaped.vxvi")));
                EXPECT_EQ(FilesBelow(w.root.File("elsewhere")), std::vector<std::string>{});
                EXPECT_FALSE(fs::exists(w.root.File("library/F/S/large/new.vxvi")));
            },
        };
        if (a.setAside)
            t.renamed = {{"library/F/S/_data", kept}};
        CheckBadInputTry(t);
    }
}

TEST(BadDataTries, DrawingsBeyondTheLimitsAreRefusedOnEveryRoadWithTheReason)
{
    const off_t tooLarge = off_t(64) << 20;
    const std::string inflatesTooFar = fixtures::MakeVxvi("<svg>" + std::string(33 << 20, ' ') + "</svg>");
    const struct {
        const char* what;
        std::function<void(TempDir&)> make;
        std::string icon, overlay;
        std::string file; // the file the line names, below the test folder
        std::string reason;
    } drawings[] = {
        {"a custom icon of 64 MB",
         [&](TempDir& d) { WriteLargeDrawing(d.File("custom/F/S/large/big.svg"), tooLarge); }, "big.svg", "",
         "custom/F/S/large/big.svg", "too large"},
        {"a custom icon of 64 MB under a cut overlay",
         [&](TempDir& d) { WriteLargeDrawing(d.File("custom/F/S/large/big.svg"), tooLarge); }, "big.svg",
         "cut.vxvi", "custom/F/S/large/big.svg", "too large"},
        {"a custom icon of a million and one points",
         [](TempDir& d) { d.Write("custom/F/S/large/dense.svg", ManyPoints(1000001)); }, "dense.svg", "",
         "custom/F/S/large/dense.svg", "too many path points"},
        {"an overlay inflating beyond 32 MB",
         [&](TempDir& d) { d.Write("library/F/Overlays/large/huge.4.vxvi", inflatesTooFar); }, "good.vxvi",
         "huge.vxvi", "library/F/Overlays/large/huge.4.vxvi", "too large"},
        {"a mask inflating beyond 32 MB",
         [&](TempDir& d) {
             d.Write("library/F/Overlays/large/masked.4.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
             d.Write("library/F/Overlays/large/masked.4.mask.vxvi", inflatesTooFar);
         },
         "good.vxvi", "masked.vxvi", "library/F/Overlays/large/masked.4.mask.vxvi", "too large"},
    };
    // Every road a command-line run reads drawings on.
    const std::vector<std::vector<std::string>> roads = {
        {"-svg"}, {"-xaml"}, {"-pdf"}, {"-font"}, {"-png", "-s32p"}, {"-ico", "-s16p", "-s48p"}, {"-bmp", "-s2x"},
    };
    for (const auto& d : drawings) {
        for (const std::vector<std::string>& road : roads) {
            const std::string what = std::string(d.what) + ", " + road.front();
            CheckBadInputTry({
                what.c_str(),
                [&d, &road](BadInputWorld& w) {
                    UseStandInConverter(w);
                    // An overlay whose mask makes the cut run.
                    w.root.Write("config/Emblemist.ini",
                                 "[Folders]\nStockIconsRootPathname=" + w.root.File("library") +
                                     "\nCustomIconsRootPathname=" + w.root.File("custom") +
                                     "\n[Options]\nApplyOverlaysWithoutMasks=1\n");
                    w.root.Write("library/F/Overlays/large/cut.4.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
                    w.root.Write("library/F/Overlays/large/cut.4.mask.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
                    d.make(w.root);
                    std::vector<std::string> arguments = {
                        "-g",
                        w.Collection(BadInputWorld::Item("First", "good.vxvi") +
                                     BadInputWorld::Item("Bad", d.icon, d.overlay)),
                        "-d", "{root}/out", "-hp"};
                    arguments.insert(arguments.end(), road.begin(), road.end());
                    return arguments;
                },
                1,
                "Error: \"Bad\" {root}/" + d.file + ": " + d.reason,
                {},
                OnlyTheGoodItemWritten,
            });
        }
    }
}

// A custom icon that is no SVG drawing at all, an empty file or a PNG named
// ".svg", is named as such in every format's line, the raster formats (which
// measure the drawing first) included.
TEST(BadDataTries, AFileThatIsNoSvgDrawingIsNamedSoInEveryFormat)
{
    wxImage picture(8, 8);
    wxMemoryOutputStream stream;
    ASSERT_TRUE(picture.SaveFile(stream, wxBITMAP_TYPE_PNG));
    std::string png(stream.GetLength(), '\0');
    stream.CopyTo(&png[0], png.size());
    const struct {
        const char* what;
        std::string bytes;
    } files[] = {{"an empty file", ""}, {"a PNG", png}};
    const std::vector<std::vector<std::string>> formats = {
        {"-svg"},
        {"-xaml"},
        {"-ps"},
        {"-eps"},
        {"-pdf"},
        {"-font"},
        {"-png", "-s32p"},
        {"-bmp", "-s2x"},
        {"-bmp24", "-s16p"},
        {"-jpg", "-s1x"},
        {"-ico", "-s16p", "-s48p"},
        {"-icns", "-s1x"},
    };
    for (const auto& f : files) {
        for (const std::vector<std::string>& format : formats) {
            const std::string what = std::string(f.what) + ", " + format.front();
            CheckBadInputTry({
                what.c_str(),
                [&f, &format](BadInputWorld& w) {
                    UseStandInConverter(w);
                    w.root.Write("custom/F/S/large/bad.svg", f.bytes);
                    std::vector<std::string> arguments = {
                        "-g",
                        w.Collection(BadInputWorld::Item("First", "good.vxvi") + BadInputWorld::Item("Bad", "bad.svg")),
                        "-d", "{root}/out", "-hp"};
                    arguments.insert(arguments.end(), format.begin(), format.end());
                    return arguments;
                },
                1,
                "Error: \"Bad\" {root}/custom/F/S/large/bad.svg: not an SVG drawing",
                {},
                OnlyTheGoodItemWritten,
            });
        }
    }
}

TEST(BadDataTries, EveryNameTheFileSystemTakesIsWritten)
{
    const struct {
        std::vector<std::string> formats;
        std::string suffix; // what the file name adds to the item's name
    } roads[] = {
        {{"-svg"}, ".svg"},
        {{"-xaml"}, ".xaml"},
        {{"-pdf"}, ".pdf"},
        {{"-png", "-s32p"}, "@32px.png"},
        {{"-ico", "-s16p"}, ".ico"},
    };
    for (const auto& road : roads) {
        for (const size_t length : {size_t(242), size_t(250), size_t(255), size_t(256)}) {
            const std::string what = road.formats.front() + " " + std::to_string(length);
            const std::string name(length - road.suffix.size(), 'n');
            const std::string file = name + road.suffix;
            const bool taken = length <= 255;
            CheckBadInputTry({
                what.c_str(),
                [&road, name](BadInputWorld& w) {
                    UseStandInConverter(w);
                    std::vector<std::string> arguments = {
                        "-g", w.Collection(BadInputWorld::Item(name, "good.vxvi")), "-d", "{root}/out", "-hp"};
                    arguments.insert(arguments.end(), road.formats.begin(), road.formats.end());
                    return arguments;
                },
                taken ? 0 : 1,
                taken ? "" : "Error: \"" + name + "\" {root}/out/" + file + ": name too long",
                {},
                // Only the file, and no work file beside it.
                [taken, file](const BadInputWorld& w, const ProgramRunResult&) {
                    EXPECT_EQ(FilesBelow(w.Out()), taken ? std::vector<std::string>{file} : std::vector<std::string>{});
                },
            });
        }
    }
}

// A stand-in converter that records its process and then waits, so that the
// run can be stopped while the converter works.
void WriteWaitingConverter(const TempDir& root)
{
    const std::string path = root.Write(
        "bin/inkscape", "#!/bin/sh\necho $$ >> '" + root.File("run/converters") + "'\nexec sleep 300\n");
    ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
}

std::vector<pid_t> RecordedProcesses(const std::string& path)
{
    std::vector<pid_t> pids;
    std::istringstream in(TempDir::Read(path));
    for (long pid; in >> pid;)
        pids.push_back(pid_t(pid));
    return pids;
}

bool IsRunning(pid_t pid)
{
    return ::kill(pid, 0) == 0;
}

std::vector<std::string> WorkFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const std::string& file : FilesBelow(folder))
        if (file.find(".emblemist-") != std::string::npos || file.find(".vxtmp") != std::string::npos)
            files.push_back(file);
    return files;
}

// A run signalled while the converter works: SIGTERM and SIGINT stop the
// converter and remove the work files before the run ends by the signal; a
// run killed outright cannot, and the next run into the folder sweeps them.
TEST(BadDataTries, ARunStoppedWhileTheConverterWorksLeavesNoWorkFiles)
{
    const struct {
        const char* what;
        int signal;
        bool cleansUp; // before the process ends; else the next run does
    } cases[] = {
        {"SIGTERM", SIGTERM, true},
        {"SIGINT", SIGINT, true},
        {"kill -9", SIGKILL, false},
    };
    for (const std::string format : {"-pdf", "-eps"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(format + ", " + c.what);
            BadInputWorld w;
            if (w.program.empty())
                GTEST_SKIP() << "the program is not built";
            UseStandInConverter(w);
            w.environment["EMBLEMIST_JOBS"] = "2";
            std::string items;
            for (int i = 0; i < 40; ++i)
                items += BadInputWorld::Item("Icon" + std::to_string(i), "good.vxvi");
            const std::string collection = w.Collection(items);
            const std::string out = w.Out();
            WriteWaitingConverter(w.root);
            const std::vector<std::string> before = w.UserFiles();

            bool signalled = false;
            size_t workFilesWhenStopped = 0;
            const ProgramRunResult stopped = RunProgramWatched(
                {w.program, {"-g", collection, "-d", out, format, "-hp"}, w.environment}, [&](int pid) {
                    if (signalled || RecordedProcesses(w.root.File("run/converters")).empty())
                        return;
                    workFilesWhenStopped = WorkFiles(out).size();
                    ::kill(pid, c.signal);
                    signalled = true;
                });
            ASSERT_TRUE(signalled);
            ASSERT_TRUE(stopped.finished);
            // The converters a killed run leaves are this test's to end.
            std::vector<pid_t> left;
            for (const pid_t pid : RecordedProcesses(w.root.File("run/converters")))
                if (IsRunning(pid))
                    left.push_back(pid);
            for (const pid_t pid : left)
                ::kill(pid, SIGKILL);

            EXPECT_EQ(stopped.exitStatus, 128 + c.signal) << stopped.standardError;
            EXPECT_GE(workFilesWhenStopped, 40u);
            if (c.cleansUp) {
                EXPECT_EQ(stopped.standardError, "");
                EXPECT_TRUE(left.empty()) << "the converter was stopped with the run";
                EXPECT_EQ(WorkFiles(out), std::vector<std::string>{});
            } else {
                EXPECT_GE(WorkFiles(out).size(), 40u) << "a killed run cannot clean up";
            }
            EXPECT_EQ(w.UserFiles(), before);

            // The next run into the folder sweeps what a killed run left. Its
            // converter lies in a folder of its own: a converter the killed
            // run was starting as it died still finds the waiting one, which
            // writes nothing into the folder being swept.
            TempDir nextBin;
            ASSERT_FALSE(WriteStandInConverter(nextBin, "no drawing holds this").empty());
            const char* path = std::getenv("PATH");
            w.environment["PATH"] = nextBin.File("bin") + ":" + (path ? path : "/usr/bin:/bin");
            const ProgramRunResult next = w.Run({"-g", collection, "-d", out, format, "-hp"});
            for (const pid_t pid : RecordedProcesses(w.root.File("run/converters")))
                if (IsRunning(pid))
                    ::kill(pid, SIGKILL);
            ASSERT_TRUE(next.finished);
            EXPECT_EQ(next.exitStatus, 0) << next.standardError;
            EXPECT_EQ(WorkFiles(out), std::vector<std::string>{});
            EXPECT_EQ(FilesBelow(out).size(), 40u);
        }
    }
}

} // namespace
