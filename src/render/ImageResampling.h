#pragma once

#include <cstddef>
#include <memory>

#include <wx/image.h>

// Resizes an image with a separate alpha plane to width x height.
// Shrinking averages covered areas in thousandths of a source pixel after
// giving nearly transparent pixels the colour of their opaque neighbours, so
// edges do not darken; enlarging interpolates bilinearly without letting
// transparent corners tint their neighbours. The source is never changed.
// A width or height of 0 returns the source; a source without alpha plane is
// scaled by the toolkit; a result beyond the canvas limits is an empty image.
wxImage ResampleRgbaImage(wxImage image, int width, int height);

// Splits count premultiplied RGBA pixels into the planes a vxRowShrink reads
// from a render that is only shrunk: alpha as it is, and the straight colour
// (c x 255 / alpha, truncated, as the rasterizer finishes its pixels) of the
// pixels the shrink takes colour from (alpha above 7). The others get black:
// the shrink gives them the colour of their neighbourhood anyway.
void VxSplitPremultipliedForShrink(const unsigned char* rgba, std::size_t count, unsigned char* rgb,
                                   unsigned char* alpha);

// ResampleRgbaImage of a source with an alpha plane, computed while the
// source's rows are being finished, where the shrink goes by whole factors
// (sw and sh multiples of width and height): the same result from one pass
// over rows still in the cache. Elsewhere Streams() is false and the caller
// resamples the finished image.
class vxRowShrink {
public:
    vxRowShrink(int sw, int sh, int width, int height);
    ~vxRowShrink();
    vxRowShrink(const vxRowShrink&) = delete;
    vxRowShrink& operator=(const vxRowShrink&) = delete;

    bool Streams() const { return m_state != nullptr; }
    // Rows 0 .. ready - 1 of the source's planes (3 bytes a pixel of colour,
    // 1 of alpha) are final; they stay where they are until Finish. Called
    // with ready growing up to sh. With ringRows (a power of two) the planes
    // hold only the last rows, row y at y mod ringRows; each call then brings
    // at most ringRows - 17 new rows.
    void RowsReady(const unsigned char* rgb, const unsigned char* alpha, int ready, int ringRows = 0);
    // The shrunk image once every row was ready; invalid if it does not stream.
    wxImage Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
