#pragma once

// The roots of the icon library and the thumbnail cache folder. The main
// window sets them once while it is built (VxInitLibraryFolders); nothing
// changes them afterwards.

#include <wx/string.h>

class wxConfigBase;

// Root of the stock icon library, no trailing "/".
extern wxString gsStockIconsRootPathname;
// Root of the user's own SVG icons, no trailing "/"; never empty after start.
extern wxString gsCustomIconsRootPathname;
// Thumbnail cache folder, with a trailing "/"; cache file names are appended.
extern wxString gsAppDataImageCacheDir;

// Sets the three folders as the main window does at start-up:
// - the cache folder is <appDataDir>ImageCache/; it is created and always
//   written to "Folders/ImageCache";
// - the stock root is read from "Folders/StockIconsRootPathname"; only when
//   that is missing or empty it becomes <appRoamingDataDir>Stock Icons, is
//   created and written back (a stored path is used as it is);
// - the custom root likewise from "Folders/CustomIconsRootPathname", default
//   <documentsDir>/Icons.
// appDataDir and appRoamingDataDir end in "/". With a null config only the
// defaults are used. A folder that cannot be created is not an error here:
// it shows up when it is used.
void VxInitLibraryFolders(wxConfigBase* config, const wxString& appDataDir,
                          const wxString& appRoamingDataDir, const wxString& documentsDir);
