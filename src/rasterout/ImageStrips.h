#pragma once

// Image strips of a raster driver run: each job's image of a size goes into
// its cell of the slot's strip; the driver saves the strips after its last
// job (vxSaveImageStrips, declared with the job record).

#include <wx/image.h>
#include <wx/string.h>

enum vxStripVariant { vxStripNormal = 0, vxStripHot = 1, vxStripDisabled = 2 };

// Puts the image into cell giImageStripIndex of the slot's strip. The first
// job to reach a slot creates its strip, giImageStripCount cells of its
// image's size, and names the file it is saved to; the images of other jobs
// are resampled to that cell size. False without strip arrays or for a slot
// outside them.
bool vxPutStripCell(vxStripVariant variant, int slot, const wxImage& image,
                    const wxString& stripPath);

// Bitmap type and extension (without the dot) of a raster format code.
wxBitmapType vxRasterBitmapType(int format);
wxString vxRasterExtension(int format);
