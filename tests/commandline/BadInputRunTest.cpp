// Command-line runs over bad input, as a hostile user tries them: bad items
// among good ones, refused command lines, unreadable collections and
// settings, names with control characters and bytes that are not UTF-8, a
// full disk. Each says what went wrong on standard error, ends with its
// status and writes nothing outside the destination. The bad inputs are
// made at run time.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/image.h>

#include "BadInputRun.h"
#include "GeneratedFileMasks.h"
#include "fixtures/LibraryFixtures.h"
#include "support/OutputColours.h"

namespace {

namespace fs = std::filesystem;

// The drawing is well formed at any depth, so a refusal is about the nesting and not the syntax.
// Nested(2) gives two "<g>", the rectangle and two "</g>" inside the root element.
std::string Nested(int depth)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">";
    for (int i = 0; i < depth; ++i)
        text += "<g>";
    text += "<rect width=\"10\" height=\"10\"/>";
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    return text + "</svg>";
}

// The opening "M0 0" is the first point and the loop starts at 1, so ManyPoints(3) has one move
// and two lines. The remainder by 300 keeps x between 0 and 299, inside the 320-unit canvas.
std::string ManyPoints(int points)
{
    std::string d = "M0 0";
    for (int i = 1; i < points; ++i)
        d += " L" + std::to_string(i % 300) + " 1";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\"><path d=\"" + d +
           "\"/></svg>";
}

// GoogleTest makes a new fixture object for each test, so each starts with a library and user of
// its own. Files made within one test stay until that test ends.
class BadInputRun : public ::testing::Test {
protected:
    // Skipping here, before the test body, keeps the body from running with an empty program path.
    void SetUp() override
    {
        if (m_world.program.empty())
            GTEST_SKIP() << "the program is not built";
    }

    // Inside the fixture's tests this hides the function of the same name further down. It leaves
    // position, family and set at their defaults: corner 4, family F and set S.
    static std::string Item(const std::string& name, const std::string& icon,
                            const std::string& overlay = "")
    {
        return BadInputWorld::Item(name, icon, overlay);
    }
    std::string Collection(const std::string& items) { return m_world.Collection(items); }
    ProgramRunResult Run(const std::vector<std::string>& arguments) { return m_world.Run(arguments); }

    BadInputWorld m_world;
    // Bound to a member of m_world, so it has to stay declared after it.
    TempDir& m_root = m_world.root;
};

// The bad item stands between two good ones: First shows that work before the failure is kept, and
// Last that the run goes on after it. The cases share one world, so a drawing made for one case is
// still in the library during the next.
TEST_F(BadInputRun, EveryBadItemIsNamedAndTheOthersAreWritten)
{
    // Far beyond the 255 bytes that common Linux file systems allow for one file name, so no file
    // can be created under it.
    const std::string longName(5000, 'n');
    // A row gives the drawing to plant, the item that asks for it and the two parts of the
    // expected message: the file named and the reason. The drawing is planted just before the
    // row's run.
    struct Case {
        const char* what;
        std::function<void(TempDir&)> make; // the bad drawing, where it is looked for
        std::string name;                   // of the bad item
        std::string icon, overlay;
        std::string file; // what the line names, relative to the test folder ("" for the icon name)
        std::string reason;
    };
    const Case cases[] = {
        {"missing icon", [](TempDir&) {}, "Gone", "gone.vxvi", "", "library/F/S/large/gone.vxvi",
         "not found"},
        {"damaged icon",
         [](TempDir& d) {
             // The file starts as a valid one and stops after 24 bytes, so it differs from a good
             // drawing by its missing end and not by its beginning.
             d.Write("library/F/S/large/cut.vxvi", fixtures::MakeVxvi(kBadInputDrawing).substr(0, 24));
         },
         "Cut", "cut.vxvi", "", "library/F/S/large/cut.vxvi", "damaged"},
        {"custom drawing that is no SVG",
         [](TempDir& d) { d.Write("custom/F/S/large/mine.svg", "%PDF-1.4 not a drawing"); }, "Mine",
         "mine.svg", "", "custom/F/S/large/mine.svg", "not an SVG drawing"},
        {"nested 10,000 deep", [](TempDir& d) { d.Write("custom/F/S/large/deep.svg", Nested(10000)); },
         "Deep", "deep.svg", "", "custom/F/S/large/deep.svg", "too deeply nested"},
        {"inflates beyond 32 MB",
         [](TempDir& d) {
             // 40 << 20 is 41,943,040 spaces, past the 32 MB (33,554,432 bytes) the case is named
             // after. The spaces stand between two matching tags, so the text is still well-formed
             // XML.
             d.Write("library/F/S/large/bomb.vxvi",
                     fixtures::MakeVxvi("<svg>" + std::string(40 << 20, ' ') + "</svg>"));
         },
         "Bomb", "bomb.vxvi", "", "library/F/S/large/bomb.vxvi", "too large"},
        {"a million and one path points",
         [](TempDir& d) {
             // One point more than a million, to meet the limit at its edge.
             d.Write("library/F/S/large/dense.vxvi", fixtures::MakeVxvi(ManyPoints(1000001)));
         },
         "Dense", "dense.vxvi", "", "library/F/S/large/dense.vxvi", "too many path points"},
        {"missing overlay", [](TempDir&) {}, "Badge", "good.vxvi", "gone.vxvi",
         "library/F/Overlays/large/gone.4.vxvi", "not found"},
        {"refused name", [](TempDir&) {}, "..", "good.vxvi", "", "", "name refused"},
        {"5,000-character name", [](TempDir&) {}, longName, "good.vxvi", "",
         "out/" + longName + ".svg", "name too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawing and the collection are both written before the user's files are listed; made
        // later, they would count as files added by the run.
        c.make(m_root);
        const std::string collection = Collection(Item("First", "good.vxvi") +
                                                  Item(c.name, c.icon, c.overlay) +
                                                  Item("Last", "good.vxvi"));
        const std::string out = m_root.File("out");
        // Without this, First.svg and Last.svg from the previous case would satisfy the checks
        // even if this run wrote nothing.
        fs::remove_all(out);
        const auto before = m_world.UserFiles();

        // With SVG as the one format the files go straight into the destination; the tries below
        // that ask for several formats find them in folders such as "svg" and "png".
        const ProgramRunResult run = Run({"-g", collection, "-d", out, "-svg", "-hp"});
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitStatus, 1) << run.standardError;
        // One line for the item, one saying the run was incomplete.
        const std::string quoted = "\"" + c.name + "\" ";
        // The refused name has no output path to report, so its line names the icon: Error: ".."
        // good.vxvi: name refused. The missing icon gives Error: "Gone", then the full path of
        // gone.vxvi, then ": not found".
        const std::string file = c.file.empty() ? c.icon : m_root.File(c.file);
        const std::string line = "Error: " + quoted + file + ": " + c.reason;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the item's line must come first, and words may follow the reason.
        EXPECT_EQ(run.standardError.rfind(line, 0), 0u) << run.standardError;
        EXPECT_EQ(Lines(run.standardError), 2u) << run.standardError;
        EXPECT_NE(run.standardError.find("Error: 1 item or file was not generated.\n"),
                  std::string::npos)
            << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(out + "/First.svg")) << run.standardError;
        EXPECT_TRUE(fs::is_regular_file(out + "/Last.svg")) << run.standardError;
        EXPECT_EQ(m_world.UserFiles(), before);
    }
}

