#pragma once

// A drawing as plain RGBA bytes and the comparisons of two drawings, with no
// toolkit, so that the programs of the layers that link none can use them.

#include <cstdlib>
#include <vector>

namespace reference {

// Rows of pixels, four bytes each (red, green, blue, alpha; not
// premultiplied). No pixels when there is no drawing.
struct RgbaPixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

namespace pixels {

// A channel composited on white.
inline int OnWhite(int channel, int alpha)
{
    return (channel * alpha + 255 * (255 - alpha) + 127) / 255;
}

template <typename Differ> double Share(const RgbaPixels& a, const RgbaPixels& b, Differ differ)
{
    if (a.rgba.empty() || b.rgba.empty() || a.width != b.width || a.height != b.height)
        return 1.0;
    long differing = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        if (differ(&a.rgba[i], &b.rgba[i]))
            ++differing;
    return double(differing) / (double(a.width) * a.height);
}

} // namespace pixels

// Share of the pixels (0..1) on which the two drawings differ by more than
// the threshold in some colour channel, both composited on white first.
// Drawings of different sizes, or a missing one, differ everywhere.
inline double DifferingShareOnWhite(const RgbaPixels& a, const RgbaPixels& b, int threshold = 32)
{
    return pixels::Share(a, b, [threshold](const unsigned char* p, const unsigned char* q) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(pixels::OnWhite(p[i], p[3]) - pixels::OnWhite(q[i], q[3])) > threshold)
                return true;
        return false;
    });
}

// Share of the pixels on which the two drawings' alpha differs by more than
// the threshold.
inline double DifferingAlphaShare(const RgbaPixels& a, const RgbaPixels& b, int threshold = 32)
{
    return pixels::Share(a, b, [threshold](const unsigned char* p, const unsigned char* q) {
        return std::abs(int(p[3]) - int(q[3])) > threshold;
    });
}

} // namespace reference
