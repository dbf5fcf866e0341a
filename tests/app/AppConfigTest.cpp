/*
 * Checks how the options travel between the globals, the ini file in a temporary home and the
 * credential store. One run of the program is Open(), which creates gAppConfig and loads, then
 * changes to the globals, then Close(), which saves and deletes the object. Values set before
 * Open() test what loading replaces, values set after it test what saving writes. The globals
 * outlive Close(), so a test calls ResetOptionGlobals() between runs where a value has to come
 * from the file or the store. The escaping of configuration keys is tested at the end, first by
 * itself and then through a real configuration object.
 */
#include "AppConfigTestSupport.h"

#include <wx/intl.h>

#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/OptionGlobals.h"
#include "app/OutsideProgramOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/UpdateOptions.h"
#include "platform/ProgramFinder.h"

namespace {

std::string Utf8(const wxString& s)
{
    // Converts to UTF-8 whatever the locale, which matters because the fixture runs with LANG set
    // to "C".
    return s.utf8_string();
}

} // namespace

TEST_F(AppConfigTest, FirstStartWritesTheBuiltInValuesInOrder)
{
    // Program() puts an executable script into the fixture's bin folder, the one folder on PATH,
    // so this path is known beforehand.
    const std::string pathquill = Program("pathquill");
    // Asked of the lookup rather than assumed empty, so the expectation also holds on a machine
    // where the lookup finds the program.
    const std::string inkscape = Utf8(VxFindProgramOnPath("inkscape"));
    const std::string fontforge = Utf8(VxFindProgramOnPath("fontforge"));
    // Set before Open(): with no keys in the file, loading has to leave these folders alone and
    // saving has to write them out.
    gsOpenSaveDir = "/docs/Emblemist Collections";
    gsStockIconsRootPathname = "/data/Stock Icons";
    gsCustomIconsRootPathname = "/docs/Icons";

    Open();
    Close();

    // Colours are stored as red + 256 * green + 65536 * blue, so 16777215 is white. The editor is
    // pathquill although none was chosen, because it is installed here.
    const std::vector<std::pair<std::string, std::string>> options = {
        {"ApplicationLanguage", std::to_string(wxLANGUAGE_ENGLISH)},
        {"ShowInfoEndOfGeneration", "1"},
        {"CreateTransparentAreasWhenColorizing", "1"},
        {"UseVendrumColorPicker", "1"},
        {"ApplyOverlaysWithoutMasks", "1"},
        {"IconFormatSeparatorChar", "@"},
        {"ShowDialogEditOriginalIconCopy", "1"},
        {"InterfaceColorRequestedMode", "0"},
        {"ProxyWithAuthentication", "0"},
        {"ProxyAuthenticationUsername", ""},
        {"UseImageCache", "1"},
        {"ImageCacheSpace", "250"},
        {"IconPanelFilled", "0"},
        {"IconPanelBackground", "0"},
        {"IconPanelDarkMode", "0"},
        {"ShowGenerationPanelGrid", "1"},
        {"ShowGenerationPanelAnchorPoints", "0"},
        {"ShowGenerationPanelControlPoints", "0"},
        {"gGenerationPaneOverlayPos", "4"},
        {"IconDisplaySize", "72"},
        {"ColorizeIcons", "0"},
        {"ColorColorizeIcons", "3947580"},
        {"ColorizeIconsLinked", "0"},
        {"ColorizeOverlays", "0"},
        {"ColorColorizeOverlays", "3947580"},
        {"ColorizeBackground", "0"},
        {"ColorColorizeBackground", "16777215"},
        {"OpacityIcons", "255"},
        {"VectorEditorPathnameNew", pathquill},
        {"IllustratorExePathname", ""},
        {"PathquillExePathname", pathquill},
        {"AffinityExePathname", ""},
        {"InkscapeExePathname", inkscape},
        {"FontForgeExePathname", fontforge},
    };
    std::vector<Line> expected;
    for (const auto& [key, value] : options)
        expected.push_back({"Options", key, value});
    // The groups follow one another in the file, so their order is tested too. An empty list of
    // recent colours leaves just its count, without any colour key.
    expected.push_back({"Folders", "CurrentOpenSaveDir", "/docs/Emblemist Collections"});
    expected.push_back({"Folders", "StockIconsRootPathname", "/data/Stock Icons"});
    expected.push_back({"Folders", "CustomIconsRootPathname", "/docs/Icons"});
    expected.push_back({"Persistent_Options/RecentColors", "Count", "0"});

    const std::vector<Line> lines = IniLines();
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same i.
    // The file's text is printed to show which key is extra or absent.
    ASSERT_EQ(lines.size(), expected.size()) << TempDir::Read(IniPath());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].group, expected[i].group) << i;
        EXPECT_EQ(lines[i].key, expected[i].key) << i;
        EXPECT_EQ(lines[i].value, expected[i].value) << expected[i].key;
    }
}

