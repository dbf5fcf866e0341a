/*
 * Derives the file names of overlay masks and icon variants by putting an infix before the
 * extension, and looks up the icon's shift for a corner.
 */
#include "library/OverlayLayers.h"

namespace {

wxString ReplaceExtensions(const wxString& path, const wxString& infix, bool withPng)
{
    wxString result = path;
    // The inserted text contains none of the extensions replaced later, so no name gets the infix
    // twice for one extension.
    result.Replace(".vxvi", "." + infix + ".vxvi");
    result.Replace(".svg", "." + infix + ".svg");
    if (withPng)
        result.Replace(".png", "." + infix + ".png");
    return result;
}

} // namespace

wxString VxOverlayMaskFileName(const wxString& positionedOverlayPath, bool withPng)
{
    return ReplaceExtensions(positionedOverlayPath, "mask", withPng);
}

wxString VxOverlayVariantFileName(const wxString& iconPath, bool withPng)
{
    return ReplaceExtensions(iconPath, "o", withPng);
}

wxPoint VxIconOffsetUnderOverlay(int corner, bool variantUsed, int overlayOffset)
{
    const int v = overlayOffset;
    // With an offset of 2, corner 2 gives (0, 2) here, but (-1, 1) in the table below when no
    // variant is used. Corner 4 falls to the default, and a zero offset gives (0, 0) for every
    // corner.
    if (variantUsed || v == 0) {
        switch (corner) {
        case 1: return wxPoint(v, v);
        case 2: return wxPoint(0, v);
        case 3: return wxPoint(v, 0);
        default: return wxPoint(0, 0);
        }
    }
    switch (corner) {
    case 1: return wxPoint(1, 1);
    case 2: return wxPoint(-1, 1);
    case 3: return wxPoint(1, -1);
    case 4: return wxPoint(-1, -1);
    default: return wxPoint(0, 0);
    }
}
