#pragma once

#include <wx/image.h>
#include <wx/string.h>

// The one way raster files are written: BMP by our own writer at the ppi
// with the header version asked for, PNG and JPEG by the toolkit's handlers
// with whatever options the caller set on the image. Any other type writes
// nothing and gives false. An existing file is replaced; a failed write
// leaves no file behind.
bool SaveImage(const wxImage& image, const wxString& path, wxBitmapType type, int ppi,
               bool bmpHeaderV4);
