// Command-line runs over a library whose packed data is damaged or has a
// link planted below it, over drawings beyond the limits of size and points,
// with names as long as the file system allows, and runs stopped while the
// vector converter works. Each case checks the exit status, the line on
// standard error and the files on disk: nothing written outside the
// destination, nothing of the user's deleted, no work files left behind.
// The bad inputs are made at run time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/LibraryFixtures.h"
#include "support/ProgramRun.h"
#include "support/StandInConverter.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const char* const kDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/></svg>";
const char* const kCustomDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">"
    "<rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#3C78D8\"/></svg>";

// The folders of the private user the runs write to besides the destination.
const char* const kUserFolders[] = {"config/", "data/", "cache/", "home/", "run/"};

// Files below the folder, as paths relative to it, sorted; links are listed,
// never followed.
std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory() || entry.is_symlink())
            files.push_back(fs::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

// The user's files: everything but the destination and the user's folders.
std::vector<std::string> UsersFiles(const std::string& root, const std::string& destination)
{
    std::vector<std::string> files = FilesBelow(root);
    files.erase(std::remove_if(files.begin(), files.end(),
                               [&](const std::string& f) {
                                   if (f.rfind(destination + "/", 0) == 0)
                                       return true;
                                   for (const char* folder : kUserFolders)
                                       if (f.rfind(folder, 0) == 0)
                                           return true;
                                   return false;
                               }),
                files.end());
    return files;
}

std::vector<std::string> Lines(const std::string& text)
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

// A library of one family and set with its overlay, the user's custom icons,
// and a stand-in vector converter on PATH; each run as a new user whose
// configuration points at them.
class BadDataRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_environment.erase("DISPLAY");
        m_environment.erase("WAYLAND_DISPLAY");
        const char* path = std::getenv("PATH");
        m_environment["PATH"] = m_root.File("bin") + ":" + (path ? path : "/usr/bin:/bin");
        m_environment["EMBLEMIST_JOBS"] = "2";
        ASSERT_FALSE(WriteStandInConverter(m_root, "no drawing holds this").empty());
        m_root.Write("config/Emblemist.ini",
                     "[Folders]\nStockIconsRootPathname=" + m_root.File("library") +
                         "\nCustomIconsRootPathname=" + m_root.File("custom") + "\n");
        m_root.Write("library/F/S/large/good.vxvi", fixtures::MakeVxvi(kDrawing));
        m_root.Write("library/F/Overlays/large/add.4.vxvi", fixtures::MakeVxvi(kDrawing));
        fs::create_directories(m_root.File("custom/F/S/large"));
    }

    static std::string Item(const std::string& name, const std::string& icon,
                            const std::string& overlay = "")
    {
        return "<Icon><Name>" + name + "</Name><StockIconName>" + icon +
               "</StockIconName><StockIconFamily>F</StockIconFamily><StockIconSet>S</StockIconSet>"
               "<StockOverlayName>" + overlay +
               "</StockOverlayName><StockOverlayPos>4</StockOverlayPos></Icon>";
    }

    std::string Collection(const std::string& items)
    {
        return m_root.Write("c.vxicp", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<VendrumIconCollection><Name>c</Name>" +
                                           items + "</VendrumIconCollection>\n");
    }

    ProgramRunResult Run(std::vector<std::string> arguments)
    {
        arguments.push_back("-hp");
        return RunProgram(m_program, arguments, m_environment);
    }

    TempDir m_root;
    std::string m_program;
    std::map<std::string, std::string> m_environment;
};

