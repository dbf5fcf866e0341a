#pragma once

// Plain colour swatches for menus and colour buttons.

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>

// An opaque bitmap of the colour (no alpha), at the screen's depth; black
// for a colour that is not set, invalid for a side of 0 or less.
wxBitmap CreateColorBitmap(const wxColour& colour, int width, int height);

// The bitmap resampled to width x height at the scales 1, 1.25, 1.5 and 2
// (each side rounded), so the bundle never has to stretch a swatch itself.
wxBitmapBundle BitmapBundleFromBitmap(wxBitmap bitmap, int width, int height);
