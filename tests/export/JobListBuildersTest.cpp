/*
 * Checks how the two CreateExportJobList overloads turn a collection of job items, or the
 * selection of the generation pane, into a list of jobs. The fixture writes a small stock and
 * custom library to a temporary folder and points the global library roots there, so the builders
 * look up real files. Each test then calls a builder and compares the names, paths and
 * customisation in the jobs with expected values. A table-driven test passes the case's
 * description to its checks, since many cases share one loop. The builders also read the global
 * batch flags, which the override tests set just before the call.
 */
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "ExportTestSupport.h"
#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "export/JobListBuilders.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

namespace {

// One drawing serves for every icon and overlay, because the tests compare names, paths and
// customisation and not pictures. It is written as it stands for the custom .svg files and goes
// through MakeVxvi for the stock ones.
const char* const kIconSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"160\" height=\"160\">"
    "<rect width=\"160\" height=\"160\"/></svg>";

// A stock library and a custom icons folder with the library roots pointed at
// them:
//   F/S      large and small icons, a description with dark-mode pairs;
//            F/Overlays has large and small
//   F/Flat   icons in the set folder itself (no "large")
//            (Plus at corners 1 and 4, its small drawing at 4 only; Minus
//            without a small drawing)
//   G/T      large and small icons, but G/Overlays has no "small"
//   H/NoOv   large icons, no Overlays folder at all
//   custom   F/S/large+small/Mine.svg, F/S/large/HalfMine.svg
class JobLibrary : public ::testing::Test {
protected:
    // Runs before each test, so a test may remove files or change the roots without touching the
    // library of the next one.
    void SetUp() override
    {
        // The roots are globals that outlive the fixture, so their values must be taken before the
        // next lines replace them.
        m_savedStock = gsStockIconsRootPathname;
        m_savedCustom = gsCustomIconsRootPathname;
        gsStockIconsRootPathname = Path("stock");
        gsCustomIconsRootPathname = Path("custom");

        for (const char* icon : {"Arrow", "Home", "Back"}) {
            Icon(std::string("stock/F/S/large/") + icon + ".vxvi");
            Icon(std::string("stock/F/S/small/") + icon + ".vxvi");
        }
        // The four colours form two pairs: #000000 becomes #FFFFFF and #101010 becomes #EEEEEE.
        // The dark-mode tests count these two pairs. No other set gets a description, which makes
        // F/Flat the set without pairs.
        m_dir.Write("stock/F/S/_iconset",
                    fixtures::MakeIconset("<IconSet><Name>S</Name><Family>F</Family>"
                                          "<DarkModeColorTransformation>#000000|#FFFFFF|#101010|#EEEEEE"
                                          "</DarkModeColorTransformation></IconSet>"));
        // An overlay file carries its corner in its name, while items, selections and jobs name it
        // without. Plus.vxvi at position 4 is thus the file Plus.4.vxvi, and no plain Plus.vxvi
        // exists in any folder here.
        Icon("stock/F/Overlays/large/Plus.4.vxvi");
        Icon("stock/F/Overlays/small/Plus.4.vxvi");
        Icon("stock/F/Overlays/large/Plus.1.vxvi");
        Icon("stock/F/Overlays/large/Minus.4.vxvi");
        // Placed directly in the set folder, so that looking for a "large" folder finds none and
        // the set counts as one without sizes.
        Icon("stock/F/Flat/Arrow.vxvi");
        Icon("stock/G/T/large/Arrow.vxvi");
        Icon("stock/G/T/small/Arrow.vxvi");
        Icon("stock/G/Overlays/large/Plus.4.vxvi");
        Icon("stock/H/NoOv/large/Arrow.vxvi");
        m_dir.Write("custom/F/S/large/Mine.svg", kIconSvg);
        m_dir.Write("custom/F/S/small/Mine.svg", kIconSvg);
        // No small file is written for this one. It is skipped when a small variant is wanted and
        // accepted when the overlay already rules the small variant out.
        m_dir.Write("custom/F/S/large/HalfMine.svg", kIconSvg);
    }
    // The framework calls this before the members are destroyed, so the roots stop pointing into
    // m_dir while that object still exists.
    void TearDown() override
    {
        gsStockIconsRootPathname = m_savedStock;
        gsCustomIconsRootPathname = m_savedCustom;
    }

    // Takes a path relative to the temporary folder, not to a library root, so it must begin with
    // "stock/" here.
    void Icon(const std::string& relative) { m_dir.Write(relative, fixtures::MakeVxvi(kIconSvg)); }
    // Joins text and does not look at the disk, so it can also name files that are expected to be
    // missing.
    wxString Path(const std::string& relative) const
    {
        return wxString::FromUTF8(m_dir.Path() + "/" + relative);
    }
    wxArrayString Paths(std::initializer_list<const char*> relatives) const
    {
        wxArrayString paths;
        for (const char* relative : relatives)
            paths.push_back(Path(relative));
        return paths;
    }

