// Reading the update server's version files.

#include "LibraryTestSupport.h"
#include "library/IconsetUpdates.h"

#include <gtest/gtest.h>

namespace {

// The version constant is held between two neighbours: 210 must not count as newer and 211 must,
// so this test fails as soon as kVxApplicationVersionNumber is anything but 210.
TEST(IconsetUpdates, ApplicationVersionsAreComparedAsMajorTimesHundredPlusMinor)
{
    // A lone "2" gets minor 0 and reads as 2 * 100 + 0 = 200, while unreadable or empty text gives
    // 0 and so never announces an update. The last row would overflow an int when multiplied by
    // 100; the expected result is a cap of 1000000000, which still compares as newer.
    const struct {
        const char* text;
        int number;
        bool newer;
    } cases[] = {
        {"2;10", 210, false}, {"2;11", 211, true}, {"3;0", 300, true}, {"2", 200, false},
        {" 2; 12\n", 212, true}, {"x;y", 0, false}, {"", 0, false}, {"1;99", 199, false},
        {"2147483647;2147483647", 1000000000, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const int number = VxReadVersionNumber(each.text);
        EXPECT_EQ(number, each.number);
        EXPECT_EQ(number > kVxApplicationVersionNumber, each.newer);
    }
    // Both start at -1 so that the 0 in minor proves it was written even though the text has no
    // second field.
    int major = -1;
    int minor = -1;
    VxReadVersionNumber("3", &major, &minor);
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 0);
}

TEST(IconsetUpdates, ListLinesNeedFiveFieldsAndPlainNames)
{
    // Of these eleven lines only the S line with version 2;6 and the V line survive. V comes after
    // two rejected lines, so a bad line is skipped and does not end the parse.
    const wxString text =
        "F;S;s.zip;2;6\r\n"          // a carriage return before the line feed does no harm
        "F;T;t.zip;1\n"               // four fields
        "F;U;u.zip;1;2;3\n"           // six fields
        "F;V;v.zip;a;b\n"             // unreadable versions count as 0.0
        "..;S;s.zip;9;9\n"
        "F;a/b;s.zip;9;9\n"
        "F;S;../s.zip;9;9\n"
        "F;.;s.zip;9;9\n"
        "F;S;a\\b.zip;9;9\n"
        ";S;s.zip;9;9\n"
        "\n";
    const std::vector<vxIconsetVersion> list = VxParseIconsetVersions(text);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].family, "F");
    EXPECT_EQ(list[0].set, "S");
    EXPECT_EQ(list[0].zip, "s.zip");
    EXPECT_EQ(list[0].major, 2);
    EXPECT_EQ(list[0].minor, 6);
    EXPECT_EQ(list[1].set, "V");
    EXPECT_EQ(list[1].major, 0);
    EXPECT_EQ(list[1].minor, 0);
}

TEST(IconsetUpdates, OnlyMissingOrOlderStockSetsAreOutdated)
{
    LibraryFolder lib;
    // The installed set stands at 2.5, and the four list lines below are measured against it.
    lib.WriteIconset("stock/F/S", "<IconSet><Name>S</Name><Family>F</Family>"
                                  "<Version>2</Version><Subversion>5</Subversion></IconSet>");
    // 2;5 is equal and 2;6 is newer, while F/New has no folder in the stock library. 1;9 loses
    // because the major number decides first: its minor 9 is above 5, yet 1 is below 2. The result
    // keeps the order of the list.
    const std::vector<vxIconsetVersion> outdated =
        VxOutdatedIconsets(VxParseIconsetVersions("F;S;same.zip;2;5\nF;S;newer.zip;2;6\n"
                                                  "F;New;new.zip;1;0\nF;S;older.zip;1;9\n"));
    std::vector<wxString> zips;
    for (const vxIconsetVersion& each : outdated)
        zips.push_back(each.zip);
    EXPECT_EQ(zips, (std::vector<wxString>{"newer.zip", "new.zip"}));
}

TEST(IconsetUpdates, ServerOverrideNamesSchemeAndHost)
{
    const struct {
        const char* text;
        bool ok;
        const char* host;
        bool https;
    } cases[] = {
        {"https://127.0.0.1:8443", true, "127.0.0.1:8443", true},
        {"http://localhost:8000/", true, "localhost:8000", false},
        {"https://updates.example", true, "updates.example", true},
        {"ftp://host", false, "", false},
        {"host:80", false, "", false},
        {"https://", false, "", false},
        {"https://user@host", false, "", false},
        {"http://host/path", false, "", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        // A refused text must leave host as it was, which the "before" value shows. The accepted
        // rows show that a port stays part of the host and a single trailing slash is dropped.
        wxString host = "before";
        bool https = false;
        EXPECT_EQ(VxParseUpdateServer(each.text, host, https), each.ok);
        EXPECT_EQ(host, each.ok ? wxString(each.host) : wxString("before"));
        if (each.ok) {
            EXPECT_EQ(https, each.https);
        }
    }
}

}  // namespace
