// The icon search over a family's sets: the name rule, the twins and the
// folders it looks in. Results within a folder come in the file system's
// order, so lists are compared sorted unless the order is the point.

#include <algorithm>
#include <string>
#include <vector>

#include "BrowserTestSupport.h"
#include "app/FilePaths.h"
#include "browser/IconSearch.h"

namespace {

using Paths = std::vector<std::string>;

Paths Sorted(Paths paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST(IconSearchRule, WildcardOverTheWholeNameOrPlainSubstring)
{
    struct Case {
        const char* base;
        const char* term;
        bool matches;
    };
    const Case cases[] = {
        {"arrow-left", "arrow", true},
        {"big-arrow", "arrow", true},
        {"Arrow-Left", "arrow", false},    // case-sensitive
        {"Arrow-Left", "?rrow*", true},    // capitals only through wildcards
        {"arrow", "a*w", true},
        {"arrows", "a*w", false},          // the pattern covers the whole name
        {"x", "?", true},
        {"xy", "?", false},
        {"home", "", true},
        {"house", "hose", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxIconNameMatchesSearch(c.base, c.term), c.matches) << c.base << " / " << c.term;
}

TEST(IconSearchRule, SmallTwinByFolderNames)
{
    EXPECT_EQ(VxLargeToSmallPath("/lib/F/S/large/a.vxvi"), "/lib/F/S/small/a.vxvi");
    EXPECT_EQ(VxLargeToSmallPath("/lib/F/S/Large/a.vxvi"), "/lib/F/S/Small/a.vxvi");
    EXPECT_EQ(VxLargeToSmallPath("/lib/F/S/a.vxvi"), "/lib/F/S/a.vxvi");
}

class IconSearchTest : public BrowserLibraryTest {
protected:
    void Search(const std::string& term)
    {
        VxFillSearchIconFileList(lib.Path("stock/F"), wxString::FromUTF8(term), icons, smallIcons);
    }
    wxArrayString icons, smallIcons;
};

TEST_F(IconSearchTest, FindsStockAndCustomIconsOfEverySetOfTheFamily)
{
    WriteFiles({"stock/F/Set/large/arrow-left.vxvi", "stock/F/Set/small/arrow-left.vxvi",
                "stock/F/Set/large/big-arrow.vxvi", "stock/F/Set/small/big-arrow.vxvi",
                "stock/F/Set/large/Arrow-Left.vxvi", "stock/F/Set/small/Arrow-Left.vxvi",
                "stock/F/Set/large/arrow.o.vxvi", "stock/F/Set/small/arrow.o.vxvi",
                "stock/F/Set/large/home.vxvi", "stock/F/Set/small/home.vxvi",
                // matching, but without a twin in a set that has small icons
                "stock/F/Set/large/arrow-up.vxvi",
                "custom/F/Set/large/arrow-custom.svg", "custom/F/Set/small/arrow-custom.svg",
                // a set without small icons: found with no twin
                "stock/F/Flat/arrow-flat.vxvi",
                // the family's overlays are never searched, in any case
                "stock/F/Overlays/large/arrow.vxvi", "stock/F/OVERLAYS/arrow-o.vxvi",
                // another family
                "stock/G/Set/large/arrow-g.vxvi"});
    Search("arrow");
    EXPECT_EQ(Sorted(Relative(icons)),
              Sorted({"stock/F/Set/large/arrow-left.vxvi", "stock/F/Set/large/big-arrow.vxvi",
                      "custom/F/Set/large/arrow-custom.svg", "stock/F/Flat/arrow-flat.vxvi"}));
    EXPECT_EQ(Sorted(Relative(smallIcons)),
              Sorted({"stock/F/Set/small/arrow-left.vxvi", "stock/F/Set/small/big-arrow.vxvi",
                      "custom/F/Set/small/arrow-custom.svg"}));

    // A set's custom icons follow its stock icons.
    const Paths found = Relative(icons);
    const auto at = [&](const std::string& path) {
        return std::find(found.begin(), found.end(), path) - found.begin();
    };
    EXPECT_LT(at("stock/F/Set/large/big-arrow.vxvi"), at("custom/F/Set/large/arrow-custom.svg"));
    EXPECT_LT(at("stock/F/Set/large/arrow-left.vxvi"), at("custom/F/Set/large/arrow-custom.svg"));
}

TEST_F(IconSearchTest, EmptiesEarlierResultsAndUnpacksPendingSetData)
{
    icons.Add("stale");
    smallIcons.Add("stale");
    lib.Write("stock/F/Set/_data",
              fixtures::MakeDataArchive({{"large/packed-star.vxvi", fixtures::MakeVxvi("<svg/>")}}));
    Search("star");
    EXPECT_EQ(Relative(icons), Paths{"stock/F/Set/large/packed-star.vxvi"});
    EXPECT_TRUE(smallIcons.empty());
    EXPECT_FALSE(VxFileExists(lib.Path("stock/F/Set/_data")));
}

TEST_F(IconSearchTest, FamilyWithoutSetsOrMatchesFindsNothing)
{
    WriteFiles({"stock/F/Overlays/large/star.vxvi"});
    Search("star");
    EXPECT_TRUE(icons.empty());
    Search("nothing");
    EXPECT_TRUE(icons.empty());
    VxFillSearchIconFileList(lib.Path("stock/missing"), "a", icons, smallIcons);
    EXPECT_TRUE(icons.empty());
}

TEST_F(IconSearchTest, TermsMatchTheNameBeforeItsExtensionOnly)
{
    WriteFiles({"stock/F/Flat/arrow-left.vxvi", "stock/F/Flat/vx.vxvi", "stock/F/Flat/no-dot",
                "custom/F/Flat/caf\xC3\xA9.svg"});
    const struct {
        const char* term;
        Paths found;
    } cases[] = {
        {"vx", {"stock/F/Flat/vx.vxvi"}},          // not in "arrow-left.vxvi"'s extension
        {"left.v", {}},                            // reaches into the extension
        {"w-l", {"stock/F/Flat/arrow-left.vxvi"}}, // a plain substring
        {"a*t", {"stock/F/Flat/arrow-left.vxvi"}}, // a wildcard over the whole name
        {"*t.vx", {}},
        {"?x", {"stock/F/Flat/vx.vxvi"}},
        {"caf\xC3\xA9", {"custom/F/Flat/caf\xC3\xA9.svg"}},
        {"", {"stock/F/Flat/arrow-left.vxvi", "stock/F/Flat/vx.vxvi", "custom/F/Flat/caf\xC3\xA9.svg"}},
    };
    for (const auto& c : cases) {
        Search(c.term);
        EXPECT_EQ(Sorted(Relative(icons)), Sorted(c.found)) << c.term;
    }
}