    // The item is taken by value and handed back changed, so one call can stand inside a table row
    // and the item passed in stays as it was.
    static vxJobItem Positioned(vxJobItem item, int position)
    {
        item.customization.StockOverlayPos = position;
        return item;
    }

    // Leaves the customisation at its defaults. A test that needs a corner wraps the call in
    // Positioned or sets the field itself.
    static vxJobItem Item(const char* family, const char* set, const char* icon,
                          const char* overlay, const char* name)
    {
        vxJobItem item;
        item.family = family;
        item.iconSet = set;
        item.iconFile = icon;
        item.overlayFile = overlay;
        item.name = name;
        return item;
    }

    CleanGenerationState m_state;
    TempDir m_dir;
    wxString m_savedStock;
    wxString m_savedCustom;
};

// Each row is one item built alone, so a job or a skipped entry can come from nothing else. A
// small variant needs the small icon and, when there is an overlay, also the overlay's small
// drawing at the item's corner; if the overlay's is missing, both small paths stay empty but the
// job is still made.
TEST_F(JobLibrary, FolderRulesOfCollectionItems)
{
    const struct {
        const char* what;
        vxJobItem item;
        // Chooses which half of the row counts: the four expected paths when true, the skipped
        // file and reason when false.
        bool made;
        // An empty string in this and the next three fields means that the job's path must be
        // empty too, not that it goes unchecked.
        const char* iconFile;
        const char* overlayFile;
        const char* smallIconFile;
        const char* smallOverlayFile;
        const char* skippedFile = ""; // in the test folder when it starts with "stock/" or "custom/"
        const char* reason = "";
    } cases[] = {
        {"large and small with overlay", Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), true,
         "stock/F/S/large/Arrow.vxvi", "stock/F/Overlays/large/Plus.vxvi",
         "stock/F/S/small/Arrow.vxvi", "stock/F/Overlays/small/Plus.vxvi"},
        {"no overlay", Item("F", "S", "Arrow.vxvi", "", "A"), true, "stock/F/S/large/Arrow.vxvi",
         "", "stock/F/S/small/Arrow.vxvi", ""},
        {"set without large folder", Item("F", "Flat", "Arrow.vxvi", "Plus.vxvi", "A"), true,
         "stock/F/Flat/Arrow.vxvi", "stock/F/Overlays/Plus.vxvi", "", ""},
        // Only an overlay needs the family's small overlays.
        {"small set, family without small overlays", Item("G", "T", "Arrow.vxvi", "", "A"), true,
         "stock/G/T/large/Arrow.vxvi", "", "stock/G/T/small/Arrow.vxvi", ""},
        // An overlay without its small drawing: no small variant, so that no
        // file shows the small icon without its badge.
        {"overlay, family without small overlays",
         Positioned(Item("G", "T", "Arrow.vxvi", "Plus.vxvi", "A"), 4), true, "stock/G/T/large/Arrow.vxvi",
         "stock/G/Overlays/large/Plus.vxvi", "", ""},
        {"overlay without its small drawing", Positioned(Item("F", "S", "Arrow.vxvi", "Minus.vxvi", "A"), 4),
         true, "stock/F/S/large/Arrow.vxvi", "stock/F/Overlays/large/Minus.vxvi", "", ""},
        {"small drawing of the overlay at another corner only",
         Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), 1), true, "stock/F/S/large/Arrow.vxvi",
         "stock/F/Overlays/large/Plus.vxvi", "", ""},
        {"small drawing of the overlay at the item's corner",
         Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), 4), true, "stock/F/S/large/Arrow.vxvi",
         "stock/F/Overlays/large/Plus.vxvi", "stock/F/S/small/Arrow.vxvi", "stock/F/Overlays/small/Plus.vxvi"},
        // Without a small variant the custom icon needs no small file either.
        {"custom icon, overlay without its small drawing",
         Positioned(Item("F", "S", "HalfMine.svg", "Minus.vxvi", "A"), 4), true,
         "custom/F/S/large/HalfMine.svg", "stock/F/Overlays/large/Minus.vxvi", "", ""},
        {"family without overlays folder", Item("H", "NoOv", "Arrow.vxvi", "", "A"), false, "", "",
         "", "", "stock/H/Overlays/large", "folder not found"},
        {"unknown set", Item("F", "Nope", "Arrow.vxvi", "", "A"), false, "", "", "", "", "stock/F/Nope",
         "folder not found"},
        {"custom icon", Item("F", "S", "Mine.svg", "Plus.vxvi", "A"), true,
         "custom/F/S/large/Mine.svg", "stock/F/Overlays/large/Plus.vxvi",
         "custom/F/S/small/Mine.svg", "stock/F/Overlays/small/Plus.vxvi"},
        {"custom icon without its small file", Item("F", "S", "HalfMine.svg", "", "A"), false, "",
         "", "", "", "custom/F/S/small/HalfMine.svg", "not found"},
        {"missing everywhere", Item("F", "S", "Gone.vxvi", "", "A"), false, "", "", "", "",
         "stock/F/S/large/Gone.vxvi", "not found"},
        {"missing overlay",
         [] {
             // Shows the difference between the two spellings: the item asks for Gone.vxvi at
             // corner 4, and the skipped entry names the file that was looked for, Gone.4.vxvi. A
             // made job keeps the plain overlay name in overlayFile.
             vxJobItem item = Item("F", "S", "Arrow.vxvi", "Gone.vxvi", "A");
             item.customization.StockOverlayPos = 4;
             return item;
         }(),
         false, "", "", "", "",
         "stock/F/Overlays/large/Gone.4.vxvi", "not found"},
        // Written under the icon's name: the writers name a job without a name so.
        {"empty item name", Item("F", "S", "Arrow.vxvi", "", ""), true, "stock/F/S/large/Arrow.vxvi", "",
         "stock/F/S/small/Arrow.vxvi", ""},
        {"item name with nothing left", Item("F", "S", "Arrow.vxvi", "", ".."), false, "", "", "", "",
         "Arrow.vxvi", "name refused"},
        {"family climbs out", Item("..", "stock", "Arrow.vxvi", "", "A"), false, "", "", "", "", "..",
         "not in the library"},
        {"absolute family", Item("/etc", "S", "Arrow.vxvi", "", "A"), false, "", "", "", "", "/etc",
         "not in the library"},
        {"set with a separator", Item("F", "S/large", "Arrow.vxvi", "", "A"), false, "", "", "",
         "", "S/large", "not in the library"},
        {"icon with a separator", Item("F", "S", "../S/large/Arrow.vxvi", "", "A"), false, "", "",
         "", "", "../S/large/Arrow.vxvi", "not in the library"},
        {"overlay with a separator", Item("F", "S", "Arrow.vxvi", "../large/Plus.vxvi", "A"), false,
         "", "", "", "", "../large/Plus.vxvi", "not in the library"},
        {"empty icon name", Item("F", "S", "", "", "A"), false, "", "", "", "", "", "not in the library"},
        {"overlay position -5", Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), -5), false,
         "", "", "", "", "Plus.vxvi", "overlay position -5 is not 0 to 4"},
        {"overlay position 99", Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), 99), false,
         "", "", "", "", "Plus.vxvi", "overlay position 99 is not 0 to 4"},
        {"lowest overlay position",
         Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), std::numeric_limits<int>::min()), false,
         "", "", "", "", "Plus.vxvi", "overlay position -2147483648 is not 0 to 4"},
        // Without an overlay the position places nothing.
        {"position 99 without overlay", Positioned(Item("F", "S", "Arrow.vxvi", "", "A"), 99), true,
         "stock/F/S/large/Arrow.vxvi", "", "stock/F/S/small/Arrow.vxvi", ""},
        {"overlay at no corner", Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A"), 0), true,
         "stock/F/S/large/Arrow.vxvi", "stock/F/Overlays/large/Plus.vxvi", "stock/F/S/small/Arrow.vxvi",
         "stock/F/Overlays/small/Plus.vxvi"},
    };
    for (const auto& c : cases) {
        vxJobItemArray items;
        items.items.push_back(c.item);
        ArrayOfJobs jobs;
        std::vector<vxSkippedItem> skipped;
        // The result is true for skipped items as well; a bad item is reported through the third
        // argument and does not make the call fail. ASSERT leaves the whole test, so later rows
        // are not run after such a failure.
        ASSERT_TRUE(CreateExportJobList(items, &jobs, &skipped)) << c.what;
        ASSERT_EQ(jobs.GetCount(), c.made ? 1u : 0u) << c.what;
        // Together with the line above this demands exactly one outcome for the item: a job or a
        // skipped entry, not both and not neither.
        ASSERT_EQ(skipped.size(), c.made ? 0u : 1u) << c.what;
        if (!c.made) {
            // Skipped entries hold a full path when a file or folder was looked for, but the bare
            // text of the item when a name or position was refused first. For example
            // "stock/F/Nope" is compared as a full path, and "S/large" as it stands.
            const std::string file = c.skippedFile;
            const bool inFolder = file.rfind("stock/", 0) == 0 || file.rfind("custom/", 0) == 0;
            EXPECT_EQ(skipped[0].file, inFolder ? Path(c.skippedFile) : wxString::FromUTF8(c.skippedFile))
                << c.what;
            EXPECT_EQ(skipped[0].reason, c.reason) << c.what;
            // The entry keeps the name exactly as the item gave it, even one that was refused,
            // such as "..".
            EXPECT_EQ(skipped[0].name, c.item.name) << c.what;
            // The job list is empty here, so the checks below would read jobs[0] past its end.
            continue;
        }
        const vxIconGenerationJob& job = jobs[0];
        EXPECT_EQ(job.name, c.item.name) << c.what;
        // Path("") would give the temporary folder with a slash after it, so an empty expectation
        // has to be turned into an empty string separately.
        auto expected = [this](const char* relative) {
            return *relative ? Path(relative) : wxString();
        };
        EXPECT_EQ(job.iconFile, expected(c.iconFile)) << c.what;
        EXPECT_EQ(job.overlayFile, expected(c.overlayFile)) << c.what;
        EXPECT_EQ(job.smallIconFile, expected(c.smallIconFile)) << c.what;
        EXPECT_EQ(job.smallOverlayFile, expected(c.smallOverlayFile)) << c.what;
        // A job from a collection item names icon files only; the glyph paths and the source
        // render must be left unset by the builder.
        EXPECT_TRUE(job.largeGlyphFile.empty() && job.smallGlyphFile.empty()) << c.what;
        EXPECT_FALSE(job.largeSourceRender.IsOk()) << c.what;
    }
}

