/*
 * Checks the PATH search, the test for an executable file and the finders built for particular
 * outside programs. Most tests fill temporary folders with small scripts and point PATH at them;
 * the scripts are never run, as only their place and mode matter. The finders report through a
 * bool and an out parameter, except GetFontForgeProgram, which returns the path itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/filefn.h>

#include "platform/OutsidePrograms.h"
#include "platform/ProgramFinder.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// The content is the same either way, so two files differ only in their execute bits: 0755 or
// 0644.
std::string WriteProgram(const TempDir& dir, const std::string& name, bool executable)
{
    const std::string path = dir.Write(name, "#!/bin/sh\nexit 0\n");
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
}

} // namespace

TEST(ProgramFinder, SearchesAbsolutePathEntriesInOrder)
{
    TempDir first, second;
    WriteProgram(first, "tool", false);           // not executable: skipped
    const std::string found = WriteProgram(second, "tool", true);
    ::mkdir(first.File("a-folder-xyz").c_str(), 0755); // a folder is not a program
    ::mkdir(second.File("a-folder-xyz").c_str(), 0755);

    ScopedEnv env;
    // Four entries: a relative one, an empty one, first with a trailing slash, and second. The
    // tool in first has no execute bit, so the search must pass over it and go on to second.
    env.Set("PATH", "relative::" + first.Path() + "/:" + second.Path());
    EXPECT_EQ(VxFindProgramOnPath("tool"), found);
    EXPECT_EQ(VxFindProgramOnPath("a-folder-xyz"), "");
    EXPECT_EQ(VxFindProgramOnPath("missing-program-xyz"), "");
    EXPECT_EQ(VxFindProgramOnPath(""), "");
    EXPECT_EQ(VxFindProgramOnPath("sub/tool"), "");
}

TEST(ProgramFinder, RelativePathEntriesAreNotSearched)
{
    TempDir dir;
    WriteProgram(dir, "tool", true);
    // The working folder belongs to the whole process, so it is put back before the test ends.
    const wxString previous = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    {
        ScopedEnv env;
        // A shell reads both "." and an empty entry as the current folder. That folder holds an
        // executable tool here, so a hit would show that such entries are searched.
        env.Set("PATH", ".::");
        EXPECT_EQ(VxFindProgramOnPath("tool"), "");
    }
    wxSetWorkingDirectory(previous);
}

TEST(ProgramFinder, ExecutableFileTest)
{
    TempDir dir;
    EXPECT_TRUE(VxIsExecutableFile(WriteProgram(dir, "x", true)));
    EXPECT_FALSE(VxIsExecutableFile(WriteProgram(dir, "y", false)));
    // Folders normally carry execute bits too, so the mode alone cannot decide.
    EXPECT_FALSE(VxIsExecutableFile(dir.Path()));
    EXPECT_FALSE(VxIsExecutableFile(dir.File("none")));
    EXPECT_FALSE(VxIsExecutableFile(""));
}

TEST(OutsidePrograms, FindersLookForTheirExecutablesOnPath)
{
    TempDir dir;
    const std::string pathquill = WriteProgram(dir, "pathquill", true);
    const std::string inkscape = WriteProgram(dir, "inkscape", true);
    const std::string fontforge = WriteProgram(dir, "fontforge", true);
    ScopedEnv env;
    env.Set("PATH", dir.Path());

    wxString path = "stale";
    EXPECT_TRUE(FindVendrumPathquill(path));
    EXPECT_EQ(path, pathquill);
    EXPECT_TRUE(FindInkscape(path));
    EXPECT_EQ(path, inkscape);
    EXPECT_EQ(GetFontForgeProgram(), fontforge);

    // No such programs exist on this platform: the finders clear the value.
    path = "/Applications/Adobe Illustrator.app";
    EXPECT_FALSE(FindAdobeIllustrator(path));
    EXPECT_TRUE(path.empty());
    path = "Affinity Designer";
    EXPECT_FALSE(FindAffinityDesigner(path));
    EXPECT_TRUE(path.empty());
}

TEST(OutsidePrograms, MissingProgramsClearTheValue)
{
    TempDir empty;
    ScopedEnv env;
    env.Set("PATH", empty.Path());
    // The old value must not survive a failed search, or a caller could take it for a found
    // program.
    wxString path = "stale";
    // /usr/bin and /usr/local/bin are searched too, so only a name no
    // system has is certain to be missing.
    if (!VxFindProgramOnPath("pathquill").empty())
        GTEST_SKIP() << "pathquill is installed on this machine";
    EXPECT_FALSE(FindVendrumPathquill(path));
    EXPECT_TRUE(path.empty());
}

TEST(OutsidePrograms, FindsTheInstalledInkscapeAndFontForge)
{
    ScopedEnv env;
    env.Set("PATH", "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
    if (!VxIsExecutableFile("/usr/bin/inkscape") || !VxIsExecutableFile("/usr/bin/fontforge"))
        GTEST_SKIP() << "inkscape or fontforge not installed";
    wxString path;
    EXPECT_TRUE(FindInkscape(path));
    // /usr/local/bin comes earlier in PATH, so a copy there may be found before the one the check
    // above saw.
    EXPECT_TRUE(path == "/usr/bin/inkscape" || path == "/usr/local/bin/inkscape") << path;
    const wxString fontforge = GetFontForgeProgram();
    EXPECT_TRUE(fontforge == "/usr/bin/fontforge" || fontforge == "/usr/local/bin/fontforge")
        << fontforge;
}
