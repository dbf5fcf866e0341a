// The command-line run as a build server or an ssh session runs it: no
// DISPLAY, no WAYLAND_DISPLAY. Each run is a new user whose configuration
// points at the sample library.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GeneratedFileMasks.h"
#include "support/CollectionDocumentText.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The main job's formats, sizes and scales.
const std::vector<std::string> kMainJob = {"-svg", "-xaml", "-pdf", "-font", "-css", "-fn", "Icons",
                                           "-png", "-bmp", "-ico", "-icns", "-s1x", "-s2x", "-s16p",
                                           "-s32p", "-s48p", "-s256p", "-hp"};

class CommandLineWithoutDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        m_library = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
        m_sample = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Sample.vxicp";
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_displayEnvironment = m_environment;
        m_environment.erase("DISPLAY");
        m_environment.erase("WAYLAND_DISPLAY");
        m_environment.erase("XAUTHORITY");
        m_root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + m_library + "\n");
    }

    bool HasSamples() const { return fs::exists(m_library) && fs::exists(m_sample); }

    ProgramRunResult Run(const std::vector<std::string>& arguments)
    {
        return RunProgram(m_program, arguments, m_environment, 120000);
    }

    // A collection of one item whose drawing the library does not hold.
    std::string UnknownItemCollection()
    {
        return m_root.Write("unknown.vxicp",
                            CollectionDocumentText("u", CollectionItemText("Gone", "gone.vxvi", "Essentials", "Line")));
    }

    TempDir m_root;
    std::string m_program;
    std::string m_library;
    std::string m_sample;
    std::map<std::string, std::string> m_environment;        // no display
    std::map<std::string, std::string> m_displayEnvironment; // this process's display
};

TEST_F(CommandLineWithoutDisplay, ErrorsPrintTheirLineAndStatus)
{
    const std::string unknown = UnknownItemCollection();
    const std::string broken = m_root.Write("broken.vxicp", "<VendrumIconCollection><Icon>");
    const std::string missing = m_root.File("gone.vxicp");
    m_root.Write("plain", "not a folder");
    const std::string out = m_root.File("out");
    struct Case {
        std::vector<std::string> arguments;
        std::string standardError; // the whole text, or its beginning when it ends in "..."
        int exitStatus;
    };
    const Case cases[] = {
        {{"-d", out}, "Command Line Error: You must specify an icon collection file (*.VXICP).\n", 255},
        {{"-g", missing, "-d", out},
         "Command Line Error: Icon collection file not found (\"" + missing + "\").\n", 255},
        {{"-g", unknown, "-svg"},
         "Command Line Error: You must specify a destination folder to generate icons in a "
         "collection.\n",
         255},
        {{"-g", unknown, "-d", out, "-ic", "#12"}, "Command Line Error: invalid color (\"#12\").\n", 255},
        {{"--bogus", "-g", unknown}, "Unknown long option 'bogus'\nUsage: emblemist [-h]...", 255},
        {{"-g", broken, "-d", out, "-svg"},
         "File not found or Error while parsing the icon collection document (\"" + broken +
             "\"): not an XML document: no element found at line 1, column 30.\n",
         1},
        {{"-g", unknown, "-d", m_root.File("plain/icons"), "-svg"},
         "Error: Unable to create destination folder (\"" + m_root.File("plain/icons") +
             "\"). Do you have the required permissions?\n",
         1},
        {{"-g", unknown, "-d", out, "-hp"}, "No output format specified. No icon generated.\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standardError);
        const ProgramRunResult run = Run(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        const std::string prefix = c.standardError.substr(0, c.standardError.size() - 3);
        if (c.standardError.size() > 3 && c.standardError.compare(prefix.size(), 3, "...") == 0)
            EXPECT_EQ(run.standardError.compare(0, prefix.size(), prefix), 0) << run.standardError;
        else
            EXPECT_EQ(run.standardError, c.standardError);
        EXPECT_EQ(run.standardOutput, "");
    }
}

TEST_F(CommandLineWithoutDisplay, TheHelpSwitchPrintsTheUsageOnStandardOutput)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-h"}, {"--help", "-svg", "doc.vxicp"}}) {
        const ProgramRunResult run = Run(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(run.standardOutput.rfind("Usage: emblemist [-h] [--verbose] [-g <str>]", 0), 0u)
            << run.standardOutput;
        for (const char* line : {"-g, --generate-collection=<str>", "-hp, --hide-progress",
                                 "Generate raster images at size 2048x2048 pixels"})
            EXPECT_NE(run.standardOutput.find(line), std::string::npos) << line;
    }
}

// Two runs of the main job at the same moment, for the same user, one with
// and one without a display: both write every file, and the trees are the
// same but for the time stamps of the outside tools and the font.
TEST_F(CommandLineWithoutDisplay, TheMainJobWritesWhatARunWithADisplayWrites)
{
    if (!HasSamples())
        GTEST_SKIP() << "the sample library is not built";
    if (m_displayEnvironment.count("DISPLAY") == 0)
        GTEST_SKIP() << "no display to compare with";
    const std::string headless = m_root.File("headless");
    const std::string displayed = m_root.File("displayed");
    std::vector<std::string> first = {"-g", m_sample, "-d", headless};
    std::vector<std::string> second = {"-g", m_sample, "-d", displayed};
    first.insert(first.end(), kMainJob.begin(), kMainJob.end());
    second.insert(second.end(), kMainJob.begin(), kMainJob.end());

    // The limit only catches a run that hangs: on a busy machine two main jobs
    // side by side take minutes (CTest's own limit for the program is 20).
    const std::vector<ProgramRunResult> runs = RunProgramsTogether(
        {{m_program, first, m_environment}, {m_program, second, m_displayEnvironment}}, 900000);
    for (const ProgramRunResult& run : runs) {
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_EQ(run.standardError, "");
    }

    for (const char* format : {"svg", "xaml", "pdf", "font", "png", "bmp32", "ico", "icns"})
        EXPECT_FALSE(fs::is_empty(headless + "/" + format)) << format;
    for (const char* file : {"font/large/Icons.woff2", "font/small/Icons-stylesheet.css",
                             "font/large/Icons-demo.html", "pdf/small/Home.pdf", "icns/Home.icns"})
        EXPECT_TRUE(fs::is_regular_file(headless + "/" + file)) << file;
    EXPECT_EQ(TreeFiles(headless).size(), TreeFiles(displayed).size());
    const std::vector<std::string> differences = CompareOutputTrees(headless, displayed);
    EXPECT_TRUE(differences.empty()) << differences.size() << " files differ, first "
                                     << differences.front();
}

} // namespace
