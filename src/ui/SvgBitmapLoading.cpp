/*
 * Draws a vector file as an image, resamples it on request and allocates the bitmap last, so the
 * null returns leave nothing to free.
 */
#include "ui/SvgBitmapLoading.h"

#include <wx/colour.h>
#include <wx/image.h>

#include "library/IconImageLoading.h"
#include "render/ImageResampling.h"

wxBitmap* LoadSvgAsBitmap(wxString path, int width, int height)
{
    wxImage image = LoadSvgAsImage(path, 0, 0, 1.0, false, false, wxColour(0, 0, 0), nullptr);
    if (!image.IsOk())
        return nullptr;
    if (width != 0 && height != 0) {
        image = ResampleRgbaImage(image, width, height);
        if (!image.IsOk())
            return nullptr;
    }
    return new wxBitmap(image);
}
