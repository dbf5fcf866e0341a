#pragma once

// The files and offsets that go with an overlay when an icon is composed:
// the overlay's mask, which cuts the icon away under the badge, the icon's
// variant drawn for use under an overlay, and how far the icon moves away
// from the overlay's corner. Shared by the SVG and raster compositions so
// that both forms of a composed icon agree.

#include <wx/gdicmn.h>
#include <wx/string.h>

// The mask of a positioned overlay: ".vxvi" becomes ".mask.vxvi", then
// ".svg" becomes ".mask.svg" and, for raster composition, ".png" becomes
// ".mask.png" (every occurrence, case-sensitively).
wxString VxOverlayMaskFileName(const wxString& positionedOverlayPath, bool withPng);

// The icon's variant for use under an overlay: ".vxvi" becomes ".o.vxvi",
// then ".svg" becomes ".o.svg" and, for raster composition, ".png" becomes
// ".o.png".
wxString VxOverlayVariantFileName(const wxString& iconPath, bool withPng);

// The icon's offset in nominal pixels away from the overlay's corner
// (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right; any other corner
// keeps the icon still). With the variant the icon moves by the overlay
// offset along the axes facing away from the corner; without it one pixel
// away from the corner, and only when the overlay offset is not 0.
wxPoint VxIconOffsetUnderOverlay(int corner, bool variantUsed, int overlayOffset);