TEST_F(JobLibrary, CollectionJobsKeepItemOrderWithUniqueSafeNames)
{
    // Seven items give five jobs: "Lost" has no icon file and ".." leaves no usable name. Both
    // drop out without upsetting the order of the rest.
    vxJobItemArray items;
    items.items = {
        Item("F", "S", "Home.vxvi", "", "Home"),
        Item("F", "S", "Gone.vxvi", "", "Lost"), // left out, the next item goes on
        Item("F", "S", "Home.vxvi", "Plus.vxvi", "home"),
        Item("F", "S", "Arrow.vxvi", "", "Home"),
        Item("F", "S", "Back.vxvi", "", "../../escape"),
        Item("F", "S", "Back.vxvi", "", ".."),
        Item("F", "S", "Back.vxvi", "", ""),
    };
    ArrayOfJobs jobs;
    AddJobs(jobs, {"stale"}); // a builder always starts from an empty list
    // The list of skipped items may be left out, and the call still succeeds although two items
    // are skipped.
    ASSERT_TRUE(CreateExportJobList(items, &jobs));
    std::vector<std::string> names;
    for (size_t i = 0; i < jobs.GetCount(); ++i)
        names.push_back(jobs[i].name.utf8_string());
    // "home" meets "Home" because case is ignored, and becomes "home_2" in its own spelling. The
    // later "Home" finds both "home" and "home_2" taken and becomes "Home_3". The slashes of
    // "../../escape" turn into underscores, so the name cannot lead into another folder. The last
    // item stays unnamed, since no earlier name equals "Back".
    EXPECT_EQ(names, (std::vector<std::string>{"Home", "home_2", "Home_3", ".._.._escape", ""}));
}

