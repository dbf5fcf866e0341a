#pragma once

// The generation's options: how icons are composed, the size separator,
// and the choices of one generation ("Options/Export/..."). At program start
// every export flag is false, every text empty, the list empty and the
// forced colours undefined; the window's generation commands load them, a
// command-line run sets them from its switches. A generation copies them
// into its request where it starts.
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/string.h>

extern bool gbApplyOverlaysWithoutMasks;
extern bool gbCreateTransparentAreasWhenColorizing;
extern wxString gsIconFormatSeparatorChar;       // "@"
extern wxString gsExportFolder;
extern bool gbExportDlgShowHidden;
extern bool gbVectorSvgIcons;
extern bool gbVectorXamlIcons;
extern bool gbVectorXamlDictionary;
extern bool gbVectorXamlGeometry;
extern bool gbVectorPsIcons;
extern bool gbVectorEpsIcons;
extern bool gbVectorPdfIcons;
extern bool gbVectorFontIcons;
extern bool gbBitmapPngIcons;
extern bool gbBitmapBmpIcons;
extern bool gbBitmapBmp24Icons;
extern bool gbBitmapJpgIcons;
extern bool gbBitmapIcoIcons;
extern bool gbBitmapIcnsIcons;
extern bool gbBitmap100;
extern bool gbBitmap125;
extern bool gbBitmap150;
extern bool gbBitmap200;
extern bool gbBitmap300;
extern bool gbBitmap400;
extern bool gbBitmap500;
extern bool gbBitmap1000;
extern bool gbBitmap16x16;
extern bool gbBitmap20x20;
extern bool gbBitmap24x24;
extern bool gbBitmap32x32;
extern bool gbBitmap40x40;
extern bool gbBitmap48x48;
extern bool gbBitmap60x60;
extern bool gbBitmap64x64;
extern bool gbBitmap80x80;
extern bool gbBitmap96x96;
extern bool gbBitmap128x128;
extern bool gbBitmap256x256;
extern bool gbBitmap512x512;
extern bool gbBitmap768x768;
extern bool gbBitmap1024x1024;
extern bool gbBitmap2048x2048;
extern bool gbBitmapCustom;
extern wxArrayInt giaCustomSizes;
extern bool gbBitmapCreateSubdirs;
extern bool gbBitmapHotAndDisabled;
extern bool gbSaveAsImageStrips;
extern bool gbBatchDarkModeIcons;
extern bool gbBatchColorizeIcons;
extern wxColour gBatchColorColorizeIcons;
extern bool gbBatchColorizeOverlays;
extern wxColour gBatchColorColorizeOverlays;
