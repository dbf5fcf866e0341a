#pragma once

// The program's folders ("Folders/..."), settled once at start. Those
// marked "/" end with a "/".
// Defined with their built-in values in OptionGlobals.cpp.

#include <wx/string.h>

extern wxString gsDocumentDir;                   // collections folder, "/"
extern wxString gsOpenSaveDir;                   // last folder of the open and save dialogs
extern wxString gsAppDataDir;                    // per-user local data folder, "/"
extern wxString gsAppRoamingDataDir;             // per-user data folder, "/"
extern wxString gsColorPalettesDir;
extern wxString gsAppDataImageCacheDir;          // thumbnail cache folder, "/"
extern wxString gsStockIconsRootPathname;        // stock icon library root
extern wxString gsCustomIconsRootPathname;       // the user's own SVG icons
