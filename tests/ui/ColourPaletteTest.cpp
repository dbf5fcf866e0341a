// Palette files read from the palette folder: colour swatch files (".aco")
// and XML palettes (".vxpal"), and the folder scan that gathers them.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/FolderOptions.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"
#include "ui/ColourPalette.h"

namespace {

using fixtures::AcoColour;
using fixtures::MakeAcoSection;

// Colour space 0 with the fourth component left at 0. The components are 16 bits wide and the
// expected colours keep the high byte of each: 0xFF00 becomes 255, where scaling by 65535 would
// give 254.
AcoColour Rgb(uint16_t r, uint16_t g, uint16_t b, std::u16string name = u"")
{
    return {0, {r, g, b, 0}, std::move(name)};
}

struct Entry {
    wxColour colour;
    wxString name;
};

// Pairs the palette's two parallel arrays by index. The loop runs over the colours, so it relies
// on a name for each of them and would not notice surplus names; the folder test compares the two
// counts.
std::vector<Entry> EntriesOf(const vxAcoPalette& palette)
{
    std::vector<Entry> entries;
    for (size_t i = 0; i < palette.m_aColors.size(); ++i)
        entries.push_back({*palette.m_aColors[i], palette.m_saColorNames[i]});
    return entries;
}

// Turns a list into one line, such as "#1020FF 'Color 1' ", so that a failed comparison prints
// both lists whole. A colour that is not set shows as "invalid", which keeps it apart from black.
// Alpha is not part of the text.
std::string Describe(const std::vector<Entry>& entries)
{
    std::string text;
    for (const Entry& e : entries)
        text += (e.colour.IsOk() ? e.colour.GetAsString(wxC2S_HTML_SYNTAX) : wxString("invalid")).ToStdString() +
                " '" + e.name.ToStdString() + "' ";
    return text;
}

// A version 1 section, which carries no names, so loading it yields "Color 1" to "Color 3". The
// folder tests reuse it wherever a valid swatch file is needed.
const std::string kThreeRgb = MakeAcoSection(1, {Rgb(0x1000, 0x2000, 0xFF00), Rgb(0, 0, 0x8000), Rgb(0xFFFF, 0xFFFF, 0xFFFF)});

// Works on its own copy, so kThreeRgb stays whole. The drop must not exceed the length, or the
// unsigned subtraction wraps round to a huge size.
std::string Truncated(std::string bytes, size_t drop)
{
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// A name of 300 units; only the first 259 are kept, the rest is still read.
const std::u16string kLongName(300, u'x');

} // namespace

TEST(SwatchFile, RecordsGiveColoursAndNamesOrTheFileIsRefused)
{
    // For a refused file the palette name and entries are not compared, so those rows leave them
    // empty.
    struct Case {
        const char* file;
        std::string bytes;
        bool accepted;
        const char* paletteName;
        std::vector<Entry> entries;
    };
    // Each row is one whole file. Only the last extension is taken off for the palette name, so
    // "blue.tones.aco" gives "blue.tones". CMYK counts backwards: 65535 is no ink and 0 is full
    // ink, hence cyan for {0, 65535, 65535, 65535}. Where a version 2 section follows, colours and
    // names both come from it: in "separator.aco" the first section has one colour, yet two are
    // expected. One bad record, or an empty second section, refuses the file even if valid colours
    // came before it.
    const Case cases[] = {
        {"blue.tones.aco", kThreeRgb, true, "blue.tones",
         {{wxColour(0x10, 0x20, 0xFF), "Color 1"}, {wxColour(0, 0, 0x80), "Color 2"}, {wxColour(255, 255, 255), "Color 3"}}},
        {"hsb.aco", MakeAcoSection(1, {{1, {0, 65535, 65535, 0}, u""}, {1, {65535, 65535, 65535, 0}, u""}}), true, "hsb",
         // A hue of 1 counts as 0.
         {{wxColour(255, 0, 0), "Color 1"}, {wxColour(255, 0, 0), "Color 2"}}},
        {"cmyk.aco", MakeAcoSection(1, {{2, {0, 65535, 65535, 65535}, u""}}), true, "cmyk",
         {{wxColour(0, 255, 255), "Color 1"}}},
        {"grey.aco", MakeAcoSection(1, {{8, {0, 0, 0, 0}, u""}, {8, {10000, 0, 0, 0}, u""}}), true, "grey",
         {{wxColour(255, 255, 255), "Color 1"}, {wxColour(0, 0, 0), "Color 2"}}},
        {"rgb.aco", MakeAcoSection(1, {Rgb(65535, 32768, 0)}), true, "rgb", {{wxColour(255, 128, 0), "Color 1"}}},
        {"lab.aco", MakeAcoSection(1, {{7, {0, 0, 0, 0}, u""}, Rgb(0, 0, 0)}), false, "", {}},
        {"lab-second.aco", MakeAcoSection(1, {Rgb(0, 0, 0), {3, {0, 0, 0, 0}, u""}}), false, "", {}},
        {"both.aco",
         MakeAcoSection(1, {Rgb(0xFF00, 0, 0), Rgb(0, 0xFF00, 0)}) +
             MakeAcoSection(2, {Rgb(0xFF00, 0, 0, u"Red"), Rgb(0, 0xFF00, 0, u"Gr\u00FCn")}),
         true, "both", {{wxColour(255, 0, 0), "Red"}, {wxColour(0, 255, 0), wxString::FromUTF8("Gr\xC3\xBCn")}}},
        {"separator.aco", MakeAcoSection(1, {Rgb(0, 0, 0)}) + MakeAcoSection(2, {Rgb(0, 0, 0, u"One"), Rgb(0, 0, 0, u"")}),
         true, "separator", {{wxColour(0, 0, 0), "One"}, {wxColour(0, 0, 0), ""}}},
        // The only section is marked version 2: read with its names.
        {"only2.aco", MakeAcoSection(2, {Rgb(0, 0xFF00, 0, u"Leaf")}), true, "only2", {{wxColour(0, 255, 0), "Leaf"}}},
        {"long.aco", MakeAcoSection(1, {Rgb(0, 0, 0)}) + MakeAcoSection(2, {Rgb(0, 0, 0, kLongName), Rgb(0x4000, 0, 0, u"Next")}),
         true, "long", {{wxColour(0, 0, 0), wxString(259, 'x')}, {wxColour(0x40, 0, 0), "Next"}}},
        {"zero-inside.aco", MakeAcoSection(2, {Rgb(0, 0, 0, std::u16string(u"Ab\0cd", 5)), Rgb(0, 0, 0xFF00, u"Blue")}),
         true, "zero-inside", {{wxColour(0, 0, 0), "Ab"}, {wxColour(0, 0, 255), "Blue"}}},
        {"short-record.aco", Truncated(kThreeRgb, 3), false, "", {}},
        {"short-name.aco", Truncated(MakeAcoSection(2, {Rgb(0, 0, 0, u"Name"), Rgb(0, 0, 0, u"Other")}), 4), false, "", {}},
        {"header-only.aco", std::string("\0\1", 2), false, "", {}},
        {"no-colours.aco", MakeAcoSection(1, {}), false, "", {}},
        {"no-colours-2.aco", MakeAcoSection(1, {Rgb(0, 0, 0)}) + MakeAcoSection(2, {}), false, "", {}},
        {"version-3.aco", MakeAcoSection(3, {Rgb(0, 0, 0)}), false, "", {}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const wxString path = wxString::FromUTF8(dir.Write(c.file, c.bytes));
        // A new palette for each file, so entries from an earlier row cannot slip into the
        // comparison.
        vxAcoPalette palette("");
        EXPECT_EQ(palette.LoadPaletteACO(path), c.accepted) << c.file;
        if (!c.accepted)
            continue;
        EXPECT_EQ(palette.m_sName, c.paletteName) << c.file;
        EXPECT_EQ(Describe(EntriesOf(palette)), Describe(c.entries)) << c.file;
    }
    // A path with no file behind it is refused through the return value, just like a malformed
    // file.
    vxAcoPalette missing("");
    EXPECT_FALSE(missing.LoadPaletteACO(wxString::FromUTF8(dir.File("missing.aco"))));
}

TEST(XmlPalette, SwatchesBreaksAndNamesInDocumentOrder)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* paletteName;
        std::vector<Entry> entries;
    };
    // The long row gives six entries. A Break becomes a black entry with an empty name, the same
    // as the unnamed #000000 swatch. The swatch nested in Unknown is skipped with its parent. A
    // missing or unreadable colour keeps its entry, with an invalid colour. Where Name is repeated
    // the last one wins, both in a swatch and in the palette itself.
    const Case cases[] = {
        {"<VendrumPalette/>", true, "", {}},
        {"<VendrumPalette><Name>First</Name>"
         "<Swatch><Name>Sky</Name><Color>#3366CC</Color><Other>x</Other></Swatch>"
         "<Break/><Unknown><Swatch><Name>Hidden</Name></Swatch></Unknown>"
         "<Swatch><Name>No colour</Name></Swatch>"
         "<Swatch><Name>Bad</Name><Color>not a colour</Color></Swatch>"
         "<Swatch><Color>#000000</Color></Swatch>"
         "<Swatch><Name>old</Name><Name>Renamed</Name><Color>#FF0000</Color></Swatch>"
         "<Name>Second</Name></VendrumPalette>",
         true, "Second",
         {{wxColour(0x33, 0x66, 0xCC), "Sky"},
          {wxColour(0, 0, 0), ""},
          {wxColour(), "No colour"},
          {wxColour(), "Bad"},
          {wxColour(0, 0, 0), ""},
          {wxColour(255, 0, 0), "Renamed"}}},
        {"<OtherPalette><Name>x</Name></OtherPalette>", false, "", {}},
        {"<VendrumPalette><Name>unclosed", false, "", {}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // The palette's name comes from the XML alone: the first row has no Name element and
        // expects an empty name, not "p" from the file name.
        const wxString path = wxString::FromUTF8(dir.Write("p.vxpal", std::string("<?xml version=\"1.0\"?>") + c.text));
        vxAcoPalette palette("");
        EXPECT_EQ(palette.LoadPaletteVXPAL(path), c.accepted) << c.text;
        if (!c.accepted)
            continue;
        EXPECT_EQ(palette.m_sName, c.paletteName) << c.text;
        EXPECT_EQ(Describe(EntriesOf(palette)), Describe(c.entries)) << c.text;
    }
}

TEST(PaletteFolder, DefaultFirstThenSwatchAndXmlFilesByName)
{
    TempDir dir;
    const std::string xml = "<?xml version=\"1.0\"?><VendrumPalette><Name>%s</Name>"
                            "<Swatch><Name>c</Name><Color>#010203</Color></Swatch></VendrumPalette>";
    // The "%s" is found and replaced by hand here, not formatted, so the template must contain it
    // exactly once to give a complete file.
    auto named = [&](const std::string& name) {
        std::string text = xml;
        text.replace(text.find("%s"), 2, name);
        return text;
    };
    // Four of these files end up as palettes. "old.aco.bak" is among them, named "old.aco" because
    // only its last extension is removed. ".hidden.aco" and "noextension" hold the same valid
    // bytes and add nothing, so the file's name decides before its content does.
    dir.Write("_default.vxpal", named("Default"));
    dir.Write("mine.vxpal", named("Mine"));
    dir.Write("old.aco.bak", kThreeRgb);
    dir.Write("x.vxpal.aco", kThreeRgb);           // read as a swatch file, not as XML
    dir.Write("notes.txt", named("Notes"));
    dir.Write("noextension", kThreeRgb);
    dir.Write(".hidden.aco", kThreeRgb);
    dir.Write("broken.aco", MakeAcoSection(1, {{7, {0, 0, 0, 0}, u""}}));
    dir.Write("wrong-root.vxpal", "<?xml version=\"1.0\"?><Palette/>");
    dir.Write("folder.aco/inside.aco", kThreeRgb);  // a sub-folder is not a file

    ArrayOfAcoPalette palettes;
    LoadPalettesFromFolder(wxString::FromUTF8(dir.Path()), palettes);
    // Stops the test on a wrong count, because the next line indexes the first palette.
    ASSERT_EQ(palettes.GetCount(), 4u);
    EXPECT_EQ(palettes[0].m_sName, "Default");
    // A set, because only the default palette's place is checked and the others may come in any
    // order. With three palettes left and three different names expected, a duplicate would still
    // show up.
    std::set<wxString> others;
    for (size_t i = 1; i < palettes.GetCount(); ++i)
        others.insert(palettes[i].m_sName);
    EXPECT_EQ(others, (std::set<wxString>{"Mine", "old.aco", "x.vxpal"}));
    for (size_t i = 0; i < palettes.GetCount(); ++i)
        EXPECT_EQ(palettes[i].m_aColors.size(), palettes[i].m_saColorNames.GetCount());

    // Without a default palette, and without the folder, nothing is invented.
    TempDir empty;
    // Uses the array that still holds four palettes, so this also checks that a scan replaces the
    // old contents and does not append to them.
    LoadPalettesFromFolder(wxString::FromUTF8(empty.Path()), palettes);
    EXPECT_TRUE(palettes.IsEmpty());
    LoadPalettesFromFolder(wxString::FromUTF8(empty.File("missing")), palettes);
    EXPECT_TRUE(palettes.IsEmpty());
}

// The only test of this program that calls LoadPalettes: it reads the folder
// on its first call in the run.
TEST(PaletteFolder, LoadPalettesReadsTheFolderOnce)
{
    TempDir dir;
    dir.Write("one.aco", kThreeRgb);
    // The folder setting is global to the program, so it is put back at the end for the tests that
    // run later.
    const wxString saved = gsColorPalettesDir;
    gsColorPalettesDir = wxString::FromUTF8(dir.Path());
    LoadPalettes();
    ASSERT_EQ(gaAcoPalettes.GetCount(), 1u);
    EXPECT_EQ(gaAcoPalettes[0].m_sName, "one");

    // Two more valid files: a second scan would give three palettes, so a count still at 1 shows
    // that the folder was not read again.
    dir.Write("two.aco", kThreeRgb);
    dir.Write("_default.vxpal", "<?xml version=\"1.0\"?><VendrumPalette/>");
    LoadPalettes();
    EXPECT_EQ(gaAcoPalettes.GetCount(), 1u);
    gsColorPalettesDir = saved;
    // The global list outlives this test, so its palette is removed here.
    gaAcoPalettes.Clear();
}
