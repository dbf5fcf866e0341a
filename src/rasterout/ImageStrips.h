#pragma once

// Image strips of a raster driver run: each job's image of a size goes into
// its cell of the slot's strip (vxPutStripCells and vxSaveImageStrips, the
// run's operations, are declared with the job record), and the file types
// and extensions of the raster kinds.

#include <wx/image.h>
#include <wx/string.h>

#include "export/GenerationRequest.h"

// Bitmap type and extension (without the dot) of a raster kind.
wxBitmapType vxRasterBitmapType(vxRasterKind kind);
wxString vxRasterExtension(vxRasterKind kind);
