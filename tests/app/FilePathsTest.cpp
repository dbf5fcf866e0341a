/*
 * Exercises the path, folder and file helpers, largely on real trees in temporary folders. The
 * text helpers are driven by tables of inputs and results; the others get files and symbolic links
 * set up first, then one call, then a look at what is on disk. Links are a recurring concern:
 * removal, clean-up and replacing copies may act on a link or leave it, but what it points to must
 * stay as it was, so several tests keep a file outside the tree and read it back at the end.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>

#include "app/FilePaths.h"
#include "support/FileTrees.h"
#include "support/TempDir.h"

namespace {

} // namespace

TEST(FilePaths, GetDirIsTheTextBeforeTheLastSlash)
{
    // "/" and "/x" give the same empty result as a bare file name, so a caller can't tell the root
    // folder from no folder. A backslash is no separator.
    const struct {
        const char* path;
        const char* dir;
    } cases[] = {
        {"", ""},           {"b.svg", ""},        {"/", ""},
        {"a/b/", "a/b"},    {"/Users/a/b.svg", "/Users/a"},
        {"/x", ""},         {"a\\b", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxGetDir(c.path), c.dir) << c.path;
}

TEST(FilePaths, SplitPathNameKeepsTheFolderArgumentWithoutASlash)
{
    // Without a slash only the name is written. A caller that reuses its variables, as this test
    // does, keeps the folder of an earlier call.
    wxString folder = "keep", name = "old";
    VxSplitPathName("x.svg", folder, name);
    EXPECT_EQ(folder, "keep");
    EXPECT_EQ(name, "x.svg");

    VxSplitPathName("/lib/set/", folder, name);
    EXPECT_EQ(folder, "/lib/set");
    EXPECT_EQ(name, "");

    // Here a slash exists with nothing before it, so the folder is overwritten with empty text and
    // not kept.
    VxSplitPathName("/icon.svg", folder, name);
    EXPECT_EQ(folder, "");
    EXPECT_EQ(name, "icon.svg");
}

TEST(FilePaths, SplitLabelLinkUsesTheLastBar)
{
    wxString label = "keep", link;
    VxSplitLabelLink("Home page|target", label, link);
    EXPECT_EQ(label, "Home page");
    EXPECT_EQ(link, "target");

    VxSplitLabelLink("a|b|c", label, link);
    EXPECT_EQ(label, "a|b");
    EXPECT_EQ(link, "c");

    // With no bar the whole text is the link and the label is left alone, so it is set again first
    // to make that visible.
    label = "keep";
    VxSplitLabelLink("https://example.org", label, link);
    EXPECT_EQ(label, "keep");
    EXPECT_EQ(link, "https://example.org");
}

TEST(FilePaths, RedirectCutsAsManyCharactersAsTheOldRootHas)
{
    // The old root counts only by its length: "/xyz" has four characters like "/lib" and cuts the
    // same part. "ab" is shorter than "/longer", so nothing is cut and "/n" is put before it.
    const struct {
        const char* path;
        const char* oldRoot;
        const char* newRoot;
        const char* result;
    } cases[] = {
        {"/lib/set/icon.vxvi", "/lib", "/custom", "/custom/set/icon.vxvi"},
        {"/lib/set/icon.vxvi", "/xyz", "/custom", "/custom/set/icon.vxvi"},
        {"/lib/set/icon.vxvi", "", "/custom", "/custom/lib/set/icon.vxvi"},
        {"ab", "/longer", "/n", "/nab"},
        {"/lib", "/lib", "/n", "/n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VxRedirectRelativePathname(c.path, c.oldRoot, c.newRoot), c.result) << c.path;
}

TEST(FilePaths, ExistenceTestsTellFilesFromFolders)
{
    TempDir tmp;
    const std::string file = tmp.Write("f.txt", "x");
    ASSERT_EQ(::symlink(file.c_str(), tmp.File("link").c_str()), 0);
    // The existence test follows links, so this one counts as missing although the link itself is
    // there.
    ASSERT_EQ(::symlink(tmp.File("missing").c_str(), tmp.File("dangling").c_str()), 0);

    EXPECT_TRUE(VxFileExists(file));
    EXPECT_FALSE(VxFolderExists(file));
    EXPECT_TRUE(VxFolderExists(tmp.Path()));
    EXPECT_FALSE(VxFileExists(tmp.Path()));
    EXPECT_TRUE(VxFileExists(tmp.File("link")));
    EXPECT_FALSE(VxFileExists(tmp.File("dangling")));
    EXPECT_FALSE(VxFileExists(tmp.File("missing")));
    EXPECT_FALSE(VxFileExists(""));
    EXPECT_FALSE(VxFolderExists(""));
}

TEST(FilePaths, EnsureFolderExistsCreatesEveryMissingParent)
{
    TempDir tmp;
    const std::string deep = tmp.File("a/b/c");
    EXPECT_TRUE(VxEnsureFolderExists(deep));
    EXPECT_TRUE(VxFolderExists(deep));

    // A second call on an existing folder succeeds and must not empty it.
    tmp.Write("a/b/c/keep.txt", "k");
    EXPECT_TRUE(VxEnsureFolderExists(deep));
    EXPECT_EQ(TempDir::Read(tmp.File("a/b/c/keep.txt")), "k");

    // A file in the way cannot become a folder.
    tmp.Write("plain", "p");
    // The parent is a regular file, so no folder can be made below it.
    EXPECT_FALSE(VxEnsureFolderExists(tmp.File("plain/sub")));
    EXPECT_FALSE(VxEnsureFolderExists(""));
}

TEST(FilePaths, EnsureFolderExistsHandlesNonAsciiNames)
{
    TempDir tmp;
    // FromUTF8 makes the conversion independent of the locale, and the check below uses the raw
    // bytes, so the names on disk must be UTF-8.
    const wxString folder = wxString::FromUTF8(tmp.File("caf\xc3\xa9/\xe6\x97\xa5").c_str());
    EXPECT_TRUE(VxEnsureFolderExists(folder));
    EXPECT_TRUE(PathExists(tmp.File("caf\xc3\xa9/\xe6\x97\xa5")));
}

TEST(FilePaths, CopyFolderCopiesTheTreeAndKeepsFilesWithoutOverwrite)
{
    TempDir tmp;
    tmp.Write("src/a.txt", "new a");
    tmp.Write("src/.hidden", "h");
    tmp.Write("src/sub/b.txt", "b");
    tmp.Write("dst/a.txt", "old a");

    // Skipping the existing a.txt is no failure: the call returns true and still copies the hidden
    // file and the sub-folder.
    EXPECT_TRUE(vxCopyFolder(tmp.File("src"), tmp.File("dst"), false));
    EXPECT_EQ(TempDir::Read(tmp.File("dst/a.txt")), "old a");
    EXPECT_EQ(TempDir::Read(tmp.File("dst/.hidden")), "h");
    EXPECT_EQ(TempDir::Read(tmp.File("dst/sub/b.txt")), "b");

    // Trailing slashes on both paths must not change where the files land.
    EXPECT_TRUE(vxCopyFolder(tmp.File("src/"), tmp.File("dst/"), true));
    EXPECT_EQ(TempDir::Read(tmp.File("dst/a.txt")), "new a");

    // Neither "new" nor "deep" exists yet; the copy creates both.
    EXPECT_TRUE(vxCopyFolder(tmp.File("src"), tmp.File("new/deep"), true));
    EXPECT_EQ(TempDir::Read(tmp.File("new/deep/sub/b.txt")), "b");

    EXPECT_FALSE(vxCopyFolder(tmp.File("missing"), tmp.File("dst"), true));
}

TEST(FilePaths, CopyFolderDoesNotLoopThroughALinkToItsOwnTree)
{
    TempDir tmp;
    tmp.Write("src/a.txt", "a");
    // The link leads back to the folder that holds it, so a copy that followed it would descend
    // without end.
    ASSERT_EQ(::symlink(tmp.File("src").c_str(), tmp.File("src/loop").c_str()), 0);
    EXPECT_TRUE(vxCopyFolder(tmp.File("src"), tmp.File("dst"), true));
    EXPECT_EQ(TempDir::Read(tmp.File("dst/a.txt")), "a");
}

TEST(FilePaths, RemoveFolderRemovesTheTreeButNeverFollowsLinks)
{
    TempDir tmp;
    tmp.Write("outside/precious.txt", "p");
    tmp.Write("tree/a.txt", "a");
    tmp.Write("tree/.hidden", "h");
    tmp.Write("tree/sub/b.txt", "b");
    // One link leads to a folder and one to a file. Both have to be unlinked as entries of the
    // tree, since descending into the first would delete the file outside.
    ASSERT_EQ(::symlink(tmp.File("outside").c_str(), tmp.File("tree/sub/link").c_str()), 0);
    ASSERT_EQ(::symlink(tmp.File("outside/precious.txt").c_str(), tmp.File("tree/file-link").c_str()), 0);

    EXPECT_TRUE(vxRemoveFolder(tmp.File("tree")));
    EXPECT_FALSE(PathExists(tmp.File("tree")));
    EXPECT_EQ(TempDir::Read(tmp.File("outside/precious.txt")), "p");

    // A link to a folder, given as the folder to remove, is left alone.
    ASSERT_EQ(::symlink(tmp.File("outside").c_str(), tmp.File("dirlink").c_str()), 0);
    EXPECT_FALSE(vxRemoveFolder(tmp.File("dirlink")));
    EXPECT_TRUE(IsSymlink(tmp.File("dirlink")));
    EXPECT_EQ(TempDir::Read(tmp.File("outside/precious.txt")), "p");
}

TEST(FilePaths, RemoveFolderRefusesShortPathsAndFiles)
{
    TempDir tmp;
    EXPECT_FALSE(vxRemoveFolder("/ab"));
    EXPECT_FALSE(vxRemoveFolder(tmp.Write("file.txt", "f")));
    // A folder that isn't there is reported as a failure and not as already removed.
    EXPECT_FALSE(vxRemoveFolder(tmp.File("missing")));
}

TEST(FilePaths, RootFileNameRefusesTheTenForbiddenCharacters)
{
    // The empty name passes, so a caller that needs a name has to test for that itself. The dot is
    // refused too, which rules out names with an extension.
    const struct {
        const char* name;
        bool valid;
    } cases[] = {
        {"icon-1", true}, {"", true},     {"Icon One_2", true}, {"icon.1", false},
        {"a:b", false},   {"a?b", false}, {"a*b", false},       {"a\\b", false},
        {"a/b", false},   {"a\"b", false}, {"a<b", false},      {"a>b", false},
        {"a|b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidRootFileName(c.name), c.valid) << c.name;
}

TEST(FilePaths, LeftoverTemporariesOfEndedRunsAreRemoved)
{
    TempDir dir;
    // No process ever has this number (above the kernel's limit).
    const std::string ended = "999999999";
    // The test's own process is certain to be running, so files with its number must stay.
    const std::string running = std::to_string(::getpid());
    // A name qualifies only with a whole number after the marker, so "e.vxtmp" and "f.vxtmp12a_1"
    // stay. Depth matters as well: files two folders down are removed, while the one three folders
    // down is kept.
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {"a.png.vxtmp" + ended + "_0", true},
        {"large/b.svg.vxtmp" + ended + "_12", true},
        {"svg/small/c.svg.vxtmp" + ended + "_1", true},
        {".emblemist-" + ended + "-Ab12Cd.pdf", true},
        {"d.png.vxtmp" + running + "_0", false},
        {".emblemist-" + running + "-Ab12Cd.eps", false},
        {"e.vxtmp", false},
        {"f.vxtmp12a_1", false},
        {".vxtmp" + ended + "_0", true},
        {"large/.vxtmp" + ended + "_3", true},
        {".vxtmp" + running + "_0", false},
        {"g.png", false},
        {"a/b/c/deep.png.vxtmp" + ended + "_0", false},
    };
    for (const auto& c : cases)
        dir.Write(c.name, "x");
    TempDir other;
    // The target carries a name that would qualify by itself, but it lies in another folder and is
    // reached only through the link.
    const std::string outside = other.Write("h.png.vxtmp" + ended + "_0", "x");
    ASSERT_EQ(::symlink(outside.c_str(), dir.File("link.vxtmp" + ended + "_0").c_str()), 0);

    // The vector converter's work folders, with all they hold; a link named
    // like one is no folder of ours.
    for (int i = 0; i < 3; ++i)
        dir.Write("pdf/.emblemist-" + ended + "-Ab12Cd/" + std::to_string(i) + ".svg", "x");
    // A level below the work folder's own files shows that the folder is removed with its whole
    // tree.
    dir.Write("pdf/.emblemist-" + ended + "-Ab12Cd/sub/deeper.pdf", "x");
    dir.Write(".emblemist-" + running + "-Xy34Zw/0.svg", "x");
    other.Write("work/precious.svg", "x");
    ASSERT_EQ(::symlink(other.File("work").c_str(), dir.File(".emblemist-" + ended + "-Linked").c_str()), 0);

    EXPECT_EQ(VxRemoveLeftoverTemporaries(wxString::FromUTF8(dir.File("missing"))), 0);
    // Six files of the table are marked as removed, and the work folder counts as one more
    // whatever it holds, which makes 7.
    EXPECT_EQ(VxRemoveLeftoverTemporaries(wxString::FromUTF8(dir.Path())), 7);
    EXPECT_FALSE(PathExists(dir.File("pdf/.emblemist-" + ended + "-Ab12Cd")));
    EXPECT_TRUE(PathExists(dir.File("pdf")));
    EXPECT_TRUE(PathExists(dir.File(".emblemist-" + running + "-Xy34Zw/0.svg")));
    EXPECT_TRUE(IsSymlink(dir.File(".emblemist-" + ended + "-Linked")));
    EXPECT_TRUE(PathExists(other.File("work/precious.svg")));
    for (const auto& c : cases)
        EXPECT_EQ(PathExists(dir.File(c.name)), !c.removed) << c.name;
    // A link is no file of ours, and what it points to is never touched.
    EXPECT_TRUE(IsSymlink(dir.File("link.vxtmp" + ended + "_0")));
    EXPECT_TRUE(PathExists(outside));
}

TEST(FilePaths, CopyReplacingPutsANewFileInPlaceOfWhatTheDestinationNames)
{
    // What the destination name holds before the copy: nothing, a file, a
    // link to a file outside, or a link to nothing outside.
    enum class Before { Nothing, File, LinkToFile, DanglingLink };
    for (const Before before : {Before::Nothing, Before::File, Before::LinkToFile, Before::DanglingLink}) {
        TempDir dir;
        TempDir outside;
        const std::string source = dir.Write("run/font.ttf", "new font");
        const std::string target = dir.File("out/font.ttf");
        const std::string precious = outside.File("precious.ttf");
        // Creates the "out" folder in every case; the copy doesn't make it, as the failure test
        // shows.
        dir.Write("out/.keep", "");
        if (before == Before::File)
            dir.Write("out/font.ttf", "old font");
        if (before == Before::LinkToFile)
            outside.Write("precious.ttf", "precious");
        if (before == Before::LinkToFile || before == Before::DanglingLink) {
            ASSERT_EQ(::symlink(precious.c_str(), target.c_str()), 0);
        }

        // A scoped enum can't be streamed into the failure message, hence the number.
        const int kind = static_cast<int>(before);
        EXPECT_TRUE(VxCopyFileReplacing(wxString::FromUTF8(source), wxString::FromUTF8(target))) << kind;
        // The link itself must give way to a regular file. Writing through it would also make the
        // content check pass, but would change the file outside.
        EXPECT_FALSE(IsSymlink(target)) << kind;
        EXPECT_EQ(TempDir::Read(target), "new font") << kind;
        EXPECT_EQ(TempDir::Read(source), "new font") << kind;
        // Nothing outside the destination was written or created.
        if (before == Before::LinkToFile) {
            EXPECT_EQ(TempDir::Read(precious), "precious");
        } else {
            // In the dangling case, a copy that opened the destination through the link would have
            // created this file.
            EXPECT_FALSE(PathExists(precious)) << kind;
        }
        // The exact listing also catches a temporary left beside the new file.
        EXPECT_EQ(EntriesOf(dir.File("out")), (std::set<std::string>{".keep", "font.ttf"})) << kind;
    }
}

TEST(FilePaths, CopyReplacingThatFailsLeavesTheDestinationAsItWas)
{
    TempDir dir;
    const std::string target = dir.Write("out/font.ttf", "old font");
    // The source is missing, so the copy fails, and the old destination must not have been removed
    // or truncated by then.
    EXPECT_FALSE(VxCopyFileReplacing(wxString::FromUTF8(dir.File("run/missing.ttf")), wxString::FromUTF8(target)));
    EXPECT_EQ(TempDir::Read(target), "old font");
    // A destination folder that is not there.
    const std::string source = dir.Write("run/font.ttf", "new font");
    // Unlike vxCopyFolder, this copy doesn't create missing folders for its destination.
    EXPECT_FALSE(VxCopyFileReplacing(wxString::FromUTF8(source), wxString::FromUTF8(dir.File("none/font.ttf"))));
    EXPECT_FALSE(PathExists(dir.File("none")));
    // No temporary is left beside the file.
    EXPECT_EQ(EntriesOf(dir.File("out")), std::set<std::string>{"font.ttf"});
}
