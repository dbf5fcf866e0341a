/*
 * Defines the program's option globals and their reset from a single macro table whose rows give
 * type, name and built-in value. The table is expanded twice: at namespace scope it defines the
 * variables, and inside ResetOptionGlobals it assigns the same values again. The included headers
 * declare the globals extern, so a row whose type differs from its declaration does not compile. A
 * new option needs a declaration in its group's header and one row here. Each row but the last
 * ends in a backslash, and a // comment inside the table would swallow the rows after it.
 */
#include "app/OptionGlobals.h"

#include "app/ConfigStore.h"
#include "app/FolderOptions.h"
#include "app/FontOptions.h"
#include "app/GenerationOptions.h"
#include "app/GenerationPaneOptions.h"
#include "app/IconPanelOptions.h"
#include "app/InterfaceOptions.h"
#include "app/OutsideProgramOptions.h"
#include "app/RasterOptions.h"
#include "app/ThumbnailCacheOptions.h"
#include "app/UpdateOptions.h"

#include <wx/intl.h>

// One list gives every option global its type and built-in value, so the
// definitions and the reset can never disagree.
#define VX_OPTION_GLOBALS(X) \
    X(int, gApplicationLanguage, wxLANGUAGE_ENGLISH) \
    X(bool, gbShowInfoEndOfGeneration, true) \
    X(bool, gbApplyOverlaysWithoutMasks, true) \
    X(bool, gbCreateTransparentAreasWhenColorizing, true) \
    X(bool, gUseVendrumColorPicker, true) \
    X(wxString, gsIconFormatSeparatorChar, wxString("@")) \
    X(bool, gbShowDialogEditOriginalIconCopy, true) \
    X(int, gInterfaceColorModeRequested, 0) \
    X(bool, gbProxyWithAuthentication, false) \
    X(wxString, gsProxyAuthenticationUsername, wxString()) \
    X(wxString, gsProxyAuthenticationPassword, wxString()) \
    X(bool, gbShowGenerationPanelGrid, true) \
    X(bool, gbShowGenerationPanelAnchorPoints, false) \
    X(bool, gbShowGenerationPanelControlPoints, false) \
    X(int, gGenerationPaneOverlayPos, 4) \
    X(int, gIconDisplaySize, 72) \
    X(bool, gbUpdateAutoApplication, true) \
    X(bool, gbUpdateAutoStockIcons, true) \
    X(bool, gbUseImageCache, true) \
    X(int, gImageCacheSpace, 250) \
    X(bool, gbIconPanelDarkMode, false) \
    X(bool, gbIconPanelFilled, false) \
    X(bool, gbIconPanelBackground, false) \
    X(bool, gbIndexProperties, true) \
    X(bool, gbGenerationPanelColorizeIcons, false) \
    X(wxColour, gGenerationPanelColorColorizeIcons, wxColour(60, 60, 60)) \
    X(bool, gbGenerationPanelColorizeLinked, false) \
    X(bool, gbGenerationPanelColorizeOverlays, false) \
    X(wxColour, gGenerationPanelColorColorizeOverlays, wxColour(60, 60, 60)) \
    X(bool, gbGenerationPanelColorizeBackground, false) \
    X(wxColour, gGenerationPanelColorColorizeBackground, wxColour(255, 255, 255)) \
    X(int, giGenerationPanelOpacityIcons, 255) \
    X(wxString, gsPathquillExePathname, wxString()) \
    X(wxString, gsIllustratorExePathname, wxString()) \
    X(wxString, gsAffinityExePathname, wxString()) \
    X(wxString, gsInkscapeExePathname, wxString()) \
    X(wxString, gVectorEditorPathname, wxString()) \
    X(wxString, gsFontForgeExePathname, wxString()) \
    X(bool, bPathquillInstalled, false) \
    X(bool, bIllustratorInstalled, false) \
    X(bool, bAffinityInstalled, false) \
    X(bool, bInkscapeInstalled, false) \
    X(bool, bFontForgeInstalled, false) \
    X(bool, bInkscapeV1OrMore, false) \
    X(wxArrayString, gsaKnownVectorEditorNames, wxArrayString()) \
    X(wxArrayString, gsaKnownVectorEditorPathnames, wxArrayString()) \
    X(bool, bDeleteCacheNow, false) \
    X(int, gInterfaceColorMode, 1) \
    X(wxString, gsDocumentDir, wxString()) \
    X(wxString, gsOpenSaveDir, wxString()) \
    X(wxString, gsAppDataDir, wxString()) \
    X(wxString, gsAppRoamingDataDir, wxString()) \
    X(wxString, gsColorPalettesDir, wxString()) \
    X(wxString, gsAppDataImageCacheDir, wxString()) \
    X(wxString, gsStockIconsRootPathname, wxString()) \
    X(wxString, gsCustomIconsRootPathname, wxString()) \
    X(std::vector<wxColour>, gRecentColors, std::vector<wxColour>()) \
    X(wxColour, gAppBackgroundColor, wxColour(235, 235, 236)) \
    X(wxColour, gPaneBackgroundColor, wxColour(244, 244, 245)) \
    X(wxColour, gPaneDarkerBackgroundColor, wxColour(244, 244, 245)) \
    X(wxColour, gPaneCaptionTextColor, wxColour(90, 90, 92)) \
    X(wxColour, gAppTextColor, wxColour(90, 90, 90)) \
    X(wxColour, gSashColor, wxColour(220, 225, 230)) \
    X(wxString, gsExportFolder, wxString()) \
    X(bool, gbExportDlgShowHidden, false) \
    X(bool, gbVectorSvgIcons, false) \
    X(bool, gbVectorXamlIcons, false) \
    X(bool, gbVectorXamlDictionary, false) \
    X(bool, gbVectorXamlGeometry, false) \
    X(bool, gbVectorPsIcons, false) \
    X(bool, gbVectorEpsIcons, false) \
    X(bool, gbVectorPdfIcons, false) \
    X(bool, gbVectorFontIcons, false) \
    X(bool, gbCreateCss, false) \
    X(wxString, gsFontName, wxString()) \
    X(wxString, gsFontCharStartIndex, wxString()) \
    X(bool, gbBitmapPngIcons, false) \
    X(bool, gbBitmapBmpIcons, false) \
    X(bool, gbBitmapBmp24Icons, false) \
    X(bool, gbBitmapJpgIcons, false) \
    X(bool, gbBitmapIcoIcons, false) \
    X(bool, gbBitmapIcnsIcons, false) \
    X(bool, gbBitmap100, false) \
    X(bool, gbBitmap125, false) \
    X(bool, gbBitmap150, false) \
    X(bool, gbBitmap200, false) \
    X(bool, gbBitmap300, false) \
    X(bool, gbBitmap400, false) \
    X(bool, gbBitmap500, false) \
    X(bool, gbBitmap1000, false) \
    X(bool, gbBitmap16x16, false) \
    X(bool, gbBitmap20x20, false) \
    X(bool, gbBitmap24x24, false) \
    X(bool, gbBitmap32x32, false) \
    X(bool, gbBitmap40x40, false) \
    X(bool, gbBitmap48x48, false) \
    X(bool, gbBitmap60x60, false) \
    X(bool, gbBitmap64x64, false) \
    X(bool, gbBitmap80x80, false) \
    X(bool, gbBitmap96x96, false) \
    X(bool, gbBitmap128x128, false) \
    X(bool, gbBitmap256x256, false) \
    X(bool, gbBitmap512x512, false) \
    X(bool, gbBitmap768x768, false) \
    X(bool, gbBitmap1024x1024, false) \
    X(bool, gbBitmap2048x2048, false) \
    X(bool, gbBitmapCustom, false) \
    X(wxArrayInt, giaCustomSizes, wxArrayInt()) \
    X(bool, gbBitmapCreateSubdirs, false) \
    X(bool, gbBitmapHotAndDisabled, false) \
    X(bool, gbSaveAsImageStrips, false) \
    X(bool, gbBatchDarkModeIcons, false) \
    X(bool, gbBatchColorizeIcons, false) \
    X(wxColour, gBatchColorColorizeIcons, wxColour()) \
    X(bool, gbBatchColorizeOverlays, false) \
    X(wxColour, gBatchColorColorizeOverlays, wxColour()) \
    X(wxColour, gJpgBackgroundColor, wxColour(255, 255, 255)) \
    X(wxColour, gBmp24bppMatteColor, wxColour(225, 225, 225)) \
    X(int, gBmp24bppThreshold, 64) \
    X(wxColour, gBmp24bppTransparencyColor, wxColour(255, 0, 255)) \
    X(bool, gBmpSaveHeaderV4, false) \
    X(int, gDefaultSaveBitmapPPI, 96)

