#pragma once

// The sizes a job is written at: the selected scales (large and small pass),
// the fixed sizes and the custom sizes, in the order and with the strip
// slots the raster files, strips, ICO and ICNS files share.

#include <vector>

#include <wx/string.h>

#include "export/GenerationRequest.h"

struct vxRasterSizeRow {
    int size;
    bool smallPass;
    int stripSlot;
    int scalePercent; // 0 for fixed and custom sizes
};

// The due rows of the request for the nominal sizes (small 0: no small rows).
std::vector<vxRasterSizeRow> vxRasterSizePlan(const vxGenerationRequest& request, int nominal,
                                              int smallNominal);

// Size label of a scale percentage: "1x", "1.25x", "1.5x", ...
wxString vxScaleText(int scalePercent);
