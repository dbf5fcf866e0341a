#pragma once

// The program's folders. The roots of the icon library and the thumbnail
// cache folder
// (gsStockIconsRootPathname, gsCustomIconsRootPathname, gsAppDataImageCacheDir,
// defined with the other folder globals of the application shell). The main
// window sets them once while it is built (VxInitLibraryFolders); nothing
// changes them afterwards. The stock and custom roots have no trailing "/",
// the cache folder has one: cache file names are appended to it.

#include <wx/string.h>


class wxConfigBase;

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

// Every folder of the program, as the start-up sets them once for the run
// (the window while it is built, the command-line run before it reads its
// collection): the collections folder "Emblemist Collections" in the
// documents folder (created), the open and save folder from
// "Folders/CurrentOpenSaveDir" (else the collections folder), the per-user
// data folders and "Color Palettes" (created), gsAppDirPathname moved three
// levels up, and the three folders of VxInitLibraryFolders.
void VxSetupProgramFolders(wxConfigBase* config);
