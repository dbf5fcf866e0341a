/*
 * Turns an identity text into a cached picture: the text is hashed into a file name, the PNG of
 * that name is tried, and on a miss the caller's render function runs and its result is stored.
 * Cache failures never reach the caller, who then simply gets the freshly rendered image.
 */
#include "render/ThumbnailCache.h"

#include "app/FilePaths.h"
#include "app/FolderOptions.h"
#include "app/TextDigest.h"
#include "app/ThumbnailCacheOptions.h"
#include "render/ImageFileOutput.h"

#include <wx/log.h>

#include <vector>

wxString MakeCachedImageName(const wxString& identityText)
{
    // The suffix must match kCurrentFormat in the trimming code, which finds files by it.
    return MakeSha256StringFromString(identityText).Left(32) + ".v05";
}

bool LoadCachedImage(wxImage* image, const wxString& name)
{
    if (!image)
        return false;
    const wxString path = gsAppDataImageCacheDir + name;
    if (!VxFileExists(path))
        return false;
    // A damaged file is an expected miss (the thumbnail is rendered again),
    // not something to report.
    wxLogNull quiet;
    wxImage loaded;
    if (!loaded.LoadFile(path, wxBITMAP_TYPE_PNG) || !loaded.IsOk())
        return false;
    *image = loaded;
    return true;
}

bool SaveCachedImage(wxImage* image, const wxString& name)
{
    if (!image || !image->IsOk())
        return false;
    std::vector<unsigned char> png;
    return EncodeImageToMemory(*image, wxBITMAP_TYPE_PNG, png) && WriteWholeFile(gsAppDataImageCacheDir + name, png);
}

wxImage LoadOrRenderCachedImage(const wxString& identityText, const std::function<wxImage()>& render)
{
    const wxString name = MakeCachedImageName(identityText);
    wxImage image;
    if (gbUseImageCache && LoadCachedImage(&image, name))
        return image;
    image = render ? render() : wxImage();
    // The result is ignored on purpose: an invalid render is refused by SaveCachedImage, so it is
    // tried again next time.
    if (gbUseImageCache)
        SaveCachedImage(&image, name);
    return image;
}
