#include "library/LibraryFolders.h"

#include <wx/confbase.h>

#include "app/FilePaths.h"
#include "app/OptionGlobals.h"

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
