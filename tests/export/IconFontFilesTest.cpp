// The text files of an icon font: the font tool script, the settings file,
// the style sheet and the demo page.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/textfile.h>

#include "app/FilePaths.h"
#include "export/FontToolScript.h"
#include "export/IconFontGeneration.h"
#include "export/IconFontStyleSheet.h"
#include "platform/ProgramRuns.h"
#include "support/FileTrees.h"
#include "support/TempDir.h"

namespace {

// Checks the text files that go with an icon font by writing them into temporary folders, reading
// them back as raw bytes and comparing exact fragments and counts. Lines end in a bare carriage
// return, so expected strings carry \r and several tests demand that no \n appears. JsonFor
// produces a whole settings file for the settings tests, while the style sheet and demo tests pass
// a glyph list and a start index, from which codes count up by position. One test also runs the
// written script in a real Python and is skipped where there is none.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search resumes after the whole match, so matches do not overlap. The part must not be
    // empty, or the search would find the same place forever.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

// Runs the writer in the order it needs: start, glyph entries, end. The time is a parameter
// because it ends up in the font's unique ID, and a fixed one keeps the text repeatable.
std::string JsonFor(const TempDir& dir, const wxString& name, int em, std::time_t now)
{
    const std::string path = dir.File("default.json");
    wxTextFile* file = VxFontForgeJSONStart(path, name, em);
    EXPECT_NE(file, nullptr);
    // EXPECT_NE records the failure but carries on, so this return is what keeps a null file from
    // being used below.
    if (file == nullptr)
        return std::string();
    // The caller supplies the separator: a comma after this entry and none after the last one,
    // since JSON allows no trailing comma.
    file->AddLine(VxFontGlyphEntry(0xE000, "home", em, ","), wxTextFileType_Mac);
    file->AddLine(VxFontGlyphEntry(0xE001, "star", em, ""), wxTextFileType_Mac);
    EXPECT_TRUE(VxFontForgeJSONEndAt(file, name, now));
    return TempDir::Read(path);
}

} // namespace

TEST(IconFontFilesTest, ScriptHasItsLinesEachEndingWithACarriageReturn)
{
    TempDir dir;
    const std::string path = dir.File("svgtofonts");
    // An existing file must be replaced, not appended to. Its \n would also trip the line-ending
    // check below.
    dir.Write("svgtofonts", "old text that must go\n");
    ASSERT_TRUE(VxWriteFontForgeScript(path));
    const std::string text = TempDir::Read(path);
    // One carriage return per script line, so adding or removing a line in the script changes this
    // number.
    EXPECT_EQ(Count(text, "\r"), 124u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("old text"), std::string::npos);
    EXPECT_NE(text.find("IMPORT_OPTIONS = ('removeoverlap', 'correctdir')\r"), std::string::npos);
    EXPECT_NE(text.find("def loadConfig(filename='default.json'):\r"), std::string::npos);
    // The glyph list is UTF-8 whatever the locale the tool runs in.
    EXPECT_NE(text.find("with io.open(filename, encoding='utf-8') as f:\r"), std::string::npos);
    // Base 0 makes Python follow the prefix, so glyph keys such as "0xE000" in the settings file
    // are read as hexadecimal.
    EXPECT_NE(text.find("int(k, 0)"), std::string::npos);
    // The tail is 28 characters long, counting the final carriage return.
    EXPECT_EQ(text.substr(text.size() - 28), "# vim: set filetype=python:\r");
    // The script must not begin with a UTF-8 byte order mark.
    EXPECT_NE(text.compare(0, 3, "\xEF\xBB\xBF"), 0);
}

// Run by a Python that cannot import FontForge's module, the script ends at
// once with the status that hands the run to FontForge's own program.
TEST(IconFontFilesTest, ScriptWithoutFontForgesModuleEndsWithItsOwnStatus)
{
    if (!VxFileExists("/usr/bin/python3"))
        GTEST_SKIP() << "no Python";
    TempDir dir;
    ASSERT_TRUE(VxWriteFontForgeScript(dir.File("svgtofonts")));
    // -S leaves the site packages, where the module lives, out of the path.
    const long pid = VxStartProgramInFolder({"/usr/bin/python3", "-S", "svgtofonts", "default.json"},
                                            wxString::FromUTF8(dir.Path()));
    EXPECT_EQ(VxWaitForProgram(pid), kFontScriptWithoutModule);
    // No default.json is written here, so the script is the one entry that may be in the folder
    // after the run.
    EXPECT_EQ(EntriesOf(dir.Path()), std::set<std::string>{"svgtofonts"});
}

