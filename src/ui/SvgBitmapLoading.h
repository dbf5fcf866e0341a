#pragma once

// Vector icon files as bitmaps, for the window layers: the layers below them
// deal in images only.

#include <wx/bitmap.h>
#include <wx/string.h>

// A bitmap of the file drawn at its native size without any customisation,
// resampled to width x height when both are non-zero; null when the file
// cannot be drawn. The caller owns the bitmap.
wxBitmap* LoadSvgAsBitmap(wxString path, int width, int height);
