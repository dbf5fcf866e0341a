#pragma once

// Largest pixel buffers the renderers and image operations agree to allocate.
// A hostile drawing or size request must give an empty image, not an attempt
// at a multi-gigabyte buffer.

#include <cstdint>

constexpr int gnMaxCanvasSide = 16384;
constexpr std::int64_t gnMaxCanvasBytes = std::int64_t(256) * 1024 * 1024;

// The side of the largest square canvas within the limits (8192).
constexpr int VxLargestSquareCanvasSide()
{
    int side = gnMaxCanvasSide;
    while (std::int64_t(side) * side * 4 > gnMaxCanvasBytes)
        --side;
    return side;
}

// True when a width x height canvas of 4-byte pixels stays within the limits.
inline bool VxIsCanvasSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= gnMaxCanvasSide && height <= gnMaxCanvasSide
        && width * height * 4 <= gnMaxCanvasBytes;
}