// Names are unique over the names the files carry: an item without a name
// counts under its files' names (icon, or icon and positioned overlay; ICO
// and ICNS files after the icon alone), and is named after its icon and
// overlay when an earlier item's files carry one of them. Items whose files
// meet no other keep their names.
TEST_F(JobLibrary, NamesAreUniqueOverTheNamesTheFilesCarry)
{
    // This unnamed item counts as "Arrow" when names are compared.
    const vxJobItem arrow = Item("F", "S", "Arrow.vxvi", "", "");
    // With its overlay at corner 4 this item counts under two names: "Arrow-Plus.4", and "Arrow"
    // for its ICO and ICNS files. A later item that meets either one must give way.
    const vxJobItem arrowPlus = Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", ""), 4);
    // At position 0 the overlay adds nothing to the name, so this item counts as plain "Arrow",
    // which is why it becomes "Arrow_2" and not a name with "Plus" in it.
    const vxJobItem arrowPlusAtNoFile = Positioned(Item("F", "S", "Arrow.vxvi", "Plus.vxvi", ""), 0);
    // Order matters in these rows, as the earlier item keeps its name and the later one changes.
    // With arrow first and arrowPlus second, "Arrow" is taken, so the second gets its full name
    // "Arrow-Plus.4", which is free and needs no number. With arrowPlus twice the full name is
    // taken too, and the second becomes "Arrow-Plus.4_2".
    const struct {
        const char* what;
        std::vector<vxJobItem> items;
        // An empty string means that the job stays unnamed, although its files still occupy names.
        // In the row that starts with "Arrow_2", the unnamed item takes "Arrow", so the last item
        // cannot be "Arrow" or "Arrow_2" and ends as "Arrow_3".
        std::vector<std::string> names;
    } cases[] = {
        {"an unnamed item, then one named after its icon",
         {arrow, Item("F", "S", "Home.vxvi", "", "Arrow")}, {"", "Arrow_2"}},
        {"a named item, then an unnamed one of that icon",
         {Item("F", "S", "Home.vxvi", "", "Arrow"), arrow}, {"Arrow", "Arrow_2"}},
        {"two unnamed items of one icon and overlay", {arrowPlus, arrowPlus}, {"", "Arrow-Plus.4_2"}},
        {"two unnamed items of one icon", {arrow, arrow, arrow}, {"", "Arrow_2", "Arrow_3"}},
        // The first one's ICO and ICNS files are named after its icon alone.
        {"unnamed items differing by the overlay", {arrowPlus, arrow}, {"", "Arrow_2"}},
        {"an overlay at no corner after one at a corner", {arrowPlus, arrowPlusAtNoFile}, {"", "Arrow_2"}},
        {"a named item after an unnamed item with an overlay",
         {arrowPlus, Item("F", "S", "Home.vxvi", "", "Arrow")}, {"", "Arrow_2"}},
        {"compared ignoring case", {arrowPlus, Item("F", "S", "Home.vxvi", "", "arrow-plus.4")},
         {"", "arrow-plus.4_2"}},
        {"an unnamed item among names that differ", {Item("F", "S", "Home.vxvi", "", "Arrow_2"), arrow,
                                                      Item("F", "S", "Back.vxvi", "", "Arrow")},
         {"Arrow_2", "", "Arrow_3"}},
        {"unnamed items of other icons keep no name", {arrow, Item("F", "S", "Home.vxvi", "", "")}, {"", ""}},
        {"an unnamed item whose ICO and ICNS name is taken", {arrow, arrowPlus}, {"", "Arrow-Plus.4"}},
    };
    for (const auto& c : cases) {
        vxJobItemArray items;
        items.items = c.items;
        ArrayOfJobs jobs;
        ASSERT_TRUE(CreateExportJobList(items, &jobs)) << c.what;
        std::vector<std::string> names;
        for (size_t i = 0; i < jobs.GetCount(); ++i)
            names.push_back(jobs[i].name.utf8_string());
        // Comparing the whole vector also checks the number of jobs, so an item dropped by mistake
        // fails here.
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST_F(JobLibrary, CollectionBuilderNeedsAList)
{
    // A missing job list is a failure even when there are no items; an empty collection with a
    // list is a success.
    vxJobItemArray items;
    EXPECT_FALSE(CreateExportJobList(items, nullptr));
    ArrayOfJobs jobs;
    EXPECT_TRUE(CreateExportJobList(items, &jobs)); // nothing to do is no failure
    EXPECT_TRUE(jobs.IsEmpty());
}

// The forced colours and dark mode, as the export options give them, over an
// item whose own customisation colours the overlay red.
TEST_F(JobLibrary, GenerationOverridesApplyOnlyWhileBatchProcessing)
{
    // The three colours differ in every channel, so a value taken from the wrong source cannot
    // pass by chance.
    const wxColour itemRed(255, 0, 0);
    const wxColour forcedIcon(10, 20, 30);
    const wxColour forcedOverlay(40, 50, 60);
    const struct {
        const char* what;
        // These four flags are the input of the row; the fields after them describe the job's
        // customisation afterwards.
        bool batch, colorizeIcons, colorizeOverlays, darkMode;
        bool colorize;
        // Compared only in rows with colorize true; the other rows hold a default colour as a
        // filler.
        wxColour iconColour;
        bool colorizeOverlay;
        wxColour overlayColour;
        int darkModeValue;
        size_t darkPairs;
    } cases[] = {
        {"outside a generation nothing applies", false, true, true, true, false, wxColour(), true,
         itemRed, 0, 0},
        {"nothing forced", true, false, false, false, false, wxColour(), true, itemRed, 0, 0},
        {"icon forced, overlay not: overlay colouring off", true, true, false, false, true,
         forcedIcon, false, forcedOverlay, 0, 0},
        {"icon and overlay forced", true, true, true, false, true, forcedIcon, true, forcedOverlay,
         0, 0},
        {"overlay alone forced: unchanged", true, false, true, false, false, wxColour(), true,
         itemRed, 0, 0},
        {"dark mode forced", true, false, false, true, false, wxColour(), true, itemRed, 1, 2},
    };
    // Every row assigns all four flags and both colours, so nothing carries over from the row
    // before.
    for (const auto& c : cases) {
        gbIsInBatchProcessing = c.batch;
        gbBatchColorizeIcons = c.colorizeIcons;
        gbBatchColorizeOverlays = c.colorizeOverlays;
        gbBatchDarkModeIcons = c.darkMode;
        gBatchColorColorizeIcons = forcedIcon;
        gBatchColorColorizeOverlays = forcedOverlay;

        vxJobItem item = Item("F", "S", "Arrow.vxvi", "Plus.vxvi", "A");
        // The item starts with icon colouring off and overlay colouring on, so both an override
        // that switches something on and one that switches something off can be seen.
        item.customization.Colorize = false;
        item.customization.ColorizeOverlay = true;
        item.customization.ColorizeOverlayColor = itemRed;
        vxJobItemArray items;
        items.items.push_back(item);
        ArrayOfJobs jobs;
        ASSERT_TRUE(CreateExportJobList(items, &jobs));
        ASSERT_EQ(jobs.GetCount(), 1u);
        const vxIconCustomization& made = jobs[0].customization;
        EXPECT_EQ(made.Colorize, c.colorize) << c.what;
        if (c.colorize) {
            EXPECT_EQ(made.ColorizeColor, c.iconColour) << c.what;
        }
        EXPECT_EQ(made.ColorizeOverlay, c.colorizeOverlay) << c.what;
        // Checked even when overlay colouring is off. With the icon colour forced and the
        // overlay's not, the job has ColorizeOverlay false and yet holds the forced overlay colour
        // (40, 50, 60), not the item's red. Forcing the overlay alone leaves the red in place.
        EXPECT_EQ(made.ColorizeOverlayColor, c.overlayColour) << c.what;
        EXPECT_EQ(made.DarkMode, c.darkModeValue) << c.what;
        // Two pairs come from the description of F/S; the lists of source and target colours must
        // stay equally long, as they belong together by index.
        EXPECT_EQ(made.DarkModeColorsFrom.size(), c.darkPairs) << c.what;
        EXPECT_EQ(made.DarkModeColorsTo.size(), c.darkPairs) << c.what;
    }
}

// Both items bring a pair of their own, (1, 1, 1) to (2, 2, 2), and differ in whether their set
// has a description. This tells replacing the pairs apart from adding to them.
TEST_F(JobLibrary, DarkModeTakesThePairsOfTheIconsSet)
{
    gbIsInBatchProcessing = true;
    gbBatchDarkModeIcons = true;
    vxJobItem readable = Item("F", "S", "Arrow.vxvi", "", "A");
    // Pairs the item carried are replaced, also by nothing.
    readable.customization.AddDarkModeColorTransformation(wxColour(1, 1, 1), wxColour(2, 2, 2));
    vxJobItem unreadable = Item("F", "Flat", "Arrow.vxvi", "", "B");
    unreadable.customization.AddDarkModeColorTransformation(wxColour(1, 1, 1), wxColour(2, 2, 2));
    vxJobItemArray items;
    items.items = {readable, unreadable};
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(items, &jobs));
    ASSERT_EQ(jobs.GetCount(), 2u);

    const vxIconCustomization& set = jobs[0].customization;
    EXPECT_EQ(set.DarkMode, 1);
    // Two and not three: the pair the item carried is gone. The second pair is examined below,
    // which also shows that the order of the description is kept.
    ASSERT_EQ(set.DarkModeColorsFrom.size(), 2u);
    EXPECT_EQ(set.DarkModeColorsFrom[1], wxColour(0x10, 0x10, 0x10));
    EXPECT_EQ(set.DarkModeColorsTo[1], wxColour(0xEE, 0xEE, 0xEE));

    const vxIconCustomization& none = jobs[1].customization;
    // Dark mode is switched on even though the set offers no pairs, and the item's own pair is
    // removed all the same.
    EXPECT_EQ(none.DarkMode, 1);
    EXPECT_TRUE(none.DarkModeColorsFrom.empty());
    EXPECT_TRUE(none.DarkModeColorsTo.empty());
}

// The generation pane's selection, its overlays drawn at corner 2 in both
// sizes.
class PaneSelection : public JobLibrary {
protected:
    void SetUp() override
    {
        // The framework calls only this override, so the base set-up has to be called by hand;
        // without it the roots would not point at the library and its icons would not exist.
        JobLibrary::SetUp();
        // Writes six files, three overlays in two sizes, all at corner 2. The base library adds
        // Plus and Minus at other corners, but no other Star.
        for (const char* overlay : {"Plus", "Minus", "Star"})
            for (const char* size : {"large", "small"})
                Icon(std::string("stock/F/Overlays/") + size + "/" + overlay + ".2.vxvi");
    }

    // The large and small lists run in parallel: the entry at one place of the small list belongs
    // to the same place of the large one. Tests take a fresh copy and then empty, shorten or alter
    // single lists.
    vxGenerationSelection TwoIconsThreeOverlays()
    {
        vxGenerationSelection selection;
        selection.iconFiles = Paths({"stock/F/S/large/Arrow.vxvi", "stock/F/S/large/Home.vxvi"});
        selection.smallIconFiles =
            Paths({"stock/F/S/small/Arrow.vxvi", "stock/F/S/small/Home.vxvi"});
        selection.overlayFiles =
            Paths({"stock/F/Overlays/large/Plus.vxvi", "stock/F/Overlays/large/Minus.vxvi",
                   "stock/F/Overlays/large/Star.vxvi"});
        selection.smallOverlayFiles =
            Paths({"stock/F/Overlays/small/Plus.vxvi", "stock/F/Overlays/small/Minus.vxvi",
                   "stock/F/Overlays/small/Star.vxvi"});
        // Must match the corner in the overlay file names, since the builder looks for the small
        // drawing at this corner. The listed paths, such as Plus.vxvi, leave the corner out.
        selection.customization.StockOverlayPos = 2;
        return selection;
    }
};

TEST_F(PaneSelection, IconMajorJobsForEveryIconAndOverlay)
{
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(TwoIconsThreeOverlays(), &jobs));
    // The icon changes slowest, so job i has icon i / 3 and overlay i % 3; job 4 is Home with
    // Minus. The names do not carry the corner: "Arrow-Plus", not "Arrow-Plus.2".
    const std::vector<std::string> expected = {"Arrow-Plus", "Arrow-Minus", "Arrow-Star",
                                               "Home-Plus",  "Home-Minus",  "Home-Star"};
    ASSERT_EQ(jobs.GetCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const vxIconGenerationJob& job = jobs[i];
        EXPECT_EQ(job.name.utf8_string(), expected[i]);
        const char* icon = i < 3 ? "Arrow" : "Home";
        const char* overlay[] = {"Plus", "Minus", "Star"};
        EXPECT_EQ(job.iconFile, Path(std::string("stock/F/S/large/") + icon + ".vxvi"));
        EXPECT_EQ(job.smallIconFile, Path(std::string("stock/F/S/small/") + icon + ".vxvi"));
        EXPECT_EQ(job.overlayFile,
                  Path(std::string("stock/F/Overlays/large/") + overlay[i % 3] + ".vxvi"));
        EXPECT_EQ(job.smallOverlayFile,
                  Path(std::string("stock/F/Overlays/small/") + overlay[i % 3] + ".vxvi"));
        EXPECT_EQ(job.customization.StockOverlayPos, 2);
    }
}