// Kept out of the table, as is gLocale: a reset to null would drop the pointer without closing the
// object behind it. While it is null, VxLoadInterfaceLanguage skips the stored choice and keeps
// the system's base language.
wxFileConfig* gAppConfig = nullptr;
// VxLoadInterfaceLanguage initialises the object this points to but does not create it, so it has
// to be set before that call for a language other than English to take effect.
wxLocale* gLocale = nullptr;

// Turns X(int, gIconDisplaySize, 72) into "int gIconDisplaySize = 72;". Commas inside parentheses
// do not split macro arguments, so wxColour(60, 60, 60) arrives whole, and the variadic part would
// also take a value with bare commas. A type containing a bare comma would be split, and needs an
// alias first.
#define VX_DEFINE_OPTION(type, name, ...) type name = __VA_ARGS__;
// Initialisation follows row order, so a value built from another option must stand below it.
// Numbers and flags are set before any code runs, but strings, colours and arrays are constructed
// during static initialisation, whose order across source files is not fixed; static initialisers
// elsewhere must not rely on them.
VX_OPTION_GLOBALS(VX_DEFINE_OPTION)
#undef VX_DEFINE_OPTION

void ResetOptionGlobals()
{
// Leaves the type out, so each row assigns to the existing global; with the type it would declare
// a local that hides it, and nothing would be reset. Every value expression is evaluated afresh on
// each call: an icon size changed to 96 returns to 72, and gRecentColors receives a new empty
// vector. The assignments take no lock.
#define VX_RESET_OPTION(type, name, ...) name = __VA_ARGS__;
    VX_OPTION_GLOBALS(VX_RESET_OPTION)
#undef VX_RESET_OPTION
}