TEST_F(AppConfigTest, AbsentKeysGiveTheDefaults)
{
    // Values left over from elsewhere are replaced by the defaults, except the
    // colorize switches, which keep theirs when their keys are absent.
    gIconDisplaySize = 5;
    gbUseImageCache = false;
    gInterfaceColorModeRequested = 2;
    gGenerationPanelColorColorizeIcons = wxColour(1, 2, 3);
    gbGenerationPanelColorizeIcons = true;
    // No key for this flag is among those a first start writes, yet loading is expected to clear
    // it.
    bDeleteCacheNow = true;
    // The one stored key shows that defaults fill in key by key: 66051 = 3 + 256 * 2 + 65536 * 1,
    // which is read as red 3, green 2, blue 1.
    SeedIni("[Options]\nColorColorizeOverlays=66051\n");

    Open();

    EXPECT_EQ(gIconDisplaySize, 72);
    EXPECT_TRUE(gbUseImageCache);
    EXPECT_EQ(gImageCacheSpace, 250);
    EXPECT_EQ(gInterfaceColorModeRequested, 0);
    EXPECT_EQ(gGenerationPaneOverlayPos, 4);
    EXPECT_EQ(gGenerationPanelColorColorizeIcons, wxColour(60, 60, 60));
    EXPECT_EQ(gGenerationPanelColorColorizeOverlays, wxColour(3, 2, 1));
    EXPECT_EQ(gGenerationPanelColorColorizeBackground, wxColour(255, 255, 255));
    EXPECT_TRUE(gbGenerationPanelColorizeIcons);
    EXPECT_FALSE(bDeleteCacheNow);
    EXPECT_TRUE(gbUpdateAutoApplication);
    EXPECT_TRUE(gbUpdateAutoStockIcons);
}

TEST_F(AppConfigTest, ColoursReadOnlyTheirLowThreeBytes)
{
    struct Case {
        const char* stored;
        wxColour expected;
    };
    // The lowest byte is red: 65280 = 256 * 255 is pure green and 16711680 = 65536 * 255 pure
    // blue. -1 has all its bits set, so its low three bytes give white.
    const Case cases[] = {
        {"3947580", wxColour(60, 60, 60)},           // 60 + 256 * 60 + 65536 * 60
        {"255", wxColour(255, 0, 0)},
        {"65280", wxColour(0, 255, 0)},
        {"16711680", wxColour(0, 0, 255)},
        {"4298914876", wxColour(60, 60, 60)},        // 2^32 + 3947580
        {"-1", wxColour(255, 255, 255)},
        {"not a number", wxColour(60, 60, 60)},      // unreadable: the default
    };
    for (const Case& c : cases) {
        SeedIni(std::string("[Options]\nColorColorizeIcons=") + c.stored + "\n");
        Open();
        EXPECT_EQ(gGenerationPanelColorColorizeIcons, c.expected) << c.stored;
        // The fourth byte must not be taken for an alpha: in 3947580 it is 0, which would make the
        // colour fully transparent.
        EXPECT_EQ(gGenerationPanelColorColorizeIcons.Alpha(), 255) << c.stored;
        // Has to be gone before the next SeedIni(). Open() would otherwise delete it after the new
        // text is in the file, when a change it still held could be flushed over that text.
        delete gAppConfig;
        gAppConfig = nullptr;
    }
}

