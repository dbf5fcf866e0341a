/*
 * Checks how a packed _data archive is unpacked into the folder it lies in. Most tests build an
 * archive with MakeDataArchive in a temporary folder, unpack it, then compare files and entry
 * counts with what was there before. VxUnpackArchive gives an outcome with a detail text, vxUnpack
 * reduces that to a bool and a write-failed flag, and VxUnpackPendingData also deletes, renames or
 * keeps the archive and adds a message to a list shared by the whole process. The rule behind the
 * refusal tests is that names and obstacles are checked for the whole archive before the first
 * entry is written.
 */
#include <filesystem>
#include <functional>
#include <iterator>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/FilePaths.h"
#include "app/LibraryProblems.h"
#include "app/PackedIconsetData.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

using fixtures::DataEntry;
using fixtures::MakeDataArchive;

namespace {

// Uses lstat, so a symbolic link counts as existing even when its target is missing.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Names of the entries directly and indirectly inside a folder, for checks
// that nothing else appeared.
int CountEntries(const std::string& folder)
{
    // Folders count as well as files, and a link to a folder counts as one entry without being
    // entered. A temporary folder holding only set/_data therefore gives 2.
    return static_cast<int>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                          std::filesystem::recursive_directory_iterator()));
}

// Gives the four bytes of a data length, lowest first: U32(4) is 04 00 00 00.
std::string U32(uint32_t v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

} // namespace

TEST(PackedIconsetData, UnpacksEntriesLowerCasedWithBackslashesAsFolders)
{
    TempDir tmp;
    // Has the lower-cased form of the first entry's name, so unpacking must replace this file and
    // not put a second one, spelled with capitals, beside it.
    tmp.Write("set/large/icon one.vxvi", "old");
    const std::string archive = tmp.Write(
        "set/_data", MakeDataArchive({{"large\\Icon One.vxvi", "new"}, {"Small/B.vxvi", "bb"}, {"_iconset", "info"}}));

    EXPECT_TRUE(vxUnpack(archive));
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/icon one.vxvi")), "new");
    EXPECT_EQ(TempDir::Read(tmp.File("set/small/b.vxvi")), "bb");
    EXPECT_EQ(TempDir::Read(tmp.File("set/_iconset")), "info");
    EXPECT_TRUE(Exists(archive)) << "the archive is the caller's to delete";
}

TEST(PackedIconsetData, EmptyArchiveUnpacksNothing)
{
    TempDir tmp;
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({}));
    EXPECT_TRUE(vxUnpack(archive));
    // The one entry is _data itself.
    EXPECT_EQ(CountEntries(tmp.File("set")), 1);
}

