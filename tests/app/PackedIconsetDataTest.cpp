#include <filesystem>
#include <iterator>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/FilePaths.h"
#include "app/PackedIconsetData.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

using fixtures::DataEntry;
using fixtures::MakeDataArchive;

namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Names of the entries directly and indirectly inside a folder, for checks
// that nothing else appeared.
int CountEntries(const std::string& folder)
{
    return static_cast<int>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                          std::filesystem::recursive_directory_iterator()));
}

std::string U32(uint32_t v)
{
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}

} // namespace

TEST(PackedIconsetData, UnpacksEntriesLowerCasedWithBackslashesAsFolders)
{
    TempDir tmp;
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
    EXPECT_EQ(CountEntries(tmp.File("set")), 1);
}

TEST(PackedIconsetData, CreatedFilesFollowTheUmask)
{
    TempDir tmp;
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({{"a.vxvi", "a"}}));
    const mode_t old = ::umask(022);
    EXPECT_TRUE(vxUnpack(archive));
    ::umask(old);
    struct stat st;
    ASSERT_EQ(::stat(tmp.File("set/a.vxvi").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(PackedIconsetData, DamagedArchivesStopWithoutWritingTheBrokenEntry)
{
    const std::string full = MakeDataArchive({{"a.vxvi", "aaaa"}, {"sub/b.vxvi", "bbbb"}});
    const std::string complete_a = "VXPK" + std::string(1, 6) + "a.vxvi" + U32(4) + "aaaa";
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> written;
        std::vector<std::string> absent;
    } cases[] = {
        {"no terminating zero", full.substr(0, full.size() - 1), {"a.vxvi", "sub/b.vxvi"}, {}},
        {"cut inside the second entry's data", full.substr(0, full.size() - 3), {"a.vxvi"}, {"sub/b.vxvi"}},
        {"cut inside a name", complete_a + std::string(1, 10) + "sub", {"a.vxvi"}, {}},
        {"cut inside a data length", complete_a + std::string(1, 1) + "c" + "\x01\x00", {"a.vxvi"}, {"c"}},
        {"zero data length", complete_a + std::string(1, 5) + "z/z.x" + U32(0) + std::string(1, '\0'),
         {"a.vxvi"}, {"z/z.x"}},
        {"data length beyond the file", complete_a + std::string(1, 1) + "h" + U32(0xFFFFFFF0u) + "xx",
         {"a.vxvi"}, {"h"}},
        {"wrong magic", "VXPQ" + full.substr(4), {}, {"a.vxvi"}},
        {"magic only, cut", "VXPK", {}, {}},
        {"shorter than the magic", "VX", {}, {}},
        {"empty file", "", {}, {}},
    };
    for (const auto& c : cases) {
        TempDir tmp;
        const std::string archive = tmp.Write("set/_data", c.bytes);
        bool writeFailed = true;
        EXPECT_FALSE(vxUnpack(archive, &writeFailed)) << c.what;
        EXPECT_FALSE(writeFailed) << c.what;
        for (const std::string& name : c.written)
            EXPECT_TRUE(Exists(tmp.File("set/" + name))) << c.what << ": " << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(Exists(tmp.File("set/" + name))) << c.what << ": " << name;
        // No temporary files are left behind.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.Path()))
            EXPECT_EQ(entry.path().string().find(".vxtmp"), std::string::npos) << c.what;
    }
}

TEST(PackedIconsetData, ZeroLengthEntryStillCreatesItsFolder)
{
    TempDir tmp;
    const std::string archive =
        tmp.Write("set/_data", "VXPK" + std::string(1, 7) + "new/z.x" + U32(0) + std::string(1, '\0'));
    EXPECT_FALSE(vxUnpack(archive));
    EXPECT_TRUE(VxFolderExists(tmp.File("set/new")));
    EXPECT_FALSE(Exists(tmp.File("set/new/z.x")));
}

TEST(PackedIconsetData, NamesThatCouldEscapeTheFolderAreRefused)
{
    const char* names[] = {
        "../x.vxvi", "..\\x.vxvi", "a/../../x.vxvi", "/x.vxvi", "\\x.vxvi", "a//x.vxvi",
        "a/./x.vxvi", "a/", "..", ".",
    };
    for (const std::string name : names) {
        TempDir tmp;
        tmp.Write("set/inner/keep", "k");
        const std::string archive = tmp.Write(
            "set/inner/_data", MakeDataArchive({{"ok.vxvi", "ok"}, {name, "evil"}, {"after.vxvi", "a"}}));
        const int before = CountEntries(tmp.Path());
        bool writeFailed = true;
        EXPECT_FALSE(vxUnpack(archive, &writeFailed)) << name;
        EXPECT_FALSE(writeFailed) << name;
        EXPECT_EQ(TempDir::Read(tmp.File("set/inner/ok.vxvi")), "ok") << name;
        EXPECT_FALSE(Exists(tmp.File("set/inner/after.vxvi"))) << name;
        EXPECT_EQ(CountEntries(tmp.Path()), before + 1) << name << ": only ok.vxvi was added";
    }
}

TEST(PackedIconsetData, EmbeddedNulByteIsRefused)
{
    TempDir tmp;
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({{std::string("a\0b", 3), "x"}}));
    EXPECT_FALSE(vxUnpack(archive));
    EXPECT_EQ(CountEntries(tmp.File("set")), 1);
}

