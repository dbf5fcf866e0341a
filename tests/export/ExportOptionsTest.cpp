/*
 * Checks how the export and raster options travel between a wxFileConfig and the option globals.
 * The configuration lives in memory: a test builds one from text, reads it into the globals or
 * writes the globals out, and then inspects the globals or the saved text. Reading depends on what
 * the globals held before, because some options keep their current value when a key is absent
 * while others return to a built-in one. Tests that reuse the globals therefore reset them in
 * between.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "ExportTestSupport.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/OptionGlobals.h"
#include "app/RasterOptions.h"
#include "export/ExportOptions.h"

namespace {

// The keys in the order the export options keep them.
const std::vector<std::string> kExportKeys = {
    "ExportFolder", "ShowHidden", "VectorSvgIcons", "VectorXamlIcons", "VectorXamlDictionary",
    "VectorXamlGeometry", "VectorPsIcons", "VectorEpsIcons", "VectorPdfIcons", "VectorFontIcons",
    "CreateCss", "FontName", "FontCharStartIndex", "BitmapPngIcons", "BitmapBmpIcons",
    "BitmapBmp24Icons", "BitmapJpgIcons", "BitmapIcoIcons", "BitmapIcnsIcons", "Bitmap100",
    "Bitmap125", "Bitmap150", "Bitmap200", "Bitmap300", "Bitmap400", "Bitmap500", "Bitmap1000",
    "Bitmap16x16", "Bitmap20x20", "Bitmap24x24", "Bitmap32x32", "Bitmap40x40", "Bitmap48x48",
    "Bitmap60x60", "Bitmap64x64", "Bitmap80x80", "Bitmap96x96", "Bitmap128x128", "Bitmap256x256",
    "Bitmap512x512", "Bitmap768x768", "Bitmap1024x1024", "Bitmap2048x2048", "BitmapCustom",
    "BitmapCustomSizes", "BitmapCreateSubdirs", "BitmapHotAndDisabled", "SaveAsImageStrips",
    "SaveAsMonochromeIcons", "ColorMonochromeIcons", "SaveAsMonochromeColorizeOverlays",
    "ColorMonochromeColorizeOverlays"};

// Owns one configuration at a time. Config replaces it, while Entries and Written look at
// whichever one is current.
class ExportOptions : public ::testing::Test {
protected:
    // A configuration read from the given file text.
    wxFileConfig& Config(const std::string& text = std::string())
    {
        wxStringInputStream stream(wxString::FromUTF8(text));
        // Replacing the configuration destroys the previous one, so a reference from an earlier
        // call must not be used after this.
        m_config = std::make_unique<wxFileConfig>(stream);
        // wxConfig expands environment variables in values by default; turning that off makes a
        // stored text come back exactly as it was written.
        m_config->SetExpandEnvVars(false);
        return *m_config;
    }
    // The keys of a group in file order, with their values.
    std::vector<std::pair<std::string, std::string>> Entries(const wxString& group)
    {
        // Saving to a string stream exposes the real file order, which enumerating the entries
        // through the config interface would not show.
        wxStringOutputStream out;
        m_config->Save(out);
        std::vector<std::pair<std::string, std::string>> entries;
        bool inGroup = false;
        wxStringTokenizer lines(out.GetString(), "\n");
        while (lines.HasMoreTokens()) {
            const wxString line = lines.GetNextToken().Trim();
            if (line.StartsWith("[")) {
                // The whole header is compared, so a group whose name merely starts the same way
                // does not count.
                inGroup = line == "[" + group + "]";
                continue;
            }
            // The split is at the first equals sign, so a value may contain further ones.
            if (inGroup && line.Contains("="))
                entries.emplace_back(line.BeforeFirst('=').utf8_string(),
                                     line.AfterFirst('=').utf8_string());
        }
        return entries;
    }
    std::string Written(const std::string& key)
    {
        for (const auto& entry : Entries("Options/Export"))
            if (entry.first == key)
                return entry.second;
        // A marker instead of an empty string, because an empty value is a legitimate result in
        // some of the cases below.
        return "<absent>";
    }

    CleanGenerationState m_state;
    std::unique_ptr<wxFileConfig> m_config;
};

TEST_F(ExportOptions, EmptyConfigurationGivesTheBuiltInChoices)
{
    VxReadExportOptions(&Config(), true);
    EXPECT_EQ(gsExportFolder, wxGetHomeDir());
    EXPECT_TRUE(gbVectorSvgIcons);
    EXPECT_TRUE(gbBitmapPngIcons);
    // Of the scales, those up to 200 are on by default; the larger ones are expected off in the
    // list below.
    EXPECT_TRUE(gbBitmap100 && gbBitmap125 && gbBitmap150 && gbBitmap200);
    EXPECT_TRUE(gbBitmapCreateSubdirs);
    EXPECT_EQ(gsFontName, "Icons");
    EXPECT_EQ(gsFontCharStartIndex, "xE000");
    EXPECT_EQ(gBatchColorColorizeIcons, wxColour(60, 60, 60));
    EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(60, 60, 60));
    EXPECT_TRUE(giaCustomSizes.empty());
    // Of the fixed pixel sizes, only the smallest and the largest are checked here.
    for (bool flag : {gbExportDlgShowHidden, gbVectorXamlIcons, gbVectorXamlDictionary,
                      gbVectorXamlGeometry, gbVectorPsIcons, gbVectorEpsIcons, gbVectorPdfIcons,
                      gbVectorFontIcons, gbCreateCss, gbBitmapBmpIcons, gbBitmapBmp24Icons,
                      gbBitmapJpgIcons, gbBitmapIcoIcons, gbBitmapIcnsIcons, gbBitmap300,
                      gbBitmap400, gbBitmap500, gbBitmap1000, gbBitmap16x16, gbBitmap2048x2048,
                      gbBitmapCustom, gbBitmapHotAndDisabled, gbSaveAsImageStrips,
                      gbBatchDarkModeIcons, gbBatchColorizeIcons, gbBatchColorizeOverlays})
        EXPECT_FALSE(flag);
}

TEST_F(ExportOptions, AbsentKeysKeepTheValuesWithoutBuiltIns)
{
    // Chosen earlier (another command, a cancelled dialog): kept when absent.
    gbVectorXamlIcons = true;
    gbBatchDarkModeIcons = true;
    // Built-in values stand in for absent keys.
    gbVectorSvgIcons = false;
    // A leftover size must be gone after the read, which shows that the list is replaced and not
    // appended to.
    giaCustomSizes.push_back(16);
    gsFontName = "Old";
    VxReadExportOptions(&Config(), true);
    EXPECT_TRUE(gbVectorXamlIcons);
    EXPECT_TRUE(gbBatchDarkModeIcons);
    EXPECT_TRUE(gbVectorSvgIcons);
    EXPECT_TRUE(giaCustomSizes.empty());
    EXPECT_EQ(gsFontName, "Icons");
}

TEST_F(ExportOptions, WritesEveryKeyInOrder)
{
    // wxFileConfig appends new keys but leaves existing ones in place, so the writing order can be
    // seen only in a configuration that starts empty.
    Config();
    VxWriteExportOptions(m_config.get(), false);
    std::vector<std::string> keys;
    for (const auto& entry : Entries("Options/Export"))
        keys.push_back(entry.first);
    EXPECT_EQ(keys, kExportKeys);
    EXPECT_EQ(keys.size(), static_cast<size_t>(kVxExportOptionKeyCount));

    // The collection command's 53rd key goes between the strips and the
    // forced icon colouring.
    Config();
    VxWriteExportOptions(m_config.get(), true);
    keys.clear();
    for (const auto& entry : Entries("Options/Export"))
        keys.push_back(entry.first);
    // The 52 common keys have SaveAsImageStrips at index 47, so inserting at 48 puts the extra key
    // right behind it, ahead of SaveAsMonochromeIcons.
    std::vector<std::string> withDarkMode = kExportKeys;
    withDarkMode.insert(withDarkMode.begin() + 48, "DarkModeIcons");
    ASSERT_EQ(withDarkMode[47], "SaveAsImageStrips");
    EXPECT_EQ(keys, withDarkMode);
}

TEST_F(ExportOptions, DarkModeKeyOnlyForTheCollectionCommand)
{
    Config("[Options/Export]\nDarkModeIcons=1\n");
    // The read without the key has to come first: the flag keeps its value when the key is
    // ignored, so after the other read it would already be true.
    VxReadExportOptions(m_config.get(), false);
    EXPECT_FALSE(gbBatchDarkModeIcons);
    VxReadExportOptions(m_config.get(), true);
    EXPECT_TRUE(gbBatchDarkModeIcons);
}

// Values are normalised on the way through. Of "16;;abc;-4;0;32" only the positive numbers 16 and
// 32 survive, colours come back in rgb() form, and any non-zero number counts as true. An empty
// colour is a valid choice and stays empty, whereas an unreadable one falls back to the built-in.
TEST_F(ExportOptions, ValueFormsRoundTrip)
{
    const struct {
        const char* what;
        const char* key;
        const char* stored;   // in the file before reading
        const char* written;  // in the file after writing back
    } cases[] = {
        {"sizes", "BitmapCustomSizes", "16;24;100", "16;24;100"},
        {"no sizes", "BitmapCustomSizes", "", ""},
        {"hand-edited sizes", "BitmapCustomSizes", "16;;abc;-4;0;32", "16;32"},
        {"hash colour", "ColorMonochromeIcons", "#FF0000", "rgb(255, 0, 0)"},
        {"colour name", "ColorMonochromeIcons", "blue", "rgb(0, 0, 255)"},
        {"css colour", "ColorMonochromeColorizeOverlays", "rgb(1, 2, 3)", "rgb(1, 2, 3)"},
        {"no colour", "ColorMonochromeIcons", "", ""},
        {"unreadable colour keeps the built-in", "ColorMonochromeIcons", "not a colour",
         "rgb(60, 60, 60)"},
        {"bool 2", "VectorXamlIcons", "2", "1"},
        {"bool 0", "VectorSvgIcons", "0", "0"},
        {"unreadable bool keeps the built-in", "VectorSvgIcons", "yes please", "1"},
        {"text", "FontName", "My Glyphs", "My Glyphs"},
        {"first index", "FontCharStartIndex", "57344", "57344"},
    };
    for (const auto& c : cases) {
        // Without the reset, the fallback of an unreadable value could be hidden by what the
        // previous case left behind.
        ResetOptionGlobals();
        Config(std::string("[Options/Export]\n") + c.key + "=" + c.stored + "\n");
        VxReadExportOptions(m_config.get(), false);
        // Writing goes into a fresh configuration, so the stored text cannot pass for the written
        // one.
        Config();
        VxWriteExportOptions(m_config.get(), false);
        EXPECT_EQ(Written(c.key), c.written) << c.what;
    }
}

TEST_F(ExportOptions, ReadsBackWhatItWrote)
{
    // Reading from null loads the built-in values, which gives a known base for the changes below.
    VxReadExportOptions(nullptr, false);
    gsExportFolder = "/tmp/out put";
    gbVectorXamlGeometry = true;
    gbVectorSvgIcons = false;
    gbBitmap768x768 = true;
    gsFontCharStartIndex = "X100";
    giaCustomSizes.clear();
    // The sizes are deliberately out of order: the list has to come back as entered, not sorted.
    for (int size : {100, 16, 24})
        giaCustomSizes.push_back(size);
    gbBatchColorizeOverlays = true;
    gBatchColorColorizeOverlays = wxColour(9, 8, 7);
    Config();
    VxWriteExportOptions(m_config.get(), false);

    // Clears the chosen values so that the checks below can pass only through the file.
    ResetOptionGlobals();
    VxReadExportOptions(m_config.get(), false);
    EXPECT_EQ(gsExportFolder, "/tmp/out put");
    EXPECT_TRUE(gbVectorXamlGeometry);
    EXPECT_FALSE(gbVectorSvgIcons);
    EXPECT_TRUE(gbBitmap768x768);
    // The next size up was not chosen, so a key stored under its neighbour's name would show here.
    EXPECT_FALSE(gbBitmap1024x1024);
    EXPECT_EQ(gsFontCharStartIndex, "X100");
    EXPECT_EQ(std::vector<int>(giaCustomSizes.begin(), giaCustomSizes.end()),
              (std::vector<int>{100, 16, 24}));
    EXPECT_TRUE(gbBatchColorizeOverlays);
    EXPECT_EQ(gBatchColorColorizeOverlays, wxColour(9, 8, 7));
}

// With no configuration, writing does nothing, and reading acts as if the file were empty: the SVG
// choice returns to true and the size list is emptied.
TEST_F(ExportOptions, NullConfigurationWritesNothingAndReadsBuiltIns)
{
    gbVectorSvgIcons = false;
    giaCustomSizes.push_back(16);
    VxWriteExportOptions(nullptr, true); // must not crash
    VxReadExportOptions(nullptr, true);
    EXPECT_TRUE(gbVectorSvgIcons);
    EXPECT_TRUE(giaCustomSizes.empty());
}

TEST_F(ExportOptions, RasterFileDetails)
{
    // Absent keys keep the built-in values.
    VxReadImageOptions(&Config());
    EXPECT_EQ(gJpgBackgroundColor, wxColour(255, 255, 255));
    EXPECT_EQ(gBmp24bppMatteColor, wxColour(225, 225, 225));
    EXPECT_EQ(gBmp24bppThreshold, 64);
    EXPECT_EQ(gBmp24bppTransparencyColor, wxColour(255, 0, 255));
    EXPECT_FALSE(gBmpSaveHeaderV4);
    EXPECT_EQ(gDefaultSaveBitmapPPI, 96);

    // Three colour notations are accepted side by side: rgb(), hexadecimal and a name. #102030
    // reads as 16, 32, 48.
    VxReadImageOptions(&Config("[Options/Image]\n"
                               "JpgBackgroundColor=rgb(1, 2, 3)\n"
                               "Bmp24bppMatteColor=#102030\n"
                               "Bmp24bppThreshold=10\n"
                               "Bmp24bppTransparencyColor=black\n"
                               "BmpSaveHeaderV4=1\n"
                               "DefaultSaveBitmapPPI=300\n"));
    EXPECT_EQ(gJpgBackgroundColor, wxColour(1, 2, 3));
    EXPECT_EQ(gBmp24bppMatteColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(gBmp24bppThreshold, 10);
    EXPECT_EQ(gBmp24bppTransparencyColor, wxColour(0, 0, 0));
    EXPECT_TRUE(gBmpSaveHeaderV4);
    EXPECT_EQ(gDefaultSaveBitmapPPI, 300);

    // Unreadable or empty values keep what the globals hold: the raster
    // writers always need a colour.
    VxReadImageOptions(&Config("[Options/Image]\n"
                               "JpgBackgroundColor=\n"
                               "Bmp24bppMatteColor=nonsense\n"
                               "Bmp24bppThreshold=many\n"));
    // The values kept are those of the second read, not the built-ins: the threshold stays at 10
    // and does not return to 64. An empty colour is treated as unreadable here, unlike in the
    // export options, where it means no colour.
    EXPECT_EQ(gJpgBackgroundColor, wxColour(1, 2, 3));
    EXPECT_EQ(gBmp24bppMatteColor, wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(gBmp24bppThreshold, 10);
}

} // namespace
