/*
 * Builds small archives in memory, writes them to a temporary folder and checks what
 * ExtractZipFiles returns, what is on the disk afterwards and what was logged. The rules held here
 * are that names and links can't lead a write out of the destination, that a failing entry leaves
 * no file and that folders stay usable by their owner. The entry helpers carry Unix modes, file
 * type bits included, because links and folder rights are told by them. The log target and the
 * umask belong to the whole process, so tests that change them put them back.
 */
#include <filesystem>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "app/ZipExtraction.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

using fixtures::MakeZip;
using fixtures::ZipEntry;

namespace {

// Uses lstat, so a symbolic link counts as existing even when its target does not, and a stray
// link can't pass for nothing.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Counts files and folders at every depth below the folder, without the folder itself. The
// default-constructed iterator is the end of the walk, and links to folders are counted but not
// entered.
int CountEntries(const std::string& folder)
{
    return static_cast<int>(std::distance(std::filesystem::recursive_directory_iterator(folder),
                                          std::filesystem::recursive_directory_iterator()));
}

// Collects the error messages logged during one test.
class LogCapture : public wxLog {
public:
    // Installs itself as the active target and keeps the one before, which the destructor puts
    // back, so a capture lasts as long as its scope.
    LogCapture() : m_old(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(m_old); }
    std::string Text() const { return m_text; }

protected:
    // The level is ignored, so whatever text reaches the target is collected, one message to a
    // line.
    void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override
    {
        m_text += msg.utf8_string() + "\n";
    }

private:
    wxLog* m_old;
    std::string m_text;
};

// The mode is octal and has the file type in its upper bits: 0100000 is a regular file, 0644 its
// rights. A test passes 0120777 instead to make a link.
ZipEntry File(const std::string& name, const std::string& content, uint32_t mode = 0100644)
{
    ZipEntry e;
    e.name = name;
    e.content = content;
    e.unixMode = mode;
    return e;
}

// 040000 are the type bits of a folder. The callers end the name with a slash.
ZipEntry Folder(const std::string& name, uint32_t mode = 040755)
{
    ZipEntry e;
    e.name = name;
    e.unixMode = mode;
    e.directory = true;
    return e;
}

} // namespace

TEST(ZipExtraction, ExtractsFilesAndFoldersInOrder)
{
    TempDir tmp;
    // One entry is marked for compression and the others are not, so both ways of storing are read
    // from one archive.
    ZipEntry deflated = File("set/large/b.vxvi", std::string(5000, 'b'));
    deflated.deflate = true;
    const std::string zip = tmp.Write("in.zip", MakeZip({Folder("set/"), File("set/_iconset", "info"),
                                                         Folder("set/large/"), deflated,
                                                         File("top.txt", "top")}));
    // A file that is already there must be replaced by the entry of the same name.
    tmp.Write("out/top.txt", "old");
    EXPECT_TRUE(ExtractZipFiles(zip, tmp.File("out")));
    EXPECT_EQ(TempDir::Read(tmp.File("out/set/_iconset")), "info");
    EXPECT_EQ(TempDir::Read(tmp.File("out/set/large/b.vxvi")), std::string(5000, 'b'));
    EXPECT_EQ(TempDir::Read(tmp.File("out/top.txt")), "top");
}

TEST(ZipExtraction, MissingParentFoldersAreCreated)
{
    TempDir tmp;
    const std::string zip = tmp.Write("in.zip", MakeZip({File("a/b/c.txt", "c"), File("d.txt", "d")}));
    // Neither "new" nor "new/out" exists, and the archive has no entries for "a" or "a/b".
    EXPECT_TRUE(ExtractZipFiles(zip, tmp.File("new/out")));
    EXPECT_EQ(TempDir::Read(tmp.File("new/out/a/b/c.txt")), "c");
    EXPECT_EQ(TempDir::Read(tmp.File("new/out/d.txt")), "d");
}