// With no overlays each icon gives one job under its own name, instead of none as a plain product
// of the two lists would.
TEST_F(PaneSelection, WithoutOverlaysOneJobPerIcon)
{
    vxGenerationSelection selection = TwoIconsThreeOverlays();
    selection.overlayFiles.clear();
    selection.smallOverlayFiles.clear();
    // Names are not made unique for the pane.
    selection.iconFiles.push_back(Path("custom/F/S/large/Arrow.svg"));
    selection.smallIconFiles.clear();
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(selection, &jobs));
    ASSERT_EQ(jobs.GetCount(), 3u);
    EXPECT_EQ(jobs[0].name, "Arrow");
    EXPECT_EQ(jobs[1].name, "Home");
    // The third icon comes from the custom folder but has the same base name as the first. Both
    // jobs are called "Arrow", unlike in the collection builder, where the second would get a
    // number. That custom file was not written to the folder, and the job is made nonetheless.
    EXPECT_EQ(jobs[2].name, "Arrow");
    for (size_t i = 0; i < jobs.GetCount(); ++i) {
        EXPECT_TRUE(jobs[i].overlayFile.empty());
        EXPECT_TRUE(jobs[i].smallIconFile.empty());
        EXPECT_TRUE(jobs[i].smallOverlayFile.empty());
    }
}

