// Fetching ahead the records the polygon sweeps read out of order. On a large
// shape the sweep's reads of the source's records (in sweep order) and of the
// result's points (left by edges far above) land anywhere in blocks much
// larger than the caches, and wait on memory unless fetched some steps
// earlier. A small shape stays in the caches, where fetching ahead is only
// overhead.
#pragma once

#include "clipping/ClippingThresholds.h"

namespace sweepfetch {

// Whether the records of that many edges or points (a few hundred bytes per
// edge) outgrow the caches: from the threshold on the sweeps fetch ahead.
inline bool worthwhile(int count)
{
    return count >= clippingThresholds().prefetchFromRecords;
}

// Both ends of the record, which may straddle two cache lines. Inlined by
// force, as must be every helper that only calls it: GCC takes a function
// that only prefetches for a pure one and drops every call to it.
template <typename T> [[gnu::always_inline]] inline void record(T const* r)
{
    __builtin_prefetch(r);
    __builtin_prefetch(reinterpret_cast<char const*>(r) + sizeof(T) - 1);
}

} // namespace sweepfetch
