// The family introduction page: which file shows, and where the page may go.

#include <gtest/gtest.h>

#include <wx/filename.h>

#include <string>

#include "browser/IntroPage.h"
#include "support/TempDir.h"

// Only the chosen path is compared, so the text written into each page merely makes the file
// exist.
TEST(IntroPage, TheDarkVariantShowsOnlyInTheDarkInterfaceAndWhenPresent)
{
    TempDir dir;
    dir.Write("Both/Overlays/intro/main.html", "light");
    dir.Write("Both/Overlays/intro/main-dark.html", "dark");
    dir.Write("Light/Overlays/intro/main.html", "light");
    dir.Write("DarkOnly/Overlays/intro/main-dark.html", "dark");
    struct Case {
        const char* family;
        bool dark;
        const char* page;   // "" for none
    };
    // The fallback runs one way: "Light" in the dark interface still gets main.html, while
    // "DarkOnly" in the light interface gets no page at all rather than the dark one.
    const Case cases[] = {
        {"Both", false, "Both/Overlays/intro/main.html"},
        {"Both", true, "Both/Overlays/intro/main-dark.html"},
        {"Light", true, "Light/Overlays/intro/main.html"},
        {"DarkOnly", false, ""},
        {"DarkOnly", true, "DarkOnly/Overlays/intro/main-dark.html"},
        {"Missing", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + (c.dark ? " dark" : " light"));
        const wxString family = wxString::FromUTF8(dir.File(c.family));
        const wxString expected = *c.page ? wxString::FromUTF8(dir.File(c.page)) : wxString();
        EXPECT_EQ(VxIntroPageFile(family, c.dark), expected);
    }
    // The folder follows from the family path alone; nothing here creates /lib/Fam.
    EXPECT_EQ(VxIntroPageFolder("/lib/Fam"), "/lib/Fam/Overlays/intro");
}

TEST(IntroPage, NavigationStaysInTheIntroFolderAndWebLinksLeave)
{
    const wxString folder = "/lib/My Fam/Overlays/intro";
    auto file = [](const wxString& path) { return wxFileName::FileNameToURL(wxFileName(path)); };
    struct Case {
        wxString url;
        vxIntroNavigation expected;
    };
    // Two refused rows begin with the text of the folder path, so a bare prefix comparison would
    // let them through: "intro-other" needs the match to end at a separator, and
    // "/../../Set/_iconset" has to be resolved first, to /lib/My Fam/Set/_iconset. A query or
    // fragment must not spoil a match, and the scheme is compared without regard to case.
    const Case cases[] = {
        {"about:blank", vxIntroNavigation::Allow},
        {file(folder + "/main.html"), vxIntroNavigation::Allow},
        {file(folder + "/pages/more.html") + "#part", vxIntroNavigation::Allow},
        {file(folder + "/main.html") + "?x=1", vxIntroNavigation::Allow},
        {"file://" + folder + "/main-dark.html", vxIntroNavigation::Allow},
        {file("/lib/My Fam/Overlays/_iconset"), vxIntroNavigation::Refuse},
        {"file://" + folder + "/../../Set/_iconset", vxIntroNavigation::Refuse},
        {file("/lib/My Fam/Overlays/intro-other/main.html"), vxIntroNavigation::Refuse},
        {file("/etc/passwd"), vxIntroNavigation::Refuse},
        {"https://example.org/icons", vxIntroNavigation::OpenInBrowser},
        {"HTTP://example.org/", vxIntroNavigation::OpenInBrowser},
        {"ftp://example.org/", vxIntroNavigation::Refuse},
        {"javascript:alert(1)", vxIntroNavigation::Refuse},
        {"data:text/html,hi", vxIntroNavigation::Refuse},
        {"about:config", vxIntroNavigation::Refuse},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxIntroPageNavigation(c.url, folder), c.expected) << c.url;
    // Without a page shown no file may be opened.
    EXPECT_EQ(VxIntroPageNavigation(file(folder + "/main.html"), wxString()), vxIntroNavigation::Refuse);
}