TEST(ZipExtraction, NamesLeadingOutsideAreRefused)
{
    const char* names[] = {"../evil.txt", "a/../../evil.txt", "sub/../../evil.txt", "..", "a/..", "../"};
    for (const char* name : names) {
        TempDir tmp;
        const std::string zip =
            tmp.Write("in.zip", MakeZip({File("ok.txt", "ok"), File(name, "evil"), File("after.txt", "a")}));
        // The destination lies two levels down, so a name that climbs out of it, such as
        // "../evil.txt", would end up at deep/evil.txt, still inside the folder that is counted.
        const std::string out = tmp.File("deep/out");
        ASSERT_EQ(::mkdir(tmp.File("deep").c_str(), 0777), 0);
        ASSERT_EQ(::mkdir(out.c_str(), 0777), 0);
        // Counted after the archive and both folders are in place, so a difference can only come
        // from the extraction.
        const int before = CountEntries(tmp.Path());
        // The archive is refused whole: not even the entries before the bad
        // one are written.
        EXPECT_FALSE(ExtractZipFiles(zip, out)) << name;
        EXPECT_FALSE(Exists(out + "/ok.txt")) << name;
        EXPECT_FALSE(Exists(out + "/after.txt")) << name;
        EXPECT_EQ(CountEntries(tmp.Path()), before) << name << ": nothing was added";
    }
}

TEST(ZipExtraction, AbsoluteNamesStayInsideTheDestination)
{
    TempDir tmp;
    const std::string outside = tmp.File("abs-target.txt");
    const std::string zip = tmp.Write("in.zip", MakeZip({File(outside, "evil")}));
    // The result is left unchecked on purpose: refusing the entry and placing it below the
    // destination would both do, as long as nothing appears at the absolute path.
    ExtractZipFiles(zip, tmp.File("out"));
    EXPECT_FALSE(Exists(outside));
}

TEST(ZipExtraction, SymbolicLinksInTheDestinationAreNotFollowed)
{
    TempDir tmp;
    tmp.Write("outside/precious.txt", "p");
    ASSERT_EQ(::mkdir(tmp.File("out").c_str(), 0777), 0);
    ASSERT_EQ(::symlink(tmp.File("outside").c_str(), tmp.File("out/sub").c_str()), 0);
    ASSERT_EQ(::symlink(tmp.File("outside/precious.txt").c_str(), tmp.File("out/file").c_str()), 0);

    // The last component is replaced, not written through.
    const std::string zip1 = tmp.Write("one.zip", MakeZip({File("file", "new")}));
    EXPECT_TRUE(ExtractZipFiles(zip1, tmp.File("out")));
    // The target keeps its content while out/file reads "new", so the link itself was replaced by
    // a file.
    EXPECT_EQ(TempDir::Read(tmp.File("outside/precious.txt")), "p");
    EXPECT_EQ(TempDir::Read(tmp.File("out/file")), "new");

    // A folder on the way that is a link refuses the entry.
    const std::string zip2 = tmp.Write("two.zip", MakeZip({File("sub/precious.txt", "evil"), File("sub/x", "x")}));
    // The first entry would overwrite an existing file through out/sub and the second would create
    // a new one there.
    EXPECT_FALSE(ExtractZipFiles(zip2, tmp.File("out")));
    EXPECT_EQ(TempDir::Read(tmp.File("outside/precious.txt")), "p");
    EXPECT_FALSE(Exists(tmp.File("outside/x")));
}

