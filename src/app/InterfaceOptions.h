#pragma once

// The interface options: language, colour mode and colours, the colour
// picker and its recent colours, and which dialogs are shown.
// Defined with their built-in values in OptionGlobals.cpp.

#include <vector>

#include <wx/colour.h>

class wxLocale;

extern int gApplicationLanguage;                 // toolkit language id; wxLANGUAGE_ENGLISH built in
extern wxLocale* gLocale;
extern int gInterfaceColorModeRequested;         // 0 follow the system, 1 light, 2 dark
// Interface mode fixed at start for the whole run: 1 light, 2 dark (a
// requested mode other than 0 is kept as it is; only 2 counts as dark).
extern int gInterfaceColorMode;
extern bool gUseVendrumColorPicker;
// Recent colours, newest first ("Persistent_Options/RecentColors/...").
extern std::vector<wxColour> gRecentColors;
extern bool gbShowInfoEndOfGeneration;
extern bool gbShowDialogEditOriginalIconCopy;
// Several collection items edited at once get running indexes on their
// names, identifiers and identifier values ("Options/IndexProperties").
extern bool gbIndexProperties;
extern wxColour gAppBackgroundColor;
extern wxColour gPaneBackgroundColor;
extern wxColour gPaneDarkerBackgroundColor;
extern wxColour gPaneCaptionTextColor;
extern wxColour gAppTextColor;
extern wxColour gSashColor;
