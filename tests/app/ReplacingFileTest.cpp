/*
 * Checks that vxReplacingFile puts a file under its target name only when it is complete. Control
 * runs through Open, one or more Writes and Commit; Discard, destruction or a failure on the way
 * leaves the target as it was. The fixture's parameter sets a process-wide switch for unnamed
 * files, so each test runs with and without them and compares the folder's entries before and
 * after. VxWriteBytesFile does the same work in one call, VxLastWriteErrorReason keeps the reason
 * of a failure, and VxRemoveLeftoverTemporaries clears what a killed writer left behind.
 */
#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"
#include "support/FileTrees.h"
#include "support/TempDir.h"

namespace {

// Temporaries are known by the text .vxtmp anywhere in their name, so no test target may contain
// it.
bool HasTemporary(const std::set<std::string>& names)
{
    for (const std::string& name : names)
        if (name.find(".vxtmp") != std::string::npos)
            return true;
    return false;
}

// The two roads a file takes: unnamed until complete, or under a temporary
// name renamed over the target (file systems without unnamed files, and any
// target whose name is taken). Every test runs both.
class ReplacingFileRoads : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { VxAllowUnnamedFiles(Unnamed()); }
    // Unnamed files are allowed again whatever the parameter was, so tests outside this fixture
    // are not affected by its last run.
    void TearDown() override { VxAllowUnnamedFiles(true); }
    bool Unnamed() const { return GetParam(); }
};

// Replaces the plain index in the test's name. Test names take only letters, digits and
// underscores, hence no space in the second one.
std::string RoadName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Unnamed" : "TemporaryName";
}

TEST_P(ReplacingFileRoads, WritesCompleteFilesWhetherTheNameWasFreeOrTaken)
{
    // What has the target's name when the file is opened, and what takes it
    // between opening and committing.
    enum class Holder { Nothing, File, DanglingLink, LinkToAFileOutside };
    const struct {
        const char* name;
        Holder atOpen;
        Holder meanwhile;
    } cases[] = {
        {"free", Holder::Nothing, Holder::Nothing},
        {"taken meanwhile by a file", Holder::Nothing, Holder::File},
        {"taken meanwhile by a link", Holder::Nothing, Holder::LinkToAFileOutside},
        {"a file", Holder::File, Holder::Nothing},
        {"a dangling link", Holder::DanglingLink, Holder::Nothing},
        {"a link to a file outside", Holder::LinkToAFileOutside, Holder::Nothing},
    };
    // The mask can only be read by setting another, so it is set and put straight back. The
    // expected mode is worked out from it: a mask of 022 gives 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // A folder of its own, so that what the links point at does not appear in the listing of
        // the target's folder.
        TempDir outside;
        const std::string target = dir.File("out/a.svg");
        const std::string elsewhere = outside.File("elsewhere.svg");
        dir.Write("out/.keep", "");
        // Runs once before Open and once between Open and Commit. For a dangling link the file
        // elsewhere is not made, so a write that followed the link would create it and be noticed
        // at the end.
        const auto give = [&](Holder holder) {
            if (holder == Holder::File)
                dir.Write("out/a.svg", "someone else's");
            if (holder == Holder::DanglingLink) {
                ASSERT_EQ(::symlink(elsewhere.c_str(), target.c_str()), 0);
            }
            if (holder == Holder::LinkToAFileOutside) {
                outside.Write("elsewhere.svg", "outside");
                ASSERT_EQ(::symlink(elsewhere.c_str(), target.c_str()), 0);
            }
        };
        give(c.atOpen);
        vxReplacingFile file(wxString::FromUTF8(target));
        ASSERT_TRUE(file.Open());
        // Until committed, the name holds what it held; only the road with a
        // temporary name shows a new entry meanwhile.
        EXPECT_EQ(PathExists(target), c.atOpen != Holder::Nothing);
        // Holds in every case: without a temporary name, nothing shows at this point even when the
        // target's name is already taken.
        EXPECT_EQ(HasTemporary(EntriesOf(dir.File("out"))), !Unnamed());
        give(c.meanwhile);
        // Two pieces, to show that writes follow on from each other: 4 and 5 bytes make "new
        // bytes".
        ASSERT_TRUE(file.Write("new ", 4));
        ASSERT_TRUE(file.Write("bytes", 5));
        ASSERT_TRUE(file.Commit());

        EXPECT_FALSE(IsSymlink(target));
        EXPECT_EQ(TempDir::Read(target), "new bytes");
        struct stat st;
        ASSERT_EQ(::stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
        // A count of two would mean that the finished file still had a second name somewhere.
        EXPECT_EQ(st.st_nlink, 1u);
        EXPECT_EQ(EntriesOf(dir.File("out")), (std::set<std::string>{".keep", "a.svg"}));
        // Nothing was written through a link.
        const bool linkedOutside = c.atOpen == Holder::LinkToAFileOutside || c.meanwhile == Holder::LinkToAFileOutside;
        EXPECT_EQ(TempDir::Read(elsewhere), linkedOutside ? "outside" : "");
        // Read gives an empty string for a missing file too, so this check is what shows that
        // nothing was created there.
        EXPECT_EQ(PathExists(elsewhere), linkedOutside);
    }
}

