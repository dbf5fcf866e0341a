/*
 * Checks how icon-set descriptions are read from "_iconset" files and how their values reach the
 * rest of the program. The tests write small libraries into a LibraryFolder, load them by folder,
 * by family and set name or from an icon's path, and compare the record field by field. Damaged,
 * cut off and missing files must bring the record back to its defaults. Further tests follow the
 * line stroke into the configuration, the reuse of descriptions within a vxIconsetInfoRun, the
 * version comparison and the global array of records. The configuration, the list of reported
 * problems and that array are shared state, so tests that use them set them up or empty them
 * first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommaLocale.h"
#include "LibraryTestSupport.h"
#include "app/LibraryProblems.h"
#include "app/ConfigStore.h"
#include "library/IconCustomization.h"
#include "library/IconsetInfo.h"
#include "library/IconsetInfoCache.h"

namespace {

// Plain UTF-8 strings let a whole list be compared in one check, order included, and printed
// readably on failure.
std::vector<std::string> Names(const wxArrayString& names)
{
    std::vector<std::string> list;
    for (const wxString& name : names)
        list.push_back(name.utf8_string());
    return list;
}

// Compares the record with what a new one holds. A field added to the record needs a line here, or
// a value left over from an earlier load would go unnoticed in the tests that rely on this.
void ExpectDefaults(const vxIconsetInfo& info, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_TRUE(info.Name.empty());
    EXPECT_TRUE(info.Family.empty());
    EXPECT_TRUE(info.FamilyDisplayName.empty());
    // Minus one means that no version is known, which keeps it apart from a real version 0; the
    // update test below depends on the difference.
    EXPECT_EQ(info.Version, -1);
    EXPECT_EQ(info.Subversion, -1);
    EXPECT_TRUE(info.Date.empty());
    EXPECT_TRUE(info.Author.empty());
    EXPECT_TRUE(info.Copyright.empty());
    EXPECT_TRUE(info.Copyright2.empty());
    EXPECT_EQ(info.Size, 0);
    EXPECT_EQ(info.SizeSmall, 0);
    EXPECT_EQ(info.Colorization, 0);
    EXPECT_EQ(info.IconCount, 0);
    EXPECT_FALSE(info.HasNoOverlays);
    EXPECT_EQ(info.OverlayOffset, 1);
    EXPECT_FALSE(info.AdjustableLineStroke);
    EXPECT_EQ(info.DefaultLineStroke, 1.0);
    EXPECT_EQ(info.LineStroke, 1.0);
    EXPECT_EQ(info.GradientLayer, 0);
    EXPECT_EQ(info.AutoOvResize, 0);
    EXPECT_TRUE(info.DarkModeColorsFrom.empty());
    EXPECT_TRUE(info.DarkModeColorsTo.empty());
    EXPECT_FALSE(info.HasFilledVersion);
    EXPECT_FALSE(info.HasBackgroundOption);
    EXPECT_TRUE(info.IconNames.empty());
    EXPECT_EQ(info.NIcons, 0);
    EXPECT_TRUE(info.UrlLink.empty());
    EXPECT_TRUE(info.UrlLabel.empty());
}

// The small size other than 0 makes the loader look for icons in the "large" folder. Three names
// are listed so that a test can create just some of them.
const char* const kSmallSetXml =
    "<IconSet><Name>S</Name><Family>F</Family><SizeSmall>16</SizeSmall>"
    "<IconDirectory>a;b;c</IconDirectory><Url>Home page|https://x.invalid/</Url></IconSet>";

// A description with every element, for loading over a filled record.
const char* const kFullXml =
    "<IconSet><Name>Full</Name><Family>Fam</Family><FamilyDisplayName>The Family</FamilyDisplayName>"
    "<Version>3</Version><Subversion>7</Subversion><Date>1 2 2024</Date><Author>Me</Author>"
    "<Copyright>C1</Copyright><Copyright2>C2</Copyright2><Url>Site|https://s.invalid/</Url>"
    "<Size>32</Size><SizeSmall>0</SizeSmall><Colorization>2</Colorization>"
    "<GradientLayer>5</GradientLayer><AutoOvResize>6</AutoOvResize><OverlayOffset>4</OverlayOffset>"
    "<HasFilledVersion>1</HasFilledVersion><HasBackgroundOption>2</HasBackgroundOption>"
    "<HasNoOverlays>1</HasNoOverlays><AdjustableLineStroke>1</AdjustableLineStroke>"
    "<DefaultLineStroke>1.75</DefaultLineStroke><Unknown>x</Unknown>"
    "<DarkModeColorTransformation>#000000|#FFFFFF|#666666|#CCCCCC</DarkModeColorTransformation>"
    "</IconSet>";

} // namespace

TEST(IconsetInfoRecord, EmptyGivesTheDefaults)
{
    vxIconsetInfo info;
    ExpectDefaults(info, "constructed");
    // Fills texts, numbers and lists, so that Empty has something of each kind to put back.
    info.Name = "x";
    info.Version = 3;
    info.IconNames.Add("a.vxvi");
    info.DarkModeColorsFrom.Add(wxColour(1, 2, 3));
    info.DarkModeColorsTo.Add(wxColour(1, 2, 3));
    info.OverlayOffset = 9;
    info.Empty();
    ExpectDefaults(info, "emptied");
}

TEST(IconsetInfoFile, SmallSetListsOnlyTheIconsPresent)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/F/S", kSmallSetXml);
    lib.WriteIcon("stock/F/S/large/b.vxvi");
    lib.WriteIcon("stock/F/S/c.vxvi"); // not in "large": does not count

    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    EXPECT_EQ(info.Name, "S");
    EXPECT_EQ(info.Family, "F");
    // The description has no display name, so the family name stands in for it.
    EXPECT_EQ(info.FamilyDisplayName, "F");
    // Of the listed a, b and c, only b has a file in "large"; a has none, and c lies one level too
    // high.
    EXPECT_EQ(Names(info.IconNames), std::vector<std::string>{"b.vxvi"});
    EXPECT_EQ(info.IconCount, 1);
    EXPECT_EQ(info.UrlLabel, "Home page");
    EXPECT_EQ(info.UrlLink, "https://x.invalid/");
    EXPECT_EQ(info.Version, -1);
    EXPECT_EQ(info.OverlayOffset, 1);
    EXPECT_EQ(info.SizeSmall, 16);
    EXPECT_EQ(info.LineStroke, 1.0); // no configuration object

    // The family and set names alone lead to the same folder, stock/F/S.
    EXPECT_TRUE(info.LoadInfo("F", "S"));
    EXPECT_EQ(info.Name, "S");
}

TEST(IconsetInfoFile, EveryElementIsRead)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/Fam/Full", kFullXml);
    vxIconsetInfo info;
    // The description also holds an element named Unknown, which must be passed over without
    // making the load fail.
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/Fam/Full")));
    EXPECT_EQ(info.Name, "Full");
    EXPECT_EQ(info.Family, "Fam");
    EXPECT_EQ(info.FamilyDisplayName, "The Family");
    EXPECT_EQ(info.Version, 3);
    EXPECT_EQ(info.Subversion, 7);
    EXPECT_EQ(info.Date, "1 2 2024");
    EXPECT_EQ(info.Author, "Me");
    EXPECT_EQ(info.Copyright, "C1");
    EXPECT_EQ(info.Copyright2, "C2");
    EXPECT_EQ(info.UrlLabel, "Site");
    EXPECT_EQ(info.UrlLink, "https://s.invalid/");
    EXPECT_EQ(info.Size, 32);
    EXPECT_EQ(info.SizeSmall, 0);
    EXPECT_EQ(info.Colorization, 2);
    EXPECT_EQ(info.GradientLayer, 5);
    EXPECT_EQ(info.AutoOvResize, 6);
    EXPECT_EQ(info.OverlayOffset, 4);
    EXPECT_TRUE(info.HasFilledVersion);
    EXPECT_TRUE(info.HasBackgroundOption);
    EXPECT_TRUE(info.HasNoOverlays);
    EXPECT_TRUE(info.AdjustableLineStroke);
    // 1.75 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(info.DefaultLineStroke, 1.75);
    EXPECT_EQ(info.LineStroke, 1.0); // settled only with a configuration object
    // The colours are listed in turn as from and to: #000000 becomes #FFFFFF and #666666 becomes
    // #CCCCCC, so entry 1 holds the second pair. The sizes are asserted first because the lines
    // below index into the lists.
    ASSERT_EQ(info.DarkModeColorsFrom.size(), 2u);
    ASSERT_EQ(info.DarkModeColorsTo.size(), 2u);
    EXPECT_EQ(info.DarkModeColorsFrom[1], wxColour(0x66, 0x66, 0x66));
    EXPECT_EQ(info.DarkModeColorsTo[1], wxColour(0xCC, 0xCC, 0xCC));
    EXPECT_TRUE(info.IconNames.empty());
}

// A broken description file gives the defaults and is said once, with why;
// a missing one, or one read quietly, says nothing.
TEST(IconsetInfoFile, BrokenFilesGiveFalseAndTheDefaults)
{
    LibraryFolder lib;
    // The file is the four letters INFO followed by the packed block. The block starts with its
    // own length in bytes 4 to 7, then the raw length of the text in bytes 8 to 11, low byte
    // first; the cases below damage these parts one by one.
    const std::string good = fixtures::MakeIconset(kFullXml);
    const std::string block = fixtures::PackBlock(kFullXml);
    const std::string notInfo = "damaged (not an icon-set description file)";
    const std::string cut = "damaged (its compressed description is cut off, damaged or empty)";
    // Only the middle of the message differs between cases; the file path before it and the remark
    // about the defaults after it are added at the comparison.
    struct Case {
        const char* what;
        std::string bytes;
        std::string said; // after "<file>: "
    };
    // The cases go from the outside in: first the magic, then the block, then the XML, then its
    // root element. The bytes with the wrong block length are given with an explicit count of 10,
    // since a plain literal would end at its first zero. The unfinished XML has 9 + 6 + 1 + 7 = 23
    // characters, so the parser reports column 24, just past the end.
    const std::vector<Case> cases = {
        {"wrong magic", "INFX" + block, notInfo},
        {"shorter than the magic", "INF", notInfo},
        {"magic only", "INFO", cut},
        {"truncated block", good.substr(0, good.size() - 5), cut},
        {"block length below its header", std::string("INFO\x02\x00\x00\x00\x00\x00", 10), cut},
        {"raw length too small", [&] {
             // Changes a copy, so the intact bytes remain for the other cases.
             std::string bytes = good;
             bytes[8] = 1; // raw length 1 (little-endian low byte), upper bytes zero
             bytes[9] = bytes[10] = bytes[11] = 0;
             return bytes;
         }(), cut},
        {"not XML", fixtures::MakeIconset("this is not a document"),
         "damaged (not an XML document: syntax error at line 1, column 1)"},
        {"unfinished XML", fixtures::MakeIconset("<IconSet><Name>S</Name>"),
         "damaged (not an XML document: no element found at line 1, column 24)"},
        {"other root", fixtures::MakeIconset("<IconSetX><Name>S</Name></IconSetX>"),
         "damaged (its root element is <IconSetX>, not <IconSet>)"},
        {"empty text", fixtures::MakeIconset(""), cut},
    };
    // Takes away whatever was reported earlier, so that the checks below see only the problems of
    // this test.
    VxTakeLibraryProblems();
    int n = 0;
    for (const Case& c : cases) {
        // A folder of its own: each file is said once per process.
        const std::string folder = "stock/F/Bad" + std::to_string(++n);
        // Writes the bytes as they are; WriteIconset would pack them into a correct file.
        lib.Write(folder + "/_iconset", c.bytes);
        vxIconsetInfo info;
        // A filled record must come back to the defaults.
        lib.WriteIconset("stock/F/Good", kFullXml);
        ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/Good")));
        // The quiet load comes first on purpose: it must neither report anything nor use up the
        // single report that the next load of the same file has to make.
        EXPECT_FALSE(info.LoadInfoFromFolder(lib.Path(folder), vxDamagedDescription::Quiet)) << c.what;
        EXPECT_TRUE(VxTakeLibraryProblems().empty()) << c.what;
        EXPECT_FALSE(info.LoadInfoFromFolder(lib.Path(folder))) << c.what;
        ExpectDefaults(info, c.what);
        // The list must hold exactly this one entry. Taking it also empties the list, which the
        // quiet check of the next case relies on.
        EXPECT_EQ(VxTakeLibraryProblems(),
                  wxArrayString(1, lib.Path(folder + "/_iconset") + ": " + c.said +
                                       "; the defaults are used in its place"))
            << c.what;
    }

    vxIconsetInfo info;
    // An empty path, a folder that does not exist and a folder with icons but no description all
    // count as missing rather than damaged: the load fails, yet no problem is reported.
    EXPECT_FALSE(info.LoadInfoFromFolder(""));
    EXPECT_FALSE(info.LoadInfoFromFolder(lib.Path("stock/F/Missing")));
    lib.WriteIcon("stock/F/NoDescription/a.vxvi");
    EXPECT_FALSE(info.LoadInfoFromFolder(lib.Path("stock/F/NoDescription")));
    ExpectDefaults(info, "no file");
    EXPECT_TRUE(VxTakeLibraryProblems().empty());
}

TEST(IconsetInfoFile, EveryTruncationFailsCleanly)
{
    LibraryFolder lib;
    const std::string good = fixtures::MakeIconset(kFullXml);
    // Tries every length from 0 to one byte short of the whole, so the cut falls once within the
    // magic, the lengths and the packed data at each possible place.
    for (size_t length = 0; length < good.size(); ++length) {
        lib.Write("stock/F/Cut/_iconset", good.substr(0, length));
        vxIconsetInfo info;
        EXPECT_FALSE(info.LoadInfoFromFolder(lib.Path("stock/F/Cut"))) << length;
    }
    // Bytes after the block are not part of it.
    lib.Write("stock/F/Cut/_iconset", good + "trailing bytes");
    // The block's own length decides where it ends, so extra bytes behind it do no harm.
    vxIconsetInfo info;
    EXPECT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/Cut")));
    EXPECT_EQ(info.Name, "Full");
}

TEST(IconsetInfoFile, FolderListingWithoutIconDirectory)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/F/S", "<IconSet><Name>S</Name></IconSet>");
    for (const char* name : {"b.vxvi", "B.vxvi", "a.vxvi", "a.o.vxvi", ".hidden.vxvi", "x.svg",
                             "folder.vxvi/inner.vxvi"})
        lib.WriteIcon(std::string("stock/F/S/") + name);

    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    // The order is by character code, so the capital B comes before a and b. Left out are the name
    // with ".o" before the extension, the hidden file, the file of another type and the folder
    // that merely ends in ".vxvi". Both B and b can only exist on a file system that tells case
    // apart.
    EXPECT_EQ(Names(info.IconNames), (std::vector<std::string>{"B.vxvi", "a.vxvi", "b.vxvi"}));
    EXPECT_EQ(info.IconCount, 3);

    // A small set without its "large" folder lists nothing.
    lib.WriteIconset("stock/F/T", "<IconSet><SizeSmall>16</SizeSmall></IconSet>");
    lib.WriteIcon("stock/F/T/a.vxvi");
    // The record still holds three names from the load before, so this also shows that the list is
    // emptied.
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/T")));
    EXPECT_TRUE(info.IconNames.empty());
    EXPECT_EQ(info.IconCount, 0);
}

TEST(IconsetInfoFile, NIconsAndIconDirectoryInteract)
{
    LibraryFolder lib;
    // Makes i00 to i29, more than the cap of 20 used below, so that a capped count differs from
    // the number of files.
    for (int i = 0; i < 30; ++i)
        lib.WriteIcon(wxString::Format("stock/F/S/i%02d.vxvi", i).utf8_string());
    struct Case {
        const char* what;
        const char* body;
        int nIcons;
        int count;
        size_t names;
    };
    // A directory with text sets NIcons back to 0 and replaces the names listed before; an empty
    // one clears the names but leaves NIcons alone. In the fourth case the empty directory
    // therefore leads to a listing of the folder with NIcons still 20: IconCount is the smaller of
    // 20 and 30, while all 30 names stay in the list. Where names are listed, NIcons does not
    // limit the count.
    const Case cases[] = {
        {"NIcons before the directory is ignored",
         "<NIcons>2</NIcons><IconDirectory>i00;i01;i02</IconDirectory>", 0, 3, 3},
        {"NIcons after the directory is kept, not capping it",
         "<IconDirectory>i00;i01;i02</IconDirectory><NIcons>2</NIcons>", 2, 3, 3},
        {"a later directory resets NIcons",
         "<IconDirectory>i00</IconDirectory><NIcons>2</NIcons><IconDirectory>i01</IconDirectory>",
         0, 1, 1},
        {"an emptied directory lists the folder, capped",
         "<IconDirectory>i00;i01</IconDirectory><NIcons>20</NIcons><IconDirectory></IconDirectory>",
         20, 20, 30},
        {"without NIcons the folder is not capped", "", 0, 30, 30},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same description, so every load has to read the file again.
        lib.WriteIconset("stock/F/S", std::string("<IconSet>") + c.body + "</IconSet>");
        vxIconsetInfo info;
        ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S"))) << c.what;
        EXPECT_EQ(info.NIcons, c.nIcons) << c.what;
        EXPECT_EQ(info.IconCount, c.count) << c.what;
        EXPECT_EQ(info.IconNames.size(), c.names) << c.what;
    }
}

TEST(IconsetInfoFile, IconDirectoryNamesStayInTheirFolder)
{
    LibraryFolder lib;
    lib.WriteIcon("stock/F/S/a;b.vxvi");
    lib.WriteIcon("stock/F/S/c.vxvi");
    lib.WriteIcon("stock/F/Other/x.vxvi");
    // In the XML the third name reads a\;b, where the backslash makes the semicolon part of the
    // name. The path to the other folder is refused although its file exists, the empty name
    // between two semicolons is skipped, and the last name has no file.
    lib.WriteIconset("stock/F/S",
                     "<IconSet><IconDirectory>c;../Other/x;a\\;b;;missing</IconDirectory></IconSet>");
    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    // Names from a directory keep the order in which they are listed; c stays before a;b and is
    // not sorted behind it.
    EXPECT_EQ(Names(info.IconNames), (std::vector<std::string>{"c.vxvi", "a;b.vxvi"}));
    EXPECT_EQ(info.IconCount, 2);
}

TEST(IconsetInfoFile, TextFieldRules)
{
    LibraryFolder lib;
    struct Case {
        const char* body;
        const char* family;
        const char* display;
        const char* label;
        const char* link;
        int version;
    };
    // Elements take effect in the order they appear. Family also sets the display name, so a
    // display name only lasts if it comes after it. A Url is split at its last bar, so a|b|c gives
    // the label a|b and the link c; without a bar only the link is set and an earlier label stays.
    // A version is the number the text starts with after blanks: " 12beta" gives 12, while "x2"
    // leaves -1.
    const Case cases[] = {
        {"<FamilyDisplayName>D</FamilyDisplayName><Family>F</Family>", "F", "F", "", "", -1},
        {"<Family>F</Family><FamilyDisplayName>D</FamilyDisplayName>", "F", "D", "", "", -1},
        {"<Url>only-link</Url>", "", "", "", "only-link", -1},
        {"<Url>a|b|c</Url>", "", "", "a|b", "c", -1},
        {"<Url>L|k1</Url><Url>k2</Url>", "", "", "L", "k2", -1},
        {"<Version>x2</Version>", "", "", "", "", -1},
        {"<Version> 12beta</Version>", "", "", "", "", 12},
        {"<Version>1</Version><Version>2</Version>", "", "", "", "", 2},
    };
    for (const Case& c : cases) {
        lib.WriteIconset("stock/F/S", std::string("<IconSet>") + c.body + "</IconSet>");
        vxIconsetInfo info;
        ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S"))) << c.body;
        EXPECT_EQ(info.Family, c.family) << c.body;
        EXPECT_EQ(info.FamilyDisplayName, c.display) << c.body;
        EXPECT_EQ(info.UrlLabel, c.label) << c.body;
        EXPECT_EQ(info.UrlLink, c.link) << c.body;
        EXPECT_EQ(info.Version, c.version) << c.body;
    }
}

TEST(IconsetInfoFile, UnicodeTextIsReadAsUtf8)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/F/S", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                  "<IconSet><Author>J\xC3\xBCrgen \xE2\x9C\x93</Author></IconSet>");
    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    // The expected text is converted explicitly, because comparing with a plain literal would read
    // its bytes in the encoding of the current locale.
    EXPECT_EQ(info.Author, wxString::FromUTF8("J\xC3\xBCrgen \xE2\x9C\x93"));
}

TEST(IconsetInfoFile, DarkModePairsDoNotSurviveAReload)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/F/A",
                     "<IconSet><DarkModeColorTransformation>#000000|#FFFFFF</DarkModeColorTransformation></IconSet>");
    lib.WriteIconset("stock/F/B", "<IconSet><Name>B</Name></IconSet>");
    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/A")));
    ASSERT_EQ(info.DarkModeColorsFrom.size(), 1u);
    // Loads into the same record on purpose: the second description says nothing about dark
    // colours, so a pair left over from the first would show.
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/B")));
    EXPECT_TRUE(info.DarkModeColorsFrom.empty());
    EXPECT_TRUE(info.DarkModeColorsTo.empty());
}

TEST(IconsetInfoLineStroke, AdjustableFamiliesKeepTheirStrokeInTheConfiguration)
{
    LibraryFolder lib;
    lib.WriteIconset("stock/F/S", "<IconSet><Family>F</Family><AdjustableLineStroke>1</AdjustableLineStroke>"
                                  "<DefaultLineStroke>2.5</DefaultLineStroke></IconSet>");
    // Uses another family, G, so that the check for a missing configuration group is not disturbed
    // by what the family F stores.
    lib.WriteIconset("stock/F/Fixed", "<IconSet><Family>G</Family><AdjustableLineStroke>0</AdjustableLineStroke>"
                                      "<DefaultLineStroke>2.5</DefaultLineStroke></IconSet>");
    // From here on a configuration object is in force. Without one the line stroke stays at 1.0,
    // as the earlier tests show.
    wxFileConfig& config = lib.UseConfig();

    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    // Nothing is stored for the family yet, so the default of the description is taken and written
    // to the configuration at once.
    EXPECT_EQ(info.LineStroke, 2.5);
    EXPECT_EQ(config.Read("IconSets/F/LineStroke", wxString()), "2.5");

    // From now on the stored value counts, not the 2.5 in the description.
    config.Write("IconSets/F/LineStroke", "3.25");
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    EXPECT_EQ(info.LineStroke, 3.25);
    EXPECT_EQ(info.GetLineStroke(), 3.25);

    info.LineStroke = 0.5;
    EXPECT_TRUE(info.SaveInfo());
    EXPECT_EQ(config.Read("IconSets/F/LineStroke", wxString()), "0.5");

    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/Fixed")));
    // A set that cannot be adjusted gets 0, even though its description names a default of 2.5,
    // and nothing is stored for its family.
    EXPECT_EQ(info.LineStroke, 0.0);
    EXPECT_FALSE(config.Exists("IconSets/G"));

    // Saving needs both a family, which forms the key, and a configuration object. Each is taken
    // away in turn, and the family is put back so that the last check fails for want of the
    // configuration alone.
    info.Family.clear();
    EXPECT_FALSE(info.SaveInfo());
    gAppConfig = nullptr;
    info.Family = "F";
    EXPECT_FALSE(info.SaveInfo());
}

TEST(IconsetInfoLineStroke, NumbersIgnoreACommaLocale)
{
    // Stays in force to the end of the test, so reading the XML and writing the configuration both
    // happen under the comma locale.
    CommaLocale comma;
    // Without such a locale the checks below would pass whatever the code does, so the test is
    // marked as skipped.
    if (!comma.Active())
        GTEST_SKIP() << "no comma-decimal locale available";
    LibraryFolder lib;
    lib.WriteIconset("stock/F/S", "<IconSet><Family>F</Family><AdjustableLineStroke>1</AdjustableLineStroke>"
                                  "<DefaultLineStroke>1.75</DefaultLineStroke></IconSet>");
    wxFileConfig& config = lib.UseConfig();
    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromFolder(lib.Path("stock/F/S")));
    // A conversion bound to the locale would stop at the point and give 1; one used for writing
    // would store "1,75".
    EXPECT_EQ(info.DefaultLineStroke, 1.75);
    EXPECT_EQ(config.Read("IconSets/F/LineStroke", wxString()), "1.75");
    info.LineStroke = 0.5;
    ASSERT_TRUE(info.SaveInfo());
    EXPECT_EQ(config.Read("IconSets/F/LineStroke", wxString()), "0.5");
}

TEST(IconsetInfoLineStroke, FamilyNamesStayOneKeyComponent)
{
    struct Case {
        const char* family;
        const char* key;
    };
    // A slash or backslash would split the key, and a name of dots would move to another group, so
    // these become a percent sign and their hexadecimal code: 2F is the slash, 5C the backslash,
    // 2E the dot. A dot inside a name such as a.b stays as it is. The percent sign itself becomes
    // %25, so a name that already contains one cannot be mistaken for an escaped one.
    const Case cases[] = {
        {"Line", "IconSets/Line/LineStroke"},
        {"a.b", "IconSets/a.b/LineStroke"},
        {"../Options", "IconSets/%2E%2E%2FOptions/LineStroke"},
        {"..", "IconSets/%2E%2E/LineStroke"},
        {".", "IconSets/%2E/LineStroke"},
        {"a\\b", "IconSets/a%5Cb/LineStroke"},
        {"100%", "IconSets/100%25/LineStroke"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxIconSetLineStrokeKey(c.family), c.key) << c.family;

    LibraryFolder lib;
    wxFileConfig& config = lib.UseConfig();
    vxIconsetInfo info;
    // Put into the key unescaped, this name would climb out of the IconSets group and write
    // somewhere else in the configuration.
    info.Family = "../../Options";
    info.LineStroke = 4.0;
    ASSERT_TRUE(info.SaveInfo());
    // The counts below refer to the current group, so the path must be the root. One group and no
    // entries there mean that everything was stored beneath IconSets.
    config.SetPath("/");
    EXPECT_EQ(config.GetNumberOfGroups(), 1u);
    EXPECT_TRUE(config.HasGroup("IconSets"));
    EXPECT_EQ(config.GetNumberOfEntries(), 0u);
}

namespace {

// A family with one set (large and small icons), its overlays description,
// and a custom icon of the same set.
void WriteFamily(const LibraryFolder& lib, const std::string& overlaysFolderName)
{
    // The values here differ from those of the overlays description below, for example
    // colorization 1 against 3 and offset 2 against 4, so a test can tell which file a value came
    // from.
    lib.WriteIconset("stock/F/S", "<IconSet><Name>S</Name><Family>F</Family><SizeSmall>16</SizeSmall>"
                                  "<Colorization>1</Colorization><OverlayOffset>2</OverlayOffset>"
                                  "<Version>2</Version><Subversion>5</Subversion></IconSet>");
    lib.WriteIcon("stock/F/S/large/i.vxvi");
    lib.WriteIcon("stock/F/S/small/i.vxvi");
    // The custom folder has no description of its own; its icon must be led to that of the stock
    // set with the same family and name.
    lib.Write("custom/F/S/large/mine.svg", "<svg/>");
    // The folder name decides whether this counts as the overlays of the family. Under another
    // name the same text is just one more set.
    lib.WriteIconset("stock/F/" + overlaysFolderName,
                     "<IconSet><Name>Overlays</Name><Family>F</Family><Colorization>3</Colorization>"
                     "<OverlayOffset>4</OverlayOffset><HasNoOverlays>1</HasNoOverlays>"
                     "<GradientLayer>7</GradientLayer><AutoOvResize>8</AutoOvResize>"
                     "<AdjustableLineStroke>1</AdjustableLineStroke><DefaultLineStroke>1.5</DefaultLineStroke>"
                     "<DarkModeColorTransformation>#000000|#FFFFFF</DarkModeColorTransformation>"
                     "</IconSet>");
}

} // namespace

TEST(IconsetInfoFromIcon, FamilyValuesComeFromTheOverlaysDescription)
{
    for (const std::string overlays : {"Overlays", "overlays", "OVERLAYS"}) {
        // A new library for each spelling, so that only one overlays folder exists at a time,
        // whatever its case.
        LibraryFolder lib;
        WriteFamily(lib, overlays);
        // Needed for the line stroke of 1.5 checked below; without a configuration it would remain
        // 1.0.
        lib.UseConfig();
        for (const char* icon :
             {"stock/F/S/large/i.vxvi", "stock/F/S/small/i.vxvi", "custom/F/S/large/mine.svg"}) {
            SCOPED_TRACE(overlays + " " + icon);
            vxIconsetInfo info;
            ASSERT_TRUE(info.LoadInfoFromIcon(lib.Path(icon)));
            // The name and version still come from the set itself, while the values from
            // colorization down are those of the overlays description.
            EXPECT_EQ(info.Name, "S");
            EXPECT_EQ(info.Version, 2);
            EXPECT_EQ(info.Colorization, 3);
            EXPECT_EQ(info.OverlayOffset, 4);
            EXPECT_TRUE(info.HasNoOverlays);
            EXPECT_EQ(info.GradientLayer, 7);
            EXPECT_EQ(info.AutoOvResize, 8);
            EXPECT_TRUE(info.AdjustableLineStroke);
            EXPECT_EQ(info.DefaultLineStroke, 1.5);
            EXPECT_EQ(info.LineStroke, 1.5);
            ASSERT_EQ(info.DarkModeColorsFrom.size(), 1u);
            EXPECT_EQ(info.DarkModeColorsTo[0], wxColour(255, 255, 255));
        }
    }
}

TEST(IconsetInfoFromIcon, WithoutOverlaysTheSetKeepsItsOwnValues)
{
    LibraryFolder lib;
    WriteFamily(lib, "NotOverlays");
    vxIconsetInfo info;
    ASSERT_TRUE(info.LoadInfoFromIcon(lib.Path("stock/F/S/large/i.vxvi")));
    EXPECT_EQ(info.Colorization, 1);
    EXPECT_EQ(info.OverlayOffset, 2);
    EXPECT_TRUE(info.DarkModeColorsFrom.empty());

    // The record is filled from the load before, so this also checks that a failed load through an
    // icon's path resets it.
    EXPECT_FALSE(info.LoadInfoFromIcon(lib.Path("stock/F/Missing/large/i.vxvi")));
    ExpectDefaults(info, "missing set");
}

TEST(IconsetInfoLookups, FreshDescriptionsBehindTheIconPath)
{
    LibraryFolder lib;
    WriteFamily(lib, "Overlays");
    const wxString icon = lib.Path("stock/F/S/large/i.vxvi");
    const wxString missing = lib.Path("stock/F/X/large/i.vxvi");

    // For a set that does not exist, the lookups return the defaults of an empty record: 0 for the
    // colorization and 1 for the overlay offset.
    EXPECT_EQ(GetColorizationModeFromIconFilename(icon), 3);
    EXPECT_EQ(GetColorizationModeFromIconFilename(missing), 0);
    EXPECT_EQ(GetOverlayOffsetFromIconFilename(icon), 4);
    EXPECT_EQ(GetOverlayOffsetFromIconFilename(missing), 1);

    // Filled beforehand to tell two things apart: a failed lookup leaves the lists as they were,
    // and a successful one replaces their contents instead of adding to them.
    ArrayOfColour from{wxColour(1, 1, 1)};
    ArrayOfColour to{wxColour(2, 2, 2)};
    EXPECT_FALSE(GetDarkModeColorsFromIconFilename(missing, from, to));
    EXPECT_EQ(from, ArrayOfColour{wxColour(1, 1, 1)});
    EXPECT_TRUE(GetDarkModeColorsFromIconFilename(icon, from, to));
    EXPECT_EQ(from, ArrayOfColour{wxColour(0, 0, 0)});
    EXPECT_EQ(to, ArrayOfColour{wxColour(255, 255, 255)});

    // The method of the customization record follows the same rule: its own pair survives a
    // missing set and is replaced by that of a set found.
    vxIconCustomization record;
    record.AddDarkModeColorTransformation(wxColour(9, 9, 9), wxColour(8, 8, 8));
    record.GetDarkModeColorsFromIconFilename(missing);
    EXPECT_EQ(record.DarkModeColorsFrom, ArrayOfColour{wxColour(9, 9, 9)});
    record.GetDarkModeColorsFromIconFilename(icon);
    EXPECT_EQ(record.DarkModeColorsFrom, ArrayOfColour{wxColour(0, 0, 0)});
}

TEST(IconsetInfoRun, EachIconGetsItsOwnSetsDescriptionReadOncePerRun)
{
    LibraryFolder lib;
    // The colorization serves as a mark: each description gets its own number, so the result shows
    // which file was read.
    const auto set = [](const char* name, const char* family, int colorization) {
        return std::string("<IconSet><Name>") + name + "</Name><Family>" + family +
               "</Family><SizeSmall>16</SizeSmall><Colorization>" + std::to_string(colorization) +
               "</Colorization></IconSet>";
    };
    // Sets of one name in two families, and two sets of one family.
    lib.WriteIconset("stock/F/S", set("S", "F", 1));
    // This set shares its name with the one in family F, so a store that went by the set name
    // alone would give the wrong description here.
    lib.WriteIconset("stock/G/S", set("S", "G", 2));
    lib.WriteIconset("stock/F/T", set("T", "F", 3));
    const struct {
        const char* icon;
        int colorization;
    } cases[] = {
        {"stock/F/S/large/i.vxvi", 1},
        {"stock/F/S/small/i.vxvi", 1},
        {"custom/F/S/large/mine.svg", 1},
        {"stock/G/S/large/i.vxvi", 2},
        {"stock/F/T/large/i.vxvi", 3},
        {"stock/F/Missing/large/i.vxvi", 0},
    };
    {
        // As long as this object lives, a description once read is used again instead of being
        // read from the file.
        vxIconsetInfoRun run;
        // Twice over: the second round comes from what the first read.
        for (int round = 0; round < 2; ++round)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.icon) + " round " + std::to_string(round));
                const auto info = VxIconsetInfoOfIcon(lib.Path(c.icon));
                // Even for the missing set there is a record to point to; it holds the defaults,
                // hence its colorization of 0.
                ASSERT_TRUE(info);
                EXPECT_EQ(info->Colorization, c.colorization);
            }
        // A description changed during the run counts from the next run on.
        lib.WriteIconset("stock/F/S", set("S", "F", 4));
        {
            // A run within a run starts with nothing read, so it sees the changed file.
            vxIconsetInfoRun inner;
            EXPECT_EQ(VxIconsetInfoOfIcon(lib.Path("stock/F/S/large/i.vxvi"))->Colorization, 4);
        }
        // Once the inner run has ended, the outer one answers again from what it read before the
        // change, also for another icon of the same set.
        EXPECT_EQ(VxIconsetInfoOfIcon(lib.Path("stock/F/S/small/i.vxvi"))->Colorization, 1);
    }
    // Outside a run every question reads the file.
    EXPECT_EQ(VxIconsetInfoOfIcon(lib.Path("stock/F/S/large/i.vxvi"))->Colorization, 4);
    // Changed and asked for again without a run in between, to show that nothing is kept from the
    // question just before.
    lib.WriteIconset("stock/F/S", set("S", "F", 5));
    EXPECT_EQ(VxIconsetInfoOfIcon(lib.Path("stock/F/S/large/i.vxvi"))->Colorization, 5);
}

TEST(IconsetInfoLookups, LocalVersionsDecideUpdates)
{
    LibraryFolder lib;
    WriteFamily(lib, "Overlays");
    lib.WriteIconset("stock/F/NoVersion", "<IconSet><Name>N</Name></IconSet>");

    // A value no description holds, so it shows that a failed lookup leaves the output variables
    // untouched.
    int version = 77;
    int subversion = 77;
    EXPECT_FALSE(GetLocalIconSetVersion("F", "Missing", version, subversion));
    EXPECT_EQ(version, 77);
    EXPECT_TRUE(GetLocalIconSetVersion("F", "S", version, subversion));
    EXPECT_EQ(version, 2);
    EXPECT_EQ(subversion, 5);

    struct Case {
        const char* set;
        int major;
        int minor;
        bool update;
    };
    // The local set S has version 2.5. The major number decides first and the minor one only when
    // the majors are equal, so 1.99 is older and 2.6 newer. A missing set needs an update, and so
    // does one without a version, whose -1 is below 0. The largest values would overflow an int if
    // both numbers were combined into one.
    const Case cases[] = {
        {"S", 2, 5, false}, {"S", 2, 4, false}, {"S", 2, 6, true},    {"S", 3, 0, true},
        {"S", 1, 99, false}, {"Missing", 0, 0, true}, {"NoVersion", 0, 0, true},
        {"S", 2147483647, 2147483647, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StockIconSetMustBeUpdated("F", c.set, c.major, c.minor), c.update)
            << c.set << " " << c.major << "." << c.minor;
}

TEST(IconsetInfoArray, AddCopiesAndLookupIsExact)
{
    ArrayOfIconsetInfo& all = gaIconsetsInfo;
    // The array is global, so records left by earlier tests would shift the positions checked
    // below.
    all.Clear();
    vxIconsetInfo info;
    info.Family = "F";
    info.Name = "A";
    all.Add(info);
    vxIconsetInfo* first = GetIconSetInfo("F", "A");
    // Asserted because the pointer is followed further down.
    ASSERT_NE(first, nullptr);
    info.Name = "B";
    for (int i = 0; i < 100; ++i)
        all.Add(info); // growing the array keeps earlier records where they are
    EXPECT_EQ(GetIconSetInfo("F", "A"), first);
    EXPECT_EQ(first->Name, "A");
    // With a hundred equal records the first match is returned, which is the one right behind A.
    EXPECT_EQ(GetIconSetInfo("F", "B"), &all[1]);
    EXPECT_EQ(GetIconSetInfo("f", "A"), nullptr);
    EXPECT_EQ(GetIconSetInfo("F", "a"), nullptr);

    // Copying the array copies its records too, so changing one in the copy must not reach the
    // original.
    ArrayOfIconsetInfo copy = all;
    copy[0].Name = "changed";
    EXPECT_EQ(all[0].Name, "A");
    EXPECT_EQ(copy.GetCount(), 101u);

    // Leaves the global array empty for other tests. The pointer taken from it above must not be
    // used after this.
    all.Clear();
    EXPECT_EQ(GetIconSetInfo("F", "A"), nullptr);
}
