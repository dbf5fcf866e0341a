/*
 * Turns command lines into the program's global settings and checks the outcome. Parse builds a
 * new wxCmdLineParser over the given words, declares the program's table on it and returns its
 * result; Apply then moves what was found into the globals that the expectations read. The parser
 * is kept in a member between the two, so Apply has to follow Parse, and loops that apply several
 * command lines call Reset before each of them. The font checks read the globals that Apply has
 * filled, while VxIsCommandLineRun is given raw arguments and works without the fixture's parser.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/cmdline.h>

#include "app/CommandLine.h"
#include "app/CommandLineGlobals.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"

namespace {

// Parses a command line with the program's table after the toolkit's own two
// entries, as the application's start-up does. The globals the parse writes
// are reset before and after each test.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    // The switch flags are reached through the pointers in the program's own table, so a switch
    // added there is reset without a change here. The other globals are named one by one, and a
    // new one has to be added by hand or its value carries over into the next case.
    static void Reset()
    {
        for (const vxCommandLineSwitch& entry : VxCommandLineSwitches())
            *entry.flag = false;
        gbCommandLineMode = false;
        gbShowCommandLineHelp = false;
        gsCommandLineCollection.clear();
        gsCommandLineDestinationFolder.clear();
        gsaFilesToOpen.clear();
        gsFontName.clear();
        gsFontCharStartIndex.clear();
        gbBatchColorizeIcons = false;
        gbBatchColorizeOverlays = false;
        // A default wxColour is not Ok, which lets a test tell a colour that was never read from
        // black.
        gBatchColorColorizeIcons = wxColour();
        gBatchColorColorizeOverlays = wxColour();
    }

    // Result of the parse with a new parser: 0 parsed, -1 help, > 0 syntax error.
    int Parse(std::vector<const char*> arguments)
    {
        // The parser takes the first word as the program's name and does not parse it.
        std::vector<std::string> words{"emblemist"};
        words.insert(words.end(), arguments.begin(), arguments.end());
        // The pointers are taken only once words is complete, because growing the vector could
        // move the strings and leave argv dangling.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        // The closing null follows the convention of main and is not part of the count passed
        // below.
        argv.push_back(nullptr);
        m_parser = std::make_unique<wxCmdLineParser>(static_cast<int>(words.size()), argv.data());
        m_parser->AddSwitch("h", "help", "show this help message", wxCMD_LINE_OPTION_HELP);
        // With an empty short name this switch is known only as "--verbose".
        m_parser->AddSwitch(wxString(), "verbose", "generate verbose log messages");
        VxDeclareCommandLine(*m_parser);
        // The false keeps the usage text from being printed on help or on an error; the tests look
        // at the return value only.
        return m_parser->Parse(false);
    }

    // Needs an earlier Parse, since m_parser is null until then. When it returns false because of
    // a colour, m_invalidColour holds the text that could not be read.
    bool Apply()
    {
        return VxApplyCommandLine(*m_parser, m_invalidColour);
    }

    // Outlives Parse so that Apply and GetUsageString can still query it; the next Parse replaces
    // it.
    std::unique_ptr<wxCmdLineParser> m_parser;
    wxString m_invalidColour;
};

TEST_F(CommandLineTest, EverySwitchSetsOnlyItsOwnFlagInShortAndLongForm)
{
    const std::vector<vxCommandLineSwitch> switches = VxCommandLineSwitches();
    // The exact count makes an added or dropped table entry show up here, even if the loop below
    // would pass with it.
    ASSERT_EQ(switches.size(), 44u);
    for (const vxCommandLineSwitch& entry : switches) {
        for (const std::string& form : {std::string("-") + entry.shortName,
                                        std::string("--") + entry.longName}) {
            SCOPED_TRACE(form);
            Reset();
            ASSERT_EQ(Parse({form.c_str()}), 0);
            ASSERT_TRUE(Apply());
            // Flags are compared by address: for the entry just parsed the expected value is true,
            // for the other 43 it is false, so a switch wired to another's flag fails here.
            for (const vxCommandLineSwitch& other : switches)
                EXPECT_EQ(*other.flag, other.flag == entry.flag) << other.shortName;
            // No switch of the table turns the run into a command-line run by itself.
            EXPECT_FALSE(gbCommandLineMode);
        }
    }
}

TEST_F(CommandLineTest, SizeSwitchHelpTextsNameTheirOwnSize)
{
    for (const vxCommandLineSwitch& entry : VxCommandLineSwitches()) {
        const std::string name = entry.shortName;
        // The length is tested first because back() on an empty string is undefined, and "sp"
        // would leave nothing between its two letters. Names such as "s125x" and "svg" fail on
        // their last letter.
        if (name.size() < 3 || name[0] != 's' || name.back() != 'p')
            continue;
        // For "s20p" this takes two characters from position 1, "20", and the help text must then
        // read "20x20".
        const std::string size = name.substr(1, name.size() - 2);
        EXPECT_EQ(std::string(entry.help),
                  "Generate raster images at size " + size + "x" + size + " pixels");
    }
}

TEST_F(CommandLineTest, CollectionAndDestinationSwitchOnTheCommandLineRunAndDropDocuments)
{
    // The space belongs to a single argv word, so the path needs no quoting. One document stands
    // before "-d" and one after its value, and both are dropped.
    ASSERT_EQ(Parse({"-g", "/c/a b.vxicp", "first.vxicp", "-d", "/out", "second.vxicp"}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_TRUE(gbCommandLineMode);
    EXPECT_FALSE(gbShowCommandLineHelp);
    EXPECT_EQ(gsCommandLineCollection, "/c/a b.vxicp");
    EXPECT_EQ(gsCommandLineDestinationFolder, "/out");
    EXPECT_TRUE(gsaFilesToOpen.empty());
}

// "-d" is enough to leave window mode; the collection stays empty, so code that runs in this mode
// can't take a collection for granted.
TEST_F(CommandLineTest, DestinationAloneIsACommandLineRun)
{
    ASSERT_EQ(Parse({"--destination-folder", "/tmp/o1"}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_TRUE(gbCommandLineMode);
    EXPECT_TRUE(gsCommandLineCollection.empty());
}

TEST_F(CommandLineTest, DocumentsAloneAreOpenedInOrder)
{
    // A switch takes no value, so the word after "-svg" is still a document, and the list keeps
    // the order of the arguments.
    ASSERT_EQ(Parse({"b.vxicp", "-svg", "a.vxicp", "--verbose"}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_FALSE(gbCommandLineMode);
    ASSERT_EQ(gsaFilesToOpen.size(), 2u);
    EXPECT_EQ(gsaFilesToOpen[0], "b.vxicp");
    EXPECT_EQ(gsaFilesToOpen[1], "a.vxicp");
}

TEST_F(CommandLineTest, NoArgumentsIsAWindowRunWithNothingToOpen)
{
    // Only the program's name is passed, and the parse still succeeds because documents are
    // optional.
    ASSERT_EQ(Parse({}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_FALSE(gbCommandLineMode);
    EXPECT_TRUE(gsaFilesToOpen.empty());
}

TEST_F(CommandLineTest, FontNameAndIndexKeepTheirText)
{
    // The index stays text and is not converted on the way. "0xE000" is kept here, yet the font
    // check of a command-line run refuses that spelling.
    ASSERT_EQ(Parse({"-fn", "My Icons", "--font-index", "0xE000"}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_EQ(gsFontName, "My Icons");
    EXPECT_EQ(gsFontCharStartIndex, "0xE000");
}

TEST_F(CommandLineTest, ColorizationColoursAreRead)
{
    // One colour comes in by the short form and one by the long form with lower-case digits:
    // "#0080fe" splits into 00, 80 and fe, that is 0, 128 and 254.
    ASSERT_EQ(Parse({"-ic", "#FF0000", "--overlay-colorization", "#0080fe"}), 0);
    ASSERT_TRUE(Apply());
    EXPECT_TRUE(gbBatchColorizeIcons);
    EXPECT_EQ(gBatchColorColorizeIcons, wxColour(255, 0, 0));
    EXPECT_TRUE(gbBatchColorizeOverlays);
    EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(0, 0x80, 0xFE));
}

TEST_F(CommandLineTest, AnUnreadableColourIsReported)
{
    for (const char* bad : {"#GG0000", "#12", "not a colour"}) {
        SCOPED_TRACE(bad);
        Reset();
        // Reset covers the globals only, so text left by the previous case has to be cleared
        // separately.
        m_invalidColour.clear();
        ASSERT_EQ(Parse({"-oc", bad}), 0);
        EXPECT_FALSE(Apply());
        EXPECT_EQ(m_invalidColour, bad);
        // The flag is already on although no usable colour came with it, so a caller must go by
        // the result of the apply step and not by the flag.
        EXPECT_TRUE(gbBatchColorizeOverlays);
        EXPECT_FALSE(gBatchColorColorizeOverlays.IsOk());
    }
    EXPECT_EQ(VxInvalidColourMessage("#12"), "Command Line Error: invalid color (\"#12\").");
}

TEST_F(CommandLineTest, HelpIsRecognisedBeforeAnyOtherEffect)
{
    // "-h" comes last, yet the collection and "-svg" before it leave no trace: after -1 the help
    // step is called in place of Apply, and it sets only the two mode flags checked here.
    ASSERT_EQ(Parse({"-g", "x.vxicp", "-svg", "-h"}), -1);
    VxApplyCommandLineHelp();
    EXPECT_TRUE(gbCommandLineMode);
    EXPECT_TRUE(gbShowCommandLineHelp);
    EXPECT_FALSE(gbVectorSvgIcons);
    EXPECT_TRUE(gsCommandLineCollection.empty());
}

TEST_F(CommandLineTest, SyntaxErrorsAreReportedByTheParser)
{
    // "--bogus" and "-zz" are unknown names, while "-g" and "-ic" are known options that lack
    // their value.
    for (const char* bad : {"--bogus", "-g", "-zz", "-ic"})
        EXPECT_GT(Parse({bad}), 0) << bad;
}

TEST_F(CommandLineTest, UsageTextListsTheSwitchesWithTheirHelp)
{
    // The result doesn't matter here; the call is made for the parser it leaves behind with the
    // whole table declared.
    Parse({});
    const wxString usage = m_parser->GetUsageString();
    for (const char* expected :
         {"-hp, --hide-progress", "Hide the progress window", "-s125x, --size-125x",
          "Generate raster images at size 20x20 pixels", "-bmp24, --format-bmp24",
          "-ic, --icon-colorization=<str>", "[document-file...]"})
        EXPECT_NE(usage.Find(expected), wxNOT_FOUND) << expected << "\n" << usage;
}

} // namespace

namespace {

// Without "fn"/"fi" a command-line run takes the export dialog's font defaults;
// given values are kept, and a window run is left alone.
TEST_F(CommandLineTest, FontNameAndFirstIndexDefaultsInACommandLineRun)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* name;
        const char* index;
    };
    // The first case gives neither value and gets both defaults. In the second, 57344 is the same
    // number as hexadecimal E000, but it stays in the decimal form it was given in.
    const Case cases[] = {
        {{"-g", "/c.vxicp", "-d", "/out", "-font"}, "Icons", "xE000"},
        {{"-g", "/c.vxicp", "-d", "/out", "-fn", "Glyphs", "-fi", "57344"}, "Glyphs", "57344"},
        {{"doc.vxicp"}, "", ""},
    };
    for (const Case& c : cases) {
        Reset();
        ASSERT_EQ(Parse(c.arguments), 0);
        ASSERT_TRUE(Apply());
        EXPECT_EQ(gsFontName, c.name);
        EXPECT_EQ(gsFontCharStartIndex, c.index);
    }
}

} // namespace

namespace {

// A command-line run that makes a font refuses what the export dialog
// refuses, with one line naming the value; without the font format the
// values are not looked at, as in the dialog.
TEST_F(CommandLineTest, FontOptionsOfACommandLineRunAreChecked)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* line;
    };
    // Trailing spaces don't make a value fail, and a name of two spaces is reported as an empty
    // one. "x110000" is one above 10FFFF, the last Unicode code point, while "X1F600" lies within
    // the range and shows that the prefix may be upper case.
    const Case cases[] = {
        {{"-g", "/c.vxicp", "-d", "/o", "-font"}, ""},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "Glyphs  ", "-fi", "X1F600 "}, ""},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "../Icons"},
         "Command Line Error: invalid font name (\"../Icons\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "a\"b"},
         "Command Line Error: invalid font name (\"a\"b\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "  "}, "Command Line Error: invalid font name (\"\")."},
        // Printing escapes the line feed (TerminalText.h).
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "two\nlines"},
         "Command Line Error: invalid font name (\"two\nlines\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fi", "x"},
         "Command Line Error: invalid font first icon index (\"x\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fi", "0xE000"},
         "Command Line Error: invalid font first icon index (\"0xE000\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fi", "x110000"},
         "Command Line Error: invalid font first icon index (\"x110000\")."},
        // The name is checked first.
        {{"-g", "/c.vxicp", "-d", "/o", "-font", "-fn", "a/b", "-fi", "x"},
         "Command Line Error: invalid font name (\"a/b\")."},
        {{"-g", "/c.vxicp", "-d", "/o", "-png", "-fn", "a/b", "-fi", "x"}, ""},
        // A window run takes its font options from the export dialog.
        {{"-font", "-fn", "a/b"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Reset();
        ASSERT_EQ(Parse(c.arguments), 0);
        // Apply succeeds even with a bad font name or index. Refusing them is a separate step that
        // reads the globals, so it has to come after this one.
        ASSERT_TRUE(Apply());
        EXPECT_EQ(VxCheckCommandLineFontOptions(), c.line);
    }
    EXPECT_EQ(gsFontName, "a/b"); // the last case: kept as given
}

// Which runs start without the window system, decided before the toolkit
// starts; the parse that decides leaves the globals alone.
TEST_F(CommandLineTest, TheRunKindIsDecidedFromTheArgumentsAlone)
{
    // A line that doesn't parse, such as "--bogus" or a "-g" without its value, counts as a
    // command-line run too. In "-fn -g" the second word is used up as the font name and decides
    // nothing.
    const struct {
        std::vector<const char*> arguments;
        bool commandLine;
    } cases[] = {
        {{}, false},
        {{"doc.vxicp", "other.vxicp"}, false},
        {{"-svg", "-png", "-s16p", "-hp"}, false},
        {{"-g", "c.vxicp"}, true},
        {{"-d", "out"}, true},
        {{"--generate-collection=c.vxicp", "doc.vxicp"}, true},
        {{"--destination-folder", "out"}, true},
        // "-hp" is its own switch, not "-h" and "p".
        {{"-hp", "-d", "out"}, true},
        // A "-g" that is the value of another option is no generation.
        {{"-fn", "-g"}, false},
        {{"--bogus"}, true},
        {{"-g"}, true},
        // The usage is text, with or without a display.
        {{"-h"}, true},
        {{"--help", "-g", "c.vxicp", "-d", "out"}, true},
        {{"-h", "doc.vxicp"}, true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words{"emblemist"};
        words.insert(words.end(), c.arguments.begin(), c.arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::string line;
        for (const char* word : c.arguments)
            line += std::string(word) + " ";
        EXPECT_EQ(VxIsCommandLineRun(static_cast<int>(words.size()), argv.data()), c.commandLine) << line;
    }
    // The loop never calls Reset, so a global written by one of its calls would still show here.
    EXPECT_FALSE(gbCommandLineMode);
    EXPECT_TRUE(gsCommandLineCollection.empty());
    EXPECT_TRUE(gsaFilesToOpen.empty());
}

} // namespace
