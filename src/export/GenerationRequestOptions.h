#pragma once

// Where a generation starts: its request filled from the option globals
// (the window's generation commands after the export dialog, the
// command-line run after its switches).

#include "export/GenerationRequest.h"

// Every value of the request as the option globals hold them now: the
// chosen formats, whether the outside programs were found and their paths,
// the vector, font and raster options and the raster file details.
vxGenerationRequest VxGenerationRequestFromOptions();

// The raster file details as their globals hold them now.
vxRasterFileDetails VxRasterFileDetailsFromOptions();