TEST_P(ReplacingFileRoads, DiscardedOrFailedFilesLeaveTheFolderAsItWas)
{
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        TempDir dir;
        const std::string target = dir.File("out/a.svg");
        dir.Write("out/.keep", "");
        if (existed)
            dir.Write("out/a.svg", "old");
        // The listing is the measure for both ways of giving up below: destruction without a
        // commit, and Discard.
        const std::set<std::string> before = EntriesOf(dir.File("out"));
        {
            vxReplacingFile file(wxString::FromUTF8(target));
            ASSERT_TRUE(file.Open());
            ASSERT_TRUE(file.Write("partial", 7));
            // Destroyed without a commit, as when the run is stopped.
        }
        EXPECT_EQ(EntriesOf(dir.File("out")), before);
        vxReplacingFile file(wxString::FromUTF8(target));
        ASSERT_TRUE(file.Open());
        file.Discard();
        // After Discard there is nothing left to put in place, so Commit has to fail and must not
        // create an empty file.
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(EntriesOf(dir.File("out")), before);
        if (existed) {
            EXPECT_EQ(TempDir::Read(target), "old");
        }
    }
}

TEST_P(ReplacingFileRoads, FailuresSayWhyAndLeaveNoTemporary)
{
    // Each case opens the target, then does what breaks the write.
    enum class Break { Nothing, FolderTakesTheName };
    const struct {
        const char* name;
        const char* target; // inside the test's folder
        // Whether Open succeeds. Where it does not, nothing more is done with the file and the
        // reason comes from Open; otherwise it comes from Commit.
        bool opens;
        Break meanwhile;
        // A missing folder and a file standing in the folder's place give the same words. The
        // target "out/" has no file name after the slash and is reported as a folder.
        const char* reason;
    } cases[] = {
        {"missing folder", "missing/a.svg", false, Break::Nothing, "folder not found"},
        {"a file where the folder should be", "out/.keep/a.svg", false, Break::Nothing, "folder not found"},
        {"no name", "out/", false, Break::Nothing, "a folder has that name"},
        {"a folder takes the name", "out/a.svg", true, Break::FolderTakesTheName, "a folder has that name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.Write("out/.keep", "");
        const std::string target = dir.File(c.target);
        vxReplacingFile file(wxString::FromUTF8(target));
        ASSERT_EQ(file.Open(), c.opens) << VxLastWriteErrorReason();
        if (c.opens) {
            if (c.meanwhile == Break::FolderTakesTheName) {
                ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
            }
            // The write still succeeds, as it does not touch the target's name; the folder in the
            // way matters only at Commit.
            ASSERT_TRUE(file.Write("new", 3));
            EXPECT_FALSE(file.Commit());
        }
        EXPECT_EQ(VxLastWriteErrorReason(), c.reason);
        std::set<std::string> expected{".keep"};
        if (c.meanwhile == Break::FolderTakesTheName) {
            expected.insert("a.svg");
            // The folder that took the name must stay, and stay empty: the new file may neither
            // replace it nor slip inside.
            EXPECT_TRUE(EntriesOf(target).empty());
        }
        EXPECT_EQ(EntriesOf(dir.File("out")), expected);
    }
}

TEST_P(ReplacingFileRoads, NamesTooLongAreRefusedWithTheirReason)
{
    const struct {
        const char* name;
        std::string relative;
        // Whether a file can be there beforehand. With a name one character over NAME_MAX it
        // cannot, so that case runs only with a free name.
        bool canExist;
    } cases[] = {
        {"name longer than an entry", std::string(NAME_MAX + 1, 'n'), false},
        // Short names in a path the system cannot take whole.
        {"path longer than the system takes", [] {
             std::string path;
             // Each "./" adds two characters without leaving the folder. With a PATH_MAX of 4096
             // the loop ends at 4098, yet the path still means a.svg in the test's folder.
             while (path.size() <= PATH_MAX)
                 path += "./";
             return path + "a.svg";
         }(), true},
    };
    for (const auto& c : cases) {
        for (const bool existed : {false, true}) {
            if (existed && !c.canExist)
                continue;
            SCOPED_TRACE(std::string(c.name) + (existed ? ", existing" : ""));
            TempDir dir;
            const std::string target = dir.File(c.relative);
            // The old file is made by its short name, a.svg, because the long path could not be
            // opened here either.
            if (existed)
                dir.Write(c.relative.substr(c.relative.rfind('/') + 1), "old");
            const std::set<std::string> before = EntriesOf(dir.Path());
            EXPECT_FALSE(VxWriteBytesFile(wxString::FromUTF8(target), "new", 3));
            EXPECT_EQ(VxLastWriteErrorReason(), "name too long");
            EXPECT_EQ(EntriesOf(dir.Path()), before);
            if (existed) {
                EXPECT_EQ(TempDir::Read(dir.File(c.relative.substr(c.relative.rfind('/') + 1))), "old");
            }
        }
    }
}

// The temporary's name never grows with the target's: a name of any length
// the file system takes is written, whether it is free or taken.
TEST_P(ReplacingFileRoads, EveryNameTheFileSystemTakesIsWritten)
{
    // The longer lengths would catch a temporary name built from the target's: 250 characters plus
    // .vxtmp make 256, one more than a NAME_MAX of 255.
    for (const size_t length : {size_t(1), size_t(200), size_t(242), size_t(250), size_t(NAME_MAX)}) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (existed ? ", existing" : ""));
            TempDir dir;
            const std::string name(length, 'n');
            if (existed)
                dir.Write(name, "old");
            EXPECT_TRUE(VxWriteBytesFile(wxString::FromUTF8(dir.File(name)), "new", 3))
                << VxLastWriteErrorReason();
            EXPECT_EQ(TempDir::Read(dir.File(name)), "new");
            EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{name});
        }
    }
}