TEST(PackedIconsetData, SymbolicLinkInTheLastComponentIsReplacedNotFollowed)
{
    TempDir tmp;
    tmp.Write("outside/target.txt", "precious");
    tmp.Write("set/placeholder", "");
    ASSERT_EQ(::symlink(tmp.File("outside/target.txt").c_str(), tmp.File("set/a.vxvi").c_str()), 0);
    const std::string archive = tmp.Write("set/_data", MakeDataArchive({{"a.vxvi", "new"}}));

    EXPECT_TRUE(vxUnpack(archive));
    EXPECT_EQ(TempDir::Read(tmp.File("outside/target.txt")), "precious");
    struct stat st;
    ASSERT_EQ(::lstat(tmp.File("set/a.vxvi").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TempDir::Read(tmp.File("set/a.vxvi")), "new");
}

TEST(PackedIconsetData, MissingArchiveGivesFalse)
{
    TempDir tmp;
    EXPECT_FALSE(vxUnpack(tmp.File("set/_data")));
    EXPECT_FALSE(vxUnpack(""));
    EXPECT_FALSE(vxUnpack(tmp.Path()));
}

TEST(PackedIconsetData, PendingDataIsDeletedAfterSuccessAndAfterDamage)
{
    TempDir tmp;
    tmp.Write("good/_data", MakeDataArchive({{"a.vxvi", "a"}}));
    EXPECT_TRUE(VxUnpackPendingData(tmp.File("good")));
    EXPECT_FALSE(Exists(tmp.File("good/_data")));
    EXPECT_EQ(TempDir::Read(tmp.File("good/a.vxvi")), "a");

    tmp.Write("bad/_data", "VXPK" + std::string(1, 3) + "../");
    EXPECT_FALSE(VxUnpackPendingData(tmp.File("bad")));
    EXPECT_FALSE(Exists(tmp.File("bad/_data")));

    EXPECT_FALSE(VxUnpackPendingData(tmp.File("none")));
}

// A full disk, simulated by a file-size limit (which binds the superuser too).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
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
    tmp.Write("set/_data", MakeDataArchive({{"small.vxvi", "s"}, {"large/a.vxvi", std::string(8192, 'a')}}));
    {
        FileSizeLimit limit(4096);
        bool writeFailed = false;
        EXPECT_FALSE(vxUnpack(tmp.File("set/_data"), &writeFailed));
        EXPECT_TRUE(writeFailed);
        EXPECT_FALSE(VxUnpackPendingData(tmp.File("set")));
    }
    EXPECT_TRUE(Exists(tmp.File("set/_data")));
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/a.vxvi")), "previous") << "no partial file replaces it";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tmp.Path()))
        EXPECT_EQ(entry.path().string().find(".vxtmp"), std::string::npos);

    EXPECT_TRUE(VxUnpackPendingData(tmp.File("set")));
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/a.vxvi")), std::string(8192, 'a'));
    EXPECT_FALSE(Exists(tmp.File("set/_data")));
}