// A regular file cannot take the place of a directory, so First.svg fails whatever rights the
// process has. The reason after the path is left open, while the item and the full path must be
// named. Last.svg shows that the failure of one output does not stop the others.
TEST_F(BadInputRun, AnOutputThatCannotBeReplacedIsAnErrorNotAStaleSuccess)
{
    const std::string out = m_root.File("out");
    // A folder where the file should go: the old entry stays, the run fails.
    fs::create_directories(out + "/First.svg");
    const ProgramRunResult run = Run({"-g", Collection(Item("First", "good.vxvi") + Item("Last", "good.vxvi")),
                                      "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1) << run.standardError;
    EXPECT_EQ(run.standardError.rfind("Error: \"First\" " + out + "/First.svg: ", 0), 0u)
        << run.standardError;
    EXPECT_TRUE(fs::is_regular_file(out + "/Last.svg"));
}

// A full disk: a small memory file system mounted over the destination,
// where this process may mount one.
TEST_F(BadInputRun, AFullDiskEndsTheRunWithAnErrorNamingTheFile)
{
    // A folder other than "out", made first because a mount needs an existing directory to cover.
    const std::string out = m_root.File("full");
    fs::create_directories(out);
    // Mounting needs a privilege that ordinary users lack, so the test is skipped there rather
    // than failed. The size of 64 KB is what the run is meant to exhaust.
    if (::mount("emblemist-test", out.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0)
        GTEST_SKIP() << "a memory file system cannot be mounted here: " << std::strerror(errno);
    // A destructor does the unmounting because a failed ASSERT returns early from the test. It
    // runs before the fixture and its test folder are destroyed, and MNT_DETACH lets it succeed
    // even while something still holds the mount open.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{out};

    // A tmpfs hands out whole pages, so with 4 KB pages 64 KB holds at most 16 files that are not
    // empty. 200 items are therefore far more than fit, while the first few still succeed.
    std::string items;
    for (int i = 0; i < 200; ++i)
        items += Item("Icon" + std::to_string(i), "good.vxvi");
    const ProgramRunResult run = Run({"-g", Collection(items), "-d", out, "-svg", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 1) << run.standardError;
    // The reason may stand in any line, but standard error has to open with the line of an item,
    // whose name begins with "Icon".
    EXPECT_NE(run.standardError.find(".svg: disk full\n"), std::string::npos) << run.standardError;
    EXPECT_EQ(run.standardError.rfind("Error: \"Icon", 0), 0u) << run.standardError;
    // Every file there is whole, and no temporary file was left behind.
    const std::vector<std::string> written = FilesBelow(out);
    // Both bounds matter: no files would mean the disk was full from the start, and 200 would mean
    // that it never filled.
    EXPECT_FALSE(written.empty());
    EXPECT_LT(written.size(), 200u);
    // The closing tag comes last in an SVG file, so finding it shows that the end was written too.
    for (const std::string& name : written) {
        EXPECT_EQ(name.find(".vxtmp"), std::string::npos) << name;
        const std::string text = TempDir::Read(out + "/" + name);
        EXPECT_NE(text.find("</svg>"), std::string::npos) << name;
    }
}

// The arguments of a run of the collection of the items into "out" as SVG.
std::vector<std::string> SvgRun(BadInputWorld& w, const std::string& items)
{
    // Runs nothing: it writes the collection into the world and hands back arguments, which
    // CheckBadInputTry completes by replacing "{root}". The collection's path is already a full
    // one.
    return {"-g", w.Collection(items), "-d", "{root}/out", "-svg", "-hp"};
}

// A run whose collection holds the text as it is.
std::vector<std::string> CollectionText(BadInputWorld& w, const std::string& text)
{
    // The text replaces the whole document, without the frame that Collection puts around items,
    // so it may be empty or no XML at all. The file name is the one kUnreadable expects.
    return {"-g", w.root.Write("c.vxicp", text), "-d", "{root}/out", "-svg", "-hp"};
}

// The start of the message shared by collections that cannot be read; a row appends its reason.
// "{root}" stays in it until the try's world exists.
const char* const kUnreadable = "File not found or Error while parsing the icon collection document "
                                "(\"{root}/c.vxicp\"): ";

// For the tests outside the fixture, and with all six values open, because several rows need an
// unusual position, family or set.
std::string Item(const std::string& name, const std::string& icon, const std::string& overlay = "",
                 const std::string& position = "4", const std::string& family = "F",
                 const std::string& set = "S")
{
    return BadInputWorld::Item(name, icon, overlay, position, family, set);
}

// The settings file is left exactly as it was.
void SettingsFileKept(const std::string& bytes, const BadInputWorld& w, const ProgramRunResult&)
{
    // CheckBadInputTry compares names of files alone, so a settings file rewritten in place would
    // pass there. Comparing the bytes closes that gap.
    EXPECT_EQ(TempDir::Read(w.root.File("config/Emblemist.ini")), bytes);
}

// Standard output begins with the usage.
void PrintsTheUsage(const BadInputWorld&, const ProgramRunResult& run)
{
    // The text must be on standard output from its first character, and must also hold the words
    // about formats that need a size.
    EXPECT_EQ(run.standardOutput.rfind("Usage: emblemist", 0), 0u) << run.standardOutput;
    EXPECT_NE(run.standardOutput.find("needs a size"), std::string::npos) << run.standardOutput;
}

// A run of one item showing the custom drawing `svg`, as SVG and as a
// 16-pixel PNG.
std::vector<std::string> CustomDrawingRun(BadInputWorld& w, const std::string& svg)
{
    // Two formats are asked for because they part ways on a bad size: the tries that use this
    // expect svg/D.svg to be written even where the 16-pixel PNG is refused.
    w.root.Write("custom/F/S/large/d.svg", svg);
    return {"-g", w.Collection(Item("D", "d.svg")), "-d", "{root}/out", "-svg", "-png", "-s16p", "-hp"};
}

// A drawing of the given size attributes.
std::string SizedDrawing(const std::string& size)
{
    // The text is put in as it stands, so a caller can add a view box along with the width and
    // height. The square covers 4 to 28 of a 32-unit drawing.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size +
           "><rect x=\"4\" y=\"4\" width=\"24\" height=\"24\" fill=\"#3C78D8\"/></svg>";
}

// A run of one item showing a custom drawing declared side x side pixels on
// a 24-unit view box (a square of #3C78D8 in its middle), in the formats.
std::vector<std::string> DeclaredDrawingRun(BadInputWorld& w, const std::string& side,
                                            const std::vector<std::string>& formats)
{
    // The declared side and the view box are independent, so the same square can claim to be 9000
    // or 300000 pixels wide. It covers 4 to 20 of 24 units, which puts the middle of the icon well
    // inside the colour that is read back.
    w.root.Write("custom/F/S/large/d.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" + side +
                     "\" viewBox=\"0 0 24 24\"><rect x=\"4\" y=\"4\" width=\"16\" height=\"16\" "
                     "fill=\"#3C78D8\"/></svg>");
    std::vector<std::string> arguments = {"-g", w.Collection(Item("D", "d.svg")), "-d", "{root}/out", "-hp"};
    arguments.insert(arguments.end(), formats.begin(), formats.end());
    return arguments;
}

// Every file written draws the drawing's colour.
void EachDrawsTheDrawing(const BadInputWorld& w, const ProgramRunResult&)
{
    // With no files at all the loop passes, so the row's list of written files is what demands
    // that they exist. Colours are compared with a tolerance.
    for (const std::string& file : FilesBelow(w.Out())) {
        const wxColour drawn = OutputIconColour(w.Out() + "/" + file);
        EXPECT_TRUE(NearColours(drawn, wxColour("#3C78D8"), 8)) << file << " draws " << ColourText(drawn);
    }
}

// The settings file with the size separator added.
void SetSizeSeparator(BadInputWorld& w, const std::string& separator)
{
    // The old text is read first and written back in front, because the [Folders] section in it
    // tells the program where the library is. This belongs in a prepare function, before the run
    // reads the settings.
    const std::string settings = TempDir::Read(w.root.File("config/Emblemist.ini"));
    w.root.Write("config/Emblemist.ini", settings + "[Options]\nIconFormatSeparatorChar=" + separator + "\n");
}

// Under a file-size limit of 20,000 bytes each 256-pixel BMP is refused and
// named, no part of one is left, and the small SVG files are written.
void EachBmpNamedAsDiskFull(const BadInputWorld& w, const ProgramRunResult& run)
{
    // A 256-pixel BMP with four bytes to a pixel needs 256 x 256 x 4 = 262,144 bytes, far past the
    // limit. Each of the three must be reported by its full path and must be gone, not cut short
    // at 20,000 bytes.
    for (const char* name : {"A", "B", "C"}) {
        const std::string bmp = w.Out() + "/bmp32/" + name + "@256px.bmp";
        EXPECT_NE(run.standardError.find("Error: \"" + std::string(name) + "\" " + bmp + ": disk full\n"),
                  std::string::npos)
            << run.standardError;
        EXPECT_FALSE(fs::exists(bmp)) << bmp;
    }
    // Three lines for the three bitmaps and one for the count of what was not generated.
    EXPECT_EQ(Lines(run.standardError), 4u) << run.standardError;
    for (const std::string& file : FilesBelow(w.Out()))
        EXPECT_EQ(file.find(".vxtmp"), std::string::npos) << file;
}

// The x:Key values of a resource dictionary's entries as an XML reader
// finds them, in order; "(not XML)" when it cannot read the file.
std::vector<std::string> DictionaryKeys(const std::string& path)
{
    // The query takes attributes of the root's direct children and matches them by local name and
    // namespace, so an attribute called Key in another namespace is not returned.
    const ProgramRunResult read = RunProgram(
        "/usr/bin/xmllint",
        {"--xpath", "/*/*/@*[local-name()='Key' and namespace-uri()='http://schemas.microsoft.com/winfx/2006/xaml']",
         path},
        {});
    if (read.exitStatus != 0)
        return {"(not XML)"};
    std::vector<std::string> keys;
    const std::string prefix = " x:Key=\"";
    // Each match is printed like  x:Key="save-add"; the value runs from after the opening quote to
    // the next quote, here save-add. The search then moves on from one character past the match.
    for (size_t at = read.standardOutput.find(prefix); at != std::string::npos;
         at = read.standardOutput.find(prefix, at + 1)) {
        const size_t begin = at + prefix.size();
        keys.push_back(read.standardOutput.substr(begin, read.standardOutput.find('"', begin) - begin));
    }
    return keys;
}

// A collection whose document type declares the entity n.
std::string EntityCollection(const std::string& items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE c [<!ENTITY n \"Save\">]>\n"
           "<VendrumIconCollection><Name>c</Name>" +
           items + "</VendrumIconCollection>\n";
}

// A pack in the folder of family F holding the file and a file in "extra",
// where a symbolic link to a folder outside the library is in the way.
void PlantBlockedPack(BadInputWorld& w, const std::string& folder, const std::string& file)
{
    // The pack holds one drawing that the item needs and one whose path leads through the link.
    // Were the link followed, extra/new.vxvi would land in "elsewhere", which is inside the test
    // folder, so it can be looked at afterwards.
    const std::string drawing = fixtures::MakeVxvi(kBadInputDrawing);
    w.root.Write("library/F/" + folder + "/_data",
                 fixtures::MakeDataArchive({{file, drawing}, {"extra/new.vxvi", drawing}}));
    fs::create_directories(w.root.File("elsewhere"));
    // The parent folder has to exist for the link to be made; it does, since the pack was just
    // written into it.
    fs::create_directory_symlink(w.root.File("elsewhere"), w.root.File("library/F/" + folder + "/extra"));
}

// Standard error holds the try's line for the pack, then the item that
// failed for it and the count, and no other line; nothing went through the
// link.
std::function<void(const BadInputWorld&, const ProgramRunResult&)> ThenTheItem(const std::string& itemLine)
{
    // The line is captured by value because the check runs long after this function has returned.
    return [itemLine](const BadInputWorld& w, const ProgramRunResult& run) {
        const std::string rest =
            "\nError: " + w.Expand(itemLine) + "\nError: 1 item or file was not generated.\n";
        EXPECT_EQ(Lines(run.standardError), 3u) << run.standardError;
        // An ending test: standard error must finish with exactly the item's line and the count.
        // The size is compared first because the subtraction would wrap round on a shorter text.
        // The leading newline in rest makes the item's text begin a line of its own.
        EXPECT_TRUE(run.standardError.size() > rest.size() &&
                    run.standardError.compare(run.standardError.size() - rest.size(), rest.size(), rest) == 0)
            << run.standardError;
        EXPECT_EQ(FilesBelow(w.root.File("elsewhere")), std::vector<std::string>{});
    };
}

// Every row runs in a world of its own, so their order does not matter. Status 1 belongs to runs
// that began and met something they could not use or write; 255 belongs to command lines refused
// before that. Rows with an empty line expect standard error to be empty.
TEST(BadInputTries, EachSaysWhatWentWrongWithItsStatus)
{
    // A fixed formula gives the same bytes on each run. As 7919 is odd, any 256 steps in a row
    // yield each byte value once, zero included: the first bytes are 13 and 252, and 4096 bytes
    // make 16 full rounds.
    std::string garbage;
    for (int i = 0; i < 4096; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    // 1001 elements are opened, one more than the limit of 1000. They are never closed, yet the
    // expected message is about depth, so the limit has to be noticed before the end of the text
    // is.
    std::string deep = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < 1001; ++i)
        deep += "<VendrumIconCollection>";
    // The bytes 0xFF and 0xFE occur nowhere in valid UTF-8. The message is expected to show them
    // as the visible text \xFF\xFE.
    const std::string notUtf8 = "{root}/out\xFF\xFE";
    const std::string sizeLine =
        "Command Line Error: -png needs a size switch: a scale (-s1x to -s10x) or a size in pixels "
        "(-s16p to -s2048p).";

    // A row gives the name, the preparation, the status and the start of the error line, then
    // optionally the files written, a further check, a wrapper and renamed files. What is left out
    // at the end stays empty and is not checked.
    const BadInputTry tries[] = {
        // Names that leave the library.
        {"absolute family", [](BadInputWorld& w) { return SvgRun(w, Item("Abs", "good.vxvi", "", "4", "/etc")); },
         1, "Error: \"Abs\" /etc: not in the library"},
        {"absolute icon", [](BadInputWorld& w) { return SvgRun(w, Item("Abs", "/etc/passwd")); }, 1,
         "Error: \"Abs\" /etc/passwd: not in the library"},
        {"set climbing out", [](BadInputWorld& w) { return SvgRun(w, Item("Up", "good.vxvi", "", "4", "F", "../..")); },
         1, "Error: \"Up\" ../..: not in the library"},
        {"set climbing into another family",
         [](BadInputWorld& w) { return SvgRun(w, Item("Up", "good.vxvi", "", "4", "F", "../Basic/Office")); }, 1,
         "Error: \"Up\" ../Basic/Office: not in the library"},
        {"overlay climbing out", [](BadInputWorld& w) { return SvgRun(w, Item("Up", "good.vxvi", "../../add.vxvi")); },
         1, "Error: \"Up\" ../../add.vxvi: not in the library"},
        {"absolute set", [](BadInputWorld& w) { return SvgRun(w, Item("Abs", "good.vxvi", "", "4", "F", "/etc")); },
         1, "Error: \"Abs\" /etc: not in the library"},
        {"absolute overlay", [](BadInputWorld& w) { return SvgRun(w, Item("Abs", "good.vxvi", "/etc/passwd")); },
         1, "Error: \"Abs\" /etc/passwd: not in the library"},
        {"family climbing out", [](BadInputWorld& w) { return SvgRun(w, Item("Up", "good.vxvi", "", "4", "..")); },
         1, "Error: \"Up\" ..: not in the library"},
        {"icon climbing out", [](BadInputWorld& w) { return SvgRun(w, Item("Up", "../../../../etc/passwd")); },
         1, "Error: \"Up\" ../../../../etc/passwd: not in the library"},
        // Overlay positions outside 0 to 4.
        {"overlay position -5", [](BadInputWorld& w) { return SvgRun(w, Item("Pos", "good.vxvi", "add.vxvi", "-5")); },
         1, "Error: \"Pos\" add.vxvi: overlay position -5 is not 0 to 4"},
        {"overlay position 99", [](BadInputWorld& w) { return SvgRun(w, Item("Pos", "good.vxvi", "add.vxvi", "99")); },
         1, "Error: \"Pos\" add.vxvi: overlay position 99 is not 0 to 4"},
        {"lowest overlay position",
         [](BadInputWorld& w) { return SvgRun(w, Item("Pos", "good.vxvi", "add.vxvi", "-2147483648")); }, 1,
         "Error: \"Pos\" add.vxvi: overlay position -2147483648 is not 0 to 4"},
        // Raster formats without a size are refused.
        {"-png without a size",
         [](BadInputWorld& w) { return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out", "-png"}; },
         255, sizeLine},
        {"-bmp, -bmp24 and -jpg without a size",
         [](BadInputWorld& w) {
             // -svg needs no size, so the message names just the three raster formats, together in
             // one line.
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-svg", "-bmp", "-bmp24", "-jpg"};
         },
         255, "Command Line Error: -bmp, -bmp24 and -jpg need a size switch: a scale (-s1x to -s10x)"},
        {"-ico without a size",
         [](BadInputWorld& w) { return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out", "-ico"}; },
         255, "Command Line Error: -ico needs a size switch"},
        {"-icns without a size",
         [](BadInputWorld& w) { return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out", "-icns"}; },
         255, "Command Line Error: -icns needs a size switch"},
        {"-icns with only a size it does not hold",
         [](BadInputWorld& w) {
             // 20 pixels is a size a PNG can have but an ICNS file does not hold, so a size switch
             // alone is not enough for -icns.
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-icns", "-png", "-s20p"};
         },
         255, "Command Line Error: -icns needs a size switch it holds: a scale (-s1x to -s10x) or -s16p"},
        // Paths that are not UTF-8, with and without a UTF-8 locale.
        {"destination not UTF-8",
         [notUtf8](BadInputWorld& w) { return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", notUtf8, "-svg"}; },
         255, "Command Line Error: Destination folder name is not valid UTF-8 (\"{root}/out\\xFF\\xFE\")."},
        {"destination not UTF-8, C locale",
         [notUtf8](BadInputWorld& w) {
             // LC_ALL overrides the other locale settings; LANG is set as well so that both agree.
             // The expected message is the same as in the row before.
             w.environment["LANG"] = "C";
             w.environment["LC_ALL"] = "C";
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", notUtf8, "-svg"};
         },
         255, "Command Line Error: Destination folder name is not valid UTF-8 (\"{root}/out\\xFF\\xFE\")."},
        {"collection not UTF-8",
         [](BadInputWorld& w) {
             // 0xE9 opens a three-byte UTF-8 sequence, but a dot follows it, so the name is not
             // valid UTF-8. The file does exist under these bytes, so the refusal is about the
             // name and not a missing file.
             w.root.Write("c\xE9.vxicp", "<VendrumIconCollection/>");
             return std::vector<std::string>{"-g", "{root}/c\xE9.vxicp", "-d", "{root}/out", "-svg"};
         },
         255, "Command Line Error: Icon collection file name is not valid UTF-8 (\"{root}/c\\xE9.vxicp\")."},
        // Control characters reach the terminal escaped.
        {"item name with C1 controls",
         [](BadInputWorld& w) { return SvgRun(w, Item("Bad\xC2\x9B"
                                                      "2J\xC2\x85",
                                                      "gone.vxvi")); }, 1,
         "Error: \"Bad\\x9B2J\\x85\" {root}/library/F/S/large/gone.vxvi: not found"},
        {"collection path with an escape sequence",
         [](BadInputWorld&) {
             // To a terminal, ESC [2J clears the screen, and ESC ]0; up to the BEL character sets
             // the window title. No such file is made: the "not found" message has to repeat the
             // path with those bytes spelled out.
             return std::vector<std::string>{"-g", "{root}/\x1B[2J\x1B]0;title\x07.vxicp", "-d", "{root}/out"};
         },
         255, "Command Line Error: Icon collection file not found (\"{root}/\\x1B[2J\\x1B]0;title\\x07.vxicp\")."},
        {"colour value with an escape sequence",
         [](BadInputWorld& w) {
             // 0xC2 0x9B is the UTF-8 form of the single control character U+009B, so it is
             // expected as \x9B and not as two bytes. In the item name above, the literal is split
             // after \x9B because the digit 2 would otherwise be read as part of the escape.
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-svg", "-ic", "\x1B[31m\xC2\x9B"};
         },
         255, "Command Line Error: invalid color (\"\\x1B[31m\\x9B\")."},
        // Collections that cannot be read say why.
        {"empty collection file", [](BadInputWorld& w) { return CollectionText(w, ""); }, 1,
         std::string(kUnreadable) + "empty file."},
        {"collection that is no XML",
         [](BadInputWorld& w) { return CollectionText(w, "<VendrumIconCollection>\n  <Icon></Name>\n"); }, 1,
         std::string(kUnreadable) + "not an XML document: mismatched tag at line 2, column 11."},
        {"wrong root element", [](BadInputWorld& w) { return CollectionText(w, "<svg/>"); }, 1,
         std::string(kUnreadable) + "not an icon collection (its root element is <svg>, not "
                                    "<VendrumIconCollection>)."},
        {"unknown encoding",
         [](BadInputWorld& w) {
             // The document is otherwise well formed, so the encoding's name is the one thing to
             // complain about.
             return CollectionText(w, "<?xml version=\"1.0\" encoding=\"x-no-such\"?><VendrumIconCollection/>");
         },
         1, std::string(kUnreadable) + "unknown encoding \"x-no-such\"."},
        {"collection larger than the limit",
         [](BadInputWorld& w) {
             // 33 << 20 is 34,603,008 bytes of spaces, above the limit of 33,554,432, within a
             // well-formed root element.
             return CollectionText(w, "<VendrumIconCollection>" + std::string(33 << 20, ' ') + "</VendrumIconCollection>");
         },
         1, std::string(kUnreadable) + "larger than 32 MB."},
        {"collection nested deeper than the limit", [deep](BadInputWorld& w) { return CollectionText(w, deep); }, 1,
         std::string(kUnreadable) + "nested deeper than 1000 elements."},
        // What cannot be used or written says what it is.
        {"-g naming a folder",
         [](BadInputWorld& w) {
             // The folder carries the collection's usual ending, so the name gives no hint and the
             // program has to look at what the path is.
             fs::create_directories(w.root.File("folder.vxicp"));
             return std::vector<std::string>{"-g", "{root}/folder.vxicp", "-d", "{root}/out", "-svg"};
         },
         255, "Command Line Error: Icon collection file is a folder (\"{root}/folder.vxicp\")."},
        {"-g naming a device",
         [](BadInputWorld&) { return std::vector<std::string>{"-g", "/dev/null", "-d", "{root}/out", "-svg"}; },
         255, "Command Line Error: Icon collection file is a device (\"/dev/null\")."},
        // Opening a FIFO would wait for a writer that never comes.
        {"-g naming a FIFO",
         [](BadInputWorld& w) {
             // FilesBelow lists whatever is not a directory, so the pipe appears in the list of
             // the user's files and must still be there after the run.
             EXPECT_EQ(::mkfifo(w.root.File("pipe.vxicp").c_str(), 0600), 0) << std::strerror(errno);
             return std::vector<std::string>{"-g", "{root}/pipe.vxicp", "-d", "{root}/out", "-svg"};
         },
         255, "Command Line Error: Icon collection file is a named pipe (\"{root}/pipe.vxicp\")."},
        {"drawing 1e9 wide",
         [](BadInputWorld& w) { return CustomDrawingRun(w, SizedDrawing("width=\"1e9\" height=\"32\"")); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: drawing size 1e+09 x 32 is out of range", {"svg/D.svg"}},
        // A drawing is drawn at the size each output asks, whatever size it
        // declares; only a size no image can have is refused, by that size.
        {"drawing declaring 9000 pixels, 32 pixels as PNG, ICO and ICNS",
         [](BadInputWorld& w) { return DeclaredDrawingRun(w, "9000", {"-png", "-ico", "-icns", "-s32p"}); }, 0, "",
         {"png/D@32px.png", "ico/D.ico", "icns/D.icns"}, EachDrawsTheDrawing},
        {"drawing declaring 9000 pixels, at its own size and at 32 pixels",
         [](BadInputWorld& w) { return DeclaredDrawingRun(w, "9000", {"-svg", "-png", "-s1x", "-s32p"}); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: the icon cannot be drawn at 9000 x 9000 pixels",
         {"svg/D.svg", "png/D@32px.png"},
         [](const BadInputWorld& w, const ProgramRunResult& run) {
             // One line for the size that failed and one for the count: the 32-pixel PNG of the
             // same drawing is written without a complaint. The PNG at the drawing's own size must
             // not exist, not even in part.
             EXPECT_EQ(Lines(run.standardError), 2u) << run.standardError;
             EXPECT_FALSE(fs::exists(w.Out() + "/png/D@1x.png"));
         }},
        {"drawing declaring 9000 pixels, at its own size in an ICO file",
         [](BadInputWorld& w) { return DeclaredDrawingRun(w, "9000", {"-ico", "-s1x", "-s32p"}); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: the icon cannot be drawn at 9000 x 9000 pixels"},
        {"drawing declaring 300000 pixels",
         [](BadInputWorld& w) { return DeclaredDrawingRun(w, "300000", {"-svg", "-png", "-s32p"}); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: drawing size 300000 x 300000 is out of range", {"svg/D.svg"}},
        {"overlay declaring 2000 pixels (a drawing of 20,000), 32 pixels as PNG",
         [](BadInputWorld& w) {
             // Drawings in the library are ten times their size, so a width of 20000 declares 2000
             // pixels. The view box is still 320 units wide, which puts the square in the
             // bottom-right corner just as in an ordinary overlay.
             w.root.Write("library/F/Overlays/large/big.4.vxvi",
                          fixtures::MakeVxvi("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" "
                                             "height=\"20000\" viewBox=\"0 0 320 320\"><rect x=\"240\" y=\"240\" "
                                             "width=\"80\" height=\"80\" fill=\"#D83C3C\"/></svg>"));
             return std::vector<std::string>{"-g", w.Collection(Item("B", "good.vxvi", "big.vxvi")), "-d", "{root}/out",
                                             "-png", "-s32p", "-hp"};
         },
         0, "", {"B@32px.png"},
         [](const BadInputWorld& w, const ProgramRunResult&) {
             // At 32 pixels ten units make one pixel. The badge covers 240 to 320 units, pixels 24
             // to 31, so (29, 29) lies in it. The icon's square covers pixels 4 to 27, so (10, 10)
             // shows the icon clear of the badge.
             const wxImage image(wxString::FromUTF8(w.Out() + "/B@32px.png"), wxBITMAP_TYPE_PNG);
             // ASSERT returns from this check alone; without it the pixels of an image that failed
             // to load would be read.
             ASSERT_TRUE(image.IsOk());
             const auto at = [&image](int x, int y) {
                 return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
             };
             EXPECT_TRUE(NearColours(at(29, 29), wxColour("#D83C3C"), 8)) << ColourText(at(29, 29)); // the badge
             EXPECT_TRUE(NearColours(at(10, 10), wxColour("#3C78D8"), 8)) << ColourText(at(10, 10)); // the icon
         }},
        {"drawing -32 x -32",
         [](BadInputWorld& w) { return CustomDrawingRun(w, SizedDrawing("width=\"-32\" height=\"-32\"")); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: drawing size -32 x -32 is out of range", {"svg/D.svg"}},
        // Measured by its width, refused where it is drawn.
        {"drawing -32 high",
         [](BadInputWorld& w) { return CustomDrawingRun(w, SizedDrawing("width=\"32\" height=\"-32\"")); }, 1,
         "Error: \"D\" {root}/custom/F/S/large/d.svg: drawing size 32 x -32 is out of range", {"svg/D.svg"}},
        {"drawing of size 0 with nothing to size it by",
         [](BadInputWorld& w) {
             // Neither a view box nor any content is given, so no size can be worked out from
             // elsewhere.
             return CustomDrawingRun(w, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"/>");
         },
         1, "Error: \"D\" {root}/custom/F/S/large/d.svg: drawing size 0 x 0 is out of range", {"svg/D.svg"}},
        // A size of 0 is no size: the view box gives it.
        {"drawing of size 0 with a view box",
         [](BadInputWorld& w) {
             return CustomDrawingRun(w, SizedDrawing("width=\"0\" height=\"0\" viewBox=\"0 0 32 32\""));
         },
         0, "", {"svg/D.svg", "png/D@16px.png"}},
        {"file-size limit",
         [](BadInputWorld& w) {
             // -svg and -bmp are asked for together so that small files succeed beside large ones
             // that fail. The wrapper sets the limit and then starts the program, and the "--"
             // ends the wrapper's own options.
             return std::vector<std::string>{
                 "-g", w.Collection(Item("A", "good.vxvi") + Item("B", "good.vxvi") + Item("C", "good.vxvi")),
                 "-d", "{root}/out", "-svg", "-bmp", "-s256p", "-hp"};
         },
         1, "Error: \"A\" {root}/out/bmp32/A@256px.bmp: disk full", {"svg/A.svg", "svg/B.svg", "svg/C.svg"},
         EachBmpNamedAsDiskFull, {"/usr/bin/prlimit", "--fsize=20000", "--"}},
        {"size separator with a \"/\"",
         [](BadInputWorld& w) {
             SetSizeSeparator(w, "a/b");
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-svg", "-png", "-s16p"};
         },
         1,
         "Error: Setting \"Options/IconFormatSeparatorChar\" (\"a/b\") cannot be used in a file name: it holds "
         "a \"/\".",
         {},
         [](const BadInputWorld& w, const ProgramRunResult&) { EXPECT_FALSE(fs::exists(w.Out())); }},
        // With a folder for each size no file name holds the separator.
        {"size separator with a \"/\" and size folders",
         [](BadInputWorld& w) {
             // The size moves into the folder png/16px and the file is plain A.png, so the same
             // setting does no harm here.
             SetSizeSeparator(w, "a/b");
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-svg", "-png", "-s16p", "-sf"};
         },
         0, "", {"svg/A.svg", "png/16px/A.png"}},
        // Settings that cannot be read are named and kept.
        {"settings file of binary garbage",
         [garbage](BadInputWorld& w) {
             // This replaces the settings that point at the library. The check below captures the
             // same bytes to compare the file with after the run.
             w.root.Write("config/Emblemist.ini", garbage);
             return SvgRun(w, Item("A", "good.vxvi"));
         },
         1,
         "Error: Settings file \"{root}/config/Emblemist.ini\" cannot be read: not a text file",
         {},
         [garbage](const BadInputWorld& w, const ProgramRunResult& r) { SettingsFileKept(garbage, w, r); }},
        {"settings file that is a folder",
         [](BadInputWorld& w) {
             // The file has to go first, since a directory cannot be created where a file of that
             // name stands.
             fs::remove(w.root.File("config/Emblemist.ini"));
             fs::create_directories(w.root.File("config/Emblemist.ini"));
             return SvgRun(w, Item("A", "good.vxvi"));
         },
         1, "Error: Settings file \"{root}/config/Emblemist.ini\" cannot be read: it is a folder."},
        {"XDG_CONFIG_HOME that is a file",
         [](BadInputWorld& w) {
             // Write returns the path of the file, which becomes the place to look for settings.
             // Emblemist.ini below it cannot exist, and the message must blame the parent and not
             // just call the file missing.
             w.environment["XDG_CONFIG_HOME"] = w.root.Write("xdg", "a file");
             return SvgRun(w, Item("A", "good.vxvi"));
         },
         1, "Error: Settings file \"{root}/xdg/Emblemist.ini\" cannot be read: \"{root}/xdg\" is not a folder."},
        // The usage is text, display or not.
        {"-h with a display",
         [](BadInputWorld& w) {
             // A value already in the environment is kept; otherwise ":0" is set, whether or not a
             // display answers there. Either way the program sees the variable and must still
             // print its usage as text.
             if (w.environment.count("DISPLAY") == 0)
                 w.environment["DISPLAY"] = ":0";
             return std::vector<std::string>{"-h"};
         },
         0,
         "",
         {},
         PrintsTheUsage},
        // What the library or the collection holds that the run cannot use as
        // it is written: a damaged description, a name through an XML entity,
        // a pack a link keeps from being unpacked beside an item that fails.
        {"damaged description of an item's set",
         [](BadInputWorld& w) {
             // The icon is still drawn with the defaults, so the file is written, yet the run ends
             // with status 1 because something in the library could not be read.
             w.root.Write("library/F/S/_iconset", "INFX");
             return std::vector<std::string>{"-g", w.Collection(Item("A", "good.vxvi")), "-d", "{root}/out",
                                             "-png", "-s1x", "-hp"};
         },
         1,
         "Error: {root}/library/F/S/_iconset: damaged (not an icon-set description file); the defaults are used "
         "in its place",
         {"A@1x.png"}},
        {"damaged description of the family's overlays",
         [](BadInputWorld& w) {
             // The set gets a readable description so that the overlays' description is the
             // damaged one in this library.
             w.root.Write("library/F/S/_iconset", fixtures::MakeIconset("<IconSet><Name>S</Name></IconSet>"));
             // The closing tag of the root is missing. The text is 9 + 6 + 8 + 7 = 30 characters
             // long, so the parser runs out at column 31, as the message says.
             w.root.Write("library/F/Overlays/_iconset", fixtures::MakeIconset("<IconSet><Name>Overlays</Name>"));
             return SvgRun(w, Item("A", "good.vxvi", "add.vxvi"));
         },
         1,
         "Error: {root}/library/F/Overlays/_iconset: damaged (not an XML document: no element found at line 1, "
         "column 31); the defaults are used in its place",
         {"A.svg"}},
        {"damaged description of a set no item uses",
         [](BadInputWorld& w) {
             // The counterpart of the rows above: the same damage in a set that no item refers to
             // leaves status 0 and standard error empty. The set holds a real drawing, so it is
             // not ignored for being empty.
             w.root.Write("library/F/Other/_iconset", "INFX");
             w.root.Write("library/F/Other/large/other.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
             return SvgRun(w, Item("A", "good.vxvi"));
         },
         0,
         "",
         {"A.svg"}},
        {"name given through an XML entity",
         [](BadInputWorld& w) {
             // Item leaves "&n;" unescaped, so the parser meets a declared entity. Its text "Save"
             // is not put in: the first item counts as unnamed and becomes good.svg, while the
             // second keeps its name.
             return CollectionText(w, EntityCollection(Item("&n;", "good.vxvi") + Item("Last", "good.vxvi")));
         },
         1,
         "Error: \"&n;\" {root}/c.vxicp: XML entities are not expanded: the item has no name, its files are named "
         "after its icon",
         {"good.svg", "Last.svg"}},
        {"name partly given through an XML entity",
         [](BadInputWorld& w) { return CollectionText(w, EntityCollection(Item("&n;Icon", "good.vxvi"))); },
         1,
         "Error: \"&n;Icon\" {root}/c.vxicp: XML entities are not expanded: the item's name is read as \"Icon\"",
         {"Icon.svg"}},
        {"name through an entity never declared",
         [](BadInputWorld& w) {
             return CollectionText(w, EntityCollection(Item("&undeclared;", "good.vxvi")));
         },
         1, std::string(kUnreadable) + "not an XML document: undefined entity at line 3"},
        {"icon only in a pack a link keeps from being unpacked",
         [](BadInputWorld& w) {
             // new.vxvi exists nowhere but in the pack, so when the pack cannot be unpacked the
             // item fails too, and both causes have to be reported.
             PlantBlockedPack(w, "S", "large/new.vxvi");
             return SvgRun(w, Item("New", "new.vxvi"));
         },
         1,
         "Error: {root}/library/F/S/_data: cannot be unpacked (extra is a symbolic link); the file was kept to be "
         "unpacked again",
         {},
         ThenTheItem("\"New\" {root}/library/F/S/large/new.vxvi: not found")},
        {"overlay only in a pack a link keeps from being unpacked",
         [](BadInputWorld& w) {
             // The pack names the file with its corner, star.4.vxvi, while the item asks for
             // star.vxvi at the default position 4; the two meet in the path of the second
             // message.
             PlantBlockedPack(w, "Overlays", "large/star.4.vxvi");
             return SvgRun(w, Item("Star", "good.vxvi", "star.vxvi"));
         },
         1,
         "Error: {root}/library/F/Overlays/_data: cannot be unpacked (extra is a symbolic link); the file was kept "
         "to be unpacked again",
         {},
         ThenTheItem("\"Star\" {root}/library/F/Overlays/large/star.4.vxvi: not found")},
        // An unnamed item is keyed after its icon and overlay without the
        // corner: an item named so would take its key again.
        {"an unnamed item and an item named as its resource key",
         [](BadInputWorld& w) {
             // The first item has no name and is keyed save-add, from save.vxvi and add.vxvi. The
             // second is really named save-add, finds the key taken and becomes save-add_2. The
             // third shows that an unrelated key is left alone.
             w.root.Write("library/F/S/large/save.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
             return std::vector<std::string>{
                 "-g",
                 w.Collection(Item("", "save.vxvi", "add.vxvi", "4") + Item("save-add", "save.vxvi") +
                              Item("other", "good.vxvi")),
                 "-d", "{root}/out", "-xaml", "-resdir", "-hp"};
         },
         0,
         "",
         {"icons.large.resource.dictionary.xaml"},
         [](const BadInputWorld& w, const ProgramRunResult&) {
             // The order is compared too: the number goes to the later of the two items.
             EXPECT_EQ(DictionaryKeys(w.Out() + "/icons.large.resource.dictionary.xaml"),
                       (std::vector<std::string>{"save-add", "save-add_2", "other"}));
         }},
    };
    // A failed ASSERT or a skip inside the call returns from that call alone, so the remaining
    // rows still run.
    for (const BadInputTry& t : tries)
        CheckBadInputTry(t);
}

// A font run without the EOT maker names the file it could not make and the
// tool, and writes the other fonts. The maker is hidden in a mount namespace
// of the run's own, where the machine lets the test make one.
TEST(BadInputTries, AFontRunWithoutTheEotMakerNamesTheFileAndTheTool)
{
    // Without FontForge there would be no fonts to write, and without mkeot installed there would
    // be no file to mount over.
    if (::access("/usr/bin/fontforge", X_OK) != 0 || ::access("/usr/bin/mkeot", X_OK) != 0)
        GTEST_SKIP() << "FontForge or mkeot is not installed";
    // A mount namespace of the run's own, as root or, where the machine
    // allows it, in a user namespace of its own.
    const std::string hide = "mount --bind /dev/null /usr/bin/mkeot && exec \"$0\" \"$@\"";
    // Stays empty unless one of the two ways below works. The script mounts /dev/null over mkeot
    // and then becomes the real command; the mount is seen inside the new namespace alone, so the
    // machine's own mkeot stays usable.
    std::vector<std::string> hideMkeot;
    // Plain -m needs root. The second form adds -r, which makes the user root inside a new user
    // namespace, where the kernel permits that.
    for (const std::vector<std::string>& unshare :
         {std::vector<std::string>{"/usr/bin/unshare", "-m"}, {"/usr/bin/unshare", "-r", "-m"}}) {
        std::vector<std::string> wrapper = unshare;
        // After "sh -c script", the next word becomes $0 and the rest $@. The program appended
        // later is therefore what exec starts, with its arguments intact.
        wrapper.insert(wrapper.end(), {"--", "/bin/sh", "-c", hide});
        // A trial with /bin/true shows whether the namespace and the mount both work. The first
        // word is left out because RunProgram takes the program separately.
        std::vector<std::string> probe(wrapper.begin() + 1, wrapper.end());
        probe.push_back("/bin/true");
        const ProgramRunResult run = RunProgram(wrapper[0], probe, {{"PATH", "/usr/bin:/bin"}}, 20000);
        if (run.finished && run.exitStatus == 0) {
            hideMkeot = wrapper;
            break;
        }
    }
    if (hideMkeot.empty())
        GTEST_SKIP() << "no mount namespace can be made here";
    // mkeot fails for one of the font files only, so the others, the stylesheet and the demo page
    // are still demanded, along with status 1.
    CheckBadInputTry(
        {"font without mkeot",
         [](BadInputWorld& w) {
             return std::vector<std::string>{"-g", w.Collection(Item("Save", "good.vxvi")), "-d", "{root}/out",
                                             "-font", "-css", "-hp"};
         },
         1,
         "Error: {root}/out/Icons.eot: not written: the EOT maker mkeot is not installed (Debian package "
         "eot-utils)",
         {"Icons.ttf", "Icons.woff", "Icons-stylesheet.css", "Icons-demo.html"},
         [](const BadInputWorld& w, const ProgramRunResult&) {
             // The file that is reported as not written must really be absent.
             EXPECT_FALSE(fs::exists(w.Out() + "/Icons.eot"));
         },
         hideMkeot});
}

// An item without a name is written under its icon's name (and its overlay's,
// where the format names files so), in every format, and the run succeeds.
// The ICO and ICNS files of the first item are named after its icon alone,
// so the second item, of that icon without overlay, is named apart. Each
// file holds its own item's drawing.
TEST(BadInputTries, UnnamedItemsAreWrittenUnderTheirIconsName)
{
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    // The overlay the world comes with has its square in the middle and would hide the icon's
    // colour. This one keeps to the bottom-right corner, so the colour read back tells which item
    // a file was drawn from.
    world.root.Write("library/F/Overlays/large/add.4.vxvi", fixtures::MakeVxvi(CornerOverlayDrawing(4)));
    const char* const red = "#D83C3C";
    const char* const green = "#3CD83C";
    const char* const blue = "#3C3CD8";
    // Three items share one drawing and differ in colour: unnamed with an overlay, unnamed without
    // one, and named. A mix-up of names would show as the wrong colour in a file.
    const std::string collection =
        world.Collection(Colourized(Item("", "good.vxvi", "add.vxvi"), red) +
                         Colourized(Item("", "good.vxvi", "", "0"), green) + Colourized(Item("Named", "good.vxvi"), blue));
    std::vector<std::string> arguments = {"-g", collection, "-d", world.Out(), "-svg", "-xaml", "-png", "-bmp",
                                          "-bmp24", "-jpg", "-ico", "-icns", "-s16p", "-hp"};
    // The first item is good-add.4 where the overlay is part of the name, and plain good for ICO
    // and ICNS. The second would be good too, so it becomes good_2, and it does so in all formats,
    // even where good itself is free.
    std::vector<std::pair<std::string, const char*>> expected = {
        {"svg/good-add.4.svg", red},
        {"svg/good_2.svg", green},
        {"svg/Named.svg", blue},
        {"xaml/good-add.4.xaml", red},
        {"xaml/good_2.xaml", green},
        {"xaml/Named.xaml", blue},
        {"png/good-add.4@16px.png", red},
        {"png/good_2@16px.png", green},
        {"png/Named@16px.png", blue},
        {"bmp32/good-add.4@16px.bmp", red},
        {"bmp32/good_2@16px.bmp", green},
        {"bmp32/Named@16px.bmp", blue},
        {"bmp24/good-add.4@16px.bmp", red},
        {"bmp24/good_2@16px.bmp", green},
        {"bmp24/Named@16px.bmp", blue},
        {"jpeg/good-add.4@16px.jpg", red},
        {"jpeg/good_2@16px.jpg", green},
        {"jpeg/Named@16px.jpg", blue},
        {"ico/good.ico", red},
        {"ico/good_2.ico", green},
        {"ico/Named.ico", blue},
        {"icns/good.icns", red},
        {"icns/good_2.icns", green},
        {"icns/Named.icns", blue},
    };
    // Kept apart from the table because their colour is not read; they count only in the list of
    // files. Without Inkscape the format is not asked for and the list stays empty.
    std::vector<std::string> pdfs;
    if (::access("/usr/bin/inkscape", X_OK) == 0) {
        arguments.push_back("-pdf");
        pdfs = {"pdf/good-add.4.pdf", "pdf/good_2.pdf", "pdf/Named.pdf"};
    }
    const ProgramRunResult run = world.Run(arguments);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(run.standardError, "");
    std::vector<std::string> files = pdfs;
    for (const auto& [file, colour] : expected) {
        files.push_back(file);
        const wxColour drawn = OutputIconColour(world.Out() + "/" + file);
        EXPECT_TRUE(NearColours(drawn, wxColour(colour))) << file << " draws " << ColourText(drawn);
    }
    std::sort(files.begin(), files.end());
    // The full list is compared, so an extra file fails the test as surely as a missing one.
    EXPECT_EQ(FilesBelow(world.Out()), files);
}

// An unnamed item in an icon font: its glyph takes the icon's name.
TEST(BadInputTries, AnUnnamedItemIsAGlyphOfTheFont)
{
    if (::access("/usr/bin/fontforge", X_OK) != 0)
        GTEST_SKIP() << "FontForge is not installed";
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    const ProgramRunResult run =
        world.Run({"-g", world.Collection(Item("", "good.vxvi", "add.vxvi") + Item("Named", "good.vxvi")), "-d",
                   world.Out(), "-font", "-css", "-hp"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    const std::string css = TempDir::Read(world.Out() + "/Icons-stylesheet.css");
    // A dot in a CSS class name must be escaped, so the stylesheet holds good-add\.4; the second
    // backslash is for the C++ literal.
    EXPECT_NE(css.find(".fi-good-add\\.4:before"), std::string::npos) << css;
    EXPECT_NE(css.find(".fi-Named:before"), std::string::npos) << css;
    EXPECT_TRUE(fs::is_regular_file(world.Out() + "/Icons.ttf"));
}

// A file-size limit makes every write past it fail, as a full disk does, on
// any machine: every file the run asks for is either written whole or named
// on standard error.
TEST(BadInputTries, EveryFileNotWrittenIsNamed)
{
    if (::access("/usr/bin/prlimit", X_OK) != 0)
        GTEST_SKIP() << "prlimit is not installed";
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    std::string items;
    // Odd numbers get the overlay and even ones do not, so composed and plain icons both take
    // part.
    for (int i = 0; i < 6; ++i)
        items += Item("Icon" + std::to_string(i), "good.vxvi", i % 2 ? "add.vxvi" : "");
    std::vector<std::string> formats = {"-svg", "-xaml", "-resdir", "-png", "-bmp", "-jpg", "-ico",
                                        "-icns", "-s1x", "-s16p", "-s256p", "-s1024p", "-ghd", "-hp"};
    // Formats that need a tool are added only where it is installed, since the unlimited run has
    // to end with status 0 for its files to serve as the measure.
    if (::access("/usr/bin/fontforge", X_OK) == 0)
        formats.insert(formats.end(), {"-font", "-css"});
    if (::access("/usr/bin/inkscape", X_OK) == 0)
        formats.push_back("-pdf");
    // The first run has no limit and goes to a folder of its own. What it leaves there defines
    // which files the second run owes.
    std::vector<std::string> arguments = {"-g", world.Collection(items), "-d", world.root.File("whole")};
    arguments.insert(arguments.end(), formats.begin(), formats.end());
    const ProgramRunResult whole = world.Run(arguments);
    ASSERT_TRUE(whole.finished);
    ASSERT_EQ(whole.exitStatus, 0) << whole.standardError;
    const std::vector<std::string> expected = FilesBelow(world.root.File("whole"));

    // Files past 20,000 bytes fail as on a full disk: the program catches
    // the signal such a write raises.
    arguments = {"--fsize=20000", world.program, "-g", world.root.File("c.vxicp"), "-d", world.Out()};
    // The same formats and the same collection file are used again, so the limit is what sets the
    // two runs apart.
    arguments.insert(arguments.end(), formats.begin(), formats.end());
    const ProgramRunResult limited = RunProgram("/usr/bin/prlimit", arguments, world.environment, 60000);
    ASSERT_TRUE(limited.finished);
    EXPECT_EQ(limited.exitStatus, 1) << limited.standardError;
    // Counts the files the limited run could not deliver, to be held against the number of error
    // lines.
    size_t missing = 0;
    for (const std::string& file : expected) {
        // The fonts, their pages and PDF files stamp the time: a file written
        // whole is the unlimited run's but for the stamps.
        const std::string path = world.Out() + "/" + file;
        // A file passes only if it exists, both copies can be masked and the masked texts are
        // equal. Anything less counts as missing and must then be wholly absent and named.
        std::string masked, maskedWhole;
        if (fs::exists(path) && MaskRunStamps(file, TempDir::Read(path), masked) &&
            MaskRunStamps(file, TempDir::Read(world.root.File("whole/" + file)), maskedWhole) &&
            masked == maskedWhole)
            continue;
        ++missing;
        EXPECT_FALSE(fs::exists(path)) << "a part of " << file << " was left";
        // The space before and the colon after make this match the whole path and not the
        // beginning of a longer one.
        EXPECT_NE(limited.standardError.find(" " + path + ": "), std::string::npos)
            << file << " is not named\n"
            << limited.standardError;
    }
    // If everything had fitted under the limit, the loop would have checked nothing about
    // failures.
    EXPECT_GT(missing, 0u);
    // One line for each missing file and one for the count, so no file is reported twice and
    // nothing else is complained about.
    EXPECT_EQ(Lines(limited.standardError), missing + 1) << limited.standardError;
}

} // namespace
