/*
 * Lays out small icon libraries in a temporary folder, points the browser's globals at them and
 * checks the lists that VxFillIconFileList and VxFillOverlayFileList leave in other globals. The
 * current paths have to be set before a fill, since that is where it learns what is selected; a
 * tree node matters just for search results. A fill also does pending work in the folders first,
 * unpacking a "_data" archive and applying "_update" lists, and then gathers icons. State is
 * shared through globals, so the base fixture resets it around each test, and several tests plant
 * stale entries to show that a fill clears them or leaves them alone.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "BrowserTestSupport.h"
#include "app/FilePaths.h"
#include "app/IconPanelOptions.h"
#include "app/LibraryProblems.h"
#include "browser/IconFileLists.h"
#include "browser/TreeDirData.h"

namespace {

using Paths = std::vector<std::string>;

// A set description with small icons; extra elements go inside IconSet.
std::string SetXml(const std::string& extra)
{
    // The name and family match the folders stock/F/Set that the tests use. The extra text comes
    // after the fixed elements.
    return "<IconSet><Name>Set</Name><Family>F</Family><Size>32</Size><SizeSmall>16</SizeSmall>" +
           extra + "</IconSet>";
}

} // namespace

class IconFileListsTest : public BrowserLibraryTest {
protected:
    // Selects stock/F/Set as the tree would and builds the icon lists.
    void FillSet(const vxTreeDirData* node = nullptr)
    {
        // The fill reads these globals, so they have to be set before the call. The paths are set
        // whether or not the folders exist, which one test uses for a set that is gone.
        gsCurrentStockIconsPathname = lib.Path("stock/F/Set");
        gsCurrentStockOverlaysPathname = lib.Path("stock/F/Overlays");
        gsCurrentCustomIconsPathname = lib.Path("custom/F/Set");
        VxFillIconFileList(node);
    }
};

// Runs the same fill over many folder layouts. A case with an empty iconset string still gets a
// description, just without extra elements, while a null one gets none and the folder is listed as
// it is.
TEST_F(IconFileListsTest, StockAndCustomIconsOfASet)
{
    struct Case {
        const char* what;
        const char* iconset; // XML of stock/F/Set/_iconset, or null for none
        Paths files;         // relative to the temporary folder
        // The state of the panel's Filled option during the fill. It has an effect only if the
        // set's description declares filled variants.
        bool filled;
        Paths icons;
        // Checked apart from the large list, because the two need not have the same length: a
        // custom icon directly in the set folder, such as Zebra.svg, adds to the large list alone.
        Paths smallIcons;
    };
    // Names are ordered by character code. "-" comes before "." and "." before "_", hence
    // home-filled, home, home_filled; "Z" comes before "a", hence Zebra before apple. A custom
    // icon is put before the first name that is greater, even in a list that isn't sorted: with m
    // and c in the description's order, d goes before m and the result is d, m, c. With no greater
    // name it goes to the end, as z does after c.
    const Case cases[] = {
        {"the description's order is kept",
         "<IconDirectory>c;a;b</IconDirectory>",
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/b.vxvi", "stock/F/Set/large/c.vxvi",
          "stock/F/Set/small/a.vxvi", "stock/F/Set/small/b.vxvi", "stock/F/Set/small/c.vxvi"},
         false,
         {"stock/F/Set/large/c.vxvi", "stock/F/Set/large/a.vxvi", "stock/F/Set/large/b.vxvi"},
         {"stock/F/Set/small/c.vxvi", "stock/F/Set/small/a.vxvi", "stock/F/Set/small/b.vxvi"}},
        {"names of the description that are missing are left out",
         "<IconDirectory>gone;a</IconDirectory>",
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/small/a.vxvi"},
         false,
         {"stock/F/Set/large/a.vxvi"},
         {"stock/F/Set/small/a.vxvi"}},
        {"overlay variants are no icons of their own (folder listing)",
         nullptr,
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/a.o.vxvi", "stock/F/Set/small/a.vxvi",
          "stock/F/Set/small/a.o.vxvi"},
         false,
         {"stock/F/Set/large/a.vxvi"},
         {"stock/F/Set/small/a.vxvi"}},
        {"plain variants while Filled is off",
         "<HasFilledVersion>1</HasFilledVersion>",
         {"stock/F/Set/large/home.vxvi", "stock/F/Set/large/home_filled.vxvi",
          "stock/F/Set/large/home-filled.vxvi", "stock/F/Set/small/home.vxvi",
          "stock/F/Set/small/home_filled.vxvi", "stock/F/Set/small/home-filled.vxvi"},
         false,
         {"stock/F/Set/large/home.vxvi"},
         {"stock/F/Set/small/home.vxvi"}},
        {"filled variants while Filled is on",
         "<HasFilledVersion>1</HasFilledVersion>",
         {"stock/F/Set/large/home.vxvi", "stock/F/Set/large/home_filled.vxvi",
          "stock/F/Set/large/home-filled.vxvi", "stock/F/Set/small/home.vxvi",
          "stock/F/Set/small/home_filled.vxvi", "stock/F/Set/small/home-filled.vxvi"},
         true,
         {"stock/F/Set/large/home-filled.vxvi", "stock/F/Set/large/home_filled.vxvi"},
         {"stock/F/Set/small/home-filled.vxvi", "stock/F/Set/small/home_filled.vxvi"}},
        {"a set without filled variants ignores the option",
         "",
         {"stock/F/Set/large/home.vxvi", "stock/F/Set/large/home_filled.vxvi",
          "stock/F/Set/large/home-filled.vxvi", "stock/F/Set/small/home.vxvi",
          "stock/F/Set/small/home_filled.vxvi", "stock/F/Set/small/home-filled.vxvi"},
         true,
         {"stock/F/Set/large/home-filled.vxvi", "stock/F/Set/large/home.vxvi",
          "stock/F/Set/large/home_filled.vxvi"},
         {"stock/F/Set/small/home-filled.vxvi", "stock/F/Set/small/home.vxvi",
          "stock/F/Set/small/home_filled.vxvi"}},
        {"a large icon without its small twin is in neither list",
         "",
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/b.vxvi", "stock/F/Set/large/c.vxvi",
          "stock/F/Set/small/a.vxvi", "stock/F/Set/small/c.vxvi"},
         false,
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/c.vxvi"},
         {"stock/F/Set/small/a.vxvi", "stock/F/Set/small/c.vxvi"}},
        {"without a large folder the set folder is listed and small is not looked at",
         nullptr,
         {"stock/F/Set/a.vxvi", "stock/F/Set/small/a.vxvi", "stock/F/Set/small/b.vxvi"},
         false,
         {"stock/F/Set/a.vxvi"},
         {}},
        {"custom icons merge in by name",
         "",
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/c.vxvi", "stock/F/Set/small/a.vxvi",
          "stock/F/Set/small/c.vxvi", "custom/F/Set/large/z.svg", "custom/F/Set/large/b.svg",
          "custom/F/Set/small/z.svg", "custom/F/Set/small/b.svg"},
         false,
         {"stock/F/Set/large/a.vxvi", "custom/F/Set/large/b.svg", "stock/F/Set/large/c.vxvi",
          "custom/F/Set/large/z.svg"},
         {"stock/F/Set/small/a.vxvi", "custom/F/Set/small/b.svg", "stock/F/Set/small/c.vxvi",
          "custom/F/Set/small/z.svg"}},
        {"custom names compare by character code",
         "",
         {"stock/F/Set/large/apple.vxvi", "stock/F/Set/small/apple.vxvi",
          "custom/F/Set/Zebra.svg"},
         false,
         {"custom/F/Set/Zebra.svg", "stock/F/Set/large/apple.vxvi"},
         {"stock/F/Set/small/apple.vxvi"}},
        {"a custom icon goes before the first greater name, not into sorted order",
         "<IconDirectory>m;c</IconDirectory>",
         {"stock/F/Set/large/m.vxvi", "stock/F/Set/large/c.vxvi", "stock/F/Set/small/m.vxvi",
          "stock/F/Set/small/c.vxvi", "custom/F/Set/d.svg"},
         false,
         {"custom/F/Set/d.svg", "stock/F/Set/large/m.vxvi", "stock/F/Set/large/c.vxvi"},
         {"stock/F/Set/small/m.vxvi", "stock/F/Set/small/c.vxvi"}},
        {"a custom icon without its small twin and custom overlay variants are left out",
         "",
         {"stock/F/Set/large/a.vxvi", "stock/F/Set/small/a.vxvi", "custom/F/Set/large/b.svg",
          "custom/F/Set/large/c.svg", "custom/F/Set/small/c.svg", "custom/F/Set/large/c.o.svg",
          "custom/F/Set/small/c.o.svg"},
         false,
         {"stock/F/Set/large/a.vxvi", "custom/F/Set/large/c.svg"},
         {"stock/F/Set/small/a.vxvi", "custom/F/Set/small/c.svg"}},
        {"a custom twin never goes past the end of a shorter small list",
         nullptr,
         {"stock/F/Set/a.vxvi", "custom/F/Set/large/b.svg", "custom/F/Set/small/b.svg"},
         false,
         {"stock/F/Set/a.vxvi", "custom/F/Set/large/b.svg"},
         {"custom/F/Set/small/b.svg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one temporary library, so both trees are removed first; otherwise files
        // or a description of the case before would show up in the lists.
        vxRemoveFolder(wxString::FromUTF8(lib.Stock()));
        vxRemoveFolder(wxString::FromUTF8(lib.Custom()));
        if (c.iconset)
            lib.WriteIconset("stock/F/Set", SetXml(c.iconset));
        WriteFiles(c.files);
        gbIconPanelFilled = c.filled;
        // A stale entry that must be gone afterwards, since a fill replaces the list and does not
        // add to it.
        gsaIconFiles.Add("left over");
        FillSet();
        EXPECT_EQ(Relative(gsaIconFiles), c.icons);
        EXPECT_EQ(Relative(gsaSmallIconFiles), c.smallIcons);
    }
}

TEST_F(IconFileListsTest, DeclaredIconCountCapsAFolderListing)
{
    // The names of the first directory make NIcons count; the empty second
    // one leaves no icon list, so the "large" folder is listed.
    lib.WriteIconset("stock/F/Set", "<IconSet><Name>Set</Name><Family>F</Family>"
                                    "<IconDirectory>x;y</IconDirectory><NIcons>3</NIcons>"
                                    "<IconDirectory></IconDirectory></IconSet>");
    // Five files against a declared count of three, and none of them is called x or y, so a
    // listing by the description's names would come out empty.
    const Paths five = {"stock/F/Set/large/a.vxvi", "stock/F/Set/large/b.vxvi",
                        "stock/F/Set/large/c.vxvi", "stock/F/Set/large/d.vxvi",
                        "stock/F/Set/large/e.vxvi"};
    WriteFiles(five);
    FillSet();
    // Makes sure the description was read as the setup needs it: the count is still 3 and the list
    // of names is empty. Without both, the checks below would test another path.
    ASSERT_EQ(gIconSetInfo.NIcons, 3);
    ASSERT_TRUE(gIconSetInfo.IconNames.empty());
    const Paths icons = Relative(gsaIconFiles);
    // Which three of the five are taken is left open; they just have to be files from the folder.
    EXPECT_EQ(icons.size(), 3u);
    for (const std::string& icon : icons)
        EXPECT_NE(std::find(five.begin(), five.end(), icon), five.end()) << icon;
    EXPECT_TRUE(gsaSmallIconFiles.empty());
}

TEST_F(IconFileListsTest, SetDescriptionTakesItsFamilysDarkModePairs)
{
    // The set declares one pair of colours of its own and the overlays of its family two. The
    // values alternate between from and to: #000000 turns into #FFFFFF and #666666 into #CCCCCC.
    lib.WriteIconset("stock/F/Set",
                     SetXml("<DarkModeColorTransformation>#111111|#222222"
                            "</DarkModeColorTransformation>"));
    lib.WriteIconset("stock/F/Overlays",
                     "<IconSet><Name>Overlays</Name><Family>F</Family>"
                     "<DarkModeColorTransformation>#000000|#FFFFFF|#666666|#CCCCCC"
                     "</DarkModeColorTransformation></IconSet>");
    FillSet();
    EXPECT_EQ(gIconSetInfo.Name, "Set");
    // Two pairs, not one or three: the family's pairs take the place of the set's own and are not
    // added to them.
    ASSERT_EQ(gIconSetInfo.DarkModeColorsFrom.size(), 2u);
    EXPECT_EQ(gIconSetInfo.DarkModeColorsFrom[0], wxColour(0, 0, 0));
    EXPECT_EQ(gIconSetInfo.DarkModeColorsTo[1], wxColour(0xCC, 0xCC, 0xCC));

    // The overlay list read afterwards leaves the set's description.
    VxFillOverlayFileList();
    EXPECT_EQ(gIconSetInfo.Name, "Set");
    EXPECT_EQ(gIconSetInfo.DarkModeColorsFrom.size(), 2u);
}

TEST_F(IconFileListsTest, NothingSelectedOrNoSetFolder)
{
    // No node: the lists stay as they were and the description is emptied.
    gsaIconFiles.Add("kept");
    gIconSetInfo.Name = "old";
    // Called directly and not through FillSet, which would set the current paths and so select a
    // set.
    VxFillIconFileList(nullptr);
    EXPECT_EQ(gsaIconFiles.size(), 1u);
    EXPECT_TRUE(gIconSetInfo.Name.empty());

    // A set folder that is gone: both lists end empty, custom icons included.
    WriteFiles({"custom/F/Set/a.svg"});
    // The large list still has its "kept" entry from above, so now both lists hold something that
    // the fill has to remove. The custom icon has no stock set to join.
    gsaSmallIconFiles.Add("kept");
    FillSet();
    EXPECT_TRUE(gsaIconFiles.empty());
    EXPECT_TRUE(gsaSmallIconFiles.empty());
}

TEST_F(IconFileListsTest, SearchNodeShowsItsResultsOnly)
{
    // The custom files lie in the folders the search node covers. They would show up in the lists
    // if custom icons were merged into search results.
    WriteFiles({"stock/F/Set/large/a.vxvi", "custom/F/a.svg", "custom/F/Set/b.svg"});
    lib.WriteIconset("stock/F/Overlays", "<IconSet><Name>Overlays</Name><Family>F</Family></IconSet>");
    vxTreeDirData node(lib.Path("stock/F"), lib.Path("stock/F/Overlays"), false, true, false, "a");
    node.SearchResultFiles.Add(lib.Path("stock/F/Set/large/a.vxvi"));
    // No such small file was written. It is expected in the list all the same, so the node's
    // results are taken over without a look at the disk.
    node.SearchResultSmallFiles.Add(lib.Path("stock/F/Set/small/a.vxvi"));

    gsCurrentStockIconsPathname = lib.Path("stock/F");
    gsCurrentCustomIconsPathname = lib.Path("custom/F");
    // This flag, together with the node, makes the fill use search results instead of listing the
    // stock path.
    gsCurrentStockIconsIsSearch = true;
    VxFillIconFileList(&node);
    EXPECT_EQ(gsaIconFiles, node.SearchResultFiles);
    EXPECT_EQ(gsaSmallIconFiles, node.SearchResultSmallFiles);
    // The results are also kept in a list of their own, which the second fill below depends on.
    EXPECT_EQ(gsaSearchResultsIconFiles, node.SearchResultFiles);
    EXPECT_EQ(gIconSetInfo.Name, "<search results>");

    // Without a selected node the results kept from before are shown again.
    gsaIconFiles.Clear();
    // The search flag is still set but there is no node to read from, so the cleared list has to
    // be filled again from the kept results.
    VxFillIconFileList(nullptr);
    EXPECT_EQ(gsaIconFiles, node.SearchResultFiles);
}

TEST_F(IconFileListsTest, PendingDataIsUnpackedBeforeTheSetIsListed)
{
    // The entry "Large\\A.vxvi" has a backslash and capitals and is expected on disk as
    // large/a.vxvi, so unpacking changes separators and case. The set's description is in the
    // archive too, which is why unpacking has to come before the description is read.
    lib.Write("stock/F/Set/_data",
              fixtures::MakeDataArchive({{"_iconset", fixtures::MakeIconset(SetXml(""))},
                                         {"Large\\A.vxvi", fixtures::MakeVxvi("<svg/>")},
                                         {"small/a.vxvi", fixtures::MakeVxvi("<svg/>")}}));
    FillSet();
    EXPECT_EQ(Relative(gsaIconFiles), Paths{"stock/F/Set/large/a.vxvi"});
    EXPECT_EQ(gIconSetInfo.Name, "Set");
    // The archive is gone once it has been unpacked, so a later fill doesn't do the work again.
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/_data")));

    // A damaged archive is kept aside, never retried, and said.
    VxTakeLibraryProblems();
    // The literal is split because "a" and "b" are hex digits and would otherwise be read as part
    // of the escape \x05.
    lib.Write("stock/F/Set/_data", "VXPK\x05" "ab");
    FillSet();
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/_data")));
    EXPECT_TRUE(VxFileExists(lib.Path("stock/F/Set/_data.damaged")));
    // The icon unpacked by the first fill is still listed: a damaged archive does not take away
    // what the set already has.
    EXPECT_EQ(Relative(gsaIconFiles), Paths{"stock/F/Set/large/a.vxvi"});
    const wxArrayString problems = VxTakeLibraryProblems();
    ASSERT_EQ(problems.size(), 1u);
    // The message starts with the path the archive had before it was renamed. What follows the
    // reason is left open.
    EXPECT_TRUE(problems[0].StartsWith(lib.Path("stock/F/Set/_data") + ": damaged (cut off)"));
}

TEST_F(IconFileListsTest, UpdateListDeletesNamedFilesOfItsFolderOnly)
{
    WriteFiles({"stock/F/Set/large/a.vxvi", "stock/F/Set/large/b.vxvi", "stock/F/Set/x.vxvi",
                "stock/F/Set/large/c d.vxvi", "stock/F/Set/small/a.vxvi",
                "stock/F/Set/small/b.vxvi"});
    // Lines that start with "-" name files to delete. "+b.vxvi" and the empty line do nothing,
    // "../x.vxvi" is passed over because it leads out of the folder, and "c d.vxvi" is found
    // although its line ends in a carriage return and has a blank in the name. The last two, ".."
    // and an empty name, must not be taken for the folder or its parent.
    lib.Write("stock/F/Set/large/_update", "-a.vxvi\n+b.vxvi\n\n-../x.vxvi\r\n-c d.vxvi\r\n-..\n-\n");
    // A last line without a line break counts as well.
    lib.Write("stock/F/Set/small/_update", "-a.vxvi");
    lib.WriteIconset("stock/F/Set", SetXml(""));
    FillSet();
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/large/a.vxvi")));
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/large/c d.vxvi")));
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/small/a.vxvi")));
    EXPECT_TRUE(VxFileExists(lib.Path("stock/F/Set/large/b.vxvi")));
    EXPECT_TRUE(VxFileExists(lib.Path("stock/F/Set/x.vxvi")));
    EXPECT_TRUE(VxFolderExists(lib.Path("stock/F/Set/large")));
    // The list is removed after it has been applied, so files that come back under the same names
    // later are not deleted by it.
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/large/_update")));
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/small/_update")));
    // The list is applied before the icons are gathered.
    EXPECT_EQ(Relative(gsaIconFiles), Paths{"stock/F/Set/large/b.vxvi"});
}

TEST_F(IconFileListsTest, OverlaysAreListedOncePerNameWithoutMasks)
{
    // The four numbered star files make one entry and the two masks none. The file "gone" is there
    // for the update list to delete, which has to happen before the folder is listed.
    WriteFiles({"stock/F/Overlays/large/star.1.vxvi", "stock/F/Overlays/large/star.2.vxvi",
                "stock/F/Overlays/large/star.3.vxvi", "stock/F/Overlays/large/star.4.vxvi",
                "stock/F/Overlays/large/star.mask.vxvi", "stock/F/Overlays/large/star.mask.4.vxvi",
                "stock/F/Overlays/large/add.4.vxvi", "stock/F/Overlays/large/gone.4.vxvi",
                "stock/F/Overlays/small/star.4.vxvi"});
    lib.Write("stock/F/Overlays/large/_update", "-gone.4.vxvi\n");
    gsCurrentStockOverlaysPathname = lib.Path("stock/F/Overlays");
    gsaSmallOverlayFiles.Add("left over");
    VxFillOverlayFileList();
    // The entries are names without the number: no star.vxvi exists on the disk, so whoever opens
    // an overlay has to put the number back in. Unlike an icon, "add" is listed although it has no
    // small twin.
    EXPECT_EQ(Relative(gsaOverlayFiles),
              (Paths{"stock/F/Overlays/large/add.vxvi", "stock/F/Overlays/large/star.vxvi"}));
    EXPECT_EQ(Relative(gsaSmallOverlayFiles), Paths{"stock/F/Overlays/small/star.vxvi"});

    // Without "large" the folder itself holds the overlays; without "small"
    // the small list is empty. A missing folder is created.
    gsCurrentStockOverlaysPathname = lib.Path("stock/G/Overlays");
    WriteFiles({"stock/G/Overlays/dot.4.vxvi"});
    VxFillOverlayFileList();
    EXPECT_EQ(Relative(gsaOverlayFiles), Paths{"stock/G/Overlays/dot.vxvi"});
    // The star from the fill before was still in this list, so being empty shows that it was
    // cleared.
    EXPECT_TRUE(gsaSmallOverlayFiles.empty());

    // Nothing was written below stock/H, so the fill itself has to make the folder, its parent
    // included.
    gsCurrentStockOverlaysPathname = lib.Path("stock/H/Overlays");
    VxFillOverlayFileList();
    EXPECT_TRUE(gsaOverlayFiles.empty());
    EXPECT_TRUE(VxFolderExists(lib.Path("stock/H/Overlays")));

    // Nothing selected leaves the lists.
    gsCurrentStockOverlaysPathname.clear();
    gsaOverlayFiles.Add("kept");
    VxFillOverlayFileList();
    EXPECT_EQ(gsaOverlayFiles.size(), 1u);
}
