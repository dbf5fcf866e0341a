#include "library/LibraryFolders.h"

#include <wx/confbase.h>
#include <wx/filefn.h>

#include "app/ApplicationGlobals.h"
#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "platform/StandardFolders.h"

namespace {

wxString WithTrailingSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

// A root read from its key; when the key is missing or empty the default is
// created and written back. A stored path is used as it stands.
wxString ReadRoot(wxConfigBase* config, const wxString& key, const wxString& fallback)
{
    wxString root;
    if (config != nullptr)
        config->Read(key, &root);
    if (!root.empty())
        return root;
    VxEnsureFolderExists(fallback);
    if (config != nullptr)
        config->Write(key, fallback);
    return fallback;
}

} // namespace

void VxInitLibraryFolders(wxConfigBase* config, const wxString& appDataDir,
                          const wxString& appRoamingDataDir, const wxString& documentsDir)
{
    gsAppDataImageCacheDir = WithTrailingSlash(appDataDir) + "ImageCache" + "/";
    VxEnsureFolderExists(gsAppDataImageCacheDir);
    if (config != nullptr)
        config->Write("Folders/ImageCache", gsAppDataImageCacheDir);

    gsStockIconsRootPathname = ReadRoot(config, "Folders/StockIconsRootPathname",
                                        WithTrailingSlash(appRoamingDataDir) + "Stock Icons");
    gsCustomIconsRootPathname = ReadRoot(config, "Folders/CustomIconsRootPathname",
                                         WithTrailingSlash(documentsDir) + "Icons");
}

void VxSetupProgramFolders(wxConfigBase* config)
{
    gsDocumentDir = WithTrailingSlash(VxGetDocumentsFolder()) + "Emblemist Collections/";
    VxEnsureFolderExists(gsDocumentDir);

    if (config != nullptr)
        config->Read("Folders/CurrentOpenSaveDir", &gsOpenSaveDir);
    if (gsOpenSaveDir.empty())
        gsOpenSaveDir = gsDocumentDir;

    gsAppDataDir = WithTrailingSlash(VxGetUserLocalDataFolder());
    VxEnsureFolderExists(gsAppDataDir);
    gsAppRoamingDataDir = WithTrailingSlash(VxGetUserDataFolder());
    VxEnsureFolderExists(gsAppRoamingDataDir);
    gsColorPalettesDir = gsAppRoamingDataDir + "Color Palettes";
    VxEnsureFolderExists(gsColorPalettesDir);
    if (VxFileExists(gsAppDataDir + "update.exe"))
        wxRemoveFile(gsAppDataDir + "update.exe");

    // The executable's folder three levels up, as the resources folder layout
    // of an application bundle would place it.
    for (int i = 0; i < 3; ++i) {
        wxString folder, name;
        VxSplitPathName(gsAppDirPathname, folder, name);
        if (gsAppDirPathname.Find('/') != wxNOT_FOUND)
            gsAppDirPathname = folder;
    }
    gsAppDirPathname = WithTrailingSlash(gsAppDirPathname);

    // The cache folder and the two library roots.
    VxInitLibraryFolders(config, gsAppDataDir, gsAppRoamingDataDir, VxGetDocumentsFolder());
}
