#pragma once

// The raster file details ("Options/Image/..."), with their built-in
// values; a generation reads them from the configuration where it starts.
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/colour.h>

extern wxColour gJpgBackgroundColor;             // 255, 255, 255
extern wxColour gBmp24bppMatteColor;             // 225, 225, 225
extern int gBmp24bppThreshold;                   // 64
extern wxColour gBmp24bppTransparencyColor;      // 255, 0, 255
extern bool gBmpSaveHeaderV4;                    // false
extern int gDefaultSaveBitmapPPI;                // 96
