/*
 * Covers the text handling around update checks: encoding text for a URL, reading a version and
 * comparing it with this build, and parsing the list of icon set versions. Malformed numbers are
 * tolerated and read as 0 or cut short, whereas list lines with the wrong shape or unsuitable
 * names are dropped.
 */
#include <gtest/gtest.h>

#include "app/UpdateLists.h"

namespace {

// Separators such as "/", "?", "=" and "&" pass unchanged, so a value containing "&" would not be
// protected by this encoding. A blank becomes "+".
TEST(URLEncode, KeepsTheSafeCharactersAndEncodesTheRest)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a b/c?d=1&e_f.g-h", "a+b/c?d=1&e_f.g-h"},
        {":", "%3A"},
        {"%", "%25"},
        {"A~z9", "A%7Ez9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(URLEncode(c.first), c.second) << c.first;
}

// The number is the first field times 100 plus the second: "2;11" gives 2 * 100 + 11 = 211. A
// missing or unreadable field counts as 0, and the rows put the limit for "newer" between 210 and
// 211.
TEST(ServerVersion, NewerOnlyAboveThisBuild)
{
    struct Case {
        const char* text;
        int number;
        bool newer;
    };
    const Case cases[] = {
        {"2;10", 210, false}, {"2;11", 211, true}, {"3;0", 300, true}, {"2", 200, false},
        {"1;99", 199, false}, {" 2; 11\n", 211, true}, {"x;5", 5, false}, {"", 0, false},
        {"2;11abc", 211, true},
    };
    for (const Case& c : cases) {
        const vxServerVersion version = VxParseVersionText(c.text);
        EXPECT_EQ(version.Number(), c.number) << c.text;
        EXPECT_EQ(VxIsNewerThanThisBuild(version), c.newer) << c.text;
    }
}

// A line needs exactly five fields, and family, set and zip must each be a single path component.
// The G line stays although its version "a;b" reads as 0.
TEST(IconsetVersions, OnlyWellFormedLinesWithPlainNamesCount)
{
    const wxString text = "F;S;s.zip;9;9\r\n"
                          "F;S\n"
                          "F;S;s.zip;1\n"
                          "F;S;s.zip;1;2;3\n"
                          "G;T;t.zip;a;b\n"
                          "..;S;s.zip;9;9\n"
                          ".;S;s.zip;9;9\n"
                          "F;a/b;s.zip;9;9\n"
                          "F;S;../s.zip;9;9\n"
                          "F;S;a\\\\b.zip;9;9\n"
                          ";S;s.zip;9;9\n"
                          "H;U;u.zip;3;4\n";
    const std::vector<vxIconsetUpdateLine> lines = VxParseIconsetVersions(text);
    // ASSERT ends the test here on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].family, "F");
    EXPECT_EQ(lines[0].set, "S");
    EXPECT_EQ(lines[0].zip, "s.zip");
    EXPECT_EQ(lines[0].version.Number(), 909);
    EXPECT_EQ(lines[1].family, "G");
    EXPECT_EQ(lines[1].version.Number(), 0);
    EXPECT_EQ(lines[2].zip, "u.zip");
    EXPECT_EQ(lines[2].version.Number(), 304);
}

TEST(IconsetVersions, PathComponents)
{
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/", "../x"})
        EXPECT_FALSE(VxIsSinglePathComponent(bad)) << bad;
    // The explicit length keeps the zero inside the string; without it the name would be the
    // acceptable "a".
    EXPECT_FALSE(VxIsSinglePathComponent(wxString("a\0b", 3)));
    for (const char* good : {"Set", "...", "a..b", "Icon Set 2", ".hidden"})
        EXPECT_TRUE(VxIsSinglePathComponent(good)) << good;
}

} // namespace
