/*
 * Makes variants of toolbar images by taking a bundle's default-size bitmap, changing it as an
 * image and wrapping the result in a new bundle of that one bitmap. The dark variants do not check
 * the interface mode themselves: a call in the light interface recolours the image all the same.
 */
#include "ui/DarkModeImages.h"

#include <wx/image.h>
#include <wx/log.h>

#include "app/InterfaceOptions.h"
#include "render/ColourAdjustments.h"
#include "ui/ResourceBitmaps.h"

bool isUIDarkMode()
{
    return gInterfaceColorMode == 2;
}

void VxMakeDarkModeAppIcon(wxBitmapBundle& bundle)
{
    const wxBitmap bitmap = bundle.GetBitmap(wxDefaultSize);
    // An invalid bitmap cannot be converted to an image, so the bundle keeps its content.
    if (!bitmap.IsOk())
        return;
    wxImage image = bitmap.ConvertToImage();
    VxApplyDarkModeImageSteps(image);
    bundle = wxBitmapBundle(wxBitmap(image));
}

void VxMakeDarkModeDPIAwareAppIcon(wxBitmapBundle& bundle)
{
    // Gives the same single bitmap as the plain version, with no further sizes.
    VxMakeDarkModeAppIcon(bundle);
}

wxBitmapBundle VxMakeDisabledAppIcon(const wxBitmapBundle& bundle)
{
    const wxBitmap bitmap = bundle.GetBitmap(wxDefaultSize);
    if (!bitmap.IsOk())
        return bundle;
    wxImage image = bitmap.ConvertToImage().ConvertToGreyscale();
    if (image.HasAlpha()) {
        ChangeImageTransparency(image, -70);
    } else {
        // Without alpha there is nothing to fade; keep the error out of the log.
        wxLogNull noLog;
        ChangeImageTransparency(image, -70);
    }
    return wxBitmapBundle(wxBitmap(image));
}
