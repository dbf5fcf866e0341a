/*
 * Loads PNG files from the resources folder and wraps them into bitmap bundles. One route collects
 * separately drawn files through VxGatherPngRenditions, the other resamples a single file to four
 * sizes. Both read through VxLoadPngResource, which reports failure as an invalid bitmap, so a
 * missing file means fewer renditions or an empty bundle. Darkening changes the pixels at load
 * time, so a bundle already made does not follow a later change of gInterfaceColorMode.
 */
#include "ui/ResourceBitmaps.h"

#include <cmath>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>

#include "app/InterfaceOptions.h"
#include "platform/ResourcesFolder.h"
#include "render/ColourAdjustments.h"

wxVector<wxBitmap> VxGatherPngRenditions(const wxString& prefix, const wxString& name, bool darken)
{
    static const char* const kScales[] = {"100_", "125_", "150_", "200_"};
    wxVector<wxBitmap> bitmaps;
    for (const char* scale : kScales) {
        wxBitmap bitmap = VxLoadPngResource(prefix + scale + name);
        if (!bitmap.IsOk())
            continue;
        if (darken)
            VxMakeDarkModeBitmap(bitmap);
        bitmaps.push_back(bitmap);
    }
    return bitmaps;
}

wxBitmap VxLoadPngResource(const wxString& name)
{
    if (name.empty())
        return wxBitmap();
    const wxString path = VxGetResourcesFolder() + "/" + name + ".png";
    // Tested first because wxImage logs an error for an absent file, while the gathering of
    // renditions treats absence as normal.
    if (!wxFileName::FileExists(path))
        return wxBitmap();
    wxImage image;
    if (!image.LoadFile(path, wxBITMAP_TYPE_PNG))
        return wxBitmap();
    return wxBitmap(image);
}

wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int width, int height)
{
    wxVector<wxBitmap> bitmaps;
    const wxBitmap source = VxLoadPngResource(name);
    if (source.IsOk()) {
        const wxImage image = source.ConvertToImage();
        static const double kFactors[] = {1.0, 1.25, 1.5, 2.0};
        for (double factor : kFactors) {
            // A width of 18 gives 18, 23 (from 22.5), 27 and 36.
            const int w = static_cast<int>(std::lround(width * factor));
            const int h = static_cast<int>(std::lround(height * factor));
            // wxImage::Scale accepts positive sizes only.
            if (w < 1 || h < 1)
                continue;
            wxBitmap bitmap(image.Scale(w, h, wxIMAGE_QUALITY_HIGH));
            if (bitmap.IsOk())
                bitmaps.push_back(bitmap);
        }
    }
    return wxBitmapBundle::FromBitmaps(bitmaps);
}

wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int size)
{
    return LoadBitmapBundleFromPNGResource(name, size, size);
}

wxBitmapBundle GetResDPIAwarePngBitmap(const wxString& name, bool darkVariant)
{
    return wxBitmapBundle::FromBitmaps(VxGatherPngRenditions("sm_", name, darkVariant && gInterfaceColorMode == 2));
}

wxBitmapBundle GetResDPIAwarePngBitmapToolbar(const wxString& name, bool /*darkVariant*/)
{
    return wxBitmapBundle::FromBitmaps(VxGatherPngRenditions("tb_", name, false));
}

void VxApplyDarkModeImageSteps(wxImage& image)
{
    // Each step works on the result of the one before, so changing the order changes the picture.
    ChangeImageBrightness(image, -10);
    ChangeImageContrast(image, -30);
    InvertImageBrightness(image);
    ChangeImageBrightness(image, 40);
    ChangeImageContrast(image, 20);
}

void VxMakeDarkModeBitmap(wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    VxApplyDarkModeImageSteps(image);
    bitmap = wxBitmap(image);
}
