#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include <string>
#include <vector>

#include "platform/ProgramRuns.h"
#include "support/TempDir.h"

namespace {

// A program that writes its working folder and its standard input into
// `record`, prints to both outputs and ends with the status it is given.
std::string WriteProbe(const TempDir& dir)
{
    const std::string path = dir.Write("probe",
                                       "#!/bin/sh\n"
                                       "{ pwd -P; cat; } > record\n"
                                       "echo out; echo err >&2\n"
                                       "exit \"$1\"\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// The folder as the program sees it, links resolved.
std::string Physical(const std::string& folder)
{
    char resolved[PATH_MAX];
    return ::realpath(folder.c_str(), resolved) ? std::string(resolved) : folder;
}

} // namespace

// Each run happens in its own folder, reads an empty input, and its status
// comes back; programs that cannot start and runs never started give -1.
TEST(ProgramRuns, RunsInTheFolderAndGivesTheExitStatus)
{
    TempDir dir;
    const std::string probe = WriteProbe(dir);
    struct Case {
        std::vector<wxString> arguments;
        int status;
    };
    const Case cases[] = {
        {{probe, "0"}, 0},
        {{probe, "3"}, 3},
        {{"sh", probe, "5"}, 5}, // looked up on PATH
        {{dir.File("missing")}, -1},
        {{dir.File("probe-folder-is-no-program")}, -1},
        {{}, -1},
    };
    ::mkdir(dir.File("probe-folder-is-no-program").c_str(), 0755);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string folder = dir.File("run" + std::to_string(n++));
        ::mkdir(folder.c_str(), 0755);
        const long pid = VxStartProgramInFolder(c.arguments, wxString::FromUTF8(folder));
        EXPECT_EQ(VxWaitForProgram(pid), c.status);
        if (c.status >= 0) {
            EXPECT_EQ(TempDir::Read(folder + "/record"), Physical(folder) + "\n");
        }
    }
    EXPECT_EQ(VxWaitForProgram(-1), -1);
}

// Two runs started before either is waited for both complete, each in its folder.
TEST(ProgramRuns, TwoRunsSideBySide)
{
    TempDir dir;
    const std::string probe = WriteProbe(dir);
    const std::string first = dir.File("first"), second = dir.File("second");
    ::mkdir(first.c_str(), 0755);
    ::mkdir(second.c_str(), 0755);
    const long a = VxStartProgramInFolder({probe, "1"}, wxString::FromUTF8(first));
    const long b = VxStartProgramInFolder({probe, "2"}, wxString::FromUTF8(second));
    EXPECT_EQ(VxWaitForProgram(b), 2);
    EXPECT_EQ(VxWaitForProgram(a), 1);
    EXPECT_EQ(TempDir::Read(first + "/record"), Physical(first) + "\n");
    EXPECT_EQ(TempDir::Read(second + "/record"), Physical(second) + "\n");
}

// Standard output can go to a file, which is made or emptied first; error
// output is still discarded. A file that cannot be made starts nothing.
TEST(ProgramRuns, StandardOutputGoesToTheGivenFile)
{
    TempDir dir;
    const std::string probe = WriteProbe(dir);
    const std::string run = dir.File("run");
    ::mkdir(run.c_str(), 0755);
    const std::string output = dir.File("output");
    for (const char* before : {"", "an older and longer text than the program writes\n"}) {
        SCOPED_TRACE(before);
        if (*before != '\0')
            dir.Write("output", before);
        const long pid = VxStartProgramInFolder({probe, "4"}, wxString::FromUTF8(run), wxString::FromUTF8(output));
        EXPECT_EQ(VxWaitForProgram(pid), 4);
        EXPECT_EQ(TempDir::Read(output), "out\n");
        EXPECT_EQ(TempDir::Read(run + "/record"), Physical(run) + "\n");
    }
    const wxString unmakable = wxString::FromUTF8(dir.File("missing/output"));
    EXPECT_EQ(VxStartProgramInFolder({probe, "0"}, wxString::FromUTF8(run), unmakable), -1);
}
