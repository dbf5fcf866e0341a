// Every size from which the clipping engine takes another road for speed, and
// the sizes that bound its work and its kept memory, in one place. Each road
// gives exactly what the plain road gives (the map in Shape.h names each
// road's test); the sizes only decide where a road pays, as measured on the
// benchmarks (bench_Uncross, bench_ClipperComparison, bench_MaskClipping).
// Tests reach a road with small inputs through ClippingThresholdsOverride.
#pragma once

#include <cstddef>

struct ClippingThresholds {
    // Uncrossing in bands (ShapeUncrossBands.cpp): a source of at least this
    // many edges whose rows fall into groups far apart is swept band by band,
    // the bands side by side. A source with a gap between rows at more than
    // one point in this many (points spread thinly, as a large noisy star
    // has) is swept whole rather than have its edges looked at for a split.
    int bandsFromEdges = 65536;
    int pointsPerBandGap = 32;

    // Uncrossing in clusters (ShapeUncrossClusters.cpp): a source of at
    // least this many edges made of pieces that lie apart is uncrossed piece
    // by piece, side by side. The boxes of the pieces are merged in at most
    // this many rounds of at most this many comparisons per piece, else the
    // source is uncrossed whole.
    int clustersFromEdges = 65536;
    long long clusterComparisonsPerPiece = 512;
    int clusterMergeRounds = 8;

    // Fetching ahead (SweepPrefetch.h): the sweeps fetch the records they
    // read out of order from this many records on, where they outgrow the
    // caches (below, down to where a shape fits the second-level cache, it
    // was measured to gain nothing).
    int prefetchFromRecords = 65536;

    // Winding walks side by side (WindingWalk.h): shapes of at least this
    // many edges, where an eighth of the points have their two edges more
    // than farEdges apart in the blocks; otherwise the blocks mostly stay in
    // the caches and the walks run one after the other.
    int sideBySideWalksFromEdges = 32768;
    int farEdges = 4096;

    // Counting windings (ShapeWinding.cpp): the windings at many points are
    // counted in one scan of the edges when there are at least this many
    // edges per point; otherwise, after this many counts over all edges, a
    // count goes through a column index of the edges.
    int edgesPerPointForOneScan = 64;
    int countsBeforeIndexing = 8;

    // Sorting points (ShapePointOrder.cpp): from this many points the sort orders them
    // by their ranks along each axis, which gives the plain order.
    int rankedOrderFromPoints = 100000;

    // Memory a thread keeps for its next shapes (ShapeMemory.cpp): at most this
    // many bytes in at most this many blocks of each kind; and the records of
    // the side-by-side walks up to this many.
    size_t spareBlockBytes = size_t(96) << 20;
    size_t spareBlocksPerKind = 8;
    size_t keptWalkRecords = size_t(1) << 19;

    // The most crossings the sweeps of one cut may take together
    // (SvgMaskClipping.h): within it a cut of a large drawing takes seconds
    // and well under a gigabyte; past it the drawing is refused.
    long long mostCutCrossings = 500000;
};

namespace shapeblocks {
// Blocks of at least this many bytes take whole huge pages (ShapeBlocks.h).
// Fixed: a block is given back the way it was taken, by its size.
constexpr size_t HugeBlockBytes = size_t(2) << 20;
} // namespace shapeblocks

// Fits of more than this many points are long fits (PathSimplify.cpp): their
// error is the plain sum of squared distances, which the running moments can
// judge without visiting the points (FitMoments.h). Fixed: it is part of
// what a fit computes, not only of how fast.
constexpr int ShortFitPoints = 20;

namespace clippingthresholds {
extern ClippingThresholds inForce;
}

// The thresholds in force.
inline ClippingThresholds const& clippingThresholds()
{
    return clippingthresholds::inForce;
}

// Changes the thresholds in force for its life, for the tests that reach a
// road with small inputs; made and dropped on one thread while no clipping
// runs.
class ClippingThresholdsOverride {
public:
    ClippingThresholdsOverride() : saved(clippingthresholds::inForce) {}
    ~ClippingThresholdsOverride() { clippingthresholds::inForce = saved; }
    ClippingThresholdsOverride(ClippingThresholdsOverride const&) = delete;
    ClippingThresholdsOverride& operator=(ClippingThresholdsOverride const&) = delete;

    ClippingThresholds* operator->() { return &clippingthresholds::inForce; }

private:
    const ClippingThresholds saved;
};