TEST_F(AppConfigTest, StoredValuesSurviveARun)
{
    // The changes come after the load, which would otherwise replace them with defaults.
    Open();
    gbShowInfoEndOfGeneration = false;
    gbApplyOverlaysWithoutMasks = false;
    gsIconFormatSeparatorChar = "#";
    gInterfaceColorModeRequested = 3;
    gbProxyWithAuthentication = true;
    // The two escaped bytes are one UTF-8 character, so the round trip also covers text beyond
    // ASCII.
    gsProxyAuthenticationUsername = wxString::FromUTF8("j\xC3\xBCrgen");
    gGenerationPaneOverlayPos = 2;
    gIconDisplaySize = 128;
    gbUpdateAutoApplication = false;   // not written by this code
    gImageCacheSpace = 1000;
    gbIconPanelDarkMode = true;
    gbGenerationPanelColorizeLinked = true;
    gGenerationPanelColorColorizeBackground = wxColour(10, 20, 30);
    giGenerationPanelOpacityIcons = 128;
    // wxConfig can expand environment variables in the strings it reads. The fixture sets HOME, so
    // an expansion would visibly change this path.
    gVectorEditorPathname = "/opt/editor with $HOME in it";
    gsOpenSaveDir = "/home/$USER/%PATH%/x";
    Close();

    // Without the reset the globals would still hold the values set above, and the checks would
    // pass even if nothing had been saved.
    ResetOptionGlobals();
    Open();
    EXPECT_FALSE(gbShowInfoEndOfGeneration);
    EXPECT_FALSE(gbApplyOverlaysWithoutMasks);
    EXPECT_EQ(gsIconFormatSeparatorChar, "#");
    EXPECT_EQ(gInterfaceColorModeRequested, 3);
    EXPECT_TRUE(gbProxyWithAuthentication);
    EXPECT_EQ(gsProxyAuthenticationUsername, wxString::FromUTF8("j\xC3\xBCrgen"));
    EXPECT_EQ(gGenerationPaneOverlayPos, 2);
    EXPECT_EQ(gIconDisplaySize, 128);
    // Was set to false before the save, but no key carries it, so the next run is back at the
    // default.
    EXPECT_TRUE(gbUpdateAutoApplication);
    EXPECT_EQ(gImageCacheSpace, 1000);
    EXPECT_TRUE(gbIconPanelDarkMode);
    EXPECT_TRUE(gbGenerationPanelColorizeLinked);
    EXPECT_EQ(gGenerationPanelColorColorizeBackground, wxColour(10, 20, 30));
    EXPECT_EQ(giGenerationPanelOpacityIcons, 128);
    // The chosen editor is not tested for existence, and "$" is no variable.
    EXPECT_EQ(gVectorEditorPathname, "/opt/editor with $HOME in it");
    EXPECT_EQ(TempDir::Read(IniPath()).find("UpdateAutoApplication"), std::string::npos);
    // The main window reads the folders back; the file must hold them as is.
    EXPECT_EQ(gAppConfig->Read("Folders/CurrentOpenSaveDir", ""), "/home/$USER/%PATH%/x");
}

TEST_F(AppConfigTest, LegacyPasswordMovesIntoTheStoreAndLeavesTheFile)
{
    const std::string password = "pr0xy-S3cret!";
    // The password sits between other keys, so the test also shows that taking it out leaves its
    // neighbours in place.
    SeedIni("[Options]\nProxyWithAuthentication=1\nProxyAuthenticationUsername=joe\n"
            "ProxyAuthenticationPassword=" + password + "\nIconDisplaySize=96\n");

    Open();
    EXPECT_EQ(gsProxyAuthenticationPassword, password);
    // On a missing key operator[] adds an empty entry, which then fails the comparison.
    EXPECT_EQ(m_store->secrets[kVxProxyPasswordKey], password);
    // Rewritten at once, not only at exit.
    std::string text = TempDir::Read(IniPath());
    EXPECT_EQ(text.find("ProxyAuthenticationPassword"), std::string::npos) << text;
    // The text itself is searched for as well as the key, since the password could also remain
    // under another name.
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    EXPECT_NE(text.find("IconDisplaySize=96"), std::string::npos) << text;
    Close();

    // The global still holds the password when Close() saves, so the save at exit could put it
    // back into the file.
    text = TempDir::Read(IniPath());
    EXPECT_EQ(text.find("ProxyAuthenticationPassword"), std::string::npos) << text;
    EXPECT_EQ(text.find(password), std::string::npos) << text;

    // The next run finds it in the store.
    ResetOptionGlobals();
    Open();
    EXPECT_EQ(gsProxyAuthenticationPassword, password);
    EXPECT_EQ(gsProxyAuthenticationUsername, "joe");
}