TEST(PackedIconsetData, CreatedFilesFollowTheUmask)
{
    TempDir tmp;
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({{"a.vxvi", "a"}}));
    // The mask belongs to the whole process, so it is put back right after the call. With 022, a
    // file created with 0666 ends up as 0644, the mode expected below.
    const mode_t old = ::umask(022);
    EXPECT_TRUE(vxUnpack(archive));
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(tmp.File("set/a.vxvi").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(PackedIconsetData, DamagedArchivesWriteNothingAndSayWhy)
{
    // Ends with the zero byte that closes the archive. Dropping one byte loses only that mark;
    // dropping three also takes two of the four bytes of "bbbb".
    const std::string full = MakeDataArchive({{"a.vxvi", "aaaa"}, {"sub/b.vxvi", "bbbb"}});
    // One whole entry spelled out by hand: the magic, a byte with the name's length (6 for
    // a.vxvi), the name, the data length in four bytes, the data. Cases append a broken second
    // entry to it, so an unpacker that wrote entries as it read them would leave a.vxvi behind.
    const std::string complete_a = "VXPK" + std::string(1, 6) + "a.vxvi" + U32(4) + "aaaa";
    const std::string escapes = "an entry's name leads outside its folder";
    const struct {
        const char* what;
        std::string bytes;
        std::string detail;
    } cases[] = {
        {"no terminating zero", full.substr(0, full.size() - 1), "cut off"},
        {"cut inside the second entry's data", full.substr(0, full.size() - 3),
         "an entry runs past the end of the file"},
        {"cut inside a name", complete_a + std::string(1, 10) + "sub", "cut off"},
        {"cut inside a data length", complete_a + std::string(1, 1) + "c" + "\x01\x00", "cut off"},
        {"zero data length", complete_a + std::string(1, 5) + "z/z.x" + U32(0) + std::string(1, '\0'),
         "an entry is empty"},
        {"data length beyond the file", complete_a + std::string(1, 1) + "h" + U32(0xFFFFFFF0u) + "xx",
         "an entry runs past the end of the file"},
        {"wrong magic", "VXPQ" + full.substr(4), "not a packed icon-set data file"},
        {"magic only, cut", "VXPK", "cut off"},
        {"shorter than the magic", "VX", "not a packed icon-set data file"},
        {"empty file", "", "not a packed icon-set data file"},
        {"NUL in a name", MakeDataArchive({{"a.vxvi", "a"}, {std::string("b\0c", 3), "x"}}),
         "an entry's name holds a NUL byte"},
        {"name not UTF-8", MakeDataArchive({{"a.vxvi", "a"}, {"b\xff.vxvi", "x"}}),
         "an entry's name is not UTF-8 text"},
        {"absolute name", MakeDataArchive({{"a.vxvi", "a"}, {"/tmp/x.vxvi", "x"}}), escapes},
        {"name climbing out", MakeDataArchive({{"a.vxvi", "a"}, {"large/../../x.vxvi", "x"}}), escapes},
        {"a file that is also a folder", MakeDataArchive({{"a", "a"}, {"A/b.vxvi", "x"}}),
         "an entry's name is also another entry's folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        // From here the temporary folder holds two entries, the folder set and _data, and it must
        // still hold just those two after both calls.
        const std::string archive = tmp.Write("set/_data", c.bytes);
        const vxUnpackResult result = VxUnpackArchive(archive);
        EXPECT_EQ(result.outcome, vxUnpackOutcome::Damaged);
        EXPECT_EQ(result.detail, c.detail);
        // Starts as true to show that vxUnpack clears it: a damaged archive is a failure, but not
        // a failed write, and VxUnpackPendingData treats the two differently.
        bool writeFailed = true;
        EXPECT_FALSE(vxUnpack(archive, &writeFailed));
        EXPECT_FALSE(writeFailed);
        // Not a file or folder was made, and the archive is as it was.
        EXPECT_EQ(CountEntries(tmp.Path()), 2);
        EXPECT_EQ(TempDir::Read(archive), c.bytes);
    }
}

TEST(PackedIconsetData, NamesThatCouldEscapeTheFolderAreRefused)
{
    // Backslashes separate folders just as slashes do, so both spellings are tried. Empty and
    // single-dot components and a trailing slash are refused as well, though they would not lead
    // outside.
    const char* names[] = {
        "../x.vxvi", "..\\x.vxvi", "a/../../x.vxvi", "/x.vxvi", "\\x.vxvi", "a//x.vxvi",
        "a/./x.vxvi", "a/", "..", ".",
    };
    for (const std::string name : names) {
        TempDir tmp;
        // The archive lies one folder further down than in the other tests, so a file written for
        // ../x.vxvi or a/../../x.vxvi would land at set/x.vxvi, where the count below still sees
        // it.
        tmp.Write("set/inner/keep", "k");
        // The bad name stands between two good ones: ok.vxvi, read before it, must not be written
        // either.
        const std::string archive = tmp.Write(
            "set/inner/_data", MakeDataArchive({{"ok.vxvi", "ok"}, {name, "evil"}, {"after.vxvi", "a"}}));
        const int before = CountEntries(tmp.Path());
        bool writeFailed = true;
        EXPECT_FALSE(vxUnpack(archive, &writeFailed)) << name;
        EXPECT_FALSE(writeFailed) << name;
        EXPECT_EQ(CountEntries(tmp.Path()), before) << name << ": nothing was added";
    }
}

TEST(PackedIconsetData, SymbolicLinkInTheLastComponentIsReplacedNotFollowed)
{
    TempDir tmp;
    tmp.Write("outside/target.txt", "precious");
    // Written first because symlink needs the folder set to exist.
    tmp.Write("set/placeholder", "");
    ASSERT_EQ(::symlink(tmp.File("outside/target.txt").c_str(), tmp.File("set/a.vxvi").c_str()), 0);
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({{"a.vxvi", "new"}}));

    EXPECT_TRUE(vxUnpack(archive));
    EXPECT_EQ(TempDir::Read(tmp.File("outside/target.txt")), "precious");
    struct stat st;
    // With stat in place of lstat, a link left in place would be followed and its target reported
    // as a regular file.
    ASSERT_EQ(::lstat(tmp.File("set/a.vxvi").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TempDir::Read(tmp.File("set/a.vxvi")), "new");
}

// A link planted below the set's folder where an entry needs a folder: the
// archive is refused before anything is written, and nothing appears where
// the link points.
TEST(PackedIconsetData, LinksAndFilesInTheWayOfAnEntryStopItBeforeAnythingIsWritten)
{
    const struct {
        const char* what;
        // Returns nothing because a failing ASSERT returns from the function it stands in. Here
        // that ends only the lambda, and the test goes on with the failure recorded.
        std::function<void(TempDir&)> plant;
        std::string detail;
    } cases[] = {
        {"a link to a folder outside",
         [](TempDir& d) {
             ASSERT_EQ(::symlink(d.File("outside").c_str(), d.File("set/large").c_str()), 0);
         },
         "large is a symbolic link"},
        {"a link one level deeper",
         [](TempDir& d) {
             ::mkdir(d.File("set/large").c_str(), 0755);
             ASSERT_EQ(::symlink(d.File("outside").c_str(), d.File("set/large/deep").c_str()), 0);
         },
         "large/deep is a symbolic link"},
        {"a relative link climbing out",
         [](TempDir& d) { ASSERT_EQ(::symlink("../outside", d.File("set/large").c_str()), 0); },
         "large is a symbolic link"},
        {"a file where a folder goes", [](TempDir& d) { d.Write("set/large", "file"); },
         "large is not a folder"},
        {"a folder where a file goes",
         [](TempDir& d) { ::mkdir(d.File("set/first.vxvi").c_str(), 0755); }, "first.vxvi is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        tmp.Write("outside/keep", "k");
        // Creates the folder set, which the plant step needs for its links and folders.
        tmp.Write("set/_iconset", "info");
        c.plant(tmp);
        // In all but the last case first.vxvi could be written without trouble, so the unchanged
        // count shows that the obstacle to the second entry was found before the first was
        // written.
        const std::string archive = tmp.Write(
            "set/_data", MakeDataArchive({{"first.vxvi", "1"}, {"large/deep/a.vxvi", "new"}}));
        const int before = CountEntries(tmp.Path());

        const vxUnpackResult result = VxUnpackArchive(archive);
        // NotWritten and not Damaged: the archive itself is sound and can be unpacked once the
        // obstacle is gone. The detail names the obstacle by its path inside the set's folder.
        EXPECT_EQ(result.outcome, vxUnpackOutcome::NotWritten);
        EXPECT_EQ(result.detail, c.detail);
        EXPECT_EQ(CountEntries(tmp.Path()), before);
        EXPECT_EQ(CountEntries(tmp.File("outside")), 1);
    }
}

TEST(PackedIconsetData, MissingArchiveGivesFalse)
{
    TempDir tmp;
    EXPECT_FALSE(vxUnpack(tmp.File("set/_data")));
    EXPECT_FALSE(vxUnpack(""));
    // A folder given in place of an archive fails like a missing file.
    EXPECT_FALSE(vxUnpack(tmp.Path()));
}

TEST(PackedIconsetData, PendingDataIsDeletedAfterSuccessAndKeptAsideWhenDamaged)
{
    TempDir tmp;
    // Taking the problems also empties the list, so messages left by earlier tests are not counted
    // here.
    VxTakeLibraryProblems();
    tmp.Write("good/_data", MakeDataArchive({{"a.vxvi", "a"}}));
    EXPECT_TRUE(VxUnpackPendingData(wxString::FromUTF8(tmp.File("good"))));
    EXPECT_FALSE(Exists(tmp.File("good/_data")));
    EXPECT_EQ(TempDir::Read(tmp.File("good/a.vxvi")), "a");
    EXPECT_TRUE(VxTakeLibraryProblems().empty());

    // A damaged archive is kept under a name no listing unpacks, never over
    // an earlier one, and said once.
    const std::string first = MakeDataArchive({{"a.vxvi", "a"}, {"../x.vxvi", "x"}});
    const std::string second = "VXPQ";
    tmp.Write("bad/_data", first);
    EXPECT_FALSE(VxUnpackPendingData(wxString::FromUTF8(tmp.File("bad"))));
    EXPECT_FALSE(Exists(tmp.File("bad/_data")));
    EXPECT_EQ(TempDir::Read(tmp.File("bad/_data.damaged")), first);
    // A new damaged archive arrives while the first is still kept, so _data.damaged is taken and
    // the second must go to _data.damaged.2.
    tmp.Write("bad/_data", second);
    EXPECT_FALSE(VxUnpackPendingData(wxString::FromUTF8(tmp.File("bad"))));
    EXPECT_EQ(TempDir::Read(tmp.File("bad/_data.damaged")), first);
    EXPECT_EQ(TempDir::Read(tmp.File("bad/_data.damaged.2")), second);
    // Only the two kept archives are there: a.vxvi, the good entry of the first one, was not
    // written.
    EXPECT_EQ(CountEntries(tmp.File("bad")), 2);
    const wxArrayString problems = VxTakeLibraryProblems();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], wxString::FromUTF8(tmp.File("bad/_data")) +
                               ": damaged (an entry's name leads outside its folder); nothing was "
                               "unpacked, the file was kept as \"_data.damaged\"");
    EXPECT_EQ(problems[1], wxString::FromUTF8(tmp.File("bad/_data")) +
                               ": damaged (not a packed icon-set data file); nothing was unpacked, the "
                               "file was kept as \"_data.damaged.2\"");

    // A folder without pending data also gives false, but that is no problem to report, so the
    // list stays empty.
    EXPECT_FALSE(VxUnpackPendingData(wxString::FromUTF8(tmp.File("none"))));
    EXPECT_TRUE(VxTakeLibraryProblems().empty());
}

TEST(PackedIconsetData, PendingDataBlockedByALinkStaysAndIsSaidOnce)
{
    TempDir tmp;
    VxTakeLibraryProblems();
    tmp.Write("outside/keep", "k");
    ::mkdir(tmp.File("set").c_str(), 0755);
    ASSERT_EQ(::symlink(tmp.File("outside").c_str(), tmp.File("set/large").c_str()), 0);
    const std::string bytes = MakeDataArchive({{"large/a.vxvi", "a"}});
    tmp.Write("set/_data", bytes);
    // The link is still there each time, so every call fails alike and leaves _data in place.
    // Three failures must still add up to a single message.
    for (int listing = 0; listing < 3; ++listing)
        EXPECT_FALSE(VxUnpackPendingData(wxString::FromUTF8(tmp.File("set"))));
    EXPECT_EQ(TempDir::Read(tmp.File("set/_data")), bytes);
    EXPECT_FALSE(Exists(tmp.File("outside/a.vxvi")));
    const wxArrayString problems = VxTakeLibraryProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], wxString::FromUTF8(tmp.File("set/_data")) +
                               ": cannot be unpacked (large is a symbolic link); the file was kept to be "
                               "unpacked again");
}