TEST_F(PaneSelection, SmallOverlaysFollowTheSmallIconList)
{
    // Small overlays without small icons are not taken.
    vxGenerationSelection noSmallIcons = TwoIconsThreeOverlays();
    noSmallIcons.smallIconFiles.clear();
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(noSmallIcons, &jobs));
    ASSERT_EQ(jobs.GetCount(), 6u);
    for (size_t i = 0; i < jobs.GetCount(); ++i)
        EXPECT_TRUE(jobs[i].smallOverlayFile.empty());

    // A small overlay list shorter than the overlays is never read past its end.
    vxGenerationSelection shortList = TwoIconsThreeOverlays();
    // Removes Star from the small list while it stays in the large one, so index 2 of the small
    // list no longer exists.
    shortList.smallOverlayFiles.pop_back();
    ASSERT_TRUE(CreateExportJobList(shortList, &jobs));
    // The list still holds the six jobs of the first call; a count of six and not twelve shows
    // that the builder empties it.
    ASSERT_EQ(jobs.GetCount(), 6u);
    // Job 1 is Arrow with Minus, whose small drawing is still listed. Jobs 2 and 5 are the Star
    // jobs of the two icons, and these lose theirs.
    EXPECT_FALSE(jobs[1].smallOverlayFile.empty());
    EXPECT_TRUE(jobs[2].smallOverlayFile.empty());
    EXPECT_TRUE(jobs[5].smallOverlayFile.empty());
}

