/*
 * Composes an icon at a whole-number magnification and lays it over a grid made for the same
 * native size and factor, giving one bitmap.
 */
#include "propsheets/GridPreview.h"

#include <algorithm>

#include "library/RasterIconComposition.h"
#include "render/GridImage.h"
#include "render/ImageCompositing.h"
#include "ui/CompositionPreferences.h"

int VxPreviewFactor(int span, int nativeSize)
{
    // The division rounds down: a span of 320 and a size of 48 give 6, while a size of 512 gives
    // 0, raised to 1.
    return nativeSize > 0 ? std::max(1, span / nativeSize) : 1;
}

wxBitmap VxMakeGridPreview(const wxString& iconPath, const wxString& overlayPath, int nativeSize,
                           int factor, const vxIconCustomization& customization)
{
    const wxImage icon = LoadAndMakeComposedIcon(iconPath, overlayPath, nativeSize * factor,
                                                 VxPreferredCustomization(customization), nullptr, nullptr, nullptr);
    wxImage grid = MakeGridImage(nativeSize, factor, customization.DarkMode != 0);
    if (!grid.HasAlpha())
        grid.InitAlpha();
    if (icon.IsOk())
        ApplyImageInImage(grid, icon);
    grid.ClearAlpha();
    return wxBitmap(grid, wxBITMAP_SCREEN_DEPTH, 1.0);
}
