#pragma once

// Largest pixel buffers the renderers and image operations agree to allocate.
// A hostile drawing or size request must give an empty image, not an attempt
// at a multi-gigabyte buffer.

#include <cstdint>

constexpr int gnMaxCanvasSide = 16384;
constexpr std::int64_t gnMaxCanvasBytes = std::int64_t(256) * 1024 * 1024;

// True when a width x height canvas of 4-byte pixels stays within the limits.
inline bool VxIsCanvasSizeAllowed(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= gnMaxCanvasSide && height <= gnMaxCanvasSide
        && width * height * 4 <= gnMaxCanvasBytes;
}
