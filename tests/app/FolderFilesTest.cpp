/*
 * Fills a temporary folder with files, a subfolder and links, then compares the answers of
 * vxFolderFiles with it. Has looks up one name and Matching lists names by suffix; they differ on
 * hidden files, which only Has reports. Sorting by character code is checked on its own.
 */
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/FolderFiles.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Sorted(const wxArrayString& names)
{
    std::vector<std::string> out;
    for (const wxString& name : names)
        out.push_back(name.utf8_string());
    // The order in which Matching returns names is left open, so they are sorted before comparing.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(FolderFiles, RegularFilesOfOneFolder)
{
    TempDir dir;
    for (const char* name : {"a.vxvi", "b.VXVI", ".hidden.vxvi", "c.o.vxvi", "d.svg",
                             "sub/e.vxvi"})
        dir.Write(name, "x");
    // A folder with the right suffix shows that the kind of entry counts, not just its name.
    ASSERT_EQ(::mkdir(dir.File("folder.vxvi").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("a.vxvi", dir.File("link.vxvi").c_str()), 0);
    // A link with no target must not count as a file, while link.vxvi above leads to one and does.
    ASSERT_EQ(::symlink("missing", dir.File("broken.vxvi").c_str()), 0);

    const vxFolderFiles files(wxString::FromUTF8(dir.Path()));
    struct Case {
        const char* name;
        bool has;
    };
    const Case cases[] = {
        {"a.vxvi", true},       {".hidden.vxvi", true}, {"link.vxvi", true},
        {"b.VXVI", true},       {"folder.vxvi", false}, {"broken.vxvi", false},
        {"sub", false},         {"sub/e.vxvi", false},  {"missing", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.Has(c.name), c.has) << c.name;

    // Hidden files are not listed; the suffix compares case-sensitively.
    EXPECT_EQ(Sorted(files.Matching(".vxvi")),
              (std::vector<std::string>{"a.vxvi", "c.o.vxvi", "link.vxvi"}));
    EXPECT_EQ(Sorted(files.Matching(".svg")), std::vector<std::string>{"d.svg"});

    const vxFolderFiles none(wxString::FromUTF8(dir.File("no such folder")));
    EXPECT_FALSE(none.Has("a.vxvi"));
    EXPECT_TRUE(none.Matching("").empty());
}

TEST(FolderFiles, SortByCharacterCode)
{
    wxArrayString names;
    for (const char* name : {"b", "Zeta", "alpha", "Beta", "", "a_b", "a-b", "a.b", "b"})
        names.Add(name);
    VxSortByCharacterCode(names);
    std::vector<std::string> sorted;
    for (const wxString& name : names)
        sorted.push_back(name.utf8_string());
    // By code '-' (2D) < '.' (2E) < '_' (5F) < 'l' (6C), capitals precede small letters, and
    // duplicates stay.
    EXPECT_EQ(sorted, (std::vector<std::string>{"", "Beta", "Zeta", "a-b", "a.b", "a_b", "alpha",
                                                "b", "b"}));
}
