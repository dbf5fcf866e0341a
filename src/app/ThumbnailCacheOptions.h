#pragma once

// The thumbnail cache's options. The cache-trimming thread reads
// gbUseImageCache and gImageCacheSpace.
// Defined with their built-in values in OptionGlobals.cpp.

extern bool gbUseImageCache;
extern int gImageCacheSpace;                     // cache limit in MiB
// A request to trim the thumbnail cache at the next timer tick.
extern bool bDeleteCacheNow;
