/*
 * Runs the built program with chosen arguments and checks its exit status, its two output streams
 * and whether it left a configuration file behind. The fixture prepares the program path and an
 * environment rooted in a temporary folder, and the runs go through one helper that uses both.
 * Runs that end in an error must leave no configuration, while the last test expects a first
 * generation to write one. A program or sample that is not built skips the test instead of failing
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/filefn.h>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// The program run as a script would run it, each time as a new user.
class CommandLineRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        // The skip returns from SetUp at once, and the framework then leaves out the test body, so
        // no test runs with an empty program path.
        if (m_program.empty())
            GTEST_SKIP() << "the program is not built";
        m_environment = PrivateUserEnvironment(m_root.Path());
    }

    ProgramRunResult Run(const std::vector<std::string>& arguments)
    {
        return RunProgram(m_program, arguments, m_environment);
    }

    // The lookup with at() throws if the environment lacks the variable, so a changed setup cannot
    // make this quietly look in the wrong place.
    bool ConfigurationWritten() const
    {
        return wxFileExists(m_environment.at("XDG_CONFIG_HOME") + "/Emblemist.ini");
    }

    TempDir m_root;
    std::string m_program;
    std::map<std::string, std::string> m_environment;
};

TEST_F(CommandLineRun, ValidationFailuresPrintOneLineAndEndTheRun)
{
    // The file holds only an XML declaration. It has to exist so that the later cases get past the
    // file check and reach the option they are about.
    const std::string collection = m_root.Write("icons.vxicp", "<?xml version=\"1.0\"?>");
    const std::string missing = m_root.File("gone.vxicp");
    const std::string destination = m_root.File("o1");
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    // Where two things are wrong, the expected line fixes which is reported: a missing collection
    // without a destination still reports the collection.
    const Case cases[] = {
        {{"-d", destination}, "Command Line Error: You must specify an icon collection file (*.VXICP)."},
        {{"-g", missing, "-d", m_root.File("o1/deeper")},
         "Command Line Error: Icon collection file not found (\"" + missing + "\")."},
        {{"--generate-collection", missing}, "Command Line Error: Icon collection file not found (\"" + missing + "\")."},
        {{"-g", collection, "-png", "-s16p"},
         "Command Line Error: You must specify a destination folder to generate icons in a collection."},
        {{"-g", collection, "-d", destination, "-ic", "#12345"}, "Command Line Error: invalid color (\"#12345\")."},
        {{"-g", collection, "-d", destination, "--overlay-colorization", "blue-ish"},
         "Command Line Error: invalid color (\"blue-ish\")."},
        {{"-g", collection, "-d", destination, "-font", "-fn", "../Icons"},
         "Command Line Error: invalid font name (\"../Icons\")."},
        {{"-g", collection, "-d", destination, "-font", "--font-index", "0x10"},
         "Command Line Error: invalid font first icon index (\"0x10\")."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramRunResult run = Run(c.arguments);
        ASSERT_TRUE(run.finished);
        // The whole text is compared, so an extra warning or a second line fails the case too.
        EXPECT_EQ(run.standardError, c.line + "\n");
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_FALSE(ConfigurationWritten());
        // The cases share this folder, and "o1/deeper" lies inside it, so creating the nested
        // destination would show up here as well.
        EXPECT_FALSE(wxDirExists(destination));
    }
}

TEST_F(CommandLineRun, ASyntaxErrorPrintsTheUsage)
{
    const ProgramRunResult run = Run({"--bogus"});
    ASSERT_TRUE(run.finished);
    EXPECT_NE(run.exitStatus, 0);
    // Fragments are searched for instead of the whole page, so options can be added to the usage
    // without breaking this test.
    for (const char* expected :
         {"bogus", "-hp, --hide-progress", "Hide the progress window", "-s16p, --size-16p",
          "Generate raster images at size 20x20 pixels", "-s125x, --size-125x",
          "-g, --generate-collection=<str>"})
        EXPECT_NE(run.standardError.find(expected), std::string::npos) << expected;
    EXPECT_FALSE(ConfigurationWritten());
}

TEST_F(CommandLineRun, MultiLetterShortOptionsAreNotTakenApart)
{
    // "-hp" is not "-h" followed by "p": without a collection the run reports
    // the missing collection instead of showing the usage page.
    const ProgramRunResult run = Run({"-hp", "-s125x", "-bmp24", "-gis", "-d", m_root.File("o")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.standardError,
              "Command Line Error: You must specify an icon collection file (*.VXICP).\n");
}

TEST_F(CommandLineRun, WithoutADisplayAWindowRunSaysSo)
{
    m_environment.erase("DISPLAY");
    m_environment.erase("WAYLAND_DISPLAY");
    // Only the first element names its type, because the list's type is deduced from it and the
    // other braces convert to it.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {m_root.File("doc.vxicp")}, {"-svg", "-hp"}}) {
        const ProgramRunResult run = Run(arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.standardError,
                  "Emblemist needs a display for its window (a command-line generation with -g "
                  "and -d runs without one).\n");
        EXPECT_FALSE(ConfigurationWritten());
    }
}

} // namespace

namespace {

TEST_F(CommandLineRun, AFirstRunWithoutConfigurationLeavesOneBehind)
{
    const std::string sample = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Sample.vxicp";
    if (!wxFileExists(sample))
        GTEST_SKIP() << "the sample collection is not built";
    const ProgramRunResult run = Run({"-g", sample, "-d", m_root.File("out"), "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    // This is looked for before the configuration check, so a build without the window skips
    // instead of failing.
    if (run.standardError.find("the main window could not be created") != std::string::npos)
        GTEST_SKIP() << "this build has no main window";
    EXPECT_TRUE(ConfigurationWritten());
}

} // namespace
