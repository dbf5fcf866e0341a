/*
 * Checks how the interface language is chosen, listed and loaded, using made-up language folders
 * in a temporary resources folder. A test adds folders, may store a language in the configuration,
 * creates gLocale and then calls VxLoadInterfaceLanguage. The result is read from
 * gApplicationLanguage, gLocale and the C library locale, all of them global, so the fixture
 * resets them between tests. Tests that need real French build the locale when the system has
 * none, and are skipped if that fails too.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/translation.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/ConfigStore.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceOptions.h"
#include "app/OptionGlobals.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

// A compiled message catalogue (the GNU ".mo" layout) holding the header
// entry and the given translations.
std::string MakeCatalogue(std::vector<std::pair<std::string, std::string>> messages)
{
    // The header is the translation of the empty string. The format wants originals in ascending
    // order and nothing here sorts them, so the header goes first and callers must pass their
    // messages already in order.
    messages.insert(messages.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const uint32_t count = static_cast<uint32_t>(messages.size());
    // Seven 4-byte numbers make the 28-byte head, and each table takes 8 bytes per message. With
    // one message plus the header entry, the tables start at 28 and 44 and the strings at 60.
    const uint32_t originals = 28, translations = originals + 8 * count;
    uint32_t data = translations + 8 * count;

    std::string tables, strings;
    auto u32 = [](std::string& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string originalTable, translationTable;
    // The first pass lays down the originals, the second the translations, all in one run of
    // strings. Lengths leave out the closing null byte but offsets count it: in the example the
    // empty original is at 60, "Preferences" has length 11 at 61, and the translations begin at
    // 73.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& m : messages) {
            const std::string& text = pass == 0 ? m.first : m.second;
            u32(pass == 0 ? originalTable : translationTable, static_cast<uint32_t>(text.size()));
            u32(pass == 0 ? originalTable : translationTable, data + static_cast<uint32_t>(strings.size()));
            strings += text;
            strings += '\0';
        }
    }
    std::string mo;
    u32(mo, 0x950412de);
    u32(mo, 0);
    u32(mo, count);
    u32(mo, originals);
    u32(mo, translations);
    // A hash table of size 0 means there is none, so readers search the sorted originals instead.
    u32(mo, 0);
    u32(mo, data);
    return mo + originalTable + translationTable + strings;
}

// Builds the French locale into a private folder for glibc (LOCPATH), once;
// empty when this machine cannot.
const std::string& BuiltFrenchLocaleFolder()
{
    // Both statics live until the program ends, so the slow build runs at most once and its files
    // outlast the single tests.
    static TempDir folder;
    static const std::string made = [] {
        if (std::system("command -v localedef >/dev/null 2>&1") != 0)
            return std::string();
        const std::string command = "localedef -i fr_FR -f UTF-8 '" + folder.File("fr_FR.UTF-8") +
                                    "' >/dev/null 2>&1";
        // The exit status is not used. Whether the output exists decides, and that also covers a
        // run that ends with warnings.
        std::system(command.c_str());
        return ::access(folder.File("fr_FR.UTF-8").c_str(), F_OK) == 0 ? folder.Path() : std::string();
    }();
    return made;
}

// glibc's setlocale leaks its copy of LOCPATH on some calls; the leak checker
// must not blame the test for it.
class IgnoreLeaksWhileLocpathIsUsed {
public:
#if defined(__SANITIZE_ADDRESS__)
    // Leak tracking is off for as long as an object of this class lives. Without AddressSanitizer
    // the class is empty and does nothing.
    IgnoreLeaksWhileLocpathIsUsed() { __lsan_disable(); }
    ~IgnoreLeaksWhileLocpathIsUsed() { __lsan_enable(); }
#endif
};

// Gives each test an empty resources folder and fresh option globals. Tests allocate gLocale and
// gAppConfig themselves, and TearDown deletes them.
class InterfaceLanguageTest : public ::testing::Test {
protected:
    // Makes "fr_FR.UTF-8" usable: the system's when installed, else one built
    // for this test program. False when neither works.
    bool UseFrenchLocale()
    {
        // Creating a locale object only probes for the locale; the program's current locale does
        // not change.
        if (locale_t french = ::newlocale(LC_ALL_MASK, "fr_FR.UTF-8", locale_t(0))) {
            ::freelocale(french);
            return true;
        }
        const std::string& folder = BuiltFrenchLocaleFolder();
        if (folder.empty())
            return false;
        // The guard must exist before the setlocale calls that will read LOCPATH.
        m_locpathLeaks = std::make_unique<IgnoreLeaksWhileLocpathIsUsed>();
        m_env.Set("LOCPATH", folder);
        return true;
    }

    void SetUp() override
    {
        m_env.Set("EMBLEMIST_RESOURCES_DIR", m_resources.Path());
        ResetOptionGlobals();
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that never set these globals pass through
        // here as well.
        delete gAppConfig;
        gAppConfig = nullptr;
        delete gLocale; // puts the previous C library locale back
        gLocale = nullptr;
        std::setlocale(LC_ALL, "C");
        ResetOptionGlobals();
    }

    void AddLanguage(const std::string& folder, bool withCatalogue = true)
    {
        const std::string path = "languages/" + folder + "/";
        // The literal is split because "f" is a hexadecimal digit and would otherwise be read as
        // part of the escape before it.
        if (withCatalogue)
            m_resources.Write(path + "emblemist.mo", MakeCatalogue({{"Preferences", "Pr\xC3\xA9" "f\xC3\xA9rences"}}));
        else
            m_resources.Write(path + "readme.txt", "no catalogue here");
    }

    // Call this at most once in a test: a second call would overwrite gAppConfig without deleting
    // the first object.
    void StoreLanguage(int language)
    {
        const std::string ini = m_resources.Write("Emblemist.ini", "[Options]\nApplicationLanguage=" +
                                                                    std::to_string(language) + "\n");
        gAppConfig = new wxFileConfig(wxEmptyString, wxEmptyString, ini, wxEmptyString,
                                      wxCONFIG_USE_LOCAL_FILE);
    }

    // Declared first and therefore destroyed last, so leak tracking stays off until the other
    // members are gone.
    std::unique_ptr<IgnoreLeaksWhileLocpathIsUsed> m_locpathLeaks;
    TempDir m_resources;
    ScopedEnv m_env;
};

} // namespace

TEST(InterfaceLanguage, BaseLanguageDropsTheRegion)
{
    struct Case {
        int language, base;
    };
    // The last id belongs to no language and must come out as unknown, not as some neighbouring
    // entry.
    const Case cases[] = {
        {wxLANGUAGE_FRENCH_FRANCE, wxLANGUAGE_FRENCH},
        {wxLANGUAGE_FRENCH, wxLANGUAGE_FRENCH},
        {wxLANGUAGE_ENGLISH_US, wxLANGUAGE_ENGLISH},
        {wxLANGUAGE_ENGLISH_UK, wxLANGUAGE_ENGLISH},
        {wxLANGUAGE_PORTUGUESE_BRAZILIAN, wxLANGUAGE_PORTUGUESE},
        {wxLANGUAGE_GERMAN_SWISS, wxLANGUAGE_GERMAN},
        {wxLANGUAGE_UNKNOWN, wxLANGUAGE_UNKNOWN},
        {987654, wxLANGUAGE_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetBaseLanguage(c.language), c.base) << c.language;
}

TEST_F(InterfaceLanguageTest, InstalledLanguagesAreSortedByName)
{
    AddLanguage("fr");
    AddLanguage("de");
    AddLanguage("zh");
    AddLanguage("pt_BR");
    AddLanguage("es", false);      // no catalogue
    AddLanguage("not-a-locale");   // no such language
    AddLanguage(".it");            // hidden
    m_resources.Write("languages/ru", "a file, not a folder");

    wxArrayString names;
    wxArrayLong ids;
    // The stale entry proves that the call empties the arrays before filling them.
    names.Add("left over");
    GetInstalledLanguages(names, ids);

    // English appears without a folder of its own and takes its place in the name order instead of
    // leading the list.
    const std::vector<std::pair<std::string, long>> expected = {
        {"Chinese", wxLANGUAGE_CHINESE},
        {"English (default)", wxLANGUAGE_ENGLISH},
        {"French", wxLANGUAGE_FRENCH},
        {"German", wxLANGUAGE_GERMAN},
        {"Portuguese (Brazil)", wxLANGUAGE_PORTUGUESE_BRAZILIAN},
    };
    ASSERT_EQ(names.size(), expected.size());
    ASSERT_EQ(ids.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(names[i], expected[i].first);
        EXPECT_EQ(ids[i], expected[i].second);
    }
}

TEST_F(InterfaceLanguageTest, WithoutLanguagesFolderOnlyEnglish)
{
    wxArrayString names;
    wxArrayLong ids;
    GetInstalledLanguages(names, ids);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "English (default)");
    EXPECT_EQ(ids[0], wxLANGUAGE_ENGLISH);
}

TEST_F(InterfaceLanguageTest, StoredEnglishNeedsNoCatalogue)
{
    AddLanguage("fr");
    // The stored choice must win, although the system language is French and a French folder is
    // installed.
    StoreLanguage(wxLANGUAGE_ENGLISH);
    gLocale = new wxLocale;
    VxLoadInterfaceLanguage(wxLANGUAGE_FRENCH_FRANCE);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    // The locale object was created without a language, so it stays not OK unless loading
    // initialises it.
    EXPECT_FALSE(gLocale->IsOk());
}

TEST_F(InterfaceLanguageTest, LanguageWithoutFolderFallsBackToEnglish)
{
    AddLanguage("de");
    gLocale = new wxLocale;
    // With no configuration stored, the system language decides, but only a German folder exists.
    VxLoadInterfaceLanguage(wxLANGUAGE_FRENCH_FRANCE);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    EXPECT_FALSE(gLocale->IsOk());
}

TEST_F(InterfaceLanguageTest, UnknownSystemLanguageFallsBackToEnglish)
{
    gLocale = new wxLocale;
    VxLoadInterfaceLanguage(wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
}

TEST_F(InterfaceLanguageTest, FrenchIsSetUpWithItsCatalogueAndNumbersStayC)
{
    if (!UseFrenchLocale())
        GTEST_SKIP() << "no French locale on this machine";
    AddLanguage("fr");
    gLocale = new wxLocale;

    VxLoadInterfaceLanguage(wxLANGUAGE_FRENCH_FRANCE);

    // French (France) has been reduced to its base language, which matches the "fr" folder.
    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_FRENCH);
    EXPECT_TRUE(gLocale->IsOk());
    EXPECT_EQ(wxGetTranslation("Preferences"), wxString::FromUTF8("Pr\xC3\xA9" "f\xC3\xA9rences"));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char number[32];
    std::snprintf(number, sizeof number, "%g", 1.5);
    EXPECT_STREQ(number, "1.5");

    // The configuration's numbers keep their decimal point even when the
    // numeric locale is French again.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"), nullptr);
    std::snprintf(number, sizeof number, "%g", 1.5);
    // Makes sure the locale really writes a comma; otherwise the checks below would pass without
    // proving anything.
    ASSERT_STREQ(number, "1,5");
    TempDir folder;
    const std::string ini = folder.File("numbers.ini");
    {
        // The inner block matters: the destructor writes the file, which is read straight
        // afterwards.
        wxFileConfig config(wxEmptyString, wxEmptyString, ini, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        config.Write("IconSets/Family/LineStroke", 1.5);
        config.Write("Options/ImageCacheSpace", 1234567);
    }
    const std::string text = TempDir::Read(ini);
    EXPECT_NE(text.find("LineStroke=1.5"), std::string::npos) << text;
    EXPECT_NE(text.find("ImageCacheSpace=1234567"), std::string::npos) << text;
    {
        // A new object has to parse the file, so the value cannot come from the memory of the
        // first one.
        wxFileConfig config(wxEmptyString, wxEmptyString, ini, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        double stroke = 0;
        EXPECT_TRUE(config.Read("IconSets/Family/LineStroke", &stroke));
        EXPECT_DOUBLE_EQ(stroke, 1.5);
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(InterfaceLanguageTest, CatalogueThatDoesNotLoadFallsBackToEnglish)
{
    if (!UseFrenchLocale())
        GTEST_SKIP() << "no French locale on this machine";
    // The file is where a catalogue belongs, so French looks installed and the failure comes only
    // on loading.
    m_resources.Write("languages/fr/emblemist.mo", "this is no catalogue");
    gLocale = new wxLocale;

    VxLoadInterfaceLanguage(wxLANGUAGE_FRENCH_FRANCE);

    EXPECT_EQ(gApplicationLanguage, wxLANGUAGE_ENGLISH);
    EXPECT_TRUE(gLocale->IsOk()); // the locale itself stays set up
    // Numbers must keep the C form on this failing path too.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
}
