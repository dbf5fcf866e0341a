/*
 * Runs the command-line program as a separate process on small collections written to a temporary
 * folder, then judges it by exit status, standard error and the files left on disk. The fixture
 * prepares a private environment and configuration before each test, and the tests build a
 * collection from item texts, start the program and inspect the destination. Since GoogleTest
 * creates a new fixture object per test, folders, environment changes and configuration edits do
 * not carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/CollectionDocumentText.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Command-line generation of collections over the sample library, each run as
// a new user whose configuration points at that library.
class CommandLineGeneration : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so the tests can rely on the program and
    // the library being present.
    void SetUp() override
    {
        m_program = EmblemistProgramPath();
        m_library = std::string(EMBLEMIST_BINARY_DIR) + "/samples/Stock Icons";
        if (m_program.empty() || !fs::exists(m_library))
            GTEST_SKIP() << "the program or the sample library is not built";
        // This assignment replaces the whole map, so it has to come before XDG_CONFIG_HOME is
        // added below.
        m_environment = PrivateUserEnvironment(m_root.Path());
        m_root.Write("config/Emblemist.ini",
                     "[Folders]\nStockIconsRootPathname=" + m_library + "\n");
        m_environment["XDG_CONFIG_HOME"] = m_root.File("config");
    }

    // Uses m_environment as it stands at the time of the call, so a test must make its changes to
    // the environment first.
    ProgramRunResult Run(std::vector<std::string> arguments)
    {
        return RunProgram(m_program, arguments, m_environment, 60000);
    }

    // Writes to the same name, c.vxicp, each time, so a second call within one test replaces the
    // first collection. The argument is the joined text of zero or more items.
    std::string Collection(const std::string& icons)
    {
        return m_root.Write("c.vxicp", CollectionDocumentText("c", icons));
    }

    // Only the name and icon vary. The name becomes the output file name: "Home" is expected as
    // Home.svg.
    static std::string Item(const std::string& name, const std::string& icon)
    {
        return CollectionItemText(name, icon, "Essentials", "Line", "add.vxvi", "4");
    }

    TempDir m_root;
    std::string m_program;
    std::string m_library;
    std::map<std::string, std::string> m_environment;
};

TEST_F(CommandLineGeneration, OneFormatWritesStraightIntoANewNestedFolder)
{
    const std::string collection = Collection(Item("Home", "home.vxvi") + Item("Save", "save.vxvi"));
    const std::string out = m_root.File("a/b/c");
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
    // The exit status is judged only for a run that ended, hence an assertion that stops the test.
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_TRUE(fs::is_regular_file(out + "/large/Home.svg"));
    EXPECT_TRUE(fs::is_regular_file(out + "/small/Save.svg"));
    // With a single format the size folders sit directly under the destination; a folder per
    // format appears only when several are requested, as the next test shows.
    EXPECT_FALSE(fs::exists(out + "/svg"));
}

TEST_F(CommandLineGeneration, TwoFormatsEachGetTheirOwnFolder)
{
    const std::string collection = Collection(Item("Home", "home.vxvi"));
    const std::string out = m_root.File("out");
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-png", "-s1x", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_TRUE(fs::is_directory(out + "/svg"));
    EXPECT_TRUE(fs::is_directory(out + "/png"));
    EXPECT_FALSE(fs::is_empty(out + "/png"));
}

TEST_F(CommandLineGeneration, FailuresSayWhyAndEndWithAnErrorStatus)
{
    const std::string good = Collection(Item("Home", "home.vxvi"));
    // Neither element is closed, so the text is not well-formed XML and parsing must fail.
    const std::string broken = m_root.Write("broken.vxicp", "<VendrumIconCollection><Icon>");
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{"-g", good, "-d", m_root.File("none"), "-hp"}, "No output format specified. No icon generated."},
        {{"-g", broken, "-d", m_root.File("bad"), "-svg", "-hp"},
         "File not found or Error while parsing the icon collection document"},
    };
    for (const Case& c : cases) {
        // Adds the expected message to any failure in this pass, showing which case it belongs to.
        SCOPED_TRACE(c.line);
        const ProgramRunResult run = Run(c.arguments);
        ASSERT_TRUE(run.finished);
        EXPECT_NE(run.exitStatus, 0);
        EXPECT_NE(run.standardError.find(c.line), std::string::npos) << run.standardError;
    }
}

TEST_F(CommandLineGeneration, NonAsciiNamesAreUtf8WithoutAUtf8Locale)
{
    // As cron and services start it: the plain C locale.
    m_environment["LC_ALL"] = "C";
    // LC_ALL already overrides LANG; removing LANG leaves no other hint of a UTF-8 locale there.
    m_environment.erase("LANG");
    // The names are spelled as UTF-8 bytes. A hex escape takes in every hex digit that follows, so
    // the character after each one must not be such a digit; here "j" ends the first.
    const std::string folder = m_root.File("d\xc3\xa9j\xc3\xa0");
    fs::create_directories(folder);
    const std::string collection = folder + "/c\xc3\xbc.vxicp";
    // The collection is first written under its plain name, then copied, so that both the folder
    // and the file name passed to the program are non-ASCII.
    fs::copy_file(Collection(Item("H\xc3\xb6me", "home.vxvi")), collection);
    const std::string out = m_root.File("out \xc3\xbc");
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_TRUE(fs::is_regular_file(out + "/large/H\xc3\xb6me.svg")) << run.standardError;
    // Nothing went to a folder of another name.
    size_t entries = 0;
    // Counts the entries in the root whose names begin with "out". A wrongly decoded destination
    // would add a second one beside the expected folder, making the count 2.
    for (const auto& entry : fs::directory_iterator(m_root.Path()))
        entries += entry.path().filename().string().rfind("out", 0) == 0;
    EXPECT_EQ(entries, 1u);
}

TEST_F(CommandLineGeneration, ADestinationThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    const std::string collection = Collection(Item("Home", "home.vxvi"));
    // A folder cannot be made below a plain file.
    m_root.Write("plain", "not a folder");
    const std::string out = m_root.File("plain") + "/icons";
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_NE(run.exitStatus, 0);
    // The message must quote the destination exactly as it was passed.
    EXPECT_NE(run.standardError.find("Error: Unable to create destination folder (\"" + out +
                                     "\"). Do you have the required permissions?"),
              std::string::npos)
        << run.standardError;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(CommandLineGeneration, ExportChoicesOfTheConfigurationAreNeitherReadNorWritten)
{
    // Stored window choices that would add formats, scales, colours and
    // another folder if a command-line run read them.
    const std::string elsewhere = m_root.File("elsewhere");
    const std::string exportSection =
        "[Options/Export]\nExportFolder=" + elsewhere +
        "\nVectorXamlIcons=1\nBitmapPngIcons=1\nBitmapIcoIcons=1\nBitmap200=1\n"
        "BitmapCreateSubdirs=1\nDarkModeIcons=1\nSaveAsMonochromeIcons=1\n"
        "ColorMonochromeIcons=rgb(255, 0, 0)\n";
    // Replaces the file written by SetUp, so the library path has to be repeated.
    const std::string ini = m_root.Write(
        "config/Emblemist.ini",
        "[Folders]\nStockIconsRootPathname=" + m_library + "\n" + exportSection);

    const std::string collection = Collection(Item("Home", "home.vxvi"));
    const std::string out = m_root.File("out");
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;

    // SVG only, straight into the destination, in the icons' own colours.
    EXPECT_TRUE(fs::is_regular_file(out + "/large/Home.svg"));
    for (const char* folder : {"/svg", "/xaml", "/png", "/ico"})
        EXPECT_FALSE(fs::exists(out + folder)) << folder;
    EXPECT_FALSE(fs::exists(elsewhere));
    std::ifstream svg(out + "/large/Home.svg");
    const std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    // The stored rgb(255, 0, 0) would appear as #FF0000, since 255 is FF in hexadecimal.
    EXPECT_EQ(text.find("#FF0000"), std::string::npos);

    // The run wrote its configuration back; the section is as it was: no key
    // changed, none added.
    std::ifstream file(ini);
    const std::string written((std::istreambuf_iterator<char>(file)),
                              std::istreambuf_iterator<char>());
    // This key is not in the text written above, so finding it proves the program rewrote the
    // file. Without that, the comparison below would pass on an untouched file.
    EXPECT_NE(written.find("ShowInfoEndOfGeneration="), std::string::npos) << written;
    const size_t start = written.find("[Options/Export]");
    ASSERT_NE(start, std::string::npos) << written;
    // Finds the line break before the next section header. That break is kept in the extracted
    // text, hence the + 1, because exportSection ends with one too: a start of 50 and an end of
    // 200 give 151 characters. If no section follows, the text runs to the end of the file.
    const size_t end = written.find("\n[", start);
    const std::string section =
        written.substr(start, end == std::string::npos ? std::string::npos : end + 1 - start);
    EXPECT_EQ(section, exportSection) << written;
}

TEST_F(CommandLineGeneration, AnEmptyCollectionWritesNothingAndSucceeds)
{
    const std::string collection = Collection("");
    const std::string out = m_root.File("empty");
    const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    // Either outcome is accepted: no folder or an empty one. The existence check comes first
    // because is_empty throws for a missing path.
    EXPECT_TRUE(!fs::exists(out) || fs::is_empty(out));
}

} // namespace
