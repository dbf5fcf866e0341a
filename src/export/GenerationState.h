#pragma once

// State shared by one generation run: the last error code, the batch flag and
// the image-strip storage of the raster drivers. The per-format writers of
// vectorout/ and rasterout/ set the error code and fill the strips, and they
// sit below this folder, so the variables are defined here in the header
// (C++17 inline variables): every library that includes it links against the
// one object without an owner in a higher layer. Main thread only.

#include "app/OptionGlobals.h"

class wxImage;

// Error code of the generation that runs or ran last: 0 none, 1 an output
// folder could not be made, 2 the font tool's work files could not be
// written. The generation commands reset it at their start; a command reads
// it only when a driver failed.
inline int vxLastErrorCode = 0;

// Set by the generation commands while they build and run their jobs; the job
// list builders apply the forced colours and dark mode only while it is set.
inline bool gbIsInBatchProcessing = false;

// Image strips of the running raster driver: three arrays of
// (32 + number of custom sizes) images, one per output size, owned by the
// driver; null outside a raster driver run with strips asked for.
inline wxImage* gpImageStripNormal = nullptr;
inline wxImage* gpImageStripHot = nullptr;
inline wxImage* gpImageStripDisabled = nullptr;
// Number of jobs of the running raster driver and index of the job written.
inline int giImageStripCount = 0;
inline int giImageStripIndex = 0;

// Number of images in each strip array: 16 scales, 16 fixed sizes, then one
// per custom size.
constexpr int kVxImageStripFixedSlots = 32;
inline int vxImageStripSlotCount()
{
    return kVxImageStripFixedSlots + static_cast<int>(giaCustomSizes.size());
}