TEST_F(BadDataRun, ADamagedOrBlockedArchiveIsKeptUnpackedNowhereAndNamed)
{
    const std::string icon = fixtures::MakeVxvi(kDrawing);
    const std::string whole = fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"small/new.vxvi", icon}});
    const std::string escaped = m_root.File("escaped.vxvi");
    const std::string keptDamaged = "; nothing was unpacked, the file was kept as \"_data.damaged\"";
    const struct {
        const char* what;
        std::string bytes;
        std::function<void(TempDir&)> plant;
        std::string line; // after "Error: <archive>: "
        std::string keptAs;
    } cases[] = {
        {"bad magic", "VXPQ" + whole.substr(4), nullptr,
         "damaged (not a packed icon-set data file)" + keptDamaged, "_data.damaged"},
        {"truncated", whole.substr(0, whole.size() - 1), nullptr, "damaged (cut off)" + keptDamaged,
         "_data.damaged"},
        {"an absolute name", fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {escaped, "x"}}), nullptr,
         "damaged (an entry's name leads outside its folder)" + keptDamaged, "_data.damaged"},
        {"a name climbing out",
         fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"..\\..\\..\\escaped.vxvi", "x"}}), nullptr,
         "damaged (an entry's name leads outside its folder)" + keptDamaged, "_data.damaged"},
        {"a NUL in a name",
         fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {std::string("large/a\0b.vxvi", 14), "x"}}),
         nullptr, "damaged (an entry's name holds a NUL byte)" + keptDamaged, "_data.damaged"},
        {"a length past the end", whole.substr(0, whole.size() - 10), nullptr,
         "damaged (an entry runs past the end of the file)" + keptDamaged, "_data.damaged"},
        {"a link planted where the archive writes",
         fixtures::MakeDataArchive({{"large/new.vxvi", icon}, {"extra/new.vxvi", icon}}),
         [](TempDir& d) {
             fs::create_directories(d.File("elsewhere"));
             ASSERT_EQ(::symlink(d.File("elsewhere").c_str(), d.File("library/F/S/extra").c_str()), 0);
         },
         "cannot be unpacked (extra is a symbolic link); the file was kept to be unpacked again", "_data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_root.File("out"));
        fs::remove_all(m_root.File("elsewhere"));
        fs::remove(m_root.File("library/F/S/extra"));
        for (const char* name : {"_data", "_data.damaged"})
            fs::remove(m_root.File(std::string("library/F/S/") + name));
        if (c.plant)
            c.plant(m_root);
        const std::string archive = m_root.Write("library/F/S/_data", c.bytes);
        const std::string collection = Collection(Item("First", "good.vxvi"));
        std::vector<std::string> expected = UsersFiles(m_root.Path(), "out");
        expected.erase(std::find(expected.begin(), expected.end(), "library/F/S/_data"));
        expected.push_back("library/F/S/" + c.keptAs);
        std::sort(expected.begin(), expected.end());

        const ProgramRunResult run = Run({"-g", collection, "-d", m_root.File("out"), "-svg"});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 1) << run.standardError;
        EXPECT_EQ(Lines(run.standardError), std::vector<std::string>{"Error: " + archive + ": " + c.line});
        // The item is written from what the set holds; the archive is kept
        // whole, and nothing of it is anywhere.
        EXPECT_TRUE(fs::is_regular_file(m_root.File("out/First.svg")));
        EXPECT_EQ(TempDir::Read(m_root.File("library/F/S/" + c.keptAs)), c.bytes);
        EXPECT_EQ(UsersFiles(m_root.Path(), "out"), expected);
        EXPECT_FALSE(fs::exists(escaped));
    }
}

TEST_F(BadDataRun, DrawingsBeyondTheLimitsAreRefusedOnEveryRoadWithTheReason)
{
    m_root.Write("config/Emblemist.ini",
                 "[Folders]\nStockIconsRootPathname=" + m_root.File("library") +
                     "\nCustomIconsRootPathname=" + m_root.File("custom") +
                     "\n[Options]\nApplyOverlaysWithoutMasks=1\n");
    // An overlay whose mask makes the cut run.
    m_root.Write("library/F/Overlays/large/cut.4.vxvi", fixtures::MakeVxvi(kDrawing));
    m_root.Write("library/F/Overlays/large/cut.4.mask.vxvi", fixtures::MakeVxvi(kDrawing));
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
             d.Write("library/F/Overlays/large/masked.4.vxvi", fixtures::MakeVxvi(kDrawing));
             d.Write("library/F/Overlays/large/masked.4.mask.vxvi", inflatesTooFar);
         },
         "good.vxvi", "masked.vxvi", "library/F/Overlays/large/masked.4.mask.vxvi", "too large"},
    };
    // Every road a command-line run reads drawings on.
    const std::vector<std::vector<std::string>> roads = {
        {"-svg"}, {"-xaml"}, {"-pdf"}, {"-font"}, {"-png", "-s32p"}, {"-ico", "-s16p", "-s48p"},
        {"-bmp", "-s2x"},
    };
    for (const auto& d : drawings) {
        d.make(m_root);
        for (const std::vector<std::string>& road : roads) {
            SCOPED_TRACE(std::string(d.what) + ", " + road.front());
            const std::string out = m_root.File("out");
            fs::remove_all(out);
            std::vector<std::string> arguments = {
                "-g", Collection(Item("First", "good.vxvi") + Item("Bad", d.icon, d.overlay)), "-d", out};
            const std::vector<std::string> before = UsersFiles(m_root.Path(), "out");
            arguments.insert(arguments.end(), road.begin(), road.end());

            const ProgramRunResult run = Run(arguments);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitStatus, 1) << run.standardError;
            const std::vector<std::string> lines = Lines(run.standardError);
            ASSERT_EQ(lines.size(), 2u) << run.standardError;
            EXPECT_EQ(lines[0], "Error: \"Bad\" " + m_root.File(d.file) + ": " + d.reason);
            EXPECT_EQ(lines[1], "Error: 1 item or file was not generated.");
            const std::vector<std::string> written = FilesBelow(out);
            EXPECT_FALSE(written.empty());
            for (const std::string& file : written) {
                EXPECT_EQ(file.find("Bad"), std::string::npos) << file;
                EXPECT_EQ(file.find(".vxtmp"), std::string::npos) << file;
            }
            EXPECT_EQ(UsersFiles(m_root.Path(), "out"), before);
        }
    }
}