TEST_F(AppConfigTest, PasswordChangesGoToTheStoreOnly)
{
    Open();
    EXPECT_TRUE(gsProxyAuthenticationPassword.empty());
    gsProxyAuthenticationPassword = "first secret";
    Close();
    EXPECT_EQ(m_store->secrets[kVxProxyPasswordKey], "first secret");
    EXPECT_EQ(TempDir::Read(IniPath()).find("first secret"), std::string::npos);

    // Unchanged: the store is not written again.
    const int stores = m_store->stores;
    Open();
    Close();
    // The counter is compared, not the content: a needless rewrite would leave the same text in
    // the store and go unnoticed.
    EXPECT_EQ(m_store->stores, stores);

    // Emptied: the item is removed.
    Open();
    // Cleared after Open(), because loading fetches the stored password into the global again.
    gsProxyAuthenticationPassword.clear();
    Close();
    // Uses count(), as operator[] would create the very entry that has to be absent.
    EXPECT_EQ(m_store->secrets.count(kVxProxyPasswordKey), 0u);
}

TEST_F(AppConfigTest, OutsideProgramsAreKeptOrFound)
{
    const std::string pathquill = Program("pathquill");
    const std::string inkscape = Program("inkscape");
    const std::string fontforge = Program("fontforge");
    // Lies outside the folder on PATH, so only the configured path can lead to it.
    const std::string illustrator = m_home.Write("apps/illustrator", "#!/bin/sh\n");
    ::chmod(illustrator.c_str(), 0755);
    // Gets no chmod and has no namesake in the bin folder, so the configured path is refused and
    // nothing replaces it.
    const std::string notExecutable = m_home.Write("apps/affinity", "#!/bin/sh\n");
    SeedIni("[Options]\n"
            "IllustratorExePathname=" + illustrator + "\n"
            "AffinityExePathname=" + notExecutable + "\n"
            "InkscapeExePathname=" + m_home.File("apps") + "\n"    // a folder: found again
            "FontForgeExePathname=" + m_home.File("gone") + "\n"); // deleted: found again

    Open();
    EXPECT_EQ(Utf8(gsPathquillExePathname), pathquill);
    EXPECT_EQ(Utf8(gsIllustratorExePathname), illustrator);
    EXPECT_TRUE(gsAffinityExePathname.empty());
    EXPECT_EQ(Utf8(gsInkscapeExePathname), inkscape);
    EXPECT_EQ(Utf8(gsFontForgeExePathname), fontforge);
    EXPECT_TRUE(bPathquillInstalled);
    EXPECT_TRUE(bIllustratorInstalled);
    EXPECT_FALSE(bAffinityInstalled);
    EXPECT_TRUE(bInkscapeInstalled);
    // The inkscape script is empty and reports no version; the flag is expected to be set all the
    // same.
    EXPECT_TRUE(bInkscapeV1OrMore);
    EXPECT_TRUE(bFontForgeInstalled);
    const wxArrayString names = gsaKnownVectorEditorNames;
    // Affinity is left out because it was refused. FontForge is installed but is not listed among
    // the vector editors.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "Vendrum Pathquill");
    EXPECT_EQ(names[1], "Adobe Illustrator");
    EXPECT_EQ(names[2], "Inkscape");
    ASSERT_EQ(gsaKnownVectorEditorPathnames.size(), 3u);
    // The two arrays run in parallel: index 1 is Illustrator in both.
    EXPECT_EQ(Utf8(gsaKnownVectorEditorPathnames[1]), illustrator);
    // No choice is stored in the seeded file, so the pick falls on pathquill, which is also the
    // first editor in the list.
    EXPECT_EQ(Utf8(gVectorEditorPathname), pathquill);
    Close();

    // A deleted configured program is empty at the next start and written
    // back empty.
    ::unlink(illustrator.c_str());
    // The first run wrote the Illustrator path into the file, so this start meets a configured
    // program that has since been deleted.
    Open();
    EXPECT_TRUE(gsIllustratorExePathname.empty());
    EXPECT_FALSE(bIllustratorInstalled);
    Close();
    EXPECT_EQ(gAppConfig, nullptr);
    // A second, independent object reads the file itself, so the check does not rest on the
    // program's own loading.
    wxFileConfig check(wxEmptyString, wxEmptyString, IniPath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // The default "unset" tells a key that is absent from one that is present but empty.
    EXPECT_EQ(check.Read("Options/IllustratorExePathname", "unset"), "");
}

TEST_F(AppConfigTest, InkscapeAloneBecomesTheEditor)
{
    // A pathquill found by the lookup would join the list and be preferred as the editor, so
    // neither expectation below could hold.
    if (!VxFindProgramOnPath("pathquill").empty())
        GTEST_SKIP() << "pathquill is installed on this machine";
    const std::string inkscape = Program("inkscape");
    Open();
    EXPECT_EQ(Utf8(gVectorEditorPathname), inkscape);
    ASSERT_EQ(gsaKnownVectorEditorNames.size(), 1u);
    EXPECT_EQ(gsaKnownVectorEditorNames[0], "Inkscape");
}

TEST_F(AppConfigTest, StoredEditorChoiceIsKept)
{
    // Gives the program an installed editor it could pick, so the test fails if a stored path is
    // dropped for not existing.
    Program("inkscape");
    SeedIni("[Options]\nVectorEditorPathnameNew=/somewhere/else\n");
    Open();
    EXPECT_EQ(gVectorEditorPathname, "/somewhere/else");
}

TEST_F(AppConfigTest, RecentColoursAreWrittenAsCssWithoutRemovingOldKeys)
{
    std::string seed = "[Persistent_Options/RecentColors]\nCount=10\n";
    for (int i = 1; i <= 10; ++i)
        seed += "Color" + std::to_string(i) + "=rgb(1, 1, 1)\n";
    SeedIni(seed);
    Open();
    // The invalid third colour keeps its place: it is counted and written as an empty text, so the
    // colours behind it do not move up.
    gRecentColors = {wxColour(255, 0, 0), wxColour(0, 128, 255), wxColour(), wxColour(1, 2, 3),
                     wxColour(9, 9, 9)};
    Close();

    wxFileConfig check(wxEmptyString, wxEmptyString, IniPath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // The count drops from 10 to 5 while Color6 to Color10 keep their old text, so a reader has to
    // go by the count and not by which keys exist.
    EXPECT_EQ(check.ReadLong("Persistent_Options/RecentColors/Count", -1), 5);
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color1", ""), "rgb(255, 0, 0)");
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color2", ""), "rgb(0, 128, 255)");
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color3", "unset"), "");
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color5", ""), "rgb(9, 9, 9)");
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color6", ""), "rgb(1, 1, 1)");
    EXPECT_EQ(check.Read("Persistent_Options/RecentColors/Color10", ""), "rgb(1, 1, 1)");
}

TEST_F(AppConfigTest, NothingHappensWithoutAConfigurationObject)
{
    gIconDisplaySize = 5;
    // Open() is not called, so gAppConfig is null, and both functions have to return without
    // touching the globals or the disk.
    LoadAppConfig();
    SaveAppConfig();
    EXPECT_EQ(gIconDisplaySize, 5);
    // SetUp() creates only the bin folder, so a config folder here would have come from the load
    // or the save.
    EXPECT_NE(::access(m_home.File("config").c_str(), F_OK), 0);
}

TEST(ConfigKeyComponent, EscapesWhatCouldReachAnotherKey)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // "/" separates groups and ".." climbs one up, so both are escaped, while the single dot of
    // "v1.2" is harmless and stays. "%" is escaped too, which keeps names apart: "/" becomes
    // "%2F", but a literal "%2F" becomes "%252F".
    const Case cases[] = {
        {"Material Design", "Material Design"},
        {"", ""},
        {"a/b", "a%2Fb"},
        {"a\\b", "a%5Cb"},
        {"..", "%2E%2E"},
        {".", "%2E"},
        {"...", "%2E%2E."},
        {"v1.2", "v1.2"},
        {"../../Options", "%2E%2E%2F%2E%2E%2FOptions"},
        {"100%", "100%25"},
        {"%2F", "%252F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VxEscapeConfigKeyComponent(c.in), c.out) << c.in;
}

TEST_F(AppConfigTest, EscapedFamilyStaysInItsOwnGroup)
{
    Open();
    const wxString hostile = "../../Options";
    // Unescaped, the path would climb out of IconSets and name Options/IconDisplaySize, the
    // program's own setting.
    gAppConfig->Write("IconSets/" + VxEscapeConfigKeyComponent(hostile) + "/IconDisplaySize", 3);
    // Nothing has been saved to this new file, so the default -1 means that the key is still
    // absent from Options.
    EXPECT_EQ(gAppConfig->ReadLong("Options/IconDisplaySize", -1), -1);
    // A reader has to escape the name in the same way as the writer to reach the value again.
    EXPECT_EQ(gAppConfig->ReadLong("IconSets/" + VxEscapeConfigKeyComponent(hostile) + "/IconDisplaySize", -1), 3);
}
