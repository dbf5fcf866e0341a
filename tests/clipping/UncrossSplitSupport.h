// Rings and split thresholds for the tests of the uncrossing split into
// bands and clusters.
#pragma once

#include <random>
#include <utility>

#include "ShapeTestSupport.h"
#include "clipping/ClippingThresholds.h"

namespace splittest {

// n random points of the square of the given size at (x, y): a ring that
// crosses itself.
inline shapetest::Ring RandomRing(std::mt19937& rng, double x, double y, double size, int n)
{
    std::uniform_real_distribution<double> coord(0.0, size);
    shapetest::Ring ring;
    for (int i = 0; i < n; i++)
        ring.push_back({x + coord(rng), y + coord(rng)});
    return ring;
}

inline shapetest::Ring Square(double x, double y, double size, bool clockwise = false)
{
    shapetest::Ring ring{{x, y}, {x, y + size}, {x + size, y + size}, {x + size, y}};
    if (clockwise)
        std::swap(ring[1], ring[3]);
    return ring;
}

// Sets both split thresholds for the life of the object.
struct SplitFrom {
    SplitFrom(int bands, int clusters)
    {
        thresholds->bandsFromEdges = bands;
        thresholds->clustersFromEdges = clusters;
    }
    ClippingThresholdsOverride thresholds;
};

} // namespace splittest
