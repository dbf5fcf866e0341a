// The fixture tool's outputs read back by the program's own readers.
#include <cstring>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/file.h>

#include "app/PackedIconsetData.h"
#include "render/IconFileTypes.h"
#include "support/TempDir.h"

namespace {

// Runs the tool as a child process and returns its exit code. The result is -1 if the fork or wait
// fails or a signal ends the child, and 127 if the program cannot be started.
int RunFixtureTool(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    std::string tool = EMBLEMIST_FIXTURE_TOOL;
    argv.push_back(tool.data());
    // execv takes writable char pointers. The copies own the text and must not grow or move once
    // their addresses are in argv.
    std::vector<std::string> copies = args;
    for (std::string& a : copies)
        argv.push_back(a.data());
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    // The child leaves through _exit if execv returns, so it does not run the test program's exit
    // handlers or flush its buffers a second time.
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST(FixtureTool, PackedSvgReadsBackAsTheSameText)
{
    TempDir tmp;
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
                            "<circle cx=\"160\" cy=\"160\" r=\"100\"/></svg>";
    const std::string in = tmp.Write("in.svg", svg);
    // The out folder does not exist yet, so the tool has to create it.
    ASSERT_EQ(RunFixtureTool({"vxvi", in, tmp.File("out/icon.vxvi")}), 0);
    std::string text;
    EXPECT_TRUE(VxReadVxviText(tmp.File("out/icon.vxvi"), text));
    EXPECT_EQ(text, svg);
}

TEST(FixtureTool, PackedIconsetHoldsOneBlockBehindItsMagic)
{
    TempDir tmp;
    const std::string xml = "<?xml version=\"1.0\"?><IconSet Name=\"Test\"/>";
    ASSERT_EQ(RunFixtureTool({"iconset", tmp.Write("in.xml", xml), tmp.File("_iconset")}), 0);
    wxFile file(tmp.File("_iconset"), wxFile::read);
    // Reading the four magic bytes leaves the file position at the start of the packed block,
    // where the reader below carries on.
    char magic[4];
    ASSERT_EQ(file.Read(magic, 4), 4);
    EXPECT_EQ(std::memcmp(magic, "INFO", 4), 0);
    unsigned char* data = nullptr;
    const uint32_t length = vxUncompressFromFile(&data, &file);
    ASSERT_EQ(length, xml.size());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), xml);
    // The reader allocates the buffer and the caller releases it with free, not delete.
    std::free(data);
}

TEST(FixtureTool, PackedFolderUnpacksToTheSameFiles)
{
    TempDir tmp;
    tmp.Write("src/_iconset", "info");
    // Two files share a name in different folders, so the contents show whether the folder part of
    // each path survives packing.
    tmp.Write("src/large/home.vxvi", "large home");
    tmp.Write("src/small/home.vxvi", "small home");
    ASSERT_EQ(RunFixtureTool({"data", tmp.File("src"), tmp.File("set/_data")}), 0);
    EXPECT_TRUE(VxUnpackPendingData(tmp.File("set")));
    EXPECT_EQ(TempDir::Read(tmp.File("set/_iconset")), "info");
    EXPECT_EQ(TempDir::Read(tmp.File("set/large/home.vxvi")), "large home");
    EXPECT_EQ(TempDir::Read(tmp.File("set/small/home.vxvi")), "small home");
}

// Exit code 2 means the command line was wrong, by argument count or unknown mode; 1 means a valid
// command failed on its input.
TEST(FixtureTool, BadArgumentsFail)
{
    TempDir tmp;
    EXPECT_EQ(RunFixtureTool({"vxvi"}), 2);
    EXPECT_EQ(RunFixtureTool({"other", "a", "b"}), 2);
    EXPECT_EQ(RunFixtureTool({"vxvi", tmp.File("missing.svg"), tmp.File("x.vxvi")}), 1);
}