// A full disk: a small memory file system, where this process may mount one.
TEST_P(ReplacingFileRoads, AFullDiskIsReportedAndFreesWhatWasWritten)
{
    TempDir dir;
    const std::string folder = dir.File("small");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // Mounting needs rights that an ordinary user lacks, so the test is skipped without them. The
    // size of 64k sets the numbers used below.
    if (::mount("emblemist-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "a memory file system cannot be mounted here: " << std::strerror(errno);
    // Declared after dir and so destroyed before it: the mount is gone by the time dir is.
    // MNT_DETACH lets the unmount succeed even while something in it is still open.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{folder};

    const std::string chunk(16 * 1024, 'x');
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        const std::string target = folder + "/a.svg";
        if (existed) {
            ASSERT_TRUE(VxWriteBytesFile(wxString::FromUTF8(target), "old", 3));
        }
        const std::set<std::string> before = EntriesOf(folder);
        vxReplacingFile file(wxString::FromUTF8(target));
        ASSERT_TRUE(file.Open());
        bool full = false;
        // Four chunks of 16 KiB would fill the 64 KiB, so the fifth fails at the latest. The bound
        // of 16 ends the loop if no write ever fails.
        for (int i = 0; i < 16 && !full; ++i)
            full = !file.Write(chunk.data(), chunk.size());
        ASSERT_TRUE(full);
        EXPECT_EQ(VxLastWriteErrorReason(), "disk full");
        // One failed write spoils the whole file: Commit refuses it and the first reason stays
        // readable.
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(VxLastWriteErrorReason(), "disk full");
        EXPECT_EQ(EntriesOf(folder), before);
        if (existed) {
            EXPECT_EQ(TempDir::Read(target), "old");
        }
        // The failed file's space is free again: a file of half the disk fits.
        const std::string half(32 * 1024, 'y');
        ASSERT_TRUE(VxWriteBytesFile(wxString::FromUTF8(folder + "/half.svg"), half.data(), half.size()))
            << VxLastWriteErrorReason();
        // Removed, as is the target after it, so that the next round starts with an empty disk.
        ASSERT_EQ(::unlink((folder + "/half.svg").c_str()), 0);
        ::unlink(target.c_str());
    }
}

// A run killed while writing: the unnamed file vanishes with the process; a
// temporary name is left for the next run into the folder to remove.
TEST_P(ReplacingFileRoads, AWriterKilledMidFileLeavesNothingUnderTheTargetsName)
{
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        TempDir dir;
        const std::string target = dir.File("out/a.svg");
        dir.Write("out/.keep", "");
        if (existed)
            dir.Write("out/a.svg", "old");
        const std::set<std::string> before = EntriesOf(dir.File("out"));

        // The child sends a byte once its partial data is written. Without this signal the kill
        // could come before the file was even opened.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            vxReplacingFile file(wxString::FromUTF8(target));
            // Leaves by _exit, which skips destructors and the test framework's own shutdown, both
            // of which belong to the parent. The pipe closes with the child and tells the parent
            // that it failed.
            if (!file.Open() || !file.Write("partial", 7) || ::write(ready[1], "w", 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        // Gives 0 and not 1 if the child ended early. That works only because the parent has
        // closed its own copy of the writing end; otherwise the read would wait for ever.
        const bool wrote = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, since its open file, and with it the unnamed data,
        // is released only then.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Checked after the child has been killed and collected, so a failure here leaves no
        // process behind.
        ASSERT_TRUE(wrote);

        EXPECT_EQ(PathExists(target), existed);
        if (existed) {
            EXPECT_EQ(TempDir::Read(target), "old");
        }
        const std::set<std::string> after = EntriesOf(dir.File("out"));
        const bool named = !Unnamed();
        EXPECT_EQ(HasTemporary(after), named);
        // The result is the number of files removed: 1 for the temporary name, 0 where the unnamed
        // file vanished with its process.
        EXPECT_EQ(VxRemoveLeftoverTemporaries(wxString::FromUTF8(dir.File("out"))), named ? 1 : 0);
        EXPECT_EQ(EntriesOf(dir.File("out")), before);
    }
}

// Bool gives false and true, so the road with the temporary name runs as well as the unnamed one.
INSTANTIATE_TEST_SUITE_P(BothRoads, ReplacingFileRoads, ::testing::Bool(), RoadName);

} // namespace
