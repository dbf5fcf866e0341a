/*
 * Checks what an outside program receives when a file is opened in an editor or a folder is shown.
 * Recorder scripts take the place of the real programs and write down their arguments. The launch
 * calls do not hand back the script's result, so each test polls for the record file with
 * WaitForRecord and compares it with the bytes built by Recorded.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/ProgramLauncher.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// A program that writes its argument count and then each argument ended by a
// NUL byte into `record`, whole or not at all.
std::string WriteRecorder(const TempDir& dir, const std::string& name, const std::string& record)
{
    // The text goes to a ".part" file that is renamed when complete, so a reader that sees the
    // record sees all of it. mv has its full path because some tests set PATH to the temporary
    // folder alone.
    const std::string script = "#!/bin/sh\n"
                               "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > '" +
                               record + ".part' && /bin/mv '" + record + ".part' '" + record + "'\n";
    const std::string path = dir.Write(name, script);
    ::chmod(path.c_str(), 0755);
    return path;
}

// Waits up to ten seconds for the recorder's file.
std::string WaitForRecord(const std::string& record)
{
    for (int i = 0; i < 1000; ++i) {
        if (::access(record.c_str(), F_OK) == 0)
            return TempDir::Read(record);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An empty result cannot pass for a record, since even a run without arguments writes "0" and
    // a newline.
    return std::string();
}

// Builds the text a recorder writes: for the one argument "a b" that is "1", a newline, "a b" and
// a NUL byte.
std::string Recorded(std::initializer_list<std::string> arguments)
{
    std::string text = std::to_string(arguments.size()) + "\n";
    // The NUL is added as a string of length one, because the literal "\0" would append nothing.
    for (const std::string& a : arguments)
        text += a + std::string(1, '\0');
    return text;
}

} // namespace

TEST(ProgramLauncher, EditorGetsTheFileAsExactlyOneArgument)
{
    TempDir dir;
    // Spaces, quotes, shell syntax and UTF-8 would be split, run or changed if the path went
    // through a shell unquoted.
    const char* const files[] = {
        "/tmp/with space/and \"quotes\" 'single'.svg",
        "/tmp/$(touch pwned);`id` & | > x.svg",
        "/tmp/caf\xC3\xA9 \xE2\x98\x83.svg",
    };
    int n = 0;
    for (const char* file : files) {
        // Each file has its own record, so one left by an earlier round cannot end the wait.
        const std::string record = dir.File("record" + std::to_string(n));
        const std::string editor = WriteRecorder(dir, "editor" + std::to_string(n), record);
        ++n;
        ASSERT_TRUE(EditSvgInExternalApplication(wxString::FromUTF8(editor), wxString::FromUTF8(file)));
        EXPECT_EQ(WaitForRecord(record), Recorded({file}));
    }
    EXPECT_NE(::access(dir.File("pwned").c_str(), F_OK), 0);
}

TEST(ProgramLauncher, RelativeFileStartingWithDashStaysAPath)
{
    TempDir dir;
    const std::string record = dir.File("record");
    const std::string editor = WriteRecorder(dir, "editor", record);
    ASSERT_TRUE(EditSvgInExternalApplication(editor, "--help.svg"));
    // The added "./" keeps the editor from reading the name as an option.
    EXPECT_EQ(WaitForRecord(record), Recorded({"./--help.svg"}));
}

TEST(ProgramLauncher, EmptyFileOnlyStartsTheEditor)
{
    TempDir dir;
    const std::string record = dir.File("record");
    const std::string editor = WriteRecorder(dir, "editor", record);
    ASSERT_TRUE(EditSvgInExternalApplication(editor, ""));
    // The count must be 0: an empty file name is left out, not passed as an empty argument.
    EXPECT_EQ(WaitForRecord(record), Recorded({}));
}

TEST(ProgramLauncher, EditorNamedWithoutFolderIsFoundOnPath)
{
    TempDir dir;
    const std::string record = dir.File("record");
    WriteRecorder(dir, "my-editor", record);
    ScopedEnv env;
    env.Set("PATH", dir.Path());
    ASSERT_TRUE(EditSvgInExternalApplication("my-editor", "/a b.svg"));
    EXPECT_EQ(WaitForRecord(record), Recorded({"/a b.svg"}));
}

TEST(ProgramLauncher, MissingOrNonExecutableEditorIsNotStarted)
{
    TempDir dir;
    const std::string plain = dir.Write("plain", "#!/bin/sh\n");
    ::chmod(plain.c_str(), 0644);
    EXPECT_FALSE(EditSvgInExternalApplication(plain, "/a.svg"));
    EXPECT_FALSE(EditSvgInExternalApplication(dir.File("none"), "/a.svg"));
    EXPECT_FALSE(EditSvgInExternalApplication("", "/a.svg"));
    // A folder is refused as well, though it exists.
    EXPECT_FALSE(EditSvgInExternalApplication(dir.Path(), "/a.svg"));
}

TEST(ProgramLauncher, FolderIsShownThroughXdgOpen)
{
    TempDir dir;
    const std::string record = dir.File("record");
    WriteRecorder(dir, "xdg-open", record);
    ScopedEnv env;
    env.Set("PATH", dir.Path());
    const std::string folder = "/tmp/my \"icons\" folder";
    ASSERT_TRUE(VxShowFolderInFileManager(wxString::FromUTF8(folder)));
    EXPECT_EQ(WaitForRecord(record), Recorded({folder}));
}
