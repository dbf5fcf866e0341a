#pragma once

// The process-wide option globals of the application shell: every setting the
// program keeps in "Emblemist.ini", the folders the main window settles at
// start, and the export and raster options the generation reads. They are
// defined once (OptionGlobals.cpp) with their built-in values; the
// configuration loader (AppConfig.h) fills them at start and writes them back
// at exit. Everything here runs on the main thread, except that the
// cache-trimming thread reads gbUseImageCache and gImageCacheSpace.

#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class wxFileConfig;
class wxLocale;

// ---------------------------------------------------------------------------
// Configuration and locale objects (created by the start-up, deleted at exit).
// ---------------------------------------------------------------------------
extern wxFileConfig* gAppConfig;
extern wxLocale* gLocale;

// ---------------------------------------------------------------------------
// General options ("Options/..."), in the order the loader reads them.
// ---------------------------------------------------------------------------
extern int gApplicationLanguage;                 // toolkit language id; wxLANGUAGE_ENGLISH built in
extern bool gbShowInfoEndOfGeneration;
extern bool gbApplyOverlaysWithoutMasks;
extern bool gbCreateTransparentAreasWhenColorizing;
extern bool gUseVendrumColorPicker;
extern wxString gsIconFormatSeparatorChar;       // "@"
extern bool gbShowDialogEditOriginalIconCopy;
extern int gInterfaceColorModeRequested;         // 0 follow the system, 1 light, 2 dark
extern bool gbProxyWithAuthentication;
extern wxString gsProxyAuthenticationUsername;
extern wxString gsProxyAuthenticationPassword;   // kept in the credential store, never in the file
extern bool gbShowGenerationPanelGrid;
extern bool gbShowGenerationPanelAnchorPoints;
extern bool gbShowGenerationPanelControlPoints;
extern int gGenerationPaneOverlayPos;            // overlay corner 1..4 (4 bottom-right)
extern int gIconDisplaySize;                     // thumbnail size in pixels
extern bool gbUpdateAutoApplication;
extern bool gbUpdateAutoStockIcons;
extern bool gbUseImageCache;
extern int gImageCacheSpace;                     // cache limit in MiB
extern bool gbIconPanelDarkMode;
extern bool gbIconPanelFilled;
extern bool gbIconPanelBackground;
// Several collection items edited at once get running indexes on their
// names, identifiers and identifier values ("Options/IndexProperties").
extern bool gbIndexProperties;
extern bool gbGenerationPanelColorizeIcons;
extern wxColour gGenerationPanelColorColorizeIcons;
extern bool gbGenerationPanelColorizeLinked;
extern bool gbGenerationPanelColorizeOverlays;
extern wxColour gGenerationPanelColorColorizeOverlays;
extern bool gbGenerationPanelColorizeBackground;
extern wxColour gGenerationPanelColorColorizeBackground;
extern int giGenerationPanelOpacityIcons;        // 0..255

// Outside programs: their paths (as found or configured), whether each was
// found, and the SVG editors found, in menu order.
extern wxString gsPathquillExePathname;
extern wxString gsIllustratorExePathname;
extern wxString gsAffinityExePathname;
extern wxString gsInkscapeExePathname;
extern wxString gVectorEditorPathname;           // the outside SVG editor in use
extern wxString gsFontForgeExePathname;
extern bool bPathquillInstalled;
extern bool bIllustratorInstalled;
extern bool bAffinityInstalled;
extern bool bInkscapeInstalled;
extern bool bFontForgeInstalled;
extern bool bInkscapeV1OrMore;                  // set whenever Inkscape is found (no version is read)
extern wxArrayString gsaKnownVectorEditorNames;
extern wxArrayString gsaKnownVectorEditorPathnames;

// A request to trim the thumbnail cache at the next timer tick.
extern bool bDeleteCacheNow;

// Interface mode fixed at start for the whole run: 1 light, 2 dark (a
// requested mode other than 0 is kept as it is; only 2 counts as dark).
extern int gInterfaceColorMode;

// ---------------------------------------------------------------------------
// Folders ("Folders/..."), settled by the main window at start. Those marked
// "/" end with a "/".
// ---------------------------------------------------------------------------
extern wxString gsDocumentDir;                   // collections folder, "/"
extern wxString gsOpenSaveDir;                   // last folder of the open and save dialogs
extern wxString gsAppDataDir;                    // per-user local data folder, "/"
extern wxString gsAppRoamingDataDir;             // per-user data folder, "/"
extern wxString gsColorPalettesDir;
extern wxString gsAppDataImageCacheDir;          // thumbnail cache folder, "/"
extern wxString gsStockIconsRootPathname;        // stock icon library root
extern wxString gsCustomIconsRootPathname;       // the user's own SVG icons

// Recent colours, newest first ("Persistent_Options/RecentColors/...").
extern std::vector<wxColour> gRecentColors;

// ---------------------------------------------------------------------------
// Interface colours (the main window sets them for the chosen appearance).
// ---------------------------------------------------------------------------
extern wxColour gAppBackgroundColor;
extern wxColour gPaneBackgroundColor;
extern wxColour gPaneDarkerBackgroundColor;
extern wxColour gPaneCaptionTextColor;
extern wxColour gAppTextColor;
extern wxColour gSashColor;

// ---------------------------------------------------------------------------
// Export options ("Options/Export/..."). At program start every flag is
// false, every text empty, the list empty and the forced colours undefined;
// the window's generation commands load them, a command-line run sets them
// from its switches.
// ---------------------------------------------------------------------------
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
extern bool gbCreateCss;
extern wxString gsFontName;
extern wxString gsFontCharStartIndex;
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

// ---------------------------------------------------------------------------
// Raster file details ("Options/Image/..."), with their built-in values.
// ---------------------------------------------------------------------------
extern wxColour gJpgBackgroundColor;             // 255, 255, 255
extern wxColour gBmp24bppMatteColor;             // 225, 225, 225
extern int gBmp24bppThreshold;                   // 64
extern wxColour gBmp24bppTransparencyColor;      // 255, 0, 255
extern bool gBmpSaveHeaderV4;                    // false
extern int gDefaultSaveBitmapPPI;                // 96

// Puts every global above back to its built-in value (the configuration and
// locale pointers excepted, which are left alone), so tests start from a
// known state. The built-in values of the general options are the defaults
// the loader uses for absent keys.
void ResetOptionGlobals();