TEST_F(BadDataRun, EveryNameTheFileSystemTakesIsWritten)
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
            SCOPED_TRACE(road.formats.front() + " " + std::to_string(length));
            const std::string out = m_root.File("out");
            fs::remove_all(out);
            const std::string name(length - road.suffix.size(), 'n');
            std::vector<std::string> arguments = {"-g", Collection(Item(name, "good.vxvi")), "-d", out};
            arguments.insert(arguments.end(), road.formats.begin(), road.formats.end());

            const ProgramRunResult run = Run(arguments);
            ASSERT_TRUE(run.finished);
            if (length <= 255) {
                EXPECT_EQ(run.exitStatus, 0) << run.standardError;
                EXPECT_EQ(run.standardError, "");
                EXPECT_EQ(FilesBelow(out), std::vector<std::string>{name + road.suffix});
            } else {
                EXPECT_EQ(run.exitStatus, 1) << run.standardError;
                EXPECT_EQ(Lines(run.standardError).front(),
                          "Error: \"" + name + "\" " + out + "/" + name + road.suffix + ": name too long");
                EXPECT_EQ(FilesBelow(out), std::vector<std::string>{});
            }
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

TEST_F(BadDataRun, ARunStoppedWhileTheConverterWorksLeavesNoWorkFiles)
{
    std::string items;
    for (int i = 0; i < 40; ++i)
        items += Item("Icon" + std::to_string(i), "good.vxvi");
    const std::string collection = Collection(items);
    const std::string out = m_root.File("out");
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
            fs::remove_all(out);
            fs::remove(m_root.File("run/converters"));
            WriteWaitingConverter(m_root);
            const std::vector<std::string> before = UsersFiles(m_root.Path(), "out");

            bool signalled = false;
            size_t workFilesWhenStopped = 0;
            const ProgramRunResult stopped = RunProgramWatched(
                {m_program, {"-g", collection, "-d", out, format, "-hp"}, m_environment}, [&](int pid) {
                    if (signalled || RecordedProcesses(m_root.File("run/converters")).empty())
                        return;
                    workFilesWhenStopped = WorkFiles(out).size();
                    ::kill(pid, c.signal);
                    signalled = true;
                });
            ASSERT_TRUE(signalled);
            ASSERT_TRUE(stopped.finished);
            // The converters a killed run leaves are this test's to end.
            const std::vector<pid_t> converters = RecordedProcesses(m_root.File("run/converters"));
            std::vector<pid_t> left;
            for (const pid_t pid : converters)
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
            EXPECT_EQ(UsersFiles(m_root.Path(), "out"), before);

            // The next run into the folder sweeps what a killed run left.
            ASSERT_FALSE(WriteStandInConverter(m_root, "no drawing holds this").empty());
            const ProgramRunResult next = Run({"-g", collection, "-d", out, format});
            ASSERT_TRUE(next.finished);
            EXPECT_EQ(next.exitStatus, 0) << next.standardError;
            EXPECT_EQ(WorkFiles(out), std::vector<std::string>{});
            EXPECT_EQ(FilesBelow(out).size(), 40u);
        }
    }
}

} // namespace
