/*
 * Checks how a library folder is read into families and their sets, which sets count as new, and
 * which tree images follow from that. Each test first builds a small folder tree and then lists it
 * or asks about one set. The current time is passed in as kNow and file times are set relative to
 * it, so the results do not depend on the clock; those times must be set before the library is
 * listed.
 */
#include <ctime>
#include <string>
#include <vector>

#include <utime.h>

#include "BrowserTestSupport.h"
#include "browser/IconSetLibrary.h"

namespace {

// Sets a file's modification time; false when that fails.
bool SetModified(const std::string& path, std::time_t when)
{
    // Access and modification time are set together because utime takes both.
    struct utimbuf times;
    times.actime = when;
    times.modtime = when;
    return ::utime(path.c_str(), &times) == 0;
}

std::vector<std::string> FamilyNames(const std::vector<vxIconFamilyEntry>& library)
{
    std::vector<std::string> names;
    for (const vxIconFamilyEntry& family : library)
        names.push_back(family.FolderName.utf8_string());
    return names;
}

std::vector<std::string> SetNames(const vxIconFamilyEntry& family)
{
    std::vector<std::string> names;
    for (const vxIconSetEntry& set : family.Sets)
        names.push_back(set.FolderName.utf8_string());
    return names;
}

// An arbitrary fixed moment that serves as "now" throughout.
constexpr std::time_t kNow = 1700000000;
constexpr std::time_t kThreeDays = 72 * 60 * 60;

} // namespace

class IconSetLibraryTest : public BrowserLibraryTest {};

TEST_F(IconSetLibraryTest, FamiliesAndSetsInCharacterCodeOrder)
{
    // Writing a file into each folder makes the folder exist. Names starting with a dot must be
    // skipped at both levels. "Overlays" is the family's overlay folder and no set, but the match
    // is exact, so "overlays" is listed as an ordinary set.
    for (const char* folder : {"Zeta/One", "alpha/One", "Beta/b", "Beta/A", "Beta/overlays",
                               "Beta/Overlays/large", "Beta/.hidden", ".cache/One"})
        lib.Write("stock/" + std::string(folder) + "/keep", "");
    // A plain file beside the sets must not turn up as one.
    lib.Write("stock/Beta/not a folder", "");
    lib.WriteIconset("stock/Beta/Overlays",
                     "<IconSet><Name>Overlays</Name><Family>Beta</Family>"
                     "<FamilyDisplayName>Beta Icons</FamilyDisplayName></IconSet>");
    lib.WriteIconset("stock/Beta/A", "<IconSet><Name>A set</Name><Family>Beta</Family></IconSet>");
    // This description names no family, so the label has to fall back to the folder name "alpha".
    lib.WriteIconset("stock/alpha/Overlays", "<IconSet><Name>Overlays</Name></IconSet>");

    const std::vector<vxIconFamilyEntry> library =
        VxListIconLibrary(wxString::FromUTF8(lib.Stock()), kNow);
    // Capitals have lower character codes than small letters, so "Zeta" comes before "alpha".
    ASSERT_EQ(FamilyNames(library), (std::vector<std::string>{"Beta", "Zeta", "alpha"}));
    const vxIconFamilyEntry& beta = library[0];
    EXPECT_EQ(SetNames(beta), (std::vector<std::string>{"A", "b", "overlays"}));
    EXPECT_EQ(beta.Path, lib.Path("stock/Beta"));
    EXPECT_EQ(beta.OverlaysPath, lib.Path("stock/Beta/Overlays"));
    EXPECT_EQ(beta.DisplayName, "Beta Icons");
    EXPECT_EQ(beta.Sets[0].Path, lib.Path("stock/Beta/A"));
    EXPECT_EQ(beta.Sets[0].Info.Name, "A set");
    // Unreadable descriptions give empty records, not gaps. A family whose
    // description is missing or names no family is labelled with its folder's
    // name.
    EXPECT_TRUE(beta.Sets[1].Info.Name.empty());
    EXPECT_EQ(library[1].DisplayName, "Zeta");
    EXPECT_EQ(library[2].DisplayName, "alpha");
    EXPECT_EQ(SetNames(library[2]), (std::vector<std::string>{"One"}));

    // A root that does not exist gives an empty list.
    EXPECT_TRUE(VxListIconLibrary(lib.Path("no such root"), kNow).empty());
}

TEST_F(IconSetLibraryTest, NewSetsChangedWithinThreeDays)
{
    // The age is taken from the description file, whose path is returned here, while
    // VxIsNewIconSet is given the set's folder.
    const std::string iconset = lib.WriteIconset("stock/F/S", "<IconSet><Name>S</Name></IconSet>");
    const wxString set = lib.Path("stock/F/S");
    struct Case {
        const char* what;
        std::time_t modified;
        bool isNew;
    };
    // The window includes both ends: a file from kNow - 259200 is still new, one second older is
    // not. A time after kNow does not count as new.
    const Case cases[] = {
        {"now", kNow, true},
        {"exactly 72 hours ago", kNow - kThreeDays, true},
        {"72 hours and one second ago", kNow - kThreeDays - 1, false},
        {"one second in the future", kNow + 1, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetModified(iconset, c.modified));
        EXPECT_EQ(VxIsNewIconSet(set, kNow), c.isNew) << c.what;
    }
    EXPECT_FALSE(VxIsNewIconSet(lib.Path("stock/F/none"), kNow));
}

TEST_F(IconSetLibraryTest, NodeImagesShowNewSetsAndTheirCollapsedFamily)
{
    // Ten seconds either side of the limit matter here: Fresh is well inside the window, both Old
    // sets are just outside it.
    SetModified(lib.WriteIconset("stock/F/Fresh", "<IconSet/>"), kNow - 10);
    SetModified(lib.WriteIconset("stock/F/Old", "<IconSet/>"), kNow - kThreeDays - 10);
    SetModified(lib.WriteIconset("stock/G/Old", "<IconSet/>"), kNow - kThreeDays - 10);

    const std::vector<vxIconFamilyEntry> library =
        VxListIconLibrary(wxString::FromUTF8(lib.Stock()), kNow);
    ASSERT_EQ(FamilyNames(library), (std::vector<std::string>{"F", "G"}));
    struct Case {
        const char* what;
        vxIconSetNodeImages images;
        vxIconSetNodeImages expected; // normal, selected, expanded, selected expanded
    };
    // Sets are sorted, so Sets[0] is Fresh and Sets[1] is Old. A family with a new set differs
    // from other families only while collapsed (1 and 8 instead of 0 and 7); once expanded, the
    // set's own image shows it. Set images do not change on expanding.
    const Case cases[] = {
        {"family holding a new set", library[0].Images(), {1, 8, 0, 7}},
        {"family without one", library[1].Images(), {0, 7, 0, 7}},
        {"new set", library[0].Sets[0].Images(), {5, 6, 5, 6}},
        {"set", library[0].Sets[1].Images(), {3, 4, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.images.normal, c.expected.normal);
        EXPECT_EQ(c.images.selected, c.expected.selected);
        EXPECT_EQ(c.images.expanded, c.expected.expanded);
        EXPECT_EQ(c.images.selectedExpanded, c.expected.selectedExpanded);
    }
    EXPECT_TRUE(library[0].Sets[0].IsNew);
    EXPECT_FALSE(library[0].Sets[1].IsNew);
}
