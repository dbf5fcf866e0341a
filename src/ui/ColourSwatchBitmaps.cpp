/*
 * Builds a one-colour bitmap and spreads a bitmap over several sizes in a bundle. The first result
 * can go straight into the second function, because an invalid bitmap becomes an empty bundle.
 */
#include "ui/ColourSwatchBitmaps.h"

#include <cmath>

#include <wx/image.h>
#include <wx/vector.h>

wxBitmap CreateColorBitmap(const wxColour& colour, int width, int height)
{
    // No pixels, no bitmap.
    if (width <= 0 || height <= 0)
        return wxBitmap();
    // A colour that is not set draws black.
    const wxColour c = colour.IsOk() ? colour : *wxBLACK;
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), c.Red(), c.Green(), c.Blue());
    return wxBitmap(image, wxBITMAP_SCREEN_DEPTH, 1.0);
}

wxBitmapBundle BitmapBundleFromBitmap(wxBitmap bitmap, int width, int height)
{
    if (!bitmap.IsOk())
        return wxBitmapBundle();
    const wxImage image = bitmap.ConvertToImage();
    wxVector<wxBitmap> bitmaps;
    for (double f : {1.0, 1.25, 1.5, 2.0}) {
        // A 30 x 14 swatch becomes 38 x 18 at 1.25, as 37.5 and 17.5 both round up.
        const int w = static_cast<int>(std::lround(width * f));
        const int h = static_cast<int>(std::lround(height * f));
        bitmaps.push_back(wxBitmap(image.Scale(w, h, wxIMAGE_QUALITY_HIGH), wxBITMAP_SCREEN_DEPTH, 1.0));
    }
    return wxBitmapBundle::FromBitmaps(bitmaps);
}
