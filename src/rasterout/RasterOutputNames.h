#pragma once

// Base names of the raster outputs of a generation job: the files of one
// size (PNG, BMP, JPEG) and the ICO and ICNS files, which name a job
// without a name differently.

#include <wx/string.h>

class vxIconGenerationJob;

// The base name of a job's file of one size, before its size suffix: the
// job's name when it is not empty; otherwise the name (without its last
// extension) of the icon the size is drawn from, followed by "-" and the
// name (without extension) of the overlay positioned at the corner when the
// overlay is not empty (empty when the variant drawn has none).
wxString VxRasterOutputBaseName(const wxString& name, const wxString& iconFile,
                                const wxString& overlayFile, int corner);

// The base name of a job's ICO and ICNS files: the job's name when it is not
// empty; otherwise the large icon's name without its last extension,
// followed by "-" and the unpositioned overlay's name when that file exists.
wxString VxContainerOutputBaseName(const vxIconGenerationJob& job);
