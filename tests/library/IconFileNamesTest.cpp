/*
 * Checks how icon and overlay names are turned into files of an icon library, and how an overlay's
 * name changes with the corner it sits at. The lookup tests fill a temporary library folder first,
 * then run a table of requests against it and compare each answer with a path inside that folder,
 * an empty string meaning that nothing was found. Further tables ask whether an icon can also be
 * shown small together with its badge. The last two tests work on names alone and touch no files.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LibraryTestSupport.h"
#include "library/IconFileNames.h"

namespace {

// stock/F: set "Both" with large and small folders, "Flat" without either,
// "LargeOnly" with a large folder only; the family's overlays with corner
// variants; custom/F/Both with SVG icons.
void WriteLibrary(const LibraryFolder& lib)
{
    // What is left out matters as much as what is written: no small folder in LargeOnly, no
    // stock.svg below custom, no small add.vxvi without a corner. Adding one of these files would
    // turn an expected miss into a hit.
    lib.WriteIcon("stock/F/Both/large/home.vxvi");
    lib.WriteIcon("stock/F/Both/small/home.vxvi");
    lib.WriteIcon("stock/F/Both/large/home.o.vxvi");
    lib.WriteIcon("stock/F/Flat/home.vxvi");
    lib.WriteIcon("stock/F/LargeOnly/large/home.vxvi");
    lib.Write("stock/F/Both/large/stock.svg", "<svg/>");
    lib.Write("custom/F/Both/large/mine.svg", "<svg/>");
    lib.Write("custom/F/Both/small/mine.svg", "<svg/>");
    lib.Write("custom/F/Flat/flat.svg", "<svg/>");
    lib.WriteIcon("stock/F/Overlays/large/add.vxvi");
    // Gives add.1.vxvi to add.4.vxvi in both sizes. The plain add.vxvi exists in the large folder
    // alone, so corner 0 finds a large drawing but no small one.
    for (int corner = 1; corner <= 4; ++corner) {
        lib.WriteIcon(wxString::Format("stock/F/Overlays/large/add.%d.vxvi", corner).utf8_string());
        lib.WriteIcon(wxString::Format("stock/F/Overlays/small/add.%d.vxvi", corner).utf8_string());
    }
    // Here the corner stands before "mask", whereas the lookup puts it directly before ".vxvi";
    // the two mask cases of FullOverlayPaths depend on that difference.
    lib.WriteIcon("stock/F/Overlays/large/add.3.mask.vxvi");
}

} // namespace

TEST(IconFileNames, FullIconPaths)
{
    // The lookups are passed no root folder, yet their answers must lie inside this one, so it has
    // to be set up first and outlive them.
    LibraryFolder lib;
    WriteLibrary(lib);
    struct Case {
        const char* icon;
        const char* family;
        const char* set;
        bool large;
        const char* expected; // relative to the temporary folder, "" for none
    };
    // A set without size folders answers a large request from its own folder and a small request
    // with nothing: Flat gives home.vxvi for large and "" for small. A missing small drawing is
    // likewise not replaced by the large one, as LargeOnly shows.
    const Case cases[] = {
        {"home.vxvi", "F", "Both", true, "stock/F/Both/large/home.vxvi"},
        {"home.vxvi", "F", "Both", false, "stock/F/Both/small/home.vxvi"},
        {"home.o.vxvi", "F", "Both", true, "stock/F/Both/large/home.o.vxvi"},
        {"home.vxvi", "F", "Flat", true, "stock/F/Flat/home.vxvi"},
        {"home.vxvi", "F", "Flat", false, ""},
        {"home.vxvi", "F", "LargeOnly", true, "stock/F/LargeOnly/large/home.vxvi"},
        {"home.vxvi", "F", "LargeOnly", false, ""},
        {"missing.vxvi", "F", "Both", true, ""},
        {"home.vxvi", "F", "NoSuchSet", true, ""},
        // SVG icons live below the custom root, even beside a stock set.
        {"mine.svg", "F", "Both", true, "custom/F/Both/large/mine.svg"},
        {"mine.svg", "F", "Both", false, "custom/F/Both/small/mine.svg"},
        {"flat.svg", "F", "Flat", true, "custom/F/Flat/flat.svg"},
        {"stock.svg", "F", "Both", true, ""},
        {"MINE.SVG", "F", "Both", true, ""},
        // Names that are no single folder entry find nothing.
        {"../small/home.vxvi", "F", "Both", true, ""},
        {"home.vxvi", "..", "F/Both", true, ""},
        {"home.vxvi", "F", "..", true, ""},
        {"", "F", "Both", true, ""},
    };
    for (const Case& c : cases) {
        // An empty expectation bypasses lib.Path, so that it compares as the empty string of a
        // failed lookup and not as a path built from the folder.
        const wxString expected = *c.expected ? lib.Path(c.expected) : wxString();
        EXPECT_EQ(GetFullIconFileName(c.icon, c.family, c.set, c.large), expected)
            << c.icon << " " << c.family << "/" << c.set << (c.large ? " large" : " small");
    }
}

TEST(IconFileNames, FullOverlayPaths)
{
    LibraryFolder lib;
    WriteLibrary(lib);
    struct Case {
        const char* overlay;
        int corner;
        bool large;
        const char* expected;
    };
    // Corners outside 1 to 4 leave the name without a number: corner 5 gives the large add.vxvi,
    // just as corner 0 does. An overlay that is missing, or whose name climbs out of the folder,
    // gives "".
    const Case cases[] = {
        {"add.vxvi", 3, true, "stock/F/Overlays/large/add.3.vxvi"},
        {"add.vxvi", 1, false, "stock/F/Overlays/small/add.1.vxvi"},
        {"add.vxvi", 0, true, "stock/F/Overlays/large/add.vxvi"},
        {"add.vxvi", 0, false, ""},
        {"add.vxvi", 5, true, "stock/F/Overlays/large/add.vxvi"},
        {"add.mask.vxvi", 3, true, ""}, // looked for as add.mask.3.vxvi
        {"add.3.mask.vxvi", 0, true, "stock/F/Overlays/large/add.3.mask.vxvi"},
        {"add.svg", 2, true, ""},
        {"gone.vxvi", 2, true, ""},
        {"../../Both/large/home.vxvi", 0, true, ""},
    };
    for (const Case& c : cases) {
        const wxString expected = *c.expected ? lib.Path(c.expected) : wxString();
        EXPECT_EQ(GetFullOverlayFileName(c.overlay, "F", c.corner, c.large), expected)
            << c.overlay << " corner " << c.corner;
    }
    EXPECT_EQ(GetFullOverlayFileName("add.vxvi", "NoFamily", 1, true), "");
}

// The check answers true when no small badge is needed, that is without an overlay or with a
// corner outside 1 to 4. Otherwise the small path must name the same overlay as the large one and
// its drawing for that corner must exist.
TEST(IconFileNames, SmallOverlayFoundForTheCorner)
{
    LibraryFolder lib;
    WriteLibrary(lib);
    // No large lock or tag file is written in this test, so the answers for them rest on the small
    // files and the names.
    lib.WriteIcon("stock/F/Overlays/small/lock.4.vxvi");
    lib.Write("stock/F/Overlays/small/tag.svg", "<svg/>");
    struct Case {
        const char* what;
        const char* overlay; // "" for none; relative to the temporary folder
        const char* smallOverlay;
        int corner;
        bool found;
    };
    // In the case of another overlay's drawing, small/add.2.vxvi does exist; the answer is still
    // false because the large path names lock.
    const Case cases[] = {
        {"no overlay", "", "", 4, true},
        {"overlay at no corner", "stock/F/Overlays/large/add.vxvi", "", 0, true},
        {"corner beyond 4", "stock/F/Overlays/large/add.vxvi", "", 7, true},
        {"small drawing at the corner", "stock/F/Overlays/large/add.vxvi",
         "stock/F/Overlays/small/add.vxvi", 2, true},
        {"no small overlay named", "stock/F/Overlays/large/add.vxvi", "", 2, false},
        {"no small drawing at this corner", "stock/F/Overlays/large/lock.vxvi",
         "stock/F/Overlays/small/lock.vxvi", 1, false},
        {"small drawing at its corner", "stock/F/Overlays/large/lock.vxvi",
         "stock/F/Overlays/small/lock.vxvi", 4, true},
        {"small folder missing", "stock/G/Overlays/large/add.vxvi", "stock/G/Overlays/small/add.vxvi",
         4, false},
        // A small list paired by place may name another overlay.
        {"another overlay's small drawing", "stock/F/Overlays/large/lock.vxvi",
         "stock/F/Overlays/small/add.vxvi", 2, false},
        {"drawing without corner variants", "stock/F/Overlays/large/tag.svg",
         "stock/F/Overlays/small/tag.svg", 3, true},
    };
    for (const Case& c : cases) {
        const auto path = [&lib](const char* relative) {
            return *relative ? lib.Path(relative) : wxString();
        };
        EXPECT_EQ(VxSmallOverlayFound(path(c.overlay), path(c.smallOverlay), c.corner), c.found)
            << c.what;
    }
}

// An icon counts as having a small composition when its own small drawing exists and the small
// size loses no badge that the large size shows.
TEST(IconFileNames, SmallCompositionNeedsTheBadgeToo)
{
    LibraryFolder lib;
    WriteLibrary(lib);
    // "lock" has a small drawing at corner 4 only; "big" has no small one at all.
    lib.WriteIcon("stock/F/Overlays/large/lock.1.vxvi");
    lib.WriteIcon("stock/F/Overlays/large/lock.4.vxvi");
    lib.WriteIcon("stock/F/Overlays/small/lock.4.vxvi");
    // At corner 2 the large icon would carry this badge and the small one would not, so the answer
    // is false; at corner 3 neither has it, so the answer is true.
    lib.WriteIcon("stock/F/Overlays/large/big.2.vxvi");
    struct Case {
        const char* icon;
        const char* set;
        const char* overlay;
        int corner;
        bool small;
    };
    const Case cases[] = {
        {"home.vxvi", "Both", "", 4, true},
        {"home.vxvi", "Both", "add.vxvi", 2, true},
        {"home.vxvi", "Both", "lock.vxvi", 4, true},
        {"home.vxvi", "Both", "lock.vxvi", 1, false},
        {"home.vxvi", "Both", "big.vxvi", 2, false},
        // No badge drawing at that corner in either size: neither carries one.
        {"home.vxvi", "Both", "big.vxvi", 3, true},
        {"home.vxvi", "Both", "add.vxvi", 0, true},
        {"home.vxvi", "LargeOnly", "", 4, false},
        {"home.vxvi", "LargeOnly", "add.vxvi", 2, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VxHasSmallComposition(c.icon, c.overlay, "F", c.set, c.corner), c.small)
            << c.set << " " << c.overlay << " corner " << c.corner;
    }
}

TEST(IconFileNames, OverlaysFolderFoundInAnyLetterCase)
{
    // Each spelling gets a new library, so that one folder exists at a time and the path returned
    // must repeat the spelling found on disk.
    for (const std::string name : {"Overlays", "overlays", "OverLays"}) {
        LibraryFolder lib;
        lib.WriteIcon("stock/G/" + name + "/large/add.2.vxvi");
        EXPECT_EQ(GetFullOverlayFileName("add.vxvi", "G", 2, true),
                  lib.Path("stock/G/" + name + "/large/add.2.vxvi"))
            << name;
        EXPECT_EQ(VxFamilyOverlaysFolder(lib.Path("stock/G")), lib.Path("stock/G/" + name));
    }
    LibraryFolder lib;
    // With no such folder the answer is the default spelling below the family, not an empty path,
    // so a caller cannot take a non-empty result as proof that the folder exists.
    EXPECT_EQ(VxFamilyOverlaysFolder(lib.Path("stock/None")), lib.Path("stock/None/Overlays"));
}

TEST(IconFileNames, OverlayNamesPositionedForACorner)
{
    struct Case {
        const char* name;
        int corner;
        const char* expected;
    };
    // A corner already in the name is replaced, not added to: add.2.vxvi at corner 4 becomes
    // add.4.vxvi. A corner outside 1 to 4 removes it, so add.3.vxvi at 7 becomes add.vxvi. Names
    // that do not end in lower-case ".vxvi" stay as they are.
    const Case cases[] = {
        {"add.vxvi", 1, "add.1.vxvi"},
        {"add.vxvi", 4, "add.4.vxvi"},
        {"add.2.vxvi", 4, "add.4.vxvi"},
        {"add.2.vxvi", 0, "add.vxvi"},
        {"add.3.vxvi", 7, "add.vxvi"},
        {"add.vxvi", -1, "add.vxvi"},
        {"/lib/F/Overlays/large/add.1.vxvi", 3, "/lib/F/Overlays/large/add.3.vxvi"},
        // Variants keep their marker; the corner goes before ".vxvi", and the
        // mask name is made from the positioned name by the compositions.
        {"home.o.vxvi", 1, "home.o.1.vxvi"},
        {"add.3.mask.vxvi", 0, "add.3.mask.vxvi"},
        {"add.mask.vxvi", 2, "add.mask.2.vxvi"},
        {"add.svg", 2, "add.svg"},
        {"add.png", 2, "add.png"},
        {"add.VXVI", 2, "add.VXVI"},
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        // The function rewrites its argument in place, so each case works on its own copy.
        wxString name = c.name;
        SetOverlayNameFromPos(name, c.corner);
        EXPECT_EQ(name, c.expected) << c.name << " corner " << c.corner;
    }
}

TEST(IconFileNames, GeneratedNames)
{
    struct Case {
        const char* icon;
        const char* overlay;
        const char* expected;
    };
    // The last extension is dropped from both names and a hyphen joins them; without an overlay
    // there is no hyphen. In home.o.vxvi just ".vxvi" goes, which keeps the variant's name apart
    // from that of home.vxvi. A folder in front of the icon name stays.
    const Case cases[] = {
        {"home.vxvi", "add.vxvi", "home-add"},
        {"home.vxvi", "", "home"},
        {"home.o.vxvi", "", "home.o"},
        {"my icon.svg", "add.vxvi", "my icon-add"},
        {"noext", "add", "noext-add"},
        {"/lib/set/home.vxvi", "", "/lib/set/home"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeGeneratedIconName(c.icon, c.overlay), c.expected) << c.icon;
}