TEST_F(PaneSelection, ASmallVariantOnlyWhereTheOverlayHasItsSmallDrawing)
{
    // A row changes the selection, or the files on disk, and then states for each job whether it
    // has a small variant. The large icon is expected in every job, whatever happens to the small
    // one.
    struct Case {
        const char* what;
        std::function<void(vxGenerationSelection&)> change;
        // At corner 4 the small drawings on disk are Plus.4 alone, so jobs 0 and 3 keep their
        // small variant. When place 1 of the small list names Plus while the large list has Minus
        // there, jobs 1 and 4 lose theirs, although the named file exists.
        std::vector<bool> small; // by job: icon-major, overlays Plus, Minus, Star
    };
    const Case cases[] = {
        {"every small drawing found", [](vxGenerationSelection&) {}, {true, true, true, true, true, true}},
        {"family without small overlays",
         [](vxGenerationSelection& s) { s.smallOverlayFiles.clear(); },
         {false, false, false, false, false, false}},
        // At corner 4 only Plus has a small drawing.
        {"small drawings at the corner",
         [](vxGenerationSelection& s) { s.customization.StockOverlayPos = 4; },
         {true, false, false, true, false, false}},
        {"the small list paired by place names another overlay",
         [this](vxGenerationSelection& s) { s.smallOverlayFiles[1] = Path("stock/F/Overlays/small/Plus.vxvi"); },
         {true, false, true, true, false, true}},
        // Without an overlay nothing is missing.
        {"no overlay",
         [](vxGenerationSelection& s) {
             // Both lists are emptied, leaving one job for each of the two icons; the missing
             // small drawings then rule nothing out.
             s.overlayFiles.clear();
             s.smallOverlayFiles.clear();
         },
         {true, true}},
        // Last: the file stays removed.
        {"one overlay without its small drawing",
         [this](vxGenerationSelection&) { wxRemoveFile(Path("stock/F/Overlays/small/Star.2.vxvi")); },
         {true, true, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each row, so changes to the lists do not add up. Changes on disk do last,
        // which is why the row that removes a file has to come at the end.
        vxGenerationSelection selection = TwoIconsThreeOverlays();
        c.change(selection);
        ArrayOfJobs jobs;
        ASSERT_TRUE(CreateExportJobList(selection, &jobs));
        // Also guards the loop below, which indexes c.small by job.
        ASSERT_EQ(jobs.GetCount(), c.small.size());
        for (size_t i = 0; i < jobs.GetCount(); ++i) {
            const vxIconGenerationJob& job = jobs[i];
            // The small icon files are listed in every row, so an empty path here comes from the
            // overlay's missing drawing and not from the icon.
            EXPECT_EQ(!job.smallIconFile.empty(), c.small[i]) << job.name;
            // A job has a small overlay exactly when it has a small variant and an overlay.
            EXPECT_EQ(!job.smallOverlayFile.empty(), c.small[i] && !job.overlayFile.empty()) << job.name;
            EXPECT_FALSE(job.iconFile.empty()) << job.name;
        }
    }
}

TEST_F(PaneSelection, OverridesApplyToEveryJob)
{
    gbIsInBatchProcessing = true;
    gbBatchColorizeIcons = true;
    gBatchColorColorizeIcons = wxColour(1, 2, 3);
    gbBatchDarkModeIcons = true;
    vxGenerationSelection selection = TwoIconsThreeOverlays();
    // Switched on so that the check for false below proves something: forcing the icon colour
    // without the overlay's turns overlay colouring off, as it does for collection items.
    selection.customization.ColorizeOverlay = true;
    ArrayOfJobs jobs;
    ASSERT_TRUE(CreateExportJobList(selection, &jobs));
    ASSERT_EQ(jobs.GetCount(), 6u);
    for (size_t i = 0; i < jobs.GetCount(); ++i) {
        const vxIconCustomization& made = jobs[i].customization;
        EXPECT_TRUE(made.Colorize);
        EXPECT_EQ(made.ColorizeColor, wxColour(1, 2, 3));
        EXPECT_FALSE(made.ColorizeOverlay);
        EXPECT_EQ(made.DarkMode, 1);
        // Both icons lie in F/S, so each job gets the two pairs of that set's description.
        EXPECT_EQ(made.DarkModeColorsFrom.size(), 2u);
    }
}

// A selection without icons is a failure here, whereas an empty collection is a success for the
// other builder.
TEST_F(PaneSelection, NothingSelectedOrNoList)
{
    ArrayOfJobs jobs;
    AddJobs(jobs, {"stale"});
    vxGenerationSelection empty;
    // Overlays alone make no jobs, as there is no icon to put them on.
    empty.overlayFiles = Paths({"stock/F/Overlays/large/Plus.vxvi"});
    EXPECT_FALSE(CreateExportJobList(empty, &jobs));
    // The stale job is gone although the call failed, so a caller cannot go on with the jobs of an
    // earlier selection.
    EXPECT_TRUE(jobs.IsEmpty());
    EXPECT_FALSE(CreateExportJobList(TwoIconsThreeOverlays(), nullptr));
}

} // namespace
