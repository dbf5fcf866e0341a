/*
 * Sets a selection of option globals, takes one request from them and checks field by field that
 * the values arrive and that options left alone stay off.
 */
#include <gtest/gtest.h>

#include "ExportTestSupport.h"
#include "app/CommandLineGlobals.h"
#include "app/FolderOptions.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/OutsideProgramOptions.h"
#include "app/RasterOptions.h"
#include "export/GenerationRequestOptions.h"

namespace {

// The request of a generation is the option globals' state when it starts.
TEST(GenerationRequestOptions, RequestCarriesEveryOptionOfTheGeneration)
{
    // Puts the options at their built-in values first, which the checks for unset options rely on,
    // and resets them again when the test ends.
    CleanGenerationState state;
    const bool savedCommandLine = gbCommandLineMode;
    gbVectorXamlIcons = true;
    gbBitmapIcnsIcons = true;
    bInkscapeInstalled = true;
    gsInkscapeExePathname = "/opt/ink";
    gbApplyOverlaysWithoutMasks = true;
    gbCreateTransparentAreasWhenColorizing = false;
    gbVectorXamlGeometry = true;
    gsFontName = "Glyphs";
    gsFontCharStartIndex = "x100";
    gsAppDataDir = "/data/";
    gbCommandLineMode = true;
    gbBitmap150 = true;
    gbBitmap768x768 = true;
    gbBitmapCustom = true;
    giaCustomSizes.Add(33);
    gbSaveAsImageStrips = true;
    gsIconFormatSeparatorChar = "#";
    gBmp24bppThreshold = 7;
    gDefaultSaveBitmapPPI = 300;

    // Taken after the last option is set, since the request is a snapshot of the globals.
    const vxGenerationRequest request = VxGenerationRequestFromOptions();
    gbCommandLineMode = savedCommandLine;

    // Walks the whole format table, so a flag wired to the wrong format fails as well as one that
    // is missing.
    for (size_t i = 0; i < kVxOutputFormatCount; ++i) {
        const vxOutputFormat format = vxGetOutputFormatInfo(i).format;
        EXPECT_EQ(request.Chosen(format),
                  format == vxOutputFormat::XAML || format == vxOutputFormat::ICNS)
            << vxGetOutputFormatInfo(i).subFolder;
    }
    EXPECT_TRUE(request.converterFound);
    // The font tool was not set above, so this is the built-in value.
    EXPECT_FALSE(request.fontToolFound);
    EXPECT_EQ(request.converterProgram, "/opt/ink");
    EXPECT_TRUE(request.cutGeometrically);
    EXPECT_FALSE(request.transparentAreas);
    EXPECT_FALSE(request.xamlDictionary);
    EXPECT_TRUE(request.xamlGeometry);
    EXPECT_EQ(request.fontName, "Glyphs");
    EXPECT_EQ(request.fontStartIndex, "x100");
    // Built from the application data folder "/data/" with "Script/" added.
    EXPECT_EQ(request.fontWorkFolder, "/data/Script/");
    EXPECT_FALSE(request.openFontDemoPage); // a command-line run opens no browser
    for (int percent : kVxRasterScales)
        EXPECT_EQ(request.ScaleChosen(percent), percent == 150) << percent;
    for (int size : kVxRasterFixedSizes)
        EXPECT_EQ(request.SizeChosen(size), size == 768) << size;
    EXPECT_TRUE(request.customSizesOn);
    EXPECT_EQ(request.customSizes, std::vector<int>{33});
    // This 33 is 32 slots plus one custom size; that the custom size is also 33 is a coincidence.
    EXPECT_EQ(request.StripSlotCount(), 33);
    EXPECT_TRUE(request.imageStrips);
    EXPECT_FALSE(request.sizeFolders);
    EXPECT_EQ(request.sizeSeparator, "#");
    EXPECT_EQ(request.fileDetails.bmp24Threshold, 7);
    EXPECT_EQ(request.fileDetails.ppi, 300);
}

} // namespace