// A full disk, simulated by a file-size limit (which binds the superuser too).
class FileSizeLimit {
public:
    // Lowers the largest size this process may give a file for as long as the object lives. Both
    // the limit and the signal handler apply to the whole process, so keep the scope small and
    // write larger test files before it begins.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the code under test can handle.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_old;
        // Only the soft limit changes. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before giving back the handler, so the default action is not in force while
    // the limit still is.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

TEST(PackedIconsetData, PendingDataIsKeptWhenAWriteFails)
{
    TempDir tmp;
    tmp.Write("set/large/a.vxvi", "previous");
    // The first entry's one byte fits under the limit of 4096 and the second's 8192 do not, so the
    // failure comes in the middle of the archive. The archive is itself larger than the limit and
    // has to be written before it applies.
    tmp.Write("set/_data", MakeDataArchive({{"small.vxvi", "s"}, {"large/a.vxvi", std::string(8192, 'a')}}));
    {
        FileSizeLimit limit(4096);
        // Starts as false, the opposite of the damaged cases: here the call has to set it.
        bool writeFailed = false;
        EXPECT_FALSE(vxUnpack(tmp.File("set/_data"), &writeFailed));
        EXPECT_TRUE(writeFailed);
        EXPECT_FALSE(VxUnpackPendingData(tmp.File("set")));
    }
    EXPECT_TRUE(Exists(tmp.File("set/_data")));
    const wxArrayString problems = VxTakeLibraryProblems();
    ASSERT_EQ(problems.size(), 1u);
    // Only the beginning and the end are compared; between them stands the reason for the failed
    // write, which the test leaves open.
    EXPECT_TRUE(problems[0].StartsWith(wxString::FromUTF8(tmp.File("set/_data")) +
                                       ": cannot be unpacked (large/a.vxvi: "))
        << problems[0];
    EXPECT_TRUE(problems[0].EndsWith("); the file was kept to be unpacked again")) << problems[0];
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/a.vxvi")), "previous") << "no partial file replaces it";
    // Looks through the whole tree, since a temporary may lie beside any target and not just in
    // the set's top folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.Path()))
        EXPECT_EQ(entry.path().string().find(".vxtmp"), std::string::npos);

    // With the limit gone the same archive unpacks in full, which is why it must survive a failed
    // write. Success then deletes it.
    EXPECT_TRUE(VxUnpackPendingData(tmp.File("set")));
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/a.vxvi")), std::string(8192, 'a'));
    EXPECT_FALSE(Exists(tmp.File("set/_data")));
}
