#pragma once

#include <wx/image.h>

// The hot (highlighted) and disabled variants of icon images, for light and
// dark interfaces. Each changes only the colour plane and returns true.
bool SetHotImage(wxImage& image);
bool SetHotImageDark(wxImage& image);
bool SetDisabledImage(wxImage& image);
bool SetDisabledImageDark(wxImage& image);

// Luma grey (299 R + 587 G + 114 B) / 1000 written to all three channels.
bool ChangeImageGrayscale(wxImage& image);
