// Group layers: a group drawn with an opacity of its own is drawn on a
// canvas of its own and composited as one picture, so that its overlapping
// shapes do not show through each other.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "render/SvgRasterizerInternal.h"

namespace {

inline int Div255(int v)
{
    return ((v + 1) * 257) >> 16;
}

// The box's pixels of src (premultiplied) over dst with the opacity o (0..256),
// then src cleared there.
void CompositeAndClear(unsigned char* dst, int dstStride, unsigned char* src, int srcStride, const int box[4], int o)
{
    for (int y = box[1]; y <= box[3]; ++y) {
        unsigned char* d = dst + std::size_t(y) * dstStride + std::size_t(box[0]) * 4;
        unsigned char* s = src + std::size_t(y) * srcStride + std::size_t(box[0]) * 4;
        const int n = box[2] - box[0] + 1;
        for (int x = 0; x < n; ++x, d += 4, s += 4) {
            const int sa = (s[3] * o) >> 8;
            if (sa == 0 && s[0] == 0 && s[1] == 0 && s[2] == 0)
                continue;
            const int ia = 255 - sa;
            for (int c = 0; c < 3; ++c)
                d[c] = (unsigned char)std::min(255, ((s[c] * o) >> 8) + Div255(d[c] * ia));
            d[3] = (unsigned char)std::min(255, sa + Div255(d[3] * ia));
        }
        std::memset(src + std::size_t(y) * srcStride + std::size_t(box[0]) * 4, 0, std::size_t(n) * 4);
    }
}

} // namespace

void VXSVGlayerStack::Open(float opacity)
{
    if (m_depth == int(sizeof(m_entries) / sizeof(m_entries[0]))) {
        // Deeper than any drawing needs: the layer is left out.
        return;
    }
    Entry& e = m_entries[m_depth];
    e.canvas = false;
    e.opacity = opacity == opacity ? std::max(0.0f, std::min(1.0f, opacity)) : 0.0f;
    e.factorBefore = m_factor;
    e.bitmap = m_r->bitmap;
    e.stride = m_r->stride;
    e.box[0] = m_r->paintMinX;
    e.box[1] = m_r->paintMinY;
    e.box[2] = m_r->paintMaxX;
    e.box[3] = m_r->paintMaxY;
    ++m_depth;

    const std::size_t stride = std::size_t(m_r->width) * 4;
    const std::size_t bytes = stride * std::size_t(m_r->height);
    if (m_canvases < VXSVG_MAX_LAYER_DEPTH && m_r->bitmap && bytes > 0) {
        unsigned char*& pixels = m_r->layerPixels[m_canvases];
        if (m_r->layerCapacity[m_canvases] < bytes) {
            // A fresh canvas is cleared once; a used one is cleared where it was drawn.
            std::free(pixels);
            pixels = static_cast<unsigned char*>(std::calloc(bytes, 1));
            m_r->layerCapacity[m_canvases] = pixels ? bytes : 0;
        }
        if (pixels) {
            e.canvas = true;
            ++m_canvases;
            m_r->bitmap = pixels;
            m_r->stride = int(stride);
            m_r->paintMinX = m_r->width;
            m_r->paintMinY = m_r->height;
            m_r->paintMaxX = -1;
            m_r->paintMaxY = -1;
            return;
        }
    }
    m_factor *= e.opacity;
}

void VXSVGlayerStack::Close()
{
    if (m_depth == 0)
        return;
    Entry& e = m_entries[--m_depth];
    m_factor = e.factorBefore;
    if (!e.canvas)
        return;
    --m_canvases;
    unsigned char* layer = m_r->bitmap;
    const int layerStride = m_r->stride;
    const int box[4] = {std::max(0, m_r->paintMinX), std::max(0, m_r->paintMinY),
                        std::min(m_r->width - 1, m_r->paintMaxX), std::min(m_r->height - 1, m_r->paintMaxY)};
    m_r->bitmap = e.bitmap;
    m_r->stride = e.stride;
    const int o = int(e.opacity * 256.0f);
    if (box[0] <= box[2] && box[1] <= box[3]) {
        CompositeAndClear(e.bitmap, e.stride, layer, layerStride, box, o);
        if (o > 0) {
            e.box[0] = std::min(e.box[0], box[0]);
            e.box[1] = std::min(e.box[1], box[1]);
            e.box[2] = std::max(e.box[2], box[2]);
            e.box[3] = std::max(e.box[3], box[3]);
        }
    }
    m_r->paintMinX = e.box[0];
    m_r->paintMinY = e.box[1];
    m_r->paintMaxX = e.box[2];
    m_r->paintMaxY = e.box[3];
}

void VXSVGlayerStack::CloseAll()
{
    while (m_depth > 0)
        Close();
}