TEST(ZipExtraction, LinkEntriesBecomePlainFiles)
{
    TempDir tmp;
    const std::string zip = tmp.Write("in.zip", MakeZip({File("link", "/etc/passwd", 0120777)}));
    EXPECT_TRUE(ExtractZipFiles(zip, tmp.File("out")));
    struct stat st;
    // This has to be lstat: stat would follow a link to /etc/passwd, find a regular file there and
    // let the next check pass.
    ASSERT_EQ(::lstat(tmp.File("out/link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(TempDir::Read(tmp.File("out/link")), "/etc/passwd");
}

TEST(ZipExtraction, FolderModesKeepTheOwnersAccess)
{
    TempDir tmp;
    const std::string zip = tmp.Write(
        "in.zip", MakeZip({Folder("locked/", 040500), File("locked/a.txt", "a"), Folder("odd/", 047777),
                           Folder("plain/", 040750)}));
    // A fixed umask makes the expected modes independent of the environment. No assertion that
    // ends the test may stand between here and the call that restores it.
    const mode_t old = ::umask(022);
    EXPECT_TRUE(ExtractZipFiles(zip, tmp.File("out")));
    ::umask(old);
    EXPECT_EQ(TempDir::Read(tmp.File("out/locked/a.txt")), "a");
    struct stat st;
    ASSERT_EQ(::stat(tmp.File("out/locked").c_str(), &st), 0);
    // The entry asks for 0500, under which a.txt could not be written into the folder. Adding the
    // owner's full access gives 0700.
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(tmp.File("out/odd").c_str(), &st), 0);
    // Without the upper bits 07777 becomes 0777, and the umask of 022 makes that 0755. The 0750
    // below has no bit the umask takes away and stays as it is.
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "no set-id or sticky bits";
    ASSERT_EQ(::stat(tmp.File("out/plain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
}

TEST(ZipExtraction, MissingOrDamagedArchivesFail)
{
    TempDir tmp;
    LogCapture log;
    EXPECT_FALSE(ExtractZipFiles(tmp.File("missing.zip"), tmp.File("out")));
    EXPECT_NE(log.Text().find("Can not open file '" + tmp.File("missing.zip") + "'."), std::string::npos)
        << log.Text();
    // An archive that can't be opened must not even leave an empty destination folder.
    EXPECT_FALSE(Exists(tmp.File("out")));

    // The entry is not marked for compression, so its 3000 bytes go in as they are and a cut at
    // byte 1000 falls inside them.
    const std::string good = MakeZip({File("a.txt", std::string(3000, 'a'))});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a zip", "this is not a zip archive at all"},
        {"cut inside the data", good.substr(0, 1000)},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        const std::string zip = tmp.Write("bad.zip", c.bytes);
        EXPECT_FALSE(ExtractZipFiles(zip, tmp.File("out"))) << c.what;
        EXPECT_FALSE(Exists(tmp.File("out/a.txt"))) << c.what;
    }
}

TEST(ZipExtraction, CorruptEntryDataLeavesNoFile)
{
    TempDir tmp;
    std::string bytes = MakeZip({File("a.txt", "hello zip")});
    // Flip a data byte: the stored checksum no longer matches.
    bytes[30 + 5] ^= 0x20;
    const std::string zip = tmp.Write("in.zip", bytes);
    LogCapture log;
    EXPECT_FALSE(ExtractZipFiles(zip, tmp.File("out")));
    EXPECT_FALSE(Exists(tmp.File("out/a.txt")));
    EXPECT_NE(log.Text().find("Can not read zip entry 'a.txt'."), std::string::npos) << log.Text();
}

TEST(ZipExtraction, UncreatableFileIsReported)
{
    TempDir tmp;
    // A regular file stands where the entry needs a folder, so a.txt can't be created below it.
    tmp.Write("out/blocker", "file in the way");
    const std::string zip = tmp.Write("in.zip", MakeZip({File("blocker/a.txt", "a")}));
    LogCapture log;
    EXPECT_FALSE(ExtractZipFiles(zip, tmp.File("out")));
    EXPECT_NE(log.Text().find("Can not create file '" + tmp.File("out/blocker/a.txt") + "'."),
              std::string::npos)
        << log.Text();
}

TEST(ZipExtraction, NonAsciiNamesAreReadAsUtf8)
{
    TempDir tmp;
    // The folder name has a character of two bytes and the file name one of three, so the
    // conversion is tested in both parts of the path.
    const std::string zip = tmp.Write("in.zip", MakeZip({File("caf\xc3\xa9/\xe6\x97\xa5.txt", "u")}));
    EXPECT_TRUE(ExtractZipFiles(zip, tmp.File("out")));
    EXPECT_EQ(TempDir::Read(tmp.File("out/caf\xc3\xa9/\xe6\x97\xa5.txt")), "u");
}
