#pragma once

// The raster file details ("Options/Image/"): what the raster files of a
// generation and the bitmaps the window saves are written with.

#include <wx/colour.h>

struct vxRasterFileDetails {
    wxColour jpegBackground{255, 255, 255};
    wxColour bmp24Matte{225, 225, 225};
    int bmp24Threshold = 64;
    wxColour bmp24Transparency{255, 0, 255};
    bool bmpHeaderV4 = false;
    int ppi = 96;
};
