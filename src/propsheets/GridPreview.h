#pragma once

// Magnified previews of a composed icon over its pixel grid, as the property
// sheets show them.

#include <wx/bitmap.h>
#include <wx/string.h>

#include "library/IconCustomization.h"

// Magnification of a native size into a span (320 on the General pages, 128
// on the image pages), in whole steps and at least 1, so an icon larger than
// the span is shown at full size rather than as one pixel.
int VxPreviewFactor(int span, int nativeSize);

// The icon and overlay composed at nativeSize x factor over a grid of
// nativeSize cells of factor pixels (nativeSize x factor + 1 square, dark
// when the record's dark mode is on), opaque, at scale 1. A missing icon
// leaves the bare grid.
wxBitmap VxMakeGridPreview(const wxString& iconPath, const wxString& overlayPath, int nativeSize,
                           int factor, const vxIconCustomization& customization);
