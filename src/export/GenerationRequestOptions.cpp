/*
 * Copies the option globals into one vxGenerationRequest, so a run works from values that stay put
 * even if an option changes later. VxGenerationRequestFromOptions gathers the formats, outside
 * programs, vector, font and raster options, and takes the raster file details from
 * VxRasterFileDetailsFromOptions. Whatever sets the globals, such as the search for the outside
 * programs, has to come before the call.
 */
#include "export/GenerationRequestOptions.h"

#include "app/CommandLineGlobals.h"
#include "app/FolderOptions.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/OutsideProgramOptions.h"
#include "app/RasterOptions.h"

namespace {

// Matched by position with kVxRasterScales: index 3 is 200 there and gbBitmap200 here, so both
// lists must change together. Pointers are kept so that each call reads the current values.
const bool* const kScaleOptions[kVxRasterScaleCount] = {
    &gbBitmap100, &gbBitmap125, &gbBitmap150, &gbBitmap200,
    &gbBitmap300, &gbBitmap400, &gbBitmap500, &gbBitmap1000,
};

const bool* const kFixedSizeOptions[kVxRasterFixedSizeCount] = {
    &gbBitmap16x16,   &gbBitmap20x20,   &gbBitmap24x24,     &gbBitmap32x32,
    &gbBitmap40x40,   &gbBitmap48x48,   &gbBitmap60x60,     &gbBitmap64x64,
    &gbBitmap80x80,   &gbBitmap96x96,   &gbBitmap128x128,   &gbBitmap256x256,
    &gbBitmap512x512, &gbBitmap768x768, &gbBitmap1024x1024, &gbBitmap2048x2048,
};

} // namespace

vxGenerationRequest VxGenerationRequestFromOptions()
{
    vxGenerationRequest request;
    // The row's own format picks the flag to set, so the order of the rows does not matter here.
    for (size_t i = 0; i < kVxOutputFormatCount; ++i) {
        const vxOutputFormatInfo& info = vxGetOutputFormatInfo(i);
        request.Choose(info.format, *info.chosen);
    }
    request.converterFound = bInkscapeInstalled;
    request.fontToolFound = bFontForgeInstalled;
    request.converterProgram = gsInkscapeExePathname;
    request.fontToolProgram = gsFontForgeExePathname;

    request.cutGeometrically = gbApplyOverlaysWithoutMasks;
    request.transparentAreas = gbCreateTransparentAreasWhenColorizing;
    request.xamlDictionary = gbVectorXamlDictionary;
    request.xamlGeometry = gbVectorXamlGeometry;

    request.fontName = gsFontName;
    request.fontStartIndex = gsFontCharStartIndex;
    request.fontStyleSheet = gbCreateCss;
    // No separator is added before "Script", so gsAppDataDir must already end with one.
    request.fontWorkFolder = gsAppDataDir + "Script" + "/";
    // A command-line run opens no browser.
    request.openFontDemoPage = !gbCommandLineMode;

    for (size_t i = 0; i < kVxRasterScaleCount; ++i)
        request.scales[i] = *kScaleOptions[i];
    for (size_t i = 0; i < kVxRasterFixedSizeCount; ++i)
        request.fixedSizes[i] = *kFixedSizeOptions[i];
    request.customSizesOn = gbBitmapCustom;
    // Copied even when customSizesOn is false, and StripSlotCount counts the list either way:
    // three custom sizes give 32 + 3 = 35 slots.
    request.customSizes.assign(giaCustomSizes.begin(), giaCustomSizes.end());
    request.sizeFolders = gbBitmapCreateSubdirs;
    request.hotAndDisabled = gbBitmapHotAndDisabled;
    request.imageStrips = gbSaveAsImageStrips;
    request.sizeSeparator = gsIconFormatSeparatorChar;
    request.fileDetails = VxRasterFileDetailsFromOptions();
    return request;
}

vxRasterFileDetails VxRasterFileDetailsFromOptions()
{
    vxRasterFileDetails details;
    details.jpegBackground = gJpgBackgroundColor;
    details.bmp24Matte = gBmp24bppMatteColor;
    details.bmp24Threshold = gBmp24bppThreshold;
    details.bmp24Transparency = gBmp24bppTransparencyColor;
    details.bmpHeaderV4 = gBmpSaveHeaderV4;
    details.ppi = gDefaultSaveBitmapPPI;
    return details;
}