TEST(IconFontFilesTest, ScriptCannotBeWrittenIntoAMissingFolder)
{
    TempDir dir;
    // Silences wxWidgets' log messages for the failures provoked below, until the end of the test.
    wxLogNull quiet;
    EXPECT_FALSE(VxWriteFontForgeScript(dir.File("missing/svgtofonts")));
    EXPECT_EQ(VxFontForgeJSONStart(dir.File("missing/default.json"), "Icons", 320), nullptr);
    // Ending with a null file reports failure, so the result of a failed start can be passed
    // straight on.
    EXPECT_FALSE(VxFontForgeJSONEnd(nullptr, "Icons"));
}

TEST(IconFontFilesTest, SettingsFileMetricsFollowTheEmSize)
{
    struct Case {
        int em;
        const char* ascent;
        const char* descent;
        const char* size;
    };
    // Ascent is three quarters of the em and descent one quarter, each rounded down on its own.
    // For 150 that gives 112 and 37, which add up to 149 and not 150.
    const Case cases[] = {
        {320, "  { \"ascent\": 240\r", "  , \"descent\": 80\r", "  , \"em\": 320\r"},
        {150, "  { \"ascent\": 112\r", "  , \"descent\": 37\r", "  , \"em\": 150\r"},
        {0, "  { \"ascent\": 0\r", "  , \"descent\": 0\r", "  , \"em\": 0\r"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string text = JsonFor(dir, "Icons", c.em, 0);
        EXPECT_NE(text.find(c.ascent), std::string::npos) << c.em;
        EXPECT_NE(text.find(c.descent), std::string::npos) << c.em;
        EXPECT_NE(text.find(c.size), std::string::npos) << c.em;
    }
}

TEST(IconFontFilesTest, SettingsFileNamesTheFontAndItsOutputs)
{
    TempDir dir;
    // 2025-01-01 00:00:00 UTC.
    const std::string text = JsonFor(dir, "Icons", 320, 1735689600);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.compare(0, 11, "{ \"props\":\r"), 0);
    EXPECT_NE(text.find("  , \"fontname\": \"Icons-Regular\"\r"), std::string::npos);
    EXPECT_NE(text.find("  , \"fullname\": \"Icons-Regular\"\r"), std::string::npos);
    EXPECT_NE(text.find(", \"glyphs\":\r  { \r"), std::string::npos);
    EXPECT_NE(text.find("  \"0xE000\": { \"src\": \"home.svg\", \"width\": 320 } , \r"), std::string::npos);
    // The last entry has an empty separator, which leaves two spaces before the line end where the
    // entry above has " , ".
    EXPECT_NE(text.find("  \"0xE001\": { \"src\": \"star.svg\", \"width\": 320 }  \r  }\r"), std::string::npos);
    // The suffix is the time in hexadecimal seconds: 1735689600 is 0x67748580.
    EXPECT_NE(text.find("\"UniqueID\", \"Icons-67748580\"]\r"), std::string::npos);
    EXPECT_NE(text.find("\"Fullname\", \"Icons Regular\"]"), std::string::npos);
    // PostScript names may not contain spaces, hence the hyphen here and the space in the full
    // name above.
    EXPECT_NE(text.find("\"PostScriptName\", \"Icons-Regular\"]"), std::string::npos);
    EXPECT_NE(text.find(", \"output\": [ \"Icons.ttf\", \"Icons.otf\",  \"Icons.eot\", \"Icons.svg\", "
                        "\"Icons.woff\", \"Icons.woff2\" ]\r"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "}\r");
}

TEST(IconFontFilesTest, SettingsFileEscapesNamesForJson)
{
    TempDir dir;
    // The name is A"B\C; in the file both the quote and the backslash must gain a backslash.
    const std::string text = JsonFor(dir, "A\"B\\C", 320, 0);
    EXPECT_NE(text.find("\"family\": \"A\\\"B\\\\C\""), std::string::npos);
    EXPECT_EQ(VxFontGlyphEntry(0x41, "a\"b", 10, ""), "  \"0x41\": { \"src\": \"a\\\"b.svg\", \"width\": 10 }  ");
}

TEST(IconFontFilesTest, StartCodeIsReadAsHexadecimalAfterAnXOtherwiseDecimal)
{
    // Covers the edges too: a 0x after the x is skipped, leading space and trailing letters are
    // tolerated, text without digits gives 0, a minus sign is kept, and a number too large for int
    // stops at INT_MAX.
    const struct {
        const char* text;
        int code;
    } cases[] = {{"xE000", 0xE000}, {"XE000", 0xE000}, {"57344", 57344}, {"x10", 16},     {"x0xF", 15},
                 {"100", 100},      {"x", 0},          {"abc", 0},       {" 12z", 12},    {"x1F600", 0x1F600},
                 {"-5", -5},        {"99999999999", INT_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(VxParseFontStartCode(c.text), c.code) << c.text;
}

TEST(IconFontFilesTest, StyleSheetHasTheFontRuleAndOneClassPerGlyph)
{
    TempDir dir;
    wxArrayString glyphs;
    glyphs.Add("/tmp/a/home.svg");
    glyphs.Add("/tmp/a/arrow.left.svg");
    const std::string path = dir.File("Icons-stylesheet.css");
    ASSERT_TRUE(VxWriteFontCSS(path, "Icons", glyphs, 0xE000));
    const std::string text = TempDir::Read(path);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.compare(0, 39, "/*! Generated by Vendrum Emblemist */\r\r"), 0);
    EXPECT_NE(text.find("    font-family: 'Icons';\r"), std::string::npos);
    EXPECT_NE(text.find("    src: url(\"Icons.eot?#iefix\") format(\"embedded-opentype\"), \r"), std::string::npos);
    EXPECT_NE(text.find(".fi-10x {\r  font-size: 10em; }\r\r/*! Icon Definitions */\r"), std::string::npos);
    EXPECT_NE(text.find(".fi-home:before {\r  content: \"\\00E000\" }\r \r"), std::string::npos);
    // The second glyph gets the start code plus one. Just the last extension is dropped, and the
    // remaining dot is escaped because a bare one would start another class selector.
    EXPECT_NE(text.find(".fi-arrow\\.left:before {\r  content: \"\\00E001\" }\r \r"), std::string::npos);
    // 71 line ends belong to the fixed part and three to each glyph rule, so two glyphs give 77.
    EXPECT_EQ(Count(text, "\r"), 71u + 3u * 2u);
    EXPECT_NE(text.find("  vertical-align: -.0667em; }\r\r.fi-xs {\r"), std::string::npos);

    wxArrayString emoji;
    emoji.Add("smile.svg");
    ASSERT_TRUE(VxWriteFontCSS(path, "Icons", emoji, 0x1F600));
    EXPECT_NE(TempDir::Read(path).find("content: \"\\001F600\" }"), std::string::npos);

    wxArrayString none;
    ASSERT_TRUE(VxWriteFontCSS(path, "Icons", none, 0xE000));
    const std::string empty = TempDir::Read(path);
    // With no glyphs the sheet is still written and ends after its fixed part.
    EXPECT_EQ(empty.substr(empty.size() - 3), "\r \r");
}

TEST(IconFontFilesTest, StyleSheetEscapesGlyphNamesAsCssIdentifiers)
{
    // A leading digit needs no escape because the fi- prefix comes before it, and UTF-8 letters
    // pass unchanged. A tab becomes its hexadecimal code, and the space after it ends the escape.
    const struct {
        const char* glyph;
        const char* selector;
    } cases[] = {
        {"arrow.left.svg", ".fi-arrow\\.left:before"},
        {"a[1]*#b.svg", ".fi-a\\[1\\]\\*\\#b:before"},
        {"1st_x-y.svg", ".fi-1st_x-y:before"},
        {"caf\xc3\xa9 ok.svg", ".fi-caf\xc3\xa9\\ ok:before"},
        {"q\"u'o\\te.svg", ".fi-q\\\"u\\'o\\\\te:before"},
        {"tab\tx.svg", ".fi-tab\\9 x:before"},
    };
    TempDir dir;
    const std::string path = dir.File("Icons-stylesheet.css");
    for (const auto& c : cases) {
        wxArrayString glyphs;
        glyphs.Add(wxString::FromUTF8(c.glyph));
        ASSERT_TRUE(VxWriteFontCSS(path, "Icons", glyphs, 0xE000));
        // Adding " {\r" pins the end of the selector, so leftover characters after :before would
        // fail.
        EXPECT_NE(TempDir::Read(path).find(std::string(c.selector) + " {\r"), std::string::npos) << c.glyph;
    }
}

TEST(IconFontFilesTest, TextFilesReplaceALinkInsteadOfWritingThroughIt)
{
    TempDir dir;
    TempDir outside;
    const std::string css = dir.File("Icons-stylesheet.css");
    const std::string demo = dir.File("Icons-demo.html");
    // The link targets do not exist, so writing through a link would create a file in the outside
    // folder, which must still be empty at the end.
    ASSERT_EQ(::symlink(outside.File("stolen.css").c_str(), css.c_str()), 0);
    ASSERT_EQ(::symlink(outside.File("stolen.html").c_str(), demo.c_str()), 0);
    wxArrayString glyphs;
    glyphs.Add("home.svg");
    ASSERT_TRUE(VxWriteFontCSS(css, "Icons", glyphs, 0xE000));
    ASSERT_TRUE(VxWriteFontHTMLDemoAt(demo, "Icons", glyphs, 0xE000, true, 0));
    EXPECT_FALSE(std::filesystem::is_symlink(css));
    EXPECT_FALSE(std::filesystem::is_symlink(demo));
    EXPECT_NE(TempDir::Read(css).find(".fi-home:before"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
}

TEST(IconFontFilesTest, DemoPageShowsCodesAsTheStartIndexIsWritten)
{
    TempDir dir;
    wxArrayString glyphs;
    glyphs.Add("home.svg");
    glyphs.Add("st<a>r.svg");
    const std::string path = dir.File("Icons-demo.html");
    // The true flag shows codes in hexadecimal, the false one further down in decimal.
    ASSERT_TRUE(VxWriteFontHTMLDemoAt(path, "Icons", glyphs, 0xE000, true, 0));
    std::string text = TempDir::Read(path);
    EXPECT_EQ(text.compare(0, 50, "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Trans"), 0);
    // The ampersand is itself escaped, so a browser shows the code as text to copy instead of
    // drawing the character.
    EXPECT_NE(text.find("\t\t\t <div><i class=\"fi fi-home t64\"></i><p>home<br>&amp;#xE000;</p></div>\r"),
              std::string::npos);
    EXPECT_NE(text.find("<p>st&lt;a&gt;r<br>&amp;#xE001;</p>"), std::string::npos);
    EXPECT_NE(text.find("The font contains 2 icons."), std::string::npos);
    // The first code also appears in decimal on the hexadecimal page: 0xE000 is 57344.
    EXPECT_NE(text.find("&amp;#57344;"), std::string::npos);
    EXPECT_NE(text.find("fi-add-button"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 16), "</body>\r</html>\r");

    ASSERT_TRUE(VxWriteFontHTMLDemoAt(path, "Icons", glyphs, 57344, false, 0));
    text = TempDir::Read(path);
    EXPECT_NE(text.find("<p>home<br>&amp;#57344;</p>"), std::string::npos);
    EXPECT_NE(text.find("<br>&amp;#57345;</p>"), std::string::npos);

    // The font name goes into the page as HTML text, so its ampersand must be escaped as well.
    ASSERT_TRUE(VxWriteFontHTMLDemoAt(path, "A&B", glyphs, 0, false, 0));
    EXPECT_NE(TempDir::Read(path).find("Icon font \"A&amp;B\""), std::string::npos);
}
